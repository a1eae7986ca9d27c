#pragma once

/// Which remote key fills which field of `AppConstants`.
namespace fb::monetization {

void registerConstantDefaults();
void copyRemoteConstants();

} // namespace fb::monetization

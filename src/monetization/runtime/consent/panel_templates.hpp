#pragma once

namespace fb::monetization {

/// Defines the privacy panel and the offline panel, under the paths that the configuration assets name.
void definePanelTemplates();

} // namespace fb::monetization

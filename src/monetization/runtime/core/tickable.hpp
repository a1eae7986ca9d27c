#pragma once

namespace fb::monetization {

/// A service that MonetizationRunner steps once a frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace fb::monetization

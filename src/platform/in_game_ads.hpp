#pragma once

#include <string_view>

namespace fb {
class Camera;
}

namespace fb::platform {

/// Advertising that is part of a scene, not laid over it.
class InGameAds {
public:
    virtual ~InGameAds() = default;

    virtual void start() = 0;
    /// The camera through which the service judges what the player can see.
    virtual void setCamera(const Camera* camera) = 0;
    /// Tells the service that a scene's banner came into view or left it.
    virtual void setBannerVisible(std::string_view placement, bool visible) = 0;
};

InGameAds& inGameAds();

} // namespace fb::platform

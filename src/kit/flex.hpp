#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/handle.hpp"

#include <array>

namespace fb::kit {

/// Lays the kit's passing changes of size over an object's own scale, so that they can overlap one another and a
/// game's tweens without leaving the object too large or too small. They end when the object is hidden.
class Flex : public Component {
public:
    enum Cause { Press, Bump, Breath, Entrance, CauseCount };

    /// Moves one cause's factor in unscaled time, in place of any motion that it had.
    Tween animate(Cause cause, Vec2 from, Vec2 to, float duration);
    Vec2 factor(Cause cause) const { return layers_[cause].factor; }

    Event<> shown;

private:
    struct Layer {
        Vec2 factor{1};
        Tween motion;
    };

    void onEnable() override { shown(); }
    void onDisable() override;
    void setFactor(Cause cause, Vec2 factor);

    std::array<Layer, CauseCount> layers_;
    Vec3 rest_{1};
    Vec3 applied_{1};
};

} // namespace fb::kit

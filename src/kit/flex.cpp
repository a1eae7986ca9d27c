/*
 * Multiplies one size factor per cause into an object's scale, and resets them all to 1 when it is
 * disabled.
 */
#include "kit/flex.hpp"

#include "engine/tween/tween.hpp"

namespace fb::kit {

Tween Flex::animate(Cause cause, Vec2 from, Vec2 to, float duration) {
    if (!isLive()) return {};
    layers_[cause].motion.kill();
    setFactor(cause, from);
    const auto apply = [this, cause](Vec2 factor) { setFactor(cause, factor); };
    return layers_[cause].motion = tween::value(*this, from, to, duration, apply).unscaled();
}

void Flex::onDisable() {
    for (int cause = 0; cause < CauseCount; ++cause) {
        layers_[cause].motion.kill();
        setFactor(static_cast<Cause>(cause), Vec2{1});
    }
}

void Flex::setFactor(Cause cause, Vec2 factor) {
    layers_[cause].factor = factor;
    // A scale other than the one last applied was set from outside and becomes the new rest: under
    // a factor of 1.1, a game's 3 is shown as 3.3.
    if (object().scale() != applied_) rest_ = object().scale();
    applied_ = rest_;
    for (const Layer& layer : layers_) applied_ *= Vec3{layer.factor, 1};
    object().setScale(applied_);
}

} // namespace fb::kit

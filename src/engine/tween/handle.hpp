#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"

#include <concepts>
#include <memory>

namespace fb {

namespace tween {
class Timeline;
inline constexpr int forever = -1;
} // namespace tween

/// What each further lap does: start over, run back and forth, or carry on from where the last one ended.
enum class Loop { Restart, Yoyo, Incremental };

/// A handle to a motion, which plays whether or not the handle is kept. Give the options straight after making it:
///
///     pulse = tween::scale(button, 1.2f, 0.5f).ease(Ease::InOutSine).loops(tween::forever, Loop::Yoyo);
///     co_await tween::fade(panel, 0, 0.3f).unscaled();
///
/// It ends quietly with its target or its owner. Every call on an empty handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween::Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// The default is `OutQuad`, except for sequences, punches and shakes, which are linear.
    Tween ease(Ease ease) const;
    /// The curve's time is stretched over the duration.
    Tween ease(Curve curve) const;
    /// The start value is read when the delay is over.
    Tween delay(float seconds) const;
    /// The number of laps in all, or `tween::forever`. There and back is two.
    Tween loops(int laps, Loop kind = Loop::Restart) const;
    /// Runs on while the game's time stands still.
    Tween unscaled(bool on = true) const;
    /// Takes the end value as a change from the start value.
    Tween relative() const;

    /// Starts from this value, which is applied at once, even before a delay.
    Tween from(float value) const { return startFrom(Vec4{value}, 4); }
    Tween from(Vec2 value) const { return startFrom({value, 0, 0}, 2); }
    Tween from(Vec3 value) const { return startFrom({value, 0}, 3); }
    Tween from(std::same_as<Color> auto value) const { return startFrom({value.r, value.g, value.b, value.a}, 4); }
    /// Runs the other way: jumps to the end value at once and comes back to the present one.
    Tween from() const;

    /// Also ends with this object or component. Name one whenever a callback captures `this`.
    template <class Owner>
    Tween owner(Owner&& owner) const {
        return setOwner(deref(owner));
    }

    /// When the delay is over.
    Tween onStart(Action action) const;
    Tween onUpdate(Action action) const;
    /// At the end of every lap, the last included.
    Tween onLap(Action action) const;
    /// Not called for a tween that is killed.
    Tween onComplete(Action action) const;
    template <class Target, class Method, class... Fixed>
    Tween onComplete(Target&& target, Method method, Fixed... fixed) const {
        return onComplete(callback(target, method, std::move(fixed)...));
    }

    /// Stops for good, where it is.
    void kill() const;
    /// Jumps to the end and runs the callbacks. An endless tween ignores it.
    void complete() const;
    Tween pause() const;
    void resume() const;
    /// Goes back to the start value and pauses. These two also work on a tween that has completed.
    void rewind() const;
    void restart() const;

    /// Neither completed nor killed, though it may be waiting or paused.
    bool active() const;
    bool playing() const;
    /// Seconds run since the delay, over all laps.
    float elapsed() const;

    /// Goes on once the tween has completed or been killed.
    Wait operator co_await() const;

private:
    friend class Sequence;

    Tween startFrom(Vec4 value, int axes) const;
    Tween setOwner(const Tracked& owner) const;
    template <class Change>
    Tween with(Change change) const;

    std::shared_ptr<tween::Timeline> timeline_;
};

/// Tweens and callbacks on one clock, made by `tween::sequence`. Add the parts first and give its own options last:
///
///     tween::sequence(coin).append(tween::move(coin, purse, 0.5f)).join(tween::scale(coin, 0, 0.5f)).delay(1);
class Sequence : public Tween {
public:
    Sequence() = default;
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& part) const;
    /// Together with the part appended last.
    Sequence join(const Tween& part) const;
    Sequence insert(float time, const Tween& part) const;
    Sequence interval(float seconds) const;
    Sequence call(Action action) const;
};

} // namespace fb

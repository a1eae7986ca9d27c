#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/tween/property.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fb {

template <class T>
struct Keyframe {
    float time;
    T value;
    /// The pace of the stretch that leads up to this key.
    Ease ease = Ease::InOutSine;
};

/// In order of time. The first value holds before them and the last one after them.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// A keyframed animation for an `Animator` to play. Times are in seconds, and it lasts until its last key or event:
///
///     Clip("Hit").angle({{0, 0}, {0.1f, -40, Ease::InQuad}, {0.3f, 0}})
///         .on(spark).scale({{0.1f, 0}, {0.3f, 1}})
///         .event(0.1f, hammer, &Hammer::land)
class Clip {
public:
    /// A track at work on its target.
    struct Playback {
        std::function<void(float time)> show;
        /// Puts back what the track found.
        Action restore;
    };
    using Track = std::function<Playback(Object& animated)>;
    struct Cue {
        float time;
        Action action;
    };

    Clip() = default;
    explicit Clip(std::string name) : name_(std::move(name)) {}

    Clip& setName(std::string name);
    Clip& loop();
    /// Makes it last at least this long.
    Clip& lasting(float seconds);

    /// The pose and `active` tracks from here on work on this object, not on the animator's own.
    Clip& on(ObjectArg object);
    /// The local position in x and y.
    Clip& position(Keyframes<Vec2> keys);
    /// Added to the local position, so the object can still be placed while it plays.
    Clip& offset(const Keyframes<Vec2>& keys);
    Clip& offset3d(Keyframes<Vec3> keys);
    /// These two multiply the scale that the object had when the clip began.
    Clip& scale(Keyframes<float> keys);
    Clip& stretch(Keyframes<Vec2> keys);
    /// The local turn about z.
    Clip& angle(Keyframes<float> keys);
    /// Shows and hides another object than the animator's.
    Clip& active(Keyframes<bool> keys);

    /// Any value of a component, through a getter and a setter. Numbers, vectors and colours blend; the rest steps.
    template <class T, class Thing, class Get, class Set>
    Clip& value(Thing&& thing, Get get, Set set, Keyframes<T> keys) {
        const float end = endOf(keys);
        return addTrack(end, [thing = tween::handleTo(thing), get, set, keys = std::move(keys)](Object&) {
            return playback(thing, get, set, keys);
        });
    }
    template <class T, class Thing, class Owner>
    Clip& value(Thing&& thing, T Owner::* field, Keyframes<std::type_identity_t<T>> keys) {
        return value(thing, field, [field](Owner& self, const T& value) { self.*field = value; }, std::move(keys));
    }
    template <class Thing>
    Clip& color(Thing&& thing, Keyframes<Color> keys) {
        return value(
            thing, [](auto& self) { return tween::colorOf(self); },
            [](auto& self, Color color) { tween::setColorOf(self, color); }, std::move(keys));
    }
    template <class Thing>
    Clip& alpha(Thing&& thing, Keyframes<float> keys) {
        return value(
            thing, [](auto& self) { return tween::alphaOf(self); },
            [](auto& self, float alpha) { tween::setAlphaOf(self, alpha); }, std::move(keys));
    }
    template <class Thing>
    Clip& sprite(Thing&& thing, Keyframes<Sprite> keys) {
        using Shower = std::remove_reference_t<decltype(*tween::handleTo(thing))>;
        if constexpr (std::is_member_function_pointer_v<decltype(&Shower::sprite)>) {
            return value(thing, &Shower::sprite, &Shower::setSprite, std::move(keys));
        } else {
            return value(thing, &Shower::sprite, std::move(keys));
        }
    }

    /// Calls back each time that playing passes this moment.
    Clip& event(float time, Action action);
    template <class Target, class Method, class... Fixed>
    Clip& event(float time, Target&& target, Method method, Fixed... fixed) {
        return event(time, callback(target, method, std::move(fixed)...));
    }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return loops_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<Cue>& events() const { return events_; }

private:
    template <class T>
    static T sample(const Keyframes<T>& keys, float time) {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
        if (next == keys.begin()) return next->value;
        const Keyframe<T>& last = *(next - 1);
        if constexpr (!std::is_integral_v<T> && requires { last.value * 1.f; }) {
            if (next == keys.end()) return last.value;
            return last.value +
                   (next->value - last.value) * eased(next->ease, inverseLerp(last.time, next->time, time));
        }
        return last.value;
    }

    template <class T, class Thing, class Get, class Set>
    static Playback playback(Ref<Thing> thing, const Get& get, const Set& set, const Keyframes<T>& keys) {
        if (!thing) return {[](float) {}, [] {}};
        const auto write = [thing, set](const T& value) {
            if (thing) std::invoke(set, *thing, value);
        };
        return {[write, keys](float time) { write(sample(keys, time)); },
                [write, rest = T(std::invoke(get, *thing))] { write(rest); }};
    }

    template <class T>
    float endOf(const Keyframes<T>& keys) const {
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) throwBadKeys();
        return keys.back().time;
    }

    template <class T, class Bind>
    Clip& poseTrack(Keyframes<T> keys, Bind bind);
    Clip& addTrack(float end, Track track);
    [[noreturn]] void throwBadKeys() const;

    std::string name_;
    float length_ = 0;
    bool loops_ = false;
    std::optional<Ref<Object>> subject_;
    std::vector<Track> tracks_;
    std::vector<Cue> events_;
};

} // namespace fb

/*
 * Builds clips through chained calls. Each pose method turns its keys into a track, a function
 * that is bound to an object when the clip begins and gives back a `Playback`. `poseTrack` does
 * the shared part, so a caller supplies only a `bind` that reads the value at rest and picks the
 * setter.
 */
#include "engine/animation/clip.hpp"

#include <stdexcept>

namespace fb {

Clip& Clip::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Clip& Clip::loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::lasting(float seconds) {
    // The length only grows: after a key at 0.3, `lasting(0.2)` leaves it at 0.3.
    length_ = std::max(length_, seconds);
    return *this;
}

Clip& Clip::on(ObjectArg object) {
    subject_ = Ref(*object);
    return *this;
}

/// `bind` is given the object as the clip begins, and returns the track's value at rest and its setter.
template <class T, class Bind>
Clip& Clip::poseTrack(Keyframes<T> keys, Bind bind) {
    // Has to be read before the keys are moved into the track. Empty or unsorted keys throw here,
    // while the clip is being built.
    const float end = endOf(keys);
    return addTrack(end, [subject = subject_, keys = std::move(keys), bind](Object& animated) {
        // If the chosen object is gone when the clip begins, `bind` reads the animated one merely
        // to have a value, and `playback` returns a track that does nothing.
        const Ref<Object> object = subject.value_or(animated);
        const auto [rest, set] = bind(object ? *object : animated);
        return playback(object, [rest](Object&) { return rest; }, set, keys);
    });
}

Clip& Clip::position(Keyframes<Vec2> keys) {
    return poseTrack(std::move(keys), [](Object& found) {
        return std::pair{Vec2{found.localPosition()},
                         [](Object& object, Vec2 point) { object.setLocalPosition(point); }};
    });
}

Clip& Clip::offset(const Keyframes<Vec2>& keys) {
    Keyframes<Vec3> inSpace;
    for (const auto& key : keys) inSpace.push_back({key.time, {key.value, 0}, key.ease});
    return offset3d(std::move(inSpace));
}

Clip& Clip::offset3d(Keyframes<Vec3> keys) {
    struct Placement {
        Vec3 base;
        Vec3 shown;
    };
    return poseTrack(std::move(keys), [](Object& found) {
        // Shared, because the setter is copied into both `show` and `restore`, and the two must
        // agree on the base.
        const auto placement = std::make_shared<Placement>(Placement{found.localPosition(), found.localPosition()});
        return std::pair{Vec3{0}, [placement](Object& object, Vec3 offset) {
                             // Along an axis on which something else has placed the object, that is its new base.
                             const Vec3 now = object.localPosition();
                             // With a base x of 5, an offset of 2 shows 7. If other code then sets
                             // x to 10, the next show takes 10 as the base and gives 12, and
                             // restoring writes 10, not 5.
                             for (int axis = 0; axis < 3; ++axis) {
                                 if (now[axis] != placement->shown[axis]) placement->base[axis] = now[axis];
                             }
                             placement->shown = placement->base + offset;
                             object.setLocalPosition(placement->shown);
                         }};
    });
}

Clip& Clip::scale(Keyframes<float> keys) {
    return poseTrack(std::move(keys), [](Object& found) {
        // Keys are factors, so the value at rest is 1. An object of scale 2 is shown at 3 for a
        // key of 1.5, and restoring gives it 2 again.
        return std::pair{1.f, [rest = found.scale()](Object& object, float factor) { object.setScale(rest * factor); }};
    });
}

Clip& Clip::stretch(Keyframes<Vec2> keys) {
    return poseTrack(std::move(keys), [](Object& found) {
        const Vec2 rest{found.scale()};
        return std::pair{Vec2{1}, [rest](Object& object, Vec2 factors) { object.setScale(rest * factors); }};
    });
}

Clip& Clip::angle(Keyframes<float> keys) {
    // Keys are absolute angles here, not turns added to the one at rest.
    return poseTrack(std::move(keys),
                     [](Object& found) { return std::pair{found.localAngle(), &Object::setLocalAngle}; });
}

Clip& Clip::active(Keyframes<bool> keys) {
    // An animator resets when its object goes inactive, so such a track would cut off its own
    // clip.
    if (!subject_) throw std::invalid_argument("Clip \"" + name_ + "\" would hide its own animator");
    return poseTrack(std::move(keys), [](Object& found) { return std::pair{found.activeSelf(), &Object::setActive}; });
}

Clip& Clip::event(float time, Action action) {
    // Goes in behind cues of the same time, so the list stays sorted and equal cues fire in the
    // order in which they were added.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Cue::time), {time, std::move(action)});
    return lasting(time);
}

Clip& Clip::addTrack(float end, Track track) {
    tracks_.push_back(std::move(track));
    return lasting(end);
}

void Clip::throwBadKeys() const {
    throw std::invalid_argument("Clip \"" + name_ + "\" has a track whose keys are missing or out of order");
}

} // namespace fb

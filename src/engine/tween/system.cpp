/*
 * Keeps the list of running timelines and moves them on once per advance(). Timelines enter
 * through schedule() and leave in dropEnded(), after the frame's steps, so that positions in the
 * list hold while callbacks run. The calls that act on an object first collect handles, then act
 * on those.
 */
#include "engine/tween/system.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/per_run.hpp"
#include "engine/tween/detail/timeline.hpp"
#include "engine/tween/tween.hpp"

namespace fb::tween {
namespace {

PerRun<std::vector<std::shared_ptr<Timeline>>> timelines;

bool runsByItself(const Timeline& timeline) {
    // A nested part is moved by its sequence; stepping it here as well would run it twice.
    return timeline.active() && !timeline.nested;
}

void step(Timeline& timeline) {
    try {
        timeline.seek(timeline.time() + (timeline.unscaled ? clock::unscaledDelta() : clock::delta()));
    } catch (...) {
        // Killed so that a motion that throws is dropped at the end of this frame and does not
        // throw again in the next.
        timeline.killed = true;
        log::faultFromException("tween");
    }
}

void dropEnded() {
    std::erase_if(*timelines, [](const std::shared_ptr<Timeline>& timeline) {
        if (runsByItself(*timeline)) return false;
        // Clearing the callbacks breaks the cycle of a timeline whose callback holds its own
        // handle. A completed one keeps them, as it may be restarted.
        if (timeline->gone()) timeline->release();
        timeline->scheduled = false;
        return true;
    });
}

std::vector<Tween> tweensWhere(const Timeline::Filter& filter) {
    std::vector<Tween> found;
    for (const auto& timeline : *timelines) {
        // One matching part is enough to select a whole sequence.
        if (runsByItself(*timeline) && timeline->touches(filter)) found.emplace_back(timeline);
    }
    return found;
}

std::vector<Tween> tweensOn(ObjectArg object) {
    if (!object) return {};
    return tweensWhere([&](const Target& target) { return target.object.get() == object.get(); });
}

} // namespace

void schedule(std::shared_ptr<Timeline> timeline) {
    if (!std::exchange(timeline->scheduled, true)) timelines->push_back(std::move(timeline));
}

void advance() {
    // Tweens that a callback starts are left for the next frame.
    for (std::size_t index = 0, count = timelines->size(); index < count; ++index) {
        // Indexed afresh on each turn, because a callback may schedule a tween and make the vector
        // reallocate.
        Timeline& timeline = *(*timelines)[index];
        if (runsByItself(timeline) && !timeline.paused) step(timeline);
    }
    dropEnded();
}

void kill(ObjectArg object) {
    for (const Tween& tween : tweensOn(object)) tween.kill();
}

void killOnly(Target target) {
    if (!target.subject) return;
    // Compares the subject itself, so tweens on other components of the same object go on, unlike
    // with kill().
    const auto sameSubject = [&](const Target& other) { return other.subject == target.subject; };
    for (const Tween& tween : tweensWhere(sameSubject)) tween.kill();
}

void complete(ObjectArg object) {
    for (const Tween& tween : tweensOn(object)) tween.complete();
}

void rewind(ObjectArg object) {
    // The latest goes first, so that the value is left as the earliest found it.
    const std::vector<Tween> tweens = tweensOn(object);
    std::for_each(tweens.rbegin(), tweens.rend(), [](const Tween& tween) { tween.rewind(); });
}

bool isTweening(ObjectArg object) {
    return std::ranges::any_of(tweensOn(object), &Tween::playing);
}

} // namespace fb::tween

/*
 * Implements the handles through which motions are set up and controlled. Nearly every option goes
 * through with(), which skips an empty handle or a timeline that is gone but still reaches a
 * completed one. Handles share the timeline they point to, so a change made through one copy shows
 * in all. A Sequence is the same kind of handle over a timeline that holds other timelines, placed
 * by append(), join() and insert().
 */
#include "engine/tween/handle.hpp"

#include "engine/tween/detail/timeline.hpp"

namespace fb {

using tween::SequenceTimeline;
using tween::Timeline;
using tween::ValueTimeline;

namespace {

// Has no length, so it completes as soon as the sequence's clock reaches it. Once rewound with its
// sequence, it fires again on the next pass.
std::shared_ptr<Timeline> callbackPart(Action action) {
    auto part = std::make_shared<Timeline>(0);
    part->onComplete = std::move(action);
    return part;
}

} // namespace

template <class Change>
Tween Tween::with(Change change) const {
    // The copy keeps the timeline alive if one of its callbacks overwrites this handle.
    const Tween self = *this;
    if (self.timeline_ && !self.timeline_->gone()) change(*self.timeline_);
    return self;
}

Tween Tween::ease(Ease ease) const {
    return with([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::ease(Curve curve) const {
    return with([&](Timeline& timeline) { timeline.curve = std::move(curve); });
}

Tween Tween::delay(float seconds) const {
    return with([&](Timeline& timeline) { timeline.delay = std::max(seconds, 0.f); });
}

Tween Tween::loops(int laps, Loop kind) const {
    return with([&](Timeline& timeline) {
        // Negative counts mean endless, and 0 is raised to 1, so a finite motion has at least one
        // lap.
        timeline.laps = laps < 0 ? tween::forever : std::max(laps, 1);
        timeline.loop = kind;
    });
}

Tween Tween::unscaled(bool on) const {
    return with([&](Timeline& timeline) { timeline.unscaled = on; });
}

Tween Tween::relative() const {
    // The cast to a reference throws std::bad_cast for a sequence or a plain timeline, which have
    // no end value.
    return with([](Timeline& timeline) { dynamic_cast<ValueTimeline&>(timeline).relative = true; });
}

Tween Tween::startFrom(Vec4 value, int axes) const {
    return with([&](Timeline& timeline) { dynamic_cast<ValueTimeline&>(timeline).startFrom(value, axes); });
}

Tween Tween::from() const {
    // Call relative() before this: reverse() resolves the change into two absolute ends and clears
    // the flag.
    return with([](Timeline& timeline) { dynamic_cast<ValueTimeline&>(timeline).reverse(); });
}

Tween Tween::setOwner(const Tracked& owner) const {
    return with([&](Timeline& timeline) { timeline.owner = Ref(owner); });
}

Tween Tween::onStart(Action action) const {
    return with([&](Timeline& timeline) { timeline.onStart = std::move(action); });
}

Tween Tween::onUpdate(Action action) const {
    return with([&](Timeline& timeline) { timeline.onUpdate = std::move(action); });
}

Tween Tween::onLap(Action action) const {
    return with([&](Timeline& timeline) { timeline.onLap = std::move(action); });
}

Tween Tween::onComplete(Action action) const {
    return with([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

void Tween::kill() const {
    with([](Timeline& timeline) { timeline.killed = true; });
}

void Tween::complete() const {
    with([](Timeline& timeline) {
        // Seeking to the end also passes the laps in between, so onLap runs for each of them.
        if (timeline.laps != tween::forever) timeline.seek(timeline.endTime());
    });
}

Tween Tween::pause() const {
    return with([](Timeline& timeline) { timeline.paused = true; });
}

void Tween::resume() const {
    with([](Timeline& timeline) { timeline.paused = false; });
}

void Tween::rewind() const {
    with([](Timeline& timeline) {
        timeline.rewind();
        timeline.paused = true;
        // A completed timeline has been dropped from the frame's list and would not move again
        // without this. One that is still listed is not added twice.
        tween::schedule(timeline.shared_from_this());
    });
}

void Tween::restart() const {
    rewind();
    resume();
}

bool Tween::active() const {
    return timeline_ && timeline_->active();
}

bool Tween::playing() const {
    return active() && !timeline_->paused;
}

float Tween::elapsed() const {
    if (!timeline_) return 0;
    // A frame can overshoot the end, so finite motions are capped: with a delay of 1 and a
    // duration of 2, time 3.2 becomes 3 and the result is 2.
    const double time =
        timeline_->laps == tween::forever ? timeline_->time() : std::min(timeline_->time(), timeline_->endTime());
    return static_cast<float>(std::max(time - timeline_->delay, 0.0));
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, so the timeline outlives the caller's. A
    // paused tween is still active and keeps the wait going.
    return until([self = *this] { return !self.active(); });
}

Sequence Sequence::append(const Tween& part) const {
    if (!timeline_) return *this;
    // The mark must move before join() lengthens the sequence. Later joins start at this same
    // mark.
    dynamic_cast<SequenceTimeline&>(*timeline_).lastAppendedAt = timeline_->duration;
    return join(part);
}

Sequence Sequence::join(const Tween& part) const {
    if (!timeline_ || !part.timeline_) return *this;
    auto& sequence = dynamic_cast<SequenceTimeline&>(*timeline_);
    sequence.insert(sequence.lastAppendedAt, part.timeline_);
    return *this;
}

Sequence Sequence::insert(float time, const Tween& part) const {
    if (timeline_ && part.timeline_) dynamic_cast<SequenceTimeline&>(*timeline_).insert(time, part.timeline_);
    return *this;
}

Sequence Sequence::interval(float seconds) const {
    // A bare timeline moves nothing but still pushes out the sequence's end.
    return append(Tween(std::make_shared<Timeline>(seconds)));
}

Sequence Sequence::call(Action action) const {
    return append(Tween(callbackPart(std::move(action))));
}

} // namespace fb

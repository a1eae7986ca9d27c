/*
 * Turns a clock time into a shown state. seek() works out phase, lap and eased progress, and the
 * virtual hooks let a single value or a whole sequence follow. Start values are read at the first
 * seek past the delay and survive rewinding; forget() makes the next run read them again. A
 * sequence turns its own progress into a time and seeks its parts with it. Callbacks may end the
 * timeline midway, so gone() is asked again after they run.
 */
#include "engine/tween/detail/timeline.hpp"

#include "engine/core/system.hpp"

#include <stdexcept>

namespace fb::tween {

void Timeline::seek(double time) {
    if (gone()) return;
    time_ = time;
    const double running = time - delay;
    if (running < -core::timeTolerance) {
        if (std::exchange(phase_, Phase::Waiting) != Phase::Waiting) showStart();
        lap_ = 0;
        return;
    }

    // An endless count is -1, which would put endTime() before the delay, so it is ruled out
    // first.
    const bool done = laps != forever && time >= endTime() - core::timeTolerance;
    if (done && phase_ == Phase::Done) return;
    if (std::exchange(phase_, done ? Phase::Done : Phase::Running) == Phase::Waiting) notify(onStart);
    if (gone()) return;
    if (!std::exchange(begun_, true)) begin();

    // A finished motion sits at fraction 1 of its last lap, not at 0 of the next: 3 laps give
    // lapsRun 3 and lap 2.
    const double lapsRun = done ? laps : duration > 0 ? std::max(running, 0.0) / duration : 0;
    const int lap = done ? laps - 1 : static_cast<int>(lapsRun);
    // One seek may pass several laps. With laps of 1 s, a seek from lap 0 to 2.5 s ends laps 0 and
    // 1 here and then shows lap 2 at 0.5.
    for (; lap_ < lap && !gone(); ++lap_) {
        turnLap(progressAt(1, lap_));
        notify(onLap);
    }
    lap_ = lap;
    if (gone()) return;

    show(progressAt(lapsRun - lap, lap), lap);
    notify(onUpdate);
    if (done) {
        notify(onLap);
        notify(onComplete);
    }
}

void Timeline::forget() {
    begun_ = false;
    phase_ = Phase::Waiting;
    lap_ = 0;
}

void Timeline::release() {
    onStart = onUpdate = onLap = onComplete = nullptr;
}

float Timeline::progressAt(double fraction, int lap) const {
    const bool backwards = loop == Loop::Yoyo && lap % 2 == 1;
    const auto time = static_cast<float>(backwards ? 1 - fraction : fraction);
    return curve.empty() ? eased(ease, time) : curve.evaluate(time * curve.endTime());
}

void Timeline::notify(const Action& action) const {
    if (action && !gone()) guarded("tween callback", action);
}

ValueTimeline::ValueTimeline(Property property, Vec4 to, float duration)
    : Timeline(duration), property_(std::move(property)), to_(to) {
    target = property_.target;
    targeted = true;
    ease = Ease::OutQuad;
}

void ValueTimeline::startFrom(Vec4 value, int axes) {
    from_ = property_.read();
    for (int axis = 0; axis < axes; ++axis) (*from_)[axis] = value[axis];
    shortestTurn = false;
    property_.write(*from_);
}

void ValueTimeline::reverse() {
    const Vec4 present = property_.read();
    // A present value of 2 with a relative 3 becomes a run from 5 to 2. Both ends are absolute
    // from here on, so the flag is cleared.
    from_ = std::exchange(relative, false) ? present + to_ : to_;
    to_ = present;
    property_.write(*from_);
}

void ValueTimeline::begin() {
    start_ = from_ ? *from_ : property_.read();
    end_ = relative ? start_ + to_ : to_;
    if (shortestTurn && !relative) {
        // Whole turns are taken off the start, so that the end reads back exactly as it was given.
        for (int axis = 0; axis < 3; ++axis) start_[axis] = end_[axis] - deltaAngle(start_[axis], end_[axis]);
    }
    if (planRoute) route_ = planRoute(start_, end_);
}

void ValueTimeline::show(float progress, int lap) {
    Vec4 value = end_;
    // At progress 1 the end is used as it stands, since the sum could miss it by rounding.
    if (progress != 1) value = route_ ? route_(progress) : start_ + (end_ - start_) * progress;
    if (loop == Loop::Incremental) value += (end_ - start_) * static_cast<float>(lap);
    property_.write(value);
}

void SequenceTimeline::insert(double at, std::shared_ptr<Timeline> part) {
    if (part->laps == forever) throw std::invalid_argument("A sequence cannot hold an endless tween");
    part->nested = true;
    // The length is read now, so a part needs its delay and laps before it goes in.
    duration = std::max(duration, at + part->endTime());
    const auto later = std::ranges::upper_bound(parts_, at, {}, &Part::at);
    parts_.insert(later, {at, std::move(part)});
}

void SequenceTimeline::forget() {
    Timeline::forget();
    for (const Part& part : parts_) part.timeline->forget();
    shown_ = 0;
}

bool SequenceTimeline::touches(const Filter& filter) const {
    return filter(target) ||
           std::ranges::any_of(parts_, [&](const Part& part) { return part.timeline->touches(filter); });
}

void SequenceTimeline::show(float progress, int /*lap*/) {
    const double time = clamp01(progress) * duration;
    const bool forwards = time >= std::exchange(shown_, time);
    for (std::size_t step = 0, count = parts_.size(); step < count && !gone(); ++step) {
        // Copied because a callback may insert parts and move the vector's storage. Going back,
        // the parts run last to first, so that where two share a value the earlier one writes
        // last.
        const Part part = parts_[forwards ? step : count - 1 - step];
        part.timeline->seek(time - part.at);
    }
}

void SequenceTimeline::showStart() {
    for (std::size_t index = parts_.size(); index-- > 0;) parts_[index].timeline->rewind();
    shown_ = 0;
}

void SequenceTimeline::turnLap(float progress) {
    show(progress, 0);
    if (gone()) return;
    // Yoyo needs neither branch, as its next lap runs back from here.
    if (loop == Loop::Restart) showStart();
    if (loop == Loop::Incremental) {
        for (const Part& part : parts_) part.timeline->forget();
        shown_ = 0;
    }
}

} // namespace fb::tween

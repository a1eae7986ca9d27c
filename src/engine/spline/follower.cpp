/*
 * Moves the object by turning elapsed time into a new percent and sampling the spline there.
 * `update` or `fixedUpdate` drives `advance`, depending on `updateMode`. After a move `advance`
 * raises the junction event first, then the end event, and then applies the wrap with the time
 * left over. Listeners may change the follower in between, so its state is checked again after
 * them.
 */
#include "engine/spline/follower.hpp"

#include "engine/core/clock.hpp"
#include "engine/physics/smoothing.hpp"

namespace fb {

void SplineFollower::setPercent(double percent) {
    // Kept even without a spline, so that `start` can place the object once there is one.
    percent_ = std::clamp(percent, 0.0, 1.0);
    if (!spline) return;
    const SplineSample sample = spline->sampleAt(percent_);
    object().setPosition(sample.position);
    if (turns) object().setAngle(angleOf(backward ? -sample.forward : sample.forward));
}

void SplineFollower::start() {
    setPercent(percent_);
}

void SplineFollower::fixedUpdate() {
    if (updateMode != UpdateMode::FixedStep) return;
    const auto before = physics::LocalPose::of(object());
    const double from = percent_;
    const bool wasBackward = backward;
    advance(clock::delta());
    // Going forward, a change from 0.9 to 0.1 can only be the loop's leap to the other end, which
    // must not be noted as a step along the way.
    const bool jumped = wrap == Wrap::Loop && (percent_ < from) != wasBackward;
    if (!jumped) physics::noteStepped(object(), before);
}

void SplineFollower::update() {
    if (updateMode == UpdateMode::Frame) advance(clock::delta());
}

double SplineFollower::percentAfter(float seconds) const {
    const float signedSeconds = backward ? -seconds : seconds;
    // The sign of `speed` is ignored; `backward` alone sets the direction.
    if (mode == Mode::Uniform) return spline->travel(percent_, signedSeconds * std::abs(speed));
    // The floor avoids a division by zero: with a duration of 0, any normal step lands on the end.
    return std::clamp(percent_ + signedSeconds / std::max(duration, 1e-6f), 0.0, 1.0);
}

float SplineFollower::secondsToEnd() const {
    const double end = backward ? 0 : 1;
    if (mode == Mode::Uniform) return spline->length(percent_, end) / std::max(std::abs(speed), 1e-6f);
    return static_cast<float>(std::abs(end - percent_)) * duration;
}

void SplineFollower::advance(float seconds) {
    if (!following || !spline || seconds <= 0) return;
    // Remembers the spline that was travelled, since a listener may switch it. `percent_` then
    // belongs to the new one, and the rest of this move is dropped.
    const Ref<Spline> track = spline;
    const double end = backward ? 0 : 1;
    const double from = percent_;
    // Must be measured before the move. With a duration of 2 at percent 0.75, a step of 1 second
    // needs 0.5 to the end; a loop spends the other 0.5 from the start and stands at 0.25.
    const float leftOver = seconds - secondsToEnd();
    setPercent(percentAfter(seconds));

    const std::vector<SplineJunction> passed = junctionsBetween(from, percent_);
    if (!passed.empty()) passedNodes(passed);
    if (spline != track || percent_ != end) return;
    // A follower that has stopped at the end comes here again at each step, and must not raise the
    // event again.
    if (from != end) reachedEnd();
    if (wrap == Wrap::Stop || !spline) return;
    if (wrap == Wrap::Loop) percent_ = 1 - end;
    if (wrap == Wrap::PingPong) backward = !backward;
    setPercent(percentAfter(std::max(leftOver, 0.f)));
}

std::vector<SplineJunction> SplineFollower::junctionsBetween(double from, double to) const {
    std::vector<SplineJunction> passed;
    for (const SplineJunction& junction : spline->junctions()) {
        // Going forward, a closed spline comes to its first point at its end.
        const bool closesLoop = spline->isClosed() && junction.pointIndex == 0 && !backward;
        const double at = closesLoop ? 1 : spline->percentOfPoint(junction.pointIndex);
        // Leaves out the place where the move began, which the move before has already reported:
        // from 0.2 to 0.5, a junction at 0.5 counts and one at 0.2 does not.
        if (junction.node && at != from && at >= std::min(from, to) && at <= std::max(from, to)) {
            passed.push_back(junction);
        }
    }
    std::ranges::sort(passed, {}, [&](const SplineJunction& junction) {
        return backward ? -junction.pointIndex : junction.pointIndex;
    });
    return passed;
}

} // namespace fb

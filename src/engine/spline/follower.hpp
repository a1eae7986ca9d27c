#pragma once

#include "engine/spline/node.hpp"

namespace fb {

/// Moves its object along a spline, in game time.
class SplineFollower : public Component {
public:
    enum class Mode {
        /// At `speed` world units a second.
        Uniform,
        /// From end to end in `duration` seconds.
        Timed,
    };
    enum class Wrap { Stop, Loop, PingPong };
    enum class UpdateMode { Frame, FixedStep };

    explicit SplineFollower(Ref<Spline> spline = {}) : spline(spline) {}

    Ref<Spline> spline;
    bool following = true;
    bool backward = false;
    Mode mode = Mode::Uniform;
    float speed = 1;
    float duration = 1;
    Wrap wrap = Wrap::Stop;
    UpdateMode updateMode = UpdateMode::Frame;
    /// Turns the object's x axis along the way.
    bool turns = false;

    /// Raised after a move with the junctions that it reached, in order. A listener may switch `spline`.
    Event<const std::vector<SplineJunction>&> passedNodes;
    /// Raised on arriving at either end, unless a junction there has led on to another spline.
    Event<> reachedEnd;

    double percent() const { return percent_; }
    /// Puts the object there at once, passing no junction.
    void setPercent(double percent);

private:
    void start() override;
    void fixedUpdate() override;
    void update() override;

    void advance(float seconds);
    double percentAfter(float seconds) const;
    float secondsToEnd() const;
    std::vector<SplineJunction> junctionsBetween(double from, double to) const;

    double percent_ = 0;
};

} // namespace fb

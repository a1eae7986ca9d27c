#pragma once

#include "engine/tween/property.hpp"

#include <optional>

namespace fb::tween {

/// What a `Tween` is a handle to: the clock of one motion, with its delay, laps and callbacks. By itself it moves
/// nothing, which makes it a delayed call.
class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    using Filter = std::function<bool(const Target&)>;

    explicit Timeline(float lapDuration) : duration(std::max(lapDuration, 0.f)) {}
    virtual ~Timeline() = default;

    /// Shows the motion as it is at a time that counts the delay. Time may go backwards.
    void seek(double time);
    void rewind() { seek(-1); }
    /// Makes the next lap read its start values anew.
    virtual void forget();
    /// Lets go of the callbacks, which may hold a handle to this very timeline.
    void release();

    virtual bool touches(const Filter& filter) const { return filter(target); }
    bool gone() const { return killed || (targeted && !target.subject) || (owner && !*owner); }
    bool active() const { return !gone() && phase_ != Phase::Done; }
    double time() const { return std::max(time_, 0.0); }
    double endTime() const { return delay + duration * laps; }

    Target target;
    bool targeted = false;
    std::optional<Ref<const Tracked>> owner;
    double duration;
    double delay = 0;
    int laps = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::Linear;
    Curve curve;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool nested = false;
    bool scheduled = false;
    Action onStart;
    Action onUpdate;
    Action onLap;
    Action onComplete;

protected:
    virtual void begin() {}
    virtual void show(float /*progress*/, int /*lap*/) {}
    virtual void showStart() { show(progressAt(0, 0), 0); }
    /// Called when another lap follows, with the progress at which this one ends.
    virtual void turnLap(float /*progress*/) {}

private:
    enum class Phase { Waiting, Running, Done };

    float progressAt(double fraction, int lap) const;
    void notify(const Action& action) const;

    double time_ = 0;
    int lap_ = 0;
    Phase phase_ = Phase::Waiting;
    bool begun_ = false;
};

/// Carries one property from a start value to an end value.
class ValueTimeline : public Timeline {
public:
    /// Where the value is at some progress, for the motions that do not run straight.
    using Route = std::function<Vec4(float progress)>;

    ValueTimeline(Property property, Vec4 to, float duration);

    void startFrom(Vec4 value, int axes);
    void reverse();

    bool relative = false;
    bool shortestTurn = false;
    std::function<Route(Vec4 start, Vec4 end)> planRoute;

private:
    void begin() override;
    void show(float progress, int lap) override;

    Property property_;
    Vec4 to_;
    std::optional<Vec4> from_;
    Vec4 start_{0};
    Vec4 end_{0};
    Route route_;
};

class SequenceTimeline : public Timeline {
public:
    SequenceTimeline() : Timeline(0) {}

    void insert(double at, std::shared_ptr<Timeline> part);
    void forget() override;
    bool touches(const Filter& filter) const override;

    double lastAppendedAt = 0;

private:
    struct Part {
        double at;
        std::shared_ptr<Timeline> timeline;
    };

    void show(float progress, int lap) override;
    void showStart() override;
    void turnLap(float progress) override;

    std::vector<Part> parts_;
    double shown_ = 0;
};

/// Puts a timeline among those that the frame advances, unless it is there already.
void schedule(std::shared_ptr<Timeline> timeline);

} // namespace fb::tween

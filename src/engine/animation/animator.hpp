#pragma once

#include "engine/animation/clip.hpp"

#include <map>

namespace fb {

/// What a transition waits for. Everything that is given must hold.
struct When {
    std::string trigger;
    /// A bool or int parameter, and the value that it must have or must not have.
    std::string parameter;
    std::optional<int> is;
    std::optional<int> isNot;
    /// The share of the present clip that must have played.
    std::optional<float> exitTime;
};

/// What follows a triggered clip: the default state, or its last pose for good.
enum class Then { Return, Hold };

/// Plays one of its clips at a time. Each clip is a state under the clip's name, and leaving a state puts back
/// whatever its tracks changed:
///
///     hammer.add<Animator>(idleSway).onTrigger("Hit", Clip().angle({{0, 0}, {0.1f, -40}, {0.3f, 0}}));
///
/// Disabling it freezes the pose. Deactivating its object resets it, so it starts over when that is next shown.
class Animator : public Component {
public:
    static constexpr std::string_view anyState = "*";

    /// The clip of the default state, which is named "Default" unless it has a name.
    explicit Animator(Clip initial = {});

    /// Replaces a state of the same name.
    Animator& addState(Clip clip);
    /// Those from `anyState` are tried first, then the others in the order in which they were added.
    Animator& addTransition(std::string_view from, std::string_view to, When when);
    /// Plays the clip from its start whenever the trigger is set. A clip without a name takes the trigger's.
    Animator& onTrigger(std::string trigger, Clip clip, Then then = Then::Return);
    /// Stands in for the default state while a bool or int parameter has this value.
    Animator& onValue(const std::string& parameter, int value, Clip clip);

    /// A trigger stays set until a transition uses it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value) { setInt(name, value); }
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;

    /// Enters a state at a share of its length. An unknown name throws.
    void play(std::string_view state, float normalizedTime = 0);
    /// Goes back to the pose at rest and the default state, and clears the parameters.
    void reset();

    float speed() const { return speed_; }
    Animator& setSpeed(float speed);
    bool unscaled() const { return unscaled_; }
    Animator& setUnscaled(bool unscaled = true);

    const std::string& state() const { return states_[current_]->name(); }
    const Clip& clip(std::string_view state) const { return *states_[indexOf(state)]; }

    /// Moves on by some seconds. The frame does this for every live animator.
    void advance(float seconds);

private:
    struct Transition {
        std::optional<std::size_t> from;
        std::size_t to;
        When when;
    };

    void awake() override;
    void onDisable() override;

    std::size_t indexOf(std::string_view state) const;
    bool holds(const When& when) const;
    const Transition* dueTransition() const;
    void followTransitions();
    void enter(std::size_t state, double time);
    void restorePose();
    void showPose();
    void raiseEvents(double since, double until);

    std::vector<std::shared_ptr<const Clip>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int, std::less<>> parameters_;
    std::vector<std::string> triggers_;
    /// Shared, since a track or an event may change the state while they are being run.
    std::shared_ptr<const std::vector<Clip::Playback>> playbacks_;
    std::size_t current_ = 0;
    std::uint64_t entries_ = 0;
    double time_ = 0;
    bool justEntered_ = true;
    float speed_ = 1;
    bool unscaled_ = false;
};

} // namespace fb

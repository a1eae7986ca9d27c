/*
 * Runs a small state machine of clips for each animator. An advance first follows the transitions
 * that are due, then moves the time, shows the pose and raises the events passed in that step. The
 * state changes only through `enter`, which puts back what the old tracks changed and drops their
 * playbacks; the next `showPose` binds those of the new clip. Tracks and events may call back into
 * the animator, so `entries_` counts the entries and lets running code notice that its state was
 * left.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/system.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/system.hpp"

#include <stdexcept>

namespace fb {
namespace {

PerRun<std::vector<Ref<Animator>>> animators;

} // namespace

void animation::advance() {
    std::erase_if(*animators, [](const Ref<Animator>& animator) { return !animator; });
    // One that an event wakes joins in at once, so that it is never drawn without its first pose.
    for (std::size_t index = 0; index < animators->size(); ++index) {
        // Fetched by index on each round, because an `awake` during the loop may grow the vector
        // and move its elements.
        Animator* animator = (*animators)[index].get();
        if (!animator || !animator->isLive()) continue;
        const float seconds = animator->unscaled() ? clock::unscaledDelta() : clock::delta();
        guarded(animator->object().name(), [&] { animator->advance(seconds); });
    }
}

Animator::Animator(Clip initial) {
    if (initial.name().empty()) initial.setName("Default");
    addState(std::move(initial));
}

Animator& Animator::addState(Clip clip) {
    // Shared ownership keeps a clip alive while it is being run, even if one of its own events
    // replaces it here.
    auto added = std::make_shared<const Clip>(std::move(clip));
    const auto same = std::ranges::find(states_, added->name(), &Clip::name);
    if (same == states_.end()) {
        states_.push_back(std::move(added));
    } else {
        *same = std::move(added);
        // The bound playbacks belong to the replaced clip, so the state is entered again from
        // zero.
        if (*same == states_[current_]) enter(current_, 0);
    }
    return *this;
}

Animator& Animator::addTransition(std::string_view from, std::string_view to, When when) {
    // An empty source stands for any state. Both names must exist by now, or `indexOf` throws. The
    // indices stay valid because states are appended or replaced but never removed.
    const auto source = from == anyState ? std::nullopt : std::optional(indexOf(from));
    transitions_.push_back({source, indexOf(to), std::move(when)});
    return *this;
}

Animator& Animator::onTrigger(std::string trigger, Clip clip, Then then) {
    if (clip.name().empty()) clip.setName(trigger);
    addState(clip).addTransition(anyState, clip.name(), {.trigger = std::move(trigger)});
    // A looping clip gets no way back, even with `Then::Return`. With one of 0.3 s that doesn't
    // loop, the return is due once 0.3 s have played.
    if (then == Then::Return && !clip.loops()) addTransition(clip.name(), states_.front()->name(), {.exitTime = 1});
    return *this;
}

Animator& Animator::onValue(const std::string& parameter, int value, Clip clip) {
    if (clip.name().empty()) clip.setName(parameter + std::to_string(value));
    // A copy, since `addState` may replace the first clip and free its name.
    const std::string home = states_.front()->name();
    addState(clip);
    addTransition(home, clip.name(), {.parameter = parameter, .is = value});
    // Values are linked only through the default state. A change from 1 to 2 takes two hops, out
    // of the clip for 1 and into the clip for 2, and both fit into one `followTransitions`.
    return addTransition(clip.name(), home, {.parameter = parameter, .isNot = value});
}

void Animator::setTrigger(std::string_view name) {
    // Keeps a name in the list at most once, so setting a trigger twice before it is used still
    // fires one transition.
    resetTrigger(name);
    triggers_.emplace_back(name);
}

void Animator::resetTrigger(std::string_view name) {
    std::erase(triggers_, name);
}

void Animator::setInt(std::string_view name, int value) {
    parameters_[std::string(name)] = value;
}

int Animator::getInt(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::play(std::string_view state, float normalizedTime) {
    // A share of 0.5 in a clip of 2 s enters at 1 s. If the animator isn't live, the pose waits
    // for its next advance.
    enter(indexOf(state), normalizedTime * clip(state).length());
    if (isLive()) showPose();
}

void Animator::reset() {
    parameters_.clear();
    triggers_.clear();
    enter(0, 0);
}

Animator& Animator::setSpeed(float speed) {
    speed_ = speed;
    return *this;
}

Animator& Animator::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

void Animator::advance(float seconds) {
    followTransitions();
    const double step = seconds * speed_;
    const double before = time_;
    // With a negative speed the time runs back and stops at the clip's start.
    time_ = std::max(time_ + step, 0.0);
    const std::uint64_t entry = entries_;
    showPose();
    // No events are raised while time stands still or runs back, nor if a track has just entered
    // another state. `justEntered_` stays set in that case, so a cue at the moment of entry still
    // fires on the next forward step.
    if (step <= 0 || entries_ != entry) return;

    // An event at the very moment of entry counts too.
    const double margin = std::exchange(justEntered_, false) ? -core::timeTolerance : core::timeTolerance;
    // The range leaves out its start and includes its end, and each step begins where the last one
    // ended, so no cue fires twice. After an entry at 0 it begins just below 0, which lets a cue
    // at 0 fire.
    raiseEvents(before + margin, time_ + core::timeTolerance);
}

void Animator::awake() {
    animators->emplace_back(this);
}

void Animator::onDisable() {
    if (!object().isActive() && !isDoomed()) reset();
}

std::size_t Animator::indexOf(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &Clip::name);
    if (found == states_.end()) throw std::invalid_argument(fmt::format("The animator has no state \"{}\"", state));
    return found - states_.begin();
}

bool Animator::holds(const When& when) const {
    if (!when.trigger.empty() && std::ranges::count(triggers_, when.trigger) == 0) return false;
    if (when.is && getInt(when.parameter) != *when.is) return false;
    if (when.isNot && getInt(when.parameter) == *when.isNot) return false;
    if (!when.exitTime) return true;
    // A state just entered can't leave by exit time, so even a clip of length 0 gets its pose
    // shown first. The time isn't wrapped, so an exit time of 2 on a looping clip means two full
    // laps.
    return !justEntered_ && time_ + core::timeTolerance >= *when.exitTime * states_[current_]->length();
}

const Animator::Transition* Animator::dueTransition() const {
    for (const Transition& transition : transitions_) {
        // A trigger is used up when its transition is taken, so it may restart the present clip. A
        // parameter would go on holding and pin the clip to its start.
        const bool wouldRestartForever = transition.to == current_ && transition.when.trigger.empty();
        if (!transition.from && !wouldRestartForever && holds(transition.when)) return &transition;
    }
    for (const Transition& transition : transitions_) {
        if (transition.from == current_ && holds(transition.when)) return &transition;
    }
    return nullptr;
}

void Animator::followTransitions() {
    // The cap on hops ends the loop even when the conditions of several transitions form a circle.
    for (std::size_t hop = 0; hop < states_.size(); ++hop) {
        const Transition* transition = dueTransition();
        if (!transition) return;
        resetTrigger(transition->when.trigger);
        enter(transition->to, 0);
    }
}

void Animator::enter(std::size_t state, double time) {
    current_ = state;
    time_ = time;
    justEntered_ = true;
    ++entries_;
    // Comes last, because the setters it runs may call back into the animator and must find the
    // new state in place.
    restorePose();
}

void Animator::restorePose() {
    // Taken out before it is run, so that a nested `enter` finds nothing to restore a second time.
    const auto playbacks = std::exchange(playbacks_, nullptr);
    if (!playbacks) return;
    std::for_each(playbacks->rbegin(), playbacks->rend(), [](const Clip::Playback& playback) { playback.restore(); });
}

void Animator::showPose() {
    const std::shared_ptr<const Clip> clip = states_[current_];
    // All tracks are bound before the first one is shown, so each records its target as it was
    // before this clip moved anything.
    if (!playbacks_) {
        std::vector<Clip::Playback> bound;
        for (const Clip::Track& track : clip->tracks()) bound.push_back(track(object()));
        playbacks_ = std::make_shared<const std::vector<Clip::Playback>>(std::move(bound));
    }
    const double reached = time_ + core::timeTolerance;
    const bool wraps = clip->loops() && clip->length() > 0;
    const auto time = static_cast<float>(wraps ? std::fmod(reached, clip->length()) : reached);
    const auto playbacks = playbacks_;
    for (const Clip::Playback& playback : *playbacks) {
        // The local copy keeps the list alive. Once a setter has entered another state, the
        // remaining tracks of the old clip are skipped.
        if (playbacks == playbacks_) playback.show(time);
    }
}

void Animator::raiseEvents(double since, double until) {
    const std::shared_ptr<const Clip> clip = states_[current_];
    const std::uint64_t entry = entries_;
    const double length = clip->length();
    const auto lapAt = [&](double time) { return clip->loops() && length > 0 ? static_cast<int>(time / length) : 0; };
    // In a looping clip of 1 s, a step from 0.9 to 1.2 covers laps 0 and 1: a cue at 0.95 fires,
    // then one at 0.1, which is due at 1.1. Without a loop there is only lap 0.
    for (int lap = lapAt(since); lap <= lapAt(until); ++lap) {
        for (const Clip::Cue& cue : clip->events()) {
            const double due = lap * length + cue.time;
            if (entries_ == entry && due > since && due <= until) guarded(clip->name(), cue.action);
        }
    }
}

} // namespace fb

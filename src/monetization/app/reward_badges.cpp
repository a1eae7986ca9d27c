/*
 * Drives a badge's animator through one int parameter, with a routine that alternates rest and
 * swelling. The subclasses decide when the first cycle starts and, through Canshow(), whether
 * another round follows. Rounds go through startCycle(), which keeps one routine at a time in
 * charge of the parameter.
 */
#include "monetization/app/reward_badges.hpp"

#include "engine/animation/animator.hpp"
#include "engine/settings/settings.hpp"

#include <algorithm>

namespace fb {
namespace {

constexpr const char* lookParameter = "shoR";
constexpr int restingLook = 1;
constexpr int swellingLook = 2;
constexpr float swellTime = 2;

} // namespace

void RewardBadgeCycle::awake() {
    // An animator assigned beforehand is kept unchanged, so it must react to the parameter itself.
    if (Anim) return;
    Anim = object()
               .add<Animator>()
               .onValue(lookParameter, restingLook, Clip("Rest").scale({{0, 1}, {1, 1.04f}, {2, 1}}).loop())
               .onValue(lookParameter, swellingLook,
                        Clip("Swell")
                            .scale({{0, 1}, {0.25f, 1.22f}, {0.75f, 1.22f}, {1, 1}})
                            .angle({{0, 0}, {0.3f, -10}, {0.5f, 10}, {0.7f, -10}, {1, 0}})
                            .loop());
}

void RewardBadgeCycle::StopCo() {
    running.stop();
    Anim->setInt(lookParameter, restingLook);
}

void RewardBadgeCycle::RewardBack() {
    Anim->setInt(lookParameter, swellingLook);
    after(swellTime, &RewardBadgeCycle::StartCoAgain);
}

void RewardBadgeCycle::StartCoAgain() {
    if (Canshow()) startCycle();
}

void RewardBadgeCycle::startCycle() {
    running.stop();
    running = run(cycle());
}

// A round lasts 9 seconds: 1 + 6 + 2. The condition comes last, so one round plays even if nothing
// is locked.
Routine RewardBadgeCycle::cycle() {
    do {
        co_await seconds(1);
        Anim->setInt(lookParameter, restingLook);
        co_await seconds(6);
        Anim->setInt(lookParameter, swellingLook);
        co_await seconds(swellTime);
    } while (Canshow());
}

bool RewardedSwitching::Canshow() const {
    // Missing objects are skipped, and an empty list counts as nothing locked.
    return std::ranges::any_of(Obj, [](Ref<Object> lock) { return lock && settings::getInt(lock->name()) != 1; });
}

void RewardedSwitching::start() {
    after(1, [this] { startCycle(); });
}

void RewardedSwitching2::onEnable() {
    after(0.5f, [this] { startCycle(); });
}

} // namespace fb

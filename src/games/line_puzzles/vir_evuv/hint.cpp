/*
 * Shows the solution as a hand that travels along a path and draws the line behind it.
 * `addHintPath` builds the path switched off; `HintController` switches it on and off in answer to
 * the hint events, and each switching on starts the run from the beginning after a short delay.
 */
#include "games/line_puzzles/vir_evuv/hint.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

bool isFirstLevel() {
    return *VirevuvGameManager::currentLevelIndex == 1;
}

} // namespace

void HintIndicationScript::onEnable() {
    if (!splineFollower) splineFollower = object().child(0).require<SplineFollower>();
    splineRenderer = object().require<SplineRenderer>();
    splineFollower->speed = moveSpeed;
    splineFollower->updateMode = splineFollowerUpdateMethod;
    splineFollower->mode = followMode;
    StopHintFollowing();
    // Must follow `StopHintFollowing`, which cancels pending calls and would cancel this one too.
    after(0.3f, &HintIndicationScript::StartHint);
}

void HintIndicationScript::StartHint() {
    splineFollower->following = true;
    isHintStarted = true;
}

void HintIndicationScript::update() {
    if (!isHintStarted) return;
    splineRenderer->color = VirevuvGameManager::Instance->hintMaterial;
    // The line ends where the hand is: at 0.4 of the way, the first 40 percent is drawn. When the
    // hand loops, the line starts over with it.
    splineRenderer->clipTo = static_cast<float>(splineFollower->percent());
}

void HintIndicationScript::StopHintFollowing() {
    cancelCalls();
    // The references are first filled in by `onEnable`, so a stop before that has nothing to
    // reset.
    if (!splineFollower || !splineRenderer) return;
    splineFollower->following = false;
    splineFollower->setPercent(0);
    splineRenderer->setClip(0, 0);
}

void HintController::onEnable() {
    Delegates->OnHintShown.subscribe(*this, &HintController::ShowHint);
    Delegates->OnHintHide.subscribe(*this, &HintController::HideHint);
    if (hintObject) setShowing(AppConstants->ShowHintAdToturialVirEvuvGame && isFirstLevel());
}

void HintController::onDisable() {
    Delegates->unsubscribe(*this);
}

void HintController::ShowHint() {
    sendLevelEvent("Hint_Used");
    // A hint already on display is left to run on.
    if (!isHintShowing && hintObject) setShowing(true);
}

void HintController::HideHint() {
    if (isHintShowing && hintObject) setShowing(false);
}

void HintController::setShowing(bool showing) {
    isHintShowing = showing;
    hintObject->object().setActive(showing);
    HintText->setActive(showing && isFirstLevel());
}

HintIndicationScript& addHintPath(ObjectArg parent, const std::vector<Vec2>& points, float unit, int order) {
    constexpr int aboveNodes = 5;
    // Stays inactive while it is put together, because `onEnable` looks for the renderer and for a
    // follower on the first child.
    Object& path = parent->addChild("HintPath").setActive(false);
    Spline& spline = addSpline(path, {.points = points});
    addSplineRenderer(path, {.width = 0.2f, .order = order});

    Object& follower = path.addChild("Follower");
    follower.add<SplineFollower>(spline).wrap = SplineFollower::Wrap::Loop;
    addSprite(follower, "kit/hand",
              {.at = Vec2{0.14f, -0.72f} * unit, .height = 1.5f * unit, .order = order + aboveNodes});
    addSprite(path, "kit/ring", {.at = points.front(), .width = 0.95f * unit, .order = order, .color = kit::sky.light});
    return path.add<HintIndicationScript>();
}

} // namespace fb::vir_evuv

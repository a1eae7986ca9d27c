/*
 * Flies a reward bubble over the level, grants the hand skin or hint in it through a rewarded
 * advertisement, and switches banners as panels open and close. The offering scripts start the
 * flight through the shared FlyingRewardButton::Instance, and each finished pass launches the next
 * until isFlying is cleared. Rewards are given in callbacks handed to ShowRewarded, not at the
 * click itself.
 */
#include "games/physics_puzzles/vudad_azaror/bubbles.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "kit/showing.hpp"
#include "monetization/app/services.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::vudad_azaror {
namespace {

namespace Ads = MonetizationServices::Ads;
using LevelManager = VudadAzarorLevelManager;

} // namespace

void FlyingRewardButton::StartFlying() {
    const Ref<VudadAzarorLevelScript> level = LevelManager::instance->levelScript;
    if (!level || !level->bubbleFlyingTr) return;
    isFlying = true;
    startingPoint = level->bubbleFlyingTr;
    // Both edges and the bubble take the height of the level's marker but keep their own x, so the
    // flight stays level.
    for (const Ref<Object>& part : {leftEdge, rightEdge, Ref(object())}) {
        part->setPosition(Vec2{part->position().x, startingPoint->position().y});
    }
    flyPass();
}

Vec3 FlyingRewardButton::oppositeOf(Vec3 point) const {
    // A point that is not at the left edge yields the left edge, even one between the two.
    return (distance(point, leftEdge->position()) < 1e-5f ? rightEdge : leftEdge)->position();
}

void FlyingRewardButton::flyPass() {
    if (!isFlying) return;
    const Vec3 entry = (dice().chance(0.5f) ? leftEdge : rightEdge)->position();
    const Vec3 middle = (startingPoint->position() + oppositeOf(startingPoint->position())) / 2.f;
    // With edges at x -3 and 3, a marker at 1 and entry on the right, the path runs 3, -1, -3, 3.
    // The next pass picks its side afresh.
    tween::path(object(), {entry, middle, oppositeOf(entry), entry}, flightDuration, {.smooth = false})
        .ease(Ease::Linear)
        .onComplete(*this, &FlyingRewardButton::flyPass);
}

void FlyingRewardButton::StopFlying() {
    // Clearing the flag keeps a pass that ends during the shrinking from starting another.
    isFlying = false;
    if (smokeParticles) smokeParticles->play();
    tween::scale(object(), 0, 0.5f).onComplete(object(), &Object::setActive, false);
}

void stopFlyingBubble() {
    if (FlyingRewardButton::Instance) FlyingRewardButton::Instance->StopFlying();
}

void HandUnlockScript::start() {
    if (availableRewardBasedLockedItemsList.empty()) return kit::show(FlyingRewardButton::Instance, false);
    after(1, &HandUnlockScript::offer);
}

void HandUnlockScript::offer() {
    const int index = dice().pick(availableRewardBasedLockedItemsList).ItemIndex;
    currentBubbleHandIndexToUnlock = index;
    const std::vector<Sprite>& hands = LevelManager::instance->handSkinSprites_Open;
    // An index without an open-hand sprite leaves the picture as it is.
    if (handInBubbleImg && index >= 0 && index < std::ssize(hands)) handInBubbleImg->setSprite(hands[index]);
    const Ref<FlyingRewardButton> bubble = FlyingRewardButton::Instance;
    // The flag is true from the outset, so this fails only if the bubble was stopped during the
    // one-second wait.
    if (bubble && bubble->isFlying) bubble->StartFlying();
}

void HandUnlockScript::UnlockHandWithRewardVideo() {
    Ads::ShowRewarded(callback(*this, &HandUnlockScript::dressHand),
                      "VozazErediz_Hand_Bubble_LEVEL" + std::to_string(*LevelManager::currentLevel));
}

void HandUnlockScript::dressHand() {
    LevelManager::instance->SetCurrentHandGot(currentBubbleHandIndexToUnlock);
    *LevelManager::currentSkinIndex = currentBubbleHandIndexToUnlock;
}

void HintUnlockScriptInBubble::ShowHintWithRewardVideo() {
    const std::string placement = "Hint_Bubble";
    Ads::ShowRewarded(callback(*this, &HintUnlockScriptInBubble::revealHint), placement);
    // Reported here and not in revealHint, so it counts requests rather than hints given.
    report("rewarded", placement, placement);
}

void HintUnlockScriptInBubble::revealHint() {
    play("Hint");
    events->OnHintButtonClicked();
}

void NoCoinsBanners::onEnable() {
    playOneShot("PopUpShow");
    showBannerIfAllowed();
}

void NoCoinsBanners::onDisable() {
    playOneShot("PopUpHide");
    showBannerIfAllowed();
}

void BigBannerScript::onEnable() {
    Ads::HideBanner();
    Ads::ShowMrec(BannerPosition::Bottom);
    playOneShot("PopUpShow");
}

void BigBannerScript::onDisable() {
    Ads::ShowBanner();
    Ads::HideMrec();
    playOneShot("PopUpHide");
}

void HideTopBanner::onEnable() {
    Ads::ShowBanner();
}

} // namespace fb::vudad_azaror

/*
 * Takes a level from the stored position to its spawned template, and out again by a win, a retry,
 * a skip or a coin reward. On start the manager reads the position, looks up the level number in
 * the order and hands the level's drawing rules to the bead drawer. Every way out ends in loading
 * the same scene again, and moving on stores the new position first, since the next start reads it
 * back. One flag, `isBtnClicked`, lets only the first way out through.
 */
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/bead_drawer.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/packs/play_assets_delivery_manager.hpp"

namespace fb::vuzu_va_dodev {

namespace {

namespace Ads = MonetizationServices::Ads;

constexpr int firstReplayedLevel = 5;
constexpr int lastReplayedLevel = 14;
constexpr int firstAdLevel = 3;
constexpr int lastHintedLevel = 10;
constexpr int hintButtonLevel = 3;

// The fetched order wins, and the built-in one stands in when it is empty. The length given to the
// progress base and the lookup in `SpawnLevel` both come through here, so they follow the same
// list.
std::vector<int> levelOrder() {
    const std::vector<int>& order = FirebaseInitialize::Instance->LevelvuzuVadodev.Level;
    return order.empty() ? default_records::vuzuVaDodev().Level : order;
}

} // namespace

PersistableData::PersistableData()
    : SingleLevelProgress({.positionKey = keys::levelIndex,
                           .shownKey = keys::shownLevel,
                           .orderLength = [] { return static_cast<int>(levelOrder().size()); },
                           .firstReplay = firstReplayedLevel,
                           .lastReplay = lastReplayedLevel}) {}

void LevelScript::onEnable() {
    // On a wheel level a finished line must not start the failure timer, so nothing is subscribed.
    if (!isWheelLevel) DrawGameManager::OnLineDrawingComplete->subscribe(*this, &LevelScript::IsObjectDropCompleted);
}

void LevelScript::onDisable() {
    DrawGameManager::OnLineDrawingComplete->unsubscribe(*this);
}

void LevelScript::IsObjectDropCompleted() {
    DrawGameManager::Instance().IsObjectDropCompleted(levelFailedCheckTimeDur);
}

void LevelManager::start() {
    // Two numbers are read: the one shown to the player, which steers the hints, and the position
    // in the order, which picks the level. Both must be set before the report and the spawn.
    currentLevelNumberToShow = PersistableData::Instance->currentLevelNumProgressive;
    *currentLevel = PersistableData::Instance->currentLevelNumReal;
    reportLevel("Start");
    AdjustTrackingManager->LevelStartEvent();
    SpawnLevel(level());
    followHintSchedule();
    currentLevelCoinsEarned = 0;
    AppConstants->IntAdShownAtCompletion = false;
    PlayAssetsDeliveryManager::Instance->PreloadPack("zozevadu");
}

void LevelManager::SpawnLevel(int levelNumber) {
    // The position is not the level's own number: if the order holds 7 at this position, the
    // template is "Levels/Lv7". A position outside the order throws.
    const Template recipe = templates::find("Levels/" + levelPrefix + std::to_string(levelOrder().at(levelNumber)));
    // An unknown template leaves the current level standing, as the old one is destroyed only
    // after this test.
    if (!recipe) return;
    if (currentLevelPrefab) currentLevelPrefab->destroy();
    currentLevelPrefab = instantiate(recipe);
    // A level's root must carry a `LevelScript`, and the bead drawer must already exist, since it
    // gets its area and border rule here.
    const auto& script = currentLevelPrefab->require<LevelScript>();
    BeadDrawer::instance->drawArea = script.drawArea;
    BeadDrawer::instance->cantHitBorder = script.cantHitBorder;
}

void LevelManager::followHintSchedule() {
    DrawGameManager& game = DrawGameManager::Instance();
    // Shown levels 1, 4, 7 and 10 play the hint by themselves. Level 3 brings in the hint button
    // instead, and the two cases can't meet, as 3 leaves no remainder.
    if (currentLevelNumberToShow <= lastHintedLevel && currentLevelNumberToShow % 3 == 1) {
        game.ShowHintThroughCode();
    } else if (currentLevelNumberToShow == hintButtonLevel) {
        playSound(&Sfx::TutorialScreenAppear);
        game.hintBtn->setActive(false);
        // The button is inactive during the tween and is switched on when it completes.
        tween::scale(game.hintBtn, 1, 1).ease(Ease::OutBack).onComplete(game.hintBtn, &Object::setActive, true);
    }
}

void LevelManager::LoadNextLevel() {
    *currentLevel = PersistableData::Instance->currentLevelNumReal + 1;
    // The progress must be stored before the scene loads, because the new manager's `start` reads
    // it.
    PersistableData::Instance->IncreaseLevelNumber(level());
    FadeSceneLoader::instance->LoadScene(sceneName);
}

void LevelManager::NoThanksGetDefaultCoins() {
    playHaptic(Haptic::Selection);
    playSound(&Sfx::buttonClickSfx);
    // Later taps still click and buzz, but only the first leaves the level.
    if (std::exchange(isBtnClicked, true)) return;
    // The advertisement's check runs 0.2 seconds later, after `LoadNextLevel` has moved the
    // position on. Leaving position 4, it sees 5, which is odd and may show one; leaving 5, it
    // sees 6, which needs the fixed-ads switch.
    if (settings::getInt(keys::adOnScreenTest) == 0) after(0.2f, &LevelManager::ShowIntAdOnLevelNextLevel);
    LoadNextLevel();
}

void LevelManager::ShowIntAdOnLevelNextLevel() {
    if (level() < firstAdLevel) return;
    if (settings::getInt(keys::fixedAdsTest) == 1 || level() % 2 == 1)
        GameManager::Instance->ShowInterStatialAds({.raw = "nextLevel", .placement = adPlacement});
}

void LevelManager::ReloadLevel() {
    playHaptic(Haptic::Selection);
    playSound(&Sfx::buttonClickSfx);
    if (std::exchange(isBtnClicked, true)) return;
    if (CanMrec) {
        Ads::HideMrec();
        showBannerIfAllowed();
    }
    FadeSceneLoader::instance->LoadScene(sceneName);
}

void LevelManager::SkipLevelLvlFailed() {
    reportLevel("Skip_LvlFailed");
    SkipLevel();
}

void LevelManager::SkipLevelGameplay() {
    reportLevel("Skip_Gameplay", "Skip_Gameplay_Click_");
    SkipLevel();
}

void LevelManager::SkipLevel() {
    AdjustTrackingManager->LevelFinishedSuccessEventWithreason(0, "skip");
    if (!passTapGuard(*this, rewardedVideoClicked)) return;
    // Cleared so that `SkipLevelGranted`, which tests the same flag, can go through once the
    // reward arrives.
    isBtnClicked = false;
    requestReward("Skip", "VuzuVaDodev_SkipLevel", callback(*this, &LevelManager::SkipLevelGranted));
}

void LevelManager::SkipLevelGranted() {
    if (std::exchange(isBtnClicked, true)) return;
    if (CanMrec) {
        Ads::HideMrec();
        Ads::ShowBanner();
    }
    playHaptic(Haptic::Selection);
    LoadNextLevel();
    rewardedVideoClicked = false;
    reportLevel("SkipLevelGranted");
}

void LevelManager::UpdateRewardMultiplier(float rewardMultiplier) {
    if (rewardMultiplierText) rewardMultiplierText->setNumber(roundToInt(rewardMultiplier));
    // The multiplier is kept even when there is no text to show it, since the grant is worked out
    // from it.
    rewardMultiplierCounter = rewardMultiplier;
}

void LevelManager::GetDoubleCoins() {
    if (!passTapGuard(*this, rewardedGetDoubleVideoClicked)) return;
    if (meterArrowAnimator) meterArrowAnimator->setEnabled(false);
    isBtnClicked = false;
    requestReward("Coins", "DoubleCoins_Rewarded", callback(*this, &LevelManager::DoubleRewardGranted));
}

void LevelManager::DoubleRewardGranted() {
    rewardedGetDoubleVideoClicked = false;
    playHaptic(Haptic::Selection);
    playSound(&Sfx::buttonClickSfx);
    // `GetDoubleCoins` cleared the flag, so this stops the grant only if the level was left in
    // some other way meanwhile.
    if (std::exchange(isBtnClicked, true)) return;
    // The next level waits for the listener of `OnCoinGrant` to run this action. It holds a `Ref`
    // and tests it, since the manager may be gone by then.
    const Action moveOn = [self = Ref(*this)] {
        if (self) self->after(0.1f, &LevelManager::LoadNextLevel);
    };
    (*DrawGameManager::OnCoinGrant)(static_cast<int>(rewardMultiplierCounter), GetDoubleRewardCoinTr->position(),
                                    moveOn);
}

void LevelCompleteScript::start() {
    // Read once, so coins earned after the panel starts don't change the text.
    earnedCoinsText->setNumber(LevelManager::instance->currentLevelCoinsEarned);
    titleImgObj->setSprite(dice().pick(pageTitleSprites));
}

} // namespace fb::vuzu_va_dodev

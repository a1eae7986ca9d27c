/*
 * Drives two buttons that advance as levels are completed. ProgressionSkinBtnNew keeps a count of
 * wins in the settings, and a full count leads to the next skin: the first by way of
 * OnStoreClosed, the hand indicator and SelectCharacterBtn, the later ones by a rewarded request
 * and OnRewardGrant. Both ways meet in unlockNextSkin, which empties the count and announces the
 * skin. ProgressionSkinBtn saves nothing and works out its pictures, fill and percentage from the
 * level number at each update.
 */
#include "games/physics_puzzles/vuzu_va_dodev/skin_progress.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "monetization/monetization.hpp"

namespace fb::vuzu_va_dodev {

namespace {

constexpr const char* blockCall = "BlockDrawing";
constexpr const char* hideCall = "HideTutorialScreen";

// The cast comes before the division, which in integers would give 0 until the bar is full. Three
// wins of five give 0.6.
float filledShare() {
    return static_cast<float>(*ProgressionSkinBtnNew::minNum) / ProgressionSkinBtnNew::maxNum;
}

} // namespace

// The stored count is clamped to 0 to maxNum, which keeps the fill between 0 and 1 whatever the
// settings hold.
void ProgressionSkinBtnNew::onEnable() {
    const int skin = storedSkin(keys::unlockedSkin);
    *minNum = std::clamp(settings::getInt(keys::skinProgress), 0, maxNum);
    AppConstants->currentCharacterIndex = skin;
    // With no skin left to earn, the button turns itself off before it subscribes to anything.
    if (settings::getInt(keys::allSkinsUnlocked) == 1) {
        object().setActive(false);
        return;
    }
    // The icon is also the switch for the reward: UnlockCharacterWithReward ignores taps while it
    // is hidden. For skin 0 it stays hidden, since that unlock belongs to the tutorial.
    adIcon->setActive(skin > 0 && *minNum == maxNum);
    DrawGameManager::OnLevelComplete->subscribe(*this, &ProgressionSkinBtnNew::UpdateProgress);
    if (skin == 0 && *minNum == maxNum) {
        DrawGameManager::OnStoreClosed->subscribe(*this, &ProgressionSkinBtnNew::ShowHandIndicator);
    }
    imageProgress->setFillAmount(filledShare());
    showSkinAfter(skin);

    if (settings::getInt(keys::skinButtonTest) == 1) {
        RectTransform& rect = object().rect();
        rect.setAnchor(anchor::topRight);
        rect.setPivot({1, 1});
        rect.setAnchoredPosition({-32, rect.anchoredPosition().y});
    }
}

void ProgressionSkinBtnNew::onDisable() {
    // The tutorial may have set this flag, and a button that goes away in the middle of it must
    // not leave it set.
    AppConstants->IsDialogueOpened = false;
    DrawGameManager::OnLevelComplete->unsubscribe(*this);
    DrawGameManager::OnStoreClosed->unsubscribe(*this);
}

void ProgressionSkinBtnNew::showSkinAfter(int skin) {
    // After the last skin there is no next picture, and the present ones stay. With four entries,
    // skin 3 returns here.
    if (skin + 1 >= std::ssize(charactersList)) return;
    imageProgress->setSprite(charactersList[skin + 1].characterImg);
    silhouteImg->setSprite(charactersList[skin + 1].slihouteImg);
}

void ProgressionSkinBtnNew::UpdateProgress() {
    if (*minNum < maxNum) {
        // Counted before the animation starts, since showProgress reads the count for its target:
        // the third win fills the bar to 0.6.
        ++*minNum;
        run(showProgress());
    }
    // Saved without waiting for the animation, so a win is kept even if the scene is left while
    // the bar is filling.
    settings::setInt(keys::skinProgress, *minNum);
    if (*minNum < maxNum) return;
    // A full bar unlocks nothing yet. The next onEnable reads the saved count and either shows the
    // icon or waits for the shop to close.
    object().require<Button>().setInteractable(false);
    adIcon->setActive(false);
}

Routine ProgressionSkinBtnNew::showProgress() {
    progressBarParticles->play();
    co_await tween::scale(*this, 1.5f, 1);
    playSound(&Sfx::increaseProgressSound, 0.3f);
    co_await tween::fill(imageProgress, filledShare(), 1.5f);
    tween::scale(*this, 1, 1);
}

void ProgressionSkinBtnNew::ShowHandIndicator() {
    playSound(&Sfx::TutorialScreenAppear);
    handIndicator->setActive(true);
    after(blockCall, 1, [] { AppConstants->IsDialogueOpened = true; });
}

void ProgressionSkinBtnNew::SelectCharacterBtn() {
    // A pending hide means that the tutorial was already confirmed. Without this test a second tap
    // within that second would schedule another HideTutorialScreen and unlock two skins.
    if (isCallPending(hideCall)) return;
    report("Skin_Tutorial");
    playSound(&Sfx::buttonClickSfx);
    // A tap in the first second comes before the block, which must then not set the flag while the
    // tutorial is closing.
    cancelCalls(blockCall);
    tutorialAnimator->setTrigger("CloseAnim");
    after(hideCall, 1, &ProgressionSkinBtnNew::HideTutorialScreen);
}

void ProgressionSkinBtnNew::HideTutorialScreen() {
    AppConstants->IsDialogueOpened = false;
    tutorialAnimator->object().setActive(false);
    unlockNextSkin();
    // Closing the shop again must not bring back the hand for a skin that is already unlocked.
    DrawGameManager::OnStoreClosed->unsubscribe(*this);
}

// Returns the skin now unlocked, which OnRewardGrant compares with lastSkin. A stored 0 gives 1,
// and a stored lastSkin stays as it is.
int ProgressionSkinBtnNew::unlockNextSkin() {
    // From the store, since the run's own index follows whichever skin is being worn.
    const int skin = std::min(storedSkin(keys::unlockedSkin) + 1, lastSkin);
    *minNum = 0;
    // The settings and the run's values are all written before OnNewEnemyUnlocked is raised, so
    // its listeners find the new skin in force.
    settings::setInt(keys::skinProgress, 0);
    settings::setInt(keys::unlockedSkin, skin);
    settings::setInt(keys::selectedSkin, skin);
    AppConstants->currentCharacterIndex = skin;
    AppConstants->selectedId = skin;
    imageProgress->setFillAmount(0);
    adIcon->setActive(false);
    showSkinAfter(skin);
    (*DrawGameManager::OnNewEnemyUnlocked)(skin);
    return skin;
}

void ProgressionSkinBtnNew::UnlockCharacterWithReward() {
    // The icon is tested first, so a tap with no reward on offer does not reach the tap guard.
    if (!adIcon->activeSelf() || !passTapGuard(*this, rewardedGetDoubleVideoClicked)) return;
    requestReward("Shop", "NewSkin_Reward", callback(*this, &ProgressionSkinBtnNew::OnRewardGrant));
    sendGameEvent("VuzuvaDodev", "NewSkin_Reward");
    FirebaseInitialize::LogEventGame("VuzuvaDodev_NewSkin_Reward");
}

void ProgressionSkinBtnNew::OnRewardGrant() {
    rewardedGetDoubleVideoClicked = false;
    // The state is tested again because the reward arrives later than the tap. An unlock sets the
    // count to 0, so a repeated grant ends here.
    if (storedSkin(keys::unlockedSkin) == 0 || *minNum < maxNum) return;
    if (unlockNextSkin() < lastSkin) return;
    settings::setInt(keys::allSkinsUnlocked, 1);
    object().setActive(false);
    AppConstants->currentCharacterIndex = 1;
}

void ProgressionSkinBtn::onEnable() {
    DrawGameManager::OnLevelComplete->subscribe(*this, &ProgressionSkinBtn::UpdateProgress);
}

void ProgressionSkinBtn::onDisable() {
    DrawGameManager::OnLevelComplete->unsubscribe(*this);
}

// At level 8, passed is 7: currentLevel is 12 % 5 = 2, the target is 0.4 and the character is 7 /
// 5 = 1. Adding the cycle keeps the remainder from being negative when passed is -1.
void ProgressionSkinBtn::UpdateProgress() {
    constexpr int cycle = 5;
    const int passed = LevelManager::level() - 1;
    currentLevel = (passed + cycle) % cycle;
    const float target = static_cast<float>(currentLevel) / static_cast<float>(levelsPerCharacter);
    // Ends the routines of an earlier update, which would otherwise go on writing to the same
    // image and text.
    stopRoutines();
    run(fillTo(target));
    run(countPercent(characterImg->fillAmount(), target));

    // There must be at least one character, as clamp needs an upper bound that is not below 0, and
    // charactersBase must be as long as characters.
    unlockedCharacters = std::clamp(passed / levelsPerCharacter, 0, static_cast<int>(characters.size()) - 1);
    characterSillhoutImg->setSprite(charactersBase.at(unlockedCharacters));
    characterImg->setSprite(characters.at(unlockedCharacters));
}

Routine ProgressionSkinBtn::fillTo(float target) {
    for (float progress = characterImg->fillAmount(); progress < target;) {
        // The step depends on the frame time, so the speed does not depend on the frame rate: at
        // 0.5 a second, going from 0 to 0.4 takes about 0.8 seconds.
        progress = moveTowards(progress, target, fillSpeed * clock::delta());
        characterImg->setFillAmount(progress + 0.2f);
        co_await nextFrame();
    }
}

Routine ProgressionSkinBtn::countPercent(float from, float target) {
    for (float elapsed = 0; from < target; elapsed += clock::delta()) {
        // The elapsed seconds serve directly as the share of the way: half a second into a count
        // from 0 to 0.4, the text is 20%.
        percentageText->setText(std::to_string(roundToInt(lerp(from, target, elapsed) * 100)) + "%");
        co_await nextFrame();
    }
}

} // namespace fb::vuzu_va_dodev

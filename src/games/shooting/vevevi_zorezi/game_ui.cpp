/*
 * Runs a level's HUD from its opening to a win or a loss. start prepares the screen and leaves
 * reporting, weapons and the special level's countdown to beginPlay a moment later. The
 * controller's CanPlayOn is the shared gate: panels and endings clear it, and update holds back a
 * pending win and the idle taunts until it is set. Wins go through WinScreen, which acts once a
 * level; losses go through GameOverScreen, which treats the first one differently from later ones.
 */
#include "games/shooting/vevevi_zorezi/game_ui.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/props.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

constexpr float idleTimeBeforeTaunt = 5;
constexpr int buttonsHiddenInTutorial = 3;

} // namespace

// The middle test uses whole-number division. With startBB 6, 4 left passes as 4 >= 6 - 2, but 3
// left fails as 3 < 6 - 1 and gives "WELL DONE!". From 6 up it is "FANTASTIC!", and 0 left gives
// "GOOD".
const char* winCaption(int ammoLeft, int startBB) {
    if (ammoLeft >= startBB) return "FANTASTIC!";
    if (ammoLeft >= startBB - ammoLeft / 2) return "AWESOME!";
    return ammoLeft >= 1 ? "WELL DONE!" : "GOOD";
}

void GameUI::start() {
    openLevel();
    levelText->setText(fmt::format("Level {}", controller().currenLvlClick + 1));
    currenPlayer = controller().IsCharBountChar();
    CharImage->setSprite(charToFillFull.at(currenPlayer));
    CharImageDull->setSprite(charToFillDull.at(currenPlayer));

    CameraTransFrom = Camera::main().object();
    CamInitialPos = CameraTransFrom->localPosition();
    canvas->setCamera(Camera::main());
    canvas->sortingLayer = SortingLayer::Ui;
    canvas->order = 10;
    SceneName = scenes::activeName();
    after(0.01f, &GameUI::beginPlay);
}

void GameUI::openLevel() {
    isToturials = settings::getInt(keys::tutorialSeen) == 0;
    // In the tutorial the first taunt waits 10 seconds instead of 1, and play is allowed at once.
    after(isToturials ? 10 : 1, &GameUI::PlayInitialEnemyClip);
    if (isToturials) {
        controller().CanPlayOn = true;
        ToturialTxt->setActive(true);
        for (int i = 0; i < buttonsHiddenInTutorial; ++i) kit::show(ScreenPlayBtn.at(i), false);
    } else {
        sounds().PlayGunReload();
        LoadingEffects->setActive(true);
        LoadingEffectsAnim->setBool("fadeIn", false);
    }
}

void GameUI::beginPlay() {
    DarErerevGameController& game = controller();
    // A scene without a number keeps the values the controller already has. They are set before
    // the report and the banner test below, which comes true at levels 3, 6, 9 and so on.
    if (GamePlay::Instance->LvlName > 0) {
        game.buildIndux = scenes::activeIndex();
        game.lvlNo = GamePlay::Instance->LvlName;
    }
    game.report("_start");
    AdjustTrackingManager->LevelStartEvent();
    if (game.lvlNo % 3 == 0) showBannerIfAllowed();

    unlockWeapons();
    CheckIfMachenGunAvailable();
    if (game.isSpecialLevel()) {
        after(0.6f, callback(BonusTxt, &Object::setActive, true));
        countdown_ = every(1, 2.5f, callback(*this, &GameUI::LvlTime));
        kit::showAll({BottomBarHolds, bazooka.button->object(), grenade.button->object(), BulletBar}, false);
    }
    game.CanRunAndPlaySpeciallvl = true;
}

void GameUI::update() {
    showCounters();
    if (!controller().CanPlayOn) return;
    // Retries a win that arrived while play was off. Once it has been shown, won_ makes further
    // calls return at once.
    if (waitingWin_) WinScreen(*waitingWin_);
    tauntWhenIdle();
}

void GameUI::lateUpdate() {
    // The back key opens the overlay's exit panel, which asks the same question. It takes this one's place rather
    // than showing over it; it keeps game time stopped, and play goes on once it is closed.
    if (!ExitPanal->activeSelf() || !GameUiController::Ins->ExitPanal->activeSelf()) return;
    ExitPanal->setActive(false);
    PlayAgain();
}

void GameUI::tauntWhenIdle() {
    // Time adds up only while play is allowed, since update returns earlier otherwise; a pause
    // neither counts nor resets it.
    inactivityTime = input::held() || input::back() ? 0 : inactivityTime + clock::delta();
    if (inactivityTime < idleTimeBeforeTaunt) return;
    inactivityTime = 0;
    PlayInitialEnemyClip();
}

Routine GameUI::taunt() {
    const Refs<Enemy> enemies = manager->EnemyAll;
    const int count = static_cast<int>(enemies.size());
    if (count == 0) co_return;
    const int drawn = dice().range(0, count);
    for (int i = 0; i < count; ++i) {
        // With more than two enemies, those before the drawn index taunt: of 5, a draw of 3 takes
        // the first three and a draw of 0 takes nobody. With one or two, just the drawn one does.
        // Empty entries are skipped but still count towards the total.
        if (enemies[i] && (count > 2 ? i < drawn : i == drawn)) PlayEnemyAngryAnim(enemies[i]->object());
    }
    co_await seconds(1);
    OffEnemyAngryAnim();
}

void GameUI::PlayEnemyAngryAnim(const Object& enemy) {
    for (const Ref<Enemy>& each : manager->EnemyAll) {
        // Matched by address, so it must be the very object the enemy sits on. The sound below
        // plays even without a match.
        if (each && &each->object() == &enemy) each->PlayScarryAnim();
    }
    sounds().PlayEnemyScarry();
}

void GameUI::OffEnemyAngryAnim() {
    for (const Ref<Enemy>& enemy : manager->EnemyAll) {
        if (enemy) enemy->PlayNormalAnim();
    }
}

// Despite its name, it also enables the buttons when given true.
void GameUI::OffAllBtnsofScreen(bool canOn) {
    for (const Ref<Button>& button : ScreenPlayBtn) button->setInteractable(canOn);
}

void GameUI::DisableToturial() {
    // isToturials stays true for the whole level, so the stored setting is what makes later calls
    // do nothing.
    if (!isToturials || settings::getInt(keys::tutorialSeen) != 0) return;
    ToturialTxt->setActive(false);
    settings::setInt(keys::tutorialSeen, 1);
}

void GameUI::WinScreen(int LvlNo) {
    if (won_) return;
    waitingWin_ = LvlNo;
    // exchange clears the gate and tells whether it was open. If it was closed, the level number
    // stays in waitingWin_ and update calls again once play is allowed; if open, play is now
    // stopped and the win goes ahead.
    if (!std::exchange(controller().CanPlayOn, false)) return;
    won_ = true;

    sounds().PlayCharLaughing();
    for (const Ref<Object>& star : stars) star->setActive(false);
    OffAllBtnsofScreen(false);
    CurrentPlayedLvl = LvlNo;
    ClaimBtn->setActive(false);
    goodJobText->setText(winCaption(shooter().ammo, manager->InitialBlackBullets));
    winPanel->setActive(true);
    run(celebrateWin());
    controller().report("_complete");
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
}

// The steps fall at 0.3, 0.4, 1.9 and 2.05 seconds, and the last one asks the manager for the next
// level. The win buttons are disabled just for the final 0.15 seconds.
Routine GameUI::celebrateWin() {
    co_await seconds(0.3f);
    shooter().RotateHand();
    shooter().GunThrowScripts->setEnabled(true);
    co_await seconds(0.1f);
    shooter().PlayHapyAnim();
    co_await seconds(1.5f);
    enableWinButtons(false);
    GamePlay::Instance->LowBgVolume();
    if (NativeAdController::Instance) NativeAdController::Instance->DisableAd();
    co_await seconds(0.15f);
    enableWinButtons(true);
    manager->NextLevel();
}

void GameUI::enableWinButtons(bool on) {
    WinPanalBtn.at(0)->setInteractable(on);
    for (const Ref<Button>& button : WinPanalBtn) button->setEnabled(on);
}

void GameUI::GameOverScreen() {
    controller().CanPlayOn = false;
    OffAllBtnsofScreen(false);
    shooter().PlayEngryAnim();
    sounds().PlayEnemyLaughing();
    controller().putAwayMachineGun();
    for (const Ref<Enemy>& enemy : manager->EnemyAll) {
        enemy->HappyFaceFun();
        enemy->PlayHappyAnim();
    }
    // exchange returns the old value, so the first loss schedules the out-of-bullets panel after
    // 1.7 seconds, and a later loss in the same level goes straight to game over.
    if (std::exchange(IsAllowOneTimeOutofBulletPanalShow, true)) {
        kit::showAll({OutOfBullet, TopBar}, false);
        ShowGameover();
    } else {
        after(1.7f, &GameUI::Over);
    }
    controller().report("_failed");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "out_of_moves");
}

void GameUI::Over() {
    GameUiController::Ins->DisableCanvasGroupFun();
    OutOfBullet->setActive(true);
}

void GameUI::ShowGameover() {
    playHaptic(platform::Haptic::Failure);
    gameOverPanel->setActive(true);
}

void GameUI::LvlTime() {
    if (CanSpecialLvlFinish) return;
    if (TimerForSpecialLvl > 0) {
        // The timer drops before it is shown, so from 30 the first tick reads 00:29. The tick that
        // reaches 0 shows 00:00, and the one after it ends the level. max keeps a fractional
        // timer, such as 0.5, from showing below zero.
        const int left = static_cast<int>(std::max(--TimerForSpecialLvl, 0.f));
        levelText->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
        return;
    }
    controller().CanRunAndPlaySpeciallvl = false;
    CanSpecialLvlFinish = true;
    levelText->setText("00:00");
    BonusLvlPopup->setActive(true);
    OffAllBtnsofScreen(false);
    countdown_.stop();
}

void GameUI::HideBonuslvlOnTapToContinuse() {
    sounds().PlayButtonClickSound();
    BonusLvlPopup->setActive(false);
    // If play is off at this moment, the win waits for update like any other.
    WinScreen(controller().currenLvlClick);
    GameUiController::Ins->EnableCanvasGroupFun();
    sendGameEvent(gameName, GameManager::Instance->DarErerevSequenceName, "LevelSpecial", "_complete");
    FirebaseInitialize::LogEventGame("VeveviZorezi_LevelSpecial_complete");
}

void GameUI::ExitPanalShow() {
    controller().CanPlayOn = false;
    clock::setTimeScale(0);
    kit::show(MrecCloser);
    ExitPanal->setActive(true);
}

void GameUI::ExitPanalHide() {
    sounds().PlayButtonClickSound();
    ExitPanal->setActive(false);
    clock::setTimeScale(1);
    // Play stays off for another 0.1 seconds, so the tap that closes the panel comes while
    // CanPlayOn is still false.
    after(0.1f, &GameUI::PlayAgain);
}

void GameUI::ApplicationQuit() {
    sounds().PlayButtonClickSound();
    lifecycle::requestQuit();
}

void GameUI::RateUsGameFun() {
    sounds().PlayButtonClickSound();
    MonetizationServices::Ads::ExtendAppOpenTime();
    platform::device().openAddress(url);
    // Recorded as soon as the address has been opened, whether or not a rating is given.
    settings::setInt("IsRated", 1);
}

void GameUI::HideMRec() {
    MonetizationServices::Ads::HideMrec();
    kit::show(MrecCloser, false);
}

} // namespace fb::vevevi_zorezi

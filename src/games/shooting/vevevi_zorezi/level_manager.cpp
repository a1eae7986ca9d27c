/*
 * Runs a level from its setup to the departure. It lays out the rounds, tracks bullets and
 * enemies, and calls the win or the loss on the HUD. Next and retry go through leave(), which
 * notes the departure on the controller and asks for an interstitial; HandleAfterAdCompletion then
 * picks the follow-up from that note. Scene changes fade out first and load once the veil has
 * closed.
 */
#include "games/shooting/vevevi_zorezi/level_manager.hpp"

#include "engine/ui/screen_change.hpp"

#include "engine/animation/animation.hpp"
#include "engine/settings/settings.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/packs/level_order.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

using Manager = DarErerevGameManager;

constexpr float fadeTime = 0.25f;
constexpr float iconSpacing = 52;

void leave(Departure departure, bool fixedAds, const char* reason) {
    sounds().PlayButtonClickSound();
    // Noted before the ad is shown, because HandleAfterAdCompletion reads it to decide where to
    // go.
    controller().AfterCallingInterstatialads = departure;
    controller().ShowInterStatialAds(fixedAds, departure, reason);
}

} // namespace

void Manager::awake() {
    levelNumber = settings::getInt(keys::furthestLevel, 1);
}

void Manager::start() {
    SceneName = scenes::activeName();
    // The HUD names the level after 0.01 s.
    after(0.02f, &Manager::setUpLevel);
}

// The starting counts are kept aside because CheckBullets counts the level's own entries down. An
// lvlNo outside the tables makes at() throw.
void Manager::setUpLevel() {
    InitialBlackBullets = blackBullets.at(controller().lvlNo);
    InitialgoldenBullets = goldenBullets.at(controller().lvlNo);
    addIcons();
    for (const Object* enemy : findAllTagged(tags::enemy)) EnemyAll.emplace_back(enemy->require<Enemy>());
    EnemyAllEnmy = EnemyAll;
}

void Manager::addIcons() {
    const int count = InitialBlackBullets + InitialgoldenBullets;
    shooter().ammo = count;
    for (int i = 0; i < count; ++i) {
        // Plain rounds come first and golden ones last. Rounds are used up from the end, so the
        // golden ones go first.
        Object& icon = instantiate(i < InitialBlackBullets ? blackBullet : goldenBullet, bulletHold);
        // Centres the row: four rounds sit at -78, -26, 26 and 78.
        icon.rect().setAnchoredPosition({(i - (count - 1) / 2.f) * iconSpacing, 0});
        Bullet.emplace_back(icon);
    }
}

void Manager::SpownBullets() {
    for (const Ref<Object>& icon : std::exchange(Bullet, {})) icon->destroy();
    blackBullets.at(controller().lvlNo) = InitialBlackBullets;
    goldenBullets.at(controller().lvlNo) = InitialgoldenBullets;
    addIcons();
}

// Expects the shot to be taken off the ammunition already, so the number left is the index of the
// round just fired. With 3 plain and 2 golden, the first shot leaves 4, and Bullet[4] is the last
// golden one. A full or negative count changes nothing.
void Manager::CheckBullets() {
    const int left = shooter().ammo;
    if (left < 0 || left >= std::ssize(Bullet)) return;
    int& golden = goldenBullets.at(controller().lvlNo);
    int& count = golden >= 1 ? golden : blackBullets.at(controller().lvlNo);
    if (count < 1) return;
    --count;
    if (Bullet[left]->childCount() > 1) Bullet[left]->child(1).setActive(false);
}

void Manager::CheckEnemyCount() {
    DarErerevGameController& game = controller();
    if (game.isSpecialLevel()) return;
    enemyCount = static_cast<int>(findAllTagged(tags::enemy).size());
    if (enemyCount > 0) return;
    hud().WinScreen(game.currenLvlClick);
    // levelNumber was read in awake(), so replaying an old level can't lower the stored progress:
    // 4 after a win on level 3 doesn't replace 7.
    if (game.mayAdvance() && levelNumber < game.currenLvlClick + 1) {
        settings::setInt(keys::furthestLevel, game.currenLvlClick + 1);
    }
    game.putAwayMachineGun();
}

void Manager::update() {
    if (controller().isSpecialLevel() || !controller().CanPlayOn || gameOver) return;
    // A bullet still in flight may hit the last enemy, so the loss waits until none is left.
    if (shooter().ammo > 0 || enemyCount == 0 || findTagged(tags::bullet)) return;
    // Keeps the loss from being called again each frame; GameUI::AfterClaimingBullets clears it
    // after a refill.
    gameOver = true;
    hud().GameOverScreen();
}

void Manager::NextLevel() {
    leave(Departure::NextLevel, false, "nextLevel");
}

void Manager::Restart() {
    // Slow motion or a pause would otherwise carry over into the next run.
    clock::setTimeScale(1);
    leave(Departure::Replay, false, "retry");
}

void Manager::RestartFixedAds() {
    // The first tap sets the flag, and later ones return here without asking for another ad.
    if (std::exchange(calledRetryOnlyOnce, true)) return;
    leave(Departure::Replay, true, "retry");
    GameUiController::Ins->EnableCanvasGroupFun();
}

void Manager::Exit() {
    sounds().PlayButtonClickSound();
    controller().AfterCallingInterstatialads = Departure::Exit;
    clock::setTimeScale(1);
    GameUiController::Ins->LoadSelectionScreen();
    GameUiController::Ins->EnableCanvasGroupFun();
}

void Manager::HideBigBanner() {
    MonetizationServices::Ads::HideMrec();
}

void Manager::HandleAfterAdCompletion() {
    switch (controller().AfterCallingInterstatialads) {
    case Departure::NextLevel: return NextCallingAfterAds();
    case Departure::Replay: return Restart_Fun();
    case Departure::Exit: return Exit_Fun();
    case Departure::None: return;
    }
}

void Manager::NextCallingAfterAds() {
    if (!object().isActive()) return;
    DarErerevGameController& game = controller();
    GamePlay::Instance->HighBgVolume();
    // Moving from 1 to 2 makes this detour to the special level happen once. It returns before
    // advance(), so the position in the order is kept.
    if (game.SpecialLvlFirsTimeOnInter == 1) {
        game.SpecialLvlFirsTimeOnInter = 2;
        hud().AfterRewardSpecialLvl();
        return;
    }
    if (game.mayAdvance()) game.advance();
    if (game.FirstTimeUserExperienceOn && game.currenLvlClick > 3 && game.lvlthreetomainpageorcontinuse == 0) {
        game.AllFirsTimeUserExperinceToturialDone = true;
        game.OffFistTimeUserExperience();
    }
    loadFromOrder(SceneName == sceneOfLevel(levelCount) && game.lvlNo + 1 >= std::ssize(shell::levelOrder()) - 1);
}

void Manager::loadFromOrder(bool restart) {
    const std::vector<int> order = shell::levelOrder();
    const int position = controller().currenLvlClick;
    // A position at or past the end restarts the order instead of indexing beyond it, which also
    // covers an empty order.
    run(SceneTobeLoad(restart || position >= std::ssize(order) ? shell::restartLevelOrder()
                                                               : sceneOfLevel(order[position])));
}

void Manager::Restart_Fun() {
    GamePlay::Instance->HighBgVolume();
    run(SceneTobeLoad(scenes::activeName()));
    // Still goes out before the change of scene, as the coroutine waits for the fade first.
    controller().report("_Restart");
}

void Manager::Exit_Fun() {
    controller().OffFistTimeUserExperience();
    GamePlay::Instance->HighBgVolume();
    controller().report("_toMainMenu", "_MainMenu");
    AdjustTrackingManager->LevelFinishedExitWithreason(controller().currenLvlClick, "home_screen");
    sounds().SoundOffsetfromHome();
    shell::goHome();
}

Routine Manager::SceneTobeLoad(std::string scene) {
    ui::changeScreenFor(fadeTime);
    // This overload also works without a HUD; it then changes the scene with no veil.
    if (GameUI::instace) hud().FadeEffects();
    co_await seconds(fadeTime);
    PlayAssetsDeliveryManager::Instance->LoadDaRoroduLevelCaller(scene);
}

Routine Manager::SceneTobeLoad(int buildIndex) {
    ui::changeScreenFor(fadeTime);
    hud().FadeEffects();
    co_await seconds(fadeTime);
    scenes::load(buildIndex);
}

Routine Manager::FadeIn(int buildIndex) {
    // An inactive veil has to be switched on before its animator can play the closing clip.
    fadeAnim->object().setActive(true);
    fadeAnim->setTrigger("End");
    co_await seconds(1);
    scenes::load(buildIndex);
}

} // namespace fb::vevevi_zorezi

/*
 * Runs the offers a player meets during a level: more bullets, a skip, the bazooka, grenade and
 * machine gun, double bucks and a new avatar. A request goes through requestReward, which notes
 * the wanted reward on the controller and asks for a rewarded ad; the methods named After... apply
 * what was granted. Weapon counts, unlock flags and the current bullet live on the controller, so
 * the buttons are redrawn from there. Opening an offer disables the shared canvas group, and
 * whatever closes the offer has to enable it again.
 */
#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/flying_items.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "platform/game_analytics.hpp"
#include "shell/packs/level_order.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

constexpr Color chosenTint{0, 1, 0, 1};
constexpr int bazookaTutorialLevel = 6;
constexpr int grenadeTutorialLevel = 7;
constexpr int doubledBucks = 100;

// Returns a reference so that grantWeapon can raise the stored count in place. Anything but bazuka
// falls through to the grenade, so pass just these two weapons.
int& countOf(BulletType weapon) {
    return weapon == BulletType::bazuka ? controller().BazukaCount : controller().GernateCount;
}

bool isUnlocked(BulletType weapon) {
    return weapon == BulletType::bazuka ? controller().BazukaToturialDone : controller().GernadeToturialDone;
}

void unlock(const WeaponButton& weapon) {
    weapon.lock->setActive(false);
    weapon.button->setEnabled(true);
    weapon.group->setAlpha(1);
}

// The current bullet is set first, because CheckIfMachenGunAvailable reads it to show or hide the
// machine gun's button.
void takeUp(BulletType weapon) {
    controller().currentBullet = weapon;
    shooter().ChangeFire();
    hud().CheckIfMachenGunAvailable();
}

} // namespace

void GameUI::requestReward(Reward reward, std::string placement) {
    sounds().PlayButtonClickSound();
    // Reward and placement are stored before the ad is asked for, so that they are in place
    // whenever its outcome arrives.
    controller().CallingIndux = reward;
    controller().RewardPlacement = std::move(placement);
    controller().ShowRewarded(reward == Reward::Skip || reward == Reward::SpecialLevel ? "Skip" : "prop_used");
}

void GameUI::AfterClaimingBullets() {
    GameUiController::Ins->EnableCanvasGroupFun();
    controller().CanPlayOn = true;
    sounds().PlayClainRewardSound();
    shooter().PlayNoramalAnim();
    for (const Ref<Enemy>& enemy : manager->EnemyAll) {
        enemy->NormalFaceFun();
        enemy->PlayNormalAnim_1();
    }
    // Refills the level's starting bullets. Without that, clearing gameOver below would let the
    // manager's update() find no ammunition and declare the loss again.
    manager->SpownBullets();
    // The loss may have taken the machine gun away.
    takeUp(controller().currentBullet);
    OutOfBullet->setActive(false);
    manager->gameOver = false;
    OffAllBtnsofScreen(true);
}

void GameUI::NoThanks() {
    sounds().PlayButtonClickSound();
    FirebaseInitialize::LogEventGame(SceneName + "_NoThanks");
    platform::gameAnalytics().designEvent(SceneName + "_NoThanks");
    OutOfBullet->setActive(false);
    ShowGameover();
}

void GameUI::ShowSkipLvl() {
    sounds().PlayButtonClickSound();
    controller().CanPlayOn = false;
    GameUiController::Ins->DisableCanvasGroupFun();
    SkipLvl->setActive(true);
}

void GameUI::DisableSkipLvl() {
    sounds().PlayButtonClickSound();
    controller().CanPlayOn = true;
    SkipLvl->setActive(false);
    GameUiController::Ins->EnableCanvasGroupFun();
}

void GameUI::AfterSkipLvl() {
    DarErerevGameController& game = controller();
    GameUiController::Ins->EnableCanvasGroupFun();
    game.currentBullet = BulletType::bullet;
    // True from the second to last position on: with 50 entries, from lvlNo 48, since 48 + 1 >=
    // 49. The signed size keeps an empty order from wrapping round to a huge number.
    const bool nearTheEnd = game.lvlNo + 1 >= std::ssize(shell::levelOrder()) - 1;
    if (!nearTheEnd && game.mayAdvance()) {
        settings::setInt(fmt::format("lvl{}", game.currenLvlClick), 1);
        // Progress is only ever raised here. Skipping level 7 with 7 as the furthest stores 8,
        // while skipping level 3 leaves 7 alone.
        if (settings::getInt(keys::furthestLevel, 1) <= game.currenLvlClick) {
            settings::setInt(keys::furthestLevel, game.currenLvlClick + 1);
        }
        game.advance();
    }
    // Comes after advance(), because loadFromOrder picks the scene from the controller's position.
    manager->loadFromOrder(nearTheEnd);
    game.report("_skip");
    AdjustTrackingManager->LevelFinishedSuccessEventWithreason(0, "skip");
}

void GameUI::AfterRewardSpecialLvl() {
    GamePlay::Instance->HighBgVolume();
    controller().currentBullet = BulletType::machinegun;
    controller().CurrenPlayTyp = PlayType::specialLvl;
    controller().specialLevelWasOffered = true;
    scenes::load(sceneOfLevel(specialLevel));
}

void GameUI::showCounters() {
    for (const BulletType weapon : {BulletType::bazuka, BulletType::gernate}) {
        // An empty weapon shows the plus sign in place of a zero, hinting that a tap opens its
        // offer.
        buttonOf(weapon).counter->setText(countOf(weapon) == 0 ? PlusSing : std::to_string(countOf(weapon)));
    }
    BucksTexts->setNumber(controller().Bucks);
}

void GameUI::unlockWeapons() {
    for (const BulletType weapon : {BulletType::bazuka, BulletType::gernate}) {
        if (!isUnlocked(weapon)) continue;
        buttonOf(weapon).plusSign->setActive(true);
        unlock(buttonOf(weapon));
    }
    GernadeAndBazukaToturialCheck();
}

// Starts a lesson on the weapon's own level, and just while that weapon is locked, so replaying
// level 6 or 7 later doesn't teach it twice.
void GameUI::GernadeAndBazukaToturialCheck() {
    const int level = controller().lvlNo;
    if (level == grenadeTutorialLevel && !isUnlocked(BulletType::gernate)) run(teachWeapon(BulletType::gernate));
    if (level == bazookaTutorialLevel && !isUnlocked(BulletType::bazuka)) run(teachWeapon(BulletType::bazuka));
}

Routine GameUI::teachWeapon(BulletType weapon) {
    // The cover goes up a second before the lesson, and the lesson is its child, so it couldn't be
    // seen without it. FirsTimeCallingBazukaFun and FirsTimeCallingGernadeFun take the cover down.
    UpPanal->setActive(true);
    co_await seconds(1);
    buttonOf(weapon).tutorial->setActive(true);
    unlock(buttonOf(weapon));
}

// A tap has three outcomes: a locked weapon shows its hint, an unlocked one with none left opens
// its offer, and one in stock is taken up.
void GameUI::chooseWeapon(BulletType weapon) {
    if (!isUnlocked(weapon)) {
        sounds().PlayNegativeClickSound();
        buttonOf(weapon).lockedHint->setActive(true);
    } else if (countOf(weapon) <= 0) {
        GameUiController::Ins->DisableCanvasGroupFun();
        buttonOf(weapon).offer->setActive(true);
    } else {
        takeUp(weapon);
        highlightWeapon(weapon);
    }
}

void GameUI::grantWeapon(BulletType weapon, const char* step) {
    shooter().hideAim();
    ++countOf(weapon);
    showCounters();
    GameUiController::Ins->EnableCanvasGroupFun();
    buttonOf(weapon).offer->setActive(false);
    // With play suspended the weapon is counted but not put in the player's hands.
    if (controller().CanPlayOn) takeUp(weapon);
    highlightWeapon(weapon);
    controller().report(step);
}

void GameUI::highlightWeapon(BulletType weapon) {
    shooter().BzukaOrgernadeChangeparti->play();
    sounds().PlayClainRewardSound();
    buttonOf(weapon).image->setColor(chosenTint);
}

// Takes chosenTint off both icons, since highlightWeapon colours one and leaves the other as it
// was.
void GameUI::ChangeBazukaColor() {
    bazooka.image->setColor(colors::white);
    grenade.image->setColor(colors::white);
}

void GameUI::FirsTimeCallingBazukaFun() {
    UpPanal->setActive(false);
    bazooka.plusSign->setActive(true);
    bazooka.lock->setActive(false);
    AfterBuyBazuka();
}

void GameUI::FirsTimeCallingGernadeFun() {
    grenade.plusSign->setActive(true);
    grenade.lock->setActive(false);
    AfterBuyGernate();
    UpPanal->setActive(false);
}

void GameUI::BuyMacheneFun() {
    // Asking while the machine gun is already held does nothing, so no ad is spent on it.
    if (controller().currentBullet != BulletType::machinegun) requestReward(Reward::MachineGun, "Bullet_BuyMacheneGun");
}

void GameUI::AferCallingMachineGun() {
    controller().setMachineGunInduxs(0);
    takeUp(BulletType::machinegun);
    controller().report("MachineGun");
}

void GameUI::CheckIfMachenGunAvailable() {
    RewardofmachineGun->setActive(controller().currentBullet != BulletType::machinegun);
}

void GameUI::RemoveMachineGun() {
    controller().currentBullet = BulletType::bullet;
}

void GameUI::AfterRewardDoubleBucks() {
    // The buttons go off first, so a second tap can't pay out again or leave during the 1.6 s in
    // which the bucks fly.
    enableWinButtons(false);
    OverLayCalling::Instance->MoveBucks();
    controller().AddBucks(doubledBucks);
    after(1.6f, &GameUI::nextCalling);
    controller().report("_DoubleBucks");
}

void GameUI::nextCalling() {
    manager->NextLevel();
}

void GameUI::showAvatarOffer() {
    sounds().PlaypopUpOpen();
    GameUiController::Ins->DisableCanvasGroupFun();
    CharPanal->setActive(true);
}

// Plays the unlock and closes the panel two seconds later. Until then the claim button is hidden
// and the refusal is dead, so nothing on the panel can repeat the claim or cut the animation
// short.
void GameUI::AfterClarCallBackFun() {
    kit::showAll({ClaimBtn, avatarButton}, false);
    CharParticle->play();
    sounds().PlayUnlockCharSound();
    controller().IsRecentCarBuy = true;
    AfterAvatar(currenPlayer);
    noThanksBtnOnCharPanal->setInteractable(false);
    newUnlockCharAnim->setTrigger("char");
    after(2, &GameUI::ClosePanal);
}

void GameUI::ClosePanal() {
    CharPanal->setActive(false);
    GameUiController::Ins->EnableCanvasGroupFun();
}

void GameUI::AfterAvatar(int index) {
    controller().unlockAvatar(index);
    controller().setAvatarIndux(index);
}

} // namespace fb::vevevi_zorezi

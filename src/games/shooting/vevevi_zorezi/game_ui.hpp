#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "platform/device.hpp"

#include <array>

namespace fb::vevevi_zorezi {

class DarErerevGameManager;

/// The verdict on a win with so much ammunition left, in a level that began with `startBB` plain bullets.
const char* winCaption(int ammoLeft, int startBB);

/// The button of the bazooka or of the grenade, and all that goes with it.
struct WeaponButton {
    Ref<Button> button;
    Ref<CanvasGroup> group;
    Ref<Image> image;
    Ref<Text> counter;
    Ref<Object> plusSign;
    Ref<Object> lock;
    Ref<Object> offer;
    Ref<Object> lockedHint;
    Ref<Object> tutorial;
};

/// A level's counters, panels and offers, and the effects that take the whole screen.
class GameUI : public Component {
public:
    static inline Ref<GameUI> instace;

    /// A win that comes while play is not allowed is shown as soon as it is.
    void WinScreen(int LvlNo);
    void GameOverScreen();
    void Over();
    void ShowGameover();
    void OffAllBtnsofScreen(bool canOn);
    void DisableToturial();
    bool isWon() const { return won_; }

    void PlayInitialEnemyClip() { run(taunt()); }
    void PlayEnemyAngryAnim(const Object& enemy);
    void OffEnemyAngryAnim();

    void ClaimBullets() { requestReward(Reward::Bullets, "Bullet_ClaimBullets"); }
    void AfterClaimingBullets();
    void NoThanks();

    void ShowSkipLvl();
    void DisableSkipLvl();
    void SkipLvlFun() { requestReward(Reward::Skip, "Bullet_SkipLvl"); }
    void AfterSkipLvl();

    void PlaySpecialLvl() { requestReward(Reward::SpecialLevel, "Bullet_PlaySpecialLvl"); }
    void AfterRewardSpecialLvl();
    void LvlTime();
    void HideBonuslvlOnTapToContinuse();

    void ShowBazukaPopupFun() { chooseWeapon(BulletType::bazuka); }
    void ShowGernatePopupFun() { chooseWeapon(BulletType::gernate); }
    void BuyBazukaFun() { requestReward(Reward::Rocket, "Bullet_BuyBazuka"); }
    void BuyGernateFun() { requestReward(Reward::Grenade, "Bullet_BuyGernate"); }
    void AfterBuyBazuka() { grantWeapon(BulletType::bazuka, "_buyBazuka"); }
    void AfterBuyGernate() { grantWeapon(BulletType::gernate, "_buyGernate"); }
    void ChangeBazukaColor();
    void GernadeAndBazukaToturialCheck();
    void FirsTimeCallingBazukaFun();
    void FirsTimeCallingGernadeFun();

    void BuyMacheneFun();
    void AferCallingMachineGun();
    void CheckIfMachenGunAvailable();
    void RemoveMachineGun();

    void DoublingBucks() { requestReward(Reward::DoubleBucks, "Bullet_DoublingBucks"); }
    void AfterRewardDoubleBucks();
    void nextCalling();

    void showAvatarOffer();
    void ClaimChar() { requestReward(Reward::Avatar, "BulletClaimChar" + std::to_string(currenPlayer)); }
    void AfterClarCallBackFun();
    void AfterAvatar(int index);
    void ClosePanal();

    /// Opens the level's exit panel and stops game time; closing it lets play on a moment later.
    void ExitPanalShow();
    void ExitPanalHide();
    void PlayAgain() { controller().CanPlayOn = true; }
    void ApplicationQuit();
    void RateUsGameFun();
    void HideBigBanner() { HideMRec(); }
    /// Takes the medium rectangle away, and the cross that closes it.
    void HideMRec();

    void CameraShake();
    void CameraShakeSmall();
    void ShakeCamera();
    Routine SlowMotionEffect();
    void SlowEffects() { run(SlowMotionEffect()); }
    void FadeEffects();
    /// Start and stop the pulse of the bucks counter, after a delay.
    void PlayAnim(float delay) { run(pulseCounter(true, delay)); }
    void StopAnim(float delay) { run(pulseCounter(false, delay)); }
    void playHaptic(platform::Haptic haptic) const;

    Ref<DarErerevGameManager> manager;
    float TimerForSpecialLvl = 30;
    /// The avatar on offer.
    int currenPlayer = 1;
    int CurrentPlayedLvl = 0;
    std::string url;
    std::string PlusSing = "+";

    Ref<Canvas> canvas;
    Ref<Object> TopBar;
    Ref<Object> BottomBarHolds;
    Ref<Object> BulletBar;
    Ref<Text> levelText;
    Ref<Text> BucksTexts;
    Refs<Animator> pasykNotekiAnim;
    Refs<Button> ScreenPlayBtn;
    Ref<Object> ToturialTxt;
    Ref<Object> LoadingEffects;
    Ref<Animator> LoadingEffectsAnim;

    Ref<Object> winPanel;
    Ref<Text> goodJobText;
    std::array<Ref<Object>, 3> stars;
    Refs<Button> WinPanalBtn;
    Ref<Object> gameOverPanel;
    Ref<Object> OutOfBullet;
    Ref<Object> SkipLvl;
    Ref<Object> BonusTxt;
    Ref<Object> BonusLvlPopup;
    Ref<Object> ExitPanal;
    Ref<Object> MrecCloser;

    WeaponButton bazooka;
    WeaponButton grenade;
    /// Covers the screen during a weapon's tutorial.
    Ref<Object> UpPanal;
    Ref<Object> RewardofmachineGun;

    Ref<Object> avatarButton;
    Ref<Object> CharPanal;
    Ref<Object> ClaimBtn;
    Ref<Button> noThanksBtnOnCharPanal;
    Ref<Image> CharImage;
    Ref<Image> CharImageDull;
    std::vector<Sprite> charToFillFull;
    std::vector<Sprite> charToFillDull;
    Ref<ParticleSystem> CharParticle;
    Ref<Animator> newUnlockCharAnim;

private:
    void awake() override { instace = this; }
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void openLevel();
    void beginPlay();
    void tauntWhenIdle();
    Routine taunt();
    Routine celebrateWin();
    void enableWinButtons(bool on);

    void requestReward(Reward reward, std::string placement);
    WeaponButton& buttonOf(BulletType weapon) { return weapon == BulletType::bazuka ? bazooka : grenade; }
    void unlockWeapons();
    Routine teachWeapon(BulletType weapon);
    void chooseWeapon(BulletType weapon);
    void grantWeapon(BulletType weapon, const char* step);
    void highlightWeapon(BulletType weapon);
    void showCounters();

    Routine shake(float duration, float magnitude);
    Routine pulseCounter(bool on, float delay);

    std::string SceneName;
    bool isToturials = false;
    bool IsAllowOneTimeOutofBulletPanalShow = false;
    bool CanSpecialLvlFinish = false;
    float inactivityTime = 0;
    Ref<Object> CameraTransFrom;
    Vec3 CamInitialPos{0};
    TaskHandle countdown_;
    std::optional<int> waitingWin_;
    bool won_ = false;
    bool slowed_ = false;
};

inline GameUI& hud() {
    return *GameUI::instace;
}

inline DarErerevGameManager& levelManager() {
    return *hud().manager;
}

} // namespace fb::vevevi_zorezi

#pragma once

#include "games/shooting/vevevi_zorezi/common.hpp"

#include <cstdint>

namespace fb::vevevi_zorezi {

enum class BulletType { bullet, bazuka, gernate, machinegun };
enum class PlayType { specialLvl, normalLvl };

/// What a rewarded advertisement pays for.
enum class Reward {
    None = 0,
    Avatar = 1,
    Bullets = 2,
    Skip = 3,
    Rocket = 4,
    Grenade = 5,
    DoubleBucks = 11,
    SpecialLevel = 12,
    MachineGun = 14
};

/// Where the player goes once an interstitial is over.
enum class Departure { None, NextLevel, Replay, Exit };

/// An instant, or a span of time, in ticks of 100 ns. Instants count from 1601.
using Ticks = std::int64_t;

/// What lasts from level to level: the place in the level order, the purse, the weapons and the advertisements.
class DarErerevGameController : public Component {
public:
    static inline Ref<DarErerevGameController> Instance;

    void AddBucks(int amount);
    void RemoveBucks(int amount) { AddBucks(-amount); }
    void AddStar(int amount);
    void RemoveStar(int amount) { AddStar(-amount); }
    void UpadetStar(int amount) { Stars = amount; }

    void setGunInduxs() { setGunInduxs(InventoryRewrdNo); }
    void setGunInduxs(int index);
    void setMachineGunInduxs(int index);
    void setBazukaIndux(int index);
    void setAvatarIndux(int index);
    void unlockAvatar(int index);

    void GunToturialok();
    void Lvl10Toturialok();
    void GernadeToturialOk();
    void FirsTimerToturialDone();
    void BazukaToturialok();
    void SpinWheelToturialDoneFun();
    void OffFistTimeUserExperience();

    int GetFistLockChar() const;
    /// The avatar that belongs to the present band of ten levels.
    int getLvlWisecharOnWinPanal() const;
    /// The avatar to offer: the band's, unless the player has it.
    int IsCharBountChar() const;

    /// True at every sixth call.
    bool CanShownSpeciallvl();

    bool GiftAvalible(const std::string& PrfesName) const { return RemendingTimeSpanForGift(PrfesName) <= 0; }
    Ticks RemendingTimeSpanForGift(const std::string& PrfesName) const;
    Ticks NextGiftTimeGet(const std::string& PrfesName) const;
    void NextGiftTimeSet(const std::string& PrfesName, Ticks instant);

    /// Asks for the reward in `CallingIndux`, under `RewardPlacement`.
    void ShowRewarded(const std::string& RawDataPlacement);
    void ClaiRewardCallerFun();
    /// Shows an interstitial if one is due, and then lets the level manager go on, exactly once.
    void ShowInterStatialAds(bool FixedAds, Departure InterCallingIndux, std::string RawData);
    void HandleAfterAdCompletion();
    bool ShouldShowAd() const;

    /// Lets the visit that begins now advance the order once, unless it is to a special level that was offered.
    void beginVisit();
    bool mayAdvance() const { return lvlNo != previouseBuildIndux; }
    void advance();
    bool isSpecialLevel() const { return CurrenPlayTyp == PlayType::specialLvl; }
    void putAwayMachineGun();

    /// Reports a step of the present level to both analytics services; the second may know it by another name.
    void report(const std::string& step) const { report(step, step); }
    void report(const std::string& step, const std::string& suffix) const;

    /// The position in the level order, from 0.
    int currenLvlClick = 0;
    /// The number of the scene being played, and that of the one from which the order last advanced.
    int lvlNo = 0;
    int previouseBuildIndux = -1;
    int buildIndux = 0;
    bool specialLevelWasOffered = false;
    PlayType CurrenPlayTyp = PlayType::normalLvl;

    /// The gates of all input, and of aiming.
    bool CanPlayOn = false;
    bool CanRunAndPlaySpeciallvl = false;

    BulletType currentBullet = BulletType::bullet;
    /// Impulses, whose speed depends on the mass of the projectile.
    float bulletSpeed = 4.5f;
    float BazukaSpeed = 14;
    float GernateSpeed = 0;
    int BazukaCount = 0;
    int GernateCount = 0;

    int Bucks = 0;
    int Stars = 0;
    int currPlayerIndux = 0;
    int CurrentGunNo = 0;
    int CurrentMachineGunNo = 0;
    int currentBazukaNo = 0;
    int InventoryRewrdNo = 0;
    bool IsRecentCarBuy = false;

    float SfxSoundLevel = 0.9f;
    bool IsBlood = false;
    int AnimInduxForScroll = 0;
    std::vector<Sprite> VoiceSP;
    std::vector<std::string> SpownPlayerName;

    Reward CallingIndux = Reward::None;
    std::string RewardPlacement;
    Departure AfterCallingInterstatialads = Departure::None;

    bool FirstTimeUserExperienceOn = false;
    bool GunToturialDone = false;
    bool Lvl10ToturialDone = false;
    bool GernadeToturialDone = false;
    bool BazukaToturialDone = false;
    bool AllFirsTimeUserExperinceToturialDone = false;
    bool SpinWheelToturialDone = false;
    int lvlthreetomainpageorcontinuse = 0;
    /// At 1, the next advance leads to the special level.
    int SpecialLvlFirsTimeOnInter = 0;

private:
    void awake() override;
    void onDisable() override;
    Routine runInterstitial();
    int firstLockedOtherAvatar(int from, int fallback) const;

    int ShowFistTime = 0;
    bool CalledOnlyOnce = true;
    bool FixedAdsBool = false;
    Departure CalledIndux = Departure::None;
    std::string RawDataStr;
    TaskHandle interstitial_;
};

inline DarErerevGameController& controller() {
    return *DarErerevGameController::Instance;
}

} // namespace fb::vevevi_zorezi

/*
 * Keeps the player's progress, purse and choices across levels, and runs the advertisements
 * between them. Values are read from the settings in awake and written back as they change, while
 * the level position is also saved on disabling. A reward is chosen in CallingIndux before
 * ShowRewarded, and the callback then picks the matching GameUI step. An interstitial ends in
 * HandleAfterAdCompletion, whether by callback, by timeout or because none was due, and from there
 * the level manager goes on.
 */
#include "games/shooting/vevevi_zorezi/controller.hpp"

#include "engine/settings/settings.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

#include <charconv>

namespace fb::vevevi_zorezi {
namespace {

using Controller = DarErerevGameController;

constexpr char bucksKey[] = "bucks";
constexpr char avatarKey[] = "Avatar";
constexpr char bazookaKey[] = "Bazuka";
constexpr char firstTimeKey[] = "FirsTimeUserexperience";
constexpr char gunTutorialKey[] = "GunToturialDone";
constexpr int largestCount = 999'999'999;

// Zero means locked. The index is appended to the key, so "Avatar3" is the state of avatar 3,
// while plain "Avatar" holds the chosen one.
int avatarState(int index) {
    return settings::getInt(avatarKey + std::to_string(index));
}

// Takes a long long so that the callers' sums cannot overflow before the clamp: 999,999,990 plus
// 50 is stored as 999,999,999. Negative balances are kept, down to the same limit.
void store(const char* key, int& field, long long value) {
    field = static_cast<int>(std::clamp<long long>(value, -largestCount, largestCount));
    settings::setInt(key, field);
}

void markDone(const char* key, bool& flag) {
    settings::setInt(key, 1);
    flag = true;
}

} // namespace

void Controller::awake() {
    // A later copy stops here, before it can load values or subscribe to the hooks.
    if (!keepFirst(Instance, *this)) return;
    Bucks = settings::getInt(bucksKey);
    currentBazukaNo = settings::getInt(bazookaKey);
    currPlayerIndux = settings::getInt(avatarKey);
    settings::setInt("Blood", 1);
    FirstTimeUserExperienceOn = settings::getInt(firstTimeKey) == 0;
    GunToturialDone = settings::getInt(gunTutorialKey) != 0;
    markDone("GernadeToturialDone", GernadeToturialDone);
    BazukaToturialok();
    // A negative or oversized stored position is pulled back into range before anything counts
    // with it.
    currenLvlClick = std::clamp(settings::getInt(keys::position), 0, largestCount);

    // Goes through Instance instead of capturing this, so it answers 0 when no controller exists.
    gameHooks->veveviZoreziPosition = [] { return Instance ? Instance->currenLvlClick : 0; };
    gameHooks->veveviZoreziRestartedAt.subscribe(*this, [this](int position) { currenLvlClick = position; });
}

void Controller::onDisable() {
    // A copy turned away by keepFirst still has position 0 and must not overwrite the saved one.
    if (Instance.get() == this) settings::setInt(keys::position, currenLvlClick);
}

void Controller::AddBucks(int amount) {
    store(bucksKey, Bucks, static_cast<long long>(Bucks) + amount);
}

void Controller::AddStar(int amount) {
    store("Star", Stars, static_cast<long long>(Stars) + amount);
}

void Controller::setGunInduxs(int index) {
    store("guns", CurrentGunNo, index);
}

void Controller::setMachineGunInduxs(int index) {
    store("MachineGun", CurrentMachineGunNo, index);
}

void Controller::setBazukaIndux(int index) {
    store(bazookaKey, currentBazukaNo, index);
}

void Controller::setAvatarIndux(int index) {
    store(avatarKey, currPlayerIndux, index);
}

void Controller::unlockAvatar(int index) {
    settings::setInt(avatarKey + std::to_string(index), 1);
}

void Controller::GunToturialok() {
    markDone(gunTutorialKey, GunToturialDone);
}

void Controller::Lvl10Toturialok() {
    markDone("Lvl10ToturialDone", Lvl10ToturialDone);
}

void Controller::GernadeToturialOk() {
    markDone("GernadeToturialDone", GernadeToturialDone);
    FirsTimerToturialDone();
}

void Controller::FirsTimerToturialDone() {
    markDone("AllToturialDone", AllFirsTimeUserExperinceToturialDone);
}

void Controller::BazukaToturialok() {
    markDone("BazukaToturialDone", BazukaToturialDone);
}

void Controller::SpinWheelToturialDoneFun() {
    markDone(keys::spinWheel, SpinWheelToturialDone);
}

void Controller::OffFistTimeUserExperience() {
    // The stored value is the reverse of the flag: 0 means first time, 1 means over. The exchange
    // limits the write to the first call.
    if (std::exchange(FirstTimeUserExperienceOn, false)) settings::setInt(firstTimeKey, 1);
}

// Stops at the last index without testing it, so the result is 5 both when only avatar 5 is locked
// and when none is.
int Controller::GetFistLockChar() const {
    int index = 0;
    while (index < avatarCount - 1 && avatarState(index) != 0) ++index;
    return index;
}

int Controller::getLvlWisecharOnWinPanal() const {
    if (currenLvlClick < 1 || currenLvlClick > 120) return 1;
    // Bands of ten cycle through avatars 1 to 5: position 25 gives 24 / 10 = 2 and so avatar 3,
    // while position 51 starts again at avatar 1.
    return (currenLvlClick - 1) / 10 % 5 + 1;
}

// Skips the avatar in use even if it is marked locked; the fallback is returned when nothing else
// qualifies.
int Controller::firstLockedOtherAvatar(int from, int fallback) const {
    for (int index = from; index < avatarCount; ++index) {
        if (avatarState(index) == 0 && index != currPlayerIndux) return index;
    }
    return fallback;
}

int Controller::IsCharBountChar() const {
    const int ofBand = getLvlWisecharOnWinPanal();
    // With the band's avatar owned, the search covers all avatars. If none is locked, the offer is
    // 1, or 2 when 1 is in use, so it is never the one being worn.
    if (avatarState(ofBand) == 1) return firstLockedOtherAvatar(0, currPlayerIndux == 1 ? 2 : 1);
    return ofBand != currPlayerIndux ? ofBand : firstLockedOtherAvatar(1, 1);
}

bool Controller::CanShownSpeciallvl() {
    // Runs 1, 2, 3, 4, 5, 0 from a count that is not saved, so each new controller starts over.
    ShowFistTime = (ShowFistTime + 1) % 6;
    return ShowFistTime == 0;
}

Ticks Controller::RemendingTimeSpanForGift(const std::string& PrfesName) const {
    return NextGiftTimeGet(PrfesName) - clock::fileTime();
}

Ticks Controller::NextGiftTimeGet(const std::string& PrfesName) const {
    const std::string text = settings::getText(PrfesName);
    Ticks instant = clock::fileTime();
    // On empty or unreadable text from_chars leaves the value untouched, so a gift that was never
    // timed counts as due about now.
    std::from_chars(text.data(), text.data() + text.size(), instant);
    return std::max<Ticks>(instant, 0);
}

void Controller::NextGiftTimeSet(const std::string& PrfesName, Ticks instant) {
    settings::setText(PrfesName, std::to_string(instant));
}

void Controller::ShowRewarded(const std::string& RawDataPlacement) {
    // The default stays in the field for later calls as well.
    if (RewardPlacement.empty()) RewardPlacement = "RewardedAd";
    AdjustTrackingManager->notePlacement(RawDataPlacement);
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Controller::ClaiRewardCallerFun), RewardPlacement);
}

void Controller::ClaiRewardCallerFun() {
    static constexpr std::pair<Reward, void (GameUI::*)()> steps[] = {
        {Reward::Avatar, &GameUI::AfterClarCallBackFun},
        {Reward::Bullets, &GameUI::AfterClaimingBullets},
        {Reward::Skip, &GameUI::AfterSkipLvl},
        {Reward::Rocket, &GameUI::AfterBuyBazuka},
        {Reward::Grenade, &GameUI::AfterBuyGernate},
        {Reward::DoubleBucks, &GameUI::AfterRewardDoubleBucks},
        {Reward::SpecialLevel, &GameUI::AfterRewardSpecialLvl},
        {Reward::MachineGun, &GameUI::AferCallingMachineGun},
    };
    // A step that throws is logged here, so the failure does not travel back into the
    // advertisement's callback.
    try {
        for (const auto& [reward, step] : steps) {
            if (reward == CallingIndux) (hud().*step)();
        }
    } catch (const std::exception& failure) {
        log::warning("The reward was lost: {}", failure.what());
    }
}

bool Controller::ShouldShowAd() const {
    return AdsTimerAndCallBack::Instance->ShouldShowAd(currentGameType());
}

void Controller::ShowInterStatialAds(bool FixedAds, Departure InterCallingIndux, std::string RawData) {
    // Arms the one-time guard for this request. The earlier routine is stopped below, so that its
    // timeout cannot finish the new request early.
    CalledOnlyOnce = false;
    FixedAdsBool = FixedAds;
    CalledIndux = InterCallingIndux;
    RawDataStr = std::move(RawData);
    interstitial_.stop();
    interstitial_ = run(runInterstitial());
}

Routine Controller::runInterstitial() {
    if (ShouldShowAd() && MonetizationServices::Ads::HasInterstitialFixed()) {
        AdsTimerAndCallBack::Instance->SetInterstitialFirstAdsWatchedStatus(currentGameType());
        if (FixedAdsBool) {
            ThreadDispatcher::Enqueue(MonetizationServices::Ads::HideMrec);
            co_await seconds(0.2f);
        }
        AdjustTrackingManager->notePlacement(RawDataStr);
        MonetizationServices::Ads::ShowInterstitial(nameOf(currentGameType()),
                                                    callback(*this, &Controller::HandleAfterAdCompletion));
        // The callback normally ends the wait. If it has not come after 1.5 s, the game goes on
        // without it.
        co_await seconds(1.5f);
    }
    HandleAfterAdCompletion();
}

void Controller::HandleAfterAdCompletion() {
    // Callback and timeout may both arrive; only the first gets through.
    if (std::exchange(CalledOnlyOnce, true)) return;
    interstitial_.stop();
    if (CalledIndux != Departure::None && GameUI::instace) levelManager().HandleAfterAdCompletion();
    MonetizationServices::Ads::HideMrec();
}

void Controller::beginVisit() {
    // -1 matches no level, so mayAdvance becomes true. After an offered special level the old mark
    // stays, and the flag is used up.
    if (!std::exchange(specialLevelWasOffered, false)) previouseBuildIndux = -1;
}

void Controller::advance() {
    // Marked before the step, so that a second win in the same visit finds mayAdvance false. The
    // new position is saved at once.
    previouseBuildIndux = lvlNo;
    settings::setInt(keys::position, ++currenLvlClick);
}

void Controller::putAwayMachineGun() {
    if (currentBullet == BulletType::machinegun) currentBullet = BulletType::bullet;
}

void Controller::report(const std::string& step, const std::string& suffix) const {
    // Uses the position in the order, not the scene number. Position 12 with the suffix "Win" is
    // logged as "VeveviZorezi_Level12Win".
    const std::string level = "Level" + std::to_string(currenLvlClick);
    sendGameEvent(gameName, GameManager::Instance->DarErerevSequenceName, level, step);
    FirebaseInitialize::LogEventGame(fmt::format("{}_{}{}", gameName, level, suffix));
    AdjustTrackingManager->Level = currenLvlClick;
}

} // namespace fb::vevevi_zorezi

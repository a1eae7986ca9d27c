/*
 * Connects remote keys with the fields of AppConstants in both directions.
 * registerConstantDefaults() offers start values as the keys' defaults, and copyRemoteConstants()
 * later writes the values read from Remote into the live object. The defaults have to be
 * registered first, so that the reads have something to fall back on. Two tables drive the loops
 * in both functions, one for each value type. The keys whose default, type or name does not fit
 * that pattern are handled one by one after the loops.
 */
#include "monetization/app/remote_keys.hpp"

#include "monetization/app/services.hpp"
#include "monetization/runtime/core/numbers.hpp"
#include "tuning/app_constants.hpp"

namespace fb::monetization {
namespace {

namespace Remote = MonetizationServices::Remote;
using Values = AppConstantValues;

/// A remote key whose default is the start value of the field that it fills.
template <class T>
struct PlainKey {
    // The key exactly as the remote settings spell it. It often differs from the field's name, as
    // "InterTimerVirevuv" does from InitialInterTimerStrVirevuv. A field can be renamed freely,
    // but a changed key no longer finds its remote value.
    const char* name;
    // A pointer to a member names a field without naming an object. The same row can therefore
    // read the default from a fresh Values and later write into the live one.
    T Values::* field;
};

// One row is all that a plain number needs: both loops pick it up. For "BasketBall", the start
// value of NextInterstitialDelayBasketBall is registered as an int, and the copy reads an int
// under the same key into the same field. A field of another type does not compile here. The
// spelling of the keys is not uniform, with both "InterTime" and "InterTimer" at the front, so
// copy a key rather than derive it.
constexpr PlainKey<int> numberKeys[]{
    {"InterTimerVirevuvFirst", &Values::InitialInterTimerStrVirevuvFirstAdLunch},
    {"InterTimerVirevuv", &Values::InitialInterTimerStrVirevuv},
    {"InterTimeBulletFirst", &Values::InitialInterTimerStrBulletFirstAdLunch},
    {"InterTimeBullet", &Values::InitialInterTimerStrBullet},
    {"InterTimeVuzuVaDodevFirst", &Values::InitialInterTimerStrVuzuVaDodevFirstAdLunch},
    {"InterTimeVuzuVaDodev", &Values::InitialInterTimerStrVuzuVaDodev},
    {"InterTimeVozazEredizFirstAds", &Values::InitialInterTimerVozazEredizFirstAds},
    {"InterTimeVozazErediz", &Values::InitialInterTimerVozazErediz},
    {"InterFirstAdFruitMerge", &Values::NextInterstitialDelayFirstAdFruitMerge},
    {"InterFruitMerge", &Values::InterFruitMerge},
    {"InterTimeFigetPopitFirstAd", &Values::NextInterstitialDelayFirstAdFigetPopit},
    {"InterTimeFigetPopit", &Values::NextInterstitialDelayFigetPopit},
    {"InterTimeDalGonaCandyFirstAd", &Values::NextInterstitialDelayDalGonaCandyFirstAd},
    {"InterTimeDalGonaCandy", &Values::NextInterstitialDelayDalGonaCandy},
    {"DedivEridPuzlleFirstAd", &Values::NextInterstitialDelayFirstAdDedivEridPuzlle},
    {"DedivEridPuzlle", &Values::NextInterstitialDelayDedivEridPuzlle},
    {"InterTimeNumberMergFirst", &Values::NextInterstitialDelayNumberMergFirstTime},
    {"InterTimeNumberMerg", &Values::NextInterstitialDelayNumberMerg},
    {"LoadingAdsTimeIfResetAllAdsTrueFirstAds", &Values::NextInterstitialOnLoadingIfTimersResetAllGameTrueFirstTime},
    {"LoadingAdsTimeIfResetAllAdsTrue", &Values::NextInterstitialOnLoadingIfTimersResetAllGameTrue},
    {"InterTimeZorbFirstAd", &Values::NextInterstitialDelayZorbFirstAd},
    {"InterTimeZorb", &Values::NextInterstitialDelayZorb},
    {"InterTimeEmojiPuzzleFirstAd", &Values::NextInterstitialDelayEmojiPuzzleFirstAd},
    {"InterTimeEmojiPuzzle", &Values::NextInterstitialDelayEmojiPuzzle},
    {"InterTimerGridClearFirstAd", &Values::NextInterstitialGridClearFirstAd},
    {"InterTimerGridClear", &Values::NextInterstitialGridClearRegular},
    {"InterTimeSelection", &Values::NextInterstitialDelaySelection},
    {"ZozevAdu", &Values::NextInterstitialDelayZozevAdu},
    {"TictacToe", &Values::NextInterstitialDelayTictacToe},
    {"CatchTheStick", &Values::NextInterstitialDelayCatchTheStick},
    {"BombDiffused", &Values::NextInterstitialDelayBombDiffused},
    {"CutinHalf", &Values::NextInterstitialDelayCutinHalf},
    {"BasketBall", &Values::NextInterstitialDelayBasketBall},
    {"Snooker", &Values::NextInterstitialDelaySnooker},
    {"FindEmoji", &Values::NextInterstitialDelayFindEmoji},
    {"PingBall", &Values::NextInterstitialDelayPingBall},
    {"FlipCard", &Values::NextInterstitialDelayFlipCard},
    {"FindNumber", &Values::NextInterstitialDelayFindNumber},
    {"NumberSwipe", &Values::NextInterstitialDelayNumberSwipe},
    {"Chopit", &Values::NextInterstitialDelayChopit},
    {"teethGame", &Values::NextInterstitialDelayteethGame},
    {"keyboard", &Values::NextInterstitialDelaykeyboard},
    {"GlassCrack", &Values::NextInterstitialDelayGlassCrack},
    {"BlackBoard", &Values::NextInterstitialDelayBlackBoard},
    {"LightingBlub", &Values::NextInterstitialDelayLightingBlub},
    {"ReziZaredo", &Values::NextInterstitialDelayReziZaredo},
    {"Screwtap", &Values::NextInterstitialDelayScrewtap},
    {"PianoGame", &Values::NextInterstitialDelayPianoGame},
    {"Speaker", &Values::NextInterstitialDelaySpeaker},
    {"CookieTap", &Values::NextInterstitialDelayCookieTap},
    {"HammerTap", &Values::NextInterstitialDelayHammerTap},
    {"InsectsKiller", &Values::NextInterstitialDelayInsectsKiller},
    {"NewTons_Pendolum", &Values::NextInterstitialDelayNewTons_Pendolum},
    {"Stamp", &Values::NextInterstitialDelayStamp},
    {"MirrorCleaning", &Values::NextInterstitialDelayMirrorCleaning},
    {"BubbleUp", &Values::NextInterstitialDelayBubbleUp},
    {"Gyroball", &Values::NextInterstitialDelayGyroball},
    {"LeafRotate", &Values::NextInterstitialDelayLeafRotate},
    {"PopitGame", &Values::NextInterstitialDelayPopitGame},
    {"NailTap", &Values::NextInterstitialDelayNailTap},
    {"FigetSpinner", &Values::NextInterstitialDelayFigetSpinner},
    {"SteakerPeels", &Values::NextInterstitialDelaySteakerPeels},
    {"InterTimeHammer3d", &Values::NextInterstitialDelayHammer3d},
    {"InterTimerVizozEro", &Values::NextInterstitialDelayVizozEro},
    {"InterTimerPopit3d", &Values::NextInterstitialDelayPopit3d},
    {"Theme", &Values::Theme},
    {"ShowMrecIdleRate", &Values::ShowMrecIdleRate},
    {"AdImpressionThreshold", &Values::AdImpressionThreshold},
    {"InterTimeMiniGame", &Values::InitialInterTimerStrMiniGames},
    {"InterTimeToyGame", &Values::InitialInterTimerStrToyeGames},
    {"InterTimeBubbleShooter", &Values::NextInterstitialDelayBubbleShooter},
    {"InterTimeBubbleShooterFirstAds", &Values::NextInterstitialDelayFirstBubbleShooter},
};

// The switches have their own table because the type of the default and the type asked for in the
// read both follow from it. The field's declared type decides where a row belongs, not its name:
// FruitMergGameLoadThemeIndux sounds like a number but is a bool. Keys and fields differ here as
// well, as "DaroroduBgSoundOnOf" and DaRoroduABTextSoundOnOf do.
constexpr PlainKey<bool> switchKeys[]{
    {"DaroroduBgSoundOnOf", &Values::DaRoroduABTextSoundOnOf},
    {"VuzuvaDodevBgSoundOnOf", &Values::VuzuVaDodevABTextSoundOnOf},
    {"RewardFigetPopitAndShapeCrackOnSelection", &Values::RewardFigetPopitAndShapeCrackOnSelection},
    {"RewardOnOtherGameOnSelection", &Values::RewardOnOtherGameOnSelection},
    {"TimersResetAllGame", &Values::TimersResetAllGame},
    {"AdsApprearOnSelectionScreen", &Values::AdsApprearOnSelectionScreen},
    {"BgMusicOnMainSelection", &Values::BgMusicOnMainSelection},
    {"ShowEasyLevels", &Values::ShowEasyLevels},
    {"EnableDailyChallenges", &Values::EnableDailyChallenges},
    {"EnableHardLevelProgressionBar", &Values::EnableHardLevelProgressionBar},
    {"FruitMergGameTheme", &Values::FruitMergGameLoadThemeIndux},
    {"BombDiffuseVariation", &Values::BombDiffuseVariation},
    {"NumerMergToturialOnOrOff", &Values::NumerMergToturialOnOrOff},
    {"TictactoeThemeSwitch", &Values::TictactoeThemeSwitch},
    {"CanSelectionOfForPerfromResionNotChangeHirarchy", &Values::CanSelectionOfForPerfromResionNotChangeHirarchy},
    {"IsHintAsToturialVirEvuv", &Values::ShowHintAdToturialVirEvuvGame},
    {"IconFruitMergOldOrNewOnSelection", &Values::IconFruitMergOldOrNewOnSelection},
    {"IconDedivEridOldOrNewOnSelection", &Values::IconDedivEridOldOrNewOnSelection},
    {"IconNumberMergOldOrNewOnSelection", &Values::IconNumberMergOldOrNewOnSelection},
    {"CanNewLevelOn", &Values::CanNewLevelOn},
    {"CanFirebaseInGameEventOn", &Values::CanFirebaseInGameEventOn},
    {"CanBigBannerAppeareOnloadingBeforeInter", &Values::CanBigBannerAppeareOnloadingBeforeInter},
    {"AdmobAppOpen", &Values::AdmobAppOpen},
    {"CanMrecOnLoadignScreen", &Values::CanMrecOnLoadignScreen},
    {"CanBannerHideOnLoadingOnInterShow", &Values::CanBannerHideOnLoadingOnInterShow},
    {"CanHideLoadingAfterInter", &Values::CanHideLoadingAfterInter},
    {"CanbannerHideOnLoading", &Values::CanbannerHideOnLoading},
    {"CanbannerHideOnLoadingOnlyViolation", &Values::CanbannerHideOnLoadingOnlyViolation},
    {"HasThemeEndColorFullParticle", &Values::HasThemeEndColorFullParticle},
    {"CanSelectionObejctOn", &Values::CanSelectionObejctOn},
    {"EnablePunchWords", &Values::EnablePunchWords},
    {"SkipWinScreeninDedivErid", &Values::SkipWinScreeninDedivErid},
    {"TransitionZozevAdu", &Values::TransitionZozevAdu},
    {"SelectionOnZozevAdu", &Values::SelectionOnZozevAdu},
    {"BgSoundZorb", &Values::BgSoundZorb},
    {"in_game_sounds", &Values::in_game_sounds},
    {"animated_sketch_line", &Values::animated_sketch_line},
    {"drawing_sound", &Values::drawing_sound},
    {"isUpdatedInternetCheck", &Values::isUpdatedInternetCheck},
    {"CollapsiableBool", &Values::CollapsiableBool},
    {"CanAutoRefreshBanner", &Values::CanAutoRefreshBanner},
};

// The next keys are constants because registration and copying each use them by name, and both
// must use the same spelling.
constexpr const char* easyThresholdKey = "changeThemeThresholdEasy";
// Registered in place of the field's own start value, which is why this key has no row in
// numberKeys. The field holds its start value until the copy, and falls back on 10 from then on.
constexpr int easyThresholdAfterAFetch = 10;
constexpr const char* revenueKey = "revenue_maxValue";
constexpr const char* scrollKey = "ScrollYValue";

/// Its default is registered as an int, which a read of a float cannot fall back on.
float readScrollPosition() {
    try {
        // A float is read successfully when the stored value is one. The int default makes this
        // throw instead, which leads to the handler below.
        return Remote::GetRemoteValue<float>(scrollKey);
    } catch (const std::bad_variant_access&) {
        // Taken from a fresh Values rather than from the registered default, because the cast to
        // int drops the fraction: a start value of 12.5 would be registered as 12 but is returned
        // here as 12.5.
        return Values().ScrollYValue;
    }
}

} // namespace

void registerConstantDefaults() {
    // A fresh object rather than AppConstants, so that values changed during the run cannot become
    // defaults.
    const Values start;
    for (const auto& [name, field] : numberKeys) Remote::AddOrUpdateValue(name, start.*field);
    for (const auto& [name, field] : switchKeys) Remote::AddOrUpdateValue(name, start.*field);
    Remote::AddOrUpdateValue(easyThresholdKey, easyThresholdAfterAFetch);
    // Registered as text because the copy asks for a std::string and parses it. A float default
    // would not match the type of that read.
    Remote::AddOrUpdateValue(revenueKey, ".14");
    Remote::AddOrUpdateValue(scrollKey, static_cast<int>(start.ScrollYValue));
    // Registered a second time with the same default, which replaces the first and logs the replacement.
    Remote::AddOrUpdateValue("InterTimerPopit3d", start.NextInterstitialDelayPopit3d);
    // Only the key ending in 021, which has no default, is read.
    Remote::AddOrUpdateValue("CanSelectionIcanHirarchyChange", false);
}

// Writes straight into the live object, field by field. Code that reads AppConstants afterwards
// gets the new values, while code that took a copy of a field earlier keeps the old one.
void copyRemoteConstants() {
    Values& values = *AppConstants;
    // The type asked for must be the type that was registered, which the shared table guarantees
    // for its keys.
    for (const auto& [name, field] : numberKeys) values.*field = Remote::GetRemoteValue<int>(name);
    for (const auto& [name, field] : switchKeys) values.*field = Remote::GetRemoteValue<bool>(name);
    values.changeThemeThresholdEasy = Remote::GetRemoteValue<int>(easyThresholdKey);
    // Text that does not parse as a number leaves the field as it was: "0.2" sets it to 0.2, while
    // "abc" keeps the current value.
    values.revenue_maxValue =
        parseNumber<float>(Remote::GetRemoteValue<std::string>(revenueKey)).value_or(values.revenue_maxValue);
    values.ScrollYValue = readScrollPosition();
    // A row in switchKeys cannot express this, since the key that is read differs from the one
    // registered above. A row with this name would also give the key a default.
    values.CanSelectionIcanHirarchyChange = Remote::GetRemoteValue<bool>("CanSelectionIcanHirarchyChange021");
}

} // namespace fb::monetization

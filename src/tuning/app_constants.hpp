/*
 * Holds one set of plain values that the whole program reads and writes through the single
 * `AppConstants` object. Settings, flags that change during play and tuning numbers sit side by
 * side, and nothing here guards a write or tells other code about it. A reader therefore sees
 * whatever was written last, or the start value if nothing was. Code that needs a change to show
 * at once must act on it itself, as the settings popup does when it moves its switches.
 */
#pragma once

#include "engine/core/per_run.hpp"

#include <cstdint>
#include <string>

namespace fb {

/// The switches and values that the whole application shares. These start values hold until a successful remote
/// fetch overwrites the ones listed in monetization/app/remote_keys.cpp.
struct AppConstantValues {
    // Mirrors of the stored settings. Mind the sense: isSound and isMusic are true for off, isHaptic is true for on.
    bool isHaptic = true;
    // True is off, matching the stored 1, so code that plays sound has to test for false.
    // `isHaptic` runs the other way and matches a stored 0. Copying a stored value into these
    // three needs a negation for the haptic one only.
    bool isSound = true;
    // Has the same sense as `isSound`, but is a switch of its own: flipping one leaves the other
    // alone.
    bool isMusic = true;

    // Panels.
    bool IsDialogueOpened = false;
    // This flag and the next start false, and nothing in this struct sets them back. Whoever
    // raises one is also responsible for lowering it.
    bool RatePanelCalled = false;
    bool isLevelFailedOnce = false;

    // The scene switch and the loading scene. IsMrectNotShwoing is true while a medium rectangle is wanted.
    bool TimersResetAllGame = false;
    // Like the other flags in this group, it is a separate bool, so the compiler accepts any
    // combination. Code that moves from one state to another has to write each flag that it means
    // to change.
    bool IsClickedOnHomeBtnOrClickedOnGameFromSelection = false;
    bool CanbannerHideOnLoading = false;
    bool CanbannerHideOnLoadingOnlyViolation = false;
    bool CanBannerHideOnLoadingOnInterShow = false;
    bool CanHideLoadingAfterInter = false;
    bool CanMrecOnLoadignScreen = true;
    bool CanBigBannerAppeareOnloadingBeforeInter = true;
    // The name reads like the opposite of its meaning, so check the sense before testing it:
    // false, the start value, means that no rectangle is wanted.
    bool IsMrectNotShwoing = false;
    int ShowMrecIdleRate = 45;
    bool CanNewLevelOn = false;
    bool FruitMergGameLoadThemeIndux = true;

    // The hub.
    bool RewardFigetPopitAndShapeCrackOnSelection = true;
    // The flags of this group start with mixed values, so a new one should be given its start
    // value on purpose and not by copying its neighbour.
    bool RewardOnOtherGameOnSelection = true;
    bool BgMusicOnMainSelection = true;
    bool AdsApprearOnSelectionScreen = false;
    bool CanSelectionIcanHirarchyChange = false;
    bool CanSelectionObejctOn = false;
    bool CanSelectionOfForPerfromResionNotChangeHirarchy = true;
    bool IconNumberMergOldOrNewOnSelection = false;
    bool IconDedivEridOldOrNewOnSelection = false;
    bool IconFruitMergOldOrNewOnSelection = false;
    float ScrollYValue = 4556.f;

    // Seconds between interstitials.
    int NextInterstitialDelayVirevuv = 20;
    // Each delay is a field of its own, with no common fallback. Changing the value of one game
    // leaves the others as they are, even where the numbers are equal, and a new game needs both a
    // field here and code that reads it.
    int NextInterstitialDelayBullet = 25;
    int NextInterstitialDelayVuzuVaDodev = 20;
    int NextInterstitialDelaySelection = 40;
    int NextInterstitialDelayFirstAdFruitMerge = 80;
    // A pair: 20 seconds in the ordinary case and 80 for the first time. The two are independent,
    // so a change to one does not carry over to the other.
    int NextInterstitialOnLoadingIfTimersResetAllGameTrue = 20;
    int NextInterstitialOnLoadingIfTimersResetAllGameTrueFirstTime = 80;
    // The ordinary delay of 60 seconds comes before its first-time partner of 80 here, while other
    // pairs list the first one on top. Go by the name and not by the position.
    int NextInterstitialDelayNumberMerg = 60;
    int NextInterstitialDelayNumberMergFirstTime = 80;
    int NextInterstitialDelayNumberSwipe = 60;
    // Its ordinary partner, `NextInterstitialDelayDedivEridPuzlle`, stands further down with 25
    // seconds, so the first delay is 5 seconds longer.
    int NextInterstitialDelayFirstAdDedivEridPuzlle = 30;
    int NextInterstitialGridClearRegular = 50;
    int NextInterstitialGridClearFirstAd = 80;
    int NextInterstitialDelayZozevAdu = 25;
    int NextInterstitialDelayTictacToe = 25;
    int NextInterstitialDelayCatchTheStick = 25;
    int NextInterstitialDelayDedivEridPuzlle = 25;
    int NextInterstitialDelayBombDiffused = 25;
    int NextInterstitialDelayCutinHalf = 25;
    int NextInterstitialDelayFindNumber = 25;
    int NextInterstitialDelayBasketBall = 25;
    int NextInterstitialDelaySnooker = 25;
    int NextInterstitialDelayFindEmoji = 25;
    int NextInterstitialDelayPingBall = 25;
    int NextInterstitialDelayFlipCard = 25;
    // Its first-ad partner is much further down, at 40 seconds. Look for both when changing the
    // pacing of this game.
    int NextInterstitialDelayZorb = 25;
    int NextInterstitialDelayEmojiPuzzleFirstAd = 25;
    int NextInterstitialDelayEmojiPuzzle = 25;
    // Here the ordinary and the first delay are both 40, so the distinction has no effect until
    // one of them is changed.
    int NextInterstitialDelayBubbleShooter = 40;
    int NextInterstitialDelayFirstBubbleShooter = 40;
    int NextInterstitialDelayDalGonaCandy = 40;
    int NextInterstitialDelayDalGonaCandyFirstAd = 40;
    int NextInterstitialDelayFirstAdFigetPopit = 40;
    int NextInterstitialDelayFigetPopit = 40;
    int NextInterstitialDelayChopit = 40;
    int NextInterstitialDelayteethGame = 40;
    int NextInterstitialDelaykeyboard = 40;
    int NextInterstitialDelayGlassCrack = 40;
    int NextInterstitialDelayBlackBoard = 40;
    int NextInterstitialDelayLightingBlub = 40;
    int NextInterstitialDelayReziZaredo = 40;
    int NextInterstitialDelayScrewtap = 40;
    int NextInterstitialDelayPianoGame = 40;
    int NextInterstitialDelaySpeaker = 40;
    int NextInterstitialDelayCookieTap = 40;
    int NextInterstitialDelayHammerTap = 40;
    int NextInterstitialDelayInsectsKiller = 40;
    int NextInterstitialDelayNewTons_Pendolum = 40;
    int NextInterstitialDelayStamp = 40;
    int NextInterstitialDelayMirrorCleaning = 40;
    int NextInterstitialDelayBubbleUp = 40;
    int NextInterstitialDelayGyroball = 40;
    int NextInterstitialDelayLeafRotate = 40;
    int NextInterstitialDelayPopitGame = 40;
    int NextInterstitialDelayNailTap = 40;
    int NextInterstitialDelayFigetSpinner = 40;
    int NextInterstitialDelaySteakerPeels = 40;
    int NextInterstitialDelayZorbFirstAd = 40;
    int NextInterstitialDelayHammer3d = 40;
    int NextInterstitialDelayVizozEro = 40;
    int NextInterstitialDelayPopit3d = 40;
    // These timers are fields apart from the delays above, so changing a game's delay does not
    // change its initial timer. Where there is a first-launch variant it may be longer, as with 25
    // and 35 here, or equal, as with 25 and 25 two lines below.
    int InitialInterTimerStrVirevuv = 25;
    int InitialInterTimerStrVirevuvFirstAdLunch = 35;
    int InitialInterTimerStrBullet = 25;
    int InitialInterTimerStrBulletFirstAdLunch = 25;
    int InitialInterTimerStrVuzuVaDodev = 25;
    int InitialInterTimerStrVuzuVaDodevFirstAdLunch = 35;
    int InitialInterTimerStrMiniGames = 25;
    int InitialInterTimerStrToyeGames = 40;
    int InitialInterTimerVozazErediz = 25;
    int InitialInterTimerVozazEredizFirstAds = 30;
    int InterFruitMerge = 70;

    // Advertising and revenue.
    bool AdmobAppOpen = true;
    int AdImpressionThreshold = 10;
    // A float, so it is not exactly equal to the double 0.14 in the list of revenue thresholds.
    // Compare the two by order or with a tolerance, never with `==`.
    float revenue_maxValue = 0.14f;
    bool CanFirebaseInGameEventOn = false;
    bool GadsmiBool = true;
    bool CanAutoRefreshBanner = true;
    bool CollapsiableBool = false;
    bool isUpdatedInternetCheck = false;
    bool InitializedAllValues = false;
    bool AdmobMREC = true;
    bool HideNativeAD = false;
    bool CanImmersiveAdsShow = false;
    bool isImmersiveAdInitialized = false;
    bool BannerIsLoaded = false;
    bool CanShowMrecIdle = false;

    // Vir Evuv.
    int levelFailedCrossAttempts = 5;
    bool isRedVignettEffect = false;
    // A 64-bit integer, unlike the plain int delays above. Keep the width when copying it or
    // formatting it, and expect a conversion when it is mixed with an int.
    std::int64_t FirstAdLaunchTimer = 30;
    std::int64_t StopNextBtnAnimatorAfterLevelNum = 5;
    bool StopNextBtnAnimator = true;
    bool skipAdOnFirstLevel = false;
    bool isGameInit = false;
    // Written on a scale to 100, so a fraction such as 0.9 has to be multiplied by 100 before it
    // is compared with this.
    float completionPercentage = 90.f;
    bool isLastSpline = false;
    int numOfLives = 5;
    bool canTrace = true;
    float autoPathDrawTime = 0.4f;
    float LineWidth = 0.28f;
    bool ShowOutline = false;
    bool isHardLevel = false;
    bool EnableTimerForHardLevels = false;
    bool EnableHardLevelProgressionBar = false;
    bool ShowAnimationAfterSkip = false;
    bool ShowEasyLevels = true;
    bool ShowLevelMap = false;
    bool EnableDailyChallenges = true;
    bool EnableHintAndSkipAppearance = false;
    bool EnableLifeSystem = false;
    // A hexadecimal colour kept as text, with its leading number sign; the start value is black.
    // It has to be parsed before use, and nothing here checks that a new value is well formed.
    std::string BgColorHexaValue = "#000000";
    bool ShowHintAdToturialVirEvuvGame = false;
    bool EnablePunchWords = false;

    // Vuzu va Dodev.
    int ShowNewSkinAtLevel = 5;
    // An index that starts at 0, the first element of a zero-based list. `selectedId` is held
    // separately, and nothing here keeps the two in step.
    int currentCharacterIndex = 0;
    int selectedId = 0;
    bool isCharacterChanged = false;
    bool IntAdShownAtCompletion = false;
    bool VuzuVaDodevABTextSoundOnOf = false;

    // Vevevi Zorezi and Zozev Adu.
    bool DaRoroduABTextSoundOnOf = true;
    bool TransitionZozevAdu = false;
    bool SelectionOnZozevAdu = false;

    // Dediv Erid.
    int Theme = 2;
    bool HasThemeEndColorFullParticle = false;
    // The easy and the medium threshold start equal at 5000 but are separate fields, so either can
    // be tuned alone.
    int changeThemeThresholdEasy = 5000;
    int changeThemeThresholdMedium = 5000;
    bool IsUndoOption = true;
    bool SkipWinScreeninDedivErid = false;

    // Board and arcade games.
    bool NumerMergToturialOnOrOff = true;
    bool TictactoeThemeSwitch = true;
    bool BombDiffuseVariation = false;

    // ZORB.
    bool BgSoundZorb = true;
    bool in_game_sounds = true;
    bool animated_sketch_line = false;
    bool drawing_sound = true;

    // Shared by the level games.
    int RatePopUpShownAfterLevel = 5;
    // A plain int, while the level numbers further down in this group are 64-bit. Comparing them
    // is fine, but storing one of those in an int narrows it.
    int firstAdLaunchLevel = 4;
    bool canShowAdSecondTime = false;
    int ShowRatePanelAtLevel = 6;
    std::int64_t currentLevelToShowRatePopUp = 11;
    // Starts at 30 and has a partner of 20 below it. They are two values and not one that is
    // lowered, so the reader has to choose between them.
    std::int64_t InGameAdTimer = 30;
    std::int64_t InGameAdTimerAfterMoreAdsFlag = 20;
    std::int64_t levelNumToShowMoreAds = 20;
    bool ShowAdOnRetryLevel = false;
};

/// Read and written as `AppConstants->isSound`.
inline PerRun<AppConstantValues> AppConstants;

} // namespace fb

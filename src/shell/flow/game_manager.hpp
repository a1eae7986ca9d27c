#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "shell/forward.hpp"
#include "tuning/game_type.hpp"

#include <optional>

namespace fb {

/// How an interstitial is framed, if one is due. The numbers are those of the long form of `ShowInterStatialAds`.
enum class AdBreak { LoadingScene = 0, Countdown = 1, LongCountdown = 2, LoadingScreen = 3, Bare = 4 };

/// What follows the interstitial, or happens at once if there is none.
enum class AfterAd { LoadScene = 0, Reload = 1, Continue = 2, ZozevAduNextStage = 3 };

/// Where `AfterAd::LoadScene` finds its scene.
enum class SceneSource { BuiltIn = 0, FruitMergePack = 1, VeveviZoreziLevel = 2 };

struct SwitchRequest {
    AdBreak mode = AdBreak::LoadingScreen;
    AfterAd then = AfterAd::Continue;
    /// The placement as tracking knows it, usually "retry" or "nextLevel".
    std::string raw = "retry";
    /// The placement as the advertising services know it; the name of the current `GameType` if left out.
    std::optional<std::string> placement;
    /// The scene that `AfterAd::Reload` loads; the active one if left out.
    std::optional<int> buildIndex;
    SceneSource source = SceneSource::BuiltIn;
};

/// What games remember from one of their scenes to the next. None of it is stored.
struct GameCarryOver {
    int Level = 0;

    int TileLvlDifficulty = 0;
    int TicTacToePlayCount = 0;
    int TicTacToeTheme = 0;
    int PopItTransIndux = 0;
    int shapeIndux = 0;
    int KnifeIndux = 0;
    int BallIndux = 0;
    int PingBallIndux = 0;
    int StampIndux = 0;
    int CrackShapeIndux = 0;
    int GlassCrackIndux = 0;
    int SelectedSpinner = 0;
    int CatchStickCount = 0;
    bool FruitMergFirtTime = false;
    int InsectPlayModeIndux = 0;
    int InsectCurrentlvlPizza = 0;
    int InsectCurrentlvlSimple = 0;

    // The level orders of Zozev Adu, Vevevi Zorezi and Dediv Erid, as analytics name them.
    std::string ZozevAduSequenceName = "Sequence";
    std::string DarErerevSequenceName = "Sequence";
    std::string SquenceName = "Sequence";

    // Dediv Erid.
    GameState GameStatus = GameState::Intro;
    bool IsDifficultySelected = false;
    int DedivEridPuzzleLvl = 0;
    int DedivEridPuzzleLvlColor = 0;
    int Lvl = 0;
    std::string ModeName;
    std::string ThemeName = "Medium";
    Color CurrentColor = colors::clear;
    Sprite CurrentSprite;
    bool CanThemeParticle = false;
    int PlayingIndux = 0;
    int changeThemeThreshold = 0;
};

/// The state that the hub, the overlay and the games share for the whole run. Every change of scene and every
/// interstitial between levels is a request to it. It also brings up the idle panel.
class GameManager : public Component, public GameCarryOver {
public:
    static inline Ref<GameManager> Instance;

    /// Shows an interstitial if one is due, and then does what the request says, exactly once. A new request
    /// replaces the last. Whatever follows, a scene named in `LoadSceneName` is loaded at the end.
    void ShowInterStatialAds(SwitchRequest request);
    /// The same by numbers. The scene name and the timer group are not used.
    void ShowInterStatialAds(int InterCallingIndux, int CallingAferInter, std::string RawDataStr,
                             std::string_view scaneName, int buildIndux, int GameWiseTimerOfInter,
                             std::string EventPlacementName, int LoadFromSarver);
    /// Completes the current request, unless that has been done.
    void HandleAfterAdCompletion();
    /// Whether the current game's pacing allows an interstitial. The argument is not used.
    bool ShouldShowAd(int callingTimer = 0) const;
    void ShowTimerOnCoffie();
    void ShowTimerOnCoffieToZero();
    void HideAdsLoadingAds();

    /// Runs a rewarded advertisement for a lock, which is opened if the player earns the reward.
    void ShowRewarded(const std::string& Placemnt, Ref<RewardedVideoAdCaller> rewardedVideoAd,
                      const std::string& PlacementOFRawData);
    void ClaiRewardCallerFun();

    /// Hides the medium rectangle a little later, in case one that was asked for is still on its way.
    void HideMrec();
    void HideMrecFun();
    void ShowDummyLoading(bool Show);
    /// Brings the banner back after the loading scene. Without `canPauseCHeck`, only if it is still held back.
    void HideMrecOnLoading(bool canPauseCHeck, float timerToCalled);
    void HideShowBannerFunOnLoading(bool canPauseCHeck);

    /// Starts the count towards the idle panel afresh.
    void CaLLERCo();
    void ShowMrecIdlePanal();
    void DisableMrecIdlePanal();

    /// Reacts to the arrival of the remote settings.
    void InitializedAbTest();

    /// Games ignore touches while this is set.
    bool StopPlay = false;
    std::string LoadSceneName;
    /// What a return to the foreground has to finish: 1 the current request, 3 Vir Evuv's level, 0 nothing.
    int ISShortLoadingCofie = 0;
    /// Shows an interstitial at every request, whatever the pacing says.
    bool pakkaAdd = false;

    /// Copies of the stored settings: 0 is on and 1 is off.
    int Sound = 0;
    int Music = 0;
    int Vibration = 0;
    float SfxSoundLevel = 1;

    /// The scene that the overlay last handled, and the one last picked in the hub.
    std::string SceneName;
    std::string CurrentgameName;
    bool isFirstTimeSplesh = false;
    int RateusCountToShow = 0;
    /// The hub's remote order and visibility of tiles; empty until the remote settings arrive.
    std::vector<int> HirarchyIndux;
    std::vector<bool> HirarchyInduxOn;

    /// A panel is open that keeps the rate-us prompt away.
    bool CanPanalOn = false;
    /// The loading scene may show a medium rectangle.
    bool CanMrec = false;
    /// A medium rectangle stands in for the banner, and must go before an interstitial.
    bool CanBigBannerShow = false;
    /// The loading scene holds the banner back, so games must not show it.
    bool CanBannerShowOnSplesh = false;
    bool CanBannerShowOnSpleshPreWithNoInter = false;
    bool CheckNoFingerTouchOnScreen = false;
    int TimmerofIdleMrecCount = 0;

    Ref<Text> CoffeTxt;
    Ref<Object> LoadingScreen;
    Ref<Object> LoadingWhenAds;
    Ref<Object> DummyLoading;
    Ref<Object> MrecIdlePanal;

private:
    void awake() override;
    void start() override;
    void update() override;

    void answerMonetization();
    Routine runSwitch();
    Routine runForcedInterstitial();
    Routine runBreak(AdBreak mode);
    Routine countDown();
    Routine loadFruitMerge(std::string builtInScene);
    Routine tickIdle();
    void requestInterstitial();
    void makeRoomForInterstitial();
    void loadTarget();
    void onPauseChanged(bool paused);
    void finishPending(int work);
    void resetIdleCount() { TimmerofIdleMrecCount = 0; }

    SwitchRequest request_;
    bool CalledOnlyOnce = true;
    Ref<RewardedVideoAdCaller> pendingLock_;
    TaskHandle switchRoutine_;
    TaskHandle countdown_;
    TaskHandle idleTicker_;
};

/// Shows the banner, unless the loading screen is still holding it back.
void showBannerIfAllowed();

} // namespace fb

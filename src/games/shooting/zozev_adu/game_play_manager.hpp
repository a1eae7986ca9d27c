/*
 * Declares the component that the rest of the game turns to for shared state. It holds the stage's
 * place in its group, the templates for logs, knives and apples, and references to the views on
 * the canvas. buildScene fills in those references, while a log writes the knife's picture, crack
 * colour and scale here for knives and counter icons to read. Logs and knives report back by
 * calling UpdateLable(), NextLevel() and GameOver().
 */
#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "games/shooting/zozev_adu/state.hpp"
#include "shell/forward.hpp"

namespace fb {
class Backdrop;
class CameraShake;
} // namespace fb

namespace fb::zozev_adu {

class KnifeCircle;
class KnifeCounter;
class KnifeKnife;

// install() registers its templates under these same two constants, so a name is changed here and
// nowhere else.
inline constexpr char selectionAsset[] = "ZozevAduSelection";
inline constexpr char transitionAsset[] = "Transition";

struct Bosses {
    std::string Bossname;
    Template BossPrefab;
};

/// Runs a visit: sets up each stage's log, hands out the knives, and sees to what follows a win or a miss.
class ZozevAduGamePlayManager : public Component {
public:
    // The panels, knives and logs dereference this without a check, so it must be set before one
    // of them runs.
    static inline Ref<ZozevAduGamePlayManager> instance;
    // Groups count from 0 and stages from 1: group g opens at stage g * 5 + 1, so group 3 opens at
    // stage 16.
    static constexpr int levelsPerGroup = 5;
    /// The reward bar's anchored x.
    static constexpr float barOut = 21.3f;
    // Both stops are in the units of the bar's holder, which is scaled by 2.5. The bar therefore
    // travels 68.2 units, or 170.5 pixels, between them.
    static constexpr float barTuckedAway = -46.9f;

    void setupGame();
    void GameSetupFun();
    void setupGameAfterAds();
    // A broken log calls this as the last step of its release, 1.5 seconds after its pieces were
    // flung.
    void NextLevel();
    void UnloadLevel();
    void UpdateLable();
    /// The remote record's line for the stage in play.
    StageEntry entry() const { return stageEntry(groupIndex, indexInsideGroup); }

    // A glancing knife gets here half a second after the miss, when state->isGameOver is already
    // true.
    void GameOver();
    void OnShowAds();
    void AdShowSucessfully();
    void CancleAdsShow();
    bool IsAdAvailable() const { return true; }
    void RestartGameOnSameLvl();
    void RestartGame();

    // `stage` is the first stage of the chosen group, such as 1, 6 or 11.
    void ThroughSelectionScreen(int stage);
    void SelectionPanalOpen();
    void SelectionPanalClose();
    void HideRewardBar();
    void SetKnifeOnReward(int skin);

    void AppliedBg(const Sprite& picture);
    void CamVibrate();
    /// Celebrates a broken log.
    void cheer();

    void BackToHome() { KnifeSoundManager::instance->PlaybtnSfx(); }
    void OpenShop() { KnifeSoundManager::instance->PlaybtnSfx(); }
    void SettingClick() { KnifeSoundManager::instance->PlaybtnSfx(); }
    void FBClick() { KnifeSoundManager::instance->PlaybtnSfx(); }
    void ShareClick() { KnifeSoundManager::instance->PlaybtnSfx(); }

    int groupIndex = 0;
    int indexInsideGroup = 0;
    /// Starts the visit at `cLevel`.
    bool isDebug = false;
    int cLevel = 1;

    /// The logs that need no pack.
    std::vector<int> LocalLvl;
    /// The last resort, for the first stages.
    std::vector<Template> circlePrefabs;
    std::vector<Bosses> BossPrefabs;
    std::string currentBossName;
    std::string levelAddress;
    Ref<Object> circleSpawnPoint;
    Ref<Object> tempCircle;
    Ref<KnifeCircle> currentCircle;
    float circleWidthByScreen = 0.5f;
    float circleWidthByScreenMiddleWith = 0.5f;
    float circleWidthByScreenMoreWith = 0.5f;
    std::vector<Template> ApplePrefab;

    Template knifePrefab;
    Template clashParticle;
    Ref<Object> KnifeSpawnPoint;
    float knifeHeightByScreen = 0.1f;
    Ref<KnifeKnife> currentKnife;
    int totalSpawnKnife = 0;
    // While this is empty, knives keep the pictures of their skins. A log writes it only if it
    // brings a picture, so the last one written stays in force.
    Sprite KnifeSprtie;
    // Each log overwrites this in start(). A knife copies it once, in its own start(), and doesn't
    // follow later changes.
    Color CrackColor;
    Vec2 KnifeScale{1};
    Ref<KnifeCounter> KnifeCounters;

    Ref<Backdrop> background;
    Ref<CameraShake> Camshake;
    Ref<Object> tutorial;
    Ref<Object> TopHeaderUi;
    Ref<Text> lblScore;
    Ref<Text> lblStage;
    std::vector<Ref<Image>> stageIcons;
    Color stageIconActiveColor;
    Color stageIconNormalColor;

    /// Bosses are announced, and groups may end in a transition.
    bool CanNewThemeThisOne = false;
    Ref<Object> bossFightStart;
    Ref<Object> bossFightEnd;
    std::vector<AudioClip> bossFightStartSounds;
    std::vector<AudioClip> bossFightEndSounds;
    Ref<Object> TranstionObject;
    Ref<Object> TransitionHolds;

    // This is the card of the offer panel, and adsShowViewBg is the whole panel around it.
    Ref<Object> adsShowView;
    Ref<Object> adsShowViewBg;
    Ref<CanvasGroup> continueOffer;
    Ref<Image> adTimerImage;
    Ref<Text> adSocreLbl;
    Ref<Text> gameOverSocreLbl;
    Ref<Text> gameOverStageLbl;
    Ref<Object> newBestScore;
    AudioClip gameOverSfx;
    TaskHandle currentShowingAdsPopup;

    Ref<Object> SelectionPrefabe;
    Ref<Object> SelectionHolds;
    Ref<Object> SelectionBtn;
    Ref<Object> SelectionBtnBack;
    Ref<Object> KnifeBarRect;
    // Both of these buttons call HideRewardBar(). They share one spot, and the scene starts with
    // this one shown and the other hidden.
    Ref<Object> LeftbarBtn;
    Ref<Object> RightBarBtn;

private:
    void awake() override;
    void start() override;
    void update() override;

    Routine spawnCircle();
    void goToStage(int stage);
    Template addressableLog();
    Template packedLog();
    void growLog();
    void clearTable();
    void supplyKnife();
    Routine GenerateKnife();
    bool holdsKnife() const;

    Routine announce(Ref<Object> view, std::vector<AudioClip> voices);
    Routine OnBossFightStart();
    Routine OnBossFightEnd();
    Routine countDownOffer();
    void showGameOverPopup();
    void showOffer(bool shown);
    void setOfferOpen(bool open);
    bool loadSelection();
    void showSelection(bool shown);

    TaskHandle setup_;
    TaskHandle supply_;
};

} // namespace fb::zozev_adu

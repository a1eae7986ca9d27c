/*
 * Runs the overlay that stays over the games: the home and next buttons, the exit panel and the
 * screen's orientation. A button that leaves a game sets a shared flag, names the target scene and
 * asks `GameManager` for an interstitial and the loading scene. When a scene arrives with that
 * flag set, `OnSceneLoaded` dresses the overlay for a game or for the hub. The flag outlives the
 * loading scene, so that the target is dressed as well.
 */
#include "shell/flow/game_ui_controller.hpp"

#include "engine/core/core.hpp"
#include "engine/core/persistent.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "monetization/monetization.hpp"
#include "platform/device.hpp"
#include "platform/in_game_ads.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_hooks.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/next_game_icon.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/settings_ui.hpp"
#include "shell/util/feedback.hpp"
#include "shell/util/setting_keys.hpp"

namespace fb {
namespace {

using shell::hubScene;
using shell::landscapeScene;
using shell::loadingScene;

constexpr int framesPerSecond = 60;
constexpr float nextButtonDelay = 2;
constexpr float rateUsDelay = 0.35f;
// Delayed calls are scheduled under these names, so that a change of scene can cancel one that is
// still waiting.
constexpr char showNextButtonCall[] = "ActivenextBtn";
constexpr char askForRatingCall[] = "showRateUsFromStart";

bool isOneOf(std::string_view scene, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, scene) != names.end();
}

bool showsNextButton(std::string_view scene) {
    return !shell::isLevelScene(scene) &&
           !isOneOf(scene,
                    {"DedivEridPuzlle", "ReziZaredo", "Gameplay", "LoadingScene", "GameplayDraw", "VozazErediz",
                     "ZozevAdu", "game", "NumberMerg", "TictacToe", "ZORB_Gameplay", "GridClear", "PuzzleEmoji"});
}

bool reportsExits(GameType game) {
    // Compares positions in the enum, so a game added between these two is reported as well, and
    // reordering `GameType` changes the outcome.
    return (game >= GameType::VeveviZorezi && game <= GameType::FlipCard) || game == GameType::ZORB ||
           game == GameType::EmojiPuzzle || game == GameType::GridClear;
}

void leaveThroughLoadingScene(const std::string& scene, const std::string& placement) {
    // Set before the request, since `GameManager` loads the scene named here once the interstitial
    // part is over.
    GameManager::Instance->LoadSceneName = scene;
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::LoadingScene, .then = AfterAd::LoadScene, .raw = "Ingame", .placement = placement});
}

/// Back first closes the hub's settings or rate-us panel, whichever is open, as their own close buttons do.
bool closeHubPanel(GameUiController& overlay) {
    // One press closes one panel, the rate-us panel first. True tells `update` that the press is
    // used up, so the exit panel stays shut.
    if (overlay.RateUsPanal && overlay.RateUsPanal->activeSelf()) {
        overlay.RateusClose();
        return true;
    }
    SettingsUI* settings = findComponent<SettingsUI>();
    if (settings && settings->settingPanal && settings->settingPanal->activeSelf()) {
        settings->onBackButton();
        return true;
    }
    return false;
}

} // namespace

void GameUiController::awake() {
    keepFirst(Ins, *this);
}

void GameUiController::start() {
    screen::setFrameRate(framesPerSecond);
    scenes::loaded->subscribe(*this, &GameUiController::OnSceneLoaded);
    platform::vibration().start();

    // Each start writes 0 to these keys, which means on for sound, music and vibration. This comes
    // before the copies below are read and the sound manager is called.
    for (const char* key : {shell::soundKey, shell::musicKey, shell::vibrationKey, "CleanFruitFree"}) {
        settings::setInt(key, 0);
    }
    GameManager::Instance->Sound = settings::getInt(shell::soundKey);
    GameManager::Instance->Vibration = settings::getInt(shell::vibrationKey);
    SoundManager::Instance->AudioSoundOfOn();
    SoundManager::Instance->AudioMusicOfOn();
    platform::inGameAds().start();
}

void GameUiController::update() {
    followOrientation();
    // Back does nothing in the landscape and loading scenes, nor while the exit panel is already
    // open.
    if (!input::back() || isOneOf(Scenename, {landscapeScene, loadingScene}) || ExitPanal->activeSelf()) return;
    if (scenes::activeName() == hubScene && closeHubPanel(*this)) return;
    ExitPanal->setActive(true);
    // Time stands still behind the exit panel; `ExitOff` and `Exit` start it again.
    clock::setTimeScale(0);
}

void GameUiController::followOrientation() {
    // The turn goes from `Wanted`, set when the landscape scene loads, to `Landscape` and then to
    // `Restored` once another scene has loaded. Each step changes the state, so the orientation is
    // set once and not in each frame.
    if (IsSceneSwitched == Turn::Wanted && Scenename == landscapeScene) {
        IsSceneSwitched = Turn::Landscape;
        screen::setOrientation(screen::Orientation::Landscape);
    } else if (IsSceneSwitched == Turn::Landscape && Scenename != landscapeScene) {
        IsSceneSwitched = Turn::Restored;
        screen::setOrientation(screen::Orientation::Portrait);
    }
}

void GameUiController::AssignGameType(std::string_view scene) {
    if (const std::optional<GameType> type = shell::gameTypeOf(scene)) {
        AdsTimerAndCallBack::Instance->Gametype = *type;
    } else {
        // An unknown scene keeps the game type of the one before it.
        log::warning("Scene name '{}' does not match any GameType!", scene);
    }
}

void GameUiController::OnSceneLoaded(const std::string& scene) {
    GameManager& manager = *GameManager::Instance;
    AssignGameType(scene);
    Scenename = scene;
    if (scene == landscapeScene) IsSceneSwitched = Turn::Wanted;
    if (scene == hubScene) ++manager.RateusCountToShow;
    // A popup that was open when the player left its game never gets to clear the flag.
    if (scene == loadingScene) AppConstants->IsDialogueOpened = false;
    // Without the flag, as when a game loads a scene without going through the overlay or the hub,
    // the buttons and pictures stay as they are. The lines above this one run for each scene that
    // loads.
    if (!AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection) return;

    manager.LoadingScreen->setActive(false);
    manager.SceneName = scene;
    // The three named scenes are dressed as games whatever their build index; any other scene with
    // an index below 1 is taken for the hub.
    if (scenes::activeIndex() >= 1 || isOneOf(scene, {"PingBall", "BubbleUp", "LeafRotate"})) {
        dressForGame(scene);
    } else {
        dressForHub();
    }
    if (scene != "Gameplay") AppConstants->isHardLevel = false;
    OnGamePhaseChange(Camera::findMain());
    // Left set in the loading scene, because the scene that follows it still has to be dressed.
    if (scene != loadingScene) AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = false;
}

void GameUiController::dressForGame(const std::string& scene) {
    HomeBtn->setActive(!isOneOf(scene, {"TictacToe", landscapeScene, loadingScene}));
    if (showsNextButton(scene)) {
        after(showNextButtonCall, nextButtonDelay, &GameUiController::ActivenextBtn);
    } else {
        nextGame->setActive(false);
        // A call from the previous game may still be waiting out its 2 seconds, and would bring
        // the button up in a scene that should not have it.
        cancelCalls(showNextButtonCall);
    }
    if (scene != loadingScene && AppConstants->TimersResetAllGame) {
        AdsTimerAndCallBack::Instance->ExtendInterstitialTimeForAll({GameType::loadingAd});
    }
    choosePictures(scene);
    // The chosen difficulty is kept only while the puzzle scene follows itself.
    if (scene != "DedivEridPuzlle") GameManager::Instance->IsDifficultySelected = false;
    // A player who leaves the hub within 0.35 seconds would otherwise be asked for a rating inside
    // the game.
    cancelCalls(askForRatingCall);
    // Holds the scene that is now active, not one still to come. The reports use it later as the
    // start of a trip, as in "A_to_B", and `GetIndexFromArray` searches for it.
    sceneToLoad = scenes::activeName();
    ShowNextGameIcon();
}

void GameUiController::dressForHub() {
    // Stops a next button that was scheduled in the game just left from appearing over the hub.
    cancelCalls(showNextButtonCall);
    HomeBtn->setActive(false);
    nextGame->setActive(false);
    after(askForRatingCall, rateUsDelay, &GameUiController::showRateUsFromStart);
}

// The first three cases change the home picture alone, and the last also sets the next button's
// two pictures. "TictacToe" changes none, and its home button is hidden.
void GameUiController::choosePictures(std::string_view scene) {
    if (scene == "GameplayDraw") {
        HomeBtnSprite->setSprite(VuzuVaDodevSprite);
    } else if (isOneOf(scene, {"NumberMerg", "ZORB_Gameplay", "PuzzleEmoji"})) {
        HomeBtnSprite->setSprite(NumberMerg);
    } else if (isOneOf(scene, {"DedivEridPuzlle", "GridClear", "Gameplay"})) {
        HomeBtnSprite->setSprite(TictactoeSprite);
    } else if (scene != "TictacToe") {
        NextGameBtnImageArrow->setSprite(OtherSpriteeArrow);
        NextGameBtnImage->setSprite(OtherSpriteNext);
        HomeBtnSprite->setSprite(OtherSprite);
    }
}

void GameUiController::ActivenextBtn() {
    nextGame->setActive(true);
}

void GameUiController::ShowNextGameIcon() {
    const Ref<NextgameIcon> next = NextgameIcon::Instance;
    // With no icon present, the button keeps its last picture and name.
    if (!next) return;
    // Copied so that `nextGameName` still has an answer when the icon is gone.
    lastNextGame_ = next->NameGamename;
    nextGameIcon->setSprite(next->NextGameIcon);
    // The next button works in one of two ways: with a reward the advertisement caller is enabled
    // and told so, without one the plain button is enabled.
    rewardvideoaddCallernextGame->setEnabled(next->CanReward);
    if (next->CanReward) {
        rewardvideoaddCallernextGame->CalingWhenNextBtnRewardActive();
    } else {
        NextGameBtn->setEnabled(true);
    }
    nextGamereward->setActive(next->CanReward);
}

const std::string& GameUiController::nextGameName() const {
    // Empty when there is no icon and none has been seen yet, which `OnClickNextGameButton` checks
    // for. The result is a reference into the icon or this object, so copy it if it has to outlast
    // them.
    return NextgameIcon::Instance ? NextgameIcon::Instance->NameGamename : lastNextGame_;
}

// The steps shared by both ways to the next game. The flag set at the end makes `OnSceneLoaded`
// dress the overlay for the scenes that follow.
void GameUiController::beginLeavingForNextGame() {
    shell::clickAndBuzz();
    if (NextgameIcon::Instance) NextgameIcon::Instance->PresSet();
    CheckTimeToOne();
    nextGame->setActive(false);
    AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = true;
}

void GameUiController::reportNextGame() const {
    sendGameEvent("NetGameBtnClick", sceneToLoad + "_to_" + nextGameName());
}

void GameUiController::OnClickNextGameButton() {
    // Leaves before any click, report or change of flag, so a press with no target has no effect.
    if (nextGameName().empty()) return;
    beginLeavingForNextGame();
    MonetizationServices::Ads::HideMrec();
    reportNextGame();
    SendEventOnHomeBtnOrOnNextGameBtn("skip");
    LoadGames(nextGameName());
}

void GameUiController::NextButtonOnTictacToeToFruitMergAbtestingGame() {
    beginLeavingForNextGame();
    LoadGames(shell::fruitMergeScene());
    reportNextGame();
}

void GameUiController::LoadGames(const std::string& Gamename) {
    shell::click();
    leaveThroughLoadingScene(Gamename, Gamename);
}

void GameUiController::PlayRandomGame() {
    // An empty list has nothing to pick from, so the call does nothing.
    if (!sceneName.empty()) LoadGames(dice().pick(sceneName));
}

int GameUiController::GetIndexFromArray() {
    const auto found = std::ranges::find(sceneName, sceneToLoad);
    // A scene that is not in the list leaves the index at its last value.
    if (found != sceneName.end()) index = static_cast<int>(found - sceneName.begin());
    return index;
}

void GameUiController::LoadSelectionScreen() {
    CheckTimeToOne();
    shell::clickAndBuzz();
    gameHooks->goingHome();
    // Without this flag the hub would load but keep the game's buttons, since `OnSceneLoaded`
    // would return early.
    AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = true;
    SendEventOnHomeBtnOrOnNextGameBtn("home_screen");
    MonetizationServices::Ads::HideMrec();

    const std::string trip = sceneToLoad + "_to_GameSelection";
    // `sceneToLoad` still names the game being left. The trip is sent once as the event's detail
    // and once as part of the event's name.
    sendGameEvent("HomeBtnClik", trip);
    FirebaseInitialize::LogEventGame("HomeBtnClik_" + trip);
    leaveThroughLoadingScene(hubScene, "HomeBtnClik");
}

void GameUiController::SendEventOnHomeBtnOrOnNextGameBtn(const std::string& Reason) {
    // Games outside the reported set leave without a tracking event.
    if (reportsExits(currentGameType())) {
        AdjustTrackingManager->LevelFinishedExitWithreason(0, Reason);
    }
}

void GameUiController::EnableCanvasGroupFun() {
    CanvasGroupToBtn->setAlpha(1);
    CanvasGroupToBtn->interactable = true;
}

void GameUiController::DisableCanvasGroupFun() {
    // Hides the buttons without deactivating their object. Transparency alone would leave them
    // able to react, so both values change together.
    CanvasGroupToBtn->setAlpha(0);
    CanvasGroupToBtn->interactable = false;
}

bool GameUiController::IsPointerOverUIObject() const {
    return ui::pointerOverUi();
}

void GameUiController::OnGamePhaseChange(const Camera* newCamera) {
    // Called for each scene that gets dressed, so the in-game advertisements follow the new
    // scene's main camera.
    platform::inGameAds().setCamera(newCamera);
}

void GameUiController::CheckTimeToOne() {
    clock::setTimeScale(1);
}

void GameUiController::ExitOff() {
    CheckTimeToOne();
    ExitPanal->setActive(false);
    shell::click();
}

void GameUiController::Exit() {
    // Time is set running again before the quit is requested, as the exit panel had stopped it.
    CheckTimeToOne();
    shell::click();
    lifecycle::requestQuit();
}

} // namespace fb

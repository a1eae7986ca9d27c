/*
 * Runs the knife throwing game from stage to stage. setupGame() starts spawnCircle(), which clears
 * the table, picks a log and asks for the first knife; each accepted press then throws the held
 * knife and asks for the next. NextLevel() moves on by way of an ad or a boss scene, and
 * GameOver() opens a timed offer to continue. Position and score live in the shared state, and the
 * routines for setup and supply are stopped before being started again, so that two never run side
 * by side.
 */
#include "games/shooting/zozev_adu/game_play_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "games/shooting/zozev_adu/panels.hpp"
#include "games/shooting/zozev_adu/pieces.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::zozev_adu {
namespace {

constexpr char gameName[] = "ZozevAdu";
constexpr int lastStage = 100;
constexpr int repeatFromStage = 51;
constexpr int groupsWithoutPack = 8;
constexpr float packPatience = 0.1f;
// The offer lasts about ten seconds: 100 steps of 0.1 seconds each.
constexpr int offerSteps = 100;
constexpr float offerStepSeconds = 0.1f;
constexpr float narrowScreen = 4.5f;
constexpr float wideScreen = 6;
constexpr float announcementSeconds = 1;
/// The next stage is set up behind the transition, between these two waits.
constexpr float transitionLead = 1.5f;
constexpr float transitionTail = 2;

// The last stage of each group is the boss, the one whose indexInsideGroup is levelsPerGroup - 1.
bool isBossStage(int stage) {
    return stage % ZozevAduGamePlayManager::levelsPerGroup == 0;
}

std::string addressOf(int logNumber) {
    return "Circle" + std::to_string(logNumber);
}

const AssetBundle* bundle() {
    return PlayAssetsDeliveryManager::Instance->GetBundle(packName);
}

// Gives null when the pack is not there or lacks the asset, so callers must check the result and
// may try again later.
Object* loadPanel(const char* asset, Object& holder) {
    const Template panel = bundle() ? bundle()->load(asset) : Template();
    return panel ? &instantiate(panel, holder) : nullptr;
}

void report(const std::string& what) {
    sendGameEvent(gameName, GameManager::Instance->ZozevAduSequenceName, state->stage, what);
    FirebaseInitialize::LogEventGame("ZozevAdu_" + what + "_Stage_" + std::to_string(state->stage));
    AdjustTrackingManager->Level = state->stage;
}

} // namespace

void ZozevAduGamePlayManager::awake() {
    if (!instance) instance = this;
    gameHooks->zozevAduNextStage.subscribe(*this, &ZozevAduGamePlayManager::setupGameAfterAds);
    gameHooks->zozevAduRestartStage.subscribe(*this, &ZozevAduGamePlayManager::RestartGameOnSameLvl);
}

void ZozevAduGamePlayManager::start() {
    GameManager::Instance->KnifeIndux = kit::storedIndex(skinKey, skinCount);
    state->score = 0;
    // The stage has to be set before setupGame(), which reads it to choose the log. Outside
    // debugging each start begins at stage 1.
    state->stage = isDebug ? cLevel : 1;
    state->isGameOver = false;
    setupGame();
    PlayAssetsDeliveryManager::Instance->PreloadPack(packName);
}

void ZozevAduGamePlayManager::update() {
    // A press counts only while an unthrown knife is in hand, so pressing between two knives does
    // nothing.
    if (!input::pressed() || !holdsKnife()) return;
    if (GameUiController::Ins->IsPointerOverUIObject() || GameManager::Instance->StopPlay) return;
    tutorial->setActive(false);
    KnifeCounters->setHitedKnife(totalSpawnKnife);
    currentKnife->ThrowKnife();
    // The next knife is asked for right after the throw, but GenerateKnife() holds it back until
    // the spawn point is empty.
    supplyKnife();
}

void ZozevAduGamePlayManager::setupGame() {
    // A setup still waiting for the pack is dropped here; otherwise it could place a second log
    // later.
    setup_.stop();
    setup_ = run(spawnCircle());
}

void ZozevAduGamePlayManager::GameSetupFun() {
    showOffer(false);
    setupGame();
}

void ZozevAduGamePlayManager::setupGameAfterAds() {
    ThreadDispatcher::Enqueue(callback(*this, &ZozevAduGamePlayManager::setupGame));
}

void ZozevAduGamePlayManager::goToStage(int stage) {
    // Past stage 100 play returns to 51, and anything below 1 becomes 1. Stages count from 1 and
    // both indices from 0, so stage levelsPerGroup is the last of group 0 and the one after it
    // opens group 1.
    state->stage = stage > lastStage ? repeatFromStage : std::max(stage, 1);
    groupIndex = (state->stage - 1) / levelsPerGroup;
    indexInsideGroup = (state->stage - 1) % levelsPerGroup;
}

Routine ZozevAduGamePlayManager::spawnCircle() {
    clearTable();
    // NextLevel() and ThroughSelectionScreen() write the stage directly, so it is brought into
    // range here and the indices are worked out anew.
    goToStage(state->stage);
    state->SarverDataNotFound = false;
    // Logs listed in LocalLvl do not need the pack, so their stages start without waiting for it.
    const bool isLocal = std::ranges::count(LocalLvl, entry().log) > 0;
    if (!isLocal) co_await PlayAssetsDeliveryManager::Instance->EnsureLoaded(packName, packPatience);

    tempCircle = instantiate(isLocal ? addressableLog() : packedLog(), circleSpawnPoint);
    currentCircle = tempCircle->require<KnifeCircle>();
    // Labels and reports follow the choice of log, because a fallback may have moved the game to
    // another stage.
    UpdateLable();
    report("Start");
    AdjustTrackingManager->LevelStartEvent();
    growLog();
    KnifeCounters->setUpCounter(entry().knives);
    // The count returns to zero before the first supply, as GenerateKnife() compares it with the
    // number of knives the log allows.
    totalSpawnKnife = 0;
    supplyKnife();
    if (AppConstants->SelectionOnZozevAdu) loadSelection();
}

Template ZozevAduGamePlayManager::packedLog() {
    if (!bundle()) {
        state->SarverDataNotFound = GameManager::Instance->ZozevAduSequenceName == "Sequence1";
        log::info("Zentil_bundle Not Found ZozevAdu: ");
        return addressableLog();
    }
    levelAddress = addressOf(entry().log);
    if (Template packed = bundle()->load(levelAddress)) return packed;
    // The pack is there but lacks this log, so play jumps to the first stage of a randomly chosen
    // group; group 0 gives stage 1.
    goToStage(1 + levelsPerGroup * dice().range(0, groupsWithoutPack));
    return addressableLog();
}

Template ZozevAduGamePlayManager::addressableLog() {
    levelAddress = addressOf(stageEntry(groupIndex, indexInsideGroup, state->SarverDataNotFound).log);
    if (Template found = templates::find(levelAddress)) return found;
    // The built-in prefabs are the last resort, taken by stage number. With 20 of them, stage 23
    // goes back to stage 1 and uses the first.
    if (state->stage > std::ssize(circlePrefabs)) goToStage(1);
    return circlePrefabs[state->stage - 1];
}

void ZozevAduGamePlayManager::growLog() {
    const float width = ZozevAduGameManager::ScreenWidth();
    const float wideShare = width < wideScreen ? circleWidthByScreenMiddleWith : circleWidthByScreenMoreWith;
    // Below 4.5 the narrow share applies, from 4.5 up to 6 the middle one, and from 6 the wide
    // one.
    const float share = width < narrowScreen ? circleWidthByScreen : wideShare;
    // Makes the log a fixed share of the screen's width: a share of 0.5 on a screen 6 wide, with a
    // sprite 4 wide, gives a scale of 0.75.
    const float scale = width * share / tempCircle->require<SpriteRenderer>().drawnSize().x;
    tween::scale(tempCircle, scale, 0.3f).from(0.2f).ease(Ease::OutCubic).unscaled();
}

void ZozevAduGamePlayManager::clearTable() {
    // The supply stops first, so that emptying the spawn point below does not let a waiting
    // GenerateKnife() bring out a knife for the old log.
    supply_.stop();
    if (currentCircle) currentCircle->destroyMeAndAllKnives();
    UnloadLevel();
    KnifeSpawnPoint->destroyChildren();
    currentKnife = {};
    state->isGameOver = false;
}

void ZozevAduGamePlayManager::UnloadLevel() {
    if (tempCircle) tempCircle->destroy();
    tempCircle = {};
    currentCircle = {};
}

bool ZozevAduGamePlayManager::holdsKnife() const {
    return currentKnife && !currentKnife->isFire;
}

void ZozevAduGamePlayManager::supplyKnife() {
    supply_.stop();
    supply_ = run(GenerateKnife());
}

Routine ZozevAduGamePlayManager::GenerateKnife() {
    co_await until([this] { return KnifeSpawnPoint->childCount() == 0; });
    // Checked after the wait, since the log may have gone or the game ended meanwhile. With 7
    // knives allowed, the request after the seventh ends here.
    if (!currentCircle || totalSpawnKnife >= currentCircle->totalKnife || state->isGameOver) co_return;
    ++totalSpawnKnife;
    Object& knife = instantiate(state->selectedKnifePrefab ? state->selectedKnifePrefab : knifePrefab, KnifeSpawnPoint);
    currentKnife = knife.setName("Knife" + std::to_string(totalSpawnKnife)).require<KnifeKnife>();
    // Scales the knife to a fixed share of the screen's height, measured on its first sprite.
    knife.setScale(ZozevAduGameManager::ScreenHeight() * knifeHeightByScreen / currentKnife->MySp[0]->drawnSize().y);
    tween::localMoveY(knife, 0, 0.1f).from(-2.f);
    currentKnife->ActiveRandomCracks();
    currentKnife->Particel->setActive(true);
}

void ZozevAduGamePlayManager::UpdateLable() {
    const bool boss = isBossStage(state->stage);
    const int dots = static_cast<int>(stageIcons.size());
    lblScore->setNumber(state->score);
    lblStage->setText(boss ? "Boss" : "STAGE " + std::to_string(state->stage));
    for (int dot = 0; dot < dots; ++dot) {
        // A boss stage shows only the last dot, lit. Other stages show them all and light stage %
        // dots from the left: with five dots, stage 7 lights two.
        stageIcons[dot]->object().setActive(!boss || dot == dots - 1);
        stageIcons[dot]->setColor(boss || dot < state->stage % dots ? stageIconActiveColor : stageIconNormalColor);
    }
}

void ZozevAduGamePlayManager::NextLevel() {
    showOffer(false);
    clearTable();
    // Reported before the stage number goes up, because report() reads the current stage.
    report("Compelete");
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
    // won keeps the finished stage while the state already names the next, so both sides of a boss
    // fight can be told apart.
    const int won = state->stage++;
    if (isBossStage(won)) {
        run(OnBossFightEnd());
    } else if (isBossStage(state->stage)) {
        run(OnBossFightStart());
    } else {
        // Setup is not started here: the request names what follows the ad, and
        // setupGameAfterAds() listens on the hook for the next stage.
        GameManager::Instance->ShowInterStatialAds(
            {.then = AfterAd::ZozevAduNextStage, .raw = "nextLevel", .placement = gameName});
    }
}

// Both arguments are taken by value, so they stay alive across the wait. The list of voices must
// not be empty.
Routine ZozevAduGamePlayManager::announce(Ref<Object> view, std::vector<AudioClip> voices) {
    view->setActive(true);
    KnifeSoundManager::instance->PlaySingle(voices.at(dice().range(0, static_cast<int>(voices.size()) - 1)));
    co_await seconds(announcementSeconds);
    view->setActive(false);
}

Routine ZozevAduGamePlayManager::OnBossFightStart() {
    if (CanNewThemeThisOne) {
        co_await announce(bossFightStart, bossFightStartSounds);
    } else {
        co_await nextFrame();
    }
    setupGame();
}

Routine ZozevAduGamePlayManager::OnBossFightEnd() {
    if (!CanNewThemeThisOne) {
        setupGame();
        co_return;
    }
    co_await announce(bossFightEnd, bossFightEndSounds);
    const bool wanted = AppConstants->TransitionZozevAdu && entry().transition != "none";
    // The panel is loaded once and kept. If loading fails, the stage is set up without a
    // transition and the next boss win tries again.
    if (wanted && !TranstionObject) TranstionObject = loadPanel(transitionAsset, *TransitionHolds);
    if (!wanted || !TranstionObject) {
        GameSetupFun();
        co_return;
    }
    TranstionObject->setActive(true);
    co_await seconds(transitionLead);
    // Setup runs as its own routine, so the panel stays up for the two seconds of the tail while
    // the new log appears behind it.
    GameSetupFun();
    co_await seconds(transitionTail);
    TranstionObject->setActive(false);
}

void ZozevAduGamePlayManager::GameOver() {
    state->isGameOver = true;
    currentShowingAdsPopup = run(countDownOffer());
}

Routine ZozevAduGamePlayManager::countDownOffer() {
    showGameOverPopup();
    showOffer(true);
    setOfferOpen(true);
    adSocreLbl->setNumber(state->score);
    KnifeSoundManager::instance->PlayTimerSound();
    for (int left = offerSteps; left >= 0; --left) {
        // The ring empties from 1 to 0; at left = 50 it is half full, after about five seconds.
        adTimerImage->setFillAmount(static_cast<float>(left) / offerSteps);
        co_await seconds(offerStepSeconds);
    }
    CancleAdsShow();
}

void ZozevAduGamePlayManager::showGameOverPopup() {
    KnifeSoundManager::instance->PlaySingle(gameOverSfx);
    gameOverSocreLbl->setNumber(state->score);
    gameOverStageLbl->setText("STAGE " + std::to_string(state->stage));
    // Equalling the high score also counts as a new best.
    const bool isBest = state->score >= ZozevAduGameManager::HighScore();
    if (isBest) ZozevAduGameManager::setHighScore(state->score);
    newBestScore->setActive(isBest);
    report("GameOver");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "collision");
}

void ZozevAduGamePlayManager::showOffer(bool shown) {
    adsShowView->setActive(shown);
    adsShowViewBg->setActive(shown);
    TopHeaderUi->setActive(!shown);
    // Hiding also ends the countdown and its sound, so an offer that was closed by a new setup
    // cannot run out later.
    if (shown) return;
    currentShowingAdsPopup.stop();
    KnifeSoundManager::instance->StopTimerSound();
}

void ZozevAduGamePlayManager::setOfferOpen(bool open) {
    continueOffer->interactable = open;
    continueOffer->setAlpha(open ? 1 : 0.4f);
}

// Ends the countdown but leaves the view up, so the offer does not expire while the ad is on;
// AdShowSucessfully() hides it.
void ZozevAduGamePlayManager::OnShowAds() {
    KnifeSoundManager::instance->StopTimerSound();
    KnifeSoundManager::instance->PlaybtnSfx();
    currentShowingAdsPopup.stop();
}

void ZozevAduGamePlayManager::CancleAdsShow() {
    OnShowAds();
    setOfferOpen(false);
}

void ZozevAduGamePlayManager::AdShowSucessfully() {
    // The reward may arrive after the player has chosen to replay.
    if (!state->isGameOver) return;
    showOffer(false);
    // Gives one knife back. A stage lost on its seventh and last knife drops from 7 to 6, so
    // supplyKnife() can hand out another; the game over flag must be cleared before that call.
    --totalSpawnKnife;
    state->isGameOver = false;
    KnifeCounters->setHitedKnife(totalSpawnKnife);
    if (!holdsKnife()) supplyKnife();
}

void ZozevAduGamePlayManager::RestartGameOnSameLvl() {
    GameSetupFun();
}

void ZozevAduGamePlayManager::RestartGame() {
    KnifeSoundManager::instance->PlaybtnSfx();
    scenes::reload();
}

void ZozevAduGamePlayManager::ThroughSelectionScreen(int stage) {
    state->stage = stage;
    GameSetupFun();
    showSelection(false);
}

// Tries to load the panel until it succeeds and then keeps it. The button that opens it appears
// only once the panel exists.
bool ZozevAduGamePlayManager::loadSelection() {
    if (!SelectionPrefabe) SelectionPrefabe = loadPanel(selectionAsset, *SelectionHolds);
    if (!SelectionPrefabe) return false;
    SelectionBtn->setActive(true);
    return true;
}

void ZozevAduGamePlayManager::showSelection(bool shown) {
    if (!SelectionPrefabe) return;
    for (const auto& part : {SelectionHolds, SelectionPrefabe, SelectionBtnBack}) part->setActive(shown);
}

void ZozevAduGamePlayManager::SelectionPanalOpen() {
    SoundManager::Instance->PlayButtonClickSound();
    if (loadSelection()) showSelection(true);
}

void ZozevAduGamePlayManager::SelectionPanalClose() {
    SoundManager::Instance->PlayButtonClickSound();
    showSelection(false);
}

void ZozevAduGamePlayManager::HideRewardBar() {
    SoundManager::Instance->PlayButtonClickSound();
    // Read before the button is hidden, since its visibility tells which way the bar should slide.
    // The button for the new position appears when the slide ends.
    const bool tucking = RightBarBtn->activeSelf();
    RightBarBtn->setActive(false);
    tween::anchoredMoveX(KnifeBarRect, tucking ? barTuckedAway : barOut, 0.15f)
        .ease(Ease::Linear)
        .owner(*this)
        .onComplete([this, tucking] {
            RightBarBtn->setActive(!tucking);
            LeftbarBtn->setActive(tucking);
        });
}

void ZozevAduGamePlayManager::SetKnifeOnReward(int skin) {
    storeSkin(skin);
    // A knife in hand changes its look at once, while one already thrown keeps the old one.
    if (holdsKnife()) currentKnife->SetCurrentImage(skin);
    KnifeCounters->ActiveCurrentKnife();
    sendGameEvent(gameName, GameManager::Instance->ZozevAduSequenceName, state->stage, "getKnifeWithReward", skin);
    FirebaseInitialize::LogEventGame("ZozevAdu_getKnifeWithReward_" + std::to_string(skin));
}

void ZozevAduGamePlayManager::AppliedBg(const Sprite& picture) {
    background->sprite = picture;
    for (const auto& view : {bossFightStart, bossFightEnd}) view->require<Image>().setSprite(picture);
}

void ZozevAduGamePlayManager::CamVibrate() {
    Camshake->ZoomAndShake();
}

void ZozevAduGamePlayManager::cheer() {
    constexpr std::array words{"Nice!", "Sharp!", "Great!", "Superb!", "Smashed!"};
    // The word follows the place in the group, so its first stage gives "Nice!". The index must
    // stay within the five words.
    kit::praise(words[indexInsideGroup]);
    if (isBossStage(state->stage)) kit::celebrate();
}

} // namespace fb::zozev_adu

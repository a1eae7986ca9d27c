/*
 * Keeps one play going: makes fruits, scores merges and handles the game over. Merges and upgrades
 * come in through InstantiateFruitSpot and addScore, while the dropper draws on InstantiateFruit.
 * The first game over offers a last chance, which thins out the container and resumes; the next
 * one is final.
 */
#include "games/board/fruit_merge/game_manager.hpp"

#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::fruit_merge {
namespace {

constexpr int firstLargeKind = 5;
constexpr int firstPraisedKind = 7;
constexpr int smallMergeMilliseconds = 45;
constexpr int largeMergeMilliseconds = 55;
constexpr int removalMilliseconds = 40;
constexpr float removalInterval = 0.05f;
constexpr float hopHeight = 0.1f;
constexpr float hopTime = 0.12f;
// One for each kind from firstPraisedKind to the largest, 7 to 10; at() throws if kinds are added
// without praises.
constexpr std::array praises{"Juicy!", "Sweet!", "Amazing!", "Melon-tastic!"};

/// A merge scores as many points as the number of the kind that it makes.
void cheer(Vec2 position, int kind) {
    kit::floatText(Vec3{position, 0}, fmt::format("+{}", kind));
    if (kind >= firstPraisedKind) kit::praise(praises.at(kind - firstPraisedKind), kit::amber, {0, 160});
    if (kind == largestKind) kit::celebrate();
}

} // namespace

void FruitMergGameManager::awake() {
    if (!Instance) Instance = this;
}

void FruitMergGameManager::start() {
    run(FromStartCaller());
    // Cleared so that this play gets its last chance; ShowGameoverFun sets it.
    GameManager::Instance->FruitMergFirtTime = false;
    sendGameEvent(gameName, "Start");
    AdjustTrackingManager->Level = 0;
    AdjustTrackingManager->LevelStartEvent();
    if (scenes::activeName() == "FruitMerg") {
        GameUiController::Ins->HomeBtn->setActive(true);
        GameUiController::Ins->nextGame->setActive(true);
    }
}

FruitMergFruit& FruitMergGameManager::InstantiateFruit(Vec2 position, bool newItem) {
    if (newItem) MoveUpItems();
    // The head of the queue is read but not removed, so two calls with no MoveUpItems between them
    // make the same kind.
    newSpownFruit = instantiate(fruitPrefabs.at(spownFruits.at(0)), {position, 0});
    auto& fruit = newSpownFruit->require<FruitMergFruit>();
    fruit.CanScale = true;
    return fruit;
}

void FruitMergGameManager::InstantiateFruitSpot(Vec2 position, int id) {
    auto& fruit = instantiate(fruitPrefabs.at(id), {position, 0}).require<FruitMergFruit>();
    splash(id, position);
    fruit.MySprite->sprite = FruitOpenFaceSp.at(id);
    tween::localMoveY(fruit, position.y + hopHeight, hopTime).ease(Ease::Linear);
    // Added at the back, which keeps the list oldest first for removeOldest.
    fruitMergFruits.emplace_back(fruit);

    // Fruits can still merge after the game over; that scores, but is not cheered.
    if (!IsgameOver) cheer(position, id);
}

void FruitMergGameManager::addScore(int id, bool callingDiff) {
    if (GameManager::Instance->Sound == 0) {
        const bool large = id >= firstLargeKind;
        if (callingDiff)
            GameUiController::Ins->TapVibrateCustom(large ? largeMergeMilliseconds : smallMergeMilliseconds);
        playOnFreeSource(callingDiff ? FruitMergClip[large] : FruitMergClip2);
    }
    // Merging two of kind 0 gives 1 point, two of kind 9 give 10. removeOldest passes 1, so each
    // removal gives 2.
    if (id >= 0 && id <= largestKind) score += id + 1;
    scoreText->setNumber(score);
    kit::bump(scoreText);
    for (const Ref<Text>& text : finalScores) text->setNumber(score);
}

void FruitMergGameManager::playOnFreeSource(const AudioClip& clip) {
    const auto free = std::ranges::find_if(MyAudio, [](const auto& source) { return !source->isPlaying(); });
    // With every source busy, the one used last takes this clip as well.
    if (free != MyAudio.end()) MyAudoCurrent = *free;
    MyAudoCurrent->playOneShot(clip);
}

void FruitMergGameManager::splash(int id, Vec2 position) {
    Particle.at(id)->object().setPosition(position);
    Particle.at(id)->play();
}

void FruitMergGameManager::CleanUpNullFruits() {
    std::erase(fruitMergFruits, nullptr);
}

Routine FruitMergGameManager::removeOldest(std::size_t count) {
    // Walks a copy, because a merge during a wait can add to fruitMergFruits and invalidate its
    // iterators. A fruit that merges away meanwhile is skipped, so fewer than count may go.
    std::vector<Ref<FruitMergFruit>> oldest = fruitMergFruits;
    oldest.resize(std::min(count, oldest.size()));
    for (const Ref<FruitMergFruit>& fruit : oldest) {
        if (!fruit) continue;
        addScore(1, false);
        GameUiController::Ins->TapVibrateCustom(removalMilliseconds);
        splash(fruit->id, fruit->object().position());
        fruit->object().destroy();
        co_await seconds(removalInterval);
    }
}

void FruitMergGameManager::ShowGameoverFun() {
    // Several fruits can report the end; CallingOnce lets the first through and stays set until
    // CleanFruitFromSect2 has removed its fruits.
    if (std::exchange(CallingOnce, true)) return;
    GameUiController::Ins->TapPeekVibrate();
    SoundManager::Instance->GameOverFruitMerg();

    const bool lastChanceSpent = std::exchange(GameManager::Instance->FruitMergFirtTime, true);
    (lastChanceSpent ? GameOverPanal : LastChangePananl)->setActive(true);
    if (lastChanceSpent) AdjustTrackingManager->LevelFinishedFailEvent(1, "out_of_moves");
}

void FruitMergGameManager::LastChangeBtnFunCaller() {
    // A top-bar check that ran out now would end the game again, with no panel to show for it.
    for (const Ref<FruitMergFruit>& fruit : fruitMergFruits) {
        if (fruit) fruit->stopRoutines();
    }
    CanDragFruit = false;
    // Takes the trigger away with the line, so no fruit is judged until CleanFruitFromSect2 shows
    // it again.
    SquireLine->setActive(false);
    // Must be false before SpawnNewFruit runs, which makes nothing while the game is over.
    IsgameOver = false;
    LastChangePananl->setActive(false);
    if (newSpownFruit) newSpownFruit->destroy();
    run(CleanFruitFromSect2());
    ++AdjustTrackingManager->PlayOnCount;
}

Routine FruitMergGameManager::CleanFruitFromSect2() {
    CleanUpNullFruits();
    const std::size_t count = fruitMergFruits.size();
    const bool few = count < manyFruits;
    // 5 fruits lose 3, 13 lose 10 and 20 lose 15, as the division rounds down.
    co_await removeOldest(few ? fewestRemoved : count * 10 / 13);
    CallingOnce = false;
    co_await seconds(few ? 1.f : 1.5f);
    fruitMergDropper->SpawnNewFruit();
    co_await seconds(few ? 0.3f : 0.5f);
    CanDragFruit = true;
    co_await seconds(2);
    SquireLine->setActive(true);
}

void FruitMergGameManager::replay(const char* step) {
    SoundManager::Instance->PlayButtonClickSound();
    sendGameEvent(gameName, step);
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::Countdown, .then = AfterAd::Reload, .placement = gameName});
}

} // namespace fb::fruit_merge

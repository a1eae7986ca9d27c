/*
 * Carries the player from level to level through one stored number. The controller builds the
 * board for that number when the scene starts; the board's verdict goes to LevelWinOrLoose, which
 * raises the number on a win and opens the game-over panel on a loss. The next board appears by
 * loading the scene again, so the number must be stored before that. The parts reach one another
 * through static instances, which their awake() fills in and which have to be there before the
 * first level is built.
 */
#include "games/line_puzzles/emoji_puzzle/flow.hpp"

#include "engine/settings/settings.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/text.hpp"
#include "games/line_puzzles/emoji_puzzle/board.hpp"
#include "games/line_puzzles/emoji_puzzle/sound_manager.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::emoji_puzzle {
namespace {

constexpr const char* eventName = "EmojiPuzzle";
constexpr int highestLevel = 999'999'999;
constexpr float verdictSoundDelay = 0.2f;
constexpr float nextLevelDelay = 1.5f;
constexpr float gameOverDelay = 1;
/// As long as a hinted pair takes to light up.
constexpr float hintShowSeconds = 0.5f;
const Vec2 boardPosition{0, 123};

/// Tells whether this one is the first.
template <class T>
bool rememberFirst(Ref<T>& first, T& candidate) {
    // A later candidate leaves the first in place and gets false. Only EmojiPuzzleGameManager acts
    // on that, by destroying its own object.
    if (!first) first = candidate;
    return first.get() == &candidate;
}

void sendEvents(const char* step, const char* gameStep) {
    // For level 4 the start step gives Level_4Start and EmojiP_L_4_S, so a separator has to come
    // with the step itself. The number is that of the level on screen, not the stored one.
    const std::string level = std::to_string(puzzleGameController::instance->currentLevel);
    sendGameEvent(eventName, "Level_" + level + step);
    FirebaseInitialize::LogEventGame("EmojiP_L_" + level + gameStep);
}

AdjustTracking& report(const char* step, const char* gameStep) {
    sendEvents(step, gameStep);
    AdjustTrackingManager->Level = puzzleGameController::instance->currentLevel;
    return *AdjustTrackingManager;
}

void reloadThroughAd(const char* reason) {
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::LoadingScreen, .then = AfterAd::Reload, .raw = reason, .placement = eventName});
}

EmojiPuzzleSoundManager& sounds() {
    return *EmojiPuzzleSoundManager::Instance;
}

} // namespace

int storedLevel() {
    // The ceiling leaves room for the + 1 in advanceStoredLevel(), and a negative stored value
    // counts as the first level.
    return std::clamp(settings::getInt(levelKey), 0, highestLevel);
}

void advanceStoredLevel() {
    settings::setInt(levelKey, storedLevel() + 1);
}

void puzzleGameController::awake() {
    rememberFirst(instance, *this);
}

void puzzleGameController::instantiateTheLevel() {
    const int last = static_cast<int>(myLevels.size()) - 1;
    // Needs at least one level, or the clamp's upper bound would be -1. With 40 levels and a limit
    // of 30, a stored 39 plays 39, but 40 and beyond play 29; with 20 levels the repeated one is
    // capped at 19.
    const int repeated = std::clamp(EmojiPuzzleGameManager::Instance->LimitEndLvlLoaderValue - 1, 0, last);
    currentLevel = storedLevel() <= last ? storedLevel() : repeated;
    levelText->setText("LEVEL " + std::to_string(currentLevel));

    instantiateLevel = instantiate(myLevels[currentLevel], levelsParent);
    if (instantiateLevel->hasRect()) {
        instantiateLevel->rect().setAnchoredPosition(boardPosition);
    } else {
        instantiateLevel->setPosition(Vec3{0});
    }
    // Stays empty on a two-picture board, which is how hint_rewardFun() tells the two kinds apart.
    puzzleEmojiLevelOBJ = instantiateLevel->setScale(1).setActive(true).get<PuzzleEmojiLevel>();
    EmojiPuzzleHud::instance->skipBtn->setActive(storedLevel() > 0);
    // Comes after currentLevel is set, since the events read it.
    report("Start", "_S").LevelStartEvent();
}

void puzzleGameController::hintOptionInEmojiPuzzle() const {
    for (const Ref<Cell>& left : puzzleEmojiLevelOBJ->leftGridItems) {
        // A left cell with a wrong link counts as linked and is passed over. The right cell is not
        // checked, so it may light up while linked elsewhere. With every left cell linked nothing
        // happens.
        if (left->toObject) continue;
        for (const Ref<Cell>& right : puzzleEmojiLevelOBJ->rightGridItems) {
            if (right->serialNumber != left->serialNumber) continue;
            left->showHint();
            right->showHint();
            return;
        }
    }
}

void LevelWinOrLoose::awake() {
    rememberFirst(Instance, *this);
}

void LevelWinOrLoose::LevelWinCallerFromMiniGames(std::string name, bool isWin) {
    MinigameName = std::move(name);
    IsWinOrLose = isWin;
    run(isWin ? win() : lose());
}

Routine LevelWinOrLoose::win() {
    sounds().PlaySuccess(0);
    // Stored before the wait, so the win is kept even if the player leaves during the 1.5 seconds.
    // The report below still names the level just won, because it reads currentLevel.
    advanceStoredLevel();
    // The next level is stored already, so a skip from here on would pass over one that was never seen.
    EmojiPuzzleHud::instance->skipBtn->setActive(false);
    EmojiPuzzleHud::instance->hintBtn->setActive(false);
    report("Win", "_Win").LevelFinishedSuccessEventResonwin(0);
    sounds().PlayLevelWinSound(verdictSoundDelay);
    co_await seconds(nextLevelDelay);
    reloadThroughAd("nextLevel");
}

Routine LevelWinOrLoose::lose() {
    sounds().PlayFailed(0);
    co_await seconds(gameOverDelay);
    sounds().PlaylevelFailedSound(verdictSoundDelay);
    settings::setInt("isGameOverHappens", 1);
    report("Failed", "_Failed").LevelFinishedFailEvent(0, "out_of_moves");
    GameOverPanal->setActive(true);
}

void LevelWinOrLoose::RestartFun() const {
    sounds().PlayButtonClickSound();
    disablePopups();
    reloadThroughAd("retry");
}

void LevelWinOrLoose::SkipFun() const {
    sounds().PlayButtonClickSound();
    EmojiPuzzleHud::instance->callBack_globalSkipBtnFun();
}

void LevelWinOrLoose::NextlvelFun() const {
    sounds().PlayButtonClickSound();
    scenes::reload();
    disablePopups();
}

void LevelWinOrLoose::switchTheScene() const {
    scenes::load(sceneName);
    disablePopups();
}

void LevelWinOrLoose::UnloadAdditiveScene(std::string_view name) const {
    if (scenes::activeName() == name) scenes::root().destroyChildren();
}

void EmojiPuzzleHud::awake() {
    rememberFirst(instance, *this);
}

void EmojiPuzzleHud::start() {
    if (storedLevel() > 0) {
        kit::show(hintBtn);
        skipBtn->setActive(true);
    }
    levelText->setText("LEVEL " + std::to_string(storedLevel() + 1));
}

void EmojiPuzzleHud::hint_rewardFun() const {
    // One hint a press: the pair lights up over half a second, and a second tap meanwhile would only light it again.
    ui::changeScreenFor(hintShowSeconds);
    sendEvents("Hint_Used", "_Hint_Used");
    const puzzleGameController& controller = *puzzleGameController::instance;
    if (controller.puzzleEmojiLevelOBJ) {
        controller.hintOptionInEmojiPuzzle();
    } else {
        controller.instantiateLevel->require<PuzzleEmojiLevelTwoPicMatch>().ShowHint();
    }
}

void EmojiPuzzleHud::callBack_globalSkipBtnFun() const {
    report("Skiped", "Skiped").LevelFinishedExitWithreason(0, "skip");
    // Must come before the load, as the new scene's controller reads the stored level in its
    // start().
    advanceStoredLevel();
    scenes::load(sceneName);
}

void EmojiPuzzleGameManager::awake() {
    if (!rememberFirst(Instance, *this)) object().destroy();
}

void EmojiPuzzleCanvas::awake() {
    rememberFirst(instance, *this);
}

} // namespace fb::emoji_puzzle

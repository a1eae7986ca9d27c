/*
 * Runs the turns of a match between the player and the computer. A touch on a free cell marks it
 * and writes the move into the grid, then the result is checked. If play goes on, the computer
 * answers after a pause, the result is checked again, and the turn returns after a further delay.
 * Wins and losses are counted in memory first and join the stored tally only through the next
 * button.
 */
#include "games/board/tic_tac_toe/match.hpp"

#include "engine/settings/settings.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::tic_tac_toe {
namespace {

constexpr const char* gameName = "TictacToe";
constexpr const char* winsKey = "wins";
constexpr const char* lossesKey = "loses";
constexpr float thinkingTime = 0.5f;
constexpr float avatarSwitchDelay = 0.4f;
constexpr float handOverDelay = 0.1f;
constexpr int buzzMilliseconds = 50;

int soundTheme() {
    return GameManager::Instance->TicTacToeTheme;
}

std::string themeName(int theme) {
    return "Theme_" + std::to_string(theme);
}

int tally(const char* key) {
    return settings::getCount(key);
}

} // namespace

void TicTacToeBoxHit::onTouchDown() {
    // CanClick is true for a taken cell, so it blocks the touch, while CanTurnOn blocks touches
    // during the computer's turn.
    if (GameManager::Instance->StopPlay || CanClick || !Script->CanTurnOn) return;
    SoundManager::Instance->payTictacToeMarkAppreSound(soundTheme());
    GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
    CanClick = true;
    Script->SpawnNew(square_index, *CircleAnim);
}

void TicTacToeScripts::awake() {
    const bool starsFirst = AppConstants->TictactoeThemeSwitch;
    // Written only when no theme is stored, so a choice made earlier stays.
    if (!settings::has(themeKey)) settings::setInt(themeKey, starsFirst ? StarTheme : PlainTheme);
    RewardPanalOfTheme[starsFirst ? 1 : 0]->setActive(true);
    TurnBasedActiveAlpha(0);
    PlayerText->setNumber(tally(winsKey));
    AiText->setNumber(tally(lossesKey));
}

void TicTacToeScripts::start() {
    ThemeChanges(storedTheme());
    const int playCount = GameManager::Instance->TicTacToePlayCount;
    // A count outside the schedule leaves the depth as it was, 0 by default. The second match,
    // with count 1, searches to depth 4.
    if (playCount >= 0 && playCount < std::ssize(depthSchedule)) difficulty = depthSchedule[playCount];
    sendGameEvent(gameName, themeName(ThemeIndux), "Start");
    AdjustTrackingManager->Level = ThemeIndux;
    AdjustTrackingManager->LevelStartEvent();
}

// Frees the cells, hides the marks placed so far and empties the grid. All three must go together,
// or the picture and the rules would disagree.
void TicTacToeScripts::initiateGame() {
    for (const Ref<TicTacToeBoxHit>& box : ticTacToeBoxes) box->CanClick = false;
    for (const Ref<Animator>& cross : crossAnim) cross->setInt(crossParameter, MarkHidden);
    for (const Ref<Animator>& circle : CircleAnim) circle->setInt(circleParameter, MarkHidden);
    board = resetBoard();
}

void TicTacToeScripts::SpawnNew(int square_index, Animator& circle) {
    if (!clicksActive) return;
    circle.object().setActive(true);
    circle.setInt(circleParameter, MarkShown);
    CircleAnim.emplace_back(circle);
    playInPlace(square_index);
}

void TicTacToeScripts::playInPlace(int square_index) {
    // Squares count from 1: square 6 gives 5 / 3 = 1 and 5 % 3 = 2, the last cell of the middle
    // row.
    board[(square_index - 1) / 3][(square_index - 1) % 3] = gameObject.getPlayer();
    const bool won = checkWinner();
    CanTurnOn = false;
    // The computer moves only if the player hasn't won and a cell is free. The turn stays closed
    // until ChangeTurn opens it.
    if (!won && isThereMovesLeft(board, gameObject)) run(BotPlay());
}

bool TicTacToeScripts::checkWinner() {
    // A positive score is a line for the computer, a negative one a line for the player. Lines are
    // tested before the full board, so a win with the last mark isn't taken for a draw.
    const int score = winConditions(board, gameObject);
    if (score > 0) {
        run(showPanel(ComputerWon));
        ++LoseIndux;
    } else if (score < 0) {
        run(showPanel(PlayerWon));
        ++winindux;
    } else if (!isThereMovesLeft(board, gameObject)) {
        run(showPanel(Drawn));
    }
    return score < 0;
}

Routine TicTacToeScripts::BotPlay() {
    co_await seconds(thinkingTime);
    TurnBasedActiveAlpha(1);
    botPlay();
    checkWinner();
}

void TicTacToeScripts::botPlay() {
    const Move move = findBestMove(board, gameObject, difficulty);
    board[move.row][move.col] = gameObject.getBot();
    renderObject(move);
}

void TicTacToeScripts::renderObject(Move move) {
    SoundManager::Instance->payTictacToeCrossSound(soundTheme());
    // The inverse of the player's mapping, but from 0: row 2 and column 1 give index 7, which is
    // square 8.
    TicTacToeBoxHit& box = *ticTacToeBoxes[move.row * 3 + move.col];
    box.CrossAnim->object().setActive(true);
    box.CrossAnim->setInt(crossParameter, MarkShown);
    // Closes the cell to touches, as the player's own move does.
    box.CanClick = true;
    crossAnim.push_back(box.CrossAnim);
    run(ChangeTurn());
}

// The avatar switches 0.4 seconds after the computer's mark, and touches count again 0.1 seconds
// later.
Routine TicTacToeScripts::ChangeTurn() {
    co_await seconds(avatarSwitchDelay);
    TurnBasedActiveAlpha(0);
    co_await seconds(handOverDelay);
    CanTurnOn = true;
}

void TicTacToeScripts::TurnBasedActiveAlpha(int side) {
    Player->setColor(side == 0 ? ColorFul : ColorHalf);
    Ai->setColor(side == 0 ? ColorHalf : ColorFul);
}

void TicTacToeScripts::ReplayClickFunNext() {
    // The counters are zeroed as they are added, so a second press before the reload adds nothing.
    settings::addInt(lossesKey, std::exchange(LoseIndux, 0));
    settings::addInt(winsKey, std::exchange(winindux, 0));
    replay("NextBtnClick");
}

void TicTacToeScripts::replay(const char* step) {
    report(step);
    SoundManager::Instance->PlayButtonClickSound();
    GameManager::Instance->ShowInterStatialAds({.then = AfterAd::Reload, .placement = gameName});
}

void TicTacToeScripts::HomeBtnFunOnGunFire() {
    GameUiController::Ins->LoadSelectionScreen();
}

void TicTacToeScripts::NextBtnFromGunFire() {
    GameUiController::Ins->OnClickNextGameButton();
    NextBtn->setActive(false);
}

void TicTacToeScripts::report(const char* step) const {
    sendGameEvent(gameName, themeName(ThemeIndux), step);
    // Joins the parts into names such as TictacToe_Theme_0_End.
    FirebaseInitialize::LogEventGame(std::string(gameName) + "_" + themeName(ThemeIndux) + "_" + step);
}

} // namespace fb::tic_tac_toe

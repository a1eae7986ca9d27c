#include "games/board/tic_tac_toe/match.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::tic_tac_toe {
namespace {

constexpr const char* gameName = "TictacToe";
constexpr const char* winsKey = "wins";
constexpr const char* lossesKey = "loses";
/// The search's depth in each match of a run, so that easy and hard ones alternate.
constexpr std::array depthSchedule{0, 4, 0, 6, 4, 0, 6, 0};
constexpr int scheduleLength = static_cast<int>(depthSchedule.size());
constexpr float waitsForTime = 0.035f;
constexpr float hiddenBarX = 1200;
constexpr int buzzMilliseconds = 50;

int soundTheme() {
    return GameManager::Instance->TicTacToeTheme;
}

std::string themeName(int theme) {
    return "Theme_" + std::to_string(theme);
}

int tally(const char* key) {
    return std::max(0, settings::getInt(key));
}

} // namespace

void TicTacToeBoxHit::onTouchDown() {
    if (GameManager::Instance->StopPlay || CanClick || !Script->CanTurnOn) return;
    SoundManager::Instance->payTictacToeMarkAppreSound(soundTheme());
    GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
    CanClick = true;
    Script->SpawnNew(square_index, *CircleAnim);
}

void TicTacToeScripts::awake() {
    const bool starsFirst = AppConstants->TictactoeThemeSwitch;
    if (!settings::has(themeKey)) settings::setInt(themeKey, starsFirst ? StarTheme : PlainTheme);
    RewardPanalOfTheme[starsFirst ? 1 : 0]->setActive(true);
    TurnBasedActiveAlpha(0);
    PlayerText->setNumber(tally(winsKey));
    AiText->setNumber(tally(lossesKey));
}

void TicTacToeScripts::start() {
    ThemeChanges(storedTheme());
    const int playCount = GameManager::Instance->TicTacToePlayCount;
    if (playCount >= 0 && playCount < scheduleLength) difficulty = depthSchedule[playCount];
    sendGameEvent(gameName, themeName(ThemeIndux), "Start");
    AdjustTrackingManager->Level = ThemeIndux;
    AdjustTrackingManager->LevelStartEvent();
}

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
    board[(square_index - 1) / 3][(square_index - 1) % 3] = gameObject.getPlayer();
    const bool won = checkWinner();
    CanTurnOn = false;
    if (!won && isThereMovesLeft(board, gameObject)) run(BotPlay());
}

bool TicTacToeScripts::checkWinner() {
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
    co_await seconds(0.5f);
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
    TicTacToeBoxHit& box = *ticTacToeBoxes[move.row * 3 + move.col];
    box.CrossAnim->object().setActive(true);
    box.CrossAnim->setInt(crossParameter, MarkShown);
    box.CanClick = true;
    crossAnim.push_back(box.CrossAnim);
    run(ChangeTurn());
}

Routine TicTacToeScripts::ChangeTurn() {
    co_await seconds(0.4f);
    TurnBasedActiveAlpha(0);
    co_await seconds(0.1f);
    CanTurnOn = true;
}

void TicTacToeScripts::TurnBasedActiveAlpha(int side) {
    Player->setColor(side == 0 ? ColorFul : ColorHalf);
    Ai->setColor(side == 0 ? ColorHalf : ColorFul);
}

void TicTacToeScripts::ThemeChanges(int indux) {
    ThemeIndux = indux;
    for (const Ref<Image>& image : CircleImage) image->setSprite(circleSp[indux]);
    for (const Ref<Image>& image : CrossImage) image->setSprite(CrossSp[indux]);
    for (const Ref<Image>& image : bottomPanal) image->setSprite(bottomPanalSprite[indux]);
    bg->sprite = bgsprtie[indux];
    RigthBtnImage->setSprite(RigthBtnSprite[indux]);
    Player->setSprite(PlayeSp[indux]);
    Ai->setSprite(AiSp[indux]);
    NextGameBtnImage->setSprite(nextbtnSp[indux]);
    HomeBtnSprite->setSprite(HomeBtnSp[indux]);
    NextGameBtnImageArrow->setSprite(ArrowSp[indux]);
    showOnly(ThemeActive, indux);
    StarParticel->setActive(indux == StarTheme);
    GameManager::Instance->TicTacToeTheme = indux;
    initiateGame();
}

void TicTacToeScripts::ChangeThemeofTictac(int InduxofTheme) {
    SoundManager::Instance->PlayButtonClickSound();
    settings::setInt(themeKey, InduxofTheme);
    ThemeChanges(InduxofTheme);
}

void TicTacToeScripts::HideRewardBar() {
    SoundManager::Instance->PlayButtonClickSound();
    const bool hides = !RightBarBtn->activeSelf();
    (hides ? LeftbarBtn : RightBarBtn)->setActive(false);
    tween::anchoredMoveX(KnifeBarRect, hides ? hiddenBarX : 0, 0.15f)
        .ease(Ease::Linear)
        .onComplete(*this, &TicTacToeScripts::showBarButton, hides);
}

void TicTacToeScripts::showBarButton(bool barIsHidden) {
    RightBarBtn->setActive(barIsHidden);
    LeftbarBtn->setActive(!barIsHidden);
}

Routine TicTacToeScripts::showPanel(int Value) {
    panel->setActive(false);
    WinParticle->setActive(false);
    clicksActive = false;
    co_await seconds(waitsForTime);
    if (Value == PlayerWon) SoundManager::Instance->payTictacToeWinMiniSound(soundTheme());
    reportOutcome(Value);
    WinOrLosePanalTicTacPanal->WinLoseDrawIndux = Value;
    if (Value != Drawn) {
        PlayerCheckWinCondition(Value);
        co_await seconds(1);
    }
    co_await clearMarks();
    co_await seconds(0.01f);
    ShowWinOrLosePanal(Value);
}

void TicTacToeScripts::reportOutcome(int outcome) const {
    report(std::array{"PlayerWin", "AiWin", "Draw"}[outcome]);
    if (outcome == Drawn) return;
    AdjustTrackingManager->Level = ThemeIndux;
    if (outcome == PlayerWon) {
        AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
    } else {
        AdjustTrackingManager->LevelFinishedFailEvent(0, "out_of_moves");
    }
}

void TicTacToeScripts::PlayerCheckWinCondition(int Indux) {
    const auto isMarked = [&](int cell) {
        const TicTacToeBoxHit& box = *ticTacToeBoxes[cell];
        const int state =
            Indux == PlayerWon ? box.CircleAnim->getInt(circleParameter) : box.CrossAnim->getInt(crossParameter);
        return state >= MarkShown;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!std::ranges::all_of(lines[i], isMarked)) continue;
        run(PlayWinAnim(lines[i], Indux, lineImages[i]));
        return;
    }
}

Routine TicTacToeScripts::PlayWinAnim(std::array<int, 3> cells, int WinnerIndux, Ref<Image> line) {
    line->object().setActive(true);
    tween::fill(line, 1, 0.35f).ease(Ease::Linear);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Ref<TicTacToeBoxHit> box = ticTacToeBoxes[cells[i]];
        if (WinnerIndux == PlayerWon) {
            box->CircleAnim->setInt(circleParameter, MarkWinning);
            Particle[i]->object().setPosition(box->object().position());
            Particle[i]->play();
        } else {
            box->CrossAnim->setInt(crossParameter, MarkWinning);
        }
        co_await seconds(waitsForTime);
    }
}

Routine TicTacToeScripts::clearMarks() {
    for (const Ref<Animator>& cross : crossAnim) {
        cross->setInt(crossParameter, MarkHidden);
        co_await seconds(waitsForTime);
    }
    for (const Ref<Animator>& circle : CircleAnim) {
        circle->setInt(circleParameter, MarkHidden);
        co_await seconds(waitsForTime);
    }
}

void TicTacToeScripts::ShowWinOrLosePanal(int isWin) {
    int& playCount = GameManager::Instance->TicTacToePlayCount;
    playCount = (playCount + 1) % scheduleLength;
    SetFillAmountToZero();
    panel->setActive(true);
    if (isWin == PlayerWon) {
        HelperFunctions::Invoke(*this, callback(*this, &TicTacToeScripts::celebrate), 0.5f);
    } else if (isWin == ComputerWon) {
        SoundManager::Instance->payTictacToeLoseound();
        GameUiController::Ins->TapPeekVibrate();
    } else {
        SoundManager::Instance->payTictacToeDrawound();
        GameUiController::Ins->TapNopeVibrate();
    }
}

void TicTacToeScripts::celebrate() {
    SoundManager::Instance->payTictacToeWinSound();
    WinParticle->setActive(true);
}

void TicTacToeScripts::SetFillAmountToZero() {
    for (const Ref<Image>& line : lineImages) line->setFillAmount(0);
}

void TicTacToeScripts::ReplayClickFunNext() {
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
    FirebaseInitialize::LogEventGame(std::string(gameName) + "_" + themeName(ThemeIndux) + "_" + step);
}

} // namespace fb::tic_tac_toe

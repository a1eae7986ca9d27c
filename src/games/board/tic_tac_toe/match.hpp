#pragma once

#include "engine/animation/animator.hpp"
#include "engine/input/handlers.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "games/board/tic_tac_toe/rules.hpp"
#include "games/board/tic_tac_toe/themes.hpp"

namespace fb::tic_tac_toe {

class TicTacToeScripts;

enum class Seed { EMPTY, CROSS, NOUGHT };

/// The search's depth in each match of a run, so that easy and hard ones alternate.
inline constexpr std::array depthSchedule{0, 4, 0, 6, 4, 0, 6, 0};

/// The animator parameters of the two marks, and their values.
inline constexpr const char* circleParameter = "Circle";
inline constexpr const char* crossParameter = "Cross";
enum MarkState { MarkHidden = 1, MarkShown, MarkWinning };

/// One cell, with its two marks.
class TicTacToeBoxHit : public Component, public TouchHandler {
public:
    Ref<TicTacToeScripts> Script;
    /// From 1 to 9, in reading order.
    int square_index = 1;
    Ref<Animator> CrossAnim;
    Ref<Animator> CircleAnim;
    /// Set once the cell is taken.
    bool CanClick = false;

private:
    void onTouchDown() override;
};

/// One match: the turns, the theme, the ending and the buttons. The player has the circles and moves first.
class TicTacToeScripts : public Component {
public:
    void SpawnNew(int square_index, Animator& circle);
    /// Also clears the board.
    void ThemeChanges(int indux);
    void ChangeThemeofTictac(int InduxofTheme);
    /// Slides the theme bar in or out.
    void HideRewardBar();
    void ReplayClickFun() { replay("Replay"); }
    /// The only way in which a result joins the stored tally.
    void ReplayClickFunNext();
    void HomeBtnFunOnGunFire();
    void NextBtnFromGunFire();

    Grid board = resetBoard();
    GameInitializationRules gameObject{u'o', u'x', u'_'};
    Seed turn = Seed::EMPTY;
    int difficulty = 0;
    /// False once the match has ended.
    bool clicksActive = true;
    bool CanTurnOn = true;
    int ThemeIndux = 0;

    std::array<Ref<TicTacToeBoxHit>, 9> ticTacToeBoxes;
    /// One for each of `lines`.
    std::array<Ref<Image>, lines.size()> lineImages;
    std::array<Ref<ParticleSystem>, 3> Particle;
    Ref<Image> Player, Ai;
    /// The avatars' colours, for the side to move and the side that waits.
    Color ColorFul = colors::white;
    Color ColorHalf = colors::white.withAlpha(0.4f);
    Ref<Text> PlayerText, AiText;

    ThemeSprites circleSp, CrossSp, bgsprtie, bottomPanalSprite, RigthBtnSprite;
    ThemeSprites PlayeSp, AiSp, nextbtnSp, HomeBtnSp, ArrowSp;
    std::vector<Ref<Image>> CircleImage, CrossImage, bottomPanal;
    Ref<Backdrop> bg;
    Ref<Image> RigthBtnImage, NextGameBtnImage, HomeBtnSprite, NextGameBtnImageArrow;
    ThemeObjects ThemeActive;
    Ref<Object> StarParticel;
    std::array<Ref<Object>, 2> RewardPanalOfTheme;
    Ref<Object> KnifeBarRect, LeftbarBtn, RightBarBtn;
    Ref<Object> NextBtn;

    Ref<Object> panel;
    Ref<WinOrLosePanalTicTacToe> WinOrLosePanalTicTacPanal;
    Ref<Object> WinParticle;

private:
    void awake() override;
    void start() override;
    void onDisable() override { report("End"); }

    void initiateGame();
    void playInPlace(int square_index);
    /// Starts the ending for any result, and tells whether the player has won.
    bool checkWinner();
    Routine BotPlay();
    void botPlay();
    void renderObject(Move move);
    Routine ChangeTurn();
    /// 0 lights the player's avatar, 1 the computer's.
    void TurnBasedActiveAlpha(int side);

    Routine showPanel(int Value);
    void reportOutcome(int outcome) const;
    void PlayerCheckWinCondition(int Indux);
    Routine PlayWinAnim(std::array<int, 3> cells, int WinnerIndux, Ref<Image> line);
    Routine clearMarks();
    void ShowWinOrLosePanal(int isWin);
    void SetFillAmountToZero();
    void celebrate();
    void showBarButton(bool barIsHidden);
    void replay(const char* step);
    void report(const char* step) const;

    /// The marks in the order in which they were placed.
    std::vector<Ref<Animator>> crossAnim, CircleAnim;
    int winindux = 0;
    int LoseIndux = 0;
};

} // namespace fb::tic_tac_toe

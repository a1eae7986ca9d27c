#pragma once

#include "engine/core/template.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"

namespace fb::four_in_a_row {

inline constexpr const char* playerLayer = "PlayerPieces";
inline constexpr const char* computerLayer = "ComputerPieces";

enum class Piece { Empty, Player, Computer };
enum class Result { Open, PlayerWon, ComputerWon, Draw };

/// A match against a computer that drops at random. The cell of column c and row r lies at (c, -r) in the world.
class GameController : public Component {
public:
    /// The columns that have room.
    std::vector<int> GetPossibleMoves() const;
    bool FieldContainsEmptyCell() const { return !GetPossibleMoves().empty(); }
    /// -1 for a full column.
    int lowestFreeRow(int column) const;
    bool awaitsPlayer() const { return isPlayersTurn && gameObjectTurn && !isDropping && !gameOver; }
    void ContinuePlay();

    int numRows = 6;
    int numColumns = 7;
    int numPiecesToWin = 4;
    bool allowDiagonally = true;
    /// A factor of the falling speed.
    float dropTime = 4;
    std::string playerWonText = "You Won!";
    std::string playerLoseText = "You Lose!";
    std::string drawText = "Draw!";

    Template pieceBlue;
    Template pieceRed;
    Template pieceField;
    Ref<Object> gameObjectField;
    Ref<Text> winningText;
    Ref<ParticleSystem> WinParticle;
    Ref<Object> btnPlayAgain;

    /// By column, then by row from the top.
    std::vector<std::vector<Piece>> field;
    Result WinLoseOrDraw = Result::Open;

private:
    void start() override;
    void update() override;
    Routine CreateField();
    Object& SpawnPiece();
    Routine dropPiece(Ref<Object> piece);
    Routine Won();
    Routine showWinOrLoosepanal();

    Piece mover() const { return isPlayersTurn ? Piece::Player : Piece::Computer; }
    const Template& moversPiece() const { return isPlayersTurn ? pieceBlue : pieceRed; }
    Vec3 hoverAt(float x) const;
    /// Whether a line of the mover's starts at this cell. Its pieces are made to pulse.
    bool markLineFrom(int column, int row) const;

    /// The piece that waits above the board.
    Ref<Object> gameObjectTurn;
    std::vector<Ref<Object>> SpownObject;
    bool isPlayersTurn = true;
    bool isLoading = true;
    bool isDropping = false;
    bool mouseButtonPressed = false;
    bool gameOver = false;
    bool isCheckingForWinner = false;
};

/// Keeps the camera on its object large enough for the board.
class FourInARowCameraSize : public Component {
    void awake() override;
    void lateUpdate() override;

    Ref<Camera> camera_;
};

} // namespace fb::four_in_a_row

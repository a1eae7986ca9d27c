/*
 * Runs a match from the empty board to the result panel. Each frame, update makes sure that a
 * piece waits above the board, then lets the player steer and release it or drops it for the
 * computer. dropPiece records the move in field, animates the fall, waits for Won to search the
 * board and only then passes the turn. The flags isLoading, isDropping and isCheckingForWinner
 * keep these overlapping routines apart. The search uses both field and the pieces' colliders, so
 * the two have to agree.
 */
#include "games/board/four_in_a_row/game_controller.hpp"

#include "engine/core/core.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/queries.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::four_in_a_row {
namespace {

const Vec3 boardAtResult{0.58078f, 2.4843f, 0};
constexpr float boardScaleAtResult = 0.85f;
constexpr float boardMoveTime = 0.35f;
constexpr float openingPause = 0.5f;
constexpr float resultDelay = 0.1f;

void pulse(const Object& piece) {
    kit::breathe(piece.getInChildren<SpriteRenderer>(), -0.3f);
}

} // namespace

void GameController::start() {
    // A line longer than the longer side of the board could never be completed, so the target is
    // capped there.
    numPiecesToWin = std::min(numPiecesToWin, std::max(numColumns, numRows));
    run(CreateField());
    isPlayersTurn = dice().chance(0.5f);
}

Routine GameController::CreateField() {
    btnPlayAgain->setActive(false);
    isLoading = true;
    field.assign(numColumns, std::vector(numRows, Piece::Empty));
    for (int column = 0; column < numColumns; ++column) {
        for (int row = 0; row < numRows; ++row) {
            instantiate(pieceField, Vec3(column, -row, -1), noRotation, gameObjectField);
        }
    }
    // Centres the view on the cells: 7 columns and 6 rows give (3, -2.5).
    Camera::main().object().setPosition(Vec2(numColumns - 1, 1 - numRows) / 2.f);
    co_await seconds(openingPause);
    isLoading = false;
    gameOver = false;
}

void GameController::update() {
    if (isLoading || isCheckingForWinner) return;
    // This takes effect from the next frame. The current pass still runs on and may spawn one more
    // waiting piece, which showWinOrLoosepanal hides through SpownObject.
    if (gameOver) isLoading = true;

    if (!gameObjectTurn) {
        gameObjectTurn = SpawnPiece();
        SpownObject.push_back(gameObjectTurn);
    } else if (isPlayersTurn) {
        gameObjectTurn->setPosition(hoverAt(input::worldPosition().x));
        mouseButtonPressed = input::pressed() && !mouseButtonPressed && !isDropping;
        if (mouseButtonPressed) run(dropPiece(gameObjectTurn));
    } else if (!isDropping) {
        run(dropPiece(gameObjectTurn));
    }
}

Vec3 GameController::hoverAt(float x) const {
    // The clamp keeps the rounded column in dropPiece a valid index into field, wherever the
    // pointer is.
    return {std::clamp(x, 0.f, static_cast<float>(numColumns - 1)), gameObjectField->position().y + 1, 0};
}

Object& GameController::SpawnPiece() {
    float x = input::worldPosition().x;
    const std::vector<int> moves = GetPossibleMoves();
    // The computer's whole choice is made here, when its piece appears; update merely drops it
    // from that column.
    if (!isPlayersTurn && !moves.empty()) x = static_cast<float>(dice().pick(moves));
    return instantiate(moversPiece(), hoverAt(x));
}

int GameController::lowestFreeRow(int column) const {
    // Rows count down from the top, so the search starts at the bottom: with rows 5 and 4 taken it
    // returns 3.
    int row = numRows - 1;
    while (row >= 0 && field[column][row] != Piece::Empty) --row;
    return row;
}

std::vector<int> GameController::GetPossibleMoves() const {
    std::vector<int> columns;
    for (int column = 0; column < numColumns; ++column) {
        if (lowestFreeRow(column) >= 0) columns.push_back(column);
    }
    return columns;
}

Routine GameController::dropPiece(Ref<Object> piece) {
    Vec3 from = piece->position();
    const int column = roundToInt(from.x);
    const int row = lowestFreeRow(column);
    // A full column leaves the turn and the waiting piece as they were, so the player can pick
    // another.
    if (row < 0) co_return;

    isDropping = true;
    field[column][row] = mover();
    from.x = static_cast<float>(column);
    const Vec3 to(column, -row, from.z);
    // A copy does the falling, because update keeps moving the waiting piece with the pointer
    // during the player's turn.
    const Ref<Object> falling = instantiate(moversPiece(), from);
    piece->getInChildren<SpriteRenderer>()->setEnabled(false);
    // Progress per second, which is higher for short falls. With 6 rows and a dropTime of 4, a
    // fall of 6 cells gives 4 and takes 0.25 s, while a fall of 1 gives 24.
    const float pace = dropTime * (static_cast<float>(numRows) - distance(from, to) + 1);
    for (float progress = 0; progress < 1;) {
        progress += clock::delta() * pace;
        falling->setPosition(lerp(from, to, progress));
        co_await nextFrame();
    }
    // As a child of the board, the piece moves and shrinks with it when the result is shown.
    falling->setParent(*gameObjectField);
    // The waiting piece has a collider on the mover's layer as well. Left one cell above the top
    // row, it could pass for the fourth piece of a column of three.
    piece->destroy();
    SoundManager::Instance->playFourInARowBallReachedSound();
    kit::burst(to, {.kind = kit::Burst::Sparkles, .radius = 120, .count = 8});
    co_await Won();
    isPlayersTurn = !isPlayersTurn;
    isDropping = false;
}

bool GameController::markLineFrom(int column, int row) const {
    const Vec3 origin(column, -row, 0);
    const physics3d::Filter own{.layers = Layer(isPlayersTurn ? playerLayer : computerLayer)};
    const int others = numPiecesToWin - 1;
    // Right, up and the two upward diagonals are enough, since Won tries each of the mover's cells
    // and so meets every line at one of its ends.
    for (const Vec3& step : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{-1, 1, 0}, Vec3{1, 1, 0}}) {
        if (step.x != 0 && step.y != 0 && !allowDiagonally) continue;
        const auto hits = physics3d::raycastAll({origin, step}, length(step) * static_cast<float>(others), own);
        // The start cell is not part of this count: a line of four needs three hits, and a gap or
        // a foreign piece leaves fewer. The overlap below finds the starting piece so that it
        // pulses too.
        if (std::ssize(hits) != others) continue;
        for (const Hit3D& hit : hits) pulse(hit.object());
        for (const Collider3D* first : physics3d::overlapSphere(origin, 0.1f, own)) pulse(first->object());
        return true;
    }
    return false;
}

Routine GameController::Won() {
    isCheckingForWinner = true;
    for (int column = 0; column < numColumns; ++column) {
        for (int row = 0; row < numRows; ++row) {
            if (field[column][row] != mover()) continue;
            const bool found = markLineFrom(column, row);
            gameOver = gameOver || found;
            co_await nextFrame();
            // Ends this column only. The later columns are still searched, so a second line that
            // starts there pulses as well.
            if (found) break;
        }
        co_await nextFrame();
    }
    if (gameOver) {
        winningText->setText(isPlayersTurn ? playerWonText : playerLoseText);
        // Stored because dropPiece passes the turn on before the panel picks its sound and
        // particles.
        WinLoseOrDraw = isPlayersTurn ? Result::PlayerWon : Result::ComputerWon;
    } else if (!FieldContainsEmptyCell()) {
        gameOver = true;
        winningText->setText(drawText);
        WinLoseOrDraw = Result::Draw;
    }
    if (gameOver) run(showWinOrLoosepanal());
    isCheckingForWinner = false;
}

Routine GameController::showWinOrLoosepanal() {
    kit::show(gameObjectTurn, false);
    co_await seconds(resultDelay);
    for (const Ref<Object>& waiting : SpownObject) {
        kit::show(waiting, false);
    }
    tween::move(gameObjectField, boardAtResult, boardMoveTime).ease(Ease::Linear);
    tween::scale(gameObjectField, boardScaleAtResult, boardMoveTime).ease(Ease::Linear);
    co_await seconds(boardMoveTime);
    btnPlayAgain->setActive(true);
    if (WinLoseOrDraw == Result::PlayerWon) {
        SoundManager::Instance->playFourInARowWin();
        WinParticle->play();
    } else {
        SoundManager::Instance->playFourInARowLoose();
    }
}

void GameController::ContinuePlay() {
    SoundManager::Instance->PlayButtonClickSound();
    scenes::load(scenes::activeIndex());
}

void FourInARowCameraSize::awake() {
    camera_ = object().require<Camera>();
    camera_->orthographic = true;
}

void FourInARowCameraSize::lateUpdate() {
    // Six rows give a size of 8. The lookup relies on the controller's object being named
    // GameController.
    camera_->size = static_cast<float>(deref(findObject("GameController")).require<GameController>().numRows + 2);
}

} // namespace fb::four_in_a_row

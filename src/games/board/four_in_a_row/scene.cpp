/*
 * Assembles the board, the camera, the hints and the result panel, and hands GameController the
 * templates and references it works with. The stand, back and frame are children of the field
 * object, as are the cells and landed pieces that the controller adds, so the whole board moves as
 * one at the end. Pieces and cells are only described here and are created during play.
 */
#include "engine/core/scene.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/four_in_a_row/game_controller.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::four_in_a_row {
namespace {

constexpr float pieceRadius = 0.45f;
// The middle of 7 columns and 6 rows whose first cell lies at (0, 0). A board of another size
// needs other centres and widths.
const Vec2 boardCentre{3, -2.5f};
const Vec2 standCentre{3, -6.95f};

// Drawn from first to last: pieces pass in front of the back but behind the cells and the frame.
enum Order { StandOrder, BackOrder, PieceOrder, CellOrder, FrameOrder };

Template piece(const char* picture, const char* layer) {
    return {"Piece", [=](Object& object) {
                // The layer tells the two sides apart when markLineFrom casts its rays, and the
                // collider is what those rays hit.
                addSphereCollider(object.setLayer(layer), pieceRadius);
                addSprite(object, picture, {.width = 2 * pieceRadius, .order = PieceOrder});
            }};
}

void buildCell(Object& cell) {
    // A hair wider than the cell, so that no seam shows between neighbours.
    addSprite(cell, "four_in_a_row/cell", {.width = 1.03f, .order = CellOrder});
}

void addResult(Canvas& canvas, GameController& game) {
    auto panel = kit::panel(canvas, "Result", {.title = game.drawText, .hue = kit::violet, .lift = -390});
    panel.object().require<Image>().setColor(colors::clear);
    // Silent, because ContinuePlay plays the click sound itself.
    panel.button("PlayAgain", {.label = "Play again", .icon = "kit/replay", .silent = true})
        .onClick(game, &GameController::ContinuePlay);
    game.winningText = panel.title();
    // The controller hides and shows the whole panel through this reference, not just the button.
    game.btnPlayAgain = panel.object();
    game.WinParticle = kit::addBurst(canvas, "Win", {.kind = kit::Burst::Confetti, .radius = 900, .count = 110});
}

void buildScene(Object& scene) {
    // FourInARowCameraSize sets the size again each frame, from the number of rows.
    addCamera(scene, {.size = 8}).object().add<FourInARowCameraSize>();
    addBackdrop(scene, "four_in_a_row/playroom");
    addNextGameIcon(scene);

    auto& game = scene.addChild("GameController").add<GameController>();
    game.pieceBlue = piece("four_in_a_row/piece_sky", playerLayer);
    game.pieceRed = piece("four_in_a_row/piece_coral", computerLayer);
    game.pieceField = {"Cell", buildCell};
    game.gameObjectField = scene.addChild("Field");
    addSprite(game.gameObjectField, "four_in_a_row/stand", {.at = standCentre, .width = 6, .order = StandOrder});
    addSprite(game.gameObjectField, "four_in_a_row/back", {.at = boardCentre, .width = 8.4f, .order = BackOrder});
    addSprite(game.gameObjectField, "four_in_a_row/frame", {.at = boardCentre, .width = 8.4f, .order = FrameOrder});

    Canvas& canvas = addCanvas(scene, "Hud");
    kit::pill(canvas, "Prompt", "Line up four", {.at = {0, -110}, .size = {560, 110}, .anchor = anchor::top},
              {.icon = "four_in_a_row/piece_sky", .hue = kit::cream});
    kit::hand(canvas,
              {.path = {{240, 490}}, .caption = "Tap a column", .captionAt = {0, -490}, .hidesAtFirstTouch = true});
    addResult(canvas, game);
}

} // namespace

void install() {
    scenes::define("FourInARow", buildScene);
}

} // namespace fb::four_in_a_row

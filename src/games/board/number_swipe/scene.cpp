/*
 * Builds the sliding puzzle's scene and registers it by name. The controller sits on the camera's
 * object, where the board looks for it when the puzzle is solved. The builders hand the controller
 * its board, panel and texts, and the board announces the end of its shuffle so that the hint can
 * point at the real gap.
 */
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/number_swipe/ui_controller.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::number_swipe {
namespace {

void buildTile(Object& object) {
    auto& tile = object.add<Tile>();
    tile.TileImage = object.add<Image>(Sprite("number_swipe/tile_0"));
    const Place middle{.anchor = {{0.12f, 0.2f}, {0.88f, 0.88f}}};
    tile.textNumeric = addText(object, "Number", "", middle,
                               {.size = 150, .wrap = false, .shadow = {.color = kit::ink.lip.withAlpha(0.35f)}});
}

/// Shows a newcomer the swipe, on a tile beside the gap.
void showHand(const Board& board) {
    if (GameManager::Instance->TileLvlDifficulty != 0) return;
    const Vec2 gap = board.EmptyTilePosition;
    // The neighbour is taken from the side nearer the middle, so it is on the board. With cells of
    // 300, a gap at x = -300 gets the tile at 0, and a gap at 300 also gets the one at 0.
    const Vec2 beside = gap + Vec2{gap.x < 0 ? board.neighborTileDistance : -board.neighborTileDistance, 0};
    kit::hand(board.object(), {.path = {beside, gap}, .hidesAtFirstTouch = true});
}

void addBoard(Canvas& canvas, UIController& ui) {
    Object& frame = addImage(canvas, "Board", "number_swipe/tray", {.at = {0, 20}}).object();
    auto& board = frame.add<Board>();
    board.tilePrefab = {"Tile", buildTile};
    board.tilesParent =
        addBox(frame, "Tiles", {.size = {920, 920}}).add<GridLayout>(GridOptions{.align = anchor::centre});
    board.shuffled.subscribe(board, [&board] { showHand(board); });
    ui.board = board;
    ui.Board = frame;
    // An empty box that only holds a pose: the controller reads its position and scale when it
    // moves the solved board.
    ui.RectPos = addBox(canvas, "BoardWhenSolved", {.at = {0, 420}}).setScale(0.64f);
}

void addResultPanel(Canvas& canvas, UIController& ui) {
    auto panel = kit::panel(canvas, "Result", {.title = "Solved!", .hue = kit::amber, .lift = -350});
    ui.textPlaytime = panel.paragraph("", 1);
    ui.textMoveCount = panel.paragraph("", 1);
    panel.button("Next", {.label = "Next", .icon = "kit/next", .silent = true})
        .onClick(ui, &UIController::ContinuePlay);
    panel.textButton("Again", "Play this size again").onClick(ui, &UIController::OnClickRestart);
    ui.resultPanel = panel.object();
}

void buildScene(Object& scene) {
    auto& ui = addCamera(scene).object().add<UIController>();
    // Each size fills the 920 box without overrunning it: 3 * 300 = 900, 4 * 230 = 920 and 5 * 184
    // = 920. The row's index is the difficulty.
    ui.LvlDifficulty = {{3, 300}, {4, 230}, {5, 184}};
    addBackdrop(scene, "number_swipe/desk");
    addNextGameIcon(scene);

    Canvas& canvas = addCanvas(scene, "Hud");
    Text& prompt = kit::pill(canvas, "Prompt", "Swipe the tiles into order", {.at = {0, 630}, .size = {820, 100}},
                             {.hue = kit::cream});
    ui.prompt = *prompt.object().parent();
    kit::button(canvas, "Restart", {.at = {0, -640}, .size = {460, 140}},
                {.label = "Restart", .icon = "kit/replay", .hue = kit::amber})
        .onClick(ui, &UIController::OnClickRestart);
    // The solved board stays bright above the panel's dimming.
    addResultPanel(canvas, ui);
    addBoard(canvas, ui);
    // Needs ui.Board, which addBoard sets.
    ui.MyParticlePlay = kit::addBurst(ui.Board, "Confetti", {.kind = kit::Burst::Confetti, .radius = 800, .count = 90});
}

} // namespace

void install() {
    scenes::define("TilePuzzleBlock", buildScene);
}

} // namespace fb::number_swipe

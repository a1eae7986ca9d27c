/*
 * Builds the game's scene in code and registers it by name. Templates and looks come first, then
 * the board's lanes and anchors, then the header and the game-over panel, because later steps use
 * what earlier ones stored in GameScene. Input areas, landing anchors and the dead line all take
 * their places from the same pitch and bottom row, so a change to either moves them together.
 */
#include "engine/core/scene.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/number_merge/face.hpp"
#include "games/board/number_merge/lane_input.hpp"
#include "games/board/number_merge/tutorial.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::number_merge {
namespace {

// Rows rise by one pitch from here, so the top row's middle is at -640 + 5 * 186 = 290, and a new
// block waits 220 above it.
constexpr float bottomRowY = -640;
constexpr float spawnY = 510;
const Vec2 laneSize{pitch, 1340};
// With its height of 1340 a lane reaches from -735 to 605, which covers the lowest block's bottom
// edge at -728 and a waiting block's top edge at 598.
constexpr float laneY = -65;

/// The colours in which the blocks' pictures are baked, from 2 up.
constexpr std::array<std::uint32_t, 17> blockColors{0xF0476B, 0x22B87A, 0xFFA62B, 0x2F8CF0, 0x8257F2, 0xF2662E,
                                                    0x12B5C4, 0xE04FC4, 0x7DB92B, 0x5560E8, 0xD9A514, 0xC42B45,
                                                    0x0F8F86, 0x9C3FD1, 0xA9683A, 0x5E7799, 0x3A3785};

// Centres the lanes on zero: lane 0 is at -372, lane 2 at 0 and lane 4 at 372.
float laneX(int lane) {
    const int middle = laneCount / 2;
    return static_cast<float>(lane - middle) * pitch;
}

void buildBlock(Object& object) {
    object.rect().setSize(Vec2{blockSide});
    auto& block = object.add<Block>();
    block.Particle = kit::addBurst(object, "Particle", {.kind = kit::Burst::Sparkles, .radius = 190, .count = 10});
    // The 2 is only a starting face; setNumber replaces both picture and text.
    Image& face = addFace(object, 2);
    block.imgBlock = face;
    block.txtNumber = face.object().getInChildren<Text>();
    // The animator sits on the face, so its scaling stays apart from the pop-in, which is applied
    // to the block itself. The trigger names must match the strings that Block sends.
    block.animator = face.object()
                         .add<Animator>(Clip())
                         .onTrigger("Blink", Clip().scale({{0, 1}, {0.07f, 1.22f}, {0.22f, 1}}))
                         .onTrigger("PunchScale", Clip().scale({{0, 1}, {0.08f, 0.85f}, {0.25f, 1, Ease::OutBack}}))
                         .onValue("BlinkLoop", 1, Clip().alpha(face, {{0, 1}, {0.3f, 0.5f}, {0.6f, 1}}).loop());
    kit::popInWhenShown(object);
}

void buildComboEffect(Object& effect) {
    kit::addBurst(effect, "Confetti", {.kind = kit::Burst::Confetti, .radius = 380, .count = 30}).options.autoPlay =
        true;
    effect.destroy(2.5f);
}

void buildFloatingScore(Object& effect) {
    auto& floating = effect.add<DestroyFloatingNumber>();
    // Left blank because DestroyFloatingNumber fills in the points when it starts.
    Text& text = kit::label(effect, "Points", "", {}, {.size = 72, .outline = kit::ink.main});
    floating.ScoreededText = text;
    // The points rise for 0.8 seconds and fade from 0.5 on. The event at the end destroys the
    // whole effect just as the text has become invisible.
    text.object().add<Animator>(Clip()
                                    .offset({{0, {0, 70}}, {0.8f, {0, 200}, Ease::OutQuad}})
                                    .alpha(text, {{0.5f, 1}, {0.8f, 0}})
                                    .event(0.8f, floating, &DestroyFloatingNumber::DestroyOnEventOfAnim));
}

void addLanes(Canvas& canvas, GameScene& game) {
    for (int lane = 0; lane < laneCount; ++lane) {
        Object& area = addBox(canvas, "Lane" + std::to_string(lane), {.at = {laneX(lane), laneY}, .size = laneSize});
        addRectCollider(area);
        auto& input = area.add<CellDrag>();
        input.gameScene = game;
        input.SelectedLeneNumber(lane);
        game.lanesRect[lane] = area;
    }
    Image& glow = addImage(canvas, "LaneOutLine", "number_merge/beam", {.size = laneSize});
    game.LaneOutLine = glow.object().setActive(false);
    game.LaneOutLineImage = glow;
    // Holding the last frame leaves the beam at zero alpha, so it stays unseen although its object
    // remains active.
    game.LaneOutLineAnim =
        glow.object().add<Animator>().onTrigger("LineEf", Clip().alpha(glow, {{0, 1}, {0.45f, 0}}), Then::Hold);

    // Spawn points and row anchors share this parent with the blocks, so an anchor's
    // anchoredPosition can be given to a block as it is.
    game.blockParent = addBox(canvas, "Blocks");
    for (int lane = 0; lane < laneCount; ++lane) {
        game.lanes[lane] = addBox(game.blockParent, "Spawn", {.at = {laneX(lane), spawnY}});
        for (int row = 0; row < rowCount; ++row) {
            const Vec2 at{laneX(lane), bottomRowY + static_cast<float>(row) * pitch};
            game.gridRects[lane].Lane1[row] = addBox(game.blockParent, "Row", {.at = at});
        }
    }
    // The first block appears in the middle lane, even if no lane has been touched.
    game.selectedLane = laneCount / 2;
}

void addDeadLine(Canvas& canvas, GameScene& game) {
    // The middle comes to -640 + 5.5 * 186 + 8 = 391, between the top row's blocks, which end at
    // 378, and a waiting block, which begins at 422.
    const Place place{.at = {0, bottomRowY + (rowCount - 0.5f) * pitch + 8}, .size = {laneCount * pitch, 30}};
    Image& line = addPlate(canvas, "DeadLine", place, {.color = kit::coral.main, .radius = 15});
    // coTryMerge plays this state by name, so the two strings must agree.
    const Clip flash = Clip("Dead Line").alpha(line, {{0, 1}, {0.15f, 0.2f}, {0.3f, 1}}).loop();
    game.animDeadLine = line.object().add<Animator>().addState(flash);
    game.gameOver = line.object().setActive(false);
}

void addHeader(Canvas& canvas, GameScene& game) {
    game.txtScore = kit::pill(canvas, "Score", "0", kit::topCentre, {.hue = kit::cream});
    // The best score and the next block sit as a matching pair over the tray's corners.
    const Vec2 pairSize{350, 116};
    game.BestScore = kit::pill(canvas, "Best", "0", {.at = {-305, 705}, .size = pairSize}, {.icon = "kit/crown"});
    Image& next = addPlate(canvas, "NextUp", {.at = {305, 705}, .size = pairSize},
                           {.color = kit::ink.main.withAlpha(0.88f), .radius = pairSize.y});
    kit::label(next, "Caption", "Next", {.at = {-62, 0}, .size = {170, 70}}, {.size = 56});
    // At this scale a block of 176 is about 99 high and fits the plate's 116.
    Object& holder = addBox(next, "Holder", {.at = {100, 0}}).setScale(0.56f);
    // The preview is a real Block, so setNumber works on it as on the board. It needs previewBlock
    // to be set already.
    game.NextBlock = instantiate(game.previewBlock, holder).require<Block>();
    game.NextBlockTopUi = next.object().setActive(false);
}

void addGameOverPanel(Canvas& canvas, GameScene& game, NumberDropGame& buttons) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy"});
    // GameOverFun writes the score of the finished game here, not the best score.
    game.txtTopScore = panel.bigNumber();
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .silent = true})
        .onClick(buttons, &NumberDropGame::ReplayFun);
    panel.button("Next", {.label = "Next", .icon = "kit/next", .hue = kit::sky, .silent = true})
        .onClick(buttons, &NumberDropGame::NextFun);
    game.GameOver = panel.object();
}

void buildScene(Object& scene) {
    // The game sits on the camera's object because the tutorial finds it there through the
    // MainCamera tag.
    auto& game = addCamera(scene).object().add<GameScene>();
    addBackdrop(scene, "number_merge/skyline");
    addNextGameIcon(scene);
    game.previewBlock = {"Block", buildBlock};
    game.Toturials = {"Tutorial", buildTutorial};

    auto& looks = scene.addChild("NumberDropGame").add<NumberDropGame>();
    for (std::size_t i = 0; i < blockColors.size(); ++i) {
        looks.NumberDropColor.push_back(rgb(blockColors[i]));
        // Entry i stands for 2 << i, the inverse of tableIndex: entry 0 is 2 and entry 16 is
        // 131072. Each value needs a picture of that name.
        looks.NuberSprite.push_back(blockPicture(2 << i));
    }
    looks.ComboEffects = {{"Combo", buildComboEffect}};
    looks.ScoreFloating = {"ScoreFloating", buildFloatingScore};

    Canvas& board = addCanvas(scene, "Board", {.mode = CanvasMode::Camera});
    addLanes(board, game);
    addDeadLine(board, game);
    // Effects are spawned among the blocks, so this has to follow addLanes, which creates the
    // parent.
    looks.blockParent = game.blockParent;

    Canvas& hud = addCanvas(scene, "Hud", {.order = 1});
    addHeader(hud, game);
    addGameOverPanel(hud, game, looks);
    game.gameParent = hud.object();
}

} // namespace

void install() {
    scenes::define("NumberMerg", buildScene);
}

} // namespace fb::number_merge

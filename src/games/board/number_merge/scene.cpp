#include "engine/core/scene.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/number_merge/game_scene.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::number_merge {
namespace {

constexpr float pitch = 186;
constexpr float blockSide = 176;
constexpr float bottomRowY = -640;
constexpr float spawnY = 510;
const Vec2 laneSize{pitch, 1340};
constexpr float laneY = -65;

/// The colours in which the blocks' pictures are baked, from 2 up.
constexpr std::array<std::uint32_t, 17> blockColors{0xF0476B, 0x22B87A, 0xFFA62B, 0x2F8CF0, 0x8257F2, 0xF2662E,
                                                    0x12B5C4, 0xE04FC4, 0x7DB92B, 0x5560E8, 0xD9A514, 0xC42B45,
                                                    0x0F8F86, 0x9C3FD1, 0xA9683A, 0x5E7799, 0x3A3785};

Sprite blockPicture(int value) {
    return "number_merge/block_" + std::to_string(value);
}

float laneX(int lane) {
    return static_cast<float>(lane - laneCount / 2) * pitch;
}

Image& addFace(ObjectArg parent, int value, Vec2 at = {0, 0}) {
    Image& face = addImage(parent, "Face", blockPicture(value), {.at = at, .size = Vec2{blockSide}});
    addText(face, "Number", std::to_string(value), {.at = {0, 8}, .size = {146, 120}},
            {.size = 88, .wrap = false, .shadow = {.color = kit::ink.lip.withAlpha(0.35f)}});
    return face;
}

void buildBlock(Object& object) {
    object.rect().setSize(Vec2{blockSide});
    auto& block = object.add<Block>();
    block.Particle = kit::addBurst(object, "Particle", {.kind = kit::Burst::Sparkles, .radius = 190, .count = 10});
    Image& face = addFace(object, 2);
    block.imgBlock = face;
    block.txtNumber = face.object().getInChildren<Text>();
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
    Text& text = kit::label(effect, "Points", "", {}, {.size = 72, .outline = kit::ink.main});
    floating.ScoreededText = text;
    text.object().add<Animator>(Clip()
                                    .offset({{0, {0, 70}}, {0.8f, {0, 200}, Ease::OutQuad}})
                                    .alpha(text, {{0.5f, 1}, {0.8f, 0}})
                                    .event(0.8f, floating, &DestroyFloatingNumber::DestroyOnEventOfAnim));
}

/// Shows a 2 being carried over another, dropped and merged.
void buildTutorial(Object& tutorial) {
    using Caller = ToturialCloseAndGameStartCaller;
    tutorial.rect().setPlace(fillParent());
    auto& caller = tutorial.add<Caller>();
    auto panel = kit::panel(tutorial, "Panel", {.title = "How to Play", .hue = kit::sky, .startsShown = true});
    Object& stage = panel.row("Stage", 600);
    addPlate(stage, "Well", {.size = {620, 600}}, {.color = kit::ink.light, .radius = 44});
    const Vec2 slot{pitch, -190};
    addFace(stage, 8, {-pitch, slot.y});
    addFace(stage, 16, {0, slot.y});
    Image& resting = addFace(stage, 2, slot);
    Image& falling = addFace(stage, 2);
    Image& merged = addFace(stage, 4, slot);
    Image& hand = kit::icon(stage, "Hand", "kit/hand", {.size = {150, 150}});

    Clip show;
    show.on(falling)
        .position({{0.4f, {-pitch, 190}},
                   {1.2f, {pitch, 190}},
                   {1.4f, {pitch, 190}},
                   {1.6f, {pitch, -4}},
                   {1.8f, {pitch, -4}},
                   {2, slot}})
        .active({{0, true}, {2, false}});
    show.on(resting).active({{0, true}, {2, false}});
    show.on(merged).active({{0, false}, {2, true}}).scale({{2, 1.3f}, {2.25f, 1}});
    show.on(hand).position({{0.4f, {30 - pitch, 60}}, {1.2f, {30 + pitch, 60}}}).active({{0, true}, {1.4f, false}});
    show.event(1.6f, caller, &Caller::PlayNumberDropSound).event(2, caller, &Caller::PlayNumberMergSound);
    stage.add<Animator>(show.lasting(3).loop());

    panel.paragraph("Tap a lane to drop the block.\nEqual numbers merge!");
    panel.button("Play", {.label = "Play", .icon = "kit/play", .silent = true})
        .onClick(caller, &Caller::GameStartCaller);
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
    game.LaneOutLineAnim =
        glow.object().add<Animator>().onTrigger("LineEf", Clip().alpha(glow, {{0, 1}, {0.45f, 0}}), Then::Hold);

    game.blockParent = addBox(canvas, "Blocks");
    for (int lane = 0; lane < laneCount; ++lane) {
        game.lanes[lane] = addBox(game.blockParent, "Spawn", {.at = {laneX(lane), spawnY}});
        for (int row = 0; row < rowCount; ++row) {
            const Vec2 at{laneX(lane), bottomRowY + static_cast<float>(row) * pitch};
            game.gridRects[lane].Lane1[row] = addBox(game.blockParent, "Row", {.at = at});
        }
    }
    game.selectedLane = laneCount / 2;
}

void addDeadLine(Canvas& canvas, GameScene& game) {
    const Place place{.at = {0, bottomRowY + (rowCount - 0.5f) * pitch + 8}, .size = {laneCount * pitch, 30}};
    Image& line = addPlate(canvas, "DeadLine", place, {.color = kit::coral.main, .radius = 15});
    const Clip flash = Clip("Dead Line").alpha(line, {{0, 1}, {0.15f, 0.2f}, {0.3f, 1}}).loop();
    game.animDeadLine = line.object().add<Animator>().addState(flash);
    game.gameOver = line.object().setActive(false);
}

void addHeader(Canvas& canvas, GameScene& game) {
    game.txtScore = kit::pill(canvas, "Score", "0", kit::topCentre, {.hue = kit::cream});
    game.BestScore = kit::pill(canvas, "Best", "0", {.at = {-290, 695}, .size = {360, 96}}, {.icon = "kit/crown"});
    Image& next = addPlate(canvas, "NextUp", {.at = {320, 695}, .size = {300, 116}},
                           {.color = kit::ink.main.withAlpha(0.86f), .radius = 44});
    kit::label(next, "Caption", "Next", {.at = {-56, 0}, .size = {150, 70}}, {.size = 50});
    Object& holder = addBox(next, "Holder", {.at = {76, 0}}).setScale(0.54f);
    game.NextBlock = instantiate(game.previewBlock, holder).require<Block>();
    game.NextBlockTopUi = next.object().setActive(false);
}

void addGameOverPanel(Canvas& canvas, GameScene& game, NumberDropGame& buttons) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy"});
    game.txtTopScore = panel.bigNumber();
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .silent = true})
        .onClick(buttons, &NumberDropGame::ReplayFun);
    panel.button("Next", {.label = "Next", .icon = "kit/next", .hue = kit::sky, .silent = true})
        .onClick(buttons, &NumberDropGame::NextFun);
    game.GameOver = panel.object();
}

void buildScene(Object& scene) {
    auto& game = addCamera(scene).object().add<GameScene>();
    addBackdrop(scene, "number_merge/skyline");
    addNextGameIcon(scene);
    game.previewBlock = {"Block", buildBlock};
    game.Toturials = {"Tutorial", buildTutorial};

    auto& looks = scene.addChild("NumberDropGame").add<NumberDropGame>();
    for (std::size_t i = 0; i < blockColors.size(); ++i) {
        looks.NumberDropColor.push_back(rgb(blockColors[i]));
        looks.NuberSprite.push_back(blockPicture(2 << i));
    }
    looks.ComboEffects = {{"Combo", buildComboEffect}};
    looks.ScoreFloating = {"ScoreFloating", buildFloatingScore};

    Canvas& board = addCanvas(scene, "Board", {.mode = CanvasMode::Camera});
    addLanes(board, game);
    addDeadLine(board, game);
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

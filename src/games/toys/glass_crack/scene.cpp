#include "engine/core/scene.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/glass_crack/glass_crack.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/shell.hpp"

namespace fb::glass_crack {
namespace {

constexpr int columns = 4;
constexpr int rows = 5;
constexpr float cellSize = 200;
const Rect glassArea = Rect::around({0, 0}, Vec2{columns, rows} * cellSize);

struct Pane {
    const char* name;
    /// From the top. '#' is a piece, and '.' a corner that stays in the frame.
    std::array<std::string_view, rows> pieces;
    int winCount;
    Color tint;
    bool free;
};

constexpr Pane panes[] = {
    {"window", {"####", "####", "####", "####", "####"}, 14, rgb(0xA8E2FF), true},
    {"porthole", {".##.", "####", "####", "####", ".##."}, 13, rgb(0x8FF0DC), true},
    {"chapel", {".##.", "####", "####", "####", "####"}, 15, rgb(0xFFD966), true},
    {"heart", {"####", "####", "####", ".##.", ".##."}, 13, rgb(0xFFB3CF), false},
    {"screen", {"####", "####", "####", "####", "####"}, 18, rgb(0xC3A1FF), false},
};

Sprite pictureOf(const Pane& pane, std::string_view part) {
    return fmt::format("glass_crack/{}_{}", pane.name, part);
}

/// The corners and side midpoints of all cells, pushed about so that the pieces are jagged and still fit together.
class Fractures {
public:
    Fractures() {
        for (int y = 0; y <= 2 * rows; ++y) {
            for (int x = 0; x <= 2 * columns; ++x) {
                const Vec2 freedom{x % (2 * columns) != 0, y % (2 * rows) != 0};
                const Vec2 push = direction(dice().range(0.f, 360.f)) * freedom * 0.2f;
                points_[y][x] = glassArea.min + (Vec2{x, y} / 2.f + push) * cellSize;
            }
        }
    }

    std::vector<Vec2> around(Int2 cell) const {
        const Int2 steps[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
        std::vector<Vec2> outline;
        for (const Int2& step : steps) outline.push_back(points_[2 * cell.y + step.y][2 * cell.x + step.x]);
        return outline;
    }

private:
    Vec2 points_[2 * rows + 1][2 * columns + 1];
};

void addPiece(Object& pane, Int2 cell, Object& glass) {
    Object& piece = pane.addChild("Piece", glassArea.min + (Vec2{cell} + 0.5f) * cellSize);
    addSprite(piece, "glass_crack/crack_0", {.width = 300, .order = 3, .angle = dice().range(0.f, 360.f)})
        .object()
        .setActive(false);
    auto& collider = piece.add<GlassCollider>();
    collider.MyCollider = {addBoxCollider3D(piece, {cellSize, cellSize, 20})};
    collider.GlassColliderBg = glass;
}

void buildPane(Object& root, const Pane& pane) {
    root.add<MoveGlass>();
    addImage(root, "Frame", pictureOf(pane, "frame"));
    const Fractures fractures;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            auto& glass = root.addChild("Glass").add<FlatMeshRenderer>();
            glass.sprite = pictureOf(pane, "glass");
            glass.order = 2;
            glass.smoothEdges = false;
            glass.setOutline(fractures.around({x, y}), glassArea);
            if (pane.pieces[rows - 1 - y][x] == '#') addPiece(root, {x, y}, glass.object());
        }
    }
}

void buildShatter(Object& root, const Pane& pane) {
    auto& crack = root.add<CrackSprite>();
    crack.CrackSp = {"glass_crack/crack_0", "glass_crack/crack_1"};
    crack.MySprendere = addSprite(root, crack.CrackSp[0], {.width = 4.6f, .order = 4});
    tween::fade(crack.MySprendere, 0, 0.35f);
    addParticles(root, "Shards",
                 {.sprites = {"glass_crack/shard_0", "glass_crack/shard_1"},
                  .colors = {pane.tint, colors::white},
                  .burst = 16,
                  .radius = 0.8f,
                  .life = {0.7f, 1.1f},
                  .speed = {1, 6},
                  .size = {0.3f, 1},
                  .angle = {0, 360},
                  .spin = {-300, 300},
                  .tumble = {100, 500},
                  .gravity = 24,
                  .order = 5});
    root.destroy(1.2f);
}

void buildScene(Object& scene) {
    addCamera(scene).object().add<CameraShake>();
    addBackdrop(scene, "glass_crack/wall");
    addNextGameIcon(scene);

    auto& toy = scene.addChild("Toy").add<GlassCrack>();
    toy.CurrentCanVause = addCanvas(scene, "Panes", {.mode = CanvasMode::Camera});
    std::vector<Sprite> icons;
    for (const Pane& pane : panes) {
        toy.SpownGlassCracks.push_back({"Pane", [pane](Object& root) { buildPane(root, pane); }});
        toy.objectToSpawn.push_back({"Shatter", [pane](Object& root) { buildShatter(root, pane); }});
        toy.WinCount.push_back(pane.winCount);
        toy.IsFreeShape.push_back(pane.free);
        icons.push_back(pictureOf(pane, "icon"));
    }

    Canvas& hud = addCanvas(scene, "Hud");
    kit::pill(hud, "Prompt", "Tap to smash", {.at = {0, -110}, .size = {520, 110}, .anchor = anchor::top});
    auto& row = kit::choiceRow(hud, "Shape", {.pictures = icons, .key = chosenKey, .silent = true});
    row.picked.subscribe(toy, &GlassCrack::SpownObjectOnButtonClick);
    for (std::size_t index = 0; index < std::size(panes); ++index) {
        if (panes[index].free) continue;
        addRewardLock(*row.tiles[index], {.key = fmt::format("GlassShape{}", index), .placement = "GlassCrack"});
    }
    kit::hand(hud, {.hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("GlassCrack", buildScene);
}

} // namespace fb::glass_crack

/*
 * Builds the scene from a table of panes, one entry for each shape. An entry's index is the same
 * in the toy's vectors, the row of icons, the stored choice and the lock keys, so the loops below
 * must keep the table's order. A pane is a sliding root with a Glazing child that holds the
 * pieces; the toy makes panes and shatter effects from templates, whose builders run when they are
 * instantiated.
 */
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/glass_crack/glass_crack.hpp"
#include "games/toys/glass_crack/glazing.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/shell.hpp"

namespace fb::glass_crack {
namespace {

enum Order { GlassOrder = 2, FrameOrder, CrackOrder, ShardOrder };

struct Pane {
    const char* name;
    /// The right half of the glass's rim, from the bottom up. It runs under the frame.
    std::vector<Vec2> halfRim;
    // Broken pieces needed for a swap. It must not exceed the number of shards: six points in
    // halfRim make a rim of 10 and so 20 shards, of which the window needs 16.
    int winCount;
    Color tint;
    bool free;
};

// The index is saved as the player's choice and is part of the lock keys, so moving an entry
// changes what both refer to. New panes belong at the end.
const Pane panes[] = {
    {"window", {{0, -490}, {390, -490}, {390, -170}, {390, 170}, {390, 490}, {0, 490}}, 16, rgb(0xA8E2FF), true},
    {"porthole", {{0, -450}, {235, -364}, {380, -139}, {380, 139}, {235, 364}, {0, 450}}, 15, rgb(0x8FF0DC), true},
    {"chapel", {{0, -490}, {390, -490}, {395, -180}, {395, 120}, {255, 360}, {0, 495}}, 17, rgb(0xFFD966), true},
    {"heart", {{0, -460}, {290, -110}, {405, 170}, {335, 385}, {145, 432}, {0, 305}}, 16, rgb(0xFFB3CF), false},
    {"screen", {{0, -490}, {378, -478}, {390, -170}, {390, 170}, {378, 478}, {0, 490}}, 18, rgb(0xC3A1FF), false},
};

Sprite pictureOf(const Pane& pane, std::string_view part) {
    return fmt::format("glass_crack/{}_{}", pane.name, part);
}

std::vector<Vec2> rimOf(const Pane& pane) {
    std::vector<Vec2> rim = pane.halfRim;
    // Goes back down the left side with x mirrored. The first and last points lie on the middle
    // line and are left out, as they would appear twice: 6 points become 6 + 4 = 10. A half rim
    // needs at least two points, or the unsigned subtraction wraps round.
    for (std::size_t i = pane.halfRim.size() - 2; i > 0; --i) rim.push_back(pane.halfRim[i] * Vec2{-1, 1});
    return rim;
}

void addPiece(Glazing& glazing, const Shard& shard) {
    constexpr float thickness = 20;
    Vec2 centre{0};
    for (const Vec2& corner : shard) centre += corner / static_cast<float>(shard.size());
    Object& piece = glazing.object().addChild("Piece", centre);
    // Must stay the first child that is added: GlassCrack::strike finds the mark as child 0.
    Object& mark = piece.addChild("Crack").setActive(false);
    auto& collider = piece.add<GlassCollider>();
    collider.GlassColliderBg = piece.addChild("Glass");
    for (const Rect& strip : stripsOf(shard)) {
        // Strips are in the pane's coordinates and collider offsets in the piece's, hence the
        // subtraction. A strip centred on (100, 50) in a piece at (80, 60) gets the offset (20,
        // -10).
        const Vec3 offset{(strip.min + strip.max) / 2.f - centre, 0};
        collider.MyCollider.emplace_back(addBoxCollider3D(piece, {strip.size(), thickness}, {.offset = offset}));
    }
    // The empty Glass object serves as the shard's flag: the collider component switches it off
    // and the glazing looks at it.
    glazing.addShard(shard, *collider.GlassColliderBg, mark);
}

void buildPane(Object& root, const Pane& pane) {
    root.add<MoveGlass>();
    addImage(root, "View", pictureOf(pane, "view"));
    auto& glazing = root.addChild("Glazing").add<Glazing>();
    glazing.picture = pictureOf(pane, "glass");
    glazing.order = GlassOrder;
    // The fracture is random and made anew here, so the same shape breaks along other lines the
    // next time.
    for (const Shard& shard : fracture(rimOf(pane))) addPiece(glazing, shard);
    const Sprite frame = pictureOf(pane, "frame");
    addSprite(root, frame, {.width = frame.pixelSize().x, .order = FrameOrder});
}

void buildShatter(Object& root, const Pane& pane) {
    auto& crack = root.add<CrackSprite>();
    crack.CrackSp = {"glass_crack/crack_0", "glass_crack/crack_1"};
    crack.MySprendere = addSprite(root, crack.CrackSp[0], {.width = 4.6f, .order = CrackOrder});
    tween::fade(crack.MySprendere, 0, 0.2f);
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
                  .order = ShardOrder});
    // Outlasts the longest shard life of 1.1 s, so no shard is cut off in flight.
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
    // The row and the toy use the same settings key, so the marked tile and the pane shown can
    // agree at the start. The click sound comes from the toy.
    auto& row = kit::choiceRow(hud, "Shape", {.pictures = icons, .key = chosenKey, .silent = true});
    row.picked.subscribe(toy, &GlassCrack::SpownObjectOnButtonClick);
    for (std::size_t index = 0; index < std::size(panes); ++index) {
        if (panes[index].free) continue;
        // The fourth pane, at index 3, gets the key "GlassShape3".
        addRewardLock(*row.tiles[index], {.key = fmt::format("GlassShape{}", index), .placement = "GlassCrack"});
    }
    kit::hand(hud, {.hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("GlassCrack", buildScene);
}

} // namespace fb::glass_crack

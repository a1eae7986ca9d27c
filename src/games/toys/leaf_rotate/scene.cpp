/*
 * Builds a garden of staggered leaves and the pointer that combs them. Each leaf is a tagged
 * trigger with its blade as a child, so a leaf with a hidden blade can still be touched and
 * brought out. All blades share one mesh, and chance sets their depth, angle and colour.
 */
#include "engine/core/scene.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/leaf_rotate/leaves.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::leaf_rotate {
namespace {

constexpr int rowCount = 12;
constexpr int columnCount = 8;
const Vec2 spacing{1.24f, 1.2f};
constexpr float hiddenShare = 0.35f;
constexpr std::array greens{rgb(0x8FE85A), rgb(0x62D45E), rgb(0xC2EC5A), rgb(0xA6DE4A)};
/// The leaves that sweeping brings out.
constexpr std::array autumnColors{rgb(0xFFC93C), rgb(0xFF9438), rgb(0xFF6161), rgb(0xFFB04A)};

/// Points along y, and is folded along its midrib.
Mesh leafMesh() {
    constexpr int steps = 10;
    const Vec2 size{1.12f, 1.8f};
    Mesh leaf;
    // Each half has its own midrib vertices and normal, which keeps the fold sharp.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 normal = normalized(Vec3{-0.3f * side, 0, -1});
        for (int step = 0; step <= steps; ++step) {
            const float along = static_cast<float>(step) / steps;
            // The width is zero at both ends. The power moves the widest point from the middle to
            // about 0.42 of the length, where each half is 0.56 wide.
            const float reach = side * std::sin(pi * std::pow(along, 0.8f)) / 2;
            const auto first = static_cast<std::uint32_t>(leaf.vertices.size());
            for (const float across : {0.f, reach}) {
                const Vec3 position{Vec2{across, along - 0.5f} * size, -0.2f * std::abs(across)};
                leaf.vertices.push_back({position, normal, {across + 0.5f, along}});
            }
            // The first step has no pair of vertices before it to join up with. Later steps close
            // a strip with the pair at first - 2 and first - 1.
            if (step == 0) continue;
            leaf.addTriangle(first - 2, first - 1, first);
            leaf.addTriangle(first - 1, first, first + 1);
        }
    }
    return leaf;
}

void addLeaf(Object& field, const SharedMesh& shape, Vec2 at) {
    const bool hidden = dice().chance(hiddenShare);
    // Leaves overlap, so each gets a depth of its own.
    Object& leaf = field.addChild("Leaf", Vec3{at, dice().range(0.f, 3.f)}).setTag(leafTag);
    // A sweep straight out from the middle would leave a leaf at angleOf(at) - 90. Without the -90
    // it lies across that line, give or take 25 degrees, so the field starts as a loose swirl.
    leaf.setLocalAngle(angleOf(at) + dice().range(-25.f, 25.f));
    addCircleCollider(leaf, 0.45f, {.trigger = true});
    const Material skin{.color = dice().pick(hidden ? autumnColors : greens),
                        .texture = "leaf_rotate/veins",
                        .gloss = 0.85f,
                        .emission = 0.35f};
    // The blade has to stay the leaf's first child, as the pointer finds it by index.
    Object& blade = addMesh(leaf, shape, skin, {.name = "Blade"}).object().setActive(!hidden);
    blade.add<GroundShadow>(ShadowLook{.size = {1.2f, 1.75f}, .strength = 0.4f, .level = -4, .up = {0, 0, -1}});
}

void addField(Object& scene) {
    Object& field = scene.addChild("Leaves");
    const SharedMesh shape = leafMesh();
    for (int row = 0; row < rowCount; ++row) {
        // Odd rows have 7 leaves and even rows 8, each centred, so they start at -3.72 and -4.34.
        // That half-step shift staggers the field.
        const int columns = columnCount - row % 2;
        for (int column = 0; column < columns; ++column)
            addLeaf(field, shape, spacing * Vec2{column - (columns - 1) / 2.f, row - (rowCount - 1) / 2.f});
    }
}

void buildScene(Object& scene) {
    addCamera(scene);
    addNextGameIcon(scene);
    auto& garden = scene.addChild("Garden").add<LeafMainScripts>();
    garden.Bg = addBackdrop(scene, "leaf_rotate/garden");
    // Morning, noon, a golden afternoon, after rain and a pink dusk over the same garden.
    garden.Colors = {rgb(0xF4F8FF), rgb(0xFFFFFF), rgb(0xFFEFD2), rgb(0xE4F2EC), rgb(0xFFE6E2)};
    addField(scene);

    auto& pointer = scene.addChild("Pointer").add<LeafPointerMove>();
    // The blade points along y while a heading of 0 points along x, so a quarter turn back lines
    // them up.
    pointer.Offset = -90;
    pointer.Collider2d = addBoxCollider(pointer.object(), {1.5f, 1.2f}, {.trigger = true});
    // Stays off until the first press, so the waiting pointer does not comb the leaves in the
    // middle.
    pointer.Collider2d->setEnabled(false);

    Canvas& hud = addCanvas(scene, "Hud");
    kit::pill(hud, "Prompt", "Sweep the leaves", {.at = {0, -110}, .size = {600, 110}, .anchor = anchor::top});
    kit::hand(hud, {.path = {{-300, -200}, {300, 200}}, .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("LeafRotate", buildScene);
}

} // namespace fb::leaf_rotate

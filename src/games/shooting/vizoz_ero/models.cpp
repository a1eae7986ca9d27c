/*
 * Builds the five gun meshes out of painted primitives. Each gun starts from frame(), which gives
 * the grip, trigger and wad of notes, and then adds its own body and barrels around the height of
 * muzzle. gunModel() picks the builder by shape number.
 */
#include "games/shooting/vizoz_ero/models.hpp"

#include "engine/render/mesh3d/mesh_builders.hpp"
#include "kit/palette.hpp"

namespace fb::vizoz_ero {
namespace {

constexpr int sides = 20;
constexpr Color gold = rgb(0xFFC83D);
constexpr Color dark = kit::ink.light;
constexpr Color paper = kit::cream.main;

Mesh block(Vec3 size, Vec3 at, Color color, float rounding = 0.12f) {
    return mesh::roundedBox(size, rounding, 2).move(at).paint(color);
}

Mesh barrel(float radius, float length, Vec3 at, Color color) {
    // The quarter turn about x lays the cylinder along z, the way the guns point.
    return mesh::cylinder(radius, length, 0.04f, sides).rotate({90, 0, 0}).move(at).paint(color);
}

Mesh hoop(float radius, float z, Color color) {
    return mesh::torus(radius, 0.08f, sides).rotate({90, 0, 0}).move({0, muzzle.y, z}).paint(color);
}

/// A disc that shows on both flanks.
Mesh axle(float radius, float width, float z, Color color) {
    return mesh::cylinder(radius, width, 0.03f, sides).rotate({0, 0, 90}).move({0, muzzle.y, z}).paint(color);
}

/// What all shapes have: a grip with its trigger, and a wad of notes on top.
Mesh frame(Color grip, float top) {
    Mesh parts = mesh::roundedBox({0.5f, 1.5f, 0.62f}, 0.2f, 2).rotate({14, 0, 0}).move({0, -0.7f, -0.65f}).paint(grip);
    parts.add(block({0.6f, 0.2f, 0.8f}, {0, -1.42f, -0.82f}, gold, 0.08f));
    parts.add(mesh::torus(0.36f, 0.06f, sides).rotate({0, 0, 90}).move({0, -0.38f, -0.08f}).paint(gold));
    parts.add(block({0.14f, 0.4f, 0.14f}, {0, -0.35f, -0.12f}, paper, 0.05f));
    // The step equals the thickness of a wad, so the three lie flush: with top at 0.8 their
    // centres are at 0.8, 0.89 and 0.98.
    for (int wad = 0; wad < 3; ++wad) {
        parts.add(block({0.62f, 0.09f, 1.3f}, {0, top + 0.09f * wad, -0.25f},
                        wad % 2 ? kit::mint.main : kit::mint.light, 0.02f));
    }
    // The paper band is centred on the middle wad. It is 0.32 high around a stack of 0.27, so it
    // stands out by 0.025 above and below.
    return parts.add(block({0.66f, 0.32f, 0.28f}, {0, top + 0.09f, -0.25f}, paper, 0.02f));
}

Mesh classic() {
    // The two discs share one centre, and the smaller one is wider (1.08 against 1.02), so it
    // shows in front of the larger on both flanks.
    return frame(kit::coral.lip, 0.8f)
        .add(block({0.9f, 0.9f, 2.7f}, {0, 0.3f, 0.1f}, kit::coral.main, 0.2f))
        .add(block({0.94f, 0.18f, 2.1f}, {0, 0.3f, 0.1f}, paper, 0.06f))
        .add(block({1, 0.7f, 0.3f}, {0, 0.3f, 1.45f}, gold))
        .add(block({0.8f, 0.16f, 0.1f}, muzzle, dark, 0.04f))
        .add(axle(0.32f, 1.02f, -0.3f, gold))
        .add(axle(0.2f, 1.08f, -0.3f, kit::amber.main));
}

Mesh blaster() {
    Mesh gun = frame(kit::sky.lip, 0.86f);
    gun.add(mesh::capsule(0.56f, 2.1f, sides).rotate({90, 0, 0}).move({0, 0.3f, -0.3f}).paint(kit::sky.main));
    gun.add(barrel(0.24f, 1.1f, {0, 0.3f, 1.05f}, paper)).add(axle(0.26f, 1.18f, -0.3f, gold));
    // The rings shrink toward the muzzle: radii 0.48, 0.40 and 0.32 at z 0.85, 1.15 and 1.45.
    for (int ring = 0; ring < 3; ++ring) gun.add(hoop(0.48f - 0.08f * ring, 0.85f + 0.3f * ring, kit::amber.main));
    return gun;
}

Mesh blunderbuss() {
    // Points are radius and height. The line widens to 0.7 at the lip and then turns back inside
    // to 0.2 at height 0.9, which leaves the mouth hollow.
    const mesh::Outline horn{{0.3f, 0}, {0.32f, 0.6f}, {0.42f, 1}, {0.7f, 1.35f}, {0.6f, 1.35f}, {0.2f, 0.9f}};
    return frame(kit::violet.lip, 0.8f)
        .add(block({0.85f, 0.9f, 1.7f}, {0, 0.3f, -0.4f}, kit::violet.main, 0.3f))
        .add(mesh::lathe(horn, {.sides = sides}).rotate({90, 0, 0}).move({0, 0.3f, 0.3f}).paint(gold))
        .add(hoop(0.36f, 0.55f, kit::violet.light))
        .add(axle(0.28f, 0.95f, -0.4f, kit::coral.light));
}

Mesh carousel() {
    Mesh gun = frame(dark, 0.9f).add(barrel(0.6f, 1.5f, {0, 0.3f, -0.45f}, kit::mint.main));
    for (int tube = 0; tube < 6; ++tube) {
        // Six tubes 60 degrees apart on a circle of 0.33 have centres 0.33 apart. Each is 0.26
        // thick, so a gap of 0.07 remains between neighbours.
        gun.add(barrel(0.13f, 1.4f, Vec3{direction(60.f * tube) * 0.33f + Vec2{muzzle}, 0.95f}, paper));
    }
    return gun.add(hoop(0.48f, 1.35f, gold)).add(hoop(0.58f, 0.25f, gold)).add(hoop(0.58f, -1.1f, gold));
}

Mesh jackpot() {
    Mesh gun = frame(dark, 0.85f).add(block({1.15f, 1, 1.9f}, {0, 0.3f, -0.3f}, gold, 0.22f));
    for (const float x : {-0.32f, 0.32f}) {
        gun.add(barrel(0.27f, 1, {x, 0.3f, 1}, kit::amber.main)).add(barrel(0.34f, 0.22f, {x, 0.3f, 1.5f}, dark));
    }
    for (int gem = 0; gem < 3; ++gem) {
        // The gems sit at z 0.22, -0.30 and -0.82, and their width of 1.25 pokes 0.05 out of each
        // side of the 1.15 body.
        gun.add(axle(0.19f, 1.25f, 0.22f - 0.52f * gem, gem == 1 ? kit::sky.main : kit::coral.main));
    }
    return gun;
}

} // namespace

Mesh gunModel(int shape) {
    // The order here is the shape number used by the buttons and by ChangeGuns, and at() throws
    // for a number outside 0 to 4.
    constexpr std::array builders{classic, blaster, blunderbuss, carousel, jackpot};
    return builders.at(shape)();
}

} // namespace fb::vizoz_ero

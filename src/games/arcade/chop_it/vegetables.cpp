#include "games/arcade/chop_it/vegetables.hpp"

#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/tween/curve.hpp"

namespace fb::chop_it {
namespace {

constexpr int sliceCount = 10;
constexpr float sliceThickness = 0.02f;
constexpr float bodyLength = 0.24f;
/// The knife begins at the tip, which points along x.
constexpr float tipX = 0.125f;
constexpr float knifeClearance = 0.012f;
constexpr int sides = 20;

enum class Top { Leaves, Stalk };

struct Vegetable {
    const char* path;
    const char* title;
    const char* face;
    Color tipSkin;
    Color topSkin;
    Color flesh;
    float radius;
    /// The share of the radius, from the tip at 0 to the top at 1.
    Curve girth;
    Top top;
    float gloss;
    float rings = 0;
    float stripes = 0;
};

const std::array<Vegetable, vegetableCount> vegetables{{
    {.path = "ChopItPrefabs/Carrot_Prefab",
     .title = "Carrot",
     .face = "chop_it/face_carrot",
     .tipSkin = rgb(0xFF8A24),
     .topSkin = rgb(0xFF7414),
     .flesh = rgb(0xFFB054),
     .radius = 0.03f,
     .girth = {{0, 0}, {0.02f, 0.24f}, {0.12f, 0.46f}, {0.5f, 0.8f}, {0.88f, 1}, {0.97f, 0.72f}, {1, 0}},
     .top = Top::Leaves,
     .gloss = 0.3f,
     .rings = 0.13f},
    {.path = "ChopItPrefabs/Cocumber_prefab",
     .title = "Cucumber",
     .face = "chop_it/face_cucumber",
     .tipSkin = rgb(0x58B83C),
     .topSkin = rgb(0x2E9440),
     .flesh = rgb(0xDDF5B0),
     .radius = 0.028f,
     .girth = {{0, 0}, {0.02f, 0.55f}, {0.1f, 0.93f}, {0.5f, 1}, {0.9f, 0.9f}, {0.98f, 0.5f}, {1, 0}},
     .top = Top::Stalk,
     .gloss = 0.6f,
     .stripes = 0.3f},
    {.path = "ChopItPrefabs/Brinjal_Prefab",
     .title = "Aubergine",
     .face = "chop_it/face_brinjal",
     .tipSkin = rgb(0x63269E),
     .topSkin = rgb(0x8A43C9),
     .flesh = rgb(0xFFF1C4),
     .radius = 0.037f,
     .girth =
         {{0, 0}, {0.02f, 0.45f}, {0.1f, 0.85f}, {0.27f, 1}, {0.65f, 0.72f}, {0.92f, 0.56f}, {0.98f, 0.34f}, {1, 0}},
     .top = Top::Stalk,
     .gloss = 0.9f},
    {.path = "ChopItPrefabs/White_Radish",
     .title = "White radish",
     .face = "chop_it/face_radish",
     .tipSkin = rgb(0xFFFFFF),
     .topSkin = rgb(0xD3EEA6),
     .flesh = rgb(0xFFFFFF),
     .radius = 0.032f,
     .girth = {{0, 0}, {0.02f, 0.22f}, {0.16f, 0.7f}, {0.5f, 1}, {0.88f, 0.92f}, {0.97f, 0.62f}, {1, 0}},
     .top = Top::Leaves,
     .gloss = 0.35f,
     .rings = 0.07f},
}};

/// Lengths along a vegetable are measured from its tip.
float radiusAt(const Vegetable& kind, float along) {
    return kind.radius * kind.girth.evaluate(along / bodyLength);
}

Mesh skinOf(const Vegetable& kind, float from, float to) {
    const int steps = from == 0 || to == bodyLength ? 12 : 3;
    mesh::Outline profile;
    for (int step = 0; step <= steps; ++step) {
        const float along = lerp(from, to, static_cast<float>(step) / steps);
        profile.emplace_back(radiusAt(kind, along), along);
    }
    Mesh skin = mesh::lathe(profile, {.sides = sides, .caps = false});
    skin.paint([&kind](const MeshVertex& vertex) {
        const Vec3 at = vertex.position;
        const float around = std::atan2(at.z, at.x);
        const float ring = std::max(0.f, std::sin(at.y * 330 + 1.5f * std::sin(2 * around + at.y * 90)));
        const float shade = 1 - kind.rings * ring - kind.stripes * std::max(0.f, std::cos(5 * around));
        const float share = at.y / bodyLength;
        return (lerp(kind.tipSkin, kind.topSkin, share * share * share) * shade).withAlpha(1);
    });
    return skin.move({0, -(from + to) / 2, 0}).rotate({0, 0, 90});
}

Mesh cutFace(float radius, float x) {
    const Vec3 normal{x > 0 ? 1 : -1, 0, 0};
    Mesh face;
    face.vertices.push_back({{x, 0, 0}, normal, {0.5f, 0.5f}});
    for (int side = 0; side < sides; ++side) {
        const Vec2 out = direction(360.f * side / sides);
        face.vertices.push_back({{x, out.y * radius, out.x * radius}, normal, 0.5f + out * 0.48f});
    }
    for (int side = 0; side < sides; ++side) face.addTriangle(0, 1 + side, 1 + (side + 1) % sides);
    return face;
}

Mesh topOf(const Vegetable& kind) {
    const Color green = rgb(0x4DBE48);
    if (kind.top == Top::Stalk) {
        Mesh stalk = mesh::tube({{0.004f, 0, 0}, {-0.012f, 0.002f, 0}, {-0.026f, 0.01f, 0}}, 0.005f, 8);
        return stalk.add(mesh::sphere(0.02f, 12).scale({0.7f, 1, 1}).move({0.01f, 0, 0})).paint(green);
    }
    Mesh leaves;
    for (int leaf = -2; leaf <= 2; ++leaf) {
        Mesh blade = mesh::sphere(1, 10).scale({0.028f, 0.004f, 0.011f}).move({-0.046f, 0, 0});
        blade.add(mesh::tube({{0.004f, 0, 0}, {-0.03f, 0, 0}}, 0.003f, 6));
        const bool lower = leaf % 2 == 0;
        leaves.add(blade.rotate({0, leaf * 19, lower ? -4 : -22}).paint(lower ? green : rgb(0x7AD957)));
    }
    return leaves;
}

Object& addPiece(Object& vegetable, const Vegetable& kind, float from, float to) {
    const float thickness = to - from;
    const float width = 2 * radiusAt(kind, (from + to) / 2);
    Object& piece = vegetable.addChild("Slice", Vec3{tipX - (from + to) / 2, kind.radius, 0});
    addMesh(piece, skinOf(kind, from, to), {.gloss = kind.gloss});
    Mesh faces = cutFace(radiusAt(kind, from), thickness / 2).add(cutFace(radiusAt(kind, to), -thickness / 2));
    addMesh(piece, faces, {.texture = kind.face, .gloss = 0.3f, .emission = 0.35f});
    addBoxCollider3D(piece, {0.9f * thickness, 0.85f * width, 0.85f * width}, {.material = {.friction = 0.6f}});
    piece.add<GroundShadow>(
        ShadowLook{.size = {2.2f * thickness, 1.25f * width}, .strength = 0.22f, .level = boardCentre.y + 0.0005f});
    return piece;
}

void buildVegetable(Object& object, const Vegetable& kind) {
    object.setPosition(boardCentre);
    auto& vegetable = object.add<chopItVegetableScript>();
    vegetable.title = kind.title;
    vegetable.juice = {kind.flesh, kind.tipSkin};
    for (int slice = 0; slice < sliceCount; ++slice) {
        const float cut = (slice + 1) * sliceThickness;
        Object& piece = addPiece(object, kind, slice * sliceThickness, cut);
        vegetable.slices.emplace_back(addBody3D(piece, {.kinematic = true, .mass = 0.02f, .angularDamping = 1.5f}));
        vegetable.knifePositions.push_back(boardCentre + Vec3{tipX - cut, 2 * kind.radius + knifeClearance, 0});
    }
    vegetable.knifePositions.push_back(knifeParking);

    addPiece(object, kind, sliceCount * sliceThickness, bodyLength).setName("Stub");
    addMesh(object, topOf(kind), {.gloss = 0.3f}, {.at = {tipX - bodyLength, kind.radius, 0}});
}

} // namespace

const char* vegetablePath(int index) {
    return vegetables.at(index).path;
}

void defineVegetables() {
    for (const Vegetable& kind : vegetables) {
        templates::define(kind.path, [&kind](Object& object) { buildVegetable(object, kind); });
    }
}

} // namespace fb::chop_it

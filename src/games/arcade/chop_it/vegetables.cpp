/*
 * Generates the four vegetables from a table of shapes and colours and registers each as a
 * template. A vegetable is ten loose slices, a stub that stays behind and a leafy or woody top,
 * lying with its tip towards positive x. Each piece is shaped upright in the coordinates of the
 * whole vegetable, coloured, and then centred and laid down, so that outline and pattern run on
 * across the cuts. The slices and the knife's stops are filled in step, and the game walks both
 * with one index.
 */
#include "games/arcade/chop_it/vegetables.hpp"

#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/tween/curve.hpp"

namespace fb::chop_it {
namespace {

// Ten slices of 0.02 take up 0.2 of the body's 0.24, and the remaining 0.04 is the stub. The
// product must stay below bodyLength.
constexpr int sliceCount = 10;
constexpr float sliceThickness = 0.02f;
constexpr float bodyLength = 0.24f;
/// The knife begins at the tip, which points along x.
constexpr float tipX = 0.125f;
// The gap between the waiting knife's edge and the thickest part of the vegetable.
constexpr float knifeClearance = 0.012f;
// Shared by the skin and the cut faces, so that their rims have the same number of corners.
constexpr int sides = 20;

/// Feathery carrot fronds, tall lobed radish greens, a cucumber's short stalk, an aubergine's star-shaped cap.
enum class Top { Fronds, Greens, Stalk, Cap };

// The table below names its fields, and C++ requires those names to follow the order of
// declaration here.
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
    // Rings and stripes give the share of brightness lost at their darkest: 0.13 leaves 0.87.
    float rings = 0;
    float stripes = 0;
    /// Where, from the tip at 0 to the top at 1, the top's colour begins to take over; 0 blends it in late.
    float shoulder = 0;
    /// Fine hairs on the lower part of a root, and warts on a skin, per slice.
    int hairs = 0;
    int warts = 0;
};

// The stored vegetable index counts into this table, so a new order changes which vegetable a
// player resumes with.
const std::array<Vegetable, vegetableCount> vegetables{{
    {.path = "ChopItPrefabs/Carrot_Prefab",
     .title = "Carrot",
     .face = "chop_it/face_carrot",
     .tipSkin = rgb(0xFF8A24),
     .topSkin = rgb(0xFF7414),
     .flesh = rgb(0xFFB054),
     .radius = 0.03f,
     .girth = {{0, 0}, {0.02f, 0.24f}, {0.12f, 0.46f}, {0.5f, 0.8f}, {0.88f, 1}, {0.97f, 0.72f}, {1, 0}},
     .top = Top::Fronds,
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
     .stripes = 0.3f,
     .warts = 5},
    {.path = "ChopItPrefabs/Brinjal_Prefab",
     .title = "Aubergine",
     .face = "chop_it/face_brinjal",
     .tipSkin = rgb(0x63269E),
     .topSkin = rgb(0x8A43C9),
     .flesh = rgb(0xFFF1C4),
     .radius = 0.037f,
     .girth =
         {{0, 0}, {0.02f, 0.45f}, {0.1f, 0.85f}, {0.27f, 1}, {0.65f, 0.72f}, {0.92f, 0.56f}, {0.98f, 0.34f}, {1, 0}},
     .top = Top::Cap,
     .gloss = 0.9f},
    {.path = "ChopItPrefabs/White_Radish",
     .title = "White radish",
     .face = "chop_it/face_radish",
     .tipSkin = rgb(0xFBF8EE),
     .topSkin = rgb(0xB9DE86),
     .flesh = rgb(0xFFFFFF),
     .radius = 0.038f,
     // A long, thick root, nearly straight-sided, with a blunt end and a broad shoulder.
     .girth = {{0, 0}, {0.01f, 0.4f}, {0.05f, 0.72f}, {0.2f, 0.88f}, {0.55f, 0.97f}, {0.9f, 1}, {0.97f, 0.9f}, {1, 0}},
     .top = Top::Greens,
     .gloss = 0.45f,
     .shoulder = 0.62f,
     .hairs = 3},
}};

/// Lengths along a vegetable are measured from its tip.
float radiusAt(const Vegetable& kind, float along) {
    // Halfway along, at 0.12, the carrot's girth is 0.8, which gives 0.03 * 0.8 = 0.024. Each
    // girth is 0 at both ends, so the skin closes there.
    return kind.radius * kind.girth.evaluate(along / bodyLength);
}

/// Spread evenly but irregularly: the fractional part of a multiple of the golden ratio.
float scatter(float n) {
    // The result lies from 0 up to but not including 1; 3 gives 1.854 and so 0.854. The same
    // number gives the same result, so a vegetable looks alike each time it is built.
    return repeat(n * 0.6180339f, 1);
}

/// Hairs and warts stand on the skin of the piece they belong to, so the cut pieces keep them.
/// Built standing along y like the skin, before it is laid down.
Mesh surfaceDetails(const Vegetable& kind, float from, float to) {
    Mesh details;
    // A different seed for each slice: from = 0.04 is slice 2 and gives 2 * 7 + 3 = 17. Rounding
    // guards against a quotient that falls just short of a whole number.
    const auto seed = static_cast<float>(std::lround(from / sliceThickness) * 7 + 3);
    for (int hair = 0; hair < kind.hairs; ++hair) {
        const float along = lerp(from, to, scatter(seed + hair * 2.3f));
        if (along / bodyLength > 0.5f) continue; // the green shoulder is smooth
        // Height, angle and length multiply the seed or the counter differently, so that they do
        // not vary in step.
        const Vec2 out = direction(360 * scatter(seed * 1.7f + hair));
        const float radius = radiusAt(kind, along);
        const float reach = 0.0035f + 0.0025f * scatter(seed + hair * 5.1f);
        // Begins slightly under the skin, at 0.96 of the radius, so that no gap shows. The hair
        // then bends outwards and towards the tip.
        const Vec3 root{out.x * radius * 0.96f, along, out.y * radius * 0.96f};
        const Vec3 bend{out.x * (radius + reach * 0.6f), along - 0.002f, out.y * (radius + reach * 0.6f)};
        const Vec3 end{out.x * (radius + reach), along - 0.0065f, out.y * (radius + reach)};
        details.add(mesh::tube({root, bend, end}, 0.0006f, 4).paint(rgb(0xD9CFB8)));
    }
    for (int wart = 0; wart < kind.warts; ++wart) {
        const float along = lerp(from, to, scatter(seed + wart * 3.7f));
        const Vec2 out = direction(360 * scatter(seed * 2.9f + wart * 1.3f));
        const float radius = radiusAt(kind, along);
        // Centred on the skin, so about half of the wart stands out.
        details.add(mesh::sphere(0.0022f, 6)
                        .scale({1, 0.8f, 1})
                        .move({out.x * radius, along, out.y * radius})
                        .paint(rgb(0x8FD268)));
    }
    return details;
}

Mesh skinOf(const Vegetable& kind, float from, float to) {
    // The end pieces curve sharply and get more steps; those between are nearly straight. The
    // exact comparisons hold because the first slice starts at 0 times the thickness and the stub
    // is given bodyLength itself.
    const int steps = from == 0 || to == bodyLength ? 12 : 3;
    mesh::Outline profile;
    for (int step = 0; step <= steps; ++step) {
        const float along = lerp(from, to, static_cast<float>(step) / steps);
        profile.emplace_back(radiusAt(kind, along), along);
    }
    // Left open at both ends, since the cut faces are added as a mesh with a texture of their own.
    Mesh skin = mesh::lathe(profile, {.sides = sides, .caps = false});
    // Colours are worked out before the piece is centred, while y is still the distance from the
    // vegetable's tip. Done after the move, each slice would start the pattern afresh.
    skin.paint([&kind](const MeshVertex& vertex) {
        const Vec3 at = vertex.position;
        const float around = std::atan2(at.z, at.x);
        // Rings follow at about 2 * pi / 330 = 0.019, close to one a slice, and the inner sine
        // makes them waver. Cutting off the negative half leaves plain skin between them.
        const float ring = std::max(0.f, std::sin(at.y * 330 + 1.5f * std::sin(2 * around + at.y * 90)));
        // Five dark stripes go round the skin, one for each peak of the cosine.
        const float shade = 1 - kind.rings * ring - kind.stripes * std::max(0.f, std::cos(5 * around));
        const float share = at.y / bodyLength;
        // Cubing holds the tip's colour for long: halfway along, just 0.125 of the top's colour is
        // mixed in.
        float blend = share * share * share;
        if (kind.shoulder > 0) {
            const float t = inverseLerp(kind.shoulder, 1, share);
            // Eases in and out of the change. With a shoulder of 0.62, a share of 0.81 gives t =
            // 0.5 and a blend of 0.5.
            blend = t * t * (3 - 2 * t);
        }
        return (lerp(kind.tipSkin, kind.topSkin, blend) * shade).withAlpha(1);
    });
    // Added after the painting, which would otherwise cover the details' own colours, and before
    // the move, so that they travel with the piece.
    skin.add(surfaceDetails(kind, from, to));
    // Puts the middle of the piece at its origin, then turns y onto negative x, which leaves the
    // tip's side facing positive x.
    return skin.move({0, -(from + to) / 2, 0}).rotate({0, 0, 90});
}

// A fan of triangles round a centre point, facing along x on whichever side of the slice x lies.
Mesh cutFace(float radius, float x) {
    const Vec3 normal{x > 0 ? 1 : -1, 0, 0};
    Mesh face;
    face.vertices.push_back({{x, 0, 0}, normal, {0.5f, 0.5f}});
    for (int side = 0; side < sides; ++side) {
        const Vec2 out = direction(360.f * side / sides);
        // The factor 0.48 keeps the rim just inside the texture's border.
        face.vertices.push_back({{x, out.y * radius, out.x * radius}, normal, 0.5f + out * 0.48f});
    }
    // The remainder joins the last triangle to the first rim point: side 19 uses points 20 and 1.
    for (int side = 0; side < sides; ++side) face.addTriangle(0, 1 + side, 1 + (side + 1) % sides);
    return face;
}

/// A radish leaf: a pale rib with pairs of lobes that grow towards a broad end lobe. It points along -x.
Mesh radishLeaf(float length) {
    Mesh leaf = mesh::tube({{0.004f, 0, 0}, {-0.45f * length, 0.002f, 0}, {-length, -0.004f, 0}}, 0.0022f, 6)
                    .paint(rgb(0xB8DE8C));
    const Color lobe = rgb(0x3F9E3C);
    for (int pair = 0; pair < 4; ++pair) {
        // The pairs sit at 0.34, 0.49, 0.64 and 0.79 of the leaf's length, while their size grows
        // from 0.55 to 1.
        const float at = 0.34f + 0.15f * pair;
        const float size = 0.55f + 0.15f * pair;
        for (const float side : {-1.f, 1.f}) {
            leaf.add(mesh::sphere(1, 12)
                         .scale({0.008f * size, 0.0022f, 0.0125f * size})
                         .rotate({0, side * 28, 0})
                         .move({-at * length, 0, side * 0.01f * size})
                         .paint(pair % 2 == 0 ? lobe : rgb(0x4BB046)));
        }
    }
    // Set back 0.008 from the rib's end with a half-length of 0.02, so it covers the end and
    // reaches 0.012 beyond.
    leaf.add(mesh::sphere(1, 10).scale({0.02f, 0.0025f, 0.014f}).move({-length + 0.008f, -0.003f, 0}).paint(lobe));
    return leaf;
}

// Each top is built round the point where it joins the body and grows along negative x. The stems
// begin at x = 0.004, inside the body, which hides the joint.
Mesh topOf(const Vegetable& kind) {
    const Color green = rgb(0x4DBE48);
    switch (kind.top) {
    case Top::Stalk: {
        // A short stub with the dry scar where the flower was.
        Mesh stalk = mesh::tube({{0.004f, 0, 0}, {-0.008f, 0.001f, 0}, {-0.014f, 0.004f, 0}}, 0.0042f, 8).paint(green);
        return stalk.add(mesh::cylinder(0.0085f, 0.004f, 0.0015f, 12).rotate({0, 0, 90}).paint(rgb(0x7FAF4A)));
    }
    case Top::Cap: {
        // A thick woody stem over a star of sepals that hug the shoulder.
        Mesh cap =
            mesh::tube({{0.004f, 0, 0}, {-0.016f, 0.003f, 0}, {-0.03f, 0.012f, 0}}, 0.0058f, 8).paint(rgb(0x86A24A));
        // The order of the steps matters: a sepal is flattened, tilted and moved out from the
        // axis, and the last turn then carries it round the stem to 18, 90, 162, 234 or 306
        // degrees.
        for (int sepal = 0; sepal < 5; ++sepal) {
            cap.add(mesh::sphere(1, 10)
                        .scale({0.021f, 0.0032f, 0.0105f})
                        .rotate({0, 0, -9})
                        .move({0.013f, 0.0205f, 0})
                        .rotate({72.f * sepal + 18, 0, 0})
                        .paint(sepal % 2 == 0 ? rgb(0x3C8C3A) : rgb(0x4AA044)));
        }
        return cap.add(mesh::sphere(0.0125f, 12).scale({0.55f, 1, 1}).paint(rgb(0x3C8C3A)));
    }
    case Top::Greens: {
        Mesh greens;
        const std::array<float, 5> yaws{-34, -14, 4, 20, 38};
        for (std::size_t leaf = 0; leaf < yaws.size(); ++leaf) {
            const float length = leaf % 2 == 0 ? 0.085f : 0.07f;
            greens.add(
                radishLeaf(length).rotate({leaf % 2 == 0 ? 8.f : -8.f, yaws[leaf], leaf % 2 == 0 ? -38.f : -24.f}));
        }
        return greens;
    }
    // Leaves the switch for the code below it, which builds the fronds.
    case Top::Fronds: break;
    }
    Mesh leaves;
    for (int leaf = -2; leaf <= 2; ++leaf) {
        Mesh blade = mesh::sphere(1, 10).scale({0.028f, 0.004f, 0.011f}).move({-0.046f, 0, 0});
        blade.add(mesh::tube({{0.004f, 0, 0}, {-0.03f, 0, 0}}, 0.003f, 6));
        // True for -2, 0 and 2. For -1 the remainder is -1, not 1, so the test compares with 0.
        const bool lower = leaf % 2 == 0;
        leaves.add(blade.rotate({0, leaf * 19, lower ? -4 : -22}).paint(lower ? green : rgb(0x7AD957)));
    }
    return leaves;
}

// Takes the piece's two ends as distances from the tip, with from the nearer one. The piece's
// origin is its own middle, so a freed slice turns about its centre.
Object& addPiece(Object& vegetable, const Vegetable& kind, float from, float to) {
    const float thickness = to - from;
    const float width = 2 * radiusAt(kind, (from + to) / 2);
    // The first slice runs from 0 to 0.02 and lands at 0.125 - 0.01 = 0.115. Raising all pieces by
    // the full radius keeps them on one axis, with the thickest part touching the board.
    Object& piece = vegetable.addChild("Slice", Vec3{tipX - (from + to) / 2, kind.radius, 0});
    addMesh(piece, skinOf(kind, from, to), {.gloss = kind.gloss});
    // The face nearer the tip goes on the positive side. On the first slice its radius is 0, so
    // nothing of it shows.
    Mesh faces = cutFace(radiusAt(kind, from), thickness / 2).add(cutFace(radiusAt(kind, to), -thickness / 2));
    addMesh(piece, faces, {.texture = kind.face, .gloss = 0.3f, .emission = 0.35f});
    // Slightly smaller than the slice: 0.018 for a thickness of 0.02 leaves a gap of 0.002 between
    // neighbours, so a freed slice does not start out jammed against the next.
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
        // Kinematic, so each slice stays in place until its cut frees it.
        vegetable.slices.emplace_back(addBody3D(piece, {.kinematic = true, .mass = 0.02f, .angularDamping = 1.5f}));
        // Above the slice's far side, where the knife parts it from the rest: the first stop is at
        // x = 0.125 - 0.02 = 0.105. For the carrot the edge waits 2 * 0.03 + 0.012 = 0.072 above
        // the board.
        vegetable.knifePositions.push_back(boardCentre + Vec3{tipX - cut, 2 * kind.radius + knifeClearance, 0});
    }
    // One stop beyond the slices, which the game reads after the last cut.
    vegetable.knifePositions.push_back(knifeParking);

    // Gets no body and is not listed among the slices, so it stays in place and leaves with the
    // vegetable.
    addPiece(object, kind, sliceCount * sliceThickness, bodyLength).setName("Stub");
    addMesh(object, topOf(kind), {.gloss = 0.3f}, {.at = {tipX - bodyLength, kind.radius, 0}});
}

} // namespace

// An index outside the table throws, because at checks it.
const char* vegetablePath(int index) {
    return vegetables.at(index).path;
}

void defineVegetables() {
    for (const Vegetable& kind : vegetables) {
        // Holding a reference is sound because the table lasts as long as the program, and the
        // template may be built long after this loop ends.
        templates::define(kind.path, [&kind](Object& object) { buildVegetable(object, kind); });
    }
}

} // namespace fb::chop_it

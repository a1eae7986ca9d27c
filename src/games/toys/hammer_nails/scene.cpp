#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/hammer_nails/hammer.hpp"
#include "kit/hand.hpp"
#include "kit/labels.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::hammer_nails {
namespace {

constexpr std::array beamTops{1.9f, -1.2f, -4.3f};
const Vec3 beamSize{2 * slideDistance, 1.25f, 1.2f};
constexpr float nailSpacing = 1.4f;
/// The height of a nail's head above the wood when it is fresh, and after each blow.
constexpr float freshHeight = 1.3f;
constexpr std::array drivenHeights{1.02f, 0.74f, 0.46f, 0.18f};

struct NailSet {
    Color color;
    /// A row for each beam, with an 'o' for each nail.
    std::array<std::string_view, beamTops.size()> rows;
};
constexpr std::array<NailSet, 4> nailSets{{
    {rgb(0xDCE6F5), {".o.o.", "o.o.o", ".o.o."}},
    {rgb(0xFFC93C), {"..o..", ".ooo.", "oo.oo"}},
    {rgb(0x6CC4FF), {"oo.oo", "..o..", "oo.oo"}},
    {rgb(0x6BE8A0), {".ooo.", "oo.oo", ".ooo."}},
}};

void addBeams(Object& scene) {
    Mesh timber = mesh::roundedBox(beamSize, 0.1f);
    for (MeshVertex& vertex : timber.vertices) {
        vertex.uv = {vertex.position.x * 3 / slideDistance, (vertex.position.y + vertex.position.z) * 0.4f};
    }
    const SharedMesh solid = timber;
    for (const float top : beamTops) {
        const Vec3 at{slideDistance / 2, top - beamSize.y / 2, 0};
        Object& beam =
            addMesh(scene, solid, {.texture = "hammer_nails/grain", .gloss = 0.2f}, {.at = at, .name = "Beam"})
                .object();
        addBoxCollider3D(beam, beamSize);
        beam.add<EmptyTriggerDownFun>();
    }
}

Object& addNail(Object& scene, const SharedMesh& solid, Color color, Vec2 foot) {
    MeshRenderer& look = addMesh(scene, solid, {.color = color, .gloss = 0.85f, .metal = 0.45f},
                                 {.at = {foot.x, foot.y + freshHeight, 0}, .name = "Nail"});
    Object& object = look.object().setActive(false);
    object.add<GroundShadow>(ShadowLook{.size = {1, 0.8f}, .level = foot.y + 0.01f});
    auto& nail = object.add<Nails>();
    nail.Nail = object;
    nail.NailMesh = look;
    nail.MyCollider = addBoxCollider3D(object, {nailSpacing, 1.7f, 0.9f}, {.offset = {0, -0.4f, 0}});
    for (const float height : drivenHeights) nail.yPosOfNail.push_back(foot.y + height);
    return object;
}

void addNailSets(Object& scene, HammerNailController& toy) {
    const SharedMesh solid = mesh::lathe({{0.13f, -1.36f},
                                          {0.13f, -0.3f},
                                          {0.2f, -0.2f},
                                          {0.45f, -0.18f},
                                          {0.48f, -0.11f},
                                          {0.43f, -0.04f},
                                          {0.24f, 0.02f},
                                          {0, 0.04f}},
                                         {.sides = 24});
    for (const NailSet& set : nailSets) {
        auto& nails = toy.nailsHoldsClass.emplace_back().nailObjet;
        for (std::size_t beam = 0; beam < beamTops.size(); ++beam) {
            for (int column = 0; column < std::ssize(set.rows[beam]); ++column) {
                if (set.rows[beam][column] != 'o') continue;
                nails.emplace_back(addNail(scene, solid, set.color, {(column - 2) * nailSpacing, beamTops[beam]}));
            }
        }
    }
}

/// The hammer's origin is where its face lands. It swings about the end of its handle.
void addHammer(Object& scene, HammerNailController& toy) {
    constexpr float reach = 2.7f;
    constexpr float raised = -20;
    toy.Hammer = scene.addChild("Hammer", Vec3{-1.2f, 3, 0});
    Object& swing = toy.Hammer->addChild("Swing", Vec3{reach, 0.8f, -0.4f});

    const Material steel{.color = rgb(0xB9C6E0), .gloss = 0.9f, .metal = 0.7f};
    const Mesh claw = mesh::extrude(
        mesh::roundCorners({{-0.36f, 0.2f}, {0.36f, 0.2f}, {0.32f, 0.7f}, {0.75f, 1.35f}, {-0.2f, 0.95f}}, 0.2f),
        {.depth = 0.55f, .bevel = 0.06f});
    const Mesh head = mesh::roundedBox({0.82f, 0.8f, 0.76f}, 0.14f)
                          .add(mesh::cylinder(0.28f, 0.4f).move({0, -0.45f, 0}))
                          .add(mesh::cylinder(0.46f, 0.34f, 0.08f).move({0, -0.68f, 0}))
                          .add(claw);
    addMesh(swing, head, steel, {.at = {-reach, 0, 0}});
    addMesh(swing, mesh::capsule(0.18f, reach), {.color = rgb(0xFFC145)},
            {.at = {-reach / 2, 0, 0}, .euler = {0, 0, 90}});
    addMesh(swing, mesh::capsule(0.28f, 1.9f), {.color = kit::coral.main}, {.at = {-0.2f, 0, 0}, .euler = {0, 0, 90}});

    toy.HammerClip = Clip("Hit").angle({{0, raised}, {0.05f, -36}, {0.13f, 0, Ease::InQuad}});
    toy.HammerAnim = swing.add<Animator>(Clip().angle({{0, raised}, {0.9f, raised - 3}, {1.8f, raised}}).loop())
                         .addState(toy.HammerClip)
                         .addState(Clip("Recoil").angle({{0.03f, 0}, {0.2f, raised, Ease::OutBack}}))
                         .addTransition(Animator::anyState, "Hit", {.trigger = "Hit"})
                         .addTransition("Hit", "Recoil", {.exitTime = 1})
                         .addTransition("Recoil", "Default", {.exitTime = 1});
}

ParticleSystem& addSpray(Object& scene, const char* name, std::vector<Color> colors, float stretch) {
    return addParticles(scene, name,
                        {.colors = std::move(colors),
                         .burst = 16,
                         .shape = EmitShape::Fan,
                         .spread = 85,
                         .life = {0.25f, 0.5f},
                         .speed = {3, 7},
                         .size = {0.07f, 0.16f},
                         .gravity = 16,
                         .stretch = stretch,
                         .autoPlay = false});
}

void buildScene(Object& scene) {
    auto& toy = scene.addChild("Toy").add<HammerNailController>();
    toy.CamMove = scene.addChild("CamMove");
    addCamera(toy.CamMove, {.at = {0, 7.2f, -25}, .angles = {16, 0, 0}, .fieldOfView = 30});
    addBackdrop(scene, "hammer_nails/workshop");
    addNextGameIcon(scene);

    addBeams(scene);
    addNailSets(scene, toy);
    addHammer(scene, toy);
    toy.HammerNailHitparticle = addSpray(scene, "Sparks", {kit::amber.light, colors::white}, 0.04f);
    toy.HammerOutnailParticle = addSpray(scene, "Chips", {rgb(0xFFE2AE), rgb(0xB8763A)}, 0.015f);
    toy.NailsAudio = addAudioSource(toy.object(), {.clip = "hammer_nails/nail_hit"});
    toy.OtherWoodAudio = addAudioSource(toy.object(), {.clip = "hammer_nails/knock"});

    Canvas& hud = addCanvas(scene, "Hud");
    toy.NailDownCounttext =
        kit::pill(hud, "Count", "0", kit::topCentre, {.icon = "hammer_nails/nail", .hue = kit::cream});
    kit::hand(hud, {.caption = "Tap the nails in", .captionAt = {0, -250}, .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("Hammertap3d", buildScene);
}

} // namespace fb::hammer_nails

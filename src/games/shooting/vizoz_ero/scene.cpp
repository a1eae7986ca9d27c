/*
 * Assembles the money gun scene and registers it by name. The controller is created first, because
 * addGun() fills in its references to the meshes, sprays, sound and recoil, and the shape buttons
 * then call its ChangeGuns(). Shape 0 is the starting state throughout: its mesh, its spray rate
 * and its chosen tile.
 */
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/builders.hpp"
#include "games/shooting/vizoz_ero/controller.hpp"
#include "games/shooting/vizoz_ero/models.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::vizoz_ero {
namespace {

// Both sprays share these settings and differ in sprites and size. Neither plays by itself; the
// controller starts and stops them, and replaces the rate when the shape changes.
ParticleSystem& addSpray(Object& gun, std::string name, std::vector<Sprite> money, Range size) {
    ParticleSystem& spray = addParticles(gun, std::move(name),
                                         {.sprites = std::move(money),
                                          .rate = sprayRates[0],
                                          .shape = EmitShape::Cone,
                                          .radius = 0.15f,
                                          .spread = 28,
                                          .life = {1.5f, 2.1f},
                                          .speed = {4, 9.5f},
                                          .size = size,
                                          .angle = {0, 360},
                                          .spin = {-160, 160},
                                          .tumble = {150, 420},
                                          .gravity = 2.8f,
                                          .drag = 1.6f,
                                          .sizeOverLife = {{0, 0.5f}, {0.12f, 1}},
                                          .alphaOverLife = {{0.85f, 1}, {1, 0}},
                                          .autoPlay = false});
    spray.object().setLocalPosition(muzzle).setLocalEuler({-16, 14, 0});
    return spray;
}

void addGun(Object& scene, VizozEroController& toy) {
    // At rest the gun points up and across the screen, where its flank shows.
    Object& stand = scene.addChild("Stand", {0.3f, -0.35f}).setLocalEuler({-20, -46, 0}).setScale(0.85f);
    // Pivot takes the aiming rotation and Body below it takes the recoil offset, so the two
    // movements add up and do not overwrite each other.
    toy.vizozEro = stand.addChild("Pivot");
    Object& body = toy.vizozEro->addChild("Body");
    body.add<GroundShadow>(ShadowLook{.size = {2.4f, 2.6f}, .level = -2.5f});
    // One kick lasts 0.09 seconds: the gun is furthest back, 0.08 along z, at 0.03 seconds and
    // then returns to rest, so the loop has no jump.
    const Clip rattle = Clip().offset3d({{0, Vec3{0}}, {0.03f, Vec3{0, 0.015f, -0.08f}}, {0.09f, Vec3{0}}}).loop();
    toy.recoil = body.add<Animator>().onValue("spraying", 1, rattle);

    const Material lacquer{.gloss = 0.8f, .metal = 0.15f};
    toy.MyGuns = addMesh(body, gunModel(0), lacquer);
    // Shape 0 is switched through its renderer and the others through their objects. They are
    // added in order, so shape n is entry n - 1, as ChangeGuns expects.
    for (int shape = 1; shape < shapeCount; ++shape) {
        toy.GunsHolds.emplace_back(addMesh(body, gunModel(shape), lacquer).object().setActive(false));
    }
    toy.ParicleMoney = addSpray(body, "Notes", {"vizoz_ero/note_mint", "vizoz_ero/note_lime"}, {0.8f, 1});
    toy.ParicleMoney2 = addSpray(body, "Coins", {"vizoz_ero/coin"}, {0.25f, 0.4f});
    // The coins wait for the last shape, and ChangeGuns makes them active.
    toy.ParicleMoney2->object().setActive(false);
    toy.AudioSourceSound = addAudioSource(toy.object(), {.clip = "vizoz_ero/spray", .loop = true});
}

void addShapeButtons(Canvas& canvas, VizozEroController& toy) {
    std::vector<Ref<Button>> tiles;
    for (int shape = 0; shape < shapeCount; ++shape) {
        // The tiles are centred on the middle shape, at x -400, -200, 0, 200 and 400, which leaves
        // 24 between tiles 176 wide.
        const Place place{.at = {(shape - 2) * 200, 290}, .size = {176, 176}, .anchor = anchor::bottom};
        const std::string number = std::to_string(shape);
        tiles.emplace_back(kit::choice(canvas, "Shape" + number, place, "vizoz_ero/shape_" + number));
        kit::setChosen(tiles.back(), shape == 0);
    }
    // The handlers need a second loop: each one copies the list of tiles, so the list must be
    // complete before the first copy is made.
    for (int shape = 0; shape < shapeCount; ++shape) {
        tiles[shape]->onClick(toy, &VizozEroController::ChangeGuns, shape).onClick([tiles, shape] {
            // Comparing every tile with the tapped one leaves exactly one chosen.
            for (const auto& tile : tiles) kit::setChosen(tile, tile.get() == tiles[shape].get());
        });
    }
}

void buildScene(Object& scene) {
    addCamera(scene, {.at = {0, 1.6f, -10}, .angles = {8, 0, 0}, .fieldOfView = 50});
    addBackdrop(scene, "vizoz_ero/vault");
    addNextGameIcon(scene);
    auto& toy = scene.addChild("Toy").add<VizozEroController>();
    addGun(scene, toy);

    Canvas& canvas = addCanvas(scene, "Hud");
    addShapeButtons(canvas, toy);
    kit::hand(canvas, {.path = {{-70, 330}, {70, 330}},
                       .caption = "Hold to spray, drag to aim",
                       .captionAt = {0, 560},
                       .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("VizozEro", buildScene);
}

} // namespace fb::vizoz_ero

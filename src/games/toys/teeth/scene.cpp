/*
 * Builds the scene in which one tooth of an animal's mouth bites. Mouths are not built here but
 * stored as builders, one for each animal, and TheethMainScripts runs one whenever a mouth is to
 * be shown. The builders, the icons and the buttons follow the order of the animals, so one index
 * serves them all.
 */
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/teeth/teeth.hpp"
#include "kit/effects.hpp"
#include "kit/hand.hpp"
#include "kit/swap_row.hpp"
#include "shell/flow/next_game_icon.hpp"
#include "shell/ui/reward_lock.hpp"

namespace fb::teeth {
namespace {

// The index is also what gets saved as the player's choice, and the last animal is the one whose
// button is locked under the tiger's key.
constexpr std::array animals{"crocodile", "shark", "hippo", "tiger"};
constexpr int toothCount = 10;
const Vec2 mouthCentre{0, 1.1f};

/// Along the lower gum, from the left.
Vec2 toothPlace(int index) {
    // The teeth stand 20 degrees apart on the lower half of an ellipse, from 180 to 360. Tooth 0
    // is at (-3.65, -0.7) and tooth 9 at (3.65, -0.7), relative to the mouth.
    return Vec2{0, -0.7f} + direction(180 + index * 180.f / (toothCount - 1)) * Vec2{3.65f, 3.95f};
}

void buildMouth(Object& object, const std::string& animal) {
    auto& mouth = object.add<TeethParent>();
    // Disable holds the open mouth and Active the shut one, which starts hidden. The teeth are
    // children of the open picture, so they vanish with it when the mouth snaps shut.
    mouth.Disable = addSprite(object, "teeth/" + animal + "_open", {.name = "Open"}).object();
    mouth.Active = addSprite(object, "teeth/" + animal + "_shut", {.name = "Shut"}).object().setActive(false);
    for (int index = 0; index < toothCount; ++index) {
        Object& socket = mouth.Disable->addChild("Tooth", toothPlace(index));
        // Teeth nearer the middle are drawn over their outer neighbours: the order rises from 1 at
        // both ends to 5 for teeth 4 and 5.
        const int order = 1 + std::min(index, toothCount - 1 - index);
        auto& tooth = socket.add<TeethScritps>();
        tooth.unpressedSprite = addSprite(socket, "teeth/tooth", {.order = order}).object();
        tooth.pressedSprite = addSprite(socket, "teeth/tooth_down", {.order = order}).object().setActive(false);
        tooth.Collider = addBoxCollider(socket, {1.24f, 1.36f});
        tooth.ParentTeeth = mouth;
        mouth.teethScritpsarray.emplace_back(tooth);
    }
}

void addMouthButtons(Canvas& hud, TheethMainScripts& toy) {
    std::vector<Sprite> icons;
    icons.reserve(animals.size());
    // The copy to std::string is needed, as two C strings cannot be joined with a plus sign.
    for (const std::string animal : animals) icons.emplace_back("teeth/" + animal);
    toy.ButtonRect = kit::swapRow(hud, icons);
    for (int index = 0; index < std::ssize(animals); ++index) {
        toy.ButtonRect[index]->require<Button>().onClick(toy, &TheethMainScripts::CrackSpownedFun, index);
    }
    addRewardLock(toy.ButtonRect.back()->require<Button>(), {.key = "TeethTiger", .placement = "teethGame"});
}

void buildScene(Object& scene) {
    auto& toy = scene.addChild("Toy").add<TheethMainScripts>();
    toy.Camshake = addCamera(scene).object().add<CameraShake>();
    addBackdrop(scene, "teeth/lagoon");
    addNextGameIcon(scene);
    toy.ParentHolsToSpowned = scene.addChild("Mouth", mouthCentre);
    for (const std::string animal : animals) {
        // Captures the name by value, because the builder runs after this loop has ended.
        toy.SpownedCracks.push_back({animal, [animal](Object& mouth) { buildMouth(mouth, animal); }});
    }

    Canvas& hud = addCanvas(scene, "Hud", {.mode = CanvasMode::Camera, .order = 20});
    toy.MyCanVause = {hud};
    addMouthButtons(hud, toy);
    toy.Particle = kit::addBurst(hud, "Snap", {.kind = kit::Burst::Sparkles, .radius = 600, .count = 36});
    // Points at tooth 6. Tooth places are relative to the mouth, so its centre is added before
    // world units are turned into canvas pixels.
    const Vec2 hintAt = (mouthCentre + toothPlace(6)) / Canvas::worldUnitsPerPixel;
    // Stays hidden until SpownByStart decides whether the hint is due.
    toy.Indicatator =
        kit::hand(hud, {.path = {hintAt}, .caption = "One tooth bites!", .captionAt = {0, 830}}).setActive(false);
}

} // namespace

void install() {
    scenes::define("teethGame", buildScene);
}

} // namespace fb::teeth

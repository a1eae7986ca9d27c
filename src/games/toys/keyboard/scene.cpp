/*
 * Builds the keyboard scene: a masked monitor, the keys from layout() and a particle trail. Each
 * key is a lit picture under a coloured cap, with its legend in a separate box, so fading the cap
 * uncovers the lit picture and leaves the legend alone. The cap's pointer events play a sound and
 * pass the press on to keyboardGameScript. The keys can be made only once the monitor and both
 * boxes exist.
 */
#include "engine/core/core.hpp"
#include "engine/input/touch_events.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/keyboard/keyboard.hpp"
#include "kit/effects.hpp"
#include "kit/labels.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::keyboard {
namespace {

constexpr int columns = 7;
const Vec2 keyPitch{140, 146};
constexpr float topRowY = -66;

// A place on the grid, in whole cells. A span of 1 also marks a letter key, which decides its
// colour, legend size and sound.
struct Key {
    std::string name;
    /// What it sends to the monitor; the caps key sends nothing.
    std::string text;
    int row = 0;
    int column = 0;
    int span = 1;
};

// The 26 letters fill three rows of 7 and five cells of the fourth, with Z at row 3, column 4.
// Delete takes the two cells left over, and the last row adds up to 2 + 3 + 2 = 7.
std::vector<Key> layout() {
    std::vector<Key> keys;
    for (int index = 0; index < 26; ++index) {
        const std::string letter(1, static_cast<char>('A' + index));
        keys.push_back({letter, letter, index / columns, index % columns});
    }
    keys.push_back({"Delete", deleteText, 3, 5, 2});
    keys.push_back({"Caps", "", 4, 0, 2});
    keys.push_back({"Space", " ", 4, 2, 3});
    keys.push_back({"Enter", enterText, 4, 5, 2});
    return keys;
}

Place placeOf(const Key& key) {
    // Finds the centre of the cells that the key covers. A is at (0 - 3) * 140 = -420, and Delete
    // at (5 - 2.5) * 140 = 350, midway between columns 5 and 6. Taking 6 off the size leaves a gap
    // between neighbours.
    return {.at = {(key.column + (key.span - columns) / 2.f) * keyPitch.x, topRowY - key.row * keyPitch.y},
            .size = keyPitch * Vec2{key.span, 1} - 6.f};
}

void addKey(Object& caps, Object& legends, keyboardGameScript& toy, const Key& key) {
    const bool letter = key.span == 1;
    const Place place = placeOf(key);
    // Letters use rows 0 to 3, so brightHues needs at least four entries; at() throws if there are
    // fewer.
    const std::string hue{letter ? kit::brightHues.at(key.row).name : kit::violet.name};
    addImage(caps, "Lit", "keyboard/key_lit", place);
    Image& cap = addImage(caps, key.name, "keyboard/key_" + hue, place);
    kit::label(legends, "Legend", key.name, {.at = place.at + Vec2{0, 12}, .size = place.size},
               {.size = letter ? 64.f : 48.f});

    auto& events = cap.object().add<PointerEvents>();
    // The text is copied because the handler outlives the list of keys, which is gone once
    // buildScene's loop ends.
    events.down.subscribe(toy, [&toy, image = Ref(cap), text = key.text, letter] {
        const std::string clip = letter ? "keyboard/click_" + std::to_string(dice().range(1, 4)) : "keyboard/thock";
        SoundManager::Instance->PlaySoundWithClip(clip);
        toy.onPointerDownFun(*image);
        // An empty text marks the caps key. Its cap has already faded by now, as for any other
        // key.
        if (text.empty()) return toy.ToggleCapsLock();
        toy.onPointerDownFun(text);
    });
    events.up.subscribe(toy, [&toy, image = Ref(cap)] { toy.onPointerUpFun(*image); });
    // Only the caps key goes on from here, to get the lamp. The lamp starts off, to match
    // isCapsLockOn.
    if (!key.text.empty()) return;
    const Place lamp{.at = place.at + Vec2{-92, 14}, .size = {26, 26}};
    toy.capsLamp =
        addPlate(legends, "CapsLamp", lamp, {.color = kit::mint.light, .radius = 13}).object().setActive(false);
}

void addMonitor(Canvas& desk, keyboardGameScript& toy) {
    const Vec2 size{800, 440};
    Object& screen = addBox(desk, "Screen", {.at = {0, 445}, .size = size});
    // Monitor pushes long text up past the top of the screen, and the mask hides what leaves it.
    screen.add<Mask>();
    toy.monitorText = addText(screen, "Typed", "", {.size = size},
                              {.size = 72,
                               .color = kit::mint.light,
                               .align = TextAlign::Left,
                               .verticalAlign = TextVerticalAlign::Top,
                               .fit = false,
                               .rich = false});
    Text& prompt =
        kit::label(screen, "Prompt", "Type something!", {.size = size}, {.size = 72, .color = kit::mutedOnDark});
    kit::breathe(prompt);
    // Monitor looks for a Text on its own object, so it has to sit on the typed text and not on
    // the screen.
    toy.monitorText->object().add<Monitor>().prompt = prompt.object();
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "keyboard/desk");
    addNextGameIcon(scene);
    auto& toy = scene.addChild("Toy").add<keyboardGameScript>();
    Canvas& desk = addCanvas(scene, "Desk");
    addMonitor(desk, toy);

    Object& caps = addBox(desk, "Keys");
    Object& legends = addBox(desk, "Legends");
    for (const Key& key : layout()) addKey(caps, legends, toy, key);
    toy.TrailsParticle = addParticles(desk, "Trail",
                                      {.sprites = {"keyboard/twinkle"},
                                       .colors = {colors::white, kit::amber.light, kit::sky.light},
                                       .burst = 8,
                                       .rate = 60,
                                       .radius = 50,
                                       .life = {0.2f, 0.4f},
                                       .speed = {150, 380},
                                       .size = {26, 54}})
                             .object();
}

} // namespace

void install() {
    scenes::define("keyboard", buildScene);
}

} // namespace fb::keyboard

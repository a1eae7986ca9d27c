/*
 * Builds the piano: eight white keys, the black keys between them, a letter for each white key and
 * a hint hand. addKey ties each key's picture, sound and note particles together through PianoKey,
 * whose struck event releases one particle. Clips and pictures are found by name, so a note's name
 * must match its audio file.
 */
#include "engine/core/core.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/piano/piano.hpp"
#include "kit/hand.hpp"
#include "kit/labels.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::piano {
namespace {

constexpr float keyWidth = 124;
constexpr float keyTop = 40;
constexpr std::array whiteNotes{"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5"};
/// The black key to the right of each white one.
constexpr std::array<std::string_view, 6> blackNotes{"Db4", "Eb4", "", "Gb4", "Ab4", "Bb4"};

// Centres the row on x = 0: index 0 gives -434 and index 7 gives 434. An index of 0.5 falls midway
// between the first two white keys, at -372, which is how black keys are placed.
float keyX(float index) {
    return (index - (whiteNotes.size() - 1) / 2.f) * keyWidth;
}

void addKey(Object& keys, Object& air, const std::string& note, const std::string& look, float x, const kit::Hue& hue) {
    const Sprite up = "piano/" + look;
    // The pivot is at the top edge, so keys of different lengths line up along keyTop.
    Image& image = addImage(keys, note, up, {.at = {x, keyTop}, .pivot = {0.5f, 1}});
    auto& key = image.object().add<PianoKey>();
    key.buttonImage = image;
    key.unpressedSprite = up;
    key.pressedSprite = "piano/" + look + "_down";
    key.audioSource = addAudioSource(image.object(), {.clip = "piano/" + note});

    // With autoPlay off, notes rise only when the key is struck. The hue colours the particles,
    // not the key.
    ParticleSystem& notes = addParticles(air, "Notes",
                                         {.sprites = {"piano/note"},
                                          .colors = {hue.light},
                                          .shape = EmitShape::Fan,
                                          .spread = 14,
                                          .life = 1.3f,
                                          .speed = {420, 560},
                                          .size = {90, 120},
                                          .angle = {-20, 20},
                                          .autoPlay = false});
    notes.object().setLocalPosition(Vec2{x, keyTop});
    key.struck.subscribe(notes, &ParticleSystem::emit, 1);
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "piano/stage");
    addNextGameIcon(scene);
    scene.addChild("Toy").add<PianoGameScripts>().GameName = "PianoGame";

    Canvas& canvas = addCanvas(scene, "Piano");
    Object& keys = addBox(canvas, "Keys");
    Object& air = addBox(canvas, "Air");
    // The remainder wraps the index round, so there may be more keys than hues.
    const auto hueOf = [](std::size_t index) { return kit::brightHues[index % kit::brightHues.size()]; };
    for (std::size_t index = 0; index < whiteNotes.size(); ++index) {
        const std::string note = whiteNotes[index];
        addKey(keys, air, note, "white", keyX(index), hueOf(index));
        // Only the letter is shown, so C4 and C5 both read "C".
        kit::label(air, "Letter", note.substr(0, 1), {.at = {keyX(index), -530}, .size = {100, 90}},
                   {.size = 68, .color = hueOf(index).main});
    }
    for (std::size_t index = 0; index < blackNotes.size(); ++index) {
        // The piano has no black key between E and F. The index still counts that place, so Gb4
        // keeps index 3 and lands to the right of F4.
        if (blackNotes[index].empty()) continue;
        addKey(keys, air, std::string(blackNotes[index]), "black", keyX(index + 0.5f), hueOf(index));
    }
    // The hand points at the third white key, E4, at x = -186.
    kit::hand(canvas, {.path = {{keyX(2), -420}}, .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("PianoGame", buildScene);
}

} // namespace fb::piano

/*
 * Builds the base that other scene builders start from through addFrame, which hands back only the
 * camera. Later code reaches the sounds and the state through their static instances. One table of
 * level numbers fills both the state's list and the level order's list, and the level order object
 * stays inactive until ZorbPersistentState::enableLevelsSequenceOBJ switches it on.
 */
#include "modes/zorb/levels/level_template.hpp"
#include "modes/zorb/scenes/scenes.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::zorb {
namespace {

// Takes index 0 of LevelsSequence_string, so the levels start at index 1: the list reads "0", "1",
// "71", "5" and so on.
constexpr char analyticsTag[] = "0";
// clang-format off
constexpr int levelOrder[] = {
    1,  71, 5,  39, 4,  12, 24, 18, 8,  64, 13, 35, 36, 14, 22, 19, 11, 26, 29, 47, 15, 58, 16, 72, 6,
    62, 70, 69, 31, 56, 54, 66, 20, 33, 25, 21, 74, 28, 46, 53, 61, 50, 44, 57, 67, 55, 45, 7,  49, 40,
    48, 42, 43, 41, 68, 63, 51, 17, 23, 65, 38, 60, 34, 59, 27, 30, 9,  52, 3,  10, 2,  32, 37, 73};
// clang-format on

void addSounds(Object& scene) {
    auto& sounds = scene.addChild("Sounds").add<ZorbSoundsManager>();
    sounds.BG_Sound_Clip = "shell/music_zorb";
    sounds.BG_Sound = addSound(sounds, {.volume = sounds.music_volume, .loop = true});
    sounds.clickSound = addSound(sounds, {.clip = "zorb/click"});
    sounds.lineSound = addSound(sounds, {.clip = "zorb/line", .loop = true});
    sounds.completionSound = addSound(sounds, {.clip = "zorb/completion"});
}

void addState(Object& scene) {
    auto& state = scene.addChild("State").add<ZorbPersistentState>();
    state.setExecutionOrder(-1);
    for (const int level : levelOrder) state.Random_Levels_String.push_back(std::to_string(level));

    // The object is made inactive before the component is added, and the lists below are filled
    // before it is activated.
    auto& order = scene.addChild("LevelOrder").setActive(false).add<LevelsSequenceScript>();
    order.LevelsSequence_string = state.Random_Levels_String;
    // The tag goes into this copy only; Random_Levels_String holds nothing but level numbers.
    order.LevelsSequence_string.insert(order.LevelsSequence_string.begin(), analyticsTag);
    order.HardLevelsSequence_string = {"29", "74", "50", "55", "17", "59", "37"};
    order.LevelReplaySequence_string = {"13", "17", "32"};
    order.LocalLvl = builtInLevels();
    state.levelsSequenceScript_OBJ = order;
}

} // namespace

AudioSource& addSound(ObjectArg parent, const AudioOptions& options) {
    return addAudioSource(parent->addChild("Sound"), options);
}

Camera& addFrame(Object& scene) {
    Camera& camera = addCamera(scene);
    addNextGameIcon(scene);
    addSounds(scene);
    addState(scene);
    return camera;
}

} // namespace fb::zorb

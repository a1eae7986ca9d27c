/*
 * Plays the game's sounds by name through one manager, which gives each entry of `sounds` its own
 * audio source in `awake`. `Play`, `PlayOneShot` and `Pause` find their entry through `vary`,
 * which also sets a fresh volume and pitch. Entries marked `BgSound` are faded in and out as a
 * group, and the others are stopped when the player leaves the game's scene. The free functions
 * let other code ask for a sound without checking whether a manager exists.
 */
#include "games/physics_puzzles/vudad_azaror/audio.hpp"

#include "engine/core/persistent.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "shell/flow/game_hooks.hpp"
#include "tuning/app_constants.hpp"

#include <algorithm>
#include <array>

namespace fb::vudad_azaror {
namespace {

constexpr float fadeLength = 1;
// `Play` lets only one of these sound at a time. `MainBgSound` is not among them, so it neither
// pauses them nor is paused by them.
constexpr std::array<std::string_view, 3> tunes{"BgMusic1", "BgMusic2", "ShopBgSound"};

struct Ambience {
    std::string_view sound;
    std::vector<int> levels;
};

// A level may stand in several rows: `ambienceOf(34)` gives `ElectricitySound` and `Skibidi`, in
// the order of this table.
const std::array<Ambience, 4> ambiences{{
    {"Snoring", {2, 5, 20, 22, 33, 35, 54}},
    {"ElectricitySound", {11, 18, 25, 34, 36, 43, 46}},
    {"Sizzling", {21}},
    {"Skibidi", {6, 34}},
}};

constexpr std::array effects{"ButtonTap",
                             "SelectLevel",
                             "ScrollSlide",
                             "Wrong",
                             "Hint",
                             "Coin",
                             "CoinsAppear",
                             "CoinCounterSound",
                             "CoinCounterSound_Short",
                             "PopUpShow",
                             "PopUpHide",
                             "ClaimPanelShow",
                             "RewardClaimed",
                             "TypeSound",
                             "TouchFailure",
                             "Dialogue_Lose",
                             "DogLoseSound",
                             "Win_1",
                             "Win_2",
                             "Lose_1",
                             "Lose_2",
                             "Lose_3",
                             "Lose_4",
                             "Lv1_Fail",
                             "Won",
                             "Kiss",
                             "Toilet",
                             "PoliceSound",
                             "DogBarking",
                             "DragonSound",
                             "FishJumpOut",
                             "dolphin",
                             "Guitar",
                             "Slide",
                             "RollBack",
                             "Woosh",
                             "Bubble"};

/// "PopUpShow" is played by the clip "vudad_azaror/pop_up_show".
AudioClip clipOf(std::string_view name) {
    std::string clip = "vudad_azaror/";
    for (const char letter : name) {
        // An underscore goes in only between a letter and a capital, so "Lv1_Fail" becomes
        // "lv1_fail" without a doubled one. The slash of the prefix keeps the first capital from
        // getting one too.
        if (std::isupper(letter) && std::isalpha(clip.back())) clip += '_';
        clip += static_cast<char>(std::tolower(letter));
    }
    return clip;
}

Sound loopNamed(std::string_view name, float volume) {
    return {.name = std::string(name), .clip = clipOf(name), .volume = volume, .pitchVariance = 0, .loop = true};
}

// Either flag being true means silence, whatever the names suggest; `fadeIn` reads `isSound` the
// same way.
bool isSilenced() {
    return isSwitchedOn(keys::sound) || AppConstants->isSound;
}

// No movement counts as vertical, and an exact diagonal does not: (3, -4) passes, (4, 4) fails.
bool isMostlyVertical(Vec2 movement) {
    return movement == Vec2{0} || std::abs(movement.y) > std::abs(movement.x);
}

} // namespace

std::vector<Sound> soundList() {
    std::vector<Sound> list{loopNamed("MainBgSound", 0.4f)};
    for (const std::string_view tune : tunes) list.push_back(loopNamed(tune, 0.4f));
    for (const Ambience& ambience : ambiences) list.push_back(loopNamed(ambience.sound, 0.3f));
    for (const char* name : effects) list.push_back({.name = name, .clip = clipOf(name)});
    return list;
}

void VudadAzarorAudioManager::awake() {
    // A second manager stops here, before it creates sources or subscribes to anything.
    if (!keepFirst(instance, *this)) return;
    for (Sound& sound : sounds) {
        sound.source = addAudioSource(object(), {.clip = sound.clip, .loop = sound.loop});
        if (sound.BgSound) bgAudioSource.push_back(sound.source);
    }
    gameHooks->goingHome.subscribe(*this, &VudadAzarorAudioManager::BgSoundof);
    // The home button is not the only way out of the game.
    scenes::loaded->subscribe(*this, [this](const std::string& scene) {
        if (scene != sceneName) stopForeground();
    });
}

// The variance is the full width of the spread: 0.2 gives a factor between 0.9 and 1.1, and 0
// leaves the value as it is. An unknown name, or an entry without a source, gives null, which
// callers must check. The pointer leads into `sounds`, so it does not outlast a change to that
// list.
Sound* VudadAzarorAudioManager::vary(std::string_view name) {
    const auto sound = std::ranges::find(sounds, name, &Sound::name);
    if (sound == sounds.end() || !sound->source) return nullptr;
    const auto varied = [](float value, float variance) { return value * (1 + dice().range(-0.5f, 0.5f) * variance); };
    sound->source->setVolume(varied(sound->volume, sound->volumeVariance));
    sound->source->setPitch(varied(sound->pitch, sound->pitchVariance));
    return &*sound;
}

void VudadAzarorAudioManager::Play(std::string_view sound) {
    const Sound* entry = isSilenced() ? nullptr : vary(sound);
    if (!entry) return;
    // The loop also pauses the tune that was asked for, which does no harm, as it is restarted
    // from the beginning just below.
    if (std::ranges::count(tunes, sound) > 0) {
        for (const std::string_view tune : tunes) Pause(tune);
    }
    entry->source->stop();
    entry->source->play();
}

// Does not stop the source first, unlike `Play`, so quick repeats such as the arm's "Bubble" need
// not cut each other short.
void VudadAzarorAudioManager::PlayOneShot(std::string_view sound) {
    if (const Sound* entry = isSilenced() ? nullptr : vary(sound)) entry->source->playOneShot(entry->clip);
}

// Does not ask `isSilenced`, so a sound that is already running can still be paused after sound
// has been switched off.
void VudadAzarorAudioManager::Pause(std::string_view sound) {
    if (const Sound* entry = vary(sound)) entry->source->pause();
}

void VudadAzarorAudioManager::BgSoundOn() {
    for (const Ref<AudioSource>& source : bgAudioSource) {
        source->setMuted(false);
        // `fadeIn` starts from volume 0, so a source that is already playing is spared the dip.
        if (!source->isPlaying()) fadeIn(*source);
    }
}

void VudadAzarorAudioManager::fadeIn(AudioSource& source) {
    source.setVolume(0);
    if (AppConstants->isSound) {
        source.stop();
    } else {
        source.play();
    }
    // All background sources fade to one shared volume, that of the last `BgSound` entry in the
    // list, or 1 if there is none.
    float volume = 1;
    for (const Sound& sound : sounds) {
        if (sound.BgSound) volume = sound.volume;
    }
    tween::volume(source, volume, fadeLength).ease(Ease::Linear);
}

// The background is muted only once its one-second fade has ended, whereas the other sounds stop
// at once.
void VudadAzarorAudioManager::BgSoundof() {
    for (const Ref<AudioSource>& source : bgAudioSource) {
        tween::volume(source, 0, fadeLength).ease(Ease::Linear).onComplete(source, &AudioSource::setMuted, true);
    }
    stopForeground();
}

void VudadAzarorAudioManager::stopForeground() {
    for (const Sound& sound : sounds) {
        if (!sound.BgSound && sound.source) sound.source->stop();
    }
}

// Does nothing until a manager has set `instance`, so callers may ask for sounds at any time.
void play(std::string_view sound) {
    if (VudadAzarorAudioManager::instance) VudadAzarorAudioManager::instance->Play(sound);
}

void playOneShot(std::string_view sound) {
    if (VudadAzarorAudioManager::instance) VudadAzarorAudioManager::instance->PlayOneShot(sound);
}

void pause(std::string_view sound) {
    if (VudadAzarorAudioManager::instance) VudadAzarorAudioManager::instance->Pause(sound);
}

// The views point at string literals, so they stay valid for as long as the caller keeps them. A
// level in no row gives an empty list.
std::vector<std::string_view> ambienceOf(int levelNumber) {
    std::vector<std::string_view> sounds;
    for (const Ambience& ambience : ambiences) {
        if (std::ranges::count(ambience.levels, levelNumber) > 0) sounds.push_back(ambience.sound);
    }
    return sounds;
}

void pauseAllAmbience() {
    for (const Ambience& ambience : ambiences) pause(ambience.sound);
}

void ScrollViewSound::onBeginDrag(const PointerEvent& event) {
    // `isScrolling` lets the sound play once per scroll: further drags stay silent until
    // `onEndDrag` clears it.
    if (isScrolling || !isMostlyVertical(event.delta)) return;
    isScrolling = true;
    play("ScrollSlide");
}

void ScrollViewSound::onEndDrag(const PointerEvent& event) {
    if (isMostlyVertical(event.delta)) isScrolling = false;
}

} // namespace fb::vudad_azaror

/*
 * Creates the audio sources for music and effects, and plays, mutes and fades them. The first
 * manager to awake makes the sources and subscribes to the hooks; start then applies the stored
 * effects setting. Music moves between the main page and the bands through cross-fade routines
 * that write volumes frame by frame, while the fades at the start and end of a level are tweens.
 * Mute flags and volumes are separate: several methods write the same flag, and the last one
 * called decides.
 */
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"

#include "engine/assets/assets.hpp"
#include "engine/audio/audio.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "kit/showing.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

using Manager = DarErerevSoundManager;

// Both times are in seconds. This one divides the frame time in crossFade, and the next is the
// length of the tweens in fadeIn and fadeOut.
constexpr float crossFadeTime = 0.5f;
constexpr float fadeTime = 1;

} // namespace

std::vector<AudioClip> Manager::clips(const std::string& list) {
    return assets::clips("vevevi_zorezi/" + list);
}

// A second manager leaves here with no sources and no subscriptions, so a hook is not answered
// twice.
void Manager::awake() {
    if (!keepFirst(Instance, *this)) return;
    addSources();
    gameHooks->goingHome.subscribe(*this, &Manager::SoundOffsetfromHome);
    gameHooks->soundSwitched.subscribe(*this, &Manager::AudioSoundOfOn);
}

void Manager::addSources() {
    // Each member gets a source on a child object of its own, so different members can sound
    // together. The same source goes into effectSources_, through which the effects setting mutes
    // them all.
    for (Source* source :
         {&ClickAudioSource, &GameOverAudioSource, &CoinsHitAudio, &PlayWithClipAudioSource,
          &PlayWithClipAudioSourceAnVolume, &PlayWithClipAudioSourceAnVolume_2, &PlayWithAudioSourceAnVolume_3,
          &PlayWithAudioSourceAnVolume_4, &PlayWithAudioLoop, &GunAudioSource, &CharVoiceOverSource,
          &EnemyVoiceOverSource, &LoopAudioSource, &PlayExplodAudioSource, &PlayGrondHitAudioSource}) {
        *source = effectSources_.emplace_back(addAudioSource(object().addChild("Effect")));
    }
    // The first band starts out active, so that a run which begins beyond the last band has music too.
    for (int band = 0; band < bandCount; ++band) {
        Object& holder = object().addChild("Band").setActive(band == 0);
        BgAudiListAudio[band] = addAudioSource(holder, {.clip = clip(fmt::format("band_{}", band)), .loop = true});
    }
    Object& mainPage = object().addChild("MainPage").setActive(false);
    BgAudioSource5MainPage = addAudioSource(mainPage, {.clip = clip("main_page"), .loop = true, .playOnEnable = true});
    // These are the same band sources in the same order. The main page's music is left out, so the
    // methods that work on bgSounds do not reach it.
    bgSounds.assign(BgAudiListAudio.begin(), BgAudiListAudio.end());
    ClickAudioSources = {ClickAudioSource};
}

// The object may carry a source of its own, which is optional. It follows isSound, not the stored
// setting.
void Manager::start() {
    AudioSoundOfOn();
    auto* own = object().get<AudioSource>();
    if (!own) return;
    own->setMuted(!isSound);
    if (!own->isPlaying()) own->play();
}

// An empty source or clip is passed over. Looping is cleared at each call, and a sound without a
// given volume takes the effects level in force at that moment.
void Manager::play(const Source& source, const AudioClip& clip, std::optional<float> volume) {
    if (source && clip) source->setLoop(false).setVolume(volume.value_or(controller().SfxSoundLevel)).play(clip);
}

void Manager::playIfIdle(const Source& source, const AudioClip& clip) {
    if (source && !source->isPlaying()) play(source, clip);
}

void Manager::mute(const Refs<AudioSource>& sources, bool muted) {
    for (const Source& source : sources) source->setMuted(muted);
}

// The stored value counts what is off: 0 leaves the effects audible, and any other number mutes
// them.
void Manager::AudioSoundOfOn() {
    mute(effectSources_, settings::getInt("sound") != 0);
}

void Manager::AudioMusicOfOn() {
    const bool off = settings::getInt("music") != 0;
    for (const Source& band : BgAudiListAudio) band->setMuted(off);
    BgAudioSource5MainPage->setMuted(off);
}

void Manager::switchClicks(bool on) {
    isSound = on;
    mute(ClickAudioSources, !on);
}

void Manager::setBandVolume(int band, float volume) {
    if (const Source& source = BgAudiListAudio.at(band)) source->setVolume(volume);
}

void Manager::StopInGameLoop() {
    BgAudiListAudio[0]->stop();
}

void Manager::stopSound() {
    LoopAudioSource->stop();
}

// Index 1 hides band 0, and any other index hides band 1. Going to 0 or 1 thus swaps the first two
// bands, while going to 2 hides band 1 and leaves band 0 as it was.
void Manager::BgSoundObjectSwitch(int index) {
    kit::show(bgSounds.at(index == 1 ? 0 : 1), false);
    kit::show(bgSounds.at(index), true);
}

void Manager::BgSoundActiveLevelVice(int band) {
    for (int each = 0; each < bandCount; ++each) kit::show(BgAudiListAudio[each], each == band);
    run(enterBand(BgAudiListAudio.at(band)));
}

// With no live band, band 0 stands in, so that the cross-fade still has a source to fade from.
void Manager::BgSoundActiveMainMenu() {
    const auto playing = std::ranges::find_if(BgAudiListAudio, &AudioSource::isLive, &Source::get);
    kit::show(BgAudioSource5MainPage, true);
    run(leaveBand(playing != BgAudiListAudio.end() ? *playing : BgAudiListAudio[0]));
}

// The band starts from silence, because crossFade raises a source from the volume it finds. The
// main page is hidden after the fade, as hiding it sooner would cut its music short.
Routine Manager::enterBand(Source band) {
    band->setVolume(0);
    co_await crossFade(BgAudioSource5MainPage, band);
    kit::show(BgAudioSource5MainPage, false);
}

Routine Manager::leaveBand(Source band) {
    co_await crossFade(band, BgAudioSource5MainPage);
    for (const Source& each : BgAudiListAudio) kit::show(each, false);
}

// Both starting volumes are read once, so the fade is linear. From 0.7 and 0, half way through
// gives 0.35 and 0.5. A volume set elsewhere during the fade is overwritten on the next frame.
Routine Manager::crossFade(Source from, Source to) {
    const float fading = from->volume();
    const float rising = to->volume();
    for (float progress = 0; progress < 1;) {
        co_await endOfFrame();
        progress += clock::delta() / crossFadeTime;
        from->setVolume(lerp(fading, 0.f, progress));
        to->setVolume(lerp(rising, 1.f, progress));
    }
}

// Inactive bands are skipped, flags included. A band that may sound rises to its entry in
// bandVolumes.
void Manager::SoundOffsetOn() {
    const bool allowed = AppConstants->DaRoroduABTextSoundOnOf;
    for (int index = 0; index < bandCount; ++index) {
        const Source& band = BgAudiListAudio[index];
        if (!band->isLive()) continue;
        band->setMuted(!allowed);
        if (allowed) run(fadeIn(band, bandVolumes[index]));
    }
    if (BgAudioSource5MainPage->isLive()) BgAudioSource5MainPage->setMuted(!allowed);
}

void Manager::SoundOffsetfromHome() {
    for (const Source& band : BgAudiListAudio) {
        if (band->isLive()) run(fadeOut(band));
    }
    if (BgAudioSource5MainPage->isLive()) BgAudioSource5MainPage->setMuted(true);
}

Routine Manager::fadeIn(Source band, float volume) {
    // A fade-out that was still running would end by muting the new level's music.
    tween::kill(band);
    if (AppConstants->isMusic) {
        band->stop();
    } else {
        band->play();
    }
    // The rise begins at 0 whatever volume an earlier fade left behind.
    co_await tween::volume(band, volume, fadeTime).from(0.f).ease(Ease::Linear);
}

// The band ends up muted but not stopped, so it needs its flag cleared before it is heard again. A
// fade-in still under way is killed first, or both would write the volume.
Routine Manager::fadeOut(Source band) {
    tween::kill(band);
    co_await tween::volume(band, 0, fadeTime).ease(Ease::Linear).onComplete(band, &AudioSource::setMuted, true);
}

} // namespace fb::vevevi_zorezi

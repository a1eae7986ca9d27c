/*
 * Declares the one sound manager that the game reaches through sounds(), with a short method for
 * each effect. Those methods pass a fixed source and a clip to play, which cuts off the source's
 * current sound, or to playIfIdle, which lets it finish. Sharing a source is therefore what
 * decides which effects can overlap. Music runs on separate sources, one for each band and one for
 * the main page, and is switched by showing, muting and fading them.
 */
#pragma once

#include "engine/assets/audio_clip.hpp"
#include "games/shooting/vevevi_zorezi/common.hpp"

#include <array>

namespace fb::vevevi_zorezi {

/// The game's own music and effects. Each effect has a fixed source, and cuts off what that source was playing.
class DarErerevSoundManager : public Component {
public:
    static inline Ref<DarErerevSoundManager> Instance;
    // Sizes both arrays below and sets how many band clips are loaded, band_0 to band_3. Raising
    // it calls for another clip and another entry in bandVolumes, since a missing entry would be 0
    // and that band would fade in to silence.
    static constexpr int bandCount = 4;

    /// Cross-fades from the main page's music to that of a band of ten levels, and back.
    void BgSoundActiveLevelVice(int band);
    void BgSoundActiveMainMenu();
    /// Fades the active music in at the start of a level, and out on the way to the hub.
    void SoundOffsetOn();
    void SoundOffsetfromHome();
    /// Mute or unmute the music and the effects, as the stored settings say.
    void AudioMusicOfOn();
    void AudioSoundOfOn();

    // The band must be from 0 to 3, as setBandVolume looks it up with at().
    void BgSoundActiveLevelVolumeLow(int band) { setBandVolume(band, 0.75f); }
    void BgSoundActiveLevelVolumeRestVolume(int band) { setBandVolume(band, 1); }
    // This pair acts on band 0, whichever band is active.
    void BgSoundLow() { setBandVolume(0, 0.3f); }
    void BgSoundHigh() { setBandVolume(0, 1); }
    void StopInGameLoop();
    // These two write the mute flags of the bands without reading the stored music setting, so
    // they override what AudioMusicOfOn last set, until it is called again.
    void BackgroundSoundOn() { mute(bgSounds, false); }
    void BackgroundSoundOf() { mute(bgSounds, true); }
    void BgSoundObjectSwitch(int index);
    // Besides the click source, this pair sets isSound, which start() reads for the object's own
    // source. Other effects stay audible.
    void MuteSound() { switchClicks(false); }
    void UnMuteSound() { switchClicks(true); }
    void stopSound();
    void stopSoundTimerEnd() { stopSound(); }

    // Scenes may bind these, but they make no sound.
    void StopCoinsSound() {}
    void StopEnemyScarry() {}
    void PlayVoiceClip(int /*index*/) {}
    void PlayScrollSound() {}

    // Clicks, refusals and rewards share a source, so a reward cuts off the click before it, and
    // MuteSound silences all three.
    void PlayButtonClickSound() { play(ClickAudioSource, buttonClickSound); }
    void PlayNegativeClickSound() { play(ClickAudioSource, NegativeClickSound); }
    void PlayRewardWinSound() { play(ClickAudioSource, RewardWinClip); }
    // Sounds once in spite of the source's name, because play() clears looping.
    void PlayCoinsSound() { play(PlayWithAudioLoop, CoinsClip); }
    void PlaypopUpOpen() { play(PlayWithClipAudioSource, popupopen); }
    void PlaypopupClose() { play(PlayWithClipAudioSource, popupClose); }
    void playGunChangeSound() { play(PlayWithClipAudioSource, GunChangeSound); }
    void PlayGunReload() { play(PlayWithClipAudioSource, ReloadGun); }
    void PlayMetalplankHitSound() { play(PlayWithClipAudioSource, MatelplankHit); }
    // Dropped while a popup, gun change, reload or steel hit is still sounding, since they use the
    // same source.
    void PlaySoundWithClip2(const AudioClip& clip) { playIfIdle(PlayWithClipAudioSource, clip); }
    void PlayGameWinSound() { play(GameOverAudioSource, GameWinClip); }
    void PlayGameOverSound() { play(GameOverAudioSource, GameOverClip); }
    void PlayStarSound() { play(CoinsHitAudio, StarClip); }
    // The given volume replaces the effects level and is not scaled by it.
    void PlaySounWithVolume(const AudioClip& clip, float volume) {
        play(PlayWithClipAudioSourceAnVolume, clip, volume);
    }
    // A second source, so that this can sound over PlaySounWithVolume. It is shared with the
    // crate, plank, glass, unlock and claim sounds below, which cut it off.
    void PlaySounWithVolume_2(const AudioClip& clip, float volume) {
        play(PlayWithClipAudioSourceAnVolume_2, clip, volume);
    }
    void PlayplayBoxhitSound() { play(PlayWithClipAudioSourceAnVolume_2, boxHit); }
    void PlayplankHitSound() { play(PlayWithClipAudioSourceAnVolume_2, plankHit); }
    void PlayGlassHitSound() { play(PlayWithClipAudioSourceAnVolume_2, Glasshit); }
    void PlayUnlockItemSound() { play(PlayWithClipAudioSourceAnVolume_2, UnlockItem); }
    void PlayUnlockCharSound() { play(PlayWithClipAudioSourceAnVolume_2, UnlockChar); }
    void PlayClainRewardSound() { play(PlayWithClipAudioSourceAnVolume_2, ClaimRewad); }
    void PlaygroundHitSound() { play(PlayGrondHitAudioSource, groundHit); }
    void PlaygunShotSound() { play(GunAudioSource, gunShot); }
    // The pistol's clip at a fixed 0.15, whatever the effects level is. Like the other gun sounds
    // it restarts the gun source, so quick shots cut each other short instead of piling up.
    void PlaygunShotMachineGunSound() { play(GunAudioSource, gunShot, 0.15f); }
    void PlayMachineGunSound() { play(GunAudioSource, MachineGunshot); }
    void PlayBazukaShotSound() { play(GunAudioSource, BazukaFire); }
    void PlaygunEmptySound() { play(GunAudioSource, AmmoReLoad); }
    void PlayexplodeHitSound() { play(PlayExplodAudioSource, explodeHit); }
    void PlayexplodeHitGernadeSound() { play(PlayExplodAudioSource, explodeHitgernade); }
    void PlayEnemyDeath() { play(PlayWithAudioSourceAnVolume_3, dice().pick(deathEnemyClip)); }
    // Two head shots in quick succession give one sound, as the second finds the source busy.
    void PlayheadShootSound() { playIfIdle(PlayWithAudioSourceAnVolume_4, headShoot); }
    // Laughing and crying share one voice, so the hero is not heard doing both.
    void PlayCharLaughing() { play(CharVoiceOverSource, dice().pick(charLaughing)); }
    void PlayCharCrrying() { play(CharVoiceOverSource, dice().pick(charCrying)); }
    void PlayEnemyLaughing() { play(EnemyVoiceOverSource, dice().pick(EnemyLaughing)); }
    // A scared cry waits for silence, while a laugh cuts in on a cry. The clip is drawn before the
    // source is checked, so the dice advance even when nothing plays.
    void PlayEnemyScarry() { playIfIdle(EnemyVoiceOverSource, dice().pick(EnemyScarring)); }

    /// The music of the bands, each on an object of its own, and the volumes that they fade in to.
    std::array<Ref<AudioSource>, bandCount> BgAudiListAudio;
    // Used by SoundOffsetOn. The cross-fade from the main page goes to 1 instead.
    std::array<float, bandCount> bandVolumes{0.7f, 0.7f, 0.7f, 0.7f};
    Ref<AudioSource> BgAudioSource5MainPage;
    Refs<AudioSource> bgSounds;
    // Filled in addSources with the click source alone, replacing whatever was there. MuteSound
    // and UnMuteSound act on this list.
    Refs<AudioSource> ClickAudioSources;

private:
    using Source = Ref<AudioSource>;

    // Static, because the default values of the clip members below call it while the object is
    // being constructed.
    static AudioClip clip(const std::string& name) { return "vevevi_zorezi/" + name; }
    static std::vector<AudioClip> clips(const std::string& list);
    static void mute(const Refs<AudioSource>& sources, bool muted);

    void awake() override;
    void start() override;
    void addSources();
    // An empty volume means the effects level of the controller, read at the call. A later change
    // of level reaches the next sound, not the one already playing.
    void play(const Source& source, const AudioClip& clip, std::optional<float> volume = {});
    void playIfIdle(const Source& source, const AudioClip& clip);
    void setBandVolume(int band, float volume);
    void switchClicks(bool on);
    // The routines take their sources by value, because they go on after the caller has returned
    // and a reference might not last that long.
    Routine crossFade(Source from, Source to);
    Routine enterBand(Source band);
    Routine leaveBand(Source band);
    Routine fadeIn(Source band, float volume);
    Routine fadeOut(Source band);

    bool isSound = true;
    // Holds the fifteen effect sources declared below. A new one has to join the list in
    // addSources, or it stays empty, play() passes it over silently and the effects setting misses
    // it.
    Refs<AudioSource> effectSources_;

    Source ClickAudioSource;
    Source GameOverAudioSource;
    Source CoinsHitAudio;
    Source PlayWithClipAudioSource;
    Source PlayWithClipAudioSourceAnVolume;
    Source PlayWithClipAudioSourceAnVolume_2;
    Source PlayWithAudioSourceAnVolume_3;
    Source PlayWithAudioSourceAnVolume_4;
    Source PlayWithAudioLoop;
    Source GunAudioSource;
    Source CharVoiceOverSource;
    Source EnemyVoiceOverSource;
    Source LoopAudioSource;
    Source PlayExplodAudioSource;
    Source PlayGrondHitAudioSource;

    AudioClip buttonClickSound = clip("click");
    AudioClip NegativeClickSound = clip("refusal");
    AudioClip GameOverClip = clip("game_over");
    AudioClip CoinsClip = clip("coins");
    AudioClip GameWinClip = clip("win");
    AudioClip RewardWinClip = clip("reward");
    AudioClip popupopen = clip("popup_open");
    AudioClip popupClose = clip("popup_close");
    AudioClip StarClip = clip("star");
    AudioClip boxHit = clip("crate");
    AudioClip plankHit = clip("plank");
    AudioClip groundHit = clip("ricochet");
    AudioClip explodeHit = clip("explosion");
    AudioClip gunShot = clip("pistol");
    AudioClip MachineGunshot = clip("machine_gun");
    AudioClip MatelplankHit = clip("steel");
    AudioClip Glasshit = clip("glass");
    AudioClip UnlockItem = clip("unlock_item");
    AudioClip ClaimRewad = clip("claim");
    AudioClip headShoot = clip("head_shot");
    AudioClip AmmoReLoad = clip("empty");
    AudioClip BazukaFire = clip("rocket");
    AudioClip explodeHitgernade = clip("grenade");
    AudioClip ReloadGun = clip("reload");
    AudioClip UnlockChar = clip("unlock_avatar");
    AudioClip GunChangeSound = clip("gun_change");
    // Lists of alternative clips, from which the Play methods draw one at random at each call.
    std::vector<AudioClip> deathEnemyClip = clips("goblin_down");
    std::vector<AudioClip> charLaughing = clips("hero_laugh");
    std::vector<AudioClip> charCrying = clips("hero_cry");
    std::vector<AudioClip> EnemyLaughing = clips("goblin_laugh");
    std::vector<AudioClip> EnemyScarring = clips("goblin_scared");
};

// The manager must have awoken before the first call, since the instance is dereferenced without a
// check.
inline DarErerevSoundManager& sounds() {
    return *DarErerevSoundManager::Instance;
}

} // namespace fb::vevevi_zorezi

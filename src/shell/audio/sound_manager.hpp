/*
 * Gives the shell's sounds one call each, so that callers need no clip, source or volume for the
 * usual ones. Most calls pass a fixed string key to play(), and those with several variants pass a
 * list key and a position to playListed(). Games that bring their own clip hand it over directly,
 * but it still goes to one of the shared sources. Since the sources are shared, the choice of
 * source decides which sounds can overlap and which replace each other. The music has sources and
 * levels of its own, apart from those of the effects.
 */
#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

/// The music of the hub and of two games, and the effects that most games share. Each effect has a fixed source, and
/// cuts off what that source was playing or, if it is one that waits its turn, is dropped: see effect_table.cpp.
class SoundManager : public Component {
public:
    // One reference for the whole program. PlaySelfSound::start() goes through it without a null
    // test, so a manager has to be in place before such objects start.
    static inline Ref<SoundManager> Instance;

    // On ClickAudioSource.
    void PlayButtonClickSound() { play("button_click"); }
    void PlayChalkSound() { play("chalk"); }

    // On PopItAudio.
    void PlayCardFlipped() { play("card_flip"); }
    // A key of its own, not a variant number: both flips share `PopItAudio`, so they compete for
    // it.
    void PlayCardFlippedOut() { play("card_flip_2"); }
    void playPizzaEatSound() { play("pizza_eat"); }
    void PlayKillInsect() { play("insect_kill"); }
    void PlayShapePopitMatchSound() { play("popit_piecematch"); }
    void PlayPopSound() { play("pop_it"); }
    void PlayMombTimeOutSound() { play("bomb_time_out"); }
    void PlayBombBlastSound() { play("bomd_blast"); }
    void PlayNumberMergSound() { play("number_merg"); }
    void PlayNumberMergFailedSound() { play("number_merg_failed"); }
    void GameOverFruitMerg() { play("game_over_fruit_merg"); }
    void playTeethSound() { play("teeth_down"); }
    void playTeethWrongSound() { play("teeth_wrong"); }
    void Playdrillsound() { play("drill"); }
    // The string is the key, whatever its spelling. Correcting it here alone would ask for a
    // different effect, and the compiler can't notice a key that matches nothing.
    void playStickRaleasedClip() { play("tick_raleased"); }
    void PlayPencilDrawSound() { play("pencil_draw"); }
    void PlayPencilEraseSound() { play("pencil_erase"); }
    void PlayMirrorCleaningSound() { play("mirror_cleaning"); }
    void playCrackSpearedSound() { play("crack_spreated"); }
    void PlayCrackWrongSound() { play("crack_wrong_full"); }
    void PlayMetalBallSound() { play("metal_ball"); }
    void PlayPlasticBallSound() { play("plastic_ball"); }
    void PlayTransitionKnifeSound() { play("transition_zozev_adu"); }
    void PlayPaperRemovalSound() { play("paper_peals"); }
    void PlayPageFlipSound() { play("page_flip"); }
    void playFourInARowBallReachedSound() { play("four_in_arow_ball_reached"); }
    void playSnookarPocketSound() { play("snookar_pocket"); }
    void PlayBlubOnSound() { play("bulb_on"); }
    void playCrackerCollidSound() { play("crackter_collide"); }
    void playNewruneCollidSound() { play("neorune_collide"); }
    void PlaySparkSound() { play("spark"); }
    void PlayTileMoveSound() { play("tile_move"); }
    void playFruitCutWin() { play("knife_fruit_cut_win"); }
    void PlayColorMatchsound() { play("color_match"); }
    void PlayColorMatchFailedsound() { play("color_match_failed"); }
    void playSwipeLeafSound() { play("leaf_swip"); }
    void PlayBallJumpSound() { play("tap_tap_ball_jump"); }

    // On PlayWithClipAudioSource.
    void PlayCardMatched() { play("card_flip_matched"); }
    void PlayCardFlippedComplete() { play("card_flip_complete"); }
    void PlayHammerHitSound() { play("hammerhit"); }
    void PlayHammerHitFruitmergSound() { play("hammerhit_fruit_merg"); }
    void PlayFruitDropSound() { play("fruit_drop"); }
    void playFourInARowWin() { play("four_in_arow_ball_win"); }
    // Shares its source with the winning sound, so the two results of a game can't sound over each
    // other.
    void playFourInARowLoose() { play("four_in_arow_ball_loose"); }
    void PlayBombDiffusedSound() { play("bomd_diffused"); }
    // These three are on another source than "number_merg", so they can sound while that one is
    // still playing.
    void PlayNumberMerg1Sound() { play("number_merg_1"); }
    void PlayNumberMerg2Sound() { play("number_merg_2"); }
    void PlayNumberMerg3Sound() { play("number_merg_3"); }
    void PlayStickCatchClip() { play("tick_catch"); }
    void PlayCelebrationSound() { play("celebration"); }
    void playSnookarPocketFoulSound() { play("snookar_pocket_foul"); }
    void PlaySnokerCompleteSound() { play("snokar_complete"); }
    // "bulb_on" is on `PopItAudio` and this is on the clip source, so quick switching doesn't make
    // one cut off the other.
    void PlayBlubOfSound() { play("bulb_of"); }
    void playBubbleBlastSound() { play("bubble_blast"); }
    void playBubbleGameOverSound() { play("bubble_gameover"); }
    void PlayBaskedColldeClip() { play("tap_tapgame_basked_collide"); }
    void PlayGoneDoneFull() { play("tap_tapgame_full_score"); }
    void PlayTapTapGameFail() { play("tap_tapgame_fail_over"); }
    void playKnifeDropSound() { play("knife_throw"); }
    void PlayTileCompleteSound() { play("tile_puzzle_complete"); }
    void PlayTileOnCorrectPos() { play("tile_on_correct_pos"); }
    void payTictacToeWinSound() { play("tictac_toe_win"); }
    void payTictacToeLoseound() { play("tictac_toelose"); }
    void payTictacToeDrawound() { play("tictac_toe_draw"); }
    void PlayCookieMatchSound() { play("cookie_match"); }
    void playStampmSound() { play("stamp"); }
    void PlayWrongSound() { play("wrong"); }
    void PlayPlayInitialUndoSound() { play("initial_erase"); }

    // On GameOverAudioSource.
    void PlayGameWinSound() { play("game_win"); }
    void PlayGameOverSound() { play("game_over"); }
    void PlayNumberDropSound() { play("number_drop"); }
    // On another source than "crack_spreated", so the full crack can sound over the spreading one.
    void PlayCrackFullSound() { play("crack_spreated_full"); }
    void PlayTapBallSound() { play("tap_ball"); }

    // On LoopAudioSource.
    void PlayBombTickTickSound() { play("bomd_tick_tick"); }
    // The drum shares its source with the bomb's ticking, so the two can't run together and a stop
    // meant for one ends the other.
    void PlayDrumSound() { play("dram"); }
    void PlayDrumWrongSound() { play("dram_wrong"); }

    // On GridClearAudio.
    void PlayClickGridClear() { play("click_grid_clear"); }

    // By index; one outside the list plays nothing.
    void payTictacToeMarkAppreSound(int theme) { playListed("tictac_toe_mark_appre", theme); }
    // The number goes on as it is, neither clamped nor wrapped here, as a position in the list.
    void payTictacToeCrossSound(int theme) { playListed("tictac_toe_cross_appre", theme); }
    void payTictacToeWinMiniSound(int theme) { playListed("tictac_toe_win_mini", theme); }
    // Takes a volume, which playListed() has no parameter for, so it can't be a one-line forward
    // like its neighbours.
    void playGlassCrackSound(int index, float volume);

    /// A game's own clip on `PlayWithClipAudioSource`; the second only if that source is idle.
    void PlaySoundWithClip(const AudioClip& clip);
    // PlaySelfSound uses this as objects appear: if several appear at once, the first clip holds
    // the source and the later ones are dropped instead of cutting it short.
    void PlaySoundWithClip2(const AudioClip& clip);
    /// A game's own clip on `PopItAudio`.
    void PlaySoundWithClip3(const AudioClip& clip);
    // Plays what the caller brings, whereas PlayClickGridClear() asks for a fixed effect by key.
    void PlayGridClear(const AudioClip& clip);

    /// Stops `PopItAudio`.
    void StopPencilDrawSound();
    /// All three stop `LoopAudioSource`.
    void stopSound();
    // Knows nothing of which sound is playing: the end of a timer also silences a drum on the same
    // source.
    void stopSoundTimerEnd() { stopSound(); }
    void StopDrumSound() { stopSound(); }

    /// The hub's music: faded in from silence, started at full volume, and faded out.
    void BgSoundOn();
    void BgSoundOnOff();
    void StopMainSelectionBgSound();
    void PlayMainSelectionBgSound() { BgSoundOn(); }
    // Forwards to BgSoundOnOff(), not to StopMainSelectionBgSound(), which is the call that fades
    // the music out.
    void PlayMainSelectionBgSoundOff() { BgSoundOnOff(); }
    void OnVirEvuvBgSound();
    void StopVirEvuvBgSound();
    void OnZoravoDrushBgSound();
    void StopVuzuVaDodevBgSound();

    /// Mute or unmute the effects and the music, as the stored settings say.
    void AudioSoundOfOn();
    void AudioMusicOfOn();

    /// Switch `ClickAudioSources`.
    void MuteSound();
    void UnMuteSound();
    /// Switch `bgSounds`.
    void BackgroundSoundOn();
    void BackgroundSoundOf();
    void BgSoundObjectSwitch(int buildIndux);

    // Effects on different sources can overlap, while those on one source contend for it. Moving
    // an effect to another source therefore changes what it interrupts.
    Ref<AudioSource> ClickAudioSource;
    Ref<AudioSource> PopItAudio;
    Ref<AudioSource> PlayWithClipAudioSource;
    Ref<AudioSource> GameOverAudioSource;
    Ref<AudioSource> LoopAudioSource;
    Ref<AudioSource> GridClearAudio;

    // Each piece of music has its own source, so one can fade without touching the level of
    // another.
    Ref<AudioSource> BgAudioSource;
    Ref<AudioSource> BgAudioSourceVirEvuv;
    Ref<AudioSource> BgAudioSourceVuzuVaDodev;
    // One level for each music source above, in the same order. A further piece of music needs
    // both a source and a level.
    float BgAudioSourceVolume = 0.45f;
    float BgVirEvuvVolume = 0.4f;
    float VuzuVaDodevVolume = 0.4f;

    std::vector<Ref<AudioSource>> bgSounds;
    // A list that is switched as a group, not to be confused with the single `ClickAudioSource`,
    // whose name differs by one letter.
    std::vector<Ref<AudioSource>> ClickAudioSources;
    /// Whether the source on the manager's own object is audible at the start.
    bool isSound = true;

private:
    void awake() override;
    void start() override;
    // The named effects above all end here. The view isn't a copy, which is fine for the string
    // literals they pass, since those last as long as the program.
    void play(std::string_view effect);
    void playListed(std::string_view list, int index);
};

} // namespace fb

#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/per_run.hpp"

#include <vector>

/// Sound as a whole. What plays, and for how long, follows the engine's clock alone, so a run is the same with and
/// without a sound device.
namespace fb::audio {

/// Raised as a clip begins (after its delay, if it has one), with the volume that it has then: 0 if it is muted.
inline PerRun<Event<AudioClip, float>> clipStarted;

/// Plays a clip to its end without a source, even across a scene load. It knows nothing of the player's settings.
void play(AudioClip clip, float volume = 1, float pitch = 1);

float masterVolume();
void setMasterVolume(float volume);

/// While all sound is paused, clips keep their place and still count as playing.
bool paused();
void setPaused(bool paused);

/// The strength of what is heard now, in `bins` even steps from 0 Hz up to 22,050 Hz. A full-scale tone gives about 1.
/// `bins` is a power of two.
std::vector<float> spectrum(int bins);

} // namespace fb::audio

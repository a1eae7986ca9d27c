/*
 * Plays the mixer's voices through OpenAL. On a mirror call a voice gets a Channel, which is an
 * OpenAL source, as soon as the Buffer of its clip is filled, and the channel then follows the
 * voice's gain, pitch, looping and pauses. Channels are keyed by voice id and share buffers, which
 * are keyed by clip name. A channel goes when its voice is stopped, or when the voice is gone and
 * the sound has ended.
 */
#include "engine/audio/detail/device.hpp"

#include "engine/assets/baked_files.hpp"
#include "engine/core/log.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>

namespace fb::audio {

namespace {

/// Longer clips are music: they are decoded on another thread, and freed when nothing plays them.
constexpr float longestEffect = 8;

bool isMusic(const AudioClip& clip) {
    return clip.length() > longestEffect;
}

class Buffer {
public:
    // Music starts to decode here on its own thread. An effect is deferred, so it decodes inside
    // get() in fill, on the thread that calls mirror.
    explicit Buffer(AudioClip clip)
        : clip_(clip),
          samples_(std::async(isMusic(clip) ? std::launch::async : std::launch::deferred, &AudioClip::decode, clip)) {
        alGenBuffers(1, &name_);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name_); }

    ALuint name() const { return name_; }
    const AudioClip& clip() const { return clip_; }
    bool decoding() const {
        // A deferred future answers "deferred" and not "timeout", so an effect does not count as
        // decoding.
        return samples_.valid() && samples_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    /// Tells whether the samples are there yet.
    bool fill() {
        if (decoding()) return false;
        // get() leaves the future invalid, so the samples are uploaded once and later calls end
        // here.
        if (!samples_.valid()) return true;
        guarded("sound", [this] {
            const std::vector<std::int16_t> samples = samples_.get();
            alBufferData(name_, clip_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), assets::sampleRate);
        });
        return true;
    }

private:
    AudioClip clip_;
    std::future<std::vector<std::int16_t>> samples_;
    ALuint name_ = 0;
};

/// The device's counterpart of a voice.
class Channel {
public:
    explicit Channel(std::shared_ptr<Buffer> buffer) : buffer_(std::move(buffer)) {
        alGenSources(1, &name_);
        alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer_->name()));
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    // The source is deleted first and buffer_ is released after it, because OpenAL refuses to
    // delete a buffer that a source still uses.
    ~Channel() { alDeleteSources(1, &name_); }

    void follow(const Voice& voice, bool held) {
        const ALint now = state();
        alSourcef(name_, AL_GAIN, std::max(0.f, voice.gain()));
        alSourcei(name_, AL_LOOPING, voice.loops());
        // At speed 0 the pitch keeps its last value, and the sound is paused below because such a
        // voice is not sounding.
        if (voice.speed() > 0) alSourcef(name_, AL_PITCH, voice.speed());
        // Music that was slow to decode catches up; an effect never loses its attack.
        const bool late = now == AL_INITIAL && isMusic(voice.clip);
        // Music that took 0.3 s to decode has reached position 0.3 at pitch 1, and starts from
        // there.
        if (late) alSourcef(name_, AL_SEC_OFFSET, static_cast<float>(voice.position));

        const bool wanted = voice.sounding() && !held;
        // A source that has played out is in neither state, so it is not started again while its
        // voice still lasts.
        if (wanted && (now == AL_INITIAL || now == AL_PAUSED)) alSourcePlay(name_);
        if (!wanted && now == AL_PLAYING) alSourcePause(name_);
    }

    bool playing() const { return state() == AL_PLAYING; }

private:
    ALint state() const {
        ALint value = AL_STOPPED;
        alGetSourcei(name_, AL_SOURCE_STATE, &value);
        return value;
    }

    std::shared_ptr<Buffer> buffer_;
    ALuint name_ = 0;
};

class OpenAlDevice : public Device {
public:
    OpenAlDevice() {
        if (device_) context_.reset(alcCreateContext(device_.get(), nullptr));
        if (context_) alcMakeContextCurrent(context_.get());
    }

    bool works() const { return context_ != nullptr; }

    void mirror(std::span<const Voice> voices, float masterVolume, bool held) override {
        alListenerf(AL_GAIN, masterVolume);
        for (const Voice& voice : voices) {
            if (voice.stopped) {
                channels_.erase(voice.id);
            } else if (const auto& buffer = bufferFor(voice.clip); buffer->fill()) {
                channels_.try_emplace(voice.id, buffer).first->second.follow(voice, held);
            }
        }
        // The device runs a little behind the clock, so a voice that has run its course is left to finish.
        std::erase_if(channels_, [&](const auto& entry) {
            return !entry.second.playing() && std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
        });
        std::erase_if(buffers_, [&](const auto& entry) {
            const AudioClip& clip = entry.second->clip();
            // Destroying a future from std::async waits for its thread, so music that is still
            // decoding is kept until a later call. A channel that is playing its last moments
            // holds its own share of the buffer.
            return isMusic(clip) && !entry.second->decoding() &&
                   std::ranges::find(voices, clip, &Voice::clip) == voices.end();
        });
    }

private:
    static void closeContext(ALCcontext* context) {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    // This also runs for a voice in its delay, which gives music a head start on decoding.
    const std::shared_ptr<Buffer>& bufferFor(const AudioClip& clip) {
        auto& buffer = buffers_[clip.name()];
        if (!buffer) buffer = std::make_shared<Buffer>(clip);
        return buffer;
    }

    // Members are destroyed from the last to the first: channels, buffers, context, device. Keep
    // this order, since sources use buffers and both need the context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{alcOpenDevice(nullptr), &alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context_{nullptr, &closeContext};
    std::map<std::string, std::shared_ptr<Buffer>> buffers_;
    std::map<std::uint64_t, Channel> channels_;
};

} // namespace

std::unique_ptr<Device> Device::open() {
    auto device = std::make_unique<OpenAlDevice>();
    if (device->works()) return device;
    log::notice("There is no sound device, so the game will be silent.");
    return nullptr;
}

} // namespace fb::audio

/*
 * Turns an ABC tune into a looping stereo Ogg Vorbis clip and a manifest with its entry. The text
 * becomes MIDI, which is rendered with its ring-out and folded to the tune's own length. The loop
 * is then levelled, checked, encoded and stored in the cache.
 */
#include "bake/checks.hpp"
#include "bake/midi.hpp"
#include "bake/sounds.hpp"
#include "engine/assets/baked_files.hpp"

namespace fb::bake {

namespace {

constexpr int stereo = 2;

std::string toMidi(const fs::path& abc) {
    const Scratch scratch;
    const std::string printed = run({"abc2midi", abc.string(), "-o", scratch / "out.mid"});
    // abc2midi succeeds whatever it finds, and a bar of the wrong length, a mere warning, puts the voices out of step.
    for (const std::string& line : splitWords(printed, "\n")) {
        if (line.starts_with("Error") || line.find("time units") != line.npos) fail("{}", line);
    }
    if (!fs::exists(scratch / "out.mid")) fail("there is no tune in it: {}", printed);
    return readFile(scratch / "out.mid");
}

std::string toVorbis(const Signal& signal) {
    const Scratch scratch;
    writeFile(scratch / "in.wav", assets::encodeWav(toSixteenBits(signal), stereo));
    // With -R, sox seeds its random numbers the same way on each run, so dithering does not make
    // the output differ.
    run({"sox", "-R", scratch / "in.wav", "-C", "4", scratch / "out.ogg"});
    return readFile(scratch / "out.ogg");
}

} // namespace

assets::Manifest bakeMusic(const Cache& cache, const std::string& folder, const fs::path& file) {
    return within(file.string(), [&] {
        const std::string midi = toMidi(file);
        // Counted in frames, as the manifest wants it; the fold below needs samples, two to a
        // frame.
        const std::size_t frames = samplesIn(tuneSeconds(midi));
        if (frames == 0) fail("it is silent");
        Signal loop = foldedIntoLoop(playTune(midi), frames * stereo);
        checkClip(loop, stereo, true, Role::Music, bringToTarget(loop, stereo, true, Role::Music));

        assets::Manifest manifest;
        manifest.clips[folder + "/" + file.stem().string()] = {cache.store(toVorbis(loop), ".ogg"), stereo,
                                                               static_cast<int>(frames)};
        return manifest;
    });
}

} // namespace fb::bake

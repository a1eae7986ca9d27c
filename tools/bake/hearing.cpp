/*
 * Bakes all clips, then measures those in the folders that a prefix touches and compares them with
 * one another. The manifest tells which clips exist, while the sources tell their role and whether
 * they loop, which has to be known before measuring. Whole folders are compared even if the prefix
 * matches a single clip, so that its nearest neighbour may be one that the prefix leaves out.
 */
#include "bake/bake.hpp"
#include "bake/score.hpp"
#include "bake/sound_sheet.hpp"
#include "bake/sounds.hpp"

#include <set>

namespace fb::bake {

namespace {

/// Takes from the sources of a folder's clips whether each loops, and its role.
void readRecipes(const Folders& folders, std::string_view folder, std::map<std::string, HeardClip>& clips) {
    for (const fs::path& file : filesBelow(folders.content / folder / "sounds")) {
        // Gives null for a sound that is not among the clips, and the callers pass over it.
        const auto heard = [&](std::string_view name) -> HeardClip* {
            const auto found = clips.find(fmt::format("{}/{}", folder, name));
            return found == clips.end() ? nullptr : &found->second;
        };
        // An .abc file holds one tune, named after the file, and counts as looping music. Other
        // files are read as scores, which can hold several clips.
        if (file.extension() == ".abc") {
            if (HeardClip* clip = heard(file.stem().string())) {
                clip->role = Role::Music;
                clip->loops = true;
            }
            continue;
        }
        for (const Score& score : parseScores(readFile(file), file.string())) {
            if (HeardClip* clip = heard(score.name)) {
                clip->role = score.role;
                clip->loops = score.loop.has_value();
            }
        }
    }
}

// Needs `loops` from readRecipes(), as the measurement depends on it. It changes nothing but its
// own clip, so clips can be measured in parallel.
void listen(HeardClip& clip) {
    const Signal signal = readClip(clip.file);
    clip.figures = measure(signal, clip.entry.channels, clip.loops);
    clip.print = printOf(monoOf(signal, clip.entry.channels));
}

} // namespace

Hearing hear(const Folders& folders, const std::string& prefix) {
    const assets::Manifest manifest = bakeAll(folders);
    std::set<std::string_view> wanted;
    for (const auto& [name, clip] : manifest.clips) {
        if (name.starts_with(prefix)) wanted.insert(folderOf(name));
    }
    if (wanted.empty()) fail("no clip's name begins with {}", prefix);

    std::map<std::string, HeardClip> byName;
    for (const auto& [name, clip] : manifest.clips) {
        if (wanted.contains(folderOf(name)))
            byName[name] = {.name = name, .file = folders.output / clip.file, .entry = clip};
    }
    for (const std::string_view folder : wanted) readRecipes(folders, folder, byName);
    // The parallel loop needs access by index, which a map lacks.
    std::vector<HeardClip> all;
    all.reserve(byName.size());
    for (auto& [name, clip] : byName) all.push_back(std::move(clip));
    inParallel(all.size(), [&](std::size_t i) { within(all[i].name, [&] { listen(all[i]); }); });

    std::map<std::string, SoundPrint> prints;
    // The prints are copied, since the clips themselves are moved away below.
    for (const HeardClip& clip : all) prints[clip.name] = clip.print;
    const std::vector<LookAlike> pairs = scorePairs(prints);
    const std::map<std::string, LookAlike> nearest = mostAlike(pairs);

    Hearing hearing;
    for (HeardClip& clip : all) {
        if (!clip.name.starts_with(prefix)) continue;
        if (const auto found = nearest.find(clip.name); found != nearest.end()) clip.nearest = found->second;
        hearing.clips.push_back(std::move(clip));
    }
    // Drawn from the pairs of the whole folders, not only from the clips that are returned.
    hearing.lookAlikes = lookAlikes(pairs);
    return hearing;
}

bool isMusic(const HeardClip& clip) {
    return clip.role == Role::Music;
}

// Music is judged by its loudness over the whole clip, an effect by its loudest moment, in line
// with what checkClip() tests for effects.
float loudnessOf(const HeardClip& clip) {
    return isMusic(clip) ? clip.figures.integrated : clip.figures.loudest;
}

// Keeps the highest score in each folder; of equal scores, the first clip's stays. A folder in
// which no clip has a nearest one is absent from the result.
std::map<std::string, LookAlike, std::less<>> mostAlikeOfEachFolder(const std::vector<HeardClip>& clips) {
    std::map<std::string, LookAlike, std::less<>> best;
    for (const HeardClip& clip : clips) {
        if (!clip.nearest) continue;
        const auto [found, isNew] = best.try_emplace(std::string(folderOf(clip.name)), *clip.nearest);
        if (!isNew && clip.nearest->score > found->second.score) found->second = *clip.nearest;
    }
    return best;
}

} // namespace fb::bake

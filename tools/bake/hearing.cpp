#include "bake/bake.hpp"
#include "bake/sound_sheet.hpp"
#include "bake/sounds.hpp"

#include <set>

namespace fb::bake {

namespace {

std::string_view withoutFolder(std::string_view clip) {
    return clip.substr(clip.find('/') + 1);
}

void listen(HeardClip& clip) {
    const Signal signal = readClip(clip.file);
    clip.figures = measure(signal, clip.entry.channels, isMusic(clip));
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

    std::vector<HeardClip> all;
    for (const auto& [name, clip] : manifest.clips) {
        if (wanted.contains(folderOf(name)))
            all.push_back({.name = name, .file = folders.output / clip.file, .entry = clip});
    }
    inParallel(all.size(), [&](std::size_t i) { within(all[i].name, [&] { listen(all[i]); }); });

    std::map<std::string, SoundPrint> prints;
    for (const HeardClip& clip : all) prints[clip.name] = clip.print;
    const std::vector<LookAlike> pairs = scorePairs(prints);
    const std::map<std::string, LookAlike> nearest = mostAlike(pairs);

    Hearing hearing;
    for (HeardClip& clip : all) {
        if (!clip.name.starts_with(prefix)) continue;
        if (const auto found = nearest.find(clip.name); found != nearest.end()) clip.nearest = found->second;
        hearing.clips.push_back(std::move(clip));
    }
    hearing.lookAlikes = lookAlikes(pairs);
    return hearing;
}

bool isMusic(const HeardClip& clip) {
    return clip.role == "music" || clip.entry.channels > 1;
}

float loudnessOf(const HeardClip& clip) {
    return isMusic(clip) ? clip.figures.integrated : clip.figures.loudest;
}

std::string soundTable(const Hearing& hearing) {
    std::string table = "# Every clip\n\nMade by `fiddlebox-bake sounds`; [sound.md](sound.md) explains the figures. "
                        "Loudness is at the loudest 400 ms of an effect, and over the whole of a music track.\n\n"
                        "| Clip | Role | Loudness | True peak | Length | Most alike | Likeness |\n"
                        "|---|---|--:|--:|--:|---|--:|\n";
    for (const HeardClip& clip : hearing.clips) {
        table +=
            fmt::format("| {} | {} | {:.1f} LUFS{} | {:.1f} dBTP | {:.2f} s | ", clip.name, clip.role, loudnessOf(clip),
                        isMusic(clip) ? " whole" : "", clip.figures.truePeak, clip.figures.seconds);
        table += clip.nearest ? fmt::format("{} | {:.2f}{} |\n", withoutFolder(clip.nearest->other),
                                            clip.nearest->score, clip.nearest->score > lookAlikeAbove ? " !" : "")
                              : " | |\n";
    }
    table += fmt::format("\n{} look-alike pairs, above {}:\n", hearing.lookAlikes.size(), lookAlikeAbove);
    for (const LookAlike& pair : hearing.lookAlikes) {
        table += fmt::format("\n- {} and {}: {:.2f}", pair.clip, withoutFolder(pair.other), pair.score);
    }
    return table + "\n";
}

} // namespace fb::bake

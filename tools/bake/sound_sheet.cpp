#include "bake/sound_sheet.hpp"

#include "bake/bake.hpp"
#include "bake/pictures.hpp"
#include "bake/sounds.hpp"

#include <set>

namespace fb::bake {

namespace {

std::string_view withoutFolder(std::string_view clip) {
    return clip.substr(clip.find('/') + 1);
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
    inParallel(all.size(), [&](std::size_t i) { all[i].print = printOf(readClip(all[i].file)); });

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

std::string soundSheet(const Studio& studio, const Hearing& hearing) {
    std::vector<Picture> pictures(hearing.clips.size());
    inParallel(hearing.clips.size(), [&](std::size_t i) {
        const HeardClip& clip = hearing.clips[i];
        pictures[i] = {.name = fmt::format("{} {:.2f}s", withoutFolder(clip.name), secondsOf(clip.entry)),
                       .image = Image::fromPng(spectrogram(clip.file))};
    });
    return contactSheet(studio, pictures);
}

std::string soundTable(const Hearing& hearing) {
    std::string table =
        "# Every clip\n\nMade by `fiddlebox-bake sounds`; [sound.md](sound.md) explains the figures.\n\n"
        "| Clip | Length | Most alike | Likeness |\n|---|--:|---|--:|\n";
    for (const HeardClip& clip : hearing.clips) {
        table += fmt::format("| {} | {:.2f} s | ", clip.name, secondsOf(clip.entry));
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

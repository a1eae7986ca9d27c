/*
 * Writes a Markdown page about baked clips from a finished `Hearing`, without measuring anything
 * itself. `soundTable` joins three parts: a row for each clip, the loudness by role and by kind,
 * and the pairs that sound alike. The helpers leave the clips as they are; where they sort, they
 * sort lists of figures copied from them.
 */
#include "bake/sound_sheet.hpp"

#include <algorithm>
#include <cmath>

namespace fb::bake {

namespace {

/// Between the nearest ranks, of values in order.
float percentile(const std::vector<float>& sorted, float share) {
    // Needs a sorted list with at least one value. Of 5 values, a share of 0.95 gives rank 3.8,
    // four fifths of the way from the fourth to the fifth.
    const float rank = share * static_cast<float>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(rank);
    // Keeps the upper rank inside the list for a share of 1 or a single value.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return std::lerp(sorted[below], sorted[above], rank - static_cast<float>(below));
}

std::string clipLines(const std::vector<HeardClip>& clips) {
    std::string text = "| Clip | Role | Loudness | True peak | Length | Most alike | Likeness |\n"
                       "|---|---|--:|--:|--:|---|--:|\n";
    for (const HeardClip& clip : clips) {
        text +=
            fmt::format("| {} | {} | {:.1f} LUFS{} | {:.1f} dBTP | {:.2f} s | ", clip.name, nameOf(clip.role),
                        loudnessOf(clip), isMusic(clip) ? " whole" : "", clip.figures.truePeak, clip.figures.seconds);
        // Fills the last two cells, which the text above left open; without a nearest clip both
        // stay blank. The `!` marks a score above the limit.
        text += clip.nearest ? fmt::format("{} | {:.2f}{} |\n", withoutFolder(clip.nearest->other), clip.nearest->score,
                                           clip.nearest->score > lookAlikeAbove ? " !" : "")
                             : " | |\n";
    }
    return text;
}

/// How far apart the quietest and the loudest clips of a kind lie.
std::string spreadLine(const std::vector<const HeardClip*>& clips, std::string_view kind) {
    // `front`, `back` and `percentile` below need at least one value.
    if (clips.empty()) return "";
    std::vector<float> loudness;
    loudness.reserve(clips.size());
    for (const HeardClip* clip : clips) loudness.push_back(loudnessOf(*clip));
    std::ranges::sort(loudness);
    // The sorted numbers no longer tell whose they are, so the names come from a search of the
    // clips themselves.
    const auto [quietest, loudest] =
        std::ranges::minmax_element(clips, {}, [](const HeardClip* clip) { return loudnessOf(*clip); });
    return fmt::format("- {} {}: from {:.1f} LUFS ({}) to {:.1f} LUFS ({}), {:.1f} LU; the 5th to the 95th "
                       "percentile span {:.1f} LU ({:.1f} to {:.1f})\n",
                       clips.size(), kind, loudness.front(), (*quietest)->name, loudness.back(), (*loudest)->name,
                       loudness.back() - loudness.front(), percentile(loudness, 0.95f) - percentile(loudness, 0.05f),
                       percentile(loudness, 0.05f), percentile(loudness, 0.95f));
}

/// Each role's target beside the loudness that its clips reached.
std::string byRole(const std::vector<HeardClip>& clips) {
    std::map<Role, std::vector<float>> reached;
    for (const HeardClip& clip : clips) reached[clip.role].push_back(loudnessOf(clip));
    std::string text = "| Role | Target | Clips | Quietest | Loudest |\n|---|--:|--:|--:|--:|\n";
    // A role enters the map with its first clip, so no list is empty here, and a role without
    // clips gets no row.
    for (auto& [role, loudness] : reached) {
        std::ranges::sort(loudness);
        text += fmt::format("| {} | {:.1f} LUFS | {} | {:.1f} | {:.1f} |\n", nameOf(role), targetOf(role),
                            loudness.size(), loudness.front(), loudness.back());
    }
    return text;
}

std::string spread(const std::vector<HeardClip>& clips) {
    // Without clips there would be no highest peak to dereference below.
    if (clips.empty()) return "";
    std::vector<const HeardClip*> effects;
    std::vector<const HeardClip*> music;
    // The loop must take references, since the addresses it keeps have to point into `clips` and
    // not at a passing copy.
    for (const HeardClip& clip : clips) (isMusic(clip) ? music : effects).push_back(&clip);
    const auto highest =
        std::ranges::max_element(clips, {}, [](const HeardClip& clip) { return clip.figures.truePeak; });
    return fmt::format(
               "## Loudness\n\n{}\nThe highest true peak is {:.1f} dBTP ({}), against a ceiling of {} dBTP.\n\n",
               byRole(clips), highest->figures.truePeak, highest->name, peakCeiling) +
           spreadLine(effects, "effects, at their loudest 400 ms") +
           spreadLine(music, "music tracks, over their whole length");
}

std::string pairs(const Hearing& hearing) {
    std::string text = "## The most alike pair of each folder\n\n| Folder | Pair | Likeness |\n|---|---|--:|\n";
    for (const auto& [folder, pair] : mostAlikeOfEachFolder(hearing.clips)) {
        text += fmt::format("| {} | {} and {} | {:.2f} |\n", folder, withoutFolder(pair.clip),
                            withoutFolder(pair.other), pair.score);
    }
    text += fmt::format("\n## Look-alikes\n\n{} pairs of one folder score above {}, numbered variants excepted{}\n",
                        hearing.lookAlikes.size(), lookAlikeAbove, hearing.lookAlikes.empty() ? "." : ":");
    // Each item begins with its line break, so the first leaves the blank line that sets the list
    // apart, and the last needs one more after it.
    for (const LookAlike& pair : hearing.lookAlikes) {
        text += fmt::format("\n- {} and {}: {:.2f}", pair.clip, withoutFolder(pair.other), pair.score);
    }
    return text + "\n";
}

} // namespace

std::string soundTable(const Hearing& hearing) {
    // The tables and lists end with a line break of their own, so the one added between parts
    // leaves a blank line before the next heading.
    return "# Every clip\n\nMade by `fiddlebox-bake sounds`; [sound.md](sound.md) explains the figures. Loudness is "
           "at the loudest 400 ms of an effect, and over the whole of a music track.\n\n" +
           clipLines(hearing.clips) + "\n" + spread(hearing.clips) + "\n" + pairs(hearing);
}

} // namespace fb::bake

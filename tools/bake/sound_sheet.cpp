/*
 * Draws a picture of how baked clips sound, as one SVG that is built up as text and rendered at
 * the end. `soundSheet` has sox make the spectrograms in parallel, groups the clips by folder,
 * then works down the page: `heading` moves the height `y` past its own text, and `card` draws
 * below it in coordinates of its own. Fitting, cutting and wrapping of text rest on the estimate
 * in `widthOf`. Colours that begin with `$` are placeholders until the palette replaces them.
 */
#include "bake/sound_sheet.hpp"

#include "bake/image.hpp"
#include "bake/sounds.hpp"

#include <algorithm>
#include <cmath>

namespace fb::bake {

namespace {

constexpr int margin = 32;
constexpr int gap = 18;
constexpr int mostColumns = 4;
constexpr int cardWidth = 470;
constexpr int padding = 14;
constexpr int plotWidth = cardWidth - 2 * padding;
constexpr int spectrogramHeight = 150;
constexpr int envelopeHeight = 56;
// Must hold the rows that `card` places: the last baseline is at 352, and the pill of a look-alike
// reaches down to 361.
constexpr int cardHeight = 372;
constexpr int titleSize = 34;
constexpr int noteSize = 20;
constexpr int nameSize = 22;
constexpr int valueSize = 20;
constexpr int labelSize = 15;
/// What the envelope shows, in dBFS.
constexpr float quietest = -60;
/// Fredoka's letters are about this wide for their size, on average; text is fitted with it.
constexpr float letterWidth = 0.6f;

float widthOf(std::string_view text, float size) {
    // Counts bytes, so a letter outside ASCII counts more than once. Ten ASCII letters at size 20
    // come to 120 pixels.
    return static_cast<float>(text.size()) * size * letterWidth;
}

/// The size, no larger than `largest` and no smaller than a label, at which a text fills no more than `room`.
float fittedSize(std::string_view text, float room, float largest) {
    // Dividing the room by the width at size 1 gives the size: 20 letters in 200 pixels get about
    // 16.7. An empty text gives infinity, which the clamp brings down to `largest`.
    return std::clamp(room / widthOf(text, 1), static_cast<float>(labelSize), largest);
}

/// Cut short, with an ellipsis, to fit `room` at a label's size.
std::string shortened(std::string_view text, float room) {
    if (widthOf(text, labelSize) <= room) return std::string(text);
    // A letter takes 9 pixels here, and room for one is kept for the ellipsis: 30 letters in 200
    // pixels are cut to 21. At least one stays, however small the room.
    const auto letters = static_cast<std::size_t>(std::max(1.f, room / (labelSize * letterWidth) - 1));
    return std::string(text.substr(0, letters)) + "\u2026";
}

const char* roleColour(Role role) {
    switch (role) {
    case Role::Click: return "$sky";
    case Role::Action: return "$amber";
    case Role::Reward: return "$mint";
    case Role::Failure: return "$coral";
    case Role::Voice: return "$violet";
    case Role::Music: return "$ink-light";
    }
    return "$ink";
}

/// The seconds that the spectrogram spans: the clip and the bit of silence after it.
float spannedSeconds(const HeardClip& clip) {
    // Must equal the padding in `spectrogramOf`, or the envelope slips out of line with the
    // picture above it.
    constexpr float silenceAfter = 0.05f;
    return clip.figures.seconds + silenceAfter;
}

std::string spectrogramOf(const HeardClip& clip) {
    const Scratch scratch;
    // Sox resamples the first channel to 22 kHz, so the picture ends at 11 kHz, as the legend
    // says. `-n` means that no sound is written, and `-r` leaves out axes and legend, so the
    // pixels hold the plot alone. The colours span the 75 dB below -10 dBFS.
    run({"sox",         clip.file.string(),
         "-n",          "remix",
         "1",           "rate",
         "22k",         "pad",
         "0",           "0.05",
         "spectrogram", "-r",
         "-x",          std::to_string(plotWidth),
         "-y",          std::to_string(spectrogramHeight),
         "-z",          "75",
         "-Z",          "-10",
         "-o",          scratch / "out.png"});
    return readFile(scratch / "out.png");
}

/// The level of each 10 ms as a filled shape over the same span of time as the spectrogram.
std::string envelopeOf(const HeardClip& clip) {
    const float secondsPerPixel = spannedSeconds(clip) / plotWidth;
    // The outline starts at the bottom left; the point added after the loop closes it at the
    // bottom right.
    std::string points = fmt::format("0,{}", envelopeHeight);
    const std::vector<float>& levels = clip.print.decibels;
    for (int x = 0; x <= plotWidth; ++x) {
        // From pixel to time to frame: a clip of 1.95 s spans 2 s, so pixel 221 lies at 1 s, about
        // frame 100.
        const auto frame =
            static_cast<std::size_t>(static_cast<float>(x) * secondsPerPixel / SoundPrint::secondsPerFrame);
        // Pixels past the last frame, as in the added silence, lie on the bottom line.
        const float level = frame < levels.size() ? std::clamp(levels[frame], quietest, 0.f) : quietest;
        // SVG counts downwards: 0 dBFS gives 0, the top, -30 gives 28 and -60 gives 56.
        points += fmt::format(" {},{:.1f}", x, envelopeHeight * level / quietest);
    }
    return fmt::format(R"(<polygon points="{} {},{}" fill="$mint-light" stroke="$mint" stroke-width="1.5"/>)", points,
                       plotWidth, envelopeHeight);
}

std::string nameLine(const HeardClip& clip, int y) {
    const std::string_view role = nameOf(clip.role);
    const float chipWidth = widthOf(role, labelSize) + 20;
    // The name gets what the role's chip leaves: a role of five letters makes a chip of 65 and
    // leaves 367.
    const float room = plotWidth - chipWidth - 10;
    const std::string svg =
        fmt::format(R"(<rect x="{:.0f}" y="{}" width="{:.0f}" height="26" rx="13" fill="{}"/>)"
                    R"(<text x="{:.0f}" y="{}" font-size="{}" fill="#FFF" text-anchor="middle">{}</text>)",
                    padding + plotWidth - chipWidth, y - 20, chipWidth, roleColour(clip.role),
                    padding + plotWidth - chipWidth / 2, y - 2, labelSize, role);
    // Cutting comes before fitting, since fitting stops at a label's size and could leave a long
    // name too wide.
    const std::string name = shortened(withoutFolder(clip.name), room);
    const float size = fittedSize(name, room, nameSize);
    return svg + fmt::format(R"(<text x="{}" y="{}" font-size="{:.0f}" font-weight="700" fill="$ink">{}</text>)",
                             padding, y, size, name);
}

std::string figuresLine(const HeardClip& clip, int y) {
    const struct {
        std::string value;
        const char* label;
    } figures[] = {
        {fmt::format("{:.1f} LUFS", loudnessOf(clip)), isMusic(clip) ? "integrated" : "loudest 400 ms"},
        {fmt::format("{:.1f} dBTP", clip.figures.truePeak), "true peak"},
        {fmt::format("{:.2f} s", clip.figures.seconds), "length"},
    };
    std::string svg;
    for (int column = 0; const auto& [value, label] : figures) {
        const int x = padding + column++ * plotWidth / 3;
        svg += fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="$ink">{}</text>)"
                           R"(<text x="{}" y="{}" font-size="{}" font-weight="500" fill="#6B6890">{}</text>)",
                           x, y, valueSize, value, x, y + labelSize + 5, labelSize, label);
    }
    return svg;
}

std::string likenessLine(const HeardClip& clip, int y) {
    constexpr float largest = 18;
    constexpr float pillPadding = 12;
    const std::string_view plain = R"(font-weight="500" fill="#6B6890")";
    if (!clip.nearest) {
        return fmt::format(R"(<text x="{}" y="{}" font-size="{}" {}>alone in its folder</text>)", padding, y, largest,
                           plain);
    }
    // Must match the test in `card`, so that the pill and the coral border appear together. A
    // score equal to the limit does not count.
    const bool flagged = clip.nearest->score > lookAlikeAbove;
    const std::string lead = flagged ? "look-alike of" : "most alike:";
    const std::string score = fmt::format("{:.2f}", clip.nearest->score);
    const float room = plotWidth - 2 * pillPadding;
    // The other clip's name alone is cut, so the score stays whole. The two spaces stand for those
    // in `text`. With `look-alike of` and a score of four characters, the name gets 418 - 171 =
    // 247 pixels.
    const std::string other =
        shortened(withoutFolder(clip.nearest->other), room - widthOf(lead + score + "  ", labelSize));
    const std::string text = fmt::format("{} {} {}", lead, other, score);
    const float size = fittedSize(text, room, largest);
    if (!flagged) {
        return fmt::format(R"(<text x="{}" y="{}" font-size="{:.0f}" {}>{}</text>)", padding, y, size, plain, text);
    }
    return fmt::format(R"(<rect x="{}" y="{}" width="{:.0f}" height="30" rx="15" fill="$coral"/>)"
                       R"(<text x="{}" y="{}" font-size="{:.0f}" font-weight="700" fill="#FFF">{}</text>)",
                       padding - 4, y - 21, widthOf(text, size) + 2 * pillPadding, padding - 4 + pillPadding, y, size,
                       text);
}

std::string card(const HeardClip& clip, const std::string& spectrogram, int x, int y) {
    const bool flagged = clip.nearest && clip.nearest->score > lookAlikeAbove;
    // The envelope starts at 170, and the baselines follow at 262 for the name, 296 for the
    // figures and 352 for the likeness.
    const int envelopeTop = padding + spectrogramHeight + 6;
    const int nameBaseline = envelopeTop + envelopeHeight + 36;
    // The raw string needs a mark of its own, since a bracket followed by a quote occurs inside it
    // and would end a plain one.
    std::string svg = fmt::format(
        R"svg(<g transform="translate({} {})"><rect y="6" width="{}" height="{}" rx="20" fill="$cream-lip"/>)svg"
        R"(<rect width="{}" height="{}" rx="20" fill="$cream" stroke="{}" stroke-width="{}"/>)",
        x, y, cardWidth, cardHeight, cardWidth, cardHeight, flagged ? "$coral" : "none", flagged ? 5 : 0);
    // `soundSheet` defines the `plot` clip once. It applies in the card's moved coordinates, so
    // its place and size must match this image. The picture is stretched to the full width, even
    // if sox draws fewer columns.
    svg += fmt::format(R"svg(<g clip-path="url(#plot)"><image x="{}" y="{}" width="{}" height="{}" )svg"
                       R"(preserveAspectRatio="none" href="{}"/></g>)",
                       padding, padding, plotWidth, spectrogramHeight, dataAddress(spectrogram));
    svg +=
        fmt::format(R"svg(<g transform="translate({} {})"><rect width="{}" height="{}" rx="8" fill="$ink"/>{}</g>)svg",
                    padding, envelopeTop, plotWidth, envelopeHeight, envelopeOf(clip));
    svg += nameLine(clip, nameBaseline);
    svg += figuresLine(clip, nameBaseline + 34);
    svg += likenessLine(clip, nameBaseline + 90);
    return svg + "</g>";
}

/// Joins pieces of text into lines that fit a width at a size.
std::vector<std::string> wrapped(const Words& pieces, float width, float size, std::string_view between) {
    // One empty line to start with keeps `back` valid, and is the result when there are no pieces.
    std::vector<std::string> lines(1);
    for (const std::string& piece : pieces) {
        const std::string joined = lines.back().empty() ? piece : fmt::format("{}{}{}", lines.back(), between, piece);
        // A piece wider than the line is not split but stands alone. At a break the separator is
        // dropped.
        if (!lines.back().empty() && widthOf(joined, size) > width) {
            lines.push_back(piece);
        } else {
            lines.back() = joined;
        }
    }
    return lines;
}

/// The folder's name, and its look-alikes or else its most alike pair.
std::string heading(const std::string& folder, std::size_t count, const Hearing& hearing, float width, int& y) {
    // `y` comes in as the top of the heading and leaves as the top of the cards: with one line
    // below the title it grows by 48 + 28 + 22 = 98.
    std::string svg =
        fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-weight="700" fill="$cream">{})"
                    R"(<tspan dx="18" font-size="{}" font-weight="500" fill="$sky-light">{} clip{}</tspan>)"
                    "</text>",
                    margin, y + titleSize, titleSize, folder, noteSize, count, count == 1 ? "" : "s");
    y += titleSize + 14;
    Words pieces;
    for (const LookAlike& pair : hearing.lookAlikes) {
        if (folderOf(pair.clip) == folder) {
            pieces.push_back(
                fmt::format("{} and {} {:.2f}", withoutFolder(pair.clip), withoutFolder(pair.other), pair.score));
        }
    }
    std::string colour = "$coral-light";
    // The sheet's text keeps no runs of spaces, so pairs are set apart by a mark.
    std::string_view between = "; ";
    if (pieces.empty()) {
        const auto mostAlike = mostAlikeOfEachFolder(hearing.clips);
        const auto best = mostAlike.find(folder);
        colour = "$mint-light";
        // A sentence, wrapped by its words, so that it fits the sheet of a folder with a single clip.
        between = " ";
        pieces =
            splitWords(best == mostAlike.end() ? std::string("No look-alikes")
                                               : fmt::format("No look-alikes; the most alike pair is {} and {} {:.2f}",
                                                             withoutFolder(best->second.clip),
                                                             withoutFolder(best->second.other), best->second.score));
    } else {
        // Joined to the first pair, the lead counts towards the width when the line is wrapped.
        pieces.front() = fmt::format("Look-alikes above {}: {}", lookAlikeAbove, pieces.front());
    }
    for (const std::string& line : wrapped(pieces, width, noteSize, between)) {
        y += noteSize + 8;
        svg +=
            fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="{}">{}</text>)", margin, y, noteSize, colour, line);
    }
    y += 22;
    return svg;
}

} // namespace

std::string soundSheet(const Studio& studio, const Hearing& hearing) {
    // Sized beforehand, so that parallel tasks write to separate elements and an index means the
    // same clip in both vectors.
    std::vector<std::string> spectrograms(hearing.clips.size());
    inParallel(hearing.clips.size(), [&](std::size_t i) { spectrograms[i] = spectrogramOf(hearing.clips[i]); });

    // Folders come out in name order, while the clips of each keep their order from `hearing`.
    std::map<std::string, std::vector<std::size_t>> byFolder;
    for (std::size_t i = 0; i < hearing.clips.size(); ++i)
        byFolder[std::string(folderOf(hearing.clips[i].name))].push_back(i);
    // Starting at 1 keeps one column even without clips. The largest folder sets the columns, up
    // to four: one column makes a sheet 534 wide, four make it 1998.
    std::size_t widest = 1;
    for (const auto& [folder, members] : byFolder) widest = std::max(widest, members.size());
    const int columns = static_cast<int>(std::min<std::size_t>(mostColumns, widest));
    const int width = 2 * margin + columns * cardWidth + (columns - 1) * gap;

    const std::string legend = fmt::format("Each clip: its spectrogram to 11 kHz, then its level from -60 to 0 dBFS "
                                           "over the same time. Look-alikes score above {} on the likeness of "
                                           "docs/sound.md.",
                                           lookAlikeAbove);
    std::string body;
    int y = margin;
    for (const std::string& line : wrapped(splitWords(legend), static_cast<float>(width - 2 * margin), noteSize, " ")) {
        y += noteSize + 8;
        body +=
            fmt::format(R"(<text x="{}" y="{}" font-size="{}" fill="$sky-light">{}</text>)", margin, y, noteSize, line);
    }
    y += 24;
    for (const auto& [folder, members] : byFolder) {
        // Has to run before the cards are placed, since it moves `y`.
        body += heading(folder, members.size(), hearing, static_cast<float>(width - 2 * margin), y);
        for (std::size_t n = 0; n < members.size(); ++n) {
            const int column = static_cast<int>(n) % columns;
            const int row = static_cast<int>(n) / columns;
            body += card(hearing.clips[members[n]], spectrograms[members[n]], margin + column * (cardWidth + gap),
                         y + row * (cardHeight + gap));
        }
        // Rounds up: 5 clips in 4 columns take 2 rows, which moves `y` by 2 * 390 + 32 = 812.
        const int rows = (static_cast<int>(members.size()) + columns - 1) / columns;
        y += rows * (cardHeight + gap) + margin;
    }

    // Put together last, because the height is the `y` on which the loop ended.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-family="Fredoka" font-weight="600">)"
        R"(<defs><linearGradient id="night" x2="0" y2="1"><stop offset="0" stop-color="$ink"/>)"
        R"(<stop offset="1" stop-color="$ink-lip"/></linearGradient>)"
        R"(<clipPath id="plot"><rect x="{2}" y="{2}" width="{3}" height="{4}" rx="10"/></clipPath></defs>)"
        R"svg(<rect width="100%" height="100%" fill="url(#night)"/>{5}</svg>)svg",
        width, y, padding, plotWidth, spectrogramHeight, body);
    // The palette goes in before rendering, since a name such as `$ink` is no colour to SVG.
    return studio.render(studio.palette.substitute(svg));
}

} // namespace fb::bake

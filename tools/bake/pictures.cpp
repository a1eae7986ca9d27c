/*
 * Draws sprites from SVG files and emoji lists, and lays them out on a contact sheet. drawAll
 * sends each file to the drawing function for its kind, in parallel, then joins the results in the
 * order of the files and refuses repeated names. drawEmojiList does the same for the lines of one
 * list.
 */
#include "bake/pictures.hpp"

#include <algorithm>
#include <cmath>

namespace fb::bake {

namespace {

Picture drawListedEmoji(Studio& studio, const Words& words) {
    constexpr int defaultSize = 256;
    constexpr int largestSize = 1024;
    Picture picture{.name = words[0]};
    int size = defaultSize;
    bool trim = false;
    // Options may come in any order, and a later size or name replaces an earlier one. A word that
    // is neither "trim" nor an "as" with a name after it is read as the size.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "trim") {
            trim = true;
        } else if (words[i] == "as" && i + 1 < words.size()) {
            picture.name = words[++i];
        } else {
            size = static_cast<int>(toNumber(words[i]));
        }
    }
    if (size < 1 || size > largestSize) fail("the size must be from 1 to {}", largestSize);

    const Image drawn = Image::fromPng(studio.renderEmoji(words[0], size));
    picture.image = (trim ? drawn.trimmed() : drawn).fittedTo(size);
    // Taken from the finished image, because trimming and fitting may leave it other than the size
    // asked for.
    picture.entry.designWidth = static_cast<float>(picture.image.width);
    picture.entry.designHeight = static_cast<float>(picture.image.height);
    return picture;
}

} // namespace

std::vector<Picture> drawEmojiList(Studio& studio, const fs::path& file) {
    const std::vector<Line> lines = splitLines(readFile(file));
    // Has its full length before the parallel work starts, so each job writes only its own slot
    // and the order of the lines is kept.
    std::vector<Picture> pictures(lines.size());
    inParallel(lines.size(), [&](std::size_t i) {
        const std::string place = fmt::format("{}:{}", file.string(), lines[i].number);
        pictures[i] = within(place, [&] { return drawListedEmoji(studio, lines[i].words); });
    });
    return pictures;
}

std::vector<Picture> drawAll(Studio& studio, const std::vector<fs::path>& files) {
    std::vector<std::vector<Picture>> drawn(files.size());
    inParallel(files.size(), [&](std::size_t i) {
        const fs::path& file = files[i];
        if (file.extension() != ".svg" && file.filename() != "emoji.txt") {
            fail("{}: art is an .svg file or emoji.txt", file.string());
        }
        drawn[i] = file.extension() == ".svg" ? drawSvg(studio, file) : drawEmojiList(studio, file);
    });

    std::vector<Picture> pictures;
    std::map<std::string, fs::path> sources;
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (Picture& picture : drawn[i]) {
            // Runs after the parallel drawing and in file order, so the same clash gives the same
            // message each time. Two equal names in one file clash too. The map holds its own copy
            // of the name, which leaves the picture free to be moved.
            const auto [earlier, isNew] = sources.emplace(picture.name, files[i]);
            if (!isNew) fail("{}: \"{}\" is also in {}", files[i].string(), picture.name, earlier->second.string());
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

std::string contactSheet(const Studio& studio, const std::vector<Picture>& pictures) {
    constexpr int cell = 240;
    constexpr int margin = 10;
    constexpr int caption = 26;
    // At least one cell, so that an empty list still gives a sheet and the division by `columns`
    // is sound.
    const int count = std::max(1, static_cast<int>(pictures.size()));
    // Makes more columns than rows: 10 pictures give ceil(sqrt(14)) = 4 columns and 3 rows, a
    // sheet of 960 by 798.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.4)));
    const int rows = (count + columns - 1) / columns;

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="15" )"
                                  R"(text-anchor="middle"><rect width="100%" height="100%" fill="#4A4E69"/>)",
                                  columns * cell, rows * (cell + caption));
    for (int index = 0; const Picture& picture : pictures) {
        // Each group is moved to its cell's corner plus the margin: in 4 columns, index 7 sits in
        // column 3 of row 1, at 730, 276. The other coordinates count from there.
        svg +=
            fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{2}" fill="#8D93B0"/>)svg"
                        R"(<image width="{2}" height="{2}" href="{3}"/>)"
                        R"(<text x="{4}" y="{5}" fill="#FFF">{6}</text></g>)",
                        index % columns * cell + margin, index / columns * (cell + caption) + margin, cell - 2 * margin,
                        dataAddress(picture.image.toPng()), cell / 2 - margin, cell, picture.name);
        ++index;
    }
    return studio.render(svg + "</svg>");
}

} // namespace fb::bake

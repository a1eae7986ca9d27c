/*
 * Shrinks picture files into a grid of captioned cells and saves the grids as numbered PNG files.
 * Each sheet is one RGB buffer filled with grey, into which captions and pictures are written
 * straight at their places. Cell sizes follow from the number of pictures on the sheet, so a last
 * sheet with few pictures shows them larger.
 */
#include "drive/contact_sheet.hpp"

#include "engine/core/math.hpp"
#include "engine/render/system.hpp"

#include <fmt/core.h>
#include <stb_easy_font.h>
#include <stb_image.h>
#include <stb_image_resize.h>

#include <memory>
#include <span>

namespace fb::drive {
namespace {

namespace fs = std::filesystem;
using render::Screenshot;

constexpr int channels = 3;
constexpr int mostColumns = 9;
constexpr int mostRows = 3;
constexpr int gap = 6;
constexpr int captionHeight = 22;
constexpr int sheetWidth = 2000;
constexpr int widestCell = 540;
constexpr std::uint8_t backgroundGrey = 24;

// `at` throws if the point lies past the buffer's end, but an x beyond the row's width lands in a
// later row, so callers must clip x themselves.
std::uint8_t* pixelAt(Screenshot& sheet, Int2 point) {
    return &sheet.rgb.at((static_cast<std::size_t>(point.y) * sheet.width + point.x) * channels);
}

void placePicture(Screenshot& sheet, const fs::path& file, Int2 corner, Int2 cell) {
    Int2 size{0};
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &size.x, &size.y, nullptr, channels),
                                                           stbi_image_free);
    // A picture that is missing or cannot be decoded leaves its cell grey under its caption.
    if (!pixels) return;
    // The smaller scale keeps the proportions and fits both sides. A picture of 432 by 1536 in a
    // cell of 216 by 384 has scales 0.5 and 0.25, so it becomes 108 by 384 with 54 grey pixels on
    // either side.
    const Vec2 scale = Vec2(cell) / Vec2(size);
    const Int2 shrunk = Vec2(size) * std::min(scale.x, scale.y);
    // The output stride is the whole sheet's row, which lets the resizer write into the middle of
    // the sheet without a buffer between.
    stbir_resize_uint8(pixels.get(), size.x, size.y, 0, pixelAt(sheet, corner + (cell - shrunk) / 2), shrunk.x,
                       shrunk.y, sheet.width * channels, channels);
}

void placeCaption(Screenshot& sheet, std::string text, Int2 corner, int width) {
    // Must match the 16 bytes per vertex that stb_easy_font writes: three floats and four colour
    // bytes.
    struct Vertex {
        float x, y, z;
        std::uint8_t colour[4];
    };
    std::vector<Vertex> vertices(4096);
    const auto quads = static_cast<std::size_t>(
        stb_easy_font_print(0, 0, text.data(), nullptr, vertices.data(), vertices.size() * sizeof(Vertex)));
    // Double size if the text fits the cell that way, or else single size, cut off at the cell's
    // edge.
    const int scale = stb_easy_font_width(text.data()) * 2 <= width ? 2 : 1;
    // Each quad is four corners in turn: the first is its top left, the third its bottom right.
    for (std::size_t quad = 0; quad < quads; ++quad) {
        const Vertex& topLeft = vertices[quad * 4];
        const Vertex& bottomRight = vertices[quad * 4 + 2];
        const Int2 from = Int2{topLeft.x, topLeft.y} * scale;
        const Int2 to = glm::min(Int2{bottomRight.x, bottomRight.y} * scale, Int2{width, captionHeight});
        // A quad that begins past the width has from.x at or beyond to.x after the clipping, and
        // is skipped.
        for (int y = from.y; y < to.y && from.x < to.x; ++y) {
            std::fill_n(pixelAt(sheet, corner + Int2{from.x, y}), (to.x - from.x) * channels, 255);
        }
    }
}

// `pictures` must not be empty, as the number of columns divides below.
Screenshot layOut(std::span<const fs::path> pictures) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, mostColumns);
    // Rounds up: 20 pictures in 9 columns give 28 / 9 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Nine columns give 2000 / 9 - 6 = 216 pixels, so cells of 216 by 384; a single picture is
    // held to 540 by 960. The outer gap comes on top, which makes a sheet of nine columns 2004
    // pixels wide.
    const int cellWidth = std::min(sheetWidth / columns - gap, widestCell);
    const Int2 cell{cellWidth, cellWidth * 16 / 9};
    const Int2 pitch = cell + Int2{gap, gap + captionHeight};

    Screenshot sheet{.width = columns * pitch.x + gap, .height = rows * pitch.y + gap};
    sheet.rgb.assign(static_cast<std::size_t>(sheet.width) * sheet.height * channels, backgroundGrey);
    for (int index = 0; index < count; ++index) {
        const Int2 corner = Int2{index % columns, index / columns} * pitch + gap;
        placeCaption(sheet, pictures[index].stem(), corner, cell.x);
        placePicture(sheet, pictures[index], corner + Int2{0, captionHeight}, cell);
    }
    return sheet;
}

} // namespace

void makeContactSheets(const std::vector<fs::path>& pictures, const fs::path& stem) {
    constexpr std::size_t perSheet = static_cast<std::size_t>(mostColumns) * mostRows;
    // With 27 to a sheet, 30 pictures make sheets 1 and 2 with 27 and 3. An empty list makes none.
    for (std::size_t first = 0; first < pictures.size(); first += perSheet) {
        const std::string file = fmt::format("{}-{}.png", stem.string(), first / perSheet + 1);
        layOut(std::span(pictures).subspan(first, std::min(perSheet, pictures.size() - first))).savePng(file);
        fmt::print("{}\n", file);
    }
}

} // namespace fb::drive

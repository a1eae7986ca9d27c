/*
 * Turns letters of the typeface into advances, kerning and distance fields. One Face per weight is
 * opened on first use and kept. For a field, FreeType renders the letter oversampled, Coverage
 * finds points on its outline, stampDistances spreads distances from each point, and distanceField
 * adds the sign and packs the result into bytes. The rendered bitmap belongs to the face, so it
 * must be used up before that face loads another letter.
 */
#include "engine/render/detail/font.hpp"

#include "engine/assets/assets.hpp"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace fb::font {
namespace {

// Letters are rendered at 64 * 3 = 192 pixels per em, and each field pixel stands for a block of 3
// by 3.
constexpr int oversampling = 3;
// Indexed by the value of FontWeight, so the order must match that enum.
constexpr std::array weightNumbers{500, 600, 700};

class Face {
public:
    explicit Face(FontWeight weight) {
        const std::string path = fmt::format("fonts/fredoka-{}.woff", weightNumbers[static_cast<size_t>(weight)]);
        file_ = assets::text(path);
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary)) throw std::runtime_error("The font library did not start");
        library_.reset(newLibrary);
        if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(file_.data()),
                               static_cast<FT_Long>(file_.size()), 0, &face_)) {
            throw std::runtime_error(fmt::format("{} is not a font", path));
        }
        FT_Set_Pixel_Sizes(face_, 0, fieldPixelsPerEm * oversampling);
        readTables();
    }

    float kerning(char32_t first, char32_t second) const {
        if (tables_.empty()) return 0;
        const int units = stbtt_GetCodepointKernAdvance(&pairs_, static_cast<int>(first), static_cast<int>(second));
        return static_cast<float>(units) / face_->units_per_EM;
    }

    float advance(char32_t code) {
        // A letter that fails to load keeps the 0 and is not looked up again.
        const auto [entry, isNew] = advances_.try_emplace(code, 0.f);
        if (isNew && load(code, FT_LOAD_NO_SCALE)) {
            entry->second = static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
        }
        return entry->second;
    }

    /// Valid until the face is next used.
    const FT_GlyphSlotRec* rasterise(char32_t code) {
        return load(code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) ? face_->glyph : nullptr;
    }

private:
    /// FreeType unpacks the file but does not read its kind of kerning table, which stb does.
    void readTables() {
        FT_ULong length = 0;
        // Tag 0 asks for the whole font, and without a buffer the call only reports its length.
        if (FT_Load_Sfnt_Table(face_, 0, 0, nullptr, &length)) return;
        tables_.resize(length);
        // `pairs_` points into `tables_`, which must therefore not change afterwards. If either
        // call fails, the emptied table makes every kerning 0.
        if (FT_Load_Sfnt_Table(face_, 0, 0, tables_.data(), &length) || !stbtt_InitFont(&pairs_, tables_.data(), 0)) {
            tables_.clear();
        }
    }

    bool load(char32_t code, int flags) {
        const FT_UInt index = FT_Get_Char_Index(face_, code);
        // Index 0 means that the font lacks the character, which counts as a failure here.
        return index != 0 && FT_Load_Glyph(face_, index, flags) == 0;
    }

    // FreeType reads from this memory without copying it, so it must outlive the library. Members
    // are destroyed in reverse order, and closing the library also frees `face_`.
    std::string file_;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;
    std::vector<FT_Byte> tables_;
    stbtt_fontinfo pairs_{};
    std::unordered_map<char32_t, float> advances_;
};

Face& faceOf(FontWeight weight) {
    static std::array<std::optional<Face>, weightNumbers.size()> faces;
    auto& face = faces[static_cast<size_t>(weight)];
    if (!face) face.emplace(weight);
    return *face;
}

/// Lowers every value of the field within reach of a point on the outline to its squared distance from it.
void stampDistances(std::vector<float>& squared, int width, int height, Vec2 point) {
    const int left = std::max(0, static_cast<int>(point.x) - fieldReachPixels);
    const int right = std::min(width - 1, static_cast<int>(point.x) + fieldReachPixels);
    const int bottom = std::max(0, static_cast<int>(point.y) - fieldReachPixels);
    const int top = std::min(height - 1, static_cast<int>(point.y) + fieldReachPixels);
    for (int y = bottom; y <= top; ++y) {
        float* row = squared.data() + static_cast<std::ptrdiff_t>(y) * width;
        // Measured from the centre of the pixel. Squares are enough for comparing, and the root is
        // taken once per pixel at the end.
        const float dy = static_cast<float>(y) + 0.5f - point.y;
        for (int x = left; x <= right; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - point.x;
            row[x] = std::min(row[x], dx * dx + dy * dy);
        }
    }
}

/// An oversampled letter, with y up and blank all around. It is negative outside the outline and positive inside.
struct Coverage {
    const FT_Bitmap& bitmap;

    int width() const { return static_cast<int>(bitmap.width); }
    int height() const { return static_cast<int>(bitmap.rows); }

    float at(int x, int y) const {
        const bool within = x >= 0 && y >= 0 && x < width() && y < height();
        // FreeType's top row comes first, hence the flip. No byte equals 127.5, so the result is
        // never 0 and always has a sign.
        return static_cast<float>(within ? bitmap.buffer[(height() - 1 - y) * bitmap.pitch + x] : 0) - 127.5f;
    }

    /// Where the outline passes between neighbouring pixels, in the pixels of the field.
    std::vector<Vec2> outline() const {
        std::vector<Vec2> points;
        // Starts one pixel outside, so that a letter touching the border of its bitmap still gets
        // a closed outline.
        for (int y = -1; y < height(); ++y) {
            for (int x = -1; x < width(); ++x) {
                const float here = at(x, y);
                for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
                    const float next = at(x + step.x, y + step.y);
                    if (here * next > 0) continue;
                    // Assumes an even slope between the two centres: bytes 0 and 170 become -127.5
                    // and 42.5, so the crossing is 127.5 / 170 = 0.75 of the way.
                    const Vec2 crossing = Vec2(x, y) + 0.5f + Vec2(step) * (here / (here - next));
                    points.push_back(crossing / static_cast<float>(oversampling) + Vec2(fieldReachPixels));
                }
            }
        }
        return points;
    }
};

} // namespace

float advance(char32_t code, FontWeight weight) {
    return faceOf(weight).advance(code);
}

float kerning(char32_t first, char32_t second, FontWeight weight) {
    return faceOf(weight).kerning(first, second);
}

DistanceField distanceField(char32_t code, FontWeight weight) {
    const FT_GlyphSlotRec* glyph = faceOf(weight).rasterise(code);
    if (!glyph || glyph->bitmap.width == 0) return {};

    const Coverage coverage{glyph->bitmap};
    DistanceField field;
    // The 1 makes up for the remainder: 31 oversampled pixels give 10 + 1, and the reach on both
    // sides adds 24 to make 35.
    field.width = coverage.width() / oversampling + 1 + 2 * fieldReachPixels;
    field.height = coverage.height() / oversampling + 1 + 2 * fieldReachPixels;
    const Vec2 bitmapCorner(glyph->bitmap_left, glyph->bitmap_top - coverage.height());
    field.origin = bitmapCorner / static_cast<float>(fieldPixelsPerEm * oversampling) - fieldReach;

    // Pixels that no outline point reaches keep the full reach and end up as 0 or 255.
    std::vector<float> squared(static_cast<size_t>(field.width * field.height), fieldReachPixels * fieldReachPixels);
    for (const Vec2& point : coverage.outline()) stampDistances(squared, field.width, field.height, point);

    // Picks the middle of the block: field pixel 12 maps to oversampled pixel 1, the centre of 0
    // to 2.
    const auto oversampled = [](int pixel) { return (pixel - fieldReachPixels) * oversampling + oversampling / 2; };
    field.values.reserve(squared.size());
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float distance = std::sqrt(squared[field.values.size()]) / fieldReachPixels;
            const float signedDistance = std::copysign(distance, coverage.at(oversampled(x), oversampled(y)));
            // Three pixels inside is 3 / 12 = 0.25 and gives 159; three outside gives 96.
            field.values.push_back(static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * signedDistance)));
        }
    }
    return field;
}

} // namespace fb::font

/*
 * Draws a path as a shaded line on a canvas, and cuts a path's shape out of a copy of a picture.
 * Painting lays strokes or a polygon over each other from back to front. Cutting moves the outline
 * into texel space, samples every row at four heights, and fades each texel by the share of it
 * that lies inside.
 */
#include "modes/zorb/levels/ink.hpp"

#include "engine/render/painter.hpp"
#include "kit/palette.hpp"

#include <cmath>

namespace fb::zorb {
namespace {

/// Each row of texels is cut this many times, for a smooth edge.
constexpr int samplesPerRow = 4;

// Starting from the last point closes the outline. The half-open test counts a corner that lies
// exactly on `y` once for two edges that pass through it, and skips level edges, which would
// divide by zero.
std::vector<float> crossingsAt(const Path& outline, float y) {
    std::vector<float> crossings;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        if ((from.y <= y) != (to.y <= y)) {
            // An outline far beyond the picture can cross at infinity or nowhere; such a crossing is left out.
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            if (std::isfinite(x)) crossings.push_back(x);
        }
        from = to;
    }
    std::ranges::sort(crossings);
    return crossings;
}

/// How much of each texel of a row lies within the outline.
std::vector<float> coverageOf(const Path& outline, int row, int width) {
    std::vector<float> coverage(width);
    for (int sample = 0; sample < samplesPerRow; ++sample) {
        const auto crossings =
            crossingsAt(outline, static_cast<float>(row) + (static_cast<float>(sample) + 0.5f) / samplesPerRow);
        // Sorted crossings pair up as way in and way out. A pair from 2.25 to 4.5 adds 0.75/4 to
        // texel 2, 1/4 to texel 3 and 0.5/4 to texel 4.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto right = static_cast<float>(width);
            if (crossings[i] >= right || crossings[i + 1] <= 0) continue;
            const int end = std::min(width, static_cast<int>(std::min(crossings[i + 1], right)) + 1);
            for (int x = static_cast<int>(std::max(crossings[i], 0.f)); x < end; ++x) {
                const auto left = static_cast<float>(x);
                coverage[x] +=
                    clamp01(std::min(crossings[i + 1], left + 1) - std::max(crossings[i], left)) / samplesPerRow;
            }
        }
    }
    return coverage;
}

// Scales alpha along with the colours, so their ratio stays the same but for rounding down.
Pixel faded(Pixel pixel, float share) {
    const auto scaled = [share](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * share); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), scaled(pixel.a)};
}

} // namespace

Ink::Ink(Path path, float width, Color color, Look look) : path_(std::move(path)), width_(width), look_(look) {
    setColor(color);
}

void Ink::paint(Painter& painter) {
    const Color shade = lerp(color(), kit::ink.light, 0.3f);
    const Color light = lerp(color(), colors::white, 0.35f);
    if (look_ == Look::Filled) {
        stroke(painter, width_, shade);
        // Covers the inner half of the stroke, whose outer half remains as a rim. A path closed by
        // `Z` or `O` ends on its first point, which the polygon does not need twice.
        painter.polygon(std::span(path_).first(path_.size() - 1), {.color = light, .bottomColor = color()});
    } else if (look_ == Look::Dashed) {
        stroke(painter, width_ * 1.7f, kit::ink.main);
        stroke(painter, width_, color());
    } else {
        stroke(painter, width_, shade);
        stroke(painter, width_ * 0.75f, color(), Vec2{-0.05f, 0.08f} * width_);
        stroke(painter, width_ * 0.22f, light, Vec2{-0.12f, 0.18f} * width_);
    }
}

void Ink::stroke(Painter& painter, float width, Color color, Vec2 shift) const {
    std::vector<StrokePoint> points;
    for (const Vec2& point : path_) points.push_back({Vec3{point + shift, 0}, width, color});
    // Dashes are measured by `width_`, not by the `width` passed in, so that the wide dark stroke
    // and the narrower one above it break at the same places.
    painter.stroke(points,
                   look_ == Look::Dashed ? StrokeStyle{.dash = width_ * 1.4f, .gap = width_ * 2.6f} : StrokeStyle{});
}

Sprite cutOut(const Sprite& picture, const Rect& area, const Path& outline) {
    const std::shared_ptr<Texture> copy = picture.copyPixels();
    Path inTexels;
    // The outline and `area` must share one space. With an area from -50 to 50 and 200 texels
    // across, x = 0 becomes texel 100.
    for (const Vec2& point : outline) inTexels.push_back((point - area.min) / area.size() * Vec2(copy->size()));

    const std::span<Pixel> texels = copy->edit();
    const int width = copy->width();
    for (int row = 0; row < copy->height(); ++row) {
        const std::vector<float> coverage = coverageOf(inTexels, row, width);
        for (int x = 0; x < width; ++x) {
            if (coverage[x] > 0) texels[row * width + x] = faded(texels[row * width + x], clamp01(1 - coverage[x]));
        }
    }
    return copy;
}

} // namespace fb::zorb

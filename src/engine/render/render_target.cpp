/*
 * Paints a mask of bytes in main memory and keeps the sum of its counted pixels up to date while
 * doing so. Dabs adjust that sum by what they change and a fill computes it outright, while
 * copying a texture in or choosing other pixels to count calls for a full recount. Any new way of
 * writing pixels has to do one of these, or the mean goes wrong.
 */
#include "engine/render/render_target.hpp"

#include <algorithm>
#include <cmath>

namespace fb {
namespace {

constexpr int full = 255;
constexpr float dabsPerRadius = 4;
constexpr float mostDabs = 4096;

Pixel pixelOf(int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    return {byte, byte, byte, byte};
}

/// `offset` runs from -1 to 1 across the brush.
int strengthAt(const Brush& brush, Vec2 offset) {
    if (brush.shape) return brush.shape.pixelAt((offset + 1.f) / 2.f).a;
    // The floor keeps a hardness of 1 from dividing by zero. With a hardness of 0.7 the fade is
    // 0.3 wide, so a point at 0.85 of the radius gets about half strength.
    const float fade = std::max(1 - brush.hardness, 1e-3f);
    return static_cast<int>(std::clamp((1 - glm::length(offset)) / fade, 0.f, 1.f) * full);
}

} // namespace

RenderTarget::RenderTarget(int width, int height)
    : texture_(Texture::create(std::max(width, 1), std::max(height, 1))), sprite_(texture_) {
    recount();
}

void RenderTarget::fill(float value) {
    const int level = static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * full));
    texture_->fill(pixelOf(level));
    total_ = countedPixels_ * level;
}

void RenderTarget::dab(Vec2 centre, const Brush& brush) {
    // Written as a negation so that a NaN radius is turned away too. The sum is not finite if
    // either coordinate isn't, and such a centre could not be converted to pixel indices.
    if (!(brush.radius.x > 0 && brush.radius.y > 0) || !std::isfinite(centre.x + centre.y)) return;
    // `low` is included and `high` is not. A brush wholly outside the target clamps to an empty
    // range.
    const glm::ivec2 low = glm::clamp(glm::floor(centre - brush.radius), Vec2(0), size());
    const glm::ivec2 high = glm::clamp(glm::ceil(centre + brush.radius), Vec2(0), size());
    const int sign = brush.mode == BrushMode::Add ? 1 : -1;
    const int finished = brush.mode == BrushMode::Add ? full : 0;
    const std::span<Pixel> pixels = texture_->edit();
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const auto index = static_cast<size_t>(y) * texture_->width() + x;
            const int before = pixels[index].a;
            if (before == finished) continue;
            const int strength = strengthAt(brush, (Vec2(x, y) + 0.5f - centre) / brush.radius);
            const int after = std::clamp(before + sign * strength, 0, full);
            pixels[index] = pixelOf(after);
            // Counts the change after clamping: adding 100 to a pixel at 200 raises the total by
            // 55.
            if (counts(index)) total_ += after - before;
        }
    }
}

void RenderTarget::line(Vec2 from, Vec2 to, const Brush& brush) {
    // A distance of 100 with a radius of 40 gives a spacing of 10, so 10 steps and 11 dabs, both
    // ends included. At least one step is taken, which keeps `step / steps` defined when the ends
    // coincide.
    const float spacing = std::max(1.f, std::min(brush.radius.x, brush.radius.y) / dabsPerRadius);
    const float steps = std::clamp(std::ceil(glm::distance(from, to) / spacing), 1.f, mostDabs);
    for (float step = 0; step <= steps; ++step) dab(glm::mix(from, to, step / steps), brush);
}

float RenderTarget::valueAt(int x, int y) const {
    return static_cast<float>(texture_->pixel(x, y).a) / full;
}

float RenderTarget::mean() const {
    return countedPixels_ > 0 ? static_cast<float>(static_cast<double>(total_) / full / countedPixels_) : 0;
}

void RenderTarget::countOnlyWhere(const Sprite& picture, float cutOff) {
    counted_.clear();
    for (int y = 0; y < texture_->height(); ++y) {
        for (int x = 0; x < texture_->width(); ++x) {
            // Pushed row by row to match the index `y * width + x` used by `dab` and `recount`.
            // With a cut-off of 0.5 the limit is 127.5, so an alpha of 128 counts and 127 does
            // not.
            counted_.push_back(picture.pixelAt((Vec2(x, y) + 0.5f) / size()).a >= cutOff * full);
        }
    }
    recount();
}

std::shared_ptr<Texture> RenderTarget::readBack() const {
    const auto copy = Texture::create(texture_->width(), texture_->height());
    std::ranges::copy(texture_->pixels(), copy->edit().begin());
    return copy;
}

void RenderTarget::copyFrom(const Texture& source) {
    for (int y = 0; y < texture_->height(); ++y) {
        for (int x = 0; x < texture_->width(); ++x) {
            // Multiplying before the integer division keeps the precision: column 3 of 4 reads
            // column 6 of a source 8 wide.
            const glm::ivec2 from = glm::ivec2(x, y) * source.size() / texture_->size();
            texture_->setPixel(x, y, pixelOf(source.pixel(from.x, from.y).a));
        }
    }
    recount();
}

void RenderTarget::recount() {
    total_ = 0;
    countedPixels_ = 0;
    const std::span<const Pixel> pixels = texture_->pixels();
    for (size_t index = 0; index < pixels.size(); ++index) {
        if (!counts(index)) continue;
        total_ += pixels[index].a;
        ++countedPixels_;
    }
}

} // namespace fb

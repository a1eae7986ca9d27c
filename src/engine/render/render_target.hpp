#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/math.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace fb {

enum class BrushMode { Add, Subtract };

/// A round brush. Sizes are in the target's pixels.
struct Brush {
    Vec2 radius{40, 40};
    /// The share of the radius that is at full strength; the rest fades out.
    float hardness = 0.7f;
    BrushMode mode = BrushMode::Add;
    /// When set, this picture's alpha is the brush in place of the round one.
    Sprite shape;
};

/// A mask to paint into with brushes, holding 0 to 1 for each pixel, with (0, 0) at the bottom left. It lives in main
/// memory and keeps a running total, so it works without graphics and its mean costs nothing. Give it to a sprite as
/// its `eraser` to wipe the picture away where the mask is full.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    Vec2 size() const { return texture_->size(); }

    void fill(float value);
    void dab(Vec2 centre, const Brush& brush);
    /// Dabs close together, all the way from one point to the other.
    void line(Vec2 from, Vec2 to, const Brush& brush);

    float valueAt(int x, int y) const;
    float mean() const;
    /// From here on `mean` leaves out the pixels where this picture's alpha is below the cut-off.
    void countOnlyWhere(const Sprite& picture, float cutOff);

    /// The live mask as a white picture whose alpha is the value.
    const Sprite& sprite() const { return sprite_; }
    std::shared_ptr<Texture> readBack() const;
    /// Takes over the alpha of a texture, stretched to fit.
    void copyFrom(const Texture& source);

private:
    bool counts(size_t index) const { return counted_.empty() || counted_[index]; }
    void recount();

    std::shared_ptr<Texture> texture_;
    Sprite sprite_;
    /// Empty when every pixel counts.
    std::vector<bool> counted_;
    std::int64_t total_ = 0;
    std::int64_t countedPixels_ = 0;
};

} // namespace fb

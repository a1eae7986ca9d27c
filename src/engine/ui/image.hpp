#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace fb {

class RenderTarget;

/// The way in which an image is uncovered as its fill amount grows. The radial ones start at `fillStart`.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

struct ImageStyle {
    Color color;
    /// Fits the sprite inside the rectangle without stretching it.
    bool preserveAspect = false;
    bool tiled = false;
    /// The size at which a sliced sprite's border, or one tile, is drawn.
    float pixelScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// In degrees from the x axis.
    float fillStart = 90;
    bool additive = false;
};

/// What an image without a sprite shows: a rectangle, a pill, a circle, a frame or a soft shadow.
struct PlateStyle {
    Color color;
    /// Any radius of half the shorter side or more makes a pill or a circle.
    float radius = 0;
    /// When set, the colour runs from `color` at the top to this at the bottom, faded by the alpha of `color`.
    std::optional<Color> bottomColor;
    /// When above 0, only a band this wide is drawn.
    float border = 0;
    float blur = 0;
};

/// A sprite stretched over the object's rectangle, sliced if it has a border; or, without a sprite, a plate.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, const ImageStyle& style = {});
    explicit Image(const PlateStyle& style);

    const Sprite& sprite() const { return sprite_; }
    Image& setSprite(Sprite sprite);
    /// Gives the rectangle the sprite's own size.
    Image& setNativeSize();
    Image& setPreserveAspect(bool preserve);
    Image& setPlate(const PlateStyle& style);
    PlateStyle plate() const;

    Image& setFill(Fill fill, float amount = 1);
    float fillAmount() const { return style_.fillAmount; }
    Image& setFillAmount(float amount);

    /// Wipes the picture away where the target is full.
    Image& setEraser(std::shared_ptr<const RenderTarget> eraser);

    void paint(Painter& painter) override;

private:
    Rect paintedArea() const;
    void paintWhole(Painter& painter, const Rect& area) const;
    void paintSector(Painter& painter, const Rect& area) const;

    Sprite sprite_;
    std::shared_ptr<const RenderTarget> eraser_;
    // The colours in these two are only the first; the graphic's is the one that counts.
    ImageStyle style_;
    PlateStyle plate_;
};

} // namespace fb

#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/render/renderer.hpp"

namespace fb {

class RenderTarget;

enum class SpriteFit { Stretched, Sliced, Tiled };

/// A border around a sprite's shape. Its width is in the object's own units.
struct SpriteOutline {
    Color color = colors::clear;
    float width = 0.06f;
};

/// Draws a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0);

    Sprite sprite;
    /// In the object's own units. A side left at 0 follows the sprite: by its proportions, or at its natural size.
    Vec2 size{0};
    SpriteFit fit = SpriteFit::Stretched;
    /// Scales the border of a sliced sprite and the tiles of a tiled one.
    float detailScale = 1;
    /// Scrolls a tiled sprite, in tiles.
    Vec2 tileOffset{0};
    bool flipX = false;
    bool flipY = false;
    SpriteOutline outline;
    /// Melts the picture, from 0 (whole) to 1 (gone).
    float liquify = 0;
    /// Wipes the picture away where the target is full.
    std::shared_ptr<const RenderTarget> eraser;

    Vec2 drawnSize() const;

    void draw(Painter& painter) override;
    std::optional<Rect> localBounds() const override;

private:
    Rect unflippedArea() const;
    void drawPicture(Painter& painter, const Rect& area) const;
    void drawMelting(Painter& painter, const Rect& area) const;
};

struct SpritePlacement {
    Vec2 at{0};
    /// Give one of these to keep the picture's proportions, or neither for its natural size.
    float width = 0;
    float height = 0;
    int order = 0;
    Color color;
    float angle = 0;
    float z = 0;
    /// Unless set, a sprite that has a slice border is sliced.
    std::optional<SpriteFit> fit;
    /// The object's name; by default the last part of the sprite's.
    std::string name;
};

/// Adds a child that shows a sprite. Its scale stays 1, so colliders and children are measured in the parent's units.
SpriteRenderer& addSprite(ObjectArg parent, const Sprite& sprite, const SpritePlacement& placement = {});

/// A shape that shows or hides the renderers that ask for it by their `maskInteraction`. Masks inside a sorting group
/// act on that group alone, and take the place of those outside it.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Sprite sprite = {}, Vec2 size = {0, 0}) : sprite(std::move(sprite)), size(size) {}

    /// Without a sprite the mask is a plain rectangle.
    Sprite sprite;
    /// As for a `SpriteRenderer`.
    Vec2 size;

    void paint(Painter& painter) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Fills the camera's view behind everything else, however the camera moves or zooms: a picture, cropped to fit, or a
/// gradient from `color` at the top to `bottomColor`.
class Backdrop : public Renderer {
public:
    Sprite sprite;
    std::optional<Color> bottomColor;

    void draw(Painter& painter) override;
    RenderPass pass() const override { return RenderPass::Backdrop; }
    bool isShownBy(const Camera& camera) const override;
};

Backdrop& addBackdrop(ObjectArg parent, const Sprite& picture);
Backdrop& addBackdrop(ObjectArg parent, Color top, Color bottom);

} // namespace fb

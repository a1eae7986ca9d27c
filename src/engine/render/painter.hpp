#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/styles.hpp"
#include "engine/render/view.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace fb {

class RenderTarget;
class TextLayout;
struct TextLook;

namespace render {
class Frame;
class SolidBatch;
enum class Shading : std::uint8_t;
struct Geometry;
} // namespace render

/// Coverage that was painted for this frame, to draw other things through.
struct PaintedMask {
    int sheet = 0;
    /// In device coordinates.
    Rect screenArea;
};

enum class MaskSide { Inside, Outside };

/// What anything drawable is handed. Later calls cover earlier ones; culling and batching are taken care of.
/// Points and sizes are local to the current transform. An empty sprite paints plain colour.
class Painter {
public:
    Painter(render::Frame& frame, const View& view);

    const View& view() const { return currentView_; }

    void setTransform(const Mat4& localToWorld);
    /// Makes the screen span -1 to 1 on both axes, wherever the camera is.
    void setScreenTransform() { localToClip_ = Mat4(1); }
    /// Multiplies every colour from here on.
    void setTint(Color color) { tint_ = color; }
    /// Adds light in place of covering. It breaks no batch.
    void setAdditive(bool on) { additive_ = on; }
    /// Whether solid 3D things hide what is painted from here on.
    void setDepthTest(bool on) { depthTest_ = on; }

    /// False when the area is wholly off screen or clipped away: a cheap way to skip work.
    bool sees(const Rect& area) const;

    void sprite(const Sprite& sprite, const Rect& area, Color color = colors::white);
    /// Keeps the sprite's border from stretching; one pixel of the border takes `unitsPerPixel`.
    void sliced(const Sprite& sprite, const Rect& area, float unitsPerPixel, Color color = colors::white);
    /// Repeats the sprite from the bottom left corner, shifted by `offset` tiles.
    void tiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Color color = colors::white,
               Vec2 offset = {0, 0});
    /// The sprite's shape in one flat colour, grown by `spread`. Under the sprite it makes an outline.
    void silhouette(const Sprite& sprite, const Rect& area, Color color, float spread = 0);
    void triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices);

    void roundedRect(const Rect& area, float radius, const ShapeStyle& style);
    void circle(Vec2 centre, float radius, const ShapeStyle& style);
    /// Fills any outline that does not cross itself, with smooth edges.
    void polygon(std::span<const Vec2> outline, const ShapeStyle& style);
    /// Like `triangles` for a flat mesh, but with smooth outer edges.
    void smoothTriangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices);
    /// A smooth line that faces the camera.
    void stroke(std::span<const StrokePoint> points, const StrokeStyle& style = {});
    /// `centre` is where the middle of the layout's box goes.
    void text(const TextLayout& layout, Vec2 centre, const TextLook& look);

    /// Cuts everything to the area until `popClip`. Clips nest, turn with the transform and break no batch.
    void pushClip(const Rect& area);
    void popClip();

    /// Records the alpha of whatever `paintShape` paints. Nothing outside `area` is drawn through the mask.
    PaintedMask paintMask(const std::optional<Rect>& area, const std::function<void()>& paintShape);
    /// Draws through the mask until `popMask`. A mask painted while another is pushed is cut by it.
    void pushMask(const PaintedMask& mask, MaskSide side = MaskSide::Inside);
    /// Until `popMask`, removes from what is drawn as much as the target holds, stretched over the area.
    void pushEraser(const RenderTarget& target, const Rect& area);
    void popMask();

    /// Where the renderers of the solid pass put their meshes and shadows.
    render::SolidBatch& solids();
    /// A batch of its own, drawn at this point of the order.
    render::SolidBatch& beginSeeThroughSolid();

private:
    struct ActiveMask {
        int sheet;
        MaskSide side;
    };
    struct LetterCoat;

    Vec4 toClip(Vec2 point) const { return localToClip_[0] * point.x + localToClip_[1] * point.y + localToClip_[3]; }
    Vec4 toClip(Vec3 point) const { return localToClip_ * Vec4(point, 1); }
    /// The length of one pixel along each local axis.
    Vec2 pixelSizeAt(Vec2 point) const;
    std::uint32_t pack(Color color) const;
    void addQuad(const Rect& area, const UvRect& uv, std::uint32_t color);
    /// A quad that is part of `whole`. Where that is turned, its outer sides are feathered.
    void addCell(const Rect& cell, const Rect& whole, const UvRect& uv, std::uint32_t color);
    void addLetters(const TextLayout& layout, const LetterCoat& coat);
    void addMesh(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices);
    /// The corners are in device coordinates, of either winding.
    void pushScreenClip(const std::array<Vec2, 4>& corners);
    void submit(render::Shading shading, const Sprite& sprite = {}, bool opaque = false);

    render::Frame& frame_;
    render::Geometry& geometry_;
    const View& currentView_;
    Mat4 localToClip_{1};
    float worldScale_ = 1;
    Color tint_;
    bool additive_ = false;
    bool depthTest_ = false;
    /// Four for each clip: lines on the screen, with the visible side positive.
    std::vector<Vec3> clipEdges_;
    std::vector<ActiveMask> masks_;
    std::optional<int> targetSheet_;
};

} // namespace fb

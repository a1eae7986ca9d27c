#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/styles.hpp"

namespace fb {

class RenderTarget;

/// A smooth vector shape centred on its object: a rounded rectangle, which may be a circle, or a polygon.
class ShapeRenderer : public Renderer {
public:
    Vec2 size{1};
    float cornerRadius = 0;
    /// When it has points, this polygon is drawn in place of the rectangle.
    std::vector<Vec2> outline;
    /// These three are as in `ShapeStyle`. The alpha of `color` fades the whole gradient.
    std::optional<Color> bottomColor;
    float border = 0;
    float blur = 0;

    void setRadius(float radius);

    void draw(Painter& painter) override;
    std::optional<Rect> localBounds() const override;
};

struct ShapeOptions {
    Vec2 at{0};
    Color color;
    std::optional<Color> bottomColor;
    int order = 0;
    /// For rectangles.
    float cornerRadius = 0;
    /// Above 0 this makes a ring or a frame.
    float border = 0;
    float blur = 0;
    float angle = 0;
    float z = 0;
    std::string name = "Shape";
};

ShapeRenderer& addCircle(ObjectArg parent, float radius, const ShapeOptions& options = {});
ShapeRenderer& addRectangle(ObjectArg parent, Vec2 size, const ShapeOptions& options = {});
ShapeRenderer& addPolygon(ObjectArg parent, std::vector<Vec2> outline, const ShapeOptions& options = {});

/// Unlit triangles that are built at run time, such as the halves of a cut picture.
class FlatMeshRenderer : public Renderer {
public:
    /// Without one, the vertices' colours alone are drawn.
    Sprite sprite;
    std::vector<PaintVertex> vertices;
    /// Three indices of vertices for each triangle.
    std::vector<int> triangles;
    /// Stretched over the bounds, it wipes the mesh away where it is full.
    std::shared_ptr<const RenderTarget> eraser;

    /// Fills an outline, keeping its order, with the sprite lying as if it were stretched over `pictureArea`.
    void setOutline(const std::vector<Vec2>& outline, const Rect& pictureArea);

    void draw(Painter& painter) override;
    std::optional<Rect> localBounds() const override;
};

} // namespace fb

#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/styles.hpp"

#include <deque>

namespace fb {

/// What lines and trails share: a smooth stroke whose width and colour change along its length. Widths and the
/// style's lengths are world units, whatever the object's scale.
class StrokeRenderer : public Renderer {
public:
    float width = 0.1f;
    /// Multiply the width and the colour at evenly spaced places from start to end: `{1, 0}` tapers to a point.
    std::vector<float> widthAlong;
    std::vector<Color> colorAlong;
    /// Caps, loop, dashes and texture.
    StrokeStyle style;

protected:
    void drawStroke(Painter& painter, std::vector<StrokePoint> worldPoints) const;
};

/// A line through a list of points.
class LineRenderer : public StrokeRenderer {
public:
    std::vector<Vec3> points;
    /// Otherwise the points move with the object.
    bool worldSpace = true;
    /// The shares of its length between which the line is drawn, to reveal it bit by bit.
    float clipFrom = 0;
    float clipTo = 1;

    void setPoints(const std::vector<Vec2>& flatPoints);
    void setEnds(Vec2 from, Vec2 to) { setPoints({from, to}); }
    void addPoint(Vec2 point) { points.emplace_back(point, 0); }

    void draw(Painter& painter) override;
};

struct LineOptions {
    std::vector<Vec2> points;
    float width = 0.1f;
    Color color;
    int order = 0;
    StrokeStyle style;
    bool worldSpace = true;
    std::string name = "Line";
};

LineRenderer& addLine(ObjectArg parent, const LineOptions& options = {});

/// A line that its object leaves behind. It starts at the object and ends at its oldest point. Disabling clears it.
class TrailRenderer : public StrokeRenderer {
public:
    /// How long a point lasts, in game time. A change acts on the points that are already there.
    float lifetime = 0.3f;
    float minSpacing = 0.05f;
    /// While off no points are added, and the next ones begin a new line.
    bool emitting = true;

    void clear() { marks_.clear(); }
    int pointCount() const { return static_cast<int>(marks_.size()); }

    void draw(Painter& painter) override;

protected:
    void onDisable() override;

private:
    struct Mark {
        Vec3 position;
        double time;
        bool beginsLine;
    };

    void lateUpdate() override;

    /// Oldest first.
    std::deque<Mark> marks_;
    bool wasEmitting_ = false;
};

struct TrailOptions {
    float width = 0.3f;
    Color color;
    float lifetime = 0.3f;
    int order = 0;
    std::string name = "Trail";
};

/// A trail that narrows and fades towards its tail.
TrailRenderer& addTrail(ObjectArg parent, const TrailOptions& options = {});

} // namespace fb

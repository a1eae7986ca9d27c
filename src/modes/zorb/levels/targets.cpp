#include "modes/zorb/levels/targets.hpp"

#include "engine/physics2d/collider.hpp"
#include "engine/ui/ui.hpp"

namespace fb::zorb {
namespace {

/// How far from the stroke, in pixels, the pen is still in the area and still takes checkpoints.
struct Leeway {
    float area;
    float checkpoints;
};

constexpr Leeway usualLeeway{220, 130};
constexpr Leeway strictLeeway{180, 100};

constexpr int checkpointCount = 13;
constexpr float largestRadius = 85;
/// These two keep most checkpoints from lying under one tap: on a small piece, and on the inside of a bend.
constexpr float radiusShareOfPiece = 0.26f;
constexpr float shareOfRoom = 0.6f;

/// The radius of the largest circle that touches the stroke at a point, on one side, and holds none of its points.
float roomBeside(const Path& points, Vec2 point, Vec2 side) {
    float room = std::numeric_limits<float>::max();
    for (const Vec2& other : points) {
        const Vec2 way = other - point;
        const float ahead = glm::dot(way, side);
        if (ahead > 1) room = std::min(room, glm::dot(way, way) / (2 * ahead));
    }
    return room;
}

/// The two ends of a checkpoint's bar, from its point.
Path barAt(const Path& points, int index, float reach, float radius) {
    const Vec2 along = points[std::min(index + 1, checkpointCount - 1)] - points[std::max(index - 1, 0)];
    const Vec2 across = Vec2{-along.y, along.x} / std::max(length(along), 1.f);
    Path ends;
    for (const Vec2& side : {across, -across}) {
        const float arm = std::min(reach, roomBeside(points, points[index], side) * shareOfRoom) - radius;
        ends.push_back(side * std::max(arm, 1.f));
    }
    return ends;
}

void addTrigger(Object& object, Path line, float radius) {
    addPolylineCollider(object, std::move(line), radius * Canvas::worldUnitsPerPixel, {.trigger = true});
}

} // namespace

void addTargets(LevelController& controller, const Level& level) {
    const Leeway leeway = level.isStrict ? strictLeeway : usualLeeway;
    addTrigger(addBox(controller, areaName, {}), level.stroke, leeway.area);

    const Vec2 extent = boundsOf(level.stroke).size();
    const float radius = std::min(largestRadius, std::max(extent.x, extent.y) * radiusShareOfPiece);
    const Path points = spread(level.stroke, checkpointCount);
    for (int index = 0; index < checkpointCount; ++index) {
        Object& checkpoint = addBox(controller, checkpointName, {.at = points.at(index)});
        addTrigger(checkpoint, barAt(points, index, leeway.checkpoints, radius), radius);
        controller.hintColliders.emplace_back(checkpoint);
    }
}

} // namespace fb::zorb

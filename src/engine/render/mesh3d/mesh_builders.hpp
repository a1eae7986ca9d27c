#pragma once

#include "engine/render/mesh3d/mesh.hpp"

#include <vector>

/// Smooth solids made from code. Each is centred on the origin, and the round ones stand along y.
/// `sides` is the number of segments around: halve it for things that are small on the screen.
namespace fb::mesh {

using Outline = std::vector<Vec2>;

inline constexpr int defaultSides = 32;

Mesh roundedBox(Vec3 size, float cornerRadius, int cornerSteps = 3);
Mesh sphere(float radius, int sides = defaultSides);
/// `height` includes the two round ends.
Mesh capsule(float radius, float height, int sides = defaultSides);
Mesh cylinder(float radius, float height, float bevel = 0, int sides = defaultSides);
Mesh torus(float radius, float tubeRadius, int sides = defaultSides);

struct LatheOptions {
    int sides = defaultSides;
    bool caps = true; ///< Closes an end that is off the axis with a flat disc.
};

/// Turns a profile of (radius, y) points about the y axis. List it from the bottom up the outside.
/// Gentle bends are shaded smooth and sharp ones stay creased.
Mesh lathe(Outline profile, const LatheOptions& options = {});

struct ExtrudeOptions {
    float depth = 0.2f;
    float bevel = 0; ///< Rounds the edges inwards.
    std::vector<Outline> holes;
};

/// Gives an outline in x and y, convex or not, a thickness along z. The picture covers its bounding rectangle.
Mesh extrude(Outline outline, const ExtrudeOptions& options = {});

/// A round-ended tube along a path.
Mesh tube(std::vector<Vec3> path, float radius, int sides = defaultSides / 2);

Outline circle(float radius, Vec2 center = {}, int sides = defaultSides);
/// Replaces each corner by a curve that starts `reach` before it. An open outline keeps its two ends.
Outline roundCorners(const Outline& outline, float reach, bool closed = true);

} // namespace fb::mesh

/*
 * Builds solids by sweeping: an outline or profile becomes ribs (points with normals), and the
 * ribs become a grid of vertices that is stitched into triangles. The round solids spin their ribs
 * about the y axis, while an extrusion carries a bevel profile around its outline and then fills
 * the front and back. Points pass through `dropRepeats` before `ribsOf` sees them, because an edge
 * without length has no direction to normalise. A box and a tube skip the ribs and feed the same
 * grid step with their own vertex functions. Outlines and paths with too few distinct points, and
 * holes that cannot be joined to their rim, end in `std::invalid_argument`.
 */
#include "engine/render/mesh3d/mesh_builders.hpp"

#include "engine/render/triangulate.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace fb::mesh {
namespace {

constexpr float creaseCosine = 0.64f; // Bends beyond about 50 degrees stay sharp.
constexpr int curveSteps = 7;
constexpr int bevelSteps = 3; // Steps in the quarter circle of a rounded edge.

float fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

Vec2 onCircle(float radians) {
    // Exact zeros on the axes make the points at a pole coincide.
    const auto snapped = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
    return {snapped(std::cos(radians)), snapped(std::sin(radians))};
}

/// Adds a sheet of `columns` by `rows` vertices.
template <class VertexAt>
void addSheet(Mesh& mesh, int columns, int rows, VertexAt vertexAt) {
    // Taken before any vertex is pushed, so a sheet can be appended to a mesh that already holds
    // others. With 4 columns, the vertex at row 1, column 2 is `first + 6`, and its cell becomes
    // (6, 7, 10) and (7, 11, 10) counted from `first`. Rows may collapse into a point, since
    // `addTriangle` drops what has no area.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            mesh.addTriangle(corner, corner + 1, corner + columns);
            mesh.addTriangle(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

// Removes only neighbours that coincide; a point that the outline visits again later stays. A
// closed outline also loses a last point equal to its first, as its closing edge is implied. A
// closed shape needs three points after this and an open one two.
template <class Point>
void dropRepeats(std::vector<Point>& points, bool closed) {
    const auto same = [](Point a, Point b) { return glm::distance(a, b) < 1e-6f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
    if (points.size() < (closed ? 3u : 2u)) throw std::invalid_argument("Too few distinct points to build a mesh from");
}

/// A point of an outline with the way that its surface faces: to the right of the direction of travel.
struct Rib {
    Vec2 point;
    Vec2 normal;
    Vec2 mitre; ///< Moves the point so that both its edges shift outwards by one unit.
};

/// A crease gives two ribs at one point. A closed outline ends with its first rib again.
std::vector<Rib> ribsOf(const Outline& outline, bool closed) {
    const std::size_t count = outline.size();
    std::vector<Rib> ribs;
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 point = outline[index];
        // Both neighbours wrap around the outline. An open one has no edge beyond its ends, so
        // each end borrows the direction of its single edge and gets a plain, unmitred normal.
        Vec2 in = point - outline[(index + count - 1) % count];
        Vec2 out = outline[(index + 1) % count] - point;
        if (!closed && index == 0) in = out;
        if (!closed && index + 1 == count) out = in;

        const Vec2 before = glm::normalize(Vec2(in.y, -in.x));
        const Vec2 after = glm::normalize(Vec2(out.y, -out.x));
        const float agreement = glm::dot(before, after);
        // At a right angle with normals (0, -1) and (1, 0) the sum is (1, -1) and the divisor 1,
        // so the point moves one unit out from both edges. The floor of 0.2 keeps hairpin corners
        // from shooting far away: no mitre grows longer than about 3.2.
        const Vec2 mitre = (before + after) / std::max(1 + agreement, 0.2f);
        if (agreement < creaseCosine) {
            ribs.push_back({point, before, mitre});
            ribs.push_back({point, after, mitre});
        } else {
            // The longer edge has the greater say, so that a flat face looks flat right up to its bevel.
            ribs.push_back({point, glm::normalize(before * glm::length(in) + after * glm::length(out)), mitre});
        }
    }
    if (closed) ribs.push_back(ribs.front());
    return ribs;
}

// Each rib becomes a row, so ribs must run along the profile in order. There is one column more
// than `sides`: the last one repeats the first position exactly, through the modulo, but has u = 1
// instead of 0, so that the picture does not run backwards across the last segment. The seam faces
// +z. The floor under `height` avoids a division by zero for a flat profile.
Mesh revolve(const std::vector<Rib>& ribs, int sides) {
    const auto [lowest, highest] = std::ranges::minmax(ribs, {}, [](const Rib& rib) { return rib.point.y; });
    const float height = std::max(highest.point.y - lowest.point.y, 1e-6f);
    Mesh mesh;
    addSheet(mesh, sides + 1, static_cast<int>(ribs.size()), [&](int column, int row) {
        const Rib& rib = ribs[row];
        const Vec2 around = onCircle(2 * pi * fraction(column % sides, sides) + pi / 2);
        return MeshVertex{{around.x * rib.point.x, rib.point.y, around.y * rib.point.x},
                          {around.x * rib.normal.x, rib.normal.y, around.y * rib.normal.x},
                          {fraction(column, sides), (rib.point.y - lowest.point.y) / height}};
    });
    return mesh;
}

// Adds `steps + 1` ribs, both ends included. Two arcs added in a row are joined by a straight
// stretch, which is how the capsule and the bevelled cylinder get their sides.
void addArc(std::vector<Rib>& ribs, Vec2 center, float radius, float fromRadians, float toRadians, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = onCircle(std::lerp(fromRadians, toRadians, fraction(step, steps)));
        ribs.push_back({center + normal * radius, normal, normal});
    }
}

// `around` follows the outline and `across` runs from back to front. In `across`, x is a shift
// along the mitre, negative being inwards, and y is the depth along z. The uv is left at zero
// here, because `extrude` can set it only once the whole box is known.
void addWall(Mesh& mesh, const std::vector<Rib>& around, const std::vector<Rib>& across) {
    addSheet(mesh, static_cast<int>(around.size()), static_cast<int>(across.size()), [&](int column, int row) {
        const Rib& rib = around[column];
        const Rib& edge = across[row];
        return MeshVertex{{rib.point + rib.mitre * edge.point.x, edge.point.y},
                          {rib.normal * edge.normal.x, edge.normal.y}};
    });
}

/// A bevel that is wider than a corner's curve would fold over itself there. This gathers each fold into a point.
void unfoldBevel(std::vector<Rib>& ribs, float bevel) {
    // The last rib repeats the first, so it is left out of the count and copied again at the end.
    // Without that copy the wall would no longer close after the first rib's mitre changed.
    const std::size_t count = ribs.size() - 1;
    const auto inner = [&](std::size_t index) { return ribs[index % count].point - ribs[index % count].mitre * bevel; };
    for (std::size_t first = 0; first < count; ++first) {
        // Looks for crossings between two edges of the inset outline, starting with the widest
        // span so that a large fold is gathered before the small ones within it. Spans stop at
        // half the outline, and adjacent edges are skipped because they share an end.
        for (std::size_t last = first + count / 2; last > first + 1; --last) {
            const Vec2 way = inner(first + 1) - inner(first);
            const Vec2 otherWay = inner(last + 1) - inner(last);
            const Vec2 gap = inner(last) - inner(first);
            const float skew = cross(way, otherWay);
            if (skew == 0) continue;
            // Solves for how far along each edge the two lines meet, from 0 at its start to 1 at
            // its end. Only a meeting strictly inside both counts, so edges that merely touch at
            // their ends, as gathered ones do, are left alone.
            const Vec2 shares = Vec2{cross(gap, otherWay), cross(gap, way)} / skew;
            if (std::min(shares.x, shares.y) <= 1e-3f || std::max(shares.x, shares.y) >= 1 - 1e-3f) continue;

            const Vec2 meeting = inner(first) + way * shares.x;
            for (std::size_t index = first + 1; index <= last; ++index) {
                // Chosen so that `point - mitre * bevel` lands exactly on the meeting point, which
                // needs a bevel above zero. Later rounds read the changed mitres through `inner`.
                ribs[index % count].mitre = (ribs[index % count].point - meeting) / bevel;
            }
        }
    }
    ribs.back() = ribs.front();
}

// Creases, gathered folds and the closing rib all produce equal points, which must go before the
// outline is triangulated. This throws if the inset leaves fewer than three.
Outline inset(const std::vector<Rib>& ribs, float distance) {
    Outline outline;
    for (const Rib& rib : ribs) outline.push_back(rib.point - rib.mitre * distance);
    dropRepeats(outline, true);
    return outline;
}

bool isAnticlockwise(const Outline& outline) {
    float area = 0;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        // Sums to twice the signed area: the unit square (0, 0), (1, 0), (1, 1), (0, 1) gives 0 +
        // 1 + 1 + 0 = 2, and the same corners in reverse give -2.
        area += cross(outline[index], outline[(index + 1) % outline.size()]);
    }
    return area > 0;
}

bool crosses(Vec2 from, Vec2 to, const Outline& outline) {
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index];
        const Vec2 b = outline[(index + 1) % outline.size()];
        // The slit ends at `to`, so the edges that meet there do not block it. The test goes by
        // position, which also covers the copies of a corner that earlier slits have left in the
        // rim.
        if (a == to || b == to) continue;
        // An edge with one end on the slit's line counts as straddling it, so a slit cannot slip
        // through a corner. The second test is strict: `from` and `to` must lie on opposite sides
        // of the edge.
        const bool straddles = cross(to - from, a - from) * cross(to - from, b - from) <= 0;
        if (straddles && cross(b - a, from - a) * cross(b - a, to - a) < 0) return true;
    }
    return false;
}

/// Whether a point lies on the inner side of an anticlockwise outline's corner.
bool opensTowards(const Outline& outline, std::size_t corner, Vec2 point) {
    const Vec2 in = outline[corner] - outline[(corner + outline.size() - 1) % outline.size()];
    const Vec2 out = outline[(corner + 1) % outline.size()] - outline[corner];
    const bool leftOfIn = cross(in, point - outline[corner]) > 0;
    const bool leftOfOut = cross(out, point - outline[corner]) > 0;
    // At a convex corner the point must be left of both edges. At a reflex one the inside spans
    // more than half a turn, so left of either is enough.
    return cross(in, out) > 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
}

/// Makes one outline of a rim and its clockwise holes, by a slit from each hole's rightmost point to the right.
Outline joinHoles(Outline rim, std::vector<Outline> holes) {
    for (Outline& hole : holes)
        std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [](Vec2 p) { return p.x; }));
    // The rightmost hole goes first. Holes still waiting then reach no further right than `from`,
    // so a slit to the right cannot cut them and needs checking only against the rim, which
    // already contains the holes joined so far.
    std::ranges::sort(holes, std::greater(), [](const Outline& hole) { return hole.front().x; });
    for (Outline& hole : holes) {
        const Vec2 from = hole.front();
        std::size_t nearest = rim.size();
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t corner = 0; corner < rim.size(); ++corner) {
            const float slit = distance(from, rim[corner]);
            if (slit >= shortest || rim[corner].x <= from.x) continue;
            if (!opensTowards(rim, corner, from) || crosses(from, rim[corner], rim)) continue;
            nearest = corner;
            shortest = slit;
        }
        if (nearest == rim.size()) throw std::invalid_argument("A hole lies outside its outline or overlaps another");
        // After rim corner r the outline runs h0, h1, ..., h0, r, so the slit is walked once each
        // way. A square hole in a square rim gives 4 + 4 + 2 = 10 points.
        hole.insert(hole.end(), {from, rim[nearest]});
        rim.insert(rim.begin() + static_cast<std::ptrdiff_t>(nearest) + 1, hole.begin(), hole.end());
    }
    return rim;
}

void addFaces(Mesh& mesh, const Outline& outline, float depth) {
    std::vector<int> corners = render::triangulate(outline);
    for (const float side : {-1.f, 1.f}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2& point : outline) mesh.vertices.push_back({{point, side * depth / 2}, {0, 0, side}});
        // Reversing the whole list also reverses each triangle. The first pass thus winds the back
        // the opposite way, and the second restores the order from `triangulate` for the front.
        // These indices bypass `addTriangle`, so nothing else corrects their winding.
        std::ranges::reverse(corners);
        for (const int corner : corners) mesh.indices.push_back(first + corner);
    }
}

} // namespace

Mesh roundedBox(Vec3 size, float cornerRadius, int cornerSteps) {
    const Vec3 half = size / 2.f;
    const float radius = std::clamp(cornerRadius, 0.f, std::min({half.x, half.y, half.z}));
    const int steps = radius > 0 ? std::max(cornerSteps, 1) : 0;
    // With 3 steps a face has 8 lines: 0 to 3 lean to the negative side, 4 to 7 to the positive,
    // and the flat part lies between 3 and 4. Without a radius only the 2 border lines remain.
    const int lines = 2 * (steps + 1);

    // Each face carries half of the rounding on every side. A line of its grid is a side and a lean towards it.
    const auto lineAt = [&](int line) {
        const float side = line <= steps ? -1 : 1;
        const int step = line <= steps ? steps - line : line - steps - 1;
        // The tangent spaces the normals by equal angles, from 0 at the flat part to 1 at the
        // border. There the neighbouring face arrives at the same lean, so both faces agree on
        // position and normal.
        return std::pair{side, steps > 0 ? side * std::tan(fraction(step, steps) * pi / 4) : 0};
    };
    Mesh mesh;
    for (const auto& [across, up] : {std::pair{2, 1}, std::pair{0, 2}, std::pair{0, 1}}) {
        for (const float sign : {-1.f, 1.f}) {
            addSheet(mesh, lines, lines, [&](int column, int row) {
                // All three axes start at `sign`; the next lines overwrite the two that the grid
                // spans, leaving the axis that the face looks along.
                Vec3 corner(sign);
                Vec3 lean(sign);
                std::tie(corner[across], lean[across]) = lineAt(column);
                std::tie(corner[up], lean[up]) = lineAt(row);
                const Vec3 normal = glm::normalize(lean);
                const Vec3 position = corner * (half - radius) + normal * radius;
                const Vec3 share = position / glm::max(size, Vec3(1e-6f)) + 0.5f;
                return MeshVertex{position, normal, {share[across], share[up]}};
            });
        }
    }
    return mesh;
}

Mesh sphere(float radius, int sides) {
    std::vector<Rib> ribs;
    addArc(ribs, {}, radius, -pi / 2, pi / 2, std::max(sides / 2, 2));
    return revolve(ribs, sides);
}

Mesh capsule(float radius, float height, int sides) {
    // A height below twice the radius gives a plain sphere, taller than asked for. With radius 0.5
    // and height 2 the arcs are centred at y = -0.5 and 0.5.
    const float middle = std::max(height / 2 - radius, 0.f);
    const int steps = std::max(sides / 4, 1);
    std::vector<Rib> ribs;
    addArc(ribs, {0, -middle}, radius, -pi / 2, 0, steps);
    addArc(ribs, {0, middle}, radius, 0, pi / 2, steps);
    return revolve(ribs, sides);
}

Mesh cylinder(float radius, float height, float bevel, int sides) {
    const float top = height / 2;
    if (bevel <= 0) return lathe({{radius, -top}, {radius, top}}, {.sides = sides});

    // Limited so that the two arcs neither pass the axis nor overlap each other. The ribs on the
    // axis before and after them make the flat discs.
    bevel = std::min({bevel, radius, top});
    std::vector<Rib> ribs{{{0, -top}, {0, -1}}};
    addArc(ribs, {radius - bevel, bevel - top}, bevel, -pi / 2, 0, bevelSteps);
    addArc(ribs, {radius - bevel, top - bevel}, bevel, 0, pi / 2, bevelSteps);
    ribs.push_back({{0, top}, {0, 1}});
    return revolve(ribs, sides);
}

Mesh torus(float radius, float tubeRadius, int sides) {
    std::vector<Rib> ribs;
    // Starts and ends on the inner side of the ring, so the first and last rows coincide and close
    // the tube.
    addArc(ribs, {radius, 0}, tubeRadius, -pi, pi, std::max(sides / 2, 3));
    return revolve(ribs, sides);
}

Mesh lathe(Outline profile, const LatheOptions& options) {
    dropRepeats(profile, false);
    std::vector<Rib> ribs = ribsOf(profile, false);
    for (Rib* end : {&ribs.front(), &ribs.back()}) {
        // A nearly flat end on the axis gets an exactly vertical normal, because a slanted one
        // would point a different way in each column and show as a pinch. A steeper tip, such as a
        // cone's, keeps its slant.
        const bool roundPole = end->point.x == 0 && std::abs(end->normal.y) > 0.9f;
        if (roundPole) end->normal = {0, std::copysign(1.f, end->normal.y)};
    }
    if (options.caps) {
        const Vec2 bottom = profile.front();
        const Vec2 top = profile.back();
        // The rim point is added again with a vertical normal, which keeps the edge between wall
        // and disc sharp. An end on the axis needs no disc.
        if (bottom.x > 0) ribs.insert(ribs.begin(), {{{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}});
        if (top.x > 0) ribs.insert(ribs.end(), {{top, {0, 1}}, {{0, top.y}, {0, 1}}});
    }
    return revolve(ribs, options.sides);
}

Mesh extrude(Outline outline, const ExtrudeOptions& options) {
    const float back = options.depth / 2;
    // A depth of 0.2 allows a bevel of at most 0.1, where the two arcs meet in the middle of the
    // wall.
    const float bevel = std::clamp(options.bevel, 0.f, back);
    std::vector<Rib> across;
    if (bevel > 0) {
        addArc(across, {-bevel, bevel - back}, bevel, -pi / 2, 0, bevelSteps);
        addArc(across, {-bevel, back - bevel}, bevel, 0, pi / 2, bevelSteps);
    } else {
        across = {{{0, -back}, {1, 0}}, {{0, back}, {1, 0}}};
    }

    Mesh mesh;
    const auto addEdge = [&](Outline edge, bool anticlockwise) {
        dropRepeats(edge, true);
        // Ribs face right of the direction of travel, so the rim must run anticlockwise to face
        // outwards and a hole clockwise to face into its opening. The bevel is unfolded before the
        // wall and the inset are made, so that the flat faces meet the wall's border.
        if (isAnticlockwise(edge) != anticlockwise) std::ranges::reverse(edge);
        std::vector<Rib> ribs = ribsOf(edge, true);
        if (bevel > 0) unfoldBevel(ribs, bevel);
        addWall(mesh, ribs, across);
        return inset(ribs, bevel);
    };
    const Outline rim = addEdge(std::move(outline), true);
    std::vector<Outline> holes;
    holes.reserve(options.holes.size());
    for (const Outline& hole : options.holes) holes.push_back(addEdge(hole, false));
    addFaces(mesh, joinHoles(rim, std::move(holes)), options.depth);

    const Mesh::Box box = mesh.box();
    for (MeshVertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position - box.min) / Vec2(box.max - box.min);
    return mesh;
}

Mesh tube(std::vector<Vec3> path, float radius, int sides) {
    dropRepeats(path, false);
    struct Ring {
        Vec3 center, forward, side;
        float tilt; ///< How far round an end cap the ring lies, in radians.
    };
    const int capSteps = std::max(sides / 4, 1);
    const std::size_t last = path.size() - 1;
    std::vector<Ring> rings;
    Vec3 side{};
    for (std::size_t index = 0; index <= last; ++index) {
        const Vec3 chord = path[std::min(index + 1, last)] - path[index > 0 ? index - 1 : 0];
        // The chord between both neighbours is zero where the path returns to the point it came
        // from, and the incoming segment then gives the direction. That cannot happen at index 0,
        // whose chord is the first segment and has a length after `dropRepeats`.
        const Vec3 forward = glm::normalize(chord != Vec3(0) ? chord : path[index] - path[index - 1]);
        // Carrying the previous ring's side along keeps the tube from twisting.
        side -= forward * glm::dot(side, forward);
        // True at the first point, where `side` is still zero, and wherever the path turns into
        // the old side's direction. The axis to cross with is switched when the path runs close to
        // y, as the product would almost vanish.
        if (glm::length(side) < 1e-3f)
            side = glm::cross(forward, std::abs(forward.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
        side = glm::normalize(side);
        // With 16 sides a cap has 4 steps: the first point gets rings from -4 to 0, the last from
        // 0 to 4, and those between just one. The caps reach beyond the path's ends by the radius.
        for (int step = index == 0 ? -capSteps : 0; step <= (index == last ? capSteps : 0); ++step) {
            rings.push_back({path[index], forward, side, fraction(step, capSteps) * pi / 2});
        }
    }

    Mesh mesh;
    const int ringCount = static_cast<int>(rings.size());
    addSheet(mesh, sides + 1, ringCount, [&](int column, int row) {
        const Ring& ring = rings[row];
        const Vec2 around = onCircle(2 * pi * fraction(column % sides, sides));
        const Vec3 outwards = ring.side * around.x + glm::cross(ring.forward, ring.side) * around.y;
        const Vec2 tilt = onCircle(ring.tilt);
        const Vec3 normal = outwards * tilt.x + ring.forward * tilt.y;
        return MeshVertex{
            ring.center + normal * radius, normal, {fraction(column, sides), fraction(row, ringCount - 1)}};
    });
    return mesh;
}

Outline circle(float radius, Vec2 center, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side)
        outline.push_back(center + onCircle(2 * pi * fraction(side, sides)) * radius);
    return outline;
}

Outline roundCorners(const Outline& outline, float reach, bool closed) {
    const std::size_t count = outline.size();
    Outline rounded;
    for (std::size_t index = 0; index < count; ++index) {
        const Vec2 corner = outline[index];
        if (!closed && (index == 0 || index + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        // Stops at the middle of the edge, so curves at neighbouring corners can meet but not
        // overlap: on an edge of 0.1 a reach of 0.1 becomes 0.05.
        const auto towards = [&](Vec2 neighbour) {
            return glm::mix(corner, neighbour,
                            std::min(reach / std::max(glm::distance(corner, neighbour), 1e-6f), 0.5f));
        };
        const Vec2 from = towards(outline[(index + count - 1) % count]);
        const Vec2 to = towards(outline[(index + 1) % count]);
        for (int step = 0; step <= curveSteps; ++step) {
            const float t = fraction(step, curveSteps);
            // A quadratic curve with the corner as its control point, so it leaves and arrives
            // along the two edges. Each corner becomes 8 points; a closed square gives 32.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

} // namespace fb::mesh

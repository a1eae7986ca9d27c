/*
 * Cuts a pane into shards, slices a shard into strips that can serve as colliders, and draws the
 * glass that is left. Glazing keeps the shards with references to their glass and mark objects and
 * reads the active flags of those at each draw, so a break needs no call to it. Holes are found by
 * comparing corners exactly, which works because fracture copies the same points into neighbouring
 * shards.
 */
#include "games/toys/glass_crack/glazing.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/triangulate.hpp"

namespace fb::glass_crack {
namespace {

const Rect pictureArea = Rect::around({0, 0}, {800, 1000});
constexpr float markSize = 340;
constexpr float stripHeight = 24;

// The coats are stroked in the listed order, from wide to narrow, so the earlier ones still show
// beside the later.
struct EdgeCoat {
    Vec2 offset;
    float width;
    Color color;
};

/// A shadow, the thickness of the glass, and the light that it catches.
const EdgeCoat brokenEdge[] = {
    {{5, -9}, 13, rgb(0x120F33, 0.35f)}, {{2, -4}, 10, rgb(0x8FE3F0)}, {{0, 0}, 5, colors::white}};

} // namespace

std::vector<Shard> fracture(const std::vector<Vec2>& rim) {
    const Vec2 hub = direction(dice().range(0.f, 360.f)) * 40.f;
    std::vector<Vec2> knees;
    for (const Vec2& end : rim) {
        // Knees alternate between nearer the hub and nearer the rim, which makes the ring of
        // cracks a zigzag. An even number of rim points keeps the pattern unbroken where the ring
        // closes.
        const float share = knees.size() % 2 == 0 ? dice().range(0.4f, 0.5f) : dice().range(0.58f, 0.74f);
        knees.push_back(lerp(hub, end, share) + direction(dice().range(0.f, 360.f)) * 16.f);
    }
    std::vector<Shard> shards;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const std::size_t next = (i + 1) % rim.size();
        // A triangle inside the knees and a quad outside them: 10 rim points give 20 shards.
        // Neighbours run along their common side in opposite directions, and drawEdges relies on
        // that.
        shards.push_back({hub, knees[i], knees[next]});
        shards.push_back({knees[i], rim[i], rim[next], knees[next]});
    }
    return shards;
}

std::vector<Rect> stripsOf(const Shard& shard) {
    std::vector<Rect> strips;
    for (float y = pictureArea.min.y; y < pictureArea.max.y; y += stripHeight) {
        std::vector<float> crossings;
        for (Vec2 from = shard.back(); const Vec2& to : shard) {
            // Counting a corner that lies on the line as above it keeps the crossings in pairs. A
            // level side never passes the test, so the division can't be by zero.
            if ((from.y < y) != (to.y < y)) crossings.push_back(lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
            from = to;
        }
        if (crossings.empty()) continue;
        // The strip reaches from the outermost crossing to the other, so a notch in the shard is
        // covered too. A line at y = 100 gives a strip from 88 to 112, which meets the next one
        // without a gap.
        const auto [left, right] = std::ranges::minmax(crossings);
        strips.push_back({{left, y - stripHeight / 2}, {right, y + stripHeight / 2}});
    }
    return strips;
}

void Glazing::addShard(const Shard& shard, Object& glass, Object& mark) {
    Piece piece{
        .corners = shard, .vertices = {}, .triangles = render::triangulate(shard), .glass = glass, .mark = mark};
    for (const Vec2& corner : shard)
        piece.vertices.push_back({Vec3{corner, 0}, (corner - pictureArea.min) / pictureArea.size(), colors::white});
    pieces_.push_back(std::move(piece));
}

void Glazing::draw(Painter& painter) {
    fill(painter, picture);
    drawMarks(painter);
    for (const Piece& piece : pieces_) {
        if (piece.glass->isActive()) drawEdges(painter, piece);
    }
}

void Glazing::fill(Painter& painter, const Sprite& sprite) const {
    for (const Piece& piece : pieces_) {
        if (piece.glass->isActive()) painter.triangles(sprite, piece.vertices, piece.triangles);
    }
}

void Glazing::drawMarks(Painter& painter) const {
    std::vector<Rect> marks;
    for (const Piece& piece : pieces_) {
        if (!piece.glass->isActive() || !piece.mark->isActive()) continue;
        // Shard corners are in the glazing's space, so the mark's offset is added to its piece's.
        // This holds while pieces are neither turned nor scaled.
        const Vec2 centre = piece.mark->parent()->localPosition() + piece.mark->localPosition();
        marks.push_back(Rect::around(centre, Vec2{markSize}));
    }
    if (marks.empty()) return;
    // A mark may be larger than its piece. The mask lets it run on over neighbouring glass but not
    // into a hole.
    painter.pushMask(painter.paintMask(pictureArea, [&] { fill(painter, {}); }));
    for (const Rect& mark : marks) painter.sprite("glass_crack/crack_0", mark);
    painter.popMask();
}

void Glazing::drawEdges(Painter& painter, const Piece& piece) const {
    for (Vec2 from = piece.corners.back(); const Vec2& to : piece.corners) {
        const auto line = [&](const EdgeCoat& coat, float endWidth) {
            const StrokePoint ends[] = {{.position = {from + coat.offset, 0}, .width = coat.width, .color = coat.color},
                                        {.position = {to + coat.offset, 0}, .width = endWidth, .color = coat.color}};
            painter.stroke(ends);
        };
        if (bordersHole({from, to})) {
            for (const EdgeCoat& coat : brokenEdge) line(coat, coat.width);
        } else if (bordersHole({from})) {
            // Just the starting corner touches a hole here, so the line thins out away from it.
            // The other end is left to the neighbour, which runs along this side the other way.
            line({{0, 0}, 3.5f, colors::white.withAlpha(0.85f)}, 0.5f);
        }
        from = to;
    }
}

bool Glazing::bordersHole(std::initializer_list<Vec2> corners) const {
    return std::ranges::any_of(pieces_, [corners](const Piece& piece) {
        const auto isCorner = [&piece](Vec2 point) { return std::ranges::count(piece.corners, point) > 0; };
        // One broken piece must own all the corners: a side whose ends touch two different holes
        // doesn't count as an edge of either.
        return !piece.glass->isActive() && std::ranges::all_of(corners, isCorner);
    });
}

} // namespace fb::glass_crack

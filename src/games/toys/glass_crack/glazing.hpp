#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/styles.hpp"

namespace fb::glass_crack {

/// The corners of a piece of glass, in pixels of its pane. Neighbours have the very same corners where they meet.
using Shard = std::vector<Vec2>;

/// Splits a pane as a blow near its middle would: two shards for each side of its rim, and different ones each time.
std::vector<Shard> fracture(const std::vector<Vec2>& rim);
/// Level strips that together cover a shard.
std::vector<Rect> stripsOf(const Shard& shard);

/// Draws what is left of a pane's glass: bright edges round the holes, hairlines that run on from their corners, and
/// the small cracks, which end where the glass does.
class Glazing : public Renderer {
public:
    /// The shard is there while `glass` is active, and cracked at `mark` while that is.
    void addShard(const Shard& shard, Object& glass, Object& mark);
    void draw(Painter& painter) override;

    Sprite picture;

private:
    struct Piece {
        Shard corners;
        std::vector<PaintVertex> vertices;
        std::vector<int> triangles;
        Ref<Object> glass;
        Ref<Object> mark;
    };

    void fill(Painter& painter, const Sprite& sprite) const;
    void drawMarks(Painter& painter) const;
    void drawEdges(Painter& painter, const Piece& piece) const;
    bool bordersHole(std::initializer_list<Vec2> corners) const;

    std::vector<Piece> pieces_;
};

} // namespace fb::glass_crack

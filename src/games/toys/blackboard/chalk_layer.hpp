#pragma once

#include "engine/render/line_renderer.hpp"

#include <array>

namespace fb::blackboard {

/// The chalk that lies on the board. It copies each segment's line into a picture and then puts the line to rest, so
/// that a full board costs a frame no more than an almost empty one.
class ChalkLayer : public Renderer {
public:
    /// Takes a line over as soon as it has its ends.
    void adopt(LineRenderer& line) { waiting_.emplace_back(line); }
    /// Removes a line from its object, and its chalk from the board.
    void wipe(LineRenderer& line);
    void clear();
    bool hasChalkAt(Vec2 worldPoint) const;

    void draw(Painter& painter) override;

private:
    /// In pixels of the screen.
    struct Mark {
        Ref<LineRenderer> line;
        Vec2 from;
        Vec2 to;
        float radius;
        Color color;

        Rect bounds() const { return Rect{glm::min(from, to), glm::max(from, to)}.grown(radius + 1); }
    };

    static Mark markOf(LineRenderer& line);
    void lateUpdate() override;
    void repaint(const Rect& area);
    void paint(const Mark& mark, const Rect& within);

    std::vector<Ref<LineRenderer>> waiting_;
    std::vector<Mark> marks_;
    std::optional<Rect> wiped_;
    /// Two across and three up, each made when chalk first reaches it. Only one that changed is uploaded again.
    std::array<Sprite, 6> tiles_;
};

} // namespace fb::blackboard

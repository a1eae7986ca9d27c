#pragma once

#include "engine/physics2d/collider.hpp"
#include "games/toys/blackboard/chalk_layer.hpp"

namespace fb::blackboard {

inline constexpr const char* segmentName = "Collider";
inline constexpr int chalkOrder = 167;

/// Builds each stroke as a chain of short segments, which have a collider for the duster and a line back to the one
/// before. A stroke pauses in front of an obstacle.
class DrawLineOnChalk : public Component {
public:
    void ColliderOn() { switchColliders(true); }
    void ColliderOf() { switchColliders(false); }
    void CreateLine();
    void ResetAll();
    /// Destroys a segment, and leaves a gap in its stroke.
    void wipe(Object& segment);

    Color lineColor;
    /// True while wiping, when no strokes are drawn.
    bool CanDrawLine = false;
    /// The finished strokes.
    std::vector<Ref<Object>> listLine;

    Ref<ChalkLayer> layer;
    /// Marks the pointer during a stroke.
    Ref<Object> Pencil;
    /// A drawing that invites the player's own, and makes way for it.
    Ref<Object> TemLine;

private:
    void start() override { penInitialPosition = Pencil->position(); }
    void update() override;
    void beginStroke();
    void extendStroke(Vec2 pointer);
    void endStroke();
    void addSegment(Vec2 from, Vec2 to);
    void probeTowards(Vec2 pointer);
    void removeLine(Object& segment);
    void removeHint();
    void switchColliders(bool on);

    Vec3 penInitialPosition{0};
    std::vector<Vec2> listPoint;
    Ref<Object> currentLine;
    Ref<Object> currentColliderObject;
    std::vector<Ref<BoxCollider>> Colider2d;
    Vec2 LastMosPos{0};
    float mosDis = 0;
    /// An obstacle lies ahead.
    bool canCreate = false;
    bool allowDrawing = true;
};

} // namespace fb::blackboard

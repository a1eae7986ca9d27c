#pragma once

#include "engine/input/handlers.hpp"
#include "games/line_puzzles/vir_evuv/path_drawer.hpp"
#include "shell/forward.hpp"

namespace fb::vir_evuv {

/// Turns one touch into a stroke along a figure's edges, and judges it: every edge locked is a win, and an early lift
/// or a dead end a failed attempt. It sits on the level's touch surface.
class LineTracer : public Component, public PressHandler {
public:
    /// The tracer of the level that was made last.
    static inline Ref<LineTracer> Instance;
    static constexpr float markerAlpha = 0.5f;

    /// Starts the win sequence, whatever has been drawn.
    void PerformLevelCompleteActivity();
    void ShowObjectAtLastNode();
    void ShowConfetties();
    /// With `showDebugLine`, joins the finger to the point of the edge that it stands for.
    void ShowRayCastingDebugLine(Vec3 touch, Vec3 projection);

    std::vector<Ref<PathDrawer>> pathDrawers;
    Ref<Camera> mainCamera;
    Color shapeBaseMaterial;
    bool showDebugLine = false;
    bool isGameComplete = false;
    /// No touch is taken while this is set.
    bool isGameFailed = false;

private:
    void awake() override { Instance = this; }
    void start() override;
    void lateUpdate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    bool isUndecided() const { return !isGameComplete && !isGameFailed; }
    bool takesInput() const;
    Vec3 toWorld(Vec2 screenPoint) const;
    Ref<PathDrawer> nearestEdge(Vec3 point) const;
    Ref<SplineNode> farNode() const;
    int unlockedCount() const;

    void enter(Ref<PathDrawer> edge, bool fromEnd);
    void followOnto(Ref<PathDrawer> edge, Vec3 finger);
    void trace(Vec3 finger);
    void completeCurrentEdge();
    void resetEdges();
    void colorVisited(Color color);
    Routine fail();
    Routine win();

    Ref<PathDrawer> currentPathDrawer;
    Ref<SplineNode> startingNode;
    std::vector<Ref<PathDrawer>> visitedSplines;
    bool traceFromEnd = false;
    bool isDrawing = false;
    bool isDragging = false;
    bool isFailedAlready = false;
    Ref<LineRenderer> debugLine_;
};

} // namespace fb::vir_evuv

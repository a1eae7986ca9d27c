#pragma once

#include "engine/spline/splines.hpp"

namespace fb::vir_evuv {

/// A spline drawn as a lit tube with a halo.
class NeonTube : public SplineRenderer {
public:
    void draw(Painter& painter) override;

    /// Of each of the halo's layers.
    float haloAlpha = 0.09f;
};

/// One edge of a figure, and how much of it the stroke has covered.
class PathDrawer : public Component {
public:
    void ResetDrawing();
    /// Locks the edge once it is drawn past the threshold. A locked edge stays as it is.
    void DrawLine(double percent, bool fromEnd);
    /// Draws the whole edge by itself, and then locks it.
    void CompleteLine();
    void SetColor(Color color);

    /// The percent at which a stroke in either direction locks an edge.
    static float GetPercentageValue(bool isFromOtherEnd);
    /// The share of the edge that is drawn.
    double GetDrawnPercent() const;

    bool hasNode(const Ref<SplineNode>& node) const { return node == startNode || node == endNode; }
    /// Whether the stroke can still leave a node by this edge.
    bool IsConnectedTo(const Ref<SplineNode>& node) const { return hasNode(node) && !isPermanent; }
    static bool AreMyNodesFoundInTheSpline(const PathDrawer& other, Ref<SplineNode> start, Ref<SplineNode> end);
    Ref<SplineNode> GetOtherNode(const Ref<SplineNode>& node) const;

    Ref<Spline> spline;
    Ref<SplineRenderer> tubeGenerator;
    Ref<SplineNode> startNode;
    Ref<SplineNode> endNode;
    /// The edges that share a node with this one, itself included.
    std::vector<Ref<PathDrawer>> myConnectedSplines;
    bool isPermanent = false;

private:
    void awake() override;
    void start() override;
    void showAutomaticDrawing(float share);

    double drawnPercent = 0;
    bool traceFromEnd = false;
};

/// The figure's outline under the stroke. It springs up at the start, and goes with its object at the win.
class ShapeDrawer : public Component {
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void OnLeveLComplete() { object().destroy(); }
};

} // namespace fb::vir_evuv

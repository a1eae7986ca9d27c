/*
 * Turns each line of the two level files into a template whose builder parses the line and
 * assembles the level. `buildLevel` makes the touch surface with its tracer first, then the nodes,
 * then the edges that join them, and hands each edge to the tracer. The hint path is made from the
 * same figure and starts out hidden along with its text.
 */
#include "games/line_puzzles/vir_evuv/levels.hpp"

#include "engine/assets/assets.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/figure.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/hint.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "kit/labels.hpp"
#include "kit/shake_effect.hpp"

namespace fb::vir_evuv {
namespace {

constexpr char figuresFile[] = "vir_evuv/levels/figures.txt";
constexpr char challengesFile[] = "vir_evuv/levels/challenges.txt";
constexpr int levelsInPack = 10;

class ShakeOnFailure : public ShakeEffect {
    void start() override {
        // The base class has its own `start`, which this override would otherwise replace.
        ShakeEffect::start();
        Delegates->OnLevelFailedEvent.subscribe(*this, &ShakeEffect::TriggerShake);
    }
};

std::vector<Ref<SplineNode>> addNodes(Object& shape, const Figure& figure) {
    constexpr float rippleTime = 0.3f;
    std::vector<Ref<SplineNode>> nodes;
    for (const Vec2& position : figure.nodes) {
        Object& node = shape.addChild("Node", position);
        SpriteRenderer& star = addSprite(node, "vir_evuv/node", {.width = 1.05f, .order = order::nodes});
        // Dividing by the number of nodes keeps the ripple's length independent of the figure's
        // size. With 6 nodes, the fourth waits 0.3 * 3 / 6 = 0.15 seconds, and the last starts
        // before 0.3.
        const float delay = rippleTime * static_cast<float>(nodes.size()) / static_cast<float>(figure.nodes.size());
        tween::scale(star, 1, 0.35f).from(0.f).delay(delay).ease(Ease::OutBack);
        // Nodes are kept in the figure's order, because edges refer to them by index.
        nodes.emplace_back(node.add<SplineNode>());
    }
    return nodes;
}

PathDrawer& addEdge(Object& shape, const Figure::Edge& edge, const std::vector<Ref<SplineNode>>& nodes) {
    Object& object = shape.addChild("Edge");
    Spline& spline = addSpline(object, {.points = edge.points});
    object.add<NeonTube>().order = order::stroke;
    auto& drawer = object.add<PathDrawer>();
    // `from` and `to` index the nodes without a range check, so the figure must supply valid ones.
    drawer.startNode = nodes[edge.from]->connect(spline, 0);
    drawer.endNode = nodes[edge.to]->connect(spline, -1);
    return drawer;
}

void buildLevel(Object& level, const Figure& figure) {
    Canvas& canvas = addCanvas(level, "Board", {.mode = CanvasMode::Camera, .order = order::touchSurface});
    auto& tracer = addBlocker(canvas, "TouchSurface").object().add<LineTracer>();
    kit::label(canvas, "FigureName", figure.name, {.at = {0, -522}, .size = {800, 80}},
               {.size = 58, .color = rgb(0xDAD6FF)});

    Object& shape = level.addChild("Figure");
    shape.add<ShakeOnFailure>();
    const std::vector<Ref<SplineNode>> nodes = addNodes(shape, figure);
    for (const Figure::Edge& edge : figure.edges) tracer.pathDrawers.emplace_back(addEdge(shape, edge, nodes));
    shape.addChild("Outline").add<ShapeDrawer>();

    auto& hint = level.add<HintController>();
    // The path is a child of the figure, so its points use the same coordinates as the edges, with
    // a unit of 1.
    hint.hintObject = addHintPath(shape, figure.trail(), 1, order::hint);
    Text& advice = kit::label(canvas, "HintText", "Follow the line without lifting",
                              {.at = {0, 562}, .size = {900, 70}}, {.size = 50, .color = kit::sky.light});
    hint.HintText = advice.object().setActive(false);
}

Builder builderOf(std::string line, const char* file) {
    // The builder runs later, when a level is made, so it owns its copy of the line. The file name
    // can stay a bare pointer, since both names are constants that outlive it.
    return [line = std::move(line), file](Object& level) { buildLevel(level, Figure::parse(line, file)); };
}

} // namespace

std::string levelName(int number) {
    return fmt::format("Level {}", number);
}

// `defineLevels` registers templates under these same strings, so a change of format here changes
// the registered paths too. Number 7 gives "Levels_Simplified/Level 7".
std::string levelPath(int number) {
    return "Levels_Simplified/" + levelName(number);
}

std::string hardLevelPath(int number) {
    return fmt::format("Hard Levels/HardLevel {}", number);
}

void defineLevels() {
    for (int number = 1; const std::string& line : figureLines(assets::text(figuresFile))) {
        templates::define(levelPath(number), builderOf(line, figuresFile));
        // The first ten figures are registered twice: the third is both "Levels_Simplified/Level
        // 3" and "Level 3" in the pack. Each registration gets a builder with its own copy of the
        // line.
        if (number <= levelsInPack) templates::define(levelName(number), builderOf(line, figuresFile), levelPack);
        ++number;
    }
    for (int number = 1; const std::string& line : figureLines(assets::text(challengesFile))) {
        // Challenges are numbered from 1 on their own, apart from the levels above.
        templates::define(hardLevelPath(number++), builderOf(line, challengesFile));
    }
}

} // namespace fb::vir_evuv

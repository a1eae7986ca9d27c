/*
 * Builds the candy scene and registers it by name. The parts are made first and then wired through
 * their public fields: the game gets the needle, the tip's collider and the hint, and the needle
 * gets its dots, start points and the same hint. One shape number serves the icons, locks,
 * templates, free flags and start points, so these must all follow the order of shapeNames.
 */
#include "engine/core/scene.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/dalgona/crack_game.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::dalgona {
namespace {

constexpr std::array shapeNames{"triangle", "heart", "star", "flower", "cat", "umbrella"};
constexpr std::size_t freeShapes = 3;
/// From the tip to where a finger holds the needle.
const Vec2 grip{0.9f, -1.6f};

// The lambda keeps only the pointer, so the picture name must outlive the template, as a string
// literal does.
Template dotOf(const char* picture) {
    return {"Dot", [picture](Object& dot) { dot.add<SpriteRenderer>(picture, 5); }};
}

DragCrack& addNeedle(Object& scene) {
    Object& object = scene.addChild("Needle", Vec2{0, 35});
    auto& needle = object.add<DragCrack>();
    needle.spRendere = addSprite(object, "dalgona/needle", {.order = 10, .angle = angleOf(grip) + 90});
    needle.DotedSpown = dotOf("dalgona/dot_good");
    needle.DotedSpownBrown = dotOf("dalgona/dot_brown");

    // One body holds both colliders, so that the tip never meets the part that takes the press.
    addBody2D(object, {.type = BodyType::Kinematic, .smoothed = false});
    addBoxCollider(object, {4, 5.4f}, {.offset = grip, .trigger = true});
    needle.PinPos = object.addChild("Tip");
    needle.PinPos->add<Cracktrigger>(needle);
    needle.Collider2 = addBoxCollider(*needle.PinPos, Vec2{0.12f}, {.trigger = true, .swept = true});
    needle.Collider2->setEnabled(false);
    return needle;
}

void addShapeButtons(Canvas& hud, CrackGame& game) {
    std::vector<Sprite> icons;
    icons.reserve(shapeNames.size());
    for (const char* name : shapeNames) icons.emplace_back(fmt::format("dalgona/{}", name));
    Object& shelf = addBox(hud, "Shelf", {.at = {0, 304}, .anchor = anchor::bottom});
    const Place place{.at = {0, -14}, .size = {1040, 170}};
    // The row uses the key that choose() writes, and it is silent because GenerateShape plays the
    // click itself.
    auto& row = kit::choiceRow(shelf, "Shape", {.pictures = icons, .key = chosenKey, .place = place, .silent = true});
    row.picked.subscribe(game, &CrackGame::GenerateShape);
    for (std::size_t index = freeShapes; index < shapeNames.size(); ++index)
        addRewardLock(*row.tiles[index], {.key = fmt::format("DalgonaShape{}", index), .placement = "DalgonaCandy"});
    game.RectContent = row.object();
}

Object& addHint(Canvas& hud, const Shape& shape) {
    kit::HandLook look{.path = {}, .caption = "Drag the needle along the line", .captionAt = {0, 620}};
    // Shifted to where a finger would hold the needle: the point (1, 2) becomes (1.9, 0.4) before
    // the change to canvas pixels.
    for (const Vec2& point : shape.stretches.front()) look.path.push_back((point + grip) / Canvas::worldUnitsPerPixel);
    return kit::hand(hud, look).setActive(false);
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "dalgona/table");
    addNextGameIcon(scene);

    auto& game = scene.addChild("Game").add<CrackGame>();
    DragCrack& needle = addNeedle(scene);
    game.dragCrack = needle;
    // The same collider under two names, so endTracing and the needle switch one and the same
    // thing.
    game.pinBox = needle.Collider2;
    for (const char* name : shapeNames) {
        const Shape shape = Shape::load(name);
        // Read before the push below, the size is this shape's number: 0, 1 and 2 start free, 3 to
        // 5 do not.
        game.IsFreeShape.push_back(game.shapes.size() < freeShapes);
        // Captured by value, as the shape is local to the loop and the template is used after it.
        game.shapes.push_back({name, [shape](Object& root) { buildCandy(root, shape); }});
        needle.ArrayofVectorPos.push_back(shape.outline().front());
    }

    Canvas& hud = addCanvas(scene, "Hud");
    kit::pill(hud, "Prompt", "Trace the shape", {.at = {0, -110}, .size = {560, 110}, .anchor = anchor::top});
    addShapeButtons(hud, game);
    game.Indicator = addHint(hud, Shape::load(shapeNames.front()));
    needle.Indicator = game.Indicator;
}

} // namespace

void install() {
    scenes::define("ShapeCrack", buildScene);
}

} // namespace fb::dalgona

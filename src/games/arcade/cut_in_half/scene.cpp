/*
 * Builds the scene of a game in which a food is cut with a sliding knife. The game component is
 * made first, because the knife bar, the labels and the hud all store their objects in its fields.
 * Picking a shape and moving the slider reach the game as events. A food is stored as a recipe
 * that makes its picture and collider on demand. Its pieces are then found by tag, so the shadows
 * follow them without any link to the game.
 */
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/cut_in_half/attempt.hpp"
#include "games/arcade/cut_in_half/sprite_cutter/collider_cutter.hpp"
#include "kit/choices.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::cut_in_half {
namespace {

using Game = LinecastCutterBehaviour;

constexpr float cameraSize = 4;
constexpr float pixelsPerUnit = 240;
constexpr float shapeY = -0.35f;
constexpr float barY = 560;

/// Lays the outline of the shape, or of one of its pieces, on the board as a shadow.
class PieceShadow : public Component {
public:
    PieceShadow(ShapeRenderer& shade, std::size_t index) : shade_(shade), index_(index) {}

private:
    // The pieces are looked up again on every run, so nothing here has to be told when one appears
    // or goes.
    void lateUpdate() override {
        const std::vector<Object*> pieces = findAllTagged(pieceTag);
        const auto colliders = index_ < pieces.size() ? collidersOf(*pieces[index_]) : std::vector<Collider2D*>{};
        // While a single piece is on the board, the shadow with index 1 finds none and is switched
        // off. It comes back once a second piece with a collider exists.
        shade_->setEnabled(!colliders.empty());
        if (colliders.empty()) return;
        // One outline stands for the whole piece, so a food needs a single collider with a single
        // path. A collider that yields no path would make `at` throw.
        shade_->outline = ColliderPathsCreator::GetPolygonColliderPathsFrom(*colliders[0]).at(0);
        for (Vec2& point : shade_->outline) point = pieces[index_]->toWorld(point);
    }

    Ref<ShapeRenderer> shade_;
    std::size_t index_;
};

// Gives 25 points with both ends included, for angles in degrees. A half turn is thus cut into
// steps of 7.5 degrees.
Outline arc(Vec2 centre, Vec2 radii, float from, float to) {
    constexpr int steps = 24;
    Outline points;
    for (int i = 0; i <= steps; ++i) points.push_back(centre + radii * direction(from + (to - from) * i / steps));
    return points;
}

void shapeAsBox(Object& food, const Sprite& picture) {
    food.add<SpriteRenderer>(picture);
    addBoxCollider(food, picture.size());
}

void shapeAsDisc(Object& food, const Sprite& picture) {
    food.add<SpriteRenderer>(picture);
    addCircleCollider(food, picture.size().x / 2);
}

void shapeAsBowl(Object& food, const Sprite& picture) {
    const Vec2 size = picture.size();
    food.add<SpriteRenderer>(picture);
    // The centre is the middle of the top edge and the upright radius is the full height. A
    // picture of 2 by 1 gives an arc from (-1, 0.5) through (0, -0.5) to (1, 0.5), and the closing
    // edge is the flat top.
    addPolygonCollider(food, arc({0, size.y / 2}, {size.x / 2, size.y}, 180, 360));
}

void shapeAsOval(Object& food, const Sprite& picture) {
    food.add<SpriteRenderer>(picture);
    // The arc stops one step short of a full turn: 345.6 / 24 is 14.4, and 345.6 + 14.4 is 360.
    // The closing edge therefore spans the same angle as the others, and no point is repeated.
    addPolygonCollider(food, arc({0, 0}, picture.size() / 2.f, 0, 345.6f));
}

/// Symmetrical like all the others, because the verdict goes by the middle of the bar and not by area.
void shapeAsWedge(Object& food, const Sprite& picture) {
    const Vec2 half = picture.size() / 2.f;
    // For a picture of 2 by 2 the corners are (-1, -1), (-1, -0.5), (0, 1), (1, -0.5) and (1, -1).
    // Keep them convex, as the cutter throws when a line crosses an outline more than twice.
    const Outline wedge{-half, {-half.x, -half.y / 2}, {0, half.y}, {half.x, -half.y / 2}, {half.x, -half.y}};
    // A mesh in place of a sprite, since a sprite is cut as its full rectangle while a mesh is cut
    // along its own outline.
    auto& mesh = food.add<FlatMeshRenderer>();
    mesh.sprite = picture;
    mesh.setOutline(wedge, {-half, half});
    addPolygonCollider(food, wedge);
}

Shape food(const std::string& name, void (*form)(Object&, const Sprite&)) {
    const Sprite picture = "cut_in_half/" + name;
    // Captured by value, because the recipe is kept in the shape and outlives this call.
    const auto build = [picture, form](Object& object) {
        form(object.setTag(pieceTag).setPosition(Vec2{0, shapeY}), picture);
    };
    // The last value is the width in pixels: a picture 2 units wide gives 480.
    return {{name, build}, picture, picture.size().x * pixelsPerUnit};
}

void addKnifeBar(Canvas& canvas, Game& game) {
    Object& bar = addBox(canvas, "KnifeBar", {.at = {0, barY}, .size = {800, 30}});
    bar.add<CanvasGroup>();
    // Invisible, yet it takes touches, over an area far larger than the bar, which is 30 high.
    addPlate(bar, "Reach", {.at = {0, -440}, .size = {1080, 1200}}, {.color = colors::clear}).setTakesTouches(true);
    addPlate(bar, "Rail", fillParent(-4), {.color = kit::ink.light, .radius = 20, .bottomColor = kit::ink.lip});

    Object& knife = addBox(bar, "Blade", {});
    game.DotedLine = addBox(knife, "DotedLine", {});
    // The dashes run from -330 down to -946 in steps of 44, which leaves gaps of 18. They hang
    // from the blade and so move with it.
    for (int dash = 0; dash < 15; ++dash) {
        addPlate(game.DotedLine, "Dash", {.at = {0, -330 - 44 * dash}, .size = {6, 26}}, {.radius = 3});
    }
    addImage(knife, "Picture", "cut_in_half/knife", {.at = {0, -80}});
    // Both points are children of the blade, the second 300 straight below the first, so they keep
    // marking the blade's line wherever the slider puts it.
    game.Point1 = addBox(knife, "Point1", {});
    game.point2 = addBox(knife, "point2", {.at = {0, -300}});

    game.SliderRect = bar;
    game.Slider2d = bar.add<Slider>(SliderOptions{.max = 100, .wholeNumbers = true, .handle = knife});
    game.Slider2d->changed.subscribe(game, &Game::SliderValueChangeFun);
    game.SliderEndRect = addBox(canvas, "SliderEnd", {.at = {0, -100}});
}

void addLabel(Object& scene, Game& game, int side, const kit::Hue& hue) {
    const Vec2 size{1.4f, 0.62f};
    Object& label = scene.addChild("Share", {0, 2.6f});
    addBody2D(label, {.type = BodyType::Kinematic, .smoothed = false});
    // Larger than the drawn plate: 1.9 by 0.92 against 1.4 by 0.62.
    addBoxCollider(label, {1.9f, size.y + 0.3f});
    auto& faller = label.add<CutHalfTriggerScripts>();
    faller.linecastCutterBehaviour = game;
    addRectangle(label, size, {.at = {0, -0.06f}, .color = hue.lip, .order = 5, .cornerRadius = 0.22f});
    addRectangle(label, size, {.color = hue.light, .bottomColor = hue.main, .order = 6, .cornerRadius = 0.22f});
    game.PersontageText[side] = addWorldText(label, "00", {.size = 0.44f, .order = 7});
    game.PosOfY[side] = label;
    // Added at the end and not stored by `side`, so the labels have to be made in the order 0, 1
    // for the bursts to line up with the texts.
    game.paritcel.emplace_back(kit::addBurst(label, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 300}));
}

void addHud(Object& scene, Game& game, CutInHalf& visit) {
    Canvas& canvas = addCanvas(scene, "Hud");
    kit::pill(canvas, "Goal", "Cut it 50 : 50", {.at = {0, -110}, .size = {540, 120}, .anchor = anchor::top});
    game.indiKnife = kit::hand(
        canvas, {.path = {{-340, 330}, {-60, 330}}, .caption = "Slide, then let go to cut", .captionAt = {0, -440}});

    kit::ChoiceRowLook look{.key = shapeKey, .silent = true};
    // One picture for each shape, in the same order, so `game.shapes` must be filled before the
    // hud is built.
    for (const Shape& shape : game.shapes) look.pictures.push_back(shape.picture);
    auto& row = kit::choiceRow(canvas, "Shape", look);
    row.picked.subscribe(game, &Game::SpownObjectToCu);
    row.picked.subscribe(visit, &CutInHalf::HideRewardBar);

    // Hidden by its scale of 0, while the shield below is hidden by being inactive. Whatever shows
    // them has to undo the matching one.
    game.Losetext = kit::slab(canvas, "Lose", {.at = {0, 600}, .size = {1000, 240}}, kit::coral).setScale(0);
    kit::label(game.Losetext, "Text", "Not quite half!", fillParent(30), {.size = 124});
    game.BeforeCuts = kit::shield(canvas, "BeforeCuts", colors::clear).setActive(false);
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = cameraSize});
    addBackdrop(scene, "cut_in_half/kitchen");
    addNextGameIcon(scene);

    auto& visit = scene.addChild("Visit").add<CutInHalf>();
    auto& game = scene.addChild("Game").add<Game>();
    game.rotationSpeed = 180;
    game.shapes = {food("melon", shapeAsBowl), food("chocolate", shapeAsBox), food("orange", shapeAsDisc),
                   food("loaf", shapeAsOval),  food("cheese", shapeAsWedge),  food("cake", shapeAsBox)};
    // One shadow for each half. The outlines are in world space, so the small offset given here is
    // what moves a shadow out from under its piece.
    for (const std::size_t piece : {0u, 1u}) {
        auto& shade = addPolygon(scene, {}, {.at = {0.04f, -0.08f}, .color = rgb(0x5A2A08, 0.3f), .order = -1});
        shade.object().add<PieceShadow>(shade, piece);
    }
    addLabel(scene, game, 0, kit::sky);
    addLabel(scene, game, 1, kit::violet);
    addKnifeBar(addCanvas(scene, "Bench", {.mode = CanvasMode::Camera, .order = 3}), game);
    addHud(scene, game, visit);
}

} // namespace

void install() {
    scenes::define("Cut InHalf", buildScene);
}

} // namespace fb::cut_in_half

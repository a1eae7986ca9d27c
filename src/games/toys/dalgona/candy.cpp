/*
 * Builds a candy from a level's outline and breaks it piece by piece. Shape::load reads the
 * outline as stretches, and buildCandy makes of each a rim piece strewn with trigger nodes that
 * carry its number. TriggerCount counts the reports for each piece and lets a full one fly off;
 * after the last, finish celebrates and asks CrackGame for the next shape.
 * DestroyAndMoveAllFadeAll sends everything off at once instead.
 */
#include "games/toys/dalgona/candy.hpp"

#include "engine/assets/data.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "games/toys/dalgona/crack_game.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "shell/shell.hpp"

namespace fb::dalgona {
namespace {

constexpr float candyRadius = 4.4f;
constexpr float outlineReach = 0.32f;
constexpr float nodeSpacing = 0.7f;
constexpr float nodeSize = 0.8f;
/// The finished shape swells by a fixed amount of scale, which only shows on a root that is small.
constexpr float rootScale = 0.2f;
constexpr float swell = 0.02f;
constexpr float exitX = 11.29f;

// The picture's rectangle is that of the whole candy for every piece, so that together the pieces
// look unbroken.
CrackPiece& addPiece(Object& candy, const std::vector<Vec2>& outline, Vec2 movePos) {
    auto& piece = candy.addChild("Piece").add<CrackPiece>();
    auto& picture = piece.object().add<FlatMeshRenderer>();
    picture.sprite = "dalgona/candy";
    picture.order = 1;
    picture.setOutline(outline, Rect::around({0, 0}, Vec2{2 * candyRadius}));
    piece.MySprite = picture;
    piece.movePos = movePos;
    return piece;
}

// The distance left over at a corner carries on into the next side: with two sides of 1, nodes
// fall at 0.35 on the first and at 0.05 and 0.75 on the second. A stretch needs more than 0.35 of
// length to get one.
void addNodes(Object& piece, const std::vector<Vec2>& stretch, int number) {
    float ahead = nodeSpacing / 2;
    for (std::size_t i = 1; i < stretch.size(); ++i) {
        const float side = distance(stretch[i - 1], stretch[i]);
        for (; ahead < side; ahead += nodeSpacing) {
            Object& node = piece.addChild(std::to_string(number), lerp(stretch[i - 1], stretch[i], ahead / side));
            addBoxCollider(node, Vec2{nodeSize}, {.trigger = true});
        }
        ahead -= side;
    }
}

/// The candy between a stretch of the outline and the rim.
CrackPiece& addRimPiece(Object& candy, const std::vector<Vec2>& stretch, int number) {
    constexpr int rimSteps = 16;
    const float from = angleOf(stretch.front());
    // From 300 to 40 degrees gives -260, hence a span of 100. Stretches must therefore run
    // anticlockwise, or the piece would take the long way round the rim.
    const float span = repeat(angleOf(stretch.back()) - from, 360);
    std::vector<Vec2> outline = stretch;
    // Back along the rim from end to start, so that the outline does not cross itself.
    for (int step = rimSteps; step >= 0; --step)
        outline.push_back(direction(from + span * static_cast<float>(step) / rimSteps) * candyRadius);

    const Vec2 outwards = direction(from + span / 2);
    CrackPiece& piece = addPiece(candy, outline, outwards * 2.2f);
    addNodes(piece.object(), stretch, number);
    // Hangs on the candy, since CrackMainPice::awake takes all children of a piece for nodes.
    piece.BreakParticle = kit::addBurst(
        candy, "Crumbs", {.kind = kit::Burst::Shards, .colors = {rgb(0xF2B45A), rgb(0xC9822B)}, .radius = 260});
    piece.BreakParticle->object().setLocalPosition(outwards * 3.2f);
    return piece;
}

Object& addGroove(Object& candy, const std::vector<Vec2>& outline) {
    Object& groove = candy.addChild("Groove");
    addLine(groove, {.points = outline, .width = 0.24f, .color = rgb(0xFFD994), .order = 3, .worldSpace = false})
        .object()
        .setLocalPosition(Vec2{0.02f, -0.05f});
    addLine(groove, {.points = outline, .width = 0.2f, .color = rgb(0xB06C1E), .order = 4, .worldSpace = false});
    return groove;
}

} // namespace

void CrackPiece::MovePiceofCrack() {
    SoundManager::Instance->playCrackSpearedSound();
    GameUiController::Ins->TapNopeVibrate();
    BreakParticle->play();
    flyOff(0.5f);
}

void CrackPiece::flyOff(float duration) {
    tween::localMove(object(), movePos, duration).ease(Ease::OutCirc);
    tween::fade(MySprite, 0, duration).ease(Ease::Linear);
}

// Needs the pieces and their nodes in place, because the counts are taken here once.
void CrackMainPice::awake() {
    for (const Ref<CrackPiece>& piece : crackPiceArray) ChildCount.push_back(piece->object().childCount());
    ChildtrigerCount.resize(ChildCount.size());
    LocalScale = object().scale().x;
}

void CrackMainPice::TriggerCount(int TriggerTansInt) {
    if (TriggerTansInt < 1 || TriggerTansInt > std::ssize(crackPiceArray)) return;
    const int index = TriggerTansInt - 1;
    // Equality breaks a piece just once: with 5 nodes the fifth report does it and a sixth passes.
    if (++ChildtrigerCount[index] != ChildCount[index]) return;
    // The whole candy covers the pieces until the first one breaks.
    BackednPiece->setActive(false);
    crackPiceArray[index]->MovePiceofCrack();
    if (++AllShapeDone < std::ssize(crackPiceArray)) return;
    run(finish());
    CrackGame::Instance->ChapeDone();
}

void CrackMainPice::DestroyAndMoveAllFadeAll() {
    BackednPiece->setActive(false);
    for (const Ref<CrackPiece>& piece : crackPiceArrayDestroyAll) piece->flyOff(0.45f);
    kit::show(Line, false);
}

// The waits are matched to the tweens: the candy starts to leave at 2.0 seconds and is out at 2.5,
// the next shape comes at 2.6, and the old one goes at 2.7.
Routine CrackMainPice::finish() {
    co_await seconds(1.1f);
    shapeDoneParticle->play();
    kit::celebrate();
    SoundManager::Instance->PlayCrackFullSound();
    co_await seconds(0.3f);
    // From 0.2 to 0.22 on a root from buildCandy, a tenth larger.
    tween::scale(object(), Vec3{Vec2{LocalScale + swell}, 0}, 0.3f);
    co_await seconds(0.3f);
    tween::scale(object(), Vec3{Vec2{LocalScale}, 0}, 0.15f);
    co_await seconds(0.3f);
    tween::moveX(object(), exitX, 0.5f);
    co_await seconds(0.3f);
    CrackGame::Instance->ShowAds();
    co_await seconds(0.3f);
    CrackGame::Instance->GenerateNewShapeOnWin();
    co_await seconds(0.1f);
    Destroy();
}

Shape Shape::load(std::string_view name) {
    const Data pieces = Data::load(fmt::format("dalgona/levels/{}.json", name))["pieces"];
    Shape shape;
    for (const Data& piece : pieces.items()) {
        std::vector<Vec2>& stretch = shape.stretches.emplace_back();
        for (const Data& point : piece.items()) {
            stretch.push_back(point.vec2());
            // At most 4.08 from the centre, so that the outline's collider, with its reach of
            // 0.32, stays on the candy.
            if (length(stretch.back()) > candyRadius - outlineReach) point.fail("must lie on the candy");
        }
        if (stretch.empty()) piece.fail("needs a point");
    }
    const std::size_t count = shape.stretches.size();
    // A lone stretch would start and end at the same point and give its rim piece a span of zero.
    if (count < 2) pieces.fail("needs two or more");
    // Each stretch ends where the next begins, and the last closes the ring, so all must have been
    // read by now.
    for (std::size_t i = 0; i < count; ++i) shape.stretches[i].push_back(shape.stretches[(i + 1) % count].front());
    return shape;
}

std::vector<Vec2> Shape::outline() const {
    std::vector<Vec2> points{stretches.front().front()};
    // A stretch's first point repeats the end of the one before and is left out. The result still
    // begins and ends on the same point.
    for (const auto& stretch : stretches) points.insert(points.end(), stretch.begin() + 1, stretch.end());
    return points;
}

void buildCandy(Object& root, const Shape& shape) {
    auto& main = root.setScale(rootScale).add<CrackMainPice>();
    // Undoes the root's scale, 0.2 times 5, so that the sizes below hold as written.
    Object& candy = root.addChild("Candy").setScale(1 / rootScale);
    const std::vector<Vec2> outline = shape.outline();
    const std::vector<Vec2> inside(outline.begin(), outline.end() - 1);

    for (int number = 1; const auto& stretch : shape.stretches)
        main.crackPiceArray.emplace_back(addRimPiece(candy, stretch, number++));
    main.crackPiceArrayDestroyAll = main.crackPiceArray;
    // The middle joins this list alone, so that TriggerCount does not wait for it.
    main.crackPiceArrayDestroyAll.emplace_back(addPiece(candy, inside, {0, -0.8f}));
    main.BackednPiece = addSprite(candy, "dalgona/candy", {.width = 2 * candyRadius, .order = 2}).object();
    main.Line = addGroove(candy, outline);
    main.shapeDoneParticle = kit::addBurst(candy, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 480});

    addCircleCollider(candy.addChild("Area").setTag(candyTag), candyRadius, {.trigger = true});
    addPolygonCollider(candy.addChild("Inside").setTag(innerTag), inside, {.trigger = true});
    addPolylineCollider(candy.addChild("Outline").setTag(outlineTag), outline, outlineReach, {.trigger = true});
}

} // namespace fb::dalgona

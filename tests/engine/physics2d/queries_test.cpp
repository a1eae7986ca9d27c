/*
 * Checks the cutting of outlines into convex parts, and the 2D point, ray, line and circle
 * queries. The queries run right after colliders are added, moved or destroyed, with no frame
 * between, so they must see the scene as it is at that moment. Expected values come from plain
 * geometry.
 */
#include "engine/physics2d/decompose.hpp"
#include "fixture.hpp"

namespace fb {
namespace {

using namespace physics2d;
using testing::Optional;

MATCHER_P(Hits, name, "hits " + std::string(name)) {
    return arg.object().name() == name;
}

// Sums signed triangles from the origin: counterclockwise outlines give a positive area and
// clockwise ones a negative, so the clockwise comb's area is written out below.
float areaOf(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
    return area;
}

TEST_F(Physics2D, OutlinesAreCutIntoConvexPartsOfTheSameArea) {
    Outline star = circlePoints(30, 3);
    for (std::size_t i = 0; i < star.size(); i += 2) star[i] *= 0.3f;
    const Outline clockwiseComb{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {2, 0}};
    const Outline frame{{0, 0}, {9, 0}, {9, 3}, {0, 3}};
    // The comb is 9 - 2 = 7 and the frame less its two holes 27 - 1 - 2 = 24. In the nested
    // circles area grows with the squared radius and the rings alternate, giving 9 - 4 + 1 = 6
    // unit circles.
    const std::vector<std::pair<std::vector<Outline>, float>> cases{
        {{circlePoints(66, 2)}, areaOf(circlePoints(66, 2))},
        {{star}, areaOf(star)},
        {{clockwiseComb}, 7},
        {{frame, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{4, 1}, {6, 1}, {6, 2}, {4, 2}}}, 24},
        {{circlePoints(40, 3), circlePoints(40, 2), circlePoints(40, 1)}, 6 * areaOf(circlePoints(40, 1))},
    };
    for (const auto& [outlines, expected] : cases) {
        float area = 0;
        for (const Outline& part : convexParts(outlines, 8)) {
            EXPECT_LE(part.size(), 8u);
            for (std::size_t i = 0; i < part.size(); ++i) {
                const Vec2 next = part[(i + 1) % part.size()];
                // Strictly positive means a counterclockwise turn at each corner, so repeated or
                // collinear points fail too.
                EXPECT_GT(cross(next - part[i], part[(i + 2) % part.size()] - next), 0);
            }
            area += areaOf(part);
        }
        EXPECT_NEAR(area, expected, 1e-3f);
    }
}

TEST_F(Physics2D, ABoxFollowsItsRectangleAtAnyScale) {
    // The last scale mirrors x and flattens z, which must not affect a 2D hit.
    for (const Vec3& scale : {Vec3{1}, Vec3{0.0052f}, Vec3{-0.01f, 0.01f, 0}}) {
        Object& canvas = make("Canvas", Vec2{540, 960} * scale.y).setScale(scale);
        Object& cell = canvas.addChild("Cell");
        BoxCollider& box = addRectCollider(cell);
        cell.rect().setPlace({.at = {100, 0}, .size = {100, 100}, .pivot = {0, 0}});
        const auto at = [&](float x, float y) { return overlapPoint(canvas.toWorld(Vec2{x, y})); };
        EXPECT_EQ(at(150, 50), &box);
        EXPECT_EQ(at(199, 99), &box);
        EXPECT_EQ(at(201, 50), nullptr);
        cell.rect().setSize({200, 100});
        EXPECT_EQ(at(201, 50), &box);
        // A zero width leaves nothing to hit, yet the same collider must come back once the scale
        // is restored.
        cell.setScale(Vec2{0, 1});
        EXPECT_EQ(at(150, 50), nullptr);
        cell.setScale(1.f);
        EXPECT_EQ(at(150, 50), &box);
        cell.destroy();
        EXPECT_EQ(at(150, 50), nullptr);
    }
}

TEST_F(Physics2D, RaysHitInOrderAndHonourTheirFilter) {
    addCircleCollider(make("Far", {500, 0.6f}).setLayer("Enemy"), 1, {.trigger = true});
    addBoxCollider(make("Near", {3, 0}), {2, 2});
    addPolylineCollider(make("Wire"), {{6, -1}, {6, 1}});
    addCapsuleCollider(make("Start"), {1, 3});
    addBoxCollider(make("Hidden", {9, 0}).setLayer("Ignore Raycast"), {1, 1});

    // The direction's length must not scale the distances. Far was added first but comes last, and
    // Hidden's layer is left out by default.
    const std::vector<Hit2D> hits = raycastAll({0, 0}, {5, 0});
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const Hit2D& hit : hits) names.push_back(hit.object().name());
    ASSERT_THAT(names, ElementsAre("Start", "Near", "Wire", "Far"));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_THAT(hits[1].point, IsNear(Vec2(2, 0), 1e-3f));
    EXPECT_THAT(hits[1].normal, IsNear(Vec2(-1, 0), 1e-3f));
    // The circle's centre is 0.6 above the ray and its radius is 1, so the normal is (-0.8, -0.6).
    EXPECT_THAT(hits[3].normal, IsNear(Vec2(-0.8f, -0.6f), 5e-3f));

    EXPECT_THAT(raycast({0, 0}, {1, 0}, physics::unlimited, {.layers = Layer("Enemy")}), Optional(Hits("Far")));
    EXPECT_FALSE(raycast({7, 0}, {1, 0}, physics::unlimited, {.triggers = false}));
    EXPECT_FALSE(linecast({1, 0}, {1.9f, 0}));
    // A zero direction tests just the starting point: x = 3 is inside Near, while 1.5 lies between
    // Start and Near.
    EXPECT_THAT(raycast({3, 0}, {0, 0}, 1), Optional(Hits("Near")));
    EXPECT_FALSE(raycast({1.5f, 0}, {0, 0}, 1));
}

TEST_F(Physics2D, ShapesAreOverlapped) {
    Collider2D& wall = addBoxCollider(make("Wall", {5, 0}), {2, 2});
    // The wall's nearest corner is (4, 1), at a distance of 1.414, between the two radii.
    EXPECT_EQ(overlapCircle({3, 2}, 1.5f), &wall);
    EXPECT_EQ(overlapCircle({3, 2}, 1.4f), nullptr);
    EXPECT_THAT(wall.closestPoint({0, 9}), IsNear(Vec2(4, 1), 1e-4f));
    EXPECT_EQ(wall.bounds(), Rect::around({5, 0}, {2, 2}));
}

} // namespace
} // namespace fb

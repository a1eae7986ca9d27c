/*
 * Tests cutting at three levels: outlines and meshes by themselves, the whole game driven by
 * drags, and the sprite cutter called on the game's shape. The first two tests need no scene. The
 * others share a fixture that launches the game with a stray stored shape, which is served as
 * shape 0, the melon.
 */
#include "games/arcade/cut_in_half/attempt.hpp"
#include "games/arcade/cut_in_half/sprite_cutter/sprite_cutter.hpp"
#include "harness/game_test.hpp"

namespace fb::cut_in_half {
namespace {

const Outline square{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

TEST(ShapeCutting, ADownwardLineLeavesTheFirstSideOnItsLeftWithThePictureInPlace) {
    FlatMesh mesh;
    // Texture coordinates follow position, -1 to 0 and 1 to 1, so a corner made by the cut at x =
    // 0.5 must get 0.75.
    for (const Vec2& corner : square) mesh.vertices.push_back({.position = {corner, 0}, .uv = (corner + 1.f) / 2.f});
    const auto halves = FlatConvexPolygonMeshCutter::Cut({0.5f, 2}, {0.5f, -2}, mesh);
    if (!halves.firstSideMesh || !halves.secondSideMesh) FAIL() << "The line left the square whole";
    EXPECT_EQ(halves.firstSideMesh->vertices.size(), 4u);
    for (const PaintVertex& vertex : halves.firstSideMesh->vertices) {
        EXPECT_LT(vertex.position.x, 0.51f);
        EXPECT_NEAR(vertex.uv.x, (vertex.position.x + 1) / 2, 1e-4);
    }
    EXPECT_TRUE(FlatConvexPolygonMeshCutter::Cut({3, 2}, {3, -2}, mesh).DidNotCut());
    // One corner lifted out of the plane makes the mesh no longer flat, which is an error and not
    // a miss.
    mesh.vertices[2].position.z = 1;
    EXPECT_THROW(FlatConvexPolygonMeshCutter::Cut({0, 2}, {0, -2}, mesh), CutError);
}

TEST(ShapeCutting, RefusesConcaveOutlinesAndCrossingsAtInfinity) {
    const Outline notched{{-1, 1}, {0, -0.5f}, {1, 1}, {1, -1}, {-1, -1}};
    EXPECT_THROW(ShapeCutter::CutShapeIntoTwo({-2, 0}, {2, 0}, notched), CutError);
    // This line runs along the square's right edge, so it divides nothing and gives an empty
    // result without throwing.
    EXPECT_TRUE(ShapeCutter::CutShapeIntoTwo({1, 1}, {1, -1}, square).firstSidePoints.empty());
}

struct Cutting : GameTest {
    Cutting() {
        set(shapeKey, 99);
        launch("Cut InHalf");
        wait(1);
    }

    LinecastCutterBehaviour& game() { return find<LinecastCutterBehaviour>(); }
    Object& shape() { return *game().CutPieceListSpown[0]; }

    // The drags differ only in where they end: ending at -0.9 leaves a share of 25%. Returns once
    // the game has judged the cut.
    void cutAt(float x) {
        drag({atWorld(0.3f, 1), atWorld(x, 1)});
        waitFor("the verdict", [&] { return game().BoolCallsOnlyOnce; });
    }
};

TEST_F(Cutting, AnUnevenCutShowsItsSharesAndLoses) {
    cutAt(-0.9f);
    EXPECT_EQ(game().PersontageText[0]->text, "25%");
    EXPECT_EQ(record.sounds("shell/game_over"), 1);
    waitForLoad();
}

TEST_F(Cutting, NothingCanBeChangedAfterTheCut) {
    // Ends at the centre, which wins. The tap and the choice of another shape that follow must
    // change neither the shape nor the single win sound.
    drag({atWorld(-1, 1), atWorld(0, 1)});
    tap(atWorld(1, 1));
    tap("Shape2");
    wait(4);
    EXPECT_EQ(game().SpownPrefabsIndux, 0);
    EXPECT_EQ(record.sounds("shell/knife_fruit_cut_win"), 1);
}

// The shape is looked up again after each reload, as the old one went with its scene. The three
// losses are a shape moved out of the way, a collider that stops the cut, leaving one piece, and a
// cut close to the edge.
TEST_F(Cutting, AMissAnErrorAndASliverAllEndInAReload) {
    shape().moveBy(Vec2{9, 0});
    cutAt(0);
    waitForLoad();
    wait(1);
    addCapsuleCollider(shape(), {1, 2});
    cutAt(0);
    EXPECT_EQ(game().CutPieceList.size(), 1u);
    waitForLoad();
    wait(1);
    cutAt(1.77f);
    waitForLoad();
    EXPECT_EQ(record.sounds("shell/game_over"), 3);
}

TEST_F(Cutting, CuttingIntoTwoLeavesTheSourceWhole) {
    const auto sides = SpriteCutter::Cut({{0, 2}, {0, -2}, shape(), true, ObjectCreationMode::CUT_INTO_TWO});
    // Frames pass first, so that a delayed removal of the source would show.
    frames(2);
    if (!sides) FAIL() << "The shape was not cut";
    EXPECT_EQ(sides->firstSideObject->name(), "melon_firstSide");
    EXPECT_TRUE(sides->secondSideObject->get<FlatMeshRenderer>());
    EXPECT_TRUE(collidersOf(*sides->secondSideObject).empty());
    EXPECT_TRUE(shape().get<SpriteRenderer>());
}

} // namespace
} // namespace fb::cut_in_half

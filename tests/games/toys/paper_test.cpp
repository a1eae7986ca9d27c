/*
 * Drags a sheet of paper about and checks that it follows and bends, is eaten by the crusher and
 * replaced, and stays within the visible part of the screen. Positions are in world units, and the
 * finger is placed through them as well. The tests compare the sheet's own position or area with
 * the path of the finger.
 */
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/camera.hpp"
#include "games/toys/paper/paper.hpp"
#include "harness/game_test.hpp"
#include "kit/palette.hpp"

namespace fb::paper {
namespace {

using PaperToy = GameTest;

// The area that the sheet covers in the world, centred on its position. It uses the drawn size, so
// it holds for whatever picture is shown.
Rect sheetArea(const SheetRenderer& sheet) {
    return Rect::around(Vec2{sheet.object().position()}, sheet.drawnSize());
}

TEST_F(PaperToy, TheSheetFollowsTheFingerAndBendsTowardsIt) {
    launch("Paper");
    const auto& sheet = find<SheetRenderer>();
    drag({atWorld(2, 5), atWorld(2, 4)});
    // The finger moves down by 1 and the sheet goes with it, keeping its distance from the finger.
    EXPECT_NEAR(sheet.object().position().y, 1, 0.01f);
    // The bend is a tenth of the way from the sheet's centre to the finger: from (0, 1) to (2, 4)
    // that is (2, 3), which gives (0.2, 0.3).
    EXPECT_NEAR(sheet.paperMaterial.distortion.x, 0.2f, 0.01f);
    EXPECT_NEAR(sheet.paperMaterial.distortion.y, 0.3f, 0.01f);
    wait(3);
    EXPECT_FALSE(find<Paper>().isCrushed());
    EXPECT_EQ(sheet.sprite, Sprite("paper/sheet"));
}

TEST_F(PaperToy, TheCrusherEatsTheSheetAndAFreshOneComesBack) {
    launch("Paper");
    const auto& paper = find<Paper>();
    const auto& sheet = find<SheetRenderer>();
    const auto& collider = paper.object().require<BoxCollider>();
    // A copy, since the object moves and is later compared with this place exactly.
    const Vec3 start = paper.object().position();

    down(atWorld(0, 4));
    slide({atWorld(0, -1)}, 0.6);
    ASSERT_TRUE(paper.isCrushed());
    EXPECT_EQ(sheet.sprite, Sprite("paper/crushed"));
    // The collider is off for as long as the sheet is crushed and must be on again with the fresh
    // one, or that could not be eaten in its turn.
    EXPECT_FALSE(collider.enabled());
    EXPECT_EQ(record.sounds("shell/pizza_eat"), 1);

    // The finger stays down and wanders while the crusher chews: the fresh sheet takes no notice of it.
    slide({atWorld(3, 2), atWorld(-2, 3), atWorld(1, 5)}, 2.5);
    up();
    EXPECT_FALSE(paper.isCrushed());
    EXPECT_EQ(sheet.sprite, Sprite("paper/sheet"));
    EXPECT_TRUE(collider.enabled());
    EXPECT_EQ(paper.object().position(), start);
    // The fresh sheet needs a moment to grow to its full scale.
    wait(0.5);
    EXPECT_NEAR(paper.object().scale().x, 1, 0.001f);

    // The fresh sheet is eaten just the same.
    drag({atWorld(0, 4), atWorld(0, -1)}, 0.6);
    EXPECT_TRUE(paper.isCrushed());
    EXPECT_EQ(record.sounds("shell/pizza_eat"), 2);
}

TEST_F(PaperToy, TheSheetStaysOnTheScreenAboveTheBanner) {
    launch("Paper");
    // The drags below cross the crusher, which would otherwise eat the sheet before it reached an
    // edge.
    findTagged(crusherTag)->require<BoxCollider>().setEnabled(false);
    const auto& sheet = find<SheetRenderer>();
    const Camera& camera = Camera::main();
    // The lower bound lies at the top of the banner, not at the bottom of the screen.
    const Rect visible{camera.screenToWorld({0, kit::bannerHeight}), camera.screenToWorld(screen::size())};

    struct Case {
        Vec2 from, to;
    };
    // The first drag runs past the bottom only, the second past the left and the top, the third
    // past the right only. A coordinate of 0 means that no edge is checked on that axis.
    for (const auto& [from, to] : {Case{{0, 8}, {0, -9}}, Case{{4, -8}, {-5, 9}}, Case{{-5, 0}, {5, 0}}}) {
        SCOPED_TRACE(testing::Message() << "dragged to " << to.x << ", " << to.y);
        drag({atWorld(from), atWorld(to)}, 0.5);
        const Rect area = sheetArea(sheet);
        EXPECT_TRUE(visible.grown(0.01f).contains(area.min) && visible.grown(0.01f).contains(area.max));
        // It stops at the edge that the finger ran past.
        if (to.x < 0) {
            EXPECT_NEAR(area.min.x, visible.min.x, 0.01f);
        }
        if (to.x > 0) {
            EXPECT_NEAR(area.max.x, visible.max.x, 0.01f);
        }
        if (to.y < 0) {
            EXPECT_NEAR(area.min.y, visible.min.y, 0.01f);
        }
        if (to.y > 0) {
            EXPECT_NEAR(area.max.y, visible.max.y, 0.01f);
        }
    }

    // Coming back, the sheet moves with the finger at once.
    const Vec3 before = sheet.object().position();
    // The last case left the sheet at the right edge with the finger beyond it. A step of 1 to the
    // left must move the sheet by the full 1, so the overshoot is not carried over.
    drag({atWorld(0, 0), atWorld(-1, 0)});
    EXPECT_NEAR(sheet.object().position().x, before.x - 1, 0.01f);
}

} // namespace
} // namespace fb::paper

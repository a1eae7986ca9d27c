#include "engine/ui/screen_change.hpp"
#include "games/arcade/rope_puzzle/weight.hpp"
#include "harness/game_test.hpp"
#include "harness/taps.hpp"

namespace fb::rope_puzzle {
namespace {

using RopePuzzle = GameTest;

TEST_F(RopePuzzle, ACutDropsTheRestOfTheChainAndItsJoint) {
    launch("RopePuzzle");
    const rope& chain = find<rope>();
    tap(atWorld(chain.object().child(3).toWorld(Vec2{0, -linkLength / 2})));
    frames(3);
    EXPECT_EQ(chain.object().childCount(), 3);
    EXPECT_EQ(chain.lr->points.size(), 3u);
    EXPECT_EQ(find<weightscript>().object().allInChildren<HingeJoint2D>().size(), 1u);
}

TEST_F(RopePuzzle, AFanThrowsTheWeightAndLeavesItHeavy) {
    launch("RopePuzzle");
    // A finger that lands as the scene comes in is not the game's, so the cuts wait for that moment to pass. The weight
    // hangs from two chains: each is cut where its swing has taken it by then.
    wait(ui::settleSeconds);
    for (int chain = 0; chain < 2; ++chain) {
        const std::vector<Object*> links = findAllTagged(tags::link);
        const auto fourth = std::ranges::find_if(links, [](const Object* link) { return link->siblingIndex() == 3; });
        ASSERT_NE(fourth, links.end());
        tap(atWorld((*fourth)->toWorld(Vec2{0, -linkLength / 2})));
    }
    Body2D& body = *find<weightscript>().rbown;
    body.stop().object().setPosition(Vec2{-3.7f, -3.5f});
    waitFor("the gust", [&] { return body.mass() == 40; });
    EXPECT_NEAR(body.velocity().x, 6.4f, 0.5f);
}

TEST_F(RopePuzzle, ABombThrowsEveryCanWithinItsReach) {
    launch("RopePuzzle");
    std::vector<Object*> nearBomb = findAllTagged(tags::can);
    std::erase_if(nearBomb, [](const Object* can) { return can->position().y > -4; });
    ASSERT_EQ(nearBomb.size(), 4u);
    ASSERT_EQ(play(), PlayResult::Played);
    for (const Object* can : nearBomb) EXPECT_TRUE(can->require<Body2D>().isDynamic());
}

TEST_F(RopePuzzle, RestartTappedTwiceQuicklyLoadsOnce) {
    for (const int gap : {1, 6, 15}) {
        launch("RopePuzzle");
        wait(1);
        record.clear();
        tapTwice(*this, Spot(waitFor("Restart")), gap);
        wait(3);
        EXPECT_EQ(std::ranges::count(record.scenes(), "RopePuzzle"), 1) << gap;
    }
}

} // namespace
} // namespace fb::rope_puzzle

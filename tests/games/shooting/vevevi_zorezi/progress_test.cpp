/*
 * Follows the player from level to level through wins, skips, retries and offers. A test starts at
 * a level, has play() solve it or fires by hand, waits for the next scene, and compares its name
 * with the stored settings and the journal. The order of levels is a list walked by position,
 * which setOrder replaces to try repeated, short, empty and senseless lists. The caption test at
 * the end calls a plain function and launches nothing.
 */
#include "games/shooting/vevevi_zorezi/flying_items.hpp"
#include "games/shooting/vevevi_zorezi/level_test.hpp"
#include "harness/taps.hpp"
#include "monetization/monetization.hpp"

namespace fb::vevevi_zorezi {
namespace {

using testing::AnyOf;

// Needs a running game, because it writes through the FirebaseInitialize instance; the tests
// therefore call it after startAt.
void setOrder(std::vector<int> order) {
    FirebaseInitialize::Instance->LevelDataBulllet.Level = std::move(order);
}

TEST_F(VeveviZorezi, AWinIsStoredAndReportedAndLeadsOnByItself) {
    // startAt would store the tutorial as seen, so the level is launched directly and played as a
    // first run.
    launch("Level1");
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_TRUE(shows("FANTASTIC!"));
    waitForLevel();
    EXPECT_EQ(scenes::activeName(), "Level2");
    EXPECT_EQ(settings::getInt("CurrentLvlBullet"), 1);
    EXPECT_EQ(settings::getInt("Toturial"), 1);
    EXPECT_GT(record.events("_complete"), 0);
}

TEST_F(VeveviZorezi, TheGalleryAsAnEntryOfTheOrderIsLeftByAWinAndByASkip) {
    for (const bool skipped : {false, true}) {
        // A skip from level 40 enters the gallery as an ordinary entry of the order, not through
        // the offer button.
        startAt(40);
        skip();
        ASSERT_EQ(scenes::activeName(), "Level41");
        if (skipped) {
            skip();
        } else {
            ASSERT_EQ(play(), PlayResult::Won);
            waitForLevel();
        }
        EXPECT_EQ(scenes::activeName(), "Level42");
        EXPECT_EQ(controller().BazukaCount, 1);
        EXPECT_EQ(controller().currentBullet, BulletType::bullet);
        quit();
    }
}

TEST_F(VeveviZorezi, AnOfferedGalleryAdvancesTheOrderOnce) {
    startAt(3);
    press("SpecialLevel");
    waitForLoad();
    ASSERT_EQ(play(), PlayResult::Won);
    waitForLevel();
    // Level4 is one step on from level 3. Level3 would mean that the gallery did not count, and
    // Level5 that it counted twice.
    EXPECT_EQ(scenes::activeName(), "Level4");
}

TEST_F(VeveviZorezi, TheSameLevelTwiceInARowStillAdvances) {
    startAt(1);
    // The first win goes from position 0 to 1, which is level 1 again, and the second to position
    // 2. Looking up the next entry by level number would find position 0 each time and never leave
    // level 1.
    setOrder({1, 1, 2, 3, 4, 5});
    for (const char* next : {"Level1", "Level2"}) {
        ASSERT_EQ(play(), PlayResult::Won);
        waitForLevel();
        EXPECT_EQ(scenes::activeName(), next);
    }
}

TEST_F(VeveviZorezi, ASkipPastAShortOrderRestartsAtItsLastEntryAndAnEmptyOrderIsTheDefault) {
    startAt(1);
    setOrder({5, 6, 7, 8, 1});
    // Position 4 is the last of the five entries. The skip would lead to position 5, so it stays
    // at 4, whose entry is level 1.
    controller().currenLvlClick = 4;
    skip();
    EXPECT_EQ(scenes::activeName(), "Level1");
    EXPECT_EQ(settings::getInt("Level"), 4);

    // With the default order back in force, the skip goes from position 4 to 5, which is Level6.
    setOrder({});
    skip();
    EXPECT_EQ(scenes::activeName(), "Level6");
}

TEST_F(VeveviZorezi, AnOrderThatNamesNoLevelLeavesTheGamePlayable) {
    startAt(1);
    // The win leads to 999, which is no level. Where the game goes instead is left open; what
    // counts is that the next scene can be won.
    setOrder({1, 999, -4, 0, 2, 3});
    ASSERT_EQ(play(), PlayResult::Won);
    waitForLevel();
    EXPECT_EQ(play(), PlayResult::Won);
}

TEST_F(VeveviZorezi, TheLastLevelWrapsRound) {
    startAt(101);
    ASSERT_EQ(play(), PlayResult::Won);
    waitForLevel();
    // The level after the last is one of three, so the name cannot be fixed, but the stored
    // position must agree with the controller's.
    EXPECT_THAT(scenes::activeName(), AnyOf("Level11", "Level21", "Level31"));
    EXPECT_EQ(settings::getInt("Level"), controller().currenLvlClick);
}

TEST_F(VeveviZorezi, AWinBehindAPanelIsShownOnceWhenItCloses) {
    startAt(1);
    aim(*this, {0});
    up();
    // Skip is tapped while the bullet is still flying, so the enemy dies behind the panel. The win
    // must be held back, with no event sent, until NoThanks closes it.
    tap("Skip");
    wait(1);
    ASSERT_FALSE(findTagged(tags::enemy));
    EXPECT_EQ(record.events("_complete"), 0);
    press("NoThanks");
    frames(3);
    EXPECT_TRUE(hud().isWon());
    waitForLevel();
    EXPECT_EQ(scenes::activeName(), "Level2");
    EXPECT_EQ(record.sounds("vevevi_zorezi/win"), 1);
}

TEST_F(VeveviZorezi, RunningOutOffersOneRefillAndThenEndsTheGame) {
    startAt(1);
    const int loaded = shooter().ammo;
    // Shots at 90 degrees miss the enemy and just use up ammunition. The bound is a copy, as ammo
    // itself falls during the loop.
    for (int i = 0; i < loaded; ++i) shoot(90);
    watch("ClaimBullets");
    EXPECT_EQ(shooter().ammo, loaded);
    for (int i = 0; i < loaded; ++i) shoot(90);
    frames(3);
    EXPECT_TRUE(shows("GameOver"));
    press("Retry");
    waitForLevel();
    EXPECT_EQ(scenes::activeName(), "Level1");
    EXPECT_GT(record.events("_Restart"), 0);
}

TEST_F(VeveviZorezi, RestartTappedTwiceQuicklySendsItsEventOnce) {
    startAt(1);
    record.clear();
    press("Restart");
    wait(3);
    // One restart may write more than one matching entry, so a single press sets the number that
    // the double taps must equal.
    const int once = record.events("_Restart");
    ASSERT_GT(once, 0);
    for (const int gap : {1, 6, 15}) {
        startAt(1);
        record.clear();
        tapTwice(*this, Spot(waitFor("Restart")), gap);
        wait(3);
        EXPECT_EQ(record.events("_Restart"), once) << gap;
    }
}

TEST_F(VeveviZorezi, ASecondTapOnNoThanksLandsOnNothingOfTheGameOverPanel) {
    for (const int gap : {1, 6, 15}) {
        startAt(1);
        const int loaded = shooter().ammo;
        for (int i = 0; i < loaded; ++i) shoot(90);
        // The place is kept as a point because the button is gone by the second tap, which then
        // falls on whatever the next panel has there.
        const Vec2 noThanks = Spot(waitFor("NoThanks")).point;
        record.clear();
        tapTwice(*this, Spot(noThanks), gap);
        wait(1);
        EXPECT_TRUE(shows("GameOver")) << gap;
        EXPECT_EQ(scenes::activeName(), "Level1") << gap;
        EXPECT_EQ(record.events("_Restart"), 0) << gap;
    }
}

TEST_F(VeveviZorezi, AClaimedAvatarIsStoredAndTheNextOfferMovesOn) {
    startAt(16);
    press("Avatar");
    watch("ClaimAvatar");
    EXPECT_THAT(record.placements("rewarded"), testing::ElementsAre("BulletClaimChar2"));
    EXPECT_EQ(settings::getInt("Avatar"), 2);
    // Avatar holds the number of the chosen one, and Avatar2 marks that one as claimed.
    EXPECT_EQ(settings::getInt("Avatar2"), 1);
    EXPECT_EQ(controller().IsCharBountChar(), 0);
    EXPECT_TRUE(waitUntil([] { return controller().CanPlayOn; }, 2.5));
    EXPECT_FALSE(shows("Avatar"));
}

TEST_F(VeveviZorezi, DoubleBucksFlyFromAFixedPoolAndAdvanceOnce) {
    set("FirsTimeUserexperience", 1);
    startAt(1);
    shoot(0);
    watch("DoubleBucks");
    EXPECT_EQ(settings::getInt("bucks"), 100);
    EXPECT_EQ(findComponents<GetItem>().size(), 17u);
    // A second call while 17 are in flight adds three and not another 17, because the pool ends at
    // 20.
    OverLayCalling::Instance->MoveBucks();
    EXPECT_EQ(findComponents<GetItem>().size(), 20u);
    wait(6);
    EXPECT_EQ(scenes::activeName(), "Level2");
    EXPECT_TRUE(findComponents<GetItem>().empty());
}

TEST(VeveviZoreziCaption, RatesTheAmmunitionLeft) {
    // Of ten bullets, 7 left earns the second caption and 6 the third, so the two cases lie on
    // either side of that limit.
    const std::pair<int, const char*> cases[] = {{10, "FANTASTIC!"}, {7, "AWESOME!"}, {6, "WELL DONE!"}, {0, "GOOD"}};
    for (const auto& [left, caption] : cases) EXPECT_STREQ(winCaption(left, 10), caption);
}

} // namespace

} // namespace fb::vevevi_zorezi

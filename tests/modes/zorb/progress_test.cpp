/*
 * Tests what winning brings in the badge scene: the timeline that fills, its gifts and badges, the
 * profile panel and the pencils. Progress lives in stored settings and outlasts a load, so the
 * tests set or read those keys directly and look at the controller for what is shown. Panels and
 * gifts take their time, hence the waits before a check.
 */
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/space.hpp"
#include "harness/taps.hpp"
#include "modes/zorb/gameplay/pencil_rotation.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "zorb_test.hpp"

namespace fb::zorb {
namespace {

using ZorbBadges = ZorbTest;
using settings::getInt;

constexpr char fillKey[] = "CurrentTimeLineValue";
constexpr char giftKey[] = "unlocking_screen_index";

// Looked up anew on each call, so that a test can go on using it after a load.
PlayerAndBadgesController& player() {
    return *PlayerAndBadgesController::instance;
}

// Two parts of the timeline are full after ten wins, which is why both fillers are set.
TEST_F(ZorbBadges, TenWinsBringAGiftAndABadge) {
    set(keys::variant, 1);
    begin(0, badgeScene);
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_EQ(getInt("zorb_green_filler_0"), 1);
    EXPECT_EQ(getInt("zorb_green_filler_1"), 1);
    EXPECT_EQ(getInt("pencil_coral"), 1);
    EXPECT_EQ(getInt(giftKey), 1);
    EXPECT_EQ(player().top_badge_for_appear->sprite(), Sprite("zorb/badge_yellow_2"));
}

TEST_F(ZorbBadges, AMilestoneWithNoGiftLeftSettlesQuietly) {
    set(giftKey, 10);
    // Position 4 is the fifth level, whose win reaches a milestone.
    begin(4, badgeScene);
    win();
    wait(1.5);
    EXPECT_FALSE(player().unlockingScreenObj->isActive());
    wait(2.5);
    EXPECT_EQ(getInt(giftKey), 10);
    EXPECT_TRUE(player().timelineData[0].itemToOpenGreyScale->object().isActive());
    EXPECT_EQ(ZorbSoundsManager::instance->BG_Sound->volume(), ZorbSoundsManager::instance->music_volume);
}

TEST_F(ZorbBadges, NeitherAReplayNorALevelBeyondTheEndFillsTheTimeline) {
    begin(2, badgeScene);
    win();
    goOn("Replay");
    win();
    // One win is worth 0.2; had the replay counted too, this would be 0.4.
    EXPECT_FLOAT_EQ(settings::getFloat(fillKey), 0.2f);

    set(keys::top, 100);
    // A top of 100 lies beyond the 74 positions, so this win adds nothing either.
    launch(badgeScene);
    wait(0.5);
    win();
    EXPECT_FLOAT_EQ(settings::getFloat(fillKey), 0.2f);
}

TEST_F(ZorbBadges, TheStripScrollsAfterLevel36AndStaysThere) {
    begin(35, badgeScene);
    win();
    wait(2.5);
    EXPECT_FLOAT_EQ(player().timelineToMove->rect().anchoredPosition().x, -705);
    goOn("Next");
    // The new load has to put the strip back where it had scrolled to.
    EXPECT_FLOAT_EQ(player().timelineToMove->rect().anchoredPosition().x, -705);
}

TEST_F(ZorbBadges, TheProfileStoresANameAndARewardedAvatar) {
    begin(0, badgeScene);
    wait(3);
    press("Profile");
    press("Name");
    // The backspaces clear the name that stands there, the spaces around the new one are trimmed,
    // and the line end confirms it.
    type("\b\b\b\b\b\b  Ada \n");
    frames(2);
    EXPECT_EQ(settings::getText("PlayerName"), "Ada");

    press("avatar_koala");
    EXPECT_TRUE(player().lock_btn->isActive());
    EXPECT_FALSE(notes("Win levels to open the gifts"));
    press("Locked");
    wait(0.3);
    EXPECT_TRUE(notes("Win levels to open the gifts"));
    // The note hides none of the avatars and none of the buttons.
    const Rect note = ui::screenRect(*findShown("Win levels to open the gifts")->parent());
    for (Button* button : scenes::root().allInChildren<Button>()) {
        // Empty for a button of which nothing can be seen, and such a button cannot be covered.
        if (const auto seen = ui::visibleRect(button->object())) {
            EXPECT_FALSE(note.overlaps(*seen)) << button->object().name();
        }
    }
    // A locked avatar must not cost the player an advertisement; the next one is the kind that
    // does.
    EXPECT_EQ(record.ads("rewarded"), 0);
    press("avatar_alien");
    waitFor("the reward", [] { return getInt("selected_avatar_index") == 6; }, 40);
    wait(0.7);
    EXPECT_FALSE(player().profile_panel->isActive());
    EXPECT_EQ(getInt("avatar_fox_selected"), 0);
}

// The profile panel fades out for a while after its Close: a fumbled second tap on Close, while it goes, does nothing.
TEST_F(ZorbBadges, TheProfileClosedTwiceInQuickSuccessionClosesOnce) {
    const auto closeProfile = [&](std::optional<int> gap) {
        begin(0, badgeScene);
        wait(3);
        press("Profile");
        // Fixed before the panel starts to go, so both taps land on the same place whatever
        // becomes of the button.
        const Spot close(waitFor("Close"));
        wait(1);
        record.clear();
        if (gap) {
            fumble(*this, close, *gap);
        } else {
            tap(close);
        }
        wait(1.5);
        EXPECT_FALSE(player().profile_panel->isActive());
        return std::pair(record.events("avatar_panel_closed"), record.all("event").size());
    };
    // A single tap is the measure: a fumbled one must send the same events, neither more nor
    // fewer.
    const auto once = closeProfile(std::nullopt);
    // Without this, a Close that reported nothing at all would pass the comparison.
    ASSERT_GT(once.first, 0);
    for (const int gap : {0, 1, 6}) EXPECT_EQ(closeProfile(gap), once) << gap;
}

// Each load puts the items in use to use again, which closes both panels.
TEST_F(ZorbBadges, APanelOpenedRightAfterTheLoadStaysOpen) {
    set(keys::top, 2);
    set(keys::position, 2);
    launch(badgeScene);
    wait(0.2);
    tap("Profile");
    // Time enough for a late closing by the load to show.
    wait(1);
    EXPECT_TRUE(player().profile_panel->isActive());
}

TEST_F(ZorbBadges, AGiftedPencilLeansAgainstTheStroke) {
    begin(4, badgeScene);
    win();
    wait(5);
    press("Pencils");
    press("pencil_coral");
    press("Use");
    goOn("Next");

    const Object& pencil = find<PencilRotationController>().object();
    down(atScreen(800, 900));
    // A level stroke to the left, 500 pixels in 0.8 seconds, gives the lean checked below.
    slide({atScreen(800, 900), atScreen(300, 900)}, 0.8);
    EXPECT_TRUE(player().in_game_pencils[1]->isActive());
    EXPECT_NEAR(pencil.angle(), 15.4, 0.2);

    // With time stopped the pen may move back to the right, but the lean has to hold.
    clock::setTimeScale(0);
    move(atScreen(500, 900));
    frames(2);
    EXPECT_NEAR(pencil.angle(), 15.4, 0.5);
    up();
    // The release sets the resting angle at once, even while time stands still.
    EXPECT_EQ(pencil.localAngle(), PencilRotationController::restAngle);
}

} // namespace
} // namespace fb::zorb

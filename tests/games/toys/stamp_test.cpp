/*
 * Stamps a stack of papers, chooses stamps, and peels stickers off a sheet. The stamp tests read
 * the paper number, the count and the stored choice. The sticker tests check that the tutorial and
 * the player do not peel the same sticker, and that each new sheet is complete.
 */
#include "games/toys/stamp/paper_peels.hpp"
#include "games/toys/stamp/stamp_scripts.hpp"
#include "harness/game_test.hpp"

namespace fb::stamp {
namespace {

using Stamp = GameTest;

TEST_F(Stamp, APressInMidStampIsIgnoredAndTheStackIsRebuiltAboveTheLastTwoPapers) {
    launch("Stamp");
    const auto& toy = find<StampScripts>();
    for (int stamps = 1; stamps <= 6; ++stamps) {
        wait(0.8);
        // The paper number falls from 7 to 2 over the six rounds. If the second tap of a round
        // counted, it would fall by two at a time.
        EXPECT_EQ(toy.paperNo, 8 - stamps);
        tap("StampButton");
        tap("StampButton");
    }
    wait(0.8);
    EXPECT_EQ(toy.StampCount, 6);
    // After the sixth stamp the number is back at 7, while the count of stamps goes on.
    EXPECT_EQ(toy.paperNo, 7);
    EXPECT_FALSE(shows("Imprint"));
}

TEST_F(Stamp, OnlySomeChoicesAreReportedButAllAreStored) {
    set("CurrentStemp", 99);
    launch("Stamp");
    press("StampGreenLock");
    wait(2);
    EXPECT_EQ(settings::getInt("CurrentStemp"), 2);
    // This choice is stored as 2 without an event, whereas the violet one below is reported.
    EXPECT_EQ(record.events("stemNo"), 0);
    EXPECT_TRUE(findObject("StampGreenLock")->child("Chosen").isActive());
    press("StampViolet");
    EXPECT_EQ(record.events(R"({"Stamp":"stemNo1"})"), 1);
    wait(1.5);
    // No choice takes a stamp out of the picker, and only the chosen one is ringed.
    for (const char* tile : {"StampSky", "StampViolet", "StampGreenLock", "StampRedLock", "StampGoldLock"}) {
        EXPECT_TRUE(shows(tile)) << tile;
        // The `std::string` makes this a comparison of text. Two `const char*` would be compared
        // by address.
        EXPECT_EQ(findObject(tile)->child("Chosen").isActive(), tile == std::string("StampViolet")) << tile;
    }
}

TEST_F(Stamp, TheTutorialDoesNotPeelAStickerThatThePlayerJustHas) {
    launch("SteakerPeels");
    const auto& toy = find<PaperPeelsScripts>();
    waitFor("the tutorial", [] { return findObject("Hand") != nullptr; });
    // Kept as a spot, because the hand is gone by the end of the test.
    const Spot sticker = *findObject("Hand")->parent();
    wait(0.4);
    drag({sticker, sticker + Vec2{-80, -80}}, 0.1);
    wait(3);
    // The tutorial has had 3 s to act, and a second peel would make this 2.
    EXPECT_EQ(toy.CurrentCount, 1);
    EXPECT_EQ(findObject("Hand"), nullptr);
}

TEST_F(Stamp, ANewSheetIsFullyCoveredAndCanBeFinished) {
    launch("SteakerPeels");
    for (int sheet = 0; sheet < 4; ++sheet) {
        ASSERT_EQ(play(), PlayResult::Won);
        wait(2);
        // `std::ssize` is signed like the count that it is compared with.
        EXPECT_EQ(std::ssize(findComponents<ApplyStencil>()), find<PaperPeelsScripts>().FullCount);
    }
}

} // namespace
} // namespace fb::stamp

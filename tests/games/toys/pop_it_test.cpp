/*
 * Plays the classic board and the shape boards, whose pieces are first dragged into place and then
 * popped. The tests follow the order of the shapes, the picker bar, locked shapes with their
 * advertisements, and the way through the gallery. The last one builds bubbles straight from level
 * data to check how bad data is reported.
 */
#include "engine/assets/assets.hpp"
#include "engine/settings/settings.hpp"
#include "games/toys/pop_it/assembly.hpp"
#include "games/toys/pop_it/board.hpp"
#include "games/toys/pop_it/scene_fader.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/game_manager.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace fb::pop_it {
namespace {

struct PopIt : GameTest {
    PopItScripts& toy() { return *PopItScripts::Instance; }
    ObjectActiveAndRectPopits& assembly() { return find<ObjectActiveAndRectPopits>(); }
    std::string shownShape() { return assembly().object().name(); }

    // Drags the first piece to its destination, missed sideways by `offBy`, and gives it time to
    // snap or to go back.
    void dropFirstPiece(float offBy) {
        auto& piece = assembly().objectsToActivate[0]->require<DollDragEat>();
        drag({piece, Spot(piece.RectDestination) + Vec2{offBy, 0}});
        wait(0.4);
    }
};

TEST_F(PopIt, TheClassicBoardFlipsWithoutAnInterstitialAndTheCountGoesOn) {
    launch("PopitGame");
    // The flag is set and the record emptied after the launch, so what is counted below comes from
    // the rounds alone.
    GameManager::Instance->pakkaAdd = true;
    record.clear();
    ASSERT_EQ(play(), PlayResult::Won);
    ASSERT_EQ(play(), PlayResult::Won);
    // The counter is not reset by the flip: 84 is the sum of both rounds.
    EXPECT_TRUE(shows("84"));
    EXPECT_EQ(record.ads("interstitial"), 0);
    EXPECT_EQ(record.sounds("shell/tile_puzzle_complete"), 2);
}

TEST_F(PopIt, TheFreeShapesComeRoundInTurn) {
    launch("ShapePopit");
    for (const char* next : {"apple", "fish", "heart"}) {
        ASSERT_EQ(play(), PlayResult::Won);
        wait(5);
        EXPECT_EQ(shownShape(), next);
    }
}

TEST_F(PopIt, APieceSnapsOnlyNearItsPlace) {
    launch("ShapePopit");
    wait(0.5);
    // 251 misses and 249 snaps, so the limit lies between them.
    dropFirstPiece(251);
    EXPECT_EQ(assembly().CountToActive, 0);
    dropFirstPiece(249);
    EXPECT_EQ(assembly().CountToActive, 1);
}

TEST_F(PopIt, ClosingTheBarOverAHiddenBoardStartsItsAssemblyOver) {
    launch("ShapePopit");
    wait(0.5);
    dropFirstPiece(0);
    GameManager::Instance->pakkaAdd = true;
    record.clear();
    press("OpenShapes");
    // Opening the bar hides the board, and closing it starts the assembly again, which drops the
    // piece that was already placed.
    EXPECT_FALSE(toy().myPrees->current().PopShame->isActive());
    press("CloseShapes");
    wait(2);
    EXPECT_EQ(assembly().CountToActive, 0);
    EXPECT_EQ(record.ads("interstitial"), 0);
    EXPECT_EQ(record.events("FigetPopit"), 0);

    // Reports each piece as placed without dragging it. With the assembly complete, closing the
    // bar must leave the finished board standing.
    for (int piece = 0; piece < assembly().CountToPalce; ++piece) assembly().PlacedCount();
    press("CloseShapes");
    wait(1);
    EXPECT_TRUE(assembly().PopParent->isActive());
}

TEST_F(PopIt, AShapePickedDuringTheCelebrationStays) {
    launch("ShapePopit");
    ASSERT_EQ(play(), PlayResult::Won);
    press("OpenShapes");
    wait(0.2);
    // The win would lead on to the next free shape by itself. That later change must not replace
    // the shape picked here.
    press("Shape2");
    wait(5);
    EXPECT_EQ(shownShape(), "fish");
}

TEST_F(PopIt, ALockedShapeComesAfterItsAdvertisement) {
    launch("ShapePopit");
    wait(3);
    press("OpenShapes");
    wait(0.2);
    tap("ShapePopitBoard4");
    // Leaves time for the advertisement. The unlock is stored as 1 under the name of the board.
    wait(3);
    EXPECT_EQ(shownShape(), "butterfly");
    EXPECT_EQ(settings::getInt("ShapePopitBoard4"), 1);
    EXPECT_TRUE(toy().myPrees->current().CanFreePlay);
}

TEST_F(PopIt, TheFaderLeadsToTheGallery) {
    launch("PopitGame");
    find<AnimEvent>().AnimEventCalled();
    // The change of scene falls between 2.2 s and 2.5 s after the call.
    wait(2.2);
    EXPECT_EQ(scenes::activeName(), "PopitGame");
    wait(0.3);
    EXPECT_EQ(scenes::activeName(), galleryScene);
}

TEST_F(PopIt, AGalleryShapeOpensTheShapePopItOnIt) {
    launch(galleryScene);
    tap("fish");
    wait(3);
    ASSERT_EQ(scenes::activeName(), "ShapePopit");
    EXPECT_EQ(shownShape(), "fish");

    // A fresh launch for the locked shape, which shows one rewarded advertisement before the scene
    // opens.
    launch(galleryScene);
    tap("ShapePopitBoard5");
    wait(3);
    EXPECT_EQ(record.ads("rewarded"), 1);
    wait(3);
    ASSERT_EQ(scenes::activeName(), "ShapePopit");
    EXPECT_EQ(shownShape(), "lolly");
    EXPECT_EQ(settings::getInt("ShapePopitBoard5"), 1);
}

TEST_F(PopIt, ADirectPopCountsOnlyABubble) {
    launch("PopitGame");
    PopPress& boards = *toy().myPrees;
    Object& bubble = boards.current().PopitCounsTransform.front()->object();
    // The card itself is not a bubble and must not count, so after both calls the count is 1.
    boards.raycastFunc(*boards.current().PopShame);
    boards.raycastFunc(bubble);
    wait(0.5);
    EXPECT_EQ(toy().Count, 1);
    EXPECT_FALSE(bubble.child(0).isActive());
}

TEST_F(PopIt, ABubbleOfAColourWithoutPicturesIsAnErrorThatNamesTheBoardFile) {
    // Each colour needs two pictures, a dome and a dimple.
    for (const std::string_view colour : bubbleColours) {
        EXPECT_TRUE(assets::exists(fmt::format("pop_it/dome_{}", colour))) << colour;
        EXPECT_TRUE(assets::exists(fmt::format("pop_it/dimple_{}", colour))) << colour;
    }
    launch("PopitGame");
    Object& card = *toy().myPrees->current().PopShame;
    // Builds a level of one row with two bubbles. The colour is inserted as raw JSON, so a caller
    // adds the quotes itself and can also pass a number.
    const auto layout = [](std::string_view colour) {
        return Data::parse(
            fmt::format(R"({{"pitch": 120, "rows": [{{"y": 30, "colour": {}, "x": [-60, 60]}}]}})", colour),
            "pop_it/levels/heart.json");
    };
    PopItCountsClass board;
    // A good colour goes first: it shows that the rest of the layout is valid, so the errors below
    // come from the colour.
    addBubbles(card, layout(R"("mint")"), board);
    EXPECT_EQ(board.PopitCounsTransform.size(), 2u);
    for (const std::string_view colour : {R"("miNt")", R"("")", "7"}) {
        // The message must contain the file name that was given to the parser, so that the faulty
        // level can be found.
        EXPECT_THAT([&] { addBubbles(card, layout(colour), board); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("pop_it/levels/heart.json")))
            << colour;
    }
}

} // namespace
} // namespace fb::pop_it

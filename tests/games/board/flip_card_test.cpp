/*
 * Plays the card table through wins, a mismatch and early exits. The fixture only launches the
 * scene, so cards cannot be turned until startFlippingControl is set, and cases wait for that
 * themselves.
 */
#include "games/board/flip_card/cards.hpp"
#include "harness/game_test.hpp"

namespace fb::flip_card {
namespace {

struct FlipCard : GameTest {
    FlipCard() { launch("FlipCard"); }

    FlipCardManager& table() { return *FlipCardManager::Instance; }
};

TEST_F(FlipCard, TheTableGrowsEverySecondLevel) {
    // Two levels share a size, then four cards are added: 12, 12, 16, 16, 20.
    for (const int cards : {12, 12, 16, 16, 20}) {
        ASSERT_EQ(play(), PlayResult::Won);
        EXPECT_EQ(table().CounterText->text(), std::to_string(cards));
        waitForLoad();
    }
}

TEST_F(FlipCard, AMismatchBlocksAThirdCardAndTurnsBack) {
    wait(2.5);
    // The first two cards must not be a pair here, or they would have no reason to turn back.
    for (int card = 0; card < 3; ++card) tap(table().flipCardsObj[card]);
    EXPECT_EQ(table().cardsFlippedCount, 2);
    wait(1.2);
    EXPECT_FALSE(table().flipCardsObj[0]->isFlipped);
    EXPECT_EQ(table().flipCardCount, 0);
}

TEST_F(FlipCard, ACardPressedAsPlayOpensStaysInTheAttempt) {
    ASSERT_FALSE(table().startFlippingControl);
    waitFor("play to open", [&] { return table().startFlippingControl; });
    table().flipCardsObj[0]->cardBtn->click();
    wait(1);
    EXPECT_EQ(table().flipCards.size(), 1u);
}

TEST_F(FlipCard, SkippingTheWinsPauseAdvancesOneLevelOnly) {
    ASSERT_EQ(play(), PlayResult::Won);
    press("Skip");
    // Long enough for the pause that was skipped to run out, which must not add a second level.
    wait(5);
    EXPECT_EQ(FlipCardCanvasManager::instance->currentLevel, 1);
}

TEST_F(FlipCard, LeavingDuringTheWinsPauseAdvancesTheLevelAndLoadsNothing) {
    ASSERT_EQ(play(), PlayResult::Won);
    tap("HomeBtn");
    wait(10);
    EXPECT_EQ(FlipCardCanvasManager::instance->currentLevel, 1);
    const std::vector<std::string> loads = record.scenes();
    EXPECT_EQ(std::ranges::count(loads, "FlipCard"), 1);
    // The last two loads differ, so the scene reached by HomeBtn was not loaded a second time.
    EXPECT_NE(loads.back(), loads[loads.size() - 2]);
}

} // namespace
} // namespace fb::flip_card

/*
 * Checks merging, the end of the game and the boosters on boards built by hand. Helpers hang
 * frozen fruits at chosen points, so a case decides which ones touch, while a few cases drop
 * fruits by tapping. kindsInPlay then gives the surviving kinds in list order, and the expected
 * lists depend on that order.
 */
#include "games/board/fruit_merge/game_manager.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::fruit_merge {
namespace {

using testing::ElementsAre;

struct FruitMerge : GameTest {
    FruitMerge() {
        launch("FruitMergNewTheme");
        wait(1);
    }

    FruitMergGameManager& game() { return *FruitMergGameManager::Instance; }

    /// A fruit that hangs where it is put.
    Ref<FruitMergFruit> hang(int kind, Vec2 at) {
        // The new fruit is appended to the list, so back() must be read before another is made.
        // Freezing both axes stops it from falling, yet it still merges with an equal fruit it
        // touches.
        game().InstantiateFruitSpot(at, kind);
        const Ref<FruitMergFruit> fruit = game().fruitMergFruits.back();
        fruit->Rb2d->setFreeze({.x = true, .y = true});
        return fruit;
    }

    void hangApart(int count, int kind = 0) {
        // Rows of seven, one unit apart, which keeps fruits of kind 0 from touching. The tenth, i
        // = 9, hangs at (-1, -2).
        for (int i = 0; i < count; ++i) hang(kind, {-3 + i % 7, -3 + i / 7});
        wait(0.2);
    }

    // A fruit frozen at this height cannot fall out of the bar, so it brings on the end of the
    // game.
    Ref<FruitMergFruit> stickInTopBar(float x) {
        const Ref<FruitMergFruit> fruit = hang(3, {x, 2.4f});
        wait(0.2);
        return fruit;
    }

    std::vector<int> kindsInPlay() {
        std::vector<int> kinds;
        for (const auto& fruit : game().fruitMergFruits) {
            // A fruit that has gone leaves an empty entry behind in the list, so entries must be
            // tested before use.
            if (fruit) kinds.push_back(fruit->id);
        }
        return kinds;
    }
};

TEST_F(FruitMerge, TheFirstTwoFruitsAreAlikeAndMerge) {
    for (int drop = 0; drop < 2; ++drop) {
        tap(atWorld(1, 0));
        wait(2);
    }
    EXPECT_THAT(kindsInPlay(), ElementsAre(2));
    // A merge scores the kind it makes: two of kind 1 give a 2 and 2 points, two of kind 4 give a
    // 5 and 5 points.
    EXPECT_EQ(game().scoreText->text(), "2");
    EXPECT_EQ(record.sounds("fruit_merge/merge_small"), 1);
}

TEST_F(FruitMerge, FruitsDroppedOnOneSpotRollOffEachOtherInsteadOfStandingInATower) {
    for (int drop = 0; drop < 10; ++drop) {
        tap(atWorld(0, 0));
        wait(0.9);
    }
    wait(3);
    float highest = -100;
    for (const auto& fruit : game().fruitMergFruits) {
        if (fruit) highest = std::max(highest, fruit->object().position().y);
    }
    EXPECT_FALSE(game().IsgameOver);
    EXPECT_LT(highest, 0.f);
}

TEST_F(FruitMerge, AFruitBetweenTwoOfItsKindMergesOnce) {
    // The middle fruit touches both others in the same moment. One merge leaves a 4 and adds a 5
    // for 5 points; a double merge would score 10.
    for (const float x : {0.f, -0.9f, 0.9f}) hang(4, {x, 0});
    wait(0.5);
    EXPECT_THAT(kindsInPlay(), ElementsAre(4, 5));
    EXPECT_EQ(game().score, 5);
}

TEST_F(FruitMerge, AMergeBuzzesOnlyWhileBothSoundAndVibrationAreOn) {
    struct Case {
        int sound;
        int vibration;
        int buzzes;
    };
    // Zero means on for both settings, so the first row is the one that buzzes.
    for (const auto& [sound, vibration, buzzes] : {Case{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}) {
        launch("FruitMergNewTheme");
        wait(1);
        GameManager::Instance->Sound = sound;
        GameManager::Instance->Vibration = vibration;
        record.clear();
        for (const float x : {-0.45f, 0.45f}) hang(4, {x, -2});
        wait(0.5);
        // Checked first, so that a missing buzz cannot be put down to a missing merge.
        EXPECT_EQ(game().score, 5) << "the two merged";
        EXPECT_EQ(record.vibrations(), buzzes) << "sound " << sound << ", vibration " << vibration;
    }
}

TEST_F(FruitMerge, TheLargestKindNeverMerges) {
    for (const float x : {-1.7f, 1.7f}) hang(largestKind, {x, -2});
    wait(0.5);
    EXPECT_THAT(kindsInPlay(), ElementsAre(largestKind, largestKind));
}

TEST_F(FruitMerge, OneLastChanceClearsTheOldestFruitAndTheNextEndIsFinal) {
    hangApart(12);
    stickInTopBar(0);
    wait(1.5);
    EXPECT_FALSE(game().IsgameOver);

    // Checks of the same fruit are still pending when the player continues.
    press("FruitContinueLock");
    wait(4.5);
    EXPECT_EQ(record.ads("rewarded", "reward"), 1);
    // Of 13 fruits the ten oldest go, at 2 points each. The last two of kind 0 and the one in the
    // bar stay, and play must still go on.
    EXPECT_EQ(game().score, 20);
    EXPECT_THAT(kindsInPlay(), ElementsAre(0, 0, 3));
    EXPECT_FALSE(game().IsgameOver);
    EXPECT_TRUE(game().CanDragFruit && game().fruitMergDropper->fruitMergFruit);

    stickInTopBar(2);
    // The last chance is spent, so this second end offers Replay.
    press("Replay");
    waitForLoad();
    EXPECT_EQ(game().score, 0);
}

TEST_F(FruitMerge, BoostersNeedFiveFruitsAndAreFreeOnce) {
    hangApart(4);
    press("FruitHammerLock");
    // A refused press must not use up the free turn either.
    EXPECT_FALSE(game().CanHammerHit || settings::has(keys::hammerUsed));

    const Ref<FruitMergFruit> target = hang(4, {0, 1});
    press("FruitHammerLock");
    // A tap that hits no fruit leaves the hammer armed.
    tap(atWorld(2, 1));
    EXPECT_TRUE(game().CanHammerHit);
    tap(target);
    wait(3);
    EXPECT_THAT(kindsInPlay(), ElementsAre(0, 0, 0, 0));
    // A fruit that is struck scores nothing, unlike one that is merged, upgraded or cleaned away.
    EXPECT_EQ(game().score, 0);
    EXPECT_EQ(record.ads("rewarded"), 0);

    press("FruitHammerLock");
    waitFor("the reward", [this] { return game().CanHammerHit; });
    EXPECT_EQ(record.ads("rewarded", "reward"), 1);
}

TEST_F(FruitMerge, TheUpgradeWaitsForAFruitThatCanGrow) {
    hangApart(4);
    const Ref<FruitMergFruit> largest = hang(largestKind, {-1.5f, 0});
    const Ref<FruitMergFruit> small = hang(4, {2, 1});
    press("FruitUpgradeLock");
    // The largest kind cannot grow, so this tap must not use up the upgrade. The next one turns
    // the 4 into a 5.
    tap(largest);
    tap(small);
    wait(1);
    EXPECT_THAT(kindsInPlay(), ElementsAre(0, 0, 0, 0, largestKind, 5));
    EXPECT_EQ(game().score, 5);
}

TEST_F(FruitMerge, TheCleanTakesThreeOrNearlyHalf) {
    // With 12 listed, three go. The larger counts fit (n - 1) / 2 rounded down: 13 gives 6 and 20
    // gives 9.
    for (const auto& [listed, removed] : {std::pair{12, 3}, {13, 6}, {20, 9}}) {
        launch("FruitMerg");
        wait(1);
        hangApart(listed);
        press("FruitCleanLock");
        wait(1);
        EXPECT_EQ(std::ssize(kindsInPlay()), listed - removed);
        EXPECT_EQ(game().score, 2 * removed);
    }
    EXPECT_EQ(record.ads("rewarded"), 0) << "it is free again at each launch";
}

TEST_F(FruitMerge, AnUpgradeWithNothingToGrowEndsWithoutEffect) {
    const Ref<FruitMergFruit> largest = hang(largestKind, {0, -2});
    // Adds four empty entries, so the list reaches the five that boosters ask for with a single
    // fruit in play.
    game().fruitMergFruits.resize(5);
    press("FruitUpgradeLock");
    tap(largest);
    wait(1);
    EXPECT_THAT(kindsInPlay(), ElementsAre(largestKind));
    EXPECT_FALSE(game().CanFruitUpGrade || game().DropDropOnHammer->isActive());
}

TEST_F(FruitMerge, AnArmedHammerStrikesThoughEmptyEntriesCountedForIt) {
    const Ref<FruitMergFruit> lone = hang(3, {0, -2});
    game().fruitMergFruits.resize(5);
    press("FruitHammerLock");
    ASSERT_TRUE(game().CanHammerHit);
    tap(lone);
    wait(3);
    // The reference turns false once its fruit is destroyed.
    EXPECT_FALSE(lone);
    EXPECT_FALSE(game().DropDropOnHammer->isActive());
    EXPECT_TRUE(shows("FruitHammerLock"));
}

TEST_F(FruitMerge, PlayGoesOnAfterALastChanceWithOneFruit) {
    stickInTopBar(0);
    press("FruitContinueLock");
    wait(5);
    tap(atWorld(1, 0));
    wait(0.5);
    // The new drop is the only fruit left, so the last chance also took the one in the bar.
    EXPECT_THAT(kindsInPlay(), ElementsAre(1));
    EXPECT_TRUE(game().SquireLine->isActive());
}

TEST_F(FruitMerge, EachEndPanelButtonClicksOnceAndReplays) {
    for (const auto& [button, step] : {std::pair{"NoThanks", "NoTnaks"}, {"Replay", "Replay"}}) {
        SCOPED_TRACE(button);
        stickInTopBar(0);
        // Replay is on offer only after the last chance is used, so that round spends it and then
        // ends the game again.
        if (std::string_view(button) == "Replay") {
            press("FruitContinueLock");
            wait(5);
            stickInTopBar(0);
        }
        waitFor(button);
        // Cleared once the button is there, so the counts below cover this one press.
        record.clear();
        press(button);
        EXPECT_EQ(record.sounds("shell/button_click"), 1);
        EXPECT_EQ(record.events(step), 1);
        waitForLoad();
        wait(1);
    }
}

TEST_F(FruitMerge, AnArmedHammerTakesNoTapThroughThePanel) {
    hangApart(4);
    const Ref<FruitMergFruit> behindPanel = hang(5, {0, 0.8f});
    stickInTopBar(2);
    // The hammer is armed before the panel opens; the tap then falls on a fruit that lies behind
    // the panel.
    press("FruitHammerLock");
    waitFor("NoThanks");
    tap(behindPanel);
    EXPECT_TRUE(game().CanHammerHit);
}

} // namespace
} // namespace fb::fruit_merge

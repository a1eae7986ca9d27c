/*
 * Plays a drawing puzzle through its scene: a stroke lays beads, the released line becomes a
 * dynamic body, and the results are read from panels, settings, sounds and recorded events. The
 * fixture enters a level by the number in its title and stores it as a zero-based place in the
 * order. Coins, skins and win progress are also put into the settings, and have to be there before
 * the level is entered. Several tests reload the scene in the middle of an action to check that
 * what was stored and what is shown still agree.
 */
#include "engine/assets/asset_error.hpp"
#include "engine/assets/data.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/actors.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/bead_drawer.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hints.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/scene.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/shop.hpp"
#include "harness/game_test.hpp"
#include "monetization/monetization.hpp"

namespace fb::vuzu_va_dodev {
namespace {

struct VuzuVaDodev : GameTest {
    // Level 1 is stored as index 0 with shown number 1. Tests in which the two differ set the keys
    // themselves instead of calling this.
    void enter(int level) {
        set(keys::levelIndex, level - 1);
        set(keys::shownLevel, level);
        running() ? open(sceneName) : launch(sceneName);
        wait(0.5);
    }

    // A failed assertion here leaves only this helper; the calling test goes on with its next
    // line.
    void winAndMoveOn() {
        ASSERT_EQ(play(), PlayResult::Won);
        waitForLoad();
        wait(1);
    }

    void pressAll(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            press(button);
            wait(0.1);
        }
    }

    BeadDrawer& drawer() { return *BeadDrawer::instance; }
    // The beads hang under one parent, and its body decides whether the line floats or falls.
    Body2D& line() { return drawer().parentObject->require<Body2D>(); }
    // The worn skin is the one that is visible, and its place among its siblings serves as its
    // number, so their order in the scene matters. One must be showing when this is called.
    int wornSkin() { return findShown("Skin")->siblingIndex(); }
};

TEST_F(VuzuVaDodev, TheFirstLevelShowsItsHintAndAWinMovesOn) {
    enter(1);
    EXPECT_TRUE(find<DrawHintController>().isHintShowing);
    winAndMoveOn();
    EXPECT_TRUE(shows("LEVEL 2"));
    EXPECT_FALSE(find<DrawHintController>().isHintShowing);
    EXPECT_EQ(record.sounds("vuzu_va_dodev/win"), 1);
    EXPECT_EQ(settings::getInt(keys::skinProgress), 1);
    EXPECT_EQ(clock::timeScale(), 1);
}

TEST_F(VuzuVaDodev, NoLevelWinsItself) {
    for (int level = 1; level <= levelCount; ++level) {
        enter(level);
        const std::size_t enemies = DrawGameManager::EnemyList->size();
        // Longer than the ten seconds after which a missed stroke fails, so an untouched level has
        // to outlast that limit as well.
        wait(12);
        EXPECT_EQ(DrawGameManager::EnemyList->size(), enemies) << level;
        EXPECT_EQ(settings::getInt(keys::shownLevel), level);
    }
}

TEST_F(VuzuVaDodev, AMissFailsAfterTenSecondsAndCanBeRetriedOrSkipped) {
    enter(1);
    // Both rounds miss on level 1: Retry comes back to it, while SkipFailed moves to level 2 and
    // is the only one of the two to show a rewarded advertisement.
    for (const auto& [button, title] : {std::pair{"Retry", "LEVEL 1"}, {"SkipFailed", "LEVEL 2"}}) {
        drag({atWorld(3, 9), atWorld(4.5f, 9)});
        wait(10.2);
        EXPECT_FALSE(shows(button));
        press(button);
        waitForLoad();
        wait(1);
        EXPECT_TRUE(shows(title));
    }
    EXPECT_THAT(record.placements("rewarded"), testing::ElementsAre("VuzuVaDodev_SkipLevel"));
}

TEST_F(VuzuVaDodev, BeadsWaitForTheirSpacingAndAStrokeKeepsTheLast200) {
    enter(1);
    down(atWorld(0, 9));
    move(atWorld(0.1f, 9));
    move(atWorld(0.4f, 9));
    // 0.4 from the start is still too close for a bead. At 0.6 the spacing is reached, and the
    // start and the new point appear together as the first two.
    EXPECT_TRUE(drawer().drawnBeads.empty());
    move(atWorld(0.6f, 9));
    EXPECT_EQ(drawer().drawnBeads.size(), 2u);
    // Twelve sweeps, eleven of them 8 units wide, lay far more beads than the line may keep, so
    // the count has to stop at 200.
    for (int i = 0; i < 12; ++i) move(atWorld(i % 2 == 0 ? 4.f : -4.f, 10));
    EXPECT_EQ(drawer().drawnBeads.size(), 200u);
    EXPECT_FALSE(line().isDynamic());
    up();
    EXPECT_TRUE(line().isDynamic());
}

TEST_F(VuzuVaDodev, ABorderStopDropsTheLineAndAnEmptyStrokeChangesNothing) {
    enter(15);
    drag({atWorld(-0.8f, 12), atWorld(2, 12)});
    EXPECT_TRUE(line().isDynamic());
    tap(atWorld(0, 11));
    EXPECT_FALSE(drawer().IsLineDrawn);
    // The tap laid no bead, so the line that fell before it must still be the only one with a
    // collider.
    EXPECT_EQ(drawer().parentObject->allInChildren<PolylineCollider>().size(), 1u);
}

TEST_F(VuzuVaDodev, TheOrderNeverRunsOut) {
    enter(30);
    winAndMoveOn();
    // The place after level 30 is drawn from indices 5 to 14, while the title simply counts on to
    // 31.
    EXPECT_THAT(LevelManager::level(), testing::AllOf(testing::Ge(5), testing::Le(14)));
    EXPECT_TRUE(shows("LEVEL 31"));

    enter(41);
    const std::string drawn = LevelManager::instance->currentLevelPrefab->name();
    press("Restart");
    waitForLoad();
    wait(0.5);
    // The drawn place is written back to the settings, so a restart brings the same level instead
    // of drawing another.
    EXPECT_EQ(LevelManager::instance->currentLevelPrefab->name(), drawn);
    EXPECT_EQ(settings::getInt(keys::levelIndex), LevelManager::level());

    FirebaseInitialize::Instance->LevelvuzuVadodev.Level = {4, 9};
    // Index 19 lies beyond an order of two entries, which gives the last one, level 9. With the
    // order cleared, the same index means level 20 again.
    enter(20);
    EXPECT_EQ(LevelManager::instance->currentLevelPrefab->name(), "Lv9");
    FirebaseInitialize::Instance->LevelvuzuVadodev.Level.clear();
    enter(20);
    EXPECT_EQ(LevelManager::instance->currentLevelPrefab->name(), "Lv20");
}

TEST_F(VuzuVaDodev, AStoredGameCarriesOnWhereItWasLeft) {
    set(keys::levelIndex, 11);
    set(keys::shownLevel, 17);
    launch(sceneName);
    wait(0.5);
    EXPECT_EQ(LevelManager::level(), 11);
    EXPECT_TRUE(shows("LEVEL 17"));
    winAndMoveOn();
    EXPECT_EQ(settings::getInt(keys::levelIndex), 12);
    EXPECT_EQ(settings::getInt(keys::shownLevel), 18);

    // A place below the start of the order means the first level here, and is stored as such.
    set(keys::levelIndex, -3);
    open(sceneName);
    wait(0.5);
    EXPECT_EQ(LevelManager::level(), 0);
    EXPECT_EQ(settings::getInt(keys::levelIndex), 0);
}

TEST_F(VuzuVaDodev, TheTutorialGivesTheFirstSkin) {
    set(keys::skinProgress, 5);
    enter(6);
    winAndMoveOn();
    press("CloseShop");
    wait(1.2);
    EXPECT_TRUE(AppConstants->IsDialogueOpened);
    press("WearSkin");
    // A second tap right after the first must not unlock another skin: the count has to stay at 1.
    tap("WearSkin");
    wait(1.5);
    EXPECT_EQ(settings::getInt(keys::unlockedSkin), 1);
    EXPECT_EQ(wornSkin(), 1);
    // Winning the next level shows that the tutorial has released the drawing again.
    EXPECT_EQ(play(), PlayResult::Won);
}

TEST_F(VuzuVaDodev, AnUnlockCountsOnFromTheHighestSkinWhicheverIsWorn) {
    // Counting on from the worn skin would give 1 or 2; counting from the highest unlocked one
    // gives 4 both times. The keys are set anew in each round because the first round changes
    // them.
    for (const int worn : {0, 1}) {
        set(keys::skinProgress, 5);
        set(keys::unlockedSkin, 3);
        set(keys::selectedSkin, worn);
        enter(2);
        wait(5);
        press("NextSkin");
        wait(2);
        EXPECT_EQ(settings::getInt(keys::unlockedSkin), 4);
        EXPECT_EQ(wornSkin(), 4);
    }
}

TEST_F(VuzuVaDodev, OnlyAnUnlockedSkinCanBeChosen) {
    set(keys::unlockedSkin, 2);
    enter(2);
    // Monster2 is within the unlocked range and is put on. Monster3 is refused, which accounts for
    // the single error sound.
    pressAll({"OpenShop", "Monsters", "Monster2", "Monster3", "CloseShop"});
    EXPECT_EQ(wornSkin(), 2);
    EXPECT_EQ(record.sounds("vuzu_va_dodev/error"), 1);
}

TEST_F(VuzuVaDodev, FreeCoinsBuyABallThatIsKept) {
    set(keys::coins, 499);
    enter(2);
    // Too few coins: the error sound, and the offer of free coins over the shop.
    pressAll({"OpenShop", "Buy3"});
    EXPECT_EQ(record.sounds("vuzu_va_dodev/error"), 1);
    press("WatchForCoins", 1);
    wait(3);
    // The reward adds 500 to the 499. One ball at 500 leaves 499 again, one coin short of the
    // second, so Buy4 must change nothing.
    EXPECT_TRUE(shows("999"));
    pressAll({"CloseFreeCoins", "Buy3", "Buy4"});
    wait(1);
    EXPECT_EQ(settings::getInt(keys::coins), 499);
    EXPECT_FALSE(ShopItemBtn::isOwned(4));

    // Entering again shows that the chosen ball was stored and not just set on the shop's buttons.
    enter(2);
    drag({atWorld(0, 9), atWorld(2, 9)});
    EXPECT_EQ(drawer().drawnBeads.front()->sprite, ballPicture(3));
}

TEST_F(VuzuVaDodev, ATapOnTheProgressButtonSaysWhatItWaitsFor) {
    enter(1);
    press("NextSkin");
    EXPECT_TRUE(shows("5 more wins for a new monster"));
    winAndMoveOn();
    press("NextSkin");
    EXPECT_TRUE(shows("4 more wins for a new monster"));

    set(keys::skinProgress, 5);
    enter(2);
    // Pressed soon after entering, the button only explains itself, even with a full count; no
    // advertisement may start from it.
    press("NextSkin");
    EXPECT_TRUE(shows("A new monster waits in the shop"));
    EXPECT_TRUE(record.placements("rewarded").empty());
}

TEST_F(VuzuVaDodev, LeavingDuringAPurchaseDoesNotBlockTheNext) {
    set(keys::coins, 1000);
    enter(2);
    press("OpenShop");
    press("Buy1");
    // Makes sure that the reload falls inside the purchase animation. The flag is shared by all
    // shop buttons, and if it stayed set, the next purchase would be ignored.
    ASSERT_TRUE(*ShopItemBtn::isAnimating);
    scenes::reload();
    wait(1);
    press("OpenShop");
    press("Buy2");
    wait(1);
    EXPECT_TRUE(ShopItemBtn::isOwned(2));
}

TEST_F(VuzuVaDodev, ABallIsOwnedFromTheMomentItIsPaidFor) {
    set(keys::coins, 500);
    enter(2);
    pressAll({"OpenShop", "Buy1"});
    // Reloads as soon as the coins are gone, before the rest of the purchase has played out.
    // Ownership has to be stored by then, or the player would have paid for nothing.
    waitFor("the payment", [] { return settings::getInt(keys::coins) == 0; });
    scenes::reload();
    wait(1);
    EXPECT_TRUE(ShopItemBtn::isOwned(1));
}

TEST_F(VuzuVaDodev, FreeCoinsOpenOverTheShopAndNothingIsDrawnUnderEither) {
    enter(2);
    pressAll({"OpenShop", "FreeCoins", "CloseFreeCoins"});
    wait(0.5);
    // Closing the free coins leaves the shop open beneath, so this stroke must still be ignored.
    drag({atWorld(0, 9), atWorld(2, 9)});
    EXPECT_TRUE(drawer().drawnBeads.empty());
    pressAll({"CloseShop"});
    EXPECT_FALSE(AppConstants->IsDialogueOpened);
}

TEST_F(VuzuVaDodev, TheLastSkinEndsTheProgressionAndStaysChosen) {
    set(keys::skinProgress, 5);
    set(keys::unlockedSkin, 4);
    enter(2);
    wait(5);
    // One more unlock after skin 4 is the last. The progress button then disappears, and looking
    // through the monsters must not change the choice.
    press("NextSkin");
    wait(2);
    EXPECT_FALSE(shows("NextSkin"));
    pressAll({"OpenShop", "Monsters", "CloseShop"});
    EXPECT_EQ(settings::getInt(keys::selectedSkin), lastSkin);
}

TEST_F(VuzuVaDodev, AWinIsReportedAndCannotBeRestartedAway) {
    enter(2);
    ASSERT_EQ(play(), PlayResult::Won);
    // With the button gone, a finished level can't be started over before the game moves on, and
    // each event is reported exactly once.
    EXPECT_FALSE(shows("Restart"));
    EXPECT_EQ(record.events(R"({"VuzuvaDodev":{"Level2":"Start"}})"), 1);
    EXPECT_EQ(record.events(R"({"VuzuvaDodev":{"Level2":"Complete"}})"), 1);
}

TEST_F(VuzuVaDodev, ABoughtHintRunsUntilTheFirstBead) {
    enter(2);
    wait(5);
    press("HintButton");
    wait(2);
    EXPECT_THAT(record.placements("rewarded"), testing::ElementsAre("VuzuVaDodev_Hint_Reward"));
    EXPECT_TRUE(find<DrawHintController>().isHintShowing);
    drag({atWorld(0, 9), atWorld(2, 9)});
    EXPECT_FALSE(find<DrawHintController>().isHintShowing);
}

TEST_F(VuzuVaDodev, AWheelHangsUntilALineIsDrawn) {
    enter(12);
    const Wheel& wheel = find<Wheel>();
    // Neither a tap on the wheel nor a second of waiting may release it; only a drawn line does,
    // even one that is drawn somewhere else.
    tap(wheel.object());
    wait(1);
    EXPECT_FALSE(wheel.rb2d->isDynamic());
    drag({atWorld(2, 10), atWorld(4, 10)});
    wait(0.3);
    EXPECT_TRUE(wheel.rb2d->isDynamic());
}

TEST_F(VuzuVaDodev, TheMeterMultipliesTheCoinsThatAreClaimed) {
    enter(2);
    LevelManager::instance->currentLevelCoinsEarned = 100;
    // The panel is opened without a win, so the 100 coins set above are all there is to multiply.
    // A second later the needle stands on fivefold, which pays 500.
    DrawUiManager::Instance().LevelCompletePanel->setActive(true);
    wait(1);
    press("DoubleCoins");
    waitForLoad();
    EXPECT_EQ(settings::getInt(keys::coins), 500);
    EXPECT_EQ(settings::getInt(keys::shownLevel), 3);
}

TEST_F(VuzuVaDodev, ATapOnNoThanksClicksOnceAndMovesOn) {
    enter(2);
    DrawUiManager::Instance().LevelCompletePanel->setActive(true);
    wait(1);
    record.clear();
    press("NoThanks");
    // The game's own click and the shell's button click are added up, so a press that sets off
    // both fails just like one that stays silent.
    EXPECT_EQ(record.sounds("vuzu_va_dodev/click") + record.sounds("shell/button_click"), 1);
    waitForLoad();
    EXPECT_EQ(settings::getInt(keys::shownLevel), 3);
}

TEST_F(VuzuVaDodev, ALevelThatFailsPartWayIsAnErrorThatNamesTheFileAndNothingOfItWakes) {
    enter(1);
    // A lift whose seconds are misspelt: it stops the build after the lift got its script but before its body.
    const Data level = Data::parse(R"({"sky": "morning", "enemies": [[4.5, 0]], "hint": [[-3, 11.8], [-3, 8.6]],
        "lifts": [{"from": [-4.4, 0.75], "to": [0.3, 0.75], "sec, ds": 1.9, "wheel": true}]})",
                                   "vuzu_va_dodev/levels/1.json");
    EXPECT_THAT([&] { instantiate({"Broken", [&](Object& root) { buildLevel(root, level); }}); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("vuzu_va_dodev/levels/1.json")));
    // Gives anything left over from the broken build a chance to wake and run before the search
    // for it.
    wait(1);
    EXPECT_EQ(findObject("Broken"), nullptr);
}

} // namespace
} // namespace fb::vuzu_va_dodev

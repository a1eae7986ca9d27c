/*
 * Drives one game from outside, with simulated touches, stored settings and remote values, and
 * checks what the screen shows, what is stored and what was recorded. The fixture enters the scene
 * at a chosen position and supplies strokes that lose a round or head straight for the goal; the
 * tests chain these with button presses and waits. Positions count from zero and level plans from
 * one, so position 1 plays plan 2 in the default order. The scene picks its level up from the
 * settings, so a position has to be stored before the scene is opened.
 */
#include "engine/core/clock.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/scene_state.hpp"
#include "games/physics_puzzles/vudad_azaror/arm.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/coins.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/hand.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_plan.hpp"
#include "games/physics_puzzles/vudad_azaror/menus.hpp"
#include "games/physics_puzzles/vudad_azaror/motion.hpp"
#include "games/physics_puzzles/vudad_azaror/shop.hpp"
#include "harness/game_test.hpp"
#include "harness/taps.hpp"

namespace fb::vudad_azaror {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct VudadAzaror : GameTest {
    // Marking the shop as already offered keeps the panel of a first visit from covering the
    // level. The shown level number is left alone, so a test that cares about the title stores it
    // separately.
    void startAt(int position) {
        set(keys::position, position);
        set(keys::shopOffered, 1);
        // Tests call this several times in a row, and again after quit(), so the same helper has
        // to cope with a running and a stopped game.
        if (running()) {
            open(sceneName);
        } else {
            launch(sceneName);
        }
        wait(0.5);
    }

    // Looked up at each call rather than kept in the fixture, because the tests reload the scene
    // between calls.
    static VudadAzarorLevelManager& levels() { return *VudadAzarorLevelManager::instance; }
    static HandTargetGrabber& hand() { return *HandTargetGrabber::instance; }
    // The line's two ends are points too, so five points mean three bends. The cast comes before
    // the subtraction, so a line with fewer than two points gives a negative number instead of a
    // huge unsigned one.
    static int bends() { return static_cast<int>(ArmController::instance->lineRenderer->points.size()) - 2; }

    // Names come in the order of the manager's sound list, not in the order in which the loops
    // started; tests that compare with ElementsAre rely on that order.
    static std::vector<std::string> loopsPlaying() {
        std::vector<std::string> names;
        for (const Sound& sound : VudadAzarorAudioManager::instance->sounds) {
            if (sound.loop && sound.source->isPlaying()) names.push_back(sound.name);
        }
        return names;
    }

    /// A stroke straight down, away from every target, which loses the round.
    void strokeAway() {
        // The stroke has to begin on the hand itself, wherever the loaded level has put it.
        down(atWorld(hand().object().position()));
        move(atWorld(0, 4));
        wait(0.3);
        up();
    }

    // Uses only the first point of the level's hint, as the place to take hold, and skips the rest
    // of the hinted way. The half second before the release gives the hand time to catch up with
    // the finger.
    void reachStraightForTarget() {
        const LevelPlan plan = LevelPlan::load(loadedLevelNumber());
        down(atWorld(plan.hint.front()));
        slide({atWorld(plan.hint.front()), atWorld(plan.target)}, 0.8);
        wait(0.5);
        up();
    }
};

// Launches without startAt, so nothing marks the shop as offered. No button is pressed after the
// win: the load has to come by itself, and it moves the position from 0 to 1 and the shown level
// from 1 to 2 without paying any coins.
TEST_F(VudadAzaror, AFirstVisitOffersTheShopAndAWinAdvancesByItself) {
    launch(sceneName);
    wait(0.5);
    EXPECT_TRUE(shows("ShopPanel"));
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_TRUE(shows("LEVEL 1"));
    waitForLoad();
    EXPECT_EQ(settings::getInt(keys::position), 1);
    EXPECT_EQ(settings::getInt(keys::shownLevel), 2);
    EXPECT_EQ(coinBalance(), 0);
    EXPECT_GT(record.events("LEVEL 0"), 0);
    EXPECT_GT(record.events("_Complete"), 0);
}

TEST_F(VudadAzaror, TheArmWrapsAndUnwrapsAtAnySpeed) {
    // Each leg takes a tenth of this value: 3.0 gives strokes of 0.3 s, and 0.25 gives strokes of
    // 0.025 s that cross the peg's surroundings in very few frames.
    for (const double seconds : {3.0, 0.6, 0.25}) {
        startAt(1);
        // With the characters switched off, touching one cannot end the round in the middle of the
        // stroke.
        for (Object* hazard : findAllTagged(tags::character)) hazard->setActive(false);
        const LevelPlan plan = LevelPlan::load(2);
        const Vec2 peg = plan.pegs.front();
        std::vector<Vec2> way{plan.hint.front(), peg + Vec2{1.4f, -1.4f}, peg + Vec2{1.4f, 1.6f}, peg + Vec2{-3, 1.6f}};
        const auto follow = [&] {
            for (std::size_t i = 1; i < way.size(); ++i) {
                slide({atWorld(way[i - 1]), atWorld(way[i])}, seconds / 10);
                wait(0.3);
            }
        };
        down(atWorld(way.front()));
        follow();
        EXPECT_GE(bends(), 2) << seconds;
        // The lambda holds the way by reference, so the second run follows the reversed points.
        // The finger stays down throughout, and going back along the same corners must undo every
        // bend.
        std::ranges::reverse(way);
        follow();
        EXPECT_EQ(bends(), 0) << seconds;
        up();
    }
}

// Between pegs on a diagonal, the arm meets two wrap points of the second peg at once.
TEST_F(VudadAzaror, TheArmDoesNotStickToAPegThatItLiftsOff) {
    // This peg and the corners below are coordinates in the level at position 46; a change to that
    // level's layout calls for new numbers here.
    const Vec2 secondPeg{0.92f, 0.27f};
    const std::vector<Vec2> way{{1.22f, -3.01f}, {-1.51f, -2.1f}, {-1.77f, -1.32f}, {0.05f, 0.24f},
                                {0.7f, 1.15f},   {1.35f, 1.02f},  {-1.77f, 2.71f}};
    for (int speed = 3; speed <= 20; ++speed) {
        startAt(46);
        for (Object* hazard : findAllTagged(tags::character)) hazard->setActive(false);
        down(atWorld(way.front()));
        for (std::size_t i = 1; i < way.size(); ++i) {
            // Dividing length by speed makes the speed world units per second: a leg of 2 units at
            // speed 4 takes 0.5 s.
            slide({atWorld(way[i - 1]), atWorld(way[i])}, distance(way[i - 1], way[i]) / static_cast<float>(speed));
            // Lets the hand come within 0.12 of the corner before the next leg, so that it doesn't
            // cut the corner. The result is ignored: after half a second the stroke goes on
            // regardless.
            waitUntil([&] { return distance(Vec2(hand().object().position()), way[i]) < 0.12f; }, 0.5);
        }
        // The arm must still be bent round something; a straight line could pass the distance
        // check below without proving anything.
        EXPECT_GT(bends(), 0) << speed;
        for (const Vec3& point : ArmController::instance->lineRenderer->points) {
            EXPECT_GT(distance(Vec2(point), secondPeg), 0.5f) << speed;
        }
        up();
    }
}

TEST_F(VudadAzaror, AWonLevelCannotFail) {
    startAt(1);
    // The win is announced directly, without the target being reached, so the hand is still in
    // play when a character is put right on top of it.
    events->OnGameComplete();
    findAllTagged(tags::character).front()->setPosition(hand().object().position());
    wait(0.3);
    EXPECT_FALSE(hand().isLevelFailed);
}

TEST_F(VudadAzaror, AMoverOnTwoAxesStartsOverWhenBothHaveEnded) {
    startAt(0);
    Object& prop = levels().object().addChild("Prop");
    auto& mover = prop.add<Motion_Mover>();
    mover.isMove_Enable_X = mover.isMove_Enable_Y = true;
    mover.Ending_Move_Position = {1, 1};
    mover.Animation_Time_Move_Y = 2;
    wait(1.6);
    EXPECT_FLOAT_EQ(prop.localPosition().x, 1);
    wait(0.55);
    EXPECT_LT(prop.localPosition().x, 0.5f);
    EXPECT_LT(prop.localPosition().y, 0.5f);
}

TEST_F(VudadAzaror, TheMenuSwitchesSoundAndIgnoresAHastySecondPress) {
    startAt(0);
    Object& object = levels().object().addChild("Menu");
    auto& menu = object.add<MainMenu_Script>();
    menu.SoundImg = find<Image>();
    // Gives the freshly added component its first frames, so that it has set itself up before its
    // methods are called.
    frames(2);
    EXPECT_EQ(settings::getInt(keys::sound), 1);
    menu.ToggleSound();
    EXPECT_EQ(settings::getInt(keys::sound), 0);
    menu.Show_Settings_Buttons();
    // Had this second call counted, the settings would have folded in again and the stored value
    // would be 0. After 0.4 s the next press is accepted.
    menu.Show_Settings_Buttons();
    EXPECT_EQ(settings::getInt(keys::settingsOut), 1);
    wait(0.4);
    menu.Show_Settings_Buttons();
    EXPECT_EQ(settings::getInt(keys::settingsOut), 0);
}

TEST_F(VudadAzaror, TheLevelSelectionPausesPlayPopsItsButtonsInAndPicksALevel) {
    startAt(0);
    // Added inactive, so that its fields can be filled in before the panel wakes for the first
    // time.
    Object& panel = levels().object().addChild("LevelSelection").setActive(false);
    auto& selection = panel.add<LevelSelectionScript>();
    selection.Level_Content = panel.addChild("Grid");
    for (int i = 0; i < levelCount; ++i) selection.Level_Content->addChild("Level");
    const Object& lastButton = *selection.Level_Content->children().back();
    // The selection borrows the shop's scroll view, so the shop is opened just long enough to find
    // one and left again with Play.
    press("Shop");
    selection.scrollView = find<ScrollView>();
    press("Play");
    // Shared with the subscriber, because the subscription is not removed at the end of the test
    // and must not refer to a dead local.
    const auto pauses = std::make_shared<std::vector<bool>>();
    events->OnGamePaused.subscribe([pauses](bool paused) { pauses->push_back(paused); });

    panel.setActive(true);
    EXPECT_EQ(settings::getInt(keys::levelListShown), 1);
    EXPECT_THAT(loopsPlaying(), ElementsAre("ShopBgSound"));
    wait(1);
    // The buttons appear one after another: after one second the last is still almost invisible,
    // and by 2.2 s it has reached its full scale of 0.9.
    EXPECT_LT(lastButton.scale().x, 0.1f);
    wait(1.2);
    EXPECT_FLOAT_EQ(lastButton.scale().x, 0.9f);
    panel.setActive(false);
    // Opening the panel pauses once and closing it resumes once; a doubled event would make the
    // list longer and fail here.
    EXPECT_THAT(*pauses, ElementsAre(true, false));

    const auto leaves = std::make_shared<bool>(false);
    events->OnSceneLoaded.subscribe([leaves] { *leaves = true; });
    selection.SelectLevel(12);
    EXPECT_EQ(*VudadAzarorLevelManager::currentLevel, 12);
    EXPECT_TRUE(*leaves);
}

TEST_F(VudadAzaror, AFlickAcrossACharacterFailsAndTheRetryBringsAHintBubble) {
    startAt(3);
    strokeAway();
    ASSERT_TRUE(hand().isLevelFailed);
    press("Retry");
    waitForLoad();
    wait(0.5);
    EXPECT_EQ(settings::getInt(keys::position), 3);
    EXPECT_NE(findObject("HintBubble"), nullptr);
    // After a lost round only the offer appears. The hint itself must wait until the button is
    // pressed and the rewarded advertisement has run.
    EXPECT_EQ(findObject("Hint"), nullptr);
    press("HintButton");
    EXPECT_TRUE(waitUntil([] { return findObject("Hint") != nullptr; }));
    EXPECT_THAT(record.placements("rewarded"), Contains("VozazErediz_Hint3"));
}

// Retry reloads the level after a short pause: a quick second tap in that pause is part of the same choice.
TEST_F(VudadAzaror, RetryTappedTwiceInQuickSuccessionReloadsOnce) {
    // An interstitial is due at once, so that a second reload would ask for one of its own.
    remote("InterTimeVozazEredizFirstAds", "0");
    remote("InterTimeVozazErediz", "0");
    // A gap of frames, or none for one tap; `away` sends the game to the background within the pause before the
    // reload, so that the pause, which runs on the game's time, outlasts any hold on the screen's own clock.
    const auto retry = [&](std::optional<int> gap, bool away = false) {
        startAt(3);
        strokeAway();
        const Spot button(waitFor("Retry"));
        // Past the moment in which the panel's own arrival keeps presses off it.
        wait(1);
        // Cleared only now, so that the start of the level and the lost round stay out of what is
        // compared.
        record.clear();
        if (away) {
            tap(button);
            background();
            wait(1);
            foreground();
            // Back in the game, a frame passes before a finger counts again, well within the pause.
            frames(2);
            land(button);
            up();
        } else if (gap) {
            fumble(*this, button, *gap);
        } else {
            tap(button);
        }
        wait(1.5);
        // The revenue that an advertisement reports builds up over the launches, so its events are left out.
        return std::tuple(record.scenes(), record.placements("interstitial"), record.events("_Start"));
    };
    // A single tap serves as the yardstick, so the test needs no fixed list of scenes or events:
    // each double tap has to leave exactly the same record.
    const auto once = retry(std::nullopt);
    // Two empty records would compare as equal, so the yardstick must contain a scene and an
    // interstitial before it is worth anything.
    ASSERT_FALSE(std::get<0>(once).empty());
    ASSERT_FALSE(std::get<1>(once).empty());
    for (const int gap : {1, 6, 15}) EXPECT_EQ(retry(gap), once) << gap;
    EXPECT_EQ(retry(std::nullopt, true), once) << "sent away in the pause";
}

// The exit panel stops the game's time, and with it the pause before the reload and the fade: the hold that Retry puts
// on the screen must not keep the panel's own answer off it, and once play goes on the level reloads once.
TEST_F(VudadAzaror, TheExitPanelOpenedOnTheWayToTheReloadTakesItsAnswer) {
    for (const int framesAfterRetry : {1, 20}) {
        startAt(3);
        strokeAway();
        const Spot button(waitFor("Retry"));
        wait(1);
        // Counted before the tap, so that a reload that is lost and one that happens twice both
        // show up against the expected single load.
        const int loadsBefore = scenes::entered();
        tap(button);
        // Within the pause, and then within the fade that follows it.
        frames(framesAfterRetry);
        back();
        ASSERT_TRUE(shows("ExitPanal")) << framesAfterRetry;
        // Confirms that time really stands still; otherwise the answer below would prove nothing
        // about a press during a stopped pause or fade.
        ASSERT_EQ(clock::timeScale(), 0) << framesAfterRetry;
        press("ExitNo", 2);
        EXPECT_FALSE(shows("ExitPanal")) << framesAfterRetry;
        waitForLoad();
        wait(1);
        EXPECT_EQ(scenes::entered(), loadsBefore + 1) << framesAfterRetry;
        EXPECT_EQ(settings::getInt(keys::position), 3) << framesAfterRetry;
    }
}

// A player who does not sit through an interstitial closes it by its button, while the game stands still beneath it:
// the one that Retry asks for, and those of the advance after a win.
TEST_F(VudadAzaror, TheInterstitialsOfRetryAndOfTheAdvanceCloseByTheirButton) {
    remote("InterTimeVozazEredizFirstAds", "0");
    remote("InterTimeVozazErediz", "0");
    unattended = false;
    for (const bool win : {false, true}) {
        startAt(win ? 0 : 3);
        if (win) {
            ASSERT_EQ(play(), PlayResult::Won);
        } else {
            strokeAway();
            press("Retry");
        }
        // Off only while the test closes the advertisement itself. It is back on before the load
        // is awaited, so anything that comes up later is sat through by the harness.
        ridesOutAds = false;
        press("CloseAdvertisement", 5);
        EXPECT_TRUE(waitUntil([] { return lifecycle::cover() == nullptr; }, 2)) << win;
        ridesOutAds = true;
        waitForLoad();
        EXPECT_EQ(settings::getInt(keys::position), win ? 1 : 3);
    }
}

TEST_F(VudadAzaror, NoLevelEndsByItselfAndOnlyTheFirstIsWonStraight) {
    for (int position = 0; position < levelCount; ++position) {
        startAt(position);
        // Seven seconds without a touch show that the level neither fails nor completes by itself;
        // the straight reach afterwards may succeed at position 0 alone.
        wait(7);
        ASSERT_FALSE(hand().isLevelFailed || hand().isItemPicked) << "level " << position + 1;
        reachStraightForTarget();
        wait(0.1);
        EXPECT_EQ(hand().isItemPicked, position == 0) << "level " << position + 1;
    }
}

TEST_F(VudadAzaror, ASceneAdvancesOnce) {
    startAt(4);
    // Three ways of leaving the level are called with no frame between them. Only one may count:
    // position 4 has to become 5, not 7.
    levels().ClaimButton();
    levels().NoThanksBtn();
    levels().LoadNextLevelAfterReward();
    waitForLoad();
    EXPECT_EQ(settings::getInt(keys::position), 5);
}

TEST_F(VudadAzaror, FreeCoinsHoldTheWinUntilTheyHaveLanded) {
    startAt(0);
    reachStraightForTarget();
    press("FreeCoins");
    // The longer limit leaves room for the advertisement and the flight of the coins. A plain win
    // pays nothing, so all 125 coins come from this button.
    waitForLoad(60);
    EXPECT_EQ(coinBalance(), 125);
    EXPECT_EQ(settings::getInt(keys::position), 1);
}

TEST_F(VudadAzaror, MusicAndAmbienceDoNotPileUp) {
    startAt(4);
    EXPECT_THAT(loopsPlaying(), Contains("Snoring"));
    press("Skip");
    waitForLoad(60);
    wait(0.5);
    // An exact match, so the snoring of the previous level or a second music track left running
    // would fail it.
    EXPECT_THAT(loopsPlaying(), ElementsAre(testing::StartsWith("BgMusic"), "Skibidi"));
    press("Shop");
    EXPECT_THAT(loopsPlaying(), ElementsAre("ShopBgSound"));
    startAt(0);
    EXPECT_THAT(loopsPlaying(), ElementsAre(testing::StartsWith("BgMusic")));
}

TEST_F(VudadAzaror, LeavingWhileCoinsFlySettlesThemAndUnlocksOutliveTheRun) {
    set(keys::coins, 400);
    startAt(1);
    press("Shop");
    press("Unlock1");
    // The price is not yet taken while the coins are in flight. The reload cuts the flight short
    // and has to settle it: 400 - 125 = 275.
    EXPECT_EQ(coinBalance(), 400);
    scenes::reload();
    wait(0.5);
    EXPECT_EQ(coinBalance(), 275);
    // The reload must not add a second set of coins to the pool that is already there.
    EXPECT_EQ(PersistantCoinPool::instance->coinPool.size(), 10u);

    press("Shop");
    wait(2.5);
    press("Unlock3");
    wait(2);
    // The third skin costs 250, which leaves 275 - 250 = 25. The second is then earned through a
    // reward and leaves the balance alone.
    EXPECT_EQ(coinBalance(), 25);
    press("Unlock2");
    waitFor("the reward", [] { return storedSkin() == 2; }, 60);
    press("Unlock5");
    press("GetCoins");
    waitFor("the coins", [] { return *VudadAzarorCoinsManager::isCoinAnimationON; }, 60);
    // Quits while the earned coins are still flying. The next launch must find them paid in, 25 +
    // 125 = 150, and skin 5 still locked.
    quit();

    launch(sceneName);
    EXPECT_EQ(coinBalance(), 150);
    std::vector<int> unlocked;
    for (const ShopItem& item : ShopData::load().ShopItemData) {
        if (item.UnlockStatus) unlocked.push_back(item.ItemIndex);
    }
    EXPECT_THAT(unlocked, ElementsAre(0, 1, 2, 3));
}

TEST_F(VudadAzaror, TheMeterGrantsNothingBeforeItsNeedleHasMetAHand) {
    startAt(1);
    levels().newHandMeterPanel->setActive(true);
    // Pressed before the needle has met anything, so no advertisement may start. The same button
    // works two seconds later.
    press("Stop");
    EXPECT_EQ(record.ads("rewarded"), 0);
    wait(2);
    press("Stop");
    waitFor("Claim", 60);
    EXPECT_EQ(ShopData::load().ShopItemData.at(storedSkin()).itemStatus, ShopItemStatus::RewardBased);
}

TEST_F(VudadAzaror, ATapOnNoThanksClicksOnceAndMovesOn) {
    startAt(1);
    const int level = loadedLevelNumber();
    levels().newHandMeterPanel->setActive(true);
    wait(1);
    // Drops the sounds made so far. Below, every clip with "click" in its name counts, so a click
    // from a second source would be noticed.
    record.clear();
    press("NoThanks");
    const std::vector<platform::JournalEntry> heard = record.all("sound");
    EXPECT_EQ(std::ranges::count_if(heard,
                                    [](const auto& sound) { return sound["clip"].find("click") != std::string::npos; }),
              1);
    waitForLoad();
    EXPECT_EQ(loadedLevelNumber(), level + 1);
}

TEST_F(VudadAzaror, APositionOutsideTheOrderIsDrawnAfresh) {
    // One value below the range, the first one past its end and one far beyond it; each must give
    // a level from 5 to 19.
    for (const int stored : {-4, levelCount, 2'000'000'000}) {
        startAt(stored);
        EXPECT_THAT(*VudadAzarorLevelManager::currentLevel, testing::AllOf(testing::Ge(5), testing::Le(19)));
    }
    // The game is stopped first, so that the new order is in place before the next launch.
    quit();
    remote("LevelsOrderVozazErediz", R"({"Level":[9,99,7]})");
    startAt(30);
    // The order has three entries, so position 30 lies outside it and ends on the last one, 7.
    // Position 1 names level 99: no level is loaded, yet the Shop button still answers.
    EXPECT_EQ(loadedLevelNumber(), 7);
    startAt(1);
    press("Shop");
    EXPECT_EQ(loadedLevelNumber(), -1);
}

TEST_F(VudadAzaror, AStoredGameCarriesOnWhereItWasLeft) {
    set(keys::shownLevel, 12);
    // Position and shown level are separate counters: 7 and 12 are kept as stored, and one advance
    // takes them to 8 and 13.
    startAt(7);
    wait(1.5);
    EXPECT_EQ(*VudadAzarorLevelManager::currentLevel, 7);
    EXPECT_TRUE(shows("LEVEL 12"));
    EXPECT_EQ(settings::getInt(keys::position), 7);
    EXPECT_EQ(settings::getInt(keys::shownLevel), 12);
    levels().NoThanksBtn();
    waitForLoad();
    EXPECT_EQ(settings::getInt(keys::position), 8);
    EXPECT_EQ(settings::getInt(keys::shownLevel), 13);
}

} // namespace
} // namespace fb::vudad_azaror

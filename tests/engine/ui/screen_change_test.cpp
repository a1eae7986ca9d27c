#include "engine/ui/screen_change.hpp"
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

/// A level whose Skip reloads it with the next level, the new Skip under the same finger.
class ScreenChangeTest : public UiTest {
protected:
    ScreenChangeTest() {
        app.reset();
        app.emplace(LaunchOptions{.beforeFirstScene = [this] {
            scenes::setBuildOrder({"Level"});
            scenes::define("Level", [this](Object& root) {
                Canvas& screen = addCanvas(root, "Canvas");
                addButton(screen, "Skip", {.size = {300, 200}}).onClick([this] {
                    ++level;
                    scenes::reload();
                });
            });
        }});
        frames();
    }

    /// Two taps, the second landing `gap` frames after the first; at 0 both fingers land and lift together.
    void tapTwice(Vec2 point, int gap) {
        input::feed::fingerDown(0, point);
        if (gap == 0) input::feed::fingerDown(1, point);
        frames();
        input::feed::fingerUp(0);
        if (gap == 0) input::feed::fingerUp(1);
        frames();
        if (gap == 0) return;
        frames(gap - 1);
        tap(point);
    }

    int level = 1;
};

TEST_F(ScreenChangeTest, ASecondTapOnASkipThatReloadsTheSceneDoesNothing) {
    for (const int gap : {0, 1, 6, 15}) {
        const int before = level;
        tapTwice(middle, gap);
        frames();
        EXPECT_EQ(level, before + 1) << "with " << gap << " frames between the taps";
        wait(ui::settleSeconds);
    }
    tap(middle);
    EXPECT_EQ(level, 6);
}

TEST_F(ScreenChangeTest, ASecondTapAfterASlowPressOnSkipDoesNothing) {
    // The press that brought the change landed well before its lift began it.
    input::feed::fingerDown(0, middle);
    frames();
    wait(0.6);
    input::feed::fingerUp(0);
    frames(3);
    ASSERT_EQ(level, 2);
    input::feed::fingerDown(0, middle);
    frames();
    input::feed::fingerUp(0);
    frames();
    EXPECT_EQ(level, 2);
}

TEST_F(ScreenChangeTest, AFingerThatLandsAsANewSceneComesInIsNeverTheGames) {
    const Vec2 playArea = middle + Vec2{0, 600};
    tap(middle);
    ASSERT_EQ(level, 2);
    down(playArea);
    EXPECT_TRUE(input::touches().empty());
    // Held past the moment, it stays nobody's up to its lift.
    wait(ui::settleSeconds);
    EXPECT_TRUE(input::touches().empty());
    up();

    down(playArea);
    EXPECT_EQ(input::touches().size(), 1U);
    up();
}

TEST_F(ScreenChangeTest, WhatAClickPutsUnderTheFingerTakesPressesOnlyOnceTheScreenHasSettled) {
    Canvas& screen = addCanvas(scene(), "Overlay");
    Object& offer = addBox(screen, "Offer");
    button(offer, "No thanks");
    Object& gameOver = addBox(screen, "GameOver");
    button(gameOver, "Home");
    gameOver.setActive(false);
    findObject("No thanks")->require<Button>().onClick([&] {
        offer.setActive(false);
        gameOver.setActive(true);
    });

    tap(middle);
    EXPECT_THAT(told(), ElementsAre("No thanks"));
    wait(ui::settleSeconds - 2 * frameLength);
    tap(middle);
    EXPECT_THAT(told(), IsEmpty());
    wait(ui::settleSeconds);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("Home"));
}

TEST_F(ScreenChangeTest, AButtonThatChangesNothingTakesTenPressesASecond) {
    Canvas& screen = addCanvas(scene(), "Overlay");
    button(screen, "Hop");
    for (int press = 0; press < 10; ++press) {
        tap(middle);
        frames(4);
    }
    EXPECT_EQ(told().size(), 10U);
}

TEST_F(ScreenChangeTest, AQuickSecondChoiceOnANeighbourThatWasThereIsTaken) {
    Canvas& screen = addCanvas(scene(), "Overlay");
    button(screen, "Left", {.at = {-100, 0}, .size = {200, 200}});
    button(screen, "Right", {.at = {100, 0}, .size = {200, 200}});
    for (const float edge : {-5.f, 5.f}) {
        wait(ui::settleSeconds);
        tap(middle - Vec2{edge, 0});
        frames(4);
        tap(middle + Vec2{edge, 0});
        EXPECT_THAT(told(), ElementsAre(edge < 0 ? "Right" : "Left", edge < 0 ? "Left" : "Right"));
    }
}

TEST_F(ScreenChangeTest, APanelThatPopsInTakesNoPressUntilItHasSettled) {
    Canvas& screen = addCanvas(scene(), "Overlay");
    button(screen, "Play");
    Object& panel = addBox(screen, "Panel");
    button(panel, "Close");
    panel.setActive(false);
    wait(ui::settleSeconds);

    panel.setActive(true);
    ui::changeScreenFor(0.2, &panel);
    tap(middle);
    EXPECT_TRUE(ui::screenChanging());
    // The tap takes two frames, and the next lands one before the screen has settled.
    wait(0.2 + ui::settleSeconds - 4 * frameLength);
    EXPECT_FALSE(ui::screenChanging());
    tap(middle);
    EXPECT_THAT(told(), IsEmpty());
    frames(2);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("Close"));

    ui::beginScreenChange(panel);
    tap(middle);
    EXPECT_THAT(told(), IsEmpty());
    ui::endScreenChange(panel);
    wait(ui::settleSeconds);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("Close"));
}

TEST_F(ScreenChangeTest, ThePlayBeneathAPanelThatClosedIsNotTouchedByTheSecondTap) {
    Canvas& screen = addCanvas(scene(), "Overlay");
    Object& gameOver = addBox(screen, "GameOver");
    Button& menu = button(gameOver, "Menu", {.at = {0, 500}, .size = {200, 200}});
    menu.onClick([&] { gameOver.setActive(false); });
    wait(ui::settleSeconds);
    const std::optional<Rect> shown = ui::visibleRect(menu.object());
    ASSERT_TRUE(shown);
    const Vec2 spot = shown.value_or(Rect{}).centre();
    const Vec2 elsewhere = spot + Vec2{300, 0};

    tap(spot);
    ASSERT_FALSE(gameOver.isActive());
    // Where the button was, the play beneath is what the click put there; elsewhere it was there all along.
    down(spot);
    EXPECT_TRUE(input::touches().empty());
    up();
    down(elsewhere);
    EXPECT_EQ(input::touches().size(), 1U);
    up();
    wait(ui::settleSeconds);
    down(spot);
    EXPECT_EQ(input::touches().size(), 1U);
    up();
}

TEST_F(ScreenChangeTest, AChangeWhoseOwnerIsHiddenBeforeItEndsHoldsNoPressBack) {
    Canvas& screen = addCanvas(scene(), "Overlay");
    button(screen, "Play");
    Object& panel = addBox(screen, "Panel");
    wait(ui::settleSeconds);

    // A panel that starts closing and is then switched off by another hand never ends its change itself.
    ui::beginScreenChange(panel);
    panel.setActive(false);
    wait(ui::settleSeconds);
    EXPECT_FALSE(ui::screenChanging());
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("Play"));

    // Nor does it come back with the panel.
    panel.setActive(true);
    EXPECT_FALSE(ui::screenChanging());
}

} // namespace
} // namespace fb

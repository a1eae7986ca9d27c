#include "engine/core/clock.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/input/claims.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/top_layer.hpp"
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

/// Writes down what the game sees of the fingers, in its fixed steps and in its updates.
class Watcher : public Component {
public:
    std::vector<std::string> seen;
    int pressesSeen = 0;

private:
    void fixedUpdate() override { look("fixed"); }
    void update() override {
        look("update");
        if (input::pressed()) ++pressesSeen;
    }
    void look(const char* where) {
        for (const input::Touch& touch : input::touches()) {
            seen.push_back(fmt::format("{} {}", where, phaseName(touch.phase)));
        }
    }
    static const char* phaseName(input::Phase phase) {
        switch (phase) {
        case input::Phase::Began: return "began";
        case input::Phase::Moved: return "moved";
        case input::Phase::Stationary: return "held";
        case input::Phase::Ended: return "ended";
        case input::Phase::Cancelled: return "cancelled";
        }
        return "?";
    }
};

struct LayerTest : UiTest {
    LayerTest() {
        auto& events = addBlocker(canvas, "Board", colors::white, fillParent()).object().add<PointerEvents>();
        events.down.subscribe(note("board down"));
        events.clicked.subscribe(note("board click"));
    }

    /// A layer above the game, as the shell builds one: a canvas on top, and a backdrop or a strip on it.
    Object& addLayer(const Place& place, bool shown) {
        Canvas& top = addCanvas(scene(), "Top", {.order = 100});
        Object& shield = addBlocker(top, "Shield", colors::black.withAlpha(0.5f), place).object();
        shield.add<TopLayer>();
        addButton(shield, "Ok", {.size = {200, 200}}).onClick(note("ok"));
        return shield.setActive(shown);
    }

    std::vector<std::string> seen() { return std::exchange(watcher.seen, {}); }

    Watcher& watcher = scene().addChild("Game").add<Watcher>();
};

TEST_F(LayerTest, ATouchThatBeginsOnALayerIsNeverTheGamesFromPressToLift) {
    addLayer(fillParent(), true);
    const Vec2 before = input::position();
    down(middle);
    slide(middle + Vec2{300, 300}, 6);
    slide(middle, 6);
    up();
    EXPECT_THAT(seen(), IsEmpty());
    EXPECT_EQ(watcher.pressesSeen, 0);
    EXPECT_EQ(input::position(), before);
    EXPECT_THAT(told(), ElementsAre("ok"));

    // Off the layer's button, over its backdrop: the same.
    tap({100, 100});
    EXPECT_THAT(seen(), IsEmpty());
    EXPECT_THAT(told(), IsEmpty());
    // The readers that must see every finger still do.
    input::feed::fingerDown(0, {100, 100});
    frames();
    EXPECT_EQ(input::allTouches().size(), 1);
    EXPECT_TRUE(input::touches().empty() && !input::pointer());
    up();
}

// A click that puts a cover over the game at once (a rewarded advertisement that a tap asks for) leaves the game's
// frames standing at the frame of that click, for as long as the cover stays: the cover's own button takes its click
// all the same, and the next, once the cover has gone.
TEST_F(LayerTest, ACoverThatAClickBringsAtOnceTakesTheClickOnItsButton) {
    Object& cover = addLayer(fillParent(), false);
    cover.getInChildren<Button>()->onClick([&cover] { cover.setActive(false); });
    Button& unlock = button(canvas, "Unlock", {.at = {0, 600}, .size = {200, 200}});
    unlock.onClick([&cover] {
        cover.setActive(true);
        lifecycle::suspendUnder(cover);
    });
    const std::optional<Rect> shown = ui::visibleRect(unlock.object());
    if (!shown) FAIL() << "the button is not on the screen";
    const Vec2 unlockAt = shown->centre();
    for (int round = 0; round < 2; ++round) {
        tap(unlockAt);
        ASSERT_EQ(lifecycle::cover(), &cover) << round;
        wait(1);
        tap(middle);
        EXPECT_EQ(lifecycle::cover(), nullptr) << round;
        EXPECT_THAT(told(), ElementsAre("Unlock", "ok")) << round;
        wait(1);
    }
}

// Over a game that stands still and holds its own change (a Retry whose interstitial comes before its fade, Back in a
// fade), a layer takes its presses, but not those that land on it just after it came: a double tap on what brought it,
// or a finger that was on its way as it opened, is not an answer.
TEST_F(LayerTest, ALayerOverAStalledChangeTakesNoPressThatItsComingPutUnderTheFinger) {
    Object& fader = scene().addChild("Fader");
    Object& layer = addLayer(fillParent(), false);
    // A layer of its own: the cover, shown again, would suspend the game rather than stop its time.
    Object& panel = addLayer(fillParent(), false);
    for (Object* shown : {&layer, &panel}) {
        shown->getInChildren<Button>()->onClick([shown] { shown->setActive(false); });
    }
    struct Case {
        const char* how;
        Object& layer;
        std::function<void()> bring;
    };
    Button& retry = button(canvas, "Retry");
    retry.onClick([&] {
        ui::beginScreenChange(fader);
        layer.setActive(true);
        lifecycle::suspendUnder(layer);
    });
    const std::vector<Case> cases{
        {"a cover that a click brings", layer, [this] { tap(middle); }},
        {"a panel that opens over stopped time", panel,
         [&] {
             retry.object().setActive(false);
             ui::beginScreenChange(fader);
             clock::setTimeScale(0);
             panel.setActive(true);
             ui::changeScreenFor(0.2, &panel);
             wait(0.2);
             ASSERT_EQ(lifecycle::cover(), nullptr);
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.how);
        one.bring();
        ASSERT_TRUE(one.layer.isActive());
        wait(0.1);
        tap(middle);
        EXPECT_TRUE(one.layer.isActive());
        wait(ui::settleSeconds);
        tap(middle);
        EXPECT_FALSE(one.layer.isActive());
        EXPECT_EQ(lifecycle::cover(), nullptr);
        told();
        ui::endScreenChange(fader);
        clock::setTimeScale(1);
        wait(1);
    }
}

// Over a stalled change, a button of a layer that stays where it was (a Retry that finds the internet still away)
// takes a quick second tap as it took the first.
TEST_F(LayerTest, AButtonThatStaysOnALayerOverAStalledChangeTakesEveryTap) {
    Object& fader = scene().addChild("Fader");
    Object& layer = addLayer(fillParent(), false);
    ui::beginScreenChange(fader);
    layer.setActive(true);
    lifecycle::suspendUnder(layer);
    wait(1);
    tap(middle);
    wait(0.1);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("ok", "ok"));
    layer.setActive(false);
    ui::endScreenChange(fader);
}

TEST_F(LayerTest, AFingerHeldOnTheGameIsCancelledOnceWhenALayerComes) {
    Object& layer = addLayer(fillParent(), false);
    down(middle);
    move(middle + Vec2{40, 0});
    EXPECT_THAT(seen(), testing::Contains("update began"));
    EXPECT_THAT(told(), ElementsAre("board down"));

    layer.setActive(true);
    frames();
    EXPECT_THAT(seen(), testing::Each(testing::HasSubstr("cancelled")));
    frames();
    EXPECT_TRUE(input::touches().empty() && !input::released());
    move(middle);
    up();
    EXPECT_THAT(seen(), IsEmpty());
    // Neither the board nor the layer's button under the finger takes it as a click.
    EXPECT_THAT(told(), IsEmpty());

    // The next touch is the layer's, and the one after it the game's again.
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("ok"));
    layer.setActive(false);
    // The board lay under the layer's button that was just clicked, and takes the finger once the screen has settled.
    wait(ui::settleSeconds);
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("board down", "board click"));
    EXPECT_EQ(watcher.pressesSeen, 2);
}

TEST_F(LayerTest, AFingerOfTheGamesThatSlidesUnderALayerOrBesideOneThatComesStaysTheGames) {
    const Place strip{.size = {0, 200}, .anchor = {{0, 1}, {1, 1}}, .pivot = {0.5f, 1}};
    addLayer(strip, true);
    down(middle);
    slide({540, 1880}, 8);
    EXPECT_TRUE(input::held());
    const Place bottom{.size = {0, 200}, .anchor = {{0, 0}, {1, 0}}, .pivot = {0.5f, 0}};
    addLayer(bottom, false).setActive(true);
    slide(middle, 8);
    up();
    const std::vector<std::string> all = seen();
    EXPECT_THAT(all, testing::Contains("update ended"));
    EXPECT_THAT(all, testing::Not(testing::Contains(testing::HasSubstr("cancelled"))));
    EXPECT_THAT(told(), ElementsAre("board down", "board click"));
}

TEST_F(LayerTest, ALayerThatGoesWhileItsFingerIsDownKeepsItToItsLift) {
    Object& layer = addLayer(fillParent(), true);
    const Vec2 onBackdrop{100, 100};
    down(onBackdrop);
    layer.setActive(false);
    slide(middle, 6);
    up();
    EXPECT_THAT(seen(), IsEmpty());
    EXPECT_EQ(watcher.pressesSeen, 0);
    EXPECT_THAT(told(), IsEmpty());
    tap(middle);
    EXPECT_THAT(told(), ElementsAre("board down", "board click"));
}

TEST_F(LayerTest, EachFingerIsOwnedApartAndTheGamesPointerIsItsOwnFinger) {
    const Place strip{.size = {0, 200}, .anchor = {{0, 0}, {1, 0}}, .pivot = {0.5f, 0}};
    addLayer(strip, true);
    const Vec2 onStrip{100, 100};
    const auto fingersSeen = [] {
        std::vector<int> fingers;
        for (const input::Touch& touch : input::touches()) fingers.push_back(touch.finger);
        return fingers;
    };

    // The game's finger first, then one on the layer.
    down(middle);
    input::feed::fingerDown(1, onStrip);
    frames();
    EXPECT_THAT(fingersSeen(), ElementsAre(0));
    EXPECT_EQ(input::allTouches().size(), 2);
    input::feed::fingerUp(1);
    frames();
    up();
    EXPECT_THAT(told(), ElementsAre("board down", "board click"));

    // The layer's finger first: the game's pointer is the one that lands on the game after it.
    input::feed::fingerDown(1, onStrip);
    frames();
    EXPECT_FALSE(input::pointer());
    down(middle);
    EXPECT_TRUE(input::pressed());
    EXPECT_EQ(input::pointer()->finger, 0);
    EXPECT_THAT(fingersSeen(), ElementsAre(0));
    up();
    input::feed::fingerUp(1);
    frames();
    EXPECT_THAT(told(), ElementsAre("board down", "board click"));
}

TEST_F(LayerTest, CollidersBeneathALayerHearNothingOfItsTouches) {
    addCamera(scene());
    auto& disc = addCircleCollider(scene().addChild("Disc"), 3).object().add<TouchEvents>();
    disc.down.subscribe(note("disc down"));
    disc.clicked.subscribe(note("disc click"));
    Object& layer = addLayer(fillParent(), true);
    tap({540, 1260});
    EXPECT_THAT(told(), IsEmpty());

    // A press on the disc that a layer comes over ends without a click.
    layer.setActive(false);
    down({540, 1260});
    EXPECT_THAT(told(), ElementsAre("board down", "disc down"));
    layer.setActive(true);
    frames();
    up();
    EXPECT_THAT(told(), IsEmpty());
}

} // namespace
} // namespace fb

#include "engine/animation/animator.hpp"
#include "engine/engine_test.hpp"
#include "engine/host/surface.hpp"
#include "engine/input/feed.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/render/system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"

#include <limits>
#include <utility>

namespace fb {
namespace {

/// A screen made of the kit's pieces, as a game would put them together: a header, a score, a board of slabs, a
/// row of buttons and a result panel. Its pictures are left beside the test, as "kit_screen.png" and
/// "kit_panel.png", to be looked at.
class KitTest : public EngineTest {
protected:
    static constexpr Int2 frameSize{540, 960};

    static void SetUpTestSuite() { surface.emplace(Surface::Kind::Offscreen, "Kit"); }
    static void TearDownTestSuite() { surface.reset(); }

    KitTest() {
        addCamera(scene(), {.background = kit::ink.main});
        addBackdrop(scene(), kit::ink.light, kit::ink.main);
        canvas = &addCanvas(scene(), "Hud");

        kit::button(*canvas, "Home", {.at = {110, -110}, .size = kit::squareButton, .anchor = anchor::topLeft},
                    {.icon = "kit/home", .hue = kit::violet});
        kit::pill(*canvas, "Score", kit::grouped(1260), kit::topCentre, {.icon = "kit/crown"});
        kit::label(*canvas, "Title", "Fiddlebox", {.at = {0, 640}, .size = {900, 140}}, {.size = 110});

        Object& board = kit::slab(*canvas, "Board", {.at = {0, 180}, .size = {860, 620}}, kit::ink);
        for (int cell = 0; cell < 12; ++cell) {
            const Vec2 at{-315 + (cell % 4) * 210, 150 - (cell / 4) * 150};
            kit::slab(board, fmt::format("Cell{}", cell), {.at = at, .size = {190, 130}},
                      kit::brightHues[cell % kit::brightHues.size()]);
        }

        const std::array hues{kit::sky, kit::violet, kit::mint};
        const std::array icons{"kit/replay", "kit/play", "kit/sound"};
        for (int i = 0; i < 3; ++i) {
            kit::button(*canvas, fmt::format("Tool{}", i),
                        {.at = {-200.f + i * 200.f, -380}, .size = kit::squareButton},
                        {.icon = icons[i], .hue = hues[i]});
        }
        Object& bar = kit::bar(*canvas, "Progress", {.at = {0, -580}, .size = {700, 60}}).object();
        bar.get<kit::Bar>()->setFillAmount(0.6f);

        kit::hand(*canvas, {.path = {{230, -420}}, .caption = "Tap to play", .captionAt = {0, -720}});

        auto panel = kit::panel(*canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy", .startsShown = true});
        panel.bigNumber("386");
        panel.caption("Best 1,204");
        panel.button("Continue", {.label = "Continue", .icon = "kit/video"});
        panel.textButton("NoThanks", "No thanks");
        panelObject = panel.object();
    }

    render::FrameStats draw() {
        const render::FrameStats stats = render::drawFrame(frameSize.x, frameSize.y);
        shot = render::screenshot();
        return stats;
    }

    static inline std::optional<Surface> surface;
    Canvas* canvas = nullptr;
    Ref<Object> panelObject;
    render::Screenshot shot;
};

TEST(Grouped, PutsACommaBetweenThousands) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-999, "-999"},
        {-100000, "-100,000"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(kit::grouped(number), text) << number;
}

TEST_F(KitTest, AScreenOfItsPiecesIsDrawnInFewCallsAndEveryTextFits) {
    panelObject->setActive(false);
    frames();
    // The pieces share a few atlas pages and the font, so that a whole screen costs a handful of calls.
    EXPECT_LE(draw().drawCalls, 12);
    shot.savePng("kit_screen.png");
    panelObject->setActive(true);
    wait(1);
    EXPECT_LE(draw().drawCalls, 12);
    shot.savePng("kit_panel.png");

    // Each text stays inside its rectangle, and none has to shrink below a readable size to do so.
    for (Text* text : scenes::root().allInChildren<Text>()) {
        SCOPED_TRACE(text->object().name() + ": " + text->text());
        const Vec2 room = text->object().rect().size();
        const TextLayout& layout = text->layout();
        EXPECT_LE(layout.size().x, room.x + 1);
        EXPECT_LE(layout.size().y, room.y + 1);
        EXPECT_GE(layout.fontSize(), 32);
    }
}

TEST_F(KitTest, WithTimeStoppedThePanelPopsInAndItsButtonClicksButTheCoveredOneDoesNot) {
    int clicks = 0;
    kit::clicked->subscribe([&] { ++clicks; });
    int continued = 0;
    findObject("Continue")->get<Button>()->onClick([&] { ++continued; });
    int homes = 0;
    findObject("Home")->get<Button>()->onClick([&] { ++homes; });
    panelObject->setActive(false);
    frames();
    clock::setTimeScale(0);
    panelObject->setActive(true);
    wait(1);
    EXPECT_NEAR(distance(findObject("Continue")->worldScale(), Vec3{1}), 0, 1e-3);

    const auto tapOn = [&](const char* name) {
        const Vec2 at{findObject(name)->position()};
        input::feed::fingerDown(0, at);
        frames();
        input::feed::fingerUp(0);
        frames(30);
    };
    tapOn("Continue");
    tapOn("Home");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(homes, 0);

    panelObject->setActive(false);
    tapOn("Home");
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(clicks, 2);
}

// However its game takes a panel away (shrinks it, or fades it with a clip of its own that first holds still), a
// quick second tap on the button that closed it does nothing while it goes; once it has gone, the screen beneath
// takes presses again.
TEST_F(KitTest, APanelOnItsWayOutTakesNoSecondTap) {
    panelObject->add<Animator>().addState(
        Clip("Out").alpha(panelObject->require<CanvasGroup>(), {{0.15f, 1}, {0.5f, 0}}));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"shrunk", [&] { tween::scale(panelObject, 0.f, 0.5f).onComplete(panelObject, &Object::setActive, false); }},
        {"faded", [&] { panelObject->require<Animator>().play("Out"); }},
    };
    const auto tapOn = [&](const char* name, int framesAfter) {
        const Vec2 at{findObject(name)->position()};
        input::feed::fingerDown(0, at);
        frames();
        input::feed::fingerUp(0);
        frames(framesAfter);
    };
    for (const auto& [way, takeAway] : ways) {
        panelObject->setActive(true).setScale(1);
        wait(1);
        int continued = 0;
        findObject("Continue")->get<Button>()->clicked.clear();
        findObject("Continue")->get<Button>()->onClick([&] {
            ++continued;
            takeAway();
        });
        int homes = 0;
        findObject("Home")->get<Button>()->clicked.clear();
        findObject("Home")->get<Button>()->onClick([&] { ++homes; });
        tapOn("Continue", 6);
        tapOn("Continue", 1);
        wait(0.6);
        panelObject->setActive(false);
        EXPECT_EQ(continued, 1) << way;
        wait(0.4);
        tapOn("Home", 1);
        EXPECT_EQ(homes, 1) << way;
    }
}

// A panel that its game keeps in motion while it is open (a pulse, a breath of its card, an idle clip that fades it in
// and out) is not on its way anywhere: its buttons take presses once it has opened.
TEST_F(KitTest, APanelThatKeepsPulsingTakesPresses) {
    Object& card = *findObject("Card");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"pulsed", [&] { tween::scale(panelObject, 1.05f, 0.5f).loops(tween::forever, Loop::Yoyo); }},
        {"breathing", [&] { kit::breathe(card, 0.03f); }},
        {"glowing",
         [&] {
             panelObject->getOrAdd<Animator>().addState(
                 Clip("Glow").alpha(panelObject->require<CanvasGroup>(), {{0, 1}, {0.5f, 0.8f}, {1, 1}}).loop());
         }},
    };
    for (const auto& [way, keepMoving] : ways) {
        panelObject->setActive(false);
        frames();
        keepMoving();
        panelObject->setActive(true);
        wait(2);
        int continued = 0;
        findObject("Continue")->get<Button>()->clicked.clear();
        findObject("Continue")->get<Button>()->onClick([&] { ++continued; });
        const Vec2 at{findObject("Continue")->position()};
        input::feed::fingerDown(0, at);
        frames();
        input::feed::fingerUp(0);
        frames();
        EXPECT_EQ(continued, 1) << way;
        tween::killOnly(panelObject);
        tween::killOnly(card);
    }
}

TEST_F(KitTest, ConfettiFallsBehindTheCardOfAPanelThatOpensWithItAndOverTheScreenOtherwise) {
    const auto confetti = [] {
        std::vector<Object*> sides;
        for (ParticleSystem* particles : scenes::root().allInChildren<ParticleSystem>()) {
            if (particles->object().name() == "Confetti") sides.push_back(&particles->object());
        }
        return sides;
    };
    const auto leftAndRight = [](std::vector<Object*> sides) {
        ASSERT_EQ(sides.size(), 2u);
        std::ranges::sort(sides, {}, [](Object* side) { return ui::screenPosition(*side).x; });
        EXPECT_NEAR(distance(ui::screenPosition(*sides[0]), {0, screen::height() * 0.35f}), 0, 1);
        EXPECT_NEAR(distance(ui::screenPosition(*sides[1]), {screen::width(), screen::height() * 0.35f}), 0, 1);
    };

    panelObject->setActive(false);
    frames();
    kit::celebrate();
    frames();
    leftAndRight(confetti());
    for (Object* side : confetti()) EXPECT_NE(side->parent(), panelObject.get());
    wait(3);
    EXPECT_TRUE(confetti().empty());

    // The panel opens in the same frame, after the call, as a game's result panel does.
    kit::celebrate();
    panelObject->setActive(true);
    frames();
    const std::vector<Object*> behind = confetti();
    leftAndRight(behind);
    for (Object* side : behind) {
        EXPECT_EQ(side->parent(), panelObject.get());
        EXPECT_LT(side->siblingIndex(), panelObject->child("Card").siblingIndex());
        EXPECT_FALSE(side->require<ParticleSystem>().particles().empty());
    }
}

} // namespace
} // namespace fb

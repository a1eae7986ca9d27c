/*
 * Builds the panels that open over the board and ties their buttons to the code that answers them.
 * Each builder makes a `kit::Panel`, fills its rows and then either attaches a popup component
 * through `addPopup` or hands the panel to `UiManager`. References that the managers need later,
 * such as day buttons, map rows and tutorial pictures, are stored in their public fields on the
 * way. Buttons are mostly created before the popup, because the popup's animator wants the main
 * button, and their click handlers are added once the popup exists.
 */
#include "games/line_puzzles/vir_evuv/panels.hpp"

#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/daily_challenges.hpp"
#include "games/line_puzzles/vir_evuv/hint.hpp"
#include "games/line_puzzles/vir_evuv/level_map.hpp"
#include "games/line_puzzles/vir_evuv/levels.hpp"
#include "games/line_puzzles/vir_evuv/popups.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "games/line_puzzles/vir_evuv/theme.hpp"
#include "kit/kit.hpp"
#include "shell/ui/button_animations.hpp"

namespace fb::vir_evuv {
namespace {

using Daily = DailyChallengeManager;
using Map = LevelSelectionManager;

/// A panel that is scaled as a whole. Its shield is so large that it covers the screen while the card is still tiny.
kit::Panel scalingPanel(Canvas& canvas, const char* name, const kit::PanelLook& look) {
    auto panel = kit::panel(canvas, name, look);
    // The negative inset pushes each edge 10,000 units beyond the parent. At a scale of 0.1 that
    // still leaves 1,000 units on every side.
    panel.object().rect().setPlace(fillParent(-10'000));
    return panel;
}

// Puts the popup and its animator on the panel's own object and gives both what they need to open
// and close. Without a main button the animator's list holds one null entry, as for the rating
// prompt.
template <class Popup>
Popup& addPopup(kit::Panel& panel, ObjectArg mainButton = {}) {
    auto& popup = panel.object().add<Popup>();
    popup.panelUI = panel.card();
    popup.myAnimatorScript = panel.object().add<ButtonAnimator>();
    popup.myAnimatorScript->buttons = {mainButton.get()};
    popup.myAnimatorScript->duration = 0.3f;
    return popup;
}

Button& addDayButton(Object& grid, int day) {
    constexpr int columns = 4;
    const Vec2 size{172, 220};
    // Rows run downwards from height 1, and each is centred by the number of tiles it really
    // holds. A full row has its columns at -1.5, -0.5, 0.5 and 1.5, while a last row of three has
    // them at -1, 0 and 1. One step is the tile plus a gap of 26, so 198 across and 246 down.
    const int row = day / columns;
    const int inRow = std::min(columns, Daily::totalDays - row * columns);
    const Vec2 cell{static_cast<float>(day % columns) - static_cast<float>(inRow - 1) / 2, static_cast<float>(1 - row)};
    Object& tile = addBox(grid, fmt::format("Day {}", day + 1), {.at = cell * (size + 26.f), .size = size});

    // The three faces lie on top of each other at the full size of the tile. Their names are the
    // keys by which a state can be picked later, so they must stay those of
    // `DailyChallengeManager`.
    const auto addFace = [&](const char* name, const kit::Hue& hue, const Sprite& picture) {
        Object& face = kit::slab(tile, name, {.size = size}, hue);
        kit::icon(face, "Icon", picture, {.at = {0, -26}, .size = {84, 84}});
    };
    addFace(Daily::buttonNameUnplayed, kit::amber, "kit/play");
    addFace(Daily::buttonNamePlayed, kit::mint, "kit/check");
    addFace(Daily::lockedHudName, kit::ink, "kit/lock");
    // The frame reaches 11 units beyond the tile, so it shows around whichever face is visible.
    addImage(tile, Daily::outlineName, "kit/frame", fillParent(-11), {.color = kit::coral.main});
    kit::label(tile, "Label", tile.name(), {.at = {0, 58}, .size = {156, 56}}, {.size = 44});
    return kit::pressable(tile, true);
}

void addRatePopUp(Canvas& canvas) {
    auto panel = kit::panel(canvas, "RatePopUp", {.title = "Having fun?", .hue = kit::amber});
    panel.paragraph("How many stars\nwould you give us?");
    auto& popup = addPopup<RatePopUp>(panel);
    Object& row = panel.row("Stars", 140);
    for (int stars = 1; stars <= 5; ++stars) {
        // Star 3 is the middle one: the five stand at -288, -144, 0, 144 and 288.
        const Place place{.at = {144.f * static_cast<float>(stars - 3), 0}, .size = {128, 128}};
        Image& socket = kit::icon(row, fmt::format("Star {}", stars), "kit/star", place);
        socket.setColor(kit::ink.main.withAlpha(0.2f));
        // Each socket is a faint star that stays, with a bright one of the same size on top. The
        // bright ones must be added from left to right, since `lightStars` lights the first ones
        // in the list.
        popup.rateBtns.emplace_back(kit::icon(socket, "Lit", "kit/star", fillParent()));
        kit::pressable(socket, true).onClick(popup, &RatePopUp::RateBtn, stars);
    }
    panel.closeButton().onClick(popup, &RatePopUp::CrossBtn);
}

void addHintPopUp(Canvas& canvas) {
    auto panel = kit::panel(canvas, "HintPopUp", {.title = "Stuck?", .icon = "kit/bulb", .hue = kit::sky});
    // The button comes before its popup because `addPopup` passes it to the animator, and its
    // handler comes after because it needs the popup.
    Button& show = panel.button("GetHint", {.label = "Show the way"});
    auto& popup = addPopup<HintPopUp>(panel, show);
    show.onClick(popup, &HintPopUp::WatchAdToGetHint);
    panel.closeButton().onClick(popup, &HintPopUp::close);
}

void addCantDrawPopUp(Canvas& canvas) {
    auto panel = kit::panel(canvas, "CantDrawPopUp", {.title = "Oops!", .icon = "vir_evuv/cross"});
    panel.paragraph("No line may be drawn twice.", 1);
    Button& okay = panel.button("Okay", {.label = "OK"});
    okay.onClick(addPopup<CantDrawPopUp>(panel, okay), &CantDrawPopUp::close);
}

void addOutOfLivesPanel(Canvas& canvas) {
    auto panel = kit::panel(canvas, "OutOfLivesPanel", {.title = "Out of lives", .icon = "kit/heart"});
    Button& refill = panel.button("Refill", {.label = "Get 5 lives"});
    auto& popup = addPopup<OutOfLivesPanel>(panel, refill);
    refill.onClick(popup, &OutOfLivesPanel::getLives);
    // The popup keeps the button's object, because `OpenPanel` makes it grow into view late.
    popup.nothanksBtn = panel.textButton("NoThanks", "No thanks").onClick(popup, &OutOfLivesPanel::close).object();
}

} // namespace

void addTutorial(Canvas& canvas, UiManager& ui) {
    const DayNightModeTheme theme;
    auto panel = kit::panel(canvas, "TutorialPopUp", {.title = "How to play", .hue = kit::sky, .lift = 30});
    Object& row = panel.row("Lesson", 940);
    // The pictures go in from back to front: slate, sky, heading, advice and shape. `UiManager`
    // receives all but the sky.
    ui.tutorialBgImage = addPlate(row, "Slate", fillParent(), {.color = theme.backgroundColor, .radius = 56});
    addImage(row, "Sky", "vir_evuv/slate", fillParent());
    ui.tutorialHeadingImage = addImage(row, "Heading", "vir_evuv/heading", {.at = {0, 396}});
    ui.tutorialText = kit::label(row, "Advice", "Trace every line once,\nwithout lifting your finger.",
                                 {.at = {0, -384}, .size = {660, 120}}, {.size = 46});
    ui.tutorialBaseShapeImage =
        addImage(row, "Shape", "vir_evuv/lesson", {.at = {0, 70}}, {.color = theme.baseLineColor});

    Button& gotIt = panel.button("GotIt", {.label = "Got it!", .icon = theme.gotItUiBtnSprite, .silent = true});
    // The child "Icon" exists because the button was given an icon just above; without one this
    // lookup would fail.
    ui.gotItUiBtn = gotIt.object().child("Icon").require<Image>();
    auto& popup = addPopup<TutorialPopUp>(panel, gotIt);
    gotIt.onClick(popup, &TutorialPopUp::GotItBtn);
    // The corners of the house in the picture "lesson".
    const std::vector<Vec2> house{{-170, 60}, {0, 230}, {170, 60}, {170, -220}, {-170, -220}, {-170, 60}, {170, 60}};
    // The path is a child of the shape's picture, so the corners are measured from the middle of
    // that picture. Its six strokes cover the two roof sides, the walls, the floor and the ceiling
    // once each. Three lines meet at (-170, 60) and at (170, 60), an odd number, so a single
    // stroke has to start at one of these corners and end at the other.
    popup.hintIndicationScript = addHintPath(ui.tutorialBaseShapeImage, house, 100, order::tutorial);
    ui.initialTutorialPopUp = panel.object();
}

void addDailyPanel(Canvas& canvas, UiManager& ui, DailyChallengeManager& daily) {
    auto panel = scalingPanel(canvas, "DailyPanel", {.title = "Daily Challenge", .hue = kit::violet, .width = 920});
    panel.caption("A new figure opens every day");
    Object& grid = panel.row("Days", 730);
    // The buttons are stored in the order of the days, so the index in the list is the day,
    // counted from 0.
    for (int day = 0; day < Daily::totalDays; ++day) daily.dailyChallengeButtons.emplace_back(addDayButton(grid, day));
    panel.closeButton().onClick(ui, &UiManager::CloseDailyRewardPanel);
    ui.dailyRewardPanel = panel.object();
}

void addMapPanel(Canvas& canvas, UiManager& ui, LevelSelectionManager& map) {
    constexpr int pathCount = 20;
    constexpr float pathHeight = 156;
    auto panel = scalingPanel(canvas, "LevelMap", {.title = "Levels", .hue = kit::sky, .width = 920});
    Object& window = panel.row("Window", 1000);
    map.scroller = addScrollView(window, "Scroller", fillParent());
    Object& content = map.scroller->content();
    const float width = window.rect().size().x;
    // Twenty rows of 156 make the content 3,120 high inside a window of 1,000, and so it scrolls.
    content.rect().setSize({width, pathCount * pathHeight});
    for (int path = 0; path < pathCount; ++path) {
        // Heights are measured down from the top edge to the middle of a row: the first row is at
        // -78 and the last at -3,042.
        const float y = -pathHeight * (static_cast<float>(path) + 0.5f);
        map.paths.emplace_back(
            addBox(content, "Path", {.at = {0, y}, .size = {width, pathHeight}, .anchor = anchor::top}));
    }
    panel.closeButton().onClick(ui, &UiManager::CloseLevelSelection);
    ui.levelSelectionPanel = panel.object();
}

void buildMapButton(Object& button) {
    const Place place{.size = {132, 132}};
    // Each hue belongs to the entry of `Map::stateNames` with the same index, so a new state needs
    // an entry in both, in the same position.
    const kit::Hue hues[] = {kit::mint, kit::amber, kit::ink};
    button.rect().setPlace(place);
    for (std::size_t state = 0; state < std::size(hues); ++state) {
        Object& face = kit::slab(button, Map::stateNames[state], place, hues[state]);
        // The number is left empty, because one template serves all levels. Each face has its own
        // label, so the number has to be written to the face that is shown.
        kit::label(face, Map::numberName, "", {.at = {0, 6}, .size = {112, 80}});
    }
    // The click sound belongs to the template, so a button made from it needs only its level's own
    // handler added.
    kit::pressable(button, true).onClick(playClick);
}

void addPopups(Canvas& canvas) {
    addRatePopUp(canvas);
    addHintPopUp(canvas);
    addCantDrawPopUp(canvas);
    addOutOfLivesPanel(canvas);
}

} // namespace fb::vir_evuv

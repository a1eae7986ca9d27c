/*
 * Builds the game's scene and registers the templates of its screens. The rescue and game-over
 * screens are made once with the scene, switched off, and handed to the controller, while the play
 * screen and the three help screens are templates that are built when instantiated. Popups are put
 * together by addPopup, whose trigger names must match the ones that PopupAnimation fires. The
 * controller starts a game as soon as it starts, so install has to register the templates before
 * the scene runs.
 */
#include "games/board/grid_clear/scene.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/board/grid_clear/help.hpp"
#include "games/board/grid_clear/panels.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "games/board/grid_clear/utilities.hpp"
#include "kit/kit.hpp"
#include "monetization/app/rewarded_video_ad_caller.hpp"
#include "shell/ui/reward_lock.hpp"

namespace fb::grid_clear {
namespace {

constexpr float cameraSize = 5;
constexpr int handOrder = 4;
constexpr int popupOrder = 10;

/// Makes a popup of a screen: a card of the kit, which a `PopupAnimation` fades in and out.
kit::Panel addPopup(Object& screen, kit::PanelLook look) {
    // Order 10 puts a popup's canvas over the help hand's, which has order 4.
    screen.add<Canvas>(CanvasOptions{.order = popupOrder});
    look.startsShown = true;
    const kit::Panel panel = kit::panel(addPixelSpace(screen, "Pixels"), "Dimming", look);

    // The dimming's own alpha is read before the animator exists, because the animator's first
    // clip sets it to 0. FadeIn climbs back to this value and FadeOut descends from it.
    auto& dimming = panel.object().require<Image>();
    const float dark = dimming.alpha();
    panel.object()
        .add<Animator>(Clip().alpha(dimming, {{0, 0}}))
        .onTrigger("FadeIn", Clip().alpha(dimming, {{0, 0}, {0.2f, dark}}), Then::Hold)
        .onTrigger("FadeOut", Clip().alpha(dimming, {{0, dark}, {0.2f, 0}}), Then::Hold);
    // The fade goes through a group on the card, so one alpha covers the card and all that it
    // holds. Closing also drops the card by 160 while it fades.
    auto& card = panel.card().add<CanvasGroup>();
    const Clip drop = Clip().alpha(card, {{0, 1}, {0.2f, 0}}).offset({{0, {0, 0}}, {0.2f, {0, -160}, Ease::InQuad}});
    panel.card()
        .add<Animator>(Clip().alpha(card, {{0, 0}}))
        .onTrigger("Open", Clip().alpha(card, {{0, 0}, {0.12f, 1}}), Then::Hold)
        .onTrigger("Close", drop, Then::Hold);

    // PopupAnimation::awake looks for an Animator on each of these two objects, so both references
    // must be set by the time it runs. It turns off the effect of whichever one it can't find.
    auto& popup = screen.add<PopupAnimation>();
    popup.BlackLayImage = dimming;
    popup.WindowContent = panel.card();
    return panel;
}

/// The handlers here play the game's own click, so the kit's is left out.
Button& addQuietChoice(kit::Panel& panel, std::string name, std::string words) {
    Object& row = panel.row(std::move(name), 120);
    kit::label(row, "Label", std::move(words), fillParent(), {.size = 52, .color = kit::mutedOnLight});
    return kit::pressable(row, true);
}

void addCountdown(Object& row, Rescue& rescue) {
    // The dial is a square whose side is the height of the row: a row 300 high gives 300 by 300.
    // Track, fill and counter share this place, so the amber fill lies exactly over the track and
    // the number sits in the middle.
    const Place dial{.size = Vec2(row.rect().size().y)};
    addImage(row, "Track", "grid_clear/dial", dial, {.color = kit::cream.lip});
    rescue.FillAmount =
        addImage(row, "Fill", "grid_clear/dial", dial, {.color = kit::amber.main, .fill = Fill::Clockwise});
    rescue.Counter = kit::label(row, "Counter", "3", dial, {.size = 150, .color = kit::ink.main});
}

// The box is switched off before it gets its components, so the screen stays hidden until
// something activates it.
Object& addRescueScreen(Canvas& canvas) {
    Object& screen = addBox(canvas, "Rescue").setActive(false);
    auto& rescue = screen.add<Rescue>();
    kit::Panel panel = addPopup(screen, {.title = "Play on?", .hue = kit::amber});
    addCountdown(panel.row("Countdown", 300), rescue);
    panel.paragraph("Blast away the middle\nrows and columns");
    Button& watch = panel.button("GridClearRescueLock", {.label = "Continue", .icon = "kit/video", .silent = true});
    watch.onClick(rescue, &Rescue::OnRescueUsingWatchVideo);
    // Every game of a visit uses this one screen, and must find it locked again.
    addRewardLock(watch, {.placement = "GridClearRescue", .once = true, .badgeSize = 0}).CanChildOn = true;
    // onClick gives back the button, so its object can be kept in the same statement.
    rescue.NoTanksObject =
        addQuietChoice(panel, "NoThanks", "No thanks").onClick(rescue, &Rescue::OnCloseButtonPressed).object();
    return screen;
}

Object& addGameOverScreen(Canvas& canvas) {
    Object& screen = addBox(canvas, "GameOver").setActive(false);
    auto& gameOver = screen.add<GameOver>();
    kit::Panel panel = addPopup(screen, {.title = "Game Over", .icon = "kit/trophy"});
    gameOver.txtScore = panel.bigNumber();
    // The pill reads 0 until a best score is written to txtBestScore.
    gameOver.txtBestScore = kit::pill(panel.row("Record", 96), "Best", "0", {.size = {360, 96}}, {.icon = "kit/crown"});
    gameOver.txtBestScore->setColor(kit::amber.light);
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay", .silent = true})
        .onClick(gameOver, &GameOver::OnReplayButtonPressed);
    addQuietChoice(panel, "GameOverHome", "Close").onClick(gameOver, &GameOver::OnHomeButtonPressed);
    return screen;
}

// The hint begins at alpha 0 and its group takes no touches, so the player can drag shapes on the
// board underneath while it shows.
void buildHandHelp(Object& screen) {
    screen.add<CanvasGroup>(0.f).takesTouches = false;
    Object& pixels = addPixelSpace(screen, "Pixels");
    kit::pill(pixels, "Advice", "Fill a row or a column!", {.at = {0, 364}, .size = {760, 110}}, {.hue = kit::cream});
    Canvas& front = addCanvas(pixels, "Front", {.order = handOrder});
    // The pivot lies 36% across and 97% up the picture. Moving the hand to a spot therefore puts
    // that point on it, not the picture's middle, and the tilt of 24 degrees turns about the same
    // point.
    Image& hand = addImage(front, "Hand", "kit/hand", {.pivot = {0.36f, 0.97f}});
    screen.add<HelpClassic>().handImage = hand.object().setLocalAngle(24).setActive(false);
}

// The builder runs long after this returns and captures the bare pointers, not copies of the text.
// The picture and the advice must therefore outlive the template, as string literals do; the name
// is used up at once.
void defineModeHelp(const char* name, const char* picture, const char* advice) {
    templates::define(screenPath(name), [picture, advice](Object& screen) {
        kit::Panel panel = addPopup(screen, {.title = "How to play", .icon = picture, .hue = kit::sky});
        panel.paragraph(advice, 3);
        panel.button("CloseHelp", {.label = "Got it", .silent = true})
            .onClick(screen.add<HelpPopup>(), &HelpPopup::OnCloseButtonPressed);
    });
}

// Returned switched off: the controller shows it when a game is closed and hides it when the next
// one opens.
Object& addFarewell(Canvas& canvas) {
    Object& farewell = addPixelSpace(canvas, "Farewell");
    addImage(farewell, "Trophy", "kit/trophy", {.at = {0, 290}, .size = {260, 260}});
    kit::label(farewell, "Thanks", "Well played!", {.at = {0, 70}, .size = {760, 130}}, {.size = 104});
    kit::label(farewell, "Way", "Tap the house for more games", {.at = {0, -50}, .size = {760, 70}}, {.size = 48});
    return farewell.setActive(false);
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = cameraSize});
    addBackdrop(scene, "grid_clear/rooftops");
    // With match at 1 the canvas scales by its height against 960. CanvasScaleSetter changes this
    // to 0 on tall screens.
    Canvas& canvas = addCanvas(scene, "Screens", {.mode = CanvasMode::Camera, .referenceSize = canvasSize, .match = 1});
    Object& root = canvas.object();
    root.add<InputManager>();
    root.add<CanvasScaleSetter>().MyCanavsa = canvas;
    // The controller's start spawns the play screen under UICanvas and hides the farewell straight
    // away, so these references have to be filled in while the scene is being built.
    auto& controller = root.add<GridClearGameController>();
    controller.UICanvas = root;
    controller.farewell = addFarewell(canvas);
    controller.recueScreen = addRescueScreen(canvas);
    controller.gameOverScreen = addGameOverScreen(canvas);
}

} // namespace

// The box measures the kit's design pixels and is then shrunk or stretched to the canvas's 540 by
// 960, each axis by its own ratio. If the short side were 1080, the horizontal scale would be 540
// / 1080 = 0.5, and a child 760 wide would cover 380 units of the canvas.
Object& addPixelSpace(ObjectArg parent, std::string name) {
    const Vec2 pixels{screen::shortSide, screen::longSide};
    return addBox(parent, std::move(name), {.size = pixels}).setScale(canvasSize / pixels);
}

void install() {
    scenes::define("GridClear", buildScene);
    // The paths must come from screenPath, since SpawnUIScreen looks templates up by the same
    // function: "GamePlay" becomes "Prefabs/UIScreens/GamePlay".
    templates::define(screenPath("GamePlay"), buildPlayScreen);
    templates::define(screenPath(handHelpScreen), buildHandHelp);
    defineModeHelp(bombHelpScreen, "grid_clear/bomb",
                   "Each move burns every fuse. Clear a bomb's line before it reaches 0.");
    defineModeHelp(advanceHelpScreen, "kit/bulb", "The shapes are trickier here. Leave room for the big ones.");
}

} // namespace fb::grid_clear

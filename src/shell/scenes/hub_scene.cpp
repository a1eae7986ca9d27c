/*
 * Assembles the hub scene: managers if there are none yet, then the camera with the GameSelection,
 * the hub's canvas and the splash above it. The hub is complete from the start but mostly switched
 * off, and the SplashLoadingDummy receives references to the pieces it has to reveal. The add
 * functions fill in both components as they go, so these two must exist before the screens are
 * built.
 */
#include "engine/animation/animation.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "monetization/install.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_hooks.hpp"
#include "shell/hub/game_selection.hpp"
#include "shell/hub/splash.hpp"
#include "shell/scenes/scenes.hpp"

namespace fb::shell {
namespace {

// Puts the splash canvas in front of the hub's, which is built with the default options.
constexpr int splashOrder = 10;

// The name serves as the label, as part of the object's name and as part of the highlight's
// picture, "shell/tab_Games" for instance, so new wording needs a new picture. Section 0 is the
// games and 1 the toys, as GameOrToy receives them. The highlight is handed back through the last
// parameter.
Button& addTab(Object& track, const std::string& name, int section, GameSelection& hub, Ref<Image>& highlight) {
    Object& tab = addBox(track, name + "Tab", {.at = {section == 0 ? -247 : 247, 0}, .size = {494, 128}});
    kit::label(tab, "Label", name, {.at = {0, 2}, .size = {400, 90}}, {.size = 54, .color = kit::mutedOnDark});
    highlight = addImage(tab, "Highlight", "shell/tab_" + name);
    return kit::pressable(tab, true).onClick(hub, &GameSelection::GameOrToy, section);
}

Object& addTabs(Object& screen, GameSelection& hub) {
    // The tabs end 276 + 64 = 340 below the top, which leaves 20 before the list begins at
    // headerHeight in hub_list.cpp. The two need to change together.
    const Place place{.at = {0, -276}, .size = {1004, 128}, .anchor = anchor::top};
    Object& track = addPlate(screen, "Tabs", place, {.color = kit::ink.main, .radius = 64}).object();
    hub.gameBtn = addTab(track, "Games", 0, hub, hub.gameimage);
    hub.ToyBtn = addTab(track, "Toys", 1, hub, hub.toyimage);
    return track;
}

Object& addHeader(Object& screen, SplashLoadingDummy& splash) {
    Object& header = addBox(screen, "Header", {.at = {0, -110}, .size = {0, 140}, .anchor = anchor::acrossTop});
    addText(header, "Title", "Fiddlebox",
            {.at = {48, 0}, .size = {600, 130}, .anchor = anchor::left, .pivot = {0, 0.5f}},
            {.size = 92, .align = TextAlign::Left, .shadow = {.color = kit::ink.lip.withAlpha(0.5f)}});
    Image& sparkles =
        kit::icon(header, "Minigamestext", "kit/sparkles", {.at = {505, 22}, .size = {68, 68}, .anchor = anchor::left});
    kit::popInWhenShown(sparkles);
    splash.Minigamestext = sparkles.object().setActive(false);
    // addSelection() looks this button up by name to connect the settings.
    kit::button(header, "SettingsBtn", {.at = {-108, 0}, .size = kit::squareButton, .anchor = anchor::right},
                {.icon = "kit/gear", .hue = kit::violet, .silent = true});
    return header;
}

/// The hub itself, switched off piece by piece for the splash to reveal.
void addSelection(Object& scene, GameSelection& hub, SplashLoadingDummy& splash) {
    Object& screen = addCanvas(scene, "Hub").object();
    splash.MyCanvauseGroup = screen.add<CanvasGroup>();
    // Keeps the hub's controls from responding while the splash is up.
    splash.MyCanvauseGroup->interactable = false;
    addBackdrop(screen);

    ScrollView& list = addTileList(screen, hub);
    // Scrolling and visibility are switched off separately, and the splash gets a reference to
    // each.
    list.setEnabled(false);
    splash.MyScrollrect = list;
    splash.ScrollObject = list.object().setActive(false);
    // The height of 150 has to match footerHeight in hub_list.cpp, or the list would overlap the
    // footer or leave a gap.
    splash.miniGameImage = addPlate(screen, "Footer", {.at = {0, 75}, .size = {0, 150}, .anchor = anchor::acrossBottom},
                                    {.color = kit::ink.lip});
    splash.miniGameImage->setEnabled(false);

    Object& header = addHeader(screen, splash);
    // The header and tabs are hidden as whole objects, while the footer above has just its image
    // disabled.
    splash.ObjectActive = {header.setActive(false), addTabs(screen, hub).setActive(false)};
    hub.TostMsg = kit::notice(screen, "Coming soon!", {.size = {560, 140}}, "tost").require<Animator>();
    addSettings(screen, header.child("SettingsBtn").require<Button>());
}

void addSplashScreens(Object& canvas, SplashLoadingDummy& splash) {
    // A second full backdrop behind the logo screen. It keeps the hub covered while the front
    // fades, and then fades by its own animator.
    Image& ground = addBackdrop(canvas, "SpleshObject2");
    splash.SpleshObject2 = ground.object();
    splash.FadeSpleshAnim2 =
        ground.object().add<Animator>(Clip().alpha(ground, {{0, 1}, {SplashLoadingDummy::secondFadeSeconds, 0}}));
    // Neither splash animator runs until it is enabled, so building the scene doesn't start a
    // fade.
    splash.FadeSpleshAnim2->setEnabled(false);

    Object& front = addBox(canvas, "SpleshObject");
    splash.SpleshObject = front;
    Object& logo = addLogo(front, {0, 280});
    kit::label(front, "Motto", "Little games for restless fingers", {.at = {0, -320}, .size = {940, 80}},
               {.size = 52, .color = kit::mutedOnDark});
    splash.LoadingBar = kit::bar(front, "LoadingBar", {.at = {0, -560}, .size = {760, 56}}, kit::amber);

    // The clips take their lengths from the splash component's constants, so picture and timing
    // can't drift apart.
    constexpr float fadeSeconds = SplashLoadingDummy::firstFadeSeconds;
    const Clip bounce = Clip()
                            .on(logo.child("ToyBox"))
                            .offset({{0, {0, 0}}, {0.45f, {0, 36}}, {0.9f, {0, 0}}})
                            .angle({{0, 0}, {0.3f, 2}, {0.65f, -2}, {0.9f, 0}})
                            .loop();
    // Fades the whole front through its canvas group while the logo grows to 1.15. The trigger
    // "fade" replaces the looping bounce with it, and Then::Hold leaves it at its end.
    const Clip fade = Clip()
                          .alpha(front.add<CanvasGroup>(), {{0, 1}, {fadeSeconds, 0}})
                          .on(logo)
                          .scale({{0, 1}, {fadeSeconds, 1.15f}});
    splash.FadeSpleshAnim = front.add<Animator>(bounce).onTrigger("fade", fade, Then::Hold);
    splash.FadeSpleshAnim->setEnabled(false);
}

void addAdPlacements(Object& scene, GameSelection& hub, SplashLoadingDummy& splash) {
    splash.HideObjectbaner = scene.addChild("Banner").setActive(false);
    splash.HideObjectbaner->add<ShowBanner>();
    // Both components refer to the same stand-by object, so a change made through one is seen by
    // the other.
    hub.AppOpenTandyby = splash.AppOpenStanby = scene.addChild("AppOpenStandBy").setActive(false);
}

} // namespace

// The order matters: the managers come first, and the camera's GameSelection exists before the
// splash that points to it. The managers outlive the scene, so a later return to the hub skips
// that step and rebuilds the rest.
void buildHub(Object& scene) {
    // Copies of these would only destroy themselves.
    if (!GameManager::Instance) {
        addManagers(scene);
        addOverlay(scene);
    }
    monetization::addHubObjects(scene);
    gameHooks->buildingHub(scene);

    auto& hub = addCamera(scene).object().setTag("MainCamera").add<GameSelection>();
    Object& splashCanvas = addCanvas(scene, "Splash", {.order = splashOrder}).object();
    auto& splash = splashCanvas.add<SplashLoadingDummy>();
    splash.gameSlection = hub;
    addSelection(scene, hub, splash);
    addSplashScreens(splashCanvas, splash);
    addAdPlacements(scene, hub, splash);
}

} // namespace fb::shell

// The shell's own panels, each brought the way a player meets it, for the button sweep.
#include "drive/sweep_shell_panels.hpp"

#include "engine/core/scene.hpp"
#include "shell/flow/scene_names.hpp"

#include <algorithm>
#include <stdexcept>

namespace fb::drive {
namespace {

/// The game that the panels over a game are swept in, and whose tile takes the player there and back.
constexpr char gameScene[] = "Stamp";
constexpr char gameTile[] = "Tile_Stamp";
/// The game that the idle panel is swept over: there its "Play on" lies over the button that closes the game's
/// tutorial, so a second tap that the closing panel let through would show.
constexpr char idleGameScene[] = "Gameplay";
/// Longer than the idle panel's 45 s without a touch.
constexpr double longestIdle = 60;
constexpr double longestForm = 30;
constexpr double settleSeconds = 1.5;

void waitForScene(Session& game, const std::string& scene) {
    game.waitFor(scene, [&] { return scenes::activeName() == scene; }, 15);
    game.wait(settleSeconds);
}

/// Two trips from the hub into a game and home again: the second return asks for a rating.
void returnTwice(Session& game) {
    game.launch(shell::hubScene);
    game.wait(settleSeconds);
    for (int trip = 0; trip < 2; ++trip) {
        game.press(gameTile);
        waitForScene(game, gameScene);
        game.press("HomeBtn");
        waitForScene(game, shell::hubScene);
    }
    game.waitFor("RateLater", 3);
}

void pressBack(Session& game) {
    game.launch(shell::hubScene);
    game.wait(settleSeconds);
    game.back();
    game.waitFor("ExitNo", 3);
}

void leaveAlone(Session& game, const std::string& scene) {
    game.launch(scene);
    game.ridesOutAds = false;
    game.waitFor("CloseIdlePanel", longestIdle);
}

/// Offline from the start, the panel comes over the splash and holds the game there.
void launchOffline(Session& game) {
    game.service("internet", "off");
    game.launch();
    game.waitFor("RetryConnection", 10);
}

/// The connection lost while the player is in the scene.
void goOffline(Session& game, const std::string& scene) {
    game.launch(scene);
    game.wait(settleSeconds);
    game.service("internet", "off");
    game.waitFor("RetryConnection", 10);
}

/// A fresh install where the law asks for consent, with a form that waits for the player's answer.
void launchAskingConsent(Session& game) {
    game.service("consent", "form");
    game.service("consent_form", "stay_open");
    game.launch();
    game.waitFor("Accept", longestForm);
}

void acceptPolicy(Session& game) {
    launchAskingConsent(game);
    game.press("Accept");
    game.waitFor("Consent", longestForm);
}

/// The form again, from the hub's settings, after consent was given at the first launch.
void askPrivacyOptions(Session& game) {
    acceptPolicy(game);
    game.press("Consent");
    waitForScene(game, shell::hubScene);
    game.press("SettingsBtn");
    game.press("ConsentPreferences");
    game.waitFor("DoNotConsent", longestForm);
}

const std::vector<ShellPanel>& allPanels() {
    static const std::vector<ShellPanel> all{
        {"rate us", shell::hubScene, returnTwice},
        {"exit panel", shell::hubScene, pressBack},
        {"idle panel", shell::hubScene, [](Session& game) { leaveAlone(game, shell::hubScene); }, false},
        {"idle panel", idleGameScene, [](Session& game) { leaveAlone(game, idleGameScene); }, false},
        {"no internet", shell::loadingScene, launchOffline},
        {"no internet", shell::hubScene, [](Session& game) { goOffline(game, shell::hubScene); }},
        {"privacy-policy panel", shell::loadingScene, launchAskingConsent},
        {"consent form", shell::loadingScene, acceptPolicy},
        {"privacy options", shell::hubScene, askPrivacyOptions},
    };
    return all;
}

} // namespace

std::vector<const ShellPanel*> shellPanels(const std::vector<std::string>& scenes) {
    std::vector<const ShellPanel*> chosen;
    for (const ShellPanel& panel : allPanels()) {
        const bool inScenes = std::ranges::find(scenes, panel.scene) != scenes.end();
        // The first launch's forms come over the loading scene, which a sweep of every scene leaves out.
        const bool firstLaunch = std::string(panel.scene) == shell::loadingScene && scenes.size() > 1;
        if (inScenes || firstLaunch) chosen.push_back(&panel);
    }
    return chosen;
}

void bringPanel(Session& game, const ShellPanel& panel) {
    panel.bring(game);
    game.wait(settleSeconds);
}

} // namespace fb::drive

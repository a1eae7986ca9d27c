/*
 * Registers the shell's scenes and gives the application a way to open one, whether the splash,
 * the hub or a game is on screen. The presence of a SplashLoadingDummy decides the route.
 */
#include "shell/install.hpp"

#include "engine/core/scene.hpp"
#include "shell/effects/liquid.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/game_selection.hpp"
#include "shell/hub/splash.hpp"
#include "shell/scenes/scenes.hpp"
#include "tuning/app_constants.hpp"

namespace fb::shell {

void install() {
    scenes::define(hubScene, buildHub);
    scenes::define(loadingScene, buildLoadingScene);
    DynamicParticle::defineTemplate();
}

bool isHubRevealed() {
    const auto* splash = findComponent<SplashLoadingDummy>();
    return splash && splash->isHubShown();
}

// Without a splash component the game UI does the loading; with one, the hub's own GameSelection
// does.
void openScene(std::string name) {
    // The loading scene is only ever passed through.
    if (name == loadingScene) name = hubScene;
    auto* splash = findComponent<SplashLoadingDummy>();
    if (!splash) {
        AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = true;
        GameUiController::Ins->LoadGames(name);
        return;
    }
    // Holds its own copy of the name, as skip() takes the callback while the splash is still up.
    // For the hub scene it does nothing, because the hub is already there.
    const auto open = [name] {
        if (name != hubScene) GameSelection::find()->LoadGames(name);
    };
    if (splash->isHubShown()) {
        open();
    } else {
        splash->skip(open);
    }
}

} // namespace fb::shell

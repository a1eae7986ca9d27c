/*
 * Registers a bare scene for each catalogue game that has none, and gives shell tests their steps
 * for making an interstitial due and for following a button through a load.
 */
#include "shell/shell_test.hpp"

#include "app/catalogue.hpp"
#include "engine/render/camera.hpp"

namespace fb {

void app::installGames() {
    for (const std::string& name : catalogue()) {
        // Names that already have a scene keep it.
        if (scenes::exists(name)) continue;
        scenes::define(name, [](Object& scene) {
            addCamera(scene);
            addNextGameIcon(scene);
        });
    }
}

void ShellTest::makeInterstitialDue(GameType game) {
    waitFor("an interstitial", MonetizationServices::Ads::HasInterstitialFixed);
    AdsTimerAndCallBack::Instance->SetInterstitialDelay(game, 0, 0, true);
    AdsTimerAndCallBack::Instance->ExtendInterstitialTime(game);
    frames();
}

std::string ShellTest::follow(const std::string& button) {
    press(button);
    waitForLoad();
    return scenes::activeName();
}

} // namespace fb

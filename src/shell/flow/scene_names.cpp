/*
 * Maps scene names to games and holds the ways back to the hub that other code falls back on.
 */
#include "shell/flow/scene_names.hpp"

#include "engine/core/scene.hpp"
#include "shell/hub/tiles.hpp"
#include "tuning/app_constants.hpp"

namespace fb::shell {

bool isLevelScene(std::string_view scene) {
    return scene.find("Level") != std::string_view::npos;
}

std::optional<GameType> gameTypeOf(std::string_view scene) {
    // Checked first, so a name containing "Level" wins over any tile with the same scene.
    if (isLevelScene(scene)) return GameType::VeveviZorezi;
    if (scene == hubScene) return GameType::MainSelection;
    if (scene == loadingScene) return GameType::loadingAd;
    if (scene == "FruitMerg") return GameType::FruitMerg;
    for (const Tile& tile : tiles()) {
        if (tile.launches() && tile.scene == scene) return tile.type;
    }
    return std::nullopt;
}

const char* fruitMergeScene() {
    return AppConstants->FruitMergGameLoadThemeIndux ? "FruitMergNewTheme" : "FruitMerg";
}

void goHome() {
    // Set before the load, so that the flag is already there when the hub arrives.
    AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = true;
    scenes::load(hubScene);
}

void loadOrGoHome(std::string_view scene) {
    // A load that returns false is what sends the player home.
    if (!scenes::load(scene)) goHome();
}

} // namespace fb::shell

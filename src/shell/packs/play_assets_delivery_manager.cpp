/*
 * Fetches asset packs on demand, and lets games and the level loader wait a short time for them. A
 * pack's name sits in _loadingPacks while it is being fetched and waited for, and in _bundles once
 * it has been delivered. The waiting routines poll those two collections frame by frame, then act
 * on whether the bundle is there.
 */
#include "shell/packs/play_assets_delivery_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/persistent.hpp"
#include "platform/store.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/packs/level_order.hpp"

#include <fmt/format.h>

namespace fb {
namespace {

constexpr char levelPack[] = "vevevizorezi";
constexpr char fruitMergePack[] = "fruitmerg";
constexpr float patience = 0.1f;

} // namespace

void PlayAssetsDeliveryManager::awake() {
    keepFirst(Instance, *this);
}

void PlayAssetsDeliveryManager::PreloadPack(const std::string& packName) {
    if (!_loadingPacks.contains(packName) && !IsBundleReady(packName)) run(fetch(packName));
}

// The pointer stays valid as other packs arrive, since inserting into a std::map doesn't move its
// elements.
const AssetBundle* PlayAssetsDeliveryManager::GetBundle(const std::string& packName) const {
    return IsBundleReady(packName) ? &_bundles.at(packName) : nullptr;
}

Routine PlayAssetsDeliveryManager::fetch(std::string packName) {
    // Has to come before the first co_await: awaitPack() looks for the name right after
    // PreloadPack() and would otherwise stop waiting at once.
    _loadingPacks.insert(packName);
    const auto request = platform::packDelivery().retrieve(packName);
    co_await until([request] { return request->isDone; });
    if (request->succeeded()) {
        _bundles[packName] = {packName, scenesOf(packName)};
        log::info("Zentil_PAD: {} → READY", packName);
    } else {
        log::error("Zentil_PAD: {} FAILED → Status: {}, Error: {}", packName, request->status, request->error);
    }
    // Done after a failure too, which ends the wait in awaitPack() early and lets a later
    // PreloadPack() try again.
    _loadingPacks.erase(packName);
}

// Only two packs yield scenes, with paths such as "vevevizorezi/Level12"; for other packs the list
// is empty. LocalLvl is read at delivery, so it must be filled by then.
std::vector<std::string> PlayAssetsDeliveryManager::scenesOf(const std::string& packName) const {
    std::vector<std::string> paths;
    for (const std::string& scene : scenes::names()) {
        const bool belongs = packName == levelPack ? shell::isLevelScene(scene) && !isBuiltIn(scene)
                                                   : packName == fruitMergePack && scene == "FruitMerg";
        if (belongs) paths.push_back(fmt::format("{}/{}", packName, scene));
    }
    return paths;
}

TaskHandle PlayAssetsDeliveryManager::EnsureLoaded(std::string packName, float timeoutSeconds) {
    return run(awaitPack(std::move(packName), timeoutSeconds));
}

Routine PlayAssetsDeliveryManager::awaitPack(std::string packName, float timeoutSeconds) {
    if (IsBundleReady(packName)) co_return;
    PreloadPack(packName);
    const double deadline = clock::realNow() + timeoutSeconds;
    while (_loadingPacks.contains(packName) && !IsBundleReady(packName)) {
        if (clock::realNow() > deadline) {
            // Gives up the wait, not the request: fetch() carries on and still stores the bundle
            // if it succeeds.
            _loadingPacks.erase(packName);
            break;
        }
        co_await nextFrame();
    }
    co_await nextFrame();
}

TaskHandle PlayAssetsDeliveryManager::TryGetPADScenePath(std::string packName,
                                                         std::function<void(bool, const std::string&)> report) {
    return run(findScenePath(std::move(packName), std::move(report)));
}

// A pack that is ready but has no scenes is reported as not found. The path is passed by
// reference, so a receiver that needs it later must copy it.
Routine PlayAssetsDeliveryManager::findScenePath(std::string packName,
                                                 std::function<void(bool, const std::string&)> report) {
    co_await awaitPack(packName, patience);
    const AssetBundle* bundle = GetBundle(packName);
    const bool found = bundle && !bundle->scenePaths.empty();
    report(found, found ? bundle->scenePaths.front() : "");
}

bool PlayAssetsDeliveryManager::isBuiltIn(std::string_view levelName) const {
    return std::ranges::find(LocalLvl, levelName) != LocalLvl.end();
}

// Built-in levels load directly; the others go through a task that waits for the pack.
void PlayAssetsDeliveryManager::LoadDaRoroduLevelCaller(const std::string& levelName) {
    if (isBuiltIn(levelName)) {
        shell::loadOrGoHome(levelName);
    } else {
        run(loadLevel(levelName));
    }
}

Routine PlayAssetsDeliveryManager::loadLevel(std::string levelName) {
    co_await awaitPack(levelPack, patience);
    if (!IsBundleReady(levelPack)) {
        log::info("Zentil_Loading PAD Level vevevizorezi Not Found Bundle: {}", levelName);
        // restartLevelOrder() also stores the new position, so the player's place in the order
        // changes here, not just the scene shown.
        GameManager::Instance->CurrentgameName = shell::restartLevelOrder();
        shell::loadOrGoHome(GameManager::Instance->CurrentgameName);
    } else if (!scenes::loadAsync(levelName)) {
        shell::goHome();
    }
}

} // namespace fb

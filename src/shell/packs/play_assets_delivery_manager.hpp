#pragma once

#include "engine/core/template.hpp"

#include <map>
#include <set>

namespace fb {

/// The content of an asset pack that has been delivered.
struct AssetBundle {
    /// What a game defined with `templates::define(asset, builder, pack)`, or an empty template.
    Template load(std::string_view asset) const { return templates::find(asset, pack); }

    std::string pack;
    std::vector<std::string> scenePaths;
};

/// Fetches the on-demand asset packs and keeps them for the run. A game waits briefly for its pack, and falls back on
/// built-in content without it:
///
///     co_await PlayAssetsDeliveryManager::Instance->EnsureLoaded("zozevadu", 0.1f);
///     if (const AssetBundle* bundle = PlayAssetsDeliveryManager::Instance->GetBundle("zozevadu")) ...
class PlayAssetsDeliveryManager : public Component {
public:
    static inline Ref<PlayAssetsDeliveryManager> Instance;
    static constexpr const char* PackNames[] = {"levelszorb", "fruitmerg", "virevuvdefaultlevel", "zozevadu",
                                                "vevevizorezi"};

    /// Starts fetching a pack, unless it is here or on its way.
    void PreloadPack(const std::string& packName);
    bool IsBundleReady(const std::string& packName) const { return _bundles.contains(packName); }
    /// Null until the pack has been delivered; from then on it stays for the run.
    const AssetBundle* GetBundle(const std::string& packName) const;
    /// Waits, on this manager's own task, for a pack for at most this much real time. A late pack still arrives.
    TaskHandle EnsureLoaded(std::string packName, float timeoutSeconds);
    /// Reports the first scene of a pack, exactly once.
    TaskHandle TryGetPADScenePath(std::string packName,
                                  std::function<void(bool found, const std::string& path)> report);
    /// Loads one of Vevevi Zorezi's levels. If its pack cannot be had, the player restarts at a built-in level.
    void LoadDaRoroduLevelCaller(const std::string& levelName);

    /// The levels of Vevevi Zorezi that need no pack.
    std::vector<std::string> LocalLvl;

private:
    void awake() override;
    Routine fetch(std::string packName);
    Routine awaitPack(std::string packName, float timeoutSeconds);
    Routine findScenePath(std::string packName, std::function<void(bool, const std::string&)> report);
    Routine loadLevel(std::string levelName);
    bool isBuiltIn(std::string_view levelName) const;
    std::vector<std::string> scenesOf(const std::string& packName) const;

    std::map<std::string, AssetBundle> _bundles;
    std::set<std::string> _loadingPacks;
};

} // namespace fb

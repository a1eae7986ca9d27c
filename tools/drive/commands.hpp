#pragma once

#include <cstdint>
#include <string>

/// The driver's commands. Each prints its lines to standard output and tells whether all went well.
namespace fb::drive {

struct Options {
    std::uint64_t seed = 1;
    /// A scene's name, or "all".
    std::string scene = "all";
    /// The script, or the gallery's directory.
    std::string path;
    std::string dataDirectory;
    bool everyLevel = false;
    /// Singles out one level; 0 does not.
    int level = 0;
    bool hostile = false;
    /// Also prints every other call that the game makes to a service.
    bool calls = false;
    /// The button sweep also sweeps what a tap on a first screen's button opens within the scene.
    bool opened = false;
    double seconds = 60;
    int jobs = 1;
};

bool listScenes(const Options& options);
bool script(const Options& options);
bool play(const Options& options);
bool monkey(const Options& options);
bool gallery(const Options& options);
bool bench(const Options& options);
bool sweepLayers(const Options& options);
bool sweepButtons(const Options& options);
bool sweepAds(const Options& options);

} // namespace fb::drive

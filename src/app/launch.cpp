/*
 * Joins the program's parts into one start-up hook and checks a requested scene name against the
 * scenes that can be opened.
 */
#include "app/launch.hpp"

#include "app/catalogue.hpp"
#include "engine/core/scene.hpp"
#include "monetization/install.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/install.hpp"

#include <fmt/ranges.h>

#include <stdexcept>

namespace fb::app {

LaunchOptions collection(const platform::local::Options& services) {
    // The options are copied in, since the hook outlives this call and its reference parameter.
    const auto install = [services] {
        scenes::setBuildOrder(catalogue());
        platform::local::install(services);
        shell::install();
        installGames();
        monetization::install();
    };
    return {.beforeFirstScene = install, .afterFirstScene = monetization::start};
}

void requireScene(const std::string& name) {
    std::vector<std::string> valid = scenes::names();
    // Dropped before the search, so asking for the loading scene throws too and the message
    // doesn't offer it.
    std::erase(valid, shell::loadingScene);
    if (std::ranges::find(valid, name) != valid.end()) return;
    throw std::runtime_error(
        fmt::format("There is no scene \"{}\" to open. The scenes are: {}", name, fmt::join(valid, ", ")));
}

} // namespace fb::app

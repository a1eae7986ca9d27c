/*
 * Replaces the registered remote settings with hostile values and checks that the hub's games
 * still open, run and can be left without an error. A mutation turns a setting's default into the
 * JSON to be served in its place. The values are put in once, after the hub has launched, and each
 * game then starts from a copy of that same scenario.
 */
#include "harness/game_test.hpp"
#include "harness/monkey.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/tiles.hpp"

namespace fb {
namespace {

using Default = platform::RemoteConfig::Default;

std::string asJsonText(std::string_view text) {
    std::string json = "\"";
    for (const char letter : text) json += letter == '"' ? "\\\"" : letter == '\n' ? " " : std::string(1, letter);
    return json + '"';
}

/// A default that keeps its shape, with every number in it replaced and every switch thrown.
std::string withNumbers(const Default& value, std::string_view number) {
    // A flag is flipped whatever the number is, and a default that is neither a flag nor text
    // becomes the number itself.
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "false" : "true";
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return std::string(number);
    std::string changed;
    // Each run of digits gives way to one copy of the number, written at the run's first digit:
    // with -7, "[1,25]" becomes "[-7,-7]". Digits inside a key change too.
    for (std::size_t i = 0; i < text->size(); ++i) {
        const auto isDigit = [text](std::size_t at) { return (*text)[at] >= '0' && (*text)[at] <= '9'; };
        if (!isDigit(i)) {
            changed += (*text)[i];
        } else if (i == 0 || !isDigit(i - 1)) {
            changed += number;
        }
    }
    return asJsonText(changed);
}

struct Mutation {
    const char* name;
    std::function<std::string(const Default&)> json;
};

void PrintTo(const Mutation& mutation, std::ostream* out) {
    *out << mutation.name;
}

struct HostileRemote : GameTest, testing::WithParamInterface<Mutation> {};

TEST_P(HostileRemote, EveryGameStillOpensAndCanBeLeft) {
    launch(shell::hubScene);
    for (const auto& [key, value] : monetization::RemoteConfigManager::registeredDefaults())
        remote(key, GetParam().json(value));
    const platform::local::Scenario hostile = scenario;

    std::vector<std::string> games = shell::tileScenes();
    std::erase_if(games, [](const std::string& scene) { return !scenes::exists(scene); });
    for (const std::string& scene : games) {
        SCOPED_TRACE(scene);
        scenario = hostile;
        EXPECT_NO_THROW(runMonkey(*this, scene, 4, 1));
        // Emptied after each game, so that an error is reported under the game that made it and
        // not again under the next.
        EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostileRemote,
    testing::Values(Mutation{"negative", [](const Default& value) { return withNumbers(value, "-7"); }},
                    Mutation{"zero", [](const Default& value) { return withNumbers(value, "0"); }},
                    Mutation{"huge", [](const Default& value) { return withNumbers(value, "2147483647"); }},
                    Mutation{"empty record", [](const Default&) { return "{}"; }},
                    Mutation{"wrong type", [](const Default&) { return R"("[[,\"")"; }}));

} // namespace
} // namespace fb

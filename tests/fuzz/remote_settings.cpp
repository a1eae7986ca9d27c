// The remote settings as a fetch delivers them: a JSON object of keys and their values, among them the runtime's own
// settings, the switches and numbers that fill `AppConstants`, and the level-order and hub records as JSON texts.
// The game starts with them, opens one of its games, and must end with the records in a form that it reads again. The
// game opened is one whose level order the input carries, when it carries any, so that each order is played.
#include "fuzz/fuzz.hpp"
#include "harness/harness.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "monetization/app/record_json.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/tiles.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <utility>

using namespace fb;
using namespace fb::monetization;

namespace {

template <class Record>
void checkRoundTrip(const Record& record, const char* name) {
    const std::string written = toJson(record);
    Record again;
    try {
        read(JsonRecord::parse(written, name), again);
    } catch (const std::exception& error) {
        fuzz::finding(fmt::format("the record {} does not read back: {}", name, error.what()));
    }
    if (toJson(again) != written) fuzz::finding(fmt::format("the record {} changes when read back", name));
}

void checkRecords(const FirebaseInitialize& remote) {
    checkRoundTrip(remote.levelList, "levelList");
    checkRoundTrip(remote.levelDataBlock, "levelDataBlock");
    checkRoundTrip(remote.LevelDataBulllet, "LevelDataBulllet");
    checkRoundTrip(remote.LevelvuzuVadodev, "LevelvuzuVadodev");
    checkRoundTrip(remote.LevelvozazErediz, "LevelvozazErediz");
    checkRoundTrip(remote.HirarchyList, "HirarchyList");
    checkRoundTrip(remote.HirarchyListObjectOn, "HirarchyListObjectOn");
    checkRoundTrip(remote.MetaEventsthreshold, "MetaEventsthreshold");
}

std::string saved(const std::string& input) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / fmt::format("fiddlebox-fuzz-remote-{}.json", getpid())).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << input;
    return path;
}

/// The games whose level order, or ZORB's lists of levels, arrive under each key.
constexpr std::pair<std::string_view, std::string_view> orderedGames[] = {
    {"LevelsOrder", "Gameplay"},
    {"LevelsOrderdedivErid19", "DedivEridPuzlle"},
    {"LevelsorderBulletV022", "Level1"},
    {"LevelsOrderVuzuVaDodev", "GameplayDraw"},
    {"LevelsOrderVozazErediz", "VozazErediz"},
    {"LevelsOrderZozevAdu", "ZozevAdu"},
    {"levels_sequence_order_V022", "ZORB_Gameplay"},
    {"hard_level_numbers_V102", "ZORB_Gameplay"},
    {"levels_replay_sequence_V102", "ZORB_Gameplay"},
    {"auto_next_levels_V102", "ZORB_Gameplay"},
};

const std::vector<std::string>& games() {
    static const std::vector<std::string> built = [] {
        std::vector<std::string> scenes = shell::tileScenes();
        std::erase_if(scenes, [](const std::string& scene) { return !scenes::exists(scene); });
        return scenes;
    }();
    return built;
}

/// A game whose level order the input names, or when it names none, any built game.
std::string gameFor(const std::string& input) {
    std::vector<std::string> ordered;
    for (const auto& [key, scene] : orderedGames) {
        if (input.find(fmt::format("\"{}\"", key)) != std::string::npos && scenes::exists(std::string(scene))) {
            ordered.emplace_back(scene);
        }
    }
    const std::vector<std::string>& choice = ordered.empty() ? games() : ordered;
    return choice[std::hash<std::string>{}(input) % choice.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text(data, size);
    Harness& game = fuzz::game();
    game.quit();
    game.store.clear();
    game.scenario = {};
    game.record.clear();
    const std::string path = saved(input);
    const bool delivered = game.scenario.loadRemoteFile(path).empty();
    std::filesystem::remove(path);
    if (!delivered) return -1;

    game.launch(shell::hubScene);
    game.frames(10);
    fuzz::checkFaults({});
    checkRecords(*FirebaseInitialize::Instance);

    game.open(gameFor(input));
    game.frames(60);
    fuzz::checkFaults({});
    game.quit();
    return 0;
}

// The stored values whose text the game reads for more than showing it: the revenue that the campaigns add up, the
// thresholds already reported, Vir Evuv's first day of the daily challenges, ZORB's player name and Zozev Adu's gift
// time. The input's first byte chooses the value, the rest is its text. The game starts with that text stored, plays
// the part that reads it, and must play on; what it leaves under the key must be what its own reader takes, and a
// second start on the store as it was left must play on too.
#include "engine/core/clock.hpp"
#include "engine/core/strings.hpp"
#include "engine/settings/settings.hpp"
#include "fuzz/fuzz.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/shooting/zozev_adu/state.hpp"
#include "harness/harness.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/numbers.hpp"

#include <array>
#include <variant>

using namespace fb;
using namespace fb::monetization;

namespace {

void earn(double dollars) {
    AnalyticsManager::ReportAdRevenue({.AdFormat = AdFormat::Rewarded, .Platform = "AppLovin", .Revenue = dollars});
}

/// Past the privacy policy, with thresholds to report, and paid for a few advertisements.
void earnRevenue(Harness& game) {
    game.set("BXPrefs_PrivacyPolicy", 1);
    game.remote("MetaThresholds", R"({"Thresholds":[0.01,1,1.25]})");
    game.launch();
    game.wait(4);
    for (const double dollars : {0.005, 1.1, 0.0}) earn(dollars);
    game.wait(0.5);
}

void openDailyChallenges(Harness& game) {
    game.set(vir_evuv::tutorialDoneKey, 1);
    game.launch("Gameplay");
    game.wait(2);
}

void openProfile(Harness& game) {
    game.launch(zorb::badgeScene);
    game.wait(1);
    game.press("Profile");
    game.wait(0.5);
}

/// No scene asks for the gift time yet, so its readers are called as a scene would call them; they take any text, and
/// what they do with it is for the sanitizers to judge.
void askForGift(Harness& game) {
    game.launch("ZozevAdu");
    game.wait(0.5);
    static_cast<void>(zozev_adu::ZozevAduGameManager::NextGiftTime());
    static_cast<void>(zozev_adu::ZozevAduGameManager::GiftAvalible());
    game.wait(0.5);
}

bool isNumber(const std::string& text) {
    return parseNumber<double>(text).has_value();
}

bool isNumberList(const std::string& text) {
    for (const std::string& part : split(text, ',')) {
        if (!isNumber(part)) return false;
    }
    return true;
}

bool isDate(const std::string& text) {
    return Date::parse(text).has_value();
}

bool anyText(const std::string&) {
    return true;
}

struct StoredText {
    const char* key;
    void (*play)(Harness&);
    /// Whether the game's own reader takes the text, once the game has written it.
    bool (*accepts)(const std::string&);
};

constexpr std::array texts{
    StoredText{"FbSentThresholds", earnRevenue, isNumberList},
    StoredText{"revenue_add", earnRevenue, isNumber},
    StoredText{"revenue_add_OnImpression", earnRevenue, isNumber},
    StoredText{"DailyChallengeStartDate", openDailyChallenges, isDate},
    StoredText{"PlayerName", openProfile, anyText},
    StoredText{"LastBonusTime", askForGift, anyText},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const StoredText& chosen = texts[data[0] % texts.size()];
    const std::string stored = fuzz::text(data + 1, size - 1);
    Harness& game = fuzz::game();
    bool read = false;
    game.store.onRead = [&](std::string_view key, const settings::Value&) { read = read || key == chosen.key; };
    fuzz::playAfresh(
        [&](Harness& harness) {
            harness.set(chosen.key, stored);
            chosen.play(harness);
        },
        {});
    game.store.onRead = nullptr;
    // Without this the target would go on passing after the game stopped reading the value.
    if (!read) fuzz::finding("the game never read the value");

    // The store as the game left it: what it wrote must be read back, on a second start too.
    const settings::Value* left = game.store.find(chosen.key);
    if (left == nullptr) return 0;
    const auto* text = std::get_if<std::string>(left);
    if (text == nullptr) fuzz::finding("the text was replaced by a number");
    if (*text != stored && !chosen.accepts(*text)) fuzz::finding("the game wrote a text that it does not read");
    try {
        chosen.play(game);
    } catch (const std::exception& stopped) {
        fuzz::finding(stopped.what());
    }
    fuzz::checkFaults({});
    game.quit();
    return 0;
}

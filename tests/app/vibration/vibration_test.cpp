#include "harness/game_test.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/shell.hpp"

#include <cctype>
#include <set>

namespace fb {
namespace {

std::vector<const shell::Tile*> gameTiles() {
    std::vector<const shell::Tile*> games;
    for (const shell::Tile& tile : shell::tiles()) {
        if (tile.launches()) games.push_back(&tile);
    }
    return games;
}

/// Games whose scripted rounds make no vibration of their own. Every other round buzzes while the switch is on, so that
/// its silence with the switch off says something.
const std::set<std::string_view> quietGames = {"GridClear",     "keyboard",         "BlackBoard",
                                               "PianoGame",     "NewTons_Pendolum", "LeafRotate",
                                               "FigextSpinner", "SteakerPeels",     "Popit3D"};

struct Vibrations {
    int tileTap = 0;
    int round = 0;
    int wayHome = 0;
};

/// One round of a tile's game, from the hub and back, as a player goes through it.
struct HubRound : GameTest, testing::WithParamInterface<const shell::Tile*> {
    const shell::Tile& tile() const { return *GetParam(); }

    void declineRating() {
        if (GameUiController::Ins->RateUsPanal->isActive()) press("Not now");
    }

    void switchVibrationOff() {
        press("SettingsBtn");
        press("Vibration");
        press("Close");
        ASSERT_EQ(settings::getInt("vibration"), 1);
    }

    /// Presses the tile, or the lock that lies over it, and counts the vibrations of that press alone.
    int openTile() {
        declineRating();
        Object& button = deref(findObject(tile().objectName()));
        Object* lock = button.find("Lock");
        const int before = record.vibrations();
        press(lock && lock->isActive() ? *lock : button);
        const int ofThePress = record.vibrations() - before;
        waitFor(tile().title, [&] { return shell::tileOf(scenes::activeName()) == &tile(); }, 15);
        return ofThePress;
    }

    void goHome() {
        const auto atHome = [] { return scenes::activeName() == shell::hubScene; };
        for (int attempt = 0; attempt < 6 && !atHome(); ++attempt) {
            declineRating();
            tap(atScreen(105, screen::height() - 110));
            waitUntil(atHome, 3);
        }
        ASSERT_TRUE(atHome());
    }

    Vibrations playRound(bool vibrationOn) {
        launch(shell::hubScene);
        if (!scenes::exists(tile().scene)) return {};
        if (!vibrationOn) switchVibrationOff();
        record.clear();
        Vibrations counted;
        counted.tileTap = openTile();
        const int beforeRound = record.vibrations();
        EXPECT_NE(play(), PlayResult::Failed);
        counted.round = record.vibrations() - beforeRound;
        const int beforeHome = record.vibrations();
        goHome();
        counted.wayHome = record.vibrations() - beforeHome;
        return counted;
    }

    /// Known only once the game has launched.
    bool built() const { return scenes::exists(tile().scene); }
};

TEST_P(HubRound, MakesNoVibrationWhileTheSwitchIsOff) {
    const Vibrations counted = playRound(false);
    if (!built()) GTEST_SKIP() << tile().title << " is not in this build";
    EXPECT_EQ(counted.tileTap, 0);
    EXPECT_EQ(counted.round, 0);
    EXPECT_EQ(counted.wayHome, 0);
    EXPECT_EQ(settings::getInt("vibration"), 1);
}

TEST_P(HubRound, VibratesAsBeforeWhileTheSwitchIsOn) {
    const Vibrations counted = playRound(true);
    if (!built()) GTEST_SKIP() << tile().title << " is not in this build";
    RecordProperty("round", counted.round);
    // A locked tile's press goes to its reward, which vibrates not.
    EXPECT_EQ(counted.tileTap, tile().kind == shell::Tile::Kind::Open ? 1 : 0);
    if (!quietGames.contains(tile().scene)) {
        EXPECT_GT(counted.round, 0);
    }
}

std::string testName(const testing::TestParamInfo<const shell::Tile*>& info) {
    std::string name;
    for (const char letter : std::string_view(info.param->title)) {
        if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, HubRound, testing::ValuesIn(gameTiles()), testName);

} // namespace
} // namespace fb

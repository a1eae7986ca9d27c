/*
 * Walks through the hub's tiles in a single launch, so that whatever one game leaves changed is
 * still there when the next one opens. The first test goes out from the hub and back for each tile
 * and compares sound, time, gravity and orientation with what the hub should have. The second
 * follows the next-game buttons from game to game. Both find out where they are by asking which
 * tile the active scene belongs to.
 */
#include "engine/audio/audio.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/physics3d/body.hpp"
#include "engine/ui/button.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/shell.hpp"

#include <set>

namespace fb {
namespace {

/// The whole collection, as one player goes through it in one run.
struct Tour : GameTest {
    // Call this after a launch, as the build's scenes are not known before. It keeps the addresses
    // of the tiles themselves, because the tests compare them with what `tileOf` returns.
    static std::vector<const shell::Tile*> builtTiles() {
        std::vector<const shell::Tile*> built;
        for (const shell::Tile& tile : shell::tiles()) {
            if (tile.launches() && scenes::exists(tile.scene)) built.push_back(&tile);
        }
        return built;
    }

    /// The clips that go round and round, and can be heard.
    static std::set<std::string> audibleLoops() {
        std::set<std::string> clips;
        for (const AudioSource* source : findComponents<AudioSource>()) {
            if (source->loop() && source->isPlaying() && !source->muted() && source->volume() > 0)
                clips.emplace(source->clip().name());
        }
        return clips;
    }

    // The panel can be up when the player is about to press something else, so each step that
    // presses a button or taps first closes it.
    void declineRating() {
        if (GameUiController::Ins->RateUsPanal->isActive()) press("Not now");
    }

    /// Presses a button, or the lock that lies over it.
    void pressOrUnlock(Object& button) {
        Object* lock = button.find("Lock");
        press(lock && lock->isActive() ? *lock : button);
    }

    void openTile(const shell::Tile& tile) {
        declineRating();
        pressOrUnlock(deref(findObject(tile.objectName())));
        waitFor(tile.title, [&] { return shell::tileOf(scenes::activeName()) == &tile; }, 15);
    }

    // Tries up to six times, since a tap may not lead home at once. A failed assertion here only
    // ends this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void goHome() {
        const auto atHome = [] { return scenes::activeName() == shell::hubScene; };
        for (int attempt = 0; attempt < 6 && !atHome(); ++attempt) {
            declineRating();
            tap(atScreen(105, screen::height() - 110));
            waitUntil(atHome, 3);
        }
        ASSERT_TRUE(atHome());
        wait(3);
    }
};

TEST_F(Tour, EveryTileOpensItsGameWhichLeavesNothingBehind) {
    launch(shell::hubScene);
    wait(3);
    // Taken before any game has run. Later the hub may play fewer loops than these, but none
    // besides them.
    const std::set<std::string> hubSounds = audibleLoops();
    const Vec3 gravity = physics3d::gravity();

    for (const shell::Tile* tile : builtTiles()) {
        SCOPED_TRACE(tile->title);
        openTile(*tile);
        EXPECT_NE(play(), PlayResult::Failed);
        ASSERT_NO_FATAL_FAILURE(goHome());

        EXPECT_THAT(audibleLoops(), testing::IsSubsetOf(hubSounds));
        EXPECT_FALSE(audio::paused());
        EXPECT_EQ(clock::timeScale(), 1);
        EXPECT_EQ(physics2d::gravity(), Vec2(0, -9.81f));
        EXPECT_EQ(physics3d::gravity(), gravity);
        EXPECT_EQ(screen::orientation(), screen::Orientation::Portrait);
        EXPECT_FALSE(GameManager::Instance->StopPlay);
        EXPECT_FALSE(AppConstants->IsDialogueOpened);
        // Opening a locked tile stores a 1 under its object name, while any other tile must still
        // read 0.
        EXPECT_EQ(settings::getInt(tile->objectName()), tile->kind == shell::Tile::Kind::Locked);
    }
}

TEST_F(Tour, EachNextGameButtonLeadsToTheGameThatItShows) {
    launch(shell::hubScene);
    const std::vector<const shell::Tile*> tiles = builtTiles();
    for (const shell::Tile* tile : tiles) {
        SCOPED_TRACE(tile->title);
        // The chain is picked up from the hub wherever a game has no such button.
        if (shell::tileOf(scenes::activeName()) != tile) {
            ASSERT_NO_FATAL_FAILURE(goHome());
            openTile(*tile);
        }
        wait(3);
        declineRating();
        if (!GameUiController::Ins->nextGame->isActive()) continue;

        ASSERT_TRUE(NextgameIcon::Instance);
        // Read before the press, because the press loads another scene and the icon belongs to
        // this one.
        const shell::Tile* promised = shell::tileOf(NextgameIcon::Instance->NameGamename);
        pressOrUnlock(GameUiController::Ins->NextGameBtn->object());
        waitForLoad();
        EXPECT_EQ(shell::tileOf(scenes::activeName()), promised);
    }
}

} // namespace
} // namespace fb

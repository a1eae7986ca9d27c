/*
 * Gives this game's tests one fixture that reaches a level, fires, watches an advertisement and
 * skips. Its steps wait until the game has caught up, so a test can check the result on the next
 * line.
 */
#pragma once

#include "engine/settings/settings.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "harness/game_test.hpp"
#include "players/vevevi_zorezi/shots.hpp"

namespace fb::vevevi_zorezi {

class VeveviZorezi : public GameTest {
protected:
    void startAt(int level) {
        set(keys::tutorialSeen, 1);
        reachLevel(*this, level);
        waitUntilPlayable(*this);
    }

    void shoot(float angle) {
        aim(*this, {angle});
        fireAndWatch(*this);
    }

    void waitForLevel() {
        waitForLoad();
        waitUntilPlayable(*this);
    }

    /// Presses a button that asks for an advertisement, and returns just after its reward.
    void watch(const std::string& button) {
        // The count is read before the press. Read afterwards, it could already include the
        // reward, and the wait would never end well.
        const int before = record.ads("rewarded", "reward");
        press(button);
        waitFor("the reward", [&] { return record.ads("rewarded", "reward") > before; });
        frames(3);
    }

    void skip() {
        press("Skip");
        press("SkipLevel");
        waitForLevel();
    }
};

} // namespace fb::vevevi_zorezi

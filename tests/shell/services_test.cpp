#include "engine/animation/animator.hpp"
#include "shell/shell_test.hpp"

#include <fmt/format.h>

namespace fb {
namespace {

using platform::local::Scenario;

/// The shell and the monetization runtime together, on services that misbehave.
class Services : public ShellTest {
protected:
    /// From the hub through a free game and home again, with an interstitial due, and then to a locked tile.
    void makeRoundTrip() {
        wait(12);
        EXPECT_EQ(follow("Tile_VirEvuv"), "Gameplay");
        AdsTimerAndCallBack::Instance->SetInterstitialDelay(GameType::loadingAd, 0, 0, true);
        AdsTimerAndCallBack::Instance->ExtendInterstitialTime(GameType::loadingAd);
        EXPECT_EQ(follow("HomeBtn"), "GameSelection");

        record.clear();
        press("Tile_FigetPopit");
        wait(5);
        const int rewards = record.ads("rewarded", "reward");
        EXPECT_EQ(settings::getInt("Tile_FigetPopit"), rewards);
        EXPECT_EQ(std::ranges::count(record.scenes(), "ShapePopit"), rewards);
        rewardsEarned += rewards;
    }

    int rewardsEarned = 0;
};

TEST_F(Services, WhateverOneDoesThePlayerReachesTheGamesAndGetsOnlyWhatWasEarned) {
    remote("TimersResetAllGame", "true");
    for (const auto& [name, outcomes] : Scenario::switches()) {
        // Being offline stops the game on purpose.
        if (name == "internet") continue;
        for (const std::string_view outcome : std::span(outcomes).subspan(1)) {
            // An advertisement that nobody closes, like a form that nobody answers, rightly keeps the player waiting.
            if (outcome == "stay_open" && name != "consent_form") continue;
            SCOPED_TRACE(fmt::format("{} {}", name, outcome));
            quit();
            set("BXPrefs_HasUserConsent_UMP", 0);
            set("Tile_FigetPopit", 0);
            service(name, outcome);
            launch("GameSelection");
            makeRoundTrip();
        }
        service(name, outcomes.front());
    }
    EXPECT_GT(rewardsEarned, 0);
}

TEST_F(Services, AnswersThatComeLateDoNotHoldThePlayerUp) {
    remote("TimersResetAllGame", "true");
    for (const Scenario::Switch& each : Scenario::switches()) scenario.setDelay(each.service, 7);
    launch("GameSelection");
    makeRoundTrip();
}

TEST_F(Services, RewardBadgesSwellNowAndThen) {
    const auto swells = [this](Object& lock) {
        return waitUntil([&] { return lock.child("Badge").require<Animator>().getInt("shoR") == 2; });
    };
    launch("GameSelection");
    EXPECT_TRUE(swells(deref(findObject("Tile_FigetPopit")).child("Lock")));
    open("SteakerPeels");
    wait(2.5);
    EXPECT_TRUE(swells(*overlay().nextGamereward));
}

} // namespace
} // namespace fb

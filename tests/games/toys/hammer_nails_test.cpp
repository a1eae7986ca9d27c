/*
 * Drives nails in by tapping them, and checks that a finished game returns nail, counter and
 * camera to their first state and that a finished nail takes no further blows. Sounds and
 * vibrations are judged by what the harness recorded.
 */
#include "games/toys/hammer_nails/hammer.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::hammer_nails {
namespace {

using HammerNails = GameTest;

TEST_F(HammerNails, TheFirstSetComesBackFreshAfterTheLast) {
    launch("Hammertap3d");
    const auto& toy = find<HammerNailController>();
    const auto& nail = find<Nails>();
    // Taken as a copy before play, because the nail itself moves.
    const Vec3 fresh = nail.object().position();
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_EQ(toy.RandomPlayCount, 0);
    EXPECT_EQ(nail.NailPos, 0);
    EXPECT_LT(distance(nail.object().position(), fresh), 0.001f);
    EXPECT_EQ(toy.CamMove->position(), Vec3{0});
}

TEST_F(HammerNails, ADoneNailOnlyKnocksAndTheSettingsAreObeyed) {
    launch("Hammertap3d");
    const auto strike = [&] {
        tap(find<Nails>());
        wait(0.5);
    };
    // In these settings 1 means off and 0 means on.
    GameManager::Instance->Sound = 1;
    GameManager::Instance->Vibration = 1;
    record.clear();
    // Four blows are enough to finish the nail in silence, so the fifth, with sound on, can only
    // knock and leaves the count of nails at 1.
    for (int blow = 0; blow < 4; ++blow) strike();
    EXPECT_EQ(record.sounds("hammer_nails/nail_hit") + record.vibrations(), 0);

    GameManager::Instance->Sound = 0;
    strike();
    EXPECT_EQ(record.sounds("hammer_nails/knock"), 1);
    EXPECT_EQ(find<HammerNailController>().NailDownCount, 1);
}

} // namespace
} // namespace fb::hammer_nails

/*
 * Plays the knife game through its stages, its losses and continues, and its remotely set levels.
 * begin() has to run before game() or state is used, while stored settings and failing services
 * are arranged ahead of it. jumpTo enters a stage directly, and miss() forces a loss. Stages come
 * in groups of five that end with a boss, which explains most of the stage numbers used here.
 */
#include "engine/ui/text.hpp"
#include "games/shooting/zozev_adu/game_play_manager.hpp"
#include "games/shooting/zozev_adu/panels.hpp"
#include "games/shooting/zozev_adu/pieces.hpp"
#include "harness/game_test.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::zozev_adu {
namespace {

struct ZozevAdu : GameTest {
    ZozevAduGamePlayManager& game() { return *ZozevAduGamePlayManager::instance; }
    LevelDataZozevAduConfig& remoteRecord() { return FirebaseInitialize::Instance->LeveldataZozevAduConfig; }

    void begin() {
        launch("ZozevAdu");
        wait(3);
    }

    void jumpTo(int stage) {
        game().ThroughSelectionScreen(stage);
        wait(0.6);
    }

    /// The second knife goes where the first one did.
    void miss() {
        // Stopping the circle brings both knives to one spot; if it turned on, the second could
        // land beside the first and score.
        game().currentCircle->turn.kill();
        for (int knife = 0; knife < 2; ++knife) {
            tap(atScreen(540, 400));
            wait(0.4);
        }
        waitFor("Replay");
        wait(0.5);
    }
};

TEST_F(ZozevAdu, FiveStagesLeadThroughTheBossToTheNextGroup) {
    begin();
    for (int stage = 1; stage <= 4; ++stage) ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_TRUE(shows("Boss Fight!"));
    wait(1.2);
    EXPECT_EQ(game().lblStage->text(), "Boss");
    ASSERT_EQ(play(), PlayResult::Won);
    wait(1.2);
    EXPECT_EQ(game().lblStage->text(), "STAGE 6");
    // Each knife that sticks is a point, so the sum lists the knives of the five stages, 33 in
    // all. The best score stays at 0 while the run goes on.
    EXPECT_EQ(state->score, 5 + 6 + 7 + 7 + 8);
    EXPECT_EQ(settings::getInt("Player's HighScore"), 0);
}

TEST_F(ZozevAdu, TheLastStageShowsItsTransitionAndWrapsRound) {
    begin();
    AppConstants->TransitionZozevAdu = true;
    jumpTo(100);
    ASSERT_EQ(play(), PlayResult::Won);
    wait(1.5);
    EXPECT_TRUE(shows("Glacier"));
    wait(3.5);
    EXPECT_FALSE(shows("Glacier"));
    // After stage 100 the count returns to 51 and not to 1, so the second half is played again.
    EXPECT_EQ(state->stage, 51);
}

TEST_F(ZozevAdu, EachContinueCostsAnAdvertisementAndHandsBackOneKnife) {
    begin();
    for (int continues = 1; continues <= 2; ++continues) {
        miss();
        tap("ZozevAduContinue");
        wait(3);
        EXPECT_FALSE(state->isGameOver);
        EXPECT_EQ(record.ads("rewarded"), continues);
        EXPECT_EQ(game().totalSpawnKnife, 2);
    }
    EXPECT_EQ(settings::getInt("Player's HighScore"), 1);
}

TEST_F(ZozevAdu, AfterTheOfferExpiresAReplayKeepsTheScore) {
    set("Player's HighScore", 1);
    begin();
    miss();
    EXPECT_TRUE(shows("NewBest"));
    game().SetKnifeOnReward(3);
    // Eleven seconds outlast the offer. The tap on its button must then do nothing, which the
    // count of 0 advertisements confirms.
    wait(11);
    tap("ZozevAduContinue");
    press("Replay");
    wait(3);
    EXPECT_EQ(record.ads("rewarded"), 0);
    EXPECT_EQ(state->score, 1);
    EXPECT_TRUE(game().currentKnife->MySp[3]->object().isActive());
}

TEST_F(ZozevAdu, ARewardThatArrivesAfterAReplayHandsBackNothing) {
    begin();
    miss();
    press("Replay");
    wait(3);
    // The callback is called by hand to stand for a late reward. The new run has spawned one
    // knife, and that count must not move.
    game().AdShowSucessfully();
    EXPECT_EQ(game().totalSpawnKnife, 1);
}

TEST_F(ZozevAdu, NoStageIsWonOrLostWhenLeftAlone) {
    begin();
    for (int stage = 1; stage <= 100; ++stage) {
        jumpTo(stage);
        wait(5);
        ASSERT_EQ(state->stage, stage);
        ASSERT_EQ(state->score, 0) << stage;
        ASSERT_FALSE(state->isGameOver) << stage;
    }
}

TEST_F(ZozevAdu, AShortRemoteRecordIsFilledFromTheBuiltInOne) {
    begin();
    // The record has one group with one level and an impossible number of knives. Stage 1 takes
    // circle 7 from it and raises -4 to 1; stage 2 lies past the end of the group and stage 60
    // past the last group, so both come from the built-in record.
    remoteRecord().LevelGroups = {{.Levels = {7}, .TotalKnifeToHit = {-4}}};
    for (const auto& [stage, log, knives] : {std::tuple{1, "Circle7", 1}, {2, "Circle2", 6}, {60, "Circle60", 12}}) {
        jumpTo(stage);
        EXPECT_EQ(game().levelAddress, log);
        EXPECT_EQ(game().currentCircle->totalKnife, knives);
    }
    EXPECT_EQ(game().entry().transition, "Volcano");
    // Stage 2 now asks for level 999, which does not exist, so the game moves to the first stage
    // of a group: 1, 6, 11 and so on leave 1 when divided by 5.
    remoteRecord().LevelGroups[0].Levels = {1, 999};
    jumpTo(2);
    EXPECT_EQ(state->stage % 5, 1);
}

TEST_F(ZozevAdu, WithoutThePackOnlyTheFirstVariantKeepsItsStage) {
    service("packs", "fail");
    begin();
    jumpTo(47);
    EXPECT_EQ(state->stage, 1);
    // Under this sequence stage 47 keeps its number and is played with Circle7, where the other
    // one fell back to stage 1.
    GameManager::Instance->ZozevAduSequenceName = "Sequence1";
    jumpTo(47);
    EXPECT_EQ(state->stage, 47);
    EXPECT_EQ(game().levelAddress, "Circle7");
}

TEST_F(ZozevAdu, TheSelectionOpensTheGroupsThatWereReached) {
    begin();
    AppConstants->SelectionOnZozevAdu = true;
    jumpTo(16);
    press("Stages");
    EXPECT_FALSE(find<ZozevAduSelection>().Unlocked[2]->activeSelf());
    EXPECT_TRUE(find<ZozevAduSelection>().Unlocked[3]->activeSelf());
    press("ZozevAduGroup2");
    // The second group begins after the five stages of the first, at 6.
    EXPECT_EQ(state->stage, 6);
}

TEST_F(ZozevAdu, TheBarAndTheRewardPanelGrantSkins) {
    set("CurrentKnife", 77);
    begin();
    press("OpenBar");
    wait(0.3);
    tap("ZozevAduKnife2");
    wait(2);
    EXPECT_EQ(settings::getInt("CurrentKnife"), 2);
    // The panel is opened by hand, so the test need not play until the game offers it. Claim then
    // moves the stored knife from 2 to 3.
    scenes::root().find("KnifeReward")->setActive(true);
    wait(2);
    press("Claim");
    EXPECT_EQ(settings::getInt("CurrentKnife"), 3);
}

} // namespace
} // namespace fb::zozev_adu

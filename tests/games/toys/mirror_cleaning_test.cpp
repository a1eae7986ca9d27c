/*
 * Wipes mirrors with a finger and checks the progress, the squeaks and what happens after a
 * finished cleaning. Most steps wait briefly after the launch before they touch the glass. One
 * test turns a mirror's erase mode off, so that wiping brings the picture back instead.
 */
#include "engine/ui/space.hpp"
#include "games/toys/mirror_cleaning/erase_progress.hpp"
#include "games/toys/mirror_cleaning/mirror.hpp"
#include "harness/game_test.hpp"

namespace fb::mirror_cleaning {
namespace {

using MirrorCleaning = GameTest;

TEST_F(MirrorCleaning, AfterSeveralChoicesOneCleaningCelebratesOnceAndReloadsTheSameMirror) {
    launch("MirrorCleaning");
    press("MirrorChoice2");
    press("MirrorChoice1");
    ASSERT_EQ(play(), PlayResult::Won);
    // The win reloads the scene, so the components are looked up again afterwards instead of being
    // kept from before.
    waitForLoad();
    wait(0.5);
    EXPECT_EQ(record.sounds("shell/game_win"), 1);
    EXPECT_EQ(record.events("MirrorShape_1"), 1);
    EXPECT_EQ(find<MirrorCleaningMain>().CurrentGunIndux, 1);
    EXPECT_EQ(find<EraseProgress>().GetProgress(), 0);
}

TEST_F(MirrorCleaning, OnlyDirtCountsTowardsTheProgress) {
    launch("MirrorCleaning");
    wait(0.5);
    const Spot middle = *find<ScratchCard>().Surface;
    // This spot near the corner holds no dirt, so wiping it must leave the progress at exactly 0.
    tap(middle + Vec2{-430, 490});
    EXPECT_EQ(find<EraseProgress>().GetProgress(), 0);
    tap(middle);
    EXPECT_GT(find<EraseProgress>().GetProgress(), 0.02f);
}

TEST_F(MirrorCleaning, AWipeSqueaksWhereverTheFingerCameDownButAStillFingerDoesNot) {
    launch("MirrorCleaning");
    wait(0.5);
    const Rect glass = ui::screenRect(find<MirrorCleaningMain>().Mirrors[0]);
    // The finger lands 60 beyond the glass on both axes and only then slides in.
    down(atScreen(glass.max + Vec2{60, 60}));
    wait(0.5);
    slide({atScreen(glass.centre())}, 0.3);
    const int squeaks = record.sounds("shell/mirror_cleaning");
    EXPECT_GT(squeaks, 0);
    // The finger rests for a second, and the count must stay as it was.
    wait(1);
    EXPECT_EQ(record.sounds("shell/mirror_cleaning"), squeaks);
    up();

    drag({atScreen(glass.min.x, glass.centre().y), atScreen(glass.max.x, glass.centre().y)}, 1);
    EXPECT_GT(record.sounds("shell/mirror_cleaning"), squeaks + 1);
}

TEST_F(MirrorCleaning, InRestoreModeTheFingerPaintsThePictureBack) {
    launch("MirrorCleaning");
    // The mode is changed before the mirror is chosen, so that mirror 1 starts in it.
    find<ScratchCard>().multipleTexuterWorkings[1].isEraseMode = false;
    press("MirrorChoice1");
    wait(0.2);
    // In this mode the progress is already 1 at the start, and the win comes when the mask has
    // been brought down to 0 throughout.
    EXPECT_EQ(find<EraseProgress>().GetProgress(), 1);
    EXPECT_EQ(play(), PlayResult::Won);
    EXPECT_EQ(find<ScratchCard>().MaskTexture->mean(), 0);
}

} // namespace
} // namespace fb::mirror_cleaning

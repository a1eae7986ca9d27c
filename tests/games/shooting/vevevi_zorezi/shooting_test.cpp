/*
 * Tests what bullets, rockets, grenades, the machine gun, planks and the pool do to enemies, and
 * whether the level data holds up. Shots go through the fixture or through aim and up, where the
 * finger stays down in between, as the machine gun needs. The later tests sweep over all levels
 * but the gallery, whose targets appear by themselves, and the last one feeds the parser faulty
 * lines without launching a game.
 */
#include "engine/assets/asset_error.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/vevevi_zorezi/enemy.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/level_test.hpp"
#include "games/shooting/vevevi_zorezi/levels.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"

namespace fb::vevevi_zorezi {
namespace {

TEST_F(VeveviZorezi, ATouchThatBeginsOnAButtonDoesNotFire) {
    startAt(1);
    const int loaded = shooter().ammo;
    // The drag ends out in the world, where a touch would normally aim, but it began on a button.
    // The shot after it shows that ammunition does fall when a touch counts.
    drag({"Grenade", atWorld(3, 0)});
    EXPECT_EQ(shooter().ammo, loaded);
    shoot(90);
    EXPECT_EQ(shooter().ammo, loaded - 1);
    EXPECT_EQ(levelManager().goldenBullets[1], 0);
    EXPECT_EQ(levelManager().blackBullets[1], levelManager().InitialBlackBullets);
}

TEST_F(VeveviZorezi, ARocketKillsThroughAWallAndCostsNoBullet) {
    startAt(6);
    const int loaded = shooter().ammo;
    press("Bazooka");
    watch("BuyBazooka");
    ASSERT_EQ(controller().currentBullet, BulletType::bazuka);
    // The rocket is a bought extra: the magazine stays as it was, and the weapon returns to the
    // ordinary bullet once it is used.
    shoot(0);
    EXPECT_TRUE(hud().isWon());
    EXPECT_EQ(shooter().ammo, loaded);
    EXPECT_EQ(controller().currentBullet, BulletType::bullet);
}

TEST_F(VeveviZorezi, AGrenadeAimedCloseDropsAndBlowsAfterFourSeconds) {
    startAt(1);
    press("Grenade");
    watch("BuyGrenade");
    aim(*this, {0});
    up();
    EXPECT_EQ(controller().GernateSpeed, 0);
    // The two waits close in on the fuse: at 3.9 seconds the grenade still lies there, and at 4.1
    // it is gone.
    wait(3.9);
    EXPECT_TRUE(findTagged(tags::grenade));
    wait(0.2);
    EXPECT_FALSE(findTagged(tags::grenade));
    EXPECT_FALSE(hud().isWon());
}

TEST_F(VeveviZorezi, TheMachineGunFiresWhileHeldAndGoesWithTheWin) {
    startAt(1);
    watch("MachineGun");
    // Held at 90 degrees the gun hits nothing, so the level goes on and the shots of 1.2 seconds
    // can be counted.
    aim(*this, {90});
    wait(1.2);
    EXPECT_EQ(record.sounds("vevevi_zorezi/pistol"), 3);
    up();
    aim(*this, {0});
    EXPECT_TRUE(waitUntil([] { return hud().isWon(); }, 2));
    EXPECT_EQ(controller().currentBullet, BulletType::bullet);
}

TEST_F(VeveviZorezi, TheBulletBarAndTheOfferReturnWhenTheMachineGunIsGivenUp) {
    startAt(1);
    watch("MachineGun");
    EXPECT_FALSE(shows("BulletBar"));
    press("Grenade");
    watch("BuyGrenade");
    EXPECT_TRUE(shows("BulletBar"));

    watch("MachineGun");
    // The second way to lose the machine gun: running dry and claiming a refill. The first was to
    // take another weapon.
    shooter().ammo = 0;
    watch("ClaimBullets");
    EXPECT_TRUE(shows("BulletBar"));
    EXPECT_TRUE(shows("MachineGun"));
    EXPECT_TRUE(shooter().PlayerBullets[0]->isActive());
}

TEST_F(VeveviZorezi, AHeadShotOnTheLastEnemySlowsTimeUntilTheSceneEnds) {
    startAt(1);
    shoot(3);
    wait(0.2);
    EXPECT_FLOAT_EQ(clock::timeScale(), 0.2f);
    EXPECT_FALSE(find<Enemy>().VoiceObject->isActive());
    // The time scale belongs to the clock and outlives the scene, so the slow motion has to be
    // undone when the scene goes, or the next one would run at a fifth of its speed.
    scenes::reload();
    frames(2);
    EXPECT_EQ(clock::timeScale(), 1);
}

TEST_F(VeveviZorezi, OnlyAFastPlankKills) {
    // The speeds lie just below and just above the limit of 1.5. Without gravity the plank keeps
    // its speed until it touches the enemy.
    for (const float speed : {1.4f, 1.6f}) {
        startAt(1);
        const Vec2 beside = Vec2(find<Enemy>().object().position()) + Vec2{-1, 1};
        Object& plank = addBlock(scenes::root(), "plank", tags::plank, beside, {0.5f, 0.3f});
        addBody2D(plank, {.gravityScale = 0}).setVelocity({speed, 0});
        wait(0.3);
        EXPECT_EQ(hud().isWon(), speed > 1.5f);
        quit();
    }
}

TEST_F(VeveviZorezi, ThePoolMeltsWhoeverFallsIn) {
    startAt(18);
    ASSERT_EQ(play(), PlayResult::Won);
    EXPECT_GT(find<Enemy>().ActiveSp->liquify, 0);
}

TEST_F(VeveviZorezi, ATargetShotInTheGalleryFallsAndIsClearedAway) {
    startAt(specialLevel);
    waitFor("a target", [] { return findTagged(tags::enemy) != nullptr; });
    wait(0.4);
    const Ref<Enemy> target = find<Enemy>();
    // The bullet is created on the target itself, one unit up in the target's own space, so the
    // test does not depend on aiming at something that moves.
    instantiate(machineGunBullet(), target->object().toWorld(Vec2{0, 1}));
    frames(3);
    EXPECT_TRUE(target->canDiy);
    EXPECT_FALSE(hud().isWon());
    // The body is still there some 4.8 seconds after the hit and gone by 5.2. The Ref turns false
    // when its object is destroyed, which is what the last check reads.
    wait(4.8);
    EXPECT_TRUE(target);
    wait(0.4);
    EXPECT_FALSE(target);
}

TEST_F(VeveviZorezi, NoLevelLosesAnEnemyWhenLeftAlone) {
    startAt(1);
    for (int level = 1; level <= levelCount; ++level) {
        if (level == specialLevel) continue;
        scenes::load(sceneOfLevel(level));
        frames(1);
        const std::size_t placed = findComponents<Enemy>().size();
        // Two full periods take every moving platform through its whole path twice, so an enemy
        // that would be pushed off has had its chance.
        wait(2 * platformPeriod);
        EXPECT_GT(placed, 0u) << "level " << level;
        EXPECT_EQ(findAllTagged(tags::enemy).size(), placed) << "level " << level;
    }
}

TEST_F(VeveviZorezi, EverySolutionForgivesHalfADegree) {
    for (int level = 1; level <= levelCount; ++level) {
        if (level == specialLevel) continue;
        for (const float error : {-0.5f, 0.5f}) {
            startAt(level);
            for (const Shot& shot : storedSolution(level)) {
                // An angle that is slightly off can win earlier than the stored solution does, and
                // firing on into a won level would go wrong.
                if (hud().isWon()) break;
                aim(*this, {shot.angle + error, shot.moment});
                fireAndWatch(*this);
            }
            // The last enemy may still be falling when the final shot has been watched, so the win
            // gets another second.
            EXPECT_TRUE(waitUntil([] { return hud().isWon(); }, 1)) << "level " << level << ", off by " << error;
            quit();
        }
    }
}

TEST(VeveviZoreziLevels, AFaultNamesItsFileAndLine) {
    for (const char* line :
         {"  foe 1", "  dragon 1 2", "  foe 1 two", "  foe 1 99", "102 3+1 Too far", "2 9999+1 Arsenal"}) {
        EXPECT_THAT([line] { parseLevels(std::string("1 3+1 Title\n") + line, "some.txt"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("some.txt, line 2")));
    }
}

} // namespace

} // namespace fb::vevevi_zorezi

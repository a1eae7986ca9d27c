/*
 * Runs one level of the insect game. spawn sends insects in at intervals; each reports back when
 * it is squashed or gets away, and those reports move the counters that end the level through
 * GameOverFunOrWin. The mode and level index live in GameManager, so NextBtnFun changes them there
 * and the reloaded scene reads them at its start.
 */
#include "games/arcade/insects/game.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "kit/buttons.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::insects {
namespace {

constexpr const char* gameName = "InsectsKiller";
constexpr int losingEscapes = 50;
constexpr int losingBites = 57;

// Returns a reference, which lets NextBtnFun advance the stored level through it.
int& levelIndex(bool pizza) {
    return pizza ? GameManager::Instance->InsectCurrentlvlPizza : GameManager::Instance->InsectCurrentlvlSimple;
}

} // namespace

void InsectManager::awake() {
    if (!Instance) Instance = this;
}

int InsectManager::target() const {
    return (isPizzaMode() ? LvlComplextyAntPizza : LvlComplextySimple).at(levelIndex(isPizzaMode()));
}

void InsectManager::StartGameCaller() {
    PlayMoveIntdux = GameManager::Instance->InsectPlayModeIndux != 0 ? 1 : 0;
    (isPizzaMode() ? bg1 : bg2)->setActive(true);
    showCount();
    run(spawn());
}

Routine InsectManager::spawn() {
    co_await seconds(initialDelay);
    while (!stopSpawn) {
        AssignPath();
        const Template& kind = isPizzaMode() ? pizzaInsect : dice().pick(simpleInsects);
        instantiate(kind, startPath->position(), noRotation, insectContent)
            .getInChildren<InsectController>()
            ->MoveInsect(*endPath, *startPath);
        co_await seconds(spawnInterval);
    }
}

void InsectManager::AssignPath() {
    // Opposite sides are neighbours here.
    const std::vector<Ref<Object>>* sides[] = {&rightPaths, &leftPaths, &upPaths, &DownPaths};
    const int side = dice().range(0, 4);
    startPath = dice().pick(*sides[side]);
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3, so an insect from the right ends on the
    // left, and one from above ends below.
    endPath = dice().pick(*sides[side ^ 1]);
}

void InsectManager::showCount() {
    KilledInsectsTxt->setText(std::to_string(KilledInsectsCount) + "/" + std::to_string(target()));
}

void InsectManager::UpdateKilledInsectCount() {
    CameraShake::instance->Shake(defaultShakeDuration, defaultShakeAmount, defaultDecreaseFactor);
    ++KilledInsectsCount;
    showCount();
    kit::bump(KilledInsectsTxt->object().parent());
    if (isPizzaMode() && ScoreGameOver) ScoreGameOver->setNumber(dice().range(1, 4));
    if (KilledInsectsCount >= target()) GameOverFunOrWin(true);
}

// In simple mode each escape counts, and the 50th loses. In pizza mode an insect without a bite
// leaves at no cost.
void InsectManager::UpdateKilledInsectCountLvl1(bool tookBite) {
    if (!isPizzaMode()) {
        if (++KilledInsectsCounter >= losingEscapes) GameOverFunOrWin(false);
    } else if (tookBite && (PizzaCount < PizzaOutConter || PizzaEat >= losingBites)) {
        GameOverFunOrWin(false);
    }
}

void InsectManager::RedeucedCount() {
    // With the scene's 60 and 36, the 25th squashed biter brings the count to 35, below the limit.
    if (isPizzaMode()) --PizzaCount;
}

void InsectManager::GameOverFunOrWin(bool win) {
    // Only the first result counts: insects still on screen can be squashed or get away after the
    // end and call this again. Setting stopSpawn also ends the spawn loop.
    if (std::exchange(stopSpawn, true)) return;
    if (win) {
        SoundManager::Instance->PlayGameWinSound();
    } else {
        SoundManager::Instance->PlayGameOverSound();
    }
    GameOver->setActive(true);
    WinorLose->setText(win ? "You Win!" : "You Lose!");
    kit::setHue(WinorLose->object().parent(), win ? kit::amber : kit::coral);
    WinEffect->setActive(win);
    const std::string outcome = win ? "Win" : "Lose";
    sendGameEvent(gameName, outcome);
    FirebaseInitialize::LogEventGame(std::string(gameName) + "_" + outcome);
}

void InsectManager::NextBtnFun() {
    int& level = levelIndex(isPizzaMode());
    // After the last of five levels, index 4, the next is (4 + 1) % 5 = 0.
    level = (level + 1) % static_cast<int>((isPizzaMode() ? LvlComplextyAntPizza : LvlComplextySimple).size());
    // The next level is of the other mode: 1 is stored after pizza, 0 after simple. This has to be
    // done before RestartFun asks for the reload.
    GameManager::Instance->InsectPlayModeIndux = isPizzaMode() ? 1 : 0;
    RestartFun();
}

void InsectManager::RestartFun() {
    SoundManager::Instance->PlayButtonClickSound();
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::Countdown, .then = AfterAd::Reload, .raw = "nextLevel", .placement = gameName});
}

void InsectManager::AfterGettingIntoScreen() {
    insectsKiller->setEnabled(true);
    insectKillerAnim->play(swatState);
}

void InsectManager::DisableSpriteAndResetAnimator() {
    insectsKiller->setEnabled(false);
    insectKillerAnim->reset();
}

} // namespace fb::insects

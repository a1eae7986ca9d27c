/*
 * Turns taps into hammer strikes until the nail is in, then swaps the board. HammerClickFun
 * measures the pause since the last tap and looks at the nail's height: above nailHome it calls
 * strike, otherwise it runs changeBoard. That routine blocks taps while it moves the hammer to its
 * carrier, slides the board out and back in, and returns the hammer to the nail.
 */
#include "games/toys/hammer_tap/hammer_tap_scripts.hpp"

#include "engine/core/clock.hpp"
#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::hammer_tap {
namespace {

constexpr float depthPerStrike = 6;
constexpr float slowestTapRate = 0.5f;
constexpr float fastestTapRate = 5;
constexpr float boardExitX = -1426;
constexpr float boardEntryX = 1607;

} // namespace

void HammerTapScripts::start() {
    InitiaPosHammer = HammerParent->rect().anchoredPosition();
    NailRectInitialPos = NailRect->rect().anchoredPosition();
    // Two thirds of the clip. The scene's clip lasts 0.18 s and lands at 0.12 s, so a new clip
    // must keep that proportion.
    Lenght = HammAnimClip.length() - HammAnimClip.length() / 3;
    for (const Ref<Canvas>& canvas : MyCanVause) canvas->setMode(CanvasMode::World);
}

void HammerTapScripts::HammerClickFun() {
    const auto pause = static_cast<float>(clock::now() - lastTapTime);
    lastTapTime = clock::now();
    if (NailRect->rect().anchoredPosition().y > nailHome) {
        // A pause of 0.5 s is 2 taps a second, so haste is 2 / 5 = 0.4 and the speed 1.22. The
        // clamp keeps haste between 0.1 and 1, and a pause of zero out of the division.
        strike(1 / std::clamp(pause, 1 / fastestTapRate, 1 / slowestTapRate) / fastestTapRate);
    } else {
        run(changeBoard());
    }
}

void HammerTapScripts::strike(float haste) {
    CamVibrate();
    const float speed = lerp(minSpeedMultiplier, maxSpeedMultiplier, haste);
    const float depth = NailRect->rect().anchoredPosition().y - depthPerStrike;
    // The delay shrinks with the speed, so the nail starts to sink just as the hammer lands.
    tween::anchoredMoveY(NailRect, depth, 0.1f / speed).ease(Ease::Linear).delay(Lenght / speed);
    NailParticle->object().setPosition(nailPartilcePos->position());
    after(Lenght / speed, &HammerTapScripts::PlayParticleofHammer);
    HammerAnim->setSpeed(speed).setTrigger("Hammer");
    GameUiController::Ins->TapVibrateCustom(55);
    HammperSound->setPitch(0.9f + 0.3f * haste).play();
    HammerCountTxt->setNumber(++HitCounter);
    kit::bump(HammerCountTxt);
}

Routine HammerTapScripts::changeBoard() {
    kit::praise("Nailed it!", kit::amber, {0, 520});
    // The carrier takes the nail's place first, so the hammer keeps its local pose and does not
    // jump.
    HammerParent->rect().setAnchoredPosition(NailRect->rect().anchoredPosition());
    HammerPos->setParent(*HammerParent, Keep::LocalPose);
    Button->setActive(false);
    tween::anchoredMoveX(MovewhenComplte, boardExitX, 0.5f).ease(Ease::Linear).delay(0.1f);
    co_await seconds(0.6f);

    tween::kill(MovewhenComplte);
    RectTransform& board = MovewhenComplte->rect();
    board.setAnchoredPosition({boardEntryX, board.anchoredPosition().y});
    NailRect->rect().setAnchoredPosition(NailRectInitialPos);
    tween::anchoredMove(HammerParent, InitiaPosHammer, 0.5f).ease(Ease::Linear);
    tween::anchoredMoveX(MovewhenComplte, 0, 0.6f).ease(Ease::Linear).delay(0.1f);
    co_await seconds(0.7f);

    // The nail and the carrier are both back at their starting places by now, so this change of
    // parent does not show either.
    HammerPos->setParent(*HammerParentBack, Keep::LocalPose);
    Button->setActive(true);
}

} // namespace fb::hammer_tap

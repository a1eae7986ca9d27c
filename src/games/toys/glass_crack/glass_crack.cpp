/*
 * Turns taps into cracks and breaks until enough of a pane is gone, then changes it for another.
 * The breaks are counted in SpownObjectCount; once that reaches TotalCount, or a shape button is
 * clicked, swapTo stores the new index and runs restAndScaleDown, which replaces the pane.
 * StopFortherSpown is false from swapTo to the end of that routine, and holds back taps, clicks
 * and further swaps.
 */
#include "games/toys/glass_crack/glass_crack.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/shell.hpp"

namespace fb::glass_crack {
namespace {
constexpr float offScreenX = 1555;
}

void GlassCollider::DisableMyCollider() {
    // A piece is covered by several boxes, so all of them go. Glazing reads the active flag of
    // GlassColliderBg: turning it off makes the shard vanish and its neighbours show broken edges.
    for (const Ref<Collider3D>& collider : MyCollider) collider->setEnabled(false);
    GlassColliderBg->setActive(false);
}

void MoveGlass::awake() {
    object().rect().setAnchoredPosition({-offScreenX, 25});
    tween::anchoredMoveX(object(), 0, 0.25f);
}

void MoveGlass::MoveOut() {
    tween::anchoredMoveX(object(), offScreenX, 0.3f);
}

void CrackSprite::awake() {
    MySprendere->sprite = dice().pick(CrackSp);
}

void GlassCrack::start() {
    SpownCrackIndux = kit::storedIndex(chosenKey, SpownGlassCracks.size());
    GameManager::Instance->GlassCrackIndux = SpownCrackIndux;
    CurrentCanVause->setMode(CanvasMode::World);
    run(restAndScaleDown());
}

void GlassCrack::update() {
    if (GameManager::Instance->StopPlay || !StopFortherSpown) return;
    if (input::pressed()) {
        // A break is counted by the strike below, so the swap it earns normally starts when the
        // same tap is released.
        ResetAllPopIts();
        if (const auto hit = physics3d::raycast(input::ray())) strike(*hit);
    }
    if (input::released()) ResetAllPopIts();
}

void GlassCrack::strike(const Hit3D& hit) {
    Object& piece = hit.object();
    // A small crack is followed by a break, whichever piece is hit next; after a break the chance
    // is even. A pane that needs 16 breaks thus takes 16 to 32 hits.
    RandIdux = RandIdux == SmallCrack || dice().chance(0.5f) ? Break : SmallCrack;
    if (RandIdux == SmallCrack) {
        SoundManager::Instance->playGlassCrackSound(0, 0.25f);
        GameUiController::Ins->TapVibrateCustom(55);
        piece.child(0).setPosition(hit.point).setActive(true);
    } else {
        SoundManager::Instance->playGlassCrackSound(0, 0.7f);
        GameUiController::Ins->TapVibrateCustom(65);
        piece.setActive(false).require<GlassCollider>().DisableMyCollider();
        ++SpownObjectCount;
        instantiate(objectToSpawn[SpownCrackIndux], hit.point);
    }
    ShakeObejct();
}

void GlassCrack::ShakeObejct() {
    CameraShake::instance->Shake(defaultShakeDuration, defaultShakeAmount, defaultDecreaseFactor);
}

void GlassCrack::ResetAllPopIts() {
    if (SpownObjectCount < TotalCount || !StopFortherSpown) return;
    kit::celebrate();
    swapTo(kit::nextFree(IsFreeShape, SpownCrackIndux));
}

void GlassCrack::SpownObjectOnButtonClick(int Indux) {
    // Despite its name, CanFunCalling is true while a clicked swap is under way, and blocks
    // clicks.
    if (CanFunCalling || !StopFortherSpown) return;
    CanFunCalling = true;
    SoundManager::Instance->PlayButtonClickSound();
    swapTo(Indux);
    sendGameEvent(currentGameType(), fmt::format("glassShape_{}", Indux));
}

void GlassCrack::swapTo(int index) {
    SpownCrackIndux = index;
    GameManager::Instance->GlassCrackIndux = index;
    settings::setInt(chosenKey, index);
    StopFortherSpown = false;
    SpownObjectCount = 0;
    run(restAndScaleDown());
}

Routine GlassCrack::restAndScaleDown() {
    if (spawnedObject) {
        co_await seconds(0.35f);
        SoundManager::Instance->PlayBallJumpSound();
        moveGlass->MoveOut();
        // As long as the slide in MoveOut, so the pane has left the screen when it is destroyed.
        co_await seconds(0.3f);
        spawnedObject->destroy();
        co_await seconds(0.1f);
    }
    spawnedObject = instantiate(SpownGlassCracks[SpownCrackIndux], CurrentCanVause);
    moveGlass = spawnedObject->require<MoveGlass>();
    SoundManager::Instance->PlayBallJumpSound();
    TotalCount = WinCount[SpownCrackIndux];
    SpownObjectCount = 0;
    co_await seconds(0.01f);
    CanFunCalling = false;
    StopFortherSpown = true;
}

} // namespace fb::glass_crack

/*
 * Drives nails in, one tap at a time. A touch on a nail or on the wood around it ends in
 * HammerHittingFun, which notes the target and runs strike; that plays the blow, sinks the nail or
 * shows a miss, and moves on to the next set when the current one is down. The target is held in
 * one pair of fields, so CanHammerClickAble stays false until the whole routine is over.
 */
#include "games/toys/hammer_nails/hammer.hpp"

#include "engine/input/input.hpp"
#include "engine/physics3d/queries.hpp"
#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::hammer_nails {
namespace {

constexpr float sinkTime = 0.03f;
constexpr float impactZ = -0.75f;
constexpr int buzzMilliseconds = 35;

} // namespace

void Nails::onEnable() {
    Color& color = NailMesh->material.color;
    // The colour doubles as the record of a finished nail. Any other colour is taken for the
    // nail's own and stored, and the nail keeps its progress; _color must therefore differ from
    // it.
    if (color != _color) {
        _colorStored = color;
        return;
    }
    color = _colorStored;
    NailPosDone = false;
    NailPos = 0;
    object().setPosition(nailsInitialPos);
    MyCollider->setEnabled(true);
}

void Nails::onTouchDown() {
    HammerNailController& toy = *HammerNailController::Instance;
    if (toy.CanHammerClickAble) toy.HammerHittingFun(this, {0, 0});
}

Nails::Blow Nails::NailDownFun() {
    if (NailPosDone) return Blow::AlreadyDone;
    tween::localMoveY(Nail, yPosOfNail.at(NailPos), sinkTime).ease(Ease::Linear);
    // yPosOfNail has one height for each blow: with three entries the results are Step, Step and
    // LastStep, then AlreadyDone.
    if (++NailPos < std::ssize(yPosOfNail)) return Blow::Step;
    NailPosDone = true;
    NailMesh->material.color = _color;
    return Blow::LastStep;
}

void EmptyTriggerDownFun::onTouchDown() {
    HammerNailController& toy = *HammerNailController::Instance;
    if (!toy.CanHammerClickAble) return;
    if (const auto hit = physics3d::raycast(input::ray())) toy.HammerHittingFun(nullptr, Vec2{hit->point});
}

void HammerNailController::start() {
    // Must come before CurrentSelectedNailsOn, which puts the hammer back at this position.
    HammerInitialPostion = Hammer->position();
    CurrentSelectedNailsOn();
    CanHammerClickAble = true;
}

void HammerNailController::CurrentSelectedNailsOn() {
    if (RandomPlayCount >= std::ssize(nailsHoldsClass)) RandomPlayCount = 0;
    // Switching everything off first makes the chosen nails go through onEnable again, even if
    // there is just one set, and that resets the finished ones.
    for (const auto& set : nailsHoldsClass) {
        for (const Ref<Object>& nail : set.nailObjet) nail->setActive(false);
    }
    for (const Ref<Object>& nail : currentNails()) nail->setActive(true);
    Hammer->setPosition(HammerInitialPostion);
}

void HammerNailController::HammerHittingFun(Ref<Nails> nail, Vec2 point) {
    nailsS = nail;
    MousePos = point;
    run(strike());
}

Routine HammerNailController::strike() {
    CanHammerClickAble = false;
    Hammer->setLocalPosition(nailsS ? nailsS->object().position() : Vec3{MousePos, 0});
    HammerAnim->setTrigger("Hit");
    co_await seconds(HammerClip.length());

    if (nailsS) {
        co_await driveNail();
    } else {
        PlayParticleOutNail();
    }
    // A nail adds to this count at its last step and not when hit again, so the count equals the
    // nails that are down.
    if (HammerNaillPutAllItDownCount >= std::ssize(currentNails())) co_await slideToNextSet();
    CanHammerClickAble = true;
}

Routine HammerNailController::driveNail() {
    const Nails::Blow blow = nailsS->NailDownFun();
    if (blow == Nails::Blow::Step) {
        showImpact(*HammerNailHitparticle, *NailsAudio);
        // A stored 0 means on, for vibration here and for sound in showImpact.
        if (GameManager::Instance->Vibration == 0) GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
        co_await seconds(sinkTime);
        co_return;
    }
    if (blow == Nails::Blow::LastStep) {
        ++HammerNaillPutAllItDownCount;
        NailDownCounttext->setNumber(++NailDownCount);
        kit::bump(NailDownCounttext);
    }
    // Reached by the last step as well as by a blow on a finished nail, so both look and sound
    // like a hit on wood.
    PlayParticleOutNail();
}

Routine HammerNailController::slideToNextSet() {
    kit::praise("Nailed it!");
    co_await seconds(0.5f);
    SoundManager::Instance->PlayTileMoveSound();
    tween::moveX(CamMove, slideDistance, 0.35f).ease(Ease::Linear);
    ++RandomPlayCount;
    co_await seconds(0.2f);
    // The sets change during the slide, 0.2 s into its 0.35 s.
    CurrentSelectedNailsOn();
    co_await seconds(0.14f);

    // The waits add up to 0.34 s, so the slide may still be running. Left alive, it would move
    // CamMove away again after the reset.
    tween::kill(CamMove);
    CamMove->setPosition(Vec3{0});
    HammerNaillPutAllItDownCount = 0;
    for (const Ref<Object>& nail : currentNails()) tween::scale(nail, 1, 0.2f).from(0.4f).ease(Ease::OutBack);
}

void HammerNailController::PlayParticleOutNail() {
    showImpact(*HammerOutnailParticle, *OtherWoodAudio);
}

void HammerNailController::showImpact(ParticleSystem& particles, AudioSource& sound) {
    particles.object().setPosition(Vec3{Vec2{Hammer->position()}, impactZ});
    particles.play();
    if (GameManager::Instance->Sound == 0) sound.play();
}

} // namespace fb::hammer_nails

/*
 * Drives small interface parts, most of which start from being shown, a tap or an animation event
 * and act through controller(), hud() or sounds(). The tutorial step and the spin wheel carry
 * state onward: a tap or an unlock is reported to controller(), so that later checks can see it.
 * The idle character parts share one timer, which input, shots and the end of a fidget set back to
 * zero.
 */
#include "games/shooting/vevevi_zorezi/ui_parts.hpp"

#include "engine/animation/animation.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "kit/showing.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

constexpr int spinWheelLevel = 6;

void fireBurst(ParticleSystem& flash) {
    flash.play();
    sounds().PlayMachineGunSound();
}

} // namespace

void ToturialClicable::onEnable() {
    // The jump to the start position comes before the tweens, which then bring the pointer to its
    // parent's origin at full scale.
    if (CanMove) {
        ToturialPos->setPosition(reachedTransfrom->position());
        bringPointerIn(0.5f);
    }
    if (CanScale) bringPointerIn(ScaleSpeed);
    if (CanStartFade) tween::fade(SpRendere, 0.86f, 0.5f).delay(Delay).ease(Ease::Linear);
}

void ToturialClicable::bringPointerIn(float time) {
    tween::localMove(ToturialPos, Vec3{0}, time).ease(Ease::Linear);
    tween::scale(ToturialPos, 1.f, time).ease(Ease::Linear);
}

void ToturialClicable::onPointerClick(const PointerEvent&) {
    // ShowNext hides just this step and leaves OffObjects alone. The other steps hide OffObjects,
    // and Hide and HideLast do nothing beyond that.
    if (ClickAbleIndux == Step::ShowNext) {
        kit::show(gun2Tot, true);
        object().setActive(false);
        return;
    }
    kit::show(OffObjects, false);
    if (ClickAbleIndux == Step::Bazooka) {
        controller().BazukaToturialok();
        hud().FirsTimeCallingBazukaFun();
    } else if (ClickAbleIndux == Step::Grenade) {
        controller().GernadeToturialOk();
        hud().FirsTimeCallingGernadeFun();
    }
}

void UnlockSpinWheel::start() {
    setUnlocked(settings::getInt(keys::spinWheel) == 1);
}

void UnlockSpinWheel::setUnlocked(bool unlocked) {
    spinAnim->setEnabled(unlocked);
    spinwheelBtn->setEnabled(unlocked);
    spinBtnCanvaueGroup->setAlpha(unlocked ? 1 : 0.5f);
}

void UnlockSpinWheel::unlockIfEarned() {
    if (controller().SpinWheelToturialDone) return setUnlocked(true);
    // A stored value other than 0 leaves the button as start() set it. With no stored level the
    // default of 1 applies, which is below 6, so a new player stays locked.
    if (settings::getInt(keys::spinWheel) != 0 || settings::getInt(keys::furthestLevel, 1) < spinWheelLevel) return;
    setUnlocked(true);
    spinBtnParticel->play();
    sounds().PlayUnlockCharSound();
    // The button works at once, while the panel opens 0.7 seconds later, after the particles and
    // sound have begun.
    after(0.7f, &UnlockSpinWheel::spinwheelshow);
    controller().SpinWheelToturialDoneFun();
}

void ActiveRewardOrBuckBtn::start() {
    kit::show(RewardBtn, !controller().FirstTimeUserExperienceOn);
    kit::show(NextBtn, controller().FirstTimeUserExperienceOn);
}

void AnimOffOnbtn::PlaySoundAndParticle() {
    fireBurst(*BazokaMachineGunParticle);
}

void AnimChangeOnChar1::update() {
    // A touch or the back button restarts the count. With the default threshold of 4, a fidget is
    // picked once four seconds pass without either.
    idleTimer = input::touches().empty() && !input::back() ? idleTimer + clock::delta() : 0;
    if (idleTimer < idleTimeThreshold) return;
    idleTimer = 0;
    Anim->setEnabled(true);
    Anim->setInt("pvalue", dice().range(4, 6));
}

void AnimChangeOnChar1::AnimOf1() {
    idleTimer = 0;
    Anim->setInt("pvalue", 0);
}

void AnimChangeOnChar1::PlaySoundAndParticle() {
    idleTimer = 0;
    fireBurst(*BazokaMachineGunParticle);
}

void AnimChangeOnChar::update() {
    // While play is not allowed the timer stands still and is not cleared, so a count of 3 seconds
    // goes on from 3.
    if (controller().CanPlayOn) AnimChangeOnChar1::update();
}

void DarErerevAnimOff::onEnable() {
    Anim->setInt("AnimValue", controller().AnimInduxForScroll);
    Anim->setEnabled(true);
}

void DarErerevAnimOff::ActiveScrollRectAnimof() {
    scrollRectp->setEnabled(true);
    Anim->setEnabled(false);
}

void DarErerevAnimOff::AnimOf() {
    hud().LoadingEffects->setActive(false);
}

void DarErerevButtonManager::ClickBtn() {
    GameUiController::Ins->EnableCanvasGroupFun();
    MoreBuckBackBtn();
}

void DarErerevButtonManager::MoreBuckBackBtn() {
    sounds().PlayButtonClickSound();
    kit::show(DisableObject, false);
}

void bazukaspchange::start() {
    const int last = static_cast<int>(bazukNotchSp.size()) - 1;
    // The number is held inside the list: with three sprites, 5 shows the last and -1 the first.
    // The list needs at least one sprite.
    bazukaRendere->sprite = bazukNotchSp.at(std::clamp(controller().currentBazukaNo, 0, last));
}

void CongratulationSoundAndParitlce::onEnable() {
    if (IsSoundPlay) sounds().PlaySounWithVolume_2(clip, controller().SfxSoundLevel);
    if (IsParticlePlay) Particles->play();
    // The panel closes after two seconds whether or not sound or particles were asked for.
    after(2, &CongratulationSoundAndParitlce::DisablePanal);
}

void PlaySound::onEnable() {
    sounds().PlayGunReload();
}

} // namespace fb::vevevi_zorezi

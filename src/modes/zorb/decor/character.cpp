/*
 * Turns a level's animation events into effects on animators, particles, sounds, the clock and the
 * flow of the mode. Sound keeps state between events: play_the_sound remembers its source, and
 * update holds that source's volume to the player's setting in every frame. The pen, the level and
 * the screens are reached through shared instances, which must exist when an event fires.
 */
#include "modes/zorb/decor/character.hpp"

#include "engine/core/clock.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "modes/zorb/shell/ui_controller.hpp"

namespace fb::zorb {

void DogAnimationController::update() {
    if (A_S) A_S->setVolume(isOn(keys::sound) ? 1 : 0);
}

void DogAnimationController::animation_with_event_fun(const std::string& name) {
    animation_with_event->setBool(name, true);
    controller_active_script::instance->activateTheControlelr();
}

void DogAnimationController::playHitParticles() {
    if (particle_to_hit) particle_to_hit->play();
}

void DogAnimationController::setAllEnabled(bool enabled) {
    for (const Ref<Animator>& animator : All_Anims) animator->setEnabled(enabled);
}

void DogAnimationController::enableRopeAnim() {
    ropeAnim_1->setEnabled(true);
    ropeAnim_2->setEnabled(true);
}

void DogAnimationController::play_the_sound(AudioClip clip) {
    A_S = object().getOrAdd<AudioSource>().setClip(clip);
    // A call during playback ends here and leaves play_sound_once unspent.
    if (A_S->isPlaying()) return;
    // With play_sound_once set, the first call clears it and sets is_sound_done, so the second
    // call returns. With it unset, both flags stay false and each call can play.
    if (std::exchange(play_sound_once, false)) {
        is_sound_done = true;
    } else if (is_sound_done) {
        return;
    }
    if (off_the_bg_on_sound) ZorbSoundsManager::instance->stopTheBgMusic();
    // With the sound off, not even the first frame may be heard.
    update();
    A_S->play();
}

void DogAnimationController::slowThePitchSound() {
    LevelController::instance->slowThePitchSound(0.5f, 0.3f, 0.01f);
}

void DogAnimationController::Auto_Next_Btn_Fun() {
    // The player may have been quicker, and be waiting for an advertisement.
    if (LineController::instance->nextBtns->interactable()) LineController::instance->nextBtnFun();
}

Routine DogAnimationController::reloadSoon() {
    *ZorbPersistentState::inter_bool = false;
    co_await seconds(0.12f);
    UI_Controller::instance->interstitialCallback();
}

void DogAnimationController::loadTheScene() {
    scenes::reload();
}

void DogAnimationController::timeScaleZero() {
    clock::setTimeScale(0);
}

// Undoes timeScaleZero: whatever its name says, it sets the clock going again.
void DogAnimationController::emptyFun_stickman() {
    clock::setTimeScale(1);
}

} // namespace fb::zorb

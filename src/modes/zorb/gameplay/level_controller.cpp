/*
 * Judges a stroke by how many checkpoints are switched off, and then sets up either another try or
 * the win. A failed stroke brings the checkpoints back; a winning one stops the pen, has
 * LineController store the progress and schedules the effects. The last step, showTickFun, pops
 * the tick and leads to the next button. controller_active_script can hold the pen's object back
 * until an introduction ends, and hard_level_panel closes itself.
 */
#include "modes/zorb/gameplay/level_controller.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/showing.hpp"
#include "modes/zorb/decor/sky.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"

namespace fb::zorb {
namespace {

constexpr int tutorialLevels = 2;
constexpr int tickBuzz = 70;
constexpr int tickOrder = 1000;
const Vec2 tickFromTopLeft{139.4f, -481.6f};
const Vec2 tickFromTopRight{-209, -424};

} // namespace

void LevelController::awake() {
    registerFirst(instance, *this);
}

void LevelController::start() {
    if (!is_bg_off_in_start) return;
    ZorbSoundsManager::instance->stopTheBgMusic();
    offerTutorial();
    // The clip of levelSound either takes over as background music or plays from its own source,
    // never both here.
    if (change_game_bg_with_level_bg) {
        change_game_bg_with_level_bg_fun();
    } else {
        playTheSound();
    }
}

void LevelController::setTutorialShown(bool shown) {
    if (level_tutorial && !allLevelsPlayed()) level_tutorial->object().setActive(shown);
}

void LevelController::offerTutorial() {
    if (levelsWon() >= tutorialLevels) return;
    // Hiding it first makes it start over.
    setTutorialShown(false);
    setTutorialShown(true);
}

void LevelController::enableTheHints() {
    kit::showAll(hintColliders, true);
}

void LevelController::resetCheckpoints() {
    completionCount = 0;
    enableTheHints();
}

void LevelController::isLevelCompleted(int value) {
    // The flag is used up here, so that one stroke out of bounds does not spoil the next. Such a
    // stroke is not reported as a failure.
    if (std::exchange(LineController::instance->isLineOutOfBoundry, false)) return offerTutorial();

    // A checkpoint counts as met once it is inactive. The loop adds to completionCount, which must
    // therefore be zero beforehand; resetCheckpoints sees to that after a failure.
    for (const Ref<Object>& checkpoint : hintColliders) completionCount += !checkpoint->activeSelf();
    // With 10 checkpoints and a threshold of 3, seven met leave 3 and win, while six leave 4 and
    // fail. A level needs more checkpoints than its threshold, or even the simulated stroke would
    // win.
    if (std::ssize(hintColliders) - completionCount <= thresholdToComplete) return win();

    offerTutorial();
    resetCheckpoints();
    if (value == 0 && !*ZorbPersistentState::isLevelRestarted) reportLevel(levelsWon() + 1, failureStep);
}

void LevelController::win() {
    LineController& pen = *LineController::instance;
    isLevelDone = true;
    // Empties the pen's field as well, so levelComplete_lineController finds null and leaves the
    // destroyed trail alone. A trail must exist here.
    std::exchange(pen.trail_dragged_object, nullptr)->object().destroy();
    pen.isControllerActive = false;
    LevelCompleted_Bool = true;
    pen.hintBtn->setActive(false);
    // Progress is stored before the timed effects are scheduled, so it does not depend on the
    // presentation reaching its end.
    pen.levelComplete_lineController();

    kit::showAll(objects_to_be_hide, false);
    if (changeSoundPitch) highThePitchSound(1.5f, 1, 1.25f);
    kit::showAll(objects_to_be_show, true);
    if (are_objs_show_after) after(time_to_show, &LevelController::objs_to_hide_and_show_after_some_time);
    if (showFadeEffectInLevel) after(time_to_show_fade_effect, callback(pen, &LineController::showFadeEffect));
    if (const auto introduction = controller_active_script::instance)
        introduction->level_complete_anim("start_drinking");
    after(timeToPlayCompletionParticles, &LevelController::playLevelCompletionParticles);
    after(tickDelay, &LevelController::showTickFun);
}

void LevelController::playLevelCompletionParticles() {
    ZorbSoundsManager::instance->PLAY_MY_SOUND(ZorbSoundsManager::instance->completionSound);
    LineController::instance->levelCompletionParticles->play();
}

void LevelController::objs_to_hide_and_show_after_some_time() {
    kit::showAll(objects_to_be_hide_after_some_time, false);
    kit::showAll(objects_to_be_show_after_some_time, true);
}

// LineController::fadeThrough calls this while the screen is covered, which hides the swap.
void LevelController::showObj_after_fade_fun() {
    showObj_after_fade->setActive(true);
    kit::showAll(objects_to_be_show, false);
}

void LevelController::showTickFun() {
    LineController::instance->isControllerActive = false;
    if (is_bg_off_on_completion) {
        ZorbSoundsManager::instance->stopTheBgMusic();
    } else if (!is_bg_off_in_start) {
        ZorbSoundsManager::instance->fadeInTheBgMusic();
    }
    vibrate(tickBuzz);
    placeTick();
    run(resetCloudsLater());
    run(popTick());
}

void LevelController::placeTick() {
    const Vec2 size = tickObj->rect().size();
    if (isBadgeVariant()) {
        tickObj->setParent(*object().parent());
        tickObj->rect().setPlace({.at = tickFromTopLeft, .size = size, .anchor = anchor::topLeft});
    } else {
        tickObj->rect().setPlace({.at = tickFromTopRight, .size = size, .anchor = anchor::topRight});
    }
    auto& canvas = tickObj->getOrAdd<Canvas>();
    canvas.sortingLayer = SortingLayer::Top;
    canvas.order = tickOrder;
    canvas.overrideSorting = true;
    // Scale goes to zero before the object appears, or the tick could show at full size before
    // popTick grows it.
    tickObj->setScale(0).setActive(true);
}

Routine LevelController::resetCloudsLater() {
    co_await seconds(1.5f);
    if (AirPlane_Clouds::instance) AirPlane_Clouds::instance->reset_clouds();
}

// The tick grows and shrinks for half a second each, and the next button waits for both. With the
// default tickDelay of 1, it comes about two seconds after the win.
Routine LevelController::popTick() {
    co_await tween::scale(tickObj, 1, 0.5f).ease(Ease::OutBack);
    co_await tween::scale(tickObj, 0, 0.5f).ease(Ease::InBack);
    const auto timeline = PlayerAndBadgesController::instance;
    if (!isBadgeVariant()) {
        co_await nextFrame();
    } else if (timeline && levelsWon() <= timelineLevels) {
        timeline->showTheTimelineObj();
    }
    LineController::instance->showNextBtn();
}

void LevelController::show_hint_btn_fun() {
    reportLevel(levelsWon() + 1, "Hint_Btn_Clicked");
    kit::show(hint_img);
    LineController::instance->hintBtn->setActive(false);
}

void LevelController::highThePitchSound(float intensity, float speed, float delay) {
    if (!levelSound) return;
    tween::to(levelSound, &AudioSource::pitch, &AudioSource::setPitch, intensity, speed)
        .delay(delay)
        .ease(Ease::Linear);
}

void LevelController::playTheSound() {
    if (levelSound) levelSound->play();
}

void LevelController::change_game_bg_with_level_bg_fun() {
    if (levelSound) ZorbSoundsManager::instance->changeBg_Music(levelSound->clip());
}

void controller_active_script::awake() {
    registerFirst(instance, *this);
}

void controller_active_script::start() {
    LineController::instance->object().setActive(false);
}

void controller_active_script::activateTheControlelr() {
    LineController::instance->object().setActive(true);
}

void controller_active_script::level_complete_anim(const std::string& event_name) {
    anim_for_event->setBool(event_name, true);
    for (const Ref<ParticleSystem>& particles : particles_to_stop) particles->stop();
}

Routine hard_level_panel::closeLater() {
    co_await seconds(3);
    // The closing animation has one second before the object goes, and must fit into it. onEnable
    // starts this routine afresh each time the banner is switched on.
    anim->play(closing);
    co_await seconds(1);
    object().setActive(false);
}

} // namespace fb::zorb

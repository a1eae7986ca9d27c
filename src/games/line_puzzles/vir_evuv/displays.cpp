/*
 * Runs three independent displays: words that pop up when a stroke succeeds, a bar showing the
 * place within a cycle of levels, and a picture that follows a slider. The words listen to the
 * shared event hub while enabled, the bar reads the saved level when it is enabled, and the
 * picture subscribes to the slider at start. Punch, showBoss and the picture's celebration kill a
 * target's tweens before adding new ones, so a repeated trigger starts afresh.
 */
#include "games/line_puzzles/vir_evuv/displays.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

constexpr float shortPunch = 0.3f;

/// Grows a word after a pause, and shrinks it away after the same pause again.
void punch(Ref<Object> word, float pause, float duration, Ease ease) {
    if (!word) return;
    tween::kill(word);
    word->setScale(0).setActive(true);
    tween::sequence(word)
        .interval(pause)
        .append(tween::scale(word, 1, duration).ease(ease))
        .interval(pause)
        .append(tween::scale(word, 0.f, shortPunch).ease(Ease::InBack))
        .onComplete(word, &Object::setActive, false);
}

} // namespace

void PunchWordsScript::onEnable() {
    Delegates->OnLineDrawingSuccessfullyCompleted.subscribe(*this, &PunchWordsScript::ShowPunchWord);
}

void PunchWordsScript::onDisable() {
    Delegates->unsubscribe(*this);
}

void PunchWordsScript::ShowPunchWord(Vec3 position, int index) {
    if (!AppConstants->EnablePunchWords || AppConstants->isLevelFailedOnce) return;
    const Ref<Object> first = punchWords.at(index);
    const Ref<Object> second = punchWords.at(dice().range(1, static_cast<int>(punchWords.size())));
    // For index 0 the first word lasts 1 + 0.3 = 1.3 seconds; the second waits 1, grows for 1,
    // waits 1 and shrinks for 0.3, which makes 3.3.
    const float duration = index == 0 ? 1 : shortPunch;
    if (first) first->setPosition(position);
    punch(first, 0, duration, index == 0 ? Ease::OutElastic : Ease::Linear);
    punch(second, 1, duration, Ease::OutBack);
}

void ProgressionBarManager::onEnable() {
    if (!AppConstants->EnableHardLevelProgressionBar || AppConstants->isHardLevel) {
        object().setActive(false);
        return;
    }
    // Places run from 1 to levelsPerCycle. In a cycle of 5, saved level 4 gives place 4 here and 5
    // in advance, while level 5 gives 5 here and wraps to 1 there.
    const int place = (savedLevel() - 1) % levelsPerCycle + 1;
    tween::kill(progressBarFill);
    progressBarFill->setFillAmount(fillAt(place));
    showBoss(place);
    moveHandle(place);
    run(advance());
}

Routine ProgressionBarManager::advance() {
    co_await seconds(0.5f);
    const int place = savedLevel() % levelsPerCycle + 1;
    tween::fill(progressBarFill, fillAt(place), fillAnimationDuration).ease(fillEaseType).delay(0.5f);
    showBoss(place);
    // The pulse must start after showBoss, which kills the icon's tweens and resets its scale.
    if (place == levelsPerCycle) {
        tween::scale(bossIconImage, 1.2f, 0.3f).loops(tween::forever, Loop::Yoyo).ease(Ease::InOutSine);
    }
    moveHandle(place);
    co_await seconds(0.5f);
    playEffect(&GameSoundSFX::hardProgressionBarFill);
}

void ProgressionBarManager::showBoss(int place) {
    // Place 1 gives minAlpha, the last gives maxAlpha, and place 3 of 5 lies halfway. The casts
    // keep the division from truncating, and a cycle needs at least two levels.
    const float alpha =
        lerp(minAlpha, maxAlpha, static_cast<float>(place - 1) / static_cast<float>(levelsPerCycle - 1));
    tween::kill(bossIconImage);
    bossIconImage->object().setScale(1);
    tween::fade(bossIconImage, alpha, 0.5f);
    for (const Ref<Image>& glow : {leftEyeGlow, rightEyeGlow}) {
        tween::kill(glow);
        tween::fade(glow, alpha, 1).from(0.f).loops(tween::forever, Loop::Yoyo).ease(Ease::InOutBack);
    }
}

void ProgressionBarManager::moveHandle(int place) {
    if (!handleToMove || !progressBarFill) return;
    const float width = progressBarFill->rect().size().x;
    const Vec3 target = progressBarFill->object().position() + Vec3{width * (fillAt(place) - 0.5f), 0, 0};
    tween::localMove(handleToMove, target, 1).ease(Ease::Flash);
}

void IQBarScript::start() {
    if (iqBarImages.empty() || !iqSlider) {
        log::error("Assign all required references (Images, Slider)");
        return;
    }
    for (std::size_t band = 1; band <= iqBarImages.size(); ++band) {
        thresholds.push_back(static_cast<float>(band) / static_cast<float>(iqBarImages.size()));
    }
    iqSlider->changed.subscribe(*this, &IQBarScript::show);
    show(iqSlider->value());
}

void IQBarScript::show(float value) {
    // Four pictures give thresholds 0.25, 0.5, 0.75 and 1, and the first not below the value wins:
    // 0.3 and 0.5 both pick index 1. A value above 1 finds none and leaves the picture alone.
    const std::ptrdiff_t band = std::ranges::lower_bound(thresholds, value) - thresholds.begin();
    if (band < std::ssize(thresholds) && std::exchange(currentIndex, band) != band) {
        iqBarImage->setSprite(iqBarImages[band]);
    }
    const bool full = std::abs(value - 1) < 1e-6f;
    // Celebrates only on reaching full; falling below it arms the next celebration.
    if (std::exchange(celebrationTriggered, full) || !full) return;
    tween::kill(iqBarImage);
    tween::sequence(iqBarImage)
        .append(tween::scale(iqBarImage, 1.5f, 0.3f).ease(Ease::OutBounce))
        .append(tween::scale(iqBarImage, 1, 0.2f).ease(Ease::OutBounce));
}

} // namespace fb::vir_evuv

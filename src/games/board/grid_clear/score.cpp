/*
 * Keeps the score of a game and lets its text count up to each new value. AddScore changes Score
 * at once and leaves the display to the SetScore routine, so GetScore already gives the new total
 * while the text is still catching up.
 */
#include "games/board/grid_clear/score.hpp"

#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/text.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "kit/effects.hpp"
#include "kit/labels.hpp"

#include <climits>

namespace fb::grid_clear {

std::string bestScoreKey() {
    return "BestScore_" + nameOf(currentMode());
}

void ScoreManager::awake() {
    if (!Instance) Instance = this;
}

void ScoreManager::start() {
    txtScore->setNumber(Score);
    txtBestScore->setNumber(std::max(settings::getInt(bestScoreKey(), Score), 0));
}

void ScoreManager::AddScore(int points, int voice, Vec3 position, bool animate) {
    const int old = Score;
    // Caps the total at INT_MAX: with 5 left below it, a gain of 20 adds 5.
    Score += std::min(points, INT_MAX - Score);
    run(SetScore(old, Score, voice));
    if (!animate) return;
    txtAnimatedText->setText(fmt::format("+{}", points));
    scoreAnimator->setPosition(position != Vec3{0} ? position : Vec3{input::worldPosition(), 0});
    // Switching the object off and on again restarts it if an earlier gain is still showing.
    scoreAnimator->setActive(false).setActive(true);
}

Routine ScoreManager::SetScore(int from, int to, int voice) {
    constexpr int steps = 10;
    co_await seconds(0.3f);
    for (int step = 1; step < steps; ++step) {
        // The division drops the remainder, so going from 0 to 25 shows 2, 4 and so on up to 18.
        // The last call after the loop supplies the exact 25.
        show(from + (to - from) / steps * step);
        co_await endOfFrame();
    }
    show(to);
    kit::bump(txtScore);
    co_await seconds(0.35f);
    if (voice != noPraise) instantiate(VoiceText.at(voice));
    co_await seconds(0.65f);
    scoreAnimator->setActive(false);
}

void ScoreManager::show(int value) {
    txtScore->setText(value == 0 ? "" : kit::grouped(value));
}

} // namespace fb::grid_clear

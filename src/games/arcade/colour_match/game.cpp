/*
 * Takes a round from the start panel to the game over panel. A press in the lower half of the
 * screen fades the start panel, and then the listed scripts are enabled, so that presses turn the
 * square and landing blocks call AddScore or GameOver. GameOver raises the flag that the other
 * scripts poll through Instance, and starts the routine that shows the result and fades in the
 * panel. Replay loads the scene again, with the best score kept in the settings.
 */
#include "games/arcade/colour_match/game.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "kit/effects.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::colour_match {
namespace {
constexpr float panelDelay = 1.5f;
constexpr float panelFadeInRate = 3;
constexpr float panelFadeOutRate = 2;
} // namespace

void ColorMatchGameManager::start() {
    fadePanelTo(0);
    OverAnim->setEnabled(false);
    LoadBestScore();
    showScore();
}

void ColorMatchGameManager::AddScore(const std::string& Tags) {
    Anim->setTrigger("color");
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (Tags != colours[i].tag) continue;
        GreenParticle->options.colors = {colours[i].hue.main};
        for (const auto& particles : RedParticle) particles->options.colors = {colours[i].hue.main};
        GreenParticle->play();
        burstOf(i)->play();
    }
    ++score;
    showScore();
}

Ref<ParticleSystem>& ColorMatchGameManager::burstOf(std::size_t colour) {
    // Must stay in the order of `colours`, because AddScore passes the index of the matching tag.
    // An index past the end makes at() throw.
    const std::array bursts{&GreenParticle1, &RedParticle1, &BlueParticle, &YellowParticle};
    return *bursts.at(colour);
}

void ColorMatchGameManager::showScore() {
    bestText->setText(bestScore > 0 ? "BEST: " + std::to_string(bestScore) : "");
    scoreText->setText("SCORE: " + std::to_string(score));
}

void ColorMatchGameManager::GameOver(bool gameOverState) {
    gameOver = gameOverState;
    if (gameOver) run(endGame());
}

Routine ColorMatchGameManager::endGame() {
    Anim->setTrigger("end");
    ColorBreakParticle->play();
    // Decided before the score is saved, and bestScore keeps its old value until Restart. A tie is
    // no record: 12 against a best of 12 reads YOUR SCORE.
    const bool isBest = bestScore < score;
    gameoverText->setText((isBest ? "NEW BEST SCORE\n" : "YOUR SCORE\n") + std::to_string(score));
    if (isBest) SaveBestScore(score);
    co_await seconds(panelDelay);

    PlayerCube->setActive(false);
    if (isBest && panelAlpha->alpha() == 0) kit::celebrate();
    // At 3 a second this takes about a third of a second. It stops early if Restart clears
    // gameOver.
    while (gameOver && panelAlpha->alpha() < 1) {
        fadePanelTo(panelAlpha->alpha() + panelFadeInRate * clock::delta());
        co_await nextFrame();
    }
    OverAnim->setEnabled(true);
}

void ColorMatchGameManager::fadePanelTo(float alpha) {
    panelAlpha->setAlpha(alpha);
    // At an alpha of 0.3 the panel already takes touches but does not act on them yet.
    panelAlpha->interactable = alpha > 0.5f;
    panelAlpha->takesTouches = alpha > 0;
}

void ColorMatchGameManager::Restart() {
    if (score > bestScore) {
        SaveBestScore(score);
        bestScore = score;
    }
    score = 0;
    SM->Reset();
    gameOver = false;
}

void ColorMatchGameManager::Replay() {
    Restart();
    scenes::load(scenes::activeIndex());
}

void ColorMatchGameManager::PlaySound(const AudioClip& clip) {
    if (GameManager::Instance->Sound == 0) audioSource->play(clip);
}

void ColorMatchGameManager::LoadBestScore() {
    bestScore = settings::getCount(bestKey);
}

void ColorMatchGameManager::SaveBestScore(int value) {
    settings::setInt(bestKey, value);
}

void ColorMatchGameStart::LoadVolume() {
    audio::setMasterVolume(clamp01(settings::getFloat("Vol", 1)));
}

void ColorMatchGameStart::update() {
    if (input::pressed() && input::position().y < screen::height() / 2) fadeOutPanel = true;
    if (fadeOutPanel) panelAlpha->setAlpha(panelAlpha->alpha() - panelFadeOutRate * clock::delta());
    // Passed only once, in the first frame that finds the panel fully faded.
    if (panelAlpha->alpha() > 0 || isGameStarted) {
        hintAlpha->setAlpha(pingPong(static_cast<float>(clock::now()) * 2, 1));
        return;
    }
    for (const auto& script : gameScripts) script->setEnabled(true);
    TapHint->setEnabled(false);
    isGameStarted = true;
    startPanel->setActive(false);
    ColorMatchGameManager::Instance->IsGameStart = true;
}

void PlayerCube::update() {
    if (input::pressed() && !ColorMatchGameManager::Instance->gameOver) {
        // A press on the left turns the square anticlockwise, which from the starting position
        // brings Yellow to the top. The target adds up, so quick presses are not lost.
        angle += input::position().x < screen::width() / 2 ? turnAngle : -turnAngle;
    }
    // Covers a share of the remaining turn in each frame: at 60 frames a second 15 / 60, a
    // quarter.
    object().setRotation(slerp(object().rotation(), fromEuler({0, 0, angle}), clamp01(clock::delta() * turnSpeed)));
}

} // namespace fb::colour_match

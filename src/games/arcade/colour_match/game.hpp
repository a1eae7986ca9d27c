#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "games/arcade/colour_match/blocks.hpp"
#include "kit/palette.hpp"

#include <array>

namespace fb::colour_match {

inline constexpr const char* bestKey = "Best";

struct Colour {
    const char* tag;
    kit::Hue hue;
};

/// The square's sides, anticlockwise from the top.
inline constexpr std::array<Colour, 4> colours{
    {{"Green", kit::mint}, {"Red", kit::coral}, {"Blue", kit::sky}, {"Yellow", kit::amber}}};

/// The score, the best score and the end of the game.
class ColorMatchGameManager : public Component {
public:
    static inline Ref<ColorMatchGameManager> Instance;

    void AddScore(const std::string& Tags);
    void GameOver(bool gameOverState);
    void Restart();
    void Replay();
    void PlaySound(const AudioClip& clip);
    void LoadBestScore();
    static void SaveBestScore(int value);

    /// The burst that belongs to one of `colours`.
    Ref<ParticleSystem>& burstOf(std::size_t colour);

    int score = 0;
    int bestScore = 0;
    bool gameOver = false;
    bool IsGameStart = false;

    Ref<Text> scoreText;
    Ref<Text> bestText;
    Ref<Text> gameoverText;
    Ref<CanvasGroup> panelAlpha;
    Ref<Animator> Anim;
    Ref<Animator> OverAnim;
    Ref<Object> PlayerCube;
    Ref<AudioSource> audioSource;
    Ref<ColorMatchSpawnManager> SM;
    /// These two take the colour of each hit.
    Ref<ParticleSystem> GreenParticle;
    std::vector<Ref<ParticleSystem>> RedParticle;
    Ref<ParticleSystem> GreenParticle1;
    Ref<ParticleSystem> RedParticle1;
    Ref<ParticleSystem> BlueParticle;
    Ref<ParticleSystem> YellowParticle;
    Ref<ParticleSystem> ColorBreakParticle;

private:
    void awake() override { Instance = *this; }
    void start() override;
    void showScore();
    void fadePanelTo(float alpha);
    Routine endGame();
};

/// Fades the start panel at a press in the lower half of the screen, and then switches the game on.
class ColorMatchGameStart : public Component {
public:
    static void LoadVolume();

    Ref<Object> startPanel;
    Ref<Text> TapHint;
    Ref<CanvasGroup> hintAlpha;
    Ref<CanvasGroup> panelAlpha;
    std::vector<Ref<Component>> gameScripts;

private:
    void update() override;

    bool fadeOutPanel = false;
    bool isGameStarted = false;
};

/// The square, which a press turns towards the pressed half of the screen.
class PlayerCube : public Component {
public:
    float turnAngle = 90;
    float turnSpeed = 15;
    /// Where it is turning to.
    float angle = 0;

private:
    void update() override;
};

class AssingParticleColorRuntime : public Component {};

} // namespace fb::colour_match

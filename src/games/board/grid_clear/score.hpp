#pragma once

#include "engine/core/template.hpp"

#include <array>

namespace fb {
class Text;
}

namespace fb::grid_clear {

/// Where the best score of the current mode is stored.
std::string bestScoreKey();

/// The score, its counter, and the praise that follows a clear.
class ScoreManager : public Component {
public:
    static inline Ref<ScoreManager> Instance;
    static constexpr int noPraise = -1;
    static constexpr int praiseCount = 5;

    /// With `animate`, the points float up from a place in the world, or from the pointer if that is the origin.
    void AddScore(int points, int voice, Vec3 position, bool animate);
    int GetScore() const { return Score; }
    Routine SetScore(int from, int to, int voice);

    Ref<Text> txtScore;
    Ref<Text> txtBestScore;
    Ref<Object> scoreAnimator;
    Ref<Text> txtAnimatedText;
    std::array<Template, praiseCount> VoiceText;
    int Score = 0;

private:
    void awake() override;
    void start() override;
    void show(int value);
};

} // namespace fb::grid_clear

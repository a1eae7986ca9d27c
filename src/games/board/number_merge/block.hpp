#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/template.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace fb::number_merge {

/// A numbered block: its face, and the effects and sounds of its landing and merging.
class Block : public Component {
public:
    int Number() const { return number_; }
    void setNumber(int number);

    void Blink();
    void PunchScale();
    void AnimBlinkLoop();
    void AnimDefault();
    /// The effects of a merge into this block, or else of its landing.
    void PlayParticle(bool CanMerg);

    RectTransform& rectTransform() const { return object().rect(); }

    int x = 0;
    int y = 0;
    Ref<Text> txtNumber;
    Ref<Image> imgBlock;
    Ref<Animator> animator;
    Ref<ParticleSystem> Particle;
    /// For a block that carries a coin. None is dealt yet.
    bool HasCoin = false;
    Ref<Object> objCoin;

private:
    void start() override;

    int number_ = 0;
};

/// The looks and effects that all blocks share, and the buttons of the game-over panel.
class NumberDropGame : public Component {
public:
    static inline Ref<NumberDropGame> Instance;

    /// White for a value that is not in the table.
    Color GetBlockColor(int value) const;
    Sprite GetBlockSprite(int value) const;
    void PlayComboEffects(Vec2 position);
    void PlayNubmerEffects(Vec2 position);
    void ReplayFun() { reload("retry"); }
    void NextFun() { reload("nextLevel"); }

    /// One for each power of two, from 2 up.
    std::vector<Color> NumberDropColor;
    std::vector<Sprite> NuberSprite;
    std::vector<Template> ComboEffects;
    Template ScoreFloating;
    Ref<Object> blockParent;

    /// The value of the block in play.
    int Number = 0;
    int BlockNumber = 0;
    /// The points of the latest merge.
    int curentScore = 0;

private:
    void awake() override;
    static void reload(std::string raw);
};

/// The "+16" above a merge. It reads its points when it starts, by which time the board has scored them.
class DestroyFloatingNumber : public Component {
public:
    void DestroyOnEventOfAnim() { object().destroy(); }

    Ref<Text> ScoreededText;

private:
    void start() override;
};

} // namespace fb::number_merge

#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace fb::flip_card {

inline constexpr const char* flipState = "FlipcardAnim";
inline constexpr const char* resetState = "ResetFlipCardAnim";

/// One card. It lies in a cell object of its own, whose place in the grid is the card's.
class FlipCardItem : public Component {
public:
    void InitializeFlipCards();
    void OnClickFlipCardImage();
    void DisableAnimator();
    void ResetCard() { animator->play(resetState); }

    // The events of its two animations.
    void FlipCard();
    void ResetFlipCardAnimation();
    void ResetFunc();

    Object& cell() const { return *object().parent(); }

    Ref<Image> cardImg;
    Sprite defaultCardSpr;
    Sprite cardSpr;
    Ref<Image> cardItem;
    Sprite cardItemSpr;
    Ref<Button> cardBtn;
    Ref<Animator> animator;
    Ref<Object> matchParticle;
    /// Face up, or matched.
    bool isFlipped = false;

private:
    void start() override { cardBtn->onClick(*this, &FlipCardItem::OnClickFlipCardImage); }
};

/// Deals and shuffles a level, and judges each attempt of two cards.
class FlipCardManager : public Component {
public:
    static inline Ref<FlipCardManager> Instance;

    struct Configuration {
        int cards;
        int columns;
    };

    void InitializeGame();
    /// Also sizes the grid and the cards for the level.
    Configuration GetLevelConfiguration(int level);
    void CheckMatchingCards();
    bool CheckCompletionState() const;
    void ResetCount();
    void SetCardsCountText();
    void NextLevel();
    void ReplayScene();
    void ResetGame() { NextLevel(); }

    std::vector<Ref<FlipCardItem>> flipCardsObj;
    std::vector<Sprite> spriItems;
    Ref<GridLayout> grid;
    Ref<Text> CounterText;
    Ref<ParticleSystem> winParticles;

    std::vector<Ref<FlipCardItem>> activeFlipCards;
    /// The cards that are face up in this attempt.
    std::vector<Ref<FlipCardItem>> flipCards;
    int flipCardCount = 0;
    int cardsFlippedCount = 0;
    int cardCount = 0;
    bool startFlippingControl = false;
    bool shuffledOnce = false;

private:
    void awake() override;
    void start() override;
    void AdjustFlipCardsList(int count);
    Routine ShuffleAndSetSibling();
    Routine SetSiblingIndices();
    void HideCardItemImage();
    void ResetCards();
    void completeLevel();

    template <class List>
    static void ShuffleList(List& list) {
        dice().shuffle(list);
    }

    int countToZero = 0;
};

/// Keeps the level for the whole run.
class FlipCardCanvasManager : public Component {
public:
    static inline Ref<FlipCardCanvasManager> instance;

    /// Moves on after a pause. If the player has left by then, the level only counts as done; if they have
    /// skipped ahead, it has been counted already.
    Routine advanceAfterPause(Ref<FlipCardManager> table);

    int currentLevel = 0;

private:
    void awake() override;
};

} // namespace fb::flip_card

/*
 * Plays a game of pairs: cards are dealt, shuffled in view, turned face down and then judged two
 * at a time. A tap goes from a card to the shared table, which counts it in flipCardCount; after
 * the second card a delayed check either leaves both face up or plays their reset animations. The
 * ends of those animations come back through ResetFunc to ResetCount, which opens the table for
 * the next attempt. The level number and the pause after a win belong to FlipCardCanvasManager,
 * since the table may be gone before the pause ends.
 */
#include "games/board/flip_card/cards.hpp"

#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::flip_card {
namespace {

constexpr const char* gameName = "FlipCard";
constexpr float shuffleStep = 0.05f;
constexpr float turnDownDelay = 0.1f;
// Counted from the second tap. It is longer than the 0.28 s turn of the scene's clips, so both
// pictures are showing when they are judged.
constexpr float compareDelay = 0.35f;
constexpr float mismatchDelay = 0.25f;
constexpr float winPause = 2.7f;

struct TableLayout {
    int cards;
    int columns;
    float cell;
    float spacing;
    float picture;
};

// Levels 0 and 1 take the first entry, 2 and 3 the second, and 4 onwards the last. A card count
// has to be even, as pictures are dealt in pairs, and no larger than flipCardsObj.
constexpr std::array<TableLayout, 3> layouts{{{12, 3, 250, 50, 180}, {16, 4, 200, 25, 140}, {20, 4, 190, 25, 135}}};
constexpr int levelsPerLayout = 2;
constexpr float rowSpacing = 90;

} // namespace

void FlipCardItem::InitializeFlipCards() {
    cardItem->setSprite(cardItemSpr).setPreserveAspect(true);
}

void FlipCardItem::OnClickFlipCardImage() {
    FlipCardManager& table = *FlipCardManager::Instance;
    // flipCardCount stays at 2 until the pair has been matched or has turned back, so a third tap
    // in between is dropped. isFlipped keeps a card from being paired with itself.
    if (GameManager::Instance->StopPlay || !table.startFlippingControl || table.flipCardCount > 1 || isFlipped) return;
    ++table.flipCardCount;
    SoundManager::Instance->PlayCardFlipped();
    ++table.cardsFlippedCount;
    table.SetCardsCountText();
    animator->play(flipState);
    isFlipped = true;
    table.flipCards.emplace_back(*this);
    if (table.flipCardCount == 2) after(compareDelay, &FlipCardItem::DisableAnimator);
}

void FlipCardItem::DisableAnimator() {
    FlipCardManager::Instance->CheckMatchingCards();
}

void FlipCardItem::FlipCard() {
    cardImg->setSprite(cardSpr);
    cardItem->object().setActive(true);
}

void FlipCardItem::ResetFlipCardAnimation() {
    cardItem->object().setActive(false);
    cardImg->setSprite(defaultCardSpr);
}

void FlipCardItem::ResetFunc() {
    isFlipped = false;
    FlipCardManager::Instance->ResetCount();
}

void FlipCardManager::awake() {
    if (!Instance) Instance = this;
}

void FlipCardManager::start() {
    InitializeGame();
    sendGameEvent(gameName, "StageStart");
    AdjustTrackingManager->Level = 0;
    AdjustTrackingManager->LevelStartEvent();
}

void FlipCardManager::InitializeGame() {
    startFlippingControl = false;
    const auto [cards, columns] = GetLevelConfiguration(FlipCardCanvasManager::instance->currentLevel);
    cardCount = cards;
    AdjustFlipCardsList(cards);
    for (int i = 0; i < cards; ++i) {
        // Cards i and i + cards / 2 share a picture: of 12 cards, 1 and 7 both get spriItems[1].
        activeFlipCards[i]->cardItemSpr = spriItems[i % (cards / 2)];
        activeFlipCards[i]->InitializeFlipCards();
    }
    run(ShuffleAndSetSibling());
    grid->setColumns(columns);
    shuffledOnce = true;
}

FlipCardManager::Configuration FlipCardManager::GetLevelConfiguration(int level) {
    const TableLayout& layout = layouts[std::clamp(level / levelsPerLayout, 0, static_cast<int>(layouts.size()) - 1)];
    grid->setCellSize(Vec2{layout.cell});
    grid->setSpacing({layout.spacing, rowSpacing});
    for (const Ref<FlipCardItem>& card : flipCardsObj) {
        card->cardImg->rect().setSize(Vec2{layout.cell});
        card->cardItem->rect().setSize(Vec2{layout.picture});
    }
    return {layout.cards, layout.columns};
}

void FlipCardManager::AdjustFlipCardsList(int count) {
    activeFlipCards.assign(flipCardsObj.begin(), flipCardsObj.begin() + count);
    for (auto spare = flipCardsObj.begin() + count; spare != flipCardsObj.end(); ++spare) {
        (*spare)->object().setActive(false);
        (*spare)->cell().setActive(false);
    }
}

Routine FlipCardManager::ShuffleAndSetSibling() {
    // The rounds follow the cards that were built, not those dealt: 20 rounds of 0.05 s take about
    // a second at each level.
    for (std::size_t round = 0; round < flipCardsObj.size(); ++round) {
        ShuffleList(activeFlipCards);
        run(SetSiblingIndices());
        co_await seconds(shuffleStep);
    }
    co_await seconds(turnDownDelay);
    // Each reset ends in ResetCount, which adds one to countToZero. With 12 cards the wait below
    // therefore lasts until the count is 12 above its value here.
    const int resetsWhenDone = countToZero + cardCount;
    for (const Ref<FlipCardItem>& card : activeFlipCards) card->ResetCard();
    HideCardItemImage();
    // The end of a reset forgets the attempt, so no card may be turned before the last one.
    while (countToZero < resetsWhenDone) co_await nextFrame();
    startFlippingControl = true;
}

// Places one card per step, so it is still under way when the next round shuffles the list. Each
// step reads the list as it then stands, and the final round sets the last order.
Routine FlipCardManager::SetSiblingIndices() {
    for (int i = 0; i < cardCount; ++i) {
        activeFlipCards[i]->cell().setSiblingIndex(i);
        co_await seconds(shuffleStep);
    }
}

void FlipCardManager::HideCardItemImage() {
    for (const Ref<FlipCardItem>& card : activeFlipCards) card->cardItem->object().setActive(false);
}

void FlipCardManager::CheckMatchingCards() {
    if (flipCards.size() < 2) return;
    if (flipCards[0]->cardItemSpr != flipCards[1]->cardItemSpr) {
        after(mismatchDelay, &FlipCardManager::ResetCards);
        return;
    }
    for (const Ref<FlipCardItem>& card : flipCards) {
        card->matchParticle->setActive(true);
        kit::bump(card->cell());
    }
    // Only an unfinished table is opened for another attempt. Once all cards are up, flipCardCount
    // stays at 2.
    if (!CheckCompletionState()) {
        SoundManager::Instance->PlayCardMatched();
        flipCardCount = 0;
        flipCards.clear();
    } else if (shuffledOnce) {
        completeLevel();
    }
}

void FlipCardManager::completeLevel() {
    winParticles->play();
    kit::praise("Well done!", kit::amber, {0, 40});
    GameUiController::Ins->TapNopeVibrate();
    SoundManager::Instance->PlayCardFlippedComplete();
    sendGameEvent(gameName, "StageComplete");
    FirebaseInitialize::LogEventGame("FlipCard_Complete");
    AdjustTrackingManager->Level = 0;
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
    FlipCardCanvasManager& holder = *FlipCardCanvasManager::instance;
    holder.run(holder.advanceAfterPause(this));
}

bool FlipCardManager::CheckCompletionState() const {
    return std::ranges::all_of(activeFlipCards, [](const Ref<FlipCardItem>& card) { return card->isFlipped; });
}

void FlipCardManager::ResetCards() {
    SoundManager::Instance->PlayCardFlipped();
    for (const Ref<FlipCardItem>& card : flipCards) card->ResetCard();
}

void FlipCardManager::ResetCount() {
    // countToZero is not set back between attempts. Its first increment clears nothing, but after
    // the deal it is far above 2, so the end of each later reset clears the attempt.
    if (++countToZero < 2) return;
    flipCards.clear();
    flipCardCount = 0;
}

void FlipCardManager::SetCardsCountText() {
    CounterText->setNumber(cardsFlippedCount);
}

void FlipCardManager::NextLevel() {
    ++FlipCardCanvasManager::instance->currentLevel;
    ReplayScene();
}

void FlipCardManager::ReplayScene() {
    GameManager::Instance->ShowInterStatialAds({.then = AfterAd::Reload, .placement = gameName});
}

void FlipCardCanvasManager::awake() {
    keepFirst(instance, *this);
}

Routine FlipCardCanvasManager::advanceAfterPause(Ref<FlipCardManager> table) {
    const int wonLevel = currentLevel;
    co_await realSeconds(winPause);
    if (currentLevel != wonLevel) co_return;
    if (table) {
        table->NextLevel();
        table->shuffledOnce = false;
    } else {
        ++currentLevel;
    }
}

} // namespace fb::flip_card

/*
 * Chooses the coming kinds and animates two icons that take turns showing them. NextFruitIndux
 * feeds the queue; MoveUpItems calls it before starting the animation, which reads entry 1 of the
 * changed queue.
 */
#include "engine/core/random.hpp"
#include "engine/tween/tween.hpp"
#include "games/board/fruit_merge/game_manager.hpp"

namespace fb::fruit_merge {
namespace {

constexpr std::size_t queueLength = 3;
constexpr int openingKind = 1;
constexpr float beat = 0.13f;

void slideTo(Image& slot, Object& place, float duration) {
    tween::anchoredMove(slot, place.rect().anchoredPosition(), duration).ease(Ease::Linear);
}

} // namespace

void FruitMergGameManager::NextFruitIndux() {
    // The queue starts with two kinds, so the first move up only appends, and the opening kind is
    // handed out twice. After that the head leaves on each call.
    if (spownFruits.size() >= queueLength) spownFruits.erase(spownFruits.begin());
    int kind = openingKind;
    if (!spownFruits.empty()) {
        // At most two kinds are queued here, so at least three of the five dropped kinds pass and
        // the loop ends.
        do {
            kind = dice().range(0, droppedKinds);
        } while (std::ranges::count(spownFruits, kind) > 0);
    }
    spownFruits.push_back(kind);
}

void FruitMergGameManager::MoveUpItems() {
    NextFruitIndux();
    run(CanMoveToPos());
}

Routine FruitMergGameManager::FromStartCaller() {
    NextFruitIndux();
    NextFruitIndux();
    showKind(*MoveRect[0], spownFruits[0]);
    MoveRect[0]->object().setActive(!IsNotWoodThemeFruitMerg);
    growIn(*MoveRect[0], 0.2f);
    co_await seconds(beat);
    slideTo(*MoveRect[0], *RectPos[1], 0.2f);
    co_await seconds(beat);
    showKind(*MoveRect[1], spownFruits[1]);
    MoveRect[1]->object().setActive(true);
    growIn(*MoveRect[1], 0.2f);
    CanDragFruit = true;
}

Routine FruitMergGameManager::CanMoveToPos() {
    const Ref<Image> arriving = MoveRect[CanOneOnSpoted];
    const Ref<Image> leaving = MoveRect[!CanOneOnSpoted];
    // Swapped before the first wait, so that a run starting meanwhile takes the icons in their new
    // roles.
    CanOneOnSpoted = !CanOneOnSpoted;
    arriving->object().setActive(false);
    showKind(*arriving, spownFruits[1]);
    co_await seconds(beat);
    arriving->object().setActive(true);
    // This theme shows no bubble for the held fruit, so the old icon disappears instead of sliding
    // there in view.
    if (IsNotWoodThemeFruitMerg) leaving->object().setActive(false);
    slideTo(*leaving, *RectPos[1], 0.14f);
    co_await seconds(beat);
    growIn(*arriving, IsNotWoodThemeFruitMerg ? 0.1f : 0.14f);
}

void FruitMergGameManager::showKind(Image& slot, int id) {
    // Scale 0 hides the icon until growIn brings it up.
    slot.setSprite(FruitSprite.at(id)).object().setScale(0);
    slot.rect().setSize(PostedFruit.at(id));
    slot.rect().setAnchoredPosition(RectPos[0]->rect().anchoredPosition());
}

void FruitMergGameManager::growIn(Image& slot, float duration) {
    tween::scale(slot, RectPos[0]->scale(), duration).ease(Ease::Linear);
}

} // namespace fb::fruit_merge

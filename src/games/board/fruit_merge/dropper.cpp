/*
 * Turns one press, drag and release into one dropped fruit. The held fruit has no gravity and its
 * collider is off; the release hands it to the container, moves the queue up and fetches the next.
 * CanDragFruit stays false in between, so a press picks up nothing.
 */
#include "games/board/fruit_merge/dropper.hpp"

#include "engine/input/input.hpp"
#include "games/board/fruit_merge/game_manager.hpp"
#include "shell/shell.hpp"

namespace fb::fruit_merge {

void FruitMergDropper::start() {
    yellowLine->setActive(false);
    fruitMergFruit = game->InstantiateFruit(object().position(), false);
    fruitMergFruit->Rb2d->setGravityScale(0);
    HandIndiCator->setActive(true);
}

void FruitMergDropper::update() {
    if (GameUiController::Ins->IsPointerOverUIObject()) return;
    if (input::pressed() && fruitMergFruit && game->CanDragFruit) pickUp();
    if (input::held() && IsMouseDown && fruitMergFruit) followPointer();
    if (input::released() && IsMouseDown && !game->IsgameOver) run(DelayedDrop());
}

void FruitMergDropper::pickUp() {
    HandIndiCator->setActive(false);
    IsMouseDown = true;
    yellowLine->setActive(true);
    followPointer();
}

void FruitMergDropper::followPointer() {
    if (!game->gameOver) moveToPointer();
    if (fruitMergFruit->Rb2d->gravityScale() == 0) fruitMergFruit->object().setPosition(object().position());
}

// Outside the reach the dropper stays at its last place, and false tells DelayedDrop to leave the
// fruit where it is.
bool FruitMergDropper::moveToPointer() {
    const float x = input::worldPosition().x;
    const bool withinReach = x > leftmost && x < rightmost;
    if (withinReach) object().setPosition({x, height, 0});
    return withinReach;
}

Routine FruitMergDropper::DelayedDrop() {
    co_await endOfFrame();
    // Taking the fruit out here makes a second release find nothing to drop.
    const Ref<FruitMergFruit> fruit = std::exchange(fruitMergFruit, nullptr);
    if (!fruit) co_return;

    if (moveToPointer()) fruit->object().setPosition(object().position());
    fruit->object().setPosition(fruit->object().position() + Vec3{dice().range(-sway, sway), 0, 0});
    // A held fruit is not in this list, so the boosters cannot reach it before this point.
    game->fruitMergFruits.push_back(fruit);
    yellowLine->setActive(false);
    fruit->collider2d->setEnabled(true);
    // start saves no gravity, so the first fruit falls at 1; later ones get back the 1.6 that
    // SpawnNewFruit saved. Both pass the test for falling in onTriggerStay.
    fruit->Rb2d->setGravityScale(previouseGratyScale == 0 ? 1 : previouseGratyScale);
    game->CanDragFruit = false;
    IsMouseDown = false;
    SoundManager::Instance->PlayFruitDropSound();
    co_await DropSpownAgain();
}

Routine FruitMergDropper::DropSpownAgain() {
    co_await seconds(0.07f);
    // The queue must move first, because SpawnNewFruit takes the kind at its head.
    game->MoveUpItems();
    co_await seconds(0.17f);
    SpawnNewFruit();
    co_await seconds(0.02f);
    game->CanDragFruit = true;
}

void FruitMergDropper::SpawnNewFruit() {
    if (game->IsgameOver) return;
    fruitMergFruit = game->InstantiateFruit(object().position(), false);
    previouseGratyScale = fruitMergFruit->Rb2d->gravityScale();
    fruitMergFruit->Rb2d->setGravityScale(0);
}

} // namespace fb::fruit_merge

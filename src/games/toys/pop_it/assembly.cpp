/*
 * Runs the puzzle in which pieces are dragged into place before the popping board appears.
 * ObjectActiveAndRectPopits shows the pieces one after another and counts those placed;
 * DollDragEat handles the drag of one piece, snapping it home or sending it back. When the count
 * is reached, the board replaces the outline and the shelf fades away. Much of the state is reset
 * in onEnable, so switching an object off and on begins a new round.
 */
#include "games/toys/pop_it/assembly.hpp"

#include "engine/input/input.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/pop_it/board.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::pop_it {
namespace {

constexpr auto hintKey = "popitIndi";
constexpr float snapDistance = 250;
constexpr float travelTime = 0.3f;

} // namespace

// The resting place is recorded once, before onEnable moves the object, so repeated showings do
// not shift it.
void ObjectFadeAndMove::awake() {
    initialPosition = object().rect().anchoredPosition();
    initialPositionUP = initialPosition + Vec2{0, moveDistance};
}

void ObjectFadeAndMove::onEnable() {
    uiImage->setColor(startColor);
    object().rect().setAnchoredPosition(initialPositionUP);
    tween::color(uiImage, endColor, fadeDuration).ease(Ease::Linear);
    tween::anchoredMoveY(object(), initialPosition.y, moveDuration);
}

void ObjectFadeAndMove::onDisable() {
    // Ending the tweens here keeps an old slide from running on into the next showing.
    tween::kill(object());
}

void ObjectFadeAndMove::MoveUpAndFade() {
    tween::color(uiImage, startColor, fadeDuration).ease(Ease::Linear);
    tween::anchoredMoveY(object(), initialPositionUP.y, moveDuration)
        .onComplete(PopItScripts::Instance, &PopItScripts::HideRewardBar, 0);
}

void ObjectActiveAndRectPopits::onEnable() {
    EmpltyParentImage->setColor(startColor);
    PopParent->setActive(false);
    CountToActive = 0;
    kit::showAll(objectsToActivate, false);
    run(showPieces());
}

Routine ObjectActiveAndRectPopits::showPieces() {
    for (const Ref<Object>& piece : objectsToActivate) {
        kit::show(piece);
        // The wait follows each piece, so the first appears at once and the third after two
        // delays.
        co_await seconds(delayBetweenActivations);
    }
}

void ObjectActiveAndRectPopits::PlacedCount() {
    // The test is for equality, so the ending runs once a round: with a target of 5, the fifth
    // piece triggers it and a further count would not.
    if (++CountToActive != CountToPalce) return;
    EmpltyParentImage->setColor(endColor);
    PopParent->setActive(true);
    PopItScripts::Instance->myPrees->RestAll();
    Shalf->MoveUpAndFade();
    kit::showAll(objectsToDisable, false);
}

void DollDragEat::onEnable() {
    object().setScale(InitialScale).rect().setAnchoredPosition(InitialPos);
    Collider2d->setEnabled(true);
    CanDrag = true;
}

void DollDragEat::start() {
    // The stored flag limits the hint to one showing, even across later starts of the game.
    if (!ShowIndi || !Indicator || settings::getInt(hintKey) != 0) return;
    Indicator->setActive(true);
    settings::setInt(hintKey, 1);
}

void DollDragEat::onDisable() {
    // A snap that is still under way must not count towards the next assembly.
    tween::kill(object());
    offset.reset();
}

void DollDragEat::onTouchDown() {
    if (!CanDrag) return;
    SoundManager::Instance->PlayButtonClickSound();
    object().moveToFront();
    // The offset keeps the grabbed spot under the finger, so the piece does not jump to it. Having
    // a value also marks that a drag is going on.
    offset = Vec2{object().position()} - input::worldPosition();
    // This must come before the new scale tween, or it would end that one as well.
    tween::kill(object());
    tween::scale(object(), RectDestination->scale(), 0.1f).ease(Ease::Linear);
    kit::show(Indicator, false);
}

void DollDragEat::onTouchDrag() {
    if (offset) object().setPosition(Vec3{input::worldPosition() + *offset, 0});
}

void DollDragEat::onTouchUp() {
    // Reads and clears the offset in one step, so a release without an accepted press does
    // nothing.
    if (!std::exchange(offset, std::nullopt)) return;
    CanDrag = false;
    const Vec2 place = RectDestination->rect().anchoredPosition();
    // A piece 200 units away snaps home; one at exactly 250 goes back.
    if (distance(object().rect().anchoredPosition(), place) < snapDistance) {
        Collider2d->setEnabled(false);
        SoundManager::Instance->PlayShapePopitMatchSound();
        kit::burst(RectDestination, {.kind = kit::Burst::Sparkles, .radius = 260});
        tween::anchoredMove(object(), place, travelTime)
            .ease(Ease::OutCubic)
            .onComplete(*this, &DollDragEat::OnReachDestination);
    } else {
        tween::scale(object(), InitialScale, 0.25f).ease(Ease::InOutCubic);
        tween::anchoredMove(object(), InitialPos, travelTime).ease(Ease::InOutCubic).owner(*this).onComplete([this] {
            // The piece can be taken again only after the 0.3 second trip back. If disabling cuts
            // the trip short, onEnable restores CanDrag instead.
            CanDrag = true;
        });
    }
}

void ShapeBuyWithCoins::start() {
    CoinBuyBtn->onClick(*this, &ShapeBuyWithCoins::ShapeBuyWithCoinsFun);
    // The unlock is stored under the object's own name, so renaming the object loses it, and two
    // objects of one name share it.
    const bool unlocked = settings::getInt(object().name()) != 0;
    if (unlocked) kit::bump(object());
    object().require<Button>().setEnabled(unlocked);
    CoinBuyBtnObject->setActive(!unlocked);
    CoinsText->setNumber(CoinPrice);
}

void ShapeBuyWithCoins::ShapeBuyWithCoinsFun() {
    SoundManager::Instance->PlayButtonClickSound();
}

} // namespace fb::pop_it

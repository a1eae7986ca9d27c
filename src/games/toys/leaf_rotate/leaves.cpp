/*
 * Picks a tint for the garden and lets a finger comb the leaves. The pointer turns to its
 * direction of travel, and each leaf that its trigger meets copies that angle.
 */
#include "games/toys/leaf_rotate/leaves.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::leaf_rotate {

void LeafMainScripts::start() {
    Bg->color = dice().pick(Colors);
    GameUiController::Ins->OnSceneLoaded(scenes::activeName());
}

void LeafPointerMove::update() {
    if (input::pressed()) {
        // Moves to the finger before the collider comes on, so that no leaf is touched at the old
        // place.
        followFinger();
        Collider2d->setEnabled(true);
    }
    if (input::held()) followFinger();
}

void LeafPointerMove::followFinger() {
    const Vec2 finger = input::worldPosition();
    // The heading runs from the last position to the new one, so it must be read before the move.
    const float heading = angleOf(finger - Vec2{object().position()});
    object().setLocalAngle(heading + Offset).setPosition(finger);
}

void LeafPointerMove::onTriggerEnter(Collider2D& other) {
    if (other.object().hasTag(leafTag)) MakeOtherObjectLookAtMe(other.object());
}

void LeafPointerMove::MakeOtherObjectLookAtMe(Object& objectToMove) {
    SoundManager::Instance->playSwipeLeafSound();
    // The blade is the leaf's first child. Hidden leaves have theirs switched off, and the first
    // sweep shows it.
    Object& blade = objectToMove.child(0).setActive(true);
    objectToMove.setAngle(object().angle());
    kit::bump(blade, 0.25f);
}

} // namespace fb::leaf_rotate

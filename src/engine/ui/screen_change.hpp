#pragma once

#include "engine/core/object.hpp"

/// One press, one effect. A press that changes the screen (a scene load, a panel that opens or closes, a choice that
/// acts after a pause) acts once: while the change is in progress the interface takes no press and no click. For a
/// while after it, and after every click, a press is taken only by what was already topmost under the finger before,
/// so that a second tap lands on nothing that the first one put there. Presses on what stays put (a hop, a pop, a
/// key) are all taken, however quick.
///
/// While the game stands still (suspended under a cover, or with its time stopped), a press on a layer above it is
/// taken when nothing within that layer holds the change: the game's own change waits on the game, and the layer on the
/// player. For a while after a click or the end of a change (the layer's opening among them), only what lay there
/// before takes it.
///
/// A scene load counts from its request until the new scene has started. The kit's panels and the shell's popups
/// mark their own openings and closings; a handler whose effect comes later marks it here.
namespace fb::ui {

/// How long after a change, or a click, a press must land on what was topmost there before.
inline constexpr double settleSeconds = 0.3;

/// A change that lasts until `endScreenChange(owner)`, or until the owner is gone or switched off, or another scene is
/// entered.
/// `arriving` is what the change brings on, if it is already in place: it does not count as having been there before.
void beginScreenChange(ObjectArg owner, const Object* arriving = nullptr);
void endScreenChange(ObjectArg owner);
/// A change that ends by itself after so many seconds of real time, which also passes while the game stands still.
void changeScreenFor(double seconds, const Object* arriving = nullptr);

/// The screen was built again in place, as a load would build it, where no load shows: for a while after, a press is
/// taken by no element of the interface, old or new, the button that did it included, as on a scene that a press
/// brought; a finger on the game beside the interface is the game's at once.
void renewScreen();

/// Whether a change is in progress.
bool screenChanging();
/// Whether a press at a screen point would be taken now by what lies there.
bool takesPressAt(Vec2 screenPoint);
/// Whether a finger that lands now at a screen point is the game's to play with: not while the screen changes, nor in
/// the first moment of a scene, nor on what a change put under it. Such a finger is most likely the second tap on what
/// brought the change, and from its press to its lift the game does not see it.
bool gameTakesTouchAt(Vec2 screenPoint);

} // namespace fb::ui

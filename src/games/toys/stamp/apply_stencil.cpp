/*
 * Turns a press and a drag on a cover into one peel, and shows the imprint on a stamped paper.
 * Phase carries a gesture from handler to handler: the press arms it, the start of the drag tests
 * the distance to the corner, and a later move starts the clip. A routine then reports the cover
 * to PaperPeelsScripts and hides it. The tutorial reaches the same peel without a drag.
 */
#include "games/toys/stamp/apply_stencil.hpp"

#include "engine/render/camera.hpp"
#include "games/toys/stamp/paper_peels.hpp"
#include "kit/showing.hpp"
#include "shell/shell.hpp"

namespace fb::stamp {
namespace {

constexpr float reachOfCorner = 5;

bool isFrozen() {
    return GameManager::Instance->StopPlay;
}

} // namespace

void ApplyStencil::StampApplied(int n) {
    StampImage->setSprite(StampSp.at(n)).object().setActive(true);
}

// Runs again when the next sheet shows a cover that had hidden itself, so the new peel starts from
// Idle.
void ApplyStencil::onEnable() {
    Phase = Peel::Idle;
    kit::show(HandIndi, false);
}

void ApplyStencil::start() {
    animStencilPaper = object().get<Animator>();
    paperPeelsScripts = Camera::main().object().get<PaperPeelsScripts>();
}

void ApplyStencil::onPointerDown(const PointerEvent&) {
    if (!isFrozen() && Phase == Peel::Idle) Phase = Peel::Pressed;
}

void ApplyStencil::onBeginDrag(const PointerEvent& event) {
    if (isFrozen() || Phase != Peel::Pressed) return;
    const Vec2 diffPos = Vec2{TutorialPositions.at(1)->position()} - Camera::main().screenToWorld(event.position);
    playPeelSound();
    if (length(diffPos) < reachOfCorner) {
        bPeelStencil = true;
    } else {
        Phase = Peel::Idle;
    }
}

void ApplyStencil::onDrag(const PointerEvent&) {
    if (isFrozen()) return;
    // The first move only advances Phase; the second one peels, if the drag began near the corner.
    if (Phase == Peel::Pressed) {
        Phase = Peel::Dragging;
    } else if (bPeelStencil) {
        peel();
    }
}

void ApplyStencil::onEndDrag(const PointerEvent&) {
    if (!isFrozen() && Phase == Peel::Peeling) bPeelStencil = false;
}

void ApplyStencil::playPeelSound() {
    if (!audioS) {
        SoundManager::Instance->PlayPaperRemovalSound();
    } else if (!audioS->isPlaying() && GameManager::Instance->Sound == 0) {
        audioS->play();
    }
}

void ApplyStencil::peel() {
    bPeelStencil = false;
    animStencilPaper->setSpeed(1).play("PeelPaper");
    Phase = Peel::Peeling;
    StencilPelledOff();
}

void ApplyStencil::StencilPelledOff() {
    Phase = Peel::Peeled;
    run(WStencilPelledOff());
}

Routine ApplyStencil::WStencilPelledOff() {
    // The peel clip has faded out after 0.6 s, so the cover is counted once it is out of sight.
    co_await seconds(0.7f);
    if (paperPeelsScripts) paperPeelsScripts->ScrtachFun();
    co_await seconds(1);
    Phase = Peel::Idle;
    object().setActive(false);
}

Routine ApplyStencil::showToTurial() {
    playPeelSound();
    HandIndi->setActive(true);
    co_await seconds(1);
    // Relies on the order of the enumerators. A player who peels during the wait is not peeled
    // again, as Phase returns to Idle only 1.7 s after a peel begins.
    if (Phase < Peel::Peeling) peel();
    co_await seconds(0.1f);
    HandIndi->setActive(false);
}

} // namespace fb::stamp

/*
 * Deals the colours, takes released plugs into sockets, and judges the result. `MoveOnSpot` books
 * the socket that the plug's tip has marked, `FullyMoved` swaps the plug for the socket's own
 * picture after the glide, and `judge` recounts the board. `ClearList` undoes this when a plug is
 * pulled out, and ends a running celebration. In a socket, `IdTrigger` names the plug and `Booked`
 * says that it was taken in.
 */
#include "games/toys/speaker/speaker.hpp"

#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::speaker {

void SpeakerScripts::start() {
    for (const Ref<Canvas>& canvas : MyCanVause) canvas->setMode(CanvasMode::World);
    Utilities::Shuffle(ComareRandomValue);
    CanDrapUp = true;
    AppliedRandomValue();
}

void SpeakerScripts::onDisable() {
    // The scene may be closing down, so neither of these is taken to be still there.
    if (SoundManager::Instance) SoundManager::Instance->StopDrumSound();
    if (GameUiController::Ins) GameUiController::Ins->TapCancelVibrate();
}

void SpeakerScripts::AppliedRandomValue() {
    for (int i = 0; i < cableCount; ++i) {
        // Socket i and cable i get the same colour, so each colour has exactly one pair. Colours
        // count from 1: a 5 picks the sprites at index 4.
        const int colour = ComareRandomValue[i];
        TriSpotId& socket = *triSpotIds[i];
        socket.SpotedRingRendere->sprite = SpotedRing[colour - 1];
        socket.RingRendere->sprite = RingSp[colour - 1];
        speakerCabDrags[i]->DragRenderer->sprite = HockSp[colour - 1];
        speakerCabDrags[i]->RandomWinValue = socket.RandomWinValue = colour;
    }
}

TriSpotId* SpeakerScripts::socketOf(int id, bool booked) const {
    const auto found = std::ranges::find_if(
        triSpotIds, [&](const auto& socket) { return socket->IdTrigger == id && socket->Booked == booked; });
    return found == triSpotIds.end() ? nullptr : found->get();
}

void SpeakerScripts::MoveOnSpot(int id, Vec3 rest) {
    const Ref<SpeakerCabDrag> cable = speakerCabDrags.at(id - 1);
    const bool touchesSocket = CanDrapUp && CanInter;
    if (touchesSocket) cable->CanDrage = false;
    // `CanInter` is shared by all plugs and tells only that some tip touches a free socket. The
    // search decides whether it is this plug's; if not, the plug goes back to rest.
    TriSpotId* socket = touchesSocket ? socketOf(id, false) : nullptr;
    if (!socket) {
        cable->glideTo(rest);
        after(SpeakerCabDrag::glideTime, [cable] { cable->CanDrage = true; });
        return;
    }
    // Booking comes before the tip is switched off, so that an exit reported by that can't wipe
    // the mark.
    socket->Booked = true;
    socket->RingMask->setEnabled(true);
    cable->TriggerCollider->setEnabled(false);
    cable->glideTo(socket->object().position());
    cable->SpotBack = true;
    cable->CollisionInt = socket->IdSelf;
    run(FullyMoved(id, socket->IdSelf));
}

Routine SpeakerScripts::FullyMoved(int id, int socketNumber) {
    co_await seconds(SpeakerCabDrag::glideTime);
    SpeakerCabDrag& cable = *speakerCabDrags[id - 1];
    TriSpotId& socket = *triSpotIds[socketNumber - 1];
    cable.setShown(false);
    cable.shrinkGrip();
    socket.RingMask->setEnabled(false);
    socket.RandomWinValueOther = cable.RandomWinValue;
    socket.SpotedRingRendere->sprite = SpotedRing[cable.RandomWinValue - 1];
    socket.pluggedLead->setPoints(leadBetween(cable.leadRoot, socket.object().position()));
    // Only now can the plug be grabbed again, so it can't be pulled out in the middle of its
    // slide.
    cable.CanDrage = true;
    judge();
}

void SpeakerScripts::judge() {
    // The whole board is counted afresh: 7 plugged with 5 matching plays the wrong sound, while 6
    // plugged does nothing yet.
    int plugged = 0;
    int matching = 0;
    for (const Ref<TriSpotId>& socket : triSpotIds) {
        if (socket->IdTrigger < 1 || !socket->Booked) continue;
        ++plugged;
        socket->SpotedObjects->setActive(true);
        if (socket->RandomWinValue == socket->RandomWinValueOther) ++matching;
    }
    if (matching == cableCount) {
        Winner();
    } else if (plugged == cableCount) {
        SoundManager::Instance->PlayDrumWrongSound();
    }
}

void SpeakerScripts::Winner() {
    for (const Ref<Animator>& animator : ANim) animator->setEnabled(true);
    SoundManager::Instance->PlayDrumSound();
    GameUiController::Ins->TapVibratePattern();
    // Rewinding before the kill puts the camera back where it was, so repeated wins don't shift
    // it.
    shake_.rewind();
    shake_.kill();
    shake_ = tween::shakePosition(Camera::main(), 0.2f,
                                  {.strength = 0.02f, .vibrato = 1, .randomness = 10, .fadeOut = false})
                 .ease(Ease::OutBounce)
                 .loops(tween::forever);
    for (const Ref<ParticleSystem>& particles : Particel) particles->play();
    kit::celebrate();
}

void SpeakerScripts::StopSoundAndAim() {
    SoundManager::Instance->StopDrumSound();
    shake_.pause();
    GameUiController::Ins->TapCancelVibrate();
    for (const Ref<ParticleSystem>& particles : Particel) particles->stop();
    for (const Ref<Animator>& animator : ANim) animator->setEnabled(false);
}

void SpeakerScripts::ClearList(int id) {
    SoundManager::Instance->StopDrumSound();
    // The cones are switched on and off together, so the first one tells whether the celebration
    // is running.
    if (ANim.front()->enabled()) StopSoundAndAim();
    const Ref<TriSpotId> socket = socketOf(id, true);
    if (!socket) return;

    const Ref<SpeakerCabDrag> cable = speakerCabDrags.at(id - 1);
    // The mark goes at once, but the booking stays during the slide, so no plug can claim the
    // socket meanwhile.
    socket->IdTrigger = -1;
    socket->SpotedObjects->setActive(false);
    socket->RingMask->setEnabled(true);
    cable->setShown(true);
    // The wait outlasts the 0.2 s glide, so the tip is switched on only when it is clear of the
    // socket it has left.
    after(0.22f, [socket, cable] {
        socket->RingMask->setEnabled(false);
        socket->Booked = false;
        cable->TriggerCollider->setEnabled(true);
    });
}

} // namespace fb::speaker

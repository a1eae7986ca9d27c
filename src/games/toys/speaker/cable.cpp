/*
 * Lets a finger drag a plug, draws its lead, and marks the socket that its tip touches. A touch
 * takes hold, dragging eases the plug after the finger, and letting go hands it to `MoveOnSpot`,
 * which looks for the mark and sends the plug into that socket or back to rest. Touching a plug
 * that is in a socket first frees the socket and slides the plug out.
 */
#include "games/toys/speaker/cable.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "games/toys/speaker/speaker.hpp"
#include "shell/shell.hpp"

namespace fb::speaker {
namespace {

constexpr float followRate = 20;

TriSpotId* socketAt(const Collider2D& collider) {
    return collider.object().hasTag(socketTag) ? collider.object().get<TriSpotId>() : nullptr;
}

} // namespace

void SpeakerCabDrag::start() {
    // The full grip is kept here because `shrinkGrip` overwrites it on the collider; `DragOn` puts
    // it back.
    ColliderOffectOri = MyTriggerCollider->offset();
    ColliderSizeOri = MyTriggerCollider->size();
    initialPostion = object().position();
    CanDrage = true;
}

void SpeakerCabDrag::onTouchDown() {
    if (GameManager::Instance->StopPlay || !CanDrage) return;
    held_ = true;
    offset = input::worldPosition() - Vec2{object().position()};
    if (SpotBack) {
        moveBack();
        return;
    }
    SpeakerScripts::Instance->CanDrapUp = false;
    sortingGroup->setEnabled(true);
    object().setRotation(noRotation);
}

void SpeakerCabDrag::onTouchDrag() {
    if (held_ && CanDrage && !GameManager::Instance->StopPlay) isDragging = true;
}

void SpeakerCabDrag::onTouchUp() {
    // A tap on a plug that is still sliding in must not send it away from the socket that it has booked.
    if (!std::exchange(held_, false)) return;
    isDragging = false;
    sortingGroup->setEnabled(false);
    SpeakerScripts::Instance->CanDrapUp = true;
    SpeakerScripts::Instance->MoveOnSpot(id, initialPostion);
}

void SpeakerCabDrag::update() {
    // While a plug slides out `SpotBack` is still set, so the drag doesn't fight the tween.
    if (!isDragging || SpotBack) return;
    // A frame of 0.02 s closes 40% of the gap to the finger.
    object().setPosition(lerp(Vec2{object().position()}, input::worldPosition() - offset, clock::delta() * followRate));
}

void SpeakerCabDrag::lateUpdate() {
    DragObjectLineRendrer->setPoints(leadBetween(leadRoot, object().toWorld(leadEntry)));
}

void SpeakerCabDrag::moveBack() {
    SpeakerScripts::Instance->ClearList(id);
    // Socket numbers start at 1 and the list at 0.
    glideTo(SpeakerScripts::Instance->triSpotIds.at(CollisionInt - 1)->BackPos->position());
    after(glideTime, &SpeakerCabDrag::DragOn);
}

void SpeakerCabDrag::DragOn() {
    MyTriggerCollider->setOffset(ColliderOffectOri);
    MyTriggerCollider->setSize(ColliderSizeOri);
    SpotBack = false;
}

void SpeakerCabDrag::glideTo(Vec3 position) {
    tween::move(*this, position, glideTime).ease(Ease::Linear);
}

void SpeakerCabDrag::setShown(bool shown) {
    DragRenderer->setEnabled(shown);
    DragObjectLineRendrer->setEnabled(shown);
}

void SpeakerCabDrag::shrinkGrip() {
    MyTriggerCollider->setOffset(ColliderOffectSmallSize);
    MyTriggerCollider->setSize(ColliderSizeOriSmallSize);
}

bool CanSpeakerTrigger::claim(Collider2D& other) {
    TriSpotId* socket = socketAt(other);
    // This runs on staying contact too, so a socket that is freed while a tip rests in it can
    // still be claimed. With two tips in one free socket, the latest call owns the mark.
    if (!socket || socket->Booked || !object().hasTag(plugTag)) return false;
    socket->IdTrigger = OtherId;
    SpeakerScripts::Instance->CanInter = true;
    return true;
}

void CanSpeakerTrigger::onTriggerEnter(Collider2D& other) {
    if (!claim(other)) return;
    after(0.1f, [spark = socketAt(other)->Particle] {
        SoundManager::Instance->PlaySparkSound();
        if (!spark->isPlaying()) spark->play();
    });
}

void CanSpeakerTrigger::onTriggerExit(Collider2D& other) {
    SpeakerScripts::Instance->CanInter = false;
    TriSpotId* socket = socketAt(other);
    // Only the plug's own mark is wiped, so leaving can't undo a claim that another plug has made
    // since.
    if (socket && !socket->Booked && socket->IdTrigger == OtherId) socket->IdTrigger = -1;
}

// The lead is a cubic Bezier curve, found by repeated blending between `root`, `root + slack`,
// `end - slack` and `end`. Ends 2 apart give a slack of 1.1, and 16 steps give 17 points with both
// ends included.
std::vector<Vec2> leadBetween(Vec2 root, Vec2 end) {
    constexpr int steps = 16;
    const Vec2 slack{0, 0.55f * distance(root, end)};
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const Vec2 middle = lerp(root + slack, end - slack, t);
        points.push_back(
            lerp(lerp(lerp(root, root + slack, t), middle, t), lerp(middle, lerp(end - slack, end, t), t), t));
    }
    return points;
}

} // namespace fb::speaker

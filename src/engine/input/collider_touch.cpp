/*
 * Tells objects with a TouchHandler what the pointer does on their colliders. Each call of
 * touchColliders picks the listening object under the pointer, flat colliders before solid ones,
 * and passes it to the ColliderPointer. That compares it with the pressed and hovered objects
 * remembered from earlier calls, and sends the events that follow from the difference.
 */
#include "engine/core/per_run.hpp"
#include "engine/input/input.hpp"
#include "engine/input/listeners.hpp"
#include "engine/input/system.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/physics2d/queries.hpp"
#include "engine/physics3d/body.hpp"
#include "engine/physics3d/queries.hpp"
#include "engine/render/camera.hpp"

namespace fb::input {
namespace {

bool listens(const Object& object) {
    return object.forEach<TouchHandler>([](TouchHandler&) {});
}

/// Who hears of a touch on a collider: its own object, or else its body's.
template <class AnyCollider>
Object* listenerOf(const AnyCollider& collider) {
    if (listens(collider.object())) return &collider.object();
    const auto* body = collider.body();
    return body && listens(body->object()) ? &body->object() : nullptr;
}

/// Of those equally far to the front, the latest made wins, as it does in the picture.
Object* pickFlat(const Camera& camera) {
    Object* picked = nullptr;
    float front = physics::unlimited;
    for (const Collider2D* collider : physics2d::overlapPointAll(camera.screenToWorld(position()))) {
        const float z = collider->object().position().z;
        // Relies on the colliders coming in order of rising z, the smallest in front. With
        // listeners at z 1, 1 and 3, the second replaces the first and the third ends the search.
        // Colliders without a listener never set the front, so they hide nothing.
        if (z > front) break;
        if (Object* listener = listenerOf(*collider)) {
            picked = listener;
            front = z;
        }
    }
    return picked;
}

Object* pickSolid(const Camera& camera) {
    // Takes the first hit that has a listener, so solid colliders without one let the touch
    // through.
    for (const Hit3D& hit : physics3d::raycastAll(camera.screenToRay(position()))) {
        if (Object* listener = listenerOf(*hit.collider)) return listener;
    }
    return nullptr;
}

/// The pointer's dealings with colliders.
class ColliderPointer {
public:
    void follow(Object* under, const Touch* touch) {
        // Comes first, so that an object hears of the pointer entering before it hears of the
        // press.
        hover(under);
        if (touch && touch->phase == Phase::Began && under) {
            pressed_ = Listeners<TouchHandler>(*under);
            pressed_.tell(&TouchHandler::onTouchDown);
        }
        if (touch && !touch->lifted()) {
            // The pressed object goes on hearing of the drag even when the pointer is over another
            // one.
            tellLive(pressed_.object(), &TouchHandler::onTouchDrag);
            tellLive(under, &TouchHandler::onTouchOver);
            return;
        }
        // Reached on a lift and also when there is no touch at all. The press is cleared before
        // its listeners are told, so it is released only once.
        const Listeners<TouchHandler> released = std::exchange(pressed_, {});
        released.tell(&TouchHandler::onTouchUp);
        // A cancelled touch has another phase than Ended, so it gets the release but no click.
        if (touch && touch->phase == Phase::Ended && under == released.object()) {
            tellLive(under, &TouchHandler::onTouchClick);
        }
        // A lifted finger is over nothing, so the exit comes last, after the release and the
        // click.
        hover(nullptr);
    }

private:
    static void tellLive(const Object* object, void (TouchHandler::*method)()) {
        if (object) object->forEach<TouchHandler>([method](TouchHandler& handler) { (handler.*method)(); });
    }

    void hover(Object* under) {
        if (under == hovered_.object()) return;
        // The old object hears the exit before the new one hears the enter.
        std::exchange(hovered_, {}).tell(&TouchHandler::onTouchExit);
        if (!under) return;
        hovered_ = Listeners<TouchHandler>(*under);
        hovered_.tell(&TouchHandler::onTouchEnter);
    }

    Listeners<TouchHandler> pressed_;
    Listeners<TouchHandler> hovered_;
};

PerRun<ColliderPointer> colliderPointer;

} // namespace

void touchColliders() {
    // Without a pointer this still runs, to end a press whose release fell while the game was suspended.
    const Touch* touch = pointer();
    const Camera* camera = touch ? Camera::findMain() : nullptr;
    Object* under = camera ? pickFlat(*camera) : nullptr;
    if (camera && !under) under = pickSolid(*camera);
    colliderPointer->follow(under, touch);
}

} // namespace fb::input

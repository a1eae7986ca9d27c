#pragma once

#include "engine/input/handlers.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb::speaker {

inline constexpr const char* plugTag = "Player";
inline constexpr const char* socketTag = "Ground";

/// A plug that the finger drags, with its lead. The object's origin is the plug's tip.
class SpeakerCabDrag : public Component, public TouchHandler {
public:
    static constexpr float glideTime = 0.2f;

    void OrigionalPos() { glideTo(initialPostion); }
    void glideTo(Vec3 position);
    /// A plug that is in is not drawn, and is pressed by a smaller grip that covers just its socket.
    void setShown(bool shown);
    void shrinkGrip();

    int id = 0;
    int RandomWinValue = 0;
    bool CanDrage = false;
    /// Whether it is in a socket, and that socket's number.
    bool SpotBack = false;
    int CollisionInt = 0;

    Ref<SpriteRenderer> DragRenderer;
    Ref<LineRenderer> DragObjectLineRendrer;
    /// Where the lead comes from, and where it enters the plug.
    Vec2 leadRoot{0};
    Vec2 leadEntry{0};
    Ref<SortingGroup> sortingGroup;
    /// The tip, which meets sockets, and the grip, which meets the finger.
    Ref<Collider2D> TriggerCollider;
    Ref<BoxCollider> MyTriggerCollider;
    Vec2 ColliderOffectSmallSize{0};
    Vec2 ColliderSizeOriSmallSize{1};

private:
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onTouchDown() override;
    void onTouchDrag() override;
    void onTouchUp() override;
    void moveBack();
    void DragOn();

    bool isDragging = false;
    bool held_ = false;
    Vec3 initialPostion{0};
    Vec2 offset{0};
    Vec2 ColliderOffectOri{0};
    Vec2 ColliderSizeOri{0};
};

/// Tells the sockets which plug is touching them.
class CanSpeakerTrigger : public Component, public ContactListener2D {
public:
    explicit CanSpeakerTrigger(int cable) : OtherId(cable) {}

private:
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override { claim(other); }
    void onTriggerExit(Collider2D& other) override;
    bool claim(Collider2D& other);

    int OtherId;
};

/// The slack curve of a lead that leaves its root upwards and reaches its end from below.
std::vector<Vec2> leadBetween(Vec2 root, Vec2 end);

} // namespace fb::speaker

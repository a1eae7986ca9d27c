#pragma once

#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb::leaf_rotate {

inline constexpr const char* leafTag = "Ball";

/// Gives the garden another light at each visit.
class LeafMainScripts : public Component {
public:
    std::vector<Color> Colors;
    Ref<Backdrop> Bg;

private:
    void start() override;
};

/// Follows the finger, and combs each leaf that it meets the way that it is going.
class LeafPointerMove : public Component, public ContactListener2D {
public:
    void MakeOtherObjectLookAtMe(Object& objectToMove);

    /// Added to the heading.
    float Offset = 0;
    Ref<BoxCollider> Collider2d;

private:
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void followFinger();
};

} // namespace fb::leaf_rotate

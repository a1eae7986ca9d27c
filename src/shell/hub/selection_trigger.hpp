#pragma once

#include "engine/physics3d/collider.hpp"

namespace fb {

/// A zone beyond one end of the list's view, in which tiles switch off what nobody can see: the first child of one
/// tagged `decoratedTag`, and the pictures of one tagged `variantsTag`.
class SelectionTrigger : public Component, public ContactListener3D {
public:
    static constexpr char decoratedTag[] = "Finish";
    static constexpr char variantsTag[] = "Box";

private:
    void onTriggerEnter(Collider3D& other) override { setShown(other.object(), false); }
    void onTriggerStay(Collider3D& other) override { setShown(other.object(), false); }
    void onTriggerExit(Collider3D& other) override { setShown(other.object(), true); }
    static void setShown(Object& tile, bool shown);
};

} // namespace fb

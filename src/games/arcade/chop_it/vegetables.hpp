#pragma once

#include "engine/core/core.hpp"
#include "engine/physics3d/body.hpp"

namespace fb::chop_it {

/// Where a vegetable lies on the board, and where the knife waits once it has finished one. Lengths are metres.
inline const Vec3 boardCentre{-0.19f, -0.204f, -9.41f};
inline const Vec3 knifeParking{-0.358f, -0.13f, -9.41f};
inline constexpr int vegetableCount = 4;

/// A vegetable, already in slices that hold together until the knife frees them.
class chopItVegetableScript : public Component {
public:
    std::vector<Ref<Body3D>> slices;
    /// One above each cut, and a last one for the knife to rise to.
    std::vector<Vec3> knifePositions;
    std::string title;
    std::vector<Color> juice;
};

const char* vegetablePath(int index);
void defineVegetables();

} // namespace fb::chop_it

#pragma once

#include "engine/render/mesh3d/mesh.hpp"

namespace fb::vizoz_ero {

/// Where the notes leave every shape. The guns point along z.
inline const Vec3 muzzle{0, 0.3f, 1.6f};

Mesh gunModel(int shape);

} // namespace fb::vizoz_ero

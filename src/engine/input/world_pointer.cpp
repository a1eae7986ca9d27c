/*
 * Maps position() through the main camera, so both also answer between presses.
 */
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"

namespace fb::input {

Vec2 worldPosition() {
    return Camera::main().screenToWorld(position());
}

Ray ray() {
    return Camera::main().screenToRay(position());
}

} // namespace fb::input

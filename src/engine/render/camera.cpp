/*
 * Keeps the list of live cameras and converts between screen points and the world. The conversions
 * rest on viewSize, which gives the extent in view at a distance, and view() builds the matrices
 * from the same settings. Cameras join the list when enabled and leave it when disabled.
 */
#include "engine/render/camera.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/screen.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <stdexcept>

namespace fb {
namespace {

// Floor for half the height in view. It keeps worldToScreen from dividing by zero, or by a
// negative size for a point behind a perspective camera.
constexpr float smallestView = 1e-4f;

PerRun<std::vector<Camera*>> liveCameras;

} // namespace

Camera* Camera::findMain() {
    // The list is in order of enabling, so a main camera that is disabled and enabled again goes
    // behind the others.
    const auto found = std::ranges::find_if(*liveCameras, &Camera::isMain);
    return found != liveCameras->end() ? *found : nullptr;
}

Camera& Camera::main() {
    Camera* camera = findMain();
    if (!camera) throw std::logic_error("The scene has no live main camera");
    return *camera;
}

std::vector<Camera*> Camera::all() {
    // Sorts a copy, because findMain depends on the order of the list itself.
    std::vector<Camera*> cameras = *liveCameras;
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->id()); });
    return cameras;
}

void Camera::onEnable() {
    liveCameras->push_back(this);
}

void Camera::onDisable() {
    std::erase(*liveCameras, this);
}

Vec2 Camera::viewSize(float distance) const {
    const float halfHeight = orthographic ? size : std::tan(radians(fieldOfView) / 2) * distance;
    return Vec2(screen::aspect(), 1) * (2 * std::max(halfHeight, smallestView));
}

Vec3 Camera::screenToWorldAt(Vec2 point, float distance) const {
    // The share of the screen is measured from its middle: x = 540 on a screen 720 wide gives 0.25
    // of the width in view.
    const Vec2 offset = (point / screen::size() - 0.5f) * viewSize(distance);
    return object().position() + object().rotation() * Vec3(offset, distance);
}

Ray Camera::screenToRay(Vec2 point) const {
    // At distance 1 the offset from the axis is itself the slope of a perspective ray;
    // orthographic rays run parallel to the axis.
    const Vec3 heading = orthographic ? Vec3(0, 0, 1) : Vec3((point / screen::size() - 0.5f) * viewSize(1), 1);
    return {screenToWorldAt(point, nearClip), object().rotation() * normalized(heading)};
}

Vec2 Camera::screenToWorld(Vec2 point, float planeZ) const {
    constexpr float parallel = 1e-6f;
    const Ray ray = screenToRay(point);
    return std::abs(ray.direction.z) < parallel ? ray.origin : ray.at((planeZ - ray.origin.z) / ray.direction.z);
}

float Camera::distanceTo(Vec3 point) const {
    return dot(point - object().position(), object().forward());
}

Vec2 Camera::worldToScreen(Vec3 point) const {
    const Vec3 offset = point - object().position();
    const Vec2 across(dot(offset, object().right()), dot(offset, object().up()));
    return (across / viewSize(distanceTo(point)) + 0.5f) * screen::size();
}

View Camera::view() const {
    const Object& pose = object();
    View view{.eye = pose.position(),
              .right = pose.right(),
              .up = pose.up(),
              .forward = pose.forward(),
              .orthographic = orthographic};
    // For unit axes at right angles the transpose undoes the rotation. The translation takes
    // effect first and brings the eye to the origin.
    view.worldToCamera = glm::translate(Mat4(glm::transpose(glm::mat3(view.right, view.up, view.forward))), -view.eye);
    const Vec2 half = viewSize(nearClip) / 2.f;
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(radians(fieldOfView), screen::aspect(), nearClip, farClip);
    view.worldToClip = projection * view.worldToCamera;
    return view;
}

Camera& addCamera(ObjectArg parent, const CameraOptions& options) {
    Object& object = parent->addChild("Main Camera", options.at).setTag("MainCamera").setLocalEuler(options.angles);
    auto& camera = object.add<Camera>();
    camera.size = options.size;
    camera.background = options.background;
    camera.orthographic = options.fieldOfView <= 0;
    // At 0 or below, the camera keeps its own default field of view.
    if (!camera.orthographic) camera.fieldOfView = options.fieldOfView;
    return camera;
}

} // namespace fb

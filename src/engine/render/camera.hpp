#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "engine/render/view.hpp"

namespace fb {

/// Shows the world on the whole screen, looking along its object's z axis. Screen points are design pixels with y up.
class Camera : public Component {
public:
    /// At this size one unit of the world is 100 pixels of the portrait screen.
    static constexpr float designSize = 9.6f;

    /// The first live camera that is marked as main, or null.
    static Camera* findMain();
    /// The same, but throws if there is none.
    static Camera& main();
    /// The live cameras, in the order in which they draw.
    static std::vector<Camera*> all();

    bool orthographic = true;
    /// Half the height that an orthographic camera shows.
    float size = designSize;
    /// From the bottom of a perspective picture to its top.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Only the first camera clears the screen; later ones draw over it.
    Color background = rgb(0x1E1B4B);
    /// Cameras draw by this order, lowest first.
    int depth = 0;
    LayerMask shownLayers = LayerMask::all();
    bool isMain = true;

    /// The point of the plane z = `planeZ` that lies under a screen point.
    Vec2 screenToWorld(Vec2 point, float planeZ = 0) const;
    /// The point under a screen point that is `distance` in front of the camera.
    Vec3 screenToWorldAt(Vec2 point, float distance) const;
    /// Starts on the near plane.
    Ray screenToRay(Vec2 point) const;
    Vec2 worldToScreen(Vec3 point) const;
    Vec2 worldToScreen(Vec2 point) const { return worldToScreen(Vec3(point, 0)); }
    /// How far a point is in front of the camera; negative behind it.
    float distanceTo(Vec3 point) const;

    /// The width and height in view, which only for a perspective camera depend on the distance.
    Vec2 viewSize(float distance = 10) const;
    View view() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

struct CameraOptions {
    float size = Camera::designSize;
    Color background = rgb(0x1E1B4B);
    Vec3 at{0, 0, -10};
    /// Euler angles.
    Vec3 angles{0};
    /// Above 0 this makes a perspective camera.
    float fieldOfView = 0;
};

/// Adds the scene's main camera, on an object named "Main Camera".
Camera& addCamera(ObjectArg parent, const CameraOptions& options = {});

} // namespace fb

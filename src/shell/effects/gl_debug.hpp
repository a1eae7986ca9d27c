#pragma once

#include "engine/render/renderer.hpp"

namespace fb {

/// How a debug line is drawn. Without a duration it shows for one frame.
struct DebugPen {
    Color color = colors::white;
    float duration = 0;
    /// Lets solid 3D things hide it.
    bool depthTest = false;
};

/// Coloured lines over the scene, for debugging. The drawing calls do nothing in a scene without one.
class GLDebug : public Component {
public:
    struct Line {
        Vec3 start;
        Vec3 end;
        Color color;
        double startTime;
        float duration;
    };

    static inline Ref<GLDebug> instance;

    static void DrawLine(Vec3 start, Vec3 end, const DebugPen& pen = {});
    static void DrawRay(Vec3 start, Vec3 direction, const DebugPen& pen = {});
    static void DrawLineArrow(Vec3 start, Vec3 end, float headLength = 0.25f, float headAngle = 20,
                              const DebugPen& pen = {});
    static void DrawArrow(Vec3 start, Vec3 direction, float headLength = 0.25f, float headAngle = 20,
                          const DebugPen& pen = {});
    /// A unit square in x and z, or a unit cube, about the origin of a pose.
    static void DrawSquare(const Mat4& pose, const DebugPen& pen = {});
    static void DrawSquare(Vec3 position, Quat rotation, Vec3 scale, const DebugPen& pen = {});
    static void DrawCube(const Mat4& pose, const DebugPen& pen = {});
    static void DrawCube(Vec3 position, Quat rotation, Vec3 scale, const DebugPen& pen = {});
    static void DrawCircle(Vec3 centre, float radius, const DebugPen& pen = {});

    /// Typing this letter switches the display.
    char toggleKey = 0;
    bool displayLines = true;
    std::vector<Line> linesZOn;
    std::vector<Line> linesZOff;
    /// How long the last pass over the lines took.
    float milliseconds = 0;

private:
    class Pass;

    void awake() override;
    void update() override;
    Routine dropEndedLines();
};

} // namespace fb

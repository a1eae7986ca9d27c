/*
 * Collects lines from static drawing calls and paints them over the scene until their time is up.
 * The shapes all break down into DrawLine(), which files each line under one of two lists, with or
 * without a depth test. Two renderers, added on waking, paint one list each. Ended lines are
 * removed at the end of the frame, after they have had their chance to be painted.
 */
#include "shell/effects/gl_debug.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/painter.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <chrono>

namespace fb {
namespace {

constexpr float lineWidth = 0.03f;
const Vec2 squareCorners[] = {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}};

Mat4 poseOf(Vec3 position, Quat rotation, Vec3 scale) {
    // Applies to a point from right to left: scale, then rotation, then translation, so the scale
    // follows the shape's own axes.
    return glm::scale(glm::translate(Mat4{1}, position) * glm::mat4_cast(rotation), scale);
}

Vec3 corner(const Mat4& pose, int index, float y) {
    // The wrap lets callers ask for corner 4 and get corner 0, which closes the outline.
    const Vec2 flat = squareCorners[index % 4];
    return pose * Vec4{flat.x, y, flat.y, 1};
}

template <class Work>
float millisecondsOf(Work work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
}

} // namespace

/// Paints one of the two lists.
class GLDebug::Pass : public Renderer {
public:
    Pass(GLDebug& debug, bool depthTest) : debug_(debug) {
        sortingLayer = SortingLayer::Top;
        ignoresDepth = !depthTest;
    }

    void draw(Painter& painter) override {
        if (!debug_ || !debug_->displayLines) return;
        painter.setTransform(Mat4{1});
        debug_->milliseconds = millisecondsOf([&] {
            for (const Line& line : ignoresDepth ? debug_->linesZOff : debug_->linesZOn) {
                const StrokePoint ends[] = {{line.start, lineWidth, line.color}, {line.end, lineWidth, line.color}};
                painter.stroke(ends);
            }
        });
    }

private:
    Ref<GLDebug> debug_;
};

void GLDebug::awake() {
    if (instance) {
        // A second one leaves before it adds any passes, so the lines aren't painted twice.
        remove();
        return;
    }
    instance = this;
    // True makes the pass for `linesZOn`, false the one for `linesZOff`.
    for (const bool depthTest : {true, false}) object().add<Pass>(*this, depthTest);
}

void GLDebug::update() {
    if (input::typed().find(toggleKey) != std::string::npos) displayLines = !displayLines;
    // A new routine each frame, which clears the lists once and ends.
    run(dropEndedLines());
}

Routine GLDebug::dropEndedLines() {
    // A line with no duration counts as ended from the moment it is added. Clearing before the
    // frame is painted would remove it unseen.
    co_await endOfFrame();
    const auto ended = [](const Line& line) { return clock::now() - line.startTime >= line.duration; };
    const float taken = millisecondsOf([&] {
        std::erase_if(linesZOn, ended);
        std::erase_if(linesZOff, ended);
    });
    // While the display is off the passes return before they measure anything, so the figure comes
    // from this clearing instead.
    if (!displayLines) milliseconds = taken;
}

void GLDebug::DrawLine(Vec3 start, Vec3 end, const DebugPen& pen) {
    // A lasting line is kept even while the display is off, so it shows if the display is switched
    // on in time. A one-frame line would be wasted then, and one of almost no length is never
    // kept.
    if (!instance || (pen.duration == 0 && !instance->displayLines) || distance(start, end) < 1e-5f) return;
    (pen.depthTest ? instance->linesZOn : instance->linesZOff)
        .push_back({start, end, pen.color, clock::now(), pen.duration});
}

void GLDebug::DrawRay(Vec3 start, Vec3 direction, const DebugPen& pen) {
    DrawLine(start, start + direction, pen);
}

void GLDebug::DrawLineArrow(Vec3 start, Vec3 end, float headLength, float headAngle, const DebugPen& pen) {
    DrawArrow(start, end - start, headLength, headAngle, pen);
}

void GLDebug::DrawArrow(Vec3 start, Vec3 direction, float headLength, float headAngle, const DebugPen& pen) {
    // A zero direction gives the head nothing to turn towards.
    if (normalized(direction) == Vec3{0}) return;
    DrawRay(start, direction, pen);
    for (const float side : {-1.f, 1.f}) {
        // With the default 20 degrees the barbs turn by 160 and 200, so both point back from the
        // tip, one to each side.
        const Quat barb = lookRotation(direction) * fromEuler({0, 180 + side * headAngle, 0});
        DrawRay(start + direction, barb * Vec3{0, 0, headLength}, pen);
    }
}

void GLDebug::DrawSquare(const Mat4& pose, const DebugPen& pen) {
    for (int i = 0; i < 4; ++i) DrawLine(corner(pose, i, 0), corner(pose, i + 1, 0), pen);
}

void GLDebug::DrawSquare(Vec3 position, Quat rotation, Vec3 scale, const DebugPen& pen) {
    DrawSquare(poseOf(position, rotation, scale), pen);
}

void GLDebug::DrawCube(const Mat4& pose, const DebugPen& pen) {
    // Each turn draws a bottom edge, a top edge and an upright, which makes 12 lines in all.
    for (int i = 0; i < 4; ++i) {
        for (const float y : {-0.5f, 0.5f}) DrawLine(corner(pose, i, y), corner(pose, i + 1, y), pen);
        DrawLine(corner(pose, i, -0.5f), corner(pose, i, 0.5f), pen);
    }
}

void GLDebug::DrawCube(Vec3 position, Quat rotation, Vec3 scale, const DebugPen& pen) {
    DrawCube(poseOf(position, rotation, scale), pen);
}

void GLDebug::DrawCircle(Vec3 centre, float radius, const DebugPen& pen) {
    constexpr float step = 10;
    const auto rim = [&](float angle) { return centre + Vec3{direction(angle) * radius, 0}; };
    // Draws 36 chords of 10 degrees; the last one ends at 360, where the first began.
    for (float angle = 0; angle < 360; angle += step) DrawLine(rim(angle), rim(angle + step), pen);
}

} // namespace fb

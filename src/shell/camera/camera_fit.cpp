/*
 * Turns the screen's shape into camera sizes and a canvas setting. FitCamera2D polls for a changed
 * screen, ScaleCamera recomputes every frame, and CameraAspectRatio decides once at the start.
 */
#include "shell/camera/camera_fit.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/canvas.hpp"

namespace fb {

float FitCamera2D::sizeFor(Vec2 pixels) const {
    const Vec2 area{playAreaWidth, playAreaHeight};
    // For a 1080 by 1920 area on 1080 by 2400 pixels this is 2400. SafeFit takes the larger of
    // 1920 and 2400, and at 100 pixels per unit the size is 12, half the height.
    const float heightAtFullWidth = area.x * pixels.y / pixels.x;
    float height = std::max(area.y, heightAtFullWidth);
    if (fitType == FitType::FitHeight) height = area.y;
    if (fitType == FitType::FitWidth) height = heightAtFullWidth;
    return height / static_cast<float>(pixelsPerUnit) / 2;
}

void FitCamera2D::start() {
    run(keepFitted());
}

Routine FitCamera2D::keepFitted() {
    for (Vec2 fitted{0};;) {
        // Starting from zero makes the first pass differ from a real screen, so the camera is
        // fitted at once.
        if (std::exchange(fitted, screen::size()) != screen::size()) object().require<Camera>().size = sizeFor(fitted);
        co_await seconds(updateInterval);
    }
}

void ScaleCamera::update() {
    const int height = roundToInt(static_cast<float>(targetWidth) / screen::aspect());
    object().require<Camera>().size = static_cast<float>(height) / pixelsToUnits / 2;
}

void CameraAspectRatio::start() {
    Canvas* canvas = object().get<Canvas>();
    if (!canvas) return;
    const float aspect = screen::aspect();
    // Shapes outside both ranges, such as 0.6, keep the canvas's own setting.
    if (aspect >= 0.35f && aspect <= 0.5f) canvas->match = 0;
    if (aspect >= 0.68f) canvas->match = 1;
}

} // namespace fb

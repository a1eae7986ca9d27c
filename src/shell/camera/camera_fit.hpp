#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// Sizes its object's orthographic camera so that a play area stays in view, whatever the screen's shape.
class FitCamera2D : public Component {
public:
    enum class FitType { SafeFit, FitHeight, FitWidth };

    /// The orthographic size for a camera of this many pixels.
    float sizeFor(Vec2 pixels) const;

    FitType fitType = FitType::SafeFit;
    int pixelsPerUnit = 100;
    int playAreaWidth = 1080;
    int playAreaHeight = 1920;
    float updateInterval = 0.1f;

private:
    void start() override;
    Routine keepFitted();
};

/// Sizes its object's orthographic camera, every frame, so that it shows a fixed width.
class ScaleCamera : public Component {
public:
    int targetWidth = 640;
    float pixelsToUnits = 100;

private:
    void update() override;
};

/// Makes its object's canvas scale with the width of a tall screen and with the height of a wide one.
class CameraAspectRatio : public Component {
    void start() override;
};

} // namespace fb

#pragma once

#include "engine/tween/ease.hpp"
#include "engine/ui/layout.hpp"

namespace fb {

/// Gives an interface element one of two sets of values when it starts: "Ipad" on a tablet-shaped screen and "Other"
/// on the rest. The switches say which of the values are applied.
class FitInScreen : public Component {
public:
    static bool isTablet(Vec2 screenSize);

    /// The scale is set at once, or with `doScale` and `enableTween` animated, or taken as the width and height.
    bool scale = false;
    bool doScale = false;
    bool widthHeight = false;
    Vec2 IpadScale{0};
    Vec2 OtherScale{0};
    Ease doScaleEaseType = Ease::OutQuad;
    bool enableTween = false;

    /// Copies the size and place of a rectangle or, with `simpleTransform`, the world position of an object.
    bool Pos = false;
    bool simpleTransform = false;
    Ref<Object> IpadRes;
    Ref<Object> OtherRes;
    Ref<Object> IpadTrans;
    Ref<Object> OtherTrans;

    bool PosY = false;
    float IpadPosY = 0;
    float OtherPosY = 0;

    bool canvasScale = false;
    float IpadCanvasScale = 0;
    float OtherCanvasScale = 0;

    /// For tablets, and for the rest.
    bool setGridPadding = false;
    Padding gridPadding[2];

    bool IsIpad = false;

private:
    void start() override;
    void copyPlace();
};

} // namespace fb

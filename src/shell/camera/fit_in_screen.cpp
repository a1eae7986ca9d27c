/*
 * Decides once, at the start, whether the screen is shaped like a tablet, and applies the matching
 * set of values. The switches are independent, so several can act on one element, in the order of
 * start().
 */
#include "shell/camera/fit_in_screen.hpp"

#include "engine/core/screen.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace fb {
namespace {

constexpr float tweenSeconds = 0.5f;
constexpr float moveDelay = 0.7f;

} // namespace

bool FitInScreen::isTablet(Vec2 screenSize) {
    // A portrait screen of 1536 by 2048 gives 133 and counts as a tablet; 1080 by 1920 gives 178
    // and doesn't. Width and height aren't swapped, so the first one held sideways gives 75 and
    // doesn't either.
    const int hundredths = roundToInt(100 * screenSize.y / screenSize.x);
    return hundredths >= 130 && hundredths < 145;
}

void FitInScreen::start() {
    IsIpad = isTablet(screen::size());
    const Vec2 chosen = IsIpad ? IpadScale : OtherScale;
    Object& self = object();

    if (scale) self.setScale(Vec3{chosen, 0});
    if (Pos) copyPlace();
    if (PosY) self.rect().setAnchoredPosition({self.rect().anchoredPosition().x, IsIpad ? IpadPosY : OtherPosY});
    if (canvasScale) self.require<Canvas>().match = IsIpad ? IpadCanvasScale : OtherCanvasScale;
    if (setGridPadding) {
        GroupLayout* layout = self.get<GridLayout>();
        if (!layout) layout = self.get<ColumnLayout>();
        if (layout) layout->setPadding(gridPadding[IsIpad ? 0 : 1]);
    }
    if (widthHeight) self.rect().setSizeDelta(chosen);
    if (doScale && enableTween) tween::scale(self, Vec3{chosen, 0}, tweenSeconds).ease(doScaleEaseType).unscaled();
}

void FitInScreen::copyPlace() {
    if (simpleTransform) {
        // Both must be set, although only one is used; otherwise the element stays put on either
        // kind of screen.
        if (IpadTrans && OtherTrans) object().setPosition((IsIpad ? IpadTrans : OtherTrans)->position());
        return;
    }
    if (!IpadRes || !OtherRes) return;
    Object& model = *(IsIpad ? IpadRes : OtherRes);
    object().rect().setSizeDelta(model.rect().sizeDelta());
    if (enableTween) {
        // The size has changed at once, but the move ends 1.2 seconds later, and runs even while
        // game time is stopped.
        tween::localMove(object(), model.localPosition(), tweenSeconds).delay(moveDelay).ease(Ease::Linear).unscaled();
    } else {
        object().setLocalPosition(model.localPosition());
    }
}

} // namespace fb

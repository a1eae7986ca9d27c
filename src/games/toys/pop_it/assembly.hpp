#pragma once

#include "engine/core/core.hpp"
#include "engine/input/handlers.hpp"

namespace fb {
class Button;
class Collider2D;
class Image;
class Text;
} // namespace fb

namespace fb::pop_it {

/// The shelf of pieces. It fades down into place when shown, and gives way to the bar of shapes when it is empty.
class ObjectFadeAndMove : public Component {
public:
    void MoveUpAndFade();

    Ref<Image> uiImage;
    float fadeDuration = 0.5f;
    float moveDistance = 50;
    float moveDuration = 0.5f;
    Color startColor = colors::white.withAlpha(0);
    Color endColor = colors::white;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    Vec2 initialPosition{0};
    Vec2 initialPositionUP{0};
};

/// Has a shape put together before it can be popped. It starts over each time that its board is shown.
class ObjectActiveAndRectPopits : public Component {
public:
    /// Counts one placed piece, and completes the shape at the last.
    void PlacedCount();

    /// The pieces, in the order in which they appear.
    std::vector<Ref<Object>> objectsToActivate;
    std::vector<Ref<Object>> objectsToDisable;
    Ref<Image> EmpltyParentImage;
    /// Holds the bubbles.
    Ref<Object> PopParent;
    Ref<ObjectFadeAndMove> Shalf;
    float delayBetweenActivations = 0.5f;
    Color startColor = colors::white.withAlpha(0);
    Color endColor = colors::white;
    int CountToPalce = 0;
    int CountToActive = 0;

private:
    void onEnable() override;
    Routine showPieces();
};

/// A piece of a shape, which snaps into its place if it is let go nearby and otherwise flies back to the shelf.
class DollDragEat : public Component, public TouchHandler {
public:
    void OnReachDestination() { rectPopits->PlacedCount(); }

    /// A sibling with the same anchor, whose scale the piece takes while it is carried.
    Ref<Object> RectDestination;
    Ref<Collider2D> Collider2d;
    Ref<ObjectActiveAndRectPopits> rectPopits;
    Vec2 InitialPos{0};
    Vec3 InitialScale{1};
    /// A hand that is shown once in an installation.
    Ref<Object> Indicator;
    bool ShowIndi = false;
    bool CanDrag = false;

private:
    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onTouchDown() override;
    void onTouchDrag() override;
    void onTouchUp() override;

    /// From the pointer to the piece, while it is carried.
    std::optional<Vec2> offset;
};

/// Shows a price on a shape's button for as long as that shape is locked. Coins buy nothing.
class ShapeBuyWithCoins : public Component {
public:
    void ShapeBuyWithCoinsFun();

    int CoinPrice = 0;
    Ref<Text> CoinsText;
    Ref<Object> CoinBuyBtnObject;
    Ref<Button> CoinBuyBtn;

private:
    void start() override;
};

} // namespace fb::pop_it

/*
 * Builds a pointing hand with an optional caption, and loops a press, a drag and a lift. A finger
 * box follows the path and carries the picture and the ripple, which scale in place. Enabling
 * starts the routine from the first point; disabling kills the tweens of all three parts.
 */
#include "kit/hand.hpp"

#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/builders.hpp"
#include "kit/labels.hpp"

namespace fb::kit {
namespace {

constexpr float dragSpeed = 620;
constexpr float liftedScale = 1.2f;
const Vec2 fingertip{0.36f, 0.97f};

/// Presses, follows the path, lifts, and does it again.
class Gesture : public Component {
public:
    Gesture(const HandLook& look, Object& finger, Image& hand, Image& ripple)
        : look_(look), finger_(finger), hand_(hand), ripple_(ripple) {}

private:
    void onEnable() override { run(perform()); }

    void onDisable() override {
        for (const ObjectArg part : {ObjectArg(finger_), ObjectArg(hand_), ObjectArg(ripple_)}) tween::kill(part);
    }

    void update() override {
        if (look_.hidesAtFirstTouch && input::pressed()) object().setActive(false);
    }

    Routine perform() {
        while (true) {
            // The path needs at least one point, as at(0) throws on an empty list.
            finger_->rect().setAnchoredPosition(look_.path.at(0));
            co_await tween::scale(hand_, 1, 0.3f).from(liftedScale).ease(Ease::InQuad).unscaled();
            // Neither ripple tween is awaited, so the ring still spreads when the drag sets off
            // 0.15 seconds later.
            tween::scale(ripple_, 1, 0.5f).from(0.2f).unscaled();
            tween::fade(ripple_, 0, 0.5f).from(0.9f).unscaled();
            co_await realSeconds(0.15f);
            for (std::size_t i = 1; i < look_.path.size(); ++i) {
                const float duration = distance(look_.path[i - 1], look_.path[i]) / dragSpeed;
                // Easing slows the hand at each point, so a path of more than three points goes at
                // an even pace instead.
                const Ease pace = look_.path.size() > 3 ? Ease::Linear : Ease::InOutSine;
                co_await tween::anchoredMove(finger_, look_.path[i], duration).ease(pace).unscaled();
            }
            co_await tween::scale(hand_, liftedScale, 0.3f).unscaled();
            co_await tween::anchoredMove(finger_, look_.path[0], 0.3f).unscaled();
        }
    }

    HandLook look_;
    Ref<Object> finger_;
    Ref<Image> hand_;
    Ref<Image> ripple_;
};

} // namespace

Object& hand(ObjectArg parent, const HandLook& look) {
    Object& root = addBox(parent, "Hand", {});
    if (!look.caption.empty()) {
        Text& caption = pill(root, "Caption", look.caption, {.at = look.captionAt, .size = {1000, 96}});
        // The font size is set first because the width is measured with it. Words 600 wide get a
        // plate of 690, and 1000 is the limit.
        caption.setFontSize(48).object().parent()->rect().setSize(
            {std::min(caption.preferredSize().x + 90, 1000.f), 96});
    }
    Object& finger = addBox(root, "Finger", {});
    Image& ripple = addImage(finger, "Ripple", "kit/ring", {}, {.color = colors::white.withAlpha(0)});
    // The pivot at the fingertip keeps it on the path point while the picture turns and scales.
    Image& picture =
        addImage(finger, "Picture", "kit/hand", {.size = Sprite("kit/hand").pixelSize() * 0.85f, .pivot = fingertip});
    picture.object().setLocalAngle(24);
    root.add<Gesture>(look, finger, picture, ripple);
    return root;
}

} // namespace fb::kit

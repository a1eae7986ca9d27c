/*
 * Carries the frame's touches and wheel turns to the handlers under them. Each finger has its own
 * `Gesture`, which lasts from its first touch to its lift. `follow` renews the event, then hovers,
 * presses if the finger has just landed, and finally drags or releases. Press, click and drag
 * targets are chosen at landing and kept while the finger slides, whereas hovering follows
 * whatever is topmost now.
 */
#include "engine/core/per_run.hpp"
#include "engine/input/claims.hpp"
#include "engine/input/input.hpp"
#include "engine/input/listeners.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/detail/press_guard.hpp"
#include "engine/ui/space.hpp"
#include "engine/ui/system.hpp"

#include <map>

namespace fb::ui {
namespace {

using input::Listeners;

/// The nearest object, from `object` upwards, with a live handler that wants the event.
template <class Handler, class Wants>
Object* nearest(Object* object, Wants wants) {
    for (; object; object = object->parent()) {
        bool wanted = false;
        object->forEach<Handler>([&](Handler& handler) { wanted = wanted || std::invoke(wants, handler); });
        if (wanted) return object;
    }
    return nullptr;
}

template <class Handler, class Wants>
Listeners<Handler> nearestListeners(Object* object, Wants wants) {
    Object* found = nearest<Handler>(object, wants);
    return found ? Listeners<Handler>(*found) : Listeners<Handler>();
}

/// One finger's dealings with the interface, from its landing to its lifting.
class Gesture {
public:
    void follow(const input::Touch& touch) {
        event_.finger = touch.finger;
        event_.position = touch.position;
        event_.delta = touch.delta;
        event_.pressPosition = touch.pressPosition;
        event_.over = topmostAt(touch.position);

        hover(event_.over.get());
        if (touch.phase == input::Phase::Began) press();
        if (touch.lifted()) {
            release(touch.phase == input::Phase::Ended);
        } else {
            drag();
        }
    }

private:
    void press() {
        Object* target = event_.over.get();
        event_.pressed = target;
        // A finger that lands while the screen changes, or on what a change has just put under it, presses, clicks and
        // drags nothing: it is the second tap on what brought the change.
        if (!takesPress(target, event_.position)) {
            // Returning before any target is chosen leaves them all empty, so the rest of this
            // gesture does nothing but hover.
            select(static_cast<Object*>(nullptr));
            return;
        }
        Object* control = nearest<Control>(target, [](Control&) { return true; });
        select(control && control->require<Control>().usable() ? control : nullptr);
        // Each kind of event looks upwards for its own object, so one landing can press and click
        // a button yet drag the list around it.
        pressed_ = nearestListeners<PressHandler>(target, &PressHandler::takesPresses);
        clickTarget_ = nearest<ClickHandler>(target, &ClickHandler::takesClicks);
        dragTarget_ = nearest<DragHandler>(target, &DragHandler::takesDrags);
        // Told last, so that whatever the handlers change cannot affect which targets were chosen.
        pressed_.tell(&PressHandler::onPointerDown, event_);
    }

    void drag() {
        if (!dragTarget_) return;
        // A handler with a threshold of 0, such as `Joystick`, begins its drag in the very frame
        // of the landing.
        if (!event_.dragging && travelledFarEnough()) beginDrag();
        if (!event_.dragging || event_.delta == Vec2{0}) return;
        dragTarget_->forEach<DragHandler>([this](DragHandler& handler) { handler.onDrag(event_); });
    }

    bool travelledFarEnough() const {
        // Travel is the straight distance from the landing point, not the length of the path. One
        // handler whose threshold is met starts the drag for all those on the object.
        const float travel = distance(event_.position, event_.pressPosition);
        bool enough = false;
        dragTarget_->forEach<DragHandler>([&](DragHandler& handler) {
            if (handler.takesDrags() && travel >= handler.dragThreshold()) enough = true;
        });
        return enough;
    }

    void beginDrag() {
        event_.dragging = true;
        // Empty until a drag really begins, so `release` sends no end without a beginning.
        dragged_ = Listeners<DragHandler>(*dragTarget_);
        dragged_.tell(&DragHandler::onBeginDrag, event_);
        // Dragging a list from one of its buttons must not click the button at the end; an object
        // that takes both may still be clicked.
        if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
        // A press that rose past the dragged object belongs to something that holds it, and goes on.
        const Object* holder = pressed_.object();
        if (holder && !dragTarget_->isWithin(*holder)) {
            // The exchange empties `pressed_`, so `release` does not send a second pointer-up.
            std::exchange(pressed_, {}).tell(&PressHandler::onPointerUp, event_);
        }
    }

    void release(bool mayClick) {
        pressed_.tell(&PressHandler::onPointerUp, event_);
        const bool clicks = mayClick && clickTarget_ && event_.over && event_.over->isWithin(*clickTarget_);
        // `takeClick` is asked last because its yes has effects: it restarts the settling time and
        // refuses any other click in this frame.
        if (clicks && takeClick(clickTarget_.get())) {
            clickTarget_->forEach<ClickHandler>([this](ClickHandler& handler) { handler.onPointerClick(event_); });
        }
        dragged_.tell(&DragHandler::onEndDrag, event_);
        hover(nullptr);
    }

    void hover(Object* target) {
        const auto stillOver = [target](const Listeners<HoverHandler>& entered) {
            return target && entered.object() && target->isWithin(*entered.object());
        };
        // Exits are told before entries. Moving between two buttons of one panel leaves the first
        // and enters the second, while the panel, an ancestor of both, stays entered and hears
        // nothing.
        for (Listeners<HoverHandler>& entered : std::exchange(hovered_, {})) {
            if (stillOver(entered)) {
                hovered_.push_back(std::move(entered));
            } else {
                entered.tell(&HoverHandler::onPointerExit, event_);
            }
        }
        for (Object* object = target; object; object = object->parent()) {
            if (std::ranges::count(hovered_, object, &Listeners<HoverHandler>::object) > 0) continue;
            hovered_.emplace_back(*object).tell(&HoverHandler::onPointerEnter, event_);
        }
    }

    PointerEvent event_;
    Listeners<PressHandler> pressed_;
    Listeners<DragHandler> dragged_;
    std::vector<Listeners<HoverHandler>> hovered_;
    Ref<Object> clickTarget_;
    Ref<Object> dragTarget_;
};

PerRun<std::map<int, Gesture>> gestures;

void turnWheel(const input::WheelTurn& turn) {
    const Object* target = nearest<WheelHandler>(topmostAt(turn.position), [](WheelHandler&) { return true; });
    if (target) target->forEach<WheelHandler>([&](WheelHandler& handler) { handler.onWheel(turn.notches); });
}

} // namespace

void dispatchPointers() {
    // Runs even in frames without input, since the press guard has to notice scenes and changes
    // that come between touches.
    watchScreen();
    if (input::interfaceTouches().empty() && !input::wheel()) return;
    layOut();
    for (const input::Touch& touch : input::interfaceTouches()) {
        (*gestures)[touch.finger].follow(touch);
        // A later touch with the same finger number must start from a fresh gesture, without old
        // targets or a `dragging` still set.
        if (touch.lifted()) gestures->erase(touch.finger);
    }
    if (const auto turn = input::wheel()) turnWheel(*turn);
}

} // namespace fb::ui

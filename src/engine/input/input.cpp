#include "engine/input/input.hpp"

#include "engine/core/per_run.hpp"
#include "engine/input/feed.hpp"
#include "engine/input/system.hpp"

#include <deque>

namespace fb::input {
namespace {

struct FingerEvent {
    enum class Kind { Down, Move, Up, CancelAll };

    Kind kind;
    int finger = 0;
    Vec2 point{0};
};

struct Keys {
    bool back = false;
    std::optional<WheelTurn> wheel;
    std::string typed;
};

/// Turns the host's finger events into the touches of one frame after another.
class Fingers {
public:
    void advance() {
        if (const Touch* touch = pointer(); touch && touch->lifted()) pointerFinger_.reset();
        std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
        for (Touch& touch : touches) {
            touch.phase = Phase::Stationary;
            touch.delta = {0, 0};
        }
        while (!waiting.empty() && apply(waiting.front())) waiting.pop_front();
        if (const Touch* touch = pointer()) lastPointer = *touch;
    }

    const Touch* pointer() { return pointerFinger_ ? find(*pointerFinger_) : nullptr; }

    std::deque<FingerEvent> waiting;
    std::vector<Touch> touches;
    Touch lastPointer;
    bool multiTouch = true;

private:
    Touch* find(int finger) {
        const auto found = std::ranges::find(touches, finger, &Touch::finger);
        return found == touches.end() ? nullptr : &*found;
    }

    /// False when the event would hide what a finger has already done in this frame, and so has to wait.
    bool apply(const FingerEvent& event) {
        switch (event.kind) {
        case FingerEvent::Kind::Down: return land(event.finger, event.point);
        case FingerEvent::Kind::Move: return move(find(event.finger), event.point);
        case FingerEvent::Kind::Up: return lift(find(event.finger));
        case FingerEvent::Kind::CancelAll: return cancelAll();
        }
        return true;
    }

    bool land(int finger, Vec2 point) {
        if (std::ranges::any_of(touches, &Touch::lifted)) return false;
        if (Touch* touch = find(finger)) return move(touch, point);
        if (!multiTouch && !touches.empty()) return true;
        touches.push_back({.finger = finger, .position = point, .pressPosition = point});
        if (!pointerFinger_) pointerFinger_ = finger;
        return true;
    }

    static bool move(Touch* touch, Vec2 point) {
        if (!touch || touch->lifted() || touch->position == point) return true;
        if (touch->phase == Phase::Began) return false;
        touch->phase = Phase::Moved;
        touch->delta += point - touch->position;
        touch->position = point;
        return true;
    }

    static bool lift(Touch* touch) {
        if (!touch || touch->lifted()) return true;
        if (touch->phase != Phase::Stationary) return false;
        touch->phase = Phase::Ended;
        return true;
    }

    bool cancelAll() {
        if (std::ranges::find(touches, Phase::Began, &Touch::phase) != touches.end()) return false;
        for (Touch& touch : touches) {
            if (!touch.lifted()) touch.phase = Phase::Cancelled;
        }
        return true;
    }

    std::optional<int> pointerFinger_;
};

struct State {
    Fingers fingers;
    Keys keys;
    Keys nextKeys;
    Vec2 tilt{0};
    bool textEntry = false;
    bool cursorVisible = true;
};

PerRun<State> state;

} // namespace

void beginFrame() {
    state->fingers.advance();
    state->keys = std::exchange(state->nextKeys, {});
}

const Touch* pointer() {
    return state->fingers.pointer();
}
bool pressed() {
    return pointer() && pointer()->phase == Phase::Began;
}
bool held() {
    return pointer() && !pointer()->lifted();
}
bool released() {
    return pointer() && pointer()->lifted();
}
Vec2 position() {
    return state->fingers.lastPointer.position;
}
Vec2 delta() {
    return pointer() ? pointer()->delta : Vec2{0};
}
Vec2 pressPosition() {
    return state->fingers.lastPointer.pressPosition;
}

std::span<const Touch> touches() {
    return state->fingers.touches;
}
void setMultiTouch(bool on) {
    state->fingers.multiTouch = on;
}

bool back() {
    return state->keys.back;
}
Vec2 tilt() {
    return state->tilt;
}
std::optional<WheelTurn> wheel() {
    return state->keys.wheel;
}
void setTextEntry(bool on) {
    state->textEntry = on;
}
const std::string& typed() {
    return state->keys.typed;
}
void setCursorVisible(bool on) {
    state->cursorVisible = on;
}

void feed::fingerDown(int finger, Vec2 point) {
    state->fingers.waiting.push_back({FingerEvent::Kind::Down, finger, point});
}
void feed::fingerMove(int finger, Vec2 point) {
    state->fingers.waiting.push_back({FingerEvent::Kind::Move, finger, point});
}
void feed::fingerUp(int finger) {
    state->fingers.waiting.push_back({FingerEvent::Kind::Up, finger});
}
void feed::cancelFingers() {
    state->fingers.waiting.push_back({FingerEvent::Kind::CancelAll});
}

void feed::wheel(Vec2 point, float notches) {
    std::optional<WheelTurn>& turn = state->nextKeys.wheel;
    turn = WheelTurn{point, notches + (turn ? turn->notches : 0)};
}
void feed::backKey() {
    state->nextKeys.back = true;
}
void feed::tilt(Vec2 acceleration) {
    state->tilt = acceleration;
}
void feed::text(std::string_view typed) {
    state->nextKeys.typed += typed;
}

bool feed::wantsText() {
    return state->textEntry;
}
bool feed::wantsCursor() {
    return state->cursorVisible;
}
bool feed::drained() {
    const Keys& keys = state->nextKeys;
    return state->fingers.waiting.empty() && !keys.back && !keys.wheel && keys.typed.empty();
}

} // namespace fb::input

/*
 * Queues what the host feeds and turns it into input that is read frame by frame. The feed
 * functions append to the finger queue, gather into nextKeys or store a setting. beginFrame then
 * moves the touches on, filters them by owner and swaps in the gathered keys. Queries read the raw
 * fingers or one of the two filtered lists. claim and cut change an owner in mid-frame and rebuild
 * those lists, so spans and pointers taken from them before such a call have to be fetched again.
 */
#include "engine/input/input.hpp"

#include "engine/core/per_run.hpp"
#include "engine/input/claims.hpp"
#include "engine/input/feed.hpp"
#include "engine/input/system.hpp"

#include <deque>
#include <map>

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
    // Applies waiting events until one refuses. That one stays at the front and holds back those
    // behind it, even those of other fingers, which keeps the host's order. Down, Move and Up fed
    // together for one finger thus show as Began, Moved and Ended over three frames.
    void advance() {
        // The pointer is let go while its lifted touch can still be found. After the erase the
        // number would stay set, and land() would pick no new pointer.
        if (const Touch* touch = pointer(); touch && touch->lifted()) pointerFinger_.reset();
        std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
        for (Touch& touch : touches) {
            touch.phase = Phase::Stationary;
            touch.delta = {0, 0};
        }
        while (!waiting.empty() && apply(waiting.front())) waiting.pop_front();
    }

    const Touch* pointer() { return pointerFinger_ ? find(*pointerFinger_) : nullptr; }

    std::deque<FingerEvent> waiting;
    std::vector<Touch> touches;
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
        // A lifted touch is erased at the next advance, so a landing waits one frame and the same
        // finger number cannot stand for two touches at once.
        if (std::ranges::any_of(touches, &Touch::lifted)) return false;
        if (Touch* touch = find(finger)) return move(touch, point);
        // The event is used up, not held back. Later moves and lifts of this finger find no touch
        // and do nothing, even once the first finger is gone.
        if (!multiTouch && !touches.empty()) return true;
        touches.push_back({.finger = finger, .position = point, .pressPosition = point});
        if (!pointerFinger_) pointerFinger_ = finger;
        return true;
    }

    static bool move(Touch* touch, Vec2 point) {
        if (!touch || touch->lifted() || touch->position == point) return true;
        // The frame of a press keeps the place of the press; the movement shows in the next one.
        if (touch->phase == Phase::Began) return false;
        touch->phase = Phase::Moved;
        // Several moves in a frame add up: from (10, 10) to (14, 10) and on to (20, 10) gives a
        // delta of (10, 0).
        touch->delta += point - touch->position;
        touch->position = point;
        return true;
    }

    static bool lift(Touch* touch) {
        if (!touch || touch->lifted()) return true;
        // Began and Moved would both be overwritten, so the lift waits until a frame in which the
        // finger has done nothing else.
        if (touch->phase != Phase::Stationary) return false;
        touch->phase = Phase::Ended;
        return true;
    }

    bool cancelAll() {
        // One fresh press holds back the whole cancellation. A finger that has moved is cancelled
        // in the same frame, unlike in lift().
        if (std::ranges::find(touches, Phase::Began, &Touch::phase) != touches.end()) return false;
        for (Touch& touch : touches) {
            if (!touch.lifted()) touch.phase = Phase::Cancelled;
        }
        return true;
    }

    std::optional<int> pointerFinger_;
};

/// What the game and the interface see of the fingers, once the layers have taken theirs.
class Views {
public:
    // A Layer finger is shown to the interface alone. A Cutting finger appears as Cancelled in
    // both lists for the frame of the cut, and from the next frame on it is Cut and appears in
    // neither.
    enum class Owner { Game, Layer, Cutting, Cut };

    void advance(std::span<const Touch> fingers) {
        std::erase_if(owners_, [fingers](const auto& entry) {
            return std::ranges::find(fingers, entry.first, &Touch::finger) == fingers.end();
        });
        for (const Touch& touch : fingers) {
            Owner& owner = owners_[touch.finger];
            // A number can lift in one frame and land again in the next without ever being absent
            // here, so its old owner survives the erase above. A new press therefore starts with
            // the game again.
            if (touch.phase == Phase::Began) {
                owner = Owner::Game;
            } else if (owner == Owner::Cutting) {
                owner = Owner::Cut;
            }
        }
        if (pointerLifted_) pointerFinger_.reset();
        // rebuild() can run several times in a frame. It starts from these two copies each time,
        // so a press that is claimed leaves no trace in the pointer or in its last place.
        framePointer_ = pointerFinger_;
        frameLast_ = last_;
        rebuild(fingers);
    }

    void rebuild(std::span<const Touch> fingers) {
        game_.clear();
        interface_.clear();
        for (const Touch& touch : fingers) {
            const Owner owner = ownerOf(touch.finger);
            if (owner == Owner::Cut) continue;
            Touch shown = touch;
            if (owner == Owner::Cutting) {
                shown.phase = Phase::Cancelled;
                shown.delta = {0, 0};
            }
            interface_.push_back(shown);
            if (owner != Owner::Layer) game_.push_back(shown);
        }
        pointerFinger_ = framePointer_;
        // Only a finger that landed in this frame can take over as pointer; one that is already
        // held does not inherit the role.
        if (!pointerFinger_ || !find(*pointerFinger_)) {
            const auto landed = std::ranges::find(game_, Phase::Began, &Touch::phase);
            pointerFinger_ = landed == game_.end() ? std::nullopt : std::optional(landed->finger);
        }
        const Touch* touch = pointer();
        // With the last place at (2, 3), a press at (5, 5) moves it there, and claiming that press
        // brings (2, 3) back.
        last_ = touch ? *touch : frameLast_;
        pointerLifted_ = touch && touch->lifted();
    }

    Owner ownerOf(int finger) const {
        const auto found = owners_.find(finger);
        return found == owners_.end() ? Owner::Game : found->second;
    }
    void setOwner(int finger, Owner owner) { owners_[finger] = owner; }

    const Touch* pointer() const { return pointerFinger_ ? find(*pointerFinger_) : nullptr; }
    std::span<const Touch> game() const { return game_; }
    std::span<const Touch> interface() const { return interface_; }
    const Touch& last() const { return last_; }

private:
    const Touch* find(int finger) const {
        const auto found = std::ranges::find(game_, finger, &Touch::finger);
        return found == game_.end() ? nullptr : &*found;
    }

    std::map<int, Owner> owners_;
    std::vector<Touch> game_;
    std::vector<Touch> interface_;
    std::optional<int> pointerFinger_;
    std::optional<int> framePointer_;
    bool pointerLifted_ = false;
    Touch last_;
    Touch frameLast_;
};

struct State {
    Fingers fingers;
    Views views;
    Keys keys;
    Keys nextKeys;
    // Stands until the next reading, whereas Keys last for one frame.
    Vec2 tilt{0};
    bool textEntry = false;
    bool cursorVisible = true;
};

PerRun<State> state;

} // namespace

void beginFrame() {
    // The views are derived from the touches, so the fingers have to advance first.
    state->fingers.advance();
    state->views.advance(state->fingers.touches);
    state->keys = std::exchange(state->nextKeys, {});
}

const Touch* pointer() {
    return state->views.pointer();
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
    return state->views.last().position;
}
Vec2 delta() {
    return pointer() ? pointer()->delta : Vec2{0};
}
Vec2 pressPosition() {
    return state->views.last().pressPosition;
}

std::span<const Touch> touches() {
    return state->views.game();
}

std::span<const Touch> allTouches() {
    return state->fingers.touches;
}
// Ignores claims and cuts, so it can name a finger that pointer() does not.
const Touch* anyPointer() {
    return state->fingers.pointer();
}
std::span<const Touch> interfaceTouches() {
    return state->views.interface();
}

void claim(int finger) {
    const auto& fingers = state->fingers.touches;
    const auto touch = std::ranges::find(fingers, finger, &Touch::finger);
    // A layer can take a finger only in the frame of its press, before the game has had a frame
    // with it. Later calls do nothing.
    if (touch == fingers.end() || touch->phase != Phase::Began) return;
    if (state->views.ownerOf(finger) != Views::Owner::Game) return;
    state->views.setOwner(finger, Views::Owner::Layer);
    state->views.rebuild(fingers);
}

void cut(int finger) {
    const auto& fingers = state->fingers.touches;
    const auto touch = std::ranges::find(fingers, finger, &Touch::finger);
    if (touch == fingers.end() || touch->lifted()) return;
    // A claimed finger stays with its layer, and a second cut changes nothing.
    if (state->views.ownerOf(finger) != Views::Owner::Game) return;
    state->views.setOwner(finger, Views::Owner::Cutting);
    state->views.rebuild(fingers);
}

bool claimed(int finger) {
    return state->views.ownerOf(finger) == Views::Owner::Layer;
}

// Fingers that are already down stay; only later landings are affected.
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
    // Turns within a frame add up and the latest point wins: 1 notch and then 0.5 read as 1.5 at
    // the second point.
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
// Can be false right after beginFrame(), as finger events that were held back still need further
// frames.
bool feed::drained() {
    const Keys& keys = state->nextKeys;
    return state->fingers.waiting.empty() && !keys.back && !keys.wheel && keys.typed.empty();
}

} // namespace fb::input

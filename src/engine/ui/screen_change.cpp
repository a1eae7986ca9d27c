#include "engine/ui/screen_change.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/scene_state.hpp"
#include "engine/input/claims.hpp"
#include "engine/ui/detail/press_guard.hpp"
#include "engine/ui/detail/touch_targets.hpp"
#include "engine/ui/space.hpp"
#include "engine/ui/top_layer.hpp"

#include <algorithm>
#include <array>

namespace fb::ui {
namespace {

/// A button may still be squashed from the press before; its remembered box is grown by this share of its size.
constexpr float squashSlack = 0.06f;
constexpr float slackPixels = 4;

struct Guard {
    /// What was on the screen when the latest change began or the latest click acted.
    std::vector<TouchTarget> before;
    /// Until when presses are checked against `before`, in real seconds.
    double settledAt = -1;
    /// The same for a layer over a game that stands still: moved on by clicks and by the ends of changes, but not for
    /// as long as a change goes on, since that layer takes its presses all through one that the game beneath holds.
    double layerSettledAt = -1;
    double timedChangeEnds = -1;
    std::vector<Ref<Object>> owners;
    int scenesSeen = 0;
    /// When the latest scene that a press brought was entered: the first moment of one that came by itself (a launch,
    /// a level on a timer) holds nothing back, since no second tap can land in it.
    double sceneEnteredAt = -1;
    /// When a finger was last on the screen (its lift included: a click that begins a change comes with it), and when
    /// the change in progress began.
    double touchedAt = -1;
    double changeBeganAt = -1;
    bool wasChanging = false;
    /// The frame of the latest click, plus one: no frame has had one yet. The game's frames stand still while it is
    /// suspended, so the real time of the click tells that frame from the frames of the cover that it brought.
    std::uint64_t clickedInFrame = 0;
    double clickedAt = -1;
};

PerRun<Guard> guard;

/// Real time, which also runs under an advertisement that suspends the game.
double now() {
    return clock::realNow();
}

bool ownedChange() {
    // An owner that was switched off before it could end its change (a panel hidden while it closed) ends it so.
    std::erase_if(guard->owners, [](const Ref<Object>& owner) { return !owner || !owner->isActive(); });
    return !guard->owners.empty();
}

bool changing() {
    return scenes::loadRequested() || ownedChange() || now() < guard->timedChangeEnds;
}

/// The object of the live layer that an element lies within, if any.
const Object* layerOf(const Object* object) {
    for (; object; object = object->parent()) {
        bool live = false;
        object->forEach<TopLayer>([&live](const TopLayer& layer) { live = live || layer.isLive(); });
        if (live) return object;
    }
    return nullptr;
}

/// Whether the change in progress is held only by what lies beneath the layer that `target` lies within, while the
/// game stands still: suspended under a cover (a full-screen advertisement), or with its time stopped (the exit panel,
/// a panel that pauses play while the internet is away). Such a change waits on the game (a pause before a reload, a
/// fade, a scene that loads only in a running frame), and the layer waits for the player: the layer takes the press.
bool stalledBeneath(const Object* target) {
    const bool suspended = lifecycle::cover() != nullptr;
    if ((!suspended && clock::timeScale() != 0) || now() < guard->timedChangeEnds) return false;
    const bool loading = scenes::loadRequested();
    if (loading && !suspended) return false;
    if (!ownedChange() && !loading) return false;
    const Object* layer = layerOf(target);
    return layer &&
           std::ranges::none_of(guard->owners, [layer](const Ref<Object>& owner) { return owner->isWithin(*layer); });
}

void settleLater(double from) {
    guard->settledAt = std::max(guard->settledAt, from + settleSeconds);
    guard->layerSettledAt = std::max(guard->layerSettledAt, from + settleSeconds);
}

/// Brings the guard up to the present: a scene that was entered ends every change and puts all of itself under the
/// finger, and a change in progress keeps the presses after it checked.
void refresh() {
    Guard& state = *guard;
    // The first scene of a run comes on a screen where nothing was.
    if (const int entered = scenes::entered(); entered != state.scenesSeen && entered > 1) {
        // A press brought the scene when a finger was down during the change that loaded it, or just before that
        // began: a press held a while before its lift loaded the scene brought it too.
        const double began = state.wasChanging ? state.changeBeganAt : now();
        const bool byPress = state.touchedAt >= 0 && state.touchedAt >= began - settleSeconds;
        state.before.clear();
        state.owners.clear();
        state.timedChangeEnds = -1;
        state.sceneEnteredAt = byPress ? now() : -1;
        state.settledAt = byPress ? now() + settleSeconds : -1;
        state.layerSettledAt = state.settledAt;
        state.wasChanging = false;
    }
    state.scenesSeen = scenes::entered();
    // After the scene's arrival, so that a finger landing in its first frame does not count as having brought it.
    if (!input::allTouches().empty()) state.touchedAt = now();
    const bool inChange = changing();
    if (inChange) state.settledAt = std::max(state.settledAt, now() + settleSeconds);
    if (inChange && !state.wasChanging) state.changeBeganAt = now();
    state.wasChanging = inChange;
}

bool settling() {
    return now() < guard->settledAt;
}

void remember(const Object* arriving) {
    std::vector<TouchTarget> targets = touchTargets();
    if (arriving) {
        std::erase_if(targets, [arriving](const TouchTarget& target) {
            return target.object && target.object->isWithin(*arriving);
        });
    }
    guard->before = std::move(targets);
}

void beginChange(const Object* arriving) {
    refresh();
    // A change that a click began keeps what the click saw.
    if (!settling()) remember(arriving);
}

/// What was topmost at a point before: where it was, or, with `slack`, also just off it, as a button that is still
/// squashed from the press before is a little smaller than where the finger meant it.
const TouchTarget* topmostBefore(Vec2 point, bool slack) {
    for (const TouchTarget& target : guard->before) {
        const Vec2 grow = slack ? target.area.size() * squashSlack + slackPixels : Vec2{0};
        if (Rect{target.area.min - grow, target.area.max + grow}.contains(point)) return &target;
    }
    return nullptr;
}

/// Whether `target` was topmost at a point before: a neighbour that lay under the point itself is what the finger
/// meant, even where the slack of the one pressed before reaches over it.
bool wasTopmostBefore(const Object* target, Vec2 point) {
    return std::ranges::any_of(std::array{false, true}, [target, point](bool slack) {
        const TouchTarget* before = topmostBefore(point, slack);
        return before && before->object.get() == target;
    });
}

} // namespace

void beginScreenChange(ObjectArg owner, const Object* arriving) {
    beginChange(arriving);
    if (!owner) return;
    if (std::ranges::find(guard->owners, owner.get(), &Ref<Object>::get) == guard->owners.end()) {
        guard->owners.emplace_back(*owner);
    }
    refresh();
}

void endScreenChange(ObjectArg owner) {
    std::erase_if(guard->owners, [&owner](const Ref<Object>& one) { return one.get() == owner.get(); });
    settleLater(now());
}

void changeScreenFor(double seconds, const Object* arriving) {
    beginChange(arriving);
    guard->timedChangeEnds = std::max(guard->timedChangeEnds, now() + seconds);
    settleLater(guard->timedChangeEnds);
}

void renewScreen() {
    refresh();
    guard->before.clear();
    settleLater(now());
}

bool screenChanging() {
    refresh();
    return changing();
}

bool gameTakesTouchAt(Vec2 screenPoint) {
    refresh();
    if (changing() || now() < guard->sceneEnteredAt + settleSeconds) return false;
    // Where the change took away the element that lay under the finger (a panel closed by its own button), the game
    // beneath is what it put there.
    const Object* target = topmostAt(screenPoint);
    if (!target) return !settling() || !topmostBefore(screenPoint, false);
    return takesPress(target, screenPoint);
}

bool takesPressAt(Vec2 screenPoint) {
    return takesPress(topmostAt(screenPoint), screenPoint);
}

void watchScreen() {
    refresh();
}

bool takesPress(const Object* target, Vec2 screenPoint) {
    if (!target) return true;
    refresh();
    // The layer's own coming (the click that brought it, its opening) still keeps what it put under the finger.
    if (stalledBeneath(target)) return now() >= guard->layerSettledAt || wasTopmostBefore(target, screenPoint);
    if (changing()) return false;
    if (!settling()) return true;
    return wasTopmostBefore(target, screenPoint);
}

bool takeClick(const Object* target) {
    refresh();
    // Two fingers that lift in one frame make one choice, as a brushed pair of buttons or a fumbled double tap does.
    const bool sameFrame = guard->clickedInFrame == clock::frame() + 1 && guard->clickedAt == now();
    if ((changing() && !stalledBeneath(target)) || sameFrame) return false;
    guard->clickedInFrame = clock::frame() + 1;
    guard->clickedAt = now();
    remember(nullptr);
    settleLater(now());
    return true;
}

} // namespace fb::ui

/*
 * Bends a line from shoulder to hand round the pegs in its way, and fails the level when it
 * touches a character. Each frame `lateUpdate` hands the drawn hand position to `follow`, which
 * cuts the way into short swings; `swingTo` then wraps and unwraps in the order of crossing. The
 * line's points are the shoulder, one point per bend and the hand, so `bends[i]` belongs to
 * `points[i + 1]`, and code that changes one must keep the other in step. Wrap points and pegs
 * answer through `events` with markers, outlines and sounds.
 */
#include "games/physics_puzzles/vudad_azaror/arm.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/smoothing.hpp"
#include "engine/physics2d/queries.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "kit/showing.hpp"

namespace fb::vudad_azaror {
namespace {

constexpr Color outlineYellow{1, 0.92156863f, 0.015686275f, 1};
/// Less than the thinnest character, so that no flick leaps over one.
constexpr float longestSwing = 0.2f;
constexpr int mostSwings = 200;
constexpr int mostBendsInASwing = 16;

/// The share of the way between two points at which it meets a line.
float shareAtLine(Vec2 from, Vec2 to, Vec2 origin, Vec2 along) {
    const float before = cross(along, from - origin);
    const float change = before - cross(along, to - origin);
    return change == 0 ? 0 : clamp01(before / change);
}

// 1 for a swing to the left about the pivot, -1 for one to the right; a swing straight along the
// segment counts as -1.
float sideOfSwing(Vec2 pivot, Vec2 from, Vec2 to) {
    return cross(from - pivot, to - pivot) > 0 ? 1.f : -1.f;
}

} // namespace

void hitCharacter(Collider2D& character, std::span<const Vec2> points) {
    // Switched off before the events go out, so the same character cannot be touched again while
    // they are handled.
    character.setEnabled(false);
    events->OnGameFailed();
    for (const Vec2& point : points) events->OnParticleHit(point);
}

void Hook::start() {
    myCol = object().require<Collider2D>();
    lightOutline(false);
    events->OnGameComplete.subscribe(whileEnabled(*this), &Hook::DeActivateChilds);
    events->OnItemPicked.subscribe(whileEnabled(*this), &Hook::OnItemPicked);
    if (*VudadAzarorLevelManager::currentLevel > lastTutorialPosition) after(1, &Hook::ShowOutlineInStart);
}

void Hook::DeActivateChilds() {
    for (const Ref<Object>& marker : allPoints) kit::show(marker, false);
}

void Hook::lightOutline(bool lit) {
    if (outlineScript) outlineScript->outline.color = outlineYellow.withAlpha(lit ? 1 : 0);
}

void Hook::ShowOutline() {
    lightOutline(true);
}

void Hook::ShowOutline(bool showByLine) {
    lightOutline(true);
    isLineTouched = showByLine;
    // In the lit phase of the starting blink this cancels the coming hide, and with it the rest of
    // the blink, which only the hide would continue.
    blinkEnd.stop();
}

void Hook::HideOutline() {
    // The arm's hold on the outline goes first: while `isLineTouched` is set, this overload leaves
    // it lit.
    if (!isLineTouched) lightOutline(false);
}

void Hook::HideOutline(bool hideByLine) {
    lightOutline(false);
    isLineTouched = hideByLine;
}

// Takes turns with `HideOutlineOnStart`. `count` begins at 1 and is 2 at the first flash, so the
// flash that brings it to 9 is the eighth and last.
void Hook::ShowOutlineInStart() {
    ++count;
    lightOutline(true);
    blinkEnd = after(0.3f, &Hook::HideOutlineOnStart);
}

void Hook::HideOutlineOnStart() {
    constexpr int countAfterLastBlink = 9;
    lightOutline(false);
    if (count < countAfterLastBlink) after(0.13f, &Hook::ShowOutlineInStart);
}

void Hook::OnItemPicked() {
    myCol->setEnabled(false);
}

void WrapDot::start() {
    myChild = object().child(0);
    myHookParentScript = object().parent()->get<Hook>();
    events->OnItemPicked.subscribe(whileEnabled(*this), &WrapDot::OnItemPicked);
    events->OnLineDisconnected.subscribe(whileEnabled(*this), &WrapDot::OnItemDisconnected);
}

// Subscribes before `touchWrapPoint` raises `OnLineConnected`, so this point hears the event of
// its own connection. The peg's other markers must go out before this one is shown; the other way
// round, this one would be hidden too.
void WrapDot::ConnectWrapPoint() {
    if (myChild->isActive()) return;
    events->OnLineConnected.subscribe(whileEnabled(*this), &WrapDot::OnItemConnected);
    ArmController::instance->HurdleCollided(object().position());
    DeativateAllCollidersFirst();
    ActiveChild();
}

void WrapDot::ActiveChild() {
    kit::show(myChild);
}

void WrapDot::DeativateAllCollidersFirst() {
    if (myHookParentScript) myHookParentScript->DeActivateChilds();
}

void WrapDot::OnItemConnected() {
    if (!myHookParentScript) return;
    playOneShot("Bubble");
    myHookParentScript->ShowOutline(true);
}

void WrapDot::OnItemDisconnected() {
    if (myHookParentScript) myHookParentScript->HideOutline(true);
}

void WrapDot::OnItemPicked() {
    object().setActive(false);
}

// With the pivot at (0, 0), this point at (1, 0) and the peg's centre at (1, 1), the cross product
// is 1: a left turn holds, a right turn does not. A point without a peg holds any turn.
bool WrapDot::holdsTurn(Vec2 pivot, float side) const {
    if (!myHookParentScript) return true;
    const Vec2 centre = myHookParentScript->object().position();
    return side * cross(Vec2(object().position()) - pivot, centre - pivot) > 0;
}

void WrapDot::onArmLeft() {
    events->OnLineConnected.unsubscribe(*this);
}

void ArmController::start() {
    // Gives the line its two ends, which `pivot` and the bend code rely on: without bends, the
    // shoulder is the second to last point and so the pivot.
    lineRenderer->setEnds(shoulderPoint->position(), handPoint->position());
    events->OnGameComplete.subscribe(whileEnabled(*this), &ArmController::IsLevelComplete);
    events->OnGameFailed.subscribe(whileEnabled(*this), &ArmController::IsLevelFailed);
}

void ArmController::update() {
    if (stopFollowingLine || isLevelComplete) return;
    if (input::pressed()) events->OnTouchDown();
    if (input::released()) events->OnTouchUp();
}

void ArmController::lateUpdate() {
    if (!stopFollowingLine) follow(physics::drawnPosition(*handPoint));
    UpdateEdgeCollider();
    if (skin) skin->points = lineRenderer->points;
}

void ArmController::follow(Vec2 hand) {
    const Vec2 from = lineRenderer->points.back();
    if (from == hand) return;
    // A way of 0.5 makes 1 + 2 = 3 swings, each shorter than 0.2. The cap bounds the work for one
    // frame; beyond 40 units the swings grow longer instead.
    const int swings = std::min(1 + static_cast<int>(distance(from, hand) / longestSwing), mostSwings);
    for (int i = 1; i < swings; ++i) {
        const Vec2 tip = lerp(from, hand, static_cast<float>(i) / static_cast<float>(swings));
        swingTo(tip);
        // Only the tips in between are cast for characters. The last position is left to the edge
        // collider, which `lateUpdate` moves there next.
        if (!edgeCollider->enabled()) continue;
        for (const Hit2D& hit : physics2d::linecastAll(pivot(), tip)) {
            if (hit.object().hasTag(tags::character)) touchCharacter(*hit.collider, {&hit.point, 1});
        }
    }
    swingTo(hand);
}

// Handles one bend change at a time, always the nearest on the rest of the way, and moves `tip` up
// to it before looking again. While the edge collider is off, the hand still moves but nothing
// bends or straightens.
void ArmController::swingTo(Vec2 goal) {
    Vec2 tip = lineRenderer->points.back();
    Ref<WrapDot> released;
    for (int change = 0; change < mostBendsInASwing && edgeCollider->enabled(); ++change) {
        const std::optional<Crossing> wrap = firstWrap(tip, goal, released);
        const std::optional<float> unwrap = unwrapShare(tip, goal);
        // On a tie the unwrap goes first. `released` then keeps the freed point from catching the
        // arm again within this swing.
        if (unwrap && (!wrap || *unwrap <= wrap->share)) {
            tip = lerp(tip, goal, *unwrap);
            released = bends.back().point;
            touchMarker(*released->myChild);
        } else if (wrap) {
            if (!bends.empty()) bends.back().point->onArmLeft();
            // The side must be worked out while the old pivot and tip still stand, as
            // `touchWrapPoint` inserts the new point and makes it the pivot.
            bends.push_back({wrap->point, sideOfSwing(pivot(), tip, goal)});
            tip = lerp(tip, goal, wrap->share);
            touchWrapPoint(*wrap->point);
        } else {
            break;
        }
    }
    lineRenderer->points.back() = {goal, 0};
}

auto ArmController::firstWrap(Vec2 from, Vec2 to, const Ref<WrapDot>& except) const -> std::optional<Crossing> {
    const Vec2 origin = pivot();
    const float side = sideOfSwing(origin, from, to);
    std::optional<Crossing> first;
    for (const Ref<WrapDot>& point : wrapPoints) {
        if (point == except || !point->isFree()) continue;
        const Vec2 at = point->object().position();
        // The point must lie in the triangle of pivot, start and goal. For pivot (0, 0), start (2,
        // 0) and goal (0, 2), the point (0.5, 0.5) is swept at share 0.5, while (2, 2) lies beyond
        // the hand's way. A point exactly on the goal's ray is left to the next swing, which
        // counts its starting ray, so it is not met twice.
        const bool swept = side * cross(from - origin, at - origin) >= 0 &&
                           side * cross(to - origin, at - origin) < 0 && side * cross(to - from, at - from) > 0;
        if (!swept || !point->holdsTurn(origin, side)) continue;
        const float share = shareAtLine(from, to, origin, at - origin);
        if (!first || share < first->share) first = Crossing{share, point};
    }
    return first;
}

std::optional<float> ArmController::unwrapShare(Vec2 from, Vec2 to) const {
    if (bends.empty() || !bends.back().point->object().isActive()) return std::nullopt;
    const Vec2 incoming = pivot() - Vec2(lineRenderer->points.end()[-3]);
    const Vec2 outgoing = to - pivot();
    // The bend opens once the segment has turned past straight. After a left turn at (1, 0),
    // coming from (0, 0), a goal of (2, -1) opens it. A goal of (0, -1) does not: it points
    // backwards, where the sign of the cross product no longer tells opening from winding further.
    if (bends.back().side * cross(incoming, outgoing) >= 0 || dot(incoming, outgoing) <= 0) return std::nullopt;
    return shareAtLine(from, to, pivot(), incoming);
}

void ArmController::touchWrapPoint(WrapDot& point) {
    point.ConnectWrapPoint();
    events->OnLineConnected();
}

void ArmController::touchMarker(Object& marker) {
    if (std::exchange(isCollided, true)) return;
    // Drops the old hand position, not the bend. Shoulder, A, B, hand becomes shoulder, A, B: A is
    // the pivot again, and B stands in as the tip until `swingTo` writes the goal over it.
    lineRenderer->points.pop_back();
    bends.back().point->onArmLeft();
    bends.pop_back();
    marker.setActive(false);
    events->OnLineDisconnected();
    // Hiding the marker has ended the contact with it, and the segment now starts on the wrap point before.
    playOneShot("Bubble");
    isCollided = false;
    // Gives the previous wrap point its marker back if a later bend on the same peg had hidden it.
    // Its position is already second to last, so `HurdleCollided` adds no second copy.
    if (!bends.empty()) touchWrapPoint(*bends.back().point);
}

void ArmController::onCollisionEnter(const Collision2D& collision) {
    if (collision.hasTag(tags::character)) touchCharacter(collision.other, collision.points);
}

void ArmController::touchCharacter(Collider2D& character, std::span<const Vec2> points) {
    if (isLevelFailed || isLevelComplete) return;
    // Set for a failure as well, and before the events go out, so that a further contact cannot
    // fail the level twice.
    isLevelComplete = true;
    hitCharacter(character, points);
}

bool ArmController::IsNewPointSameAsSecondLast(Vec3 newPoint) const {
    const Vec3 gap = newPoint - lineRenderer->points.end()[-2];
    return dot(gap, gap) < 1e-10f;
}

void ArmController::HurdleCollided(Vec2 hurdleCollidedPos) {
    const Vec3 bend{hurdleCollidedPos, 0};
    if (!IsNewPointSameAsSecondLast(bend)) lineRenderer->points.insert(lineRenderer->points.end() - 1, bend);
}

// Index 2 drops `points[2]` and its partner `bends[1]`; the shoulder and the hand have no bend to
// drop. An index out of range removes nothing but still runs `OnComplete`, while a line without
// bends returns before it.
void ArmController::RemovePointAtIndex(int index, const Action& OnComplete) {
    if (!lineRenderer || lineRenderer->points.size() < 3) return;
    std::vector<Vec3>& points = lineRenderer->points;
    if (index >= 0 && index < std::ssize(points)) points.erase(points.begin() + index);
    if (index >= 1 && index <= std::ssize(bends)) bends.erase(bends.begin() + index - 1);
    if (OnComplete) OnComplete();
}

void ArmController::UpdateEdgeCollider() {
    if (!lineRenderer || !edgeCollider || lineRenderer->points.size() < 2) return;
    edgeCollider->setPoints({pivot(), Vec2(lineRenderer->points.back())});
}

void ArmController::DisableCollider() {
    edgeCollider->setEnabled(false);
    after(0.2f, &ArmController::ReEnableCollider);
}

void ArmController::ReEnableCollider() {
    edgeCollider->setEnabled(true);
}

void LineRendererCollision::update() {
    if (input::held()) UpdateEdgeCollider();
}

void LineRendererCollision::UpdateEdgeCollider() {
    const std::vector<Vec3>& points = object().require<LineRenderer>().points;
    object().require<PolylineCollider>().setPoints(std::vector<Vec2>(points.begin(), points.end()));
}

} // namespace fb::vudad_azaror

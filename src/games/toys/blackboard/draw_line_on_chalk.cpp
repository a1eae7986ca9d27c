/*
 * Turns the pointer's travel into chalk strokes, and takes them apart again under the duster. A
 * press opens a stroke object, held frames add points to listPoint and a segment for each point
 * after the first, and a release files the stroke in listLine. A segment's line goes to the layer,
 * while its collider stays off until switchColliders turns it on for wiping.
 */
#include "games/toys/blackboard/draw_line_on_chalk.hpp"

#include "engine/input/input.hpp"
#include "engine/physics2d/queries.hpp"
#include "engine/ui/control.hpp"
#include "shell/effects/looks.hpp"
#include "shell/shell.hpp"

namespace fb::blackboard {
namespace {

constexpr float leastTravel = 0.002f;
constexpr float colliderHeight = 0.05f;
constexpr float lineWidth = 0.09f;

} // namespace

void DrawLineOnChalk::update() {
    if (GameManager::Instance->CanPanalOn) {
        // A finger still down when the panel goes must not carry on the stroke, so drawing waits
        // for the next press.
        allowDrawing = false;
        Pencil->setActive(false);
        removeHint();
        return;
    }
    const Vec2 pointer = input::worldPosition();
    if (input::pressed()) beginStroke();
    if (input::held() && allowDrawing && !CanDrawLine && currentLine) extendStroke(pointer);
    if (input::released() && allowDrawing) endStroke();
    LastMosPos = pointer;
}

void DrawLineOnChalk::beginStroke() {
    allowDrawing = !ui::selected();
    if (!allowDrawing) return;
    listPoint.clear();
    CreateLine();
}

void DrawLineOnChalk::CreateLine() {
    // A stroke that a panel cut short has had no release, and must still be found when the board is cleared.
    if (currentLine) listLine.push_back(currentLine);
    currentLine = object().parent()->addChild("Line");
}

void DrawLineOnChalk::extendStroke(Vec2 pointer) {
    if (pointer != LastMosPos) Pencil->setPosition(input::pressed() ? pointer : LastMosPos).setActive(true);
    // Travel adds up over frames, so a slow finger still gets its point once the sum passes
    // leastTravel.
    mosDis += distance(LastMosPos, pointer);
    if (mosDis <= leastTravel || std::ranges::find(listPoint, pointer) != listPoint.end()) return;

    mosDis = 0;
    if (!canCreate && !physics2d::overlapPoint(pointer)) {
        listPoint.push_back(pointer);
        if (listPoint.size() >= 2) addSegment(listPoint[listPoint.size() - 2], pointer);
    }
    if (listPoint.size() >= 2 && currentColliderObject) probeTowards(pointer);
}

void DrawLineOnChalk::addSegment(Vec2 from, Vec2 to) {
    Object& segment = currentLine->addChild(segmentName, (from + to) / 2.f).setLocalAngle(angleOf(to - from));
    currentColliderObject = segment;
    BoxCollider& collider = addBoxCollider(segment, {distance(from, to), colliderHeight});
    // Left on, it would be found by the overlap test under the pointer and hold up its own stroke.
    collider.setEnabled(false);
    Colider2d.emplace_back(collider);
    if (currentLine->childCount() == 1) return;

    auto& line = segment.add<LineRenderer>();
    line.setEnabled(false);
    line.setEnds(from, to);
    line.width = lineWidth;
    line.color = lineColor;
    line.order = chalkOrder;
    segment.add<LineRendParent>();
    layer->adopt(line);
}

// Sends three parallel rays from the last segment's centre, 0.025 apart, as far as the pointer is
// away. While the way is free they follow the segment's own direction; once blocked they aim at
// the pointer, so that steering round the obstacle frees the stroke.
void DrawLineOnChalk::probeTowards(Vec2 pointer) {
    const Object& segment = *currentColliderObject;
    const Vec2 centre = segment.position();
    const Vec2 heading = canCreate ? pointer - centre : Vec2{segment.right()};
    const Vec2 side = segment.up() * (colliderHeight / 2);
    for (const Vec2& origin : {centre, centre + side, centre - side}) {
        if (const auto hit = physics2d::raycast(origin, heading, distance(centre, pointer))) {
            if (hit->object().parent() != segment.parent()) canCreate = true;
            return;
        }
    }
    removeHint();
    canCreate = false;
}

void DrawLineOnChalk::endStroke() {
    if (currentLine && currentLine->childCount() > 0) {
        listLine.push_back(currentLine);
    } else if (currentLine) {
        currentLine->destroy();
    }
    currentLine = {};
    removeHint();
    canCreate = false;
    Pencil->setActive(false);
}

// With segments 0 to 4, wiping 2 takes the lines of 2 and 3 but destroys 2 alone; 3 keeps its
// collider.
void DrawLineOnChalk::wipe(Object& segment) {
    const Object& stroke = *segment.parent();
    if (const int next = segment.siblingIndex() + 1; next < stroke.childCount()) removeLine(stroke.child(next));
    removeLine(segment);
    segment.destroy();
}

void DrawLineOnChalk::removeLine(Object& segment) {
    auto* line = segment.get<LineRenderer>();
    // The first segment of a stroke has no line, and a neighbour's wipe may already have taken
    // this one.
    if (!line || line->isDoomed()) return;
    layer->wipe(*line);
    segment.require<LineRendParent>().remove();
}

void DrawLineOnChalk::ResetAll() {
    Pencil->setLocalPosition(penInitialPosition).setActive(false);
    // Emptying currentLine also stops a held finger from adding to a destroyed stroke.
    if (currentLine) listLine.push_back(std::exchange(currentLine, {}));
    for (const Ref<Object>& stroke : listLine) stroke->destroy();
    listLine.clear();
    layer->clear();
}

void DrawLineOnChalk::removeHint() {
    if (TemLine) TemLine->destroy();
}

void DrawLineOnChalk::switchColliders(bool on) {
    // Wiped segments leave dead references behind.
    std::erase_if(Colider2d, [](const Ref<BoxCollider>& collider) { return !collider; });
    for (const Ref<BoxCollider>& collider : Colider2d) collider->setEnabled(on);
}

} // namespace fb::blackboard

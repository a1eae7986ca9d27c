/*
 * Tracks where bodies and colliders are, searches colliders by area through a dynamic tree, and
 * runs the physics step. A step refreshes the records from the scene, lets the solver move things
 * if there is one, refreshes again if anything was awake, then finds and reports contacts and
 * settles broken joints. Records live in maps whose nodes keep their address, which lets owners,
 * the tree and `listed_` point at them until they are erased. Changes are noted as flags such as
 * `stale` and `moved` and worked off later.
 */
#include "engine/physics2d/detail/space.hpp"

#include "engine/core/scene.hpp"
#include "engine/physics2d/detail/solver.hpp"
#include "engine/physics2d/system.hpp"

namespace fb::physics2d {
namespace {

PerRun<Space> theSpace;

} // namespace

Space& space() {
    return *theSpace;
}

void step() {
    space().step();
}

Space::Space() : tree_(std::make_unique<b2DynamicTree>()) {
    scenes::unloaded->subscribe([] { space().gravity = normalGravity; });
}

Space::~Space() = default;

void Space::add(Body2D& body) {
    bodies_.try_emplace(body.id(), BodyRecord{.body = &body});
    reviewColliders();
}

void Space::remove(Body2D& body) {
    BodyRecord* record = recordOf(&body);
    while (!record->colliders.empty()) setOwner(*record->colliders.back(), nullptr);
    // The colliders have been let go first, while their fixtures could still be taken off a living
    // body.
    if (solver_) solver_->remove(*record);
    bodies_.erase(body.id());
    reviewColliders();
    // A solver's results depend on its history, so each level that has bodies of its own gets a new one.
    if (solver_ && solver_->isEmpty()) solver_.reset();
}

void Space::add(Collider2D& collider) {
    colliders_.try_emplace(collider.id(), ColliderRecord{.object = &collider.object(), .collider = &collider});
    listed_.clear();
}

void Space::remove(Collider2D& collider) {
    ColliderRecord& record = colliders_.at(collider.id());
    // The solver, the owner and the tree all hold pointers to the record, so each lets go before
    // it is erased. `moved_` may keep the id, which `movedColliders` skips.
    if (solver_) solver_->remove(record);
    setOwner(record, nullptr);
    if (record.proxy != b2_nullNode) tree_->DestroyProxy(record.proxy);
    colliders_.erase(collider.id());
    listed_.clear();
    contacts.forget(collider);
}

void Space::add(Joint2D& joint) {
    joints_.try_emplace(joint.id(), JointRecord{.joint = &joint});
}

void Space::remove(Joint2D& joint) {
    if (solver_) solver_->remove(joints_.at(joint.id()));
    joints_.erase(joint.id());
}

void Space::invalidate(const Collider2D& collider) {
    if (const auto found = colliders_.find(collider.id()); found != colliders_.end()) found->second.stale = true;
}

BodyRecord* Space::recordOf(const Body2D* body) {
    const auto found = body ? bodies_.find(body->id()) : bodies_.end();
    return found == bodies_.end() ? nullptr : &found->second;
}

void Space::refresh() {
    // Bodies first, since an owned collider takes its frame from its owner's record.
    for (auto& [id, record] : bodies_) refresh(record);
    if (listed_.empty()) {
        for (auto& [id, record] : colliders_) listed_.push_back(&record);
    }
    const bool newRules = layerRulesVersion_ != physics::layerRulesVersion();
    layerRulesVersion_ = physics::layerRulesVersion();
    const bool newOwners = std::exchange(ownersStale_, false);
    for (ColliderRecord* record : listed_) {
        // The library filters a pair when it makes the contact, so new rules reach it by making
        // the fixtures anew.
        if (newRules || record->layer != record->object->layer()) record->stale = true;
        if (newOwners || record->stale) findOwner(*record);
        // `stale` is read again because `findOwner` may just have set it.
        if (newOwners || record->stale || record->poseVersion != record->object->poseVersion()) refresh(*record);
    }
}

void Space::refresh(BodyRecord& record) {
    const Object& object = record.body->object();
    if (std::exchange(record.poseVersion, object.poseVersion()) == object.poseVersion()) return;
    const Frame frame = frameOf(object);
    // The solver stores the frame it has written, so its own moves compare equal here.
    if (std::exchange(record.frame, frame) != frame) record.teleported = true;
}

void Space::findOwner(ColliderRecord& record) {
    setOwner(record, bodies_.empty() ? nullptr : recordOf(record.collider->body()));
    const BodyType type = record.owner ? record.owner->body->type() : BodyType::Static;
    if (std::exchange(record.type, type) != type) markMoved(record);
}

void Space::setOwner(ColliderRecord& record, BodyRecord* owner) {
    if (record.owner == owner) return;
    // The fixtures go while they are still on the old owner's body. The new owner is marked
    // reshaped later, when the stale collider is refreshed.
    if (solver_) solver_->remove(record);
    if (record.owner) {
        std::erase(record.owner->colliders, &record);
        record.owner->reshaped = true;
    }
    if (owner) owner->colliders.push_back(&record);
    record.owner = owner;
    record.stale = true;
}

void Space::refresh(ColliderRecord& record) {
    Object& object = *record.object;
    record.poseVersion = object.poseVersion();
    record.layer = object.layer();
    const Frame frame = record.owner ? record.owner->frame : frameOf(object);
    const Mapping mapping = mappingInto(frame, object, record.collider->offset());
    const Rect rect = object.hasRect() ? object.rect().local() : Rect{};
    const bool takesPart = record.owner ? record.owner->takesPart() : isWithinWorld(frame.origin);
    // True when a built shape enters or leaves play: it takes part but has no world pieces yet, or
    // the reverse.
    const bool cameOrWent = !record.shape.pieces.empty() && takesPart == record.worldPieces.empty();
    // A body that slides 5 units changes the frame but not the mapping, so the shape and fixtures
    // stay. A child scaled from 1 to 2 changes the mapping and is built again.
    const bool reshaped =
        record.stale || cameOrWent || rect != record.rect || !areAlike(mapping, record.mapping, frame.origin);
    if (!reshaped && frame == record.frame) return;

    record.frame = frame;
    if (reshaped) {
        record.stale = false;
        record.reshaped = true;
        record.mapping = mapping;
        record.rect = rect;
        record.shape.pieces.clear();
        record.collider->build(record.shape, mapping);
        if (record.owner) record.owner->reshaped = true;
    }
    record.worldPieces.clear();
    if (takesPart) {
        for (const Piece& piece : record.shape.pieces) record.worldPieces.push_back(piece.placed(frame));
    }
    place(record);
}

void Space::place(ColliderRecord& record) {
    markMoved(record);
    if (record.worldPieces.empty()) {
        if (record.proxy != b2_nullNode) tree_->DestroyProxy(std::exchange(record.proxy, b2_nullNode));
        return;
    }
    record.bounds = boundsOf(record.worldPieces);
    if (record.proxy == b2_nullNode) {
        record.proxy = tree_->CreateProxy(toNative(record.bounds), &record);
    } else {
        tree_->MoveProxy(record.proxy, toNative(record.bounds), {0, 0});
    }
}

void Space::markMoved(ColliderRecord& record) {
    if (!std::exchange(record.moved, true)) moved_.push_back(record.id());
}

std::vector<ColliderRecord*> Space::movedColliders() {
    // Sorted by id to give a steady order. The list is kept, because the solver reads it before
    // `findContacts` does, and that one clears it.
    std::ranges::sort(moved_);
    moved_.erase(std::unique(moved_.begin(), moved_.end()), moved_.end());
    std::vector<ColliderRecord*> records;
    for (const std::uint64_t id : moved_) {
        if (const auto found = colliders_.find(id); found != colliders_.end()) records.push_back(&found->second);
    }
    return records;
}

std::vector<ColliderRecord*> Space::near(const Rect& area) const {
    struct Gatherer {
        const b2DynamicTree& tree;
        Rect area;
        std::vector<ColliderRecord*> found;

        bool QueryCallback(int proxy) {
            auto* record = static_cast<ColliderRecord*>(tree.GetUserData(proxy));
            // The tree pads its boxes, so its hits are checked against the real bounds.
            if (meet(record->bounds, area)) found.push_back(record);
            return true;
        }
    } gatherer{*tree_, area};
    tree_->Query(&gatherer, toNative(area));
    std::ranges::sort(gatherer.found, {}, &ColliderRecord::id);
    return std::move(gatherer.found);
}

Balance Space::balanceOf(const Body2D& body) {
    // Taken from the scene rather than the records, so that it also holds for a body that has not woken yet.
    const Frame frame = frameOf(body.object());
    AreaMoments solids;
    AreaMoments triggers;
    for (const Collider2D* collider : body.object().allInChildren<Collider2D>()) {
        // Inactive children are passed over while the body is active; under an inactive body they
        // still count.
        const bool hidden = body.object().isActive() && !collider->object().isActive();
        if (!collider->enabled() || hidden || collider->body() != &body) continue;
        Shape shape;
        collider->build(shape, mappingInto(frame, collider->object(), collider->offset()));
        for (const Piece& piece : shape.pieces) (collider->isTrigger() ? triggers : solids).add(piece);
    }

    const AreaMoments& moments = solids.area > 0 ? solids : triggers;
    Balance balance;
    if (moments.area > 0) {
        constexpr double leastInertia = 1e-6;
        const glm::dvec2 centre = moments.first / moments.area;
        // Moves the inertia from the frame's origin to the centre. A 2 by 2 square centred at (3,
        // 0) has about 9.667 per unit of area around the origin; less 9, that leaves 0.667.
        // Doubles keep this difference of large numbers usable far from the origin.
        const double inertia = std::max(moments.second / moments.area - dot(centre, centre), leastInertia);
        balance = {centre, static_cast<float>(inertia)};
    }
    if (const auto centre = body.options_.centreOfMass; centre && isWithinWorld(*centre)) balance.centre = *centre;
    return balance;
}

bool Space::needsSolver() const {
    // Bodies that are not dynamic and have nowhere to go do not call for a solver. One that exists
    // is kept even when this turns false.
    return std::ranges::any_of(bodies_, [](const auto& entry) {
        const Body2D& body = *entry.second.body;
        return body.isDynamic() || body.velocity_ != Vec2{0} || body.angularVelocity_ != 0 || body.positionGoal_;
    });
}

void Space::step() {
    refresh();
    if (!solver_ && needsSolver()) solver_ = std::make_unique<Solver>(*this);
    std::vector<Ref<Joint2D>> broken;
    // If something was awake, objects may have moved, and the records must catch up before
    // contacts are sought.
    if (solver_ && solver_->step()) {
        broken = solver_->brokenJoints();
        refresh();
    }
    findContacts();
    contacts.report();
    // Comes after the records have been read, since disabling and removing a joint changes them.
    // The list holds its own references, so the loop is not disturbed.
    for (const Ref<Joint2D>& joint : broken) {
        joint->setEnabled(false);
        joint->onBreak();
        joint->remove();
    }
}

} // namespace fb::physics2d

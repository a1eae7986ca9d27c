#include "engine/physics2d/detail/space.hpp"

namespace fb::physics2d {
namespace {

/// Solid colliders stay in contact until they are this far apart, which is a little more than the solver keeps
/// between things at rest.
constexpr float partingGap = 0.03f;

/// With this many movers in a step, and no more than that which are not scenery, the tree is the slower way to search.
constexpr std::size_t crowd = 64;

/// Such colliders never meet one another.
bool isScenery(const ColliderRecord* record) {
    return record->type == BodyType::Static && !record->collider->isTrigger();
}

bool sweeps(const ColliderRecord& record) {
    return record.collider->isSwept() || (record.owner && record.owner->body->isContinuous());
}

bool hasSwept(const ColliderRecord& record) {
    return !record.earlierPieces.empty() && record.earlierPieces.size() == record.worldPieces.size();
}

std::optional<Gap> findGap(const ColliderRecord& mover, const ColliderRecord& other, float most, bool alongSweep) {
    for (std::size_t i = 0; i < mover.worldPieces.size(); ++i) {
        const Piece& piece = mover.worldPieces[i];
        const Piece& earlier = alongSweep ? mover.earlierPieces[i] : piece;
        const Rect bounds = joined(piece.bounds(), earlier.bounds()).grown(most);
        if (!meet(bounds, other.bounds)) continue;
        for (const Piece& otherPiece : other.worldPieces) {
            if (!meet(bounds, otherPiece.bounds())) continue;
            Gap gap = alongSweep ? gapAlongSweep(earlier, piece, otherPiece) : gapBetween(piece, otherPiece);
            if (gap.distance <= most) return gap;
        }
    }
    return std::nullopt;
}

Vec2 velocityOf(const ColliderRecord& record) {
    return record.owner ? record.owner->body->velocity() : Vec2{0};
}

physics::Touch<Vec2> touchAt(const Gap& gap, const ColliderRecord& own, const ColliderRecord& other) {
    const Vec2 away = gap.distance > 0 ? gap.from - gap.to : own.bounds.centre() - other.bounds.centre();
    return {.points = {gap.to},
            .normal = away == Vec2{0} ? Vec2{0, 1} : glm::normalize(away),
            .relativeVelocity = velocityOf(other) - velocityOf(own)};
}

} // namespace

void Space::findContacts() {
    const std::vector<ColliderRecord*> movers = movedColliders();
    moved_.clear();
    // Thousands of overlapping obstacles that are switched on together must not each look at all their neighbours.
    std::vector<ColliderRecord*> lively;
    if (movers.size() > crowd) std::ranges::remove_copy_if(listed_, std::back_inserter(lively), isScenery);
    const bool fewAreLively = movers.size() > crowd && lively.size() <= crowd;
    for (ColliderRecord* mover : movers) {
        mover->moved = false;
        contacts.doubt(*mover->collider);
        if (fewAreLively && isScenery(mover)) {
            for (const ColliderRecord* other : lively) checkPair(*mover, *other);
        } else if (!mover->worldPieces.empty()) {
            const Rect area = hasSwept(*mover) ? joined(mover->bounds, boundsOf(mover->earlierPieces)) : mover->bounds;
            for (const ColliderRecord* other : near(area.grown(partingGap))) checkPair(*mover, *other);
        }
        if (!sweeps(*mover)) {
            mover->earlierPieces.clear();
        } else if (mover->earlierPieces != mover->worldPieces) {
            mover->earlierPieces = mover->worldPieces;
            // What it has only passed over must be left at the next step, even if it stops here.
            markMoved(*mover);
        }
    }
}

void Space::checkPair(const ColliderRecord& mover, const ColliderRecord& other) {
    Collider2D& a = *mover.collider;
    Collider2D& b = *other.collider;
    if (mover.object == other.object || (mover.owner && mover.owner == other.owner)) return;
    const bool trigger = a.isTrigger() || b.isTrigger();
    if (!trigger && mover.type == BodyType::Static && other.type == BodyType::Static) return;
    if (!a.mayMeet(b) || contacts.isConfirmed(a, b)) return;

    const bool lasting = !trigger && contacts.has(a, b);
    const bool begunBySolver = !trigger && (mover.type == BodyType::Dynamic || other.type == BodyType::Dynamic);
    if (begunBySolver && !lasting) return;
    const auto gap = findGap(mover, other, lasting ? partingGap : 0, hasSwept(mover) && !begunBySolver);
    if (gap && (trigger || !areJoined(mover.owner, other.owner))) contacts.confirm(a, b, touchAt(*gap, mover, other));
}

bool Space::areJoined(const BodyRecord* a, const BodyRecord* b) const {
    if (!a || !b) return false;
    return std::ranges::any_of(joints_, [&](const auto& entry) {
        const Joint2D& joint = *entry.second.joint;
        const auto ties = [&](const Body2D* own, const Body2D* connected) {
            return &joint.object() == &own->object() && joint.connectedBody() == connected;
        };
        return !joint.link_.collideConnected && (ties(a->body, b->body) || ties(b->body, a->body));
    });
}

} // namespace fb::physics2d

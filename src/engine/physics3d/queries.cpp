/*
 * Answers ray and sphere queries by testing every collider record in the physics space. Both loops
 * refresh the space before they read it, test the shape first and then apply the same filter. The
 * single raycast is the front of the sorted list.
 */
#include "engine/physics3d/queries.hpp"

#include "engine/physics3d/detail/space.hpp"

namespace fb::physics3d {
namespace {

bool passes(const ColliderRecord& record, const Filter& filter) {
    const Collider3D& collider = *record.collider;
    return record.takesPart() && collider.isFoundBy(filter.layers) && (filter.triggers || !collider.isTrigger());
}

} // namespace

std::optional<Hit3D> raycast(const Ray& ray, float reach, const Filter& filter) {
    const std::vector<Hit3D> hits = raycastAll(ray, reach, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit3D> raycastAll(const Ray& ray, float reach, const Filter& filter) {
    // With a direction of length 1, entry distances are in world units and can be compared with
    // `reach`.
    const Ray unit{ray.origin, normalized(ray.direction)};
    std::vector<Hit3D> hits;
    space().refresh();
    for (const auto& [id, record] : space().colliders()) {
        const auto entry = rayEntry(record.world, unit.origin, unit.direction);
        if (entry && entry->distance <= reach && passes(record, filter)) {
            hits.push_back({record.collider, unit.at(entry->distance), entry->normal, entry->distance});
        }
    }
    // Colliders hit at the same distance are ordered by id, so the result does not hang on the
    // order of the records.
    std::ranges::sort(hits, {}, [](const Hit3D& hit) { return std::pair{hit.distance, hit.collider->id()}; });
    return hits;
}

std::vector<Collider3D*> overlapSphere(Vec3 centre, float radius, const Filter& filter) {
    std::vector<Collider3D*> found;
    space().refresh();
    for (const auto& [id, record] : space().colliders()) {
        if (distance(record.world.closestPoint(centre), centre) <= radius && passes(record, filter)) {
            found.push_back(record.collider);
        }
    }
    return found;
}

} // namespace fb::physics3d

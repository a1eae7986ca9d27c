/*
 * Decides which colliders may meet or be found, from a layer table shared by the whole run and an
 * ignore list in each collider. Changing a collider's own settings ends in `invalidate`, while
 * changing the table raises a version number instead. Unloading a scene empties the table.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/scene.hpp"

#include <array>
#include <bitset>

namespace fb {
namespace {

void forgetLayerRules();

struct LayerRules {
    LayerRules() { scenes::unloaded->subscribe(forgetLayerRules); }

    std::array<std::bitset<Layer::most>, Layer::most> apart;
    std::uint32_t version = 0;
};

PerRun<LayerRules> rules;

void forgetLayerRules() {
    // The version goes up rather than back to 0, so a number remembered from before the unload no
    // longer matches.
    rules->apart = {};
    ++rules->version;
}

} // namespace

void Collider::setTrigger(bool trigger) {
    change(trigger_, trigger);
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    invalidate();
}

void Collider::ignore(Collider& other, bool ignored) {
    for (const auto& [collider, partner] : {std::pair{this, &other}, std::pair{&other, this}}) {
        // Erasing the partner first keeps it from being listed twice, and clears out dead entries
        // on the way. Both lists are edited, so `mayMeet` needs to search only one.
        std::erase_if(collider->ignored_, [&](const Ref<Collider>& entry) { return !entry || entry.get() == partner; });
        if (ignored) collider->ignored_.emplace_back(partner);
        collider->invalidate();
    }
}

bool Collider::mayMeet(const Collider& other) const {
    return physics::layersMeet(object().layer(), other.object().layer()) &&
           std::ranges::find(ignored_, &other, &Ref<Collider>::get) == ignored_.end();
}

bool Collider::isFoundBy(LayerMask layers) const {
    return layers.contains(object().layer()) && object().isActive() && !isDoomed();
}

namespace physics {

Layer ignoredLayer() {
    static const Layer layer("Ignore Raycast");
    return layer;
}

LayerMask defaultLayers() {
    return LayerMask::all().without(ignoredLayer());
}

void setLayersMeet(Layer a, Layer b, bool meet) {
    if (layersMeet(a, b) == meet) return;
    // Both halves are written because `layersMeet` reads just one of them.
    rules->apart[a.index()][b.index()] = !meet;
    rules->apart[b.index()][a.index()] = !meet;
    ++rules->version;
}

bool layersMeet(Layer a, Layer b) {
    return a != ignoredLayer() && b != ignoredLayer() && !rules->apart[a.index()][b.index()];
}

std::uint32_t layerRulesVersion() {
    return rules->version;
}

} // namespace physics
} // namespace fb

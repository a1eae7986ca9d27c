#pragma once

#include "engine/core/object.hpp"

#include <limits>

namespace fb {

/// How a surface slides and bounces. Two surfaces meet with the geometric mean of their frictions and the greater
/// of their bounces.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounce = 0;
    /// Slower impacts do not bounce, which lets things come to rest. The lower of the two counts. 2D only.
    float bounceThreshold = 1;
};

enum class ForceMode {
    /// Acts throughout the next physics step.
    Force,
    /// The same, whatever the mass.
    Acceleration,
    /// Changes the velocity at once.
    Impulse,
    /// The same, whatever the mass.
    VelocityChange,
};

/// What colliders have in common, in two dimensions and in three.
class Collider : public Component {
public:
    /// A trigger reports what overlaps it and pushes nothing.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    /// Makes this collider and another pass through each other unreported, or meet again.
    void ignore(Collider& other, bool ignored = true);
    /// Whether their layers and `ignore` let the two meet.
    bool mayMeet(const Collider& other) const;
    /// Whether a query with this mask can find it.
    bool isFoundBy(LayerMask layers) const;

protected:
    Collider(bool trigger, const PhysicsMaterial& material) : trigger_(trigger), material_(material) {}

    /// Tells the simulation that the shape or a setting is no longer what it last saw.
    virtual void invalidate() = 0;

    template <class Value>
    void change(Value& setting, const Value& value) {
        if (setting == value) return;
        setting = value;
        invalidate();
    }

private:
    bool trigger_;
    PhysicsMaterial material_;
    std::vector<Ref<Collider>> ignored_;
};

} // namespace fb

namespace fb::physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// The layer "Ignore Raycast". It makes no contacts, and only a query that names it finds it.
Layer ignoredLayer();
/// Every other layer: what a query searches unless told otherwise.
LayerMask defaultLayers();

/// Sets whether colliders on two layers meet, until the scene ends. At first all do.
void setLayersMeet(Layer a, Layer b, bool meet);
bool layersMeet(Layer a, Layer b);
/// Changes whenever `setLayersMeet` changes something.
std::uint32_t layerRulesVersion();

} // namespace fb::physics

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace fb {

/// A named group of objects, by which contacts, queries and cameras are filtered. Naming a layer makes it.
class Layer {
public:
    static constexpr int most = 64;

    constexpr Layer() = default;
    Layer(const char* name);

    int index() const { return index_; }
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

/// A set of layers: `LayerMask{"Block", "Wall"}`.
class LayerMask {
public:
    LayerMask(std::initializer_list<Layer> layers);
    LayerMask(Layer layer) : LayerMask({layer}) {}
    static constexpr LayerMask all() { return LayerMask(~std::uint64_t{0}); }

    bool contains(Layer layer) const { return (bits_ >> layer.index() & 1) != 0; }
    LayerMask without(LayerMask other) const { return LayerMask(bits_ & ~other.bits_); }

private:
    constexpr explicit LayerMask(std::uint64_t bits) : bits_(bits) {}

    std::uint64_t bits_ = 0;
};

} // namespace fb

#pragma once

#include "engine/render/detail/geometry.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace fb {
class Texture;
}

namespace fb::render {

enum class Shading : std::uint8_t { Shape, Picture, PictureInShape, Silhouette, Letter };

/// Whatever cannot change within a draw call.
struct DrawState {
    Shading shading = Shading::Shape;
    std::shared_ptr<const Texture> texture;
    std::optional<int> maskSheet;
    bool outsideMask = false;
    bool depthTest = false;
    bool blend = true;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    std::vector<std::uint32_t> indices;
    /// Runs in place of drawing triangles.
    std::function<void()> custom;
};

/// Gathers triangles into as few draw calls as will give the same picture. New triangles join the earliest batch of
/// their state that is not under anything they overlap, so sixty tiles of slab, picture and label take three calls.
class DrawList {
public:
    void clear();
    /// `bounds` is the geometry's extent on the screen.
    void add(const DrawState& state, const Geometry& geometry, const Rect& bounds);
    /// Nothing is reordered across a custom draw.
    void addCustom(std::function<void()> draw);

    std::span<const Vertex> vertices() const { return allVertices_; }
    std::span<const Batch> batches() const { return allBatches_; }

private:
    static constexpr int cellsPerSide = 128;

    std::vector<Vertex> allVertices_;
    std::vector<Batch> allBatches_;
    size_t firstOpenBatch_ = 0;
    /// For each cell of the screen, the last batch that draws there.
    std::array<std::array<std::int16_t, cellsPerSide>, cellsPerSide> topBatch_{};
};

} // namespace fb::render

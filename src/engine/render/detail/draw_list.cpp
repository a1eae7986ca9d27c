/*
 * Sorts incoming triangles into batches by draw state, while a coarse grid over the screen
 * remembers the last batch to draw in each cell. A new piece goes no earlier than any batch under
 * it, which keeps overlaps in painting order. A custom draw raises the floor for later pieces
 * until the list is cleared.
 */
#include "engine/render/detail/draw_list.hpp"

#include <algorithm>

namespace fb::render {

void DrawList::clear() {
    allVertices_.clear();
    allBatches_.clear();
    firstOpenBatch_ = 0;
    topBatch_ = {};
}

void DrawList::add(const DrawState& state, const Geometry& geometry, const Rect& bounds) {
    const auto cellAt = [](Vec2 point) {
        // Screen coordinates run from -1 to 1: -1 falls in cell 0, 0 in cell 64, and 1 is clamped
        // from 128 to 127.
        return glm::ivec2(glm::clamp((point + 1.f) * (cellsPerSide / 2.f), 0.f, cellsPerSide - 1.f));
    };
    const glm::ivec2 low = cellAt(bounds.min);
    const glm::ivec2 high = cellAt(bounds.max);
    const auto cellsOfRow = [&](int row) { return std::span(topBatch_[row]).subspan(low.x, high.x - low.x + 1); };

    std::int16_t covered = 0;
    for (int row = low.y; row <= high.y; ++row) {
        for (const std::int16_t cell : cellsOfRow(row)) covered = std::max(covered, cell);
    }
    // The search can start at the covering batch itself, as triangles within a batch draw in the
    // order they were added.
    size_t chosen = std::max(firstOpenBatch_, static_cast<size_t>(covered));
    while (chosen < allBatches_.size() && allBatches_[chosen].state != state) ++chosen;
    if (chosen == allBatches_.size()) allBatches_.push_back({.state = state});
    for (int row = low.y; row <= high.y; ++row) std::ranges::fill(cellsOfRow(row), static_cast<std::int16_t>(chosen));

    Batch& batch = allBatches_[chosen];
    const auto firstVertex = static_cast<std::uint32_t>(allVertices_.size());
    for (const std::uint32_t index : geometry.indices) batch.indices.push_back(firstVertex + index);
    allVertices_.insert(allVertices_.end(), geometry.vertices.begin(), geometry.vertices.end());
}

void DrawList::addCustom(std::function<void()> draw) {
    allBatches_.push_back({.custom = std::move(draw)});
    firstOpenBatch_ = allBatches_.size();
}

} // namespace fb::render

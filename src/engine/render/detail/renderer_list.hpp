#pragma once

#include "engine/render/renderer.hpp"

#include <unordered_map>

namespace fb {

class SpriteMask;

/// The live renderers, sorting groups and sprite masks of the run.
class RendererList {
public:
    static RendererList& current();

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    /// In no particular order.
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    /// The group on this object or the nearest above it, or null.
    const SortingGroup* groupOf(const Object* object) const;

    void announceInvisible();

    std::unordered_map<const Object*, const SortingGroup*> groups;
    std::vector<const SpriteMask*> masks;

private:
    std::vector<Renderer*> renderers_;
};

} // namespace fb

/*
 * Keeps the run's renderers in an unordered list for painting, finds the sorting group an object
 * belongs to, and tells renderers when they have dropped out of view. Each renderer stores its own
 * index, which makes removal quick but has to be kept in step with the list.
 */
#include "engine/render/detail/renderer_list.hpp"

#include "engine/core/per_run.hpp"

namespace fb {

RendererList& RendererList::current() {
    static PerRun<RendererList> list;
    return *list;
}

void RendererList::add(Renderer& renderer) {
    renderer.listIndex_ = renderers_.size();
    renderer.wasVisible_ = false;
    renderers_.push_back(&renderer);
}

void RendererList::remove(Renderer& renderer) {
    const std::size_t index = renderer.listIndex_;
    // A renderer that is not in the list is ignored.
    if (index >= renderers_.size() || renderers_[index] != &renderer) return;
    // The last renderer fills the gap and takes over its index, so removing entry 1 of 4 moves
    // entry 3 to 1.
    renderers_[index] = renderers_.back();
    renderers_[index]->listIndex_ = index;
    renderers_.pop_back();
}

const SortingGroup* RendererList::groupOf(const Object* object) const {
    for (; object && !groups.empty(); object = object->parent()) {
        if (const auto found = groups.find(object); found != groups.end()) return found->second;
    }
    return nullptr;
}

void RendererList::announceInvisible() {
    // Collected first and called afterwards, since a handler may add or remove renderers; the
    // references are checked again in case one is gone by then.
    std::vector<Ref<Renderer>> gone;
    for (Renderer* renderer : renderers_) {
        if (renderer->becameInvisible.empty()) continue;
        const bool visible = renderer->isVisible();
        if (std::exchange(renderer->wasVisible_, visible) && !visible) gone.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : gone) {
        if (renderer) renderer->becameInvisible();
    }
}

} // namespace fb

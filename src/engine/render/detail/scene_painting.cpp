/*
 * Paints the frame's renderers, first through the cameras in turn and then as overlays on top. For
 * each view the renderers are gathered with sort keys, sorted, and painted one by one into the
 * frame's draw list. Sorting groups keep their members together, and sprite masks are painted when
 * a renderer first needs them and then shared within the view.
 */
#include "engine/render/detail/scene_painting.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/frame.hpp"
#include "engine/render/detail/gl/device.hpp"
#include "engine/render/detail/renderer_list.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include <map>

namespace fb::render {
namespace {

// Compared in member order, so layer outranks order, order outranks nearness, and the id settles
// ties.
struct SortKey {
    SortingLayer layer;
    int order;
    float nearness;
    std::uint64_t id;

    auto operator<=>(const SortKey&) const = default;
};

struct Entry {
    RenderPass pass;
    /// Of the outermost sorting group, or of the renderer itself if it is in none.
    SortKey outer;
    /// From the next group inwards, ending with the renderer.
    std::vector<SortKey> inner;
    Renderer* renderer;

    bool operator<(const Entry& other) const {
        return std::tie(pass, outer, inner) < std::tie(other.pass, other.outer, other.inner);
    }
};

/// Sorts and paints the renderers of one view.
class ViewPainting {
public:
    ViewPainting(Frame& frame, const View& view) : frame_(frame), view_(view) {}

    void add(Renderer& renderer, RenderPass pass) {
        Entry entry{.pass = pass, .outer = keyOf(renderer), .renderer = &renderer};
        // Each group found becomes the outer key and pushes the former one inwards. For renderer R
        // in group B within group A, `inner` goes from [R] to [B, R] while `outer` goes from B to
        // A, so the members of A sort as one block against the rest.
        for (auto* group = list_.groupOf(&renderer.object()); group; group = parentOf(*group)) {
            entry.inner.insert(entry.inner.begin(), std::exchange(entry.outer, keyOf(*group)));
        }
        entries_.push_back(std::move(entry));
    }

    void paint() {
        std::sort(entries_.begin(), entries_.end());
        bool hasDepth = false;
        for (const Entry& entry : entries_) {
            // True once per view, at the first solid entry. Whatever sorts before it is painted
            // without a depth test.
            if (entry.pass == RenderPass::Solid && !std::exchange(hasDepth, true)) {
                frame_.needsDepth = true;
                frame_.solids = nullptr;
                // Queued as a custom batch so that the clear happens at this point of the drawing,
                // not while the list is still being built.
                frame_.list.addCustom([] { glClear(GL_DEPTH_BUFFER_BIT); });
            }
            guarded(entry.renderer->object().name(), [&] { paint(*entry.renderer, hasDepth); });
        }
    }

private:
    template <class Sorted>
    SortKey keyOf(const Sorted& sorted) const {
        const Vec3 offset = sorted.object().position() - view_.eye;
        // Negative distance along the view direction: something 10 ahead gets -10 and something 3
        // ahead -3, so the farther one sorts first and is painted over.
        const float nearness = -dot(offset, view_.forward);
        // NaN compares as neither less nor greater, which would break the ordering std::sort
        // depends on.
        return {sorted.sortingLayer, sorted.order, std::isnan(nearness) ? 0 : nearness, sorted.id()};
    }

    // Starts at the parent object, since starting at the group's own would find the same group
    // forever.
    const SortingGroup* parentOf(const SortingGroup& group) const { return list_.groupOf(group.object().parent()); }

    void paint(Renderer& renderer, bool hasDepth) {
        Painter painter(frame_, view_);
        painter.setTransform(renderer.object().worldMatrix());
        const std::optional<Rect> bounds = renderer.localBounds();
        // A renderer without bounds is never skipped.
        if (bounds && !painter.sees(*bounds)) return;

        if (renderer.maskInteraction != MaskInteraction::None) {
            const bool inside = renderer.maskInteraction == MaskInteraction::VisibleInside;
            const std::optional<PaintedMask> mask = maskFor(list_.groupOf(&renderer.object()));
            // Without a mask nothing counts as inside, so a renderer shown inside vanishes and one
            // shown outside is painted whole.
            if (!mask && inside) return;
            if (mask) painter.pushMask(*mask, inside ? MaskSide::Inside : MaskSide::Outside);
        }
        painter.setTint(renderer.color);
        painter.setAdditive(renderer.additive);
        painter.setDepthTest(hasDepth && !renderer.ignoresDepth);
        renderer.draw(painter);
    }

    /// The sprite masks of the nearest group that has any, painted once for all who use them.
    std::optional<PaintedMask> maskFor(const SortingGroup* group) {
        if (const auto found = masks_.find(group); found != masks_.end()) return found->second;
        std::vector<const SpriteMask*> members = list_.masks;
        std::erase_if(members, [&](const SpriteMask* mask) { return list_.groupOf(&mask->object()) != group; });
        // A group with no masks of its own takes those of the group around it, up to the null
        // group that stands for the scene. The answer is remembered for each group on the way,
        // even when there is none.
        if (members.empty()) return masks_[group] = group ? maskFor(parentOf(*group)) : std::nullopt;

        Painter painter(frame_, view_);
        return masks_[group] = painter.paintMask(std::nullopt, [&] {
            for (const SpriteMask* mask : members) mask->paint(painter);
        });
    }

    Frame& frame_;
    // A copy, because overlayView returns a temporary.
    View view_;
    const RendererList& list_ = RendererList::current();
    std::vector<Entry> entries_;
    std::map<const SortingGroup*, std::optional<PaintedMask>> masks_;
};

View overlayView() {
    View view{.worldToClip = glm::ortho(0.f, screen::width(), 0.f, screen::height())};
    // Overlays are flat: however they turn, nothing of them is cut off by depth.
    view.worldToClip[2][2] = 0;
    return view;
}

} // namespace

void paintScene(Frame& frame) {
    const std::vector<Renderer*>& renderers = RendererList::current().renderers();
    // Nothing is painted that a full-screen cover would hide.
    const Renderer* cover = lifecycle::cover() ? lifecycle::cover()->get<Renderer>() : nullptr;
    const std::vector<Camera*> cameras = cover ? std::vector<Camera*>{} : Camera::all();
    // The first camera decides the background, which is made opaque.
    if (!cameras.empty()) frame.background = cameras.front()->background.withAlpha(1);

    for (const Camera* camera : cameras) {
        ViewPainting painting(frame, camera->view());
        for (Renderer* renderer : renderers) {
            const RenderPass pass = renderer->pass();
            if (pass != RenderPass::Overlay && renderer->isShownBy(*camera)) painting.add(*renderer, pass);
        }
        painting.paint();
    }

    ViewPainting overlays(frame, overlayView());
    for (Renderer* renderer : renderers) {
        // Overlays ordered below the cover are left out; the cover itself and those of equal order
        // stay.
        const bool hidden = cover && renderer->order < cover->order;
        if (renderer->pass() == RenderPass::Overlay && !hidden) overlays.add(*renderer, RenderPass::Overlay);
    }
    overlays.paint();
}

} // namespace fb::render

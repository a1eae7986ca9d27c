/*
 * Turns paint calls into clipped, batched geometry for a frame. A drawing method fills the shared
 * scratch geometry through the current transform and tint, and submit() cuts it, picks a draw
 * state, hands it to the frame's list or a mask's sheet, and empties the scratch for the next
 * call. Clips and masks are stacks: a mask also pushes a clip of its own, so pushes and pops of
 * both kinds must nest. While a mask is being painted, the same calls go to its sheet.
 */
#include "engine/render/painter.hpp"

#include "engine/render/detail/frame.hpp"
#include "engine/render/render_target.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace fb {
namespace {

using render::Shading;

const Rect wholeScreen{Vec2(-1), Vec2(1)};
// Each edge (a, b, c) keeps the side where a * x + b * y + c is positive in device coordinates, so
// (1, 0, 1) keeps x above -1.
constexpr std::array<Vec3, 4> screenEdges{{{1, 0, 1}, {-1, 0, 1}, {0, 1, 1}, {0, -1, 1}}};
constexpr size_t edgesPerClip = 4;
/// An opaque picture gets a draw call of its own, without blending, when it covers this share of the screen.
constexpr float backdropShare = 0.5f;

std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

// Expects bounds that overlap the screen, which submit() checks first. The screen is 2 by 2, hence
// the 4: bounds over its left half measure 1 by 2 and give 0.5.
float shareOfScreen(const Rect& bounds) {
    const Vec2 size = glm::min(bounds.max, 1.f) - glm::max(bounds.min, -1.f);
    return size.x * size.y / 4;
}

} // namespace

Painter::Painter(render::Frame& frame, const View& view) : frame_(frame), geometry_(frame.scratch), currentView_(view) {
    geometry_.clear();
    localToClip_ = view.worldToClip;
}

void Painter::setTransform(const Mat4& localToWorld) {
    localToClip_ = currentView_.worldToClip * localToWorld;
    // The root of the area scale is one length scale for both axes: stretching by 2 and 8 gives 4.
    worldScale_ = std::sqrt(glm::length(glm::cross(Vec3(localToWorld[0]), Vec3(localToWorld[1]))));
}

bool Painter::sees(const Rect& area) const {
    std::array<Vec4, 4> corners;
    std::ranges::transform(cornersOf(area), corners.begin(), [this](Vec2 corner) { return toClip(corner); });
    // Only an area with all its corners beyond the same edge counts as hidden, so one that is off
    // past a corner of the screen may still be reported as seen.
    const auto hides = [&corners](Vec3 edge) {
        return std::ranges::all_of(corners, [edge](Vec4 corner) { return render::sideOf(edge, corner) < 0; });
    };
    return std::ranges::none_of(screenEdges, hides) && std::ranges::none_of(clipEdges_, hides);
}

// Half the screen's pixels cover one device unit. On a screen 1920 pixels wide, with w = 1 and a
// local x axis of 0.5 in clip space, a unit takes 480 pixels and the result is 1/480.
Vec2 Painter::pixelSizeAt(Vec2 point) const {
    constexpr float leastPixelsPerUnit = 1e-6f;
    const Vec2 toPixels = frame_.pixels / (2 * std::max(toClip(point).w, leastPixelsPerUnit));
    const Vec2 pixelsPerUnit(glm::length(Vec2(localToClip_[0]) * toPixels),
                             glm::length(Vec2(localToClip_[1]) * toPixels));
    return 1.f / glm::max(pixelsPerUnit, leastPixelsPerUnit);
}

std::uint32_t Painter::pack(Color color) const {
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
    const float alpha = unit(color.a * tint_.a);
    const auto byte = [&](float value) { return static_cast<std::uint32_t>(std::lround(unit(value) * alpha * 255)); };
    return byte(color.r * tint_.r) | byte(color.g * tint_.g) << 8 | byte(color.b * tint_.b) << 16 |
           byte(additive_ ? 0 : 1) << 24;
}

// The corners run from area.min along the bottom, up, and back along the top. addCell() relies on
// this order.
void Painter::addQuad(const Rect& area, const UvRect& uv, std::uint32_t color) {
    const std::uint32_t first = geometry_.nextIndex();
    geometry_.vertices.push_back({toClip(area.min), uv.min, color});
    geometry_.vertices.push_back({toClip(Vec2(area.max.x, area.min.y)), {uv.max.x, uv.min.y}, color});
    geometry_.vertices.push_back({toClip(area.max), uv.max, color});
    geometry_.vertices.push_back({toClip(Vec2(area.min.x, area.max.y)), {uv.min.x, uv.max.y}, color});
    geometry_.joinQuad(first, first + 1, first + 2, first + 3);
}

void Painter::submit(Shading shading, const Sprite& sprite, bool opaque) {
    for (const Vec3& edge : clipEdges_) geometry_.clip(edge);
    const Rect bounds = geometry_.screenBounds();
    const bool shows = std::ranges::any_of(geometry_.vertices, [](const auto& vertex) { return vertex.color != 0; });
    if (shows && !geometry_.indices.empty() && bounds.overlaps(wholeScreen)) {
        render::DrawState state{
            .shading = shading, .texture = sprite.texture(), .depthTest = depthTest_ && !targetSheet_};
        if (!state.texture && shading != Shading::Letter) state.shading = Shading::Shape;
        if (!masks_.empty()) {
            state.maskSheet = masks_.back().sheet;
            state.outsideMask = masks_.back().side == MaskSide::Outside;
        }
        // Blending is skipped only for a large unmasked picture whose vertices all have full
        // alpha; a tint or a feathered edge brings it back.
        state.blend =
            !opaque || state.maskSheet || shareOfScreen(bounds) < backdropShare ||
            !std::ranges::all_of(geometry_.vertices, [](const auto& vertex) { return vertex.color >> 24 == 0xFF; });
        (targetSheet_ ? frame_.sheets[*targetSheet_].list : frame_.list).add(state, geometry_, bounds);
    }
    geometry_.clear();
}

void Painter::pushClip(const Rect& area) {
    std::array<Vec2, 4> corners = cornersOf(area);
    for (Vec2& corner : corners) {
        const Vec4 position = toClip(corner);
        // A corner at or behind the eye cannot be divided by w. The whole screen stands in, so
        // that popClip() still finds four edges to remove.
        if (position.w <= 0) return pushScreenClip(cornersOf(wholeScreen));
        corner = Vec2(position) / position.w;
    }
    pushScreenClip(corners);
}

void Painter::pushScreenClip(const std::array<Vec2, 4>& corners) {
    constexpr Vec3 hidesEverything{0, 0, -1};
    const Vec2 across = corners[1] - corners[0];
    const Vec2 up = corners[3] - corners[0];
    // The sign turns the normals inward for either winding, and a flat area, with sign 0, hides
    // everything. For the whole screen the first side runs along (2, 0), its normal is (0, 2) and
    // the edge (0, 2, 2), which keeps y above -1.
    const float winding = glm::sign(across.x * up.y - across.y * up.x);
    for (size_t index = 0; index < edgesPerClip; ++index) {
        const Vec2 along = corners[(index + 1) % edgesPerClip] - corners[index];
        const Vec2 inward = Vec2(-along.y, along.x) * winding;
        clipEdges_.push_back(winding == 0 ? hidesEverything : Vec3(inward, -glm::dot(inward, corners[index])));
    }
}

void Painter::popClip() {
    clipEdges_.resize(clipEdges_.size() - std::min(edgesPerClip, clipEdges_.size()));
}

PaintedMask Painter::paintMask(const std::optional<Rect>& area, const std::function<void()>& paintShape) {
    PaintedMask mask{.screenArea = wholeScreen};
    if (area) {
        // This quad is never submitted; it only measures where the area falls on the screen.
        addQuad(*area, {}, 0);
        mask.screenArea = geometry_.screenBounds();
        geometry_.clear();
    }
    // Sheets are drawn in order, so a mask that is cut by another must come after it.
    mask.sheet = frame_.reserveSheet(mask.screenArea, masks_.empty() ? 0 : masks_.back().sheet + 1);

    // Clips and masks are not reset, so those already pushed cut the mask too. The shape must pop
    // whatever it pushes, or the popClip() below removes the wrong edges.
    const auto outer = std::tuple(localToClip_, worldScale_, tint_, additive_, targetSheet_);
    tint_ = colors::white;
    // Additive paint has no alpha and would leave the mask empty.
    additive_ = false;
    targetSheet_ = mask.sheet;
    pushScreenClip(cornersOf(mask.screenArea));
    paintShape();
    popClip();
    // A mask painted inside paintShape() may have moved the target to a later sheet, so the number
    // is read back before the outer state returns.
    mask.sheet = *targetSheet_;
    std::tie(localToClip_, worldScale_, tint_, additive_, targetSheet_) = outer;
    // Likewise, a mask whose own shape begins by making this one moves on to a later sheet.
    if (targetSheet_) targetSheet_ = frame_.reserveSheet(wholeScreen, mask.sheet + 1);
    return mask;
}

// The clip holds for both sides: even with Outside, nothing beyond the mask's screen area is
// drawn.
void Painter::pushMask(const PaintedMask& mask, MaskSide side) {
    masks_.push_back({mask.sheet, side});
    pushScreenClip(cornersOf(mask.screenArea));
}

void Painter::pushEraser(const RenderTarget& target, const Rect& area) {
    pushMask(paintMask(area, [&] { sprite(target.sprite(), area); }), MaskSide::Outside);
}

void Painter::popMask() {
    // A call without a mask must not take away a clip that pushClip() made.
    if (masks_.empty()) return;
    masks_.pop_back();
    popClip();
}

} // namespace fb

/*
 * Turns chalk strokes from separate line renderers into pixels on tiles that cover the screen.
 * Each late update paints the waiting strokes that are ready and switches their renderers off,
 * then repairs the area that was wiped. The marks are kept after painting because a wiped area is
 * cleared and drawn again from those that cross it. Tiles are in screen pixels, so strokes are
 * converted through the main camera first.
 */
#include "games/toys/blackboard/chalk_layer.hpp"

#include "engine/assets/texture.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "shell/effects/looks.hpp"

namespace fb::blackboard {
namespace {

const Int2 tileSize{540, 640};
/// How many pixels the grain bites out of a stroke's edge.
constexpr float raggedness = 4;

// Tiles lie in two columns, row by row: index 3 starts at pixel (540, 640).
Rect areaOfTile(std::size_t index) {
    const Vec2 corner = Int2{index % 2, index / 2} * tileSize;
    return {corner, corner + Vec2{tileSize}};
}

/// How well the board takes chalk at a pixel. It never changes, so that a repainted patch matches what is around it.
float grainAt(Int2 pixel) {
    constexpr int side = 128;
    static const auto grain = [] {
        std::array<float, std::size_t{side} * side> values;
        Random random(1);
        for (float& value : values) value = random.value();
        return values;
    }();
    const auto at = [](Int2 cell) { return grain[cell.y % side * side + cell.x % side]; };
    // Averages two samples at different scales, one with its axes swapped, so that the repeating
    // 128-cell table is harder to notice. Pixels must not be negative, or the table index would be
    // too.
    return (at(pixel / 2) + at(Int2{pixel.y, pixel.x} / 3)) / 2;
}

// Stores colour already multiplied by alpha. White at density 0.5 and a full share gives 127 in
// all four channels. A full share replaces what was below, so crossing strokes do not build up
// beyond the grain's density.
void cover(Pixel& pixel, Color color, float density, float share) {
    const auto mix = [=](std::uint8_t below, float above) {
        return static_cast<std::uint8_t>(below * (1 - share) + above * density * 255 * share);
    };
    pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), mix(pixel.a, 1)};
}

/// Visits the pixels of a tile that lie in an area, each with its place on the screen.
template <class Visit>
void editTile(Sprite& tile, const Rect& tileArea, const Rect& area, Visit visit) {
    const Rect part = tileArea.intersection(area);
    if (part.empty()) return;
    // A tile gets its texture only when an area first touches it, so blank parts of the board cost
    // no memory.
    if (!tile) tile = Sprite(Texture::create(tileSize.x, tileSize.y));
    const std::span<Pixel> pixels = tile.texture()->edit();
    const Int2 corner = tileArea.min;
    // Rounds outwards to whole pixels: 10.4 to 12.2 visits 10, 11 and 12. The tile's edges are
    // whole numbers, so this stays inside the tile.
    const Int2 first = glm::floor(part.min);
    const Int2 end = glm::ceil(part.max);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) visit(pixels[(y - corner.y) * tileSize.x + x - corner.x], Int2{x, y});
    }
}

} // namespace

// Treats the line as one straight run from its first point to its last, so it needs at least one
// point. With 1000 pixels of height and a camera size of 5, a unit is 100 pixels and a width of
// 0.1 gives a radius of 5.
ChalkLayer::Mark ChalkLayer::markOf(LineRenderer& line) {
    const Camera& camera = Camera::main();
    const float pixelsPerUnit = screen::height() / (2 * camera.size);
    return {line, camera.worldToScreen(line.points.front()), camera.worldToScreen(line.points.back()),
            line.width / 2 * pixelsPerUnit, line.color};
}

void ChalkLayer::wipe(LineRenderer& line) {
    const Rect area = markOf(line).bounds();
    // Several wipes in one frame grow a single rectangle, which lateUpdate then repaints once.
    wiped_ = wiped_ ? Rect{glm::min(wiped_->min, area.min), glm::max(wiped_->max, area.max)} : area;
    line.remove();
}

void ChalkLayer::clear() {
    waiting_.clear();
    marks_.clear();
    wiped_.reset();
    tiles_ = {};
}

// Looks at painted pixels only: a stroke still waiting is not found, and a wiped one is found
// until the next late update.
bool ChalkLayer::hasChalkAt(Vec2 worldPoint) const {
    const Vec2 point = Camera::main().worldToScreen(worldPoint);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const Int2 pixel = glm::floor(point - areaOfTile(i).min);
        if (tiles_[i] && tiles_[i].texture()->pixel(pixel.x, pixel.y).a > 0) return true;
    }
    return false;
}

void ChalkLayer::lateUpdate() {
    std::erase_if(waiting_, [this](const Ref<LineRenderer>& line) {
        if (!line || line->isDoomed()) return true;
        // A disabled line stays in the queue and is looked at again next time.
        if (!line->enabled()) return false;
        marks_.push_back(markOf(*line));
        paint(marks_.back(), marks_.back().bounds());
        line->setEnabled(false);
        line->object().require<LineRendParent>().setEnabled(false);
        return true;
    });
    if (wiped_) {
        const Rect area = *wiped_;
        wiped_.reset();
        repaint(area);
    }
}

// Clears the area, then draws the remaining marks again in their stored order, so overlaps look as
// before. Marks of removed lines are dropped here, but only when they touch the area. The extra
// pixel matches the reach that paint adds to the radius.
void ChalkLayer::repaint(const Rect& area) {
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        editTile(tiles_[i], areaOfTile(i), area, [](Pixel& pixel, Int2) { pixel = {}; });
    std::erase_if(marks_, [&](const Mark& mark) {
        if (!mark.bounds().overlaps(area.grown(1))) return false;
        if (!mark.line || mark.line->isDoomed()) return true;
        paint(mark, area);
        return false;
    });
}

void ChalkLayer::paint(const Mark& mark, const Rect& within) {
    const Rect area = mark.bounds().grown(1).intersection(within);
    const Vec2 run = mark.to - mark.from;
    // A dot product with this gives the place along the stroke, 0 at its start and 1 at its end.
    // The lower bound avoids dividing by zero when both ends coincide; the stroke is then a round
    // dot.
    const Vec2 shareOfRun = run / std::max(dot(run, run), 1e-6f);
    const float reach = mark.radius + 1;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        editTile(tiles_[i], areaOfTile(i), area, [&](Pixel& pixel, Int2 place) {
            const Vec2 fromStart = Vec2{place} + 0.5f - mark.from;
            // For a run of (10, 0) and a pixel at (4, 3) from the start, the place is 0.4 and the
            // distance 3.
            const Vec2 aside = fromStart - run * clamp01(dot(fromStart, shareOfRun));
            if (dot(aside, aside) >= reach * reach) return;
            const float depth = reach - length(aside);
            const float grain = grainAt(place);
            const float density = std::min(1.f, 0.4f + 1.2f * grain);
            // With a radius of 5 and a distance of 3, depth is 3: grain 0.5 gives a full share,
            // and grain 0 leaves the pixel bare. Deeper than 4 pixels the grain no longer makes
            // holes, only thinner chalk.
            cover(pixel, mark.color, density, clamp01(depth - raggedness * (1 - grain)));
        });
    }
}

void ChalkLayer::draw(Painter& painter) {
    // Maps pixels to the range -1 to 1, so 540 on a screen 1080 wide becomes 0.
    const auto onDevice = [](Vec2 point) { return point / screen::size() * 2.f - 1.f; };
    painter.setScreenTransform();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i]) painter.sprite(tiles_[i], {onDevice(areaOfTile(i).min), onDevice(areaOfTile(i).max)});
    }
}

} // namespace fb::blackboard

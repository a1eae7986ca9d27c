/*
 * Places children in grids and lines and sizes objects to their content. Layouts register on
 * waking, and `refreshLayouts` asks the live ones to refresh until a pass changes nothing. A group
 * compares its size, its children and its items with what it recorded at its last arrangement, so
 * an unchanged one does no placing. `GroupLayout` finds the block's corner, while the subclasses
 * measure the block and place the items in it.
 */
#include "engine/ui/layout.hpp"

#include "engine/core/per_run.hpp"
#include "engine/ui/text.hpp"

namespace fb {
namespace {

/// Each pass settles at least one more level of nested layouts.
constexpr int mostPasses = 8;
constexpr float tolerance = 0.01f;

PerRun<std::vector<Ref<Layout>>> layouts;

Vec2 total(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

int dividedRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

} // namespace

void ui::refreshLayouts() {
    std::erase(*layouts, nullptr);
    bool changed = true;
    // One layout's result can be another's input, as when a fitter resizes an object inside a row,
    // so passes repeat. The limit ends the loop even if two layouts keep undoing each other's
    // work.
    for (int pass = 0; changed && pass < mostPasses; ++pass) {
        changed = false;
        for (const Ref<Layout>& layout : *layouts) {
            if (layout->isLive() && layout->refresh()) changed = true;
        }
    }
}

void Layout::awake() {
    layouts->emplace_back(this);
}

void GroupLayout::setPadding(const Padding& padding) {
    if (std::exchange(padding_, padding) != padding) invalidate();
}

void GroupLayout::setSpacing(Vec2 spacing) {
    if (std::exchange(spacing_, spacing) != spacing) invalidate();
}

Vec2 GroupLayout::preferredSize() const {
    return blockSize(items()) + total(padding_);
}

void GroupLayout::layOut() {
    const std::vector<Object*> shown = items();
    // A block 300 wide in a room of 500 with a `leading` of 0.5 starts 100 in from the padding. If
    // the block is larger than the room, the spare is negative and it overflows by the same
    // shares.
    arrange(shown, Vec2{padding_.left, padding_.top} + (room() - blockSize(shown)) * leading());
    laidSize_ = object().rect().size();
    laidChildren_ = object().childrenVersion();
    stale_ = false;
}

bool GroupLayout::refresh() {
    const bool changed =
        stale_ || laidChildren_ != object().childrenVersion() || laidSize_ != object().rect().size() || itemsResized();
    if (changed) layOut();
    return changed;
}

void GroupLayout::put(Object& item, Vec2 corner, Vec2 size) {
    const Vec2 pivot = item.rect().pivot();
    // Corners are measured downwards but positions upwards, hence the minus signs. Corner (10,
    // 20), size (100, 50) and a central pivot give (60, -45).
    const Vec2 at{corner.x + size.x * pivot.x, -corner.y - size.y * (1 - pivot.y)};
    item.rect().setPlace({at, size, anchor::topLeft, pivot});
}

Vec2 GroupLayout::room() const {
    return object().rect().size() - total(padding_);
}

std::vector<Object*> GroupLayout::items() const {
    std::vector<Object*> shown = object().children();
    std::erase_if(shown, [](const Object* child) { return !child->activeSelf(); });
    return shown;
}

GridLayout::GridLayout(const GridOptions& options)
    : GroupLayout(options.padding, options.spacing, options.align),
      cell_(options.cell),
      columns_(options.columns),
      rows_(options.rows) {}

void GridLayout::setCellSize(Vec2 cell) {
    if (std::exchange(cell_, cell) != cell) invalidate();
}

void GridLayout::setColumns(int columns) {
    if (std::exchange(columns_, columns) != columns) invalidate();
}

int GridLayout::columnsFor(int count) const {
    if (columns_ > 0) return columns_;
    if (rows_ > 0) return std::max(1, dividedRoundingUp(count, rows_));
    // A pitch of at least 1 keeps the division below from meeting zero.
    const float pitch = std::max(cell_.x + spacing().x, 1.f);
    // The last column needs no spacing after it, so one spacing is added to the room: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110, three columns. The tolerance keeps a
    // rounding error from losing the last one.
    return std::max(1, static_cast<int>((room().x + spacing().x + tolerance) / pitch));
}

Vec2 GridLayout::blockSize(const std::vector<Object*>& items) const {
    if (items.empty()) return {0, 0};
    const int count = static_cast<int>(items.size());
    const int columns = columnsFor(count);
    // A single row that is not full counts just the columns it uses, so it is aligned by what it
    // shows.
    return Vec2(std::min(columns, count), dividedRoundingUp(count, columns)) * (cell_ + spacing()) - spacing();
}

void GridLayout::arrange(const std::vector<Object*>& items, Vec2 corner) {
    const int columns = columnsFor(static_cast<int>(items.size()));
    int index = 0;
    for (Object* item : items) {
        put(*item, corner + Vec2(index % columns, index / columns) * (cell_ + spacing()), cell_);
        ++index;
    }
}

LineLayout::LineLayout(int axis, const LineLayoutOptions& options)
    : GroupLayout(options.padding, Vec2{options.spacing}, options.align), axis_(axis) {}

Vec2 LineLayout::blockSize(const std::vector<Object*>& items) const {
    Vec2 block{0};
    for (Object* item : items) {
        const Vec2 size = item->rect().size();
        block[axis_] += size[axis_] + (item == items.front() ? 0 : spacing()[axis_]);
        block[1 - axis_] = std::max(block[1 - axis_], size[1 - axis_]);
    }
    return block;
}

void LineLayout::arrange(const std::vector<Object*>& items, Vec2 corner) {
    const Vec2 block = blockSize(items);
    laidSizes_.clear();
    for (Object* item : items) {
        const Vec2 size = item->rect().size();
        // Alignment within the block applies across the line; along it, `corner` advances from
        // item to item instead.
        Vec2 inset = (block - size) * leading();
        inset[axis_] = 0;
        put(*item, corner + inset, size);
        corner[axis_] += size[axis_] + spacing()[axis_];
        laidSizes_.emplace_back(item, size);
    }
}

bool LineLayout::itemsResized() const {
    // An item that has since been destroyed counts as resized, so the line closes up.
    return std::ranges::any_of(
        laidSizes_, [](const auto& laid) { return !laid.first || laid.first->rect().size() != laid.second; });
}

Vec2 SizeFitter::wantedSize() const {
    const Vec2 size = object().rect().size();
    Vec2 wanted = size;
    if (const auto* group = object().get<GroupLayout>()) {
        wanted = group->preferredSize();
    } else if (const auto* text = object().get<Text>()) {
        // Rounded up, so that the text never finds its own room too small.
        wanted = glm::floor(text->preferredSize(axes_ == Axes::Height ? size.x : 0)) + 1.f;
    }
    return {axes_ == Axes::Height ? size.x : wanted.x, axes_ == Axes::Width ? size.y : wanted.y};
}

void SizeFitter::layOut() {
    if (!refresh()) return;
    // The group on the same object was arranged for the old size, so it is brought up to date here
    // rather than at the next refresh.
    auto* group = object().get<GroupLayout>();
    if (group && group->isLive()) group->refresh();
}

bool SizeFitter::refresh() {
    const Vec2 wanted = wantedSize();
    // Without the tolerance, a rounding difference would count as a change and cause needless
    // passes.
    if (distance(wanted, object().rect().size()) < tolerance) return false;
    object().rect().setSize(wanted);
    return true;
}

} // namespace fb

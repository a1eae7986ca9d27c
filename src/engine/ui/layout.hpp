#pragma once

#include "engine/core/object.hpp"

namespace fb {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places or sizes interface objects: when it is enabled, and after that only in a frame in which something that it
/// depends on has changed. In between, and while it is disabled, things stay wherever they are put.
class Layout : public Component {
public:
    /// Lays out at once, even while disabled.
    virtual void layOut() = 0;
    /// Lays out if there is a reason to, and tells whether there was.
    virtual bool refresh() = 0;

protected:
    void awake() override;
    void onEnable() override { layOut(); }
};

/// A layout of the object's children that are switched on, in their order, from the top left.
class GroupLayout : public Layout {
public:
    Padding padding() const { return padding_; }
    void setPadding(const Padding& padding);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);

    /// The room that the children and the padding take.
    Vec2 preferredSize() const;

    void layOut() override;
    bool refresh() override;

protected:
    GroupLayout(const Padding& padding, Vec2 spacing, const Anchor& align)
        : padding_(padding), spacing_(spacing), align_(align.min) {}

    virtual Vec2 blockSize(const std::vector<Object*>& items) const = 0;
    /// Puts the items in a block whose top left corner is given, measured right and down from the object's.
    virtual void arrange(const std::vector<Object*>& items, Vec2 corner) = 0;
    virtual bool itemsResized() const { return false; }

    static void put(Object& item, Vec2 corner, Vec2 size);
    /// The object's size, less the padding.
    Vec2 room() const;
    /// How much of any spare room goes to the left, and to the top.
    Vec2 leading() const { return {align_.x, 1 - align_.y}; }
    void invalidate() { stale_ = true; }

private:
    std::vector<Object*> items() const;

    Padding padding_;
    Vec2 spacing_;
    Vec2 align_;
    Vec2 laidSize_{0};
    std::uint32_t laidChildren_ = 0;
    bool stale_ = true;
};

struct GridOptions {
    Vec2 cell{100, 100};
    Vec2 spacing{0};
    /// With neither of these set, there are as many columns as fit.
    int columns = 0;
    int rows = 0;
    Padding padding;
    /// Where the block of cells sits when there is room to spare.
    Anchor align = anchor::top;
};

/// Equal cells, filled row by row.
class GridLayout : public GroupLayout {
public:
    explicit GridLayout(const GridOptions& options = {});

    void setCellSize(Vec2 cell);
    void setColumns(int columns);

private:
    int columnsFor(int count) const;
    Vec2 blockSize(const std::vector<Object*>& items) const override;
    void arrange(const std::vector<Object*>& items, Vec2 corner) override;

    Vec2 cell_;
    int columns_;
    int rows_;
};

struct LineLayoutOptions {
    float spacing = 0;
    Padding padding;
    Anchor align = anchor::centre;
};

/// Children one after another, each at its own size.
class LineLayout : public GroupLayout {
protected:
    LineLayout(int axis, const LineLayoutOptions& options);

private:
    Vec2 blockSize(const std::vector<Object*>& items) const override;
    void arrange(const std::vector<Object*>& items, Vec2 corner) override;
    bool itemsResized() const override;

    int axis_;
    std::vector<std::pair<Ref<Object>, Vec2>> laidSizes_;
};

class RowLayout : public LineLayout {
public:
    explicit RowLayout(const LineLayoutOptions& options = {}) : LineLayout(0, options) {}
};

class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(const LineLayoutOptions& options = {}) : LineLayout(1, options) {}
};

/// Sizes its object, about the pivot, to what the group layout or the text on it needs.
class SizeFitter : public Layout {
public:
    enum class Axes { Width, Height, Both };

    explicit SizeFitter(Axes axes = Axes::Height) : axes_(axes) {}

    void layOut() override;
    bool refresh() override;

private:
    Vec2 wantedSize() const;

    Axes axes_;
};

namespace ui {
/// Brings every enabled layout up to date now, as the frame does before it is drawn.
void refreshLayouts();
} // namespace ui

} // namespace fb

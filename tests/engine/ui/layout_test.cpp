/*
 * Checks that grids, lines and size fitters place children and size their parents, and that they
 * do so within one frame of a change. The expected numbers follow from sizes, spacing and padding.
 */
#include "engine/ui/ui_test.hpp"

namespace fb {
namespace {

using LayoutTest = UiTest;

Vec2 placeOf(Object& parent, int index) {
    return parent.child(index).rect().anchoredPosition();
}

TEST_F(LayoutTest, AGridLaysOutOnlyOnAChangeAndFreezesWhenDisabled) {
    Object& board = addBox(canvas, "Board", {.size = {230, 0}, .pivot = {0.5f, 1}});
    auto& grid = board.add<GridLayout>(GridOptions{.spacing = {10, 10}, .padding = {.top = 20}});
    auto& fitter = board.add<SizeFitter>();
    for (int i = 0; i < 5; ++i) addBox(board, "Cell");
    frames();
    // Two cells of 100 and a gap of 10 fit into 230, centred with 10 to spare on each side. The
    // fourth cell is in the second row: 10 + 110 + 50 = 170 across, 20 + 110 + 50 = 180 down.
    EXPECT_EQ(placeOf(board, 3), Vec2(170, -180));
    EXPECT_EQ(board.rect().size().y, 340);

    // Moving a child by hand is no reason to lay out again, so it stays there.
    board.child(3).rect().setAnchoredPosition({1, 2});
    frames();
    EXPECT_EQ(placeOf(board, 3), Vec2(1, 2));

    board.child(0).setActive(false);
    frames();
    // With the first cell hidden, the fourth takes the third place.
    EXPECT_EQ(placeOf(board, 3), Vec2(60, -180));
    EXPECT_EQ(board.rect().size().y, 230);

    grid.setEnabled(false);
    fitter.setEnabled(false);
    board.child(0).setActive(true);
    frames();
    EXPECT_EQ(placeOf(board, 3), Vec2(60, -180));
    EXPECT_EQ(board.rect().size().y, 230);
    // A direct call works even while the grid is disabled.
    grid.layOut();
    EXPECT_EQ(placeOf(board, 3), Vec2(170, -180));
}

TEST_F(LayoutTest, NestedLinesSettleInOneFrameWhenATextGrows) {
    Object& column = addBox(canvas, "Column", {});
    column.add<ColumnLayout>(LineLayoutOptions{.spacing = 20});
    column.add<SizeFitter>(SizeFitter::Axes::Both);
    Object& row = addBox(column, "Row", {});
    row.add<RowLayout>(LineLayoutOptions{.spacing = 10});
    row.add<SizeFitter>(SizeFitter::Axes::Both);
    Object& icon = addBox(row, "Icon", {.size = {100, 100}});
    Text& count = addText(row, "Count", "1", {});
    count.object().add<SizeFitter>(SizeFitter::Axes::Both);
    Object& below = addBox(column, "Below", {.size = {50, 60}});
    frames();

    count.setText("1 000 000");
    frames();
    const float width = 110 + count.rect().size().x;
    EXPECT_GT(width, 250);
    // The box must grow around the text, not shrink the letters to its old size.
    EXPECT_EQ(count.layout().fontSize(), count.fontSize());
    // The height is 100 for the row, 20 between and 60 below. Centred, it runs from 90 to -90,
    // which puts the icon's lower edge at -10.
    EXPECT_THAT(column.rect().size(), IsNear(Vec2(width, 180)));
    EXPECT_THAT(ui::screenRect(icon).min, IsNear(middle + Vec2(-width / 2, -10)));
    EXPECT_THAT(ui::screenPosition(below), IsNear(middle + Vec2(0, -60)));
}

} // namespace
} // namespace fb

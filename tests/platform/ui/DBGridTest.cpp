#include "platform/ui/DBGrid.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <gtest/gtest.h>
#include <utility>

namespace vorta::ui {
namespace {

struct Cell {
    int row, column;
    friend bool operator==(const Cell&, const Cell&) = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << '(' << cell.row << ',' << cell.column << ')';
}

// A 3 by 4 grid whose column 1 is hidden and whose column 3 is shown first: visual order 3, 0, 2.
class DBGridTest : public testing::Test {
protected:
    DBGridTest() : model_(3, 4) {
        grid_.setModel(&model_);
        grid_.setColumnHidden(1, true);
        grid_.horizontalHeader()->moveSection(3, 0);
    }
    Cell Next(std::optional<Cell> from) {
        grid_.setCurrentIndex(from ? model_.index(from->row, from->column) : QModelIndex());
        grid_.SelectNextColumn();
        return {grid_.currentIndex().row(), grid_.currentIndex().column()};
    }
    QStandardItemModel model_;
    DBGrid grid_;
};

TEST_F(DBGridTest, NextColumnFollowsTheVisibleOrderAndWrapsToTheNextRow) {
    const std::pair<std::optional<Cell>, Cell> cases[] = {
        {Cell{0, 3}, Cell{0, 0}},   // first shown column to the next
        {Cell{0, 0}, Cell{0, 2}},   // skips the hidden column
        {Cell{0, 2}, Cell{1, 3}},   // last shown column: first column of the next row
        {Cell{2, 2}, Cell{2, 3}},   // last row: stays on it
        {std::nullopt, Cell{0, 3}}, // no current cell: the first cell
    };
    for (const auto& [from, expected] : cases) {
        EXPECT_EQ(Next(from), expected) << (from ? ::testing::PrintToString(*from) : "none");
    }
}

TEST_F(DBGridTest, EmptyGridKeepsNoCurrentCell) {
    model_.setRowCount(0);
    grid_.SelectNextColumn();
    EXPECT_FALSE(grid_.currentIndex().isValid());
}

} // namespace
} // namespace vorta::ui

#include "GridFixture.h"
#include "platform/ui/grid/DataGrid.h"

namespace vorta::ui::testing {
namespace {

// Bands "Ordem de Compra" over ID and MATERIAL, "Conferência Física" over QUANTIDADE and CHEGADA.
class BandedHeaderTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid_ = std::make_unique<DataGrid>(items_);
        tester_ = std::make_unique<QAbstractItemModelTester>(
            &grid_->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid_->SetColumns(ItemColumns());
        grid_->SetBands({"Ordem de Compra", "Conferência Física"});
        grid_->resize(600, 300);
        grid_->show();
    }
    void TearDown() override {
        tester_.reset();
        grid_.reset();
        GridTest::TearDown();
    }

    BandedHeaderView& Header() { return grid_->Header(); }
    std::unique_ptr<DataGrid> grid_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(BandedHeaderTest, BandSpansTheRunOfItsColumns) {
    const int band = Header().BandRowHeight();
    ASSERT_GT(band, 0);
    EXPECT_EQ(Header().BandRect(0), QRect(0, 0, 170, band));
    EXPECT_EQ(Header().BandRect(1), QRect(0, 0, 170, band));
    EXPECT_EQ(Header().BandRect(2), QRect(170, 0, 150, band));
    EXPECT_EQ(Header().BandRect(3), QRect(170, 0, 150, band));
    // Two rows: the bands above the captions.
    EXPECT_EQ(Header().sizeHint().height(), 2 * band);
    EXPECT_EQ(Header().height(), 2 * band);
}

TEST_F(BandedHeaderTest, HiddenAndMovedColumnsReshapeTheBands) {
    grid_->setColumnHidden(1, true);
    EXPECT_EQ(Header().BandRect(0).width(), 50);
    EXPECT_TRUE(Header().BandRect(1).isEmpty());

    // CHEGADA moved between ID and MATERIAL: the first band is cut in two, the second shrinks to QUANTIDADE.
    grid_->setColumnHidden(1, false);
    Header().moveSection(3, 1);
    EXPECT_EQ(Header().BandRect(0), QRect(0, 0, 50, Header().BandRowHeight()));
    EXPECT_EQ(Header().BandRect(3).left(), 50);
    EXPECT_EQ(Header().BandRect(3).width(), 70);
    EXPECT_EQ(Header().BandRect(1).left(), 120);
}

TEST_F(BandedHeaderTest, WithoutBandsTheHeaderHasOneRow) {
    const int twoRows = Header().sizeHint().height();
    grid_->SetBands({});
    EXPECT_EQ(Header().BandRowHeight(), 0);
    EXPECT_TRUE(Header().BandRect(0).isEmpty());
    EXPECT_EQ(Header().sizeHint().height() * 2, twoRows);
}

TEST_F(BandedHeaderTest, ColumnOutsideEveryBandHasNoBandCell) {
    auto columns = ItemColumns();
    columns[3].band = -1;
    grid_->SetColumns(columns);
    EXPECT_TRUE(Header().BandRect(3).isEmpty());
    EXPECT_EQ(Header().BandRect(2).width(), 80);
    // Painting a header with a band-less column must not fail.
    EXPECT_FALSE(Header().grab().isNull());
}

} // namespace
} // namespace vorta::ui::testing

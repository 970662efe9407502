#include "platform/ui/grid/DataGrid.h"

#include "GridFixture.h"
#include "forms/base/C_Form5.h"
#include "platform/ui/MessageBox.h"
#include "support/ActiveWindow.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

namespace vorta::ui::testing {
namespace {

constexpr int Id = 0, Material = 1, Quantidade = 2, Chegada = 3;

class DataGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid_ = std::make_unique<DataGrid>(items_);
        tester_ = std::make_unique<QAbstractItemModelTester>(
            &grid_->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid_->setObjectName("View_ItensOrdemCompra");
        grid_->SetColumns(ItemColumns());
        grid_->resize(500, 300);
    }
    void TearDown() override {
        tester_.reset();
        grid_.reset();
        GridTest::TearDown();
    }

    std::pair<int, int> Current() const {
        return {grid_->currentIndex().row(), grid_->currentIndex().column()};
    }

    std::unique_ptr<DataGrid> grid_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(DataGridTest, CurrentCellNeverRestsOnAColumnThatIsNotFocusable) {
    grid_->setCurrentIndex(grid_->Model().index(1, Material));
    EXPECT_EQ(Current(), std::make_pair(1, Quantidade));
    // Moving left from the quantity finds nothing focusable on the left and comes back.
    grid_->setCurrentIndex(grid_->Model().index(1, Id));
    EXPECT_EQ(Current(), std::make_pair(1, Quantidade));
}

TEST_F(DataGridTest, GridRowAndQueryRecordMoveTogether) {
    grid_->setCurrentIndex(grid_->Model().index(2, Quantidade));
    EXPECT_EQ(items_.RecNo(), 3);

    // The query re-run elsewhere and left on its second record: the grid follows after Refresh.
    Insert(4, "prego", 1, std::nullopt);
    items_.Close();
    items_.Open();
    items_.Next();
    grid_->Refresh();
    EXPECT_EQ(grid_->Model().rowCount(), 4);
    EXPECT_EQ(grid_->currentIndex().row(), 1);
    EXPECT_EQ(items_.RecNo(), 2);
}

TEST_F(DataGridTest, GridStaysOnARecordWhosePendingEditCannotBePosted) {
    grid_->setCurrentIndex(grid_->Model().index(0, Quantidade));
    items_.Edit();
    items_.FieldByName("QUANTIDADE").SetAsFloat(9);
    items_.BeforePost = [](db::Query&) { throw std::runtime_error("Quantidade inválida"); };
    MessageBoxInterceptor messages;
    grid_->setCurrentIndex(grid_->Model().index(2, Quantidade));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Quantidade inválida.");
    EXPECT_EQ(Current(), std::make_pair(0, Quantidade));
    EXPECT_EQ(items_.RecNo(), 1);
    // The typed value is still there to be corrected.
    EXPECT_EQ(items_.State(), db::DataSetState::Edit);
    EXPECT_EQ(items_.FieldByName("QUANTIDADE").AsFloat(), 9);
}

TEST_F(DataGridTest, FooterCountsAndSumsItsColumns) {
    EXPECT_FALSE(grid_->FooterVisible());
    grid_->AddFooterSummary({.column = Id, .kind = SummaryKind::Count, .format = "Total:,0"});
    grid_->AddFooterSummary({.column = Quantidade, .kind = SummaryKind::Sum, .format = ",0.0000"});
    EXPECT_TRUE(grid_->FooterVisible());
    EXPECT_EQ(grid_->FooterText(Id), "Total:3");
    EXPECT_EQ(grid_->FooterText(Quantidade), "1.234,7500");
    EXPECT_EQ(grid_->FooterText(Material), "");

    ASSERT_TRUE(grid_->Model().setData(grid_->Model().index(1, Quantidade), "0,25"));
    EXPECT_EQ(grid_->FooterText(Quantidade), "1.235,0000");

    for (int id = 4; id <= 1002; ++id) {
        Insert(id, "prego", std::nullopt, std::nullopt);
    }
    items_.Close();
    items_.Open();
    grid_->Refresh();
    EXPECT_EQ(grid_->FooterText(Id), "Total:1.002");

    // The footer sits between the cells and the grid's bottom edge.
    grid_->show();
    const QWidget* viewport = grid_->viewport();
    EXPECT_GT(viewport->geometry().bottom() + 1, 0);
    EXPECT_LT(viewport->geometry().bottom(), grid_->height() - 10);
}

TEST_F(DataGridTest, DoubleClickOnARowIsSignalled) {
    QSignalSpy doubleClicks(grid_.get(), &DataGrid::RowDoubleClicked);
    grid_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid_.get()));
    const QPoint cell = grid_->visualRect(grid_->Model().index(2, Material)).center();
    const auto doubleClick = [&] {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(grid_->viewport(), Qt::LeftButton, {}, cell);
    };
    doubleClick();
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.at(0).at(0).toInt(), 2);

    // Empty list: a double click hits no row and says nothing.
    items_.Close();
    grid_->Refresh();
    doubleClick();
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(DataGridTest, FittedColumnsShareTheWidthInTheirProportions) {
    // Wide enough that every column's share exceeds the room its caption and values need.
    grid_->resize(1200, 300);
    grid_->SetColumnAutoWidth(true);
    grid_->show();
    const QHeaderView& header = grid_->Header();
    int total = 0;
    for (int column = 0; column < 4; ++column) {
        total += header.sectionSize(column);
    }
    EXPECT_EQ(total, grid_->viewport()->width());
    EXPECT_NEAR(header.sectionSize(Material), 2.4 * header.sectionSize(Id), 2);

    grid_->resize(800, 300);
    total = 0;
    for (int column = 0; column < 4; ++column) {
        total += header.sectionSize(column);
    }
    EXPECT_EQ(total, grid_->viewport()->width());
}

TEST_F(DataGridTest, RowSelectMarksTheWholeCurrentRow) {
    grid_->setCurrentIndex(grid_->Model().index(1, Quantidade));
    grid_->SetRowSelect(true);
    EXPECT_EQ(grid_->selectionModel()->selectedIndexes().size(), 4);
    grid_->setCurrentIndex(grid_->Model().index(2, Quantidade));
    EXPECT_TRUE(grid_->selectionModel()->isRowSelected(2));
    EXPECT_FALSE(grid_->selectionModel()->isRowSelected(1));
}

TEST_F(DataGridTest, HiddenColumnsStayHidden) {
    auto columns = ItemColumns();
    columns[Chegada].visible = false;
    grid_->SetColumns(columns);
    EXPECT_TRUE(grid_->isColumnHidden(Chegada));
    EXPECT_FALSE(grid_->isColumnHidden(Quantidade));
}

// In a screen, Enter walks the grid through the base form's key rule.
class EnterInAScreenTest : public DataGridTest {
protected:
    void SetUp() override {
        DataGridTest::SetUp();
        form_ = std::make_unique<forms::TF_Single_Form5>();
        form_->layout()->addWidget(grid_.get());
        form_->resize(600, 400);
        vorta::testing::ShowActive(*form_);
        grid_->setFocus();
        grid_->setCurrentIndex(grid_->Model().index(0, Quantidade));
    }
    void TearDown() override {
        tester_.reset();
        grid_.release(); // owned by the form now
        form_.reset();
        DataGridTest::TearDown();
    }

    std::unique_ptr<forms::TF_Single_Form5> form_;
};

TEST_F(EnterInAScreenTest, TypingAQuantityAndEnterPostsItAndGoesToTheNextRow) {
    QTest::keyClicks(grid_.get(), "7");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "7"); // the digit replaced the old value
    QTest::keyClicks(editor, ",25");
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(grid_->Model().DisplayText(0, Quantidade), "7,2500");
    EXPECT_EQ(Current(), std::make_pair(1, Quantidade)); // the columns after it are not focusable
    EXPECT_EQ(items_.RecNo(), 2);
    EXPECT_TRUE(items_.UpdatesPending());
    EXPECT_EQ(StoredQuantities()[0], "1234,5");
}

TEST_F(EnterInAScreenTest, QuantitiesTypedOneAfterAnotherWhenPostingMovesToTheNextItem) {
    // The check screens' AfterPost moves the items query to the next record.
    items_.AfterPost = [](db::Query& query) { query.Next(); };
    for (const char* quantity : {"5", "6", "7"}) {
        QTest::keyClicks(grid_.get(), quantity);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(grid_->Model().DisplayText(0, Quantidade), "5,0000");
    EXPECT_EQ(grid_->Model().DisplayText(1, Quantidade), "6,0000");
    EXPECT_EQ(grid_->Model().DisplayText(2, Quantidade), "7,0000");
    EXPECT_EQ(Current(), std::make_pair(2, Quantidade));
    EXPECT_EQ(items_.RecNo(), 3);
}

TEST_F(EnterInAScreenTest, EnterWalksTheFocusableColumnsAndStopsOnTheLastRow) {
    auto columns = ItemColumns();
    columns[Chegada].focusable = true;
    grid_->SetColumns(columns);
    grid_->setCurrentIndex(grid_->Model().index(0, Quantidade));

    const std::pair<int, int> walk[] = {{0, Chegada},    {1, Quantidade}, {1, Chegada},
                                        {2, Quantidade}, {2, Chegada},    {2, Quantidade}};
    for (const auto& expected : walk) {
        QTest::keyClick(grid_.get(), Qt::Key_Return);
        EXPECT_EQ(Current(), expected);
    }
}

TEST_F(EnterInAScreenTest, LettersDoNotEnterANumericCell) {
    QTest::keyClicks(grid_.get(), "x");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "ab-");
    EXPECT_EQ(editor->text(), "-");
    QTest::keyClicks(editor, "2,12345");
    EXPECT_EQ(editor->text(), "-2,1234"); // four decimals at most
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid_->Model().DisplayText(0, Quantidade), "-2,1234");
}

} // namespace
} // namespace vorta::ui::testing

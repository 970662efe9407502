#include "platform/ui/grid/DatasetTableModel.h"

#include "GridFixture.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QBrush>
#include <stdexcept>

namespace vorta::ui::testing {
namespace {

class ModelTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        model_ = std::make_unique<DatasetTableModel>(items_);
        tester_ = std::make_unique<QAbstractItemModelTester>(
            model_.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model_->SetColumns(ItemColumns());
    }
    void TearDown() override {
        tester_.reset();
        model_.reset();
        GridTest::TearDown();
    }

    QString Text(int row, int column) const { return model_->index(row, column).data().toString(); }
    bool Type(int row, int column, const QString& text) {
        return model_->setData(model_->index(row, column), text, Qt::EditRole);
    }

    std::unique_ptr<DatasetTableModel> model_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

constexpr int Id = 0, Material = 1, Quantidade = 2, Chegada = 3;

TEST_F(ModelTest, ShowsEveryRecordThroughItsColumnsFormats) {
    ASSERT_EQ(model_->rowCount(), 3);
    ASSERT_EQ(model_->columnCount(), 4);
    EXPECT_EQ(Text(0, Id), "1");
    EXPECT_EQ(Text(0, Material), "parafuso");
    EXPECT_EQ(Text(0, Quantidade), "1.234,5000");
    EXPECT_EQ(Text(2, Quantidade), "0,2500");
    EXPECT_EQ(Text(1, Quantidade), ""); // NULL
    EXPECT_EQ(Text(1, Chegada), "06/03/2024");
    EXPECT_EQ(Text(2, Chegada), "");
    // The editor starts from the plain number, with the decimal comma.
    EXPECT_EQ(model_->index(0, Quantidade).data(Qt::EditRole).toString(), "1234,5");
    EXPECT_EQ(model_->headerData(Quantidade, Qt::Horizontal).toString(), "Quantidade Conferida");
    EXPECT_EQ(model_->headerData(Quantidade, Qt::Horizontal, DatasetTableModel::BandRole).toInt(), 1);

    const auto alignment = [&](int column) {
        return Qt::Alignment(model_->index(0, column).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(Quantidade), Qt::AlignRight);
    EXPECT_EQ(alignment(Material), Qt::AlignLeft);
}

TEST_F(ModelTest, DateColumnWithoutFormatShowsTheTimeUnlessMidnight) {
    auto columns = ItemColumns();
    columns[Chegada].displayFormat.clear();
    model_->SetColumns(columns);
    EXPECT_EQ(Text(0, Chegada), "05/03/2024");
    EXPECT_EQ(Text(1, Chegada), "06/03/2024 14:30:00");
}

TEST_F(ModelTest, EditGoesIntoTheCacheUntilTheCacheIsApplied) {
    EXPECT_FALSE(model_->flags(model_->index(0, Material)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model_->flags(model_->index(1, Quantidade)) & Qt::ItemIsEditable);

    ASSERT_TRUE(Type(1, Quantidade, "12,5"));
    EXPECT_EQ(Text(1, Quantidade), "12,5000");
    EXPECT_EQ(items_.State(), db::DataSetState::Browse);
    EXPECT_EQ(items_.RecNo(), 2);
    EXPECT_EQ(items_.UpdateStatus(), db::UpdateStatus::Modified);
    EXPECT_EQ(StoredQuantities(), (std::vector<std::string>{"1234,5", "<null>", "0,25"}));

    {
        db::Transaction transaction(*db_);
        items_.ApplyUpdates();
        transaction.Commit();
    }
    items_.CommitUpdates();
    EXPECT_EQ(StoredQuantities(), (std::vector<std::string>{"1234,5", "12,5", "0,25"}));
}

TEST_F(ModelTest, EmptyTextClearsTheNumber) {
    ASSERT_TRUE(Type(0, Quantidade, "  "));
    EXPECT_TRUE(items_.FieldByName("QUANTIDADE").IsNull());
    EXPECT_EQ(Text(0, Quantidade), "");
}

TEST_F(ModelTest, TextThatIsNotANumberLeavesTheRecordAlone) {
    for (const char* text : {"abc", "12.5.1", "12,5x", "1e"}) {
        EXPECT_FALSE(Type(0, Quantidade, text)) << text;
    }
    EXPECT_EQ(Text(0, Quantidade), "1.234,5000");
    EXPECT_FALSE(items_.UpdatesPending());
    EXPECT_EQ(items_.State(), db::DataSetState::Browse);
}

TEST_F(ModelTest, ReadOnlyColumnsAndModelRefuseEdits) {
    EXPECT_FALSE(Type(0, Material, "prego"));
    model_->SetReadOnly(true);
    EXPECT_FALSE(model_->flags(model_->index(0, Quantidade)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Type(0, Quantidade, "1"));
    model_->SetReadOnly(false);
    model_->SetColumnReadOnly(Quantidade, true);
    EXPECT_FALSE(Type(0, Quantidade, "1"));
    EXPECT_FALSE(items_.UpdatesPending());
}

TEST_F(ModelTest, FailedPostIsReportedAndKeepsTheTypedValue) {
    bool bloqueada = true;
    items_.BeforePost = [&](db::Query&) {
        if (bloqueada) {
            throw std::runtime_error("Quantidade bloqueada");
        }
    };
    MessageBoxInterceptor messages;
    EXPECT_FALSE(Type(0, Quantidade, "7"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find("Quantidade bloqueada"), std::string::npos);
    // The typed quantity stays on screen, the record in edit mode, nothing in the cache yet.
    EXPECT_EQ(items_.State(), db::DataSetState::Edit);
    EXPECT_EQ(Text(0, Quantidade), "7,0000");
    EXPECT_FALSE(items_.UpdatesPending());

    // Leaving the record posts it again: refused, the grid's row stays; accepted, the value is cached.
    EXPECT_THROW(model_->SetCurrentRow(1), std::runtime_error);
    EXPECT_EQ(items_.RecNo(), 1);
    EXPECT_EQ(Text(0, Quantidade), "7,0000");
    bloqueada = false;
    model_->SetCurrentRow(1);
    EXPECT_EQ(items_.State(), db::DataSetState::Browse);
    EXPECT_EQ(Text(0, Quantidade), "7,0000");
    EXPECT_TRUE(items_.UpdatesPending());
}

TEST_F(ModelTest, EditValueHandlerRefusesOrWritesTheRecordItself) {
    // As the label screen's pieces rule: more than one is refused with a warning; otherwise the handler
    // writes the value and what follows from it.
    MessageBoxInterceptor messages;
    std::vector<int> recNos;
    model_->OnEditValue = [&](int, int, const core::Variant& value) {
        recNos.push_back(items_.RecNo());
        if (value.toDouble() > 1) {
            ShowWarning("Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples.");
            return false;
        }
        items_.Edit();
        items_.FieldByName("QUANTIDADE").SetAsFloat(value.toDouble());
        items_.FieldByName("MATERIAL").SetAsString("unidade");
        items_.Post();
        return false;
    };
    EXPECT_FALSE(Type(2, Quantidade, "3"));
    EXPECT_EQ(Text(2, Quantidade), "0,2500");
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_FALSE(items_.UpdatesPending());

    Type(1, Quantidade, "1");
    EXPECT_EQ(Text(1, Quantidade), "1,0000");
    EXPECT_EQ(Text(1, Material), "unidade");
    EXPECT_EQ(recNos, (std::vector<int>{3, 2})); // the handler sees the edited row as the current record

    model_->OnEditValue = [](int, int, const core::Variant&) { return true; };
    EXPECT_TRUE(Type(0, Quantidade, "4"));
    EXPECT_EQ(Text(0, Quantidade), "4,0000");
}

TEST_F(ModelTest, FollowsTheQueryWhereItsAfterPostMovesIt) {
    // The check screens move to the next item once a quantity is posted.
    items_.AfterPost = [](db::Query& query) { query.Next(); };
    std::vector<int> moves;
    QObject::connect(model_.get(), &DatasetTableModel::CurrentRowChanged,
                     [&](int row) { moves.push_back(row); });
    ASSERT_TRUE(Type(0, Quantidade, "3"));
    EXPECT_EQ(items_.RecNo(), 2);
    EXPECT_EQ(model_->CurrentRow(), 1);
    EXPECT_EQ(moves, std::vector<int>{1});
    EXPECT_EQ(Text(0, Quantidade), "3,0000");
}

TEST_F(ModelTest, CurrentRowAndRecNoMoveTogether) {
    model_->SetCurrentRow(2);
    EXPECT_EQ(items_.RecNo(), 3);
    model_->SetCurrentRow(0);
    EXPECT_EQ(items_.RecNo(), 1);
    items_.Last();
    EXPECT_EQ(model_->CurrentRow(), 2);
    model_->SetCurrentRow(7); // out of range: nowhere
    EXPECT_EQ(items_.RecNo(), 3);
}

TEST_F(ModelTest, RefreshAfterTheQueryIsRunAgainKeepsItsCurrentRecord) {
    Insert(4, "prego", 9, std::nullopt);
    items_.Close();
    model_->Refresh();
    EXPECT_EQ(model_->rowCount(), 0);

    items_.Open();
    items_.Next();
    model_->Refresh();
    ASSERT_EQ(model_->rowCount(), 4);
    EXPECT_EQ(Text(3, Material), "prego");
    EXPECT_EQ(items_.RecNo(), 2);
    EXPECT_FALSE(items_.Eof()); // reading every record did not leave the query at its end
}

TEST_F(ModelTest, CodeChangesShowAfterRefreshingTheCurrentRecord) {
    items_.Next();
    items_.Edit();
    items_.FieldByName("MATERIAL").SetAsString("porca sextavada");
    items_.Post();
    EXPECT_EQ(Text(1, Material), "porca");
    model_->RefreshCurrentRecord();
    EXPECT_EQ(Text(1, Material), "porca sextavada");
}

TEST_F(ModelTest, FieldColumnsShowWhateverTheStatementReturns) {
    items_.Close();
    items_.SQL().SetText("select MATERIAL, QUANTIDADE * 2 DOBRO from ITEM order by ID");
    items_.Open();
    model_->SetColumns(DatasetTableModel::FieldColumns(items_));
    ASSERT_EQ(model_->columnCount(), 2);
    EXPECT_EQ(model_->headerData(1, Qt::Horizontal).toString(), "DOBRO");
    EXPECT_EQ(Text(0, 1), "2469");
    EXPECT_FALSE(model_->flags(model_->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(ModelTest, MissingFieldIsAnError) {
    auto columns = ItemColumns();
    columns[Material].fieldName = "NOME";
    EXPECT_THROW(model_->SetColumns(columns), std::exception);
}

TEST_F(ModelTest, StylesOfColumnRowAndCustomDrawing) {
    const QColor tooltip(255, 255, 225), grey(212, 208, 200), odd(241, 240, 237);
    model_->SetColumnStyle(Quantidade, {.background = tooltip});
    model_->SetOddRowStyle({.background = odd});
    const auto background = [&](int row, int column) {
        return model_->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(background(1, Quantidade), tooltip); // the column's style wins over the odd row's
    EXPECT_EQ(background(1, Material), odd);
    EXPECT_FALSE(model_->index(0, Material).data(Qt::BackgroundRole).isValid());

    model_->SetColumnReadOnly(Quantidade, true);
    model_->SetColumnStyle(Quantidade, {.background = grey});
    EXPECT_EQ(background(0, Quantidade), grey);

    model_->OnCustomDrawCell = [](int row, int column, CellStyle& style) {
        if (row == 2 && column == Id) {
            style.background = Qt::red;
        }
    };
    EXPECT_EQ(background(2, Id), QColor(Qt::red));
}

TEST_F(ModelTest, CheckBoxColumnStoresOneOrZeroAtOnce) {
    auto columns = ItemColumns();
    columns.push_back({.fieldName = "ID", .caption = "Imprimir", .readOnly = false, .checkBox = true});
    columns.back().checkedValue = core::Variant(3);
    columns.back().uncheckedValue = core::Variant(0);
    model_->SetColumns(columns);
    const QModelIndex imprimir = model_->index(2, 4);
    EXPECT_TRUE(model_->flags(imprimir) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(imprimir.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(imprimir.data().toString(), "3");

    ASSERT_TRUE(model_->setData(imprimir, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(imprimir.data().toString(), "0");
    EXPECT_EQ(imprimir.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(items_.State(), db::DataSetState::Browse);
    EXPECT_TRUE(items_.UpdatesPending());
    EXPECT_FALSE(model_->setData(imprimir, "1", Qt::EditRole)); // a check box takes check states only
}

} // namespace
} // namespace vorta::ui::testing

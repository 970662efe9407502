#pragma once

// A fresh database file per test, registered as "Data_Base", holding the items of a check:
//   ITEM(ID, MATERIAL, QUANTIDADE, CHEGADA) = (1, 'parafuso', 1234.5, 05/03/2024 00:00),
//                                             (2, 'porca', NULL, 06/03/2024 14:30),
//                                             (3, 'arruela', 0.25, NULL)
// and a query over it with cached updates and an update statement for QUANTIDADE.

#include "platform/core/TDateTime.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridColumn.h"

#include <QAbstractItemModelTester>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vorta::ui::testing {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorta-grid-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        db_ = std::make_unique<db::Database>("Data_Base", "SQLITE");
        db_->Params().Add("PATH=" + (dir_ / "suite.db").string());
        Exec("CREATE TABLE ITEM (ID NUMBER(9) PRIMARY KEY, MATERIAL VARCHAR2(40), QUANTIDADE NUMBER(12,4), "
             "CHEGADA DATE)");
        Insert(1, "parafuso", 1234.5, core::EncodeDate(2024, 3, 5));
        Insert(2, "porca", std::nullopt, core::EncodeDateTime({2024, 3, 6}, {14, 30, 0}));
        Insert(3, "arruela", 0.25, std::nullopt);

        update_.ModifySQL().SetText("update ITEM set QUANTIDADE = :QUANTIDADE where ID = :OLD_ID");
        items_.SQL().SetText("select ID, MATERIAL, QUANTIDADE, CHEGADA from ITEM order by ID");
        items_.SetCachedUpdates(true);
        items_.SetUpdateObject(&update_);
        items_.Open();
    }

    void TearDown() override {
        items_.Close();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Exec(const std::string& sql) {
        db::Query query("Data_Base");
        query.SQL().SetText(sql);
        query.ExecSQL();
    }

    void Insert(int id, const std::string& material, std::optional<double> quantidade,
                std::optional<core::TDateTime> chegada) {
        db::Query query("Data_Base");
        query.SQL().SetText("insert into ITEM values (:ID, :MATERIAL, :QUANTIDADE, :CHEGADA)");
        query.ParamByName("ID").SetAsInteger(id);
        query.ParamByName("MATERIAL").SetAsString(material);
        auto& q = query.ParamByName("QUANTIDADE");
        quantidade ? q.SetAsFloat(*quantidade) : (q.SetDataType(db::FieldType::Float), q.Clear());
        auto& c = query.ParamByName("CHEGADA");
        chegada ? c.SetAsDateTime(*chegada) : (c.SetDataType(db::FieldType::DateTime), c.Clear());
        query.ExecSQL();
    }

    // QUANTIDADE of every item as the database holds it ("<null>" for NULL).
    std::vector<std::string> StoredQuantities() {
        db::Query query("Data_Base");
        query.SQL().SetText("select QUANTIDADE from ITEM order by ID");
        query.Open();
        std::vector<std::string> values;
        for (; !query.Eof(); query.Next()) {
            values.push_back(query.Fields(0).IsNull() ? "<null>" : query.Fields(0).AsString());
        }
        return values;
    }

    // The columns of the check screens' item grids: the quantity is the only editable and focusable one.
    static std::vector<GridColumn> ItemColumns() {
        GridColumn id{.fieldName = "ID", .caption = "Material", .band = 0, .width = 50, .focusable = false};
        GridColumn material{
            .fieldName = "MATERIAL", .caption = "Nome", .band = 0, .width = 120, .focusable = false};
        GridColumn quantidade{.fieldName = "QUANTIDADE",
                              .caption = "Quantidade Conferida",
                              .band = 1,
                              .width = 80,
                              .displayFormat = ",0.0000;-,0.0000",
                              .readOnly = false,
                              .editDecimals = 4};
        GridColumn chegada{.fieldName = "CHEGADA",
                           .caption = "Chegada",
                           .band = 1,
                           .width = 70,
                           .displayFormat = "dd/mm/yyyy",
                           .focusable = false};
        return {id, material, quantidade, chegada};
    }

    std::filesystem::path dir_;
    std::unique_ptr<db::Database> db_;
    db::UpdateSQL update_;
    db::Query items_{"Data_Base"};
};

} // namespace vorta::ui::testing

#pragma once

// A fresh database file per test, registered as the alias "Data_Base" of the default session.

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vorta::db::testing {

inline std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vortadb-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir();
        path_ = (dir_ / "suite.db").string();
        db_ = std::make_unique<Database>("Data_Base", "SQLITE");
        db_->Params().Add("PATH=" + path_);
        db_->Params().Add("USER NAME=CONFERENTE");
    }
    void TearDown() override {
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Exec(const std::string& sql) {
        Query query("Data_Base");
        query.SQL().SetText(sql);
        query.ExecSQL();
    }

    // Rows of a query, each value as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        Query query("Data_Base");
        query.SQL().SetText(sql);
        query.Open();
        std::vector<std::vector<std::string>> rows;
        for (; !query.Eof(); query.Next()) {
            auto& row = rows.emplace_back();
            for (std::size_t c = 0; c < query.FieldCount(); ++c)
                row.push_back(query.Fields(c).IsNull() ? "<null>" : query.Fields(c).AsString());
        }
        return rows;
    }

    // The single value of a one-row, one-column query ("<no row>" when there is none).
    std::string Value(const std::string& sql) {
        auto rows = Rows(sql);
        return rows.empty() ? "<no row>" : rows.at(0).at(0);
    }

    // ITEM(ID, NOME, QTD) with three rows: (1, 'parafuso', 10), (2, 'porca', 20), (3, 'arruela', NULL).
    void CreateItems() {
        Exec("CREATE TABLE ITEM (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, QTD NUMBER(12,4))");
        Exec("INSERT INTO ITEM (ID, NOME, QTD) VALUES (1, 'parafuso', 10)");
        Exec("INSERT INTO ITEM (ID, NOME, QTD) VALUES (2, 'porca', 20)");
        Exec("INSERT INTO ITEM (ID, NOME, QTD) VALUES (3, 'arruela', NULL)");
    }

    std::filesystem::path dir_;
    std::string path_;
    std::unique_ptr<Database> db_;
};

} // namespace vorta::db::testing

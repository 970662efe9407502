// A batch of statements on every engine: rows of several tables in the order given, more than a server sends
// at once, and one failure anywhere undoing the whole batch while the transaction goes on.

#include "DialectSuite.h"
#include "platform/db/DatabaseError.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorta::db::dialect {
namespace {

using core::Variant;
using ::testing::HasSubstr;

class Batch : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        database_ = GetParam().freshDatabase(folder_.path());
        connection_ = OpenConnection(GetParam().driver, database_.params);
        for (const char* sql :
             {"CREATE USER VORTA_B IDENTIFIED BY x", "CREATE TABLE VORTA_B.PAI (ID NUMBER(6) PRIMARY KEY)",
              "CREATE TABLE VORTA_B.FILHO (ID NUMBER(6) PRIMARY KEY, PAI NUMBER(6) NOT NULL"
              " REFERENCES VORTA_B.PAI (ID), NOME VARCHAR2(20))"})
            connection_->prepare(sql)->execute();
        pai_ = connection_->prepare("INSERT INTO VORTA_B.PAI (ID) VALUES (:ID)");
        filho_ = connection_->prepare("INSERT INTO VORTA_B.FILHO (ID, PAI, NOME) VALUES (:ID, :PAI, :NOME)");
    }

    // Each parent followed by its two children: the children need the parent written before them.
    std::vector<BatchStep> Families(int first, int count) {
        std::vector<BatchStep> steps;
        for (int pai = first; pai < first + count; ++pai) {
            steps.push_back({pai_.get(), {Variant(pai)}});
            for (int k = 0; k < 2; ++k)
                steps.push_back({filho_.get(), {Variant(pai * 10 + k), Variant(pai), Variant(k ? "b" : "")}});
        }
        return steps;
    }

    long long Count(const std::string& sql) {
        auto query = connection_->prepare(sql);
        query->execute();
        return query->next() ? query->value(0).toInt() : -1;
    }

    testing::TempFolder folder_{"vorta-batch"};
    FreshDatabase database_;
    std::unique_ptr<DriverConnection> connection_;
    std::unique_ptr<DriverStatement> pai_, filho_;
};

TEST_P(Batch, RunsInOrderAndAFailureAnywhereUndoesTheWholeBatchOnly) {
    connection_->startTransaction();
    connection_->executeBatch(Families(1, 200)); // 600 statements
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_B.FILHO"), 400);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_B.FILHO WHERE NOME IS NULL"), 200); // '' is NULL

    // The last statement of a long batch repeats a parent: nothing of the batch stays.
    std::vector<BatchStep> failing = Families(1000, 200);
    failing.push_back({pai_.get(), {Variant(1000)}});
    try {
        connection_->executeBatch(failing);
        ADD_FAILURE() << "the repeated key was taken";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.code(), 1);
        EXPECT_THAT(error.context(), HasSubstr("INSERT INTO VORTA_B.PAI"));
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_B.PAI"), 200);

    // A child before its parent fails in the first statement; the transaction goes on and commits.
    std::vector<BatchStep> orphan = Families(2000, 1);
    std::swap(orphan[0], orphan[1]);
    EXPECT_THROW(connection_->executeBatch(orphan), DatabaseError);
    connection_->executeBatch(Families(3000, 1));
    connection_->commit();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_B.PAI"), 201);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_B.FILHO"), 402);
}

TEST_P(Batch, NeedsAnOpenTransaction) {
    try {
        connection_->executeBatch(Families(1, 1));
        ADD_FAILURE() << "a batch ran outside a transaction";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "No transaction active");
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_B.PAI"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, Batch, ::testing::ValuesIn(Engines()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vorta::db::dialect

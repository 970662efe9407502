// Result columns are typed from the statement, as the server describes them before any row is read: a NULL
// first value or no row at all leaves no column untyped.

#include "platform/db/sqlite/SqliteDriver.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace vorta::db::sqlite {
namespace {

struct TypeCase {
    const char* name;
    const char* expression; // over V (ID NUMBER(9), N NUMBER(10,2), S VARCHAR2(10), D DATE) and W, the same
    FieldType type;
};

class ResultTypes : public ::testing::TestWithParam<TypeCase> {
protected:
    static void SetUpTestSuite() {
        folder_ = new testing::TempFolder("vorta-types");
        connection_ =
            new SqliteConnection({{"PATH", (*folder_ / "types.db").string()}, {"USER NAME", "CONFERENTE"}});
        for (const char* sql : {"CREATE TABLE VORTA.V (ID NUMBER(9), N NUMBER(10,2), S VARCHAR2(10), D DATE)",
                                "CREATE TABLE W (ID NUMBER(9), N NUMBER(10,2), S VARCHAR2(10), D DATE)"})
            connection_->prepare(sql)->execute();
    }
    static void TearDownTestSuite() {
        delete connection_;
        delete folder_;
    }
    static inline testing::TempFolder* folder_ = nullptr;
    static inline SqliteConnection* connection_ = nullptr;
};

TEST_P(ResultTypes, ComeFromTheStatementWithoutAnyRow) {
    const std::string sql = std::string("SELECT ") + GetParam().expression +
                            " X FROM VORTA.V V LEFT JOIN W ON W.ID = V.ID WHERE 1 = 0";
    auto statement = connection_->prepare(sql);
    statement->execute(); // no row, or one of NULL aggregates
    ASSERT_EQ(statement->columnCount(), 1u);
    EXPECT_EQ(statement->column(0).type, GetParam().type) << sql;
}

using F = FieldType;
INSTANTIATE_TEST_SUITE_P(
    Expressions, ResultTypes,
    ::testing::Values(
        TypeCase{"plainColumn", "V.D", F::DateTime}, TypeCase{"joinedColumn", "W.S", F::String},
        TypeCase{"dateArithmetic", "V.D + 1", F::DateTime}, TypeCase{"dateDifference", "V.D - W.D", F::Float},
        TypeCase{"numberArithmetic", "V.N * 2", F::Float},
        TypeCase{"concatenation", "W.S || V.ID", F::String},
        TypeCase{"nvlOfADate", "NVL(V.D, SYSDATE)", F::DateTime},
        TypeCase{"nvlOfNull", "NVL(NULL, V.N)", F::Float},
        TypeCase{"maxKeepsTheType", "MAX(V.D)", F::DateTime}, TypeCase{"count", "COUNT(*)", F::Float},
        TypeCase{"decodeFirstResult", "DECODE(V.ID, 1, NULL, V.D)", F::DateTime},
        TypeCase{"caseWithNullFirst", "CASE WHEN V.ID = 1 THEN NULL ELSE V.S END", F::String},
        TypeCase{"searchedCaseNested", "CASE V.ID WHEN 1 THEN CASE WHEN 1 = 1 THEN TRUNC(V.D) END END",
                 F::DateTime},
        TypeCase{"toChar", "TO_CHAR(V.N, '990D00')", F::String},
        TypeCase{"toDate", "TO_DATE(V.S, 'DD/MM/YYYY')", F::DateTime},
        TypeCase{"roundOfANumber", "ROUND(V.ID)", F::Float},
        TypeCase{"truncOfADate", "TRUNC(V.D, 'MM')", F::DateTime},
        TypeCase{"scalarSubquery", "(SELECT MAX(D) FROM W)", F::DateTime},
        TypeCase{"castToText", "CAST(V.ID AS VARCHAR2(12))", F::String},
        TypeCase{"length", "LENGTH(V.S)", F::Float}, TypeCase{"bindAloneIsUntold", ":X", F::Unknown}));

// A subquery's expressions keep their types for the query around it.
TEST(ResultTypesOfSubqueries, TypeTheColumnsOfTheQueryAroundThem) {
    testing::TempFolder folder("vorta-types");
    SqliteConnection connection({{"PATH", (folder / "types.db").string()}});
    connection.prepare("CREATE TABLE T (D DATE, N NUMBER)")->execute();
    auto statement = connection.prepare("SELECT Q.A, Q.B FROM (SELECT D + 1 A, NVL(N, 0) B FROM T) Q");
    statement->execute();
    EXPECT_EQ(statement->column(0).type, FieldType::DateTime);
    EXPECT_EQ(statement->column(1).type, FieldType::Float);
}

} // namespace
} // namespace vorta::db::sqlite

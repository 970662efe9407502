// How a date keeps its tag (the value subtype) on SQLite 3.40 - what the statement translator relies on.
#include "SqlFixture.h"

namespace vorta::db::sqlite::testing {
namespace {

#define D "TO_DATE('05/03/2024', 'DD/MM/YYYY')"

// Kept: a date handed straight to the next function, through CASE, COALESCE and a scalar subquery, and by
// the functions that return one of their date arguments.
INSTANTIATE_TEST_SUITE_P(
    TagKept, ValueTable,
    ::testing::Values(ValueCase{"NestedCall", "TO_CHAR(ADD_MONTHS(" D ", 1))", "05/04/2024"},
                      ValueCase{"Nvl", "TO_CHAR(NVL(NULL, " D "))", "05/03/2024"},
                      ValueCase{"Decode", "TO_CHAR(DECODE(1, 1, " D "))", "05/03/2024"},
                      ValueCase{"GreatestOfDates", "TO_CHAR(GREATEST(" D ", 45000))", "05/03/2024"},
                      ValueCase{"TruncAndRound", "TO_CHAR(ROUND(TRUNC(" D ", 'MM'), 'YYYY'))", "01/01/2024"},
                      ValueCase{"LastDay", "TO_CHAR(LAST_DAY(" D "))", "31/03/2024"},
                      ValueCase{"Case", "TO_CHAR(CASE WHEN 1 = 1 THEN " D " END)", "05/03/2024"},
                      ValueCase{"Coalesce", "TO_CHAR(COALESCE(NULL, " D "))", "05/03/2024"},
                      ValueCase{"ScalarSubquery", "TO_CHAR((SELECT " D "))", "05/03/2024"},
                      ValueCase{"SysDate", "LENGTH(TO_CHAR(ORA_SYSDATE()))", "10"}),
    CaseName<ValueCase>);

// Lost: arithmetic, CAST, a FROM subquery or view, and a stored value. There a date reads as a number unless
// the format model says date.
INSTANTIATE_TEST_SUITE_P(
    TagLost, ValueTable,
    ::testing::Values(ValueCase{"Arithmetic", "TO_CHAR(" D " + 1)", "45357"},
                      ValueCase{"Cast", "TO_CHAR(CAST(" D " AS REAL))", "45356"},
                      ValueCase{"FromSubquery", "TO_CHAR(x) FROM (SELECT " D " x)", "45356"},
                      ValueCase{"FromSubqueryWithDateModel",
                                "TO_CHAR(x, 'DD/MM/YYYY') FROM (SELECT " D " + 1 x)", "06/03/2024"}),
    CaseName<ValueCase>);

using DateTag = SqlFixture;

TEST_F(DateTag, StoredDatesNeedTheirFormat) {
    Execute("CREATE TABLE t (d REAL)");
    Execute("INSERT INTO t VALUES (" D ")");
    EXPECT_EQ(Value("SELECT TO_CHAR(d) FROM t"), "45356");
    EXPECT_EQ(Value("SELECT TO_CHAR(d, 'DD/MM/YYYY') FROM t"), "05/03/2024");
    EXPECT_EQ(Value("SELECT TO_CHAR(TO_DATE(d)) FROM t"), "05/03/2024");
}

// The label engine's field-table statement: the layout's data statement wrapped, its columns formatted
// outside.
TEST_F(DateTag, LayoutFieldsFormatColumnsOfTheWrappedStatement) {
    const std::string statement =
        "SELECT RPAD(TRIM(TO_CHAR(\"QUANTIDADE\", '9G990', 'NLS_NUMERIC_CHARACTERS='',.''')), 6) AS X3, \r"
        " TRIM( TO_CHAR(\"DATA\" , 'DD/MM/YYYY HH24:MI')) AS X4, \r"
        " LPAD(TO_CHAR(\"QUANTIDADE\"), 4, '0') AS X5"
        "   FROM (SELECT 1234.0 QUANTIDADE, " D " + 0.5 DATA)";
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_.get(), statement.c_str(), -1, &raw, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_.get());
    const StatementPtr owned(raw);
    ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW) << sqlite3_errmsg(db_.get());
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), "1.234 ");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)), "05/03/2024 12:00");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 2)), "1234");
}

// The driver types a result column as a date by the subtype of the outermost select's value.
TEST_F(DateTag, ResultColumnCarriesTheSubtype) {
    EXPECT_EQ(RunSql(db_.get(), "SELECT " D).subtype, kOracleDateSubtype);
    EXPECT_EQ(RunSql(db_.get(), "SELECT TRUNC(" D ")").subtype, kOracleDateSubtype);
    EXPECT_EQ(RunSql(db_.get(), "SELECT TRUNC(45356.5)").subtype, 0u);
    EXPECT_EQ(RunSql(db_.get(), "SELECT x FROM (SELECT " D " x)").subtype, 0u);
}

#undef D

} // namespace
} // namespace vorta::db::sqlite::testing

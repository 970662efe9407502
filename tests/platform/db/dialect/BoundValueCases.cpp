// Values a program binds take the type Oracle gives them wherever the parameter stands: a text value that is
// both assigned to a column and compared with text, a NULL of a date or of a number that a CASE hands on,
// text written into a DATE column (read under NLS_DATE_FORMAT).

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

std::vector<std::string> Closing(std::string update) {
    return {"CREATE TABLE C (ID NUMBER, S CHAR(1), U VARCHAR2(10), D DATE, N NUMBER)",
            "INSERT INTO C VALUES (1, 'A', 'X', DATE '2024-03-01', 5)", std::move(update),
            "SELECT S, U, D, N FROM C"};
}

const DialectCase kCases[] = {
    Binding(
        {{"S", core::Variant("F"), FieldType::String}, {"U", core::Variant("FECHADOR"), FieldType::String}},
        {"textValueAssignedAndComparedWithText",
         Closing("UPDATE C SET S = :S, U = CASE WHEN :S = 'F' THEN :U ELSE NULL END WHERE ID = 1"),
         {"S\tU\tD\tN", "F\tFECHADOR\t2024-03-01 00:00:00\t5"}}),
    Binding(
        {{"S", core::Variant("P"), FieldType::String},
         {"D", core::Variant::Null(), FieldType::Date},
         {"N", core::Variant::Null(), FieldType::Float}},
        {"nullsOfADateAndANumberThroughACase",
         Closing("UPDATE C SET D = CASE WHEN :S = 'F' THEN :D ELSE NULL END, N = CASE WHEN :S = 'F' THEN :N "
                 "END"),
         {"S\tU\tD\tN", "A\tX\t\t"}}),
    Binding({{"D", core::Variant("15/12/2024 08:30"), FieldType::String}},
            {"textBoundIntoADateIsReadUnderDateFormat",
             {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY HH24:MI'",
              "CREATE TABLE C (ID NUMBER, D DATE)", "INSERT INTO C VALUES (1, :D)", "SELECT D FROM C"},
             {"D", "2024-12-15 08:30:00"}}),
    Binding({{"X", core::Variant("2.5"), FieldType::String}, {"Y", core::Variant("4"), FieldType::String}},
            {"textBoundIntoArithmeticIsANumber",
             {"SELECT 3 * :X N, -:Y + 1 M, 10 / :Y Q FROM DUAL"},
             {"N\tM\tQ", "7.5\t-3\t2.5"}}),
    Binding({{"X", core::Variant("7,25"), FieldType::String},
             {"D", core::Variant(core::TDateTime(45641)), FieldType::Date}},
            {"textBoundIntoArithmeticIsReadUnderNumericCharacters",
             {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'",
              "SELECT 3 * :X N, :X - 1 M, :D + 1 - :D E FROM DUAL"},
             {"N\tM\tE", "21.75\t6.25\t1"}}),
    // A date bound as a date stays a date in arithmetic: a date plus or minus days is a date, and the
    // days between two dates a number.
    Binding({{"D", core::Variant(core::TDateTime(45641)), FieldType::Date},
             {"N", core::Variant(2.0), FieldType::Float}},
            {"dateBoundIntoArithmeticIsADate",
             {"SELECT :D P, :D + 1 A, :D - :N B, :N + :D C, :D - (:D - 1) E, :N + 1 F FROM DUAL"},
             {"P\tA\tB\tC\tE\tF",
              "2024-12-15 00:00:00\t2024-12-16 00:00:00\t2024-12-13 00:00:00\t2024-12-17 00:00:00\t1\t3"}}),
    Binding({{"X", core::Variant("7.25"), FieldType::String}},
            {"textBoundIntoArithmeticThatIsNoNumber",
             {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'", "SELECT 3 * :X N FROM DUAL"},
             {},
             1722}),
};

VORTA_DIALECT_LAYER_CASES(BoundValue, kCases);

} // namespace
} // namespace vorta::db::dialect

// Columns declared NUMBER and DATE hold numbers and dates: what is written into them is converted as Oracle
// converts it, text under the session's NLS settings, NUMBER(p,s) rounded to its scale as a decimal, and
// refused with Oracle's code when it does not fit. PL/SQL variables follow the same rules, through the same
// decimal conversion.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

const std::string kCreate =
    "CREATE TABLE V (ID NUMBER(3), N NUMBER, Q NUMBER(10,2), I NUMBER(5), H NUMBER(6,-2), "
    "F NUMBER(4,5), D DATE)";

std::vector<std::string> Written(const std::string& values, const std::string& query) {
    return {kCreate, "INSERT INTO V (ID, N, Q, I, H, F, D) VALUES " + values, query};
}

std::vector<std::string> Under(const std::string& nls, std::vector<std::string> steps) {
    steps.insert(steps.begin(), "ALTER SESSION SET " + nls);
    return steps;
}

const std::string kResult = "CREATE TABLE R (N NUMBER, S VARCHAR2(20))";

const DialectCase kCases[] = {
    {"scaleRoundsHalfAwayFromZero",
     Written("(1, 2.675, 2.675, 123.5, 123.89, .012345, NULL)", "SELECT N, Q, I, H, F FROM V"),
     {"N\tQ\tI\tH\tF", "2.675\t2.68\t124\t100\t.01235"}},
    {"negativeValuesRoundAwayFromZero",
     Written("(1, NULL, -2.675, -0.5, -150, NULL, NULL)", "SELECT Q, I, H FROM V"),
     {"Q\tI\tH", "-2.68\t-1\t-200"}},
    {"updateRoundsToo",
     {kCreate, "INSERT INTO V (ID) VALUES (1)", "UPDATE V SET Q = 1.005, I = '7.5' WHERE ID = 1",
      "SELECT Q, I FROM V"},
     {"Q\tI", "1.01\t8"}},
    {"insertSelectRounds",
     {kCreate, "INSERT INTO V (ID, Q) SELECT 1, 0.125 FROM DUAL UNION ALL SELECT 2, '0.135' FROM DUAL",
      "SELECT ID, Q FROM V ORDER BY ID"},
     {"ID\tQ", "1\t.13", "2\t.14"}},
    {"integerDigitsPastPrecision", {kCreate, "INSERT INTO V (ID, I) VALUES (1, 123456)"}, {}, 1438},
    {"precisionWithScale", {kCreate, "INSERT INTO V (ID, Q) VALUES (1, 123456789.5)"}, {}, 1438},
    {"scaleAbovePrecision", {kCreate, "INSERT INTO V (ID, F) VALUES (1, 0.1)"}, {}, 1438},
    {"roundingThatCarriesPastPrecision", {kCreate, "INSERT INTO V (ID, I) VALUES (1, 99999.5)"}, {}, 1438},
    {"textUnderNumericCharacters",
     Under("NLS_NUMERIC_CHARACTERS = ',.'",
           {kCreate, "INSERT INTO V (ID, N) VALUES (1, '7,25')", "INSERT INTO V (ID, N) VALUES (2, '10,5')",
            "INSERT INTO V (ID, N) VALUES (3, ' -1,5 ')", "SELECT ID, N, N + 1 M FROM V ORDER BY N"}),
     {"ID\tN\tM", "3\t-1.5\t-.5", "1\t7.25\t8.25", "2\t10.5\t11.5"}},
    {"textWithTheOtherDecimal",
     Under("NLS_NUMERIC_CHARACTERS = ',.'", {kCreate, "INSERT INTO V (ID, N) VALUES (1, '12.5')"}),
     {},
     1722},
    {"textThatIsNoNumber", {kCreate, "INSERT INTO V (ID, N) VALUES (1, 'doze')"}, {}, 1722},
    {"textIntoDateUnderDateFormat",
     Under("NLS_DATE_FORMAT = 'DD/MM/YYYY'",
           {kCreate, "INSERT INTO V (ID, D) VALUES (1, '15/12/2024')", "SELECT D, D + 1 E FROM V"}),
     {"D\tE", "2024-12-15 00:00:00\t2024-12-16 00:00:00"}},
    {"textIntoDateWithTime",
     Under("NLS_DATE_FORMAT = 'YYYY-MM-DD HH24:MI'",
           {kCreate, "INSERT INTO V (ID, D) VALUES (1, '2024-12-15 08:30')", "SELECT D FROM V"}),
     {"D", "2024-12-15 08:30:00"}},
    {"dateLetterForNumber",
     Under("NLS_DATE_FORMAT = 'DD/MM/YYYY'", {kCreate, "INSERT INTO V (ID, D) VALUES (1, 'ab/12/2024')"}),
     {},
     1858},
    {"dateLiteralMismatch",
     Under("NLS_DATE_FORMAT = 'DD/MM/YYYY'", {kCreate, "INSERT INTO V (ID, D) VALUES (1, '15x12x2024')"}),
     {},
     1861},
    {"dateMonthOutOfRange",
     Under("NLS_DATE_FORMAT = 'DD/MM/YYYY'", {kCreate, "INSERT INTO V (ID, D) VALUES (1, '15/13/2024')"}),
     {},
     1843},
    {"dateFormatNotRecognized", {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/XX/YYYY'"}, {}, 1821},
    {"numericCharactersThatAreNoPair", {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',,'"}, {}, 12702},
    {"numericCharactersWithADigit", {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',0'"}, {}, 12702},
    {"dateLanguageWithoutNames", {"ALTER SESSION SET NLS_DATE_LANGUAGE = 'KLINGON'"}, {}, 12702},
    {"noSuchNlsParameter", {"ALTER SESSION SET NLS_NADA = 'x'"}, {}, 2248},
    {"toDateDayPastTheMonth", {"SELECT TO_DATE('31/11/2024', 'DD/MM/YYYY') D FROM DUAL"}, {}, 1839},
    {"toDateUnderDateFormat",
     Under("NLS_DATE_FORMAT = 'DD.MM.YYYY HH24:MI'", {"SELECT TO_DATE('15.12.2024 08:30') D FROM DUAL"}),
     {"D", "2024-12-15 08:30:00"}},
    {"dateIntoDateStaysADate",
     {kCreate, "INSERT INTO V (ID, D) VALUES (1, TO_DATE('2024-02-29 10:00', 'YYYY-MM-DD HH24:MI'))",
      "SELECT D FROM V"},
     {"D", "2024-02-29 10:00:00"}},
    {"emptyTextIsNull",
     {kCreate, "INSERT INTO V (ID, N, D) VALUES (1, '', '')",
      "SELECT COUNT(*) C FROM V WHERE N IS NULL AND D IS NULL"},
     {"C", "1"}},
    {"textComparedWithADateUnderDateFormat",
     Under(
         "NLS_DATE_FORMAT = 'DD/MM/YYYY'",
         {kCreate,
          "INSERT INTO V (ID, D) SELECT 1, DATE '2024-12-09' FROM DUAL UNION ALL SELECT 2, DATE '2024-12-10' "
          "FROM DUAL UNION ALL SELECT 3, DATE '2024-12-15' FROM DUAL UNION ALL SELECT 4, DATE '2024-12-16' "
          "FROM DUAL",
          "SELECT ID FROM V WHERE D >= '10/12/2024' AND '16/12/2024' > V.D ORDER BY ID"}),
     {"ID", "2", "3"}},
    {"numbersAndDatesConcatenatedUnderNlsSettings",
     Under("NLS_NUMERIC_CHARACTERS = ',.' NLS_DATE_FORMAT = 'DD.MM.RR'",
           {"SELECT 'x' || 7.25 S, TO_CHAR(-0.5) T, 'd' || TO_DATE('2024-12-15', 'YYYY-MM-DD') || 1 D, "
            "'d' || DATE '2024-12-15' L FROM DUAL"}),
     {"S\tT\tD\tL", "x7,25\t-,5\td15.12.241\td15.12.24"}},
    {"columnsConcatenatedUnderNumericCharacters",
     Under("NLS_NUMERIC_CHARACTERS = ',.'",
           {kCreate, "INSERT INTO V (ID, N, Q, I) VALUES (1, 0, 5, -7)",
            "INSERT INTO V (ID, N, Q, I) VALUES (2, -1000000, -0.5, 0)",
            "INSERT INTO V (ID, N, Q) VALUES (3, 2.5, 120.1)",
            "SELECT ID || ':' || N || '/' || Q || '/' || I S FROM V ORDER BY ID"}),
     {"S", "1:0/5/-7", "2:-1000000/-,5/0", "3:2,5/120,1/"}},
    {"plsqlVariableRoundsAsADecimal",
     {kResult,
      "DECLARE v NUMBER(10,2) := 1.005; w NUMBER(10,2) := 2.675; BEGIN INSERT INTO R (N) VALUES (v); "
      "INSERT INTO R (N) VALUES (w); END;",
      "SELECT N FROM R ORDER BY N"},
     {"N", "1.01", "2.68"}},
    {"plsqlVariablePastPrecision", {"DECLARE v NUMBER(3); BEGIN v := 1234; END;"}, {}, 6502},
    {"plsqlInitialValuePastPrecision", {"DECLARE v NUMBER(3) := 1234; BEGIN NULL; END;"}, {}, 6502},
    {"plsqlNumberToTextUnderNumericCharacters",
     Under("NLS_NUMERIC_CHARACTERS = ',.'",
           {kResult,
            "DECLARE s VARCHAR2(20); n NUMBER := 7.25; BEGIN s := n; INSERT INTO R (S) VALUES (s); "
            "INSERT INTO R (S) VALUES ('x' || n); END;",
            "SELECT S FROM R ORDER BY S"}),
     {"S", "7,25", "x7,25"}},
    {"plsqlTextToNumberUnderNumericCharacters",
     Under("NLS_NUMERIC_CHARACTERS = ',.'",
           {kResult, "DECLARE n NUMBER; BEGIN n := '7,25'; INSERT INTO R (N) VALUES (n * 2); END;",
            "SELECT N FROM R"}),
     {"N", "14.5"}},
    // The same in a nested block's variables, into SELECT INTO's targets, and text into a DATE variable read
    // under NLS_DATE_FORMAT.
    {"plsqlNestedBlocksAndSelectIntoConvertUnderNlsSettings",
     Under(
         "NLS_NUMERIC_CHARACTERS = ',.' NLS_DATE_FORMAT = 'DD/MM/YYYY'",
         {kResult,
          "DECLARE n NUMBER := 7.25; BEGIN DECLARE s VARCHAR2(20); d DATE; m NUMBER; BEGIN s := n; d := "
          "'15/12/2024'; INSERT INTO R VALUES (1, s || ' ' || TO_CHAR(d, 'YYYY-MM-DD')); SELECT 2.5, '0,5', "
          "'16/12/2024' INTO s, m, d FROM DUAL; INSERT INTO R VALUES (m, s || ' ' || TO_CHAR(d, "
          "'YYYY-MM-DD')); END; END;",
          "SELECT N, S FROM R ORDER BY N"}),
     {"N\tS", ".5\t2,5 2024-12-16", "1\t7,25 2024-12-15"}},
    // A parameter of another type than the variable passed for it converts its value in and out.
    {"plsqlOutParametersConvertBothWays",
     Under("NLS_NUMERIC_CHARACTERS = ',.'",
           {kResult,
            "CREATE OR REPLACE PROCEDURE PARTE(T IN OUT VARCHAR2, M OUT NUMBER) IS BEGIN M := TO_NUMBER(T) / "
            "4; "
            "T := T || '0'; END;",
            "DECLARE a NUMBER := 2.5; s VARCHAR2(20); BEGIN PARTE(a, s); INSERT INTO R VALUES (a, s); END;",
            "SELECT N, S FROM R"}),
     {"N\tS", "2.5\t,625"}},
    {"plsqlTextThatIsNoNumber", {"DECLARE n NUMBER; BEGIN n := '7,25'; END;"}, {}, 6502},
    {"plsqlDecimalSumsCompareExactly",
     {kResult,
      "DECLARE n NUMBER := 0.1 + 0.2; BEGIN IF n = 0.3 THEN INSERT INTO R (S) "
      "VALUES ('igual'); END IF; END;",
      "SELECT S FROM R"},
     {"S", "igual"}},
};

VORTA_DIALECT_CASES(ColumnConversion, kCases);

// Under DD/MM/YYYY, four rows dated 9, 10, 15 and 16 December 2024, then `statements`: a text compared with a
// DATE column is a date read under NLS_DATE_FORMAT wherever the comparison stands.
std::vector<std::string> Dated(std::vector<std::string> statements) {
    std::vector<std::string> steps = {
        "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'", kCreate,
        "INSERT INTO V (ID, D) SELECT 1, DATE '2024-12-09' FROM DUAL UNION ALL SELECT 2, DATE '2024-12-10' "
        "FROM DUAL UNION ALL SELECT 3, DATE '2024-12-15' FROM DUAL UNION ALL SELECT 4, DATE '2024-12-16' "
        "FROM DUAL"};
    steps.insert(steps.end(), statements.begin(), statements.end());
    return steps;
}

const DialectCase kComparedCases[] = {
    {"textBetween",
     Dated({"SELECT ID FROM V WHERE D BETWEEN '10/12/2024' AND '15/12/2024' OR D NOT BETWEEN '01/12/2024' "
            "AND '31/12/2024' ORDER BY ID"}),
     {"ID", "2", "3"}},
    {"textInAJoinCondition",
     Dated({"SELECT A.ID FROM V A JOIN V B ON B.ID = A.ID AND B.D < '10/12/2024' ORDER BY A.ID"}),
     {"ID", "1"}},
    {"textInHaving",
     Dated({"SELECT D FROM V GROUP BY D HAVING D > '15/12/2024'"}),
     {"D", "2024-12-16 00:00:00"}},
    {"textInACaseOfTheSelectList",
     Dated(
         {"SELECT ID, CASE WHEN D < '10/12/2024' THEN 'antes' ELSE 'depois' END S FROM V WHERE ID < 3 ORDER "
          "BY ID"}),
     {"ID\tS", "1\tantes", "2\tdepois"}},
    {"textInTheWhereOfUpdateAndDelete",
     Dated({"UPDATE V SET ID = ID + 10 WHERE D >= '15/12/2024'", "DELETE FROM V WHERE '10/12/2024' > D",
            "SELECT ID FROM V ORDER BY ID"}),
     {"ID", "2", "13", "14"}},
};

VORTA_DIALECT_CASES(TextComparedWithDates, kComparedCases);

// A value bound as text and compared with a DATE column is read under NLS_DATE_FORMAT too; one bound as a
// date stays as it is.
const DialectCase kBoundComparedCases[] = {
    Binding({{"A", core::Variant("10/12/2024"), FieldType::String},
             {"B", core::Variant(core::TDateTime(45641)), FieldType::Date}},
            {"textBoundAndDateBound",
             Dated({"SELECT ID FROM V WHERE D BETWEEN :A AND :B ORDER BY ID"}),
             {"ID", "2", "3"}}),
    Binding({{"A", core::Variant("10/12/2024"), FieldType::String}},
            {"textBoundInTheWhereOfDelete",
             Dated({"DELETE FROM V WHERE D < :A", "SELECT ID FROM V ORDER BY ID"}),
             {"ID", "2", "3", "4"}}),
    Binding({{"A", core::Variant("10x12x2024"), FieldType::String}},
            {"textBoundThatIsNoDate", Dated({"SELECT ID FROM V WHERE D = :A"}), {}, 1861}),
};

VORTA_DIALECT_LAYER_CASES(TextBoundComparedWithDates, kBoundComparedCases);

} // namespace
} // namespace vorta::db::dialect

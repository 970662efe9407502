// Numbers divide exactly, and a division by zero is an error (ORA-01476) wherever it is evaluated; MOD by
// zero gives the dividend. Text is read as a number under the session's NLS_NUMERIC_CHARACTERS.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

std::vector<std::string> WithValues(std::string statement) {
    return {"CREATE TABLE T (ID NUMBER(3), V NUMBER)", "INSERT INTO T VALUES (1, 4)",
            "INSERT INTO T VALUES (2, 0)", std::move(statement)};
}

const DialectCase kCases[] = {
    {"divisionIsExact", {"SELECT 5 / 2 A, -7 / 4 B, 1 / 8 C FROM DUAL"}, {"A\tB\tC", "2.5\t-1.75\t.125"}},
    {"byZeroLiteral", {"SELECT 1 / 0 FROM DUAL"}, {}, 1476},
    {"byZeroColumnInSelectList", WithValues("SELECT ID, 8 / V Q FROM T ORDER BY ID"), {}, 1476},
    {"byZeroInWhere", WithValues("SELECT ID FROM T WHERE 8 / V > 1"), {}, 1476},
    {"byZeroNeverEvaluated", WithValues("SELECT ID, 8 / V Q FROM T WHERE V <> 0"), {"ID\tQ", "1\t2"}},
    {"byZeroTextDivisor", {"SELECT 3 / '0' FROM DUAL"}, {}, 1476},
    {"byNullIsNull", {"SELECT 3 / NULL X FROM DUAL"}, {"X", ""}},
    {"textDivisorIsANumber", {"SELECT 3 / ' 1.5' X FROM DUAL"}, {"X", "2"}},
    {"textDivisorThatIsNoNumber", {"SELECT 3 / 'x' FROM DUAL"}, {}, 1722},
    {"textDivisorUnderNls",
     {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'", "SELECT 3 / '1,5' X, '2,5' * 2 Y FROM DUAL"},
     {"X\tY", "2\t5"}},
    {"modByZeroGivesTheDividend", {"SELECT MOD(7, 0) X FROM DUAL"}, {"X", "7"}},
    {"updateByZeroChangesNothing", WithValues("UPDATE T SET V = 100 / V"), {}, 1476},
    {"zeroDivideHandlerInPlsql",
     {"CREATE TABLE R (X VARCHAR2(20))",
      "DECLARE n NUMBER := 0; BEGIN n := 1 / n; EXCEPTION WHEN ZERO_DIVIDE THEN INSERT INTO R VALUES "
      "('zero'); END;",
      "SELECT X FROM R"},
     {"X", "zero"}},
};

VORTA_DIALECT_CASES(Arithmetic, kCases);

} // namespace
} // namespace vorta::db::dialect

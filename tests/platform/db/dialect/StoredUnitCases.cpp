// Stored functions of the connected user's own schema are called from SQL without the schema's name, as
// functions and as package members, with or without parentheses; SQL's own functions keep their names.
// Procedures give OUT and IN OUT parameters back; a function called from SQL cannot commit.

#include "DialectSuite.h"

namespace vorta::db::dialect {
namespace {

const char* const kFunction =
    "CREATE OR REPLACE FUNCTION DOBRO(N NUMBER) RETURN NUMBER IS BEGIN RETURN N * 2; END;";
const char* const kPackage = "CREATE OR REPLACE PACKAGE PKG IS FUNCTION GET_V RETURN NUMBER; END PKG;";
const char* const kBody =
    "CREATE OR REPLACE PACKAGE BODY PKG IS FUNCTION GET_V RETURN NUMBER IS BEGIN RETURN 42; END; END PKG;";

const char* const kTable = "CREATE TABLE R (N NUMBER, S VARCHAR2(20))";
const char* const kProcedureWithOut = "CREATE OR REPLACE PROCEDURE DOBRA(A IN OUT NUMBER, B OUT VARCHAR2) IS "
                                      "BEGIN A := A * 2; B := 'dobrou ' || A; END;";

const char* const kFunctionWithOut =
    "CREATE OR REPLACE FUNCTION SEGUINTE(N NUMBER, D OUT NUMBER, T IN OUT VARCHAR2) RETURN NUMBER IS BEGIN D "
    ":= NVL(D, 0) + N * 2; T := T || '+'; RETURN N + 1; END;";

// Why a unit is refused on the server (ORA-03001 when it is created).
const char* const kServerUnitRefuses = "a unit kept on the server cannot use this yet";

const DialectCase kCases[] = {
    {"ownFunctionWithoutSchema", {kFunction, "SELECT DOBRO(21) X FROM DUAL"}, {"X", "42"}},
    {"packageFunctionWithoutParentheses", {kPackage, kBody, "SELECT PKG.GET_V X FROM DUAL"}, {"X", "42"}},
    {"packageFunctionWithParentheses", {kPackage, kBody, "SELECT PKG.GET_V() + 1 X FROM DUAL"}, {"X", "43"}},
    {"inWhere",
     {kFunction, "CREATE TABLE T (N NUMBER)", "INSERT INTO T VALUES (3)", "INSERT INTO T VALUES (5)",
      "SELECT N FROM T WHERE DOBRO(N) > 8"},
     {"N", "5"}},
    {"builtinWinsOverAFunctionOfItsName",
     {"CREATE OR REPLACE FUNCTION UPPER(S VARCHAR2) RETURN VARCHAR2 IS BEGIN RETURN 'mine'; END;",
      "SELECT UPPER('a') X FROM DUAL"},
     {"X", "A"}},
    {"unknownFunction", {"SELECT NAO_EXISTE(1) FROM DUAL"}, {}, 904},
    // What a function returns is converted to its type, under the session's NLS settings.
    {"returnConvertedUnderNumericCharacters",
     {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'",
      "CREATE OR REPLACE FUNCTION TEXTO(N NUMBER) RETURN VARCHAR2 IS BEGIN RETURN N / 4; END;",
      "CREATE OR REPLACE FUNCTION NUMERO(S VARCHAR2) RETURN NUMBER IS BEGIN RETURN S; END;",
      "SELECT TEXTO(3) T, NUMERO('2,5') * 2 N FROM DUAL"},
     {"T\tN", ",75\t5"}},
    {"editionableFunction",
     {"CREATE OR REPLACE EDITIONABLE FUNCTION TRIPLO(N NUMBER) RETURN NUMBER IS\nBEGIN\n  RETURN N * "
      "3;\nEND;",
      "SELECT TRIPLO(2) X FROM DUAL"},
     {"X", "6"}},
    // OUT and IN OUT parameters write the caller's variables, from a block and from a unit.
    {"procedureWithOutParameters",
     {kTable, kProcedureWithOut,
      "DECLARE x NUMBER := 4; s VARCHAR2(20); BEGIN DOBRA(x, s); INSERT INTO R VALUES (x, s); END;",
      "SELECT N, S FROM R"},
     {"N\tS", "8\tdobrou 8"}},
    {"packageProcedureWithOutParameterCalledByAnother",
     {kTable, "CREATE OR REPLACE PACKAGE PKG_OUT IS PROCEDURE LE(P OUT NUMBER); PROCEDURE USA; END PKG_OUT;",
      "CREATE OR REPLACE PACKAGE BODY PKG_OUT IS PROCEDURE LE(P OUT NUMBER) IS BEGIN P := 7; END; PROCEDURE "
      "USA IS v NUMBER; BEGIN LE(P => v); INSERT INTO R VALUES (v, 'pacote'); END; END PKG_OUT;",
      "BEGIN PKG_OUT.USA; END;", "SELECT N, S FROM R"},
     {"N\tS", "7\tpacote"}},
    // The same from a block with a SAVEPOINT, which the server cannot run as a function of its own.
    {"outParametersInABlockWithASavepoint",
     {kTable, kProcedureWithOut,
      "DECLARE x NUMBER := 4; s VARCHAR2(20); BEGIN SAVEPOINT A; DOBRA(x, s); INSERT INTO R VALUES (x, s); "
      "END;",
      "SELECT N, S FROM R"},
     {"N\tS", "8\tdobrou 8"}},
    {"outParametersByNameInABlockWithASavepoint",
     {kTable, kProcedureWithOut,
      "DECLARE x NUMBER := 3; s VARCHAR2(20); BEGIN SAVEPOINT A; DOBRA(B => s, A => x); INSERT INTO R VALUES "
      "(x, s); END;",
      "SELECT N, S FROM R"},
     {"N\tS", "6\tdobrou 6"}},
    // Local functions declared before their body, calling each other.
    {"localFunctionsDeclaredBeforeTheirBody",
     {"CREATE OR REPLACE FUNCTION PARIDADE(N NUMBER) RETURN VARCHAR2 IS passos NUMBER := 0; v NUMBER; "
      "FUNCTION PAR(K NUMBER) RETURN NUMBER; "
      "FUNCTION IMPAR(K NUMBER) RETURN NUMBER IS r NUMBER; BEGIN IF K = 0 THEN RETURN 0; END IF; r := PAR(K "
      "- "
      "1); RETURN r; END; "
      "FUNCTION PAR(K NUMBER) RETURN NUMBER IS r NUMBER; BEGIN passos := passos + 1; IF K = 0 THEN RETURN N; "
      "END IF; r := IMPAR(K - 1); RETURN r; END; "
      "BEGIN v := PAR(N); RETURN v || '/' || passos; END;",
      "SELECT PARIDADE(4) X, PARIDADE(3) Y FROM DUAL"},
     {"X\tY", "4/3\t0/2"}},
    // A constant text of EXECUTE IMMEDIATE, its placeholders bound in order, its INTO targets converted.
    {"executeImmediateInAUnit",
     {kTable, "ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'",
      "CREATE OR REPLACE PROCEDURE GRAVA_DINAMICO(N NUMBER) IS c NUMBER; s VARCHAR2(20); BEGIN EXECUTE "
      "IMMEDIATE 'INSERT INTO R VALUES (:1, ''dinamico'')' USING N; EXECUTE IMMEDIATE 'SELECT COUNT(*), "
      "MAX(N) "
      "FROM R WHERE N >= :a AND S = :b' INTO c, s USING N, 'dinamico'; INSERT INTO R VALUES (c + "
      "SQL%ROWCOUNT, "
      "s); END;",
      "BEGIN GRAVA_DINAMICO(2.5); END;", "SELECT N, S FROM R ORDER BY N"},
     {"N\tS", "2\t2,5", "2.5\tdinamico"}},
    // What units do that the server's do not yet.
    DiffersOnServer(
        kServerUnitRefuses,
        {"rollbackToInAUnit",
         {kTable,
          "CREATE OR REPLACE PROCEDURE GRAVA_PARTE IS BEGIN INSERT INTO R VALUES (1, 'fica'); SAVEPOINT "
          "A; INSERT INTO R VALUES (2, 'sai'); ROLLBACK TO A; END;",
          "BEGIN GRAVA_PARTE; END;", "SELECT N, S FROM R"},
         {"N\tS", "1\tfica"}}),
    // A unit's own procedures and functions, calling one another and giving OUT parameters back.
    {"localFunctionsOfAUnit",
     {"CREATE OR REPLACE FUNCTION MAIS_DOBRO(N NUMBER) RETURN NUMBER IS FUNCTION DOBRO(X NUMBER) RETURN "
      "NUMBER IS BEGIN RETURN X * 2; END; FUNCTION QUADRUPLO(X NUMBER) RETURN NUMBER IS v NUMBER; BEGIN v := "
      "DOBRO(X); RETURN DOBRO(v); END; BEGIN RETURN QUADRUPLO(N); END;",
      "SELECT MAIS_DOBRO(4) X FROM DUAL"},
     {"X", "16"}},
    {"localFunctionInsideAnExpressionOfAUnit",
     {"CREATE OR REPLACE FUNCTION ONZE(N NUMBER) RETURN NUMBER IS FUNCTION DEZ(X NUMBER) RETURN NUMBER IS "
      "BEGIN RETURN X * 10; END; BEGIN RETURN DEZ(N) + N; END;",
      "SELECT ONZE(3) X FROM DUAL"},
     {"X", "33"}},
    {"localProcedureOfAPackageMember",
     {kTable, "CREATE OR REPLACE PACKAGE PKG_LOCAL IS PROCEDURE GRAVA(N NUMBER); END PKG_LOCAL;",
      "CREATE OR REPLACE PACKAGE BODY PKG_LOCAL IS PROCEDURE GRAVA(N NUMBER) IS v NUMBER := N; s "
      "VARCHAR2(20); PROCEDURE DOBRA(A IN OUT NUMBER, B OUT VARCHAR2) IS BEGIN A := A * 2; B := 'dobrou ' || "
      "A; END; BEGIN DOBRA(v, s); INSERT INTO R VALUES (v, s); END; END PKG_LOCAL;",
      "BEGIN PKG_LOCAL.GRAVA(5); END;", "SELECT N, S FROM R"},
     {"N\tS", "10\tdobrou 10"}},
    // Local routines use and write the variables of the routines that declare them, also through one
    // another, without parentheses, calling themselves and declared in an inner block.
    {"localFunctionReadingItsRoutinesParameter",
     {"CREATE OR REPLACE FUNCTION SOMA(N NUMBER) RETURN NUMBER IS FUNCTION MAIS(X NUMBER) "
      "RETURN NUMBER IS BEGIN RETURN X + N; END; BEGIN RETURN MAIS(1); END;",
      "SELECT SOMA(4) X FROM DUAL"},
     {"X", "5"}},
    {"localRoutinesWritingTheirRoutinesVariables",
     {kTable,
      "CREATE OR REPLACE PROCEDURE CONTA(N NUMBER) IS total NUMBER := 0; v NUMBER; "
      "PROCEDURE SOMA(X NUMBER) IS BEGIN total := total + X * N; END; "
      "PROCEDURE TUDO IS BEGIN SOMA(1); SOMA(2); END; "
      "FUNCTION VEZES RETURN NUMBER IS BEGIN RETURN total * N; END; "
      "FUNCTION FAT(K NUMBER) RETURN NUMBER IS f NUMBER; BEGIN IF K <= 1 THEN RETURN N; END IF; "
      "f := FAT(K - 1); RETURN K * f; END; "
      "BEGIN TUDO; INSERT INTO R VALUES (total, 'total'); v := VEZES; INSERT INTO R VALUES (v, 'vezes'); "
      "v := FAT(3); INSERT INTO R VALUES (v, 'fatorial'); DECLARE w NUMBER := 100; PROCEDURE MAIS IS BEGIN "
      "total := total + w + N; END; BEGIN MAIS; END; INSERT INTO R VALUES (total, 'bloco'); END;",
      "BEGIN CONTA(2); END;", "SELECT N, S FROM R ORDER BY N, S"},
     {"N\tS", "6\ttotal", "12\tfatorial", "12\tvezes", "108\tbloco"}},
    // A function's OUT and IN OUT parameters, by position and by name: an OUT one starts NULL. A local
    // function may write its routine's variables.
    {"functionWithOutParameters",
     {kTable, kFunctionWithOut,
      "DECLARE d NUMBER := 9; t VARCHAR2(10) := 'x'; s NUMBER; BEGIN s := SEGUINTE(3, d, t); INSERT INTO R "
      "VALUES (s, t); INSERT INTO R VALUES (d, 'dobro'); s := SEGUINTE(T => t, D => d, N => 1); INSERT INTO "
      "R VALUES (s, t); END;",
      "SELECT N, S FROM R ORDER BY N"},
     {"N\tS", "2\tx++", "4\tx+", "6\tdobro"}},
    {"packageFunctionWithOutParameterCalledByAnother",
     {"CREATE OR REPLACE PACKAGE PKG_F IS FUNCTION LE(P OUT NUMBER) RETURN NUMBER; FUNCTION USA RETURN "
      "NUMBER; END PKG_F;",
      "CREATE OR REPLACE PACKAGE BODY PKG_F IS FUNCTION LE(P OUT NUMBER) RETURN NUMBER IS BEGIN P := 7; "
      "RETURN 1; END; FUNCTION USA RETURN NUMBER IS v NUMBER; r NUMBER; BEGIN r := LE(v); RETURN v * 10 + r; "
      "END; END PKG_F;",
      "SELECT PKG_F.USA X FROM DUAL"},
     {"X", "71"}},
    {"localFunctionWritingItsRoutinesVariable",
     {"CREATE OR REPLACE FUNCTION CONTA_VEZES(N NUMBER) RETURN NUMBER IS c NUMBER := 0; v NUMBER; FUNCTION "
      "PROXIMO RETURN NUMBER IS BEGIN c := c + 1; RETURN c * N; END; BEGIN v := PROXIMO; v := PROXIMO; "
      "RETURN v + c; END;",
      "SELECT CONTA_VEZES(5) X FROM DUAL"},
     {"X", "12"}},
    // A unit's COMMIT ends the transaction of a block that calls it, never that of a query or DML.
    {"commitInsideAFunctionCalledFromSql",
     {"CREATE OR REPLACE FUNCTION GRAVA(N NUMBER) RETURN NUMBER IS BEGIN COMMIT; RETURN N; END;",
      "SELECT GRAVA(1) X FROM DUAL"},
     {},
     14552},
};

VORTA_DIALECT_CASES(StoredUnits, kCases);

} // namespace
} // namespace vorta::db::dialect

#pragma once

// Entry points of the PL/SQL runner: anonymous blocks, stored program units and stored functions called from
// SQL. Everything runs on the connection behind a PlsqlHost.
//
// The language it runs:
//   units     anonymous blocks ([<<label>>] [DECLARE ...] BEGIN ... [EXCEPTION ...] END;), CREATE [OR
//   REPLACE]
//             PROCEDURE / FUNCTION / PACKAGE / PACKAGE BODY (a package body may end with BEGIN <statements>),
//             DROP PROCEDURE / FUNCTION / PACKAGE [BODY]; local procedures and functions in any DECLARE part
//   types     NUMBER[(p[,s])], INTEGER, PLS_INTEGER..., VARCHAR2(n), CHAR(n), DATE, BOOLEAN, CLOB, x%TYPE
//             (variable or table column), t%ROWTYPE and cursor%ROWTYPE records (r.field)
//   declared  variables (CONSTANT, NOT NULL, := or DEFAULT), exceptions, PRAGMA EXCEPTION_INIT, cursors
//             with parameters; parameters IN / OUT / IN OUT with DEFAULT values
//   statements  := ; NULL; IF / ELSIF / ELSE; LOOP, WHILE, FOR i IN [REVERSE] a..b, FOR r IN (SELECT ...)
//             and FOR r IN cursor(args); EXIT / CONTINUE [label] [WHEN]; RETURN; RAISE [name];
//             RAISE_APPLICATION_ERROR(-20xxx, text); calls with positional and named (=>) arguments;
//             SELECT ... INTO (NO_DATA_FOUND, TOO_MANY_ROWS); INSERT / UPDATE / DELETE / MERGE [RETURNING
//             ... INTO]; CASE; EXECUTE IMMEDIATE [INTO] [USING]; OPEN / FETCH ... INTO / CLOSE; COMMIT;
//             ROLLBACK; SAVEPOINT; ROLLBACK TO; nested blocks; DBMS_OUTPUT.PUT_LINE
//   names     SQL%FOUND / %NOTFOUND / %ROWCOUNT, cursor%FOUND / %NOTFOUND / %ROWCOUNT / %ISOPEN, SQLCODE,
//             SQLERRM, package variables (pkg.var, schema.pkg.var; kept per connection), :binds
// Expressions and conditions are evaluated by the database (SELECT <expr> FROM DUAL) with the variables
// bound, so every SQL function and operator is available. Not supported (a syntax error naming the line):
// GOTO, FORALL / BULK COLLECT, TYPE declarations (records, collections). Inside SQL statements a name that
// is a variable is bound as a value, except in an INSERT's column list, as the target of an UPDATE's SET and
// as a column alias: unlike Oracle, a variable named like a column of the statement's tables wins over the
// column elsewhere, so give variables names no column has (p_..., v_...).

#include "platform/core/Variant.h"
#include "platform/db/sqlite/plsql/PlsqlHost.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::db::sqlite::plsql {

using BindValues = std::vector<std::pair<std::string, core::Variant>>; // name (upper case, no colon), value

// Runs an anonymous block. The block is atomic: when it fails, none of its own changes stay (what it
// committed before failing stays committed), and the error is raised as a DatabaseError with Oracle's text.
void RunBlock(PlsqlHost& host, std::string_view text, const BindValues& binds);

// Runs a block from inside a SQL statement that is running (a trigger's body): without a savepoint of its
// own, since the statement's atomicity covers it, and refusing COMMIT and ROLLBACK. A bind named "NEW.CODIGO"
// is the field CODIGO of the record :NEW (":NEW.CODIGO" in the text). On return `binds` hold the values the
// block left in them, so that a BEFORE trigger's assignments to :NEW reach the row.
void RunNestedBlock(PlsqlHost& host, std::string_view text, BindValues& binds);

// The outcome of a program unit's DDL.
struct UnitChange {
    std::string owner, name;
    UnitType type = UnitType::Procedure;
    bool dropped = false;
    // Functions the unit now declares, as SQL calls them: "OWNER.NAME" or "OWNER.PACKAGE.NAME".
    std::vector<std::string> functions;
};

// Runs CREATE [OR REPLACE] PROCEDURE | FUNCTION | PACKAGE [BODY] (the text is checked, then stored in the
// catalogue) or DROP of such a unit. Throws DatabaseError for any other text, ORA-06550 for bad syntax.
UnitChange RunUnitDdl(PlsqlHost& host, std::string_view text);

// The functions that the unit stored as owner.name declares (see UnitChange::functions); empty when the
// catalogue has no such unit or its text does not parse.
std::vector<std::string> StoredFunctions(PlsqlHost& host, const std::string& owner, const std::string& name,
                                         UnitType type);

// Tells whether a dotted name in upper case, as SQL writes it ("VORTA.PERMISSAO_EMPRESA",
// "VORTA.PKG_VORTA.GET_EMPRESA", and in the current schema "PKG_VORTA.GET_EMPRESA" or "MY_FUNC"), is a stored
// function; gives its full name when it is.
std::optional<std::string> ResolveStoredFunction(PlsqlHost& host, const std::string& dottedName);

// Runs a stored function for a SQL statement, given its full name and the argument values.
core::Variant CallStoredFunction(PlsqlHost& host, const std::string& fullName,
                                 const std::vector<core::Variant>& args);

} // namespace vorta::db::sqlite::plsql

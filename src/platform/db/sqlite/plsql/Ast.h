#pragma once

// The parsed form of PL/SQL text. A Unit owns its source and tokens; every node refers to them by token
// index, so SQL statements and expressions are sent to the database in their own words, comments and all.

#include "platform/core/Variant.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/sqlite/plsql/PlsqlHost.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorta::db::sqlite::plsql {

// A dotted name as PL/SQL writes it: {"OWNER", "PKG", "NAME"} is OWNER.PKG.NAME.
inline std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ".") + p;
    return out;
}

struct Arg;

// A run of tokens [first, last) of the unit's token list.
struct TokenRange {
    std::size_t first = 0;
    std::size_t last = 0;
};

// An expression, evaluated by the database unless its shape lets the runner read it directly.
struct Expr {
    enum class Shape {
        General, // anything else: SELECT <expr> FROM DUAL
        Literal, // 12, 'x', NULL, TRUE, -3
        Name,    // v, rec.field, pkg.var, :bind, SQL%ROWCOUNT
        Call,    // name(args) or pkg.name(args): maybe a PL/SQL function, called directly
    };
    TokenRange range;
    int line = 0;
    Shape shape = Shape::General;
    core::Variant literal;
    std::vector<std::string> name; // upper case parts; a bind variable is one part ":NAME"
    std::string attribute;         // FOUND, NOTFOUND, ROWCOUNT, ISOPEN after '%'
    std::vector<Arg> args;
    // General: the calls name(args) it makes outside its subqueries, in order. The runner makes those of a
    // block's or a unit's own functions itself, which SQL cannot reach.
    std::vector<Expr> calls;
};

struct Arg {
    std::string name; // empty for a positional argument
    Expr value;
};

// The text of one SQL statement: its ranges joined (a SELECT INTO without its INTO clause).
struct SqlText {
    std::vector<TokenRange> ranges;
    int line = 0;
};

struct DataType {
    enum class Base { Any, Number, Integer, Text, Date, Boolean, Lob, Anchored };
    Base base = Base::Number;
    int length = 0;                  // Text: maximum characters (0: none); Number: precision (0: none)
    int scale = -1;                  // Number: digits after the point (-1: none)
    std::vector<std::string> anchor; // %TYPE / %ROWTYPE: the name before the '%'
    bool rowType = false;            // %ROWTYPE
};

struct Statement;
using StatementList = std::vector<Statement>;

struct VarDecl {
    std::string name;
    DataType type;
    bool constant = false;
    bool notNull = false;
    std::optional<Expr> init;
    int line = 0;
};

struct ExceptionDecl {
    std::string name;
};

struct ExceptionInit { // PRAGMA EXCEPTION_INIT(name, -20001)
    std::string name;
    int code = 0;
    int line = 0;
};

enum class ParamMode { In, Out, InOut };

struct Param {
    std::string name;
    ParamMode mode = ParamMode::In;
    DataType type;
    std::optional<Expr> defaultValue;
};

struct CursorDecl {
    std::string name;
    std::vector<Param> params;
    SqlText query;
};

struct Block;

struct Subprogram {
    std::string name;
    bool isFunction = false;
    std::vector<Param> params;
    std::optional<DataType> returnType;
    std::shared_ptr<const Block>
        body; // null for a declaration without body (in a package, a forward declaration)
    int line = 0;
};

using Declaration =
    std::variant<VarDecl, ExceptionDecl, ExceptionInit, CursorDecl, std::shared_ptr<const Subprogram>>;

struct Handler {
    std::vector<std::vector<std::string>> names; // dotted exception names
    bool others = false;
    StatementList body;
};

struct Block {
    std::vector<Declaration> declarations;
    StatementList body;
    std::vector<Handler> handlers;
    int line = 0;
};

// Assignment and INTO targets: v, rec.field, pkg.var, schema.pkg.var, :bind.
struct Target {
    std::vector<std::string> name;
    int line = 0;
};

struct NullStmt {};
struct AssignStmt {
    Target target;
    Expr value;
};
struct IfStmt {
    std::vector<std::pair<Expr, StatementList>> branches;
    std::optional<StatementList> otherwise;
};
struct CaseStmt {                 // CASE [selector] WHEN ... THEN ... [ELSE ...] END CASE
    std::optional<Expr> selector; // none: each WHEN holds a condition
    IfStmt choices;               // the WHEN values or conditions, in order
};
struct LoopStmt { // LOOP, WHILE cond LOOP
    std::string label;
    std::optional<Expr> whileCondition;
    StatementList body;
};
struct ForRangeStmt {
    std::string label;
    std::string variable;
    bool reverse = false;
    Expr low, high;
    StatementList body;
};
struct ForCursorStmt {
    std::string label;
    std::string record;
    std::optional<SqlText> query; // FOR r IN (SELECT ...)
    std::string cursor;           // FOR r IN c(args)
    std::vector<Arg> args;
    StatementList body;
};
struct ExitStmt {
    bool isContinue = false;
    std::string label;
    std::optional<Expr> when;
};
struct ReturnStmt {
    std::optional<Expr> value;
};
struct RaiseStmt {
    std::vector<std::string> name; // empty: re-raise the exception being handled
};
struct CallStmt {
    std::vector<std::string> name;
    std::vector<Arg> args;
};
struct SqlStmt {                       // INSERT, UPDATE, DELETE, MERGE, LOCK, SAVEPOINT, ROLLBACK TO
    SqlText text;                      // with its RETURNING expressions, without their INTO
    std::vector<Target> returningInto; // RETURNING ... INTO targets
};
struct SelectIntoStmt {
    SqlText query;
    std::vector<Target> targets;
};
struct ExecuteImmediateStmt { // EXECUTE IMMEDIATE text [INTO targets] [USING [IN] value, ...]
    Expr text;
    std::vector<Target> targets;
    std::vector<Expr> values;
};
struct CommitStmt {};
struct RollbackStmt {};
struct BlockStmt {
    std::shared_ptr<const Block> block;
};
struct OpenStmt {
    std::string cursor;
    std::vector<Arg> args;
};
struct FetchStmt {
    std::string cursor;
    std::vector<Target> targets;
};
struct CloseStmt {
    std::string cursor;
};

using StatementNode =
    std::variant<NullStmt, AssignStmt, IfStmt, CaseStmt, LoopStmt, ForRangeStmt, ForCursorStmt, ExitStmt,
                 ReturnStmt, RaiseStmt, CallStmt, SqlStmt, SelectIntoStmt, ExecuteImmediateStmt, CommitStmt,
                 RollbackStmt, BlockStmt, OpenStmt, FetchStmt, CloseStmt>;

struct Statement {
    int line = 0;
    StatementNode node;
};

// A parsed text: an anonymous block or one CREATE statement.
struct Unit {
    std::string source;
    std::vector<SqlToken> tokens; // views into source

    enum class Kind { AnonymousBlock, Procedure, Function, Package, PackageBody };
    Kind kind = Kind::AnonymousBlock;
    std::string owner; // empty when the CREATE statement named no schema
    std::string name;

    std::shared_ptr<const Block> block;           // anonymous block
    std::shared_ptr<const Subprogram> subprogram; // procedure or function
    std::vector<Declaration> declarations;        // package or package body
    std::optional<StatementList> initialization;  // package body's BEGIN part
};

} // namespace vorta::db::sqlite::plsql

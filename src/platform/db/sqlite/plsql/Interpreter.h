#pragma once

// Runs parsed PL/SQL against a PlsqlHost. One Interpreter serves one top-level call (a block, or a stored
// function called from SQL); the connection's lasting state lives in its PlsqlSession.

#include "platform/db/sqlite/plsql/Parser.h"
#include "platform/db/sqlite/plsql/Plsql.h"
#include "platform/db/sqlite/plsql/Runtime.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorta::db::sqlite::plsql {

// A SQL text with the block's values in place of its names: ":V1", ":V2"... stand for values[0], values[1]...
struct BoundSql {
    std::string text;
    std::vector<core::Variant> values;
};

// Parsed units, shared by every connection of the process, by text.
std::shared_ptr<const Unit> CompiledUnit(const std::string& createText);
std::shared_ptr<const Unit> CompiledBlock(std::string_view text);

class Interpreter {
public:
    explicit Interpreter(PlsqlHost& host);

    void runBlock(const Unit& unit, const BindValues& binds);
    void runNested(const Unit& unit, BindValues& binds);
    core::Variant callFunction(const std::string& fullName, const std::vector<core::Variant>& args);

    // The unit of the catalogue, compiled; null when there is none.
    std::shared_ptr<const Unit> unit(const std::string& owner, const std::string& name, UnitType type);

private:
    enum class Flow { Normal, Exit, Continue, Return };

    struct Slot {
        Variable* variable = nullptr;
        int field = -1; // a record's field, or -1 for the variable itself
    };
    struct NameValue {
        core::Variant value;
        bool boolean = false;
    };
    struct Callable {
        const Subprogram* subprogram = nullptr;
        const Unit* unit = nullptr;
        Scope* declScope = nullptr;
        std::shared_ptr<const Unit> keepUnit; // stand-alone units
        std::unique_ptr<Scope> ownRoot;       // their outermost scope
    };
    struct Handling {
        std::exception_ptr error;
        int sqlCode = 0;
        std::string sqlErrm;
    };

    PackageInstance* package(const std::string& owner, const std::string& name);
    void checkCalls(const Block& block, Scope& root);

    void declare(const std::vector<Declaration>& declarations, Scope& scope);
    Variable makeVariable(const DataType& type, Scope& scope, int line);
    std::vector<ColumnInfo> describe(const std::string& sql, int line, const std::string& what);

    Variable* lookupVariable(const std::string& name, Scope& scope);
    std::optional<Slot> findSlot(const std::vector<std::string>& name, Scope& scope);
    std::optional<NameValue> readName(const std::vector<std::string>& name, const std::string& attribute,
                                      Scope& scope);
    CursorState* findCursor(const std::string& name, Scope& scope);
    // The cursor a statement at `line` names: PLS-00201 when none is declared, ORA-01001 when `mustBeOpen`
    // and it is closed.
    CursorState& declaredCursor(const std::string& name, int line, Scope& scope, bool mustBeOpen);
    ExceptionInfo* findException(const std::vector<std::string>& name, Scope& scope);
    std::optional<std::string> qualifyFunction(const std::string& name, Scope& scope);
    // The scope nearest to `scope` that declares a function `name`; null when none does.
    Scope* functionScope(const std::string& name, Scope& scope);
    // The call of `calls` at token `at` when `name` is a function of a block or a unit (not of a package,
    // which SQL reaches by its full name); null otherwise.
    const Expr* localCall(const std::vector<Expr>* calls, std::size_t at, const std::string& name,
                          Scope& scope);

    // `calls`: those of an expression's calls (Expr::calls) that are of a block's or a unit's own functions
    // are made here, their values bound in their places.
    BoundSql buildSql(const std::vector<TokenRange>& ranges, Scope& scope,
                      const std::vector<Expr>* calls = nullptr);
    core::Variant query1(const BoundSql& sql);
    void readRows(const BoundSql& sql, std::vector<std::string>& columns,
                  std::vector<std::vector<core::Variant>>& rows);

    core::Variant eval(const Expr& e, Scope& scope);
    core::Variant callInExpression(const Callable& callable, const Expr& e, Scope& scope);
    core::Variant evalAs(const Expr& e, Scope& scope, const DataType& type);
    std::optional<bool> evalBoolean(const Expr& e, Scope& scope);
    bool condition(const Expr& e, Scope& scope);

    // A value converted to a variable's type under the connection's NLS settings.
    core::Variant coerce(const core::Variant& value, const DataType& type) const;

    Slot targetSlot(const Target& target, Scope& scope);
    void assign(const Slot& slot, const core::Variant& value);
    void assignRow(const std::vector<Target>& targets, const std::vector<core::Variant>& row, Scope& scope);

    Flow execList(const StatementList& list, Scope& scope);
    Flow execBlock(const Block& block, Scope& scope);
    // Runs the unit's block in `root`, the unit's outermost scope, with the binds declared in it; EXIT or
    // CONTINUE outside a loop is PLS-00376.
    void execUnit(const Unit& unit, Scope& root, const BindValues& binds);
    const Handler* findHandler(const Block& block, const DatabaseError& e, Scope& scope);
    bool loopGoesOn(Flow& flow, const std::string& label);
    void openCursor(CursorState& cursor, const std::vector<Arg>& args, Scope& caller, int line);
    void endTransaction(bool commit);
    void beforeWrite();
    bool builtin(const CallStmt& s, Scope& scope, int line);

    Flow run(const NullStmt&, const Statement&, Scope&);
    Flow run(const AssignStmt& s, const Statement&, Scope& scope);
    Flow run(const IfStmt& s, const Statement&, Scope& scope);
    Flow run(const CaseStmt& s, const Statement&, Scope& scope);
    Flow run(const ExecuteImmediateStmt& s, const Statement&, Scope& scope);
    void fetchInto(DriverStatement& query, const std::vector<Target>& targets, Scope& scope);
    Flow run(const LoopStmt& s, const Statement&, Scope& scope);
    Flow run(const ForRangeStmt& s, const Statement&, Scope& scope);
    Flow run(const ForCursorStmt& s, const Statement& st, Scope& scope);
    Flow run(const ExitStmt& s, const Statement&, Scope& scope);
    Flow run(const ReturnStmt& s, const Statement&, Scope& scope);
    Flow run(const RaiseStmt& s, const Statement& st, Scope& scope);
    Flow run(const CallStmt& s, const Statement& st, Scope& scope);
    Flow run(const SqlStmt& s, const Statement&, Scope& scope);
    Flow run(const SelectIntoStmt& s, const Statement&, Scope& scope);
    Flow run(const CommitStmt&, const Statement&, Scope&);
    Flow run(const RollbackStmt&, const Statement&, Scope&);
    Flow run(const BlockStmt& s, const Statement&, Scope& scope);
    Flow run(const OpenStmt& s, const Statement& st, Scope& scope);
    Flow run(const FetchStmt& s, const Statement& st, Scope& scope);
    Flow run(const CloseStmt& s, const Statement& st, Scope& scope);

    std::optional<Callable> findCallable(const std::vector<std::string>& name, Scope& scope,
                                         const std::vector<Arg>* args, std::size_t valueCount,
                                         bool wantFunction, int line);
    std::optional<Callable> pick(const std::multimap<std::string, SubprogramEntry>& entries,
                                 const std::string& name, const std::vector<Arg>* args,
                                 std::size_t valueCount, Scope* declScope, PackageInstance* package,
                                 int line);
    core::Variant invoke(const Callable& callable, const std::vector<Arg>* args,
                         const std::vector<core::Variant>* values, Scope& caller, int line);

    PlsqlHost& host_;
    SessionState& state_;
    std::optional<bool> sqlFound_; // SQL%FOUND of the last statement; unknown before the first
    long long sqlRowCount_ = 0;
    std::vector<Handling> handling_; // exceptions being handled, innermost last
    std::vector<const DataType*> returnTypes_;
    std::string flowLabel_; // the label an EXIT or CONTINUE names
    core::Variant returnValue_;
    int line_ = 0; // of the statement being run, for errors found while running it
};

} // namespace vorta::db::sqlite::plsql

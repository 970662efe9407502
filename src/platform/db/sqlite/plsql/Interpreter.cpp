/*
 * Runs parsed PL/SQL units against the host database, with per-session state kept in the host
 * session's state object. runBlock and runNested give a unit its outermost Scope. execUnit then
 * declares the bind variables and checks the unit's calls, and execBlock works through
 * declarations, statements and exception handlers. Each statement goes to a run overload that
 * returns a Flow telling the enclosing loop or caller to go on, exit, continue or return.
 * Literals, names and direct PL/SQL calls are evaluated here; any other expression is rewritten by
 * buildSql into SQL text with :Vn placeholders and evaluated by the database. Stored procedures,
 * functions and packages are loaded lazily through unit() and package(), resolved by findCallable
 * and pick, and run by invoke in a frame chained to the scope that declared them.
 */
#include "platform/db/sqlite/plsql/Interpreter.h"

#include "platform/db/LruCache.h"
#include "platform/db/sqlite/functions/FunctionSupport.h"
#include "platform/db/sqlite/functions/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <type_traits>

namespace vorta::db::sqlite::plsql {
namespace {

// invoke refuses a call once 200 calls are already nested, raising ORA-06500, so unbounded
// recursion in PL/SQL ends as an ordinary error.
constexpr int kMaxCallDepth = 200;
// SQL run from inside SQL (a trigger's body, a stored function called by a query) nests as deep as this, as
// Oracle's recursive SQL levels do.
constexpr int kMaxRecursiveSqlLevels = 50;

// One exception PL/SQL knows without a declaration: the name a handler or RAISE writes, the error
// code a DatabaseError carries for it, and the message raised.
struct Predefined {
    const char* name;
    int code;
    const char* message;
};

constexpr Predefined kPredefined[] = {
    {"NO_DATA_FOUND", 1403, "ORA-01403: no data found"},
    {"TOO_MANY_ROWS", 1422, "ORA-01422: exact fetch returns more than requested number of rows"},
    {"DUP_VAL_ON_INDEX", 1, "ORA-00001: unique constraint violated"},
    {"ZERO_DIVIDE", 1476, "ORA-01476: divisor is equal to zero"},
    {"CASE_NOT_FOUND", 6592, "ORA-06592: CASE not found while executing CASE statement"},
    {"VALUE_ERROR", 6502, "ORA-06502: PL/SQL: numeric or value error"},
    {"INVALID_NUMBER", 1722, "ORA-01722: invalid number"},
    {"INVALID_CURSOR", 1001, "ORA-01001: invalid cursor"},
    {"CURSOR_ALREADY_OPEN", 6511, "ORA-06511: PL/SQL: cursor already open"},
    {"PROGRAM_ERROR", 6501, "ORA-06501: PL/SQL: program error"},
    {"STORAGE_ERROR", 6500, "ORA-06500: PL/SQL: storage error"},
    {"TIMEOUT_ON_RESOURCE", 51, "ORA-00051: timeout occurred while waiting for a resource"},
};

// Accepts a bare name or one qualified by STANDARD only: {"ZERO_DIVIDE"} and
// {"STANDARD","ZERO_DIVIDE"} both find code 1476, while {"PKG","ZERO_DIVIDE"} or any three-part
// name finds nothing.
const Predefined* FindPredefined(const std::vector<std::string>& name) {
    if (name.size() > 2 || (name.size() == 2 && name.front() != "STANDARD"))
        return nullptr;
    for (const auto& p : kPredefined)
        if (name.back() == p.name)
            return &p;
    return nullptr;
}

// Every caller in this file passes a name present in kPredefined (CASE_NOT_FOUND, NO_DATA_FOUND,
// TOO_MANY_ROWS), so the lookup always finds an entry.
[[noreturn]] void RaisePredefined(const std::string& name) {
    const Predefined* p = FindPredefined({name});
    throw PlsqlError(p->message, p->code);
}

// Compile-time errors found while running: ORA-06550 with the PLS line, as Oracle reports them.
[[noreturn]] void CompileError(int line, const std::string& pls) {
    throw PlsqlError("ORA-06550: line " + std::to_string(line) + ":\n" + pls, 6550);
}

[[noreturn]] void ValueError(const std::string& detail) {
    throw PlsqlError("ORA-06502: PL/SQL: numeric or value error: " + detail, 6502);
}

[[noreturn]] void NumericOverflow() {
    throw PlsqlError("ORA-01426: numeric overflow", 1426);
}

// One level more of SQL run from inside SQL while it lives; ORA-00036 past Oracle's limit.
class RecursiveSql {
public:
    // The limit is checked before the increment, so a refused level leaves the counter as it was;
    // because the constructor throws, the destructor never runs for it and cannot decrement
    // wrongly.
    explicit RecursiveSql(int& level) : level_(level) {
        if (level_ >= kMaxRecursiveSqlLevels)
            throw PlsqlError("ORA-00036: maximum number of recursive SQL levels (" +
                                 std::to_string(kMaxRecursiveSqlLevels) + ") exceeded",
                             36);
        ++level_;
    }
    ~RecursiveSql() { --level_; }
    RecursiveSql(const RecursiveSql&) = delete;
    RecursiveSql& operator=(const RecursiveSql&) = delete;

private:
    int& level_;
};

// Package instances are keyed "OWNER.NAME"; unit() appends the unit type to the same form.
std::string Key(const std::string& owner, const std::string& name) {
    return owner + "." + name;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is two bytes but one code
// point, which is what VARCHAR2(n) lengths are checked against in Coerce.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The number a value stands for, text read under the session's numeric characters.
ora::Decimal NumberOf(const core::Variant& v, const ora::NumericCharacters& characters) {
    // Text is parsed with the session's decimal and group characters; a parse failure becomes
    // ORA-06502 rather than the library's own error.
    if (v.isText()) {
        try {
            return ora::ParseNumber(v.toString(), characters);
        } catch (const ora::OracleError&) {
            ValueError("character to number conversion error");
        }
    }
    // TRUE and FALSE count as 1 and 0 when used as numbers.
    if (v.type() == core::VarType::Boolean)
        return ora::Decimal::FromInteger(v.toBool() ? 1 : 0);
    if (v.isInteger())
        return ora::Decimal::FromInteger(v.toInt64());
    // A date converts through its serial day value; NaN or infinity, from a date or a double, is
    // ORA-01426.
    const double d = v.type() == core::VarType::Date ? v.toDateTime().value : v.toDouble();
    if (!std::isfinite(d))
        NumericOverflow();
    return ora::Decimal::FromDouble(d);
}

// Whole numbers that fit come back as 64-bit integers and others as doubles: 3.0 becomes the
// integer 3, 2.5 stays a double.
core::Variant NumberValue(const ora::Decimal& number) {
    if (const auto whole = number.ToInteger())
        return core::Variant(static_cast<long long>(*whole));
    return core::Variant(number.ToDouble());
}

core::Variant ToNumber(const core::Variant& v, const ora::NumericCharacters& characters) {
    return NumberValue(NumberOf(v, characters));
}

// A value converted to a variable's type as Oracle converts it on assignment: numbers and text under the
// session's NLS_NUMERIC_CHARACTERS, NUMBER(p,s) rounded to its scale as a decimal (ORA-06502 past its
// precision), integers rounded (ORA-01426 past 64 bits).
core::Variant Coerce(const core::Variant& v, const DataType& type, const ora::NumericCharacters& characters) {
    // Empty text counts as NULL, as in Oracle, so assigning '' to any type yields NULL before the
    // type is looked at.
    if (v.isEmptyOrNull() || (v.isText() && v.toString().empty()))
        return core::Variant::Null();
    switch (type.base) {
    case DataType::Base::Any:
    case DataType::Base::Lob:
    case DataType::Base::Anchored:
        return v;
    // The value is rounded to a whole number first; ToInteger yields nothing when it does not fit
    // 64 bits, which raises ORA-01426.
    case DataType::Base::Integer: {
        const auto whole = NumberOf(v, characters).Rounded(0).ToInteger();
        if (!whole)
            NumericOverflow();
        return core::Variant(static_cast<long long>(*whole));
    }
    // For NUMBER(5,2), 123.456 rounds to 123.46; a nonzero result whose point position passes
    // precision minus scale (3 here) fails with ORA-06502. Without a scale the number is kept
    // unrounded.
    case DataType::Base::Number: {
        ora::Decimal n = NumberOf(v, characters);
        if (type.scale != -1) {
            n = n.Rounded(type.scale);
            if (type.length > 0 && !n.IsZero() && n.point > type.length - type.scale)
                ValueError("number precision too large");
        }
        return NumberValue(n);
    }
    // Numbers are written in the session's numeric format before the length check; a BOOLEAN has
    // no text form and fails as a too-small buffer.
    case DataType::Base::Text: {
        std::string text;
        if (v.isNumeric())
            text = ora::NumberText(NumberOf(v, characters), characters);
        else if (v.type() == core::VarType::Boolean)
            ValueError("character string buffer too small");
        else
            text = v.toString();
        if (type.length > 0 && CodePoints(text) > static_cast<std::size_t>(type.length))
            ValueError("character string buffer too small");
        return core::Variant(std::move(text));
    }
    // A number is read as a serial day value; text goes through the Variant's own date conversion,
    // whose failure becomes ORA-01858.
    case DataType::Base::Date:
        if (v.type() == core::VarType::Date)
            return v;
        if (v.isNumeric())
            return core::Variant(core::TDateTime(v.toDouble()));
        try {
            return core::Variant(v.toDateTime());
        } catch (const core::VariantConversionError&) {
            throw PlsqlError("ORA-01858: a non-numeric character was found where a numeric was expected",
                             1858);
        }
    // Any nonzero number is TRUE and zero is FALSE; text never converts.
    case DataType::Base::Boolean:
        if (v.type() == core::VarType::Boolean)
            return v;
        if (v.isNumeric())
            return core::Variant(v.toDouble() != 0);
        ValueError("character to boolean conversion error");
    }
    return v;
}

DataType TypeOfBase(DataType::Base base) {
    DataType t;
    t.base = base;
    return t;
}

DataType TextType() {
    return TypeOfBase(DataType::Base::Text);
}

// Maps a described column's field type to a PL/SQL type for %TYPE; unlisted field types become
// Any, which Coerce passes through unchanged.
DataType TypeOfField(FieldType type) {
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return TypeOfBase(DataType::Base::Text);
    case FieldType::Integer:
        return TypeOfBase(DataType::Base::Integer);
    case FieldType::Float:
        return TypeOfBase(DataType::Base::Number);
    case FieldType::Date:
    case FieldType::DateTime:
        return TypeOfBase(DataType::Base::Date);
    case FieldType::Boolean:
        return TypeOfBase(DataType::Base::Boolean);
    default:
        return TypeOfBase(DataType::Base::Any);
    }
}

// buildSql names its placeholders V1, V2, ... in the order of sql.values, so each statement
// parameter named Vk binds values[k-1]: a statement whose parameters are V2 and V1 binds values[1]
// then values[0]. Any other name, V0, or a number past the values is ORA-01008.
void BindAll(DriverStatement& statement, const BoundSql& sql) {
    const auto& names = statement.parameterNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        std::size_t k = 0;
        if (name.size() < 2 || name.front() != 'V' ||
            std::from_chars(name.data() + 1, name.data() + name.size(), k).ec != std::errc{} || k == 0 ||
            k > sql.values.size())
            throw PlsqlError("ORA-01008: not all variables bound", 1008);
        statement.bind(i, sql.values[k - 1]);
    }
}

// Kept in step with builtin(): these names are accepted by checkCalls even though no unit declares
// them. A leading SYS. is dropped, so SYS.DBMS_OUTPUT.PUT_LINE counts too.
bool IsBuiltinCall(const std::vector<std::string>& name) {
    std::string joined = Joined(name);
    if (joined.rfind("SYS.", 0) == 0)
        joined.erase(0, 4);
    return joined == "RAISE_APPLICATION_ERROR" || joined == "DBMS_OUTPUT.PUT_LINE" ||
           joined == "DBMS_OUTPUT.ENABLE" || joined == "DBMS_OUTPUT.DISABLE" ||
           joined == "DBMS_SESSION.SET_NLS";
}

} // namespace

// ---- construction and top level

Interpreter::Interpreter(PlsqlHost& host) : host_(host), state_(host.session().state()) {}

namespace {

// The block's outermost scope: a bind "NEW.CODIGO" is the field CODIGO of the record :NEW.
void DeclareBinds(Scope& root, const BindValues& binds) {
    // Each bind becomes a variable named with a leading colon; an empty value enters as NULL.
    // Binds NEW.A and NEW.B both land in one record ":NEW" with fields A and B in their order,
    // while a plain bind X sets ":X" itself.
    for (const auto& [name, value] : binds) {
        const core::Variant v = value.isEmpty() ? core::Variant::Null() : value;
        const auto dot = name.find('.');
        Variable& var = root.variables[":" + name.substr(0, dot)];
        var.type.base = DataType::Base::Any;
        if (dot == std::string::npos) {
            var.value = v;
            continue;
        }
        var.isRecord = true;
        var.fieldNames.push_back(name.substr(dot + 1));
        var.fieldValues.push_back(v);
    }
}

// Copies the variables back into the caller's binds after the unit ran, so assignments to :X or
// :NEW.A are seen outside. A record field looked up by name takes the value of the last field with
// that name.
void ReadBinds(Scope& root, BindValues& binds) {
    for (auto& [name, value] : binds) {
        const auto dot = name.find('.');
        const Variable& var = root.variables.at(":" + name.substr(0, dot));
        if (dot == std::string::npos) {
            value = var.value;
            continue;
        }
        const std::string field = name.substr(dot + 1);
        for (std::size_t i = 0; i < var.fieldNames.size(); ++i)
            if (var.fieldNames[i] == field)
                value = var.fieldValues[i];
    }
}

} // namespace

// Runs a unit as SQL run from inside SQL (such as a trigger body) one recursive level deeper, with
// no savepoint of its own, then hands bind values back.
void Interpreter::runNested(const Unit& unit, BindValues& binds) {
    const RecursiveSql level(state_.sqlCallDepth);
    Scope root(nullptr, &unit);
    execUnit(unit, root, binds);
    ReadBinds(root, binds);
}

// Calls are checked before any statement runs, so a missing procedure fails the whole unit up
// front. An EXIT or CONTINUE that reached the top without a loop consuming it is reported as a
// compile error only after the block ran.
void Interpreter::execUnit(const Unit& unit, Scope& root, const BindValues& binds) {
    root.schema = host_.currentSchema();
    DeclareBinds(root, binds);
    checkCalls(*unit.block, root);
    const Flow flow = execBlock(*unit.block, root);
    if (flow == Flow::Exit || flow == Flow::Continue)
        CompileError(unit.block->line,
                     "PLS-00376: illegal EXIT/CONTINUE statement; it must appear inside a loop");
}

// Top-level entry: each nesting depth gets its own savepoint name (PLSQL_BLOCK_0 for the
// outermost), so a failing nested block undoes only its own changes.
void Interpreter::runBlock(const Unit& unit, const BindValues& binds) {
    auto& depth = state_.blockDepth;
    const std::string savepoint = "PLSQL_BLOCK_" + std::to_string(depth);
    // Only the outermost block forgets the catalogue of source keys and the cached "not found"
    // entries (null units), so a unit created by another connection is looked up afresh; parsed
    // units are kept.
    if (depth == 0) {
        // Units another connection created since the last block must be found.
        state_.catalogue.reset();
        state_.catalogueRead = false;
        for (auto it = state_.units.begin(); it != state_.units.end();)
            it = it->second ? std::next(it) : state_.units.erase(it);
    }
    ++depth;
    // The block's savepoint is taken before its first change (beforeWrite): a block that changes nothing
    // never waits for the writer lock that another connection's transaction holds.
    struct Guard {
        int& depth;
        SessionState::BlockSavepoint& current;
        SessionState::BlockSavepoint outer;
        ~Guard() {
            --depth;
            current = outer;
        }
    } guard{depth, state_.savepoint, state_.savepoint};
    // The guard captured the enclosing block's savepoint before this line replaces it, and
    // restores it on every exit, normal or thrown.
    state_.savepoint = {savepoint, false};
    // A DatabaseError rolls back to the savepoint and rethrows; other exception types pass without
    // the rollback. If no change was made, no savepoint exists and nothing is rolled back or
    // released.
    try {
        Scope root(nullptr, &unit);
        execUnit(unit, root, binds);
        if (state_.savepoint.taken)
            host_.releaseSavepoint(savepoint);
    } catch (const DatabaseError&) {
        try {
            if (state_.savepoint.taken) {
                host_.rollbackToSavepoint(savepoint);
                host_.releaseSavepoint(savepoint);
            }
        } catch (const DatabaseError&) {
            // The block's own error is the one to report.
        }
        // A failure of the rollback itself is swallowed above so that this rethrow reports the
        // block's own error.
        throw;
    }
}

// Takes the current block's savepoint the first time something is about to change; later writes
// find it taken. An empty name means no block set one, and nothing is done.
void Interpreter::beforeWrite() {
    auto& savepoint = state_.savepoint;
    if (!savepoint.name.empty() && !savepoint.taken) {
        host_.savepoint(savepoint.name);
        savepoint.taken = true;
    }
}

void Interpreter::checkCalls(const Block& block, Scope& root) {
    // As Oracle compiles a block before running it, a call of a unit that does not exist fails before any of
    // the block's statements ran.
    std::set<std::string> local;
    // WalkBlock visits the block's statements and fills local with names it gathers; only CALL
    // statements are checked here, calls inside expressions are resolved when evaluated.
    std::vector<const Statement*> calls;
    WalkBlock(
        block,
        [&](const Statement& s) {
            if (std::holds_alternative<CallStmt>(s.node))
                calls.push_back(&s);
        },
        local);
    for (const Statement* s : calls) {
        const auto& call = std::get<CallStmt>(s->node);
        // A one-part name found in local or a builtin needs no lookup.
        if ((call.name.size() == 1 && local.count(call.name.front())) || IsBuiltinCall(call.name))
            continue;
        // A hosted procedure is accepted only when no PL/SQL unit claims the name, matching the
        // order run(CallStmt) tries them in.
        auto callable = findCallable(call.name, root, &call.args, 0, false, s->line);
        if (!callable && host_.hostsProcedure(call.name))
            continue;
        if (!callable)
            CompileError(s->line, "PLS-00201: identifier '" + Joined(call.name) + "' must be declared");
        if (callable->subprogram->isFunction)
            CompileError(s->line, "PLS-00221: '" + callable->subprogram->name +
                                      "' is not a procedure or is undefined");
    }
}

// Splits "OWNER.PKG.FN" at each dot into its parts; a name without a dot becomes one part.
core::Variant Interpreter::callFunction(const std::string& fullName, const std::vector<core::Variant>& args) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const auto dot = fullName.find('.', from);
        parts.push_back(fullName.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    // A fresh root scope whose schema is the name's first part, so a two-part OWNER.FN is looked
    // up in schema OWNER.
    Scope root;
    root.schema = parts.front();
    auto callable = findCallable(parts, root, nullptr, args.size(), true, 0);
    if (!callable || !callable->subprogram->isFunction)
        throw PlsqlError("ORA-06508: PL/SQL: could not find program unit being called: \"" + fullName + "\"",
                         6508);
    // The recursive SQL level is counted only once the function is found, because a function
    // called from SQL runs one level deeper than its caller.
    const RecursiveSql level(state_.sqlCallDepth);
    return invoke(*callable, nullptr, &args, root, 0);
}

// ---- catalogue

std::shared_ptr<const Unit> Interpreter::unit(const std::string& owner, const std::string& name,
                                              UnitType type) {
    // Cache key "OWNER.NAME.TYPE". A null stored under a key remembers that the unit does not
    // exist, until runBlock's outermost call clears such entries.
    const std::string key = Key(owner, name) + "." + UnitTypeName(type);
    if (auto it = state_.units.find(key); it != state_.units.end())
        return it->second;
    // The list of stored source keys is read once per catalogue reset; when the host gives none,
    // every miss falls through to loadSource.
    if (!state_.catalogueRead) {
        state_.catalogueRead = true;
        if (const auto keys = host_.sourceKeys())
            state_.catalogue.emplace(keys->begin(), keys->end());
    }
    std::shared_ptr<const Unit> parsed;
    // With a known catalogue, a key absent from it is answered as missing without loading and
    // without caching the miss.
    if (state_.catalogue && !state_.catalogue->count(key))
        return nullptr;
    if (auto source = host_.loadSource(owner, name, type))
        parsed = CompiledUnit(*source);
    // Stored even when null, so a repeated lookup of a missing unit costs no query.
    state_.units[key] = parsed;
    return parsed;
}

// A package is instantiated once per session: its spec declarations, then its body's, then the
// body's BEGIN part, all in the instance's own scope.
PackageInstance* Interpreter::package(const std::string& owner, const std::string& name) {
    const std::string key = Key(owner, name);
    if (auto it = state_.packages.find(key); it != state_.packages.end())
        return it->second.get();
    auto declared = unit(owner, name, UnitType::Package);
    if (!declared)
        return nullptr;
    auto instance = std::make_unique<PackageInstance>();
    PackageInstance* p = instance.get();
    p->owner = owner;
    p->name = name;
    p->declared = declared;
    p->scope.schema = owner;
    p->scope.package = p;
    p->scope.unit = declared.get();
    // The instance is registered before its declarations run, so initialization code naming its
    // own package finds this instance instead of creating another.
    state_.packages[key] = std::move(instance);
    try {
        declare(declared->declarations, p->scope);
        p->body = unit(owner, name, UnitType::PackageBody);
        if (p->body) {
            // Switching the scope's unit before the body's declarations makes cursors declared in
            // the body read their token ranges from the body's tokens, not the spec's.
            p->scope.unit = p->body.get();
            declare(p->body->declarations, p->scope);
            if (p->body->initialization)
                execList(*p->body->initialization, p->scope);
        }
    } catch (...) {
        state_.packages.erase(key);
        throw;
    }
    return p;
}

// ---- declarations

Variable Interpreter::makeVariable(const DataType& type, Scope& scope, int line) {
    // Types other than %TYPE and %ROWTYPE need nothing looked up: the variable takes the declared
    // type and starts NULL.
    Variable v;
    if (type.base != DataType::Base::Anchored) {
        v.type = type;
        return v;
    }
    if (!type.rowType) {
        // v%TYPE of a visible variable copies that variable's type and record shape, but not its
        // value, constancy or NOT NULL.
        if (auto slot = findSlot(type.anchor, scope); slot && slot->field < 0) {
            Variable copy = *slot->variable;
            copy.value = core::Variant::Null();
            std::fill(copy.fieldValues.begin(), copy.fieldValues.end(), core::Variant::Null());
            copy.constant = false;
            copy.notNull = false;
            return copy;
        }
        // A one-part name that is not a variable cannot be a column; table.column and
        // schema.table.column go on to the database.
        if (type.anchor.size() < 2)
            CompileError(line, "PLS-00201: identifier '" + Joined(type.anchor) + "' must be declared");
        // The column's type is found by describing a query that returns no rows, e.g. EMP.SAL
        // gives "SELECT SAL FROM EMP WHERE 1 = 0"; the result is cached per session under
        // "EMP.SAL%TYPE".
        const std::string key = Joined(type.anchor) + "%TYPE";
        if (auto it = state_.anchoredTypes.find(key); it != state_.anchoredTypes.end())
            return it->second;
        std::vector<std::string> table(type.anchor.begin(), type.anchor.end() - 1);
        auto columns = describe("SELECT " + type.anchor.back() + " FROM " + Joined(table) + " WHERE 1 = 0",
                                line, Joined(type.anchor));
        v.type = TypeOfField(columns.front().type);
        state_.anchoredTypes[key] = v;
        return v;
    }
    // A %ROWTYPE variable is a record whose field names are the columns, every field starting
    // NULL.
    v.isRecord = true;
    v.type.base = DataType::Base::Any;
    std::vector<ColumnInfo> columns;
    // A one-part anchor may be a cursor in scope: its query runs once with every parameter NULL
    // just to learn its column names. That result is not cached.
    if (type.anchor.size() == 1) {
        for (Scope* s = &scope; s; s = s->parent) {
            if (auto it = s->cursors.find(type.anchor.front()); it != s->cursors.end()) {
                Scope params(it->second.scope, it->second.unit);
                for (const auto& p : it->second.decl->params)
                    params.variables[p.name] = Variable{};
                const BoundSql sql = buildSql(it->second.decl->query.ranges, params);
                auto lease = state_.statements.acquire(host_, sql.text);
                BindAll(*lease, sql);
                lease->execute();
                for (std::size_t i = 0; i < lease->columnCount(); ++i)
                    columns.push_back(lease->column(i));
                break;
            }
        }
    }
    // Otherwise the anchor is a table or view described with SELECT *, cached per session under
    // its "%ROWTYPE" key.
    if (columns.empty()) {
        const std::string key = Joined(type.anchor) + "%ROWTYPE";
        if (auto it = state_.anchoredTypes.find(key); it != state_.anchoredTypes.end())
            return it->second;
        columns =
            describe("SELECT * FROM " + Joined(type.anchor) + " WHERE 1 = 0", line, Joined(type.anchor));
        for (const auto& c : columns) {
            v.fieldNames.push_back(c.name);
            v.fieldValues.push_back(core::Variant::Null());
        }
        state_.anchoredTypes[key] = v;
        return v;
    }
    for (const auto& c : columns) {
        v.fieldNames.push_back(c.name);
        v.fieldValues.push_back(core::Variant::Null());
    }
    return v;
}

// Executes the describing query and collects its column metadata; a database error or a result
// with no columns both mean the name does not exist, reported as PLS-00201 at the declaring line.
std::vector<ColumnInfo> Interpreter::describe(const std::string& sql, int line, const std::string& what) {
    std::vector<ColumnInfo> columns;
    try {
        auto lease = state_.statements.acquire(host_, sql);
        lease->execute();
        for (std::size_t i = 0; i < lease->columnCount(); ++i)
            columns.push_back(lease->column(i));
    } catch (const DatabaseError&) {
        CompileError(line, "PLS-00201: identifier '" + what + "' must be declared");
    }
    if (columns.empty())
        CompileError(line, "PLS-00201: identifier '" + what + "' must be declared");
    return columns;
}

// Declarations run in order, so an initializer can use variables declared above it in the same
// scope.
void Interpreter::declare(const std::vector<Declaration>& declarations, Scope& scope) {
    for (const auto& d : declarations) {
        if (const auto* var = std::get_if<VarDecl>(&d)) {
            // Only the current scope is checked, so an inner block may still shadow an outer
            // variable.
            if (scope.variables.count(var->name))
                CompileError(var->line,
                             "PLS-00371: at most one declaration for '" + var->name + "' is permitted");
            Variable v = makeVariable(var->type, scope, var->line);
            // The initializer is evaluated in the scope being built and converted to the
            // variable's type, with boolean conditions evaluated as PL/SQL booleans.
            if (var->init)
                v.value = coerce(evalAs(*var->init, scope, v.type), v.type);
            // Checked after the initializer ran, so an initializer that evaluates to NULL fails
            // the same way as a missing one.
            if (var->notNull && v.value.isNull())
                CompileError(var->line, "PLS-00218: a variable declared NOT NULL must have an initialization "
                                        "assignment");
            v.constant = var->constant;
            v.notNull = var->notNull;
            scope.variables[var->name] = std::move(v);
        } else if (const auto* ex = std::get_if<ExceptionDecl>(&d)) {
            scope.exceptions[ex->name] = ExceptionInfo{ex, 0};
        } else if (const auto* init = std::get_if<ExceptionInit>(&d)) {
            ExceptionInfo* info = nullptr;
            for (Scope* s = &scope; s && !info; s = s->parent)
                if (auto it = s->exceptions.find(init->name); it != s->exceptions.end())
                    info = &it->second;
            if (!info)
                CompileError(init->line, "PLS-00109: unknown exception name '" + init->name +
                                             "' in PRAGMA "
                                             "EXCEPTION_INIT");
            info->code = init->code;
        } else if (const auto* cursor = std::get_if<CursorDecl>(&d)) {
            // A cursor remembers its declaring scope and unit, so its query's names and token
            // ranges resolve there wherever it is opened.
            CursorState c;
            c.decl = cursor;
            c.unit = scope.unit;
            c.scope = &scope;
            scope.cursors[cursor->name] = std::move(c);
        } else if (const auto* sub = std::get_if<std::shared_ptr<const Subprogram>>(&d)) {
            // A multimap entry, so overloads of one name are kept side by side for pick to choose
            // from.
            scope.subprograms.emplace((*sub)->name, SubprogramEntry{sub->get(), scope.unit});
        }
    }
}

// ---- names

Variable* Interpreter::lookupVariable(const std::string& name, Scope& scope) {
    // Innermost scope first, so a local variable hides one of the same name further out.
    for (Scope* s = &scope; s; s = s->parent)
        if (auto it = s->variables.find(name); it != s->variables.end())
            return &it->second;
    return nullptr;
}

std::optional<Interpreter::Slot> Interpreter::findSlot(const std::vector<std::string>& name, Scope& scope) {
    // Only a record has fields; an unknown field of a record is a compile error at the statement
    // line, not a miss.
    auto field = [&](Variable* v, const std::string& fieldName) -> std::optional<Slot> {
        if (!v->isRecord)
            return std::nullopt;
        for (std::size_t i = 0; i < v->fieldNames.size(); ++i)
            if (v->fieldNames[i] == fieldName)
                return Slot{v, static_cast<int>(i)};
        CompileError(line_, "PLS-00302: component '" + fieldName + "' must be declared");
    };
    // A local variable wins over any package: v, and rec.field, are resolved here; three parts
    // starting with a variable find nothing.
    if (Variable* v = lookupVariable(name.front(), scope)) {
        if (name.size() == 1)
            return Slot{v, -1};
        if (name.size() == 2)
            return field(v, name[1]);
        return std::nullopt;
    }
    // pkg.var in the current schema, or owner.pkg.var; when owner.pkg is no package, the three
    // parts are tried as pkg.record.field in the current schema.
    if (name.size() == 2 || name.size() == 3) {
        PackageInstance* p = name.size() == 2 ? package(scope.schema, name[0]) : package(name[0], name[1]);
        if (p) {
            if (auto it = p->scope.variables.find(name.back()); it != p->scope.variables.end())
                return Slot{&it->second, -1};
        } else if (name.size() == 3) {
            if (PackageInstance* own = package(scope.schema, name[0])) {
                if (auto it = own->scope.variables.find(name[1]); it != own->scope.variables.end())
                    return field(&it->second, name[2]);
            }
        }
    }
    return std::nullopt;
}

std::optional<Interpreter::NameValue> Interpreter::readName(const std::vector<std::string>& name,
                                                            const std::string& attribute, Scope& scope) {
    // Attributes read cursor state: SQL% reads the last DML or SELECT INTO, c% reads a declared
    // cursor. Any multi-part name with an attribute is not handled here.
    if (!attribute.empty()) {
        if (name.size() != 1)
            return std::nullopt;
        std::optional<bool> found;
        long long rowCount = 0;
        bool isOpen = false;
        if (name.front() == "SQL") {
            found = sqlFound_;
            rowCount = sqlRowCount_;
        } else if (CursorState* c = findCursor(name.front(), scope)) {
            // A closed cursor allows only %ISOPEN; every other attribute raises ORA-01001.
            if (!c->open && attribute != "ISOPEN")
                throw PlsqlError("ORA-01001: invalid cursor", 1001);
            found = c->found;
            rowCount = c->rowCount;
            isOpen = c->open;
        } else {
            return std::nullopt;
        }
        // FOUND and NOTFOUND are NULL before the first fetch; the boolean flag makes buildSql bind
        // them as conditions.
        auto flag = [](std::optional<bool> b) {
            return b ? NameValue{core::Variant(*b), true} : NameValue{core::Variant::Null(), true};
        };
        if (attribute == "FOUND")
            return flag(found);
        if (attribute == "NOTFOUND")
            return flag(found ? std::optional<bool>(!*found) : std::nullopt);
        if (attribute == "ROWCOUNT")
            return NameValue{core::Variant(rowCount), false};
        if (attribute == "ISOPEN")
            return NameValue{core::Variant(isOpen), true};
        return std::nullopt;
    }
    // A field value or a scalar; the boolean flag is set only for BOOLEAN scalars so buildSql can
    // turn them into conditions.
    if (auto slot = findSlot(name, scope)) {
        const Variable& v = *slot->variable;
        if (slot->field >= 0)
            return NameValue{v.fieldValues[static_cast<std::size_t>(slot->field)], false};
        // A whole record has no single value, so it reads as no value here.
        if (v.isRecord)
            return std::nullopt;
        return NameValue{v.value, v.type.base == DataType::Base::Boolean};
    }
    // SQLCODE and SQLERRM report the error of the innermost running handler, or 0 and the
    // normal-completion text outside any handler.
    if (name.size() == 1 && name.front() == "SQLCODE")
        return NameValue{core::Variant(handling_.empty() ? 0 : handling_.back().sqlCode), false};
    if (name.size() == 1 && name.front() == "SQLERRM")
        return NameValue{core::Variant(handling_.empty()
                                           ? std::string("ORA-0000: normal, successful completion")
                                           : handling_.back().sqlErrm),
                         false};
    return std::nullopt;
}

// A cursor name that is not declared is a compile error; a declared but closed cursor is the
// runtime error ORA-01001 when it must be open.
CursorState& Interpreter::declaredCursor(const std::string& name, int line, Scope& scope, bool mustBeOpen) {
    CursorState* cursor = findCursor(name, scope);
    if (!cursor)
        CompileError(line, "PLS-00201: identifier '" + name + "' must be declared");
    if (mustBeOpen && !cursor->open)
        throw PlsqlError("ORA-01001: invalid cursor", 1001);
    return *cursor;
}

// Innermost scope first, like variables.
CursorState* Interpreter::findCursor(const std::string& name, Scope& scope) {
    for (Scope* s = &scope; s; s = s->parent)
        if (auto it = s->cursors.find(name); it != s->cursors.end())
            return &it->second;
    return nullptr;
}

// ---- SQL text

namespace {

// Booleans travel as 1 or 0 because SQL has no BOOLEAN. With boolean set the placeholder becomes a
// condition: the third value gives "(:V3 = 1)", so a BOOLEAN variable can stand in a WHERE clause.
void AppendBind(BoundSql& out, core::Variant value, bool boolean) {
    if (value.type() == core::VarType::Boolean)
        value = core::Variant(static_cast<long long>(value.toBool()));
    out.values.push_back(std::move(value));
    const std::string name = ":V" + std::to_string(out.values.size());
    out.text += boolean ? "(" + name + " = 1)" : name;
}

bool IsName(const SqlToken& t) {
    return t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier;
}

// Words that end the list of tables after a FROM at the same depth.
bool EndsTableList(const SqlToken& t) {
    // These words close the table list at the current parenthesis depth, so names after them are
    // looked up as variables again.
    static const char* const words[] = {"WHERE", "GROUP",     "ORDER",  "HAVING",   "CONNECT", "START",
                                        "UNION", "INTERSECT", "MINUS",  "EXCEPT",   "FETCH",   "OFFSET",
                                        "FOR",   "SET",       "VALUES", "RETURNING"};
    return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return t.isWord(w); });
}

} // namespace

BoundSql Interpreter::buildSql(const std::vector<TokenRange>& ranges, Scope& scope,
                               const std::vector<Expr>* calls) {
    // Rebuilds the statement text token by token, keeping trivia and untouched tokens as written
    // and replacing PL/SQL names by :Vn placeholders whose values go into out.values.
    const Unit& unit = *scope.unit;
    const auto& tokens = unit.tokens;
    BoundSql out;

    // Positions of the significant tokens, to look around a name.
    std::vector<std::size_t> sig;
    // sig holds only the non-trivia tokens of all ranges, so a neighbour can be found across
    // comments and whitespace; ranges are concatenated as if one text.
    for (const auto& r : ranges)
        for (std::size_t i = r.first; i < r.last; ++i)
            if (!tokens[i].isTrivia())
                sig.push_back(i);

    // INSERT INTO t (columns...): the column list holds column names only.
    std::size_t columnListStart = 0, columnListEnd = 0;
    // For INSERT INTO t (a, b) VALUES (a, b), the first parenthesis before VALUES, SELECT or WITH
    // is the column list; names strictly inside it stay column names, while those in VALUES may be
    // variables.
    if (!sig.empty() && tokens[sig[0]].isWord("INSERT")) {
        for (std::size_t k = 1; k < sig.size(); ++k) {
            const SqlToken& t = tokens[sig[k]];
            if (t.isWord("VALUES") || t.isWord("SELECT") || t.isWord("WITH"))
                break;
            if (t.isOperator("(")) {
                int depth = 0;
                for (std::size_t m = k; m < sig.size(); ++m) {
                    if (tokens[sig[m]].isOperator("("))
                        ++depth;
                    else if (tokens[sig[m]].isOperator(")") && --depth == 0) {
                        columnListStart = sig[k];
                        columnListEnd = sig[m];
                        break;
                    }
                }
                break;
            }
        }
    }

    // depth counts open parentheses; inSetClause holds from a top-level SET to the next top-level
    // WHERE, to recognise the columns being set.
    int depth = 0;
    bool inSetClause = false;
    // Per open parenthesis, the word before it (TRIM, EXTRACT: their FROM takes a value, not a table), and
    // per depth whether a list of tables after FROM is open (FROM a, b).
    std::vector<std::string> openers;
    std::vector<bool> tableList{false};
    std::size_t k = 0; // index into sig of the next significant token
    for (const auto& r : ranges) {
        for (std::size_t i = r.first; i < r.last; ++i) {
            const SqlToken& t = tokens[i];
            if (t.isTrivia()) {
                out.text += t.text;
                continue;
            }
            const SqlToken* prev = k > 0 ? &tokens[sig[k - 1]] : nullptr;
            const std::size_t here = k++;
            // Each parenthesis records the identifier before it (upper case), and opens a fresh
            // table-list flag for the subquery or call it starts.
            if (t.isOperator("(")) {
                ++depth;
                openers.push_back(prev && prev->kind == TokenKind::Identifier ? prev->folded()
                                                                              : std::string());
                tableList.push_back(false);
            } else if (t.isOperator(")")) {
                --depth;
                if (!openers.empty()) {
                    openers.pop_back();
                    tableList.pop_back();
                }
            } else if (depth == 0 && t.isWord("SET"))
                inSetClause = true;
            else if (depth == 0 && t.isWord("WHERE"))
                inSetClause = false;
            // FROM opens a table list unless it sits inside TRIM( or EXTRACT(, where FROM
            // separates values: in EXTRACT(YEAR FROM d), d stays a variable.
            if (t.isWord("FROM"))
                tableList.back() =
                    openers.empty() || (openers.back() != "TRIM" && openers.back() != "EXTRACT");
            else if (EndsTableList(t))
                tableList.back() = false;

            // A bind such as :NEW.CODIGO is one variable and one field; the field is taken only if
            // its token lies in the current range. A bind that names no variable is ORA-01008.
            if (t.kind == TokenKind::Parameter) {
                std::vector<std::string> name{":" + t.parameterName()};
                std::size_t end = here;
                if (end + 2 < sig.size() && tokens[sig[end + 1]].isOperator(".") &&
                    IsName(tokens[sig[end + 2]]) && sig[end + 2] < r.last) {
                    name.push_back(tokens[sig[end + 2]].folded());
                    end += 2;
                }
                auto slot = findSlot(name, scope);
                if (!slot)
                    throw PlsqlError("ORA-01008: not all variables bound", 1008);
                AppendBind(out,
                           slot->field >= 0
                               ? slot->variable->fieldValues[static_cast<std::size_t>(slot->field)]
                               : slot->variable->value,
                           false);
                // Skips past the tokens just consumed; the loop's ++i then moves to the next
                // token, and k tracks the same position in sig.
                i = sig[end];
                k = end + 1;
                continue;
            }
            // A name where a table goes is the table, whatever variable has its name.
            const bool table =
                prev && (prev->isWord("INTO") || prev->isWord("UPDATE") || prev->isWord("DELETE") ||
                         prev->isWord("JOIN") ||
                         ((prev->isWord("FROM") || prev->isOperator(",")) && tableList.back()));
            // A name right after another name (or after the END of a CASE) is a column alias, not a variable.
            const bool skip =
                !IsName(t) || table || (prev && prev->isOperator(".")) ||
                (i > columnListStart && i < columnListEnd) ||
                (prev && (prev->isOperator(")") || prev->isWord("AS") || prev->kind == TokenKind::Number ||
                          prev->kind == TokenKind::String || prev->kind == TokenKind::QuotedIdentifier ||
                          (prev->kind == TokenKind::Identifier &&
                           (!IsSqlKeyword(prev->folded()) || prev->isWord("END")))));
            // Skipped names go out unchanged: keywords, tables, qualified parts after a dot,
            // INSERT column names and aliases, e.g. t in "SELECT total t FROM x" follows a
            // non-keyword identifier.
            if (skip) {
                out.text += t.text;
                continue;
            }
            // The whole dotted name, and an attribute after '%'.
            std::vector<std::string> name{t.folded()};
            std::size_t end = here;
            // Gathers the whole dotted name, e.g. PKG.VAR or REC.FIELD, so it is looked up as one.
            while (end + 2 < sig.size() && tokens[sig[end + 1]].isOperator(".") &&
                   IsName(tokens[sig[end + 2]])) {
                name.push_back(tokens[sig[end + 2]].folded());
                end += 2;
            }
            std::string attribute;
            // A following %FOUND, %ROWCOUNT or other attribute belongs to the name; a %TYPE
            // written in SQL is read the same way.
            if (end + 2 < sig.size() && tokens[sig[end + 1]].isOperator("%") &&
                tokens[sig[end + 2]].kind == TokenKind::Identifier) {
                attribute = tokens[sig[end + 2]].folded();
                end += 2;
            }
            // In UPDATE t SET x = v, x is the column assigned, never read as a variable even if
            // one is called x.
            const bool setTarget = inSetClause && prev && (prev->isWord("SET") || prev->isOperator(",")) &&
                                   end + 1 < sig.size() && tokens[sig[end + 1]].isOperator("=");
            // A name followed by "(" is a function call: it is not read as a variable but may be
            // evaluated or qualified below.
            const bool call = end + 1 < sig.size() && tokens[sig[end + 1]].isOperator("(");
            std::optional<NameValue> value;
            if (!setTarget && !call)
                value = readName(name, attribute, scope);
            // Only a dotted name that matched no variable is tried as a function without
            // arguments; the call runs here while the text is built.
            if (!value && !setTarget && !call && attribute.empty() && name.size() > 1) {
                // A function without arguments written without parentheses (PKG.GET_EMPRESA): its value.
                static const std::vector<Arg> none;
                if (auto c = findCallable(name, scope, &none, 0, true, t.line);
                    c && c->subprogram->isFunction)
                    value = NameValue{invoke(*c, &none, nullptr, scope, t.line), false};
            }
            // The value is bound only when the whole name lies in the current range; a name cut by
            // a range end stays as text.
            if (value && sig[end] < r.last) {
                AppendBind(out, value->value, value->boolean);
                // The rest of the name goes with it.
                i = sig[end];
                k = end + 1;
                continue;
            }
            if (!setTarget && attribute.empty() && name.size() == 1) {
                // TRUE and FALSE become always-true and always-false conditions, since SQL has no
                // boolean literals.
                if (t.isWord("TRUE") || t.isWord("FALSE")) {
                    out.text += t.isWord("TRUE") ? "(1 = 1)" : "(1 = 0)";
                    continue;
                }
                // A call of a function declared in this block or an enclosing one is evaluated by
                // the interpreter and its whole call text, arguments included, replaced by one
                // bind.
                if (const Expr* own = call ? localCall(calls, i, name.front(), scope) : nullptr) {
                    AppendBind(out, eval(*own, scope), false);
                    i = own->range.last - 1;
                    while (k < sig.size() && sig[k] < own->range.last)
                        ++k;
                    continue;
                }
                // A package function is written OWNER.PKG.NAME and a standalone one SCHEMA.NAME,
                // so the database can call it through its registered name.
                if (auto qualified = call ? qualifyFunction(name.front(), scope) : std::nullopt) {
                    out.text += *qualified;
                    continue;
                }
            }
            out.text += t.text;
        }
    }
    return out;
}

// The nearest enclosing scope declaring a function of that name; scopes holding only procedures of
// that name are passed over.
Scope* Interpreter::functionScope(const std::string& name, Scope& scope) {
    for (Scope* s = &scope; s; s = s->parent) {
        auto range = s->subprograms.equal_range(name);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.subprogram->isFunction)
                return s;
    }
    return nullptr;
}

// A function of a package scope gets its full name; one declared in a block gets none, being left
// to localCall.
std::optional<std::string> Interpreter::qualifyFunction(const std::string& name, Scope& scope) {
    if (const Scope* s = functionScope(name, scope)) {
        if (s->package && s == &s->package->scope)
            return s->package->owner + "." + s->package->name + "." + name;
        return std::nullopt;
    }
    // With no local function, a stored function of the current schema is qualified with the schema
    // name.
    if (!scope.schema.empty() && unit(scope.schema, name, UnitType::Function))
        return scope.schema + "." + name;
    return std::nullopt;
}

const Expr* Interpreter::localCall(const std::vector<Expr>* calls, std::size_t at, const std::string& name,
                                   Scope& scope) {
    // Without the list of calls the expression made, no local call can be matched and the text is
    // left as written.
    if (!calls)
        return nullptr;
    // Only functions declared in blocks or subprograms qualify; package functions are reached by
    // name through SQL instead.
    const Scope* s = functionScope(name, scope);
    if (!s || (s->package && s == &s->package->scope))
        return nullptr;
    // The call is found by its first token's index, which buildSql passes as the position of the
    // name.
    for (const Expr& call : *calls)
        if (call.range.first == at)
            return &call;
    return nullptr;
}

// ---- evaluation

core::Variant Interpreter::query1(const BoundSql& sql) {
    // The first column of the first row, or NULL when the query returns no rows.
    auto lease = state_.statements.acquire(host_, sql.text);
    BindAll(*lease, sql);
    lease->execute();
    return lease->next() ? lease->value(0) : core::Variant::Null();
}

// A procedure used where a value is needed is PLS-00222.
core::Variant Interpreter::callInExpression(const Callable& callable, const Expr& e, Scope& scope) {
    if (!callable.subprogram->isFunction)
        CompileError(e.line,
                     "PLS-00222: no function with name '" + Joined(e.name) + "' exists in this scope");
    return invoke(callable, &e.args, nullptr, scope, e.line);
}

// Literals, variables and direct calls are evaluated here; anything else, or a name that is
// neither a variable nor a callable, becomes "SELECT <expr> FROM DUAL" with its variables bound.
core::Variant Interpreter::eval(const Expr& e, Scope& scope) {
    switch (e.shape) {
    case Expr::Shape::Literal:
        return e.literal;
    case Expr::Shape::Name:
        if (auto v = readName(e.name, e.attribute, scope))
            return v->value;
        if (e.attribute.empty())
            if (auto c = findCallable(e.name, scope, &e.args, 0, true, e.line))
                return callInExpression(*c, e, scope);
        break;
    case Expr::Shape::Call:
        if (auto c = findCallable(e.name, scope, &e.args, 0, true, e.line))
            return callInExpression(*c, e, scope);
        break;
    case Expr::Shape::General:
        break;
    }
    // e.calls lets buildSql run the block's own functions that the query itself could not call.
    BoundSql sql = buildSql({e.range}, scope, &e.calls);
    sql.text = "SELECT " + sql.text + " FROM DUAL";
    return query1(sql);
}

// Three-valued: a directly evaluated value must be a BOOLEAN or NULL, anything else is PLS-00382.
std::optional<bool> Interpreter::evalBoolean(const Expr& e, Scope& scope) {
    if (e.shape != Expr::Shape::General) {
        const core::Variant v = eval(e, scope);
        if (v.isEmptyOrNull())
            return std::nullopt;
        if (v.type() != core::VarType::Boolean)
            CompileError(e.line, "PLS-00382: expression is of wrong type");
        return v.toBool();
    }
    // The CASE yields 1 when the condition holds, 0 when its negation holds, NULL when neither
    // does (a NULL comparison). The text appears twice but the values once, as both copies name
    // the same :Vn placeholders.
    const BoundSql condition = buildSql({e.range}, scope, &e.calls);
    BoundSql sql;
    sql.text = "SELECT CASE WHEN (" + condition.text + ") THEN 1 WHEN NOT (" + condition.text +
               ") THEN 0 END FROM DUAL";
    sql.values = condition.values;
    const core::Variant v = query1(sql);
    if (v.isEmptyOrNull())
        return std::nullopt;
    return v.toInt64() != 0;
}

// For IF, WHILE and EXIT WHEN: a NULL condition counts as false. The SQL form lets WHERE decide,
// returning a row only when the condition holds.
bool Interpreter::condition(const Expr& e, Scope& scope) {
    if (e.shape != Expr::Shape::General)
        return evalBoolean(e, scope).value_or(false);
    BoundSql sql = buildSql({e.range}, scope, &e.calls);
    sql.text = "SELECT 1 FROM DUAL WHERE " + sql.text;
    auto lease = state_.statements.acquire(host_, sql.text);
    BindAll(*lease, sql);
    lease->execute();
    return lease->next();
}

// A BOOLEAN target evaluates the expression as a condition, so b := x > 3 stores TRUE, FALSE or
// NULL.
core::Variant Interpreter::evalAs(const Expr& e, Scope& scope, const DataType& type) {
    if (type.base == DataType::Base::Boolean) {
        auto b = evalBoolean(e, scope);
        return b ? core::Variant(*b) : core::Variant::Null();
    }
    return eval(e, scope);
}

// ---- assignment

core::Variant Interpreter::coerce(const core::Variant& value, const DataType& type) const {
    // Conversion always follows the host's current numeric characters, so a DBMS_SESSION.SET_NLS
    // during the block affects later assignments.
    return Coerce(value, type, host_.numericCharacters());
}

// Constants, FOR loop counters and IN parameters are declared constant and so rejected as targets.
Interpreter::Slot Interpreter::targetSlot(const Target& target, Scope& scope) {
    auto slot = findSlot(target.name, scope);
    if (!slot)
        CompileError(target.line, "PLS-00201: identifier '" + Joined(target.name) + "' must be declared");
    if (slot->variable->constant)
        CompileError(target.line, "PLS-00363: expression '" + Joined(target.name) +
                                      "' cannot be used as an assignment target");
    return *slot;
}

// Record fields carry no declared type, so a field takes the value as given, with an empty Variant
// stored as NULL.
void Interpreter::assign(const Slot& slot, const core::Variant& value) {
    Variable& v = *slot.variable;
    if (slot.field >= 0) {
        v.fieldValues[static_cast<std::size_t>(slot.field)] = value.isEmpty() ? core::Variant::Null() : value;
        return;
    }
    // A whole variable is converted to its type; a NOT NULL variable refuses the converted NULL
    // with ORA-06502.
    core::Variant converted = coerce(value, v.type);
    if (v.notNull && converted.isNull())
        ValueError("NULL assigned to a variable declared NOT NULL");
    v.value = std::move(converted);
}

// A single whole-record target takes the entire row, which must have exactly as many columns as
// the record has fields.
void Interpreter::assignRow(const std::vector<Target>& targets, const std::vector<core::Variant>& row,
                            Scope& scope) {
    if (targets.size() == 1) {
        Slot slot = targetSlot(targets.front(), scope);
        if (slot.field < 0 && slot.variable->isRecord) {
            if (slot.variable->fieldValues.size() != row.size())
                throw PlsqlError(row.size() < slot.variable->fieldValues.size()
                                     ? "ORA-00947: not enough values"
                                     : "ORA-00913: too many values",
                                 row.size() < slot.variable->fieldValues.size() ? 947 : 913);
            slot.variable->fieldValues = row;
            return;
        }
    }
    // Otherwise one value per target in order; fewer values is ORA-00947, more is ORA-00913.
    if (targets.size() != row.size())
        throw PlsqlError(row.size() < targets.size() ? "ORA-00947: not enough values"
                                                     : "ORA-00913: too many values",
                         row.size() < targets.size() ? 947 : 913);
    for (std::size_t i = 0; i < targets.size(); ++i)
        assign(targetSlot(targets[i], scope), row[i]);
}

// ---- statements

Interpreter::Flow Interpreter::execList(const StatementList& list, Scope& scope) {
    // line_ records the running statement so errors raised deeper without a line (such as a
    // missing record field) name it.
    for (const auto& s : list) {
        Flow flow;
        try {
            line_ = s.line;
            flow = std::visit([&](const auto& node) { return run(node, s, scope); }, s.node);
        } catch (DatabaseError& e) {
            // Every enclosing statement adds its line as the error passes outward, so a failure in
            // a called procedure carries both the callee's and the caller's lines.
            e.addContext("PL/SQL: line " + std::to_string(s.line));
            throw;
        }
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

// Declarations run before the try, so an error while declaring is not caught by this block's own
// handlers and goes to the enclosing block.
Interpreter::Flow Interpreter::execBlock(const Block& block, Scope& scope) {
    declare(block.declarations, scope);
    if (block.handlers.empty())
        return execList(block.body, scope);
    const Handler* handler = nullptr;
    Handling handling;
    // Only DatabaseError is caught; other exceptions pass through every handler.
    try {
        return execList(block.body, scope);
    } catch (const DatabaseError& e) {
        handler = findHandler(block, e, scope);
        if (!handler)
            throw;
        // The handler runs after the catch has ended, so the exception is kept to be rethrown by a
        // bare RAISE inside the handler.
        handling.error = std::current_exception();
        const auto* own = dynamic_cast<const PlsqlError*>(&e);
        // A user-defined exception raised without a code carries 6510 and its identity; SQLCODE
        // then reads 1 and SQLERRM "User-Defined Exception".
        if (own && own->identity() && e.code() == 6510) {
            handling.sqlCode = 1;
            handling.sqlErrm = "User-Defined Exception";
        } else {
            // SQLCODE is the negated code, except NO_DATA_FOUND's 1403 which reads 100.
            handling.sqlCode = e.code() == 1403 ? 100 : -e.code();
            handling.sqlErrm = e.what();
        }
    }
    // Pushed only after the handler was chosen, so SQLCODE inside the handler sees this error; the
    // guard pops it even when the handler itself throws.
    handling_.push_back(std::move(handling));
    struct Pop {
        std::vector<Handling>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{handling_};
    // An error raised by the handler body leaves this block; its own handlers do not catch it
    // again.
    return execList(handler->body, scope);
}

// Handlers are tried in order, and the first that matches wins, WHEN OTHERS included.
const Handler* Interpreter::findHandler(const Block& block, const DatabaseError& e, Scope& scope) {
    const auto* own = dynamic_cast<const PlsqlError*>(&e);
    for (const auto& h : block.handlers) {
        if (h.others)
            return &h;
        for (const auto& name : h.names) {
            if (const ExceptionInfo* info = findException(name, scope)) {
                if ((own && own->identity() && own->identity() == info->identity) ||
                    (info->code != 0 && e.code() == -info->code))
                    return &h;
                continue;
            }
            // An unknown name is only reported when an error reaches this handler.
            const Predefined* p = FindPredefined(name);
            if (!p)
                CompileError(line_, "PLS-00201: identifier '" + Joined(name) + "' must be declared");
            // A predefined name matches by code, but not an exception the program declared and
            // raised itself.
            if (e.code() == p->code && !(own && own->identity()))
                return &h;
        }
    }
    return nullptr;
}

// One part looks through the enclosing scopes; pkg.ex and owner.pkg.ex look in the package's
// scope, instantiating the package if needed.
ExceptionInfo* Interpreter::findException(const std::vector<std::string>& name, Scope& scope) {
    if (name.size() == 1) {
        for (Scope* s = &scope; s; s = s->parent)
            if (auto it = s->exceptions.find(name.front()); it != s->exceptions.end())
                return &it->second;
        return nullptr;
    }
    if (name.size() > 3)
        return nullptr;
    PackageInstance* p = name.size() == 2 ? package(scope.schema, name[0]) : package(name[0], name[1]);
    if (!p)
        return nullptr;
    auto it = p->scope.exceptions.find(name.back());
    return it == p->scope.exceptions.end() ? nullptr : &it->second;
}

Interpreter::Flow Interpreter::run(const NullStmt&, const Statement&, Scope&) {
    return Flow::Normal;
}

// A target that is no PL/SQL variable but is a host variable is written through the host, which
// counts as a change and takes the savepoint first.
Interpreter::Flow Interpreter::run(const AssignStmt& s, const Statement&, Scope& scope) {
    if (!findSlot(s.target.name, scope) && host_.hostsVariable(s.target.name)) {
        const core::Variant value = eval(s.value, scope);
        beforeWrite();
        host_.writeHostedVariable(s.target.name, value);
        return Flow::Normal;
    }
    Slot slot = targetSlot(s.target, scope);
    // Assigning to a whole record needs another record named on the right; its field values are
    // copied as they are.
    if (slot.field < 0 && slot.variable->isRecord) {
        auto source = s.value.shape == Expr::Shape::Name ? findSlot(s.value.name, scope) : std::nullopt;
        if (!source || source->field >= 0 || !source->variable->isRecord)
            CompileError(s.value.line, "PLS-00382: expression is of wrong type");
        slot.variable->fieldValues = source->variable->fieldValues;
        return Flow::Normal;
    }
    // A whole scalar gets boolean-aware evaluation; a record field has no type, so its value is
    // evaluated plainly.
    const core::Variant value =
        slot.field < 0 ? evalAs(s.value, scope, slot.variable->type) : eval(s.value, scope);
    assign(slot, value);
    return Flow::Normal;
}

// Branches are tested in order and only the first true one runs; a NULL condition counts as false.
Interpreter::Flow Interpreter::run(const IfStmt& s, const Statement&, Scope& scope) {
    for (const auto& [cond, body] : s.branches)
        if (condition(cond, scope))
            return execList(body, scope);
    if (s.otherwise)
        return execList(*s.otherwise, scope);
    return Flow::Normal;
}

// A simple CASE compares the selector, evaluated once, with each WHEN value as SQL's "=" does (NULL matches
// nothing); a searched CASE takes the first WHEN whose condition holds. No match and no ELSE is
// CASE_NOT_FOUND.
Interpreter::Flow Interpreter::run(const CaseStmt& s, const Statement&, Scope& scope) {
    // The selector is evaluated once; each WHEN value is evaluated only when reached.
    const core::Variant selector = s.selector ? eval(*s.selector, scope) : core::Variant::Null();
    for (const auto& [choice, body] : s.choices.branches) {
        // The comparison is made by SQL, so NULL = NULL does not match and number-text comparisons
        // follow the database's rules.
        const bool chosen =
            s.selector ? !query1({"SELECT 1 FROM DUAL WHERE :V1 = :V2", {selector, eval(choice, scope)}})
                              .isEmptyOrNull()
                       : condition(choice, scope);
        if (chosen)
            return execList(body, scope);
    }
    if (s.choices.otherwise)
        return execList(*s.choices.otherwise, scope);
    RaisePredefined("CASE_NOT_FOUND");
}

// After one pass of a loop body: true when the loop goes on; `flow` is what the loop itself returns.
bool Interpreter::loopGoesOn(Flow& flow, const std::string& label) {
    // A RETURN always leaves the loop. An EXIT or CONTINUE with no label or this loop's label is
    // used up here, and flow becomes Normal for EXIT; a label of an outer loop leaves flow as is
    // and ends this loop so the outer one sees it.
    if (flow == Flow::Normal)
        return true;
    if (flow == Flow::Return)
        return false;
    // For EXIT outer inside an inner loop, the inner loop sees label OUTER, stops, and returns
    // Exit; the outer loop matches it and ends normally.
    const bool mine = flowLabel_.empty() || flowLabel_ == label;
    if (!mine)
        return false;
    flowLabel_.clear();
    const bool goesOn = flow == Flow::Continue;
    flow = Flow::Normal;
    return goesOn;
}

// The WHILE condition is tested before every pass, including the first.
Interpreter::Flow Interpreter::run(const LoopStmt& s, const Statement&, Scope& scope) {
    for (;;) {
        if (s.whileCondition && !condition(*s.whileCondition, scope))
            return Flow::Normal;
        Flow flow = execList(s.body, scope);
        if (!loopGoesOn(flow, s.label))
            return flow;
    }
}

Interpreter::Flow Interpreter::run(const ForRangeStmt& s, const Statement&, Scope& scope) {
    // Both bounds are evaluated once, before the first pass; a NULL bound is ORA-06502.
    const core::Variant low = eval(s.low, scope), high = eval(s.high, scope);
    if (low.isEmptyOrNull() || high.isEmptyOrNull())
        ValueError("NULL loop bound");
    DataType integer;
    integer.base = DataType::Base::Integer;
    // The loop counter is a PLS_INTEGER: bounds outside its range overflow, as in Oracle. Counting in 64 bits
    // within them can never wrap.
    const long long from = coerce(low, integer).toInt64(), to = coerce(high, integer).toInt64();
    constexpr long long kLowest = -2147483648LL, kHighest = 2147483647LL;
    // Bounds are rounded to whole numbers first: 1.6 TO 3 runs 2, 3.
    if (from < kLowest || from > kHighest || to < kLowest || to > kHighest)
        NumericOverflow();
    // The counter lives in its own scope, hiding any outer variable of that name, and is constant
    // so the body cannot assign it.
    Scope loop(&scope, scope.unit);
    Variable counter;
    counter.type = integer;
    counter.constant = true;
    Variable& v = loop.variables[s.variable] = counter;
    // REVERSE counts from the high bound down: 1..3 runs 3, 2, 1. A low bound above the high one
    // runs nothing.
    for (long long i = s.reverse ? to : from; s.reverse ? i >= from : i <= to; s.reverse ? --i : ++i) {
        v.value = core::Variant(i);
        Flow flow = execList(s.body, loop);
        if (!loopGoesOn(flow, s.label))
            return flow;
    }
    return Flow::Normal;
}

// Opening an open cursor is ORA-06511; more arguments than parameters is PLS-00306.
void Interpreter::openCursor(CursorState& cursor, const std::vector<Arg>& args, Scope& caller, int line) {
    if (cursor.open)
        throw PlsqlError("ORA-06511: PL/SQL: cursor already open", 6511);
    // Parameters live in a scope chained to where the cursor was declared, so the query resolves
    // names there, not in the caller's scope.
    Scope params(cursor.scope, cursor.unit);
    const auto& decl = cursor.decl->params;
    if (args.size() > decl.size())
        CompileError(line,
                     "PLS-00306: wrong number or types of arguments in call to '" + cursor.decl->name + "'");
    for (std::size_t i = 0; i < decl.size(); ++i) {
        Variable v = makeVariable(decl[i].type, params, line);
        const Arg* arg = nullptr;
        // An argument matches by position when unnamed and by name otherwise; a later match
        // overrides an earlier one.
        for (std::size_t a = 0; a < args.size(); ++a)
            if ((args[a].name.empty() && a == i) || args[a].name == decl[i].name)
                arg = &args[a];
        // Arguments are evaluated in the caller's scope, defaults in the parameter scope, where
        // parameters declared earlier are visible.
        if (arg)
            v.value = coerce(evalAs(arg->value, caller, v.type), v.type);
        else if (decl[i].defaultValue)
            v.value = coerce(evalAs(*decl[i].defaultValue, params, v.type), v.type);
        else
            CompileError(line, "PLS-00306: wrong number or types of arguments in call to '" +
                                   cursor.decl->name + "'");
        params.variables[decl[i].name] = std::move(v);
    }
    const BoundSql sql = buildSql(cursor.decl->query.ranges, params);
    // The whole result is read at open; FETCH then only walks the stored rows, and %ROWCOUNT and
    // %FOUND start over.
    readRows(sql, cursor.columns, cursor.rows);
    cursor.open = true;
    cursor.next = 0;
    cursor.rowCount = 0;
    cursor.found.reset();
}

void Interpreter::readRows(const BoundSql& sql, std::vector<std::string>& columns,
                           std::vector<std::vector<core::Variant>>& rows) {
    // The rows are read at once: the loop body sees the data as it was when the cursor opened, as in Oracle.
    auto lease = state_.statements.acquire(host_, sql.text);
    BindAll(*lease, sql);
    lease->execute();
    // Columns and rows are replaced, not appended, so reopening a cursor starts from the new
    // result.
    columns.clear();
    rows.clear();
    for (std::size_t i = 0; i < lease->columnCount(); ++i)
        columns.push_back(lease->column(i).name);
    while (lease->next()) {
        std::vector<core::Variant> row;
        row.reserve(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.push_back(lease->value(i));
        rows.push_back(std::move(row));
    }
}

// An inline query gets a cursor that lives only for this loop; a declared cursor is opened here
// and must not already be open.
Interpreter::Flow Interpreter::run(const ForCursorStmt& s, const Statement& st, Scope& scope) {
    CursorState own;
    CursorState* cursor = &own;
    if (s.query) {
        const BoundSql sql = buildSql(s.query->ranges, scope);
        readRows(sql, own.columns, own.rows);
        own.open = true;
    } else {
        cursor = &declaredCursor(s.cursor, st.line, scope, false);
        openCursor(*cursor, s.args, scope, st.line);
    }
    // Whatever way the loop ends, including an exception, the cursor is closed and its rows freed,
    // so the same cursor can be opened again.
    struct Close {
        CursorState& c;
        ~Close() {
            c.open = false;
            c.rows.clear();
        }
    } close{*cursor};
    Scope loop(&scope, scope.unit);
    Variable record;
    record.isRecord = true;
    record.type.base = DataType::Base::Any;
    record.fieldNames = cursor->columns;
    Variable& r = loop.variables[s.record] = std::move(record);
    // Each row is moved into the record, so the stored rows are consumed as the loop goes;
    // %ROWCOUNT counts the rows handed out so far.
    for (auto& row : cursor->rows) {
        r.fieldValues = std::move(row);
        ++cursor->rowCount;
        cursor->found = true;
        Flow flow = execList(s.body, loop);
        if (!loopGoesOn(flow, s.label))
            return flow;
    }
    return Flow::Normal;
}

// EXIT WHEN with a false or NULL condition does nothing; otherwise the label goes in flowLabel_
// for loopGoesOn to match.
Interpreter::Flow Interpreter::run(const ExitStmt& s, const Statement&, Scope& scope) {
    if (s.when && !condition(*s.when, scope))
        return Flow::Normal;
    flowLabel_ = s.label;
    return s.isContinue ? Flow::Continue : Flow::Exit;
}

// The value is evaluated against the innermost running function's return type, so a BOOLEAN
// function can RETURN a condition. In an anonymous block or procedure the slot is null and a value
// is evaluated plainly.
Interpreter::Flow Interpreter::run(const ReturnStmt& s, const Statement&, Scope& scope) {
    returnValue_ = core::Variant();
    if (s.value) {
        const DataType* type = returnTypes_.empty() ? nullptr : returnTypes_.back();
        returnValue_ = type ? evalAs(*s.value, scope, *type) : eval(*s.value, scope);
    }
    return Flow::Return;
}

// A bare RAISE rethrows the error of the innermost running handler unchanged.
Interpreter::Flow Interpreter::run(const RaiseStmt& s, const Statement& st, Scope& scope) {
    if (s.name.empty()) {
        if (handling_.empty())
            CompileError(st.line, "PLS-00367: a RAISE statement with no exception name must be inside an "
                                  "exception handler");
        std::rethrow_exception(handling_.back().error);
    }
    if (const ExceptionInfo* info = findException(s.name, scope)) {
        if (info->code != 0) {
            char code[32];
            std::snprintf(code, sizeof code, "ORA-%05d: ", -info->code);
            throw PlsqlError(code, -info->code, info->identity);
        }
        // Without a code it is error 6510 with the exception's identity, which execBlock turns
        // into SQLCODE 1.
        throw PlsqlError("ORA-06510: PL/SQL: unhandled user-defined exception", 6510, info->identity);
    }
    if (const Predefined* p = FindPredefined(s.name))
        throw PlsqlError(p->message, p->code);
    CompileError(st.line, "PLS-00201: identifier '" + Joined(s.name) + "' must be declared");
}

// Returns false when the name is no builtin, letting run(CallStmt) try hosted procedures next;
// RAISE_APPLICATION_ERROR never returns.
bool Interpreter::builtin(const CallStmt& s, Scope& scope, int line) {
    const std::string name = Joined(s.name);
    const std::string plain = name.rfind("SYS.", 0) == 0 ? name.substr(4) : name;
    if (plain == "RAISE_APPLICATION_ERROR") {
        if (s.args.size() < 2 || s.args.size() > 3)
            CompileError(
                line, "PLS-00306: wrong number or types of arguments in call to 'RAISE_APPLICATION_ERROR'");
        const core::Variant number = eval(s.args[0].value, scope);
        const core::Variant message = eval(s.args[1].value, scope);
        // A NULL error number becomes 0, which then fails the range check with ORA-21000, as does
        // any number outside -20999..-20000.
        const long long code =
            number.isEmptyOrNull() ? 0 : ToNumber(number, host_.numericCharacters()).toInt64();
        if (code < -20999 || code > -20000)
            throw PlsqlError("ORA-21000: error number argument to raise_application_error of " +
                                 std::to_string(code) + " is out of range",
                             21000);
        std::string text = message.isEmptyOrNull() ? std::string() : coerce(message, TextType()).toString();
        // The message is cut to 2048 bytes, and the error takes the positive number: -20001 raises
        // "ORA-20001: <text>" with code 20001. A third argument is accepted but not evaluated.
        if (text.size() > 2048)
            text.resize(2048);
        throw PlsqlError("ORA-" + std::to_string(-code) + ": " + text, static_cast<int>(-code));
    }
    if (plain == "DBMS_OUTPUT.PUT_LINE") {
        if (s.args.size() != 1)
            CompileError(line, "PLS-00306: wrong number or types of arguments in call to 'PUT_LINE'");
        const core::Variant v = eval(s.args[0].value, scope);
        // A NULL line is output as an empty string; other values are converted as to text, numbers
        // in the session's format.
        state_.output.push_back(v.isEmptyOrNull() ? std::string() : coerce(v, TextType()).toString());
        return true;
    }
    if (plain == "DBMS_SESSION.SET_NLS") {
        if (s.args.size() != 2)
            CompileError(line, "PLS-00306: wrong number or types of arguments in call to 'SET_NLS'");
        const core::Variant name = eval(s.args[0].value, scope);
        std::string value = eval(s.args[1].value, scope).toString();
        // The value is written as in ALTER SESSION: '''DD/MM/YYYY''' stands for the literal 'DD/MM/YYYY'.
        if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
            // Only a value that is exactly one quoted literal is unquoted; anything else is passed
            // to the host as written.
            const auto tokens = TokenizeSql(value);
            if (tokens.size() == 1 && tokens.front().kind == TokenKind::String)
                value = tokens.front().stringValue();
        }
        host_.setSessionParameter(name.toString(), value);
        return true;
    }
    // ENABLE and DISABLE are accepted and do nothing; their arguments are not evaluated.
    return plain == "DBMS_OUTPUT.ENABLE" || plain == "DBMS_OUTPUT.DISABLE";
}

// A user unit is tried first, then the builtins, then procedures the host provides; a name found
// in none of them is PLS-00201.
Interpreter::Flow Interpreter::run(const CallStmt& s, const Statement& st, Scope& scope) {
    auto callable = findCallable(s.name, scope, &s.args, 0, false, st.line);
    if (!callable) {
        if (builtin(s, scope, st.line))
            return Flow::Normal;
        if (host_.hostsProcedure(s.name)) {
            std::vector<std::pair<std::string, core::Variant>> args;
            for (const Arg& arg : s.args)
                args.emplace_back(arg.name, eval(arg.value, scope));
            beforeWrite();
            // The host returns the output arguments by index; each must have been given as a plain
            // variable name, which then receives the value.
            for (const auto& [k, value] : host_.callHostedProcedure(s.name, args)) {
                const Expr& given = s.args.at(k).value;
                if (given.shape != Expr::Shape::Name || !given.attribute.empty())
                    CompileError(st.line, "PLS-00363: expression cannot be used as an assignment target "
                                          "(argument " +
                                              std::to_string(k + 1) + " of '" + Joined(s.name) + "')");
                assign(targetSlot(Target{given.name, st.line}, scope), value);
            }
            return Flow::Normal;
        }
        CompileError(st.line, "PLS-00201: identifier '" + Joined(s.name) + "' must be declared");
    }
    if (callable->subprogram->isFunction)
        CompileError(st.line,
                     "PLS-00221: '" + callable->subprogram->name + "' is not a procedure or is undefined");
    invoke(*callable, &s.args, nullptr, scope, st.line);
    return Flow::Normal;
}

// RETURNING ... INTO takes the row the statement changed: NULLs when it changed none, TOO_MANY_ROWS when it
// changed several.
Interpreter::Flow Interpreter::run(const SqlStmt& s, const Statement&, Scope& scope) {
    // Binds are taken before beforeWrite, so the values are read before any savepoint is set; the
    // savepoint is in place before the statement changes anything.
    const BoundSql sql = buildSql(s.text.ranges, scope);
    auto lease = state_.statements.acquire(host_, sql.text);
    BindAll(*lease, sql);
    beforeWrite();
    lease->execute();
    // SQL%ROWCOUNT and SQL%FOUND follow the rows this statement affected.
    sqlRowCount_ = lease->rowsAffected();
    sqlFound_ = sqlRowCount_ > 0;
    if (!s.returningInto.empty()) {
        // Without any returned row every target gets NULL; with one, its columns go to the
        // targets; a second row is TOO_MANY_ROWS.
        std::vector<core::Variant> row(s.returningInto.size(), core::Variant::Null());
        if (lease->next()) {
            row.clear();
            for (std::size_t i = 0; i < lease->columnCount(); ++i)
                row.push_back(lease->value(i));
            if (lease->next())
                RaisePredefined("TOO_MANY_ROWS");
        }
        assignRow(s.returningInto, row, scope);
    }
    return Flow::Normal;
}

// A SELECT INTO only reads, so no savepoint is taken.
Interpreter::Flow Interpreter::run(const SelectIntoStmt& s, const Statement&, Scope& scope) {
    const BoundSql sql = buildSql(s.query.ranges, scope);
    auto lease = state_.statements.acquire(host_, sql.text);
    BindAll(*lease, sql);
    lease->execute();
    fetchInto(*lease, s.targets, scope);
    return Flow::Normal;
}

// The query's one row into the targets: NO_DATA_FOUND without a row, TOO_MANY_ROWS with more.
void Interpreter::fetchInto(DriverStatement& query, const std::vector<Target>& targets, Scope& scope) {
    // With no row, SQL%FOUND is false and SQL%ROWCOUNT 0 before NO_DATA_FOUND is raised, so a
    // handler can read them.
    if (!query.next()) {
        sqlFound_ = false;
        sqlRowCount_ = 0;
        RaisePredefined("NO_DATA_FOUND");
    }
    std::vector<core::Variant> row;
    for (std::size_t i = 0; i < query.columnCount(); ++i)
        row.push_back(query.value(i));
    // A second row means TOO_MANY_ROWS with SQL%ROWCOUNT 2; only two rows are ever read.
    if (query.next()) {
        sqlFound_ = true;
        sqlRowCount_ = 2;
        RaisePredefined("TOO_MANY_ROWS");
    }
    assignRow(targets, row, scope);
    sqlFound_ = true;
    sqlRowCount_ = 1;
}

// The text is prepared as it stands (a query, DML, DDL or a block); the USING values bind its placeholders
// in the order they first appear.
Interpreter::Flow Interpreter::run(const ExecuteImmediateStmt& s, const Statement&, Scope& scope) {
    // The statement text is evaluated and prepared as it stands; a NULL or empty text is
    // ORA-06535.
    const core::Variant text = eval(s.text, scope);
    if (text.isEmptyOrNull() || text.toString().empty())
        throw PlsqlError("ORA-06535: statement string in EXECUTE IMMEDIATE is NULL or 0 length", 6535);
    std::vector<core::Variant> values;
    for (const Expr& value : s.values)
        values.push_back(eval(value, scope));
    auto lease = state_.statements.acquire(host_, text.toString());
    // The number of placeholders must equal the number of USING values: fewer values is ORA-01008,
    // more is ORA-01006.
    const std::size_t placeholders = lease->parameterNames().size();
    if (placeholders > values.size())
        throw PlsqlError("ORA-01008: not all variables bound", 1008);
    if (placeholders < values.size())
        throw PlsqlError("ORA-01006: bind variable does not exist", 1006);
    // Values bind by position, whatever the placeholders are called; an empty Variant binds as
    // NULL.
    for (std::size_t i = 0; i < values.size(); ++i)
        lease->bind(i, values[i].isEmpty() ? core::Variant::Null() : values[i]);
    // With INTO the statement is run as a query, without a savepoint, and must yield exactly one
    // row.
    if (!s.targets.empty()) {
        lease->execute();
        fetchInto(*lease, s.targets, scope);
        return Flow::Normal;
    }
    // Without INTO it is treated as a change: the savepoint is taken and SQL%ROWCOUNT records the
    // rows affected.
    beforeWrite();
    lease->execute();
    sqlRowCount_ = lease->rowsAffected();
    sqlFound_ = sqlRowCount_ > 0;
    return Flow::Normal;
}

// COMMIT and ROLLBACK are refused while running inside SQL, as in a function called from a query
// or a trigger body.
void Interpreter::endTransaction(bool commit) {
    if (state_.sqlCallDepth > 0)
        throw PlsqlError("ORA-14552: cannot perform a DDL, commit or rollback inside a query or DML", 14552);
    commit ? host_.commit() : host_.rollback();
    // The savepoint went with the transaction; the block's next change takes a new one.
    state_.savepoint.taken = false;
}

Interpreter::Flow Interpreter::run(const CommitStmt&, const Statement&, Scope&) {
    endTransaction(true);
    return Flow::Normal;
}

Interpreter::Flow Interpreter::run(const RollbackStmt&, const Statement&, Scope&) {
    endTransaction(false);
    return Flow::Normal;
}

// A nested block gets a child scope; its declarations vanish when it ends, while outer variables
// stay visible.
Interpreter::Flow Interpreter::run(const BlockStmt& s, const Statement&, Scope& scope) {
    Scope inner(&scope, scope.unit);
    return execBlock(*s.block, inner);
}

Interpreter::Flow Interpreter::run(const OpenStmt& s, const Statement& st, Scope& scope) {
    openCursor(declaredCursor(s.cursor, st.line, scope, false), s.args, scope, st.line);
    return Flow::Normal;
}

// FETCH past the last row only sets %NOTFOUND; the targets keep their values and no error is
// raised.
Interpreter::Flow Interpreter::run(const FetchStmt& s, const Statement& st, Scope& scope) {
    CursorState* cursor = &declaredCursor(s.cursor, st.line, scope, true);
    if (cursor->next >= cursor->rows.size()) {
        cursor->found = false;
        return Flow::Normal;
    }
    assignRow(s.targets, cursor->rows[cursor->next++], scope);
    cursor->found = true;
    ++cursor->rowCount;
    return Flow::Normal;
}

// Closing a closed cursor is ORA-01001; closing frees the stored rows.
Interpreter::Flow Interpreter::run(const CloseStmt& s, const Statement& st, Scope& scope) {
    CursorState* cursor = &declaredCursor(s.cursor, st.line, scope, true);
    cursor->open = false;
    cursor->rows.clear();
    return Flow::Normal;
}

// ---- calls

namespace {

// Whether the arguments can go to the parameters: each parameter given once or defaulted.
bool Accepts(const Subprogram& sub, const std::vector<Arg>* args, std::size_t valueCount) {
    // Without Arg nodes (a call from SQL with plain values) every value is positional.
    const std::size_t count = args ? args->size() : valueCount;
    if (count > sub.params.size())
        return false;
    std::vector<bool> given(sub.params.size(), false);
    for (std::size_t i = 0; i < count; ++i) {
        // Positional argument i fills parameter i; named arguments must name a parameter not yet
        // filled.
        if (!args || (*args)[i].name.empty()) {
            given[i] = true;
            continue;
        }
        auto it = std::find_if(sub.params.begin(), sub.params.end(),
                               [&](const Param& p) { return p.name == (*args)[i].name; });
        if (it == sub.params.end() || given[static_cast<std::size_t>(it - sub.params.begin())])
            return false;
        given[static_cast<std::size_t>(it - sub.params.begin())] = true;
    }
    // An unfilled parameter needs a default and IN mode: with f(a NUMBER, b NUMBER := 0), f(1) is
    // accepted while f(b => 2) is not, a having no value.
    for (std::size_t i = 0; i < sub.params.size(); ++i)
        if (!given[i] && (!sub.params[i].defaultValue || sub.params[i].mode != ParamMode::In))
            return false;
    return true;
}

} // namespace

// Chooses among the overloads of one scope. No entry of that name gives no result; entries that
// exist but accept none of the arguments are PLS-00306.
std::optional<Interpreter::Callable>
Interpreter::pick(const std::multimap<std::string, SubprogramEntry>& entries, const std::string& name,
                  const std::vector<Arg>* args, std::size_t valueCount, Scope* declScope,
                  PackageInstance* package, int line) {
    auto range = entries.equal_range(name);
    if (range.first == range.second)
        return std::nullopt;
    const SubprogramEntry* declared = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        if (!Accepts(*it->second.subprogram, args, valueCount))
            continue;
        // The first accepting overload with a body is called; declScope is where it was declared,
        // so its body sees that scope's names.
        if (it->second.subprogram->body) {
            std::optional<Callable> c(std::in_place);
            c->subprogram = it->second.subprogram;
            c->unit = it->second.unit;
            c->declScope = declScope;
            return c;
        }
        declared = &it->second;
    }
    // A package subprogram that is only declared in the spec is ORA-04067 when the package has no
    // body, or ORA-06508 when the body lacks it.
    if (declared && package) {
        if (!package->body)
            throw PlsqlError("ORA-04067: not executed, package body \"" + package->owner + "." +
                                 package->name + "\" does not exist",
                             4067);
        throw PlsqlError("ORA-06508: PL/SQL: could not find program unit being called: \"" + package->owner +
                             "." + package->name + "." + name + "\"",
                         6508);
    }
    CompileError(line, "PLS-00306: wrong number or types of arguments in call to '" + name + "'");
}

std::optional<Interpreter::Callable> Interpreter::findCallable(const std::vector<std::string>& name,
                                                               Scope& scope, const std::vector<Arg>* args,
                                                               std::size_t valueCount, bool wantFunction,
                                                               int line) {
    // Bind names (":X") and names of more than three parts are never callable.
    if (name.front().front() == ':' || name.size() > 3)
        return std::nullopt;
    // A one-part name is looked up outward through the scopes; the first scope declaring the name
    // decides, and overloads further out are not tried.
    if (name.size() == 1) {
        for (Scope* s = &scope; s; s = s->parent)
            if (s->subprograms.count(name.front()))
                return pick(s->subprograms, name.front(), args, valueCount, s, s->package, line);
    }
    // Inside a package, a missing subprogram is PLS-00302 for a procedure call; for a function it
    // is just not found, letting the name fall back to SQL.
    auto inPackage = [&](PackageInstance* p, const std::string& sub) -> std::optional<Callable> {
        auto c = pick(p->scope.subprograms, sub, args, valueCount, &p->scope, p, line);
        if (!c && !wantFunction)
            CompileError(line, "PLS-00302: component '" + sub + "' must be declared");
        return c;
    };
    // A stored FUNCTION is tried before a PROCEDURE of the same name; arguments that do not fit
    // the unit found are PLS-00306 rather than a miss.
    auto standalone = [&](const std::string& owner, const std::string& sub) -> std::optional<Callable> {
        for (UnitType type : {UnitType::Function, UnitType::Procedure}) {
            auto u = unit(owner, sub, type);
            if (!u)
                continue;
            if (!Accepts(*u->subprogram, args, valueCount))
                CompileError(line, "PLS-00306: wrong number or types of arguments in call to '" + sub + "'");
            std::optional<Callable> c(std::in_place);
            c->subprogram = u->subprogram.get();
            c->unit = u.get();
            // The callable keeps the parsed unit alive while it runs and gives it its own root
            // scope whose schema is the unit's owner, so names in its body resolve in that schema.
            c->keepUnit = u;
            c->ownRoot = std::make_unique<Scope>(nullptr, u.get());
            c->ownRoot->schema = owner;
            c->declScope = c->ownRoot.get();
            return c;
        }
        return std::nullopt;
    };
    // One part: a standalone unit of the current schema; two parts: pkg.sub in the current schema,
    // else owner.sub; three parts: owner.pkg.sub.
    if (name.size() == 1)
        return standalone(scope.schema, name.front());
    if (name.size() == 2) {
        if (PackageInstance* p = package(scope.schema, name[0]))
            return inPackage(p, name[1]);
        return standalone(name[0], name[1]);
    }
    if (PackageInstance* p = package(name[0], name[1]))
        return inPackage(p, name[2]);
    return std::nullopt;
}

// Exactly one of args (a PL/SQL call with expressions) and values (a call from SQL with plain
// values) is given.
core::Variant Interpreter::invoke(const Callable& callable, const std::vector<Arg>* args,
                                  const std::vector<core::Variant>* values, Scope& caller, int line) {
    const Subprogram& sub = *callable.subprogram;
    // The depth is checked before anything is bound, so the refused call evaluates none of its
    // arguments.
    if (state_.callDepth >= kMaxCallDepth)
        throw PlsqlError("ORA-06500: PL/SQL: storage error", 6500);
    // The frame's parent is the declaring scope, not the caller's: the body sees its own package
    // or block's names, never the caller's locals.
    Scope frame(callable.declScope, callable.unit);
    const std::size_t count = args ? args->size() : values->size();
    std::vector<const Expr*> outTargets(sub.params.size(), nullptr);
    for (std::size_t i = 0; i < sub.params.size(); ++i) {
        const Param& p = sub.params[i];
        const Expr* given = nullptr;
        const core::Variant* givenValue = nullptr;
        // Unnamed arguments fill parameters by position, named ones by name, as Accepts checked
        // before.
        for (std::size_t a = 0; a < count; ++a) {
            const bool positional = !args || (*args)[a].name.empty();
            if ((positional && a == i) || (!positional && (*args)[a].name == p.name)) {
                if (args)
                    given = &(*args)[a].value;
                else
                    givenValue = &(*values)[a];
            }
        }
        Variable v = makeVariable(p.type, frame, line);
        // An OUT or IN OUT argument must be a plain variable name; IN OUT starts with its current
        // value, OUT starts NULL.
        if (p.mode != ParamMode::In) {
            if (!given || given->shape != Expr::Shape::Name || !given->attribute.empty())
                CompileError(line,
                             "PLS-00363: expression cannot be used as an assignment target (parameter '" +
                                 p.name + "' of '" + sub.name + "')");
            outTargets[i] = given;
            if (p.mode == ParamMode::InOut)
                v.value = coerce(eval(*given, caller), v.type);
        } else if (given) {
            v.value = coerce(evalAs(*given, caller, v.type), v.type);
        } else if (givenValue) {
            v.value = coerce(*givenValue, v.type);
        } else {
            // An omitted parameter's default is evaluated in the frame, where earlier parameters
            // are already bound.
            v.value = coerce(evalAs(*p.defaultValue, frame, v.type), v.type);
        }
        v.constant = p.mode == ParamMode::In;
        frame.variables[p.name] = std::move(v);
    }

    // The return type is resolved through makeVariable so a %TYPE return type becomes the anchored
    // column's type.
    DataType returnType;
    if (sub.returnType) {
        Variable r = makeVariable(*sub.returnType, frame, line);
        returnType = r.type;
    }
    // The depth and the return type are pushed together and popped by the guard however the body
    // ends.
    ++state_.callDepth;
    returnTypes_.push_back(sub.isFunction ? &returnType : nullptr);
    struct Guard {
        int& depth;
        std::vector<const DataType*>& types;
        ~Guard() {
            --depth;
            types.pop_back();
        }
    } guard{state_.callDepth, returnTypes_};
    // The body runs as a block with the frame as its scope, so its declarations sit beside the
    // parameters.
    const Flow flow = execBlock(*sub.body, frame);
    if (flow == Flow::Exit || flow == Flow::Continue)
        CompileError(sub.line, "PLS-00376: illegal EXIT/CONTINUE statement; it must appear inside a loop");
    core::Variant result;
    if (sub.isFunction) {
        // A function whose body ends without RETURN is ORA-06503; its value is converted to the
        // return type.
        if (flow != Flow::Return)
            throw PlsqlError("ORA-06503: PL/SQL: Function returned without value", 6503);
        result = coerce(returnValue_, returnType);
    }
    // OUT values are copied back only after the body finished without error; an exception leaves
    // the caller's variables as they were.
    for (std::size_t i = 0; i < sub.params.size(); ++i)
        if (outTargets[i])
            assign(targetSlot(Target{outTargets[i]->name, line}, caller),
                   frame.variables[sub.params[i].name].value);
    return result;
}

// ---- the process-wide parse cache

namespace {

// Parsed texts shared by every connection, the least recently used forgotten past kCapacity.
class ParseCache {
public:
    // The lock is released while parsing, so two threads may parse the same text at once; each
    // returns its own result and the cache keeps whichever insert comes last.
    template <class Parse> std::shared_ptr<const Unit> get(std::string_view text, Parse&& parse) {
        {
            std::lock_guard lock(mutex_);
            if (auto* unit = units_.find(text))
                return *unit;
        }
        auto unit = parse(std::string(text));
        std::lock_guard lock(mutex_);
        units_.insert(std::string(text), unit);
        return unit;
    }

private:
    // At most 1000 parsed texts per cache; the least recently used are dropped beyond that.
    static constexpr std::size_t kCapacity = 1000;
    std::mutex mutex_;
    LruCache<std::shared_ptr<const Unit>> units_{kCapacity};
};

} // namespace

// CREATE texts and anonymous blocks have separate caches, so one text is never answered with a
// unit parsed the other way.
std::shared_ptr<const Unit> CompiledUnit(const std::string& createText) {
    static ParseCache cache;
    return cache.get(createText, [](std::string text) { return ParseCreate(std::move(text)); });
}

// The cache is a function-local static, initialised once on first use and shared by every thread.
std::shared_ptr<const Unit> CompiledBlock(std::string_view text) {
    static ParseCache cache;
    return cache.get(text, [](std::string source) { return ParseBlock(std::move(source)); });
}

} // namespace vorta::db::sqlite::plsql

/*
 * Keeps a session's PL/SQL on a PostgreSQL server, doing all its work through the NativeQuery it
 * was built with. routines() caches the catalogue's user functions, and find() maps an Oracle
 * dotted name onto one of them. resolve, parameters and outFunction serve the PL/pgSQL generator
 * through the callbacks that context() builds. Unit and trigger DDL is parsed and generated as
 * PL/pgSQL before the older routines are dropped and the new statements run, and the PL/SQL text
 * is kept in kSupportSchema.plsql_source so a package and its body can be regenerated against each
 * other. Every path that creates or drops routines resets the routine cache, and forget() also
 * clears the cache of block functions.
 */
#include "platform/db/postgres/PgUnits.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TriggerDdl.h"
#include "platform/db/sqlite/plsql/Parser.h"

namespace vorta::db::postgres {
namespace {

// Splits at every dot and keeps empty parts: "A.B.C" gives {"A","B","C"}, "A" gives {"A"} and
// "A..B" gives {"A","","B"}. On the last part dot is npos, so the length wraps and substr takes
// the rest.
std::vector<std::string> Parts(const std::string& dotted) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = dotted.find('.', start);
        parts.push_back(dotted.substr(start, dot - start));
        if (dot == std::string::npos)
            return parts;
        start = dot + 1;
    }
}

const char* TypeName(plsql::UnitType type) {
    return plsql::UnitTypeName(type);
}

} // namespace

// Built on first use and kept until something resets it. There is one entry per schema.function,
// so overloads share an entry, and bool_or makes it true when any overload has an argument named
// kReturnParameter. The pattern 'pg\_%' excludes every schema beginning with pg_, with the
// underscore matched literally. "t" is how PostgreSQL writes true as text.
const std::map<std::string, bool>& PgUnits::routines() {
    if (!routines_) {
        routines_.emplace();
        for (const auto& row :
             query_("SELECT n.nspname || '.' || p.proname, bool_or(" + StringLiteral(kReturnParameter) +
                    " = ANY (p.proargnames)) FROM pg_catalog.pg_proc p"
                    " JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
                    " WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', " +
                    StringLiteral(kSupportSchema) + ") AND n.nspname NOT LIKE 'pg\\_%' GROUP BY 1"))
            (*routines_)[row[0].value_or("")] = row[1] == "t";
    }
    return *routines_;
}

void PgUnits::forget() {
    routines_.reset();
    blocks_.clear();
}

// Each part is folded, and a package routine is named package$name: "VORTA.PKG_VORTA.GET_EMPRESA"
// looks for vorta.pkg_vorta$get_empresa. Two parts are tried first as owner.function, then as
// package.function in the user's schema. Any other number of parts finds nothing. Only names
// present in routines() are returned.
std::optional<PgUnits::Routine> PgUnits::find(const std::string& dottedName) {
    const std::vector<std::string> parts = Parts(dottedName);
    const auto known = [&](const std::string& owner, const std::string& package,
                           const std::string& name) -> std::optional<Routine> {
        Routine r{PgFolded(owner), (package.empty() ? "" : PgFolded(package) + "$") + PgFolded(name),
                  PgRoutineName(owner, package, name)};
        if (routines().contains(r.schema + "." + r.function))
            return r;
        return std::nullopt;
    };
    if (parts.size() == 3)
        return known(parts[0], parts[1], parts[2]);
    if (parts.size() != 2)
        return std::nullopt;
    if (auto standalone = known(parts[0], {}, parts[1]))
        return standalone;
    return known(user_, parts[0], parts[1]);
}

// "GET_X" for user SCOTT is looked up as SCOTT.GET_X, so the OUT-parameter check also applies to a
// bare name.
std::optional<std::string> PgUnits::resolve(const std::string& dottedName) {
    // One name is the server's to find, but a function of the user's with OUT parameters is refused.
    const auto routine =
        find(dottedName.find('.') == std::string::npos ? user_ + "." + dottedName : dottedName);
    if (!routine)
        return std::nullopt;
    // at() finds the key, because find() returned only a name that routines() contains.
    if (routines().at(routine->schema + "." + routine->function))
        throw OracleError(6572,
                          "Function " + dottedName.substr(dottedName.rfind('.') + 1) + " has out arguments");
    // A bare name that passed the check still yields nullopt: only dotted names get the server's
    // SQL name.
    if (dottedName.find('.') == std::string::npos)
        return std::nullopt;
    return routine->sqlName;
}

std::optional<std::pair<std::string, std::vector<PgUnits::Parameter>>>
PgUnits::outFunction(const std::string& dottedName) {
    // Unlike resolve(), the name is not prefixed with the user, so a bare name (one part) always
    // gives nullopt.
    const auto routine = find(dottedName);
    if (!routine || !routines().at(routine->schema + "." + routine->function))
        return std::nullopt;
    return std::pair(routine->sqlName, parameters(dottedName));
}

// The query unnests names, modes and types side by side. For all-IN routines proargmodes is NULL
// and is replaced by 'i' repeated once per name, and proallargtypes falls back to proargtypes. The
// window compares each row's oid with the smallest oid of all rows, so only the lowest-oid
// overload's rows are kept, in argument order. Mode 'o' or 'b' marks output, and the fourth column
// marks strictly OUT.
std::vector<PgUnits::Parameter> PgUnits::parameters(const std::string& dottedName) {
    const auto routine = find(dottedName);
    if (!routine)
        return {};
    // Of an overloaded name, the first routine's.
    std::vector<Parameter> out;
    for (const auto& row :
         query_("SELECT a.name, a.mode IN ('o', 'b'), p.oid = min(p.oid) OVER (), a.mode = 'o',"
                " pg_catalog.format_type(a.type, NULL) FROM pg_catalog.pg_proc p"
                " JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace,"
                " unnest(p.proargnames, coalesce(p.proargmodes::text[], array_fill('i'::text, "
                "ARRAY[pg_catalog.cardinality(p.proargnames)])), coalesce(p.proallargtypes, "
                "p.proargtypes::oid[])) WITH ORDINALITY AS a(name, mode, type, k)"
                " WHERE n.nspname = " +
                StringLiteral(routine->schema) + " AND p.proname = " + StringLiteral(routine->function) +
                " ORDER BY p.oid, a.k"))
        if (row[2] == "t")
            out.push_back({row[0].value_or(""), row[1] == "t", row[3] == "t", row[4].value_or("")});
    return out;
}

// Matches owner and name exactly as given, unfolded, which is how createUnit stores them. A NULL
// source also comes back as nullopt.
std::optional<std::string> PgUnits::source(const std::string& owner, const std::string& name,
                                           const char* type) {
    const NativeRows rows =
        query_("SELECT source FROM " + std::string(kSupportSchema) +
               ".plsql_source WHERE owner = " + StringLiteral(owner) + " AND name = " + StringLiteral(name) +
               " AND type = " + StringLiteral(type));
    if (rows.empty())
        return std::nullopt;
    return rows[0][0];
}

// The callbacks capture this, so the context must not be used after this PgUnits is gone.
PlpgsqlContext PgUnits::context(const std::string& schema, const std::set<std::string>* temporaryTables) {
    PlpgsqlContext c;
    c.schema = schema;
    c.resolveRoutine = [this](const std::string& dotted) { return resolve(dotted); };
    c.outFunction = [this](const std::string& dotted) { return outFunction(dotted); };
    c.routineParameters = [this](const std::string& dotted) { return parameters(dotted); };
    c.temporaryTables = temporaryTables;
    return c;
}

// Drops the functions and procedures of a standalone unit (`exact`: the name itself, and name$local of its
// local routines) or of a package (every name that starts with the package's prefix).
void PgUnits::dropRoutines(const std::string& owner, const std::string& prefix, bool exact) {
    // Compares with left() rather than LIKE so that underscores and percent signs in names match
    // only themselves.
    const auto startsWith = [](const std::string& start) {
        return "pg_catalog.left(p.proname, " + std::to_string(start.size()) + ") = " + StringLiteral(start);
    };
    // With exact, prefix "get_x" matches get_x and get_x$local but not get_xy. For a package the
    // prefix "pkg$" matches every routine of the package.
    const std::string condition =
        exact ? "(p.proname = " + StringLiteral(prefix) + " OR " + startsWith(prefix + "$") + ")"
              : startsWith(prefix);
    // The regprocedure text carries the argument types, which DROP ROUTINE needs to pick one
    // overload out of several.
    for (const auto& row : query_("SELECT p.oid::regprocedure::text FROM pg_catalog.pg_proc p"
                                  " JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
                                  " WHERE n.nspname = " +
                                  StringLiteral(PgFolded(owner)) + " AND " + condition))
        query_("DROP ROUTINE " + row[0].value_or(""));
    routines_.reset();
}

void PgUnits::createUnit(const std::string& text, const std::set<std::string>* temporaryTables) {
    const auto unit = plsql::ParseCreate(text);
    // Owner stays as Oracle spelt it, for plsql_source, and is folded only where the catalogue is
    // queried.
    const std::string owner = unit->owner.empty() ? user_ : unit->owner;
    const PlpgsqlContext c = context(owner, temporaryTables);
    const bool package =
        unit->kind == plsql::Unit::Kind::Package || unit->kind == plsql::Unit::Kind::PackageBody;
    // Every kind other than procedure, function or package is taken as a package body.
    const plsql::UnitType type = unit->kind == plsql::Unit::Kind::Procedure  ? plsql::UnitType::Procedure
                                 : unit->kind == plsql::Unit::Kind::Function ? plsql::UnitType::Function
                                 : unit->kind == plsql::Unit::Kind::Package  ? plsql::UnitType::Package
                                                                             : plsql::UnitType::PackageBody;

    // Everything is written before anything is dropped, so that a unit that cannot be written changes
    // nothing.
    std::vector<std::string> ddl;
    // A new specification is generated alone, but if a body is already stored, that output is
    // replaced by the body generated against this specification.
    if (unit->kind == plsql::Unit::Kind::Package) {
        ddl = GenerateUnit(*unit, nullptr, c);
        // The body, if there is one, goes on with the package as now declared.
        if (auto body = source(owner, unit->name, TypeName(plsql::UnitType::PackageBody))) {
            const auto bodyUnit = plsql::ParseCreate(*body);
            ddl = GenerateUnit(*bodyUnit, unit.get(), c);
        }
    } else if (unit->kind == plsql::Unit::Kind::PackageBody) {
        // A body needs its stored specification, otherwise ORA-04043.
        const auto packageText = source(owner, unit->name, TypeName(plsql::UnitType::Package));
        if (!packageText)
            throw OracleError(4043, "object " + owner + "." + unit->name + " does not exist");
        const auto packageUnit = plsql::ParseCreate(*packageText);
        ddl = GenerateUnit(*unit, packageUnit.get(), c);
    } else {
        ddl = GenerateUnit(*unit, nullptr, c);
    }
    // The drop comes only after every GenerateUnit call has succeeded.
    if (package)
        dropRoutines(owner, PgFolded(unit->name) + "$", false);
    else
        dropRoutines(owner, PgFolded(unit->name), true);
    for (const std::string& statement : ddl)
        query_(statement);
    // Upsert on (owner, name, type), so CREATE OR REPLACE overwrites the stored text.
    query_("INSERT INTO " + std::string(kSupportSchema) +
           ".plsql_source (owner, name, type, source) VALUES (" + StringLiteral(owner) + ", " +
           StringLiteral(unit->name) + ", " + StringLiteral(TypeName(type)) + ", " + StringLiteral(text) +
           ") ON CONFLICT (owner, name, type) DO UPDATE SET source = EXCLUDED.source");
    routines_.reset();
}

// Unrecognised text is ORA-00900. Creation goes through createUnit, while a drop needs the unit's
// stored source, otherwise ORA-04043.
void PgUnits::runUnitDdl(std::string_view text, const std::set<std::string>* temporaryTables) {
    const auto ddl = plsql::RecognizeUnitDdl(text);
    if (!ddl)
        throw OracleError(900, "invalid SQL statement");
    if (!ddl->drop) {
        createUnit(std::string(text), temporaryTables);
        return;
    }
    const std::string owner = ddl->owner.empty() ? user_ : ddl->owner;
    const std::string typeName = TypeName(ddl->type);
    if (!source(owner, ddl->name, typeName.c_str()))
        throw OracleError(4043, "object " + owner + "." + ddl->name + " does not exist");
    const std::string where =
        " WHERE owner = " + StringLiteral(owner) + " AND name = " + StringLiteral(ddl->name);
    switch (ddl->type) {
    // Dropping a package removes all of its routines and both the specification's and the body's
    // stored text.
    case plsql::UnitType::Package:
        dropRoutines(owner, PgFolded(ddl->name) + "$", false);
        query_("DELETE FROM " + std::string(kSupportSchema) + ".plsql_source" + where +
               " AND type IN ('PACKAGE', 'PACKAGE BODY')");
        return;
    case plsql::UnitType::PackageBody: {
        // The package's own variables stay, without the body's initialisation.
        dropRoutines(owner, PgFolded(ddl->name) + "$", false);
        query_("DELETE FROM " + std::string(kSupportSchema) + ".plsql_source" + where +
               " AND type = 'PACKAGE BODY'");
        if (auto packageText = source(owner, ddl->name, TypeName(plsql::UnitType::Package)))
            for (const std::string& statement :
                 GenerateUnit(*plsql::ParseCreate(*packageText), nullptr, context(owner, temporaryTables)))
                query_(statement);
        routines_.reset();
        return;
    }
    default:
        // A standalone procedure or function: its name and its name$local routines, and only the
        // stored row of its own type.
        dropRoutines(owner, PgFolded(ddl->name), true);
        query_("DELETE FROM " + std::string(kSupportSchema) + ".plsql_source" + where +
               " AND type = " + StringLiteral(typeName));
    }
}

// Finds the trigger by its name and by the schema of its function, since the function is created
// under the trigger's owner. The table comes back as the server prints a regclass, ready to follow
// ON.
std::optional<std::string> PgUnits::triggerTable(const std::string& owner, const std::string& name) {
    const NativeRows rows =
        query_("SELECT t.tgrelid::regclass::text FROM pg_catalog.pg_trigger t"
               " JOIN pg_catalog.pg_proc p ON p.oid = t.tgfoid"
               " JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
               " WHERE t.tgname = " +
               StringLiteral(PgFolded(name)) + " AND n.nspname = " + StringLiteral(PgFolded(owner)));
    if (rows.empty())
        return std::nullopt;
    return rows[0][0];
}

// Parsed with user_ so that the name and the table carry an owner. Both are read as exactly two
// parts.
void PgUnits::runTriggerDdl(std::string_view text, const std::set<std::string>* temporaryTables) {
    const auto ddl = ParseTriggerDdl(text, user_, {});
    if (!ddl)
        throw OracleError(900, "invalid SQL statement");
    const std::vector<std::string> name = Parts(ddl->name);
    const std::string& owner = name[0];
    const std::string& trigger = name[1];
    const std::string function = PgRoutineName(owner, {}, trigger);
    const auto existing = triggerTable(owner, trigger);
    if (ddl->drop) {
        if (!existing)
            throw OracleError(4080, "trigger '" + ddl->name + "' does not exist");
        // Both statements go in one query text: the trigger first, because the function cannot be
        // dropped while a trigger uses it.
        query_("DROP TRIGGER " + PgName(trigger) + " ON " + *existing + "; DROP FUNCTION " + function + "()");
        return;
    }
    if (existing && !ddl->replace)
        throw OracleError(4081, "trigger '" + ddl->name + "' already exists");
    // The function is generated before anything is dropped, so a block that fails to parse or
    // generate leaves the old trigger in place.
    const auto block = plsql::ParseBlock(ddl->body);
    const std::string definition = GenerateTriggerFunction(*block, function, context(owner, temporaryTables));
    // The old trigger is dropped from the table it was on, which may differ from the new
    // statement's table.
    if (existing)
        query_("DROP TRIGGER " + PgName(trigger) + " ON " + *existing);
    query_(definition);
    std::string events;
    // Events are joined with OR, for example INSERT OR UPDATE.
    for (const TriggerEvent* event : ddl->events)
        events += (events.empty() ? "" : " OR ") + std::string(event->word);
    const std::vector<std::string> table = Parts(ddl->table);
    query_("CREATE TRIGGER " + PgName(trigger) + (ddl->before ? " BEFORE " : " AFTER ") + events + " ON " +
           PgName(table[0]) + "." + PgName(table[1]) + " FOR EACH ROW EXECUTE FUNCTION " + function + "()");
}

std::string PgUnits::blockFunction(std::string_view text, const std::vector<BlockBind>& binds,
                                   const std::set<std::string>* temporaryTables) {
    // The key is the text followed, for each bind, by 0x1F, its name, 0x1F and its type. The same
    // block with other bind types gets a function of its own.
    std::string key(text);
    for (const BlockBind& b : binds)
        key += "\x1f" + b.name + "\x1f" + b.pgType;
    if (const auto it = blocks_.find(key); it != blocks_.end())
        return it->second;
    const auto unit = plsql::ParseBlock(std::string(text));
    // blockCount_ counts up from 1 and forget() leaves it alone, so a name is not reused after
    // blocks_ is cleared.
    const std::string name = "pg_temp.vorta_block_" + std::to_string(++blockCount_);
    query_(GenerateBlockFunction(*unit, name, binds, context(user_, temporaryTables)));
    return blocks_.emplace(std::move(key), name).first->second;
}

} // namespace vorta::db::postgres

#include "platform/db/sqlite/plsql/Plsql.h"

#include "platform/db/StatementClass.h"
#include "platform/db/sqlite/functions/FunctionSupport.h"
#include "platform/db/sqlite/plsql/Interpreter.h"

namespace vorta::db::sqlite::plsql {

const char* UnitTypeName(UnitType type) {
    switch (type) {
    case UnitType::Procedure:
        return "PROCEDURE";
    case UnitType::Function:
        return "FUNCTION";
    case UnitType::Package:
        return "PACKAGE";
    case UnitType::PackageBody:
        return "PACKAGE BODY";
    }
    return "";
}

ora::NumericCharacters PlsqlHost::numericCharacters() const {
    return {};
}

bool PlsqlHost::hostsProcedure(const std::vector<std::string>&) {
    return false;
}

std::vector<std::pair<std::size_t, core::Variant>>
PlsqlHost::callHostedProcedure(const std::vector<std::string>& name,
                               const std::vector<std::pair<std::string, core::Variant>>&) {
    throw DatabaseError(
        "ORA-06508: PL/SQL: could not find program unit being called: \"" + Joined(name) + "\"", 6508);
}

bool PlsqlHost::hostsVariable(const std::vector<std::string>&) {
    return false;
}

void PlsqlHost::writeHostedVariable(const std::vector<std::string>& name, const core::Variant&) {
    throw DatabaseError("PLS-00201: identifier '" + Joined(name) + "' must be declared", 6550);
}

void PlsqlHost::setSessionParameter(const std::string&, const std::string&) {
    throw DatabaseError("ORA-02248: invalid option for ALTER SESSION", 2248);
}

PlsqlSession::PlsqlSession() : state_(std::make_unique<SessionState>()) {}
PlsqlSession::~PlsqlSession() = default;

const std::vector<std::string>& PlsqlSession::output() const {
    return state_->output;
}

void PlsqlSession::clearOutput() {
    state_->output.clear();
}

void PlsqlSession::reset() {
    state_->packages.clear();
    state_->output.clear();
}

void PlsqlSession::invalidate(const std::string& owner, const std::string& name) {
    const std::string key = owner + "." + name;
    const std::string prefix = key + ".";
    for (auto it = state_->units.begin(); it != state_->units.end();)
        it = it->first.rfind(prefix, 0) == 0 ? state_->units.erase(it) : std::next(it);
    state_->packages.erase(key);
    state_->catalogue.reset();
    state_->catalogueRead = false;
}

namespace {

std::vector<std::string> FunctionsOf(const Unit& unit, const std::string& owner) {
    std::vector<std::string> names;
    if (unit.kind == Unit::Kind::Function)
        names.push_back(owner + "." + unit.name);
    for (const auto& d : unit.declarations)
        if (const auto* sub = std::get_if<std::shared_ptr<const Subprogram>>(&d))
            if ((*sub)->isFunction)
                names.push_back(owner + "." + unit.name + "." + (*sub)->name);
    return names;
}

bool DeclaresFunction(const Unit& unit, const std::string& name) {
    for (const auto& d : unit.declarations)
        if (const auto* sub = std::get_if<std::shared_ptr<const Subprogram>>(&d))
            if ((*sub)->isFunction && (*sub)->name == name)
                return true;
    return false;
}

} // namespace

void RunBlock(PlsqlHost& host, std::string_view text, const BindValues& binds) {
    const auto unit = CompiledBlock(text);
    Interpreter(host).runBlock(*unit, binds);
}

void RunNestedBlock(PlsqlHost& host, std::string_view text, BindValues& binds) {
    const auto unit = CompiledBlock(text);
    Interpreter(host).runNested(*unit, binds);
}

UnitChange RunUnitDdl(PlsqlHost& host, std::string_view text) {
    const auto ddl = RecognizeUnitDdl(text);
    if (!ddl) {
        const StatementClass statement = ClassifyStatement(text);
        if (statement.kind == StatementKind::Unit &&
            (statement.unit == UnitKind::Type || statement.unit == UnitKind::TypeBody))
            throw DatabaseError("ORA-03001: unimplemented feature: object types (CREATE TYPE)", 3001);
        throw DatabaseError("ORA-00900: invalid SQL statement", 900);
    }
    UnitChange change;
    change.owner = ddl->owner.empty() ? host.currentSchema() : ddl->owner;
    change.name = ddl->name;
    change.type = ddl->type;
    change.dropped = ddl->drop;
    if (ddl->drop) {
        if (!host.dropSource(change.owner, change.name, change.type))
            throw DatabaseError("ORA-04043: object " + change.name + " does not exist", 4043);
        if (change.type == UnitType::Package)
            host.dropSource(change.owner, change.name, UnitType::PackageBody);
    } else {
        const auto unit = CompiledUnit(std::string(text));
        host.storeSource(change.owner, change.name, change.type, std::string(text));
        change.functions = FunctionsOf(*unit, change.owner);
    }
    host.session().invalidate(change.owner, change.name);
    return change;
}

std::vector<std::string> StoredFunctions(PlsqlHost& host, const std::string& owner, const std::string& name,
                                         UnitType type) {
    const auto source = host.loadSource(owner, name, type);
    if (!source)
        return {};
    try {
        return FunctionsOf(*CompiledUnit(*source), owner);
    } catch (const DatabaseError&) {
        return {};
    }
}

std::optional<std::string> ResolveStoredFunction(PlsqlHost& host, const std::string& dottedName) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const auto dot = dottedName.find('.', from);
        parts.push_back(dottedName.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    Interpreter interpreter(host);
    auto packageFunction = [&](const std::string& owner, const std::string& package,
                               const std::string& name) -> std::optional<std::string> {
        for (UnitType type : {UnitType::Package, UnitType::PackageBody})
            if (auto u = interpreter.unit(owner, package, type); u && DeclaresFunction(*u, name))
                return owner + "." + package + "." + name;
        return std::nullopt;
    };
    if (parts.size() == 3)
        return packageFunction(parts[0], parts[1], parts[2]);
    if (parts.size() == 1) {
        if (interpreter.unit(host.currentSchema(), parts[0], UnitType::Function))
            return host.currentSchema() + "." + parts[0];
        return std::nullopt;
    }
    if (parts.size() != 2)
        return std::nullopt;
    if (interpreter.unit(parts[0], parts[1], UnitType::Function))
        return parts[0] + "." + parts[1];
    return packageFunction(host.currentSchema(), parts[0], parts[1]);
}

core::Variant CallStoredFunction(PlsqlHost& host, const std::string& fullName,
                                 const std::vector<core::Variant>& args) {
    return Interpreter(host).callFunction(fullName, args);
}

} // namespace vorta::db::sqlite::plsql

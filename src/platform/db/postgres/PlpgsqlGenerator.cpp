#include "platform/db/postgres/PlpgsqlGenerator.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/plsql/Parser.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace vorta::db::postgres {
namespace {

using plsql::DataType;
using plsql::Expr;
using plsql::Joined;
using plsql::StatementList;
using plsql::Target;
using plsql::TokenRange;
using plsql::Unit;

constexpr const char* kRowCount = "vorta$rowcount";
constexpr const char* kCommitted = "vorta$commit";
// Locals and parameters win over columns of the same name, as in the embedded runner.
constexpr const char* kBodyHeader = "#variable_conflict use_variable\n";

[[noreturn]] void Unsupported(const std::string& what) {
    throw OracleError(3001, "unimplemented feature", "PL/SQL on the server: " + what);
}

std::string PgType(const DataType& type) {
    switch (type.base) {
    case DataType::Base::Number:
        if (type.length > 0)
            return "numeric(" + std::to_string(type.length) +
                   (type.scale >= 0 ? ", " + std::to_string(type.scale) : std::string()) + ")";
        return "numeric";
    case DataType::Base::Integer:
        return "numeric(38)";
    case DataType::Base::Text:
        return type.length > 0 ? "varchar(" + std::to_string(type.length) + ")" : "varchar";
    case DataType::Base::Date:
        return "timestamp(0)";
    case DataType::Base::Boolean:
        return "boolean";
    case DataType::Base::Lob:
    case DataType::Base::Any:
        return "text";
    case DataType::Base::Anchored:
        break;
    }
    std::string anchored;
    for (std::size_t k = 0; k < type.anchor.size(); ++k)
        anchored += (k ? "." : "") + PgName(type.anchor[k]);
    return anchored + (type.rowType ? "%ROWTYPE" : "%TYPE");
}

bool HoldsText(const DataType& type) {
    return type.base == DataType::Base::Text || type.base == DataType::Base::Lob;
}

bool HoldsNumber(const DataType& type) {
    return type.base == DataType::Base::Number || type.base == DataType::Base::Integer;
}

// A value assigned to a variable of `type`, converted as Oracle converts it: a number or a date becomes text
// under the session's NLS settings, text becomes a number under NLS_NUMERIC_CHARACTERS (ORA-06502 when it is
// none) or a date under NLS_DATE_FORMAT. Oracle keeps no empty strings: text that would be '' is NULL.
std::string Assigned(const std::string& value, const DataType& type) {
    if (HoldsText(type))
        return "nullif(" + std::string(kSupportSchema) + ".to_char(" + value + "), '')";
    if (HoldsNumber(type))
        return std::string(kSupportSchema) + ".ora_number_value(" + value + ")";
    if (type.base == DataType::Base::Date)
        return std::string(kSupportSchema) + ".ora_date_column(" + value + ")";
    return value;
}

// What a value holds, as far as Oracle's conversions go.
enum class Holds { Other, Text, Number, Date };

Holds HoldsOf(const DataType& type) {
    return HoldsText(type)                     ? Holds::Text
           : HoldsNumber(type)                 ? Holds::Number
           : type.base == DataType::Base::Date ? Holds::Date
                                               : Holds::Other;
}

// Of a type of the server's, as format_type or PgType spells it.
Holds HoldsOf(const std::string& pgType) {
    const auto starts = [&](std::initializer_list<std::string_view> prefixes) {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](auto p) { return pgType.starts_with(p); });
    };
    if (starts({"numeric", "integer", "bigint", "smallint", "double precision", "real"}))
        return Holds::Number;
    if (starts({"character", "varchar", "text"}))
        return Holds::Text;
    if (starts({"timestamp", "date"}))
        return Holds::Date;
    return Holds::Other;
}

// A value assigned to a variable that holds `holds` (see Assigned).
std::string AssignedTo(const std::string& value, Holds holds) {
    DataType type;
    type.base = holds == Holds::Text     ? DataType::Base::Text
                : holds == Holds::Number ? DataType::Base::Number
                : holds == Holds::Date   ? DataType::Base::Date
                                         : DataType::Base::Any;
    return Assigned(value, type);
}

std::string Dollar(const std::string& body) {
    return "$vorta$\n" + body + "$vorta$";
}

std::string SettingName(const std::string& owner, const std::string& package, const std::string& variable) {
    return "vorta_pkg." + PgFolded(owner) + "$" + PgFolded(package) + (variable.empty() ? "" : "$") +
           PgFolded(variable);
}

// The parts of a package that the generator of each of its units needs.
struct PackageShape {
    std::string owner, name;
    std::map<std::string, DataType> variables;               // the package's and its body's
    std::map<std::string, const plsql::Subprogram*> members; // procedures and functions
};

void AddDeclarations(PackageShape& shape, const std::vector<plsql::Declaration>& declarations) {
    for (const auto& d : declarations) {
        if (const auto* v = std::get_if<plsql::VarDecl>(&d))
            shape.variables[v->name] = v->type;
        else if (const auto* s = std::get_if<std::shared_ptr<const plsql::Subprogram>>(&d))
            shape.members[(*s)->name] = s->get();
    }
}

// A routine's declared parameters as its callers pass them.
std::vector<RoutineParameter> Signature(const plsql::Subprogram& s) {
    std::vector<RoutineParameter> out;
    for (const plsql::Param& p : s.params)
        out.push_back({PgFolded(p.name), p.mode != plsql::ParamMode::In, p.mode == plsql::ParamMode::Out,
                       PgType(p.type)});
    return out;
}

bool WritesParameters(const std::vector<RoutineParameter>& parameters) {
    return std::any_of(parameters.begin(), parameters.end(), [](const auto& p) { return p.writes; });
}

// A name of the server's, quoted.
std::string Quoted(const std::string& pgName) {
    return "\"" + pgName + "\"";
}

// A variable in scope: its declaration in the parse tree (which tells it from others of its name), and its
// type when it is a declared variable or a parameter.
struct Variable {
    const void* declaration = nullptr;
    std::optional<DataType> type;
    bool constant = false;
};

bool SameVariables(const std::vector<std::pair<std::string, Variable>>& a,
                   const std::vector<std::pair<std::string, Variable>>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && x.second.declaration == y.second.declaration;
    });
}
using Scope = std::map<std::string, Variable>;

// A local procedure or function as its callers see it. The variables of the routines that declare it that it
// uses are parameters of its own, of the same names, after its declared ones: callers pass them by name, IN
// OUT for those it writes (only a procedure may), so that the writes come back.
struct LocalRoutine {
    std::string pgName;                                     // schema-qualified
    std::vector<RoutineParameter> parameters;               // its declared ones
    std::vector<std::pair<std::string, Variable>> captured; // in the order of its parameters
    std::set<std::string> written;
    bool throughParameters = false; // a function that gives back what it returns as kReturnParameter
};

// A routine's local procedures and functions: routines of the server of their own, named after the routine
// that declares them (owner.routine$local).
struct LocalRoutines {
    std::string owner;
    std::string base; // the declaring routine's name on the server, without its schema, as PgFolded spells it
    std::map<std::string, LocalRoutine> visible; // local name -> routine, of those declared so far
    Scope enclosing;                             // the variables of the routines that declare it
    std::vector<std::string>* ddl = nullptr;     // where their CREATE statements go
};

// A routine's CREATE statements (its local routines' first), and the variables of the routines that declare
// it that it uses and writes.
struct RoutineCode {
    std::vector<std::string> ddl;
    std::vector<std::pair<std::string, Variable>> captured;
    std::set<std::string> written;
};

// The name by which a call of a local routine reaches the translation, which resolves it to the routine.
constexpr std::string_view kLocalPrefix = "VORTA$LOCAL.";

constexpr const char* kOutCallsOnly =
    "a function with OUT parameters (or a local function that writes a variable "
    "of the routine that declares it) called elsewhere than as the whole value "
    "of an assignment";

RoutineCode RoutineDdl(const plsql::Subprogram& s, const Unit& unit, const PackageShape* package,
                       const std::string& owner, const std::string& pgName, const PlpgsqlContext& context,
                       const LocalRoutines* enclosing);

// A name as Oracle's text writes it: quoted unless it is a plain upper-case identifier.
std::string OracleSpelling(const std::string& name) {
    const bool plain = !name.empty() && std::isupper(static_cast<unsigned char>(name[0])) &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                           return std::isupper(static_cast<unsigned char>(c)) ||
                                  std::isdigit(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
                                  c == '#';
                       });
    return plain ? name : "\"" + name + "\"";
}

class Generator {
public:
    Generator(const Unit& unit, const PackageShape* package, const PlpgsqlContext& context)
        : unit_(unit), package_(package), context_(context) {}

    enum class Mode { Routine, Trigger, Block };

    void setMode(Mode mode) { mode_ = mode; }
    void setBinds(const std::vector<BlockBind>& binds) {
        for (const auto& b : binds)
            (b.pgType.empty() ? nullBinds_ : binds_).insert(b.name);
    }

    // DECLARE part plus BEGIN ... EXCEPTION ... END of a block, with the variables every body needs.
    std::string body(const plsql::Block& block, Scope parameters, const std::string& tail = {},
                     const std::string& prologue = {}) {
        scopes_.push_back(std::move(parameters));
        std::string out = kBodyHeader;
        out += "DECLARE\n    " + std::string(kRowCount) + " bigint := 0;\n";
        if (mode_ == Mode::Block)
            out += "    " + std::string(kCommitted) + " boolean := false;\n";
        out += declarations(block.declarations);
        const std::string inner = statements(block.body) + handlers(block.handlers);
        // What follows the block's own statements runs also after one of its handlers.
        out += "BEGIN\n" + prologue +
               (tail.empty() || block.handlers.empty() ? inner : "BEGIN\n" + inner + "END;\n") + tail +
               "END\n";
        scopes_.pop_back();
        return out;
    }

    // Statements of a package's initialisation: its variables' defaults, then its BEGIN part.
    std::string initialization(const std::vector<plsql::Declaration>& declarations,
                               const std::optional<StatementList>& begin) {
        scopes_.emplace_back();
        std::string out;
        for (const auto& d : declarations)
            if (const auto* v = std::get_if<plsql::VarDecl>(&d); v && v->init)
                out += "    PERFORM " + accessor(package_->owner, package_->name, v->name) + "$set(" +
                       value(*v->init, v->type) + ");\n";
        if (begin)
            out += statements(*begin);
        scopes_.pop_back();
        return out;
    }

    std::string pgExpression(const Expr& e) { return translateExpression(oracleText(e.range)); }

    // The routine whose body this writes: its local routines are written into `locals.ddl`.
    void setLocalRoutines(LocalRoutines locals) { locals_ = std::move(locals); }

private:
    // --- declarations ----------------------------------------------------------------------------------

    std::string declarations(const std::vector<plsql::Declaration>& list) {
        std::string out;
        for (const auto& d : list) {
            if (const auto* v = std::get_if<plsql::VarDecl>(&d)) {
                out += "    " + PgName(v->name) + (v->constant ? " CONSTANT " : " ") + PgType(v->type);
                if (v->notNull)
                    out += " NOT NULL";
                if (v->init)
                    out += " := " + value(*v->init, v->type);
                out += ";\n";
                scopes_.back()[v->name] = {v, v->type, v->constant};
            } else if (const auto* e = std::get_if<plsql::ExceptionDecl>(&d)) {
                exceptions_[e->name] = "VU" + Digits(++userExceptions_);
            } else if (const auto* i = std::get_if<plsql::ExceptionInit>(&d)) {
                exceptions_[i->name] = StateOfCode(i->code);
            } else if (const auto* c = std::get_if<plsql::CursorDecl>(&d)) {
                out += "    " + PgName(c->name) + " CURSOR";
                if (!c->params.empty()) {
                    out += " (";
                    for (std::size_t k = 0; k < c->params.size(); ++k)
                        out += (k ? ", " : "") + PgName(c->params[k].name) + " " + PgType(c->params[k].type);
                    out += ")";
                }
                scopes_.back()[c->name] = {c, std::nullopt};
                for (const auto& p : c->params)
                    scopes_.back()[p.name] = {&p, p.type};
                out += " FOR " + translateSql(c->query, StatementKind::Query) + ";\n";
            } else {
                localRoutine(*std::get<std::shared_ptr<const plsql::Subprogram>>(d));
            }
        }
        return out;
    }

    // A local procedure or function of the routine's own declarations, as a routine of its own. It is written
    // again while writing it finds more variables of the routines that declare it that it uses (a call of
    // itself passes them too).
    //
    // One declared before its body is called as it was last known: when its body then uses or writes more,
    // the routine that declares it is written again (see RoutineDdl), knowing that.
    void localRoutine(const plsql::Subprogram& sub) {
        const bool forward = !sub.body;
        if (!locals_ ||
            (forward ? forward_.contains(sub.name) : !declaredRoutines_.insert(sub.name).second) ||
            (forward && declaredRoutines_.contains(sub.name)))
            Unsupported("local procedures and functions in a stored unit, but for those of a routine, each "
                        "declared once (with its body, or before it)");
        LocalRoutines inner = *locals_;
        inner.base = locals_->base + "$" + PgFolded(sub.name);
        for (const Scope& scope : scopes_)
            for (const auto& [name, variable] : scope)
                inner.enclosing[name] = variable;
        LocalRoutine routine{PgName(locals_->owner) + "." + PgName(inner.base), Signature(sub), {}, {}};
        if (const auto hint = hints_.find(sub.name); hint != hints_.end())
            routine = hint->second;
        routine.throughParameters =
            sub.isFunction && (WritesParameters(routine.parameters) || !routine.written.empty());
        if (forward) {
            forward_[sub.name] = routine;
            locals_->visible[sub.name] = routine;
            return;
        }
        if (const auto declared = forward_.find(sub.name); declared != forward_.end())
            routine = declared->second;
        for (;;) {
            inner.visible[sub.name] = routine;
            RoutineCode code =
                RoutineDdl(sub, unit_, package_, locals_->owner, routine.pgName, context_, &inner);
            if (SameVariables(code.captured, routine.captured) && code.written == routine.written) {
                for (std::string& statement : code.ddl)
                    locals_->ddl->push_back(std::move(statement));
                break;
            }
            routine.captured = std::move(code.captured);
            routine.written = std::move(code.written);
            routine.throughParameters =
                sub.isFunction && (WritesParameters(routine.parameters) || !routine.written.empty());
        }
        locals_->visible[sub.name] = routine;
        if (const auto declared = forward_.find(sub.name); declared != forward_.end()) {
            if (!SameVariables(declared->second.captured, routine.captured) ||
                declared->second.written != routine.written)
                learned_[sub.name] = routine;
            forward_.erase(declared);
        }
    }

public:
    // What the routine's local routines declared before their body are known to use and write.
    void setHints(std::map<std::string, LocalRoutine> hints) { hints_ = std::move(hints); }
    // What they were found to use or write, more than they were known to: the routine must be written again.
    const std::map<std::string, LocalRoutine>& learned() const { return learned_; }

    // A local routine declared before its body but never given one.
    void checkForwardDeclarations() const {
        if (!forward_.empty())
            throw OracleError(6550,
                              "PLS-00328: A subprogram body must be defined for the forward declaration "
                              "of " +
                                  forward_.begin()->first + ".");
    }

private:
    static std::string Digits(int n) {
        std::string s = std::to_string(n % 1000);
        return std::string(3 - s.size(), '0') + s;
    }

    // The SQLSTATE a PRAGMA EXCEPTION_INIT code stands for: application errors VA000 to VA999, Oracle's own
    // errors that the server raises under a state of its own.
    static std::string StateOfCode(int code) {
        if (code <= -20000 && code >= -20999)
            return "VA" + Digits(-code - 20000);
        switch (code) {
        case -1:
            return "23505";
        case 100:
        case -1403:
            return "P0002";
        case -1422:
            return "P0003";
        case -1476:
            return "22012";
        case -1400:
            return "23502";
        case -2291:
        case -2292:
            return "23503";
        default:
            Unsupported("PRAGMA EXCEPTION_INIT for error " + std::to_string(code));
        }
    }

    // --- statements ------------------------------------------------------------------------------------

    std::string statements(const StatementList& list) {
        std::string out;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const bool last = k + 1 == list.size() && scopes_.size() == 1;
            out += statement(list[k], last);
        }
        return out;
    }

    std::string statement(const plsql::Statement& s, bool lastOfBlock) {
        return std::visit([&](const auto& node) { return emit(node, lastOfBlock); }, s.node);
    }

    std::string emit(const plsql::NullStmt&, bool) { return "NULL;\n"; }

    std::string emit(const plsql::AssignStmt& a, bool) {
        if (auto call = outCall(a.value))
            return "DECLARE\n    vorta$call record;\nBEGIN\n" + *call +
                   assign(a.target, converted(a.target, "vorta$call." + std::string(kReturnParameter))) +
                   "END;\n";
        return assign(a.target, converted(a.target, pgExpression(a.value)));
    }

    // A value of the server's assigned to the target, converted to its type.
    std::string converted(const Target& target, const std::string& value) const {
        const auto type = targetType(target);
        return type ? Assigned(value, *type) : value;
    }

    // A call of a function that gives back OUT parameters, as the whole value of an assignment: its row into
    // vorta$call, then the variables passed for them written. nullopt for any other expression.
    std::optional<std::string> outCall(const Expr& e) {
        // A call without arguments may be written without parentheses.
        if (e.shape != Expr::Shape::Call && e.shape != Expr::Shape::Name)
            return std::nullopt;
        std::string pgName;
        std::vector<RoutineParameter> parameters;
        const LocalRoutine* local = nullptr;
        if (e.name.size() == 1 && isLocalRoutine(e.name[0])) {
            local = &locals_->visible.at(e.name[0]);
            if (!local->throughParameters)
                return std::nullopt;
            pgName = local->pgName;
            parameters = local->parameters;
        } else if (const plsql::Subprogram* member = packageMember(e.name)) {
            if (!member->isFunction || !WritesParameters(Signature(*member)))
                return std::nullopt;
            pgName = accessor(package_->owner, package_->name, member->name);
            parameters = Signature(*member);
        } else if (auto stored = storedOutFunction(e.name)) {
            pgName = stored->first;
            parameters = stored->second;
            if (!parameters.empty() && parameters.back().name == kReturnParameter)
                parameters.pop_back();
        } else {
            return std::nullopt;
        }
        std::string arguments, writes;
        for (std::size_t k = 0; k < e.args.size(); ++k) {
            const plsql::Arg& arg = e.args[k];
            const RoutineParameter* parameter = parameterOf(parameters, arg, k);
            if (!parameter)
                throw OracleError(6550, "PLS-00306: wrong number or types of arguments in call to '" +
                                            Joined(e.name) + "'");
            arguments += (k ? ", " : "") + Quoted(parameter->name) + " => " + pgExpression(arg.value);
            if (!parameter->writes)
                continue;
            if (arg.value.shape != Expr::Shape::Name || arg.value.name[0].starts_with(":"))
                throw OracleError(6550, "PLS-00363: expression '" + oracleText(arg.value.range) +
                                            "' cannot be used as an assignment target");
            const Target target{arg.value.name, arg.value.line};
            writes += assign(target, converted(target, "vorta$call." + Quoted(parameter->name)));
        }
        if (local)
            for (const std::string& name : capturedNames(*local)) {
                arguments += (arguments.empty() ? "" : ", ") + PgName(name) + " => " + PgName(name);
                if (local->written.contains(name))
                    writes += PgName(name) + " := vorta$call." + Quoted(PgFolded(name)) + ";\n";
            }
        return "SELECT * INTO vorta$call FROM " + pgName + "(" + arguments + ");\n" + writes;
    }

    // This package's procedure or function that the name calls; null for none.
    const plsql::Subprogram* packageMember(const std::vector<std::string>& name) const {
        if (!package_ || name.empty() || name.size() > 2 || isLocal(name[0]))
            return nullptr;
        if (name.size() == 2 && name[0] != package_->name)
            return nullptr;
        const auto it = package_->members.find(name.back());
        return it == package_->members.end() ? nullptr : it->second;
    }

    // A stored function with OUT parameters that the name calls, as resolve() looks for it.
    std::optional<std::pair<std::string, std::vector<RoutineParameter>>>
    storedOutFunction(const std::vector<std::string>& name) const {
        if (!context_.outFunction || name.size() > 3)
            return std::nullopt;
        const std::string dotted = Joined(name);
        if (name.size() <= 2)
            if (auto own = context_.outFunction(context_.schema + "." + dotted))
                return own;
        return name.size() >= 2 ? context_.outFunction(dotted) : std::nullopt;
    }

    std::string emit(const plsql::IfStmt& s, bool) {
        std::string out;
        for (std::size_t k = 0; k < s.branches.size(); ++k) {
            out += (k ? "ELSIF " : "IF ") + condition(s.branches[k].first) + " THEN\n";
            out += statements(s.branches[k].second);
        }
        if (s.otherwise)
            out += "ELSE\n" + statements(*s.otherwise);
        return out + "END IF;\n";
    }

    std::string emit(const plsql::CaseStmt& s, bool) {
        std::string out = "CASE";
        if (s.selector)
            out += " " + pgExpression(*s.selector);
        out += "\n";
        for (const auto& [choice, body] : s.choices.branches)
            out += "WHEN " + (s.selector ? pgExpression(choice) : condition(choice)) + " THEN\n" +
                   statements(body);
        if (s.choices.otherwise)
            out += "ELSE\n" + statements(*s.choices.otherwise);
        return out + "END CASE;\n";
    }

    static std::string Label(const std::string& label) {
        return label.empty() ? std::string() : "<<" + PgName(label) + ">>\n";
    }

    std::string emit(const plsql::LoopStmt& s, bool) {
        std::string out = Label(s.label);
        if (s.whileCondition)
            out += "WHILE " + condition(*s.whileCondition) + " ";
        return out + "LOOP\n" + statements(s.body) + "END LOOP;\n";
    }

    std::string emit(const plsql::ForRangeStmt& s, bool) {
        const std::string low = pgExpression(s.low), high = pgExpression(s.high);
        std::string out = Label(s.label) + "FOR " + PgName(s.variable) + " IN " +
                          (s.reverse ? "REVERSE " + high + " .. " + low : low + " .. " + high) + " LOOP\n";
        scopes_.push_back({{s.variable, {&s, std::nullopt}}});
        out += statements(s.body);
        scopes_.pop_back();
        return out + "END LOOP;\n";
    }

    std::string emit(const plsql::ForCursorStmt& s, bool) {
        const std::string record = PgName(s.record);
        std::string source;
        if (s.query) {
            source = translateSql(*s.query, StatementKind::Query);
        } else {
            source = PgName(s.cursor);
            if (!s.args.empty())
                source += "(" + arguments(s.args) + ")";
        }
        scopes_.push_back({{s.record, {&s, std::nullopt}}});
        std::string loop = Label(s.label) + "FOR " + record + " IN " + source + " LOOP\n" +
                           statements(s.body) + "END LOOP;\n";
        scopes_.pop_back();
        if (!s.query)
            return loop;
        return "DECLARE\n    " + record + " record;\nBEGIN\n" + loop + "END;\n";
    }

    std::string emit(const plsql::ExitStmt& s, bool) {
        std::string out = s.isContinue ? "CONTINUE" : "EXIT";
        if (!s.label.empty())
            out += " " + PgName(s.label);
        if (s.when)
            out += " WHEN " + condition(*s.when);
        return out + ";\n";
    }

    std::string emit(const plsql::ReturnStmt& s, bool) {
        if (mode_ == Mode::Trigger)
            return triggerReturn();
        if (mode_ == Mode::Block)
            return "RETURN " + std::string(kCommitted) + ";\n";
        if (!s.value)
            return "RETURN;\n";
        std::string e = pgExpression(*s.value);
        if (returnType_)
            e = Assigned(e, *returnType_);
        if (throughParameters_)
            return std::string(kReturnParameter) + " := " + e + ";\nRETURN;\n";
        return "RETURN " + e + ";\n";
    }

    static std::string triggerReturn() {
        return "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;\nRETURN NEW;\n";
    }

    std::string emit(const plsql::RaiseStmt& s, bool) {
        if (s.name.empty())
            return "RAISE;\n";
        const std::string name = Joined(s.name);
        if (const auto it = exceptions_.find(name); it != exceptions_.end()) {
            const std::string& state = it->second;
            const std::string message = state.starts_with("VA")
                                            ? "ORA-20" + state.substr(2) + ": "
                                            : "ORA-06510: PL/SQL: unhandled user-defined exception";
            return "RAISE EXCEPTION USING ERRCODE = '" + state + "', MESSAGE = " + StringLiteral(message) +
                   ";\n";
        }
        return "RAISE " + PredefinedCondition(name) + ";\n";
    }

    // PostgreSQL's condition for one of Oracle's predefined exceptions.
    static std::string PredefinedCondition(const std::string& name) {
        static const std::map<std::string, std::string> conditions = {
            {"NO_DATA_FOUND", "no_data_found"},
            {"TOO_MANY_ROWS", "too_many_rows"},
            {"ZERO_DIVIDE", "division_by_zero"},
            {"DUP_VAL_ON_INDEX", "unique_violation"},
            {"INVALID_NUMBER", "invalid_text_representation"},
            {"VALUE_ERROR", "invalid_text_representation"},
            {"CASE_NOT_FOUND", "case_not_found"},
        };
        const auto it = conditions.find(name);
        if (it == conditions.end())
            throw OracleError(6550, "PLS-00201: identifier '" + name + "' must be declared");
        return it->second;
    }

    std::string handlers(const std::vector<plsql::Handler>& list) {
        if (list.empty())
            return {};
        std::string out = "EXCEPTION\n";
        for (const auto& h : list) {
            std::string conditions;
            if (h.others) {
                conditions = "OTHERS";
            } else {
                for (const auto& n : h.names) {
                    const std::string name = Joined(n);
                    std::string c;
                    if (const auto it = exceptions_.find(name); it != exceptions_.end())
                        c = "SQLSTATE '" + it->second + "'";
                    else if (name == "VALUE_ERROR")
                        c = "invalid_text_representation OR numeric_value_out_of_range OR "
                            "string_data_right_truncation";
                    else
                        c = PredefinedCondition(name);
                    conditions += (conditions.empty() ? "" : " OR ") + c;
                }
            }
            out += "WHEN " + conditions + " THEN\n" + statements(h.body);
        }
        return out;
    }

    std::string emit(const plsql::CallStmt& s, bool) {
        const std::string name = Joined(s.name);
        if (name == "RAISE_APPLICATION_ERROR") {
            if (s.args.size() < 2 || s.args.size() > 3)
                throw OracleError(6550, "PLS-00306: wrong number or types of arguments in call to "
                                        "'RAISE_APPLICATION_ERROR'");
            return "PERFORM " + std::string(kSupportSchema) + ".raise_application_error(" +
                   pgExpression(s.args[0].value) + ", " + pgExpression(s.args[1].value) + ");\n";
        }
        if (name == "DBMS_OUTPUT.PUT_LINE" || name == "DBMS_OUTPUT.ENABLE" || name == "DBMS_OUTPUT.DISABLE")
            return "NULL;\n";
        if (name == "DBMS_SESSION.SET_NLS") {
            if (s.args.size() != 2)
                throw OracleError(6550, "PLS-00306: wrong number or types of arguments in call to 'SET_NLS'");
            return "PERFORM " + std::string(kSupportSchema) + ".set_nls(" + pgExpression(s.args[0].value) +
                   ", " + pgExpression(s.args[1].value) + ");\n";
        }
        std::string oracle = qualifiedCall(s.name) + "(";
        // A variable that an OUT or IN OUT parameter of another kind writes goes through a local of the
        // parameter's type, converted both ways as Oracle converts them.
        std::string declare, before, after;
        std::optional<std::vector<RoutineParameter>> parameters;
        for (std::size_t k = 0; k < s.args.size(); ++k) {
            const plsql::Arg& arg = s.args[k];
            oracle += k ? ", " : "";
            if (!arg.name.empty())
                oracle += arg.name + " => ";
            std::string text = oracleText(arg.value.range);
            // A variable passed to a procedure may be written by it.
            if (const Expr& v = arg.value; v.shape == Expr::Shape::Name && v.name.size() == 1) {
                use(v.name[0], true);
                const Target target{v.name, v.line};
                const auto type = targetType(target);
                if (type && HoldsOf(*type) != Holds::Other) {
                    if (!parameters)
                        parameters = calledParameters(s.name);
                    const auto parameter = parameterOf(*parameters, arg, k);
                    const Holds formal = parameter ? HoldsOf(parameter->pgType) : Holds::Other;
                    if (parameter && parameter->writes && formal != Holds::Other &&
                        formal != HoldsOf(*type)) {
                        const std::string local = "vorta$out" + std::to_string(k);
                        declare += "    " + local + " " + parameter->pgType + ";\n";
                        if (!parameter->outOnly)
                            before += local + " := " + AssignedTo(pgExpression(v), formal) + ";\n";
                        after += assign(target, converted(target, local));
                        text = "VORTA$OUT" + std::to_string(k);
                    }
                }
            }
            oracle += text;
        }
        if (s.name.size() == 1 && isLocalRoutine(s.name[0]))
            if (const std::string passed = capturedArguments(locals_->visible.at(s.name[0])); !passed.empty())
                oracle += (s.args.empty() ? "" : ", ") + passed;
        // A procedure is one of the server's: CALL gives its OUT and IN OUT parameters back to the variables
        // passed for them.
        const std::string call = translateExpression(oracle + ")");
        const std::string statement = before + "CALL " + call.substr(1, call.size() - 2) + ";\n" + after;
        if (declare.empty())
            return statement;
        return "DECLARE\n" + declare + "BEGIN\n" + statement + "END;\n";
    }

    // The parameters of the procedure or function the name calls, when they are known.
    std::vector<RoutineParameter> calledParameters(const std::vector<std::string>& name) const {
        if (name.size() == 1 && isLocalRoutine(name[0]))
            return locals_->visible.at(name[0]).parameters;
        if (const plsql::Subprogram* member = packageMember(name))
            return Signature(*member);
        if (!context_.routineParameters || name.size() > 3)
            return {};
        const std::string dotted = Joined(name);
        if (name.size() <= 2)
            if (auto own = context_.routineParameters(context_.schema + "." + dotted); !own.empty())
                return own;
        return name.size() >= 2 ? context_.routineParameters(dotted) : std::vector<RoutineParameter>();
    }

    // The parameter the argument at `position` goes to; null for none.
    static const RoutineParameter* parameterOf(const std::vector<RoutineParameter>& parameters,
                                               const plsql::Arg& arg, std::size_t position) {
        if (arg.name.empty())
            return position < parameters.size() ? &parameters[position] : nullptr;
        const auto it = std::find_if(parameters.begin(), parameters.end(),
                                     [&](const auto& p) { return p.name == PgFolded(arg.name); });
        return it == parameters.end() ? nullptr : &*it;
    }

    // The name of a called unit, qualified as the server keeps it: a member of this package or a standalone
    // unit of the unit's own schema when it names no owner.
    std::string qualifiedCall(const std::vector<std::string>& name) {
        if (name.size() == 1 && isLocalRoutine(name[0]))
            return std::string(kLocalPrefix) + name[0];
        if (package_ && name.size() == 1 && package_->members.contains(name[0]))
            return package_->owner + "." + package_->name + "." + name[0];
        if (package_ && name.size() == 2 && name[0] == package_->name)
            return package_->owner + "." + Joined(name);
        if (name.size() <= 2 && context_.resolveRoutine &&
            context_.resolveRoutine(context_.schema + "." + Joined(name)))
            return context_.schema + "." + Joined(name);
        return Joined(name);
    }

    // RETURNING ... INTO: no row leaves NULL, more than one fails (ORA-01422).
    std::string emit(const plsql::SqlStmt& s, bool) {
        const std::string statement = translateSql(s.text, StatementKind::Dml);
        if (s.returningInto.empty())
            return statement + ";\n" + rowCount();
        return into(statement, s.returningInto, "");
    }

    static std::string rowCount() { return "GET DIAGNOSTICS " + std::string(kRowCount) + " = ROW_COUNT;\n"; }

    std::string emit(const plsql::SelectIntoStmt& s, bool) {
        return into(
            convertedColumns(translateSql(s.query, StatementKind::Query), s.targets, numberColumns(s.query)),
            s.targets, "STRICT ");
    }

    // The query with its columns converted to the types of the targets they go into (see Assigned), as it
    // is when none needs it. A column known to be a number (COUNT, a sequence's value) goes into a number as
    // it is.
    std::string convertedColumns(const std::string& query, const std::vector<Target>& targets,
                                 const std::vector<bool>& numbers) const {
        std::string columns, names;
        bool converts = false;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            const std::string column = "vorta$row.c" + std::to_string(k + 1);
            std::string value = column;
            const auto type = targetType(targets[k]);
            if (type && !(HoldsNumber(*type) && k < numbers.size() && numbers[k]))
                value = Assigned(column, *type);
            converts = converts || value != column;
            columns += (k ? ", " : "") + value;
            names += (k ? ", c" : "c") + std::to_string(k + 1);
        }
        if (!converts)
            return query;
        return "SELECT " + columns + " FROM (" + query + ") AS vorta$row(" + names + ")";
    }

    // Per column of the query's (first) select list, whether it is a COUNT or a sequence's NEXTVAL or
    // CURRVAL.
    std::vector<bool> numberColumns(const plsql::SqlText& query) const {
        std::vector<const SqlToken*> tokens;
        for (const TokenRange& r : query.ranges)
            for (std::size_t k = r.first; k < r.last; ++k)
                if (!unit_.tokens[k].isTrivia())
                    tokens.push_back(&unit_.tokens[k]);
        std::vector<bool> numbers;
        if (tokens.empty() || !tokens[0]->isWord("SELECT"))
            return numbers;
        std::size_t k = 1;
        while (k < tokens.size() &&
               (tokens[k]->isWord("DISTINCT") || tokens[k]->isWord("UNIQUE") || tokens[k]->isWord("ALL")))
            ++k;
        for (std::size_t start = k, depth = 0; k < tokens.size(); ++k) {
            const SqlToken& t = *tokens[k];
            depth += t.isOperator("(") ? 1 : 0;
            depth -= t.isOperator(")") ? 1 : 0;
            const bool end = depth == 0 && (t.isOperator(",") || t.isWord("FROM"));
            if (!end)
                continue;
            const auto word = [&](std::size_t at, const char* w) { return at < k && tokens[at]->isWord(w); };
            const auto dot = [&](std::size_t at) { return at < k && tokens[at]->isOperator("."); };
            // The item is `name` or `name [AS] alias`, its name ending at `last`.
            const auto alias = [&](std::size_t at) {
                return at + 1 == k && (tokens[at]->kind == TokenKind::Identifier ||
                                       tokens[at]->kind == TokenKind::QuotedIdentifier);
            };
            const auto named = [&](std::size_t last) {
                return last + 1 == k || alias(last + 1) || (word(last + 1, "AS") && alias(last + 2));
            };
            bool number = false;
            for (std::size_t at = start + 2; at <= start + 4 && at < k; at += 2)
                number = number || (dot(at - 1) && (word(at, "NEXTVAL") || word(at, "CURRVAL")) && named(at));
            if (word(start, "COUNT") && start + 1 < k && tokens[start + 1]->isOperator("(")) {
                std::size_t close = start + 1;
                for (int open = 0; close < k; ++close) {
                    open += tokens[close]->isOperator("(") ? 1 : tokens[close]->isOperator(")") ? -1 : 0;
                    if (open == 0)
                        break;
                }
                number = number || (close < k && named(close));
            }
            numbers.push_back(number);
            start = k + 1;
            if (t.isWord("FROM"))
                break;
        }
        return numbers;
    }

    // A statement with its INTO clause. Package variables are written through their setters: the values go
    // into locals first.
    std::string into(const std::string& statement, const std::vector<Target>& list, const char* strict,
                     const std::string& tail = {}) {
        std::string declare, targets, after;
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Target& t = list[k];
            targets += k ? ", " : "";
            if (auto variable = packageVariable(t.name)) {
                const std::string local = "vorta$into" + std::to_string(k);
                declare += "    " + local + " " + PgType(variable->type) + ";\n";
                targets += local;
                after += "PERFORM " + variable->accessor + "$set(" + local + ");\n";
            } else {
                targets += targetName(t);
            }
        }
        std::string out = statement + "\n  INTO " + strict + targets + tail + ";\n" + rowCount() + after;
        if (declare.empty())
            return out;
        return "DECLARE\n" + declare + "BEGIN\n" + out + "END;\n";
    }

    // A constant text is translated now, when the unit is created; its placeholders take the USING values
    // in order, as Oracle binds them. A text made when the unit runs cannot be: the server has no
    // translation of the dialect.
    std::string emit(const plsql::ExecuteImmediateStmt& s, bool) {
        std::size_t at = s.text.range.first;
        const SqlToken* literal = significant(at, s.text.range.last);
        std::size_t after = at + 1;
        if (!literal || literal->kind != TokenKind::String || significant(after, s.text.range.last))
            Unsupported(
                "EXECUTE IMMEDIATE of a text made when the unit runs: the server has no translation of "
                "the dialect (a constant text is translated when the unit is created)");
        const std::string oracle = literal->stringValue();
        const Translation t = translateAny(oracle);
        const bool query = t.kind == StatementKind::Query;
        if ((!query && t.kind != StatementKind::Dml) || t.steps.size() != 1 || (query && s.targets.empty()))
            Unsupported("EXECUTE IMMEDIATE of " + oracle +
                        " in a stored unit: only a query with INTO or one DML statement is translated");
        std::size_t placeholders = 0;
        for (const SqlToken& token : TokenizeSql(oracle))
            placeholders += token.kind == TokenKind::Parameter ? 1 : 0;
        if (placeholders != t.parameterNames.size())
            Unsupported("EXECUTE IMMEDIATE of " + oracle + " in a stored unit: a placeholder named twice");
        if (placeholders != s.values.size())
            return placeholders > s.values.size()
                       ? "RAISE EXCEPTION 'ORA-01008: not all variables bound';\n"
                       : "RAISE EXCEPTION 'ORA-01006: bind variable does not exist';\n";
        std::string values;
        for (std::size_t k = 0; k < s.values.size(); ++k)
            values += (k ? ", " : " USING ") + pgExpression(s.values[k]);
        if (!query)
            return "EXECUTE " + StringLiteral(t.steps[0]) + values + ";\n" + rowCount();
        return into("EXECUTE " + StringLiteral(convertedColumns(t.steps[0], s.targets, {})), s.targets,
                    "STRICT ", values);
    }

    // A function cannot end the transaction that runs it: a block's last COMMIT is left to the caller, a
    // unit's asks the driver to commit after the statement that called it.
    std::string emit(const plsql::CommitStmt&, bool lastOfBlock) {
        if (mode_ == Mode::Trigger)
            return "RAISE EXCEPTION 'ORA-04092: cannot COMMIT in a trigger';\n";
        if (mode_ == Mode::Block && lastOfBlock)
            return std::string(kCommitted) + " := true;\n";
        return "RAISE NOTICE USING MESSAGE = 'COMMIT', ERRCODE = '" + std::string(kCommitRequest) + "';\n";
    }

    std::string emit(const plsql::RollbackStmt&, bool) {
        Unsupported("ROLLBACK in a stored unit: a routine of the server runs inside the transaction of the "
                    "statement that calls it and cannot end it");
    }

    std::string emit(const plsql::BlockStmt& s, bool) {
        scopes_.emplace_back();
        // The block's local routines are seen only inside it.
        std::optional<std::map<std::string, LocalRoutine>> outer;
        if (locals_)
            outer = locals_->visible;
        std::string out;
        if (!s.block->declarations.empty())
            out += "DECLARE\n" + declarations(s.block->declarations);
        out += "BEGIN\n" + statements(s.block->body) + handlers(s.block->handlers) + "END;\n";
        if (outer)
            locals_->visible = std::move(*outer);
        scopes_.pop_back();
        return out;
    }

    std::string emit(const plsql::OpenStmt& s, bool) {
        std::string out = "OPEN " + PgName(s.cursor);
        if (!s.args.empty())
            out += "(" + arguments(s.args) + ")";
        return out + ";\n";
    }

    std::string emit(const plsql::FetchStmt& s, bool) {
        std::string out = "FETCH " + PgName(s.cursor) + " INTO ";
        for (std::size_t k = 0; k < s.targets.size(); ++k)
            out += (k ? ", " : "") + targetName(s.targets[k]);
        return out + ";\n";
    }

    std::string emit(const plsql::CloseStmt& s, bool) { return "CLOSE " + PgName(s.cursor) + ";\n"; }

    // --- names -----------------------------------------------------------------------------------------

    bool isLocal(const std::string& name) const {
        for (const auto& scope : scopes_)
            if (scope.contains(name))
                return true;
        return false;
    }

    bool isLocalRoutine(const std::string& name) const {
        return locals_ && !isLocal(name) && locals_->visible.contains(name);
    }

    // A variable of a routine that declares this one, not hidden by one of its own.
    bool isEnclosing(const std::string& name) const {
        return locals_ && !isLocal(name) && locals_->enclosing.contains(name);
    }

    // Notes a use of the variable `name` of a routine that declares this one: it becomes a parameter.
    void capture(const std::string& name, bool writes) const {
        const Variable& variable = locals_->enclosing.at(name);
        if (!variable.type)
            Unsupported("a local procedure or function that uses " + name +
                        ", a cursor or record of the routine that declares it");
        if (std::none_of(captured_.begin(), captured_.end(), [&](const auto& c) { return c.first == name; }))
            captured_.emplace_back(name, variable);
        if (writes && !variable.constant)
            written_.insert(name);
    }

    // Reads (or writes) `name`: a variable of a routine that declares this one is captured.
    void use(const std::string& name, bool writes = false) const {
        if (isEnclosing(name))
            capture(name, writes);
    }

    // What a call of the local routine passes after its own arguments, as Oracle's text: the variables it
    // uses, by name. A function that gives back OUT parameters is called only as an assignment's value.
    std::string capturedArguments(const LocalRoutine& callee) const {
        if (callee.throughParameters)
            Unsupported(kOutCallsOnly);
        std::string out;
        for (const std::string& name : capturedNames(callee))
            out += (out.empty() ? "" : ", ") + OracleSpelling(name) + " => " + OracleSpelling(name);
        return out;
    }

    // The variables the local routine uses, which a call passes.
    std::vector<std::string> capturedNames(const LocalRoutine& callee) const {
        std::vector<std::string> out;
        for (const auto& [name, variable] : callee.captured) {
            // The callee's variable is one of this routine's own, or one this routine captures in turn;
            // another of the same name may hide it here.
            const Variable* seen = nullptr;
            for (auto scope = scopes_.rbegin(); scope != scopes_.rend() && !seen; ++scope)
                if (const auto it = scope->find(name); it != scope->end())
                    seen = &it->second;
            if (!seen && locals_->enclosing.contains(name))
                seen = &locals_->enclosing.at(name);
            if (!seen || seen->declaration != variable.declaration)
                Unsupported("a call of a local procedure or function that uses " + name +
                            " of the routine that declares it, where another " + name + " hides it");
            use(name, callee.written.contains(name));
            out.push_back(name);
        }
        return out;
    }

    struct VariableRef {
        std::string accessor; // owner.pkg$var
        DataType type;
    };

    static std::string accessor(const std::string& owner, const std::string& package,
                                const std::string& name) {
        return PgRoutineName(owner, package, name);
    }

    // A package variable named by an assignment or INTO target: VAR (this package's), PKG.VAR,
    // OWNER.PKG.VAR.
    std::optional<VariableRef> packageVariable(const std::vector<std::string>& name) const {
        if (name.empty() || name[0].starts_with(":") || isLocal(name[0]) || isEnclosing(name[0]))
            return std::nullopt;
        if (package_) {
            const std::string* variable = nullptr;
            if (name.size() == 1)
                variable = &name[0];
            else if (name.size() == 2 && name[0] == package_->name)
                variable = &name[1];
            else if (name.size() == 3 && name[0] == package_->owner && name[1] == package_->name)
                variable = &name[2];
            if (variable) {
                const auto it = package_->variables.find(*variable);
                if (it != package_->variables.end())
                    return VariableRef{accessor(package_->owner, package_->name, *variable), it->second};
            }
        }
        if (name.size() < 2 || name.size() > 3)
            return std::nullopt;
        const std::string owner = name.size() == 3 ? name[0] : context_.schema;
        const std::string& package = name[name.size() - 2];
        const std::string& variable = name.back();
        if (!context_.resolveRoutine(owner + "." + package + "." + variable))
            return std::nullopt;
        DataType unknown;
        unknown.base = DataType::Base::Any;
        return VariableRef{accessor(owner, package, variable), unknown};
    }

    std::string targetName(const Target& t) const {
        if (t.name[0].starts_with(":"))
            return bindTarget(t);
        use(t.name[0], true);
        std::string out;
        for (std::size_t k = 0; k < t.name.size(); ++k)
            out += (k ? "." : "") + PgName(t.name[k]);
        return out;
    }

    std::string bindTarget(const Target& t) const {
        const std::string bind = t.name[0].substr(1);
        if (mode_ == Mode::Trigger && (bind == "NEW" || bind == "OLD") && t.name.size() == 2)
            return bind + "." + PgName(t.name[1]);
        if (mode_ == Mode::Block && binds_.contains(bind) && t.name.size() == 1)
            return BindName(bind);
        throw OracleError(6550, "PLS-00049: bad bind variable '" + Joined(t.name) + "'");
    }

    static std::string BindName(const std::string& bind) { return PgName("vorta$bind$" + PgFolded(bind)); }

    // The type of a package variable, a declared variable or a parameter; nullopt for others.
    std::optional<DataType> targetType(const Target& t) const {
        if (auto variable = packageVariable(t.name))
            return variable->type;
        if (t.name.size() != 1)
            return std::nullopt;
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope)
            if (const auto it = scope->find(t.name[0]); it != scope->end())
                return it->second.type;
        if (isEnclosing(t.name[0]))
            return locals_->enclosing.at(t.name[0]).type;
        return std::nullopt;
    }

    std::string assign(const Target& t, const std::string& value) {
        if (auto variable = packageVariable(t.name))
            return "PERFORM " + variable->accessor + "$set(" + value + ");\n";
        return targetName(t) + " := " + value + ";\n";
    }

    // An initial or default value of a variable of that type.
    std::string value(const Expr& e, const DataType& type) { return Assigned(pgExpression(e), type); }

    std::string condition(const Expr& e) { return pgExpression(e); }

    std::string arguments(const std::vector<plsql::Arg>& args) {
        std::string out;
        for (std::size_t k = 0; k < args.size(); ++k) {
            out += k ? ", " : "";
            if (!args[k].name.empty())
                out += PgName(args[k].name) + " => ";
            out += pgExpression(args[k].value);
        }
        return out;
    }

    // --- text --------------------------------------------------------------------------------------------

    const SqlToken* significant(std::size_t& k, std::size_t last) const {
        while (k < last && unit_.tokens[k].isTrivia())
            ++k;
        return k < last ? &unit_.tokens[k] : nullptr;
    }

    // The Oracle text of a range, with PL/SQL's own names made into what the translation understands: this
    // package's variables and members qualified with owner and package, SQL%ROWCOUNT and its kin,
    // cursor attributes, :NEW and :OLD, the block's binds.
    std::string oracleText(TokenRange range) const {
        std::string out;
        bool afterDot = false;
        // The calls of local routines whose parentheses are open: the depth inside them, and what they pass
        // after their own arguments.
        std::vector<std::pair<int, std::string>> calls;
        int depth = 0;
        for (std::size_t k = range.first; k < range.last; ++k) {
            const SqlToken& t = unit_.tokens[k];
            if (t.isTrivia()) {
                out += t.text;
                continue;
            }
            if (t.isOperator("("))
                ++depth;
            if (t.isOperator(")")) {
                if (!calls.empty() && calls.back().first == depth) {
                    std::size_t before = out.find_last_not_of(" \t\r\n");
                    if (!calls.back().second.empty())
                        out += (out[before] == '(' ? "" : ", ") + calls.back().second;
                    calls.pop_back();
                }
                --depth;
            }
            if (t.kind == TokenKind::Identifier && !afterDot && isLocalRoutine(t.folded())) {
                std::size_t next = k + 1;
                const SqlToken* n = significant(next, range.last);
                if (!(n && n->isOperator("."))) {
                    const LocalRoutine& callee = locals_->visible.at(t.folded());
                    out += std::string(kLocalPrefix) + t.folded();
                    const std::string passed = capturedArguments(callee);
                    if (n && n->isOperator("("))
                        calls.emplace_back(depth + 1, passed);
                    else if (!passed.empty())
                        out += "(" + passed + ")";
                    continue;
                }
            }
            if (t.kind == TokenKind::Parameter) {
                out += bindText(t.parameterName());
                afterDot = false;
                continue;
            }
            if (t.kind == TokenKind::Identifier && !afterDot) {
                std::size_t next = k + 1;
                const SqlToken* n = significant(next, range.last);
                if (n && n->isOperator("%")) {
                    std::size_t attributeAt = next + 1;
                    const SqlToken* attribute = significant(attributeAt, range.last);
                    if (attribute && attribute->kind == TokenKind::Identifier) {
                        if (auto text = attributeText(t.folded(), attribute->folded())) {
                            out += *text;
                            k = attributeAt;
                            continue;
                        }
                    }
                }
                out += nameText(t, n);
                afterDot = false;
                continue;
            }
            afterDot = t.isOperator(".");
            out += t.text;
        }
        return out;
    }

    std::string bindText(const std::string& bind) const {
        if (mode_ == Mode::Trigger && (bind == "NEW" || bind == "OLD"))
            return bind;
        if (mode_ == Mode::Block && binds_.contains(bind))
            return "VORTA$BIND$" + bind;
        // A bind without a value of a type (NULL) stands as NULL, whose type the server infers.
        if (mode_ == Mode::Block && nullBinds_.contains(bind))
            return "NULL";
        throw OracleError(6550, "PLS-00049: bad bind variable '" + bind + "'");
    }

    std::optional<std::string> attributeText(const std::string& name, const std::string& attribute) const {
        const bool sql = name == "SQL";
        if (attribute == "ROWCOUNT" && sql)
            return std::string(kRowCount);
        if (attribute == "FOUND")
            return sql ? "(" + std::string(kRowCount) + " > 0)" : "FOUND";
        if (attribute == "NOTFOUND")
            return sql ? "(" + std::string(kRowCount) + " = 0)" : "(NOT FOUND)";
        if (attribute == "ISOPEN" && sql)
            return "FALSE";
        return std::nullopt;
    }

    // One unquoted name that starts a (maybe dotted) reference.
    std::string nameText(const SqlToken& t, const SqlToken* next) const {
        const std::string name = t.folded();
        if (name == "SQLCODE")
            return std::string(kSupportSchema) + ".sqlcode(SQLSTATE, SQLERRM)";
        if (name == "SQLERRM" && !(next && next->isOperator("(")))
            return std::string(kSupportSchema) + ".sqlerrm(SQLSTATE, SQLERRM)";
        if (isEnclosing(name)) {
            capture(name, false);
            return std::string(t.text);
        }
        if (!package_ || isLocal(name))
            return std::string(t.text);
        const bool dotted = next && next->isOperator(".");
        const bool call = next && next->isOperator("(");
        if (!dotted && (package_->variables.contains(name) || (call && package_->members.contains(name))))
            return package_->owner + "." + package_->name + "." + name;
        if (dotted && name == package_->name)
            return package_->owner + "." + name;
        return std::string(t.text);
    }

    // --- translation ---------------------------------------------------------------------------------------

    std::optional<std::string> resolve(const std::string& dotted) const {
        if (locals_ && dotted.starts_with(kLocalPrefix)) {
            const auto local = locals_->visible.find(dotted.substr(kLocalPrefix.size()));
            if (local != locals_->visible.end())
                return local->second.pgName;
        }
        if (package_) {
            const std::string prefix = package_->owner + "." + package_->name + ".";
            if (dotted.starts_with(prefix)) {
                const std::string member = dotted.substr(prefix.size());
                if (const auto it = package_->members.find(member); it != package_->members.end() &&
                                                                    it->second->isFunction &&
                                                                    WritesParameters(Signature(*it->second)))
                    Unsupported(kOutCallsOnly);
                if (package_->variables.contains(member) || package_->members.contains(member))
                    return accessor(package_->owner, package_->name, member);
            }
        }
        if (!context_.resolveRoutine)
            return std::nullopt;
        try {
            // One name is the server's to find, from the unit's own schema on; SQL cannot call a function of
            // that schema with OUT parameters.
            if (dotted.find('.') == std::string::npos && context_.outFunction &&
                context_.outFunction(context_.schema + "." + dotted))
                Unsupported(kOutCallsOnly);
            // Names without owner are first looked for in the unit's own schema.
            if (std::count(dotted.begin(), dotted.end(), '.') == 1)
                if (auto own = context_.resolveRoutine(context_.schema + "." + dotted))
                    return own;
            return context_.resolveRoutine(dotted);
        } catch (const DatabaseError& error) {
            if (error.code() != 6572)
                throw;
            Unsupported(kOutCallsOnly);
        }
    }

    // The statement's translation, whatever it is.
    Translation translateAny(const std::string& oracle) const {
        TranslatorContext context;
        context.resolveRoutine = [this](const std::string& dotted) { return resolve(dotted); };
        context.temporaryTables = context_.temporaryTables;
        try {
            return TranslateOracle(oracle, context);
        } catch (DatabaseError& error) {
            error.addContext("PL/SQL: " + oracle);
            throw;
        }
    }

    // The translation of SQL of the unit's own: one statement of the server's, without parameters.
    Translation translate(const std::string& oracle) const {
        const Translation t = translateAny(oracle);
        if (t.kind == StatementKind::Transaction)
            Unsupported("SAVEPOINT and ROLLBACK TO in a stored unit: a routine of the server cannot set a "
                        "savepoint, and its handlers' subtransactions do not keep ROLLBACK TO's meaning");
        if (t.steps.size() != 1 || !t.parameterNames.empty())
            Unsupported(oracle);
        return t;
    }

    std::string translateExpression(const std::string& oracle) const {
        // Named, so that the translation adds no name of its own.
        const std::string select = translate("SELECT " + oracle + " AS VORTA_EXPRESSION").steps[0];
        constexpr std::string_view prefix = "select ", suffix = " as vorta_expression";
        if (!select.starts_with(prefix) || !select.ends_with(suffix))
            Unsupported(oracle + " (" + select + ")");
        return "(" + select.substr(prefix.size(), select.size() - prefix.size() - suffix.size()) + ")";
    }

    std::string translateSql(const plsql::SqlText& text, StatementKind kind) const {
        std::string oracle;
        for (const TokenRange& r : text.ranges)
            oracle += oracleText(r) + " ";
        const Translation t = translate(oracle);
        if (t.kind != kind)
            Unsupported(oracle);
        return t.steps[0];
    }

public:
    void setReturnType(const std::optional<DataType>& type) { returnType_ = type; }
    void setThroughParameters(bool through) { throughParameters_ = through; }
    const std::vector<std::pair<std::string, Variable>>& captured() const { return captured_; }
    const std::set<std::string>& written() const { return written_; }

private:
    const Unit& unit_;
    const PackageShape* package_;
    const PlpgsqlContext& context_;
    Mode mode_ = Mode::Routine;
    std::optional<DataType> returnType_; // of a function
    std::set<std::string> binds_, nullBinds_;
    std::vector<Scope> scopes_;
    std::map<std::string, std::string> exceptions_; // name -> SQLSTATE
    int userExceptions_ = 0;
    std::optional<LocalRoutines> locals_;
    bool throughParameters_ = false;
    // Of a local routine: the variables of the routines that declare it that it uses, and those it writes.
    mutable std::vector<std::pair<std::string, Variable>> captured_;
    mutable std::set<std::string> written_;
    std::set<std::string> declaredRoutines_;
    std::map<std::string, LocalRoutine> forward_; // declared before their body, as they were then known
    std::map<std::string, LocalRoutine> hints_, learned_;
};

// Every function runs with the unit owner's schema first, as Oracle resolves a unit's names in its owner's
// schema.
std::string FunctionOptions(const std::string& owner) {
    return " LANGUAGE plpgsql SET search_path = " + PgName(owner) + ", " + std::string(kSupportSchema) +
           ", pg_catalog, public AS ";
}

// The routine's CREATE statement, after those of its local routines. `enclosing`: the local routines of the
// routine that declares this one, which is one of them (null for a unit or a package's member).
RoutineCode RoutineDdl(const plsql::Subprogram& s, const Unit& unit, const PackageShape* package,
                       const std::string& owner, const std::string& pgName, const PlpgsqlContext& context,
                       const LocalRoutines* enclosing) {
    RoutineCode code;
    LocalRoutines locals;
    if (enclosing)
        locals = *enclosing;
    else {
        locals.owner = owner;
        locals.base = (package ? PgFolded(package->name) + "$" : std::string()) + PgFolded(s.name);
    }
    locals.ddl = &code.ddl;
    std::string params;
    Scope names; // the parameters
    bool defaults = false;
    // A function's OUT parameters are IN OUT ones of the server's that start NULL.
    std::string prologue;
    for (std::size_t k = 0; k < s.params.size(); ++k) {
        const plsql::Param& p = s.params[k];
        const char* mode = p.mode == plsql::ParamMode::In                     ? ""
                           : p.mode == plsql::ParamMode::Out && !s.isFunction ? "OUT "
                                                                              : "INOUT ";
        if (p.mode == plsql::ParamMode::Out && s.isFunction)
            prologue += PgName(p.name) + " := NULL;\n";
        params += (k ? ", " : "") + std::string(mode) + PgName(p.name) + " " + PgType(p.type);
        if (p.defaultValue) {
            Generator defaultValue(unit, package, context);
            params += " DEFAULT " + defaultValue.pgExpression(*p.defaultValue);
            defaults = true;
        }
        names[p.name] = {&p, p.type};
    }
    const bool throughParameters =
        s.isFunction &&
        (WritesParameters(Signature(s)) || (enclosing && !enclosing->visible.at(s.name).written.empty()));
    std::string body;
    // Written again while a local routine declared before its body turns out to use more than it was known
    // to.
    for (std::map<std::string, LocalRoutine> hints;;) {
        code.ddl.clear();
        Generator g(unit, package, context);
        g.setMode(Generator::Mode::Routine);
        g.setLocalRoutines(locals);
        g.setHints(hints);
        g.setThroughParameters(throughParameters);
        if (s.returnType)
            g.setReturnType(*s.returnType);
        // A function that reaches its end without RETURN fails as Oracle's does (ORA-06503).
        body =
            s.isFunction
                ? g.body(*s.body, names,
                         "RAISE EXCEPTION 'ORA-06503: PL/SQL: Function returned without value';\n", prologue)
                : g.body(*s.body, names);
        g.checkForwardDeclarations();
        if (g.learned().empty()) {
            code.captured = g.captured();
            code.written = g.written();
            break;
        }
        for (const auto& [name, routine] : g.learned())
            hints[name] = routine;
    }
    for (const auto& [name, variable] : code.captured) {
        params += (params.empty() ? "" : ", ") + std::string(code.written.contains(name) ? "INOUT " : "") +
                  PgName(name) + " " + PgType(*variable.type);
        // Callers always pass them: a default only lets them follow parameters that have one.
        if (defaults)
            params += " DEFAULT NULL";
    }
    if (throughParameters)
        code.ddl.push_back("CREATE OR REPLACE FUNCTION " + pgName + "(" + params + ", OUT " +
                           kReturnParameter + " " + PgType(*s.returnType) + ")" + FunctionOptions(owner) +
                           Dollar(body));
    else if (s.isFunction)
        code.ddl.push_back("CREATE OR REPLACE FUNCTION " + pgName + "(" + params + ") RETURNS " +
                           PgType(*s.returnType) + FunctionOptions(owner) + Dollar(body));
    else
        code.ddl.push_back("CREATE OR REPLACE PROCEDURE " + pgName + "(" + params + ")" +
                           FunctionOptions(owner) + Dollar(body));
    return code;
}

// The accessors of a package's variables and its initialisation function.
// Writes a setting of package state, and tells the client's driver (see kPackageState).
std::string WriteState(const std::string& setting, const std::string& value) {
    return "    PERFORM set_config(" + setting + ", " + value +
           ", false);\n    RAISE NOTICE USING MESSAGE = " + setting + ", DETAIL = " + value +
           ", ERRCODE = '" + kPackageState + "';\n";
}

std::vector<std::string> PackageStateDdl(const PackageShape& shape, const std::string& init) {
    std::vector<std::string> ddl;
    const std::string initName = PgRoutineName(shape.owner, shape.name, "") + "$init";
    const std::string flag = SettingName(shape.owner, shape.name, "");
    ddl.push_back("CREATE OR REPLACE FUNCTION " + initName + "() RETURNS void" +
                  FunctionOptions(shape.owner) +
                  Dollar(std::string(kBodyHeader) + "DECLARE\n    " + kRowCount +
                         " bigint := 0;\nBEGIN\nIF current_setting(" + StringLiteral(flag) +
                         ", true) IS DISTINCT FROM 'v' THEN\n" + WriteState(StringLiteral(flag), "'v'") +
                         init + "END IF;\nEND\n"));
    for (const auto& [variable, type] : shape.variables) {
        const std::string name = PgRoutineName(shape.owner, shape.name, variable);
        const std::string setting = StringLiteral(SettingName(shape.owner, shape.name, variable));
        const std::string pgType = PgType(type);
        // A value is kept as 'v' and its text, NULL as ''.
        ddl.push_back("CREATE OR REPLACE FUNCTION " + name + "() RETURNS " + pgType +
                      FunctionOptions(shape.owner) +
                      Dollar("DECLARE\n    v " + pgType + ";\n    s text;\nBEGIN\n    PERFORM " + initName +
                             "();\n    s := current_setting(" + setting +
                             ", true);\n    IF s LIKE 'v%' THEN\n        v := substr(s, 2);\n    END IF;\n"
                             "    RETURN v;\nEND\n"));
        ddl.push_back(
            "CREATE OR REPLACE FUNCTION " + name + "$set(p_value " + pgType + ") RETURNS void" +
            FunctionOptions(shape.owner) +
            Dollar("DECLARE\n    s text := CASE WHEN p_value IS NULL THEN '' ELSE 'v' || p_value::text END;\n"
                   "BEGIN\n    PERFORM " +
                   initName + "();\n" + WriteState(setting, "s") + "END\n"));
    }
    return ddl;
}

std::string OwnerOf(const Unit& unit, const PlpgsqlContext& context) {
    return unit.owner.empty() ? context.schema : unit.owner;
}

} // namespace

std::string PgRoutineName(const std::string& owner, const std::string& package, const std::string& name) {
    if (package.empty())
        return PgName(owner) + "." + PgName(name);
    return PgName(owner) + "." + PgName(PgFolded(package) + "$" + PgFolded(name));
}

std::vector<std::string> GenerateUnit(const Unit& unit, const Unit* package, const PlpgsqlContext& context) {
    const std::string owner = OwnerOf(unit, context);
    if (unit.kind == Unit::Kind::Procedure || unit.kind == Unit::Kind::Function)
        return RoutineDdl(*unit.subprogram, unit, nullptr, owner,
                          PgRoutineName(owner, {}, unit.subprogram->name), context, nullptr)
            .ddl;
    if (unit.kind != Unit::Kind::Package && unit.kind != Unit::Kind::PackageBody)
        Unsupported("this unit");

    PackageShape shape{owner, unit.name, {}, {}};
    if (package)
        AddDeclarations(shape, package->declarations);
    AddDeclarations(shape, unit.declarations);

    std::string init;
    if (package) {
        Generator packageInit(*package, &shape, context);
        init += packageInit.initialization(package->declarations, std::nullopt);
    }
    Generator unitInit(unit, &shape, context);
    init += unitInit.initialization(unit.declarations, unit.initialization);
    std::vector<std::string> ddl = PackageStateDdl(shape, init);
    if (unit.kind == Unit::Kind::PackageBody)
        for (const auto& d : unit.declarations)
            if (const auto* s = std::get_if<std::shared_ptr<const plsql::Subprogram>>(&d); s && (*s)->body)
                for (std::string& statement :
                     RoutineDdl(**s, unit, &shape, owner, PgRoutineName(owner, unit.name, (*s)->name),
                                context, nullptr)
                         .ddl)
                    ddl.push_back(std::move(statement));
    return ddl;
}

std::string GenerateTriggerFunction(const Unit& block, const std::string& functionName,
                                    const PlpgsqlContext& context) {
    Generator g(block, nullptr, context);
    g.setMode(Generator::Mode::Trigger);
    return "CREATE OR REPLACE FUNCTION " + functionName + "() RETURNS trigger" +
           FunctionOptions(context.schema) +
           Dollar(g.body(*block.block, {}, "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;\nRETURN NEW;\n"));
}

bool BlockNeedsRunner(const Unit& block) {
    bool needs = false;
    std::set<std::string> subprograms;
    const plsql::Statement* last = block.block->body.empty() ? nullptr : &block.block->body.back();
    plsql::WalkBlock(
        *block.block,
        [&](const plsql::Statement& s) {
            if (std::holds_alternative<plsql::ExecuteImmediateStmt>(s.node) ||
                std::holds_alternative<plsql::RollbackStmt>(s.node) ||
                (std::holds_alternative<plsql::CommitStmt>(s.node) && &s != last))
                needs = true;
            else if (const auto* sql = std::get_if<plsql::SqlStmt>(&s.node)) {
                std::size_t k = sql->text.ranges.empty() ? 0 : sql->text.ranges.front().first;
                while (k < block.tokens.size() && block.tokens[k].isTrivia())
                    ++k;
                if (k < block.tokens.size() &&
                    (block.tokens[k].isWord("SAVEPOINT") || block.tokens[k].isWord("ROLLBACK")))
                    needs = true;
            }
        },
        subprograms);
    return needs || !subprograms.empty();
}

std::string GenerateBlockFunction(const Unit& block, const std::string& functionName,
                                  const std::vector<BlockBind>& binds, const PlpgsqlContext& context) {
    Generator g(block, nullptr, context);
    g.setMode(Generator::Mode::Block);
    g.setBinds(binds);
    std::string params;
    for (const BlockBind& b : binds)
        if (!b.pgType.empty())
            params +=
                (params.empty() ? "" : ", ") + PgName("vorta$bind$" + PgFolded(b.name)) + " " + b.pgType;
    return "CREATE OR REPLACE FUNCTION " + functionName + "(" + params + ") RETURNS boolean" +
           FunctionOptions(context.schema) +
           Dollar(g.body(*block.block, {}, "RETURN " + std::string(kCommitted) + ";\n"));
}

} // namespace vorta::db::postgres

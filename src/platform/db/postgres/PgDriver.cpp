#include "platform/db/postgres/PgDriver.h"

#include "platform/core/TDateTime.h"
#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/LruCache.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementContext.h"
#include "platform/db/postgres/PgConnectInfo.h"
#include "platform/db/postgres/PgErrors.h"
#include "platform/db/postgres/PgPlsqlHost.h"
#include "platform/db/postgres/PgRoleStatement.h"
#include "platform/db/postgres/PgTranslator.h"
#include "platform/db/postgres/PgUnits.h"
#include "platform/db/sqlite/plsql/Interpreter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>

namespace vorta::db::postgres {

namespace {

// Type identifiers of the server's catalogue (pg_type), fixed in every PostgreSQL release.
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kFloat4 = 700,
    kFloat8 = 701,
    kUnknown = 705,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultFree>;

// Translations and prepared statements kept per connection.
constexpr std::size_t kMaxCachedTranslations = 512;
constexpr std::size_t kMaxPreparedStatements = 512;

bool failed(const PGresult* result) {
    if (!result)
        return true;
    const ExecStatusType status = PQresultStatus(result);
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY;
}

FieldType fieldTypeOf(Oid type, int typmod) {
    switch (type) {
    case kNumeric: {
        // typmod is ((precision << 16) | scale) + 4; -1 when the column has no declared size.
        if (typmod < 4)
            return FieldType::Float;
        const int precision = ((typmod - 4) >> 16) & 0xffff;
        const int scale = (typmod - 4) & 0xffff;
        return scale == 0 && precision <= 9 ? FieldType::Integer : FieldType::Float;
    }
    case kInt2:
    case kInt4:
    case kInt8:
        return FieldType::Integer;
    case kFloat4:
    case kFloat8:
        return FieldType::Float;
    case kTimestamp:
    case kTimestampTz:
    case kDate:
        return FieldType::DateTime;
    case kBool:
        return FieldType::Boolean;
    case kBytea:
        return FieldType::Blob;
    case kText:
    case kVarchar:
    case kBpchar:
    case kName:
    case kUnknown:
        return FieldType::String;
    default:
        return FieldType::Unknown;
    }
}

// "2024-12-15 10:20:30[.123456][+00]" (the ISO style the connection asks for) as a date-time.
core::TDateTime parseTimestamp(std::string_view text) {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    double fraction = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    const auto number = [&](int& out) {
        const auto r = std::from_chars(p, end, out);
        if (r.ec != std::errc())
            throw DatabaseError("ORA-01861: literal does not match format string", 1861);
        p = r.ptr;
    };
    const auto skip = [&](char c) {
        if (p < end && *p == c)
            ++p;
    };
    number(year);
    skip('-');
    number(month);
    skip('-');
    number(day);
    if (p < end && *p == ' ') {
        ++p;
        number(hour);
        skip(':');
        number(minute);
        skip(':');
        number(second);
        if (p < end && *p == '.') {
            const char* digits = p;
            ++p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            std::from_chars(digits, p, fraction);
        }
    }
    if (std::string_view(p, static_cast<std::size_t>(end - p)).ends_with("BC"))
        year = 1 - year;
    const int millisecond = static_cast<int>(std::lround(fraction * 1000));
    core::TDateTime value =
        core::EncodeDateTime({year, month, day}, {hour, minute, second, std::min(millisecond, 999)});
    if (millisecond > 999)
        value.value += 1.0 / 86'400'000.0 * (millisecond - 999);
    return value;
}

std::string timestampText(core::TDateTime value) {
    const core::DateParts date = core::DecodeDate(value);
    const core::TimeParts time = core::DecodeTime(value);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", date.year, date.month, date.day,
                  time.hour, time.minute, time.second, time.millisecond);
    return text;
}

// A bytea value in the server's hex output ("\x4869").
std::string byteaBytes(std::string_view text) {
    const auto hexValue = [](char c) { return std::max(core::HexDigitValue(c), 0); };
    std::string bytes;
    if (text.starts_with("\\x")) {
        bytes.reserve((text.size() - 2) / 2);
        for (std::size_t i = 2; i + 1 < text.size(); i += 2)
            bytes.push_back(static_cast<char>(hexValue(text[i]) * 16 + hexValue(text[i + 1])));
        return bytes;
    }
    return std::string(text);
}

core::Variant numberOf(std::string_view text, FieldType type) {
    if (type == FieldType::Integer && text.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t whole = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (r.ec == std::errc() && r.ptr == text.data() + text.size())
            return core::Variant(whole);
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return core::Variant(value);
}

core::Variant valueOf(const PGresult* result, int row, int column, const ColumnInfo& info, Oid type) {
    if (PQgetisnull(result, row, column))
        return core::Variant::Null();
    const std::string_view text(PQgetvalue(result, row, column),
                                static_cast<std::size_t>(PQgetlength(result, row, column)));
    switch (info.type) {
    case FieldType::Integer:
    case FieldType::Float:
        return numberOf(text, info.type);
    case FieldType::Date:
    case FieldType::DateTime:
        return core::Variant(parseTimestamp(text));
    case FieldType::Boolean:
        return core::Variant(text == "t");
    case FieldType::Blob:
        return core::Variant::Ansi(byteaBytes(text));
    default:
        break;
    }
    (void)type;
    return core::Variant(std::string(text));
}

bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                return false;
        i += length;
    }
    return true;
}

// One value as the server receives it: its type (0 lets the server infer it from where it stands), its text
// or bytes, and whether it is NULL.
struct BoundValue {
    Oid type = 0;
    std::string data;
    bool null = true;
    int format = 0; // 1: bytes (for text that is no UTF-8)
};

// The type a NULL declared of `type` goes with: a number's or a date's (a CASE that gives it or NULL is then
// of that type, not text); text is left for the server to infer, as a text value is.
Oid NullTypeOf(FieldType type) {
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Boolean:
        return kNumeric;
    case FieldType::Date:
    case FieldType::DateTime:
        return kTimestamp;
    default:
        return 0;
    }
}

BoundValue bindingOf(const core::Variant& value) {
    BoundValue b;
    switch (value.type()) {
    case core::VarType::Empty:
    case core::VarType::Null:
        return b;
    case core::VarType::Single:
    case core::VarType::Double:
    case core::VarType::Currency: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            throw DatabaseError("ORA-01426: numeric overflow", 1426);
        char text[32];
        const auto r = std::to_chars(text, text + sizeof text, number);
        b.data.assign(text, r.ptr);
        b.type = kNumeric;
        break;
    }
    case core::VarType::Date:
        b.data = timestampText(value.toDateTime());
        b.type = kTimestamp;
        break;
    case core::VarType::Boolean:
        b.data = value.toBool() ? "1" : "0";
        b.type = kNumeric;
        break;
    case core::VarType::AnsiString:
    case core::VarType::UnicodeString:
    case core::VarType::OleStr:
        b.data = value.toString();
        // Oracle keeps no empty strings: '' is NULL.
        if (b.data.empty())
            return b;
        if (!validUtf8(b.data)) {
            b.type = kBytea;
            b.format = 1;
        }
        break;
    default:
        b.data = value.toString();
        b.type = kNumeric;
        break;
    }
    b.null = false;
    return b;
}

// The server's SQLSTATE for a value it takes for two types at once (a text used as VARCHAR2 and as text).
constexpr std::string_view kInconsistentTypes = "42P08";

// The preparation of a statement failed so; outside a transaction it is tried again with text as text.
struct InconsistentTypes : DatabaseError {
    explicit InconsistentTypes(const DatabaseError& error) : DatabaseError(error) {}
};

} // namespace

// Connection state shared by the connection and its statements.

class PgSession {
public:
    explicit PgSession(const ConnectParams& params) {
        const ConnectInfo info = ConnectInfoOf(params);
        description_ = info.description;
        std::vector<const char*> keys, values;
        for (const auto& [key, value] : info.keywords) {
            keys.push_back(key.c_str());
            values.push_back(value.c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        conn_ = PQconnectdbParams(keys.data(), values.data(), 1);
        if (!conn_)
            throw DatabaseError("ORA-04030: out of process memory", 4030);
        if (PQstatus(conn_) != CONNECTION_OK) {
            auto error = ConnectionErrorFor(PQerrorMessage(conn_));
            PQfinish(conn_);
            conn_ = nullptr;
            error.addContext("Server: " + description_);
            throw error;
        }
        user_ = core::UpperCase(PQuser(conn_));
        previousReceiver_ = PQsetNoticeReceiver(conn_, &PgSession::receiveNotice, this);
        units_.emplace([this](const std::string& sql) { return rows(sql); }, user_);
        // The session's own tables of the database's global temporary tables.
        if (loadTemporaryTables())
            run("SELECT " + std::string(kSupportSchema) + ".open_temporary_tables()");
    }
    ~PgSession() { PQfinish(conn_); }
    PgSession(const PgSession&) = delete;
    PgSession& operator=(const PgSession&) = delete;

    PGconn* conn() const { return conn_; }
    const std::string& user() const { return user_; }
    const std::string& description() const { return description_; }

    std::shared_ptr<const Translation> translate(std::string_view text) {
        if (auto* cached = translations_.find(text))
            return *cached;
        TranslatorContext context;
        context.temporaryTables = &temporaryTables_;
        bool callsRoutines = false;
        context.resolveRoutine = [this, &callsRoutines](const std::string& name) {
            auto routine = units_->resolve(name);
            callsRoutines = callsRoutines || routine.has_value();
            return routine;
        };
        context.columnsOf = [this](const std::vector<std::string>& parts) { return tableColumns(parts); };
        Translation translated = TranslateOracle(text, context);
        translated.callsRoutines = callsRoutines;
        auto translation = std::make_shared<const Translation>(std::move(translated));
        if (!translation->provisional)
            translations_.insert(std::string(text), translation);
        return translation;
    }

    // The columns of a table written as `parts` (folded), in order; nullopt when there is no such table.
    std::optional<std::vector<TableColumn>> tableColumns(const std::vector<std::string>& parts) {
        std::string dotted;
        for (const std::string& part : parts)
            dotted += (dotted.empty() ? "" : ".") + part;
        if (auto it = columns_.find(dotted); it != columns_.end())
            return it->second;
        std::string name;
        if (parts.size() == 2 && temporaryTables_.contains(dotted))
            name = TemporaryTableName(parts[0], parts[1]);
        else
            for (const std::string& part : parts)
                name += (name.empty() ? "" : ".") + PgName(part);
        const char* value = name.c_str();
        const ResultPtr result(PQexecParams(
            conn_,
            "SELECT a.attname, pg_catalog.format_type(a.atttypid, a.atttypmod) FROM pg_catalog.pg_attribute "
            "a "
            "WHERE a.attrelid = pg_catalog.to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped "
            "ORDER BY a.attnum",
            1, nullptr, &value, nullptr, nullptr, 0));
        if (failed(result.get()))
            throw OracleErrorFor(ServerErrorOf(result.get(), conn_), {});
        std::vector<TableColumn> columns;
        for (int row = 0; row < PQntuples(result.get()); ++row)
            columns.push_back(
                {OracleColumnName(PQgetvalue(result.get(), row, 0)), PQgetvalue(result.get(), row, 1)});
        if (columns.empty())
            return std::nullopt;
        return columns_.emplace(dotted, std::move(columns)).first->second;
    }

    // After DDL: the translations made so far may hold what the tables were, and a statement prepared before
    // may give other columns now (which the server refuses of a prepared statement).
    void schemaChanged() {
        columns_.clear();
        translations_.clear();
        if (!prepared_.empty())
            deallocateAll();
    }

    // Runs a statement of our own (no parameters); throws the Oracle error of a failure.
    ResultPtr run(const std::string& sql) {
        ResultPtr result(PQexec(conn_, sql.c_str()));
        if (failed(result.get())) {
            auto error = OracleErrorFor(ServerErrorOf(result.get(), conn_), {});
            error.addContext("PostgreSQL: " + sql);
            throw error;
        }
        return result;
    }

    // Runs a statement of our own and gives its rows as text.
    NativeRows rows(const std::string& sql) {
        const ResultPtr result = run(sql);
        NativeRows out;
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            auto& values = out.emplace_back();
            for (int column = 0; column < PQnfields(result.get()); ++column)
                values.push_back(PQgetisnull(result.get(), row, column)
                                     ? std::nullopt
                                     : std::optional<std::string>(PQgetvalue(result.get(), row, column)));
        }
        return out;
    }

    // Runs a statement of our own with the values bound to $1, $2..., under a savepoint of its own inside a
    // transaction, and gives its first row (empty for none).
    std::vector<core::Variant> firstRow(const std::string& sql, const std::vector<core::Variant>& values) {
        std::vector<BoundValue> bound;
        for (const core::Variant& value : values)
            bound.push_back(bindingOf(value));
        const Translation own;
        ResultPtr result;
        if (inTransaction()) {
            const Step step{sql, bound, own};
            result = executeAtomically({&step, 1});
        } else {
            result = execute(sql, bound, false, own);
        }
        std::vector<core::Variant> row;
        if (PQntuples(result.get()) > 0)
            for (int c = 0; c < PQnfields(result.get()); ++c) {
                const Oid type = PQftype(result.get(), c);
                row.push_back(valueOf(result.get(), 0, c,
                                      {PQfname(result.get(), c), fieldTypeOf(type, PQfmod(result.get(), c))},
                                      type));
            }
        return row;
    }

    PgUnits& units() { return *units_; }
    const std::set<std::string>& temporaryTables() const { return temporaryTables_; }

    // Forgets the translations, whose stored routines may have changed.
    void unitsChanged() { translations_.clear(); }

    // Runs `sql` with the values bound; a statement of the same text and value types is prepared once.
    ResultPtr execute(const std::string& sql, const std::vector<BoundValue>& values, bool prepare,
                      const Translation& translation) {
        const Arguments arguments(values, textTyped_.contains(sql));
        ResultPtr result;
        if (prepare) {
            const std::string* name = nullptr;
            try {
                name = &prepared(sql, arguments.types, translation);
            } catch (const InconsistentTypes&) {
                // From now on text goes as text. Outside a transaction the failed preparation harmed nothing:
                // once more at once.
                if (!textTyped_.insert(sql).second || inTransaction())
                    throw;
                return execute(sql, values, prepare, translation);
            }
            result.reset(PQexecPrepared(conn_, name->c_str(), arguments.count(), arguments.data.data(),
                                        arguments.lengths.data(), arguments.formats.data(), 0));
        } else {
            result.reset(PQexecParams(conn_, sql.c_str(), arguments.count(), arguments.types.data(),
                                      arguments.data.data(), arguments.lengths.data(),
                                      arguments.formats.data(), 0));
        }
        if (failed(result.get()))
            throw OracleErrorFor(ServerErrorOf(result.get(), conn_), translation.verb, translation.sequences);
        return result;
    }

    // A statement of one step (a translated query or DML, prepared on the server) and its values.
    struct Step {
        const std::string& sql;
        const std::vector<BoundValue>& values;
        const Translation& translation;
    };

    // Runs the steps of an open transaction under a savepoint of their own, all of them or none, sent to the
    // server at once with the savepoint, the preparation of statements new to the connection and the
    // savepoint's release: one round trip. Gives the last step's result. When one fails its error is thrown,
    // and `failedStep`, when given, tells which.
    ResultPtr executeAtomically(std::span<const Step> steps, std::size_t* failedStep = nullptr) {
        std::vector<Arguments> arguments;
        for (const Step& step : steps)
            arguments.emplace_back(step.values, textTyped_.contains(step.sql));
        std::vector<std::string> keys;
        for (std::size_t k = 0; k < steps.size(); ++k)
            keys.push_back(preparedKey(steps[k].sql, arguments[k].types));
        std::size_t unknown = 0;
        for (const std::string& key : keys)
            unknown += prepared_.contains(key) ? 0 : 1;
        if (prepared_.size() + unknown > kMaxPreparedStatements)
            deallocateAll();

        // The commands in order, each with the step it serves; a new statement is prepared before its first
        // step runs.
        struct Command {
            std::size_t step;
            std::string prepare; // the name to give the step's statement, or empty to run it
        };
        std::vector<Command> commands;
        std::unordered_map<std::string, std::string> preparing; // key -> name
        std::vector<const std::string*> names;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            if (const auto known = prepared_.find(keys[k]); known != prepared_.end()) {
                names.push_back(&known->second);
            } else {
                auto [entry, added] = preparing.emplace(keys[k], "vorta_" + std::to_string(++preparedCount_));
                if (added)
                    commands.push_back({k, entry->second});
                names.push_back(&entry->second);
            }
            commands.push_back({k, {}});
        }
        std::vector<ResultPtr> results = pipeline([&] {
            bool sent = sendQuery("SAVEPOINT vorta_statement");
            for (std::size_t c = 0; c < commands.size() && sent; ++c) {
                const std::size_t k = commands[c].step;
                const Arguments& a = arguments[k];
                sent = commands[c].prepare.empty()
                           ? PQsendQueryPrepared(conn_, names[k]->c_str(), a.count(), a.data.data(),
                                                 a.lengths.data(), a.formats.data(), 0) == 1
                           : PQsendPrepare(conn_, commands[c].prepare.c_str(), steps[k].sql.c_str(),
                                           a.count(), a.types.data()) == 1;
            }
            return sent && sendQuery("RELEASE SAVEPOINT vorta_statement");
        });
        // A statement prepared stays prepared whatever became of the transaction.
        for (std::size_t c = 0; c < commands.size() && c + 1 < results.size(); ++c)
            if (!commands[c].prepare.empty() && !failed(results[c + 1].get()))
                prepared_.emplace(keys[commands[c].step], commands[c].prepare);
        const auto failure = std::find_if(results.begin(), results.end(),
                                          [](const ResultPtr& result) { return failed(result.get()); });
        if (failure == results.end() && results.size() == commands.size() + 2)
            return std::move(results[commands.size()]);
        // The savepoint was set unless it failed itself (or never reached the server).
        if (failure != results.begin() && !results.empty()) {
            try {
                run("ROLLBACK TO SAVEPOINT vorta_statement; RELEASE SAVEPOINT vorta_statement");
                restorePackageState();
            } catch (const DatabaseError&) {
                // The step's failure is the one to report.
            }
        }
        const PGresult* cause = failure == results.end() ? nullptr : failure->get();
        const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(failure - results.begin(), 1));
        const std::size_t step = commands[std::min(index - 1, commands.size() - 1)].step;
        const ServerError error = ServerErrorOf(cause, conn_);
        // A value used where the server takes it for two types: once more, text as text.
        if (error.sqlState == kInconsistentTypes && textTyped_.insert(steps[step].sql).second)
            return executeAtomically(steps, failedStep);
        if (failedStep)
            *failedStep = step;
        throw OracleErrorFor(error, steps[step].translation.verb, steps[step].translation.sequences);
    }

    // Reads the names of the database's global temporary tables; false when the database keeps none (or no
    // catalogue of them: a database that is no suite's).
    bool loadTemporaryTables() {
        temporaryTables_.clear();
        translations_.clear();
        const ResultPtr catalogue =
            run("SELECT to_regclass('" + std::string(kSupportSchema) + ".temporary_table') IS NOT NULL");
        if (std::string_view(PQgetvalue(catalogue.get(), 0, 0)) != "t")
            return false;
        const ResultPtr names =
            run("SELECT table_name FROM " + std::string(kSupportSchema) + ".temporary_table");
        for (int row = 0; row < PQntuples(names.get()); ++row)
            temporaryTables_.insert(PQgetvalue(names.get(), row, 0));
        return !temporaryTables_.empty();
    }

    bool inTransaction() const {
        const PGTransactionStatusType status = PQtransactionStatus(conn_);
        return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
    }

    void begin() {
        if (inTransaction())
            throw DatabaseError("Transaction already active");
        run("BEGIN");
    }

    // COMMIT and ROLLBACK end the connection's transaction, if one is open; SAVEPOINT and ROLLBACK TO mark
    // and return to a point of it (outside a transaction every statement commits on its own: nothing to
    // mark).
    void transactionControl(const std::vector<std::string>& steps) {
        if (steps.front() == "SAVEPOINT") {
            if (!inTransaction())
                return;
            run("SAVEPOINT " + savepointName(steps[1]));
            std::erase(savepoints_, steps[1]);
            savepoints_.push_back(steps[1]);
        } else if (steps.front() == "ROLLBACK TO") {
            // The server would give up the whole transaction for an unknown name: it is checked here.
            const auto mark = std::find(savepoints_.begin(), savepoints_.end(), steps[1]);
            if (!inTransaction() || mark == savepoints_.end())
                throw DatabaseError("ORA-01086: savepoint '" + steps[1] +
                                        "' never established in this session or is invalid",
                                    1086);
            run("ROLLBACK TO SAVEPOINT " + savepointName(steps[1]));
            savepoints_.erase(mark + 1, savepoints_.end());
            units_->forget();
            restorePackageState();
        } else if (inTransaction()) {
            steps.front() == "COMMIT" ? commit() : rollback();
        }
    }

    // Whether a program unit's COMMIT asked for a commit (see kCommitRequest) since it was last set false.
    bool commitRequested() const { return commitRequested_; }
    void setCommitRequested(bool requested) { commitRequested_ = requested; }

    // The user's savepoints, so that those a failed block set can be forgotten with it.
    std::size_t savepointCount() const { return savepoints_.size(); }
    void keepSavepoints(std::size_t count) {
        if (savepoints_.size() > count)
            savepoints_.resize(count);
    }

    void commit() {
        if (!inTransaction())
            throw DatabaseError("No transaction active");
        savepoints_.clear();
        const ResultPtr result = run("COMMIT");
        // A transaction that can no longer commit is rolled back by COMMIT itself.
        if (std::string_view(PQcmdStatus(result.get())) == "ROLLBACK") {
            restorePackageState();
            throw DatabaseError("ORA-02091: transaction rolled back", 2091);
        }
    }

    void rollback() {
        if (!inTransaction())
            throw DatabaseError("No transaction active");
        savepoints_.clear();
        units_->forget();
        run("ROLLBACK");
        restorePackageState();
    }

    // See DriverConnection::resetSession. Settings (NLS, package state) go back to the login's, the role to
    // the login's own, the sequences forget their current values and the temporary tables their rows; what
    // the connection prepared stays. The last statement is one round trip, which a server that no longer
    // answers fails.
    void reset() {
        packageState_.clear();
        commitRequested_ = false;
        if (inTransaction())
            rollback();
        run("RESET ALL; RESET ROLE; DISCARD SEQUENCES; "
            "DO $$DECLARE t regclass; BEGIN FOR t IN SELECT c.oid FROM pg_catalog.pg_class c "
            "WHERE c.relnamespace = pg_catalog.pg_my_temp_schema() AND c.relkind = 'r' "
            "LOOP EXECUTE 'DELETE FROM ' || t; END LOOP; END$$");
    }

    // Writes the package state again after a rollback undid it: in Oracle it outlives rollbacks.
    void restorePackageState() {
        if (packageState_.empty())
            return;
        std::string values;
        for (const auto& [name, value] : packageState_)
            values +=
                (values.empty() ? "(" : ", (") + StringLiteral(name) + ", " + StringLiteral(value) + ")";
        run("SELECT pg_catalog.set_config(n, v, false) FROM (VALUES " + values + ") s (n, v)");
    }

private:
    // A unit's request for a commit is kept; other notices go where libpq sends them.
    static void receiveNotice(void* self, const PGresult* notice) {
        auto* session = static_cast<PgSession*>(self);
        const char* state = PQresultErrorField(notice, PG_DIAG_SQLSTATE);
        if (state && std::string_view(state) == kCommitRequest) {
            session->commitRequested_ = true;
        } else if (state && std::string_view(state) == kPackageState) {
            const char* detail = PQresultErrorField(notice, PG_DIAG_MESSAGE_DETAIL);
            session->packageState_[PQresultErrorField(notice, PG_DIAG_MESSAGE_PRIMARY)] =
                detail ? detail : "";
        } else if (session->previousReceiver_) {
            session->previousReceiver_(nullptr, notice);
        }
    }

    // The values of one statement as libpq takes them. A text's type is left for the server to infer from
    // where the value stands (a number or a date may come as text, as Oracle converts it), unless the
    // statement uses a value as two types: then text is text.
    struct Arguments {
        Arguments(const std::vector<BoundValue>& values, bool textAsText) {
            for (const BoundValue& v : values) {
                data.push_back(v.null ? nullptr : v.data.data());
                lengths.push_back(static_cast<int>(v.data.size()));
                formats.push_back(v.format);
                types.push_back(textAsText && !v.null && v.type == 0 ? kText : v.type);
            }
        }
        int count() const { return static_cast<int>(data.size()); }

        std::vector<const char*> data;
        std::vector<int> lengths, formats;
        std::vector<Oid> types;
    };

    bool sendQuery(const char* sql) {
        return PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    }

    // Sends the commands that `send` queues (false when one could not be queued) and reads their results, one
    // per command in order; a command that never reached the server has none.
    template <typename Send> std::vector<ResultPtr> pipeline(Send send) {
        if (PQenterPipelineMode(conn_) != 1)
            throw OracleErrorFor(ServerErrorOf(nullptr, conn_), {});
        const bool sent = send();
        PQpipelineSync(conn_);
        std::vector<ResultPtr> results;
        // Each command's result is followed by a null; the sync point ends the pipeline.
        for (;;) {
            ResultPtr result(PQgetResult(conn_));
            if (!result && PQstatus(conn_) != CONNECTION_OK)
                break;
            if (result && PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
                break;
            if (result) {
                results.push_back(std::move(result));
                while (ResultPtr more{PQgetResult(conn_)})
                    ;
            }
        }
        PQexitPipelineMode(conn_);
        if (!sent)
            results.emplace_back(); // the command that could not be queued: a failure
        return results;
    }

    // The server's name of a user's savepoint, apart from the driver's own (vorta_statement).
    static std::string savepointName(const std::string& name) { return PgName("ORA$SP$" + name); }

    static std::string preparedKey(const std::string& sql, const std::vector<Oid>& types) {
        std::string key = sql;
        for (Oid type : types)
            key += "\x1f" + std::to_string(type);
        return key;
    }

    void deallocateAll() {
        run("DEALLOCATE ALL");
        prepared_.clear();
    }

    // The name of the server's prepared statement for `sql` with values of these types.
    const std::string& prepared(const std::string& sql, const std::vector<Oid>& types,
                                const Translation& translation) {
        std::string key = preparedKey(sql, types);
        if (auto it = prepared_.find(key); it != prepared_.end())
            return it->second;
        if (prepared_.size() >= kMaxPreparedStatements)
            deallocateAll();
        const std::string name = "vorta_" + std::to_string(++preparedCount_);
        ResultPtr result(
            PQprepare(conn_, name.c_str(), sql.c_str(), static_cast<int>(types.size()), types.data()));
        if (failed(result.get())) {
            const ServerError error = ServerErrorOf(result.get(), conn_);
            if (error.sqlState == kInconsistentTypes)
                throw InconsistentTypes(OracleErrorFor(error, translation.verb, translation.sequences));
            throw OracleErrorFor(error, translation.verb, translation.sequences);
        }
        return prepared_.emplace(std::move(key), name).first->second;
    }

    PGconn* conn_ = nullptr;
    std::string user_;
    std::string description_;
    LruCache<std::shared_ptr<const Translation>> translations_{kMaxCachedTranslations};
    std::unordered_map<std::string, std::string> prepared_;
    long long preparedCount_ = 0;
    std::set<std::string> textTyped_;     // statements whose text values go as text
    std::vector<std::string> savepoints_; // the user's, oldest first
    PQnoticeReceiver previousReceiver_ = nullptr;
    bool commitRequested_ = false;
    std::map<std::string, std::string> packageState_; // setting -> value, as the session last wrote them
    std::set<std::string> temporaryTables_;
    std::map<std::string, std::vector<TableColumn>> columns_; // of the tables translations looked at
    std::optional<PgUnits> units_;
};

namespace {

// A statement of the connection; `nested` when the PL/SQL runner runs it for a block.
std::unique_ptr<DriverStatement> Prepare(const std::shared_ptr<PgSession>& session, std::string_view text,
                                         bool nested = false);

class PgStatement : public DriverStatement {
public:
    PgStatement(std::shared_ptr<PgSession> session, std::shared_ptr<const Translation> translation,
                std::string_view text, bool nested)
        : session_(std::move(session)), translation_(std::move(translation)), text_(text),
          values_(translation_->parameterNames.size()), nullTypes_(values_.size(), 0), nested_(nested) {}

    const std::vector<std::string>& parameterNames() const override { return translation_->parameterNames; }

    void bind(std::size_t index, const core::Variant& value) override {
        if (index >= values_.size())
            throw DatabaseError("Parameter index " + std::to_string(index) + " out of range", 0, context());
        values_[index] = value;
        nullTypes_[index] = 0;
    }

    void bindNull(std::size_t index, FieldType type) override {
        bind(index, core::Variant::Null());
        nullTypes_[index] = NullTypeOf(type);
    }

    void execute() override {
        result_.reset();
        row_ = -1;
        rows_ = 0;
        rowsAffected_ = 0;
        columns_.clear();
        types_.clear();
        // A statement of the client's own starts with no unit's request for a commit; one that the runner
        // runs for a block leaves the block's requests to the block.
        if (!nested_)
            session_->setCommitRequested(false);
        switch (translation_->kind) {
        case StatementKind::Transaction:
            try {
                session_->transactionControl(translation_->steps);
            } catch (DatabaseError& error) {
                error.addContext(context());
                throw;
            }
            return;
        case StatementKind::Block:
            run([this] { runBlock(); });
            return;
        case StatementKind::Unit:
            run([this] {
                atomically([this] { session_->units().runUnitDdl(text_, &session_->temporaryTables()); });
                session_->unitsChanged();
            });
            return;
        case StatementKind::Trigger:
            run([this] {
                atomically([this] { session_->units().runTriggerDdl(text_, &session_->temporaryTables()); });
            });
            return;
        default:
            break;
        }
        run([this] { runSteps(); });
        const int fields = PQnfields(result_.get());
        for (int c = 0; c < fields; ++c) {
            const Oid type = PQftype(result_.get(), c);
            types_.push_back(type);
            columns_.push_back(
                {OracleColumnName(PQfname(result_.get(), c)), fieldTypeOf(type, PQfmod(result_.get(), c))});
        }
        rows_ = PQntuples(result_.get());
        if (translation_->changesTemporaryTables)
            session_->loadTemporaryTables();
        if (translation_->kind == StatementKind::Ddl)
            session_->schemaChanged();
        if (translation_->kind == StatementKind::Dml && !translation_->countsAllSteps)
            rowsAffected_ = rowsOf(result_.get());
    }

    bool next() override {
        if (!result_ || row_ >= rows_)
            return false;
        ++row_;
        return row_ < rows_;
    }

    std::size_t columnCount() const override { return columns_.size(); }
    const ColumnInfo& column(std::size_t index) const override { return columns_.at(index); }

    core::Variant value(std::size_t index) const override {
        if (index >= columns_.size())
            throw DatabaseError("Column index " + std::to_string(index) + " out of range");
        if (!result_ || row_ < 0 || row_ >= rows_)
            return core::Variant::Null();
        return valueOf(result_.get(), row_, static_cast<int>(index), columns_[index], types_[index]);
    }

    long long rowsAffected() const override { return rowsAffected_; }

    // A query or DML of one step, prepared on the server, that calls no stored routine (whose COMMIT the
    // statement must refuse, all of its work undone): it runs with others in one round trip.
    bool batchable() const {
        return (translation_->kind == StatementKind::Query || translation_->kind == StatementKind::Dml) &&
               translation_->steps.size() == 1 && !translation_->changesTemporaryTables &&
               !translation_->callsRoutines;
    }
    const PgSession* session() const { return session_.get(); }
    PgSession::Step step(const std::vector<BoundValue>& values) const {
        return {translation_->steps.front(), values, *translation_};
    }
    std::vector<BoundValue> boundValues(const std::vector<core::Variant>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            bind(i, values[i]);
        return boundValues();
    }

    std::string context() const {
        return StatementContext(text_, translation_->parameterNames, values_, "PostgreSQL",
                                translation_->steps);
    }

private:
    // Runs the statement's work, its errors told with the statement.
    template <typename Work> void run(Work work) {
        try {
            work();
        } catch (DatabaseError& error) {
            error.addContext(context());
            throw;
        }
    }

    std::vector<BoundValue> boundValues() const {
        std::vector<BoundValue> values;
        values.reserve(values_.size());
        for (std::size_t k = 0; k < values_.size(); ++k) {
            values.push_back(bindingOf(values_[k]));
            if (values.back().null)
                values.back().type = nullTypes_[k];
        }
        return values;
    }

    // Inside a transaction a failed statement undoes its own work only (a savepoint of its own); outside one,
    // a statement of several steps runs in a transaction of its own.
    void runSteps() {
        const std::vector<BoundValue> values = boundValues();
        if (batchable() && session_->inTransaction()) {
            const PgSession::Step one = step(values);
            result_ = session_->executeAtomically({&one, 1});
            return;
        }
        const bool prepare =
            translation_->kind == StatementKind::Query || translation_->kind == StatementKind::Dml;
        const bool requested = session_->commitRequested();
        atomically(
            [&] {
                for (std::size_t step = 0; step < translation_->steps.size(); ++step) {
                    result_ = session_->execute(translation_->steps[step], stepValues(values, step), prepare,
                                                *translation_);
                    if (translation_->countsAllSteps)
                        rowsAffected_ += rowsOf(result_.get());
                }
                // A unit that the statement called committed: Oracle refuses that inside a query or DML.
                if (!requested && session_->commitRequested()) {
                    session_->setCommitRequested(false);
                    throw OracleError(14552,
                                      "cannot perform a DDL, commit or rollback inside a query or DML");
                }
            },
            translation_->steps.size() > 1);
    }

    // The values as step `step` takes them: the server asks a type of every value it is sent, and a NULL has
    // none of its own but the one the step gives it; in a step that does not take it, it is text.
    std::vector<BoundValue> stepValues(std::vector<BoundValue> values, std::size_t step) const {
        if (step < translation_->stepTakes.size())
            for (std::size_t k = 0; k < values.size(); ++k)
                if (values[k].type == 0 && !translation_->stepTakes[step].at(k))
                    values[k].type = kText;
        return values;
    }

    // The rows a statement of DML touched.
    static long long rowsOf(const PGresult* result) {
        const char* tuples = PQcmdTuples(const_cast<PGresult*>(result));
        long long rows = 0;
        std::from_chars(tuples, tuples + std::char_traits<char>::length(tuples), rows);
        return rows;
    }

    // The work of one statement, all of it or nothing.
    template <typename Work> void atomically(Work work, bool several = true) {
        const bool savepoint = session_->inTransaction();
        const bool ownTransaction = !savepoint && several;
        if (savepoint)
            session_->run("SAVEPOINT vorta_statement");
        else if (ownTransaction)
            session_->run("BEGIN");
        try {
            work();
            if (savepoint)
                session_->run("RELEASE SAVEPOINT vorta_statement");
            else if (ownTransaction)
                session_->run("COMMIT");
        } catch (const DatabaseError&) {
            result_.reset();
            try {
                if (savepoint)
                    session_->run("ROLLBACK TO SAVEPOINT vorta_statement; RELEASE SAVEPOINT vorta_statement");
                else if (ownTransaction)
                    session_->run("ROLLBACK");
                session_->restorePackageState();
            } catch (const DatabaseError&) {
                // The statement's own failure is the one to report.
            }
            throw;
        }
    }

    // An anonymous block runs as a function of the session's own, its values as the function's arguments
    // (a NULL stands in the block as NULL); the block is one statement, all of it or nothing.
    void runBlock() {
        if (BlockNeedsRunner(*plsql::CompiledBlock(translation_->steps.at(0)))) {
            runBlockInClient();
            return;
        }
        const std::vector<BoundValue> all = boundValues();
        std::vector<BlockBind> binds;
        std::vector<BoundValue> values;
        std::string arguments;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const BoundValue& v = all[k];
            binds.push_back({translation_->parameterNames[k], v.null ? std::string() : blockType(v.type)});
            if (v.null)
                continue;
            values.push_back(v);
            arguments += (arguments.empty() ? "$" : ", $") + std::to_string(values.size());
        }
        try {
            atomically(
                [&] {
                    const std::string function = session_->units().blockFunction(
                        translation_->steps.at(0), binds, &session_->temporaryTables());
                    result_ = session_->execute("SELECT " + function + "(" + arguments + ")", values, false,
                                                *translation_);
                },
                false);
        } catch (const DatabaseError&) {
            // Undone with the statement, the block's function may be gone.
            session_->units().forget();
            throw;
        }
        if (std::string_view(PQgetvalue(result_.get(), 0, 0)) == "t")
            session_->setCommitRequested(true);
        result_.reset();
        commitWhenRequested();
    }

    // The commit that the block or a unit it called asked for, once the block has ended: by the statement
    // that the client runs, not by one the runner runs for a block.
    void commitWhenRequested() {
        if (nested_ || !session_->commitRequested())
            return;
        session_->setCommitRequested(false);
        if (session_->inTransaction())
            session_->commit();
    }

    // A block that a function of the server cannot run goes through the PL/SQL runner, which gives it
    // statement-level atomicity with a savepoint of its own.
    void runBlockInClient() {
        plsql::BindValues binds;
        for (std::size_t k = 0; k < values_.size(); ++k)
            binds.emplace_back(translation_->parameterNames[k], values_[k]);
        const std::shared_ptr<PgSession> session = session_;
        PgPlsqlHost host({
            .prepare = [session](std::string_view text) { return Prepare(session, text, true); },
            .run = [session](const std::string& sql) { session->run(sql); },
            .inTransaction = [session] { return session->inTransaction(); },
            .endTransaction = [session](bool commit) { commit ? session->commit() : session->rollback(); },
            .rolledBack =
                [session] {
                    session->units().forget();
                    session->restorePackageState();
                },
            .resolveRoutine = [session](const std::string& name) { return session->units().resolve(name); },
            .parameters = [session](const std::string& name) { return session->units().parameters(name); },
            .call =
                [session](const std::string& sql, const std::vector<core::Variant>& values) {
                    return session->firstRow(sql, values);
                },
            .schema = session_->user(),
        });
        const std::size_t savepoints = session_->savepointCount();
        try {
            plsql::RunBlock(host, translation_->steps.at(0), binds);
        } catch (const DatabaseError&) {
            session_->keepSavepoints(savepoints);
            session_->units().forget();
            throw;
        }
        commitWhenRequested();
    }

    static std::string blockType(Oid type) {
        switch (type) {
        case kNumeric:
            return "numeric";
        case kTimestamp:
            return "timestamp(0)";
        case kBytea:
            return "bytea";
        default:
            return "text";
        }
    }

    std::shared_ptr<PgSession> session_;
    std::shared_ptr<const Translation> translation_;
    std::string text_;
    std::vector<core::Variant> values_;
    std::vector<Oid> nullTypes_; // of each NULL value: as a value of its declared type would go
    bool nested_;
    ResultPtr result_;
    std::vector<ColumnInfo> columns_;
    std::vector<Oid> types_;
    int rows_ = 0;
    int row_ = -1;
    long long rowsAffected_ = 0;
};

std::unique_ptr<DriverStatement> Prepare(const std::shared_ptr<PgSession>& session, std::string_view text,
                                         bool nested) {
    auto translation = TranslateStatementText(text, [&] { return session->translate(text); });
    if (translation->kind == StatementKind::Role)
        return PrepareRoleStatement(session->conn(), text);
    return std::make_unique<PgStatement>(session, std::move(translation), text, nested);
}

[[maybe_unused]] const bool registered = (RegisterPostgresDriver(), true);

} // namespace

void RegisterPostgresDriver() {
    RegisterDriverOf<PgConnection>(kDriverName);
}

PgConnection::PgConnection(const ConnectParams& params)
    : SessionConnection(std::make_shared<PgSession>(params)) {}

PgConnection::~PgConnection() = default;

std::unique_ptr<DriverStatement> PgConnection::prepare(std::string_view text) {
    return Prepare(session_, text);
}

// Statements of this connection that run in one step go to the server in pipelines of kBatchPipeline, each
// under the driver's savepoint, and a batch of several pipelines under a savepoint of its own; any other
// batch runs statement by statement.
void PgConnection::executeBatch(std::span<const BatchStep> steps) {
    constexpr std::size_t kBatchPipeline = 256;
    std::vector<PgStatement*> statements;
    for (const BatchStep& step : steps) {
        auto* statement = dynamic_cast<PgStatement*>(step.statement);
        if (!statement || statement->session() != session_.get() || !statement->batchable()) {
            DriverConnection::executeBatch(steps);
            return;
        }
        statements.push_back(statement);
    }
    if (!inTransaction())
        throw DatabaseError("No transaction active");
    std::vector<std::vector<BoundValue>> values;
    for (std::size_t k = 0; k < steps.size(); ++k)
        values.push_back(statements[k]->boundValues(steps[k].values));
    const bool several = steps.size() > kBatchPipeline;
    if (several)
        session_->run("SAVEPOINT vorta_batch");
    try {
        for (std::size_t start = 0; start < steps.size(); start += kBatchPipeline) {
            std::vector<PgSession::Step> pipeline;
            for (std::size_t k = start; k < std::min(steps.size(), start + kBatchPipeline); ++k)
                pipeline.push_back(statements[k]->step(values[k]));
            std::size_t failed = 0;
            try {
                session_->executeAtomically(pipeline, &failed);
            } catch (DatabaseError& error) {
                error.addContext(statements[start + failed]->context());
                throw;
            }
        }
    } catch (const DatabaseError&) {
        if (several) {
            try {
                session_->run("ROLLBACK TO SAVEPOINT vorta_batch; RELEASE SAVEPOINT vorta_batch");
            } catch (const DatabaseError&) {
                // The statement's failure is the one to report.
            }
        }
        throw;
    }
    if (several)
        session_->run("RELEASE SAVEPOINT vorta_batch");
}

bool PgConnection::resetSession() {
    session_->reset();
    return true;
}

void PgConnection::executeNative(const std::string& sql) {
    session_->run(sql);
}
std::string PgConnection::userName() const {
    return session_->user();
}
const std::string& PgConnection::description() const {
    return session_->description();
}

} // namespace vorta::db::postgres

template class vorta::db::SessionConnection<vorta::db::postgres::PgSession>;

#include "platform/db/sqlite/SqliteDriver.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/LockWait.h"
#include "platform/db/LruCache.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementContext.h"
#include "platform/db/sqlite/ResultTypes.h"
#include "platform/db/sqlite/RoleStatement.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/TriggerStatement.h"
#include "platform/db/sqlite/functions/FunctionSupport.h"
#include "platform/db/sqlite/functions/OracleFunctions.h"
#include "platform/db/sqlite/plsql/SqliteHost.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace vorta::db::sqlite {

namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Lets the maps keyed by statement text be searched with a view of the text, without copying it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A prepared statement that no statement object uses, with the columns it described when prepared (or
// re-prepared: `prepareCount` is its SQLITE_STMTSTATUS_REPREPARE count then).
struct IdleStatement {
    StmtPtr stmt;
    std::vector<ColumnInfo> columns;
    int prepareCount = 0;
};

const char* const kSuiteSchemas[] = {"VORTA",     "VORTA_MAT", "VORTA_FIS",
                                     "VORTA_PCP", "VORTA_VEN", "VORTA_PEC"};

std::string param(const ConnectParams& params, std::string_view name) {
    for (const auto& [key, value] : params)
        if (core::UpperCase(key) == name)
            return value;
    return {};
}

std::string osUserName() {
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    if (const passwd* pw = getpwuid(getuid()))
        return pw->pw_name;
    return "VORTA";
}

FieldType fieldTypeOf(const char* declared) {
    return declared ? FieldTypeOfDeclared(declared) : FieldType::Unknown;
}

// The field type of an expression column, from the value it gave.
FieldType fieldTypeOfValue(sqlite3_value* value) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return FieldType::Integer;
    case SQLITE_FLOAT:
        return sqlite3_value_subtype(value) == kOracleDateSubtype ? FieldType::DateTime : FieldType::Float;
    case SQLITE_TEXT:
        return FieldType::String;
    case SQLITE_BLOB:
        return FieldType::Blob;
    default:
        return FieldType::Unknown;
    }
}

// Hands `make` what the Variant of a column's value is built from (the argument of one of its constructors,
// or a Variant), so that a reader keeping rows can build it in place.
template <class Make> auto readValue(sqlite3_value* value, FieldType type, Make&& make) {
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL)
        return make(core::Variant::Null());
    if (type == FieldType::Unknown)
        type = fieldTypeOfValue(value);
    switch (type) {
    case FieldType::Date:
    case FieldType::DateTime:
        return make(core::TDateTime(sqlite3_value_double(value)));
    case FieldType::Integer:
        if (storage == SQLITE_FLOAT)
            return make(sqlite3_value_double(value));
        return make(static_cast<std::int64_t>(sqlite3_value_int64(value)));
    case FieldType::Float:
        // A whole number beyond what a double holds exactly (a sequence's) keeps all its digits.
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 whole = sqlite3_value_int64(value);
            constexpr sqlite3_int64 kExact = sqlite3_int64{1} << 53;
            if (whole > kExact || whole < -kExact)
                return make(static_cast<std::int64_t>(whole));
        }
        return make(sqlite3_value_double(value));
    case FieldType::Boolean:
        return make(sqlite3_value_int64(value) != 0);
    case FieldType::Blob: {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return make(
            core::Variant::Ansi(std::string(bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)))));
    }
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        break;
    }
    return make(std::string(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                            static_cast<std::size_t>(sqlite3_value_bytes(value))));
}

core::Variant variantOf(sqlite3_value* value, FieldType type) {
    return readValue(value, type,
                     [](auto&& from) { return core::Variant(std::forward<decltype(from)>(from)); });
}

// True when the file's header asks for the write-ahead log (its format versions, bytes 18 and 19, are 2).
// The device and inode of the file at `path`; nullopt when there is none (a database in memory).
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

bool InWriteAheadMode(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char header[20] = {};
    return file.read(header, sizeof header) && header[18] == 2 && header[19] == 2;
}

} // namespace

// Connection state shared by the connection and its statements.

class ConnectionCore {
public:
    explicit ConnectionCore(const ConnectParams& params) {
        const std::string path = param(params, "PATH");
        if (path.empty())
            throw DatabaseError("Connection parameter PATH is missing");
        user_ = param(params, "USER NAME");
        user_ = core::UpperCase(user_.empty() ? osUserName() : user_);
        const std::string timeout = param(params, "BUSY TIMEOUT");
        int busyMs = 10000;
        if (!timeout.empty() &&
            std::from_chars(timeout.data(), timeout.data() + timeout.size(), busyMs).ec != std::errc())
            throw DatabaseError("Connection parameter BUSY TIMEOUT is not a number: " + timeout);

        // A file this user may read but not write (another user's database) is opened read-only and left as
        // it is: its journal mode stays, and SQLite must not create the files of its write-ahead log, which
        // would belong to this user and keep the owner from writing.
        readOnly_ = ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
        if (readOnly_ && InWriteAheadMode(path) &&
            (::access((path + "-wal").c_str(), F_OK) != 0 || ::access((path + "-shm").c_str(), F_OK) != 0))
            throw DatabaseError("ORA-01157: cannot identify/lock data file " + path +
                                    " - it can only be read, and the files of its write-ahead log (-wal, "
                                    "-shm) are missing: a user who can write it must open it first",
                                1157);
        path_ = path;
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &raw,
                            (readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                                SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK)
            throw DatabaseError(
                "Cannot open database " + path + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)), rc);
        sqlite3_extended_result_codes(db(), 1);
        file_ = FileIdentity(path);
        busyMs_ = busyMs;
        sqlite3_busy_handler(db(), &ConnectionCore::busyHandler, this);
        // "x" is always a name, as in Oracle; never a string that SQLite guesses.
        sqlite3_db_config(db(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        if (!readOnly_) {
            exec("PRAGMA journal_mode = WAL");
            // The log's files stay beside the database when the last connection closes (emptied), owned by
            // whoever writes the database, so that a user who may only read it never has to create them.
            int persist = 1;
            sqlite3_file_control(db(), "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
            exec("PRAGMA journal_size_limit = 67108864");
        }
        exec("PRAGMA synchronous = NORMAL");
        // No text or LOB of the suite comes near 64 MB (label layouts are the largest, some kilobytes), and
        // Oracle's functions keep VARCHAR2 results to 32,767 bytes: a statement that builds a larger value
        // (nested REPLACE, RPAD) fails at once instead of spending seconds and gigabytes first.
        sqlite3_limit(db(), SQLITE_LIMIT_LENGTH, kMaxValueBytes);
        exec("PRAGMA foreign_keys = ON");
        // LIKE tells upper from lower case, as Oracle's does.
        exec("PRAGMA case_sensitive_like = ON");
        // The console's lists walk a month of orders with their checks at random places in the file; the
        // default 2 MB page cache would read most of them again on every refresh.
        exec("PRAGMA cache_size = -65536");

        nls_ = RegisterOracleFunctions(db());
        sqlite3_create_function(db(), "ORA_USER", 0, SQLITE_UTF8 | SQLITE_DETERMINISTIC, this, &userFunction,
                                nullptr, nullptr);
        sqlite3_create_function(db(), "ORA_NEXTVAL", 2, SQLITE_UTF8, this, &nextvalFunction, nullptr,
                                nullptr);
        sqlite3_create_function(db(), "ORA_CURRVAL", 1, SQLITE_UTF8, this, &currvalFunction, nullptr,
                                nullptr);

        if (!readOnly_)
            createCatalogue();
        loadSchemas();
        syncTemporaryTables();
    }

    sqlite3* db() const { return db_.get(); }
    const std::string& user() const { return user_; }
    // The connection's NLS settings, as the Oracle functions keep them.
    const std::shared_ptr<ora::Session>& nls() const { return nls_; }

    // Runs SQL of our own (no parameters, no rows wanted).
    void exec(const std::string& sql, std::string_view verb = {}) {
        char* message = nullptr;
        if (sqlite3_exec(db(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : sqlite3_errmsg(db());
            sqlite3_free(message);
            auto error = OracleErrorFor(sqlite3_extended_errcode(db()), text, verb);
            error.addContext("SQL: " + sql);
            throw error;
        }
    }

    DatabaseError lastError(std::string_view verb) const {
        return OracleErrorFor(sqlite3_extended_errcode(db()), sqlite3_errmsg(db()), verb);
    }

    StmtPtr prepareOwn(const std::string& sql) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db(), sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &stmt, nullptr) != SQLITE_OK)
            throw lastError({});
        return StmtPtr(stmt);
    }

    // Translation.

    std::shared_ptr<const Translation> translate(std::string_view text) {
        if (auto* cached = cache_.find(text))
            return *cached;
        TranslatorContext context{&schemas_, resolver_,
                                  [this](const std::string& table) { return tableColumns(table); },
                                  [this](const std::string& table) { return temporary_.contains(table); }};
        auto translation = std::make_shared<const Translation>(TranslateOracle(text, context));
        // A role statement carries a password: it is recognised afresh each time rather than kept.
        if (translation->kind != StatementKind::Role && !translation->provisional)
            cache_.insert(std::string(text), translation);
        return translation;
    }

    // The types of a query's result columns when the parameters `boundAsDates` are bound as dates.
    std::vector<FieldType> resultTypes(std::string_view text, const std::set<std::string>& boundAsDates) {
        return ResultColumnTypes(
                   text, &schemas_, [this](const std::string& table) { return tableColumns(table); },
                   boundAsDates)
            .columns;
    }

    // The columns of a table as declared; nullopt when there is no such table.
    std::optional<std::vector<TableColumn>> tableColumns(const std::string& table) {
        if (auto it = columns_.find(table); it != columns_.end())
            return it->second;
        auto stmt = prepareOwn("PRAGMA table_xinfo(" + QuotedName(table) + ")");
        std::vector<TableColumn> columns;
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            const auto* type = sqlite3_column_text(stmt.get(), 2);
            columns.push_back(
                {core::UpperCase(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1))),
                 type ? reinterpret_cast<const char*>(type) : ""});
        }
        if (columns.empty()) {
            // Perhaps a global temporary table another connection defined since this one last looked.
            return trySyncTemporaryTables() ? tableColumns(table) : std::nullopt;
        }
        return columns_.emplace(table, std::move(columns)).first->second;
    }

    // Makes this connection's TEMP table of each global temporary table in the catalogue that it lacks, and
    // their indexes; true when it made any.
    bool syncTemporaryTables() {
        if (!hasTable(kTemporaryTables))
            return false; // a file of before the catalogue, read-only
        bool made = false;
        temporary_.clear();
        const auto existing = [&](const std::string& name) {
            auto probe = prepareOwn("SELECT 1 FROM temp.sqlite_master WHERE name = ?1");
            sqlite3_bind_text(probe.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            return sqlite3_step(probe.get()) == SQLITE_ROW;
        };
        const std::pair<std::string, bool> catalogues[] = {
            {"SELECT NAME, PRESERVE_ROWS, DDL FROM " + QuotedName(std::string(kTemporaryTables)), true},
            {"SELECT NAME, TABLE_NAME, DDL FROM " + QuotedName(std::string(kTemporaryIndexes)), false}};
        for (const auto& [sql, tables] : catalogues) {
            std::vector<std::array<std::string, 3>> rows;
            auto stmt = prepareOwn(sql);
            while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
                std::array<std::string, 3> row;
                for (int c = 0; c < 3; ++c)
                    if (const auto* text = sqlite3_column_text(stmt.get(), c))
                        row[static_cast<std::size_t>(c)] = reinterpret_cast<const char*>(text);
                rows.push_back(std::move(row));
            }
            stmt.reset();
            for (const auto& [name, detail, ddl] : rows) {
                if (!existing(name)) {
                    exec(ddl);
                    made = true;
                }
                if (tables)
                    temporary_[name] = detail == "1";
            }
        }
        if (made)
            cache_.clear();
        return made;
    }

    // syncTemporaryTables(), false when it cannot run now (the caller's own error is the one to report).
    bool trySyncTemporaryTables() {
        try {
            return syncTemporaryTables();
        } catch (const DatabaseError&) {
            return false;
        }
    }

    // ON COMMIT DELETE ROWS: the connection's rows of such tables go when its transaction ends.
    void clearTransactionRows() {
        for (const auto& [name, preserveRows] : temporary_)
            if (!preserveRows)
                exec("DELETE FROM temp." + QuotedName(name));
    }

    // See DriverConnection::resetSession. A database without a file of its own (in memory) is new only when
    // opened anew.
    bool reset() {
        if (!file_)
            return false;
        if (FileIdentity(path_) != file_)
            throw DatabaseError("ORA-01116: error in opening database file " + path_ +
                                    " - it was replaced or removed since the connection opened it",
                                1116);
        if (inTransaction())
            rollback();
        for (const auto& [name, preserveRows] : temporary_)
            exec("DELETE FROM temp." + QuotedName(name));
        *nls_ = ora::Session{};
        currval_.clear();
        return true;
    }

    // Before a statement outside a transaction: the previous one's transaction has ended.
    void beforeStatement() {
        if (!temporary_.empty() && sqlite3_get_autocommit(db()) && !statementRunning())
            clearTransactionRows();
    }

    // After DDL: the translations made so far may hold what the tables were.
    void schemaChanged() {
        trySyncTemporaryTables();
        cache_.clear();
        columns_.clear();
    }

    // Statements of the same SQLite text reuse one prepared statement: preparing costs as much as reading a
    // few hundred rows. SQLite re-prepares a kept statement by itself when the schema changes.
    std::optional<IdleStatement> takeStatement(std::string_view sql) {
        auto it = idle_.find(sql);
        if (it == idle_.end())
            return std::nullopt;
        auto idle = std::move(it->second);
        idle_.erase(it);
        return idle;
    }

    // Keeps a finished statement, reset and unbound, for the next statement of its text; finalizes it when
    // one of that text is kept already.
    void keepStatement(const std::string& sql, IdleStatement idle) {
        sqlite3_reset(idle.stmt.get());
        sqlite3_clear_bindings(idle.stmt.get());
        if (idle_.size() >= kMaxIdleStatements && !idle_.contains(sql))
            idle_.erase(idle_.begin());
        idle_.try_emplace(sql, std::move(idle));
    }

    void setResolver(RoutineResolver resolver) {
        resolver_ = std::move(resolver);
        cache_.clear();
    }

    void loadSchemas() {
        schemas_.clear();
        cache_.clear();
        if (readOnly_ && !hasTable(kSchemaTable))
            return; // another program's file, read as it is
        auto stmt = prepareOwn("SELECT NAME FROM \"" + std::string(kSchemaTable) + "\"");
        while (sqlite3_step(stmt.get()) == SQLITE_ROW)
            schemas_.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
        cache_.clear();
    }

    // Transactions.

    bool inTransaction() const { return inTransaction_ && !sqlite3_get_autocommit(db()); }

    // Waits for another connection's lock as SQLite's busy timeout does, in growing steps up to busyMs_ in
    // all, and tells the layer's lock-wait hook as the wait starts.
    static int busyHandler(void* self, int count) {
        static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        constexpr int stepCount = static_cast<int>(std::size(steps));
        int waited = 0;
        for (int i = 0; i < std::min(count, stepCount); ++i)
            waited += steps[i];
        if (count > stepCount)
            waited += (count - stepCount) * steps[stepCount - 1];
        const int limit = static_cast<ConnectionCore*>(self)->busyMs_;
        if (waited >= limit)
            return 0;
        if (count == 0)
            NotifyLockWait();
        const int step = std::min(count < stepCount ? steps[count] : steps[stepCount - 1], limit - waited);
        std::this_thread::sleep_for(std::chrono::milliseconds(step));
        return 1;
    }

    // A statement of the connection is part way through its run (a trigger's body runs inside it).
    bool statementRunning() const {
        for (sqlite3_stmt* s = sqlite3_next_stmt(db(), nullptr); s != nullptr; s = sqlite3_next_stmt(db(), s))
            if (sqlite3_stmt_busy(s))
                return true;
        return false;
    }

    void begin() {
        if (inTransaction())
            throw DatabaseError("Transaction already active");
        // IMMEDIATE takes the writer lock now (waiting up to the busy timeout), so that a transaction never
        // fails half-way because another connection wrote first.
        exec("BEGIN IMMEDIATE; SAVEPOINT VORTA_TRANSACTION");
        inTransaction_ = true;
    }

    void commit() {
        if (!inTransaction())
            throw DatabaseError("No transaction active");
        exec("COMMIT");
        inTransaction_ = false;
        sequenceAdvances_.clear();
        beforeStatement();
    }

    void rollback() {
        if (!inTransaction())
            throw DatabaseError("No transaction active");
        if (sequenceAdvances_.empty()) {
            exec("ROLLBACK");
        } else {
            // Oracle never gives a sequence number back: undo the work, keep the numbers drawn, still holding
            // the writer lock so that nobody draws them again in between.
            exec("ROLLBACK TO VORTA_TRANSACTION");
            reapplySequences();
            exec("COMMIT");
        }
        inTransaction_ = false;
        sequenceAdvances_.clear();
    }

    // SAVEPOINT name: a mark in the open transaction. Outside a transaction every statement commits on its
    // own, so there is nothing to mark.
    void savepoint(const std::string& name) {
        if (!sqlite3_get_autocommit(db()))
            exec("SAVEPOINT " + savepointName(name));
    }

    // ROLLBACK TO [SAVEPOINT] name: undoes the work since the mark, which stays; the sequence numbers drawn
    // meanwhile stay drawn.
    void rollbackToSavepoint(const std::string& name) {
        const std::string sql = "ROLLBACK TO " + savepointName(name);
        if (sqlite3_get_autocommit(db()) ||
            sqlite3_exec(db(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DatabaseError(
                "ORA-01086: savepoint '" + name + "' never established in this session or is invalid", 1086);
        reapplySequences();
    }

    // After a failed statement: the numbers it drew stay drawn.
    void statementFailed() {
        try {
            reapplySequences();
        } catch (const DatabaseError&) {
            // The statement's own error is the one to report.
        }
        if (sqlite3_get_autocommit(db()))
            sequenceAdvances_.clear();
    }
    // The statements whose rows SQLite is making, innermost last (a trigger's statements run inside the
    // step of the statement that fired it).
    class Stepping {
    public:
        Stepping(ConnectionCore& core, const void* statement) : core_(core) {
            core_.stepping_.push_back(statement);
        }
        ~Stepping() { core_.stepping_.pop_back(); }
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;

    private:
        ConnectionCore& core_;
    };

    // A statement starts (again) or goes: its rows are drawn afresh.
    void forgetRowDraws(const void* statement) {
        for (auto it = rowDraws_.lower_bound({statement, std::string()});
             it != rowDraws_.end() && it->first.first == statement;)
            it = rowDraws_.erase(it);
    }

    void statementSucceeded() {
        if (sqlite3_get_autocommit(db()))
            sequenceAdvances_.clear();
    }

private:
    // The SQLite name of a user's savepoint, apart from the driver's own (VORTA_TRANSACTION...).
    static std::string savepointName(const std::string& name) {
        std::string quoted = "\"ORA$SP$";
        for (char c : name)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }

    bool hasTable(std::string_view name) const {
        auto probe = prepareOwn("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '" +
                                std::string(name) + "'");
        return sqlite3_step(probe.get()) == SQLITE_ROW;
    }

    // Runs SQL of our own in one transaction: all of it or nothing.
    void execAtomically(const std::string& sql) {
        exec("BEGIN IMMEDIATE");
        try {
            exec(sql);
            exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    // The driver's own tables, each group made in one transaction. A file whose making was cut short (a build
    // killed at its first statements) gets the tables it lacks.
    void createCatalogue() {
        if (!hasTable(kTemporaryTables) || !hasTable(kTemporaryIndexes))
            execAtomically("CREATE TABLE IF NOT EXISTS \"" + std::string(kTemporaryTables) +
                           "\" (NAME TEXT PRIMARY KEY, PRESERVE_ROWS INTEGER NOT NULL, DDL TEXT NOT NULL);"
                           "CREATE TABLE IF NOT EXISTS \"" +
                           std::string(kTemporaryIndexes) +
                           "\" (NAME TEXT PRIMARY KEY, TABLE_NAME TEXT NOT NULL, DDL TEXT NOT NULL)");
        if (hasTable(kSequenceTable))
            return;
        std::string seed;
        for (const char* schema : kSuiteSchemas)
            seed += std::string(seed.empty() ? "" : ", ") + "('" + schema + "')";
        const std::string schemas(kSchemaTable), sequences(kSequenceTable);
        execAtomically(
            "CREATE TABLE IF NOT EXISTS \"" + schemas +
            "\" (NAME TEXT PRIMARY KEY);"
            "INSERT OR IGNORE INTO \"" +
            schemas + "\" (NAME) VALUES " + seed +
            ";"
            "CREATE TABLE IF NOT EXISTS \"" +
            sequences +
            "\" (NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL,"
            " INCREMENT_BY INTEGER NOT NULL, MIN_VALUE INTEGER NOT NULL, MAX_VALUE INTEGER NOT NULL,"
            " CYCLE INTEGER NOT NULL);"
            "CREATE TRIGGER IF NOT EXISTS \"" +
            sequences + "_EXISTS\" BEFORE INSERT ON \"" + sequences + "\" WHEN EXISTS (SELECT 1 FROM \"" +
            sequences +
            "\" WHERE NAME = NEW.NAME) BEGIN"
            " SELECT RAISE(ABORT, 'ORA-00955: name is already used by an existing object'); END;"
            "CREATE TABLE IF NOT EXISTS DUAL (DUMMY VARCHAR2(1));"
            "INSERT INTO DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM DUAL)");
    }

    // Sequences.

    struct SequenceRow {
        long long next, increment, minValue, maxValue;
        bool cycle;
    };

    SequenceRow readSequence(const std::string& name) {
        if (!selectSequence_)
            selectSequence_ =
                prepareOwn("SELECT NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE FROM \"" +
                           std::string(kSequenceTable) + "\" WHERE NAME = ?1");
        sqlite3_stmt* s = selectSequence_.get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) {
            sqlite3_reset(s);
            throw DatabaseError("ORA-02289: sequence does not exist", 2289);
        }
        if (rc != SQLITE_ROW) {
            sqlite3_reset(s);
            throw lastError({});
        }
        SequenceRow row{sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2),
                        sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4) != 0};
        sqlite3_reset(s);
        return row;
    }

    void writeSequence(const std::string& name, long long next) {
        if (!updateSequence_)
            updateSequence_ = prepareOwn("UPDATE \"" + std::string(kSequenceTable) +
                                         "\" SET NEXT_VALUE = ?2 WHERE NAME = ?1");
        sqlite3_stmt* s = updateSequence_.get();
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(s, 2, next);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            throw lastError("UPDATE");
    }

    long long nextval(const std::string& name) {
        const SequenceRow row = readSequence(name);
        const auto exhausted = [&] {
            return DatabaseError("ORA-08004: sequence " + name + ".NEXTVAL " +
                                     (row.increment > 0 ? "exceeds MAXVALUE" : "goes below MINVALUE") +
                                     " and cannot be instantiated",
                                 8004);
        };
        // The catalogue keeps the value after the one handed out, in 64 bits: a value whose successor would
        // not fit is past the sequence's end as much as one beyond MAXVALUE.
        long long value = row.next;
        long long following = 0;
        if ((row.increment > 0 ? value > row.maxValue : value < row.minValue) ||
            __builtin_add_overflow(value, row.increment, &following)) {
            if (!row.cycle)
                throw exhausted();
            value = row.increment > 0 ? row.minValue : row.maxValue;
            if (__builtin_add_overflow(value, row.increment, &following))
                throw exhausted();
        }
        writeSequence(name, following);
        sequenceAdvances_[name] = following;
        currval_[name] = value;
        return value;
    }

    // The NEXTVAL of one row of the statement being stepped: the row's first reference draws, the others
    // give the same number; a reference met again starts the next row.
    long long nextvalOfRow(const std::string& name, long long reference) {
        auto& draw = rowDraws_[{stepping_.empty() ? nullptr : stepping_.back(), name}];
        if (draw.references.empty() || draw.references.contains(reference)) {
            draw.references.clear();
            draw.value = nextval(name);
        }
        draw.references.insert(reference);
        return draw.value;
    }

    long long currval(const std::string& name) {
        if (auto it = currval_.find(name); it != currval_.end())
            return it->second;
        readSequence(name); // ORA-02289 when there is no such sequence
        throw DatabaseError("ORA-08002: sequence " + name + ".CURRVAL is not yet defined in this session",
                            8002);
    }

    void reapplySequences() {
        for (const auto& [name, next] : sequenceAdvances_)
            writeSequence(name, next);
    }

    static ConnectionCore* self(sqlite3_context* context) {
        return static_cast<ConnectionCore*>(sqlite3_user_data(context));
    }

    static std::string textArg(sqlite3_value* value) {
        const auto* p = sqlite3_value_text(value);
        return p ? reinterpret_cast<const char*>(p) : "";
    }

    static void userFunction(sqlite3_context* context, int, sqlite3_value**) {
        const auto& user = self(context)->user_;
        sqlite3_result_text(context, user.data(), static_cast<int>(user.size()), SQLITE_TRANSIENT);
    }

    // ORA_NEXTVAL(sequence, reference); see Translation::drawsSequence.
    static void nextvalFunction(sqlite3_context* context, int, sqlite3_value** argv) {
        try {
            sqlite3_result_int64(context,
                                 self(context)->nextvalOfRow(textArg(argv[0]), sqlite3_value_int64(argv[1])));
        } catch (const DatabaseError& e) {
            sqlite3_result_error(context, e.what(), -1);
        }
    }

    static void currvalFunction(sqlite3_context* context, int, sqlite3_value** argv) {
        try {
            sqlite3_result_int64(context, self(context)->currval(textArg(argv[0])));
        } catch (const DatabaseError& e) {
            sqlite3_result_error(context, e.what(), -1);
        }
    }

    static constexpr std::size_t kMaxIdleStatements = 64;
    static constexpr std::size_t kMaxTranslations = 2000;
    static constexpr int kMaxValueBytes = 64 * 1024 * 1024;

    DbPtr db_; // declared first: destroyed after the statements below
    StmtPtr selectSequence_, updateSequence_;
    std::unordered_map<std::string, IdleStatement, TextHash, std::equal_to<>> idle_;
    std::string user_;
    std::shared_ptr<ora::Session> nls_;
    std::set<std::string> schemas_;
    std::map<std::string, std::vector<TableColumn>> columns_; // of the tables translations looked at
    std::map<std::string, bool> temporary_; // global temporary tables made here: ON COMMIT PRESERVE ROWS
    RoutineResolver resolver_;
    LruCache<std::shared_ptr<const Translation>> cache_{kMaxTranslations};
    bool inTransaction_ = false;
    int busyMs_ = 10000;
    bool readOnly_ = false;
    std::string path_;
    std::optional<std::pair<dev_t, ino_t>> file_; // the file opened, nullopt in memory
    std::map<std::string, long long> currval_;
    std::map<std::string, long long> sequenceAdvances_; // drawn since the last commit: survive a rollback
    struct RowDraw {
        long long value = 0;
        std::set<long long> references; // of the row being made
    };
    std::map<std::pair<const void*, std::string>, RowDraw> rowDraws_; // by statement and sequence
    std::vector<const void*> stepping_;
};

// Statements.

namespace {

class SqliteStatement : public DriverStatement {
public:
    SqliteStatement(std::shared_ptr<ConnectionCore> core, std::shared_ptr<const Translation> translation,
                    std::string_view text)
        : core_(std::move(core)), translation_(std::move(translation)), text_(text),
          values_(translation_->parameterNames.size()) {
        if (!reusable())
            return;
        if (auto idle = core_->takeStatement(translation_->steps.front())) {
            stmt_ = std::move(idle->stmt);
            declared_ = std::move(idle->columns);
            prepareCount_ = idle->prepareCount;
            typeColumns();
        } else {
            prepareStep(0);
            describeColumns();
        }
    }

    ~SqliteStatement() override {
        if (translation_->drawsSequence)
            core_->forgetRowDraws(this);
        if (!stmt_ || !reusable())
            return;
        try {
            core_->keepStatement(translation_->steps.front(),
                                 {std::move(stmt_), std::move(declared_), prepareCount_});
        } catch (const std::bad_alloc&) {
            // Not kept: the statement is finalized, and the next one of its text prepares anew.
        }
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    const std::vector<std::string>& parameterNames() const override { return translation_->parameterNames; }

    void bind(std::size_t index, const core::Variant& value) override {
        if (index >= values_.size())
            throw DatabaseError("Parameter index " + std::to_string(index) + " out of range", 0, context());
        values_[index] = value;
    }

    void execute() override {
        rows_.clear();
        buffered_ = false;
        pendingRow_ = false;
        done_ = true;
        rowsAffected_ = 0;
        if (stmt_)
            sqlite3_reset(stmt_.get());

        if (translation_->kind == StatementKind::Transaction) {
            runTransactionControl();
            return;
        }
        core_->beforeStatement();

        if (translation_->drawsSequence)
            core_->forgetRowDraws(this);
        // NEXTVAL writes the sequence catalogue from inside the statement: outside a transaction it gets a
        // write transaction of its own, and its rows are read before that ends. Inside another statement
        // (a trigger's body) it belongs to that statement's.
        const bool ownTransaction =
            translation_->drawsSequence && sqlite3_get_autocommit(core_->db()) && !core_->statementRunning();
        const bool multiStep = translation_->steps.size() > 1;
        try {
            if (ownTransaction)
                core_->exec("BEGIN IMMEDIATE");
            else if (multiStep)
                core_->exec("SAVEPOINT VORTA_STATEMENT");
            for (std::size_t step = 0; step < translation_->steps.size(); ++step)
                runStep(step, ownTransaction);
            if (ownTransaction)
                core_->exec("COMMIT");
            else if (multiStep)
                core_->exec("RELEASE VORTA_STATEMENT");
        } catch (DatabaseError& error) {
            if (stmt_)
                sqlite3_reset(stmt_.get());
            if (ownTransaction)
                sqlite3_exec(core_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
            else if (multiStep)
                sqlite3_exec(core_->db(), "ROLLBACK TO VORTA_STATEMENT; RELEASE VORTA_STATEMENT", nullptr,
                             nullptr, nullptr);
            core_->statementFailed();
            error.addContext(context());
            throw;
        }
        core_->statementSucceeded();
        if (translation_->changesSchemas)
            core_->loadSchemas();
        if (translation_->kind == StatementKind::Ddl)
            core_->schemaChanged();
    }

    bool next() override {
        if (buffered_) {
            if (current_ + 1 >= rows_.size()) {
                current_ = rows_.size();
                return false;
            }
            ++current_;
            return true;
        }
        if (pendingRow_) {
            pendingRow_ = false;
            return true;
        }
        if (done_)
            return false;
        return step();
    }

    std::size_t columnCount() const override { return columns_.size(); }
    const ColumnInfo& column(std::size_t index) const override { return columns_.at(index); }

    core::Variant value(std::size_t index) const override {
        if (index >= columns_.size())
            throw DatabaseError("Column index " + std::to_string(index) + " out of range");
        if (buffered_)
            return current_ < rows_.size() ? rows_[current_][index] : core::Variant::Null();
        if (done_)
            return core::Variant::Null();
        return variantOf(sqlite3_column_value(stmt_.get(), static_cast<int>(index)), columns_[index].type);
    }

    void appendRow(std::vector<core::Variant>& out) const override {
        if (buffered_ || done_) {
            DriverStatement::appendRow(out);
            return;
        }
        sqlite3_stmt* stmt = stmt_.get();
        for (std::size_t i = 0; i < columns_.size(); ++i)
            readValue(sqlite3_column_value(stmt, static_cast<int>(i)), columns_[i].type,
                      [&](auto&& from) { out.emplace_back(std::forward<decltype(from)>(from)); });
    }

    long long rowsAffected() const override { return rowsAffected_; }

private:
    void prepareStep(std::size_t step) {
        const std::string& sql = translation_->steps[step];
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v3(core_->db(), sql.c_str(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &raw, &tail);
        stmt_.reset(raw);
        if (rc != SQLITE_OK) {
            auto error = core_->lastError(translation_->verb);
            if (std::string_view(sqlite3_errmsg(core_->db())).starts_with("no such table") &&
                core_->trySyncTemporaryTables()) {
                prepareStep(step); // a global temporary table defined meanwhile by another connection
                return;
            }
            error.addContext(context());
            throw error;
        }
        if (!stmt_ ||
            (tail && std::string_view(tail).find_first_not_of(" \t\r\n;") != std::string_view::npos)) {
            DatabaseError error("ORA-00911: invalid character", 911);
            error.addContext(context());
            throw error;
        }
    }

    // A single statement prepared once, in the constructor, and kept for reuse when done.
    bool reusable() const {
        return translation_->steps.size() == 1 && translation_->kind != StatementKind::Transaction;
    }

    void describeColumns() {
        const int count = sqlite3_column_count(stmt_.get());
        declared_.clear();
        for (int i = 0; i < count; ++i)
            declared_.push_back(
                {sqlite3_column_name(stmt_.get(), i), fieldTypeOf(sqlite3_column_decltype(stmt_.get(), i))});
        typeColumns();
        prepareCount_ = sqlite3_stmt_status(stmt_.get(), SQLITE_STMTSTATUS_REPREPARE, 0);
    }

    // Columns whose type SQLite does not declare (expressions) take the one the statement tells.
    void typeColumns() {
        columns_ = declared_;
        const auto& told = toldTypes();
        for (std::size_t i = 0; i < columns_.size() && i < told.size(); ++i)
            if (columns_[i].type == FieldType::Unknown)
                columns_[i].type = told[i];
    }

    const std::vector<FieldType>& toldTypes() const {
        return boundAsDates_.empty() ? translation_->columnTypes : typesWithBoundDates_;
    }

    // Columns whose type a value bound as a date decides (:D + 1 is a date) take it from this execution's
    // values; the statement is typed again only when other parameters than last time are dates.
    void typeByBoundDates() {
        if (!translation_->columnTypesFollowBoundDates)
            return;
        std::set<std::string> dates;
        for (std::size_t i = 0; i < values_.size(); ++i)
            if (values_[i].type() == core::VarType::Date)
                dates.insert(translation_->parameterNames[i]);
        if (dates == boundAsDates_)
            return;
        boundAsDates_ = std::move(dates);
        typesWithBoundDates_ =
            boundAsDates_.empty() ? std::vector<FieldType>() : core_->resultTypes(text_, boundAsDates_);
        typeColumns();
    }

    // COMMIT and ROLLBACK end the connection's transaction, if one is open; SAVEPOINT and ROLLBACK TO mark
    // and return to a point of it.
    void runTransactionControl() {
        const auto& steps = translation_->steps;
        try {
            if (steps.front() == "SAVEPOINT")
                core_->savepoint(steps[1]);
            else if (steps.front() == "ROLLBACK TO")
                core_->rollbackToSavepoint(steps[1]);
            else if (core_->inTransaction())
                steps.front() == "COMMIT" ? core_->commit() : core_->rollback();
        } catch (DatabaseError& error) {
            error.addContext(context());
            throw;
        }
    }

    void bindValues() {
        sqlite3_stmt* s = stmt_.get();
        sqlite3_clear_bindings(s);
        const int count = sqlite3_bind_parameter_count(s);
        for (int n = 1; n <= count; ++n) {
            const std::size_t index = static_cast<std::size_t>(n - 1);
            if (index >= values_.size())
                break;
            const core::Variant& v = values_[index];
            int rc = SQLITE_OK;
            switch (v.type()) {
            case core::VarType::Empty:
            case core::VarType::Null:
                rc = sqlite3_bind_null(s, n);
                break;
            case core::VarType::Single:
            case core::VarType::Double:
            case core::VarType::Currency:
                rc = sqlite3_bind_double(s, n, v.toDouble());
                break;
            case core::VarType::Date:
                rc = sqlite3_bind_double(s, n, v.toDateTime().value);
                break;
            case core::VarType::AnsiString:
            case core::VarType::UnicodeString:
            case core::VarType::OleStr: {
                const std::string text = v.toString();
                // Oracle keeps no empty strings: '' is NULL.
                rc = text.empty() ? sqlite3_bind_null(s, n)
                                  : sqlite3_bind_text(s, n, text.data(), static_cast<int>(text.size()),
                                                      SQLITE_TRANSIENT);
                break;
            }
            default:
                rc = sqlite3_bind_int64(s, n, v.toInt64());
                break;
            }
            if (rc != SQLITE_OK)
                throw core_->lastError(translation_->verb);
        }
    }

    void runStep(std::size_t step, bool ownTransaction) {
        if (translation_->steps.size() > 1)
            prepareStep(step);
        bindValues();
        const bool last = step + 1 == translation_->steps.size();
        if (translation_->kind == StatementKind::Query && last) {
            typeByBoundDates();
            done_ = false;
            pendingRow_ = step_();
            // A schema change since the columns were described re-prepared the statement, perhaps with
            // other columns.
            if (reusable() &&
                sqlite3_stmt_status(stmt_.get(), SQLITE_STMTSTATUS_REPREPARE, 0) != prepareCount_)
                describeColumns();
            refineColumns();
            if (ownTransaction)
                bufferRows();
            return;
        }
        int rc;
        const ConnectionCore::Stepping stepping(*core_, this);
        // The rows of a RETURNING clause are kept for the caller.
        const bool returning = last && sqlite3_column_count(stmt_.get()) > 0;
        rows_.clear();
        buffered_ = returning;
        current_ = static_cast<std::size_t>(-1);
        while ((rc = sqlite3_step(stmt_.get())) == SQLITE_ROW)
            if (returning)
                keepReturnedRow();
        if (rc != SQLITE_DONE)
            throw core_->lastError(translation_->verb);
        const long long changes = sqlite3_changes64(core_->db());
        sqlite3_reset(stmt_.get());
        if (last && translation_->codeWhenUnchanged && changes == 0)
            throw DatabaseError(translation_->textWhenUnchanged, translation_->codeWhenUnchanged);
        // SQLite counts the rows of the last INSERT, UPDATE or DELETE; DDL touches no rows of the caller's.
        if (translation_->kind == StatementKind::Dml)
            rowsAffected_ = translation_->countsAllSteps ? rowsAffected_ + changes : changes;
    }

    // One step of a query; true when it gave a row.
    bool step_() {
        const ConnectionCore::Stepping stepping(*core_, this);
        const int rc = sqlite3_step(stmt_.get());
        if (rc == SQLITE_ROW)
            return true;
        done_ = true;
        sqlite3_reset(stmt_.get());
        if (rc != SQLITE_DONE)
            throw core_->lastError(translation_->verb);
        return false;
    }

    bool step() {
        try {
            return step_();
        } catch (DatabaseError& error) {
            core_->statementFailed();
            error.addContext(context());
            throw;
        }
    }

    // Expression columns the statement does not type either (a bind variable alone) take the type of the
    // first row's value on each execution.
    void refineColumns() {
        for (std::size_t i = 0; i < declared_.size(); ++i) {
            const bool told = i < toldTypes().size() && toldTypes()[i] != FieldType::Unknown;
            if (declared_[i].type == FieldType::Unknown && !told)
                columns_[i].type =
                    pendingRow_ ? fieldTypeOfValue(sqlite3_column_value(stmt_.get(), static_cast<int>(i)))
                                : FieldType::Unknown;
        }
    }

    void keepReturnedRow() {
        std::vector<core::Variant> row;
        for (int i = 0; i < sqlite3_column_count(stmt_.get()); ++i) {
            sqlite3_value* value = sqlite3_column_value(stmt_.get(), i);
            const std::size_t c = static_cast<std::size_t>(i);
            row.push_back(variantOf(value, c < columns_.size() && columns_[c].type != FieldType::Unknown
                                               ? columns_[c].type
                                               : fieldTypeOfValue(value)));
        }
        rows_.push_back(std::move(row));
    }

    void bufferRows() {
        while (pendingRow_ || (!done_ && step_())) {
            pendingRow_ = false;
            std::vector<core::Variant> row;
            row.reserve(columns_.size());
            for (std::size_t i = 0; i < columns_.size(); ++i)
                row.push_back(
                    variantOf(sqlite3_column_value(stmt_.get(), static_cast<int>(i)), columns_[i].type));
            rows_.push_back(std::move(row));
        }
        buffered_ = true;
        current_ = static_cast<std::size_t>(-1);
    }

    std::string context() const {
        return StatementContext(text_, translation_->parameterNames, values_, "SQLite", translation_->steps);
    }

    std::shared_ptr<ConnectionCore> core_;
    std::shared_ptr<const Translation> translation_;
    std::string text_;
    std::vector<core::Variant> values_;
    StmtPtr stmt_;
    std::vector<ColumnInfo> declared_; // as the statement describes them
    int prepareCount_ = 0;             // the statement's re-prepare count when they were described
    std::vector<ColumnInfo> columns_;  // typed by this execution's first row where the statement cannot tell
    std::set<std::string> boundAsDates_;         // the parameters the columns were last typed with as dates
    std::vector<FieldType> typesWithBoundDates_; // the types the statement tells with those
    bool pendingRow_ = false;
    bool done_ = true;
    bool buffered_ = false;
    std::vector<std::vector<core::Variant>> rows_;
    std::size_t current_ = 0;
    long long rowsAffected_ = 0;
};

[[maybe_unused]] const bool registered = (RegisterSqliteDriver(), true);

} // namespace

// Connection.

void RegisterSqliteDriver() {
    RegisterDriverOf<SqliteConnection>(kDriverName);
}

SqliteConnection::SqliteConnection(const ConnectParams& params)
    : SessionConnection(std::make_shared<ConnectionCore>(params)) {
    // Blocks and program units run on the PL/SQL runner; stored functions become SQL functions of this
    // connection, found by the translator through the resolver.
    plsql_ = std::make_unique<plsql::SqliteHost>(
        session_->db(), [this](std::string_view text) { return prepare(text); }, session_->user(),
        session_->nls());
    RoutineResolver resolver = [this](const std::string& name) { return plsql_->resolveRoutine(name); };
    plsql_->setUnitsChanged([this, resolver] { session_->setResolver(resolver); });
    plsql_->setRolledBack([this] { session_->statementFailed(); });
    plsql_->setCommitted([this] { session_->statementSucceeded(); });
    session_->setResolver(resolver);
    plsql_->registerStoredFunctions();
    RegisterTriggerFunction(session_->db(), *plsql_);
}

SqliteConnection::~SqliteConnection() {
    if (session_->inTransaction())
        sqlite3_exec(session_->db(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::unique_ptr<DriverStatement> SqliteConnection::prepare(std::string_view text) {
    auto translation = translate(text);
    switch (translation->kind) {
    case StatementKind::Role:
        return PrepareRoleStatement(session_->db(), text);
    case StatementKind::Trigger:
        return PrepareTriggerStatement(session_->db(), text, session_->user());
    case StatementKind::Block:
        return plsql_->prepareBlock(translation->steps.front(), translation->parameterNames);
    case StatementKind::Unit:
        return plsql_->prepareUnitDdl(text);
    default:
        return std::make_unique<SqliteStatement>(session_, std::move(translation), text);
    }
}

std::shared_ptr<const Translation> SqliteConnection::translate(std::string_view text) {
    return TranslateStatementText(text, [&] { return session_->translate(text); });
}

bool SqliteConnection::resetSession() {
    if (!session_->reset())
        return false;
    plsql_->session().reset();
    return true;
}

sqlite3* SqliteConnection::handle() const {
    return session_->db();
}
const std::string& SqliteConnection::userName() const {
    return session_->user();
}
void SqliteConnection::setRoutineResolver(RoutineResolver resolver) {
    session_->setResolver(std::move(resolver));
}

} // namespace vorta::db::sqlite

template class vorta::db::SessionConnection<vorta::db::sqlite::ConnectionCore>;

#include "Mkdb.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseTarget.h"
#include "platform/db/Driver.h"
#include "platform/db/SqlScript.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/SuiteSchemas.h"
#include "platform/db/postgres/PgConnectInfo.h"
#include "platform/db/postgres/PgDriver.h"
#include "platform/db/postgres/PgTranslator.h"
#include "platform/db/postgres/SuiteDatabase.h"
#include "platform/db/sqlite/SuiteFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace vorta::mkdb {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Scripts(const fs::path& folder) {
    std::vector<fs::path> scripts;
    if (!fs::is_directory(folder))
        return scripts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

void RemoveDatabaseFile(const fs::path& database) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(database.string() + suffix, ignored);
}

// Rolls back on the way out unless committed.
class TransactionGuard {
public:
    explicit TransactionGuard(db::DriverConnection& connection) : connection_(connection) {
        connection_.startTransaction();
    }
    ~TransactionGuard() {
        if (connection_.inTransaction())
            connection_.rollback();
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void Commit() { connection_.commit(); }

private:
    db::DriverConnection& connection_;
};

// Removes what is left of a build on the way out (nothing, once the file has been moved into place).
class FileCleanup {
public:
    explicit FileCleanup(fs::path database) : database_(std::move(database)) {}
    ~FileCleanup() { RemoveDatabaseFile(database_); }
    FileCleanup(const FileCleanup&) = delete;
    FileCleanup& operator=(const FileCleanup&) = delete;

private:
    fs::path database_;
};

// Inserts through one prepared statement per table, in batches of rows (a server gets each batch at once);
// Flush() sends the last one.
class ConnectionSink : public RowSink {
public:
    explicit ConnectionSink(db::DriverConnection& connection) : connection_(connection) {}

    void Insert(const Table& table, const std::vector<core::Variant>& values) override {
        auto& statement = statements_[table.name];
        if (!statement) {
            std::string columns;
            std::string parameters;
            for (const std::string& column : table.columns) {
                columns += (columns.empty() ? "" : ", ") + column;
                parameters += (parameters.empty() ? ":" : ", :") + column;
            }
            statement = connection_.prepare("INSERT INTO " + table.name + " (" + columns + ") VALUES (" +
                                            parameters + ")");
            if (statement->parameterNames().size() != table.columns.size())
                throw std::logic_error("the insert into " + table.name + " lost parameters");
        }
        batch_.push_back({statement.get(), values});
        if (batch_.size() >= kBatchRows)
            Flush();
    }

    void Flush() {
        connection_.executeBatch(batch_);
        batch_.clear();
    }

private:
    static constexpr std::size_t kBatchRows = 256;

    db::DriverConnection& connection_;
    std::map<std::string, std::unique_ptr<db::DriverStatement>> statements_;
    std::vector<db::BatchStep> batch_;
};

void Execute(db::DriverConnection& connection, const std::string& text) {
    connection.prepare(text)->execute();
}

void RunScript(db::DriverConnection& connection, const fs::path& script) {
    const std::vector<std::string> statements = db::SplitSqlScript(core::ReadFile(script));
    for (std::size_t i = 0; i < statements.size(); ++i) {
        try {
            Execute(connection, statements[i]);
        } catch (db::DatabaseError& error) {
            error.addContext(script.filename().string() + ", statement " + std::to_string(i + 1) + ":\n" +
                             statements[i]);
            throw;
        }
    }
}

// The password travels as a quoted identifier, which can hold anything but a double quote. A server's roles
// outlive its databases: one left by an earlier build gets the new password.
void CreateRole(db::DriverConnection& connection, const std::string& password) {
    if (std::any_of(password.begin(), password.end(),
                    [](char c) { return c == '"' || std::iscntrl(static_cast<unsigned char>(c)); }))
        throw std::runtime_error("the role password may not hold a double quote or a control character");
    const std::string identified = std::string(kSuiteRole) + " IDENTIFIED BY \"" + password + "\"";
    try {
        Execute(connection, "CREATE ROLE " + identified);
    } catch (const db::DatabaseError& error) {
        if (error.code() != 1921)
            throw;
        Execute(connection, "ALTER ROLE " + identified);
    }
}

} // namespace

fs::path InstalledScripts() {
    return core::DataFolder() / "db";
}

namespace {

// The schema, the program units and the role.
void FillSchema(db::DriverConnection& connection, const BuildOptions& options,
                const std::vector<fs::path>& schema) {
    for (const fs::path& script : schema)
        RunScript(connection, script);
    for (const fs::path& script : Scripts(options.sourceDir / "units"))
        RunScript(connection, script);
    if (!options.rolePassword.empty())
        CreateRole(connection, options.rolePassword);
}

// The demo data, and the sequences restarted past the keys it wrote.
DemoSummary FillData(db::DriverConnection& connection, const BuildOptions& options) {
    DemoSummary summary;
    if (!options.withData)
        return summary;
    ConnectionSink sink(connection);
    summary = GenerateDemoData(options.demo, sink);
    sink.Flush();
    for (const SequenceRestart& restart : summary.sequences) {
        Execute(connection, "DROP SEQUENCE " + restart.sequence);
        Execute(connection, "CREATE SEQUENCE " + restart.sequence + " START WITH " +
                                std::to_string(restart.startWith) + " INCREMENT BY 1 NOCACHE");
    }
    return summary;
}

// Fills the file with the schema, the program units, the role and the demo data, and marks it complete with
// its last change.
DemoSummary Fill(db::DriverConnection& connection, const BuildOptions& options,
                 const std::vector<fs::path>& schema) {
    FillSchema(connection, options, schema);
    TransactionGuard transaction(connection);
    const DemoSummary summary = FillData(connection, options);
    db::sqlite::MarkSuiteFileComplete(connection);
    transaction.Commit();
    db::sqlite::MakeSelfContained(connection);
    return summary;
}

std::string NativeName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The server's database; created (from the server's maintenance database) when it does not exist yet.
std::unique_ptr<db::DriverConnection> ServerConnection(const db::ConnectParams& params) {
    const std::string driver(db::postgres::kDriverName);
    try {
        return db::OpenConnection(driver, params);
    } catch (const db::DatabaseError& error) {
        if (error.code() != 12514)
            throw;
    }
    db::ConnectParams maintenance = params;
    std::erase_if(maintenance,
                  [](const auto& param) { return core::SameText(param.first, "DATABASE NAME"); });
    maintenance.emplace_back("DATABASE NAME", "postgres");
    auto server = db::OpenConnection(driver, maintenance);
    dynamic_cast<db::postgres::PgConnection&>(*server).executeNative(
        "CREATE DATABASE " + NativeName(db::postgres::ConnectInfoOf(params).database));
    return db::OpenConnection(driver, params);
}

// Brings the planner's statistics and the visibility maps of the suite's tables up to date, which the server
// would otherwise leave to its autovacuum some time after the build: the lists a station opens first are then
// planned on the data loaded, and their index-only scans do not visit the tables. VACUUM runs outside a
// transaction, on the tables the build made (the building login owns them).
void VacuumSuite(db::DriverConnection& connection, std::string_view schemaNames) {
    auto tables = connection.prepare("SELECT N.NSPNAME, C.RELNAME FROM PG_CATALOG.PG_CLASS C"
                                     " INNER JOIN PG_CATALOG.PG_NAMESPACE N ON N.OID = C.RELNAMESPACE"
                                     " WHERE C.RELKIND = 'r' AND N.NSPNAME IN (" +
                                     std::string(schemaNames) + ") ORDER BY 1, 2");
    tables->execute();
    std::string vacuum;
    while (tables->next())
        vacuum += (vacuum.empty() ? "VACUUM (ANALYZE) " : ", ") +
                  db::QuotedName(tables->value(0).toString()) + "." +
                  db::QuotedName(tables->value(1).toString());
    if (!vacuum.empty())
        dynamic_cast<db::postgres::PgConnection&>(connection).executeNative(vacuum);
}

// The suite in a server's database, in one transaction: the support objects, the schemas, what the scripts
// make, the demo data and the privileges, then the mark of a complete database.
DemoSummary BuildOnServer(const BuildOptions& options, const std::vector<fs::path>& schema) {
    const db::DatabaseTarget& target = *options.server;
    auto connection = ServerConnection(target.params);
    auto& server = dynamic_cast<db::postgres::PgConnection&>(*connection);
    TransactionGuard transaction(*connection);

    std::string schemas(db::postgres::kSupportSchema);
    std::string schemaNames = db::StringLiteral(db::postgres::kSupportSchema);
    for (std::string_view name : db::kSuiteSchemas) {
        schemas += ", " + db::postgres::PgName(name);
        schemaNames += ", " + db::StringLiteral(db::postgres::PgFolded(name));
    }
    auto existing =
        connection->prepare("SELECT COUNT(*) FROM PG_CATALOG.PG_NAMESPACE WHERE NSPNAME = 'vorta'");
    existing->execute();
    if (existing->next() && existing->value(0).toInt() > 0) {
        if (!options.replace)
            throw std::runtime_error(target.description + " holds a suite database already");
        server.executeNative("DROP SCHEMA IF EXISTS " + schemas + " CASCADE");
    }
    server.executeNative(core::ReadFile(options.sourceDir / "postgres" / "support.sql"));
    for (std::string_view name : db::kSuiteSchemas)
        server.executeNative("CREATE SCHEMA " + db::postgres::PgName(name));

    FillSchema(*connection, options, schema);
    const DemoSummary summary = FillData(*connection, options);
    // The suite's role holds the privileges on its objects, and the building login may take it; without the
    // role, every login of the server works on them.
    const std::string grantee =
        options.rolePassword.empty() ? std::string("PUBLIC") : db::postgres::PgName(kSuiteRole);
    if (!options.rolePassword.empty())
        server.executeNative("GRANT " + grantee + " TO CURRENT_USER");
    for (std::string_view name : db::kSuiteSchemas) {
        const std::string native = db::postgres::PgName(name);
        server.executeNative(
            "GRANT USAGE ON SCHEMA " + native + " TO " + grantee + ";" +
            "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + native + " TO " + grantee +
            ";" + "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA " + native + " TO " + grantee +
            ";" + "GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA " + native + " TO " + grantee);
    }
    db::postgres::MarkSuiteDatabaseComplete(*connection);
    transaction.Commit();
    VacuumSuite(*connection, schemaNames);
    return summary;
}

// Puts the finished file in the place of the database; without `replace` an existing database (one that
// appeared during the build, too) stays and the build fails.
void MoveIntoPlace(const fs::path& built, const fs::path& database, bool replace) {
    if (replace) {
        RemoveDatabaseFile(database); // its log files must not be taken for the new file's
        fs::rename(built, database);
        return;
    }
    if (::renameat2(AT_FDCWD, built.c_str(), AT_FDCWD, database.c_str(), RENAME_NOREPLACE) != 0)
        throw std::runtime_error(errno == EEXIST
                                     ? database.string() + " already exists"
                                     : "cannot create " + database.string() + ": " + std::strerror(errno));
}

} // namespace

DemoSummary BuildDatabase(const BuildOptions& options) {
    const std::vector<fs::path> schema = Scripts(options.sourceDir / "schema");
    if (schema.empty())
        throw std::runtime_error("no schema scripts in " + (options.sourceDir / "schema").string());
    if (options.server)
        return BuildOnServer(options, schema);
    if (fs::exists(options.database) && !options.replace)
        throw std::runtime_error(options.database.string() + " already exists");

    // The file is built beside the database under a name of its own and takes the database's name only when
    // complete: a build that is interrupted, even killed, never leaves a half-built database behind.
    const fs::path building = options.database.string() + ".building-" + std::to_string(::getpid());
    FileCleanup cleanup(building);
    RemoveDatabaseFile(building);
    DemoSummary summary;
    {
        auto connection =
            db::OpenConnection("SQLITE", {{"PATH", building.string()}, {"USER NAME", options.demo.user}});
        summary = Fill(*connection, options, schema);
    }
    std::error_code ignored; // the emptied log files the connection left
    fs::remove(building.string() + "-wal", ignored);
    fs::remove(building.string() + "-shm", ignored);
    MoveIntoPlace(building, options.database, options.replace);
    return summary;
}

} // namespace vorta::mkdb

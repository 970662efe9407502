#include "platform/db/sqlite/SuiteFile.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/SqliteErrors.h"

#include <sqlite3.h>
#include <string>
#include <vector>

namespace vorta::db::sqlite {
namespace {

sqlite3* HandleOf(DriverConnection& connection) {
    auto* sqlite = dynamic_cast<SqliteConnection*>(&connection);
    if (!sqlite)
        throw DatabaseError("The suite database file is a SQLite database");
    return sqlite->handle();
}

// Runs one pragma and gives the first column of its rows, in order.
std::vector<std::string> Pragma(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    std::vector<std::string> values;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(raw, 0);
        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        rc = SQLITE_OK;
    }
    sqlite3_finalize(raw);
    if (rc != SQLITE_DONE) {
        auto error = OracleErrorFor(sqlite3_extended_errcode(db), sqlite3_errmsg(db), {});
        error.addContext("SQL: " + sql);
        throw error;
    }
    return values;
}

} // namespace

void MarkSuiteFileComplete(DriverConnection& connection) {
    Pragma(HandleOf(connection), "PRAGMA application_id = " + std::to_string(kCompleteSuiteFile));
}

bool IsCompleteSuiteFile(DriverConnection& connection) {
    const auto id = Pragma(HandleOf(connection), "PRAGMA application_id");
    return !id.empty() && id.front() == std::to_string(kCompleteSuiteFile);
}

void MakeSelfContained(DriverConnection& connection) {
    sqlite3* db = HandleOf(connection);
    const auto mode = Pragma(db, "PRAGMA journal_mode = DELETE");
    if (mode.empty() || mode.front() != "delete")
        throw DatabaseError("ORA-01157: cannot identify/lock data file: the write-ahead log of the database "
                            "could not be emptied into it (another connection has it open)",
                            1157);
}

} // namespace vorta::db::sqlite

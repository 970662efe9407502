#pragma once

// Creation of a suite database: the schema scripts of db/schema, the program units of db/units (when the
// folder exists), then the seeded demo data; in a file of the embedded engine, or in a database of a
// PostgreSQL server (created when missing), with the dialect's support objects of db/postgres.

#include "DemoData.h"
#include "platform/db/DatabaseTarget.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::mkdb {

// The installation's db/ folder (share/vorta-conferencia/db beside bin/, in the build tree as installed).
std::filesystem::path InstalledScripts();

struct BuildOptions {
    std::filesystem::path database; // the file to create
    // Or a server's database (created when missing), in place of the file.
    std::optional<db::DatabaseTarget> server;
    std::filesystem::path sourceDir = InstalledScripts(); // the folder holding schema/ and units/
    DemoOptions demo;
    bool replace = false; // remove an existing file first instead of refusing
    bool withData = true;
    // The password of the role VORTA_USER that the suite's programs enable (SET ROLE ... IDENTIFIED BY);
    // the database keeps only its hash. Empty: the role is not created. On a server the role holds the
    // privileges on the suite's objects (without it, every login does) and the building login is its member;
    // an existing role of the server gets the new password.
    std::string rolePassword;
};

// The role the suite's programs enable after they connect.
inline constexpr std::string_view kSuiteRole = "VORTA_USER";

// The file is built beside the database and renamed into place when complete (marked so, and self-contained:
// no write-ahead log); a failed or interrupted build leaves no database behind. On a server the whole build
// is one transaction, and a database that holds the suite's schemas already is refused unless replace is on
// (then they are dropped first). Throws std::runtime_error when the database exists and replace is off or the
// role password holds a double quote or a control character, db::DatabaseError (with the script and statement
// as context) when a statement fails.
DemoSummary BuildDatabase(const BuildOptions& options);

} // namespace vorta::mkdb

#pragma once

// Creation of a suite database file: the schema scripts of db/schema, the program units of db/units (when
// the folder exists), then the seeded demo data.

#include "DemoData.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::mkdb {

// The installation's db/ folder (share/vorta-conferencia/db beside bin/, in the build tree as installed).
std::filesystem::path InstalledScripts();

struct BuildOptions {
    std::filesystem::path database;                       // the file to create
    std::filesystem::path sourceDir = InstalledScripts(); // the folder holding schema/ and units/
    DemoOptions demo;
    bool replace = false; // remove an existing file first instead of refusing
    bool withData = true;
    // The password of the role VORTA_USER that the suite's programs enable (SET ROLE ... IDENTIFIED BY);
    // the file keeps only its hash. Empty: the role is not created.
    std::string rolePassword;
};

// The role the suite's programs enable after they connect.
inline constexpr std::string_view kSuiteRole = "VORTA_USER";

// The file is built beside the database and renamed into place when complete (marked so, and self-contained:
// no write-ahead log); a failed or interrupted build leaves no database behind. Throws std::runtime_error
// when the file exists and replace is off or the role password holds a double quote or a control character,
// db::DatabaseError (with the script and statement as context) when a statement fails.
DemoSummary BuildDatabase(const BuildOptions& options);

} // namespace vorta::mkdb

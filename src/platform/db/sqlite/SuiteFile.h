#pragma once

// The suite database as a file. A build marks the file complete as its last change (in the same transaction
// as its last rows); the programs that open the suite's database refuse a file without the mark: one whose
// build was interrupted, or another program's file.

#include "platform/db/Driver.h"

#include <cstdint>

namespace vorta::db::sqlite {

// SQLite's application id of a complete suite database: "VORT".
inline constexpr std::int32_t kCompleteSuiteFile = 0x564F5254;

void MarkSuiteFileComplete(DriverConnection& connection);
bool IsCompleteSuiteFile(DriverConnection& connection);

// Moves what the write-ahead log holds into the file and leaves the log (rollback journal), so that the file
// alone is the whole database: it can be renamed into place, and read by users who cannot write it. The next
// connection that writes it goes back to the log.
void MakeSelfContained(DriverConnection& connection);

} // namespace vorta::db::sqlite

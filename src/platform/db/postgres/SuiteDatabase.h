#pragma once

// The suite database on a server. A build marks the database complete as its last change, in the one
// transaction that builds it; the programs that open the suite's database refuse a database without the mark.

#include "platform/db/Driver.h"

namespace vorta::db::postgres {

void MarkSuiteDatabaseComplete(DriverConnection& connection);
bool IsCompleteSuiteDatabase(DriverConnection& connection);

} // namespace vorta::db::postgres

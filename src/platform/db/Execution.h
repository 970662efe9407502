#pragma once

// Running one statement on a connection: the single road by which the layer's components reach the driver.

#include "platform/db/Connection.h"
#include "platform/db/Params.h"

#include <string>
#include <vector>

namespace vorta::db {

struct StatementResult {
    std::vector<ColumnInfo> columns;
    // Row after row, columns.size() values each.
    std::vector<core::Variant> values;
    std::size_t rowCount = 0;
    long long rowsAffected = 0;
};

// Calls the trace hook, prepares, binds by name and executes, reading every row when fetchRows (with room
// made for expectedRows of them first). `types` gives the declared type of each value, in the order of
// `values` (or none): a NULL goes with its type. A failure is a DatabaseError carrying the statement and its
// parameters as context.
StatementResult RunStatement(Connection& connection, const std::string& text, const ParamValues& values,
                             const std::vector<FieldType>& types, bool fetchRows,
                             std::size_t expectedRows = 0);

// "SQL: ...\nParams: NAME=value, ..." for an error's technical information.
std::string DescribeStatement(const std::string& text, const ParamValues& values);
std::string DescribeValues(const ParamValues& values); // the "Params: ..." line alone

} // namespace vorta::db

#pragma once

#include "platform/db/DatabaseError.h"

#include <string_view>

namespace vorta::db::sqlite {

// The Oracle error that stands for a SQLite failure: "ORA-00001: unique constraint (...) violated" for a
// duplicate key and so on. Texts already in Oracle's form (raised by our functions) keep their text and take
// their number as code; a failure without an Oracle counterpart becomes ORA-00600 (internal error) with
// SQLite's result code and text as its arguments, so that every failure carries an ORA- code.
// `verb` is the statement's first word (INSERT, UPDATE, DELETE...), which tells apart errors SQLite reports
// alike.
DatabaseError OracleErrorFor(int extendedCode, std::string_view message, std::string_view verb);

} // namespace vorta::db::sqlite

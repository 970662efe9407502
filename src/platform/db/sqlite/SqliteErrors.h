#pragma once

#include "platform/db/DatabaseError.h"

#include <string_view>

namespace vorta::db::sqlite {

// The Oracle error that stands for a SQLite failure: "ORA-00001: unique constraint (...) violated" for a
// duplicate key and so on. Texts already in Oracle's form (raised by our functions) keep their text and take
// their number as code; failures without an Oracle counterpart keep SQLite's text and result code.
// `verb` is the statement's first word (INSERT, UPDATE, DELETE...), which tells apart errors SQLite reports
// alike.
DatabaseError OracleErrorFor(int extendedCode, std::string_view message, std::string_view verb);

} // namespace vorta::db::sqlite

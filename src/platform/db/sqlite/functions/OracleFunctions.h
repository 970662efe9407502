#pragma once

#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace vorta::db::sqlite {

namespace ora {
struct Session;
}

// SQLite value subtype of the dates (REAL days since 1899-12-30) that these functions return. It reaches a
// function that takes the value directly as an argument, and a result column of the outermost select.
inline constexpr unsigned int kOracleDateSubtype = 'D';

// Registers the server's SQL functions on the connection: NVL, NVL2, DECODE, GREATEST, LEAST, TO_CHAR,
// TO_NUMBER, TO_DATE, TRUNC, ROUND, ABS, SIGN, MOD, POWER, FLOOR, CEIL, UPPER, LOWER, INITCAP, LENGTH,
// SUBSTR, INSTR, LPAD, RPAD, TRIM, LTRIM, RTRIM, REPLACE, TRANSLATE, CHR, ASCII, CONCAT, ADD_MONTHS,
// LAST_DAY, MONTHS_BETWEEN, plus ORA_CONCAT(a, b, ...) for `||`, ORA_SYSDATE() for SYSDATE and
// ORA_SET_NLS(name, value) for ALTER SESSION SET NLS_DATE_FORMAT / NLS_NUMERIC_CHARACTERS /
// NLS_DATE_LANGUAGE. Every connection keeps its own NLS settings, which are returned. Throws
// std::runtime_error when SQLite refuses a function.
std::shared_ptr<ora::Session> RegisterOracleFunctions(sqlite3* db);

// True for the name (upper case) of a function SQL has of its own: the ones above, the driver's ORA_... and
// SQLite's. A stored function of the same name is reached only with its schema, as in Oracle.
bool IsBuiltinFunction(std::string_view name);

} // namespace vorta::db::sqlite

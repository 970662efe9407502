#pragma once

#include <sqlite3.h>
#include <string_view>

namespace vorta::db::sqlite {

// SQLite value subtype of the dates (REAL days since 1899-12-30) that these functions return. It reaches a
// function that takes the value directly as an argument, and a result column of the outermost select.
inline constexpr unsigned int kOracleDateSubtype = 'D';

// Registers the server's SQL functions on the connection: NVL, NVL2, DECODE, GREATEST, LEAST, TO_CHAR,
// TO_NUMBER, TO_DATE, TRUNC, ROUND, ABS, SIGN, MOD, POWER, FLOOR, CEIL, UPPER, LOWER, INITCAP, LENGTH,
// SUBSTR, INSTR, LPAD, RPAD, TRIM, LTRIM, RTRIM, REPLACE, TRANSLATE, CHR, ASCII, CONCAT, ADD_MONTHS,
// LAST_DAY, MONTHS_BETWEEN, plus ORA_CONCAT(a, b, ...) for `||`, ORA_SYSDATE() for SYSDATE and
// ORA_SET_NLS(name, value) for ALTER SESSION SET NLS_DATE_FORMAT / NLS_NUMERIC_CHARACTERS /
// NLS_DATE_LANGUAGE. Every connection keeps its own NLS settings. Throws std::runtime_error when SQLite
// refuses a function.
void RegisterOracleFunctions(sqlite3* db);

} // namespace vorta::db::sqlite

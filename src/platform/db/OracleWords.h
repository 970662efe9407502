#pragma once

#include <string_view>

namespace vorta::db {

// Oracle's reserved words, and the few others that only ever act as keywords in the statements the suite
// runs. They are never names: such a word does not start an operand and is not quoted or qualified. `word`
// is given in upper case.
bool IsOracleKeyword(std::string_view word);

} // namespace vorta::db

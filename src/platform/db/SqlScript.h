#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

// Splits a script as Oracle's command-line tools do: ";" ends a statement (and is not part of it); PL/SQL
// source (a block, or the CREATE of a program unit or trigger, as ClassifyStatement tells) runs until a line
// holding only "/", and keeps its semicolons. A "/" line also ends a statement typed without ";". Text made
// only of blanks and comments is no statement. What is left at the end of the script is the last statement.
std::vector<std::string> SplitSqlScript(std::string_view script);

} // namespace vorta::db

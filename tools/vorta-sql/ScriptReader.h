#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorta::sql {

// Splits a script as Oracle's command-line tools do: ";" ends a statement (and is not part of it); a PL/SQL
// block (text starting with BEGIN, DECLARE or CREATE [OR REPLACE] PROCEDURE, FUNCTION, PACKAGE [BODY] or
// TRIGGER) runs until a line holding only "/", and keeps its semicolons. A "/" line also ends a statement
// typed without ";". Text made only of blanks and comments is no statement. What is left at the end of the
// script is the last statement.
std::vector<std::string> SplitScript(std::string_view script);

// True for a text whose first word opens a PL/SQL block.
bool StartsBlock(std::string_view statement);

// The first word of the statement in upper case, comments and blanks skipped ("" when none).
std::string FirstWord(std::string_view statement);

} // namespace vorta::sql

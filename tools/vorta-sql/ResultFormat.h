#pragma once

#include "platform/core/Variant.h"

#include <exception>
#include <string>

namespace vorta::sql {

// A value as the shell prints it: NULL as "", text as it is, numbers as the server's TO_CHAR gives them
// without a format (0.5 is ".5"), dates as YYYY-MM-DD HH24:MI:SS.
std::string FormatValue(const core::Variant& value);

// A failure as the shell reports it, one line per line of text: the message's first line, then, each indented
// by two blanks, the rest of the message (PLS-00363 under ORA-06550) and the reason the error's context gives
// (not the statement, which the user wrote).
std::string FormatFailure(const std::exception& error);

} // namespace vorta::sql

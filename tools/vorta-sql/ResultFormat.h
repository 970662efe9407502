#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace vorta::sql {

// A value as the shell prints it: NULL as "", text as it is, numbers as the server's TO_CHAR gives them
// without a format (0.5 is ".5"), dates as YYYY-MM-DD HH24:MI:SS.
std::string FormatValue(const core::Variant& value);

} // namespace vorta::sql

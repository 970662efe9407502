#pragma once

// The details a driver attaches to a failed statement's error: "SQL: " and the text as given, the values
// bound (text quoted as a literal, so that the details read as SQL whatever the text holds) and each
// statement the engine ran for it, after the engine's name ("SQLite: ...", "PostgreSQL: ...").

#include "platform/core/Variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

std::string StatementContext(std::string_view text, const std::vector<std::string>& parameterNames,
                             const std::vector<core::Variant>& values, std::string_view engine,
                             const std::vector<std::string>& steps);

} // namespace vorta::db

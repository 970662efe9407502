#pragma once

// Statements whose text carries a password (SET ROLE r IDENTIFIED BY p, CREATE USER u IDENTIFIED BY p...) are
// shown in traces and in an error's technical details with the password replaced.

#include <string>
#include <string_view>

namespace vorta::db {

inline constexpr std::string_view kMaskedSecret = "***";

// The text with each password replaced by kMaskedSecret: what follows IDENTIFIED BY [VALUES] up to the next
// blank, comma or semicolon, the further passwords of a list (GRANT ... TO a, b IDENTIFIED BY p1, p2) and the
// old password after REPLACE (ALTER USER u IDENTIFIED BY p REPLACE old). Any other text comes back unchanged.
std::string MaskStatementSecrets(std::string_view text);

} // namespace vorta::db

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorta::common {

// The name of the user's work station, in upper case: the remote client's name ("ClientName") when the user
// works on a terminal server and that name is usable, otherwise the computer's own name.
std::string NomeTerminal();

// The choice NomeTerminal makes, given the value of "ClientName" (nullopt when the variable is not set) and
// the computer's name. A client name is refused when, trimmed, it is empty, "Console", "MS Sans Serif" or of
// 3 characters or fewer, or when it holds "?" or "ÿ"; an accepted one is returned untrimmed.
std::string EscolheNomeTerminal(std::optional<std::string_view> clientName, std::string_view nomeComputador);

// The computer's name as the work stations of the suite know it: the host name up to its first dot, at most
// 15 characters.
std::string NomeComputador();

} // namespace vorta::common

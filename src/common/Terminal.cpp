#include "common/Terminal.h"

#include "platform/core/Text.h"

#include <array>
#include <cstdlib>
#include <unistd.h>

namespace vorta::common {

namespace {

// Computer names have at most 15 characters; the name is read with room for 16.
constexpr std::size_t TamanhoNomeComputador = 16;

std::size_t ContaCaracteres(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool NomeClienteRecusado(std::string_view valor) {
    const std::string nome = core::Trim(valor);
    // "ÿ" (character 255) arrives either in UTF-8 or as the raw Latin-1 byte.
    return nome.empty() || nome == "Console" || nome == "MS Sans Serif" || ContaCaracteres(nome) <= 3 ||
           valor.find('?') != std::string_view::npos || valor.find("\xC3\xBF") != std::string_view::npos ||
           valor.find('\xFF') != std::string_view::npos;
}

} // namespace

std::string EscolheNomeTerminal(std::optional<std::string_view> clientName, std::string_view nomeComputador) {
    if (clientName && !NomeClienteRecusado(*clientName)) {
        return core::UpperCase(*clientName);
    }
    return core::UpperCase(nomeComputador);
}

std::string NomeComputador() {
    std::array<char, 256> buffer{};
    if (gethostname(buffer.data(), buffer.size() - 1) != 0) {
        return {};
    }
    std::string nome(buffer.data());
    nome = nome.substr(0, nome.find('.'));
    return nome.substr(0, TamanhoNomeComputador - 1);
}

std::string NomeTerminal() {
    const char* clientName = std::getenv("ClientName");
    return EscolheNomeTerminal(clientName ? std::optional<std::string_view>(clientName) : std::nullopt,
                               NomeComputador());
}

} // namespace vorta::common

#include "common/Terminal.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vorta::common {
namespace {

TEST(EscolheNomeTerminal, RecusaNomesDeClienteInuteis) {
    const std::optional<std::string_view> recusados[] = {
        std::nullopt,
        "",
        "   ",
        "Console",
        "MS Sans Serif",
        "abc",
        "  abc \t",
        "ab?d",
        "abÿd",
        "ab\xFF"
        "d", // the same character as a raw Latin-1 byte
    };
    for (const auto& nome : recusados) {
        EXPECT_EQ(EscolheNomeTerminal(nome, "maquina01"), "MAQUINA01") << (nome ? *nome : "(unset)");
    }
}

TEST(EscolheNomeTerminal, UsaNomeDoClienteSemAparar) {
    EXPECT_EQ(EscolheNomeTerminal("wks7", "maquina01"), "WKS7");
    EXPECT_EQ(EscolheNomeTerminal(" term1 ", "maquina01"), " TERM1 ");
    EXPECT_EQ(EscolheNomeTerminal("console2", "maquina01"), "CONSOLE2");
    // Only a to z change case.
    EXPECT_EQ(EscolheNomeTerminal("estação", "maquina01"), "ESTAçãO");
}

TEST(NomeTerminal, LeAVariavelClientName) {
    ::setenv("ClientName", "wks7", 1);
    EXPECT_EQ(NomeTerminal(), "WKS7");
    ::setenv("ClientName", "Console", 1);
    const std::string computador = NomeTerminal();
    ::unsetenv("ClientName");
    EXPECT_EQ(NomeTerminal(), computador);
    EXPECT_FALSE(computador.empty());
    EXPECT_LE(computador.size(), 15u);
    EXPECT_EQ(computador.find('.'), std::string::npos);
}

} // namespace
} // namespace vorta::common

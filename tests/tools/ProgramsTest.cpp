// Every program of the system answers --help: its usage on the standard output, exit code 0, and nothing
// done (no file named "--help", no database opened).

#include "support/TempFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace vorta::testing {
namespace {

struct Saida {
    int codigo;
    std::string texto;
};

// Runs the program with `argumento` in `pasta`, without a display, and keeps its standard output.
Saida Roda(const std::filesystem::path& pasta, const std::string& programa, const std::string& argumento) {
    const std::string comando = "cd '" + pasta.string() + "' && QT_QPA_PLATFORM=offscreen '" + programa +
                                "' " + argumento + " 2>/dev/null";
    FILE* processo = ::popen(comando.c_str(), "r");
    if (processo == nullptr) {
        return {-1, {}};
    }
    std::string texto;
    std::array<char, 4096> bloco{};
    for (std::size_t lidos; (lidos = std::fread(bloco.data(), 1, bloco.size(), processo)) > 0;) {
        texto.append(bloco.data(), lidos);
    }
    const int estado = ::pclose(processo);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

TEST(Programs, EveryProgramAnswersHelp) {
    for (const char* programa : {VORTA_HOST_EXE, VORTA_SQL_EXE, VORTA_MKDB_EXE, VORTA_ETIQUETA_EXE}) {
        const std::string nome = std::filesystem::path(programa).filename().string();
        for (const char* argumento : {"--help", "-h"}) {
            SCOPED_TRACE(nome + " " + argumento);
            TempFolder pasta("vorta-ajuda");
            const Saida saida = Roda(pasta.path(), programa, argumento);
            EXPECT_EQ(saida.codigo, 0);
            EXPECT_NE(saida.texto.find(nome), std::string::npos) << saida.texto;
            EXPECT_TRUE(std::filesystem::is_empty(pasta.path()));
        }
    }
}

} // namespace
} // namespace vorta::testing

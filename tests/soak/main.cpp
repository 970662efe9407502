// vorta-soak [--db FILE|postgresql://URL] [--processes N] [--seconds S] [--folder DIR]
//
// N stations (8 by default) work one suite database for S seconds (60): purchase checks opened, counted,
// saved, closed and reopened, and label jobs printing to a file port, all at once. Then every save is held
// against the database: none lost or doubled, every state change recorded once, distinct box numbers, every
// label printed, every failure with its ORA- code (and none the layer's internal ORA-00600), and no station
// left hanging. Exit code 0 when all holds.
// Without --db the soak builds a demo database of its own in the run's folder (a temporary one unless
// --folder); a given database gets orders of the soak's own and must hold the demo's set-up.

#include "Mkdb.h"
#include "Soak.h"
#include "common/Terminal.h"
#include "platform/db/DatabaseError.h"

#include <QApplication>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace vorta;

constexpr const char* kUso = "usage: vorta-soak [--db FILE|postgresql://URL] [--processes N] [--seconds S] "
                             "[--folder DIR]\n";

// A station that has not ended this long after its day is over is taken as hanging (a deadlock that nothing
// resolved, or a wait that never ends).
constexpr int kFolgaSegundos = 120;

pid_t IniciaEstacao(const fs::path& pasta, int estacao) {
    const std::string eu = fs::read_symlink("/proc/self/exe").string();
    const std::string textoPasta = pasta.string();
    const std::string numero = std::to_string(estacao);
    std::vector<char*> argumentos{const_cast<char*>(eu.c_str()), const_cast<char*>("--station"),
                                  const_cast<char*>(numero.c_str()), const_cast<char*>(textoPasta.c_str()),
                                  nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, eu.c_str(), nullptr, nullptr, argumentos.data(), environ) != 0)
        throw std::runtime_error("cannot start station " + numero);
    return pid;
}

// Starts the stations' day once all are ready (or ended before, or the grace period is over), waits for them
// until their day and the grace period are over, and kills those still running then. Which ended by
// themselves with exit code 0.
std::vector<bool> AguardaEstacoes(const fs::path& pasta, std::vector<pid_t> pids, int segundos) {
    std::vector<bool> terminaram(pids.size(), false);
    std::size_t restantes = pids.size();
    // Takes the exit of the stations that ended.
    const auto colhe = [&] {
        for (std::size_t i = 0; i < pids.size(); ++i) {
            int estado = 0;
            if (pids[i] > 0 && ::waitpid(pids[i], &estado, WNOHANG) == pids[i]) {
                terminaram[i] = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
                if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
                    std::printf("station %zu ended with status %d\n", i, estado);
                pids[i] = 0;
                --restantes;
            }
        }
    };
    const auto prontas = [&] {
        colhe();
        for (std::size_t i = 0; i < pids.size(); ++i)
            if (pids[i] > 0 && !fs::exists(soak::Pronta(pasta, static_cast<int>(i))))
                return false;
        return true;
    };
    const auto largada = std::chrono::steady_clock::now() + std::chrono::seconds(kFolgaSegundos);
    while (!prontas() && std::chrono::steady_clock::now() < largada)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ofstream(soak::Largada(pasta)).put('\n');

    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(segundos + kFolgaSegundos);
    while (restantes > 0 && std::chrono::steady_clock::now() < limite) {
        colhe();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (std::size_t i = 0; i < pids.size(); ++i) {
        if (pids[i] > 0) {
            std::printf("FAULT: station %zu still running %d s after its day: killed\n", i, kFolgaSegundos);
            ::kill(pids[i], SIGKILL);
            ::waitpid(pids[i], nullptr, 0);
        }
    }
    return terminaram;
}

int Coordena(soak::Plano plano, bool pastaTemporaria) {
    if (plano.banco.empty()) {
        mkdb::BuildOptions opcoes;
        opcoes.database = plano.pasta / "suite.db";
        opcoes.demo.estacao = common::NomeTerminal();
        mkdb::BuildDatabase(opcoes);
        plano.banco = opcoes.database.string();
    }
    const double ultimoLote = soak::PreparaBanco(plano);
    soak::GravaPlano(plano);
    std::printf("%d stations, %d s, %zu orders\n", plano.estacoes, plano.segundos, plano.ordens.size());
    std::fflush(stdout);
    std::vector<pid_t> pids;
    for (int i = 0; i < plano.estacoes; ++i)
        pids.push_back(IniciaEstacao(plano.pasta, i));
    const bool bom = soak::Verifica(plano, ultimoLote, AguardaEstacoes(plano.pasta, pids, plano.segundos));
    if (pastaTemporaria && bom)
        fs::remove_all(plano.pasta);
    else
        std::printf("journals in %s\n", plano.pasta.c_str());
    return bom ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string(argv[1]) == "--station") {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
            QApplication aplicacao(argc, argv);
            return soak::Estacao(argv[3], std::stoi(argv[2]));
        }
        soak::Plano plano;
        bool pastaTemporaria = true;
        for (int i = 1; i < argc; ++i) {
            const std::string opcao = argv[i];
            if (opcao == "--help" || opcao == "-h") {
                std::fputs(kUso, stdout);
                return 0;
            }
            if (i + 1 >= argc) {
                std::fputs(kUso, stderr);
                return 2;
            }
            const std::string valor = argv[++i];
            if (opcao == "--db") {
                plano.banco = valor;
            } else if (opcao == "--processes") {
                plano.estacoes = std::stoi(valor);
            } else if (opcao == "--seconds") {
                plano.segundos = std::stoi(valor);
            } else if (opcao == "--folder") {
                plano.pasta = valor;
                pastaTemporaria = false;
            } else {
                std::fputs(kUso, stderr);
                return 2;
            }
        }
        if (plano.estacoes < 1 || plano.segundos < 1) {
            std::fputs(kUso, stderr);
            return 2;
        }
        if (plano.pasta.empty()) {
            std::string modelo = (fs::temp_directory_path() / "vorta-soak-XXXXXX").string();
            if (!::mkdtemp(modelo.data()))
                throw std::runtime_error("cannot make the run's folder");
            plano.pasta = modelo;
        }
        fs::create_directories(plano.pasta);
        return Coordena(std::move(plano), pastaTemporaria);
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "vorta-soak: %s\n", erro.what());
        return 1;
    }
}

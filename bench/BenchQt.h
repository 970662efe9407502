#pragma once

// What the benchmarks that drive the module's screens on the scaled demo database share.

#include "platform/db/Database.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::bench {

// The scaled demo database at `caminho`, open under the module's alias Data_Base as the clerk's login.
inline std::unique_ptr<db::Database> AbreBaseEscalada(const std::string& caminho) {
    if (!std::filesystem::exists(caminho)) {
        throw std::runtime_error("no database at " + caminho + " (build it with vorta-mkdb --scale 1000)");
    }
    auto base = std::make_unique<db::Database>("Data_Base", "SQLITE");
    base->Params().Add("PATH=" + caminho);
    base->Params().Add("USER NAME=CONFERENTE");
    base->Open();
    return base;
}

// The main of a benchmark that drives Qt widgets offscreen: takes the benchmark's own options ("--db PATH")
// out of the command line, runs the benchmarks inside a QApplication, and calls `libera` to release what
// they built while the QApplication still exists.

inline int RodaBenchmarksQt(int argc, char** argv, const std::map<std::string_view, std::string*>& opcoes,
                            const std::function<void()>& libera) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<char*> restantes;
    for (int i = 0; i < argc; ++i) {
        const auto opcao = opcoes.find(argv[i]);
        if (opcao != opcoes.end() && i + 1 < argc) {
            *opcao->second = argv[++i];
        } else {
            restantes.push_back(argv[i]);
        }
    }
    int quantos = static_cast<int>(restantes.size());
    QApplication aplicacao(quantos, restantes.data());
    benchmark::Initialize(&quantos, restantes.data());
    int resultado = 0;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        resultado = 1;
    }
    libera();
    benchmark::Shutdown();
    return resultado;
}

} // namespace vorta::bench

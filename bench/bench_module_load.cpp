// Time from dlopen of the module to a bound module (DBSync done), and from LibExit to the end of dlclose,
// on a suite database without demo rows. Run: build/bin/bench_module_load

#include "Mkdb.h"
#include "module/Exports.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using namespace vorta;

struct Ambiente {
    std::filesystem::path pasta;
    std::unique_ptr<db::Database> host;

    Ambiente() {
        pasta = std::filesystem::temp_directory_path() / ("vorta-bench-modulo-" + std::to_string(::getpid()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
        ::setenv("VORTA_SETTINGS", (pasta / "nenhum.ini").c_str(), 1);
        mkdb::BuildOptions options;
        options.database = pasta / "suite.db";
        options.withData = false;
        mkdb::BuildDatabase(options);
        host = std::make_unique<db::Database>("Vorta_Host", "SQLITE");
        host->Params().Add("PATH=" + options.database.string());
        host->Open();
    }
    ~Ambiente() {
        host.reset();
        std::filesystem::remove_all(pasta);
    }

    // What the host writes before every binding.
    void GravaParametros() {
        db::Query query(host->DatabaseName());
        query.SQL().Add(
            "insert into vorta.vorta_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '1', 1)");
        query.ExecSQL();
    }
};

Ambiente& Env() {
    static Ambiente ambiente;
    return ambiente;
}

void* Carrega() {
    void* modulo = ::dlopen(VORTA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (modulo == nullptr)
        throw std::runtime_error(::dlerror());
    return modulo;
}

template <class F> F Funcao(void* modulo, const char* nome) {
    return reinterpret_cast<F>(::dlsym(modulo, nome));
}

void BM_DlopenAteVinculado(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Env().GravaParametros();
        state.ResumeTiming();

        void* modulo = Carrega();
        Funcao<DBSyncFunc>(modulo, "DBSync")(nullptr, Env().host->Handle(), nullptr);

        state.PauseTiming();
        Funcao<LibExitFunc>(modulo, "LibExit")();
        ::dlclose(modulo);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DlopenAteVinculado)->Unit(benchmark::kMillisecond);

void BM_LibExitAteDescarregado(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Env().GravaParametros();
        void* modulo = Carrega();
        Funcao<DBSyncFunc>(modulo, "DBSync")(nullptr, Env().host->Handle(), nullptr);
        state.ResumeTiming();

        Funcao<LibExitFunc>(modulo, "LibExit")();
        ::dlclose(modulo);
    }
}
BENCHMARK(BM_LibExitAteDescarregado)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

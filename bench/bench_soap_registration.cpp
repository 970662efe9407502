// Registration of every service contract at module load, and the release of the registries at unload.
#include "platform/soap/Registries.h"
#include "services/contracts/ServiceContracts.h"

#include <benchmark/benchmark.h>

namespace {

void RegisterAllContracts(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        vorta::soap::ReleaseRegistries();
        state.ResumeTiming();
        vorta::contracts::InitializeServiceContracts();
        benchmark::DoNotOptimize(vorta::soap::RemTypeRegistry().ClassCount());
    }
    state.counters["types"] = static_cast<double>(vorta::soap::RemTypeRegistry().Types().size());
}
BENCHMARK(RegisterAllContracts)->Unit(benchmark::kMillisecond);

void ReleaseAllContracts(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        vorta::contracts::InitializeServiceContracts();
        state.ResumeTiming();
        vorta::soap::ReleaseRegistries();
    }
}
BENCHMARK(ReleaseAllContracts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

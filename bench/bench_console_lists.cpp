// Opening the console's purchase list (Qr_Compras) and redispatch list (Q_Redespacho) for one site and one
// month, on the scaled demo database (200,000 orders: about five years of a plant that receives a hundred
// orders a day over its four sites). Build that database once, outside the repository:
//
//   build/bin/vorta-mkdb --scale 1000 --date 2026-12-15 /tmp/vorta-scaled.db
//
// and run: build/bin/bench_console_lists [--db PATH] [--month YYYY-MM] (defaults /tmp/vorta-scaled.db and
// the month of the server's date). The console is built once, on site 1; each iteration closes and opens
// the list with the console's filters, as B_Localiza does, without the grid: /0 with the state boxes as the
// console opens, /1 with every state; BM_AbreComprasPrimeiraVez opens the list on a new connection.

#include "BenchQt.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "platform/core/TDateTime.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace vorta;

std::string caminhoBase = "/tmp/vorta-scaled.db";
std::string mes; // YYYY-MM; empty: the month of the server's date

struct Ambiente {
    std::unique_ptr<db::Database> base;
    std::unique_ptr<ui::Application> aplicacao;
    std::unique_ptr<forms::TF_ConferenciaFisicaRedespacho> console;

    Ambiente() {
        base = bench::AbreBaseEscalada(caminhoBase);
        aplicacao = std::make_unique<ui::Application>();
        console = std::make_unique<forms::TF_ConferenciaFisicaRedespacho>();
        console->cmbEmpresa->SetKeyValue(core::Variant(1));
        core::DateParts inicio = core::DecodeDate(console->DataInicial());
        if (!mes.empty()) {
            inicio.year = std::stoi(mes.substr(0, 4));
            inicio.month = std::stoi(mes.substr(5, 2));
        }
        const core::TDateTime primeiro = core::EncodeDate(inicio.year, inicio.month, 1);
        const int proximoAno = inicio.month == 12 ? inicio.year + 1 : inicio.year;
        const int proximoMes = inicio.month == 12 ? 1 : inicio.month + 1;
        const core::TDateTime ultimo(core::EncodeDate(proximoAno, proximoMes, 1).value - 1);
        console->DefineDataInicial(primeiro);
        console->DefineDataFinal(ultimo);
    }

    // Argument 0: the state boxes as the console opens; 1: every state, the whole month.
    void DefineEstados(bool todos) {
        for (QCheckBox* caixa : {console->CkB_ConcluidoCompra, console->CkB_Aceito, console->CkB_Recusado,
                                 console->CkB_Concluido}) {
            caixa->setChecked(todos);
        }
    }
};

// Made on first use, and released by main while the QApplication still exists.
std::unique_ptr<Ambiente> ambiente;

Ambiente& Env() {
    if (!ambiente) {
        ambiente = std::make_unique<Ambiente>();
    }
    return *ambiente;
}

void Abre(benchmark::State& state, db::Query& lista) {
    Env().DefineEstados(state.range(0) != 0);
    for (auto _ : state) {
        lista.Close();
        lista.Open();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
    state.counters["rows"] = static_cast<double>(lista.RecordCount());
}

void BM_AbreCompras(benchmark::State& state) {
    Abre(state, Env().console->Qr_Compras);
}
BENCHMARK(BM_AbreCompras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first opening after login: a new connection, whose page cache is empty (the system's file cache is
// warm). Connecting is not timed.
void BM_AbreComprasPrimeiraVez(benchmark::State& state) {
    Ambiente& ambiente = Env();
    ambiente.DefineEstados(false);
    db::Query& lista = ambiente.console->Qr_Compras;
    for (auto _ : state) {
        state.PauseTiming();
        lista.Close();
        ambiente.base->Close();
        ambiente.base->Open();
        state.ResumeTiming();
        lista.Open();
        benchmark::DoNotOptimize(lista.RecordCount());
    }
    state.counters["rows"] = static_cast<double>(lista.RecordCount());
}
BENCHMARK(BM_AbreComprasPrimeiraVez)->Unit(benchmark::kMillisecond);

// What the clerk waits for: "Localiza" on the shown console, the purchase list re-run and drawn in its
// grid, whose columns fit their contents.
void BM_LocalizaComGrade(benchmark::State& state) {
    Ambiente& ambiente = Env();
    ambiente.DefineEstados(false);
    ambiente.console->showMaximized();
    QApplication::processEvents();
    for (auto _ : state) {
        ambiente.console->B_Localiza->click();
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(ambiente.console->Qr_Compras.RecordCount());
    ambiente.console->hide();
}
BENCHMARK(BM_LocalizaComGrade)->Unit(benchmark::kMillisecond);

void BM_AbreRedespachos(benchmark::State& state) {
    Abre(state, Env().console->Q_Redespacho);
}
BENCHMARK(BM_AbreRedespachos)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vorta::bench::RodaBenchmarksQt(argc, argv, {{"--db", &caminhoBase}, {"--month", &mes}},
                                          [] { ambiente.reset(); });
}

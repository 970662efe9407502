// A "Contendo" search in the lookup dialog TF_PesquisaGlobal5 over the 200,000 purchase orders of the scaled
// demo database, from the search button to the grid filled and drawn. Build that database once, outside the
// repository:
//
//   build/bin/vorta-mkdb --scale 1000 --date 2026-12-15 /tmp/vorta-scaled.db
//
// and run: build/bin/bench_pesquisa [--db PATH] (default /tmp/vorta-scaled.db).
//
// The lookup lists every order, alone or with its supplier's name; the dialog is shown (offscreen) with the
// searched column and "Contendo" chosen, in upper case. BM_LocalizaContendo/N types the text of search N and
// times a click on B_Localiza followed by the grid's repaint, each starting, as the user's first search does,
// from the whole list on screen: /0 finds ten orders by their number, /1 the orders of one supplier, /2 a few
// thousand orders, /3 about twenty thousand. BM_AbreLista/N times opening lookup N on all 200,000 orders
// (0: the orders alone, 1: with the supplier) and closing it.

#include "BenchQt.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace vorta;

std::string caminhoBase = "/tmp/vorta-scaled.db";

// The orders alone, and the orders with their supplier's name.
constexpr std::string_view kOrdens =
    "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, NUMERO_ORDEM, DATA_EMISSAO, "
    "PREVISAO_ENTREGA, OBSERVACAO FROM VORTA_MAT.ORDEM_COMPRA";
constexpr std::string_view kOrdensFornecedor =
    "SELECT OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA, OC.NUMERO_ORDEM, F.RAZAO_SOCIAL FORNECEDOR, "
    "OC.DATA_EMISSAO, OC.PREVISAO_ENTREGA "
    "FROM VORTA_MAT.ORDEM_COMPRA OC "
    "JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR";

// A search: the lookup's statement, the searched column (position from 1) and the typed text.
struct Busca {
    std::string_view sql;
    int coluna;
    const char* texto;
};
const Busca kBuscas[] = {
    {kOrdens, 3, "2026/00012"},                // ten orders by their number
    {kOrdensFornecedor, 4, "curitiba"},        // the few orders of one supplier
    {kOrdensFornecedor, 4, "tres irmaos s/a"}, // a few thousand
    {kOrdensFornecedor, 4, "pantanal"},        // about twenty thousand
};
// "Contendo", as a position from 1 in the dialog's list.
constexpr int kContendo = 3;

struct Ambiente {
    std::unique_ptr<db::Database> base;
    std::unique_ptr<ui::Application> aplicacao;
    std::unique_ptr<forms::TF_PesquisaGlobal5> dialogo;

    Ambiente() {
        base = bench::AbreBaseEscalada(caminhoBase);
        aplicacao = std::make_unique<ui::Application>();
        dialogo = std::make_unique<forms::TF_PesquisaGlobal5>();
        dialogo->resize(1024, 640);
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

// Opens the lookup on every order; `naTela` runs while it is shown, and the dialog is then cancelled.
template <class Trabalho> void ComListaAberta(const Busca& busca, Trabalho naTela) {
    forms::TF_PesquisaGlobal5& dialogo = *Env().dialogo;
    QTimer::singleShot(0, &dialogo, [&] {
        naTela(dialogo);
        dialogo.reject();
    });
    dialogo.Open(busca.sql, 1, busca.coluna, kContendo, forms::pgWordSearch, "");
}

// Each search starts, as the user's first one does, from the whole list on screen: the list comes back
// (untimed) through an empty search.
void BM_LocalizaContendo(benchmark::State& state) {
    const Busca& busca = kBuscas[state.range(0)];
    ComListaAberta(busca, [&](forms::TF_PesquisaGlobal5& dialogo) {
        const QString texto = QString::fromUtf8(busca.texto);
        for (auto _ : state) {
            state.PauseTiming();
            dialogo.Word_Search->clear();
            dialogo.Pesquisar1->trigger();
            dialogo.Word_Search->setText(texto);
            QApplication::processEvents();
            state.ResumeTiming();
            dialogo.B_Localiza->click();
            QApplication::processEvents();
        }
        state.counters["rows"] = static_cast<double>(dialogo.Query.RecordCount());
    });
}
BENCHMARK(BM_LocalizaContendo)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_AbreLista(benchmark::State& state) {
    Env();
    std::size_t linhas = 0;
    for (auto _ : state) {
        ComListaAberta(kBuscas[state.range(0)], [&](forms::TF_PesquisaGlobal5& dialogo) {
            QApplication::processEvents();
            linhas = dialogo.Query.RecordCount();
        });
    }
    state.counters["rows"] = static_cast<double>(linhas);
}
BENCHMARK(BM_AbreLista)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return vorta::bench::RodaBenchmarksQt(argc, argv, {{"--db", &caminhoBase}}, [] { ambiente.reset(); });
}

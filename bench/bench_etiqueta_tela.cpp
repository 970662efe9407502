// The label printing screen and its labels on the scaled demo database. Build that database once, outside the
// repository:
//
//   build/bin/vorta-mkdb --scale 1000 --date 2026-12-15 /tmp/vorta-scaled.db
//
// and run: build/bin/bench_etiqueta_tela [--db PATH]. The benchmark adds, inside a transaction that it rolls
// back at the end, a purchase order of site 1 with one closed check of 200 items whose materials have a
// barcode at the site, alone in the console's list:
//   BM_AbreTela         the screen opened from the console: header, the 200 items in the grid, the first
//                       label's preview drawn, the window painted
//   BM_EtiquetaCampos   one label of the demo's field-table layout built as the engine builds it (layout
//                       statement, composite statement, register lines), without printing
//   BM_EtiquetaModelo   the same for the demo's template layout
//   BM_Previa203        the preview of the template label drawn at 203 dpi

#include "BenchQt.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"
#include "labels/PreviaEtiqueta.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/zpl/DesenhoZpl.h"
#include "platform/ui/Application.h"
#include "platform/ui/grid/DataGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using namespace vorta;

std::string caminhoBase = "/tmp/vorta-scaled.db";

constexpr int kItens = 200;
constexpr const char* kOrdem = "9990001";

void Executa(const std::string& texto) {
    db::Query query("Data_Base");
    query.SQL().SetText(texto);
    query.ExecSQL();
}

struct Ambiente {
    std::unique_ptr<db::Database> base;
    std::optional<db::Transaction> transacao;
    std::unique_ptr<ui::Application> aplicacao;
    std::unique_ptr<forms::TF_ConferenciaFisicaRedespacho> console;
    std::string material;

    Ambiente() {
        base = bench::AbreBaseEscalada(caminhoBase);
        transacao.emplace(*base);
        // An order expected on a day of its own, with a check of 200 items of materials labelled at site 1.
        Executa("INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
                "CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO) VALUES (2099, " +
                std::string(kOrdem) +
                ", 1, 1, TO_DATE('01/01/2099', 'DD/MM/YYYY'), "
                "TO_DATE('02/01/2099', 'DD/MM/YYYY'), 'S', 0)");
        Executa("INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
                "NUMERO_ORDEM_COMPRA, SITUACAO) VALUES (" +
                std::string(kOrdem) + ", 2099, " + kOrdem + ", 'F')");
        db::Query materiais("Data_Base");
        materiais.SQL().SetText("SELECT CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL_SAIDA_CODBARRAS "
                                "WHERE CODIGO_EMPRESA = 1 ORDER BY CODIGO_MATERIAL");
        materiais.Open();
        if (materiais.RecordCount() < kItens)
            throw std::runtime_error("the database has fewer than 200 materials labelled at site 1: build it "
                                     "with a larger --scale");
        material = materiais.Fields(0).AsString();
        for (int i = 0; i < kItens; ++i, materiais.Next())
            Executa("INSERT INTO VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC (ID_ITEM_CONFERENCIA_FISICA_OC, "
                    "ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, "
                    "CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONFERIDA) VALUES (" +
                    std::to_string(99900000 + i) + ", " + kOrdem + ", 2099, " + kOrdem + ", " +
                    materiais.Fields(0).AsString() + ", 'UN', " + std::to_string(10 + i % 40) + ")");
        aplicacao = std::make_unique<ui::Application>();
        console = std::make_unique<forms::TF_ConferenciaFisicaRedespacho>();
        forms::F_ConferenciaFisicaRedespacho = console.get();
        console->cmbEmpresa->SetKeyValue(core::Variant(1));
        console->DefineDataInicial(core::EncodeDate(2099, 1, 2));
        console->DefineDataFinal(core::EncodeDate(2099, 1, 2));
        console->B_LocalizaClick();
    }

    ~Ambiente() {
        forms::F_ConferenciaFisicaRedespacho = nullptr;
        console.reset();
        aplicacao.reset();
        transacao.reset();
    }

    labels::TEtiqueta Pedido(double layout) const {
        labels::TEtiqueta etiqueta;
        etiqueta.imprimeTesteira = true;
        etiqueta.idLayoutImpressao = layout;
        etiqueta.idIdioma = 1.0;
        etiqueta.codigoEmpresa = 1.0;
        etiqueta.qtdEtiquetas = 1;
        etiqueta.qtdPC = 12;
        etiqueta.codigoProduto = material;
        return etiqueta;
    }
};

std::unique_ptr<Ambiente> ambiente;

Ambiente& Env() {
    if (!ambiente)
        ambiente = std::make_unique<Ambiente>();
    return *ambiente;
}

void BM_AbreTela(benchmark::State& state) {
    Env();
    int linhas = 0;
    for (auto _ : state) {
        forms::TF_ConferenciaFisicaRedespachoImprimeEtiqueta tela;
        tela.pnlDocumento->hide();
        tela.show();
        QApplication::processEvents();
        linhas = tela.view_RecepcaoFisicaMaterial->Model().rowCount();
        tela.hide();
    }
    state.counters["items"] = linhas;
}
BENCHMARK(BM_AbreTela)->Unit(benchmark::kMillisecond);

void Etiqueta(benchmark::State& state, double layout) {
    const labels::TEtiqueta etiqueta = Env().Pedido(layout);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = labels::MontaPreviaEtiqueta(etiqueta).texto.size();
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_EtiquetaCampos(benchmark::State& state) {
    Etiqueta(state, 2);
}
BENCHMARK(BM_EtiquetaCampos)->Unit(benchmark::kMillisecond);

void BM_EtiquetaModelo(benchmark::State& state) {
    Etiqueta(state, 1);
}
BENCHMARK(BM_EtiquetaModelo)->Unit(benchmark::kMillisecond);

void BM_Previa203(benchmark::State& state) {
    const labels::PreviaEtiqueta previa = labels::MontaPreviaEtiqueta(Env().Pedido(1));
    for (auto _ : state) {
        const print::zpl::EtiquetaDesenhada desenho = print::zpl::DesenhaEtiquetaZpl(previa.texto, 203);
        benchmark::DoNotOptimize(desenho.imagem.constBits());
    }
}
BENCHMARK(BM_Previa203)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vorta::bench::RodaBenchmarksQt(argc, argv, {{"--db", &caminhoBase}}, [] { ambiente.reset(); });
}

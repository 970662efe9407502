#pragma once

// The label request: everything one label job needs, filled by the caller and copied by the job (CriarEtq).
// Each caller sets the fields it needs and leaves the others zero, false, empty or null. The references to
// the caller's screen objects are not owned by the record and are shared with the caller; they must stay
// valid until the job ends.

#include "platform/core/TDateTime.h"
#include "platform/core/Variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QProgressBar;
class QStatusBar;
class QTimer;
class QWidget;

namespace vorta::db {
class Query;
}

namespace vorta::labels {

class TelaEtiqueta;

// One slaughter lot of a box and its pieces in the box.
struct TLoteAbate {
    core::Variant idLoteAbate;
    core::Variant quantidadePeca;
};

// The slaughter lots of a label: a string list whose items carry a TLoteAbate each. The caller hands it over
// to the job, which consumes it with the first label that registers a lot.
using TListaLoteAbate = std::vector<std::pair<std::string, std::unique_ptr<TLoteAbate>>>;

struct TEtiqueta {
    QProgressBar* BarraProgressao = nullptr;
    QStatusBar* BarraStatus = nullptr;
    db::Query* Q_Rastreabilidade = nullptr;
    db::Query* Q_Resumo = nullptr;
    db::Query* Q_BuscaPallet = nullptr;
    db::Query* Q_SaldoProducao = nullptr;
    std::int32_t iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    core::Variant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    std::int32_t qtdEtiquetas = 0;
    bool validaQtdMinima = false;
    std::int32_t qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    std::int32_t qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    long double pesoMinimo = 0;
    long double pesoMaximo = 0;
    bool ImprimePallet = false;
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    std::string PreEtiquetasLeitura;
    core::Variant idLoteEntradaGerado;
    std::string origemProcessoLinha;
    std::string operacaoProcessoTela;
    double sequencialProduto = 0;
    std::string codigoProduto;
    std::string unidadeMedidaProduto;
    std::string tipoPrateleira;
    std::string portaImpressora;
    std::int32_t qtdPC = 0;
    bool validaTara = false;
    long double tara = 0;
    long double taraEmbalagem = 0;
    long double taraCaixa = 0;
    bool validaPeso = false;
    long double pesoLiquido = 0;
    long double pesoBruto = 0;
    core::TDateTime dataProducao;
    core::TDateTime dataImpressa;
    bool validarDataValidade = false;
    core::TDateTime dataValidade;
    core::Variant dataAbate;
    core::Variant dataCongelamento;
    core::Variant sexo;
    std::int32_t producao = 0;
    std::int32_t reimpressao = 0;
    std::int32_t reprocessamento = 0;
    std::int32_t reclassificacao = 0;
    double tipoMovimento = 0;
    std::string especieMovimento;
    std::string numeroCaixa;
    std::string codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    core::Variant idLocalProducao;
    core::Variant tipoEmbalagem;
    core::Variant idOrdemVenda;
    core::Variant idTabelaPcp;
    core::Variant idItemTabelaPcp;
    core::Variant idLoteAnteriorRep;
    std::string cracha;
    core::Variant idCarcacaPesagem;
    core::Variant idLoteEntrada;
    std::int32_t banda = 0;
    long double idLinhaProducao = 0;
    core::Variant codigoEmpresa;
    bool validaIdiomaProduto = false;
    core::Variant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    std::string codigoFabricaCodBar;
    std::string sqlFixaImpressao;
    core::Variant codigoCliente;
    core::Variant codigoProdutoSimilar;
    core::Variant sequencialProdutoSimilar;
    core::Variant idPallet;
    core::Variant idGancheira;
    std::int16_t atualizaLoteAbate = 0;
    std::string nomeTerminal;
    std::shared_ptr<TListaLoteAbate> listaLoteAbate;
    double pesoPadraoReal = 0;
    bool utilizaProcessoProducao = false;
    double idProcesso = 0;
    std::string agruparProcesso;
    QWidget* pnlConfirmaPesagem = nullptr;
    QTimer* TimerConfirmaPesagem = nullptr;
    double qtdeVara = 0;
    double idRecipienteIndustrial = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    db::Query* Q_EtiquetaInterna = nullptr;
    std::string rastreabilidade;
    db::Query* Q_ParametrosAdicionais = nullptr;
    bool etiquetaInterna = false;
    bool atualizarQuantidadeEtiquetasInternasImpressas = false;
    std::string dataBaseName;
    bool setaImpressaoClassificacaoFinalRastreabilidade = false;
    std::string codigoBarrasEtiquetaInterna;
    core::Variant idRecepcaoOrigem;
    core::Variant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    double qtdeEtiquetaRetorno = 0;

    // What the job shows and reports to its caller (messages, progress, each label's outcome); none: the
    // process's default screen (TelaEtiqueta.h).
    std::shared_ptr<TelaEtiqueta> tela;
};

} // namespace vorta::labels

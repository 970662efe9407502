// Layout selection and template labels: the layout of a label is read from the database and printed by its
// style; a template layout gets its statement's parameters from the request.

#include "common/ServerLookups.h"
#include "common/Terminal.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

#include <cmath>

namespace vorta::labels {

namespace {

// A lookup whose failure counts as null.
core::Variant ConsultaOuNulo(const std::function<core::Variant()>& consulta) {
    try {
        return consulta();
    } catch (const std::exception&) {
        return core::Variant::Null();
    }
}

} // namespace

bool TGeraEtiquetaTesteira::ImprimeLayout(bool secundaria) {
    if (secundaria && std::trunc(etiqueta.idLayoutImpressaoSecundaria) <= 0)
        return true;
    const double idLayout = secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    db::Query layout(dataBaseNameThread, Sessao());
    layout.SQL().Add(
        "SELECT /*PRG #8214*/ L.ID_LAYOUT_EXP,        L.DESCRICAO,        L.PREFIXO,        "
        "L.EXTENSAO,        L.TIPO,        L.ID_IDIOMA,        L.SQL,        L.ATIVO,        "
        "NVL(L.NOVO_LAYOUT, 0) NOVO_LAYOUT  FROM VORTA_VEN.LAYOUT_EXP L  WHERE L.ID_LAYOUT_EXP = "
        ":ID_LAYOUT ");
    layout.ParamByName("ID_LAYOUT").SetAsFloat(idLayout);
    layout.Open();
    if (layout.IsEmpty()) {
        const std::string texto =
            "Verifique a existência do Layout Informado(" + core::FloatToStr(idLayout) + ")!";
        Mensagem(texto, 20, true);
        // The label's lot would otherwise stay registered without a label.
        CancelaLoteEntrada("07-" + texto);
        throw AbortaTrabalho{};
    }
    if (layout.FieldByName("NOVO_LAYOUT").AsInteger() == 1)
        return ImprimeLayoutModelo(idLayout, layout.FieldByName("SQL").AsString());
    return ImprimeLayoutCampos(idLayout);
}

bool TGeraEtiquetaTesteira::ImprimeLayoutModelo(double idLayout, const std::string& sqlLayout) {
    // Only to learn which parameters the layout's statement has; never opened.
    db::Query comando(dataBaseNameThread, Sessao());
    comando.SQL().Add(sqlLayout);
    const db::ParamList& usados = comando.Params();
    const auto usa = [&usados](std::string_view nome) {
        for (std::size_t i = 0; i < usados.Count(); ++i)
            if (core::SameText(usados[i].Name(), nome))
                return true;
        return false;
    };

    const bool interna = etiqueta.etiquetaInterna;
    core::Variant empresa = etiqueta.codigoEmpresa;
    if (etiqueta.idLinhaProducao != 0)
        empresa = ConsultaOuNulo([&] {
            return common::ConsultaCampo("VORTA_PCP.LINHA_PRODUCAO", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO",
                                         "", core::Variant(static_cast<double>(etiqueta.idLinhaProducao)),
                                         Sessao());
        });
    const auto maquina = [&] {
        // The station's scale parameters of the label's company: a station name may exist at several sites.
        core::Variant daEmpresa = empresa.isEmptyOrNull()
                                      ? ConsultaOuNulo([&] { return common::EmpresaAtual(Sessao()); })
                                      : empresa;
        const std::string condicao = daEmpresa.isEmptyOrNull()
                                         ? std::string()
                                         : "CODIGO_EMPRESA = " + core::FloatToStr(daEmpresa.toDouble());
        return ConsultaOuNulo([&] {
            return common::ConsultaCampo("VORTA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA",
                                         "upper(ESTACAO)", condicao,
                                         core::Variant(core::UpperCase(common::NomeTerminal())), Sessao());
        });
    };

    struct Parametro {
        const char* nome;
        std::uint8_t tipo;
        std::function<core::Variant()> valor;
        bool vale = true;
    };
    const auto numero = [](long double v) { return core::Variant(static_cast<double>(v)); };
    const std::vector<Parametro> tabela{
        {"ID_LOTE_ENTRADA", ftFloat, [&] { return etiqueta.idLoteEntrada; }},
        {"NUMERO_CAIXA", ftString, [&] { return core::Variant(etiqueta.numeroCaixa); }},
        {"ID_IDIOMA", ftFloat, [&] { return etiqueta.idIdioma; }},
        {"MAQUINA", ftString, maquina},
        {"DATA_IMPRESSA", ftDateTime, [&] { return core::Variant(etiqueta.dataImpressa); }},
        {"DATA_PRODUCAO", ftDateTime, [&] { return core::Variant(etiqueta.dataProducao); }},
        {"DATA", ftDateTime, [&] { return core::Variant(etiqueta.dataProducao); }},
        {"PESO", ftFloat, [&] { return numero(etiqueta.pesoLiquido); }},
        {"NUMERO_LOTE", ftFloat, [&] { return core::Variant(etiqueta.numeroLote); }},
        {"DATA_VALIDADE", ftDateTime, [&] { return core::Variant(etiqueta.dataValidade); }},
        {"QUANTIDADE", ftFloat, [&] { return core::Variant(static_cast<double>(etiqueta.qtdPC)); }},
        {"CODIGO_PRODUTO", ftString, [&] { return core::Variant(etiqueta.codigoProduto); }},
        {"TARA_CAIXA", ftFloat, [&] { return numero(etiqueta.taraCaixa); }},
        {"TARA_EMBALAGEM", ftFloat, [&] { return numero(etiqueta.taraEmbalagem); }},
        {"PESO_BRUTO", ftFloat, [&] { return numero(etiqueta.pesoBruto); }},
        {"PESO_LIQUIDO", ftFloat, [&] { return numero(etiqueta.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", ftFloat, [&] { return core::Variant(etiqueta.sequencialProduto); }},
        {"CODIGO_EMPRESA", ftFloat, [&] { return empresa; }},
        {"EMPRESA", ftFloat, [&] { return empresa; }, !interna},
        {"CLIENTE", ftFloat, [&] { return etiqueta.codigoCliente; }},
        {"CODIGO_FABRICA", ftString, [&] { return core::Variant(etiqueta.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", ftString, [&] { return etiqueta.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", ftFloat, [&] { return etiqueta.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", ftFloat, [&] { return etiqueta.idCarcacaPesagem; }},
        {"CRACHA", ftString, [&] { return core::Variant(etiqueta.cracha); }},
        {"DATA_ABATE", ftDateTime, [&] { return etiqueta.dataAbate; }},
        {"EMPRESA_CONECTADA", ftFloat, [&] { return common::EmpresaAtual(Sessao()); }},
        {"ID_PALLET", ftFloat, [&] { return etiqueta.idPallet; }},
        {"ID_GANCHEIRA", ftFloat, [&] { return etiqueta.idGancheira; }},
        {"BANDA", ftInteger, [&] { return core::Variant(etiqueta.banda); }},
        {"RASTREABILIDADE", ftString, [&] { return core::Variant(etiqueta.rastreabilidade); }},
        {"ID_TABELA_PCP", ftFloat, [&] { return etiqueta.idTabelaPcp; }},
        {"ID_ITEM_TABELA_PCP", ftFloat, [&] { return etiqueta.idItemTabelaPcp; }},
        {"REPRESENTANTE", ftInteger, [&] { return core::Variant(quantidadeEtiquetasInternas); }, interna},
        {"QUANTIDADE_ETIQUETAS", ftInteger, [&] { return core::Variant(quantidadeEtiquetasInternas); },
         interna},
        {"EMPRESA", ftString, [&] { return core::Variant(etiqueta.codigoProduto); }, interna},
        {"CODIGO_BARRA", ftString, [&] { return core::Variant(etiqueta.codigoBarrasEtiquetaInterna); },
         interna},
    };
    TParametrosEtiquetaList parametros;
    for (const Parametro& parametro : tabela)
        if (parametro.vale && usa(parametro.nome))
            parametros.Add(parametro.nome, parametro.valor(), parametro.tipo);
    if (db::Query* adicionais = etiqueta.Q_ParametrosAdicionais)
        for (adicionais->First(); !adicionais->Eof(); adicionais->Next())
            parametros.Add(adicionais->FieldByName("parametro").AsString(),
                           core::Variant(adicionais->FieldByName("valor").AsString()), ftString);

    bool impressa = false;
    try {
        impressa = parametros.ImprimeEtiqueta(etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, "",
                                              idLayout, Sessao());
    } catch (const std::exception& erro) {
        Mensagem(erro.what(), 20, true);
        // A label that did not reach its printer leaves no lot behind: the reason is recorded with it.
        CancelaLoteEntrada(std::string("07-") + erro.what());
    }
    etiquetaImpressa = impressa;
    return impressa;
}

} // namespace vorta::labels

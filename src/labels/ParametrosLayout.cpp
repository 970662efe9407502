#include "labels/ParametrosLayout.h"

#include "common/Parametros.h"
#include "common/ServerLookups.h"
#include "common/Terminal.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

#include <functional>
#include <stdexcept>
#include <vector>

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

core::Variant EmpresaDaLinha(const TEtiqueta& etiqueta, db::Session& sessao) {
    return ConsultaOuNulo([&] {
        return common::ConsultaCampo("VORTA_PCP.LINHA_PRODUCAO", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", "",
                                     core::Variant(static_cast<double>(etiqueta.idLinhaProducao)), sessao);
    });
}

// The station's scale parameters of the label's company: a station name may exist at several sites.
core::Variant Maquina(const core::Variant& empresa, db::Session& sessao) {
    core::Variant daEmpresa =
        empresa.isEmptyOrNull() ? ConsultaOuNulo([&] { return common::EmpresaAtual(sessao); }) : empresa;
    const std::string condicao = daEmpresa.isEmptyOrNull()
                                     ? std::string()
                                     : "CODIGO_EMPRESA = " + core::FloatToStr(daEmpresa.toDouble());
    return ConsultaOuNulo([&] {
        return common::ConsultaCampo("VORTA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)",
                                     condicao, core::Variant(core::UpperCase(common::NomeTerminal())),
                                     sessao);
    });
}

struct Parametro {
    const char* nome;
    std::uint8_t tipo;
    std::function<core::Variant()> valor;
    bool vale = true;
};

core::Variant Numero(long double valor) {
    return core::Variant(static_cast<double>(valor));
}

// The entries of the names `usados` holds, in the table's order.
void AdicionaUsados(TParametrosEtiquetaList& lista, const std::vector<Parametro>& tabela,
                    const db::ParamList& usados) {
    const auto usa = [&usados](std::string_view nome) {
        for (std::size_t i = 0; i < usados.Count(); ++i)
            if (core::SameText(usados[i].Name(), nome))
                return true;
        return false;
    };
    for (const Parametro& parametro : tabela)
        if (parametro.vale && usa(parametro.nome))
            lista.Add(parametro.nome, parametro.valor(), parametro.tipo);
}

// The parameters of a label that both the model's statement (`doModelo`) and its fields' statements may
// name. They differ in a few: DATA is the model's alone, DATA_VALIDADE is a date and time for the model and
// a date for the fields, an internal label's model takes EMPRESA from elsewhere, and the fields take the
// similar product's sequence and the carcass weighing as numbers. The entries refer to `e`, `empresa` and
// `sessao`, which must outlive them.
std::vector<Parametro> ParametrosEtiqueta(const TEtiqueta& e, const core::Variant& empresa,
                                          db::Session& sessao, bool doModelo) {
    const auto numero = [doModelo](const core::Variant& valor) {
        if (doModelo)
            return valor;
        return valor.isEmptyOrNull() ? core::Variant::Null() : core::Variant(valor.toDouble());
    };
    return {
        {"ID_LOTE_ENTRADA", ftFloat, [&e] { return e.idLoteEntrada; }},
        {"NUMERO_CAIXA", ftString, [&e] { return core::Variant(e.numeroCaixa); }},
        {"ID_IDIOMA", ftFloat, [&e] { return e.idIdioma; }},
        {"MAQUINA", ftString, [&empresa, &sessao] { return Maquina(empresa, sessao); }},
        {"DATA_IMPRESSA", ftDateTime, [&e] { return core::Variant(e.dataImpressa); }},
        {"DATA_PRODUCAO", ftDateTime, [&e] { return core::Variant(e.dataProducao); }},
        {"DATA", ftDateTime, [&e] { return core::Variant(e.dataProducao); }, doModelo},
        {"PESO", ftFloat, [&e] { return Numero(e.pesoLiquido); }},
        {"NUMERO_LOTE", ftFloat, [&e] { return core::Variant(e.numeroLote); }},
        {"DATA_VALIDADE", doModelo ? ftDateTime : ftDate, [&e] { return core::Variant(e.dataValidade); }},
        {"QUANTIDADE", ftFloat, [&e] { return core::Variant(static_cast<double>(e.qtdPC)); }},
        {"CODIGO_PRODUTO", ftString, [&e] { return core::Variant(e.codigoProduto); }},
        {"TARA_CAIXA", ftFloat, [&e] { return Numero(e.taraCaixa); }},
        {"TARA_EMBALAGEM", ftFloat, [&e] { return Numero(e.taraEmbalagem); }},
        {"PESO_BRUTO", ftFloat, [&e] { return Numero(e.pesoBruto); }},
        {"PESO_LIQUIDO", ftFloat, [&e] { return Numero(e.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", ftFloat, [&e] { return core::Variant(e.sequencialProduto); }},
        {"CODIGO_EMPRESA", ftFloat, [&empresa] { return empresa; }},
        {"EMPRESA", ftFloat, [&empresa] { return empresa; }, !(doModelo && e.etiquetaInterna)},
        {"CLIENTE", ftFloat, [&e] { return e.codigoCliente; }},
        {"CODIGO_FABRICA", ftString, [&e] { return core::Variant(e.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", ftString, [&e] { return e.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", ftFloat, [&e, numero] { return numero(e.sequencialProdutoSimilar); }},
        {"ID_CARCACA_PESAGEM", ftFloat, [&e, numero] { return numero(e.idCarcacaPesagem); }},
        {"CRACHA", ftString, [&e] { return core::Variant(e.cracha); }},
        {"DATA_ABATE", ftDateTime, [&e] { return e.dataAbate; }},
        {"EMPRESA_CONECTADA", ftFloat, [&sessao] { return common::EmpresaAtual(sessao); }},
        {"ID_PALLET", ftFloat, [&e] { return e.idPallet; }},
        {"ID_GANCHEIRA", ftFloat, [&e] { return e.idGancheira; }},
        {"BANDA", ftInteger, [&e] { return core::Variant(e.banda); }},
    };
}

} // namespace

void AbreLayout(db::Query& layout, double idLayout) {
    layout.SQL().Add(
        "SELECT /*PRG #8214*/ L.ID_LAYOUT_EXP,        L.DESCRICAO,        L.PREFIXO,        "
        "L.EXTENSAO,        L.TIPO,        L.ID_IDIOMA,        L.SQL,        L.ATIVO,        "
        "NVL(L.NOVO_LAYOUT, 0) NOVO_LAYOUT  FROM VORTA_VEN.LAYOUT_EXP L  WHERE L.ID_LAYOUT_EXP = "
        ":ID_LAYOUT ");
    layout.ParamByName("ID_LAYOUT").SetAsFloat(idLayout);
    layout.Open();
}

void AtribuiParametro(db::Param& parametro, const TParametrosEtiqueta& entrada) {
    const core::Variant& valor = entrada.valor;
    const auto tipo = [&]() -> db::FieldType {
        switch (entrada.tipoDados) {
        case ftString:
            return db::FieldType::String;
        case ftInteger:
            return db::FieldType::Integer;
        case ftFloat:
            return db::FieldType::Float;
        case ftDate:
            return db::FieldType::Date;
        case ftDateTime:
            return db::FieldType::DateTime;
        default:
            throw std::invalid_argument("tipo de dados sem correspondência");
        }
    }();
    common::ValorOuNulo(parametro, tipo, valor);
}

TParametrosEtiquetaList ParametrosModelo(const TEtiqueta& etiqueta, std::int32_t quantidadeEtiquetasInternas,
                                         const db::ParamList& usados, db::Session& sessao) {
    const bool interna = etiqueta.etiquetaInterna;
    const core::Variant empresa =
        etiqueta.idLinhaProducao != 0 ? EmpresaDaLinha(etiqueta, sessao) : etiqueta.codigoEmpresa;
    const TEtiqueta& e = etiqueta;
    std::vector<Parametro> tabela = ParametrosEtiqueta(e, empresa, sessao, true);
    tabela.insert(
        tabela.end(),
        {
            {"RASTREABILIDADE", ftString, [&] { return core::Variant(e.rastreabilidade); }},
            {"ID_TABELA_PCP", ftFloat, [&] { return e.idTabelaPcp; }},
            {"ID_ITEM_TABELA_PCP", ftFloat, [&] { return e.idItemTabelaPcp; }},
            {"REPRESENTANTE", ftInteger, [&] { return core::Variant(quantidadeEtiquetasInternas); }, interna},
            {"QUANTIDADE_ETIQUETAS", ftInteger, [&] { return core::Variant(quantidadeEtiquetasInternas); },
             interna},
            {"EMPRESA", ftString, [&] { return core::Variant(e.codigoProduto); }, interna},
            {"CODIGO_BARRA", ftString, [&] { return core::Variant(e.codigoBarrasEtiquetaInterna); }, interna},
        });
    TParametrosEtiquetaList parametros;
    AdicionaUsados(parametros, tabela, usados);
    if (db::Query* adicionais = e.Q_ParametrosAdicionais)
        for (adicionais->First(); !adicionais->Eof(); adicionais->Next())
            parametros.Add(adicionais->FieldByName("parametro").AsString(),
                           core::Variant(adicionais->FieldByName("valor").AsString()), ftString);
    return parametros;
}

void DefineParametrosCampos(db::ParamList& parametros, const TEtiqueta& etiqueta, db::Session& sessao) {
    core::Variant empresa =
        etiqueta.idLinhaProducao != 0 ? EmpresaDaLinha(etiqueta, sessao) : core::Variant();
    if (empresa.isEmptyOrNull())
        empresa = etiqueta.codigoEmpresa;
    const std::vector<Parametro> tabela = ParametrosEtiqueta(etiqueta, empresa, sessao, false);
    TParametrosEtiquetaList valores;
    AdicionaUsados(valores, tabela, parametros);
    for (std::size_t i = 0; i < parametros.Count(); ++i)
        if (const TParametrosEtiqueta* entrada = valores.GetParam(parametros[i].Name()))
            AtribuiParametro(parametros[i], *entrada);
}

} // namespace vorta::labels

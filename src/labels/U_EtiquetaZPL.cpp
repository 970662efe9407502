#include "labels/U_EtiquetaZPL.h"

#include "common/ServerLookups.h"
#include "common/Terminal.h"
#include "labels/ModeloEtiqueta.h"
#include "labels/ParametrosLayout.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/print/Impressao.h"

#include <stdexcept>

namespace vorta::labels {

namespace {

constexpr const char* kDataBase = "Data_Base";

} // namespace

std::string ResolucaoDaEstacao(db::Session& sessao) {
    db::Query query(kDataBase, sessao);
    query.SQL().Add(" select B.RESOLUCAO_IMPRESSORA_ZEBRA ");
    query.SQL().Add("   from vorta_pcp.parametro_balanca b ");
    query.SQL().Add("  where b.codigo_empresa = :codigo_empresa ");
    query.SQL().Add("    and b.estacao = :estacao ");
    query.ParamByName("codigo_empresa").SetAsInteger(common::EmpresaAtual(sessao).toInt());
    query.ParamByName("estacao").SetAsString(common::NomeTerminal());
    query.Open();
    if (query.IsEmpty())
        return "1";
    return query.FieldByName("RESOLUCAO_IMPRESSORA_ZEBRA").AsString();
}

int TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> entrada) {
    entradas_.push_back(std::move(entrada));
    return Count() - 1;
}

int TParametrosEtiquetaList::Add(std::string nome, core::Variant valor, std::uint8_t tipoDados) {
    auto entrada = std::make_unique<TParametrosEtiqueta>();
    entrada->nome = std::move(nome);
    entrada->valor = std::move(valor);
    entrada->tipoDados = tipoDados;
    return Add(std::move(entrada));
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int indice) const {
    return entradas_.at(static_cast<std::size_t>(indice)).get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(std::string_view nome) const {
    const std::string procurado = core::AnsiUpperCase(nome);
    for (const auto& entrada : entradas_)
        if (core::AnsiUpperCase(entrada->nome) == procurado)
            return entrada.get();
    return nullptr;
}

bool TParametrosEtiquetaList::ImprimeEtiqueta(std::string_view porta, std::string_view sql,
                                              std::string_view resolucao, double idLayout,
                                              db::Session& sessao) const {
    MontaEtiquetas(sql, resolucao, idLayout, sessao, [&](const std::string& texto) {
        print::EnviaParaImpressora(texto, porta);
        common::AtualizaDataUtilizacaoLayout(kDataBase, idLayout, sessao);
        return true;
    });
    return true;
}

std::string
TParametrosEtiquetaList::MontaEtiquetas(std::string_view sql, std::string_view resolucao, double idLayout,
                                        db::Session& sessao,
                                        const std::function<bool(const std::string&)>& porEtiqueta) const {
    const std::string codigo = resolucao.empty() ? ResolucaoDaEstacao(sessao) : std::string(resolucao);
    const std::string id = core::FloatToStr(idLayout);

    db::Query layout(kDataBase, sessao);
    layout.SQL().Add("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi ");
    layout.SQL().Add("  FROM VORTA_VEN.LAYOUT_EXP L ");
    layout.SQL().Add(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP ");
    layout.SQL().Add("   AND L.NOVO_LAYOUT = 1 ");
    layout.ParamByName("ID_LAYOUT_EXP").SetAsFloat(idLayout);
    layout.Open();
    if (layout.IsEmpty())
        throw std::runtime_error("Layout Etiqueta (" + id + ") não localizado. Por favor verifique.");
    if (core::Trim(layout.FieldByName("SQL").AsString()).empty())
        throw std::runtime_error("O campo Comando SQL do Layout Etiqueta (" + id +
                                 ") está vazio. Por favor verifique.");
    struct Resolucao {
        const char* codigo;
        const char* coluna;
        const char* dpi;
    };
    static constexpr Resolucao kResolucoes[] = {{"1", "LAYOUT_ETIQUETA", "203 dpi"},
                                                {"2", "LAYOUT_ETIQUETA_300dpi", "300 dpi"},
                                                {"3", "LAYOUT_ETIQUETA_600dpi", "600 dpi"}};
    const Resolucao* escolhida = nullptr;
    for (const Resolucao& r : kResolucoes)
        if (codigo == r.codigo)
            escolhida = &r;
    // A code without a template would print nothing while the label counts as printed.
    if (escolhida == nullptr)
        throw std::runtime_error("Resolução da impressora (" + codigo +
                                 ") não prevista para o Layout Etiqueta (" + id +
                                 "). Verifique os Parâmetros da Balança.");
    const std::string modelo = layout.FieldByName(escolhida->coluna).AsString();
    if (core::Trim(modelo).empty())
        throw std::runtime_error(std::string("O campo Código ZPL ") + escolhida->dpi +
                                 " do Layout Etiqueta (" + id + ") está vazio. Por favor verifique.");

    db::Query dados(kDataBase, sessao);
    dados.SQL().Add(sql.empty() ? layout.FieldByName("SQL").AsString() : std::string(sql));
    db::ParamList& parametros = dados.Params();
    for (std::size_t i = 0; i < parametros.Count(); ++i)
        if (GetParam(parametros[i].Name()) == nullptr)
            throw std::runtime_error("Parâmetro (" + parametros[i].Name() +
                                     ") informado no SQL do Layout de Etiqueta (" + id +
                                     ") não previsto na Rotina de Impressão");
    for (std::size_t i = 0; i < parametros.Count(); ++i) {
        const TParametrosEtiqueta& entrada = *GetParam(parametros[i].Name());
        try {
            AtribuiParametro(parametros[i], entrada);
        } catch (const std::exception&) {
            throw std::runtime_error("Atenção Problemas no parâmetro " + parametros[i].Name() +
                                     " com valor " + entrada.valor.toString() + " e tipo de dados " +
                                     std::to_string(entrada.tipoDados));
        }
    }
    dados.Open();
    if (dados.IsEmpty())
        throw std::runtime_error("O Comando SQL do Layout Etiqueta (" + id +
                                 ") não retornou dados para a etiqueta. Por favor verifique.");
    LinhaEtiqueta linha;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        linha.clear();
        for (std::size_t c = 0; c < dados.FieldCount(); ++c)
            linha.emplace_back(dados.Fields(c).FieldName(), dados.Fields(c).Value());
        if (!porEtiqueta(PreencheModelo(modelo, linha)))
            break;
    }
    return codigo;
}

} // namespace vorta::labels

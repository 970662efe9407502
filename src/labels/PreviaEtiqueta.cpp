#include "labels/PreviaEtiqueta.h"

#include "labels/LayoutCampos.h"
#include "labels/ParametrosLayout.h"
#include "labels/U_EtiquetaZPL.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

#include <stdexcept>

namespace vorta::labels {

namespace {

int Dpi(const std::string& resolucao) {
    return resolucao == "2" ? 300 : resolucao == "3" ? 600 : 203;
}

} // namespace

PreviaEtiqueta MontaPreviaEtiqueta(const TEtiqueta& etiqueta, db::Session& sessao) {
    std::string banco = core::Trim(etiqueta.dataBaseName);
    if (banco.empty())
        banco = "data_base";
    const double idLayout = etiqueta.idLayoutImpressao;
    const std::string id = core::FloatToStr(idLayout);
    db::Query layout(banco, sessao);
    AbreLayout(layout, idLayout);
    if (layout.IsEmpty())
        throw std::runtime_error("Verifique a existência do Layout Informado(" + id + ")!");

    PreviaEtiqueta previa;
    if (layout.FieldByName("NOVO_LAYOUT").AsInteger() == 1) {
        db::Query comando(banco, sessao);
        comando.SQL().Add(layout.FieldByName("SQL").AsString());
        const TParametrosEtiquetaList parametros =
            ParametrosModelo(etiqueta, etiqueta.qtdEtiquetas, comando.Params(), sessao);
        const std::string resolucao = parametros.MontaEtiquetas(etiqueta.sqlFixaImpressao, "", idLayout,
                                                                sessao, [&previa](const std::string& texto) {
                                                                    previa.texto = texto;
                                                                    return false;
                                                                });
        previa.dpi = Dpi(resolucao);
        return previa;
    }

    if (layout.FieldByName("ATIVO").AsInteger() == 0)
        throw std::runtime_error("O Layout Informado(" + id + ") encontra-se inativo! Por favor, verifique!");
    const std::string fixa = core::Trim(etiqueta.sqlFixaImpressao);
    const std::string sqlDados = fixa.empty() ? layout.FieldByName("SQL").AsString() : fixa;
    db::Query dados(banco, sessao);
    db::Query composto(banco, sessao);
    const ComandoLayout comando =
        AbreLayoutCampos(idLayout, sqlDados, etiqueta, banco, sessao, dados, composto);
    if (composto.IsEmpty())
        throw std::runtime_error("Etiqueta não impressa, faça a pesagem novamente.Layout (" + id + ") !");
    if (comando.unicode) {
        previa.texto = TextoEtiquetaUnicode(composto);
    } else {
        for (const std::string& linha : LinhasEtiqueta(composto))
            previa.texto += linha;
        previa.texto = core::Utf8ToWindows1252(previa.texto);
    }
    previa.dpi = Dpi(ResolucaoDaEstacao(sessao));
    return previa;
}

} // namespace vorta::labels

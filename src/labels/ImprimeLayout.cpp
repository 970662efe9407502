// Layout selection and template labels: the layout of a label is read from the database and printed by its
// style; a template layout gets its statement's parameters from the request.

#include "labels/ParametrosLayout.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

#include <cmath>

namespace vorta::labels {

bool TGeraEtiquetaTesteira::ImprimeLayout(bool secundaria) {
    if (secundaria && std::trunc(etiqueta.idLayoutImpressaoSecundaria) <= 0)
        return true;
    const double idLayout = secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    db::Query layout(dataBaseNameThread, Sessao());
    AbreLayout(layout, idLayout);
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
    return ImprimeLayoutCampos(layout);
}

bool TGeraEtiquetaTesteira::ImprimeLayoutModelo(double idLayout, const std::string& sqlLayout) {
    // Only to learn which parameters the layout's statement has; never opened.
    db::Query comando(dataBaseNameThread, Sessao());
    comando.SQL().Add(sqlLayout);
    const TParametrosEtiquetaList parametros =
        ParametrosModelo(etiqueta, quantidadeEtiquetasInternas, comando.Params(), Sessao());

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

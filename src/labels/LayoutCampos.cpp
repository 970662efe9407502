// Field-table layouts: labels assembled from a layout's registers and fields.

#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"

namespace vorta::labels {

// Field-table layouts are printed by the production screens' engine; here such a layout is refused, and the
// label's lot is cancelled rather than left without a label.
bool TGeraEtiquetaTesteira::ImprimeLayoutCampos(double idLayout) {
    const std::string texto = "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r" +
                              core::FloatToStr(idLayout) +
                              " - layout de campos não suportado por esta estação.";
    Mensagem(texto, 9, true);
    CancelaLoteEntrada("03-" + texto);
    etiquetaImpressa = false;
    return false;
}

} // namespace vorta::labels

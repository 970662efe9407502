#pragma once

// A label request that prints with the demo's label set-up: the template layout 1 of site 1, production
// line 1, product 1, 12 pieces a box, a production lot registered for each label. Header-only: whoever uses
// it links the label engine.

#include "labels/TEtiqueta.h"
#include "labels/TelaEtiqueta.h"

#include <memory>
#include <string>

namespace vorta::mkdb {

inline labels::TEtiqueta PedidoEtiquetaDemo(const std::string& porta,
                                            std::shared_ptr<labels::TelaEtiqueta> tela, int quantidade) {
    labels::TEtiqueta etiqueta;
    etiqueta.imprimeTesteira = true;
    etiqueta.geraLoteEntrada = true;
    etiqueta.portaImpressora = porta;
    etiqueta.idLayoutImpressao = 1;
    etiqueta.idIdioma = 1.0;
    etiqueta.codigoEmpresa = 1.0;
    etiqueta.idLinhaProducao = 1;
    etiqueta.qtdEtiquetas = quantidade;
    etiqueta.qtdPC = 12;
    etiqueta.codigoProduto = "1";
    etiqueta.tela = std::move(tela);
    return etiqueta;
}

} // namespace vorta::mkdb

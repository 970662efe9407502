// Box numbers: the company's mask over the next value of the box-number sequence, and the line's factory
// code when the company prints it.

#include "common/Parametros.h"
#include "common/ServerLookups.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace vorta::labels {

std::string TGeraEtiquetaTesteira::GeraNumeroCaixa() {
    try {
        db::Query linha(dataBaseNameThread, Sessao());
        linha.SQL().Add(
            " select /*PRG #8214*/         lp.codigo_fabrica    from vorta_pcp.linha_producao lp   "
            "where lp.id_linha_producao = :id_linha_producao ");
        linha.ParamByName("id_linha_producao").SetAsFloat(static_cast<double>(etiqueta.idLinhaProducao));
        linha.Open();
        etiqueta.codigoFabricaCodBar = linha.FieldByName("codigo_fabrica").AsString();
    } catch (const std::exception&) {
    }
    try {
        db::Query parametro(dataBaseNameThread, Sessao());
        parametro.SQL().Add(
            " select /*PRG #8214*/ p.*,         e.sif,         p.imprime_empresa    from "
            "vorta_pcp.parametro_numero_etiqueta p,         vorta_fis.empresa e   where "
            "p.codigo_empresa = e.codigo_empresa      and e.codigo_empresa = :codigo_empresa ");
        const core::Variant empresa =
            common::ConsultaCampo("VORTA_PCP.LINHA_PRODUCAO", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", "",
                                  core::Variant(static_cast<double>(etiqueta.idLinhaProducao)), Sessao());
        common::NumeroOuNulo(parametro.ParamByName("codigo_empresa"), empresa);
        parametro.Open();
        const double sequencial = common::ProximoSequencial("VORTA_PCP.SQ_NUMERO_CAIXA", Sessao());
        std::string mascara =
            parametro.IsEmpty() ? "" : parametro.FieldByName("formato_numero_caixa").AsString();
        if (mascara.empty())
            mascara = "00000000";
        std::string numero = core::FormatFloat(mascara, sequencial);
        if (!parametro.IsEmpty() && parametro.FieldByName("imprime_empresa").AsInteger() == 1)
            numero += core::FormatFloat("000", core::StrToFloat(etiqueta.codigoFabricaCodBar));
        return numero;
    } catch (const std::exception& erro) {
        registro_.falhaNumeroCaixa = erro.what();
        return {};
    }
}

} // namespace vorta::labels

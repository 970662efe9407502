// The production lot of a label and its companions: the lot itself, the reprocessed lot's stock movement,
// the internal labels it absorbs, the automatic-production record, the slaughter lots of its pieces and its
// shelf position; and the cancellation that undoes them with a coded reason.

#include "common/Parametros.h"
#include "common/ServerLookups.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace vorta::labels {

namespace {

void NumeroOuNuloSeZero(db::Param& parametro, double valor) {
    common::NumeroOuNulo(parametro, valor == 0 ? core::Variant::Null() : core::Variant(valor));
}

// The columns of a lot, in the order of the insert.
constexpr const char* kColunasLote[] = {"id_lote_entrada",
                                        "numero_caixa",
                                        "data_producao",
                                        "sequencial_produto",
                                        "peso",
                                        "tipo_movimento",
                                        "especie_movimento",
                                        "id_parametro_lote",
                                        "data_validade",
                                        "quantidade",
                                        "tipo_embalagem",
                                        "tara_total",
                                        "reimpressao",
                                        "producao",
                                        "reprocessamento",
                                        "tara_embalagem",
                                        "tara_caixa",
                                        "id_tabela_pcp",
                                        "id_idioma",
                                        "id_item_tabela_pcp",
                                        "data_impressa",
                                        "data_abate",
                                        "id_lote_anterior",
                                        "data_congelamento",
                                        "sexo",
                                        "codigo_sif",
                                        "id_local_producao",
                                        "id_linha_producao",
                                        "id_ordem_venda",
                                        "id_pallet",
                                        "nome_terminal",
                                        "peso_padrao_real",
                                        "ID_PROCESSO",
                                        "AGRUPARPROCESSO",
                                        "UTILIZA_PROCESSO_PRODUCAO",
                                        "QTDE_VARA",
                                        "ID_RECIPIENTE_INDUSTRIAL",
                                        "TARA_TOTAL_VARA",
                                        "PESO_RECIPIENTE",
                                        "ID_RECEPCAO_ORIGEM",
                                        "ID_RASTREIO_ORIGEM"};

bool DataTruncada(std::string_view coluna) {
    return coluna == "data_producao" || coluna == "data_validade" || coluna == "data_impressa";
}

// A number that counts only when it is neither null nor 0.
core::Variant OrigemOuNula(const core::Variant& valor) {
    return valor.isEmptyOrNull() || valor.toDouble() == 0 ? core::Variant::Null()
                                                          : core::Variant(valor.toDouble());
}

} // namespace

void TGeraEtiquetaTesteira::RegistraLoteEntrada() {
    if (!validouEtq)
        return;
    try {
        etiqueta.idLoteEntradaGerado = core::Variant::Null();
        db::Query lote(dataBaseNameThread, Sessao());
        lote.SQL().Add(" INSERT INTO /*PRG #8214*/ vorta_pcp.lote_entrada ");
        std::string colunas = " (";
        std::string valores = " (";
        for (const char* coluna : kColunasLote) {
            const bool primeira = coluna == kColunasLote[0];
            colunas += (primeira ? "" : ", ") + std::string(coluna);
            valores += (primeira ? "" : ", ") + (DataTruncada(coluna) ? "trunc(:" + std::string(coluna) + ")"
                                                                      : ":" + std::string(coluna));
        }
        lote.SQL().Add(colunas + ") ");
        lote.SQL().Add("VALUES ");
        lote.SQL().Add(valores + ") ");
        const auto p = [&lote](const char* nome) -> db::Param& { return lote.ParamByName(nome); };
        p("numero_caixa").SetAsString(etiqueta.numeroCaixa);
        p("data_producao").SetAsDateTime(etiqueta.dataProducao);
        p("sequencial_produto").SetAsFloat(etiqueta.sequencialProduto);
        p("peso").SetAsFloat(static_cast<double>(etiqueta.pesoLiquido));
        p("tipo_movimento").SetAsFloat(etiqueta.tipoMovimento);
        p("especie_movimento").SetAsString(etiqueta.especieMovimento);
        p("id_parametro_lote").SetAsFloat(etiqueta.idParametroLote);
        p("data_validade").SetAsDateTime(etiqueta.dataValidade);
        p("quantidade").SetAsInteger(etiqueta.qtdPC);
        common::NumeroOuNulo(p("tipo_embalagem"), etiqueta.tipoEmbalagem);
        p("tara_total").SetAsFloat(static_cast<double>(etiqueta.tara));
        p("reimpressao").SetAsInteger(etiqueta.reimpressao);
        p("producao").SetAsInteger(etiqueta.producao);
        p("reprocessamento").SetAsInteger(etiqueta.reprocessamento);
        p("tara_embalagem").SetAsFloat(static_cast<double>(etiqueta.taraEmbalagem));
        p("tara_caixa").SetAsFloat(static_cast<double>(etiqueta.taraCaixa));
        common::NumeroOuNulo(p("id_tabela_pcp"), etiqueta.idTabelaPcp);
        common::NumeroOuNulo(p("id_idioma"), etiqueta.idIdioma);
        common::NumeroOuNulo(p("id_item_tabela_pcp"), etiqueta.idItemTabelaPcp);
        p("data_impressa").SetAsDateTime(etiqueta.dataImpressa);
        common::ValorOuNulo(p("data_abate"), db::FieldType::Date, etiqueta.dataAbate);
        common::NumeroOuNulo(p("id_lote_anterior"), etiqueta.idLoteAnteriorRep);
        common::ValorOuNulo(p("data_congelamento"), db::FieldType::Date, etiqueta.dataCongelamento);
        common::ValorOuNulo(p("sexo"), db::FieldType::String, etiqueta.sexo);
        p("codigo_sif").SetAsString(etiqueta.codigoSif);
        common::NumeroOuNulo(p("id_local_producao"), etiqueta.idLocalProducao);
        p("id_linha_producao").SetAsFloat(static_cast<double>(etiqueta.idLinhaProducao));
        common::NumeroOuNulo(p("id_ordem_venda"), etiqueta.idOrdemVenda);
        common::NumeroOuNulo(p("id_pallet"), etiqueta.idPallet);
        p("nome_terminal").SetAsString(etiqueta.nomeTerminal);
        NumeroOuNuloSeZero(p("peso_padrao_real"), etiqueta.pesoPadraoReal);
        NumeroOuNuloSeZero(p("ID_PROCESSO"), etiqueta.idProcesso);
        p("AGRUPARPROCESSO").SetAsString(etiqueta.agruparProcesso);
        p("UTILIZA_PROCESSO_PRODUCAO").SetAsFloat(etiqueta.utilizaProcessoProducao ? 1 : 0);
        p("QTDE_VARA").SetAsFloat(etiqueta.qtdeVara);
        NumeroOuNuloSeZero(p("ID_RECIPIENTE_INDUSTRIAL"), etiqueta.idRecipienteIndustrial);
        p("TARA_TOTAL_VARA").SetAsFloat(etiqueta.taraTotalVara);
        p("PESO_RECIPIENTE").SetAsFloat(etiqueta.pesoRecipiente);
        common::NumeroOuNulo(p("ID_RECEPCAO_ORIGEM"), OrigemOuNula(etiqueta.idRecepcaoOrigem));
        common::NumeroOuNulo(p("ID_RASTREIO_ORIGEM"), OrigemOuNula(etiqueta.idRastreioOrigem));
        const double idLote = common::ProximoSequencial("vorta_pcp.sq_lote_entrada", Sessao());
        p("id_lote_entrada").SetAsFloat(idLote);
        lote.ExecSQL();
        etiqueta.idLoteEntradaGerado = idLote;
        registro_.loteInserido = true;

        if (etiqueta.reprocessamento == 1) {
            db::Query reprocessa(dataBaseNameThread, Sessao());
            reprocessa.SQL().Add("DECLARE ");
            reprocessa.SQL().Add("   V_ID_LOTE_ENTRADA     NUMBER; ");
            reprocessa.SQL().Add("   V_SEQUENCIAL_PRODUTO  NUMBER; ");
            reprocessa.SQL().Add("   V_CODIGO_ALMOXARIFADO NUMBER; ");
            reprocessa.SQL().Add("   V_NUMERO_CAIXA        VARCHAR2(30); ");
            reprocessa.SQL().Add("   V_DATA_PRODUCAO       DATE; ");
            reprocessa.SQL().Add("   V_PESO                NUMBER; ");
            reprocessa.SQL().Add("   V_TIPO_MOVIMENTO      NUMBER; ");
            reprocessa.SQL().Add("   V_ESPECIE_MOVIMENTO   VARCHAR2(10); ");
            reprocessa.SQL().Add("BEGIN ");
            reprocessa.SQL().Add("   SELECT /*PRG #8214*/ L.ID_LOTE_ENTRADA, L.SEQUENCIAL_PRODUTO, ");
            reprocessa.SQL().Add(
                "          NVL(L.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO), L.NUMERO_CAIXA, ");
            reprocessa.SQL().Add("          L.DATA_PRODUCAO, L.PESO, L.TIPO_MOVIMENTO, L.ESPECIE_MOVIMENTO ");
            reprocessa.SQL().Add(
                "     INTO V_ID_LOTE_ENTRADA, V_SEQUENCIAL_PRODUTO, V_CODIGO_ALMOXARIFADO, ");
            reprocessa.SQL().Add("          V_NUMERO_CAIXA, V_DATA_PRODUCAO, V_PESO, V_TIPO_MOVIMENTO, ");
            reprocessa.SQL().Add("          V_ESPECIE_MOVIMENTO ");
            reprocessa.SQL().Add("     FROM VORTA_PCP.LOTE_ENTRADA L ");
            reprocessa.SQL().Add(
                "     LEFT JOIN VORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO ");
            reprocessa.SQL().Add(
                "     LEFT JOIN VORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL ");
            reprocessa.SQL().Add("    WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ANTERIOR; ");
            reprocessa.SQL().Add("   UPDATE VORTA_PCP.LOTE_ENTRADA ");
            reprocessa.SQL().Add("      SET REPROCESSAMENTO = 1, ");
            reprocessa.SQL().Add("          CANCELADO = 1 ");
            reprocessa.SQL().Add("    WHERE ID_LOTE_ENTRADA = V_ID_LOTE_ENTRADA; ");
            reprocessa.SQL().Add(
                "   VORTA_PCP.PKG_CONTA_CORRENTE_LOTE.INCLUIR(V_ID_LOTE_ENTRADA, NULL, NULL, NULL, ");
            reprocessa.SQL().Add(
                "      NULL, NULL, V_SEQUENCIAL_PRODUTO, V_CODIGO_ALMOXARIFADO, V_NUMERO_CAIXA, ");
            reprocessa.SQL().Add("      V_DATA_PRODUCAO, V_PESO, V_ID_LOTE_ENTRADA, V_TIPO_MOVIMENTO, ");
            reprocessa.SQL().Add("      V_ESPECIE_MOVIMENTO, NULL, 'S', 0); ");
            reprocessa.SQL().Add("EXCEPTION ");
            reprocessa.SQL().Add("   WHEN NO_DATA_FOUND THEN ");
            reprocessa.SQL().Add("      NULL; ");
            reprocessa.SQL().Add("END; ");
            common::NumeroOuNulo(reprocessa.ParamByName("ID_LOTE_ANTERIOR"), etiqueta.idLoteAnteriorRep);
            reprocessa.ExecSQL();
            registro_.reprocessado = true;
            // The movement this label inserted: the sequence's current value on the job's own connection,
            // when it belongs to the reprocessed lot. Undoing deletes that row and no other.
            try {
                db::Query movimento(dataBaseNameThread, Sessao());
                movimento.SQL().Add("SELECT /*PRG #8214*/ C.ID_CONTA_CORRENTE_LOTE ");
                movimento.SQL().Add("  FROM VORTA_PCP.CONTA_CORRENTE_LOTE C ");
                movimento.SQL().Add(
                    " WHERE C.ID_CONTA_CORRENTE_LOTE = VORTA_PCP.SQ_CONTA_CORRENTE_LOTE.CURRVAL ");
                movimento.SQL().Add("   AND C.ID_LOTE_ENTRADA = :ID_LOTE_ANTERIOR ");
                common::NumeroOuNulo(movimento.ParamByName("ID_LOTE_ANTERIOR"), etiqueta.idLoteAnteriorRep);
                movimento.Open();
                if (!movimento.IsEmpty())
                    registro_.movimentoReprocessamento = movimento.Fields(0).AsFloat();
            } catch (const db::DatabaseError&) {
                // ORA-08002: no movement was drawn on this connection, so the lot was not found.
            }
        }

        if (etiqueta.Q_EtiquetaInterna != nullptr && etiqueta.Q_EtiquetaInterna->Active()) {
            db::Query& internas = *etiqueta.Q_EtiquetaInterna;
            db::Query vincula(dataBaseNameThread, Sessao());
            vincula.SQL().Add("Begin");
            vincula.SQL().Add("UPDATE VORTA_PCP.ETIQUETA_INTERNA");
            vincula.SQL().Add("SET ID_LOTE_ENTRADA  = :id_lote_entrada");
            vincula.SQL().Add("WHERE ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA;");
            vincula.SQL().Add("END;");
            for (internas.First(); !internas.Eof(); internas.Next()) {
                vincula.ParamByName("id_lote_entrada").SetAsFloat(idLote);
                vincula.ParamByName("ID_ETIQUETA_INTERNA").SetAsFloat(internas.FieldByName("ID").AsFloat());
                vincula.ExecSQL();
            }
            internas.Close();
            internas.Open();
        }

        if (etiqueta.geraProducaoAutomatica) {
            db::Query sequencia(dataBaseNameThread, Sessao());
            sequencia.SQL().Add(
                " select vorta_pcp.sq_producao_automatica.nextval id_producao_automatica from dual");
            sequencia.Open();
            db::Query producao(dataBaseNameThread, Sessao());
            producao.SQL().Add(" insert into /*PRG #8214*/ vorta_pcp.producao_automatica ");
            producao.SQL().Add(
                "   (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, ");
            producao.SQL().Add(
                "    data_producao, data_criacao, usuario_criacao, string_plc, mensagem_erro, ");
            producao.SQL().Add("    id_tabela_pcp, origem_automatica) ");
            producao.SQL().Add(" values ");
            producao.SQL().Add(
                "   (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada, ");
            producao.SQL().Add("    :data_producao, sysdate, user, :string_plc, :mensagem_erro, ");
            producao.SQL().Add("    :id_tabela_pcp, 0) ");
            producao.ParamByName("id_producao_automatica")
                .SetAsFloat(sequencia.FieldByName("id_producao_automatica").AsFloat());
            producao.ParamByName("id_linha_producao")
                .SetAsFloat(static_cast<double>(etiqueta.idLinhaProducao));
            producao.ParamByName("id_pre_etiqueta").SetAsFloat(etiqueta.PreEtiquetaID);
            producao.ParamByName("id_lote_entrada").SetAsFloat(idLote);
            producao.ParamByName("data_producao").SetAsDate(etiqueta.dataProducao);
            producao.ParamByName("string_plc")
                .SetAsString(etiqueta.PreEtiquetasLeitura + "%" +
                             core::FormatFloat("00", etiqueta.PreEtiquetaQtdePecas) + "%" +
                             core::FloatToStr(static_cast<double>(etiqueta.pesoLiquido * 1000)) + "g");
            producao.ParamByName("mensagem_erro").SetAsString("Gerado Lote Entrada (Saída de Produção)");
            common::NumeroOuNulo(producao.ParamByName("id_tabela_pcp"), etiqueta.idTabelaPcp);
            producao.ExecSQL();
        }
    } catch (const std::exception& erro) {
        const std::string texto = std::string("Problemas ao gerar Etiqueta Testeira! \r") + erro.what();
        Mensagem(texto, 12, true);
        CancelaLoteEntrada("05-" + texto);
        throw AbortaTrabalho{};
    }
}

void TGeraEtiquetaTesteira::RegistraLotesAbate() {
    if (!validouEtq || !etiqueta.listaLoteAbate)
        return;
    const std::shared_ptr<TListaLoteAbate> lista = std::move(etiqueta.listaLoteAbate);
    try {
        db::Query soma(dataBaseNameThread, Sessao());
        soma.SQL().Add(" begin ");
        soma.SQL().Add("   update/*prg #8214*/ vorta_pcp.lote_entrada_lote_abate ");
        soma.SQL().Add("      set quantidade_peca = quantidade_peca + :quantidade_peca ");
        soma.SQL().Add("    where id_lote_entrada = :id_lote_entrada ");
        soma.SQL().Add("      and id_lote_abate = :id_lote_abate; ");
        soma.SQL().Add("   if sql%notfound then ");
        soma.SQL().Add("   insert into  vorta_pcp.lote_entrada_lote_abate ");
        soma.SQL().Add("    (quantidade_peca , ");
        soma.SQL().Add("     id_lote_entrada_lote_abate , ");
        soma.SQL().Add("     id_lote_entrada , ");
        soma.SQL().Add("     id_lote_abate ) ");
        soma.SQL().Add("     values ");
        soma.SQL().Add("    (:quantidade_peca , ");
        soma.SQL().Add("     :id_lote_entrada_lote_abate , ");
        soma.SQL().Add("     :id_lote_entrada , ");
        soma.SQL().Add("     :id_lote_abate ) ; ");
        soma.SQL().Add("   end if; ");
        soma.SQL().Add(" end; ");
        for (auto& [nome, lote] : *lista) {
            soma.ParamByName("QUANTIDADE_PECA").SetAsFloat(lote->quantidadePeca.toDouble());
            soma.ParamByName("ID_LOTE_ENTRADA_LOTE_ABATE")
                .SetAsFloat(common::ProximoSequencial("VORTA_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE", Sessao()));
            common::NumeroOuNulo(soma.ParamByName("ID_LOTE_ENTRADA"), etiqueta.idLoteEntradaGerado);
            soma.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote->idLoteAbate.toDouble());
            soma.ExecSQL();
            lote.reset();
        }
        lista->clear();
    } catch (const std::exception& erro) {
        lista->clear();
        const std::string texto = std::string("Problemas ao gerar Etiqueta Testeira! \r") + erro.what();
        Mensagem(texto, 12, true);
        CancelaLoteEntrada("06-" + texto);
        throw AbortaTrabalho{};
    }
}

bool TGeraEtiquetaTesteira::EnderecaPrateleira() {
    try {
        // The shelves in play: the product's ('P') or the loose ones ('A').
        const std::string emJogo = "((V_TIPO = 'P' AND PA.SEQUENCIAL_PRODUTO = :sequencial_produto) "
                                   "OR (V_TIPO = 'A' AND PA.SEQUENCIAL_PRODUTO IS NULL))";
        const std::string emJogo2 = "((V_TIPO = 'P' AND P2.SEQUENCIAL_PRODUTO = :sequencial_produto) "
                                    "OR (V_TIPO = 'A' AND P2.SEQUENCIAL_PRODUTO IS NULL))";
        db::Query bloco(dataBaseNameThread, Sessao());
        bloco.SQL().Add("DECLARE ");
        bloco.SQL().Add("   V_TIPO  VARCHAR2(1) ::= :tipo_prateleira; ");
        bloco.SQL().Add("   V_CHEIA NUMBER ::= 0; ");
        bloco.SQL().Add("   V_ORDEM NUMBER; ");
        bloco.SQL().Add("   V_ITEM  NUMBER; ");
        bloco.SQL().Add("BEGIN ");
        bloco.SQL().Add("   IF V_TIPO IN ('P', 'A') THEN ");
        bloco.SQL().Add("      SELECT /*PRG #8214*/ COUNT(*) INTO V_CHEIA ");
        bloco.SQL().Add("        FROM VORTA_PCP.ITEM_PRATELEIRA I, VORTA_PCP.PRATELEIRA PA ");
        bloco.SQL().Add("       WHERE I.ID_PRATELEIRA = PA.ID_PRATELEIRA ");
        bloco.SQL().Add("         AND " + emJogo);
        bloco.SQL().Add("         AND I.ID_LOTE_ENTRADA IS NOT NULL ");
        bloco.SQL().Add("         AND I.ID_ITEM_PRATELEIRA = (SELECT MAX(I2.ID_ITEM_PRATELEIRA) ");
        bloco.SQL().Add("                FROM VORTA_PCP.ITEM_PRATELEIRA I2, VORTA_PCP.PRATELEIRA P2 ");
        bloco.SQL().Add("               WHERE I2.ID_PRATELEIRA = P2.ID_PRATELEIRA ");
        bloco.SQL().Add("                 AND P2.NUMERO_PRATELEIRA = PA.NUMERO_PRATELEIRA ");
        bloco.SQL().Add("                 AND " + emJogo2 + "); ");
        bloco.SQL().Add("      IF V_CHEIA > 0 THEN ");
        bloco.SQL().Add("         FOR R IN (SELECT I.ID_ITEM_PRATELEIRA ");
        bloco.SQL().Add("                     FROM VORTA_PCP.ITEM_PRATELEIRA I, VORTA_PCP.PRATELEIRA PA ");
        bloco.SQL().Add("                    WHERE I.ID_PRATELEIRA = PA.ID_PRATELEIRA ");
        bloco.SQL().Add("                      AND " + emJogo);
        bloco.SQL().Add("                      AND I.ID_LOTE_ENTRADA IS NULL ");
        bloco.SQL().Add("                      AND I.ORDEM = (SELECT NVL(MIN(I2.ORDEM), 0) ");
        bloco.SQL().Add(
            "                             FROM VORTA_PCP.ITEM_PRATELEIRA I2, VORTA_PCP.PRATELEIRA P2 ");
        bloco.SQL().Add("                            WHERE I2.ID_PRATELEIRA = P2.ID_PRATELEIRA ");
        bloco.SQL().Add("                              AND P2.NUMERO_PRATELEIRA = PA.NUMERO_PRATELEIRA ");
        bloco.SQL().Add("                              AND " + emJogo2);
        bloco.SQL().Add("                              AND I2.ID_LOTE_ENTRADA IS NULL) ");
        bloco.SQL().Add("                    ORDER BY PA.CORREDOR, PA.NUMERO_PRATELEIRA) LOOP ");
        bloco.SQL().Add("            V_ITEM ::= R.ID_ITEM_PRATELEIRA; ");
        bloco.SQL().Add("            EXIT; ");
        bloco.SQL().Add("         END LOOP; ");
        bloco.SQL().Add("      ELSE ");
        bloco.SQL().Add("         SELECT NVL(MAX(I.ORDEM), 0) + 1 INTO V_ORDEM ");
        bloco.SQL().Add("           FROM VORTA_PCP.ITEM_PRATELEIRA I, VORTA_PCP.PRATELEIRA PA ");
        bloco.SQL().Add("          WHERE I.ID_PRATELEIRA = PA.ID_PRATELEIRA ");
        bloco.SQL().Add("            AND " + emJogo);
        bloco.SQL().Add("            AND I.ID_LOTE_ENTRADA IS NOT NULL; ");
        bloco.SQL().Add("         FOR R IN (SELECT I.ID_ITEM_PRATELEIRA ");
        bloco.SQL().Add("                     FROM VORTA_PCP.ITEM_PRATELEIRA I, VORTA_PCP.PRATELEIRA PA ");
        bloco.SQL().Add("                    WHERE I.ID_PRATELEIRA = PA.ID_PRATELEIRA ");
        bloco.SQL().Add("                      AND " + emJogo);
        bloco.SQL().Add("                      AND I.ID_LOTE_ENTRADA IS NULL ");
        bloco.SQL().Add("                      AND I.ORDEM = V_ORDEM ");
        bloco.SQL().Add("                    ORDER BY PA.CORREDOR, PA.NUMERO_PRATELEIRA) LOOP ");
        bloco.SQL().Add("            V_ITEM ::= R.ID_ITEM_PRATELEIRA; ");
        bloco.SQL().Add("            EXIT; ");
        bloco.SQL().Add("         END LOOP; ");
        bloco.SQL().Add("      END IF; ");
        bloco.SQL().Add("      IF V_ITEM IS NOT NULL THEN ");
        bloco.SQL().Add("         UPDATE VORTA_PCP.ITEM_PRATELEIRA ");
        bloco.SQL().Add("            SET ID_LOTE_ENTRADA = :id_lote_entrada ");
        bloco.SQL().Add("          WHERE ID_ITEM_PRATELEIRA = V_ITEM; ");
        bloco.SQL().Add("      END IF; ");
        bloco.SQL().Add("   END IF; ");
        bloco.SQL().Add("   COMMIT; ");
        bloco.SQL().Add("END; ");
        bloco.ParamByName("tipo_prateleira").SetAsString(etiqueta.tipoPrateleira);
        bloco.ParamByName("sequencial_produto").SetAsFloat(etiqueta.sequencialProduto);
        // The box's lot by its identifier: box numbers repeat (ISENTO, reprints), lots do not.
        common::NumeroOuNulo(bloco.ParamByName("id_lote_entrada"),
                             etiqueta.idLoteEntradaGerado.isEmptyOrNull() ? etiqueta.idLoteEntrada
                                                                          : etiqueta.idLoteEntradaGerado);
        bloco.ExecSQL();
        registro_.prateleira = true;
        return true;
    } catch (const std::exception& erro) {
        CancelaLoteEntrada(std::string("01-") + erro.what());
        return false;
    }
}

void TGeraEtiquetaTesteira::CancelaLoteEntrada(const std::string& motivo) {
    if (registro_.cancelado)
        return;
    registro_.cancelado = true;
    bool desfez = false;
    if (etiqueta.atualizaPrateleira && registro_.prateleira &&
        !etiqueta.idLoteEntradaGerado.isEmptyOrNull()) {
        db::Query prateleira(dataBaseNameThread, Sessao());
        prateleira.SQL().Add(" UPDATE /*PRG #8214*/ vorta_pcp.item_prateleira ");
        prateleira.SQL().Add("    SET id_lote_entrada = null ");
        prateleira.SQL().Add("  WHERE id_lote_entrada = :id_lote_entrada ");
        prateleira.ParamByName("id_lote_entrada").SetAsFloat(etiqueta.idLoteEntradaGerado.toDouble());
        prateleira.ExecSQL();
        desfez = true;
    }
    if (etiqueta.geraLoteEntrada && registro_.loteInserido) {
        db::Query lote(dataBaseNameThread, Sessao());
        lote.SQL().Add("BEGIN ");
        lote.SQL().Add("   vorta_pcp.pkg_lote_entrada.v_cancelando_impressao ::= 1; ");
        lote.SQL().Add("   vorta_pcp.pkg_lote_entrada.v_motivo_nao_impressao ::= :motivo; ");
        lote.SQL().Add("   DELETE /*PRG #8214*/ FROM vorta_pcp.lote_entrada ");
        lote.SQL().Add("    WHERE id_lote_entrada = :id_lote_entrada; ");
        lote.SQL().Add("   vorta_pcp.pkg_lote_entrada.v_cancelando_impressao ::= 0; ");
        lote.SQL().Add("EXCEPTION ");
        lote.SQL().Add("   WHEN OTHERS THEN ");
        lote.SQL().Add("      vorta_pcp.pkg_lote_entrada.v_cancelando_impressao ::= 0; ");
        lote.SQL().Add("      RAISE; ");
        lote.SQL().Add("END; ");
        lote.ParamByName("motivo").SetAsString(motivo);
        lote.ParamByName("id_lote_entrada").SetAsFloat(etiqueta.idLoteEntradaGerado.toDouble());
        lote.ExecSQL();
        desfez = true;
    }
    if (etiqueta.reprocessamento == 1 && registro_.reprocessado) {
        db::Query reprocessamento(dataBaseNameThread, Sessao());
        reprocessamento.SQL().Add("BEGIN ");
        reprocessamento.SQL().Add("   UPDATE /*PRG #8214*/ VORTA_PCP.LOTE_ENTRADA ");
        reprocessamento.SQL().Add("      SET REPROCESSAMENTO = 0, ");
        reprocessamento.SQL().Add("          CANCELADO = 0 ");
        reprocessamento.SQL().Add("    WHERE ID_LOTE_ENTRADA = :ID_LOTE_ANTERIOR; ");
        reprocessamento.SQL().Add("   DELETE FROM VORTA_PCP.CONTA_CORRENTE_LOTE ");
        reprocessamento.SQL().Add("    WHERE ID_CONTA_CORRENTE_LOTE = :ID_CONTA_CORRENTE_LOTE; ");
        reprocessamento.SQL().Add("END; ");
        common::NumeroOuNulo(reprocessamento.ParamByName("ID_LOTE_ANTERIOR"), etiqueta.idLoteAnteriorRep);
        common::NumeroOuNulo(reprocessamento.ParamByName("ID_CONTA_CORRENTE_LOTE"),
                             registro_.movimentoReprocessamento
                                 ? core::Variant(*registro_.movimentoReprocessamento)
                                 : core::Variant::Null());
        reprocessamento.ExecSQL();
        desfez = true;
    }
    if (desfez) {
        db::Query confirma(dataBaseNameThread, Sessao());
        confirma.SQL().Add("Begin     ");
        confirma.SQL().Add("  commit; ");
        confirma.SQL().Add("End;      ");
        confirma.ExecSQL();
    }
}

} // namespace vorta::labels

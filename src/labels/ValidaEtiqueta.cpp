// The production checks a request asks for with validaTesteira: production order and lot, pieces, weights,
// dates, the order's state and yield set-up, and the raw material (traced, deboned or received) that must
// cover what the label claims.

#include "labels/ValidaEtiqueta.h"

#include "common/Parametros.h"
#include "common/ServerLookups.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

#include <cmath>
#include <initializer_list>

namespace vorta::labels {

namespace {

// Appends each string as its own line of the query's SQL text, in the order given. The multi-line
// statements below are built this way.
void Linhas(db::Query& query, std::initializer_list<const char*> linhas) {
    for (const char* linha : linhas)
        query.SQL().Add(linha);
}

// Turns a variant into text for messages and filters. An empty or null value gives an empty
// string; anything else is read as a double and formatted with FloatToStr.
std::string ComoTexto(const core::Variant& valor) {
    return valor.isEmptyOrNull() ? std::string() : core::FloatToStr(valor.toDouble());
}

// The traceable pieces left to a production order item: what entered the order, in pieces of the product,
// less what the product, its group and its composition already took out. Heads enter through deboning (the
// order's weighings on deboning lines, those of the raw materials of the product's group and the others
// alike) and through slaughter (the carcass weighings of the animals the order's company slaughtered on the
// programmed day: by the sales order's destination and the animal's classification, or once for every
// domestic destination when the item has no sales order).
constexpr const char* kSaldoRastreabilidade = R"(SELECT /*PRG #8214*/ S.QUANTIDADE_PC_SAIDA_PRODUTO,
       S.QUANTIDADE_PC_SAIDA_GRUPO,
       S.QUANTIDADE_PC_COMPOSICAO,
       S.QUANTIDADE_CABECA_ENTRADA,
       S.QUANTIDADE_CABECA_ENTRADA * S.FATOR QUANTIDADE_PC_ENTRADA_CONV,
       ROUND(S.QUANTIDADE_CABECA_ENTRADA * S.FATOR - (S.QUANTIDADE_PC_SAIDA_PRODUTO +
             S.QUANTIDADE_PC_SAIDA_GRUPO + S.QUANTIDADE_PC_COMPOSICAO), 2) QUANTIDADE_PC_RESTANTE
  FROM (SELECT I.FATOR_RASTREABILIDADE_DESOSSA FATOR,
               NVL((SELECT SUM(L.QUANTIDADE)
                      FROM VORTA_PCP.LOTE_ENTRADA L
                     WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                       AND L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0) QUANTIDADE_PC_SAIDA_PRODUTO,
               ROUND(I.FATOR_RASTREABILIDADE_DESOSSA *
                     NVL((SELECT SUM(CASE WHEN NVL(IL.FATOR_RASTREABILIDADE_DESOSSA, 1) = 0
                                          THEN L.QUANTIDADE
                                          ELSE L.QUANTIDADE / NVL(IL.FATOR_RASTREABILIDADE_DESOSSA, 1)
                                      END)
                            FROM VORTA_PCP.LOTE_ENTRADA L
                           INNER JOIN VORTA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
                            LEFT JOIN VORTA_PCP.ITEM_TABELA_PCP IL
                              ON IL.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
                           WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                             AND PL.ID_GRUPO = P.ID_GRUPO
                             AND PL.SEQUENCIAL_PRODUTO <> P.SEQUENCIAL_PRODUTO), 0), 2)
                 QUANTIDADE_PC_SAIDA_GRUPO,
               NVL(C.MAIOR_TOTAL, 0) +
               NVL((SELECT SUM(L.QUANTIDADE)
                      FROM VORTA_PCP.LOTE_ENTRADA L
                     INNER JOIN VORTA_PCP.FAMILIA_COMPOSICAO_PRODUTO FC
                        ON FC.SEQUENCIAL_PRODUTO_COMPOSICAO = L.SEQUENCIAL_PRODUTO
                     WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                       AND FC.ID_GRUPO = P.ID_GRUPO), 0) QUANTIDADE_PC_COMPOSICAO,
               (SELECT COUNT(1)
                  FROM VORTA_PEC.PESAGEM_DESOSSA PD
                 INNER JOIN VORTA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
                 INNER JOIN VORTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = OP.ID_LINHA_PRODUCAO
                 WHERE OP.ID_TABELA_PCP = I.ID_TABELA_PCP
                   AND LP.TIPO_PROCESSO = 'D') +
               CASE WHEN LT.TIPO_PROCESSO = 'M' AND I.ID_ORDEM_VENDA IS NOT NULL THEN
                 (SELECT COUNT(1)
                    FROM VORTA_PEC.CARCACA_PESAGEM CP
                   INNER JOIN VORTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
                   INNER JOIN VORTA_PEC.ORDEM_COMPRA_GADO OG
                      ON OG.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
                   INNER JOIN VORTA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = CP.ID_REGISTRO_ABATE
                   INNER JOIN VORTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
                   INNER JOIN VORTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE
                   WHERE TRUNC(OG.DATA_ABATE) = TRUNC(T.DATA_PROGRAMACAO)
                     AND OG.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                     AND ((DA.MODELO_RASTREABILIDADE = 'N' AND RA.RESULTADO_CLASSIFICACAO IN ('EX', 'NR'))
                       OR (DA.MODELO_RASTREABILIDADE IN ('S', 'B') AND RA.RESULTADO_CLASSIFICACAO = 'EX')))
               WHEN LT.TIPO_PROCESSO = 'M' THEN
                 (SELECT COUNT(1)
                    FROM VORTA_PEC.CARCACA_PESAGEM CP
                   INNER JOIN VORTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
                   INNER JOIN VORTA_PEC.ORDEM_COMPRA_GADO OG
                      ON OG.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
                   INNER JOIN VORTA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = CP.ID_REGISTRO_ABATE
                   CROSS JOIN VORTA_PEC.DESTINO_ABATE DA
                   WHERE TRUNC(OG.DATA_ABATE) = TRUNC(T.DATA_PROGRAMACAO)
                     AND OG.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                     AND DA.MERCADO_INTERNO = 1
                     AND DA.TIPO_DESTINO = 'D')
               ELSE 0
               END QUANTIDADE_CABECA_ENTRADA
          FROM VORTA_PCP.ITEM_TABELA_PCP I
         INNER JOIN VORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
         INNER JOIN VORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP
          LEFT JOIN VORTA_PCP.LINHA_PRODUCAO LT ON LT.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
          LEFT JOIN (SELECT G.SEQUENCIAL_PRODUTO, MAX(G.TOTAL) MAIOR_TOTAL
                       FROM (SELECT FC.SEQUENCIAL_PRODUTO, L.SEQUENCIAL_PRODUTO PRODUTO_LOTE,
                                    SUM(L.QUANTIDADE) TOTAL
                               FROM VORTA_PCP.FAMILIA_COMPOSICAO_PRODUTO FC
                              INNER JOIN VORTA_VEN.PRODUTO PC ON PC.ID_GRUPO = FC.ID_GRUPO_COMPOSICAO
                              INNER JOIN VORTA_PCP.LOTE_ENTRADA L
                                 ON L.SEQUENCIAL_PRODUTO = PC.SEQUENCIAL_PRODUTO
                              WHERE L.ID_TABELA_PCP = (SELECT IT.ID_TABELA_PCP
                                                         FROM VORTA_PCP.ITEM_TABELA_PCP IT
                                                        WHERE IT.ID_ITEM_TABELA_PCP = :ID_ITEM_TABELA_PCP)
                              GROUP BY FC.SEQUENCIAL_PRODUTO, L.SEQUENCIAL_PRODUTO) G
                      GROUP BY G.SEQUENCIAL_PRODUTO) C
            ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
         WHERE I.ID_ITEM_TABELA_PCP = :ID_ITEM_TABELA_PCP
           AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO) S)";

// The weight of deboning still open to raw-material returns, per production order of the programme: the
// deboned weight of the piece types the product takes back, less what was returned; the largest first.
constexpr const char* kSaldoRetorno = R"(SELECT /*PRG #8214*/ OP.ID_ORDEM_PRODUCAO,
       E.PESO_ENTRADA,
       E.PESO_ENTRADA - NVL((SELECT SUM(R.PESO_RETORNO)
                               FROM VORTA_PEC.ENTRADA_DESOSSA_RETORNO R
                              WHERE R.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO), 0) SALDO_RETORNO
  FROM VORTA_PCP.ORDEM_PRODUCAO OP
 INNER JOIN (SELECT O.ID_ORDEM_PRODUCAO,
                    NVL(SUM(PD.PESO), 0) PESO_ENTRADA
               FROM VORTA_PCP.ORDEM_PRODUCAO O
               LEFT JOIN VORTA_PEC.PESAGEM_DESOSSA PD
                 ON PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
                AND EXISTS (SELECT 1
                              FROM VORTA_VEN.PRODUTO PP
                             INNER JOIN VORTA_PCP.PARAMETROS_PRODUTO_RETORNO PR
                                ON PR.TIPO_PECA_RETORNO = PP.TIPO_PECA
                             INNER JOIN VORTA_PCP.PARAMETROS PA ON PA.ID_PARAMETROS = PR.ID_PARAMETROS
                             WHERE PP.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO
                               AND PR.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
                               AND PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA)
              WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP
              GROUP BY O.ID_ORDEM_PRODUCAO) E
    ON E.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
 ORDER BY 3 DESC)";

// The traced receiving item with the weights of its lots: received, and produced from it.
constexpr const char* kRastreioOrigem = R"(SELECT /*PRG# 8214*/ R.ID_RECEPCAO_PRODUTO ID_ORDEMRECEBIMENTO,
       I.ID_RECEPCAO_ITEM_RASTREADO,
       R.DATA_RECEPCAO,
       PR.CODIGO_UNIDADE_MEDIDA,
       PR.CODIGO_PRODUTO "Produto",
       PR.DESCRICAO "Descrição",
       I.SIF "SIF",
       I.TIPO_DOCUMENTO "Tipo Doc",
       I.DOCUMENTO "Documento",
       I.DATA_PRODUCAO "Data Produção",
       I.DATA_VALIDADE "Data Validade",
       I.LOTE "Lote",
       NVL(SUM(CASE WHEN L.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN L.PESO END), 0) RECEPCIONADO,
       NVL(SUM(CASE WHEN L.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND L.ID_TABELA_PCP IS NOT NULL
                     AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL THEN L.PESO END), 0) PRODUZIDO,
       NVL(SUM(CASE WHEN L.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL THEN L.PESO END), 0) -
       NVL(SUM(CASE WHEN L.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND L.ID_TABELA_PCP IS NOT NULL
                     AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL THEN L.PESO END), 0) SALDO
  FROM VORTA_PCP.RECEPCAO_ITEM_RASTREADO I,
       VORTA_VEN.RECEPCAO_PRODUTO R,
       VORTA_VEN.PRODUTO PR,
       VORTA_PCP.LOTE_ENTRADA L
 WHERE R.ID_RECEPCAO_PRODUTO = I.ID_RECEPCAO_PRODUTO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND L.ID_RASTREIO_ORIGEM = I.ID_RECEPCAO_ITEM_RASTREADO
   AND NVL(I.IGNORAR_RECEPCAO, 0) = 0
   AND I.ID_RECEPCAO_ITEM_RASTREADO = :ID_RECEPCAO_ITEM_RASTREADO
 GROUP BY I.ID_RECEPCAO_ITEM_RASTREADO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA,
          I.SIF, I.TIPO_DOCUMENTO, I.DOCUMENTO, I.DATA_PRODUCAO, I.DATA_VALIDADE, I.LOTE,
          R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO)";

// The order's state as the production control keeps it.
void AdicionaSituacaoOrdem(db::Query& query) {
    // One line of SQL that asks the production-control package for the order's state, bound to
    // :id_tabela_pcp. The result is cut to 30 characters and read from dual, so it always returns
    // exactly one row. The only caller compares it with "Iniciada".
    query.SQL().Add(
        "select /*PRG #8214*/ "
        "substr(vorta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:id_tabela_pcp),1,30) "
        "situacao FROM dual");
}

} // namespace

// Fills `rastreio` with the traced receiving item's weights for one traced-origin id. It opens its
// query on the "Data_Base" connection name with the session it is given. Errors are not caught
// here, so they reach the caller.
void CarregaRastreioOrigem(TRastreioOrigem& rastreio, double idRastreioOrigem, db::Session& sessao) {
    db::Query query("Data_Base", sessao);
    query.SQL().Add(kRastreioOrigem);
    // Forces DATA_RECEPCAO to be read as a date-time, so that AsDateTime below returns a full
    // date-time value.
    query.SetFieldType("DATA_RECEPCAO", db::FieldType::DateTime);
    query.ParamByName("ID_RECEPCAO_ITEM_RASTREADO").SetAsFloat(idRastreioOrigem);
    query.Open();
    // The struct is reset only after Open succeeds. A query that throws leaves the caller's struct
    // as it was. An empty result leaves it default-initialised: an empty unit of measure and zero
    // weights.
    rastreio = {};
    // The query joins the item to its lots as an inner join. An item with no lots, or one marked
    // to be ignored, therefore gives no row and returns here.
    if (query.IsEmpty())
        return;
    rastreio.idOrdemRecebimento = query.FieldByName("ID_ORDEMRECEBIMENTO").AsFloat();
    rastreio.idRastreioOrigem = query.FieldByName("ID_RECEPCAO_ITEM_RASTREADO").AsFloat();
    rastreio.dataRecebimento = query.FieldByName("DATA_RECEPCAO").AsDateTime();
    rastreio.unidadeMedida = query.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
    rastreio.pesoRecepcionado = query.FieldByName("RECEPCIONADO").AsFloat();
    rastreio.pesoProduzido = query.FieldByName("PRODUZIDO").AsFloat();
    // SALDO is the received weight less the weight produced from it. Produced lots are those with
    // a production order, no receiving item and no return item. For example, 500 kg received and
    // 420 kg produced give a balance of 80 kg.
    rastreio.saldoProduzir = query.FieldByName("SALDO").AsFloat();
}

// Runs the production checks on the job's copy of the request and leaves the verdict in
// `validouEtq`. Every refusal clears that flag through `recusa`, and almost every later check is
// guarded by it. So normally only the first failing check shows a message. The traceability check
// at the top and the return-balance check at the end are not guarded, so they run even after an
// earlier refusal.
void TGeraEtiquetaTesteira::ValidaEtiqueta() {
    const TEtiqueta& e = etiqueta;
    // Shared refusal: it clears the verdict and passes the text, a font size and the error-sound
    // flag to Mensagem. The sizes differ per message, from 12 to 35.
    const auto recusa = [this](std::string texto, int tamanho) {
        validouEtq = false;
        Mensagem(std::move(texto), tamanho, true);
    };
    // Each check gets a fresh query on the job's own database name and session, so no SQL text or
    // parameters carry over between checks.
    const auto consulta = [this]() { return db::Query(dataBaseNameThread, Sessao()); };

    // Server time is read once and reused for the production-date limit and the validity check.
    // Both therefore compare against the same instant.
    const core::TDateTime agora = common::DataHoraServidor(Sessao());

    // Traceable pieces against the raw material that entered the order.
    if (e.validaPcPrdRastreabilidade) {
        // Any exception in this check clears the verdict without showing a message.
        try {
            db::Query saldo = consulta();
            saldo.SQL().Add(kSaldoRastreabilidade);
            saldo.ParamByName("CODIGO_PRODUTO").SetAsString(e.codigoProduto);
            common::NumeroOuNulo(saldo.ParamByName("ID_ITEM_TABELA_PCP"), e.idItemTabelaPcp);
            saldo.Open();
            // Worked example: 10 heads entered with a factor of 2 give 20 pieces. Outputs of 15
            // (product), 2 (group) and 1 (composition) leave a remainder of 2. A request for 3
            // pieces is then refused, while a request for 2 passes because the test is strictly
            // less-than.
            const double restante = saldo.FieldByName("QUANTIDADE_PC_RESTANTE").AsFloat();
            const auto mensagem = [restante](std::int64_t quantidade) {
                return "Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (" +
                       std::to_string(quantidade) + ") ultrapassou a quantidade restante possível(" +
                       core::FloatToStr(restante) + ") em Relação a Matéria Prima que Entrou na Produção!";
            };
            bool avaliaPecas = true;
            // A return label is measured by its number of labels. If that already fails, the
            // pieces test is skipped, so the operator sees a single message.
            if (e.etiquetaRetornoMateriaPrima && restante < e.qtdEtiquetas) {
                recusa(mensagem(e.qtdEtiquetas), 18);
                avaliaPecas = false;
            }
            if (avaliaPecas && restante < e.qtdPC)
                recusa(mensagem(e.qtdPC), 18);
        } catch (const std::exception&) {
            validouEtq = false;
        }
    }

    // For a line whose origin is "T", only the factory-code check runs in this part. The basic
    // checks in the other branch are also skipped for screen operations "RE" and "RP".
    if (e.origemProcessoLinha == "T") {
        if (validouEtq && e.imprimeCodigoFabricaCodBar && e.codigoFabricaCodBar.empty())
            recusa("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha "
                   "código => " +
                       core::FloatToStr(static_cast<double>(e.idLinhaProducao)),
                   20);
    } else if (e.operacaoProcessoTela != "RE" && e.operacaoProcessoTela != "RP") {
        // Looks up one field in a table, using the same field as key and no extra filter. A query
        // error is turned into Null, so a failed lookup and a missing row are both reported as
        // "not informed".
        const auto consultaOuNulo = [this](const char* tabela, const char* campo,
                                           const core::Variant& chave) {
            try {
                return common::ConsultaCampo(tabela, campo, campo, "", chave, Sessao());
            } catch (const std::exception&) {
                return core::Variant::Null();
            }
        };
        // The lookups run only while the request is still valid. Otherwise an empty variant is
        // used, and the guarded checks below never read it.
        const core::Variant ordem =
            validouEtq ? consultaOuNulo("VORTA_PCP.TABELA_PCP", "ID_TABELA_PCP", e.idTabelaPcp)
                       : core::Variant();
        const core::Variant lote = validouEtq ? consultaOuNulo("VORTA_PCP.PARAMETRO_LOTE", "Numero_Lote",
                                                               core::Variant(e.numeroLote))
                                              : core::Variant();
        if (validouEtq && ordem.isEmptyOrNull())
            recusa("Ordem de Produção não informada!\rÉ necessário Informar!", 24);
        if (validouEtq && lote.isEmptyOrNull())
            recusa("Informe o Lote!", 35);
        if (validouEtq && core::Trim(e.codigoProduto).empty())
            recusa("Informe o Produto!", 35);
        // Only exactly zero pieces is refused here; other counts go on to the minimum and maximum
        // checks when those are enabled.
        if (validouEtq && e.qtdPC == 0)
            recusa("Informe a Quantidade de Peças!", 35);
        if (validouEtq && e.validaTara && e.tara < 0)
            recusa("Tara inválida, não pode ser negativa!", 30);
        if (validouEtq && e.validaPeso && e.pesoLiquido == 0)
            recusa("Peso inválido!\rPeso 0(zerado)!", 30);
        // Both bounds are strict comparisons, so a count equal to the minimum or the maximum
        // passes.
        if (validouEtq && e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
            recusa("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: " +
                       std::to_string(e.qtdPcMinima) + " )",
                   20);
        if (validouEtq && e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
            recusa("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: " +
                       std::to_string(e.qtdPcMaxima) + " )",
                   20);

        // The production order item: paused, concluded, or already produced by hand.
        if (validouEtq) {
            // An empty result gives state "" and quantity 0, and the item passes. State "P"
            // (paused) and "C" (concluded) are refused. So is any manual production already
            // recorded for this product and order.
            try {
                db::Query item = consulta();
                Linhas(item, {"select /*PRG #8214*/ i.situacao, i.quantidade_produzida",
                              "  from vorta_pcp.item_tabela_pcp i, vorta_ven.produto p",
                              " where i.sequencial_produto = p.sequencial_produto",
                              "   and i.id_item_tabela_pcp = :id_item_tabela_pcp",
                              "   and p.codigo_produto = :codigo_produto"});
                common::NumeroOuNulo(item.ParamByName("id_item_tabela_pcp"), e.idItemTabelaPcp);
                item.ParamByName("codigo_produto").SetAsString(e.codigoProduto);
                item.Open();
                const std::string situacao = item.IsEmpty() ? "" : item.FieldByName("situacao").AsString();
                const double produzida =
                    item.IsEmpty() ? 0 : item.FieldByName("quantidade_produzida").AsFloat();
                if (situacao == "P")
                    recusa("Item em Pausa!", 35);
                else if (situacao == "C")
                    recusa("Item já concluído!", 35);
                else if (produzida > 0)
                    recusa(
                        "Operação não permitida! Já existe lançamento de produção manual para este produto " +
                            e.codigoProduto + " e OP " + ComoTexto(e.idTabelaPcp) + " !",
                        18);
            } catch (const std::exception& erro) {
                // Unlike most checks, a database error here refuses the label and shows the
                // error's own text.
                recusa(erro.what(), 12);
            }
        }

        // A generic order closes its item once the production passes what was programmed.
        if (validouEtq && e.OrdemProducaoGenerica) {
            // The limit is the programmed quantity raised by the tolerance percentage. For
            // example, 100 programmed with 10% tolerance gives a limit of 110. Only an item in
            // state "A" with lots already produced reaches the comparison; any error skips the
            // check.
            try {
                db::Query generica = consulta();
                Linhas(generica,
                       {"select /*PRG #8214*/ COUNT(1) quantidade, SUM(l.peso) peso, i.situacao,",
                        "       i.quantidade_produzir + ((i.quantidade_produzir * nvl(i.tolerancia,0))/100) "
                        "quantidade_produzir",
                        "  from vorta_ven.produto p, vorta_pcp.lote_entrada l, vorta_pcp.item_tabela_pcp i",
                        " where l.id_tabela_pcp = i.id_tabela_pcp",
                        "   and l.sequencial_produto = p.sequencial_produto",
                        "   and i.sequencial_produto = p.sequencial_produto",
                        "   and l.id_tabela_pcp = :id_tabela_pcp",
                        "   and p.codigo_produto = :codigo_produto",
                        "   and l.id_item_tabela_pcp = :id_item_tabela_pcp",
                        "   and i.id_item_tabela_pcp = :id_item_tabela_pcp",
                        " group by i.situacao, i.quantidade_produzir, i.tolerancia"});
                common::NumeroOuNulo(generica.ParamByName("id_tabela_pcp"), e.idTabelaPcp);
                generica.ParamByName("codigo_produto").SetAsString(e.codigoProduto);
                common::NumeroOuNulo(generica.ParamByName("id_item_tabela_pcp"), e.idItemTabelaPcp);
                generica.Open();
                if (!generica.IsEmpty() && generica.FieldByName("situacao").AsString() == "A") {
                    double total = 0;
                    // For unit "U", the lot count plus this label (or plus the number of return
                    // labels) is compared with the limit. For other units, the weight sum plus
                    // this weight is used. Example: with a limit of 110 and 110 lots, the total is
                    // 111, which exceeds 110.
                    if (e.unidadeMedidaProduto == "U")
                        total = generica.FieldByName("quantidade").AsFloat() +
                                (e.etiquetaRetornoMateriaPrima ? e.qtdEtiquetas : 1);
                    else
                        total = generica.FieldByName("peso").AsFloat() +
                                (e.etiquetaRetornoMateriaPrima ? e.pesoRetornoMateriaPrima
                                                               : static_cast<double>(e.pesoLiquido));
                    // When the total passes the limit, the item is set to concluded at once. A
                    // normal label still goes ahead, and the next request is refused by the
                    // item-state check above as already concluded. A return label is refused here
                    // as well.
                    if (total > generica.FieldByName("quantidade_produzir").AsFloat()) {
                        db::Query conclui = consulta();
                        Linhas(conclui,
                               {" update /*PRG #8214*/ vorta_pcp.item_tabela_pcp ", "    set situacao = 'C' ",
                                "  where id_item_tabela_pcp = :id_item_tabela_pcp ",
                                "    and sequencial_produto = :sequencial_produto "});
                        common::NumeroOuNulo(conclui.ParamByName("id_item_tabela_pcp"), e.idItemTabelaPcp);
                        conclui.ParamByName("sequencial_produto").SetAsFloat(e.sequencialProduto);
                        conclui.ExecSQL();
                        if (e.etiquetaRetornoMateriaPrima)
                            recusa("Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!", 35);
                    }
                }
            } catch (const std::exception&) {
            }
        }

        // The description is looked up in the requested language. A lookup error is treated as a
        // missing description and refuses the label.
        if (validouEtq && e.validaIdiomaProduto) {
            core::Variant descricao;
            try {
                descricao = common::ConsultaCampo("VORTA_VEN.PRODUTO_PCP", "DESCRICAO", "SEQUENCIAL_PRODUTO",
                                                  "ID_IDIOMA = " + ComoTexto(e.idIdioma),
                                                  core::Variant(e.sequencialProduto), Sessao());
            } catch (const std::exception&) {
                descricao = core::Variant::Null();
            }
            if (descricao.isEmptyOrNull())
                recusa("Idioma não cadastrado para o produto selecionado!", 20);
        }

        // Both bounds are inclusive, so weights equal to the minimum or maximum pass. The message
        // shows both bounds with three decimals.
        if (validouEtq && e.validaPesoMinimoMaximo &&
            (e.pesoLiquido > e.pesoMaximo || e.pesoLiquido < e.pesoMinimo))
            recusa("Peso inválido!\rDeve estar entre " +
                       core::FormatFloat("0.000 Kg", static_cast<double>(e.pesoMinimo)) + " e " +
                       core::FormatFloat("0.000 Kg", static_cast<double>(e.pesoMaximo)),
                   23);
    }

    // The production date may lie only as far ahead as the stock's future days allow.
    if (validouEtq && e.validarDataValidade) {
        // The limit is today's date plus the whole number of future stock days. With 0 days, the
        // production date may be at most today; with 3, it may be up to three days ahead. Only the
        // date parts are compared. If no row is found or an error occurs, the check is skipped.
        try {
            db::Query dias = consulta();
            Linhas(dias,
                   {"select /*PRG #8214*/ NVL(dias_futuros_estoque,0) dias_futuros_estoque",
                    "  from vorta_ven.produto pr, vorta_mat.almoxarifado a, vorta_mat.parametro_materiais p",
                    " where p.codigo_empresa = a.codigo_empresa",
                    "   and a.codigo_almoxarifado = pr.codigo_almoxarifado",
                    "   and pr.codigo_produto = :codigo_produto"});
            dias.ParamByName("codigo_produto").SetAsString(e.codigoProduto);
            dias.Open();
            if (!dias.IsEmpty()) {
                const double d = std::trunc(dias.FieldByName("dias_futuros_estoque").AsFloat());
                const core::TDateTime limite(core::DateOf(agora).value + d);
                if (core::DateOf(e.dataProducao).value > limite.value)
                    recusa("Data de Produção(" + core::DateToStr(core::DateOf(e.dataProducao)) +
                               ") inválida!!" + "\r" +
                               "A maior data possível setada nos parâmetros de Materiais (parâmetro \"Dias "
                               "Futuro "
                               "Estoque\") é " +
                               core::DateToStr(limite) + "." + "\r" +
                               "Altere o parâmetro ou modifique a data de produção na Ordem de Produção.",
                           20);
            }
        } catch (const std::exception&) {
        }
    }

    // This compares full date-time values against the server time read above, not the date parts
    // alone as the previous check does.
    if (validouEtq && e.dataValidade.value < agora.value)
        recusa("Data de Validade(" + core::DateToStr(core::DateOf(e.dataValidade)) + ") inválida!!", 20);

    // Refuses unless the production-control state is exactly "Iniciada". Errors skip the check. It
    // may run twice for a return label on a deboning line with yield enabled; the second run
    // happens only if the first one passed.
    const auto ordemIniciada = [&] {
        try {
            db::Query situacao = consulta();
            AdicionaSituacaoOrdem(situacao);
            common::NumeroOuNulo(situacao.ParamByName("id_tabela_pcp"), e.idTabelaPcp);
            situacao.Open();
            if (situacao.FieldByName("situacao").AsString() != "Iniciada")
                recusa("Ordem de Produção não Iniciada pelo Controle de Produção!", 25);
        } catch (const std::exception&) {
        }
    };
    if (validouEtq && e.utilizaRendimento && e.origemProcessoLinha == "D" && e.operacaoProcessoTela != "RE")
        ordemIniciada();

    // With yield enabled on a deboning line and production flag 1, the product must lead through
    // its group, family and family raw material to a material that some product uses. No such
    // chain refuses the label.
    if (validouEtq && e.utilizaRendimento && e.origemProcessoLinha == "D" && e.producao == 1) {
        try {
            db::Query rendimento = consulta();
            Linhas(rendimento,
                   {"select /*PRG #8214*/ 1",
                    "  from vorta_ven.produto p, vorta_pcp.grupo g, vorta_pcp.familia f,",
                    "       vorta_pcp.familia_materia_prima mp, vorta_mat.material m,",
                    "       vorta_ven.produto pmp", " where p.sequencial_produto = :sequencial_produto",
                    "   and g.id_grupo = p.id_grupo", "   and f.id_familia = g.id_familia",
                    "   and mp.id_familia = f.id_familia", "   and m.codigo_material = mp.codigo_material",
                    "   and pmp.codigo_material = m.codigo_material"});
            rendimento.ParamByName("sequencial_produto").SetAsFloat(e.sequencialProduto);
            rendimento.Open();
            if (rendimento.IsEmpty())
                recusa("Rendimento ativado!!!\rProduto " + core::Trim(e.codigoProduto) +
                           " não possui \"parâmetro de rendimento\" cadastrado." + "\r" +
                           "Processo abortado!",
                       25);
        } catch (const std::exception&) {
        }
    }

    // The traced receiving must still hold the weight the label takes; a failure here ends the job.
    if (validouEtq && !e.idRastreioOrigem.isEmptyOrNull()) {
        // Any error loading the traced origin is not caught here and leaves this method.
        TRastreioOrigem rastreio;
        CarregaRastreioOrigem(rastreio, e.idRastreioOrigem.toDouble(), Sessao());
        // Applies only when the received unit is "KG", in any letter case. An empty result leaves
        // the unit empty, so nothing is refused. A return label is short when the balance is below
        // its return weight; other labels are short when their net weight is above the balance.
        // Equal values pass either way.
        const bool curto =
            core::UpperCase(rastreio.unidadeMedida) == "KG" &&
            (e.etiquetaRetornoMateriaPrima ? rastreio.saldoProduzir < e.pesoRetornoMateriaPrima
                                           : static_cast<double>(e.pesoLiquido) > rastreio.saldoProduzir);
        if (curto)
            recusa("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: " +
                       core::FormatFloat("#####0.00", rastreio.pesoRecepcionado) +
                       " Kg, Quantidade Produzida " + core::FormatFloat("#####0.00", rastreio.pesoProduzido) +
                       " Kg. Ordem de Recebimento " + core::FloatToStr(rastreio.idOrdemRecebimento) + " de " +
                       core::DateToStr(core::DateOf(rastreio.dataRecebimento)) +
                       " ID. Rastreio: " + ComoTexto(e.idRastreioOrigem),
                   18);
    }

    // A return label also needs the order to have been started, whatever its line origin.
    if (validouEtq && e.etiquetaRetornoMateriaPrima)
        ordemIniciada();

    // A return label may take back only what deboning put in; checked even after a failure.
    if (e.etiquetaRetornoMateriaPrima) {
        // Only the first row is read: the order with the largest open balance, from the descending
        // sort on the third column.
        try {
            db::Query retorno = consulta();
            retorno.SQL().Add(kSaldoRetorno);
            common::NumeroOuNulo(retorno.ParamByName("ID_TABELA_PCP"), e.idTabelaPcp);
            retorno.ParamByName("SEQUENCIAL_PRODUTO").SetAsFloat(e.sequencialProduto);
            retorno.Open();
            if (!retorno.IsEmpty()) {
                const double saldo = retorno.FieldByName("SALDO_RETORNO").AsFloat();
                // Example: a balance of 40 kg against a return of 45 kg fails, and the message
                // asks for at least 5.000 kg. An empty result or an error skips the check.
                if (saldo - e.pesoRetornoMateriaPrima < 0)
                    recusa("Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é "
                           "necessário que exista ao menos " +
                               core::FormatFloat("#,##0.000", e.pesoRetornoMateriaPrima - saldo) +
                               "Kg lançados na Entrada da Produção !",
                           25);
            }
        } catch (const std::exception&) {
        }
    }
}

} // namespace vorta::labels

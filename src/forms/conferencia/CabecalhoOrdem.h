#pragma once

#include "platform/db/Query.h"

#include <QString>
#include <string_view>

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vorta::forms::conferencia {

// What the check screens and the label screen share of an order's header: its statement's columns and the
// read-only texts that show them.

// The opening of the header statement of the check and label screens: SELECT and the order's columns from
// CODIGO_EMPRESA to FORNECEDOR (ORDEM_COMPRA OC, its FORNECEDOR F and its EMPRESA E), each followed by a
// comma.
inline constexpr std::string_view kColunasCabecalhoOrdem =
    "SELECT OC.CODIGO_EMPRESA,\n"
    "       E.RAZAO_SOCIAL,\n"
    "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL EMPRESA_DESTINO,\n"
    "       OC.ANO_ORDEM_COMPRA,\n"
    "       OC.NUMERO_ORDEM_COMPRA,\n"
    "       OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA DOCUMENTO_OC,\n"
    "       OC.DATA_EMISSAO,\n"
    "       OC.CODIGO_FORNECEDOR,\n"
    "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
    "       OC.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,\n";

// The order of a header statement on its own: from VORTA_MAT.ORDEM_COMPRA OC with its FORNECEDOR F, its
// EMPRESA E and (outer) its LOCAL_ENTREGA LE, the order :NUMERO_ORDEM_COMPRA / :ANO_ORDEM_COMPRA. Begins with
// "  FROM", one clause or condition a line, without a line end after the last.
inline constexpr std::string_view kOrdemCabecalho =
    "  FROM VORTA_MAT.ORDEM_COMPRA OC\n"
    " INNER JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
    " INNER JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA\n"
    "  LEFT JOIN VORTA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = OC.SEQUENCIAL_LOCAL_ENTREGA\n"
    " WHERE OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    "   AND OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA";

// The purchase check's columns of a header statement, from NUMERO_NOTA_ENTRADA to DATA_FECHAMENTO of the
// check CFOC, then the order's REDESPACHO; one a line, without a comma or a line end after the last.
inline constexpr std::string_view kColunasConferencia = "       CFOC.NUMERO_NOTA_ENTRADA,\n"
                                                        "       CFOC.ID_CONFERENCIA_FISICA_OC,\n"
                                                        "       CFOC.SERIE,\n"
                                                        "       CFOC.SEQUENCIAL_NOTA_ENTRADA,\n"
                                                        "       CFOC.USUARIO_FECHAMENTO,\n"
                                                        "       CFOC.DATA_FECHAMENTO,\n"
                                                        "       OC.REDESPACHO";

// The order with its purchase checks, for a header statement: from VORTA_MAT.ORDEM_COMPRA OC with
// VORTA_MAT.CONFERENCIA_FISICA_OC CFOC, the order's FORNECEDOR F and its EMPRESA E. Begins with "  FROM", one
// clause a line, each ended by a line end.
inline constexpr std::string_view kOrdemConferencia =
    "  FROM VORTA_MAT.ORDEM_COMPRA OC\n"
    " INNER JOIN VORTA_MAT.CONFERENCIA_FISICA_OC CFOC\n"
    "    ON CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
    "   AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
    " INNER JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
    " INNER JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA\n";

// Which purchase check a screen works on, as the conditions of a statement over the order
// VORTA_MAT.ORDEM_COMPRA OC joined with its checks VORTA_MAT.CONFERENCIA_FISICA_OC CFOC: the check
// :ID_CONFERENCIA_FISICA_OC, or when that is null or 0 the check not noted under key 1 of the scratch key
// table; of the order :NUMERO_ORDEM_COMPRA / :ANO_ORDEM_COMPRA, approved, a purchase or a redispatch accepted
// or concluded. Begins with " WHERE", one condition a line, without a line end after the last.
inline constexpr std::string_view kCondicoesConferencia =
    " WHERE ((NVL(:ID_CONFERENCIA_FISICA_OC, 0) = 0\n"
    "         AND NOT EXISTS (SELECT 1\n"
    "                           FROM VORTA.CLAUSULA_IN CI\n"
    "                          WHERE CI.CHAVE = 1\n"
    "                            AND CI.NUMERO = CFOC.ID_CONFERENCIA_FISICA_OC))\n"
    "        OR CFOC.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC)\n"
    "   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO IN ('A', 'C')))\n"
    "   AND OC.APROVADO = 'S'\n"
    "   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    "   AND OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA";

// Sets a statement's parameters ANO_ORDEM_COMPRA and NUMERO_ORDEM_COMPRA (floating point) to an order's key.
void DefineChaveOrdem(db::Query& query, double ano, double numero);

// A field's value as the screen shows it: dates in the short date format, NULL as "".
QString TextoCampo(db::Query& query, std::string_view campo);

// A read-only text of the header, named `nome`, put in `layout` under the caption at row `linha` (at the end
// when -1).
QLineEdit* TextoSomenteLeitura(QWidget* pai, QFormLayout* layout, const QString& nome, const QString& rotulo,
                               int linha = -1);

// The header of an order as the screens that show one name its controls: the read-only texts "Destino",
// "Emissão" and "Previsão de Entrega", and the group "   Ordem Compra   " with "Documento" and "Situação".
// A screen derives from it beside its form, creates the controls with CriaCabecalhoOrdem and places them.
class CabecalhoOrdem {
public:
    QLineEdit* Edt_EmpresaDestino = nullptr;
    QLineEdit* Edt_DataEmissao = nullptr;
    QLineEdit* Edt_PrevisaoEntrega = nullptr;
    QGroupBox* GroupBox_OrdemCompra = nullptr;
    QLineEdit* Edt_DocumentoOC = nullptr;

protected:
    // Creates the controls as children of `pai`: the three texts in `campos`, the group with its two, and
    // returns the situation's text, named `nomeSituacao`. The screen places `campos` and GroupBox_OrdemCompra
    // and may add rows of its own to `campos`.
    QLineEdit* CriaCabecalhoOrdem(QWidget* pai, QFormLayout* campos, const QString& nomeSituacao);
    // Shows the header query's EMPRESA_DESTINO, DATA_EMISSAO, PREVISAO_ENTREGA, DOCUMENTO_OC and the
    // situation's field.
    void MostraCabecalhoOrdem(db::Query& query, std::string_view campoSituacao);

private:
    QLineEdit* situacao_ = nullptr;
};

} // namespace vorta::forms::conferencia

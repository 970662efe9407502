#pragma once

#include "platform/db/Query.h"
#include "platform/ui/grid/DataGrid.h"

#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace vorta::forms::conferencia {

// What the two check screens share: the items grid with its counted-quantity column, the saving of the
// typed quantities, and the read-only texts of the header.

// Position of "Quantidade Conferida" among the items grid's columns.
inline constexpr int kColunaQuantidade = 3;

// "Material", "Nome", "Unidade" (neither editable nor focusable) and "Quantidade Conferida", numbers with
// 4 decimals shown with `formatoQuantidade`. A negative quantity is refused with a warning and stays in the
// cell's editor to be corrected.
void DefineColunasItens(ui::DataGrid& grid, std::string formatoQuantidade);

// The counted-quantity column editable with the tooltip background, or read-only in grey RGB(212, 208, 200).
void DefineColunaQuantidade(ui::DataGrid& grid, bool editavel);

// An items query whose counted quantities the clerk types: its statement, QUANTIDADE_CONFERIDA read as a
// number, and the typed values kept in the query until `atualiza` (running `update`) writes them.
void DefineConsultaItens(db::Query& itens, db::UpdateSQL& atualiza, const char* select, const char* update);

// Saves the items' cached quantities: posts the current item and runs the update statement of every
// changed item, in a transaction started here when the connection has none, and commits. When there is
// something to write, `trava` runs first inside the transaction: it locks the check's record and raises when
// its state is no longer the one the screen read. On failure the transaction is rolled back, the items are
// put back into edit mode with every typed value kept, and the failure goes on; on success the cache is
// emptied.
void GravaItens(db::Query& itens, const std::function<void()>& trava);

// The closing's parameters of a statement that puts a check in the state `situacao`: USUARIO_FECHAMENTO and
// DATA_FECHAMENTO get the database user and the server's date when it closes ('F'), null otherwise.
void DefineFechamento(db::Query& query, std::string_view situacao);

// True when the items hold typed quantities not yet written to the database.
bool ItensAlterados(const db::Query& itens);

// A field's value as the screen shows it: dates in the short date format, NULL as "".
QString TextoCampo(db::Query& query, std::string_view campo);

// A read-only text of the header, named `nome`, added to `layout` under the caption.
QLineEdit* TextoSomenteLeitura(QWidget* pai, QFormLayout* layout, const QString& nome, const QString& rotulo);

// The opening of the header statement of the check screens: SELECT and the order's columns from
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

// The header of an order that the check screens show: "Destino", "Fornecedor", "Emissão" and "Previsão de
// Entrega" in `campos`, and the group "   Ordem Compra   " with "Documento" and "Situação".
struct CabecalhoOrdem {
    QFormLayout* campos;
    QLineEdit* empresaDestino;
    QLineEdit* fornecedor;
    QLineEdit* dataEmissao;
    QLineEdit* previsaoEntrega;
    QGroupBox* ordemCompra;
    QLineEdit* documentoOC;
    QLineEdit* situacao;
};
// The situation's text is named `nomeSituacao`; the caller places `campos` and `ordemCompra`.
CabecalhoOrdem CriaCabecalhoOrdem(QWidget* pai, const QString& nomeSituacao);
// Shows the header query's EMPRESA_DESTINO, FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, DOCUMENTO_OC and the
// situation's field.
void MostraCabecalhoOrdem(const CabecalhoOrdem& cabecalho, db::Query& query, std::string_view campoSituacao);

// Which purchase check a screen works on, as the conditions of a statement over the order
// VORTA_MAT.ORDEM_COMPRA OC joined with its checks VORTA_MAT.CONFERENCIA_FISICA_OC CFOC: the check
// :ID_CONFERENCIA_FISICA_OC, or when that is null or 0 the check not noted under key 1 of the scratch key
// table; of the order :NUMERO_ORDEM_COMPRA / :ANO_ORDEM_COMPRA, approved, a purchase or a redispatch accepted
// or concluded. Begins with " WHERE", one condition a line, without a line end after the last.
extern const char* const kCondicoesConferencia;

} // namespace vorta::forms::conferencia

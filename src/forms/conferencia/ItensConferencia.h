#pragma once

#include "platform/db/Query.h"
#include "platform/ui/grid/DataGrid.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class QFrame;
class QWidget;

namespace vorta::forms::conferencia {

// What the two check screens share: the items grid with its counted-quantity column and the saving of the
// typed quantities.

// Position of "Quantidade Conferida" among the items grid's columns.
inline constexpr int kColunaQuantidade = 3;

// The items grid of a check screen, children of `pai`: View_ItensOrdemCompra over `itens` in its frame
// Grid_ItensOrdemCompra (returned as frame and grid), for the screen to place. Its columns are "Material",
// "Nome", "Unidade" (neither editable nor focusable) and "Quantidade Conferida", numbers with 4 decimals
// shown with `formatoQuantidade`, fitted to the width. A negative quantity is refused with a warning and
// stays in the cell's editor to be corrected.
std::pair<QFrame*, ui::DataGrid*> CriaGradeItens(QWidget* pai, db::Query& itens,
                                                 std::string formatoQuantidade);

// The counted-quantity column editable with the tooltip background, or read-only in grey RGB(212, 208, 200).
void DefineColunaQuantidade(ui::DataGrid& grid, bool editavel);

// An items query whose counted quantities the clerk types: its statement, QUANTIDADE_CONFERIDA read as a
// number, and the typed values kept in the query until `atualiza` (running `update`) writes them.
void DefineConsultaItens(db::Query& itens, db::UpdateSQL& atualiza, const char* select, const char* update);

// Saves the cached quantities of the grid's items: posts the current item and runs the update statement of
// every changed item, in a transaction started here when the connection has none, and commits. When there
// is something to write, `trava` runs first inside the transaction: it locks the check's record and raises
// when its state is no longer the one the screen read. On failure the transaction is rolled back, the items
// are put back into edit mode with every typed value kept, and the failure goes on; on success the cache is
// emptied. Either way the grid shows the current item as it now is.
void GravaItens(ui::DataGrid& grade, const std::function<void()>& trava);

// The closing's parameters of a statement that puts a check in the state `situacao`: USUARIO_FECHAMENTO and
// DATA_FECHAMENTO get the database user and the server's date when it closes ('F'), null otherwise.
void DefineFechamento(db::Query& query, std::string_view situacao);

// True when the items hold typed quantities not yet written to the database.
bool ItensAlterados(const db::Query& itens);

} // namespace vorta::forms::conferencia

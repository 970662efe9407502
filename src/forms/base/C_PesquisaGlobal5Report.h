#pragma once

#include "forms/base/PesquisaDialogo.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QToolButton;

namespace vorta::forms {

// One lookup of TF_PesquisaGlobal5Report, filled by the caller before each Open.
struct TParametrosPesquisa {
    // The caller's statement. With multiple selection it starts with a column SEL holding 0 or 1; a column
    // holding the active flag (1 active, 0 inactive) is expected as its last column.
    std::string Sql;
    // Position, from 1, of the returned column among the caller's columns.
    core::Variant ResultField = core::Variant(1);
    // Positions, from 1, of the column and the operator preselected for the search.
    core::Variant DefaultField = core::Variant(2);
    core::Variant DefaultOperator = core::Variant(3);
    // The column of the active flag; empty: a column named ATIVO when the statement names one.
    std::string nomeCampoAtivo;
    // Kept for the caller; the dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    // The user may tick several rows.
    bool utilizaMultiplasSelecao = false;
};

// The lookup dialog for report filters: like TF_PesquisaGlobal5 it wraps the caller's statement and lets the
// user search it by a column and an operator, but it can let the user tick several rows and return all of
// them, and restrict the list to active or inactive records (Ativos, Inativos).
class TF_PesquisaGlobal5Report : public TF_PesquisaPorColuna {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    // Lists the lookup of parametrosPesquisa and shows the dialog modally. Returns the texts of the chosen
    // rows' column at ResultField; nothing when the user cancels or when the lookup fails (silently). The
    // parameters are reset to their defaults in every case.
    std::optional<std::vector<std::string>> Open();

    // The search: refused with a message when the active filter has neither box ticked; a single row found
    // is confirmed at once, as B_OK would.
    void B_LocalizaClick();
    // Tick, clear or invert SEL in every row, keeping the current row.
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    // A double click on a row: with multiple selection the row is ticked first; then the dialog confirms.
    void cxGrid1DBTableView1DblClick();

    TParametrosPesquisa parametrosPesquisa;

    QToolButton* B_Localiza;
    QWidget* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QWidget* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;

protected:
    void Pesquisa() override;
    void FormShow() override;
    void GradeDblClick() override;
    void QueryAfterOpen() override;

private:
    void Localiza(bool confirmaLinhaUnica);
    // The grid's columns for the open query: the tick column (with multiple selection), the caller's
    // columns, and the hidden active flag. Refuses a statement with more columns than the grid holds.
    void DefineColunas();
    void MarcaLinhas(int (*marca)(const db::Field& sel));
    std::vector<std::string> Escolhidos(int campoResultado);

    db::UpdateSQL semGravacao_;
    std::string sql_;
    bool multipla_ = false;
    // The active flag's field as the result names it; empty when there is no active filter.
    std::string campoAtivo_;
    bool colunasProntas_ = false;
};

} // namespace vorta::forms

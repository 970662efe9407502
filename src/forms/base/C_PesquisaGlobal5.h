#pragma once

#include "forms/base/PesquisaDialogo.h"
#include "platform/core/Variant.h"

#include <string_view>

class QToolButton;

namespace vorta::forms {

// The fifth generation of the suite's lookup dialog: like TF_PesquisaGlobal2, with the operators in another
// order (Iniciado first), an optional sort column given by the caller, a hidden ROWID column, and a search
// that finds exactly one row confirming that row at once.
class TF_PesquisaGlobal5 : public TF_PesquisaPorColuna {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Lists the statement, sorted on OrderField when it is not empty, and shows the dialog modally: the
    // chosen row's column at ResultField (from 1; a ROWID column counts), Null when cancelled.
    // DefaultField (ROWID counts) and DefaultOperator are positions, from 1, in the column and operator
    // lists. A failure to open the statement leaves here as the exception.
    core::Variant Open(std::string_view sql, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style, std::string_view OrderField);

    // The search; a single row found is confirmed at once, as B_OK would.
    void B_LocalizaClick();

    QToolButton* B_Localiza;

protected:
    void Pesquisa() override;
    void FormShow() override;
    void QueryAfterOpen() override;
};

} // namespace vorta::forms

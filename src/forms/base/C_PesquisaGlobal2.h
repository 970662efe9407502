#pragma once

#include "forms/base/PesquisaDialogo.h"
#include "platform/core/Variant.h"

#include <string_view>

class QToolButton;

namespace vorta::forms {

// The second generation of the suite's lookup dialog: it wraps the caller's statement and lets the user
// narrow it by one of the result's columns, an operator (Contendo first) and a case choice, and sort it by
// a click on a column title.
class TF_PesquisaGlobal2 : public TF_PesquisaPorColuna {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // Lists the statement and shows the dialog modally: the chosen row's column at ResultField (from 1),
    // Null when cancelled. DefaultField and DefaultOperator are positions, from 1, in the column and
    // operator lists. A failure to open the statement leaves here as the exception.
    core::Variant Open(std::string_view sql, int ResultField, int DefaultField, int DefaultOperator,
                       pgStyle Style);

    // The search: the condition of the chosen column, operator and case on the typed text.
    void B_PesquisaClick();

    QToolButton* B_Pesquisa;

protected:
    void Pesquisa() override;
    void FormShow() override;
};

} // namespace vorta::forms

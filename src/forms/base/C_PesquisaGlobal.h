#pragma once

#include "forms/base/PesquisaDialogo.h"
#include "platform/core/Variant.h"

#include <vector>

class QPushButton;
class QRadioButton;

namespace vorta::ui {
class DataGrid;
}

namespace vorta::forms {

// The first generation of the suite's lookup dialog: the caller sets the whole statement of Query, the
// position of the column to return and whether the user searches; the search goes through the caller's own
// text parameter WordSearch.
//
//   F_PesquisaGlobal->Query.SQL().Add("SELECT CODIGO, NOME FROM CIDADE WHERE UPPER(NOME) LIKE :WordSearch");
//   F_PesquisaGlobal->ResultField = 1;
//   F_PesquisaGlobal->WordSearch = true;
//   core::Variant codigo = F_PesquisaGlobal->Open();
class TF_PesquisaGlobal : public TF_PesquisaDialogo {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // Shows the dialog modally: the chosen row's column at ResultField, Null when cancelled. Every column of
    // the chosen row goes to Results. Query is closed afterwards.
    core::Variant Open();
    // A column, from 1, of the row chosen in the last confirmed Open.
    core::Variant GetResults(int posicao) const;

    // The search: the typed text in upper case as the database writes it, without blanks at both ends,
    // bound to WordSearch with the wildcard of the chosen mode; Query runs again.
    void B_PesquisaClick();
    // A click on a column title: OrdenaConsultaPorColuna.
    void DBGrid1TitleClick(int coluna);

    int ResultField = 1;
    bool WordSearch = false;
    std::vector<core::Variant> Results;

    QWidget* Panel_Pesquisa;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QPushButton* B_Pesquisa;

protected:
    void Pesquisa() override;
    void FormShow() override;

private:
    void DefineWordSearch();
};

// Sorts the grid's query on the clicked column, as a user expects of a title: ascending first, then
// alternating with descending on the same column. The query's "where" condition and parameter values are
// kept. When the sorted statement fails, shows "Erro no filtro!" and runs the statement as it was.
void OrdenaConsultaPorColuna(ui::DataGrid& grade, int coluna);

} // namespace vorta::forms

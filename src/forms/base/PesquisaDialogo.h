#pragma once

#include "forms/base/C_Global_Form5.h"
#include "forms/base/PesquisaConsulta.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"

#include <QString>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QShowEvent;
class QToolButton;

namespace vorta::ui {
class DataGrid;
}

namespace vorta::forms {

// Style of a lookup dialog: a list only, or a list with the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// What the suite's lookup dialogs share: the statement in Query on Data_Base, shown in a read-only grid; the
// tool bar with B_OK, B_Cancela and an invisible B_Tabela; the search edit Word_Search; and the keys: F3
// searches (Pesquisar1), Enter in the search edit searches and moves the focus to the grid, Enter in the grid
// and a double click on a row confirm (OK1, both through B_OK), Esc cancels (Cancela1, through B_Cancela).
class TF_PesquisaDialogo : public TF_Global_Form5 {
    Q_OBJECT

public:
    // Closes with the modal result OK.
    void B_OKClick();
    // Closes with the modal result Cancel.
    void B_CancelaClick();

    db::Query Query;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Tabela;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    // Enter in Word_Search (Pesquisar2 or Localizar1, as each dialog names it).
    QAction* PesquisaEnter;
    QLineEdit* Word_Search;

    ui::DataGrid& Grade() const { return *grade_; }

protected:
    // `nomeGrade` names the grid, `nomeAcaoEnter` the action of Enter in the search edit.
    TF_PesquisaDialogo(const QString& nome, const QString& titulo, const QString& nomeGrade,
                       const QString& nomeAcaoEnter, QWidget* parent);

    // The dialog's search.
    virtual void Pesquisa() = 0;
    // Runs each time the dialog is shown.
    virtual void FormShow() {}
    // A double click on a row of the grid.
    virtual void GradeDblClick();

    // Runs each time Query opens; the grid shows what it read.
    virtual void QueryAfterOpen();
    // Opens Query; when it fails, the grid is emptied and the failure goes on.
    void AbreConsulta();
    // Puts a panel between the tool bar and the grid.
    void AdicionaPainel(QWidget* painel);
    // Shows modally. A failure of FormShow closes the dialog and leaves here as the exception.
    int MostraModal();
    // The grid reads the query again; its columns are made anew when the query's fields changed. Columns
    // of fields named in `ocultos` (compared in upper case) are hidden.
    void AtualizaGrade(std::span<const std::string_view> ocultos = {});
    // Closes the query and empties the grid.
    void FechaConsulta();
    // The column at `posicao` (from 1) of the query's current row; Null without a row or such a column.
    core::Variant ValorDaLinha(int posicao);

    // Closes the query and empties the grid when it goes out of scope, also on failure.
    class ConsultaAberta {
    public:
        explicit ConsultaAberta(TF_PesquisaDialogo& dialogo) : dialogo_(dialogo) {}
        ~ConsultaAberta() { dialogo_.FechaConsulta(); }
        ConsultaAberta(const ConsultaAberta&) = delete;
        ConsultaAberta& operator=(const ConsultaAberta&) = delete;

    private:
        TF_PesquisaDialogo& dialogo_;
    };

    void showEvent(QShowEvent* event) override;

private:
    ui::DataGrid* grade_;
    std::exception_ptr falhaAoMostrar_;
};

// The search panel of the dialogs that wrap the caller's statement (TF_PesquisaGlobal2, TF_PesquisaGlobal5,
// TF_PesquisaGlobal5Report): the column ComboBox1 (the result's field names), the operator ComboBox2, the
// text Word_Search and the case choice; and the search button of the tool bar.
class TF_PesquisaPorColuna : public TF_PesquisaDialogo {
    Q_OBJECT

public:
    QWidget* Panel_Pesquisa;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

protected:
    TF_PesquisaPorColuna(const QString& nome, const QString& nomeGrade,
                         std::span<const OperadorPesquisa> operadores, QWidget* parent);

    // The search button on the tool bar, after B_Cancela.
    QToolButton* CriaBotaoPesquisa(const QString& nome, const QString& caption, const QString& hint);
    // B_Localiza, enabled only while the search edit holds text.
    QToolButton* CriaBotaoLocaliza();

    ModoPesquisa Modo() const;
    // The condition of the chosen column, operator, case and typed text.
    CondicaoPesquisa Condicao() const;
    // Fills ComboBox1 with the field names of the open query.
    void PreencheColunas();
    // Selects the positions, from 1, of the caller's default column and operator.
    void SelecionaPadroes(int campo, int operador);
    // Removes the ComboBox1 entry equal, in upper case, to the name.
    void RemoveColuna(std::string_view nome);
    // Shows or hides the search panel and its button, and enables F3 with them.
    void MostraPesquisa(bool mostrar);

    // Lists the statement of these lines, prepares the search panel of the style (ComboBox1 without the
    // column `semColuna`, removed after the defaults are selected) and shows the dialog modally: the chosen
    // row's column at `campoResultado` (from 1), Null when cancelled. Query is closed afterwards.
    core::Variant Lista(const std::vector<std::string>& linhas, int campoResultado, int campoPadrao,
                        int operadorPadrao, pgStyle estilo, std::string_view semColuna = {});

    // The condition replaces the previous one and the query opens, with the hourglass cursor.
    void AplicaPesquisa();
    // A click on a column title: the list sorted ascending on that column.
    void DBGrid1TitleClick(int coluna);

    QToolButton* botaoPesquisa_ = nullptr;
    // The search panel is on: the focus goes to the search edit when the dialog shows.
    bool painelLigado_ = false;

private:
    std::span<const OperadorPesquisa> operadores_;
};

} // namespace vorta::forms

#include "forms/base/C_PesquisaGlobal5.h"

#include "platform/core/Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/DataGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <array>

namespace vorta::forms {

namespace {

constexpr std::string_view kRowid = "ROWID";

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaPorColuna(QStringLiteral("F_PesquisaGlobal5"), QStringLiteral("DBGrid1"),
                           OperadoresPesquisaGlobal5(), parent) {
    B_Localiza = CriaBotaoLocaliza();
    ui::Connect(Grade().horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int coluna) { DBGrid1TitleClick(coluna); });
}

core::Variant TF_PesquisaGlobal5::Open(std::string_view sql, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style, std::string_view OrderField) {
    std::vector<std::string> linhas = EnvolveConsulta("SELECT * FROM (", sql, ")");
    if (const std::string ordem = core::Trim(OrderField); !ordem.empty()) {
        linhas.push_back("ORDER BY " + IdentificadorSql(ordem));
    }
    return Lista(linhas, ResultField, DefaultField, DefaultOperator, Style, kRowid);
}

void TF_PesquisaGlobal5::FormShow() {
    if (painelLigado_) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        Grade().setFocus();
    }
}

void TF_PesquisaGlobal5::Pesquisa() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    AplicaPesquisa();
    if (Query.RecordCount() == 1) {
        B_OK->click();
    } else if (Query.RecordCount() > 1) {
        Grade().Model().SetCurrentRow(0);
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    const std::array ocultos{kRowid};
    AtualizaGrade(ocultos);
}

} // namespace vorta::forms

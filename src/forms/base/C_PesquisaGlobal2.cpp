#include "forms/base/C_PesquisaGlobal2.h"

#include "platform/ui/Guard.h"
#include "platform/ui/grid/DataGrid.h"

#include <QHeaderView>
#include <QLineEdit>

namespace vorta::forms {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaPorColuna(QStringLiteral("F_PesquisaGlobal2"), QStringLiteral("DBGrid1"),
                           OperadoresPesquisaGlobal2(), parent) {
    B_Pesquisa = CriaBotaoPesquisa(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString());
    ui::Connect(Grade().horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int coluna) { DBGrid1TitleClick(coluna); });
}

core::Variant TF_PesquisaGlobal2::Open(std::string_view sql, int ResultField, int DefaultField,
                                       int DefaultOperator, pgStyle Style) {
    return Lista(EnvolveConsulta("SELECT * FROM (", sql, ")"), ResultField, DefaultField, DefaultOperator,
                 Style);
}

void TF_PesquisaGlobal2::FormShow() {
    if (painelLigado_) {
        Word_Search->setFocus();
    }
}

void TF_PesquisaGlobal2::Pesquisa() {
    B_PesquisaClick();
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    AplicaPesquisa();
}

} // namespace vorta::forms

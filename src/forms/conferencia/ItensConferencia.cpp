#include "forms/conferencia/ItensConferencia.h"

#include "platform/core/DateTimeFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QColor>
#include <QFormLayout>
#include <QLineEdit>
#include <QPalette>
#include <QToolTip>
#include <utility>

namespace vorta::forms::conferencia {

void DefineColunasItens(ui::DataGrid& grid, std::string formatoQuantidade) {
    std::vector<ui::GridColumn> colunas(4);
    colunas[0] = {.fieldName = "CODIGO_MATERIAL", .caption = QStringLiteral("Material"), .width = 80};
    colunas[1] = {.fieldName = "MATERIAL", .caption = QStringLiteral("Nome"), .width = 360};
    colunas[2] = {.fieldName = "CODIGO_UNIDADE_MEDIDA", .caption = QStringLiteral("Unidade"), .width = 70};
    for (int c = 0; c < kColunaQuantidade; ++c) {
        colunas[static_cast<std::size_t>(c)].focusable = false;
    }
    colunas[kColunaQuantidade] = {.fieldName = "QUANTIDADE_CONFERIDA",
                                  .caption = QStringLiteral("Quantidade Conferida"),
                                  .width = 140,
                                  .displayFormat = std::move(formatoQuantidade),
                                  .readOnly = false,
                                  .editDecimals = 4};
    grid.SetColumns(std::move(colunas));
    grid.SetColumnAutoWidth(true);
    grid.Model().OnEditValue = [](int, int coluna, const core::Variant& valor) {
        if (coluna == kColunaQuantidade && !valor.isEmptyOrNull() && valor.toDouble() < 0) {
            ui::ShowWarning("Atenção! A Quantidade Conferida não pode ser negativa!");
            return false;
        }
        return true;
    };
}

void DefineColunaQuantidade(ui::DataGrid& grid, bool editavel) {
    ui::CellStyle estilo;
    estilo.background = editavel ? QToolTip::palette().color(QPalette::ToolTipBase) : QColor(212, 208, 200);
    grid.Model().SetColumnReadOnly(kColunaQuantidade, !editavel);
    grid.Model().SetColumnStyle(kColunaQuantidade, estilo);
}

void GravaItens(db::Query& itens, const std::function<void()>& trava) {
    try {
        db::Transaction transacao(itens.GetDatabase(), db::TransactionStart::JoinOpen);
        if (itens.State() == db::DataSetState::Edit || itens.State() == db::DataSetState::Insert) {
            itens.Post();
        }
        if (itens.UpdatesPending()) {
            trava();
        }
        itens.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        if (itens.State() == db::DataSetState::Browse && !itens.IsEmpty()) {
            itens.Edit();
        }
        throw;
    }
    itens.CommitUpdates();
}

bool ItensAlterados(const db::Query& itens) {
    const bool editando =
        itens.State() == db::DataSetState::Edit || itens.State() == db::DataSetState::Insert;
    return itens.Active() && (itens.UpdatesPending() || (editando && itens.Modified()));
}

QString TextoCampo(db::Query& query, std::string_view campo) {
    if (!query.Active() || query.IsEmpty()) {
        return {};
    }
    const db::Field& field = query.FieldByName(campo);
    if (field.IsNull()) {
        return {};
    }
    if (field.DataType() == db::FieldType::Date || field.DataType() == db::FieldType::DateTime) {
        return QString::fromStdString(core::DateToStr(field.AsDateTime()));
    }
    return QString::fromStdString(field.AsString());
}

QLineEdit* TextoSomenteLeitura(QWidget* pai, QFormLayout* layout, const QString& nome,
                               const QString& rotulo) {
    auto* texto = new QLineEdit(pai);
    texto->setObjectName(nome);
    texto->setReadOnly(true);
    texto->setFocusPolicy(Qt::NoFocus);
    layout->addRow(rotulo, texto);
    return texto;
}

} // namespace vorta::forms::conferencia

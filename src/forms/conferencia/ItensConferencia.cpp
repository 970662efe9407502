#include "forms/conferencia/ItensConferencia.h"

#include "common/ServerLookups.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QToolTip>
#include <utility>

namespace vorta::forms::conferencia {

std::pair<QFrame*, ui::DataGrid*> CriaGradeItens(QWidget* pai, db::Query& itens,
                                                 std::string formatoQuantidade) {
    auto* moldura = new QFrame(pai);
    moldura->setObjectName(QStringLiteral("Grid_ItensOrdemCompra"));
    auto* layout = new QVBoxLayout(moldura);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new ui::DataGrid(itens, moldura);
    grid->setObjectName(QStringLiteral("View_ItensOrdemCompra"));
    layout->addWidget(grid);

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
    grid->SetColumns(std::move(colunas));
    grid->SetColumnAutoWidth(true);
    grid->Model().OnEditValue = [](int, int coluna, const core::Variant& valor) {
        if (coluna == kColunaQuantidade && !valor.isEmptyOrNull() && valor.toDouble() < 0) {
            ui::ShowWarning("Atenção! A Quantidade Conferida não pode ser negativa!");
            return false;
        }
        return true;
    };
    return {moldura, grid};
}

void DefineColunaQuantidade(ui::DataGrid& grid, bool editavel) {
    ui::CellStyle estilo;
    estilo.background = editavel ? QToolTip::palette().color(QPalette::ToolTipBase) : QColor(212, 208, 200);
    grid.Model().SetColumnReadOnly(kColunaQuantidade, !editavel);
    grid.Model().SetColumnStyle(kColunaQuantidade, estilo);
}

void DefineConsultaItens(db::Query& itens, db::UpdateSQL& atualiza, const char* select, const char* update) {
    itens.SQL().SetText(select);
    itens.SetFieldType("QUANTIDADE_CONFERIDA", db::FieldType::Float);
    atualiza.ModifySQL().SetText(update);
    itens.SetCachedUpdates(true);
    itens.SetUpdateObject(&atualiza);
}

void GravaItens(ui::DataGrid& grade, const std::function<void()>& trava) {
    struct MostraItem {
        ui::DataGrid& grade;
        ~MostraItem() { grade.Model().RefreshCurrentRecord(); }
    } mostra{grade};
    db::Query& itens = grade.Query();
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

void DefineFechamento(db::Query& query, std::string_view situacao) {
    if (situacao == "F") {
        query.ParamByName("USUARIO_FECHAMENTO").SetAsString(common::UsuarioBanco());
        query.ParamByName("DATA_FECHAMENTO").SetAsDate(core::DateOf(common::DataHoraServidor()));
    } else {
        query.ParamByName("USUARIO_FECHAMENTO").SetDataType(db::FieldType::String);
        query.ParamByName("USUARIO_FECHAMENTO").Clear();
        query.ParamByName("DATA_FECHAMENTO").SetDataType(db::FieldType::Date);
        query.ParamByName("DATA_FECHAMENTO").Clear();
    }
}

bool ItensAlterados(const db::Query& itens) {
    const bool editando =
        itens.State() == db::DataSetState::Edit || itens.State() == db::DataSetState::Insert;
    return itens.Active() && (itens.UpdatesPending() || (editando && itens.Modified()));
}

} // namespace vorta::forms::conferencia

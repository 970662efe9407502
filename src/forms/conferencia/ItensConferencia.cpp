#include "forms/conferencia/ItensConferencia.h"

#include "common/ServerLookups.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"

#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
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

void DefineConsultaItens(db::Query& itens, db::UpdateSQL& atualiza, const char* select, const char* update) {
    itens.SQL().SetText(select);
    itens.SetFieldType("QUANTIDADE_CONFERIDA", db::FieldType::Float);
    atualiza.ModifySQL().SetText(update);
    itens.SetCachedUpdates(true);
    itens.SetUpdateObject(&atualiza);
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

CabecalhoOrdem CriaCabecalhoOrdem(QWidget* pai, const QString& nomeSituacao) {
    CabecalhoOrdem cabecalho{};
    cabecalho.campos = new QFormLayout();
    cabecalho.empresaDestino = TextoSomenteLeitura(
        pai, cabecalho.campos, QStringLiteral("Edt_EmpresaDestino"), QStringLiteral("Destino"));
    cabecalho.fornecedor = TextoSomenteLeitura(pai, cabecalho.campos, QStringLiteral("Edt_Fornecedor"),
                                               QStringLiteral("Fornecedor"));
    cabecalho.dataEmissao = TextoSomenteLeitura(pai, cabecalho.campos, QStringLiteral("Edt_DataEmissao"),
                                                QStringLiteral("Emissão"));
    cabecalho.previsaoEntrega = TextoSomenteLeitura(
        pai, cabecalho.campos, QStringLiteral("Edt_PrevisaoEntrega"), QStringLiteral("Previsão de Entrega"));
    cabecalho.ordemCompra = new QGroupBox(QStringLiteral("   Ordem Compra   "), pai);
    cabecalho.ordemCompra->setObjectName(QStringLiteral("GroupBox_OrdemCompra"));
    auto* ordem = new QFormLayout(cabecalho.ordemCompra);
    cabecalho.documentoOC = TextoSomenteLeitura(
        cabecalho.ordemCompra, ordem, QStringLiteral("Edt_DocumentoOC"), QStringLiteral("Documento"));
    cabecalho.situacao =
        TextoSomenteLeitura(cabecalho.ordemCompra, ordem, nomeSituacao, QStringLiteral("Situação"));
    return cabecalho;
}

void MostraCabecalhoOrdem(const CabecalhoOrdem& cabecalho, db::Query& query, std::string_view campoSituacao) {
    cabecalho.empresaDestino->setText(TextoCampo(query, "EMPRESA_DESTINO"));
    cabecalho.fornecedor->setText(TextoCampo(query, "FORNECEDOR"));
    cabecalho.dataEmissao->setText(TextoCampo(query, "DATA_EMISSAO"));
    cabecalho.previsaoEntrega->setText(TextoCampo(query, "PREVISAO_ENTREGA"));
    cabecalho.documentoOC->setText(TextoCampo(query, "DOCUMENTO_OC"));
    cabecalho.situacao->setText(TextoCampo(query, campoSituacao));
}

const char* const kCondicoesConferencia =
    " WHERE ((NVL(:ID_CONFERENCIA_FISICA_OC, 0) = 0\n"
    "         AND NOT EXISTS (SELECT 1\n"
    "                           FROM VORTA.CLAUSULA_IN CI\n"
    "                          WHERE CI.CHAVE = 1\n"
    "                            AND CI.NUMERO = CFOC.ID_CONFERENCIA_FISICA_OC))\n"
    "        OR CFOC.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC)\n"
    "   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO IN ('A', 'C')))\n"
    "   AND OC.APROVADO = 'S'\n"
    "   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    "   AND OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA";

} // namespace vorta::forms::conferencia

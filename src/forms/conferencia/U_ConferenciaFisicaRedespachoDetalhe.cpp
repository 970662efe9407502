/*
 * Shows one order's redispatch items so the clerk can type the counted quantities, then closes the
 * check (state 'F') or reopens it (back to 'P'). FormShow copies situacao_fechamento_redespacho
 * into situacaoLida_ and sets the button caption and whether quantities can be edited. It then
 * opens the items and the header, both keyed by ano_ordem_compra and numero_ordem_compra through
 * their BeforeOpen handlers. Item saves go through GravaItensRedespacho, whose transaction runs
 * TravaOrdem. The lock and the state update match only while the stored state still equals
 * situacaoLida_, so a change made by another station ends in Recarrega, which re-reads the state
 * and runs FormShow again.
 */
#include "forms/conferencia/U_ConferenciaFisicaRedespachoDetalhe.h"

#include "forms/conferencia/CabecalhoOrdem.h"
#include "forms/conferencia/ItensConferencia.h"
#include "forms/conferencia/LocalEntrega.h"
#include "forms/conferencia/SituacaoAlterada.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "platform/core/Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <tuple>

namespace vorta::forms {

namespace {

// Each caption also serves as the mode flag: ConfereOuReabre picks the new state by comparing the
// button's text with kFechar, so the text set here and the text compared there must stay
// identical.
constexpr const char* kFechar = "&Fechar";
constexpr const char* kReabrir = "&Reabrir";

} // namespace

TF_ConferenciaFisicaRedespachoDetalhe::TF_ConferenciaFisicaRedespachoDetalhe(QWidget* parent)
    : TF_Single_Form5(parent), Q_ItemOrdemCompra("Data_Base"), Q_CabecalhoDetalhes("Data_Base") {
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Conferência Física de Suprimentos"));

    // The button starts disabled; FormShow enables it only once it has read the state and the
    // site.
    B_Conferir = CriaBotaoBarra(QStringLiteral("B_Conferir"), QString::fromUtf8(kFechar), QString());
    B_Conferir->setEnabled(false);
    ui::Connect(B_Conferir, &QToolButton::clicked, this, [this] { B_ConferirClick(); });

    // Items are read by order key and written back one row at a time by
    // ID_ORDEM_COMPRA_REDESPACHO, and only QUANTIDADE_CONFERIDA is written.
    conferencia::DefineConsultaItens(Q_ItemOrdemCompra, UPD_ItemOrdemCompra,
                                     "SELECT REDESPACHO.CODIGO_MATERIAL,\n"
                                     "       MATERIAL.NOME MATERIAL,\n"
                                     "       REDESPACHO.CODIGO_UNIDADE_MEDIDA,\n"
                                     "       REDESPACHO.QUANTIDADE_CONFERIDA,\n"
                                     "       REDESPACHO.ID_ORDEM_COMPRA_REDESPACHO\n"
                                     "  FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO REDESPACHO\n"
                                     " INNER JOIN VORTA_MAT.MATERIAL MATERIAL\n"
                                     "    ON MATERIAL.CODIGO_MATERIAL = REDESPACHO.CODIGO_MATERIAL\n"
                                     " WHERE REDESPACHO.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
                                     "   AND REDESPACHO.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA",
                                     "update vorta_mat.ordem_compra_redespacho\n"
                                     "   set quantidade_conferida = :quantidade_conferida\n"
                                     " where id_ordem_compra_redespacho = :id_ordem_compra_redespacho");
    Q_ItemOrdemCompra.BeforeOpen = [this](db::Query& query) { Q_ItemOrdemCompraBeforeOpen(query); };
    // After each post the cursor moves to the next row, so confirming a typed quantity leaves the
    // next material current.
    Q_ItemOrdemCompra.AfterPost = [this](db::Query& query) { Q_ItemOrdemCompraAfterPost(query); };

    // A null or unknown code falls to the DECODE default 'Aguardando', which matches the
    // NVL(SITUACAO_REDESPACHO, 'P') that the writes use.
    Q_CabecalhoDetalhes.SQL().SetText(
        std::string(conferencia::kColunasCabecalhoOrdem) +
        "       OC.PREVISAO_ENTREGA,\n"
        "       OC.SITUACAO_REDESPACHO,\n"
        "       DECODE(OC.SITUACAO_REDESPACHO, 'P', 'Aguardando', 'F', 'Conferência Física', 'A', 'Aceito',\n"
        "              'R', 'Recusado', 'C', 'Concluído', 'Aguardando') SITUACAOREDESPACHO\n" +
        std::string(conferencia::kOrdemCabecalho));
    Q_CabecalhoDetalhes.SetFieldType("DATA_EMISSAO", db::FieldType::Date);
    Q_CabecalhoDetalhes.SetFieldType("PREVISAO_ENTREGA", db::FieldType::Date);
    Q_CabecalhoDetalhes.BeforeOpen = [this](db::Query& query) { Q_CabecalhoDetalhesBeforeOpen(query); };

    auto* conteudo = new QWidget(this);
    auto* caixa = new QVBoxLayout(conteudo);
    auto* cabecalho = new QHBoxLayout();
    auto* campos = new QFormLayout();
    Edt_SituacaoRedespacho = CriaCabecalhoOrdem(conteudo, campos, QStringLiteral("Edt_SituacaoRedespacho"));
    Edt_Fornecedor = conferencia::TextoSomenteLeitura(conteudo, campos, QStringLiteral("Edt_Fornecedor"),
                                                      QStringLiteral("Fornecedor"), 1);
    cabecalho->addLayout(campos, 3);
    cabecalho->addWidget(GroupBox_OrdemCompra, 1, Qt::AlignTop);
    caixa->addLayout(cabecalho);

    std::tie(Grid_ItensOrdemCompra, View_ItensOrdemCompra) =
        conferencia::CriaGradeItens(conteudo, Q_ItemOrdemCompra, ",0.0000");
    caixa->addWidget(Grid_ItensOrdemCompra, 1);
    layout()->addWidget(conteudo);
    resize(900, 560);
}

TF_ConferenciaFisicaRedespachoDetalhe::~TF_ConferenciaFisicaRedespachoDetalhe() = default;

void TF_ConferenciaFisicaRedespachoDetalhe::FormShow() {
    TF_Single_Form5::FormShow();
    // The quantity column is made editable first and locked again below in the non-'P' branch and
    // for a site that is not permitted, so every FormShow starts from the editable case.
    conferencia::DefineColunaQuantidade(*View_ItensOrdemCompra, true);
    B_Conferir->setEnabled(true);

    // The trimmed value becomes situacaoLida_, the state that every later write requires to still
    // be stored.
    const std::string situacao = core::Trim(situacao_fechamento_redespacho);
    situacaoLida_ = situacao;
    if (situacao == "P") {
        B_Conferir->setText(QString::fromUtf8(kFechar));
    } else {
        // Example: 'F' shows "&Reabrir" enabled, while 'A', 'R' or 'C' show it disabled.
        B_Conferir->setEnabled(situacao != "A" && situacao != "R" && situacao != "C");
        B_Conferir->setText(QString::fromUtf8(kReabrir));
        conferencia::DefineColunaQuantidade(*View_ItensOrdemCompra, false);
    }

    // The items open before the header. The site check below needs the header to be open, and it
    // is skipped when the header has no row.
    Q_ItemOrdemCompra.Close();
    Q_ItemOrdemCompra.Open();
    View_ItensOrdemCompra->Refresh();
    Q_CabecalhoDetalhes.Close();
    Q_CabecalhoDetalhes.Open();
    MostraCabecalho();
    if (!Q_CabecalhoDetalhes.IsEmpty() &&
        !conferencia::LocalEntregaPermitido(Q_CabecalhoDetalhes.FieldByName("CODIGO_EMPRESA").Value())) {
        B_Conferir->setEnabled(false);
        conferencia::DefineColunaQuantidade(*View_ItensOrdemCompra, false);
    }
}

void TF_ConferenciaFisicaRedespachoDetalhe::MostraCabecalho() {
    MostraCabecalhoOrdem(Q_CabecalhoDetalhes, "SITUACAOREDESPACHO");
    Edt_Fornecedor->setText(conferencia::TextoCampo(Q_CabecalhoDetalhes, "FORNECEDOR"));
}

void TF_ConferenciaFisicaRedespachoDetalhe::GravaItensRedespacho() {
    conferencia::GravaItens(*View_ItensOrdemCompra, [this] { TravaOrdem(); });
}

void TF_ConferenciaFisicaRedespachoDetalhe::B_ConferirClick() {
    try {
        ConfereOuReabre();
    } catch (const conferencia::SituacaoAlterada& alterada) {
        Recarrega(alterada);
    }
}

void TF_ConferenciaFisicaRedespachoDetalhe::ConfereOuReabre() {
    // If the grid editor refuses the pending value, nothing is written.
    if (!View_ItensOrdemCompra->CommitEditor()) {
        return;
    }
    // "&Fechar" gives 'F'. Any other caption, which here means "&Reabrir", gives 'P'.
    const std::string novaSituacao = B_Conferir->text() == QString::fromUtf8(kFechar) ? "F" : "P";

    if (Q_ItemOrdemCompra.Active() && !Q_ItemOrdemCompra.IsEmpty()) {
        // Edit mode gives GravaItensRedespacho a current row to post even when nothing was typed.
        if (Q_ItemOrdemCompra.State() == db::DataSetState::Browse) {
            Q_ItemOrdemCompra.Edit();
        }
        GravaItensRedespacho();
    }

    // The update matches only while the stored state, with null read as 'P', still equals
    // situacaoLida_. Closing stamps the user and date, and reopening clears them.
    db::Query situacao("Data_Base");
    situacao.SQL().SetText(
        "UPDATE VORTA_MAT.ORDEM_COMPRA\n"
        "   SET SITUACAO_REDESPACHO = :SITUACAO,\n"
        "       USUARIO_FECHAMENTO_REDESPACHO = CASE WHEN :SITUACAO = 'F' THEN :USUARIO_FECHAMENTO\n"
        "                                            ELSE NULL END,\n"
        "       DATA_FECHAMENTO_REDESPACHO = CASE WHEN :SITUACAO = 'F' THEN :DATA_FECHAMENTO\n"
        "                                         ELSE NULL END\n"
        " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
        "   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        "   AND NVL(SITUACAO_REDESPACHO, 'P') = :SITUACAO_LIDA");
    situacao.ParamByName("SITUACAO").SetAsString(novaSituacao);
    situacao.ParamByName("SITUACAO_LIDA").SetAsString(situacaoLida_);
    conferencia::DefineFechamento(situacao, novaSituacao);
    conferencia::DefineChaveOrdem(situacao, ano_ordem_compra, numero_ordem_compra);
    // MensagemAlteracao supplies the text used when the update finds that the order no longer has
    // situacaoLida_. That error reaches B_ConferirClick, which reloads the screen.
    conferencia::EscreveSeInalterada(situacao, [this] { return MensagemAlteracao(); });

    // The console list is refreshed whenever one is attached, so it shows the new state.
    if (F_ConferenciaFisicaRedespacho) {
        F_ConferenciaFisicaRedespacho->B_LocalizaClick();
    }

    // A closed check leaves the screen. A reopened one is shown again with 'P', which restores
    // "&Fechar" and makes quantities editable again.
    if (novaSituacao == "F") {
        close();
    } else {
        situacao_fechamento_redespacho = novaSituacao;
        FormShow();
    }
}

void TF_ConferenciaFisicaRedespachoDetalhe::B_SairClick() {
    if (!View_ItensOrdemCompra->CommitEditor()) {
        return;
    }
    // The base close runs before the save, so a failed save is reported after the screen is gone.
    // A SituacaoAlterada is only shown as a warning here, with no reload.
    TF_Single_Form5::B_SairClick();
    if (Q_ItemOrdemCompra.Active() && !Q_ItemOrdemCompra.IsEmpty()) {
        if (Q_ItemOrdemCompra.State() == db::DataSetState::Browse) {
            Q_ItemOrdemCompra.Edit();
        }
        try {
            GravaItensRedespacho();
        } catch (const conferencia::SituacaoAlterada& alterada) {
            ui::ShowWarning(alterada.what());
        }
    }
}

void TF_ConferenciaFisicaRedespachoDetalhe::TravaOrdem() {
    db::Query trava("Data_Base");
    trava.SQL().SetText("UPDATE VORTA_MAT.ORDEM_COMPRA\n"
                        "   SET SITUACAO_REDESPACHO = SITUACAO_REDESPACHO\n"
                        " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
                        "   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
                        "   AND NVL(SITUACAO_REDESPACHO, 'P') = :SITUACAO");
    conferencia::DefineChaveOrdem(trava, ano_ordem_compra, numero_ordem_compra);
    // The lock compares against situacaoLida_ and not the current caption, so a change made by
    // another station after FormShow makes the lock fail.
    trava.ParamByName("SITUACAO").SetAsString(situacaoLida_);
    conferencia::EscreveSeInalterada(trava, [this] { return MensagemAlteracao(); });
}

std::string TF_ConferenciaFisicaRedespachoDetalhe::MensagemAlteracao() {
    db::Query consulta("Data_Base");
    // The newest ALTERACAO_SITUACAO row without ID_CONFERENCIA_FISICA_OC, taken by MAX id, gives
    // who changed the order and when. The LEFT JOIN keeps the state even when no such row exists.
    consulta.SQL().SetText(
        "SELECT DECODE(OC.SITUACAO_REDESPACHO, 'F', 'Conferência Física', 'A', 'Aceito', 'R', 'Recusado',\n"
        "              'C', 'Concluído', 'Aguardando') SITUACAO_REDESPACHO,\n"
        "       A.USUARIO,\n"
        "       A.DATA\n"
        "  FROM VORTA_MAT.ORDEM_COMPRA OC\n"
        "  LEFT JOIN VORTA_MAT.ALTERACAO_SITUACAO A\n"
        "    ON A.ID_ALTERACAO_SITUACAO = (SELECT MAX(U.ID_ALTERACAO_SITUACAO)\n"
        "                                    FROM VORTA_MAT.ALTERACAO_SITUACAO U\n"
        "                                   WHERE U.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
        "                                     AND U.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
        "                                     AND U.ID_CONFERENCIA_FISICA_OC IS NULL)\n"
        " WHERE OC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
        "   AND OC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA");
    consulta.SetFieldType("DATA", db::FieldType::DateTime);
    conferencia::DefineChaveOrdem(consulta, ano_ordem_compra, numero_ordem_compra);
    consulta.Open();
    return conferencia::MensagemSituacaoAlterada("este Redespacho", consulta, "SITUACAO_REDESPACHO");
}

void TF_ConferenciaFisicaRedespachoDetalhe::Recarrega(const std::exception& alterada) {
    ui::ShowWarning(alterada.what());
    // The console is refreshed before the re-read, so both screens end up showing the same state.
    if (F_ConferenciaFisicaRedespacho) {
        F_ConferenciaFisicaRedespacho->B_LocalizaClick();
    }
    db::Query consulta("Data_Base");
    consulta.SQL().SetText("SELECT NVL(SITUACAO_REDESPACHO, 'P') SITUACAO\n"
                           "  FROM VORTA_MAT.ORDEM_COMPRA\n"
                           " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
                           "   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA");
    conferencia::DefineChaveOrdem(consulta, ano_ordem_compra, numero_ordem_compra);
    consulta.Open();
    // No row means the order no longer exists, so the screen closes instead of showing it.
    if (consulta.IsEmpty()) {
        close();
        return;
    }
    // The NVL turns a null state into 'P', so FormShow offers "&Fechar" for it.
    situacao_fechamento_redespacho = consulta.FieldByName("SITUACAO").AsString();
    FormShow();
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_ItemOrdemCompraBeforeOpen(db::Query& query) {
    conferencia::DefineChaveOrdem(query, ano_ordem_compra, numero_ordem_compra);
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_CabecalhoDetalhesBeforeOpen(db::Query& query) {
    conferencia::DefineChaveOrdem(query, ano_ordem_compra, numero_ordem_compra);
}

void TF_ConferenciaFisicaRedespachoDetalhe::Q_ItemOrdemCompraAfterPost(db::Query& query) {
    query.Next();
}

} // namespace vorta::forms

#pragma once

#include "forms/base/C_Form5.h"
#include "forms/conferencia/CabecalhoOrdem.h"
#include "platform/db/Query.h"

#include <QString>
#include <string>

class QFrame;
class QLineEdit;
class QToolButton;

namespace vorta::ui {
class DataGrid;
}

namespace vorta::forms {

// The check of one redispatch order: the clerk types the quantity counted for each material and closes the
// check ("Fechar", the order's redispatch state goes from 'P' to 'F') or reopens a closed one ("Reabrir").
// The console fills the public fields and shows the screen modally. Every save and state change is
// conditional on the state the screen was set up with (see conferencia::SituacaoAlterada), and a site the
// user has no permission for is shown read-only.
class TF_ConferenciaFisicaRedespachoDetalhe : public TF_Single_Form5, public conferencia::CabecalhoOrdem {
    Q_OBJECT

public:
    explicit TF_ConferenciaFisicaRedespachoDetalhe(QWidget* parent = nullptr);
    ~TF_ConferenciaFisicaRedespachoDetalhe() override;

    double ano_ordem_compra = 0;
    double numero_ordem_compra = 0;
    // The order's redispatch state when the screen was opened: 'P', 'F', 'A', 'R' or 'C'.
    std::string situacao_fechamento_redespacho;

    // Sets the screen up for situacao_fechamento_redespacho and reads the order and its items.
    void FormShow() override;
    // Closes the check (caption "&Fechar") or reopens it ("&Reabrir").
    void B_ConferirClick();
    // Closes the screen, then saves the typed quantities.
    void B_SairClick() override;
    // Posts the current item and writes every changed item in one transaction. On failure the transaction
    // is rolled back, the items stay in edit mode with the typed values, and the error goes on.
    void GravaItensRedespacho();

    void Q_ItemOrdemCompraBeforeOpen(db::Query& query);
    void Q_CabecalhoDetalhesBeforeOpen(db::Query& query);
    void Q_ItemOrdemCompraAfterPost(db::Query& query);

    QToolButton* B_Conferir;
    QLineEdit* Edt_Fornecedor;
    QLineEdit* Edt_SituacaoRedespacho;
    QFrame* Grid_ItensOrdemCompra;
    ui::DataGrid* View_ItensOrdemCompra;

    db::Query Q_ItemOrdemCompra;
    db::UpdateSQL UPD_ItemOrdemCompra;
    db::Query Q_CabecalhoDetalhes;

private:
    void MostraCabecalho();
    // Closing or reopening; B_ConferirClick reloads the screen when another station changed the order.
    void ConfereOuReabre();
    // Locks the order's record for the transaction that is open (a no-op update of it) and raises
    // conferencia::SituacaoAlterada when its redispatch state is no longer the one the screen was set up
    // with.
    void TravaOrdem();
    // What another station did to the order, as the message of conferencia::SituacaoAlterada.
    std::string MensagemAlteracao();
    // After another station changed the order: tells the clerk and shows the order as it is now.
    void Recarrega(const std::exception& alterada);

    // The redispatch state the screen was set up with: the condition of every write.
    std::string situacaoLida_;
};

} // namespace vorta::forms

#pragma once

#include "forms/base/C_Form5.h"
#include "forms/conferencia/CabecalhoOrdem.h"
#include "platform/db/Query.h"

#include <QString>
#include <string>
#include <string_view>

class QFrame;
class QLineEdit;
class QToolButton;

namespace vorta::ui {
class DataGrid;
}

namespace vorta::forms {

// The physical check of one purchase order against the electronic invoice that came with the goods: the
// clerk types (or scans) the invoice's access key, from which the invoice's supplier, number and series are
// taken, types the counted quantities and saves ("Gravar") or closes the check ("Fechar", state 'A' to 'F';
// "Reabrir" back). The screen shows the check the console names in Id_Conferencia_Fisica_Oc, or else the
// one of the console's current purchase row; the console fills the public fields and shows the screen
// modally. Every save and state change is conditional on the check's state as the screen read it (see
// conferencia::SituacaoAlterada), and a site the user has no permission for is shown read-only.
class TF_ConferenciaFisicaRedespachoComprasDetalhe : public TF_Single_Form5,
                                                     public conferencia::CabecalhoOrdem {
    Q_OBJECT

public:
    explicit TF_ConferenciaFisicaRedespachoComprasDetalhe(QWidget* parent = nullptr);
    ~TF_ConferenciaFisicaRedespachoComprasDetalhe() override;

    // The check to show; 0 for the check of the console's current purchase row.
    double Id_Conferencia_Fisica_Oc = 0;
    // The check's document data as the console listed it when the screen was opened (0 and '' when none).
    double Numero_Nota_Entrada = 0;
    std::string Serie;
    double Codigo_Fornecedor_Nota = 0;

    void FormShow() override;
    // Validates the typed access key and fills the invoice's supplier, number and series from it.
    void Edit_ChaveNFEExit();
    void B_ConferirClick();
    void B_GravarClick();
    void B_SairClick() override;

    void Q_CabecalhoDetalhesBeforeOpen(db::Query& query);
    void Q_CabecalhoDetalhesAfterOpen(db::Query& query);
    void Q_CabecalhoDetalhesBeforePost(db::Query& query);
    void Q_CabecalhoDetalhesAfterPost(db::Query& query);
    void Q_ItemConferenciaFisicaBeforeOpen(db::Query& query);
    void Q_ItemConferenciaFisicaAfterPost(db::Query& query);

    // SITUACAO of the check; '' when there is no such check.
    std::string SituacaoConferenciaFisica(double idConferenciaFisicaOc);
    // The check the screen shows: the one it was given, else the console's current purchase row's.
    double IdConferencia();
    // The redispatch state of the header's order, 'P' where null; '' when there is no such order.
    std::string SituacaoRedespachoOrdem();
    // False, after showing the error and putting the focus back on the key, when the key is not a valid
    // access key.
    bool VerificaChaveAcessoNfe(const std::string& chave);
    // Fills the invoice's supplier, number and series from a valid key, while the header is being edited.
    // False, after showing the error, when no supplier has the key's registry number.
    bool PreencheDadosChaveAcesso(const std::string& chave);
    bool ExisteQuantidadeConferida(double idConferenciaFisicaOc);
    // Posts the current item and writes every changed item in one transaction. On failure the transaction
    // is rolled back, the items stay in edit mode with the typed values, and the error goes on.
    void GravaItensConferencia();
    // Links the check to the latest invoice entry with the header's number, series, supplier and company.
    void VinculaNotaEntrada();

    QToolButton* B_Gravar;
    QToolButton* B_Conferir;
    QLineEdit* Edt_FornecedorCnpjCompra;
    QLineEdit* Edt_FornecedorCompra;
    QLineEdit* Edit_ChaveNFE;
    QLineEdit* Edt_FornecedorCnpjNota;
    QLineEdit* Edt_FornecedorCompraNota;
    QLineEdit* Edt_Documento;
    QLineEdit* Edt_Serie;
    QLineEdit* Edt_SituacaoCompra;
    QFrame* Grid_ItensOrdemCompra;
    ui::DataGrid* View_ItensOrdemCompra;

    db::Query Q_CabecalhoDetalhes;
    db::UpdateSQL UPD_CabecalhoDetalhes;
    db::Query Q_ItemConferenciaFisica;
    db::UpdateSQL UPD_ItemConferenciaFisica;

private:
    // Shows the header's current values in its controls.
    void MostraCabecalho();
    // The text of the access key field without its separators.
    std::string ChaveDigitada() const;
    // A header control the user typed into: the header goes into edit mode, as typing in a bound control
    // does, and the field takes the text.
    void CampoDigitado(std::string_view campo, const std::string& texto);
    // Warns, puts the focus on `controle` when it can take it, and stops the post of the header.
    [[noreturn]] void RecusaCabecalho(std::string_view mensagem, QWidget* controle);
    // The key's check on leaving the field; false when it stopped with a message. A key typed and not yet
    // accepted stays pending, and the tool-bar buttons, which never take the focus, check it first.
    bool ConfereChave();
    // Raises conferencia::SituacaoAlterada when the check's state is no longer the one the screen read,
    // before an action validates or writes anything.
    void ConfereSituacao();
    // Locks the check's record for the transaction that is open (a no-op update of it) and raises
    // conferencia::SituacaoAlterada when its state is no longer the one the screen read.
    void TravaConferencia();
    // What another station did to the check, as the message of conferencia::SituacaoAlterada.
    std::string MensagemAlteracao();
    // After another station changed the check: tells the clerk and shows the check as it is now.
    void Recarrega(const std::exception& alterada);
    // Runs B_ConferirClick's or B_GravarClick's work, reloading the screen when another station changed the
    // check meanwhile.
    void ExecutaOuRecarrega(void (TF_ConferenciaFisicaRedespachoComprasDetalhe::*acao)());
    void ConfereOuReabre();
    void GravaESai();
    // Before an action writes: the typed cell and a pending key accepted (false when either stopped), and the
    // check still in the state the screen read.
    bool ProntaParaGravar();
    // Writes the items' typed quantities, if the check has items.
    void GravaItensTela();
    // The header's number, series or invoice supplier differ from what the check holds.
    bool DocumentoAlterado();
    // Warns when another check already has the invoice of the header.
    void AvisaNotaEmOutraConferencia();

    bool chavePendente_ = false;
    // The check's state as read by FormShow: the condition of every write.
    std::string situacaoLida_;

    bool ValidarNumeroDocumentoSerieChaveNfe = false;
    bool saindoDaChave_ = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vorta::forms

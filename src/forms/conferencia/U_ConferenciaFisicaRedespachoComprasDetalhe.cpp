/*
 * Shows and edits the physical check of one purchase order. The check is the one in
 * Id_Conferencia_Fisica_Oc, or else the current purchase row of the console. Q_CabecalhoDetalhes
 * holds the header in cached updates, with UPD_CabecalhoDetalhes writing only the document fields.
 * Q_ItemConferenciaFisica holds the counted quantities. FormShow must run before any action: it
 * reads the check's state into situacaoLida_, opens the header in edit and enables the buttons.
 * Every later write (header, items, note link, new state) is conditioned on that state.
 * SituacaoAlterada from that check is caught by ExecutaOuRecarrega, which warns and reloads or
 * closes. chavePendente_ marks a typed access key not yet checked.
 */
#include "forms/conferencia/U_ConferenciaFisicaRedespachoComprasDetalhe.h"

#include "common/DocumentKeys.h"
#include "common/ServerLookups.h"
#include "forms/conferencia/CabecalhoOrdem.h"
#include "forms/conferencia/ItensConferencia.h"
#include "forms/conferencia/LocalEntrega.h"
#include "forms/conferencia/SituacaoAlterada.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TDateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <exception>
#include <tuple>

namespace vorta::forms {

namespace {

// B_Conferir's label doubles as its mode: ConfereOuReabre compares the text with kFechar to choose
// the new state "F", and any other label gives "A". FormShow sets the label from the state it
// reads.
constexpr const char* kFechar = "&Fechar";
constexpr const char* kReabrir = "&Reabrir";
// The issuer's CNPJ may be alphanumeric: letters (in upper case) in its first 12 positions.
constexpr const char* kMascaraChave = "99-9999->NN.NNN.NNN/NNNN!-99-99-999-999999999-999999999-9;_";

// Stops the action in which a header refusal was shown; the user has been told already.
struct AcaoInterrompida : std::exception {
    // The text is not what the user sees: RecusaCabecalho shows its own warning before throwing,
    // and ConfereOuReabre catches this type only to return quietly.
    const char* what() const noexcept override { return "Ação interrompida"; }
};

// Used so that Edit() is called only when the header or item set is not already being edited, and
// so that Post() runs only when there is a pending edit.
bool Editando(const db::Query& query) {
    return query.State() == db::DataSetState::Edit || query.State() == db::DataSetState::Insert;
}

// Trimmed, so a field holding only blanks counts as empty in the validations and in the link check
// of ConfereOuReabre.
std::string Texto(db::Query& query, std::string_view campo) {
    return core::Trim(query.FieldByName(campo).AsString());
}

// The type is fixed before the value, so the bound type does not depend on the value. That value
// may be a null Variant, e.g. an empty header field.
void DefineParametro(db::Param& param, db::FieldType tipo, const core::Variant& valor) {
    param.SetDataType(tipo);
    param.SetValue(valor);
}

// The number of a field of the console's current purchase row, 0 when null or when there is no console.
double CampoCompras(std::string_view campo) {
    // Every failure yields 0: the console has been destroyed (the QPointer is null), its purchase
    // list is closed, or the list has no rows. A 0 then goes straight into the query parameters.
    if (!F_ConferenciaFisicaRedespacho || !F_ConferenciaFisicaRedespacho->Qr_Compras.Active()) {
        return 0;
    }
    db::Query& compras = F_ConferenciaFisicaRedespacho->Qr_Compras;
    if (compras.IsEmpty()) {
        return 0;
    }
    const db::Field& field = compras.FieldByName(campo);
    return field.IsNull() ? 0 : field.AsFloat();
}

} // namespace

// Both queries run on the "Data_Base" connection, as does every ad-hoc query below.
TF_ConferenciaFisicaRedespachoComprasDetalhe::TF_ConferenciaFisicaRedespachoComprasDetalhe(QWidget* parent)
    : TF_Single_Form5(parent), Q_CabecalhoDetalhes("Data_Base"), Q_ItemConferenciaFisica("Data_Base") {
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoComprasDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Conferência Física de Suprimentos"));

    // Both bar buttons start disabled. FormShow enables them only after reading the check's state.
    B_Gravar = CriaBotaoBarra(QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"), QString());
    B_Gravar->setEnabled(false);
    ui::Connect(B_Gravar, &QToolButton::clicked, this, [this] { B_GravarClick(); });
    B_Conferir = CriaBotaoBarra(QStringLiteral("B_Conferir"), QString::fromUtf8(kFechar), QString());
    B_Conferir->setEnabled(false);
    ui::Connect(B_Conferir, &QToolButton::clicked, this, [this] { B_ConferirClick(); });

    Q_CabecalhoDetalhes.SQL().SetText(
        std::string(conferencia::kColunasCabecalhoOrdem) +
        "       F.RAZAO_SOCIAL FORNECEDOR_COMPRA,\n"
        "       TRIM(SUBSTR(VORTA.FORMATA_CNPJ(F.CGC), 1, 30)) FORNECEDOR_CNPJ_COMPRA,\n"
        "       NVL(F.CGC_MATRIZ, F.CGC) CGC_MATRIZ_COMPRA,\n"
        "       OC.PREVISAO_ENTREGA,\n"
        "       NVL(CFOC.SITUACAO, 'A') SITUACAO,\n"
        "       DECODE(CFOC.SITUACAO, 'F', 'Conferência Física', 'C', 'Concluído', 'Aguardando') "
        "SITUACAO_COMPRA,\n" +
        std::string(conferencia::kColunasConferencia) +
        ",\n"
        "       NVL(CFOC.CODIGO_FORNECEDOR_NOTA, OC.CODIGO_FORNECEDOR) CODIGO_FORNECEDOR_NOTA,\n"
        "       CASE WHEN CFOC.CODIGO_FORNECEDOR_NOTA IS NULL THEN F.RAZAO_SOCIAL\n"
        "            ELSE FN.RAZAO_SOCIAL END FORNECEDOR_COMPRA_NOTA,\n"
        "       CASE WHEN CFOC.CODIGO_FORNECEDOR_NOTA IS NULL THEN TRIM(SUBSTR(VORTA.FORMATA_CNPJ(F.CGC), 1, "
        "30))\n"
        "            ELSE TRIM(SUBSTR(VORTA.FORMATA_CNPJ(FN.CGC), 1, 30)) END FORNECEDOR_CNPJ_NOTA,\n"
        "       NVL(FN.CGC_MATRIZ, FN.CGC) CGC_MATRIZ_NOTA,\n"
        "       CFOC.CHAVE_ACESSO_NFE\n" +
        std::string(conferencia::kOrdemConferencia) +
        "  LEFT JOIN VORTA_MAT.FORNECEDOR FN ON FN.CODIGO_FORNECEDOR = CFOC.CODIGO_FORNECEDOR_NOTA\n" +
        std::string(conferencia::kCondicoesConferencia));
    for (const char* numero : {"CODIGO_EMPRESA", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA",
                               "CODIGO_FORNECEDOR", "NUMERO_NOTA_ENTRADA", "ID_CONFERENCIA_FISICA_OC",
                               "SEQUENCIAL_NOTA_ENTRADA", "REDESPACHO", "CODIGO_FORNECEDOR_NOTA"}) {
        Q_CabecalhoDetalhes.SetFieldType(numero, db::FieldType::Float);
    }
    for (const char* texto :
         {"EMPRESA_DESTINO", "DOCUMENTO_OC", "FORNECEDOR", "FORNECEDOR_CNPJ_COMPRA", "CGC_MATRIZ_COMPRA",
          "SITUACAO", "SITUACAO_COMPRA", "SERIE", "FORNECEDOR_COMPRA_NOTA", "FORNECEDOR_CNPJ_NOTA",
          "CGC_MATRIZ_NOTA", "CHAVE_ACESSO_NFE"}) {
        Q_CabecalhoDetalhes.SetFieldType(texto, db::FieldType::String);
    }
    for (const char* data : {"DATA_EMISSAO", "PREVISAO_ENTREGA", "DATA_FECHAMENTO"}) {
        Q_CabecalhoDetalhes.SetFieldType(data, db::FieldType::Date);
    }
    // Only the document columns are written back. Supplier names, CNPJs and the order data in the
    // header are display-only. The row is found by the ID the header had when it was read.
    UPD_CabecalhoDetalhes.ModifySQL().SetText(
        "UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC\n"
        "   SET NUMERO_NOTA_ENTRADA = :NUMERO_NOTA_ENTRADA,\n"
        "       SERIE = :SERIE,\n"
        "       CODIGO_FORNECEDOR_NOTA = :CODIGO_FORNECEDOR_NOTA,\n"
        "       CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE\n"
        " WHERE ID_CONFERENCIA_FISICA_OC = :OLD_ID_CONFERENCIA_FISICA_OC");
    // With cached updates, Post only validates and keeps the change in the dataset. The database
    // write happens in Q_CabecalhoDetalhesAfterPost, inside a transaction.
    Q_CabecalhoDetalhes.SetCachedUpdates(true);
    Q_CabecalhoDetalhes.SetUpdateObject(&UPD_CabecalhoDetalhes);
    Q_CabecalhoDetalhes.BeforeOpen = [this](db::Query& query) { Q_CabecalhoDetalhesBeforeOpen(query); };
    Q_CabecalhoDetalhes.AfterOpen = [this](db::Query& query) { Q_CabecalhoDetalhesAfterOpen(query); };
    Q_CabecalhoDetalhes.BeforePost = [this](db::Query& query) { Q_CabecalhoDetalhesBeforePost(query); };
    Q_CabecalhoDetalhes.AfterPost = [this](db::Query& query) { Q_CabecalhoDetalhesAfterPost(query); };

    // The shared helper builds the item query and its update object. The update writes only
    // QUANTIDADE_CONFERIDA, keyed by the item's original ID.
    conferencia::DefineConsultaItens(
        Q_ItemConferenciaFisica, UPD_ItemConferenciaFisica,
        "SELECT ITEM.CODIGO_MATERIAL,\n"
        "       M.NOME MATERIAL,\n"
        "       ITEM.CODIGO_UNIDADE_MEDIDA,\n"
        "       ITEM.QUANTIDADE_CONFERIDA,\n"
        "       ITEM.ID_ITEM_CONFERENCIA_FISICA_OC\n"
        "  FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC ITEM\n"
        " INNER JOIN VORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = ITEM.CODIGO_MATERIAL\n"
        " WHERE ITEM.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        "   AND ITEM.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
        "   AND ITEM.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC",
        "UPDATE VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC\n"
        "   SET QUANTIDADE_CONFERIDA = :QUANTIDADE_CONFERIDA\n"
        " WHERE ID_ITEM_CONFERENCIA_FISICA_OC = :OLD_ID_ITEM_CONFERENCIA_FISICA_OC");
    Q_ItemConferenciaFisica.BeforeOpen = [this](db::Query& query) {
        Q_ItemConferenciaFisicaBeforeOpen(query);
    };
    // After each posted quantity the cursor moves to the next row, so a clerk can type the counts
    // down the grid one after another.
    Q_ItemConferenciaFisica.AfterPost = [this](db::Query& query) { Q_ItemConferenciaFisicaAfterPost(query); };

    auto* conteudo = new QWidget(this);
    auto* caixa = new QVBoxLayout(conteudo);
    auto* cabecalho = new QHBoxLayout();
    auto* campos = new QFormLayout();
    Edt_SituacaoCompra = CriaCabecalhoOrdem(conteudo, campos, QStringLiteral("Edt_SituacaoCompra"));

    auto* compra = new QHBoxLayout();
    Edt_FornecedorCnpjCompra = new QLineEdit(conteudo);
    Edt_FornecedorCompra = new QLineEdit(conteudo);
    Edt_FornecedorCnpjNota = new QLineEdit(conteudo);
    Edt_FornecedorCompraNota = new QLineEdit(conteudo);
    // These four show supplier data from the header only. Without focus, tabbing skips them.
    const std::pair<QLineEdit*, const char*> somenteLeitura[] = {
        {Edt_FornecedorCnpjCompra, "Edt_FornecedorCnpjCompra"},
        {Edt_FornecedorCompra, "Edt_FornecedorCompra"},
        {Edt_FornecedorCnpjNota, "Edt_FornecedorCnpjNota"},
        {Edt_FornecedorCompraNota, "Edt_FornecedorCompraNota"}};
    for (const auto& [texto, nome] : somenteLeitura) {
        texto->setObjectName(QString::fromUtf8(nome));
        texto->setReadOnly(true);
        texto->setFocusPolicy(Qt::NoFocus);
    }
    // Sized to the width of a formatted CNPJ sample plus 16 pixels. The note's CNPJ field copies
    // that fixed width so the two supplier rows line up.
    Edt_FornecedorCnpjCompra->setFixedWidth(
        Edt_FornecedorCnpjCompra->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999/9999-99")) + 16);
    Edt_FornecedorCnpjNota->setFixedWidth(Edt_FornecedorCnpjCompra->width());
    compra->addWidget(Edt_FornecedorCnpjCompra);
    compra->addWidget(Edt_FornecedorCompra, 1);
    campos->addRow(QStringLiteral("Fornecedor Compra"), compra);

    Edit_ChaveNFE = new QLineEdit(conteudo);
    Edit_ChaveNFE->setObjectName(QStringLiteral("Edit_ChaveNFE"));
    campos->addRow(QStringLiteral("Chave de Acesso NFe"), Edit_ChaveNFE);

    auto* nota = new QHBoxLayout();
    nota->addWidget(Edt_FornecedorCnpjNota);
    nota->addWidget(Edt_FornecedorCompraNota, 1);
    campos->addRow(QStringLiteral("Fornecedor Nota"), nota);

    auto* documento = new QHBoxLayout();
    Edt_Documento = new QLineEdit(conteudo);
    Edt_Documento->setObjectName(QStringLiteral("Edt_Documento"));
    // Accepts 0 to 10 digits, so the number written to NUMERO_NOTA_ENTRADA (typed as Float) is
    // always numeric or empty.
    Edt_Documento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), Edt_Documento));
    Edt_Serie = new QLineEdit(conteudo);
    Edt_Serie->setObjectName(QStringLiteral("Edt_Serie"));
    // Three characters, the same length PreencheDadosChaveAcesso takes from the key for the
    // series.
    Edt_Serie->setMaxLength(3);
    documento->addWidget(Edt_Documento, 2);
    documento->addWidget(new QLabel(QStringLiteral("Série"), conteudo));
    documento->addWidget(Edt_Serie, 1);
    documento->addStretch(3);
    campos->addRow(QStringLiteral("Documento"), documento);
    cabecalho->addLayout(campos, 3);
    cabecalho->addWidget(GroupBox_OrdemCompra, 1, Qt::AlignTop);
    caixa->addLayout(cabecalho);

    // Any edit of the key marks it pending and writes the typed characters into the header at
    // once. ChaveDigitada drops the mask's blanks and separators, so only letters and digits are
    // stored. The full check waits for leaving the field or for a save.
    ui::Connect(Edit_ChaveNFE, &QLineEdit::textEdited, this, [this] {
        chavePendente_ = true;
        CampoDigitado("CHAVE_ACESSO_NFE", ChaveDigitada());
    });
    // The document number is trimmed before it reaches the header. The series is written as typed.
    ui::Connect(Edt_Documento, &QLineEdit::textEdited, this, [this](const QString& texto) {
        CampoDigitado("NUMERO_NOTA_ENTRADA", texto.trimmed().toStdString());
    });
    ui::Connect(Edt_Serie, &QLineEdit::textEdited, this,
                [this](const QString& texto) { CampoDigitado("SERIE", texto.toStdString()); });

    std::tie(Grid_ItensOrdemCompra, View_ItensOrdemCompra) =
        conferencia::CriaGradeItens(conteudo, Q_ItemConferenciaFisica, ",0.0000;-,0.0000");
    caixa->addWidget(Grid_ItensOrdemCompra, 1);
    layout()->addWidget(conteudo);

    // Keyboard order runs key, document, series, item grid, which is the order the document data
    // is usually filled in.
    setTabOrder(Edit_ChaveNFE, Edt_Documento);
    setTabOrder(Edt_Documento, Edt_Serie);
    setTabOrder(Edt_Serie, View_ItensOrdemCompra);
    resize(1000, 620);
}

TF_ConferenciaFisicaRedespachoComprasDetalhe::~TF_ConferenciaFisicaRedespachoComprasDetalhe() = default;

// Also used to reload after an action: Recarrega and a reopening through ConfereOuReabre call it
// again, and each call refreshes situacaoLida_.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::FormShow() {
    TF_Single_Form5::FormShow();
    // The quantity column starts editable and is locked again below whenever the check is not in
    // state "A".
    conferencia::DefineColunaQuantidade(*View_ItensOrdemCompra, true);
    B_Conferir->setEnabled(true);

    // The state is read before the header: the header then shows the check at least as it was in that state
    // (a check another station closes meanwhile shows its access key), and a change after the reading is
    // found by the state check before anything is written.
    const std::string situacao = SituacaoConferenciaFisica(IdConferencia());
    situacaoLida_ = situacao;
    Q_CabecalhoDetalhes.Close();
    Q_CabecalhoDetalhes.Open();
    chavePendente_ = false;
    if (!Q_CabecalhoDetalhes.IsEmpty()) {
        Q_CabecalhoDetalhes.Edit();
    }

    const bool permitido =
        Q_CabecalhoDetalhes.IsEmpty() ||
        conferencia::LocalEntregaPermitido(Q_CabecalhoDetalhes.FieldByName("CODIGO_EMPRESA").Value());
    // Case by case: state "A" on a permitted site gives "Fechar", enabled. State "F" gives
    // "Reabrir", enabled if the site is permitted. State "C" gives "Reabrir", disabled. A site
    // that is not permitted disables it in every state. An empty header counts as permitted.
    if (situacao == "A" && permitido) {
        B_Conferir->setText(QString::fromUtf8(kFechar));
    } else {
        B_Conferir->setEnabled(situacao != "C" && permitido);
        B_Conferir->setText(QString::fromUtf8(kReabrir));
        conferencia::DefineColunaQuantidade(*View_ItensOrdemCompra, false);
    }

    // Saving and the document fields follow B_Conferir. In a closed check ("F") they stay enabled
    // alongside "Reabrir", and in a concluded one they are disabled.
    B_Gravar->setEnabled(B_Conferir->isEnabled());
    for (QLineEdit* edit : {Edt_Documento, Edt_Serie, Edit_ChaveNFE}) {
        edit->setEnabled(B_Gravar->isEnabled());
    }
    // Disabled edits get the menu's window color as background, so the read-only state is visible
    // beyond the greyed text.
    QPalette cores = Edt_Documento->palette();
    cores.setColor(QPalette::Base, Edt_Documento->isEnabled()
                                       ? QApplication::palette().color(QPalette::Base)
                                       : QApplication::palette("QMenu").color(QPalette::Window));
    for (QLineEdit* edit : {Edt_Documento, Edt_Serie, Edit_ChaveNFE}) {
        edit->setPalette(cores);
    }

    // The items are reopened after the header because their BeforeOpen takes the order and check
    // keys from the header row.
    Q_ItemConferenciaFisica.Close();
    Q_ItemConferenciaFisica.Open();
    View_ItensOrdemCompra->Refresh();
    MostraCabecalho();
}

// Refreshes every header edit from the dataset. Called after FormShow, after key checks, and on
// each return of PreencheDadosChaveAcesso.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::MostraCabecalho() {
    MostraCabecalhoOrdem(Q_CabecalhoDetalhes, "SITUACAO_COMPRA");
    const std::pair<QLineEdit*, const char*> textos[] = {{Edt_FornecedorCnpjCompra, "FORNECEDOR_CNPJ_COMPRA"},
                                                         {Edt_FornecedorCompra, "FORNECEDOR_COMPRA"},
                                                         {Edt_FornecedorCnpjNota, "FORNECEDOR_CNPJ_NOTA"},
                                                         {Edt_FornecedorCompraNota, "FORNECEDOR_COMPRA_NOTA"},
                                                         {Edt_Documento, "NUMERO_NOTA_ENTRADA"},
                                                         {Edt_Serie, "SERIE"}};
    for (const auto& [texto, campo] : textos) {
        texto->setText(conferencia::TextoCampo(Q_CabecalhoDetalhes, campo));
    }
    const QString chave = conferencia::TextoCampo(Q_CabecalhoDetalhes, "CHAVE_ACESSO_NFE");
    // The key edit is rewritten only when the stored key differs from what the edit already
    // yields. Text being typed, with its mask blanks and cursor, is left alone when it matches the
    // dataset.
    if (chave != QString::fromStdString(ChaveDigitada())) {
        Edit_ChaveNFE->setText(chave);
    }
}

// Keeps digits and upper-case letters only. For example, a display text "12-3A_" gives "123A", and
// blanks, dashes and lower-case letters are dropped.
std::string TF_ConferenciaFisicaRedespachoComprasDetalhe::ChaveDigitada() const {
    std::string chave;
    for (const QChar c : Edit_ChaveNFE->text()) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) {
            chave.push_back(static_cast<char>(c.unicode()));
        }
    }
    return chave;
}

// Does nothing without a header row. A change to the number or series that makes the document
// differ from its old values clears SEQUENCIAL_NOTA_ENTRADA, so the link is made again for the new
// document. The key is excluded because ConfereChave and PreencheDadosChaveAcesso handle its
// effects.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::CampoDigitado(std::string_view campo,
                                                                 const std::string& texto) {
    if (!Q_CabecalhoDetalhes.Active() || Q_CabecalhoDetalhes.IsEmpty()) {
        return;
    }
    if (!Editando(Q_CabecalhoDetalhes)) {
        Q_CabecalhoDetalhes.Edit();
    }
    Q_CabecalhoDetalhes.FieldByName(campo).SetAsString(texto);
    if (campo != "CHAVE_ACESSO_NFE" && DocumentoAlterado()) {
        Q_CabecalhoDetalhes.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Clear();
    }
}

// The base form filters the application's events, those of the key field among them.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::eventFilter(QObject* watched, QEvent* event) {
    // The base filter runs first and its answer is what this filter returns. The handling below
    // only adds side effects.
    const bool tratado = TF_Single_Form5::eventFilter(watched, event);
    if (watched == Edit_ChaveNFE && event->type() == QEvent::MouseButtonRelease &&
        !Edit_ChaveNFE->hasSelectedText()) {
        // A click past what was typed (in the blank positions, or after the mask) puts the cursor where
        // typing fills the key, so that the digits a clerk types or scans next are not thrown away.
        const int vazia = Edit_ChaveNFE->displayText().indexOf(QLatin1Char('_'));
        // For example, with the first '_' at position 4 and a click leaving the cursor at 10, the
        // cursor moves back to 4.
        if (vazia >= 0 && Edit_ChaveNFE->cursorPosition() > vazia) {
            Edit_ChaveNFE->setCursorPosition(vazia);
        }
    }
    // saindoDaChave_ blocks re-entry. The exit check can show a message box and move the focus,
    // which sends another FocusOut for this edit while the first one is still being handled.
    if (watched == Edit_ChaveNFE && event->type() == QEvent::FocusOut && !saindoDaChave_) {
        // Leaving for another control of the screen; a window that takes the focus (a message box) is not
        // leaving the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            saindoDaChave_ = true;
            ui::Guard([this] { Edit_ChaveNFEExit(); });
            saindoDaChave_ = false;
        }
    }
    return tratado;
}

// Only a key typed since it was last checked is checked again: passing through the field changes nothing
// (an untouched empty key would otherwise clear a document number typed without a key).
void TF_ConferenciaFisicaRedespachoComprasDetalhe::Edit_ChaveNFEExit() {
    if (chavePendente_) {
        ConfereChave();
    }
}

// chavePendente_ is set first and cleared only on success. A refused key therefore stays pending,
// and ProntaParaGravar or the next exit checks it again.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::ConfereChave() {
    chavePendente_ = true;
    const std::string chave = core::Trim(ChaveDigitada());
    if (chave.empty()) {
        // Clearing the document data also clears the link to the entry note. NUMERO_NOTA_ENTRADA,
        // SERIE and SEQUENCIAL_NOTA_ENTRADA all go together.
        if (Q_CabecalhoDetalhes.Active() && !Q_CabecalhoDetalhes.IsEmpty()) {
            // An emptied key takes the document data with it, also after a "Fechar" that stopped once the
            // header was written.
            if (!Editando(Q_CabecalhoDetalhes)) {
                Q_CabecalhoDetalhes.Edit();
            }
            for (const char* campo : {"NUMERO_NOTA_ENTRADA", "SERIE", "SEQUENCIAL_NOTA_ENTRADA"}) {
                Q_CabecalhoDetalhes.FieldByName(campo).Clear();
            }
            MostraCabecalho();
        }
        chavePendente_ = false;
        return true;
    }
    if (!VerificaChaveAcessoNfe(chave) || !PreencheDadosChaveAcesso(chave)) {
        return false;
    }
    chavePendente_ = false;
    return true;
}

bool TF_ConferenciaFisicaRedespachoComprasDetalhe::VerificaChaveAcessoNfe(const std::string& chave) {
    // ValidaChaveAcesso returns a text listing the problems it finds. An empty or blank result
    // means the key passed.
    const std::string achados =
        common::ValidaChaveAcesso(core::Trim(chave), 0, "", core::Date(), 55, 0, 0, "");
    if (core::Trim(achados).empty()) {
        return true;
    }
    ui::ShowError("Atenção! " + achados + ". Por favor, verifique!");
    Edit_ChaveNFE->setFocus();
    return false;
}

bool TF_ConferenciaFisicaRedespachoComprasDetalhe::PreencheDadosChaveAcesso(const std::string& chave) {
    // Without an edit on the header there is nothing to fill. The key then counts as accepted.
    if (!Editando(Q_CabecalhoDetalhes)) {
        return true;
    }
    // The destructor refreshes the edits on every way out of this method: the refusal below, the
    // normal return, and exceptions from the queries.
    struct Mostra {
        TF_ConferenciaFisicaRedespachoComprasDetalhe& tela;
        ~Mostra() { tela.MostraCabecalho(); }
    } mostra{*this};

    // A person's invoice carries the CPF; a company's, the CNPJ (which may hold letters).
    const std::string cnpj = core::Trim(common::EmitenteChaveAcesso(chave));
    std::string cnpjFormatado;
    if (!cnpj.empty()) {
        db::Query fornecedor("Data_Base");
        fornecedor.SQL().SetText("SELECT F.CODIGO_FORNECEDOR,\n"
                                 "       F.RAZAO_SOCIAL,\n"
                                 "       NVL(F.CGC_MATRIZ, F.CGC) CGC_MATRIZ\n"
                                 "  FROM VORTA_MAT.FORNECEDOR F\n"
                                 " WHERE VORTA.SO_ALFANUMERICO(F.CGC) = VORTA.SO_ALFANUMERICO(:CPF_CNPJ)");
        fornecedor.ParamByName("CPF_CNPJ").SetAsString(cnpj);
        fornecedor.Open();
        cnpjFormatado = cnpj;
        // An 11-character issuer is formatted as a CPF. Anything else is formatted as a CNPJ in
        // place, and the result is used only for display and the message.
        if (cnpj.size() == 11) {
            cnpjFormatado = common::FormataCPF(cnpj);
        } else {
            common::FormataCNPJ(cnpjFormatado);
        }
        if (!fornecedor.IsEmpty()) {
            Q_CabecalhoDetalhes.FieldByName("CODIGO_FORNECEDOR_NOTA")
                .SetValue(fornecedor.FieldByName("CODIGO_FORNECEDOR").Value());
            Q_CabecalhoDetalhes.FieldByName("FORNECEDOR_COMPRA_NOTA")
                .SetValue(fornecedor.FieldByName("RAZAO_SOCIAL").Value());
            Q_CabecalhoDetalhes.FieldByName("CGC_MATRIZ_NOTA")
                .SetValue(fornecedor.FieldByName("CGC_MATRIZ").Value());
            Q_CabecalhoDetalhes.FieldByName("FORNECEDOR_CNPJ_NOTA").SetAsString(cnpjFormatado);
        } else {
            // A key whose issuer is not registered clears the note's supplier, so one from an
            // earlier key cannot stay behind.
            for (const char* campo : {"CODIGO_FORNECEDOR_NOTA", "FORNECEDOR_COMPRA_NOTA", "CGC_MATRIZ_NOTA",
                                      "FORNECEDOR_CNPJ_NOTA"}) {
                Q_CabecalhoDetalhes.FieldByName(campo).Clear();
            }
        }
    }

    // With an empty issuer the supplier fields are left as they were, and this check then depends
    // on the supplier already in the header. Refusing also clears the document data, while the
    // typed key itself stays in the header.
    if (Q_CabecalhoDetalhes.FieldByName("CODIGO_FORNECEDOR_NOTA").IsNull()) {
        ui::ShowError("Atenção! Não localizado uma entidade para o CNPJ/CPF da Chave de Acesso NFe (" +
                      cnpjFormatado + "). Por favor, verifique!");
        for (const char* campo : {"NUMERO_NOTA_ENTRADA", "SERIE", "SEQUENCIAL_NOTA_ENTRADA"}) {
            Q_CabecalhoDetalhes.FieldByName(campo).Clear();
        }
        return false;
    }

    // The nine characters from position 25 give the number and the three from position 22 the
    // series. A numeric series loses its leading zeros: "001" becomes "1". A series such as "A01"
    // fails TryStrToInt and is stored as taken.
    Q_CabecalhoDetalhes.FieldByName("NUMERO_NOTA_ENTRADA").SetAsString(chave.substr(25, 9));
    const std::string serie = chave.substr(22, 3);
    std::int32_t numeroSerie = 0;
    Q_CabecalhoDetalhes.FieldByName("SERIE").SetAsString(
        core::TryStrToInt(serie, numeroSerie) ? std::to_string(numeroSerie) : serie);
    if (DocumentoAlterado()) {
        // The link belongs to the document it was made for: "Fechar" links the new one.
        Q_CabecalhoDetalhes.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Clear();
    }
    // Only a warning. The document can still be used by this check.
    AvisaNotaEmOutraConferencia();
    return true;
}

// Compares each field with its old value in the dataset, i.e. the value before the current edit. A
// null on one side and a value on the other counts as a change.
bool TF_ConferenciaFisicaRedespachoComprasDetalhe::DocumentoAlterado() {
    for (const char* campo : {"NUMERO_NOTA_ENTRADA", "SERIE", "CODIGO_FORNECEDOR_NOTA"}) {
        const db::Field& field = Q_CabecalhoDetalhes.FieldByName(campo);
        if (!(field.Value() == field.OldValue())) {
            return true;
        }
    }
    return false;
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::AvisaNotaEmOutraConferencia() {
    // Looks for other checks with the same key, or with the same number, series and note supplier.
    // When several match, the lowest check ID is the one named in the warning.
    db::Query outra("Data_Base");
    outra.SQL().SetText("SELECT ID_CONFERENCIA_FISICA_OC,\n"
                        "       ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA DOCUMENTO_OC\n"
                        "  FROM VORTA_MAT.CONFERENCIA_FISICA_OC\n"
                        " WHERE ID_CONFERENCIA_FISICA_OC <> :ID_CONFERENCIA_FISICA_OC\n"
                        "   AND (CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE\n"
                        "        OR (NUMERO_NOTA_ENTRADA = :NUMERO_NOTA_ENTRADA\n"
                        "            AND SERIE = :SERIE\n"
                        "            AND CODIGO_FORNECEDOR_NOTA = :CODIGO_FORNECEDOR_NOTA))\n"
                        " ORDER BY ID_CONFERENCIA_FISICA_OC");
    for (const char* campo : {"ID_CONFERENCIA_FISICA_OC", "NUMERO_NOTA_ENTRADA", "CODIGO_FORNECEDOR_NOTA"}) {
        DefineParametro(outra.ParamByName(campo), db::FieldType::Float,
                        Q_CabecalhoDetalhes.FieldByName(campo).Value());
    }
    for (const char* campo : {"CHAVE_ACESSO_NFE", "SERIE"}) {
        DefineParametro(outra.ParamByName(campo), db::FieldType::String,
                        Q_CabecalhoDetalhes.FieldByName(campo).Value());
    }
    outra.Open();
    if (!outra.IsEmpty()) {
        ui::ShowWarning("Atenção! Esta Nota Fiscal já está vinculada à Conferência Física " +
                        outra.FieldByName("ID_CONFERENCIA_FISICA_OC").AsString() + " da Ordem de Compra " +
                        outra.FieldByName("DOCUMENTO_OC").AsString() + "!");
    }
}

// Throwing from BeforePost abandons the Post, so the header stays in edit with what was typed.
// ConfereOuReabre catches AcaoInterrompida. Focus moves only to a control that can take it.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::RecusaCabecalho(std::string_view mensagem,
                                                                   QWidget* controle) {
    ui::ShowWarning(mensagem);
    if (controle->isEnabled() && controle->isVisible()) {
        controle->setFocus();
    }
    throw AcaoInterrompida();
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesBeforePost(db::Query& query) {
    // The flag is set just before posting: true by ConfereOuReabre when closing or reopening,
    // false by GravaESai. A plain save therefore keeps incomplete document data.
    if (!ValidarNumeroDocumentoSerieChaveNfe) {
        return;
    }
    if (Texto(query, "CHAVE_ACESSO_NFE").empty()) {
        RecusaCabecalho(
            "Atenção! Não foi possível Fechar a Conferência porque a Chave de Acesso não foi informada!",
            Edit_ChaveNFE);
    }
    if (Texto(query, "NUMERO_NOTA_ENTRADA").empty()) {
        RecusaCabecalho("Atenção! O Número do Documento deve ser informado!", Edt_Documento);
    }
    if (Texto(query, "SERIE").empty()) {
        RecusaCabecalho("Atenção! A Série deve ser informada!", Edt_Serie);
    }
    // Accepted when the note's supplier is the order's supplier, or when both matrix CNPJs are
    // present and equal. For example, note supplier 12 on an order of supplier 10 passes only if
    // CGC_MATRIZ_NOTA equals CGC_MATRIZ_COMPRA and neither is blank.
    const db::Field& fornecedorNota = query.FieldByName("CODIGO_FORNECEDOR_NOTA");
    const bool mesmoFornecedor = !fornecedorNota.IsNull() &&
                                 fornecedorNota.AsFloat() == query.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    const std::string matrizCompra = Texto(query, "CGC_MATRIZ_COMPRA");
    const std::string matrizNota = Texto(query, "CGC_MATRIZ_NOTA");
    const bool mesmaRede = !matrizCompra.empty() && !matrizNota.empty() && matrizCompra == matrizNota;
    if (!mesmoFornecedor && !mesmaRede) {
        RecusaCabecalho(
            "Não foi possível Fechar porque o Fornecedor da Nota não é o mesmo da Ordem de Compra ou não "
            "pertence a mesma Rede!",
            Edit_ChaveNFE);
    }
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesAfterPost(db::Query& query) {
    try {
        // TravaConferencia runs first in the same transaction: the header is written only if the
        // check is still in situacaoLida_. Its update also holds the row until the commit.
        db::Transaction transacao(query.GetDatabase());
        TravaConferencia();
        query.ApplyUpdates();
        transacao.Commit();
        // The cached change is discarded only after the database commit. On any failure the catch
        // puts the row back in edit and rethrows, so the caller sees the error.
        query.CommitUpdates();
    } catch (...) {
        // The typed document data stays on screen, to be saved again.
        query.Edit();
        throw;
    }
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesBeforeOpen(db::Query& query) {
    // The check ID comes from IdConferencia. The order key always comes from the console's current
    // purchase row, and becomes 0 when the console or its row is gone.
    query.ParamByName("ID_CONFERENCIA_FISICA_OC").SetAsFloat(IdConferencia());
    conferencia::DefineChaveOrdem(query, CampoCompras("ANO_ORDEM_COMPRA"),
                                  CampoCompras("NUMERO_ORDEM_COMPRA"));
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_CabecalhoDetalhesAfterOpen(db::Query&) {
    // The mask is applied on every open of the header. The key text shown is set afterwards by
    // MostraCabecalho.
    Edit_ChaveNFE->setInputMask(QString::fromUtf8(kMascaraChave));
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_ItemConferenciaFisicaBeforeOpen(db::Query& query) {
    for (const char* campo : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "ID_CONFERENCIA_FISICA_OC"}) {
        // With no header row all three parameters are null.
        const core::Variant valor = Q_CabecalhoDetalhes.Active() && !Q_CabecalhoDetalhes.IsEmpty()
                                        ? Q_CabecalhoDetalhes.FieldByName(campo).Value()
                                        : core::Variant::Null();
        DefineParametro(query.ParamByName(campo), db::FieldType::Float, valor);
    }
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::Q_ItemConferenciaFisicaAfterPost(db::Query& query) {
    // Moves the grid to the next item after each posted quantity.
    query.Next();
}

// A nonzero Id_Conferencia_Fisica_Oc wins. Otherwise the ID comes from the console's current
// purchase row, or is 0.
double TF_ConferenciaFisicaRedespachoComprasDetalhe::IdConferencia() {
    return Id_Conferencia_Fisica_Oc != 0 ? Id_Conferencia_Fisica_Oc
                                         : CampoCompras("ID_CONFERENCIA_FISICA_OC");
}

std::string
TF_ConferenciaFisicaRedespachoComprasDetalhe::SituacaoConferenciaFisica(double idConferenciaFisicaOc) {
    db::Query consulta("Data_Base");
    consulta.SQL().SetText("SELECT SITUACAO\n"
                           "  FROM VORTA_MAT.CONFERENCIA_FISICA_OC\n"
                           " WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC");
    consulta.ParamByName("ID_CONFERENCIA_FISICA_OC").SetAsFloat(idConferenciaFisicaOc);
    consulta.Open();
    // An empty string means the check row no longer exists. Recarrega relies on this to close the
    // screen.
    return consulta.IsEmpty() ? std::string() : consulta.FieldByName("SITUACAO").AsString();
}

std::string TF_ConferenciaFisicaRedespachoComprasDetalhe::SituacaoRedespachoOrdem() {
    db::Query consulta("Data_Base");
    // An order with no redispatch state reads as 'P'. A missing order gives an empty string.
    // ConfereOuReabre accepts only "A".
    consulta.SQL().SetText("SELECT NVL(SITUACAO_REDESPACHO, 'P') SITUACAO_REDESPACHO\n"
                           "  FROM VORTA_MAT.ORDEM_COMPRA\n"
                           " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
                           "   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA");
    conferencia::DefineChaveOrdem(consulta, Q_CabecalhoDetalhes.FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
                                  Q_CabecalhoDetalhes.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    consulta.Open();
    return consulta.IsEmpty() ? std::string() : consulta.FieldByName("SITUACAO_REDESPACHO").AsString();
}

bool TF_ConferenciaFisicaRedespachoComprasDetalhe::ExisteQuantidadeConferida(double idConferenciaFisicaOc) {
    db::Query consulta("Data_Base");
    consulta.SQL().SetText("SELECT NVL(SUM(QUANTIDADE_CONFERIDA), 0) QUANTIDADE_CONFERIDA\n"
                           "  FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC\n"
                           " WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC");
    consulta.ParamByName("ID_CONFERENCIA_FISICA_OC").SetAsFloat(idConferenciaFisicaOc);
    consulta.Open();
    // The NVL makes the sum 0 when the check has no items, so the row always exists. Only a
    // positive total counts as counted.
    return consulta.FieldByName("QUANTIDADE_CONFERIDA").AsFloat() > 0;
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::GravaItensConferencia() {
    // GravaItens is given TravaConferencia to call.
    conferencia::GravaItens(*View_ItensOrdemCompra, [this] { TravaConferencia(); });
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::VinculaNotaEntrada() {
    db::Query vinculo("Data_Base");
    // The link takes the highest sequential among entry notes matching number, series, note
    // supplier and company. With no match the subquery yields NULL and the link is cleared. The
    // WHERE on SITUACAO makes it depend on the state read in FormShow.
    vinculo.SQL().SetText(
        "UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC\n"
        "   SET SEQUENCIAL_NOTA_ENTRADA = (SELECT MAX(N.SEQUENCIAL_NOTA_ENTRADA)\n"
        "                                    FROM VORTA_MAT.NOTA_ENTRADA N\n"
        "                                   WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA\n"
        "                                     AND N.SERIE = :SERIE\n"
        "                                     AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
        "                                     AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
        " WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC\n"
        "   AND SITUACAO = :SITUACAO");
    DefineParametro(vinculo.ParamByName("NOTA_ENTRADA"), db::FieldType::Float,
                    Q_CabecalhoDetalhes.FieldByName("NUMERO_NOTA_ENTRADA").Value());
    DefineParametro(vinculo.ParamByName("SERIE"), db::FieldType::String,
                    Q_CabecalhoDetalhes.FieldByName("SERIE").Value());
    DefineParametro(vinculo.ParamByName("CODIGO_FORNECEDOR"), db::FieldType::Float,
                    Q_CabecalhoDetalhes.FieldByName("CODIGO_FORNECEDOR_NOTA").Value());
    DefineParametro(vinculo.ParamByName("CODIGO_EMPRESA"), db::FieldType::Float,
                    Q_CabecalhoDetalhes.FieldByName("CODIGO_EMPRESA").Value());
    DefineParametro(vinculo.ParamByName("ID_CONFERENCIA_FISICA_OC"), db::FieldType::Float,
                    Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").Value());
    vinculo.ParamByName("SITUACAO").SetAsString(situacaoLida_);
    conferencia::EscreveSeInalterada(vinculo, [this] { return MensagemAlteracao(); });
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::ConfereSituacao() {
    // Reads the state afresh from the database. Any difference from situacaoLida_, including a
    // deleted check (empty string), throws SituacaoAlterada.
    if (SituacaoConferenciaFisica(Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat()) !=
        situacaoLida_) {
        throw conferencia::SituacaoAlterada(MensagemAlteracao());
    }
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::TravaConferencia() {
    db::Query trava("Data_Base");
    // A no-op update: it changes nothing, but it matches the row only while the state is still
    // situacaoLida_. In Oracle it also locks the row until the transaction ends.
    trava.SQL().SetText("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC\n"
                        "   SET SITUACAO = SITUACAO\n"
                        " WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC\n"
                        "   AND SITUACAO = :SITUACAO");
    trava.ParamByName("ID_CONFERENCIA_FISICA_OC")
        .SetAsFloat(Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat());
    trava.ParamByName("SITUACAO").SetAsString(situacaoLida_);
    conferencia::EscreveSeInalterada(trava, [this] { return MensagemAlteracao(); });
}

std::string TF_ConferenciaFisicaRedespachoComprasDetalhe::MensagemAlteracao() {
    db::Query consulta("Data_Base");
    // Takes the latest entry of the state history by its highest ID. The LEFT JOIN still returns
    // the check's state when it has no history, with USUARIO and DATA null.
    consulta.SQL().SetText(
        "SELECT DECODE(C.SITUACAO, 'F', 'Conferência Física', 'C', 'Concluído', 'Aguardando') SITUACAO,\n"
        "       A.USUARIO,\n"
        "       A.DATA\n"
        "  FROM VORTA_MAT.CONFERENCIA_FISICA_OC C\n"
        "  LEFT JOIN VORTA_MAT.ALTERACAO_SITUACAO A\n"
        "    ON A.ID_ALTERACAO_SITUACAO = (SELECT MAX(U.ID_ALTERACAO_SITUACAO)\n"
        "                                    FROM VORTA_MAT.ALTERACAO_SITUACAO U\n"
        "                                   WHERE U.ID_CONFERENCIA_FISICA_OC = C.ID_CONFERENCIA_FISICA_OC)\n"
        " WHERE C.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC");
    consulta.SetFieldType("DATA", db::FieldType::DateTime);
    consulta.ParamByName("ID_CONFERENCIA_FISICA_OC")
        .SetAsFloat(Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat());
    consulta.Open();
    return conferencia::MensagemSituacaoAlterada("esta Conferência Física", consulta, "SITUACAO");
}

// A check that no longer exists closes the screen. Otherwise FormShow reloads everything and reads
// the new state into situacaoLida_.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::Recarrega(const std::exception& alterada) {
    ui::ShowWarning(alterada.what());
    if (SituacaoConferenciaFisica(Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat())
            .empty()) {
        close();
        return;
    }
    FormShow();
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::ExecutaOuRecarrega(
    void (TF_ConferenciaFisicaRedespachoComprasDetalhe::*acao)()) {
    // Only SituacaoAlterada is handled here. Every other exception from the action propagates to
    // the caller.
    try {
        (this->*acao)();
    } catch (const conferencia::SituacaoAlterada& alterada) {
        Recarrega(alterada);
    }
}

bool TF_ConferenciaFisicaRedespachoComprasDetalhe::ProntaParaGravar() {
    // Order matters. The grid editor is committed first, so the quantity being typed is posted.
    // Then a pending key is checked, and a refused key stops the action. Last, ConfereSituacao
    // throws if the state changed.
    if (!View_ItensOrdemCompra->CommitEditor() || (chavePendente_ && !ConfereChave())) {
        return false;
    }
    ConfereSituacao();
    return true;
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::GravaItensTela() {
    if (Q_ItemConferenciaFisica.Active() && !Q_ItemConferenciaFisica.IsEmpty()) {
        // Items are put into edit only from Browse; an item set already editing or inserting is
        // left in its state for GravaItensConferencia.
        if (Q_ItemConferenciaFisica.State() == db::DataSetState::Browse) {
            Q_ItemConferenciaFisica.Edit();
        }
        GravaItensConferencia();
    }
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::B_ConferirClick() {
    ExecutaOuRecarrega(&TF_ConferenciaFisicaRedespachoComprasDetalhe::ConfereOuReabre);
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::ConfereOuReabre() {
    // A redispatch order may be closed or reopened only after its redispatch was accepted ("A").
    // "R" and every other state, including the default 'P', are refused with a warning and nothing
    // is written.
    if (Q_CabecalhoDetalhes.FieldByName("REDESPACHO").AsFloat() == 1) {
        const std::string redespacho = SituacaoRedespachoOrdem();
        if (redespacho == "R") {
            ui::ShowWarning("Operação não permitida! O Redespacho desta Ordem de Compra foi Recusado! ");
            return;
        }
        if (redespacho != "A") {
            ui::ShowWarning(
                "Operação não permitida! Esta Ordem de Compra é de Redespacho e não passou pela Tela de "
                "Controle para o Aceite!");
            return;
        }
    }
    if (!ProntaParaGravar()) {
        return;
    }
    const std::string novaSituacao = B_Conferir->text() == QString::fromUtf8(kFechar) ? "F" : "A";

    ValidarNumeroDocumentoSerieChaveNfe = true;
    // A refusal in BeforePost ends the whole action here. The user has been warned, and nothing
    // after the header has been written yet.
    if (Editando(Q_CabecalhoDetalhes)) {
        try {
            Q_CabecalhoDetalhes.Post();
        } catch (const AcaoInterrompida&) {
            return;
        }
    }
    GravaItensTela();
    // The note is linked only when number, series and note supplier are all present and no link
    // exists yet, e.g. after CampoDigitado or PreencheDadosChaveAcesso cleared it.
    if (!Texto(Q_CabecalhoDetalhes, "NUMERO_NOTA_ENTRADA").empty() &&
        !Texto(Q_CabecalhoDetalhes, "SERIE").empty() &&
        !Texto(Q_CabecalhoDetalhes, "CODIGO_FORNECEDOR_NOTA").empty() &&
        Texto(Q_CabecalhoDetalhes, "SEQUENCIAL_NOTA_ENTRADA").empty()) {
        VinculaNotaEntrada();
    }
    const double id = Q_CabecalhoDetalhes.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat();
    // By this point the header and the items are already saved. Only the state change is skipped
    // when no quantity was counted.
    if (!ExisteQuantidadeConferida(id)) {
        ui::ShowWarning("Atenção! Nenhuma \"Quantidade Conferida\" foi informada!");
        return;
    }

    db::Query situacao("Data_Base");
    // The state changes only if it is still the one read. Closing ("F") records the closing user
    // and date. Reopening ("A") clears them through the CASE expressions.
    situacao.SQL().SetText(
        "UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC\n"
        "   SET SITUACAO = :SITUACAO,\n"
        "       USUARIO_FECHAMENTO = CASE WHEN :SITUACAO = 'F' THEN :USUARIO_FECHAMENTO ELSE NULL END,\n"
        "       DATA_FECHAMENTO = CASE WHEN :SITUACAO = 'F' THEN :DATA_FECHAMENTO ELSE NULL END\n"
        " WHERE ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC\n"
        "   AND SITUACAO = :SITUACAO_LIDA");
    situacao.ParamByName("SITUACAO").SetAsString(novaSituacao);
    situacao.ParamByName("SITUACAO_LIDA").SetAsString(situacaoLida_);
    conferencia::DefineFechamento(situacao, novaSituacao);
    situacao.ParamByName("ID_CONFERENCIA_FISICA_OC").SetAsFloat(id);
    conferencia::EscreveSeInalterada(situacao, [this] { return MensagemAlteracao(); });

    // After closing, the screen goes away. After reopening, FormShow runs again so the label, the
    // editable fields and situacaoLida_ follow the new state.
    if (novaSituacao == "F") {
        close();
    } else {
        FormShow();
    }
}

void TF_ConferenciaFisicaRedespachoComprasDetalhe::B_GravarClick() {
    ExecutaOuRecarrega(&TF_ConferenciaFisicaRedespachoComprasDetalhe::GravaESai);
}

// Saves without the document checks of BeforePost: ValidarNumeroDocumentoSerieChaveNfe is false,
// so any document data, even incomplete, is kept.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::GravaESai() {
    if (!ProntaParaGravar()) {
        return;
    }
    ValidarNumeroDocumentoSerieChaveNfe = false;
    if (Editando(Q_CabecalhoDetalhes)) {
        Q_CabecalhoDetalhes.Post();
    }
    GravaItensTela();
    try {
        // The link is redone only when the document differs from the values in
        // Numero_Nota_Entrada, Serie and Codigo_Fornecedor_Nota. The SERIE comparison is on exact
        // text.
        const bool mesmosDados =
            Q_CabecalhoDetalhes.FieldByName("NUMERO_NOTA_ENTRADA").AsFloat() == Numero_Nota_Entrada &&
            Q_CabecalhoDetalhes.FieldByName("SERIE").AsString() == Serie &&
            Q_CabecalhoDetalhes.FieldByName("CODIGO_FORNECEDOR_NOTA").AsFloat() == Codigo_Fornecedor_Nota;
        if (!mesmosDados) {
            VinculaNotaEntrada();
        }
        close();
    } catch (const conferencia::SituacaoAlterada&) {
        throw;
    } catch (const std::exception& erro) {
        ui::ShowWarning(std::string("Erro:") + erro.what());
    }
}

// The quantities are kept with a document number; without one the clerk is asked whether to keep the ones
// typed, rather than losing the count.
void TF_ConferenciaFisicaRedespachoComprasDetalhe::B_SairClick() {
    // A refused cell value stops the exit before anything is asked.
    if (!View_ItensOrdemCompra->CommitEditor()) {
        return;
    }
    bool gravar = !Edt_Documento->text().trimmed().isEmpty();
    // The question is asked only when quantities were changed and no document number is typed. A
    // typed number saves them without asking.
    if (!gravar && conferencia::ItensAlterados(Q_ItemConferenciaFisica)) {
        gravar = ui::AskConfirmation(
            "Atenção! O Número do Documento não foi informado. Deseja gravar as Quantidades Conferidas "
            "digitadas?");
    }
    // The base exit handler runs before the quantities are written. A change of state found while
    // writing is only shown; the screen is not reloaded.
    TF_Single_Form5::B_SairClick();
    if (gravar && Q_ItemConferenciaFisica.Active() && !Q_ItemConferenciaFisica.IsEmpty()) {
        if (!Editando(Q_ItemConferenciaFisica)) {
            Q_ItemConferenciaFisica.Edit();
        }
        try {
            GravaItensConferencia();
        } catch (const conferencia::SituacaoAlterada& alterada) {
            ui::ShowWarning(alterada.what());
        }
    }
}

} // namespace vorta::forms

#include "forms/base/U_Erro.h"

#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace vorta::forms {

namespace {

constexpr int Largura = 479;
constexpr int Altura = 208;
const QColor Marinho(0, 0, 128);

constexpr const char* kContabilizacaoOnline = "CTB_ONLINE";
constexpr const char* kGravaInconsistencia = "BEGIN"
                                             "  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
                                             "END;";
constexpr const char* kZeraInconsistencia = "BEGIN"
                                            "  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                                            "  DELETE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
                                            "END;";

void ExecutaBloco(const char* bloco) {
    db::Query query("Data_Base");
    query.SQL().Add(bloco);
    query.ExecSQL();
}

// The dialog's background: white, a navy frame and a soft band behind the icon.
QPixmap Fundo() {
    QPixmap fundo(Largura, Altura);
    fundo.fill(Qt::white);
    QPainter pintor(&fundo);
    pintor.setRenderHint(QPainter::Antialiasing);
    QLinearGradient faixa(0, 0, 90, 0);
    faixa.setColorAt(0, QColor(214, 226, 245));
    faixa.setColorAt(1, Qt::white);
    pintor.fillRect(QRect(0, 0, 90, Altura), faixa);
    pintor.setPen(QPen(Marinho, 2));
    pintor.drawRect(QRectF(1, 1, Largura - 2, Altura - 2));
    return fundo;
}

// The statement (and its parameters) that a database failure came from; "" for other failures.
std::string ContextoDe(std::exception_ptr erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const db::DatabaseError& falha) {
        return falha.context();
    } catch (...) {
        return {};
    }
}

std::string ComQuebrasCRLF(const QString& texto) {
    QString convertido = texto;
    convertido.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return convertido.toStdString();
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Largura, Altura);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, Largura, Altura);
    Image1->setPixmap(Fundo());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 24, 53, 57);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(88, 20, 375, 140);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette texto = Memo1->palette();
    texto.setColor(QPalette::Text, Marinho);
    texto.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(texto);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(Largura - 99, Altura - 40, 83, 26);
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont negrito = SpeedButton1->font();
    negrito.setBold(true);
    SpeedButton1->setFont(negrito);
    QPalette botao = SpeedButton1->palette();
    botao.setColor(QPalette::ButtonText, Marinho);
    SpeedButton1->setPalette(botao);
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(Memo1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    ui::Connect(Copiarinformaestcnicas1, &QAction::triggered, this,
                [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WidgetShortcut);
    ui::Connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    // The menu's shortcuts work while the text has the focus, also with the menu closed.
    Memo1->addAction(Copiarinformaestcnicas1);
    Memo1->addAction(Fechar1);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(Memo1, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& ponto) { PopupMenu1->popup(Memo1->mapToGlobal(ponto)); });

    setFocusProxy(Memo1);
}

void TF_Erro::SpeedButton1Click() {
    done(QDialog::Accepted);
}

std::string TF_Erro::InformacoesTecnicas() const {
    return "****** Mensagem Exibida ******\r\n" + ComQuebrasCRLF(Memo1->toPlainText()) + "\r\n" + "\r\n" +
           "****** Mensagem Técnica ******\r\n" + sMensagemTecnica + "\r\n";
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(InformacoesTecnicas()));
}

void TF_Erro::Translate(QObject*, std::exception_ptr erro) {
    const std::string mensagem = ui::ExceptionMessage(erro);
    if (mensagem.find(kContabilizacaoOnline) != std::string::npos) {
        TrataContabilizacao();
        return;
    }
    const std::string texto = MensagemUsuario(mensagem);
    if (isVisible()) {
        // A failure while the dialog is showing another one: both reach the user.
        ui::ShowError(texto);
        return;
    }
    sMensagemTecnica = mensagem;
    if (const std::string contexto = ContextoDe(erro); !contexto.empty())
        sMensagemTecnica += "\r\n" + contexto;
    QString quebras = QString::fromStdString(texto);
    quebras.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(quebras);
    Memo1->setFocus();
    ui::Application::ShowModal(*this);
}

std::string TF_Erro::MensagemUsuario(const std::string& mensagem) {
    std::string texto;
    try {
        db::Query query("Data_Base");
        query.SQL().Add("select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual");
        query.ParamByName("1").SetAsString(mensagem);
        query.Open();
        texto = query.FieldByName("mensagem").AsString();
    } catch (const std::exception&) {
        // Without the wording (the connection is gone, the function fails) the user still gets the
        // failure, in the database's own words.
        return mensagem;
    }
    return texto.empty() ? mensagem : texto;
}

void TF_Erro::TrataContabilizacao() {
    ExecutaBloco(kGravaInconsistencia);
    std::exception_ptr falha;
    try {
        TF_ProcessarContabilizacaoInconsistencia relatorio;
        relatorio.Q_Inconsistencia.Close();
        relatorio.Q_Inconsistencia.Open();
        relatorio.cxGrid1->Refresh();
        if (!relatorio.Q_Inconsistencia.IsEmpty())
            ui::Application::ShowModal(relatorio);
    } catch (...) {
        falha = std::current_exception();
    }
    ExecutaBloco(kZeraInconsistencia);
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace vorta::forms

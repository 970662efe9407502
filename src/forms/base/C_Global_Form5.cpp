#include "forms/base/C_Global_Form5.h"

#include "forms/base/BotaoBarra.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QToolButton>

namespace vorta::forms {

namespace {

constexpr int AlturaBarra = 37;
constexpr int AlturaMargemBarra = 5;
constexpr int AlturaToolBar = 30;
constexpr int AlturaBevel = 3;
constexpr QSize TamanhoBotao(70, 26);
constexpr QSize TamanhoIcone(14, 14);
const QColor CorFonteBotao(0, 0, 128);

QFrame* CriaPainelBranco(const QString& nome, QWidget* parent) {
    auto* painel = new QFrame(parent);
    painel->setObjectName(nome);
    painel->setFrameShape(QFrame::NoFrame);
    painel->setAutoFillBackground(true);
    QPalette palette = painel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    painel->setPalette(palette);
    return painel;
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(398, 210);

    Panel_ToolBar = CriaPainelBranco(QStringLiteral("Panel_ToolBar"), this);
    Panel_ToolBar->setFixedHeight(AlturaBarra);
    Panel_TopToolBar = CriaPainelBranco(QStringLiteral("Panel_TopToolBar"), Panel_ToolBar);
    ToolBar1 = CriaPainelBranco(QStringLiteral("ToolBar1"), Panel_ToolBar);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Panel_ToolBar->installEventFilter(this);

    auto* botoes = new QHBoxLayout(ToolBar1);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(0);
    Panel_Separator_1 = CriaPainelBranco(QStringLiteral("Panel_Separator_1"), ToolBar1);
    Panel_Separator_1->setFixedWidth(1);
    botoes->addWidget(Panel_Separator_1);
    botoes->addStretch();

    auto* corpo = new QVBoxLayout(this);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    corpo->addWidget(Panel_ToolBar, 0, Qt::AlignTop);
}

QToolButton* TF_Global_Form5::CriaBotaoBarra(const QString& nome, const QString& caption, const QString& hint,
                                             const QIcon& icone) {
    auto* botao = new BotaoBarra(ToolBar1);
    botao->setObjectName(nome);
    botao->setText(caption);
    botao->setToolTip(hint);
    botao->setIcon(icone);
    botao->setIconSize(TamanhoIcone);
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setFixedSize(TamanhoBotao);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    // Navy while it can be clicked; a disabled button keeps the style's disabled caption colour.
    QPalette palette = botao->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, CorFonteBotao);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, CorFonteBotao);
    botao->setPalette(palette);
    auto* botoes = static_cast<QHBoxLayout*>(ToolBar1->layout());
    botoes->insertWidget(botoes->count() - 1, botao);
    return botao;
}

bool TF_Global_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel_ToolBar && event->type() == QEvent::Resize) {
        PosicionaBarra();
    }
    return QDialog::eventFilter(watched, event);
}

// Panel_TopToolBar and ToolBar1 stack at the top of the strip; the bevel lies along its bottom edge.
void TF_Global_Form5::PosicionaBarra() {
    const int largura = Panel_ToolBar->width();
    Panel_TopToolBar->setGeometry(0, 0, largura, AlturaMargemBarra);
    ToolBar1->setGeometry(0, AlturaMargemBarra, largura, AlturaToolBar);
    Bevel_Panel->setGeometry(0, Panel_ToolBar->height() - AlturaBevel, largura, AlturaBevel);
}

} // namespace vorta::forms

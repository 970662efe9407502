#include "forms/base/PesquisaDialogo.h"

#include "platform/core/Text.h"
#include "platform/db/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/DataGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace vorta::forms {

namespace {

QAction* CriaAcao(QWidget& dono, const QString& nome, const QList<QKeySequence>& teclas,
                  Qt::ShortcutContext contexto) {
    auto* acao = new QAction(&dono);
    acao->setObjectName(nome);
    acao->setShortcuts(teclas);
    acao->setShortcutContext(contexto);
    dono.addAction(acao);
    return acao;
}

} // namespace

TF_PesquisaDialogo::TF_PesquisaDialogo(const QString& nome, const QString& titulo, const QString& nomeGrade,
                                       const QString& nomeAcaoEnter, QWidget* parent)
    : TF_Global_Form5(parent), Query("Data_Base") {
    setObjectName(nome);
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(640, 420);

    B_OK = CriaBotaoBarra(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(),
                          style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancela = CriaBotaoBarra(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(),
                               style()->standardIcon(QStyle::SP_DialogCancelButton));
    B_Tabela = CriaBotaoBarra(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), QString());
    B_Tabela->hide();
    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });

    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));

    grade_ = new ui::DataGrid(Query, this);
    grade_->setObjectName(nomeGrade);
    grade_->Model().SetReadOnly(true);
    grade_->SetRowSelect(true);
    QFont titulos = grade_->horizontalHeader()->font();
    titulos.setBold(true);
    grade_->horizontalHeader()->setFont(titulos);
    static_cast<QBoxLayout*>(layout())->addWidget(grade_, 1);
    Query.AfterOpen = [this](db::Query&) { QueryAfterOpen(); };

    Pesquisar1 =
        CriaAcao(*this, QStringLiteral("Pesquisar1"), {QKeySequence(Qt::Key_F3)}, Qt::WindowShortcut);
    Cancela1 =
        CriaAcao(*this, QStringLiteral("Cancela1"), {QKeySequence(Qt::Key_Escape)}, Qt::WindowShortcut);
    OK1 = CriaAcao(*grade_, QStringLiteral("OK1"),
                   {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}, Qt::WidgetShortcut);
    PesquisaEnter = CriaAcao(*Word_Search, nomeAcaoEnter, {}, Qt::WidgetShortcut);
    ui::Connect(Pesquisar1, &QAction::triggered, this, [this] { Pesquisa(); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    ui::Connect(Word_Search, &QLineEdit::returnPressed, this, [this] { PesquisaEnter->trigger(); });
    ui::Connect(PesquisaEnter, &QAction::triggered, this, [this] {
        Pesquisa();
        grade_->setFocus();
    });
    ui::Connect(grade_, &ui::DataGrid::RowDoubleClicked, this, [this] { GradeDblClick(); });
}

void TF_PesquisaDialogo::B_OKClick() {
    accept();
}

void TF_PesquisaDialogo::B_CancelaClick() {
    reject();
}

void TF_PesquisaDialogo::GradeDblClick() {
    B_OK->click();
}

void TF_PesquisaDialogo::QueryAfterOpen() {
    AtualizaGrade();
}

void TF_PesquisaDialogo::AdicionaPainel(QWidget* painel) {
    static_cast<QBoxLayout*>(layout())->insertWidget(layout()->indexOf(grade_), painel);
}

int TF_PesquisaDialogo::MostraModal() {
    falhaAoMostrar_ = nullptr;
    const int resultado = ui::Application::ShowModal(*this);
    if (falhaAoMostrar_) {
        std::rethrow_exception(std::exchange(falhaAoMostrar_, nullptr));
    }
    return resultado;
}

void TF_PesquisaDialogo::AbreConsulta() {
    try {
        Query.Open();
    } catch (...) {
        grade_->Refresh();
        throw;
    }
}

void TF_PesquisaDialogo::AtualizaGrade(std::span<const std::string_view> ocultos) {
    ui::DatasetTableModel& modelo = grade_->Model();
    bool mesmosCampos = static_cast<std::size_t>(modelo.columnCount()) == Query.FieldCount();
    for (std::size_t i = 0; mesmosCampos && i < Query.FieldCount(); ++i) {
        mesmosCampos = modelo.Column(static_cast<int>(i)).fieldName == Query.Fields(i).FieldName();
    }
    if (mesmosCampos) {
        grade_->Refresh();
        return;
    }
    std::vector<ui::GridColumn> colunas = ui::DatasetTableModel::FieldColumns(Query);
    for (ui::GridColumn& coluna : colunas) {
        coluna.visible = std::none_of(ocultos.begin(), ocultos.end(), [&](std::string_view oculto) {
            return core::UpperCase(coluna.fieldName) == oculto;
        });
    }
    grade_->SetColumns(std::move(colunas));
}

void TF_PesquisaDialogo::FechaConsulta() {
    Query.Close();
    grade_->Refresh();
}

core::Variant TF_PesquisaDialogo::ValorDaLinha(int posicao) {
    if (!Query.Active() || Query.IsEmpty() || posicao < 1 ||
        static_cast<std::size_t>(posicao) > Query.FieldCount()) {
        return core::Variant::Null();
    }
    return Query.Fields(static_cast<std::size_t>(posicao - 1)).Value();
}

void TF_PesquisaDialogo::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    try {
        FormShow();
    } catch (...) {
        falhaAoMostrar_ = std::current_exception();
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

TF_PesquisaPorColuna::TF_PesquisaPorColuna(const QString& nome, const QString& nomeGrade,
                                           std::span<const OperadorPesquisa> operadores, QWidget* parent)
    : TF_PesquisaDialogo(nome, QStringLiteral("Pesquisa"), nomeGrade, QStringLiteral("Localizar1"), parent),
      operadores_(operadores) {
    Panel_Pesquisa = new QWidget(this);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    ComboBox1 = new QComboBox(Panel_Pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel_Pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (OperadorPesquisa operador : operadores_) {
        ComboBox2->addItem(NomeOperador(operador));
    }
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel_Pesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel_Pesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel_Pesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* linha = new QHBoxLayout(Panel_Pesquisa);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    Word_Search->setParent(Panel_Pesquisa);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioIdentico);
    AdicionaPainel(Panel_Pesquisa);
}

QToolButton* TF_PesquisaPorColuna::CriaBotaoPesquisa(const QString& nome, const QString& caption,
                                                     const QString& hint) {
    botaoPesquisa_ =
        CriaBotaoBarra(nome, caption, hint, style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui::Connect(botaoPesquisa_, &QToolButton::clicked, this, [this] { Pesquisa(); });
    return botaoPesquisa_;
}

QToolButton* TF_PesquisaPorColuna::CriaBotaoLocaliza() {
    QToolButton* localiza = CriaBotaoPesquisa(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                              QStringLiteral("Localiza um registro"));
    localiza->setEnabled(false);
    ui::Connect(Word_Search, &QLineEdit::textChanged, this,
                [localiza](const QString& texto) { localiza->setEnabled(!texto.isEmpty()); });
    return localiza;
}

ModoPesquisa TF_PesquisaPorColuna::Modo() const {
    if (RadioMaiuscula->isChecked()) {
        return ModoPesquisa::Maiusculas;
    }
    return RadioMinuscula->isChecked() ? ModoPesquisa::Minusculas : ModoPesquisa::Identico;
}

CondicaoPesquisa TF_PesquisaPorColuna::Condicao() const {
    const int indice = ComboBox2->currentIndex();
    const OperadorPesquisa operador =
        indice >= 0 ? operadores_[static_cast<std::size_t>(indice)] : OperadorPesquisa::Igual;
    return MontaCondicao(ComboBox1->currentText().toStdString(), operador, Modo(),
                         Word_Search->text().toStdString());
}

void TF_PesquisaPorColuna::PreencheColunas() {
    ComboBox1->clear();
    for (std::size_t i = 0; i < Query.FieldCount(); ++i) {
        ComboBox1->addItem(QString::fromStdString(Query.Fields(i).FieldName()));
    }
}

void TF_PesquisaPorColuna::SelecionaPadroes(int campo, int operador) {
    ComboBox1->setCurrentIndex(campo >= 1 && campo <= ComboBox1->count() ? campo - 1 : -1);
    ComboBox2->setCurrentIndex(operador >= 1 && operador <= ComboBox2->count() ? operador - 1 : -1);
}

void TF_PesquisaPorColuna::RemoveColuna(std::string_view nome) {
    for (int i = ComboBox1->count(); i-- > 0;) {
        if (core::UpperCase(ComboBox1->itemText(i).toStdString()) == core::UpperCase(nome)) {
            ComboBox1->removeItem(i);
            return;
        }
    }
}

void TF_PesquisaPorColuna::MostraPesquisa(bool mostrar) {
    Panel_Pesquisa->setVisible(mostrar);
    if (botaoPesquisa_ != nullptr) {
        botaoPesquisa_->setVisible(mostrar);
    }
    Pesquisar1->setEnabled(mostrar);
}

core::Variant TF_PesquisaPorColuna::Lista(const std::vector<std::string>& linhas, int campoResultado,
                                          int campoPadrao, int operadorPadrao, pgStyle estilo,
                                          std::string_view semColuna) {
    ConsultaAberta fecha(*this);
    Query.Close();
    DefineLinhas(Query, linhas);
    AbreConsulta();
    painelLigado_ = estilo == pgWordSearch;
    MostraPesquisa(painelLigado_);
    if (painelLigado_) {
        PreencheColunas();
        SelecionaPadroes(campoPadrao, operadorPadrao);
        if (!semColuna.empty()) {
            RemoveColuna(semColuna);
        }
    }
    return MostraModal() == QDialog::Accepted ? ValorDaLinha(campoResultado) : core::Variant::Null();
}

void TF_PesquisaPorColuna::AplicaPesquisa() {
    ui::CursorEspera ampulheta;
    AplicaCondicao(Query, Condicao());
    AbreConsulta();
}

void TF_PesquisaPorColuna::DBGrid1TitleClick(int coluna) {
    ui::CursorEspera ampulheta;
    OrdenaPorCampo(Query, Grade().Model().Column(coluna).fieldName);
    AbreConsulta();
}

} // namespace vorta::forms

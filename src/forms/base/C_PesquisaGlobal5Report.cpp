#include "forms/base/C_PesquisaGlobal5Report.h"

#include "platform/core/Text.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <stdexcept>

namespace vorta::forms {

namespace {

constexpr std::string_view kSel = "SEL";
constexpr std::string_view kAtivo = "ATIVO";
// The grid's positions: ten columns of the caller's (the active flag included), and the tick column.
constexpr std::size_t kColunasDoChamador = 10;
const QColor kCorSelecao(10, 36, 106);

std::vector<std::string> Estrutura(std::string_view sql) {
    return EnvolveConsulta("SELECT T.*  FROM (", sql, ") T ");
}

// Whether the statement names a column ATIVO: the name as a whole word, not inside INATIVO or
// DATA_INATIVACAO, nor in a text or a comment.
bool NomeiaColunaAtivo(std::string_view sql) {
    for (const db::SqlToken& token : db::TokenizeSql(sql)) {
        if ((token.kind == db::TokenKind::Identifier || token.kind == db::TokenKind::QuotedIdentifier) &&
            token.folded() == kAtivo) {
            return true;
        }
    }
    return false;
}

bool Marcado(const db::Field& sel) {
    return !sel.IsNull() && sel.AsFloat() != 0;
}

QToolButton* CriaBotaoSelecao(QWidget* pai, const QString& nome, const QString& hint,
                              QStyle::StandardPixmap icone) {
    auto* botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setToolTip(hint);
    botao->setIcon(pai->style()->standardIcon(icone));
    botao->setAutoRaise(true);
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaPorColuna(QStringLiteral("F_PesquisaGlobal5Report"), QStringLiteral("cxGrid1"),
                           OperadoresPesquisaGlobal5(), parent) {
    B_Localiza = CriaBotaoLocaliza();

    pnlAtivo = new QWidget(this);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* situacoes = new QHBoxLayout(pnlAtivo);
    situacoes->addWidget(chkAtivos);
    situacoes->addWidget(chkInativos);
    situacoes->addStretch();
    AdicionaPainel(pnlAtivo);
    for (QCheckBox* caixa : {chkAtivos, chkInativos}) {
        ui::Connect(caixa, &QCheckBox::toggled, this, [this] { B_LocalizaClick(); });
    }

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    b_SelecionarTodos = CriaBotaoSelecao(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"),
                                         QStringLiteral("Selecionar Todos"), QStyle::SP_DialogApplyButton);
    b_DesmarcarTodos = CriaBotaoSelecao(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"),
                                        QStringLiteral("Desmarcar Todos"), QStyle::SP_DialogDiscardButton);
    b_InverterSelecao = CriaBotaoSelecao(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"),
                                         QStringLiteral("Inverter Seleção"), QStyle::SP_BrowserReload);
    auto* botoes = new QHBoxLayout(pnlMultiplasSelecao);
    botoes->addWidget(b_SelecionarTodos);
    botoes->addWidget(b_DesmarcarTodos);
    botoes->addWidget(b_InverterSelecao);
    botoes->addStretch();
    layout()->addWidget(pnlMultiplasSelecao);
    ui::Connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    ui::Connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    ui::Connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(); });

    // Ticking a row changes only the cached SEL; nothing is ever written.
    Query.SetCachedUpdates(true);
    Query.SetUpdateObject(&semGravacao_);

    ui::DataGrid& grade = Grade();
    grade.Model().SetReadOnly(false);
    QPalette cores = grade.palette();
    cores.setColor(QPalette::Highlight, kCorSelecao);
    cores.setColor(QPalette::HighlightedText, Qt::white);
    grade.setPalette(cores);
    grade.Model().OnCustomDrawCell = [this](int linha, int, ui::CellStyle& estilo) {
        estilo.textColor = Qt::black;
        if (campoAtivo_.empty()) {
            return;
        }
        const ui::DatasetTableModel& modelo = Grade().Model();
        if (modelo.Value(linha, modelo.ColumnOfField(campoAtivo_)).toString() != "1") {
            estilo.textColor = Qt::red;
        }
    };
}

std::optional<std::vector<std::string>> TF_PesquisaGlobal5Report::Open() {
    ConsultaAberta fecha(*this);
    std::optional<std::vector<std::string>> lista;
    try {
        const TParametrosPesquisa parametros = parametrosPesquisa;
        multipla_ = parametros.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla_);
        std::string ativo = parametros.nomeCampoAtivo;
        if (ativo.empty() && NomeiaColunaAtivo(parametros.Sql)) {
            ativo = kAtivo;
        }
        pnlAtivo->setVisible(!ativo.empty());

        sql_ = parametros.Sql;
        campoAtivo_.clear();
        colunasProntas_ = false;
        Query.Close();
        DefineLinhas(Query, Estrutura(sql_));
        AbreConsulta();
        MostraPesquisa(true);
        PreencheColunas();
        if (!ativo.empty()) {
            campoAtivo_ = Query.FieldByName(ativo).FieldName();
            RemoveColuna(campoAtivo_);
        }
        DefineColunas();
        if (ComboBox1->count() > 3) {
            Grade().SetColumnAutoWidth(false);
            Grade().resizeColumnsToContents();
        } else {
            Grade().SetColumnAutoWidth(true);
        }
        RemoveColuna(kSel);
        SelecionaPadroes(parametros.DefaultField.toInt(), parametros.DefaultOperator.toInt());
        painelLigado_ = true;
        if (MostraModal() == QDialog::Accepted) {
            lista = Escolhidos(parametros.ResultField.toInt());
        }
    } catch (const std::exception&) {
        lista.reset();
    }
    parametrosPesquisa = TParametrosPesquisa{};
    return lista;
}

void TF_PesquisaGlobal5Report::DefineColunas() {
    const std::size_t limite = kColunasDoChamador + (multipla_ ? 1 : 0);
    if (Query.FieldCount() > limite) {
        throw std::invalid_argument("A pesquisa mostra no máximo " + std::to_string(limite) + " colunas");
    }
    std::vector<ui::GridColumn> colunas;
    if (multipla_) {
        colunas.push_back({.fieldName = Query.FieldByName(kSel).FieldName(),
                           .width = 24,
                           .readOnly = false,
                           .checkBox = true});
    }
    for (std::size_t i = 0; i < Query.FieldCount(); ++i) {
        const std::string& nome = Query.Fields(i).FieldName();
        if ((multipla_ && core::SameText(nome, kSel)) || nome == campoAtivo_) {
            continue;
        }
        colunas.push_back({.fieldName = nome, .caption = QString::fromStdString(nome), .width = 120});
    }
    if (!campoAtivo_.empty()) {
        colunas.push_back({.fieldName = campoAtivo_, .visible = false});
    }
    Grade().SetColumns(std::move(colunas));
    colunasProntas_ = true;
}

void TF_PesquisaGlobal5Report::QueryAfterOpen() {
    if (colunasProntas_) {
        Grade().Refresh();
    }
}

void TF_PesquisaGlobal5Report::FormShow() {
    Word_Search->setFocus();
    Word_Search->selectAll();
    {
        const QSignalBlocker inativos(chkInativos);
        const QSignalBlocker ativos(chkAtivos);
        chkInativos->setChecked(false);
        chkAtivos->setChecked(true);
    }
    ui::Guard([this] { Localiza(false); });
}

void TF_PesquisaGlobal5Report::Pesquisa() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    Localiza(true);
}

void TF_PesquisaGlobal5Report::Localiza(bool confirmaLinhaUnica) {
    if (!campoAtivo_.empty() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::ShowInformation("Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        return;
    }
    Query.Close();
    DefineLinhas(Query, Estrutura(sql_));
    AbreConsulta();
    {
        ui::CursorEspera ampulheta;
        const CondicaoPesquisa condicao = Condicao();
        AplicaCondicao(Query, condicao);
        if (!campoAtivo_.empty()) {
            std::vector<std::string> linhas = Query.SQL().Lines();
            const std::string juncao = condicao.condicao.empty() ? "WHERE " : "AND ";
            const std::string campo = IdentificadorSql(campoAtivo_);
            if (chkAtivos->isChecked() != chkInativos->isChecked()) {
                linhas.push_back(juncao + campo + (chkAtivos->isChecked() ? " = 1" : " = 0"));
            } else {
                linhas.emplace_back();
            }
            DefineLinhas(Query, linhas);
        }
        Query.Close();
        AbreConsulta();
    }
    if (Query.RecordCount() == 1 && confirmaLinhaUnica) {
        B_OK->click();
    } else if (Query.RecordCount() > 1) {
        Grade().Model().SetCurrentRow(0);
    }
}

void TF_PesquisaGlobal5Report::MarcaLinhas(int (*marca)(const db::Field& sel)) {
    if (Query.IsEmpty()) {
        return;
    }
    const int atual = Query.RecNo();
    for (Query.First(); !Query.Eof(); Query.Next()) {
        db::Field& sel = Query.FieldByName(kSel);
        Query.Edit();
        sel.SetAsInteger(marca(sel));
        Query.Post();
    }
    Query.SetRecNo(atual);
    Grade().Refresh();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    MarcaLinhas([](const db::Field&) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    MarcaLinhas([](const db::Field&) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    MarcaLinhas([](const db::Field& sel) { return Marcado(sel) ? 0 : 1; });
}

void TF_PesquisaGlobal5Report::GradeDblClick() {
    cxGrid1DBTableView1DblClick();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick() {
    if (Query.IsEmpty()) {
        return;
    }
    if (multipla_) {
        Query.Edit();
        Query.FieldByName(kSel).SetAsInteger(1);
        Query.Post();
        Grade().Model().RefreshCurrentRecord();
    }
    B_OK->click();
}

std::vector<std::string> TF_PesquisaGlobal5Report::Escolhidos(int campoResultado) {
    std::vector<std::string> lista;
    if (!multipla_) {
        if (!Query.IsEmpty()) {
            lista.push_back(Query.Fields(static_cast<std::size_t>(campoResultado - 1)).AsString());
        }
        return lista;
    }
    Query.First();
    if (Query.RecordCount() == 1) {
        lista.push_back(Query.Fields(static_cast<std::size_t>(campoResultado)).AsString());
        return lista;
    }
    for (; !Query.Eof(); Query.Next()) {
        if (Marcado(Query.FieldByName(kSel))) {
            lista.push_back(Query.Fields(static_cast<std::size_t>(campoResultado)).AsString());
        }
    }
    return lista;
}

} // namespace vorta::forms

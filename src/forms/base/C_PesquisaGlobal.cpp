#include "forms/base/C_PesquisaGlobal.h"

#include "common/ServerLookups.h"
#include "platform/core/Text.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <utility>

namespace vorta::forms {

namespace {

// The text from `inicio` up to and excluding `fim`; empty when there is none.
std::string Trecho(const std::string& texto, std::size_t inicio, std::size_t fim) {
    return inicio < fim && inicio < texto.size() ? texto.substr(inicio, fim - inicio) : std::string();
}

struct ValorParametro {
    std::string nome;
    db::FieldType tipo;
    core::Variant valor;
};

std::vector<ValorParametro> CopiaParametros(db::ParamList& parametros) {
    std::vector<ValorParametro> copia;
    for (std::size_t i = 0; i < parametros.Count(); ++i) {
        if (parametros[i].Assigned()) {
            copia.push_back({parametros[i].Name(), parametros[i].DataType(), parametros[i].Value()});
        }
    }
    return copia;
}

void RestauraParametros(db::ParamList& parametros, const std::vector<ValorParametro>& copia) {
    for (const ValorParametro& p : copia) {
        if (db::Param* parametro = parametros.FindParam(p.nome)) {
            parametro->SetValue(p.valor);
            parametro->SetDataType(p.tipo);
        }
    }
}

void DefineTexto(db::Query& query, const std::string& texto) {
    query.SQL().Clear();
    query.SQL().Add(texto);
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TF_PesquisaDialogo(QStringLiteral("F_PesquisaGlobal"), QStringLiteral("Pesquisa "),
                         QStringLiteral("DBGrid1"), QStringLiteral("Pesquisar2"), parent) {
    Panel_Pesquisa = new QWidget(this);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    Word_Search->setParent(Panel_Pesquisa);
    Word_Search->setText(QStringLiteral("%"));
    auto* modo = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel_Pesquisa);
    RadioButton1 = new QRadioButton(QStringLiteral("Conteúdo"), Panel_Pesquisa);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Iniciado por"), Panel_Pesquisa);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("Finalizado por"), Panel_Pesquisa);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel_Pesquisa);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);

    auto* linha = new QHBoxLayout(Panel_Pesquisa);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(modo);
    linha->addWidget(RadioButton1);
    linha->addWidget(RadioButton2);
    linha->addWidget(RadioButton3);
    linha->addWidget(B_Pesquisa);
    AdicionaPainel(Panel_Pesquisa);

    ui::Connect(B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    ui::Connect(Grade().horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int coluna) { DBGrid1TitleClick(coluna); });
}

core::Variant TF_PesquisaGlobal::Open() {
    Results.clear();
    ConsultaAberta fecha(*this);
    if (MostraModal() != QDialog::Accepted) {
        return core::Variant::Null();
    }
    for (std::size_t i = 0; Query.Active() && !Query.IsEmpty() && i < Query.FieldCount(); ++i) {
        Results.push_back(Query.Fields(i).Value());
    }
    return GetResults(ResultField);
}

core::Variant TF_PesquisaGlobal::GetResults(int posicao) const {
    if (posicao < 1 || static_cast<std::size_t>(posicao) > Results.size()) {
        return core::Variant::Null();
    }
    return Results[static_cast<std::size_t>(posicao - 1)];
}

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel_Pesquisa->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        DefineWordSearch();
    }
    Query.Close();
    AbreConsulta();
}

void TF_PesquisaGlobal::Pesquisa() {
    B_PesquisaClick();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    DefineWordSearch();
    Query.Close();
    AbreConsulta();
}

void TF_PesquisaGlobal::DefineWordSearch() {
    const std::string aparado = core::Trim(Word_Search->text().toStdString());
    const std::string texto = aparado.empty() ? aparado : common::MaiusculasServidor(aparado);
    std::string padrao;
    if (RadioButton1->isChecked()) {
        padrao = "%" + texto + "%";
    } else if (RadioButton2->isChecked()) {
        padrao = texto + "%";
    } else {
        padrao = "%" + texto;
    }
    Query.ParamByName("WordSearch").SetAsString(padrao);
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int coluna) {
    OrdenaConsultaPorColuna(Grade(), coluna);
}

void OrdenaConsultaPorColuna(ui::DataGrid& grade, int coluna) {
    db::Query& query = grade.Query();
    ui::CursorEspera ampulheta;
    const std::vector<std::string> linhas = query.SQL().Lines();
    std::string s;
    for (const std::string& linha : linhas) {
        s += linha + "\r\n";
    }
    const std::vector<ValorParametro> parametros = CopiaParametros(query.Params());

    const std::string minusculas = core::LowerCase(s);
    const std::size_t pw = minusculas.find("where");
    const std::size_t po = minusculas.find("order by");
    const std::size_t fimTexto = s.size() - 2;
    std::string cabeca = s;
    std::string condicao;
    std::string ordemAnterior;
    if (pw != std::string::npos) {
        cabeca = s.substr(0, pw);
        condicao = Trecho(s, pw + 6, po != std::string::npos ? po : fimTexto);
    } else if (po != std::string::npos) {
        cabeca = s.substr(0, po);
    }
    if (po != std::string::npos) {
        ordemAnterior = Trecho(s, po + 9, fimTexto);
    }

    std::string novo = cabeca;
    condicao = core::Trim(condicao);
    if (!condicao.empty()) {
        novo += " where " + condicao;
    }
    const std::string campo = IdentificadorSql(grade.Model().Column(coluna).fieldName);
    const std::string direcao = s.find(" order by " + campo + " ASC /* ORDER ASC */") != std::string::npos
                                    ? " DESC /* ORDER DESC */"
                                    : " ASC /* ORDER ASC */";
    if (ordemAnterior != campo) {
        novo += " order by " + campo + direcao;
    }

    try {
        DefineTexto(query, novo);
        RestauraParametros(query.Params(), parametros);
        query.Close();
        query.Open();
    } catch (const std::exception&) {
        ui::ShowError("Erro no filtro!");
        DefineLinhas(query, linhas);
        RestauraParametros(query.Params(), parametros);
        query.Close();
        query.Open();
    }
    grade.Refresh();
}

} // namespace vorta::forms

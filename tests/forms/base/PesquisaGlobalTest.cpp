// The three single-choice lookup dialogs driven through their widgets on a small table of cities.

#include "PesquisaFixture.h"
#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace vorta::forms {
namespace {

using core::Variant;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kCidades = "SELECT CODIGO, NOME, UF FROM CIDADE";

std::vector<std::string> Ordenados(std::vector<std::string> valores) {
    std::sort(valores.begin(), valores.end());
    return valores;
}

class PesquisaGlobalTest : public testing::PesquisaFixture {
protected:
    // The text and parameters of the last statement sent.
    const testing::Enviado& Ultimo() const { return enviados_.back(); }
};

// ---- TF_PesquisaGlobal2: every operator and case mode, through the combos, the radios and the button ----

struct CasoBusca {
    const char* nome;
    const char* coluna;
    const char* operador;
    const char* modo; // objectName of the case radio
    const char* texto;
    std::vector<std::string> codigos;
};

void PrintTo(const CasoBusca& caso, std::ostream* saida) {
    *saida << caso.nome;
}

class BuscaPorColuna : public PesquisaGlobalTest, public ::testing::WithParamInterface<CasoBusca> {};

TEST_P(BuscaPorColuna, ListsTheMatchingRows) {
    const CasoBusca& caso = GetParam();
    TF_PesquisaGlobal2 dialogo;
    std::vector<std::string> achados;
    ComDialogo(
        dialogo, [&] { dialogo.Open(kCidades, 1, 2, 1, pgWordSearch); },
        [&] {
            Escolhe(dialogo.ComboBox1, caso.coluna);
            Escolhe(dialogo.ComboBox2, caso.operador);
            Clica(dialogo.findChild<QRadioButton*>(caso.modo));
            Digita(dialogo.Word_Search, QString::fromUtf8(caso.texto));
            Clica(dialogo.B_Pesquisa);
            achados = Ordenados(Coluna(dialogo.Grade(), "CODIGO"));
        });
    EXPECT_EQ(achados, caso.codigos);
    EXPECT_THAT(erros_, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Operadores, BuscaPorColuna,
    ::testing::Values(
        // The database upper-cases accented letters too: "são" finds SÃO PAULO and São Carlos.
        CasoBusca{"ContendoAcentuado", "NOME", "Contendo", "RadioMaiuscula", "são", {"1", "2"}},
        CasoBusca{"ContendoFrase", "NOME", "Contendo", "RadioMaiuscula", "são paulo", {"1"}},
        CasoBusca{"BrancosNasPontas", "NOME", "Contendo", "RadioMaiuscula", "  paulo  ", {"1"}},
        CasoBusca{"Apostrofo", "NOME", "Contendo", "RadioMaiuscula", "d'oeste", {"7"}},
        CasoBusca{"Iniciado", "NOME", "Iniciado", "RadioMaiuscula", "cam", {"3"}},
        CasoBusca{"FinalizadoAcentuado", "NOME", "Finalizado", "RadioMaiuscula", "ngá", {"5"}},
        CasoBusca{"MinusculasAcentuado", "NOME", "Contendo", "RadioMinuscula", "SÃO", {"1", "2"}},
        CasoBusca{"IdenticoAcha", "NOME", "Iniciado", "RadioIdentico", "Curi", {"4"}},
        CasoBusca{"IdenticoDistingueCaixa", "NOME", "Iniciado", "RadioIdentico", "curi", {}},
        CasoBusca{"IdenticoAcentuado", "NOME", "Contendo", "RadioIdentico", "ão", {"2"}},
        CasoBusca{"Igual", "NOME", "=", "RadioMaiuscula", "curitiba", {"4"}},
        // An empty search lists everything, whatever the operator.
        CasoBusca{"IgualVazio", "NOME", "=", "RadioMaiuscula", "", {"1", "2", "3", "4", "5", "6", "7"}},
        CasoBusca{"MenorVazio", "UF", "<", "RadioIdentico", "", {"1", "2", "3", "4", "5", "6", "7"}},
        CasoBusca{"Menor", "NOME", "<", "RadioMaiuscula", "l", {"3", "4"}},
        CasoBusca{"MenorIgual", "NOME", "<=", "RadioMaiuscula", "londrina", {"3", "4", "6"}},
        CasoBusca{"Maior", "NOME", ">", "RadioMaiuscula", "maringá", {"1", "2", "7"}},
        CasoBusca{"MaiorIgual", "NOME", ">=", "RadioMaiuscula", "maringá", {"1", "2", "5", "7"}},
        CasoBusca{"Diferente", "UF", "<>", "RadioMaiuscula", "sp", {"4", "5", "6"}}),
    [](const ::testing::TestParamInfo<CasoBusca>& info) { return std::string(info.param.nome); });

// The statement keeps its shape through searches and sorts: one condition right after the WHERE marker, one
// order right after the ORDER BY marker, and the typed text only in the parameter.
TEST_F(PesquisaGlobalTest, SearchesAndSortsKeepOneConditionAndOneOrder) {
    TF_PesquisaGlobal2 dialogo;
    ComDialogo(
        dialogo, [&] { dialogo.Open(kCidades, 1, 2, 1, pgWordSearch); },
        [&] {
            Digita(dialogo.Word_Search, "x");
            Clica(dialogo.B_Pesquisa);
            ClicaTitulo(dialogo.Grade(), 2);
            Digita(dialogo.Word_Search, "d'Oeste' OR 1=1 --");
            Clica(dialogo.B_Pesquisa);
            ClicaTitulo(dialogo.Grade(), 1);
        });
    EXPECT_EQ(Ultimo().texto, "SELECT * FROM (\n"
                              "SELECT CODIGO, NOME, UF FROM CIDADE\n"
                              ")\n"
                              "/* Clausula WHERE */\n"
                              "WHERE UPPER(\"NOME\") LIKE UPPER(:PESQUISA)\n"
                              "/* Clausula ORDER BY */\n"
                              "ORDER BY \"NOME\"");
    ASSERT_EQ(Ultimo().parametros.size(), 1u);
    EXPECT_EQ(Ultimo().parametros[0].second.toString(), "%d'Oeste' OR 1=1 --%");
    for (const testing::Enviado& enviado : enviados_) {
        EXPECT_THAT(enviado.texto, Not(HasSubstr("Oeste")));
    }
}

TEST_F(PesquisaGlobalTest, TitleClickSortsAscending) {
    TF_PesquisaGlobal2 dialogo;
    std::vector<std::vector<std::string>> ordens;
    ComDialogo(
        dialogo, [&] { dialogo.Open(kCidades, 1, 2, 1, pgWordSearch); },
        [&] {
            Digita(dialogo.Word_Search, "sp");
            Escolhe(dialogo.ComboBox1, "UF");
            Clica(dialogo.B_Pesquisa);
            for (int coluna : {1, 1, 0}) {
                ClicaTitulo(dialogo.Grade(), coluna);
                ordens.push_back(Coluna(dialogo.Grade(), "CODIGO"));
            }
        });
    // By name twice (always ascending), then by code; the search condition stays.
    EXPECT_THAT(ordens, ElementsAre(ElementsAre("3", "7", "1", "2"), ElementsAre("3", "7", "1", "2"),
                                    ElementsAre("1", "2", "3", "7")));
}

// F3 searches; Enter in the search edit searches and hands the focus to the grid, where Enter confirms the
// current row.
TEST_F(PesquisaGlobalTest, KeysSearchAndConfirm) {
    TF_PesquisaGlobal2 dialogo;
    Variant escolhido;
    ComDialogo(
        dialogo, [&] { escolhido = dialogo.Open(kCidades, 2, 3, 4, pgWordSearch); },
        [&] {
            EXPECT_EQ(dialogo.ComboBox1->currentText(), "UF");
            EXPECT_EQ(dialogo.ComboBox2->currentText(), "=");
            EXPECT_EQ(QApplication::focusWidget(), dialogo.Word_Search);
            Digita(dialogo.Word_Search, "pr");
            QTest::keyClick(dialogo.Word_Search, Qt::Key_F3);
            EXPECT_THAT(Ordenados(Coluna(dialogo.Grade(), "CODIGO")), ElementsAre("4", "5", "6"));

            Escolhe(dialogo.ComboBox1, "NOME");
            Escolhe(dialogo.ComboBox2, "Contendo");
            Digita(dialogo.Word_Search, "in");
            QTest::keyClick(dialogo.Word_Search, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), &dialogo.Grade());
            ClicaTitulo(dialogo.Grade(), 1);
            ASSERT_THAT(Coluna(dialogo.Grade(), "NOME"), ElementsAre("CAMPINAS", "Londrina", "MARINGÁ"));
            dialogo.Grade().setFocus();
            QTest::keyClick(&dialogo.Grade(), Qt::Key_Down);
            QTest::keyClick(&dialogo.Grade(), Qt::Key_Return);
        });
    EXPECT_EQ(escolhido.toString(), "Londrina");
    EXPECT_FALSE(dialogo.Query.Active());
}

TEST_F(PesquisaGlobalTest, EscCancelsAndDoubleClickConfirms) {
    TF_PesquisaGlobal2 dialogo;
    Variant escolhido(99);
    ComDialogo(
        dialogo, [&] { escolhido = dialogo.Open(kCidades, 1, 2, 1, pgWordSearch); },
        [&] { QTest::keyClick(&dialogo.Grade(), Qt::Key_Escape); });
    EXPECT_TRUE(escolhido.isNull());
    EXPECT_FALSE(dialogo.Query.Active());
    EXPECT_EQ(dialogo.Grade().model()->rowCount(), 0);

    ComDialogo(
        dialogo, [&] { escolhido = dialogo.Open(kCidades, 2, 2, 1, pgWordSearch); },
        [&] {
            ClicaTitulo(dialogo.Grade(), 0);
            DuploClique(dialogo.Grade(), 3, 1);
        });
    EXPECT_EQ(escolhido.toString(), "Curitiba");
}

TEST_F(PesquisaGlobalTest, SingleStyleHidesTheSearch) {
    TF_PesquisaGlobal2 dialogo;
    const std::size_t antes = enviados_.size();
    ComDialogo(
        dialogo, [&] { dialogo.Open(kCidades, 1, 2, 1, pgSingle); },
        [&] {
            EXPECT_FALSE(dialogo.Panel_Pesquisa->isVisible());
            EXPECT_FALSE(dialogo.B_Pesquisa->isVisible());
            QTest::keyClick(&dialogo.Grade(), Qt::Key_F3);
            EXPECT_EQ(dialogo.Grade().model()->rowCount(), 7);
        });
    EXPECT_EQ(enviados_.size(), antes + 1) << "F3 searched";
}

TEST_F(PesquisaGlobalTest, StatementThatFailsLeavesOpen) {
    TF_PesquisaGlobal2 dialogo;
    EXPECT_THROW(dialogo.Open("SELECT * FROM CIDADE_NENHUMA", 1, 1, 1, pgWordSearch), db::DatabaseError);
    EXPECT_FALSE(dialogo.isVisible());
    TF_PesquisaGlobal5 dialogo5;
    EXPECT_THROW(dialogo5.Open("SELECT * FROM CIDADE_NENHUMA", 1, 1, 1, pgWordSearch, ""), db::DatabaseError);
}

// ---- TF_PesquisaGlobal5 ----

TEST_F(PesquisaGlobalTest, Global5OperatorsStartWithIniciado) {
    TF_PesquisaGlobal5 dialogo;
    ComDialogo(
        dialogo, [&] { dialogo.Open(kCidades, 1, 2, 1, pgWordSearch, ""); },
        [&] {
            EXPECT_EQ(dialogo.ComboBox2->currentText(), "Iniciado");
            EXPECT_EQ(dialogo.ComboBox2->itemText(2), "Contendo");
        });
}

TEST_F(PesquisaGlobalTest, Global5SearchFindingOneRowConfirmsIt) {
    TF_PesquisaGlobal5 dialogo;
    Variant escolhido;
    bool abertoDepoisDeNenhum = false;
    std::string atual, primeira;
    ComDialogo(
        dialogo, [&] { escolhido = dialogo.Open(kCidades, 2, 2, 3, pgWordSearch, ""); },
        [&] {
            EXPECT_EQ(QApplication::focusWidget(), dialogo.Word_Search);
            EXPECT_FALSE(dialogo.B_Localiza->isEnabled()) << "nothing typed yet";
            Digita(dialogo.Word_Search, "xyz");
            EXPECT_TRUE(dialogo.B_Localiza->isEnabled());
            Clica(dialogo.B_Localiza);
            abertoDepoisDeNenhum = dialogo.isVisible() && dialogo.Grade().model()->rowCount() == 0;

            Digita(dialogo.Word_Search, "ri");
            QTest::keyClick(dialogo.Word_Search, Qt::Key_Return);
            EXPECT_EQ(dialogo.Grade().model()->rowCount(), 3);
            atual = dialogo.Query.FieldByName("CODIGO").AsString();
            primeira = Coluna(dialogo.Grade(), "CODIGO").front();

            Digita(dialogo.Word_Search, "curi");
            Clica(dialogo.B_Localiza);
            EXPECT_FALSE(dialogo.isVisible()) << "the single row was confirmed";
        });
    EXPECT_TRUE(abertoDepoisDeNenhum);
    EXPECT_EQ(atual, primeira) << "two or more rows: the first is current";
    EXPECT_EQ(escolhido.toString(), "Curitiba");
}

// ROWID stays out of sight and out of the column list, but counts in the positions the caller gives; the
// caller's sort column orders the list.
TEST_F(PesquisaGlobalTest, Global5HidesRowidAndSortsOnTheCallersColumn) {
    TF_PesquisaGlobal5 dialogo;
    Variant escolhido;
    ComDialogo(
        dialogo,
        [&] {
            escolhido =
                dialogo.Open("SELECT ROWID, CODIGO, NOME FROM CIDADE", 2, 3, 3, pgWordSearch, " NOME ");
        },
        [&] {
            std::vector<QString> entradas;
            for (int i = 0; i < dialogo.ComboBox1->count(); ++i) {
                entradas.push_back(dialogo.ComboBox1->itemText(i));
            }
            EXPECT_THAT(entradas, ElementsAre("CODIGO", "NOME"));
            EXPECT_EQ(dialogo.ComboBox1->currentText(), "NOME");
            const ui::DatasetTableModel& modelo = dialogo.Grade().Model();
            EXPECT_TRUE(dialogo.Grade().isColumnHidden(modelo.ColumnOfField("ROWID")));
            EXPECT_FALSE(dialogo.Grade().isColumnHidden(modelo.ColumnOfField("NOME")));
            EXPECT_EQ(Coluna(dialogo.Grade(), "NOME").front(), "CAMPINAS");
            Digita(dialogo.Word_Search, "o");
            Clica(dialogo.B_Localiza);
            EXPECT_TRUE(dialogo.Grade().isColumnHidden(modelo.ColumnOfField("ROWID")));
            dialogo.Grade().setFocus();
            QTest::keyClick(&dialogo.Grade(), Qt::Key_Return);
        });
    EXPECT_EQ(escolhido.toString(), "6") << "Londrina, the first by name containing o";
}

// ---- TF_PesquisaGlobal: the caller's own parameter WordSearch ----

class PesquisaGlobal1Test : public PesquisaGlobalTest {
protected:
    void SetUp() override {
        PesquisaGlobalTest::SetUp();
        dialogo_.Query.SQL().Add("SELECT CODIGO, NOME FROM CIDADE");
        dialogo_.Query.SQL().Add("WHERE UPPER(NOME) LIKE :WordSearch");
        dialogo_.ResultField = 2;
        dialogo_.WordSearch = true;
    }
    std::string WordSearchEnviado() const {
        for (auto enviado = enviados_.rbegin(); enviado != enviados_.rend(); ++enviado) {
            for (const auto& [nome, valor] : enviado->parametros) {
                if (core::SameText(nome, "WordSearch")) {
                    return valor.toString();
                }
            }
        }
        return "<none>";
    }
    TF_PesquisaGlobal dialogo_;
};

TEST_F(PesquisaGlobal1Test, ModesBindTheUpperCasedTextWithTheirWildcards) {
    std::vector<std::string> vinculados;
    std::vector<std::vector<std::string>> listas;
    ComDialogo(
        dialogo_, [&] { dialogo_.Open(); },
        [&] {
            vinculados.push_back(WordSearchEnviado());
            listas.push_back(Ordenados(Coluna(dialogo_.Grade(), "CODIGO")));
            const std::pair<QRadioButton*, QString> passos[] = {{dialogo_.RadioButton2, " são "},
                                                                {dialogo_.RadioButton1, "ri"},
                                                                {dialogo_.RadioButton3, "gá"}};
            for (const auto& [modo, texto] : passos) {
                Clica(modo);
                Digita(dialogo_.Word_Search, texto);
                Clica(dialogo_.B_Pesquisa);
                vinculados.push_back(WordSearchEnviado());
                listas.push_back(Ordenados(Coluna(dialogo_.Grade(), "CODIGO")));
            }
        });
    EXPECT_THAT(vinculados, ElementsAre("%%", "SÃO%", "%RI%", "%GÁ"));
    EXPECT_THAT(listas, ElementsAre(ElementsAre("1", "2", "3", "4", "5", "6", "7"), ElementsAre("1", "2"),
                                    ElementsAre("4", "5", "6"), ElementsAre("5")));
}

TEST_F(PesquisaGlobal1Test, ConfirmedRowGoesToResultsAndCancelReturnsNull) {
    Variant escolhido;
    ComDialogo(
        dialogo_, [&] { escolhido = dialogo_.Open(); },
        [&] {
            Digita(dialogo_.Word_Search, "maringá");
            QTest::keyClick(dialogo_.Word_Search, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), &dialogo_.Grade());
            QTest::keyClick(&dialogo_.Grade(), Qt::Key_Return);
        });
    EXPECT_EQ(escolhido.toString(), "MARINGÁ");
    ASSERT_EQ(dialogo_.Results.size(), 2u);
    EXPECT_EQ(dialogo_.GetResults(1).toString(), "5");
    EXPECT_FALSE(dialogo_.Query.Active());

    ComDialogo(
        dialogo_, [&] { escolhido = dialogo_.Open(); },
        [&] {
            EXPECT_EQ(dialogo_.Word_Search->text(), "") << "emptied on showing";
            QTest::keyClick(dialogo_.Word_Search, Qt::Key_Escape);
        });
    EXPECT_TRUE(escolhido.isNull());
    EXPECT_THAT(dialogo_.Results, IsEmpty());
    EXPECT_FALSE(dialogo_.Query.Active());
}

// Title clicks alternate ascending and descending on the same column, start ascending on another, and keep
// the search's parameter.
TEST_F(PesquisaGlobal1Test, TitleClicksAlternateAndKeepTheParameter) {
    std::vector<std::vector<std::string>> ordens;
    ComDialogo(
        dialogo_, [&] { dialogo_.Open(); },
        [&] {
            Digita(dialogo_.Word_Search, "o");
            Clica(dialogo_.B_Pesquisa);
            for (int coluna : {1, 1, 1, 0}) {
                ClicaTitulo(dialogo_.Grade(), coluna);
                ordens.push_back(Coluna(dialogo_.Grade(), "CODIGO"));
            }
        });
    EXPECT_THAT(ordens, ElementsAre(ElementsAre("6", "7", "1", "2"), ElementsAre("2", "1", "7", "6"),
                                    ElementsAre("6", "7", "1", "2"), ElementsAre("1", "2", "6", "7")));
    EXPECT_EQ(WordSearchEnviado(), "%O%");
    EXPECT_THAT(caixas_.Messages(), IsEmpty());
}

TEST_F(PesquisaGlobal1Test, SortThatFailsShowsErroNoFiltroAndKeepsTheList) {
    dialogo_.Query.SQL().Clear();
    dialogo_.Query.SQL().Add("SELECT CODIGO, NOME, NOME FROM CIDADE WHERE UPPER(NOME) LIKE :WordSearch");
    std::vector<std::string> antes, depois;
    std::string textoDepois;
    ComDialogo(
        dialogo_, [&] { dialogo_.Open(); },
        [&] {
            antes = Coluna(dialogo_.Grade(), "CODIGO");
            ClicaTitulo(dialogo_.Grade(), 2); // NOME_1, a name the statement does not know
            depois = Coluna(dialogo_.Grade(), "CODIGO");
            textoDepois = dialogo_.Query.SQL().Text();
            EXPECT_TRUE(dialogo_.Query.Active());
        });
    ASSERT_EQ(caixas_.Messages().size(), 1u);
    EXPECT_EQ(caixas_.Messages()[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(caixas_.Messages()[0].text, "Erro no filtro!");
    EXPECT_EQ(antes, depois);
    EXPECT_EQ(textoDepois, "SELECT CODIGO, NOME, NOME FROM CIDADE WHERE UPPER(NOME) LIKE :WordSearch");
    EXPECT_THAT(erros_, IsEmpty());
}

TEST_F(PesquisaGlobal1Test, WithoutWordSearchThereIsNoSearch) {
    dialogo_.Query.SQL().Clear();
    dialogo_.Query.SQL().Add(kCidades);
    dialogo_.WordSearch = false;
    ComDialogo(
        dialogo_, [&] { dialogo_.Open(); },
        [&] {
            EXPECT_FALSE(dialogo_.Panel_Pesquisa->isVisible());
            EXPECT_FALSE(dialogo_.Pesquisar1->isEnabled());
            EXPECT_EQ(dialogo_.Grade().model()->rowCount(), 7);
        });
}

TEST_F(PesquisaGlobal1Test, StatementThatFailsLeavesOpen) {
    dialogo_.Query.SQL().Clear();
    dialogo_.Query.SQL().Add("SELECT * FROM CIDADE_NENHUMA WHERE NOME LIKE :WordSearch");
    EXPECT_THROW(dialogo_.Open(), db::DatabaseError);
    EXPECT_FALSE(dialogo_.isVisible());
    EXPECT_THAT(erros_, IsEmpty());
}

} // namespace
} // namespace vorta::forms

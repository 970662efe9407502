// The multi-select report lookup driven through its widgets on a small table of cities.

#include "PesquisaFixture.h"
#include "forms/base/C_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QToolButton>
#include <algorithm>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

namespace vorta::forms {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

constexpr const char* kRelatorio = "SELECT CODIGO, NOME, UF, ATIVO FROM CIDADE";
constexpr const char* kMultipla = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM CIDADE";
const std::string kInforme = "Informe uma das situações, \"Ativo\" ou \"Inativo\" !";

using Lista = std::optional<std::vector<std::string>>;

class PesquisaGlobal5ReportTest : public testing::PesquisaFixture {
protected:
    // Runs Open with `acoes` driving the dialog; the list it returned.
    Lista Abre(const std::function<void()>& acoes, bool* visto = nullptr) {
        Lista lista;
        const bool mostrado = ComDialogo(
            dialogo_, [&] { lista = dialogo_.Open(); }, acoes);
        if (visto != nullptr) {
            *visto = mostrado;
        }
        return lista;
    }

    std::vector<std::string> Codigos() const {
        std::vector<std::string> codigos = Coluna(dialogo_.Grade(), "CODIGO");
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }

    int LinhaDoCodigo(const std::string& codigo) const {
        const std::vector<std::string> codigos = Coluna(dialogo_.Grade(), "CODIGO");
        return static_cast<int>(std::find(codigos.begin(), codigos.end(), codigo) - codigos.begin());
    }

    // Ticks or clears a row's box with the keyboard, as a user does on the tick column.
    void MarcaComEspaco(const std::string& codigo) {
        ui::DataGrid& grade = dialogo_.Grade();
        grade.setFocus();
        grade.setCurrentIndex(grade.model()->index(LinhaDoCodigo(codigo), 0));
        QTest::keyClick(&grade, Qt::Key_Space);
    }

    std::vector<std::string> Marcados() const {
        const ui::DatasetTableModel& modelo = dialogo_.Grade().Model();
        std::vector<std::string> codigos;
        for (int linha = 0; linha < modelo.rowCount(); ++linha) {
            if (modelo.data(modelo.index(linha, 0), Qt::CheckStateRole) == Qt::Checked) {
                codigos.push_back(modelo.Value(linha, modelo.ColumnOfField("CODIGO")).toString());
            }
        }
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }

    static void EsperaPadroes(const TParametrosPesquisa& p) {
        EXPECT_EQ(p.Sql, "");
        EXPECT_EQ(p.ResultField.toInt(), 1);
        EXPECT_EQ(p.DefaultField.toInt(), 2);
        EXPECT_EQ(p.DefaultOperator.toInt(), 3);
        EXPECT_EQ(p.nomeCampoAtivo, "");
        EXPECT_EQ(p.Style, pgWordSearch);
        EXPECT_FALSE(p.utilizaMultiplasSelecao);
    }

    TF_PesquisaGlobal5Report dialogo_;
};

// On opening only the active rows are listed, also with "=" as the default operator and nothing typed; the
// active flag is found by its name and hidden.
TEST_F(PesquisaGlobal5ReportTest, OpensOnTheActiveRowsAndReturnsTheChosenOne) {
    dialogo_.parametrosPesquisa.Sql = kRelatorio;
    dialogo_.parametrosPesquisa.ResultField = core::Variant(2);
    dialogo_.parametrosPesquisa.DefaultOperator = core::Variant(4);
    const Lista lista = Abre([&] {
        EXPECT_TRUE(dialogo_.pnlAtivo->isVisible());
        EXPECT_FALSE(dialogo_.pnlMultiplasSelecao->isVisible());
        EXPECT_TRUE(dialogo_.chkAtivos->isChecked());
        EXPECT_FALSE(dialogo_.chkInativos->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), dialogo_.Word_Search);
        EXPECT_EQ(dialogo_.ComboBox1->currentText(), "NOME");
        EXPECT_EQ(dialogo_.ComboBox2->currentText(), "=");
        EXPECT_EQ(dialogo_.ComboBox1->findText("ATIVO"), -1);
        EXPECT_THAT(Codigos(), ElementsAre("1", "2", "4", "5", "7"));
        const ui::DatasetTableModel& modelo = dialogo_.Grade().Model();
        EXPECT_TRUE(dialogo_.Grade().isColumnHidden(modelo.ColumnOfField("ATIVO")));
        EXPECT_TRUE(dialogo_.Grade().ColumnAutoWidth()) << "three columns share the grid's width";
        DuploClique(dialogo_.Grade(), LinhaDoCodigo("4"), 1);
    });
    EXPECT_THAT(lista, Optional(ElementsAre("Curitiba")));
    EsperaPadroes(dialogo_.parametrosPesquisa);
    EXPECT_FALSE(dialogo_.Query.Active());
    EXPECT_THAT(erros_, IsEmpty());
}

// Each box searches again; clearing both is refused with a message and leaves the list as it was. Inactive
// rows are drawn in red.
TEST_F(PesquisaGlobal5ReportTest, ActiveAndInactiveBoxesFilterTheList) {
    dialogo_.parametrosPesquisa.Sql = kRelatorio;
    std::vector<std::vector<std::string>> listas;
    Abre([&] {
        Clica(dialogo_.chkInativos);
        listas.push_back(Codigos());
        const ui::DatasetTableModel& modelo = dialogo_.Grade().Model();
        EXPECT_EQ(
            modelo.data(modelo.index(LinhaDoCodigo("3"), 1), Qt::ForegroundRole).value<QBrush>().color(),
            QColor(Qt::red));
        EXPECT_EQ(
            modelo.data(modelo.index(LinhaDoCodigo("4"), 1), Qt::ForegroundRole).value<QBrush>().color(),
            QColor(Qt::black));
        Clica(dialogo_.chkAtivos);
        listas.push_back(Codigos());
        Clica(dialogo_.chkInativos);
        listas.push_back(Codigos());
    });
    EXPECT_THAT(listas, ElementsAre(ElementsAre("1", "2", "3", "4", "5", "6", "7"), ElementsAre("3", "6"),
                                    ElementsAre("3", "6")));
    ASSERT_EQ(caixas_.Messages().size(), 1u);
    EXPECT_EQ(caixas_.Messages()[0].kind, ui::MessageKind::Information);
    EXPECT_EQ(caixas_.Messages()[0].text, kInforme);
}

TEST_F(PesquisaGlobal5ReportTest, MultipleSelectionReturnsEveryTickedRow) {
    dialogo_.parametrosPesquisa.Sql = kMultipla;
    dialogo_.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialogo_.parametrosPesquisa.ResultField = core::Variant(1);
    const Lista lista = Abre([&] {
        EXPECT_TRUE(dialogo_.pnlMultiplasSelecao->isVisible());
        const ui::DatasetTableModel& modelo = dialogo_.Grade().Model();
        EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), "");
        EXPECT_EQ(dialogo_.ComboBox1->findText("SEL"), -1);
        MarcaComEspaco("2");
        MarcaComEspaco("7");
        MarcaComEspaco("7");
        EXPECT_THAT(Marcados(), ElementsAre("2"));
        // A double click ticks its row and confirms.
        DuploClique(dialogo_.Grade(), LinhaDoCodigo("5"), 2);
    });
    EXPECT_THAT(lista, Optional(ElementsAre("2", "5")));
}

TEST_F(PesquisaGlobal5ReportTest, SelectionButtonsTickClearAndInvertKeepingTheCurrentRow) {
    dialogo_.parametrosPesquisa.Sql = kMultipla;
    dialogo_.parametrosPesquisa.utilizaMultiplasSelecao = true;
    std::vector<std::vector<std::string>> marcados;
    const Lista lista = Abre([&] {
        Clica(dialogo_.b_SelecionarTodos);
        marcados.push_back(Marcados());
        Clica(dialogo_.b_DesmarcarTodos);
        marcados.push_back(Marcados());
        MarcaComEspaco("4");
        Clica(dialogo_.b_InverterSelecao);
        marcados.push_back(Marcados());
        EXPECT_EQ(dialogo_.Query.FieldByName("CODIGO").AsString(), "4") << "the current row stays";
        QTest::keyClick(&dialogo_.Grade(), Qt::Key_Return);
    });
    EXPECT_THAT(marcados, ElementsAre(ElementsAre("1", "2", "4", "5", "7"), IsEmpty(),
                                      ElementsAre("1", "2", "5", "7")));
    EXPECT_THAT(lista, Optional(ElementsAre("1", "2", "5", "7")));
}

// The search run on opening leaves a single row on screen; a search of the user's that finds one row
// confirms it at once, ticked or not.
TEST_F(PesquisaGlobal5ReportTest, SingleRowIsConfirmedOnlyWhenTheUserSearched) {
    dialogo_.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM CIDADE WHERE CODIGO IN (4, 5)";
    dialogo_.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialogo_.parametrosPesquisa.ResultField = core::Variant(2);
    bool abertoComDuas = false;
    const Lista lista = Abre([&] {
        abertoComDuas = dialogo_.Grade().model()->rowCount() == 2;
        Digita(dialogo_.Word_Search, "curi");
        QTest::keyClick(dialogo_.Word_Search, Qt::Key_F3);
    });
    EXPECT_TRUE(abertoComDuas);
    EXPECT_THAT(lista, Optional(ElementsAre("Curitiba")));

    dialogo_.parametrosPesquisa.Sql = "SELECT CODIGO, NOME, ATIVO FROM CIDADE WHERE CODIGO = 4";
    bool aberto = false;
    Abre([&] { aberto = dialogo_.isVisible() && dialogo_.Grade().model()->rowCount() == 1; });
    EXPECT_TRUE(aberto) << "the opening search does not confirm its single row";
}

TEST_F(PesquisaGlobal5ReportTest, CancelReturnsNoListAndResetsTheParameters) {
    dialogo_.parametrosPesquisa.Sql = kMultipla;
    dialogo_.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialogo_.parametrosPesquisa.nomeCampoAtivo = "ativo";
    const Lista lista = Abre([&] {
        EXPECT_TRUE(dialogo_.pnlAtivo->isVisible());
        MarcaComEspaco("1");
        QTest::keyClick(&dialogo_.Grade(), Qt::Key_Escape);
    });
    EXPECT_EQ(lista, std::nullopt);
    EsperaPadroes(dialogo_.parametrosPesquisa);
    EXPECT_FALSE(dialogo_.Query.Active());
}

// A lookup that cannot open ends without a list, without a message and without showing the dialog.
TEST_F(PesquisaGlobal5ReportTest, FailureEndsSilentlyWithNoList) {
    const char* falhas[] = {
        "SELECT CODIGO, NOME FROM CIDADE_NENHUMA",
        // More columns than the grid holds.
        "SELECT CODIGO, NOME, UF, CODIGO A, CODIGO B, CODIGO C, CODIGO D, CODIGO E, CODIGO F, CODIGO G, "
        "CODIGO H FROM CIDADE",
    };
    for (const char* sql : falhas) {
        dialogo_.parametrosPesquisa.Sql = sql;
        bool visto = true;
        EXPECT_EQ(Abre([] {}, &visto), std::nullopt) << sql;
        EXPECT_FALSE(visto) << sql;
        EsperaPadroes(dialogo_.parametrosPesquisa);
    }
    EXPECT_THAT(caixas_.Messages(), IsEmpty());
    EXPECT_THAT(erros_, IsEmpty());
}

// INATIVO and DATA_INATIVACAO are not the active flag: the list shows every row, without the boxes.
TEST_F(PesquisaGlobal5ReportTest, ActiveFlagIsMatchedAsAWholeName) {
    dialogo_.parametrosPesquisa.Sql =
        "SELECT CODIGO, NOME, UF INATIVO, NOME DATA_INATIVACAO FROM CIDADE /* ATIVO */";
    bool visto = false;
    Abre(
        [&] {
            EXPECT_FALSE(dialogo_.pnlAtivo->isVisible());
            EXPECT_EQ(dialogo_.Grade().model()->rowCount(), 7);
            EXPECT_FALSE(dialogo_.Grade().ColumnAutoWidth()) << "four columns are fitted to their contents";
        },
        &visto);
    EXPECT_TRUE(visto);
}

} // namespace
} // namespace vorta::forms

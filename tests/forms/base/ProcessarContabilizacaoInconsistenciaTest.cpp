#include "ErroFixture.h"
#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/ui/grid/DataGrid.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace vorta::forms {
namespace {

using ::testing::ElementsAre;

// 300 characters, accented ones among them, so that a cut by bytes shows.
std::string DescricaoLonga() {
    std::string texto;
    for (int i = 0; i < 30; ++i)
        texto += "Lançação " + std::string(1, static_cast<char>('a' + i % 26));
    return texto;
}

std::string Primeiros(const std::string& texto, int caracteres) {
    return QString::fromStdString(texto).left(caracteres).toStdString();
}

class RelatorioTest : public testing::ErroFixture {
protected:
    void SetUp() override {
        ErroFixture::SetUp();
        pdf_ = std::filesystem::temp_directory_path() / ("vorta-relatorio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pdf_);
    }
    void TearDown() override {
        std::filesystem::remove_all(pdf_);
        ErroFixture::TearDown();
    }
    void TresInconsistencias() {
        Execute(Inconsistencia(7, "06/03/2024", 30, "NFE", "4513", "Conta não encontrada"));
        Execute(Inconsistencia(7, "05/03/2024", 20, "NFE", "4512", DescricaoLonga()));
        Execute(Inconsistencia(7, "05/03/2024", 10, "CTE", "88", "Centro de custo inativo"));
    }
    // The texts of a page, in the order they are drawn.
    static std::vector<std::string> Textos(const PaginaRelatorio& pagina) {
        std::vector<std::string> textos;
        for (const auto& texto : pagina.textos)
            textos.push_back(texto.texto.toStdString());
        return textos;
    }
    static int PaginasDoPdf(const std::filesystem::path& arquivo) {
        std::ifstream entrada(arquivo, std::ios::binary);
        const std::string conteudo{std::istreambuf_iterator<char>(entrada), {}};
        EXPECT_EQ(conteudo.rfind("%PDF", 0), 0u) << arquivo;
        return static_cast<int>(QString::fromLatin1(conteudo.data(), static_cast<qsizetype>(conteudo.size()))
                                    .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    }

    std::filesystem::path pdf_;
};

TEST_F(RelatorioTest, GridListsTheInconsistenciesWithTheirCount) {
    TresInconsistencias();
    TF_ProcessarContabilizacaoInconsistencia tela;
    EXPECT_EQ(tela.windowTitle(), "Inconsistências Contábeis");
    auto* barra = static_cast<QBoxLayout*>(tela.ToolBar1->layout());
    const int sair = barra->indexOf(tela.B_Sair);
    EXPECT_NE(qobject_cast<QFrame*>(barra->itemAt(sair + 1)->widget()), nullptr);
    EXPECT_EQ(barra->indexOf(tela.B_Imprime), sair + 2);
    EXPECT_EQ(tela.B_Imprime->text(), "&Imprime");

    const ui::DatasetTableModel& grade = tela.cxGrid1->Model();
    std::vector<QString> titulos;
    for (int coluna = 0; coluna < grade.columnCount(); ++coluna)
        titulos.push_back(grade.headerData(coluna, Qt::Horizontal).toString());
    EXPECT_THAT(titulos, ElementsAre("Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"));
    ASSERT_EQ(grade.rowCount(), 3);
    // By date, then by kind.
    EXPECT_EQ(grade.DisplayText(0, 2), "10");
    EXPECT_EQ(grade.DisplayText(1, 2), "20");
    EXPECT_EQ(grade.DisplayText(2, 2), "30");
    EXPECT_EQ(grade.DisplayText(0, 1), "05/03/2024");
    EXPECT_EQ(grade.DisplayText(1, 5).toStdString(), Primeiros(DescricaoLonga(), 250));
    EXPECT_EQ(tela.cxGrid1->FooterText(0), "Total:3");
}

TEST_F(RelatorioTest, HeaderNamesTheCompanyAndTheServersDay) {
    Execute("UPDATE VORTA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Frigorifico Sul' WHERE CODIGO_EMPRESA = 7");
    const std::string hoje = core::DateToStr(core::Now());
    struct Caso {
        double empresa;
        const char* nome;
    };
    for (const Caso& caso : {Caso{7, "FRIGORIFICO SUL"}, Caso{0, "<Todas>"}}) {
        Execute("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(" + std::to_string(caso.empresa) + "); END;");
        TF_ProcessarContabilizacaoInconsistencia tela;
        EXPECT_EQ(tela.sEmpresaContabil, caso.nome);
        EXPECT_EQ(tela.sPeriodoContabil, hoje + " a " + hoje);
    }
}

TEST_F(RelatorioTest, ReportPagesCarryHeaderFooterAndTheWholeDescription) {
    TresInconsistencias();
    TF_ProcessarContabilizacaoInconsistencia tela;
    tela.RelatorioBeforePrint();
    QPdfWriter dispositivo((pdf_ / "nao-usado.pdf").string().c_str());
    dispositivo.setResolution(300);
    dispositivo.setPageLayout(tela.Relatorio.Printer().pageLayout());
    const auto paginas = tela.Relatorio.MontaPaginas(dispositivo, "05/03/2024 10:00:00");
    ASSERT_EQ(paginas.size(), 1u);
    const auto textos = Textos(paginas[0]);
    for (const std::string& esperado :
         {std::string("Relação Inconsistências Contabilização"), std::string("Empresa:"),
          tela.sEmpresaContabil, std::string("Período:"), tela.sPeriodoContabil, std::string("Espécie"),
          std::string("Descrição"), std::string("Vorta"), std::string("Emissão: 05/03/2024 10:00:00"),
          std::string("Pag.: 1"), DescricaoLonga()})
        EXPECT_THAT(textos, ::testing::Contains(esperado));
    // Four rules: under the title, around the captions, over the footer.
    EXPECT_EQ(paginas[0].linhas.size(), 4u);

    // The long description wraps and makes its band taller than the others.
    const auto memo =
        std::find_if(paginas[0].textos.begin(), paginas[0].textos.end(),
                     [](const TextoRelatorio& t) { return t.texto.toStdString() == DescricaoLonga(); });
    const auto curta =
        std::find_if(paginas[0].textos.begin(), paginas[0].textos.end(),
                     [](const TextoRelatorio& t) { return t.texto == "Centro de custo inativo"; });
    EXPECT_TRUE(memo->quebraLinhas);
    EXPECT_GT(memo->area.height(), 2 * curta->area.height());
}

TEST_F(RelatorioTest, RowsFlowOverPagesWithoutCrossingTheFooter) {
    for (int i = 1; i <= 150; ++i)
        Execute(Inconsistencia(7, "05/03/2024", i,
                               QStringLiteral("E%1").arg(i, 3, 10, QChar('0')).toStdString(), "D",
                               i % 10 == 0 ? DescricaoLonga() : "curta"));
    TF_ProcessarContabilizacaoInconsistencia tela;
    QPdfWriter dispositivo((pdf_ / "nao-usado.pdf").string().c_str());
    dispositivo.setResolution(300);
    dispositivo.setPageLayout(tela.Relatorio.Printer().pageLayout());
    const auto paginas = tela.Relatorio.MontaPaginas(dispositivo, "agora");
    ASSERT_GT(paginas.size(), 2u);

    std::vector<std::string> chaves;
    for (std::size_t p = 0; p < paginas.size(); ++p) {
        EXPECT_THAT(Textos(paginas[p]), ::testing::Contains("Pag.: " + std::to_string(p + 1)));
        EXPECT_THAT(Textos(paginas[p]), ::testing::Contains("Relação Inconsistências Contabilização"));
        ASSERT_EQ(paginas[p].linhas.size(), 4u);
        const double titulos = paginas[p].linhas[2].y1();
        const double rodape = paginas[p].linhas[3].y1();
        // The detail bands lie between the captions and the footer, six texts each, the key third.
        std::vector<const TextoRelatorio*> detalhe;
        for (const auto& texto : paginas[p].textos)
            if (texto.area.top() > titulos && texto.area.top() < rodape) {
                EXPECT_LE(texto.area.bottom(), rodape);
                detalhe.push_back(&texto);
            }
        ASSERT_EQ(detalhe.size() % 6, 0u);
        for (std::size_t i = 2; i < detalhe.size(); i += 6)
            chaves.push_back(detalhe[i]->texto.toStdString());
    }
    ASSERT_EQ(chaves.size(), 150u);
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(chaves[static_cast<std::size_t>(i - 1)], std::to_string(i));
}

TEST_F(RelatorioTest, PrintsToPdfAndThroughImprime) {
    for (int i = 1; i <= 80; ++i)
        Execute(Inconsistencia(7, "05/03/2024", i, "NFE", "1", DescricaoLonga()));
    TF_ProcessarContabilizacaoInconsistencia tela;
    const auto pdf = pdf_ / "relatorio.pdf";
    tela.Relatorio.PrintToPDF(pdf);
    // The pages as laid out on the printer: the PDF has the same.
    const int esperadas =
        static_cast<int>(tela.Relatorio.MontaPaginas(tela.Relatorio.Printer(), "agora").size());
    ASSERT_GT(esperadas, 1);
    EXPECT_EQ(PaginasDoPdf(pdf), esperadas);

    const auto impresso = pdf_ / "impresso.pdf";
    tela.Relatorio.Printer().setOutputFileName(QString::fromStdString(impresso.string()));
    tela.Relatorio.pplbEmpresa.clear();
    tela.B_Imprime->click();
    EXPECT_EQ(tela.Relatorio.pplbEmpresa.toStdString(), tela.sEmpresaContabil);
    EXPECT_EQ(PaginasDoPdf(impresso), esperadas);
    EXPECT_TRUE(caixas_.Messages().empty());
}

TEST_F(RelatorioTest, ImprimeWithoutAPrinterTellsTheUser) {
    TF_ProcessarContabilizacaoInconsistencia tela;
    ASSERT_TRUE(tela.Relatorio.Printer().printerName().isEmpty());
    tela.B_Imprime->click();
    ASSERT_EQ(caixas_.Messages().size(), 1u);
    EXPECT_EQ(caixas_.Messages()[0].text, "Não há impressora instalada.");
}

} // namespace
} // namespace vorta::forms

// The preview of the demo's label layouts: what the engine would send, drawn as the printer prints it, with
// nothing registered or sent.

#include "labels/PreviaEtiqueta.h"

#include "EtiquetaFixture.h"
#include "platform/print/zpl/DesenhoZpl.h"
#include "support/LeitorBarras.h"

namespace vorta::testing {
namespace {

// The smallest rectangle holding the dark pixels of the region.
QRect Tintas(const QImage& imagem, QRect regiao) {
    regiao = regiao.intersected(imagem.rect());
    QRect achado;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128)
                achado = achado.united(QRect(x, y, 1, 1));
    return achado;
}

class PreviaEtiquetaTest : public EtiquetaFixture {
protected:
    void Resolucao(const std::string& codigo) {
        Executa("UPDATE VORTA_PCP.PARAMETRO_BALANCA SET RESOLUCAO_IMPRESSORA_ZEBRA = '" + codigo +
                "' WHERE CODIGO_EMPRESA = 1 AND ESTACAO = '" + common::NomeTerminal() + "'");
    }

    // A line of text the layout puts at (x, y) in dots of 203 dpi, `altura` high: inked from about its origin
    // at the label's resolution.
    static void TextoEm(const QImage& imagem, int dpi, int x, int y, int altura) {
        const auto escala = [dpi](int pontos) { return pontos * dpi / 203; };
        const QRect tinta = Tintas(imagem, QRect(0, escala(y) - 2, imagem.width(), escala(altura) + 4));
        ASSERT_FALSE(tinta.isEmpty()) << "no text at " << y;
        EXPECT_GE(tinta.left(), escala(x));
        EXPECT_LE(tinta.left(), escala(x) + escala(8));
        EXPECT_GE(tinta.top(), escala(y));
        EXPECT_LE(tinta.bottom(), escala(y + altura + altura / 3));
    }
};

TEST_F(PreviaEtiquetaTest, TemplateLayoutAtEachResolutionAsThePrinterPrintsIt) {
    for (const auto& [codigo, dpi] : {std::pair{"1", 203}, std::pair{"2", 300}, std::pair{"3", 600}}) {
        SCOPED_TRACE(dpi);
        Resolucao(codigo);
        const labels::PreviaEtiqueta previa = labels::MontaPreviaEtiqueta(Pedido("LPT1", nullptr));
        EXPECT_EQ(previa.dpi, dpi);
        const auto desenho = print::zpl::DesenhaEtiquetaZpl(previa.texto, previa.dpi);
        EXPECT_TRUE(desenho.naoDesenhados.empty()) << desenho.naoDesenhados.front();
        EXPECT_EQ(desenho.imagem.size(), QSize(812 * dpi / 203, 406 * dpi / 203));
        // The barcode holds the layout's BARRAS; the line under it prints its codigo_barras.
        EXPECT_EQ(LeBarras(desenho.imagem), std::vector<std::string>{"CODE-128:7890009000010012"});
        TextoEm(desenho.imagem, dpi, 30, 30, 40);  // the material's name
        TextoEm(desenho.imagem, dpi, 30, 90, 30);  // its code and unit
        TextoEm(desenho.imagem, dpi, 30, 140, 30); // the pieces
        TextoEm(desenho.imagem, dpi, 30, 340, 25); // codigo_barras
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_VEN.LAYOUT_EXP WHERE DATA_UTILIZACAO IS NOT NULL"), "0");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "0");
}

TEST_F(PreviaEtiquetaTest, FieldTableLayoutsBarcodeHoldsItsCodigoBarras) {
    labels::TEtiqueta etiqueta = Pedido("LPT1", nullptr);
    etiqueta.idLayoutImpressao = 2;
    const labels::PreviaEtiqueta previa = labels::MontaPreviaEtiqueta(etiqueta);
    EXPECT_EQ(previa.dpi, 203);
    EXPECT_TRUE(previa.texto.starts_with("^XA^CI28^FO30,30^A0N,40,40^FDCAIXA PAPELAO 60X40^FS"))
        << previa.texto;
    const auto desenho = print::zpl::DesenhaEtiquetaZpl(previa.texto, previa.dpi);
    EXPECT_TRUE(desenho.naoDesenhados.empty()) << desenho.naoDesenhados.front();
    EXPECT_EQ(LeBarras(desenho.imagem), std::vector<std::string>{"CODE-128:(2)000900001(Q)0012"});
    TextoEm(desenho.imagem, 203, 30, 30, 40);
    TextoEm(desenho.imagem, 203, 30, 90, 30);
    TextoEm(desenho.imagem, 203, 30, 140, 30);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_VEN.LAYOUT_EXP WHERE DATA_UTILIZACAO IS NOT NULL"), "0");
}

TEST_F(PreviaEtiquetaTest, LayoutThatCannotGiveALabelSaysWhy) {
    labels::TEtiqueta etiqueta = Pedido("LPT1", nullptr);
    etiqueta.idLayoutImpressao = 99;
    try {
        labels::MontaPreviaEtiqueta(etiqueta);
        FAIL() << "a missing layout has no preview";
    } catch (const std::runtime_error& erro) {
        EXPECT_STREQ(erro.what(), "Verifique a existência do Layout Informado(99)!");
    }
    Executa("UPDATE VORTA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = 2");
    etiqueta.idLayoutImpressao = 2;
    EXPECT_THROW(labels::MontaPreviaEtiqueta(etiqueta), std::runtime_error);
}

} // namespace
} // namespace vorta::testing

// The label preview: barcodes that a reader decodes, fields where the commands put them, and every command
// it does not draw listed.

#include "platform/print/zpl/DesenhoZpl.h"

#include "support/LeitorBarras.h"

#include <QColor>
#include <gtest/gtest.h>

namespace vorta::testing {
namespace {

using print::zpl::DesenhaEtiquetaZpl;

bool Tinta(const QImage& imagem, int x, int y) {
    return qGray(imagem.pixel(x, y)) < 128;
}

// The smallest rectangle holding every dark pixel of the region; empty when it has none.
QRect Tintas(const QImage& imagem, QRect regiao = {}) {
    if (regiao.isNull())
        regiao = imagem.rect();
    regiao = regiao.intersected(imagem.rect());
    QRect achado;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x)
            if (Tinta(imagem, x, y))
                achado = achado.united(QRect(x, y, 1, 1));
    return achado;
}

struct CasoBarras {
    const char* nome;
    std::string zpl;
    std::string lido;
};

TEST(DesenhoZpl, BarcodesDecodeToTheirData) {
    const std::vector<CasoBarras> casos{
        {"code 128", "^XA^FO40,40^BY2^BCN,100,Y,N,N^FD7890001000010012^FS^XZ", "CODE-128:7890001000010012"},
        {"code 128 with text and a subset invocation",
         "^XA^FO40,40^BY3^BCN,120,N^FD>:(2)000900001(Q)0012^FS^XZ", "CODE-128:(2)000900001(Q)0012"},
        {"field data in hexadecimal", "^XA^FO40,40^BCN,100,N^FH^FDA_5EB_7EC^FS^XZ", "CODE-128:A^B~C"},
        {"interleaved 2 of 5", "^XA^FO40,40^BY3^B2N,120,Y,N,N^FD12345678^FS^XZ", "I2/5:12345678"},
        {"EAN-13 computes its check digit", "^XA^FO40,40^BY3^BEN,120,Y,N^FD789123456789^FS^XZ",
         "EAN-13:7891234567895"},
        {"QR code with its error correction", "^XA^FO40,40^BQN,2,6^FDHA,CAIXA 42/2026^FS^XZ",
         "QR-Code:CAIXA 42/2026"},
        {"turned code 128", "^XA^FO40,40^BY2^BCR,100,N^FD123456^FS^XZ", "CODE-128:123456"},
    };
    for (const CasoBarras& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto desenho = DesenhaEtiquetaZpl(caso.zpl, 203);
        EXPECT_TRUE(desenho.naoDesenhados.empty()) << desenho.naoDesenhados.front();
        EXPECT_EQ(LeBarras(desenho.imagem), std::vector<std::string>{caso.lido});
        EXPECT_EQ(Tintas(desenho.imagem).topLeft(), QPoint(40, 40));
    }
}

TEST(DesenhoZpl, DataMatrixModulesTakeTheirSize) {
    const auto desenho = DesenhaEtiquetaZpl("^XA^FO20,30^BXN,6,200^FDCX000042007^FS^XZ", 203);
    ASSERT_TRUE(desenho.naoDesenhados.empty()) << desenho.naoDesenhados.front();
    const QRect tinta = Tintas(desenho.imagem);
    EXPECT_EQ(tinta.topLeft(), QPoint(20, 30));
    // A square symbol of modules of 6 dots, its solid sides inked all along.
    EXPECT_EQ(tinta.width(), tinta.height());
    EXPECT_EQ(tinta.width() % 6, 0);
    EXPECT_GE(tinta.width(), 10 * 6);
    for (int d = 0; d < tinta.height(); ++d)
        EXPECT_TRUE(Tinta(desenho.imagem, 20, 30 + d) &&
                    Tinta(desenho.imagem, 20 + d, 30 + tinta.height() - 1));
}

TEST(DesenhoZpl, FieldsStandWhereTheirOriginsPutThem) {
    const auto desenho = DesenhaEtiquetaZpl("^XA^PW400^LL300^LH10,20"
                                            "^FO0,0^GB100,50,3^FS"
                                            "^FO200,40^A0N,40,40^FDTOPO^FS"
                                            "^CF0,30^FT200,200^FDBASE^FS"
                                            "^FO0,100^GB120,60,60^FS^FO10,110^A0N,30,30^FR^FDINV^FS"
                                            "^XZ",
                                            203);
    const QImage& imagem = desenho.imagem;
    ASSERT_EQ(imagem.size(), QSize(400, 300));
    // The box of line 3 at the label home (10, 20): its frame inked, its inside blank.
    EXPECT_EQ(Tintas(imagem, QRect(0, 0, 150, 90)), QRect(10, 20, 100, 50));
    EXPECT_FALSE(Tinta(imagem, 14, 40));
    EXPECT_TRUE(Tinta(imagem, 12, 40));
    // A text from ^FO hangs below its origin; one from ^FT sits on its baseline.
    const QRect topo = Tintas(imagem, QRect(150, 0, 250, 120));
    EXPECT_GE(topo.left(), 210);
    EXPECT_LE(topo.left(), 220);
    EXPECT_GE(topo.top(), 60);
    EXPECT_LE(topo.bottom(), 110);
    const QRect base = Tintas(imagem, QRect(150, 150, 250, 100));
    EXPECT_GE(base.left(), 210);
    EXPECT_GE(base.bottom(), 215);
    EXPECT_LE(base.bottom(), 221);
    EXPECT_LE(base.top(), 205);
    // The reversed text is blank on the filled box.
    const QRect caixa(10, 120, 120, 60);
    int brancos = 0;
    for (int y = caixa.top(); y <= caixa.bottom(); ++y)
        for (int x = caixa.left(); x <= caixa.right(); ++x)
            brancos += Tinta(imagem, x, y) ? 0 : 1;
    EXPECT_GT(brancos, 30);
    EXPECT_TRUE(desenho.naoDesenhados.empty());
}

TEST(DesenhoZpl, OnlyTheFirstLabelAndEveryCommandItDoesNotDrawIsListed) {
    const auto desenho = DesenhaEtiquetaZpl("~JA^XA^MMT^FX comentário^FO10,10^GB20,20,20^FS"
                                            "^FO50,10^GFA,8,8,1,FFFFFFFFFFFFFFFF^FS^FO10,60^BEN,50^FDABC^FS"
                                            "^PQ3^MMT^XZ^XA^FO300,300^GB20,20,20^FS^XZ",
                                            203);
    ASSERT_EQ(desenho.naoDesenhados.size(), 4u);
    EXPECT_EQ(desenho.naoDesenhados[0], "~JA");
    EXPECT_EQ(desenho.naoDesenhados[1], "^MM");
    EXPECT_EQ(desenho.naoDesenhados[2], "^GF");
    EXPECT_TRUE(desenho.naoDesenhados[3].starts_with("^BE: ")) << desenho.naoDesenhados[3];
    EXPECT_EQ(desenho.copias, 3);
    EXPECT_EQ(Tintas(desenho.imagem), QRect(10, 10, 20, 20));
    EXPECT_LT(desenho.imagem.width(), 300);
}

} // namespace
} // namespace vorta::testing

// Field-table layouts: the lines a layout's registers and fields make, and the road of a label from its
// layout to the bytes at a printer, with its lot cancelled when the label is not printed.

#include "labels/LayoutCampos.h"

#include "EtiquetaFixture.h"
#include "platform/print/FilaImpressao.h"
#include "support/ImpressorasTeste.h"

#include <cstdlib>
#include <fstream>

namespace vorta::testing {
namespace {

using labels::TEtiqueta;

struct CampoTeste {
    std::string tipo{}; // "V", "U" or "F" (fixed text)
    std::string conteudo{};
    std::string formato{};
    int tamanho = 0;
    int elimina = 0;
};
struct RegistroTeste {
    int fixo = 0;
    std::vector<CampoTeste> campos;
};

std::string Caso(const std::string& nome) {
    std::ifstream arquivo(std::string(VORTA_CASOS_ETIQUETA) + "/" + nome, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

class LayoutCamposTest : public EtiquetaFixture {
public:
    void SetUp() override {
        EtiquetaFixture::SetUp();
        // The label files go to the test's own folder.
        if (const char* anterior = std::getenv("TMPDIR"))
            tmpdirAnterior_ = anterior;
        ::setenv("TMPDIR", Pasta().c_str(), 1);
    }
    void TearDown() override {
        labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
        if (tmpdirAnterior_)
            ::setenv("TMPDIR", tmpdirAnterior_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        EtiquetaFixture::TearDown();
    }

    // A field-table layout of the test's own.
    void NovoLayout(int id, const std::string& sql, const std::vector<RegistroTeste>& registros,
                    int ativo = 1) {
        db::Query layout("Data_Base");
        layout.SQL().Add(
            "INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT) "
            "VALUES (:id, 'CAMPOS DE TESTE', :sql, :ativo, 0)");
        layout.ParamByName("id").SetAsInteger(id);
        layout.ParamByName("sql").SetAsString(sql);
        layout.ParamByName("ativo").SetAsInteger(ativo);
        layout.ExecSQL();
        for (std::size_t r = 0; r < registros.size(); ++r) {
            const int registro = id * 100 + static_cast<int>(r) + 1;
            db::Query linha("Data_Base");
            linha.SQL().Add(
                "INSERT INTO VORTA_VEN.LAYOUT_EXP_REGISTRO (ID_LAYOUT_EXP_REGISTRO, ID_LAYOUT_EXP, "
                "ORDEM, FIXO) VALUES (:registro, :id, :ordem, :fixo)");
            linha.ParamByName("registro").SetAsInteger(registro);
            linha.ParamByName("id").SetAsInteger(id);
            linha.ParamByName("ordem").SetAsInteger(static_cast<int>(r) + 1);
            linha.ParamByName("fixo").SetAsInteger(registros[r].fixo);
            linha.ExecSQL();
            for (std::size_t c = 0; c < registros[r].campos.size(); ++c) {
                const CampoTeste& campo = registros[r].campos[c];
                db::Query insere("Data_Base");
                insere.SQL().Add("INSERT INTO VORTA_VEN.LAYOUT_EXP_CAMPO (ID_LAYOUT_EXP_CAMPO, "
                                 "ID_LAYOUT_EXP_REGISTRO, ORDEM, TIPO, CONTEUDO, FORMATO, TAMANHO, "
                                 "ELIMINA_ESPACO_VAZIO) VALUES (:campo, :registro, :ordem, :tipo, :conteudo, "
                                 ":formato, :tamanho, :elimina)");
                insere.ParamByName("campo").SetAsInteger(registro * 100 + static_cast<int>(c) + 1);
                insere.ParamByName("registro").SetAsInteger(registro);
                insere.ParamByName("ordem").SetAsInteger(static_cast<int>(c) + 1);
                insere.ParamByName("tipo").SetAsString(campo.tipo);
                insere.ParamByName("conteudo").SetAsString(campo.conteudo);
                insere.ParamByName("formato").SetAsString(campo.formato);
                insere.ParamByName("tamanho").SetAsInteger(campo.tamanho);
                insere.ParamByName("elimina").SetAsInteger(campo.elimina);
                insere.ExecSQL();
            }
        }
    }

    // The lines of the label file of the layout over its own data statement.
    std::vector<std::string> LinhasDoLayout(int id, bool& unicode, std::string& texto) {
        const std::string sql =
            Valor("SELECT SQL FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = " + std::to_string(id));
        db::Query dados("Data_Base");
        dados.SQL().Add(sql);
        dados.Open();
        const labels::ComandoLayout comando =
            labels::MontaComandoLayout(id, sql, dados, "Data_Base", db::Session::Default());
        db::Query composto("Data_Base");
        composto.SQL().Add(comando.texto);
        composto.Open();
        unicode = comando.unicode;
        texto = labels::TextoEtiquetaUnicode(composto);
        return labels::LinhasEtiqueta(composto);
    }

    // A label of the field-table layout `id` that registers a lot on production line 1.
    TEtiqueta PedidoCampos(double id, const std::string& porta) {
        TEtiqueta etiqueta = Pedido(porta, std::make_shared<TelaGravada>());
        etiqueta.idLayoutImpressao = id;
        etiqueta.geraLoteEntrada = true;
        etiqueta.idLinhaProducao = 1;
        etiqueta.sequencialProduto = 1;
        etiqueta.pesoLiquido = 18.5;
        etiqueta.dataProducao = core::EncodeDate(2026, 12, 15);
        etiqueta.dataValidade = core::EncodeDate(2027, 3, 15);
        etiqueta.dataImpressa = core::EncodeDate(2026, 12, 15);
        return etiqueta;
    }

    // The demo's field-table layout 2 over its own statement with the time of printing fixed.
    static std::string SqlDemoHoraFixa() {
        return "SELECT NVL(TO_CHAR(TO_NUMBER(:CODIGO_PRODUTO)), '0') CODIGO,\n"
               "       (SELECT M.NOME FROM VORTA_MAT.MATERIAL M\n"
               "         WHERE M.CODIGO_MATERIAL = TO_NUMBER(:CODIGO_PRODUTO)) DESCRICAO,\n"
               "       :QUANTIDADE QUANTIDADE,\n"
               "       TO_DATE('15/12/2026 08:30', 'DD/MM/YYYY HH24:MI') DATA,\n"
               "       '(2)' || LPAD(NVL(TO_CHAR(TO_NUMBER(:CODIGO_PRODUTO)), '0'), 9, '0') || "
               "'(Q)' || LPAD(TO_CHAR(:QUANTIDADE ), 4, '0') CODIGO_BARRAS\n"
               "  FROM DUAL";
    }

private:
    std::optional<std::string> tmpdirAnterior_;
};

struct CasoLinhas {
    const char* nome;
    std::string sql;
    std::vector<RegistroTeste> registros;
    std::vector<std::string> linhas;
    std::string unicode{}; // the label's text when a field holds 16-bit text
};

TEST_F(LayoutCamposTest, RegistersAndFieldsMakeTheLinesOfTheLabel) {
    const std::vector<CasoLinhas> casos{
        {"fixed-width register pads its fields; the line loses its blanks at the ends",
         "SELECT 'X' TEXTO FROM DUAL",
         {{1, {{"F", "ABC", "", 5}, {"V", "TEXTO", "", 4}}}},
         {"ABC  X"}},
        {"quotes in fixed text and in values are text, not statement",
         "SELECT 'O''BRIEN' NOME FROM DUAL",
         {{0, {{"F", "D'AGUA ') AS X1, (SELECT USER FROM DUAL", ""}, {"V", "NOME", "", 0, 1}}}},
         {"D'AGUA ') AS X1, (SELECT USER FROM DUALO'BRIEN"}},
        {"numbers take a decimal comma and a thousands point whatever the session's settings",
         "SELECT 1234.5 VALOR, 7 PECAS FROM DUAL",
         {{0, {{"V", "VALOR", "9G999D99", 0, 1}, {"F", " / "}, {"V", "PECAS", "00", 0, 1}}}},
         {"1.234,50 / 07"}},
        {"dates by their mask",
         "SELECT TO_DATE('15/12/2026 08:30', 'DD/MM/YYYY HH24:MI') DIA FROM DUAL",
         {{1, {{"V", "DIA", "DD/MM/YY", 10}, {"V", "DIA", "HH24:MI", 5, 1}}}},
         {"15/12/26  08:30"}},
        {"two registers give two lines for each row, in order",
         "SELECT 'A1' A, 'B1' B FROM DUAL UNION ALL SELECT 'A2' A, 'B2' B FROM DUAL",
         {{0, {{"V", "A"}}}, {0, {{"V", "B"}}}},
         {"A1", "B1", "A2", "B2"}},
        {"no usable field: one empty line per row",
         "SELECT 1 A FROM DUAL UNION ALL SELECT 2 A FROM DUAL",
         {{0, {}}},
         {"", ""}},
        {"a Unicode field decodes 16-bit text",
         "SELECT 'C700E3006F00' NOME FROM DUAL",
         {{0, {{"F", "^FD"}, {"U", "NOME"}, {"F", "^FS"}}}},
         {},
         "^FDÇão^FS"},
    };
    int id = 10;
    for (const CasoLinhas& caso : casos) {
        SCOPED_TRACE(caso.nome);
        NovoLayout(++id, caso.sql, caso.registros);
        bool unicode = false;
        std::string texto;
        const auto linhas = LinhasDoLayout(id, unicode, texto);
        EXPECT_EQ(unicode, !caso.unicode.empty());
        if (unicode) {
            EXPECT_EQ(texto, caso.unicode);
        } else {
            EXPECT_EQ(linhas, caso.linhas);
        }
    }
}

TEST_F(LayoutCamposTest, DemoLayoutsLabelFileReachesTheQueueByteForByteAndThePortAsOneLine) {
    ImpressoraRede impressora;
    TEtiqueta etiqueta = PedidoCampos(2, impressora.Endereco());
    etiqueta.sqlFixaImpressao = SqlDemoHoraFixa();
    const std::string arquivo = Caso("etiqueta_campos.txt");
    {
        CupsPrivado cups(
            {{"Etiquetas", "socket://127.0.0.1:" + std::to_string(impressora.Porta()), true, true}});
        TEtiqueta fila = etiqueta;
        fila.usaSpoolImpressora = true;
        fila.tela = std::make_shared<TelaGravada>();
        const auto tela = Roda(fila);
        EXPECT_TRUE(tela->Mensagens().empty()) << tela->Mensagens().front().texto;
        EXPECT_EQ(impressora.Recebido(1), std::vector<std::string>{arquivo});
    }
    const auto tela = Roda(etiqueta);
    EXPECT_TRUE(tela->Mensagens().empty()) << tela->Mensagens().front().texto;
    std::string umaLinha = core::StringReplace(arquivo, "\r\n", "") + "\r\n";
    EXPECT_EQ(impressora.Recebido(2).back(), umaLinha);
    EXPECT_TRUE(tela->Resultados().at(0).impressa);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "2");
    EXPECT_NE(Valor("SELECT DATA_UTILIZACAO FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 2"), "");
    for (const auto& sobra : std::filesystem::directory_iterator(Pasta() / "VORTA"))
        ADD_FAILURE() << "label file left behind: " << sobra.path();
}

struct CasoFalha {
    const char* nome;
    std::function<void(LayoutCamposTest&, TEtiqueta&)> prepara;
    std::vector<std::pair<std::string, int>> mensagens; // {porta} stands for the port
    std::string motivo;                                 // the reason recorded with the cancelled lot
};

TEST_F(LayoutCamposTest, LabelThatIsNotPrintedShowsWhyAndLeavesNoLot) {
    const std::string erroLayout = "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r";
    const std::vector<CasoFalha> casos{
        {"inactive layout",
         [](LayoutCamposTest& teste, TEtiqueta& etiqueta) {
             teste.NovoLayout(30, "SELECT 1 A FROM DUAL", {{0, {{"V", "A"}}}}, 0);
             etiqueta.idLayoutImpressao = 30;
         },
         {{"O Layout Informado(30) encontra-se inativo! Por favor, verifique!", 20},
          {erroLayout +
               "30 - CAMPOS DE TESTE!\r\rO Layout Informado(30) encontra-se inativo! Por favor, verifique!",
           9}},
         "03-" + erroLayout +
             "30 - CAMPOS DE TESTE!\r\rO Layout Informado(30) encontra-se inativo! Por favor, verifique!"},
        {"data statement without rows",
         [](LayoutCamposTest& teste, TEtiqueta& etiqueta) {
             teste.NovoLayout(31, "SELECT 1 A FROM DUAL WHERE :CODIGO_PRODUTO = 'x' AND :QUANTIDADE > 0",
                              {{0, {{"V", "A"}}}});
             etiqueta.idLayoutImpressao = 31;
         },
         {{"Etiqueta não impressa, faça a pesagem novamente.Layout (31) ! Parametros: CODIGO_PRODUTO = "
           "900001\r"
           "QUANTIDADE = 12\rTotal parametros: 2",
           20}},
         "02-Etiqueta não impressa, faça a pesagem novamente.Layout (31) ! Parametros: CODIGO_PRODUTO = "
         "900001\rQUANTIDADE = 12\rTotal parametros: 2"},
        {"a field names a column the statement lacks",
         [](LayoutCamposTest& teste, TEtiqueta& etiqueta) {
             teste.NovoLayout(32, "SELECT 1 A FROM DUAL", {{0, {{"V", "B"}}}});
             etiqueta.idLayoutImpressao = 32;
         },
         {{erroLayout + "32 - CAMPOS DE TESTE!\r\rField 'B' not found", 9}},
         "03-" + erroLayout + "32 - CAMPOS DE TESTE!\r\rField 'B' not found"},
        {"printer refuses the connection",
         [](LayoutCamposTest&, TEtiqueta& etiqueta) {
             etiqueta.portaImpressora = "tcp://127.0.0.1:" + std::to_string(PortaLivre());
             etiqueta.sqlFixaImpressao = SqlDemoHoraFixa();
         },
         {{"Problemas ao abrir a porta {porta} da impressora !", 20}},
         "04-Falha na impressão"},
    };
    for (const CasoFalha& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa("DELETE VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO");
        ImpressoraRede impressora;
        TEtiqueta etiqueta = PedidoCampos(2, impressora.Endereco());
        caso.prepara(*this, etiqueta);
        const auto tela = Roda(etiqueta);
        const auto mensagens = tela->Mensagens();
        ASSERT_EQ(mensagens.size(), caso.mensagens.size()) << mensagens.front().texto;
        for (std::size_t i = 0; i < mensagens.size(); ++i) {
            EXPECT_EQ(mensagens[i].texto,
                      core::StringReplace(caso.mensagens[i].first, "{porta}", etiqueta.portaImpressora));
            EXPECT_EQ(mensagens[i].tamanho, caso.mensagens[i].second);
            EXPECT_TRUE(mensagens[i].som);
        }
        EXPECT_FALSE(tela->Resultados().at(0).impressa);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "0");
        EXPECT_EQ(Valor("SELECT MOTIVO FROM VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO"), caso.motivo);
        EXPECT_TRUE(impressora.RecebidoAteAgora().empty());
    }
}

TEST_F(LayoutCamposTest, UnicodeLabelGoesToThePortInOnePieceEvenWithTheQueueAsked) {
    NovoLayout(40, "SELECT 'C700E3006F00' NOME FROM DUAL",
               {{0, {{"F", "^XA^CI28^FD"}, {"U", "NOME"}, {"F", "^FS"}}}, {0, {{"F", "^XZ"}}}});
    ImpressoraRede impressora;
    TEtiqueta etiqueta = PedidoCampos(40, impressora.Endereco());
    etiqueta.usaSpoolImpressora = true;
    const auto tela = Roda(etiqueta);
    EXPECT_TRUE(tela->Mensagens().empty()) << tela->Mensagens().front().texto;
    EXPECT_EQ(impressora.Recebido(1), std::vector<std::string>{"^XA^CI28^FDÇão^FS^XZ\r\n"});
    EXPECT_TRUE(tela->Resultados().at(0).impressa);
}

TEST_F(LayoutCamposTest, BoxWhoseFileWasLeftBehindStillPrints) {
    ImpressoraRede impressora;
    TEtiqueta etiqueta = PedidoCampos(2, impressora.Endereco());
    etiqueta.sqlFixaImpressao = SqlDemoHoraFixa();
    etiqueta.numeroCaixa = "CX777";
    std::filesystem::create_directories(Pasta() / "VORTA");
    std::ofstream(Pasta() / "VORTA" / "etiqueta_CX777") << "restos de uma etiqueta anterior";
    const auto tela = Roda(etiqueta);
    EXPECT_TRUE(tela->Mensagens().empty()) << tela->Mensagens().front().texto;
    EXPECT_EQ(impressora.Recebido(1).size(), 1u);
    std::ifstream sobra(Pasta() / "VORTA" / "etiqueta_CX777");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(sobra), {}), "restos de uma etiqueta anterior");
}

TEST_F(LayoutCamposTest, PrintedLabelMarksTheAnimalsSlaughterRegistry) {
    const auto registro = [this] {
        return Linhas(
            "SELECT CRACHA, IMPRIMIU, SEGUNDA_VIA, USUARIO_SEGUNDA_VIA FROM VORTA_PEC.REGISTRO_ABATE "
            "WHERE ID_REGISTRO_ABATE IN (1, 2) ORDER BY 1");
    };
    ImpressoraRede impressora;
    TEtiqueta etiqueta = PedidoCampos(2, "tcp://127.0.0.1:" + std::to_string(PortaLivre()));
    etiqueta.sqlFixaImpressao = SqlDemoHoraFixa();
    etiqueta.setaImpressaoClassificacaoFinalRastreabilidade = true;
    etiqueta.cracha = "000199";
    etiqueta.dataAbate = core::Variant(core::EncodeDate(2026, 12, 15)); // the demo's slaughter day
    Roda(etiqueta);
    EXPECT_EQ(registro(), (std::vector<std::string>{"000101|0|0|", "000201|0|0|"})) << "nothing was printed";

    etiqueta.portaImpressora = impressora.Endereco();
    etiqueta.tela.reset();
    Roda(etiqueta);
    EXPECT_EQ(registro(), (std::vector<std::string>{"000101|1|0|", "000201|0|0|"}));

    etiqueta.seta2ViaImpressa = true;
    etiqueta.tela.reset();
    Roda(etiqueta);
    EXPECT_EQ(registro(), (std::vector<std::string>{"000101|1|1|CONFERENTE", "000201|0|0|"}));
    EXPECT_EQ(impressora.Recebido(2).size(), 2u);
}

} // namespace
} // namespace vorta::testing

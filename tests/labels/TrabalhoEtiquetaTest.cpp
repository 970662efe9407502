// Label jobs from the request to the bytes at a real printer, with the production tables asserted after
// each road.

#include "EtiquetaFixture.h"
#include "support/ImpressorasTeste.h"

#include <fstream>
#include <set>

namespace vorta::testing {
namespace {

using labels::TEtiqueta;
using labels::TGeraEtiquetaTesteira;

std::string Caso(const std::string& nome) {
    std::ifstream arquivo(std::string(VORTA_CASOS_ETIQUETA) + "/" + nome, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
}

class TrabalhoEtiquetaTest : public EtiquetaFixture {
public:
    void Resolucao(const std::string& codigo) {
        Executa("UPDATE VORTA_PCP.PARAMETRO_BALANCA SET RESOLUCAO_IMPRESSORA_ZEBRA = '" + codigo +
                "' WHERE CODIGO_EMPRESA = 1 AND ESTACAO = '" + common::NomeTerminal() + "'");
    }
    // A request that registers a lot on production line 1 (box numbers "CX" + six digits + factory code 7).
    TEtiqueta PedidoComLote(const std::string& porta) {
        TEtiqueta etiqueta = Pedido(porta, std::make_shared<TelaGravada>());
        etiqueta.geraLoteEntrada = true;
        etiqueta.idLinhaProducao = 1;
        etiqueta.sequencialProduto = 1;
        etiqueta.pesoLiquido = 18.5;
        etiqueta.dataProducao = core::TDateTime(core::EncodeDate(2026, 12, 15).value + 0.5);
        etiqueta.dataValidade = core::EncodeDate(2027, 3, 15);
        etiqueta.dataImpressa = core::EncodeDate(2026, 12, 15);
        etiqueta.nomeTerminal = "BALANCA-1";
        return etiqueta;
    }
};

TEST_F(TrabalhoEtiquetaTest, TemplateLabelReachesTheNetworkPrinterAtEachResolution) {
    ImpressoraRede impressora;
    const std::vector<std::pair<std::string, std::string>> resolucoes{
        {"1", "etiqueta_203dpi.zpl"}, {"2", "etiqueta_300dpi.zpl"}, {"3", "etiqueta_600dpi.zpl"}};
    for (std::size_t i = 0; i < resolucoes.size(); ++i) {
        Resolucao(resolucoes[i].first);
        const auto tela = Roda(PedidoComLote(impressora.Endereco()));
        EXPECT_TRUE(tela->Mensagens().empty()) << tela->Mensagens().front().texto;
        const auto recebido = impressora.Recebido(i + 1);
        ASSERT_EQ(recebido.size(), i + 1);
        EXPECT_EQ(recebido.back(), Caso(resolucoes[i].second)) << resolucoes[i].second;
        ASSERT_EQ(tela->Resultados().size(), 1u);
        EXPECT_TRUE(tela->Resultados()[0].impressa);
    }
    EXPECT_EQ(Linhas("SELECT NUMERO_CAIXA, QUANTIDADE, PESO, TO_CHAR(DATA_PRODUCAO, 'DD/MM/YYYY HH24:MI'), "
                     "NOME_TERMINAL, PRODUCAO, ID_LINHA_PRODUCAO FROM VORTA_PCP.LOTE_ENTRADA ORDER BY "
                     "ID_LOTE_ENTRADA"),
              (std::vector<std::string>{"CX000001007|12|18,5|15/12/2026 00:00|BALANCA-1|1|1",
                                        "CX000002007|12|18,5|15/12/2026 00:00|BALANCA-1|1|1",
                                        "CX000003007|12|18,5|15/12/2026 00:00|BALANCA-1|1|1"}));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO"), "0");
    EXPECT_NE(Valor("SELECT DATA_UTILIZACAO FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1"), "");
}

// A template layout of the test's own: the demo layout's data statement with `sql` and `modelo` replacing
// what is given.
void NovoLayout(int id, const std::string& sql, const std::string& modelo) {
    db::Query query("Data_Base");
    query.SQL().Add("INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, SQL, ATIVO, NOVO_LAYOUT, "
                    "LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
                    "VALUES (:id, 'TESTE', :sql, 1, 1, :modelo, :modelo, :modelo)");
    query.ParamByName("id").SetAsInteger(id);
    query.ParamByName("sql").SetAsString(sql);
    query.ParamByName("modelo").SetAsString(modelo);
    query.ExecSQL();
}

struct RoadFailure {
    const char* nome;
    // Prepares the road and returns the request's port and layout.
    std::function<std::pair<std::string, double>(TrabalhoEtiquetaTest&,
                                                 std::vector<std::unique_ptr<ImpressoraRede>>&)>
        prepara;
    // The message, with {porta} for the port; a printer that stalls is reported while the label is being
    // written or while its end is awaited, depending on how much the connection's buffers take.
    std::vector<std::string> mensagens;
};

TEST_F(TrabalhoEtiquetaTest, LabelThatIsNotPrintedLeavesNoLotAndItsReasonIsRecorded) {
    const std::string grafico = "^GFA,200000,200000,100," + std::string(200000, 'F');
    const std::vector<RoadFailure> casos{
        {"printer refuses the connection",
         [](auto&, auto&) {
             return std::pair{"tcp://127.0.0.1:" + std::to_string(PortaLivre()), 1.0};
         },
         {"Problemas ao abrir a porta {porta} da impressora !"}},
        {"printer stalls",
         [&grafico](auto&, auto& impressoras) {
             impressoras.push_back(std::make_unique<ImpressoraRede>(ImpressoraRede::Modo::Parada));
             NovoLayout(3, "SELECT 1 A FROM DUAL", "^XA^FO0,0" + grafico + "^FS^XZ");
             return std::pair{impressoras.back()->Endereco(), 3.0};
         },
         {"Problemas ao enviar dados para a impressora !",
          "Problemas ao fechar a conexão com a impressora !"}},
        {"statement without rows",
         [](auto&, auto& impressoras) {
             impressoras.push_back(std::make_unique<ImpressoraRede>());
             NovoLayout(4, "SELECT 1 A FROM DUAL WHERE :CODIGO_PRODUTO = 'x'", "^XA^FD<<A>>^FS^XZ");
             return std::pair{impressoras.back()->Endereco(), 4.0};
         },
         {"O Comando SQL do Layout Etiqueta (4) não retornou dados para a etiqueta. Por favor verifique."}},
        {"resolution without template",
         [](TrabalhoEtiquetaTest& teste, auto& impressoras) {
             impressoras.push_back(std::make_unique<ImpressoraRede>());
             teste.Resolucao("7");
             return std::pair{impressoras.back()->Endereco(), 1.0};
         },
         {"Resolução da impressora (7) não prevista para o Layout Etiqueta (1). Verifique os Parâmetros da "
          "Balança."}},
        {"parameter the engine does not give",
         [](auto&, auto& impressoras) {
             impressoras.push_back(std::make_unique<ImpressoraRede>());
             NovoLayout(5, "SELECT :LOTE_CLIENTE A FROM DUAL", "^XA^FD<<A>>^FS^XZ");
             return std::pair{impressoras.back()->Endereco(), 5.0};
         },
         {"Parâmetro (LOTE_CLIENTE) informado no SQL do Layout de Etiqueta (5) não previsto na Rotina de "
          "Impressão"}},
        {"layout missing",
         [](auto&, auto& impressoras) {
             impressoras.push_back(std::make_unique<ImpressoraRede>());
             return std::pair{impressoras.back()->Endereco(), 99.0};
         },
         {"Verifique a existência do Layout Informado(99)!"}},
    };
    for (const RoadFailure& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Executa("DELETE VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO");
        Resolucao("1");
        std::vector<std::unique_ptr<ImpressoraRede>> impressoras;
        const auto [porta, layout] = caso.prepara(*this, impressoras);
        TEtiqueta etiqueta = PedidoComLote(porta);
        etiqueta.idLayoutImpressao = layout;
        etiqueta.qtdEtiquetas = 2;
        const auto tela = Roda(etiqueta);
        ASSERT_FALSE(tela->Mensagens().empty());
        const std::string mensagem = tela->Mensagens()[0].texto;
        bool prevista = false;
        for (const std::string& alternativa : caso.mensagens)
            prevista = prevista || mensagem == core::StringReplace(alternativa, "{porta}", porta);
        EXPECT_TRUE(prevista) << mensagem;
        EXPECT_EQ(tela->Mensagens()[0].tamanho, 20);
        EXPECT_TRUE(tela->Mensagens()[0].som);
        ASSERT_FALSE(tela->Resultados().empty());
        EXPECT_FALSE(tela->Resultados()[0].impressa);
        EXPECT_EQ(tela->Resultados()[0].motivo, mensagem);
        EXPECT_TRUE(tela->Resultados()[0].idLoteEntrada.isNull());
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "0");
        const auto naoImpressos =
            Linhas("SELECT NUMERO_CAIXA, MOTIVO FROM VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO "
                   "ORDER BY ID_LOTE_ENTRADA");
        ASSERT_FALSE(naoImpressos.empty());
        EXPECT_EQ(naoImpressos[0], tela->Resultados()[0].numeroCaixa + "|07-" + mensagem);
        for (const auto& impressora : impressoras)
            EXPECT_TRUE(impressora->RecebidoAteAgora().empty());
    }
}

TEST_F(TrabalhoEtiquetaTest, BoxNumbersFollowTheCompanyMaskAndTheLinesFactoryCode) {
    Executa(
        "INSERT INTO VORTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, CODIGO_FABRICA) "
        "VALUES (8, 1, 'SEM FABRICA', NULL)");
    Executa(
        "INSERT INTO VORTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, CODIGO_FABRICA) "
        "VALUES (9, 3, 'SEM NUMERACAO', '5')");
    ImpressoraRede impressora;
    struct Caso {
        long double linha;
        const char* numero; // "" when none can be drawn
    };
    for (const Caso& caso : {Caso{1, "CX000042007"}, Caso{9, "00000042"}, Caso{8, ""}}) {
        SCOPED_TRACE(caso.numero);
        Executa("DROP SEQUENCE VORTA_PCP.SQ_NUMERO_CAIXA");
        Executa("CREATE SEQUENCE VORTA_PCP.SQ_NUMERO_CAIXA START WITH 42");
        TEtiqueta etiqueta = PedidoComLote(impressora.Endereco());
        etiqueta.idLinhaProducao = caso.linha;
        const auto tela = Roda(etiqueta);
        ASSERT_EQ(tela->Resultados().size(), 1u);
        EXPECT_EQ(tela->Resultados()[0].numeroCaixa, caso.numero);
        EXPECT_EQ(tela->Resultados()[0].impressa, *caso.numero != '\0');
        if (*caso.numero == '\0') {
            ASSERT_EQ(tela->Mensagens().size(), 1u);
            EXPECT_TRUE(tela->Mensagens()[0].texto.starts_with("Problemas ao gerar o número da caixa!"));
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA IS NULL"), "0");
        } else {
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA WHERE NUMERO_CAIXA = '" +
                            std::string(caso.numero) + "'"),
                      "1");
        }
    }
    EXPECT_EQ(impressora.Recebido(2).size(), 2u);
}

TEST_F(TrabalhoEtiquetaTest, GivenAndExemptBoxNumbersAndACountOfZero) {
    ImpressoraRede impressora;
    TEtiqueta dada = PedidoComLote(impressora.Endereco());
    dada.qtdEtiquetas = 3;
    dada.numeroCaixa = "CX777";
    auto tela = Roda(dada);
    ASSERT_EQ(tela->Resultados().size(), 3u);
    EXPECT_EQ(tela->Resultados()[0].numeroCaixa, "CX777");
    EXPECT_EQ(tela->Resultados()[1].numeroCaixa, "CX000001007");
    EXPECT_EQ(tela->Resultados()[2].numeroCaixa, "CX000002007");

    TEtiqueta isenta = PedidoComLote(impressora.Endereco());
    isenta.qtdEtiquetas = 3;
    isenta.numeroCaixa = "Isento";
    tela = Roda(isenta);
    ASSERT_EQ(tela->Resultados().size(), 3u);
    for (const auto& resultado : tela->Resultados())
        EXPECT_EQ(resultado.numeroCaixa, "Isento");

    TEtiqueta nenhuma = PedidoComLote(impressora.Endereco());
    nenhuma.qtdEtiquetas = 0;
    tela = Roda(nenhuma);
    EXPECT_EQ(tela->ContagemInicial(), 0);
    EXPECT_EQ(tela->Resultados().size(), 1u);
    EXPECT_EQ(tela->Avancos(), 1);
    EXPECT_EQ(impressora.Recebido(7).size(), 7u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "7");
}

TEST_F(TrabalhoEtiquetaTest, PseudoTerminalAndFilePortsGetTheLabel) {
    TerminalSerial serial;
    core::Settings settings;
    settings.ports.emplace("COM3", serial.Dispositivo());
    settings.ports.emplace("COM3.Velocidade", "115200");
    print::DefineConfiguracao(print::ConfiguracaoImpressao::DasConfiguracoes(settings));
    const std::string esperado = Caso("etiqueta_203dpi.zpl");
    auto tela = Roda(PedidoComLote("COM3"));
    EXPECT_TRUE(tela->Mensagens().empty());
    EXPECT_EQ(serial.Le(esperado.size()), esperado);

    const auto arquivo = Pasta() / "impressora.prn";
    tela = Roda(PedidoComLote(arquivo.string()));
    EXPECT_TRUE(tela->Mensagens().empty());
    std::ifstream entrada(arquivo, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>()),
              esperado);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "2");
}

TEST_F(TrabalhoEtiquetaTest, GenericJobGoesThroughThePrintQueue) {
    ImpressoraRede impressora;
    {
        CupsPrivado cups({{"Generic_Etiquetas", "socket://127.0.0.1:" + std::to_string(impressora.Porta())}});
        const auto tela = Roda(PedidoComLote("GENERIC"));
        EXPECT_TRUE(tela->Mensagens().empty());
        std::string semFimLinha = Caso("etiqueta_203dpi.zpl");
        semFimLinha.resize(semFimLinha.size() - 2);
        EXPECT_EQ(impressora.Recebido(1), std::vector<std::string>{semFimLinha});
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "1");
    }
    CupsPrivado fechada(
        {{"Generic_Fechada", "socket://127.0.0.1:" + std::to_string(impressora.Porta()), false}});
    const auto tela = Roda(PedidoComLote("generic"));
    ASSERT_EQ(tela->Mensagens().size(), 1u);
    EXPECT_EQ(tela->Mensagens()[0].texto, "Problemas ao abrir a impressora Generic_Fechada !");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "1");
    EXPECT_EQ(Valor("SELECT MOTIVO FROM VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO"),
              "07-Problemas ao abrir a impressora Generic_Fechada !");
}

TEST_F(TrabalhoEtiquetaTest, StationKeyIsTheOneOfTheLabelsCompany) {
    // The demo gives this workstation scale parameters at every site, one row each.
    NovoLayout(6, "SELECT :MAQUINA MAQUINA, :EMPRESA EMPRESA FROM DUAL",
               "^XA^FD<<MAQUINA>>/<<EMPRESA>>^FS^XZ");
    const std::string esperado =
        Valor("SELECT ID_PARAMETRO_BALANCA FROM VORTA_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = 2 AND "
              "UPPER(ESTACAO) = '" +
              core::UpperCase(common::NomeTerminal()) + "'");
    ImpressoraRede impressora;
    TEtiqueta etiqueta = Pedido(impressora.Endereco(), std::make_shared<TelaGravada>());
    etiqueta.idLayoutImpressao = 6;
    etiqueta.codigoEmpresa = 2.0;
    Roda(etiqueta);
    EXPECT_EQ(impressora.Recebido(1), std::vector<std::string>{"^XA^FD" + esperado + "/2^FS^XZ\r\n"});
}

TEST_F(TrabalhoEtiquetaTest, SecondCopyMarksAndUnmarksOnlyItsOwnLot) {
    // Two lots of one exempt box number: a second copy of the first must not mark the other.
    for (int id : {500, 501})
        Executa("INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEGUNDA_VIA) VALUES (" +
                std::to_string(id) + ", 'ISENTO', 0)");
    ImpressoraRede impressora;
    TEtiqueta etiqueta = Pedido(impressora.Endereco(), std::make_shared<TelaGravada>());
    etiqueta.seta2ViaImpressa = true;
    etiqueta.idLoteEntrada = 500.0;
    etiqueta.idMotivoSegundaVia = 3.0;
    etiqueta.numeroCaixa = "ISENTO";
    etiqueta.nomeTerminal = "BALANCA-2";
    Roda(etiqueta);
    EXPECT_EQ(impressora.Recebido(1).size(), 1u);
    EXPECT_EQ(Linhas("SELECT ID_LOTE_ENTRADA, SEGUNDA_VIA FROM VORTA_PCP.LOTE_ENTRADA ORDER BY 1"),
              (std::vector<std::string>{"500|1", "501|0"}));

    // Printing fails: the mark goes back, the log row stays.
    etiqueta.portaImpressora = "tcp://127.0.0.1:" + std::to_string(PortaLivre());
    etiqueta.tela = std::make_shared<TelaGravada>();
    Roda(etiqueta);
    EXPECT_EQ(Linhas("SELECT ID_LOTE_ENTRADA, SEGUNDA_VIA FROM VORTA_PCP.LOTE_ENTRADA ORDER BY 1"),
              (std::vector<std::string>{"500|0", "501|0"}));
    EXPECT_EQ(Linhas("SELECT ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO FROM VORTA_PCP.SEGUNDA_VIA"),
              (std::vector<std::string>{"500|3|BALANCA-2", "500|3|BALANCA-2"}));
}

TEST_F(TrabalhoEtiquetaTest, CancelledReprocessingUndoesOnlyTheMovementItInserted) {
    Executa(
        "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, "
        "CODIGO_ALMOXARIFADO, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO) VALUES (600, 'CX600', 1, 20, 11, 5, 'PR')");
    auto tela = std::make_shared<TelaGravada>();
    // Another station moves the same lot while this label is failing.
    tela->aoMostrarMensagem = [this](const std::string&) {
        db::Query outra("Data_Base");
        outra.SQL().Add("INSERT INTO VORTA_PCP.CONTA_CORRENTE_LOTE (ID_CONTA_CORRENTE_LOTE, ID_LOTE_ENTRADA, "
                        "ENTRADA_SAIDA, DATA_CRIACAO) VALUES (999999, 600, 'E', SYSDATE)");
        outra.ExecSQL();
    };
    TEtiqueta etiqueta = PedidoComLote("tcp://127.0.0.1:" + std::to_string(PortaLivre()));
    etiqueta.tela = tela;
    etiqueta.reprocessamento = 1;
    etiqueta.idLoteAnteriorRep = 600.0;
    Roda(etiqueta);
    ASSERT_EQ(tela->Mensagens().size(), 1u);
    EXPECT_EQ(
        Valor(
            "SELECT REPROCESSAMENTO || '/' || CANCELADO FROM VORTA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = "
            "600"),
        "0/0");
    EXPECT_EQ(Linhas("SELECT ID_CONTA_CORRENTE_LOTE, ENTRADA_SAIDA FROM VORTA_PCP.CONTA_CORRENTE_LOTE "
                     "WHERE ID_LOTE_ENTRADA = 600"),
              std::vector<std::string>{"999999|E"});

    // Printed: the old lot is out of stock through one movement of its own.
    ImpressoraRede impressora;
    etiqueta.portaImpressora = impressora.Endereco();
    etiqueta.tela = std::make_shared<TelaGravada>();
    Roda(etiqueta);
    EXPECT_EQ(
        Valor(
            "SELECT REPROCESSAMENTO || '/' || CANCELADO FROM VORTA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = "
            "600"),
        "1/1");
    EXPECT_EQ(
        Linhas("SELECT ENTRADA_SAIDA, NUMERO_CAIXA, PESO, CODIGO_ALMOXARIFADO, ID_LOTE_ORIGEM FROM "
               "VORTA_PCP.CONTA_CORRENTE_LOTE WHERE ID_LOTE_ENTRADA = 600 ORDER BY ID_CONTA_CORRENTE_LOTE"),
        (std::vector<std::string>{"S|CX600|20|11|600", "E||||"}));
}

TEST_F(TrabalhoEtiquetaTest, ShelfTakesTheLotByItsIdentifierAndIsFreedWhenTheLabelFails) {
    // An older lot with the same exempt box number must not confuse the shelf (it once raised ORA-01422).
    Executa("INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA) VALUES (700, 'ISENTO')");
    // The demo's shelves 1 and 2 of product 1 hold positions 1-6 and 7-12 (orders 1-6); order 1 is taken on
    // both.
    Executa("UPDATE VORTA_PCP.ITEM_PRATELEIRA SET ID_LOTE_ENTRADA = 700 WHERE ID_ITEM_PRATELEIRA IN (1, 7)");
    ImpressoraRede impressora;
    TEtiqueta etiqueta = PedidoComLote(impressora.Endereco());
    etiqueta.atualizaPrateleira = true;
    etiqueta.tipoPrateleira = "P";
    etiqueta.numeroCaixa = "ISENTO";
    auto tela = Roda(etiqueta);
    ASSERT_EQ(tela->Resultados().size(), 1u);
    EXPECT_TRUE(tela->Resultados()[0].impressa);
    const std::string lote = tela->Resultados()[0].idLoteEntrada.toString();
    // The next order, 2, on the first shelf of the corridor.
    EXPECT_EQ(
        Valor("SELECT ID_ITEM_PRATELEIRA FROM VORTA_PCP.ITEM_PRATELEIRA WHERE ID_LOTE_ENTRADA = " + lote),
        "2");

    etiqueta.portaImpressora = "tcp://127.0.0.1:" + std::to_string(PortaLivre());
    etiqueta.tela = std::make_shared<TelaGravada>();
    tela = Roda(etiqueta);
    EXPECT_FALSE(tela->Resultados()[0].impressa);
    EXPECT_EQ(
        Linhas("SELECT ID_ITEM_PRATELEIRA FROM VORTA_PCP.ITEM_PRATELEIRA WHERE ID_LOTE_ENTRADA IS NOT NULL "
               "ORDER BY 1"),
        (std::vector<std::string>{"1", "2", "7"}));
}

TEST_F(TrabalhoEtiquetaTest, SlaughterLotsGoToTheFirstLabelsLotOnly) {
    ImpressoraRede impressora;
    TEtiqueta etiqueta = PedidoComLote(impressora.Endereco());
    etiqueta.qtdEtiquetas = 2;
    etiqueta.atualizaLoteAbate = 1;
    etiqueta.listaLoteAbate = std::make_shared<labels::TListaLoteAbate>();
    etiqueta.listaLoteAbate->emplace_back("31", std::make_unique<labels::TLoteAbate>(labels::TLoteAbate{
                                                    core::Variant(31.0), core::Variant(4.0)}));
    etiqueta.listaLoteAbate->emplace_back("32", std::make_unique<labels::TLoteAbate>(labels::TLoteAbate{
                                                    core::Variant(32.0), core::Variant(8.0)}));
    const auto tela = Roda(etiqueta);
    ASSERT_EQ(tela->Resultados().size(), 2u);
    const std::string primeiro = tela->Resultados()[0].idLoteEntrada.toString();
    EXPECT_EQ(Linhas("SELECT ID_LOTE_ENTRADA, ID_LOTE_ABATE, QUANTIDADE_PECA FROM "
                     "VORTA_PCP.LOTE_ENTRADA_LOTE_ABATE ORDER BY ID_LOTE_ABATE"),
              (std::vector<std::string>{primeiro + "|31|4", primeiro + "|32|8"}));
    EXPECT_TRUE(etiqueta.listaLoteAbate->empty());
}

} // namespace
} // namespace vorta::testing

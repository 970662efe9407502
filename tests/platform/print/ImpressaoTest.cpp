#include "platform/print/Impressao.h"

#include "platform/print/FilaImpressao.h"
#include "platform/print/SaidaImpressora.h"
#include "support/ImpressorasTeste.h"

#include <fstream>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace vorta::print {
namespace {

using testing::CupsPrivado;
using testing::ImpressoraRede;
using testing::TerminalSerial;

// Short time limits, restored afterwards.
class ImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConfiguracaoImpressao configuracao;
        configuracao.tempoConexao = std::chrono::seconds(2);
        configuracao.tempoEscrita = std::chrono::seconds(1);
        configuracao.esperaFila = std::chrono::seconds(10);
        DefineConfiguracao(configuracao);
        EsqueceImpressoraAtual();
    }
    void TearDown() override {
        DefineConfiguracao({});
        EsqueceImpressoraAtual();
    }

    std::string Mensagem(std::string_view texto, std::string_view porta) {
        try {
            EnviaParaImpressora(texto, porta);
        } catch (const ErroImpressora& erro) {
            return erro.what();
        }
        return "(enviado)";
    }
};

TEST(EnderecoRedeTest, PortTextsOfNetworkPrinters) {
    struct Caso {
        const char* porta;
        bool rede;
        const char* host;
        const char* servico;
    };
    for (const Caso& caso : std::initializer_list<Caso>{{"tcp://10.0.0.5:9101", true, "10.0.0.5", "9101"},
                                                        {"TCP://balanca-3", true, "balanca-3", "9100"},
                                                        {"tcp://[::1]:6101", true, "::1", "6101"},
                                                        {"tcp://impressora/", true, "impressora", "9100"},
                                                        {"tcp://", false, "", ""},
                                                        {"LPT1", false, "", ""},
                                                        {"/tmp/tcp://x", false, "", ""}}) {
        std::string host, servico;
        EXPECT_EQ(EnderecoRede(caso.porta, host, servico), caso.rede) << caso.porta;
        if (caso.rede) {
            EXPECT_EQ(host, caso.host) << caso.porta;
            EXPECT_EQ(servico, caso.servico) << caso.porta;
        }
    }
}

TEST_F(ImpressaoTest, NetworkPrinterGetsTheLabelBytesUnchangedAndALineEnd) {
    ImpressoraRede impressora;
    const std::string zpl = "^XA^CI28^FO30,30^FDAÇÚCAR ~ 100%^FS^XZ";
    EnviaParaImpressora(zpl, impressora.Endereco());
    EnviaParaImpressora("^XA^XZ", impressora.Endereco());
    EXPECT_EQ(impressora.Recebido(2), (std::vector<std::string>{zpl + "\r\n", "^XA^XZ\r\n"}));
}

TEST_F(ImpressaoTest, RefusedAndStalledNetworkPrintersAreReported) {
    const std::string fechada = "tcp://127.0.0.1:" + std::to_string(testing::PortaLivre());
    EXPECT_EQ(Mensagem("^XA^XZ", fechada), "Problemas ao abrir a porta " + fechada + " da impressora !");

    ImpressoraRede parada(ImpressoraRede::Modo::Parada);
    const std::string grande = "^XA^FD" + std::string(8 << 20, 'x') + "^FS^XZ";
    EXPECT_EQ(Mensagem(grande, parada.Endereco()), "Problemas ao enviar dados para a impressora !");
}

TEST_F(ImpressaoTest, BlankLabelIsRefusedInsteadOfCountedAsPrinted) {
    ImpressoraRede impressora;
    EXPECT_EQ(Mensagem(" \r\n ", impressora.Endereco()),
              "Etiqueta sem conteúdo: nada foi enviado para a impressora !");
}

TEST_F(ImpressaoTest, FilePortIsCreatedAndWrittenAtItsEnd) {
    const auto arquivo =
        std::filesystem::temp_directory_path() / ("vorta-porta-" + std::to_string(::getpid()));
    std::filesystem::remove(arquivo);
    EnviaParaImpressora("^XA^FDum^FS^XZ", arquivo.string());
    EnviaParaImpressora("^XA^FDdois\n^FS^XZ", arquivo.string());
    std::ifstream entrada(arquivo, std::ios::binary);
    const std::string conteudo((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    EXPECT_EQ(conteudo, "^XA^FDum^FS^XZ\r\n^XA^FDdois\n^FS^XZ\r\n");
    std::filesystem::remove(arquivo);

    EXPECT_EQ(Mensagem("^XA^XZ", "/nonexistent-folder/porta"),
              "Problemas ao abrir a porta /nonexistent-folder/porta da impressora !");
}

TEST_F(ImpressaoTest, SerialPortIsSetRawAtItsConfiguredSpeed) {
    TerminalSerial serial;
    core::Settings settings;
    settings.ports.emplace("COM2", serial.Dispositivo());
    settings.ports.emplace("COM2.Velocidade", "19200");
    ConfiguracaoImpressao configuracao = ConfiguracaoImpressao::DasConfiguracoes(settings);
    configuracao.tempoEscrita = std::chrono::seconds(5);
    DefineConfiguracao(configuracao);

    const std::string etiqueta = "^XA\n^FDlinha\x01\x7f^FS\n^XZ";
    EnviaParaImpressora(etiqueta, "COM2");
    EXPECT_EQ(serial.Le(etiqueta.size() + 2), etiqueta + "\r\n");
    EXPECT_EQ(serial.Velocidade(), static_cast<unsigned>(B19200));
    EXPECT_TRUE(serial.SaidaBruta());
}

TEST(ConfiguracaoImpressaoTest, PortsTimesAndSpeedsFromTheSettings) {
    core::Settings settings;
    settings.ports.emplace("lpt1", "/dev/usb/lp0");
    settings.ports.emplace("TempoConexao", "3");
    const ConfiguracaoImpressao configuracao = ConfiguracaoImpressao::DasConfiguracoes(settings);
    EXPECT_EQ(configuracao.Dispositivo("LPT1"), "/dev/usb/lp0");
    EXPECT_EQ(configuracao.Dispositivo("lpt2"), "/dev/lp1");
    EXPECT_EQ(configuracao.Dispositivo("COM4"), "/dev/ttyS3");
    EXPECT_EQ(configuracao.Dispositivo("/tmp/etiquetas.zpl"), "/tmp/etiquetas.zpl");
    EXPECT_EQ(configuracao.Velocidade("COM1"), 9600);
    EXPECT_EQ(configuracao.tempoConexao, std::chrono::seconds(3));
    EXPECT_EQ(configuracao.tempoEscrita, std::chrono::seconds(10));

    settings.ports.emplace("COM1.Velocidade", "rápida");
    EXPECT_THROW(ConfiguracaoImpressao::DasConfiguracoes(settings), std::invalid_argument);
}

class FilaTest : public ImpressaoTest {};

TEST_F(FilaTest, GenericPicksTheFirstGenericPrinterAndSendsARawJob) {
    ImpressoraRede etiquetas;
    ImpressoraRede escritorio;
    CupsPrivado cups({{"Escritorio", "socket://127.0.0.1:" + std::to_string(escritorio.Porta()), true, true},
                      {"Zebra_GENERIC_Text", "socket://127.0.0.1:" + std::to_string(etiquetas.Porta())}});
    EXPECT_EQ(ImpressoraAtual(), "Escritorio");

    const std::string zpl = "^XA^FO10,10^FDCaixa nº 42^FS^XZ";
    EnviaParaImpressora(zpl, "generic");
    EXPECT_EQ(etiquetas.Recebido(1), std::vector<std::string>{zpl});
    EXPECT_EQ(ImpressoraAtual(), "Zebra_GENERIC_Text");

    // PRN and TSPRN print on the current printer, with the line end of a text device.
    EnviaParaImpressora("^XA^XZ", "PRN");
    EXPECT_EQ(etiquetas.Recebido(2).back(), "^XA^XZ\r\n");
    EXPECT_TRUE(escritorio.RecebidoAteAgora().empty());

    // A label file goes to the queue byte for byte.
    const auto arquivo = cups.Pasta() / "etiqueta_CX1";
    std::ofstream(arquivo, std::ios::binary) << "^XA\r\n^FDa^FS\r\n^XZ\r\n";
    EnviaArquivoFila(arquivo, "Escritorio");
    EXPECT_EQ(escritorio.Recebido(1), std::vector<std::string>{"^XA\r\n^FDa^FS\r\n^XZ\r\n"});
}

TEST_F(FilaTest, QueueThatRefusesOrAbortsTheJobIsReported) {
    // Quebrada's device is missing: its backend fails and the queue aborts the job.
    const std::string recusa = "socket://127.0.0.1:" + std::to_string(testing::PortaLivre());
    CupsPrivado cups({{"Generic_Fechada", recusa, false, false},
                      {"Quebrada", "serial:/dev/vorta-sem-porta?baud=9600", true, true},
                      {"Parada", recusa, true, false, true}});
    try {
        EnviaParaImpressora("^XA^XZ", "GENERIC");
        FAIL() << "a queue that refuses jobs took the label";
    } catch (const ErroImpressora& erro) {
        EXPECT_EQ(std::string(erro.what()), "Problemas ao abrir a impressora Generic_Fechada !");
        EXPECT_NE(erro.Codigo(), 0);
    }

    DefineImpressoraAtual("Quebrada");
    EXPECT_EQ(Mensagem("^XA^XZ", "TSPRN"), "Problemas ao fechar a conexão com a impressora !");
    try {
        EnviaSpoolImpressora("QUEBR", "^XA^XZ");
        FAIL() << "an aborted job counted as printed";
    } catch (const ErroImpressora& erro) {
        EXPECT_EQ(std::string(erro.what()), "A impressora Quebrada não imprimiu a etiqueta !");
        EXPECT_NE(erro.Detalhe().find("trabalho"), std::string::npos) << erro.Detalhe();
    }

    DefineImpressoraAtual("Parada");
    EXPECT_EQ(Mensagem("^XA^XZ", "prn"), "Problemas ao fechar a conexão com a impressora !");
}

} // namespace
} // namespace vorta::print

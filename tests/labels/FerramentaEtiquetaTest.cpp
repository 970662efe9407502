// vorta-etiqueta, the headless label program: several stations printing against one database file.

#include "EtiquetaFixture.h"
#include "support/ImpressorasTeste.h"
#include "support/LeitorBarras.h"

#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

extern char** environ;

namespace vorta::testing {
namespace {

struct Execucao {
    pid_t pid = -1;
    std::filesystem::path saida, erros;
};

class FerramentaEtiquetaTest : public EtiquetaFixture {
protected:
    Execucao Inicia(const std::vector<std::string>& argumentos, const std::string& nome) {
        Execucao execucao;
        execucao.saida = Pasta() / (nome + ".out");
        execucao.erros = Pasta() / (nome + ".err");
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 1, execucao.saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&acoes, 2, execucao.erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> todos{VORTA_ETIQUETA_EXE, "--db", Arquivo().string()};
        todos.insert(todos.end(), argumentos.begin(), argumentos.end());
        std::vector<char*> argv;
        for (std::string& a : todos)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // No settings file of the machine: the defaults.
        ::setenv("VORTA_SETTINGS", (Pasta() / "sem-configuracao.ini").c_str(), 1);
        EXPECT_EQ(posix_spawn(&execucao.pid, VORTA_ETIQUETA_EXE, &acoes, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&acoes);
        return execucao;
    }
    static int Termina(const Execucao& execucao) {
        int estado = 0;
        ::waitpid(execucao.pid, &estado, 0);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
    static std::string Le(const std::filesystem::path& arquivo) {
        std::ifstream entrada(arquivo);
        return std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    }
};

TEST_F(FerramentaEtiquetaTest, FourStationsDrawDistinctBoxNumbersWithoutLockingFailures) {
    ImpressoraRede impressora;
    std::vector<Execucao> estacoes;
    for (int i = 0; i < 4; ++i)
        estacoes.push_back(Inicia({"--empresa", "1", "--material", "900001", "--porta", impressora.Endereco(),
                                   "--quantidade", "250", "--pecas", "6"},
                                  "estacao" + std::to_string(i)));
    std::set<std::string> caixas;
    std::set<std::string> lotes;
    for (const Execucao& estacao : estacoes) {
        EXPECT_EQ(Termina(estacao), 0) << Le(estacao.erros);
        EXPECT_EQ(Le(estacao.erros).find("locked"), std::string::npos) << Le(estacao.erros);
        std::istringstream linhas(Le(estacao.saida));
        std::string caixa, lote, situacao;
        int contadas = 0;
        while (std::getline(linhas, caixa, '\t') && std::getline(linhas, lote, '\t') &&
               std::getline(linhas, situacao)) {
            ++contadas;
            EXPECT_EQ(situacao, "impressa") << caixa;
            caixas.insert(caixa);
            lotes.insert(lote);
        }
        EXPECT_EQ(contadas, 250);
    }
    EXPECT_EQ(caixas.size(), 1000u);
    EXPECT_EQ(lotes.size(), 1000u);
    EXPECT_EQ(impressora.Recebido(1000).size(), 1000u);
    EXPECT_EQ(Valor("SELECT COUNT(DISTINCT NUMERO_CAIXA) || '/' || COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"),
              "1000/1000");
}

TEST_F(FerramentaEtiquetaTest, LabelsNotPrintedAreListedWithTheirReasonAndFailTheRun) {
    const std::string recusa = "tcp://127.0.0.1:" + std::to_string(PortaLivre());
    const Execucao execucao = Inicia(
        {"--empresa", "1", "--material", "900001", "--porta", recusa, "--quantidade", "2", "--caixa", "CX-1"},
        "recusa");
    EXPECT_EQ(Termina(execucao), 1);
    EXPECT_EQ(Le(execucao.saida), "CX-1\t-\tnão impressa: Problemas ao abrir a porta " + recusa +
                                      " da impressora !\nCX-1\t-\tnão impressa: Problemas ao abrir a porta " +
                                      recusa + " da impressora !\n");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO WHERE NUMERO_CAIXA = 'CX-1'"),
              "2");

    const Execucao semPorta = Inicia({"--empresa", "1", "--material", "900001"}, "uso");
    EXPECT_EQ(Termina(semPorta), 2);
    EXPECT_NE(Le(semPorta.erros).find("falta --porta"), std::string::npos);
}

TEST_F(FerramentaEtiquetaTest, PreviewWritesTheFirstLabelAsThePrinterPrintsItAndNothingElse) {
    const auto arquivo = Pasta() / "etiqueta.png";
    const Execucao execucao = Inicia(
        {"--empresa", "1", "--material", "900001", "--pecas", "12", "--preview", arquivo.string()}, "previa");
    EXPECT_EQ(Termina(execucao), 0) << Le(execucao.erros);
    EXPECT_EQ(Le(execucao.saida), arquivo.string() + "\t812x406\t203 dpi\n");
    const QImage imagem(QString::fromStdString(arquivo.string()));
    EXPECT_EQ(LeBarras(imagem), std::vector<std::string>{"CODE-128:7890009000010012"});
    // Neither a lot, nor a box number, nor the layout's use.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), "0");
    EXPECT_EQ(Valor("SELECT VORTA_PCP.SQ_NUMERO_CAIXA.NEXTVAL FROM DUAL"), "1");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_VEN.LAYOUT_EXP WHERE DATA_UTILIZACAO IS NOT NULL"), "0");
}

} // namespace
} // namespace vorta::testing

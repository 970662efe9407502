// vorta-host run as a user runs it, in a folder of its own, on the offscreen platform.

#include "Mkdb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "support/PgTestServer.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace vorta {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

struct Resultado {
    int codigo = -1;
    std::string saida;
    std::string erros;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        pasta_ =
            std::filesystem::temp_directory_path() /
            ("vorta-host-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(pasta_);
        std::filesystem::create_directories(pasta_);
    }
    void TearDown() override { std::filesystem::remove_all(pasta_); }

    Resultado Executa(const QStringList& argumentos) {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("VORTA_SETTINGS", QString::fromStdString((pasta_ / "nenhum.ini").string()));
        processo.setProcessEnvironment(ambiente);
        processo.setWorkingDirectory(QString::fromStdString(pasta_.string()));
        processo.start(VORTA_HOST_PATH, argumentos);
        if (!processo.waitForFinished(60000)) {
            processo.kill();
            processo.waitForFinished();
            ADD_FAILURE() << "vorta-host did not finish";
        }
        return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
                processo.readAllStandardOutput().toStdString(),
                processo.readAllStandardError().toStdString()};
    }

    std::filesystem::path SuiteSemDados() {
        mkdb::BuildOptions options;
        options.database = pasta_ / "suite.db";
        options.withData = false;
        mkdb::BuildDatabase(options);
        return options.database;
    }

    // The parameter rows another connection to the file finds afterwards: none, since each connection sees
    // only the rows it wrote (-1 when it cannot look, the file lacking the table).
    static int LinhasDeParametro(const std::filesystem::path& banco) {
        try {
            auto consulta =
                db::OpenConnection("SQLITE", {{"PATH", banco.string()}})
                    ->prepare("select count(*) from vorta.vorta_session where name like '*BDE*%'");
            consulta->execute();
            return consulta->next() ? static_cast<int>(consulta->value(0).toInt64()) : -1;
        } catch (const db::DatabaseError&) {
            return -1;
        }
    }

    QString Caminho(const std::string& nome) const {
        return QString::fromStdString((pasta_ / nome).string());
    }

    std::filesystem::path pasta_;
};

TEST_F(HostTest, HelpDescribesTheOptions) {
    const Resultado resultado = Executa({"--help"});
    EXPECT_EQ(resultado.codigo, 0);
    for (const char* opcao : {"--db", "--language", "--modeless", "--screenshot"})
        EXPECT_THAT(resultado.saida, HasSubstr(opcao));
}

TEST_F(HostTest, ScreenshotOfTheConsole) {
    const auto banco = SuiteSemDados();
    const Resultado resultado =
        Executa({"--db", QString::fromStdString(banco.string()), "--screenshot", Caminho("console.png")});
    ASSERT_EQ(resultado.codigo, 0) << resultado.erros;
    const QImage imagem(Caminho("console.png"));
    ASSERT_FALSE(imagem.isNull());
    // At least the base forms' own size: the console, not a message box.
    EXPECT_GE(imagem.width(), 398);
    EXPECT_GE(imagem.height(), 210);
    EXPECT_EQ(LinhasDeParametro(banco), 0) << "the host's rows stay its connection's";
}

TEST_F(HostTest, TheConsoleOfADemoSuiteOnAServer) {
    const testing::PgTestDatabase servidor;
    mkdb::BuildOptions options;
    options.server = db::DatabaseTarget{"POSTGRESQL", servidor.Params("vorta_admin"), servidor.Name()};
    mkdb::BuildDatabase(options);
    const Resultado resultado =
        Executa({"--db", QString::fromStdString(servidor.Url()), "--screenshot", Caminho("servidor.png")});
    ASSERT_EQ(resultado.codigo, 0) << resultado.erros;
    const QImage imagem(Caminho("servidor.png"));
    EXPECT_GE(imagem.width(), 398);
    EXPECT_GE(imagem.height(), 210);
    EXPECT_THAT(resultado.erros + resultado.saida, Not(HasSubstr(testing::kPgTestPassword)));
    auto consulta = db::OpenConnection("POSTGRESQL", servidor.Params())
                        ->prepare("SELECT COUNT(*) FROM VORTA.VORTA_SESSION WHERE NAME LIKE '*BDE*%'");
    consulta->execute();
    ASSERT_TRUE(consulta->next());
    EXPECT_EQ(consulta->value(0).toInt64(), 0) << "the host's rows stay its connection's";
}

TEST_F(HostTest, DemoDatabaseIsCreatedOnFirstUse) {
    // The module is left out so that the run stops right after the database is ready.
    const Resultado resultado = Executa({"--module", Caminho("nao-existe.so")});
    EXPECT_EQ(resultado.codigo, 1);
    EXPECT_THAT(resultado.saida, HasSubstr("banco de demonstração criado"));
    EXPECT_EQ(LinhasDeParametro(pasta_ / "demo/vorta-demo.db"), 0);
}

TEST_F(HostTest, ModelessRoadAlsoShowsTheConsole) {
    const auto banco = SuiteSemDados();
    const Resultado resultado = Executa({"--db", QString::fromStdString(banco.string()), "--modeless",
                                         "--language", "3", "--screenshot", Caminho("modeless.png")});
    ASSERT_EQ(resultado.codigo, 0) << resultado.erros;
    EXPECT_FALSE(QImage(Caminho("modeless.png")).isNull());
    EXPECT_THAT(resultado.saida, HasSubstr("idioma 3"));
}

TEST_F(HostTest, RefusalsGiveOneMessageAndLeaveNothingBehind) {
    const auto banco = SuiteSemDados();
    std::ofstream(pasta_ / "lixo.db") << "isto não é um banco de dados, apenas texto comum em um arquivo";
    // A file with part of the schema and nothing to say it is complete, as an interrupted build left them.
    db::OpenConnection("SQLITE", {{"PATH", (pasta_ / "incompleto.db").string()}})
        ->prepare("CREATE TABLE VORTA.VORTA_SESSION (NAME VARCHAR2(100))")
        ->execute();
    struct Caso {
        const char* nome;
        QStringList argumentos;
        const char* mensagem;
    };
    // A server's database without the suite, reached by a URL that holds the password.
    const testing::PgTestDatabase servidor;
    const QString url = QString::fromStdString(servidor.Url());
    const QString senhaErrada = QString(url).replace(testing::kPgTestPassword, "senha-errada");
    const Caso casos[] = {
        {"banco ausente", {"--db", Caminho("nao-existe.db")}, "banco de dados não encontrado"},
        {"servidor sem a suíte", {"--db", url}, "não é um banco da suíte completo"},
        {"senha errada", {"--db", senhaErrada}, "ORA-01017"},
        {"banco ilegível", {"--db", Caminho("lixo.db")}, "não pode ser lido"},
        {"banco incompleto", {"--db", Caminho("incompleto.db")}, "não é um banco da suíte completo"},
        {"módulo ausente",
         {"--db", QString::fromStdString(banco.string()), "--module", Caminho("nao-existe.so")},
         "não foi possível carregar o módulo"},
        {"opção desconhecida", {"--janela"}, "opção desconhecida: --janela"},
    };
    for (const Caso& caso : casos) {
        const Resultado resultado = Executa(caso.argumentos);
        EXPECT_EQ(resultado.codigo, 1) << caso.nome;
        EXPECT_THAT(resultado.erros, HasSubstr(caso.mensagem)) << caso.nome;
        EXPECT_THAT(resultado.erros + resultado.saida,
                    AllOf(Not(HasSubstr(testing::kPgTestPassword)), Not(HasSubstr("senha-errada"))))
            << caso.nome;
    }
    EXPECT_EQ(LinhasDeParametro(banco), 0) << "no parameter rows outlive the host's connection";
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "nao-existe.db"));
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "demo"));
}

} // namespace
} // namespace vorta

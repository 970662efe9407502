// Databases built by vorta-mkdb, read back through the SQLite driver in the suite's dialect.

#include "CheckDigits.h"
#include "ConnectionRows.h"
#include "Mkdb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/sqlite/SuiteFile.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace vorta::mkdb {
namespace {

namespace fs = std::filesystem;

const core::TDateTime kBaseDate = core::EncodeDate(2024, 3, 5);

fs::path TempPath(const std::string& name) {
    return fs::temp_directory_path() / ("vorta_mkdb_" + std::to_string(getpid()) + "_" + name);
}

BuildOptions Options(const fs::path& file, std::uint32_t seed) {
    BuildOptions options;
    options.database = file;
    options.demo.seed = seed;
    options.demo.baseDate = kBaseDate;
    options.demo.estacao = "ESTACAO-TESTE";
    options.replace = true;
    return options;
}

std::unique_ptr<db::DriverConnection> Connect(const fs::path& file) {
    return db::OpenConnection("SQLITE", {{"PATH", file.string()}, {"USER NAME", "CONFERENTE"}});
}

// One demo database, built once for the tests that only read it.
class DemoDatabase : public testing::Test {
protected:
    static void SetUpTestSuite() {
        file_ = new fs::path(TempPath("demo.db"));
        summary_ = new DemoSummary(BuildDatabase(Options(*file_, 11)));
    }
    static void TearDownTestSuite() {
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(file_->string() + suffix);
        delete file_;
        delete summary_;
    }

    static fs::path* file_;
    static DemoSummary* summary_;
};
fs::path* DemoDatabase::file_ = nullptr;
DemoSummary* DemoDatabase::summary_ = nullptr;

TEST_F(DemoDatabase, EveryRowLandsInItsTable) {
    auto connection = Connect(*file_);
    ASSERT_FALSE(summary_->rows.empty());
    for (const auto& [table, rows] : summary_->rows)
        EXPECT_EQ(Scalar(*connection, "SELECT COUNT(*) FROM " + table).toInt64(), rows) << table;
}

TEST_F(DemoDatabase, KeysReadBackAreValid) {
    auto connection = Connect(*file_);
    const auto keys =
        Rows(*connection, "SELECT CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA "
                          "UNION ALL SELECT CHAVE_ACESSO_NFE FROM VORTA_MAT.CONFERENCIA_FISICA_OC "
                          "WHERE CHAVE_ACESSO_NFE IS NOT NULL");
    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys)
        EXPECT_TRUE(IsValidNfeKey(key[0].toString())) << key[0].toString();
    for (const auto& cnpj : Rows(*connection, "SELECT CGC FROM VORTA_MAT.FORNECEDOR"))
        EXPECT_TRUE(IsValidCnpj(cnpj[0].toString())) << cnpj[0].toString();
}

TEST_F(DemoDatabase, SequencesContinuePastTheDemoRows) {
    auto connection = Connect(*file_);
    const double next =
        Scalar(*connection, "SELECT VORTA_MAT.SQ_CONFERENCIA_FISICA_OC.NEXTVAL FROM DUAL").toDouble();
    const double highest =
        Scalar(*connection, "SELECT MAX(ID_CONFERENCIA_FISICA_OC) FROM VORTA_MAT.CONFERENCIA_FISICA_OC")
            .toDouble();
    EXPECT_GT(next, highest);
}

// A state the console lists, written as the condition that puts an order of the first site, expected on the
// demo's day, into it.
struct ConsoleState {
    const char* name;
    const char* condition;
};

class ConsoleStates : public DemoDatabase, public testing::WithParamInterface<ConsoleState> {};

TEST_P(ConsoleStates, AppearOnTheDemoDay) {
    auto connection = Connect(*file_);
    const std::string sql = std::string("SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA OC "
                                        " WHERE OC.CODIGO_EMPRESA = 1 AND OC.APROVADO = 'S' "
                                        "   AND OC.PREVISAO_ENTREGA BETWEEN :DIA AND :DIA AND (") +
                            GetParam().condition + ")";
    EXPECT_GE(Scalar(*connection, sql, {core::Variant(kBaseDate)}).toInt64(), 1) << sql;
}

#define CHECKS_OF_OC                                                                                         \
    " FROM VORTA_MAT.CONFERENCIA_FISICA_OC C WHERE C.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA "                \
    " AND C.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA "

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleStates,
    testing::Values(
        ConsoleState{"neverChecked", "OC.REDESPACHO = 0 AND NOT EXISTS (SELECT 1" CHECKS_OF_OC ")"},
        ConsoleState{
            "partialReceipt",
            "OC.REDESPACHO = 0 AND NOT EXISTS (SELECT 1" CHECKS_OF_OC " AND C.SITUACAO <> 'C') "
            "AND EXISTS (SELECT 1 FROM VORTA.DUAL WHERE EXISTS ("
            "  SELECT 1 FROM VORTA_MAT.ORDEM_COMPRA O7 "
            "  INNER JOIN VORTA_MAT.CONFERENCIA_FISICA_OC C7 ON C7.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA "
            "         AND C7.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA "
            "  WHERE O7.ANO_PROCESSO = OC.ANO_PROCESSO AND O7.NUMERO_PROCESSO = OC.NUMERO_PROCESSO "
            "    AND O7.DATA_BAIXA IS NULL "
            "    AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
            "O7.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA "
            "AND I.QUANTIDADE_RECEBIDA < I.QUANTIDADE) "
            "    AND EXISTS (SELECT 1 FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E WHERE E.ANO_ORDEM_COMPRA = "
            "O7.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA)))"},
        ConsoleState{"checkOpen", "EXISTS (SELECT 1" CHECKS_OF_OC " AND C.SITUACAO = 'A')"},
        ConsoleState{"checkClosed", "EXISTS (SELECT 1" CHECKS_OF_OC " AND C.SITUACAO = 'F')"},
        ConsoleState{"checkConcluded",
                     "EXISTS (SELECT 1" CHECKS_OF_OC " AND C.SITUACAO = 'C' "
                     "AND C.USUARIO_FECHAMENTO IS NOT NULL AND C.DATA_FECHAMENTO IS NOT NULL)"},
        ConsoleState{"threeChecks", "(SELECT COUNT(*)" CHECKS_OF_OC ") >= 3"},
        ConsoleState{
            "invoiceLinked",
            "EXISTS (SELECT 1" CHECKS_OF_OC " AND EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N "
            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = "
            "C.NUMERO_NOTA_ENTRADA AND N.SERIE = C.SERIE AND N.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR_NOTA "
            "AND N.CODIGO_EMPRESA = OC.CODIGO_EMPRESA))"},
        ConsoleState{"invoiceWaitingForItsKey",
                     "EXISTS (SELECT 1" CHECKS_OF_OC " AND C.SITUACAO = 'A' AND C.CHAVE_ACESSO_NFE IS NULL) "
                     "AND EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = "
                     "OC.CODIGO_FORNECEDOR AND N.CODIGO_EMPRESA = OC.CODIGO_EMPRESA AND N.CHAVE_ACESSO_NFE "
                     "IS NOT NULL "
                     "AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.CONFERENCIA_FISICA_OC C2 "
                     "WHERE C2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA))"},
        ConsoleState{"invoiceOfTheNetwork",
                     "EXISTS (SELECT 1" CHECKS_OF_OC " AND EXISTS (SELECT 1 FROM VORTA_MAT.FORNECEDOR F, "
                     "VORTA_MAT.FORNECEDOR FN WHERE F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR "
                     "AND FN.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR_NOTA AND FN.CODIGO_FORNECEDOR <> "
                     "F.CODIGO_FORNECEDOR "
                     "AND NVL(FN.CGC_MATRIZ, FN.CGC) = NVL(F.CGC_MATRIZ, F.CGC)))"},
        ConsoleState{"redispatchWaiting", "OC.REDESPACHO = 1 AND NVL(OC.SITUACAO_REDESPACHO, 'P') = 'P'"},
        ConsoleState{"redispatchWaitingWithoutItems",
                     "OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO IS NULL AND NOT EXISTS (SELECT 1 FROM "
                     "VORTA_MAT.ORDEM_COMPRA_REDESPACHO R WHERE R.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA "
                     "AND R.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA)"},
        ConsoleState{"redispatchChecked", "OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'F' AND "
                                          "OC.USUARIO_FECHAMENTO_REDESPACHO IS NOT NULL AND "
                                          "OC.DATA_FECHAMENTO_REDESPACHO IS NOT NULL"},
        ConsoleState{"redispatchAccepted", "OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'A'"},
        ConsoleState{"redispatchAcceptedWithCheck",
                     "OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'A' AND EXISTS (SELECT 1" CHECKS_OF_OC
                     ")"},
        ConsoleState{"redispatchRefused", "OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'R'"},
        ConsoleState{"redispatchConcluded", "OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'C'"},
        ConsoleState{
            "labelItems",
            "EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC I, "
            "VORTA_MAT.MATERIAL_SAIDA_CODBARRAS CB WHERE I.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA "
            "AND I.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA AND CB.CODIGO_MATERIAL = I.CODIGO_MATERIAL "
            "AND CB.CODIGO_EMPRESA = OC.CODIGO_EMPRESA AND CB.TIPO_CODIGO_BARRA = 1)"}),
    [](const auto& info) { return info.param.name; });

// The label screen tries a site's layout with one piece and no material before it starts any job.
TEST_F(DemoDatabase, SiteLayoutsPassTheLabelScreensTrialRun) {
    auto connection = Connect(*file_);
    const auto layouts =
        Rows(*connection, "SELECT L.ID_LAYOUT_EXP, L.SQL, L.ATIVO FROM VORTA_VEN.LAYOUT_EXP L, "
                          "VORTA_MAT.PARAMETRO_MATERIAIS P "
                          "WHERE P.ID_LAYOUT_ETQ_MATERIAL = L.ID_LAYOUT_EXP ORDER BY P.CODIGO_EMPRESA");
    ASSERT_GE(layouts.size(), 2u);
    for (const auto& layout : layouts) {
        const std::string sql = layout[1].toString();
        EXPECT_EQ(layout[2].toInt(), 1);
        EXPECT_NE(sql.find(":QUANTIDADE "), std::string::npos);
        auto trial = connection->prepare(sql);
        for (std::size_t i = 0; i < trial->parameterNames().size(); ++i)
            trial->bind(i, trial->parameterNames()[i] == "QUANTIDADE" ? core::Variant(1.0)
                                                                      : core::Variant::Null());
        trial->execute();
        ASSERT_TRUE(trial->next()) << "layout " << layout[0].toString();
        std::string barcode;
        for (std::size_t c = 0; c < trial->columnCount(); ++c)
            if (trial->column(c).name == "CODIGO_BARRAS")
                barcode = trial->value(c).toString();
        EXPECT_NE(barcode.find("(2)"), std::string::npos) << barcode;
        EXPECT_NE(barcode.find("(Q)"), std::string::npos) << barcode;
    }
}

// The failures a clerk can meet, raised by the engine itself, read in the demo's words.
TEST_F(DemoDatabase, TheClerksFailuresReadInTheDemosWords) {
    auto connection = Connect(*file_);
    const auto wording = [](int code) {
        for (const MensagemErro& mensagem : MensagensErro())
            if (mensagem.codigo == code)
                return std::string(mensagem.mensagem);
        return std::string();
    };
    const auto shown = [&connection](const std::string& raw) {
        return Scalar(*connection, "SELECT VORTA.PKG_ERRO.MENSAGEM_ERRO(:1) FROM DUAL", {core::Variant(raw)})
            .toString();
    };
    const auto failure = [](db::DriverConnection& on, const std::string& sql) {
        try {
            on.prepare(sql)->execute();
        } catch (const db::DatabaseError& error) {
            return std::pair{error.code(), std::string(error.what())};
        }
        return std::pair{0, std::string("no failure")};
    };
    struct Case {
        const char* sql;
        int code;
    };
    for (const Case& c : {
             Case{"INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1, 'again')", 1},
             Case{"INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('NOBODY', 1)", 2291},
             Case{"DELETE FROM VORTA.USUARIO WHERE USUARIO = 'COMPRADOR'", 2292},
         }) {
        const auto [code, raw] = failure(*connection, c.sql);
        EXPECT_EQ(code, c.code) << raw;
        EXPECT_EQ(shown(raw), wording(c.code)) << raw;
    }

    // Another station holds the database while it saves.
    auto station = Connect(*file_);
    station->startTransaction();
    station->prepare("UPDATE VORTA.USUARIO SET NOME = NOME")->execute();
    auto waiting = db::OpenConnection(
        "SQLITE", {{"PATH", file_->string()}, {"USER NAME", "CONFERENTE"}, {"BUSY TIMEOUT", "50"}});
    const auto [code, raw] = failure(*waiting, "UPDATE VORTA.USUARIO SET NOME = NOME");
    station->rollback();
    EXPECT_EQ(code, 54) << raw;
    EXPECT_EQ(shown(raw), wording(54)) << raw;
}

std::vector<std::string> Dump(const fs::path& file, const DemoSummary& summary) {
    auto connection = Connect(file);
    std::vector<std::string> rows;
    for (const auto& [table, count] : summary.rows)
        for (const auto& row : Rows(*connection, "SELECT * FROM " + table)) {
            std::string text = table;
            for (const auto& value : row)
                text += "|" + (value.isNull() ? std::string("<null>") : value.toString());
            rows.push_back(std::move(text));
        }
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(BuildDatabase, SameSeedGivesTheSameFileContents) {
    const fs::path a = TempPath("a.db"), b = TempPath("b.db"), c = TempPath("c.db");
    const DemoSummary summary = BuildDatabase(Options(a, 21));
    BuildDatabase(Options(b, 21));
    BuildDatabase(Options(c, 22));
    const auto dumpA = Dump(a, summary);
    EXPECT_EQ(dumpA, Dump(b, summary));
    EXPECT_NE(dumpA, Dump(c, summary));
    for (const fs::path& file : {a, b, c})
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(file.string() + suffix);
}

TEST(BuildDatabase, RefusesAnExistingFileAndLeavesNothingAfterAFailure) {
    const fs::path file = TempPath("existing.db");
    std::ofstream(file) << "not a database";
    BuildOptions options = Options(file, 1);
    options.replace = false;
    EXPECT_THROW(BuildDatabase(options), std::runtime_error);
    EXPECT_TRUE(fs::exists(file));
    fs::remove(file);

    const fs::path source = TempPath("broken_source");
    fs::create_directories(source / "schema");
    std::ofstream(source / "schema" / "01_a.sql") << "CREATE TABLE A (X NUMBER);\nCREATE TABLE B (;\n";
    options.sourceDir = source;
    EXPECT_THROW(BuildDatabase(options), db::DatabaseError);
    EXPECT_FALSE(fs::exists(file));
    fs::remove_all(source);
}

TEST(BuildDatabase, AKilledBuildIsNeverTakenForADatabase) {
    const fs::path file = TempPath("killed.db");
    // A copy of db/ whose last script never ends: the build is killed with the schema and the units written.
    const fs::path source = TempPath("hanging_source");
    fs::remove_all(source);
    fs::copy(InstalledScripts(), source, fs::copy_options::recursive);
    std::ofstream(source / "units" / "zz_hang.sql") << "BEGIN\n  LOOP\n    NULL;\n  END LOOP;\nEND;\n/\n";
    BuildOptions options = Options(file, 1);
    options.sourceDir = source;
    options.replace = false;
    fs::remove(file);

    const pid_t child = ::fork();
    if (child == 0) {
        try {
            BuildDatabase(options);
        } catch (...) {
        }
        ::_exit(0);
    }
    const fs::path building = file.string() + ".building-" + std::to_string(child);
    while (!fs::exists(building) && !fs::exists(file))
        ::usleep(10000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(fs::exists(file)) << "no database under the database's name";

    // The next build is not fooled by the leftovers, and its file is marked complete.
    options.sourceDir = InstalledScripts();
    options.withData = false;
    BuildDatabase(options);
    EXPECT_TRUE(db::sqlite::IsCompleteSuiteFile(*Connect(file)));
    auto unmarked = Connect(building);
    EXPECT_FALSE(db::sqlite::IsCompleteSuiteFile(*unmarked));
    unmarked.reset();
    for (const fs::path& path : {file, building})
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(path.string() + suffix);
    fs::remove_all(source);
}

} // namespace
} // namespace vorta::mkdb

// The module driven as a host drives it: loaded with dlopen, its three exports found by name, on a suite
// database that the test opens as the host's connection.

#include "Mkdb.h"
#include "common/ServerLookups.h"
#include "module/Exports.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "support/ActiveWindow.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace vorta {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Dates are counted in days, so one second is 1/86400 of a day.
constexpr double kUmSegundo = 1.0 / 86400;
constexpr double kServidor = 46000.5; // 9 December 2025, noon

// The loaded module; LibExit and dlclose are the test's to call, dlclose also runs when the object goes.
class ModuloCarregado {
public:
    // RTLD_NOW resolves every symbol while loading, so a missing dependency fails here with the
    // dlerror text. The dlsym results are not checked here: a missing export stays null, and the
    // tests assert them.
    ModuloCarregado() {
        biblioteca_ = ::dlopen(VORTA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (biblioteca_ == nullptr)
            throw std::runtime_error(::dlerror());
        DBSync = reinterpret_cast<DBSyncFunc>(::dlsym(biblioteca_, "DBSync"));
        Abre = reinterpret_cast<Ex_F_ConferenciaFisicaRedespachoFunc>(
            ::dlsym(biblioteca_, "Ex_F_ConferenciaFisicaRedespacho"));
        LibExit = reinterpret_cast<LibExitFunc>(::dlsym(biblioteca_, "LibExit"));
    }
    ~ModuloCarregado() { Descarrega(); }
    ModuloCarregado(const ModuloCarregado&) = delete;
    ModuloCarregado& operator=(const ModuloCarregado&) = delete;

    // Clearing the handle makes a second call, and the destructor after an explicit call, do
    // nothing.
    void Descarrega() {
        if (biblioteca_ != nullptr)
            ::dlclose(biblioteca_);
        biblioteca_ = nullptr;
    }

    DBSyncFunc DBSync = nullptr;
    Ex_F_ConferenciaFisicaRedespachoFunc Abre = nullptr;
    LibExitFunc LibExit = nullptr;

private:
    void* biblioteca_ = nullptr;
};

// Searches the top-level widgets by object name and returns the first match, or null when none
// exists.
QWidget* JanelaChamada(const char* nome) {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->objectName() == QLatin1String(nome))
            return janela;
    return nullptr;
}

class ModuleExportsTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder, a settings path pointing at a file that does not exist, and
    // an empty suite database opened as the host's connection under the user CONFERENTE. The trace
    // starts only after the host is open, so the host's own opening statements are not recorded.
    void SetUp() override {
        pasta_.emplace("vorta-modulo");
        // No settings file of the installation: the module starts from the defaults.
        ::setenv("VORTA_SETTINGS", (*pasta_ / "nenhum.ini").c_str(), 1);

        mkdb::BuildOptions options;
        options.database = *pasta_ / "suite.db";
        options.withData = false;
        mkdb::BuildDatabase(options);
        host_ = std::make_unique<db::Database>("Vorta_Host", "SQLITE");
        host_->Params().Add("PATH=" + options.database.string());
        host_->Params().Add("USER NAME=CONFERENTE");
        host_->Open();

        trace_ = std::make_unique<db::ScopedStatementTrace>(
            [this](const db::TracedStatement& statement) { enviados_.push_back(statement.text); });
    }

    // Reverse order: stop tracing, close the host connection, then delete the folder that holds
    // its database file.
    void TearDown() override {
        trace_.reset();
        host_.reset();
        pasta_.reset();
        ::unsetenv("VORTA_SETTINGS");
    }

    // The statements the test sends for its own setup are cut from enviados_ afterwards, leaving
    // only what the module sent.
    void Executa(const std::string& texto) {
        const auto antes = enviados_.size();
        db::Query query(host_->DatabaseName());
        query.SQL().Add(texto);
        query.ExecSQL();
        enviados_.resize(antes);
    }

    // n_value is the position by which DBSync reads the rows, as the expected select's "order by
    // n_value" shows.
    void GravaParametro(const std::string& nome, const std::string& valor, int posicao) {
        Executa("insert into vorta.vorta_session (name, c_value, n_value) values ('" + nome + "', '" + valor +
                "', " + std::to_string(posicao) + ")");
    }

    // Like Executa, it removes its own select from enviados_ before returning the names in
    // alphabetical order.
    std::vector<std::string> NomesNaSessao() {
        const auto antes = enviados_.size();
        db::Query query(host_->DatabaseName());
        query.SQL().Add("select name from vorta.vorta_session order by name");
        query.Open();
        std::vector<std::string> nomes;
        for (; !query.Eof(); query.Next())
            nomes.push_back(query.Fields(0).AsString());
        enviados_.resize(antes);
        return nomes;
    }

    // The host's connection answers SYSDATE with a fixed time.
    void FixaRelogioServidor(double dias) {
        // The SQL function reads through a pointer to this member, so later changes to
        // relogioServidor_ are seen by queries; the host connection is reset in TearDown while the
        // fixture still exists.
        relogioServidor_ = dias;
        auto conexao = db::Connection::Find(host_->Handle());
        // A reference dynamic_cast throws std::bad_cast if the host driver is not SQLite.
        auto& sqlite = dynamic_cast<db::sqlite::SqliteConnection&>(conexao->Driver());
        const int rc = sqlite3_create_function(
            sqlite.handle(), "ORA_SYSDATE", 0, SQLITE_UTF8, &relogioServidor_,
            [](sqlite3_context* contexto, int, sqlite3_value**) {
                sqlite3_result_double(contexto, *static_cast<double*>(sqlite3_user_data(contexto)));
            },
            nullptr, nullptr);
        // Being a void helper, a failed ASSERT here ends only this function, not the calling test.
        ASSERT_EQ(rc, SQLITE_OK);
    }

    static std::vector<std::string> Parametros() {
        db::Database* database = db::Session::Default().FindDatabase("Data_Base");
        // An empty list when the module's "Data_Base" alias is not registered, as after LibExit.
        return database == nullptr ? std::vector<std::string>{} : database->Params().Lines();
    }

    static int IdiomaAtivo() {
        QObject* dispatcher = ui::Application::Instance()->findChild<QObject*>("siLangDispatcher_Main");
        // -1 means no dispatcher was found, which no valid language number uses.
        return dispatcher == nullptr ? -1 : dispatcher->property("ActiveLanguage").toInt();
    }

    // Optional so TearDown can delete the folder at a chosen point, after the host is closed.
    std::optional<testing::TempFolder> pasta_;
    std::unique_ptr<db::Database> host_;
    std::unique_ptr<db::ScopedStatementTrace> trace_;
    std::vector<std::string> enviados_;
    double relogioServidor_ = kServidor;
};

// Loading must create five hidden forms and the data module with no main form. LibExit must
// destroy them in a fixed order, forms first and the data module last, which the destroyed signals
// record; the application object goes only with dlclose.
TEST_F(ModuleExportsTest, LoadCreatesTheModuleObjectsAndLibExitReleasesThemInOrder) {
    ModuloCarregado modulo;
    ASSERT_NE(modulo.DBSync, nullptr);
    ASSERT_NE(modulo.Abre, nullptr);
    ASSERT_NE(modulo.LibExit, nullptr);

    const char* formularios[] = {"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                 "F_PesquisaGlobal5Report", "F_Erro"};
    std::vector<std::string> destruidos;
    for (const char* nome : formularios) {
        QWidget* janela = JanelaChamada(nome);
        ASSERT_NE(janela, nullptr) << nome;
        EXPECT_FALSE(janela->isVisible()) << nome;
        QObject::connect(janela, &QObject::destroyed, [&destruidos, nome] { destruidos.push_back(nome); });
    }
    QObject* dataModule = ui::Application::Instance()->findChild<QObject*>("DataModule_Library");
    ASSERT_NE(dataModule, nullptr);
    QObject::connect(dataModule, &QObject::destroyed,
                     [&destruidos] { destruidos.push_back("DataModule_Library"); });
    // The lookup uses a different case from the alias "Data_Base" and still expects a match.
    EXPECT_NE(db::Session::Default().FindDatabase("data_base"), nullptr);
    EXPECT_EQ(ui::Application::Instance()->MainForm(), nullptr);
    EXPECT_TRUE(QFile::exists(":/conferencia_fisica/conferencia.xpm"));
    EXPECT_EQ(core::CurrentFormatSettings()->shortDateFormat, "dd/mm/yyyy");

    modulo.LibExit();
    EXPECT_THAT(destruidos, ElementsAre("F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                        "F_PesquisaGlobal5Report", "F_Erro", "DataModule_Library"));
    EXPECT_EQ(db::Session::Default().FindDatabase("data_base"), nullptr);
    EXPECT_FALSE(QFile::exists(":/conferencia_fisica/conferencia.xpm"));
    modulo.Descarrega();

    EXPECT_EQ(ui::Application::Instance(), nullptr);
    EXPECT_THAT(enviados_, IsEmpty()) << "neither loading nor releasing may touch the database";
}

// DBSync reads the rows whose names start with "*BDE*" in n_value order, removes every "*BDE*"
// from each name and turns the rows into parameter lines, then deletes them. "*BDE*X*BDE*Y" at
// position 2 becomes "XY=dois prefixos" between positions 1 and 3; "OUTRA*BDE*" fails the LIKE
// pattern and stays.
TEST_F(ModuleExportsTest, DBSyncBindsTheHandleAndConsumesTheParameterRows) {
    GravaParametro("*BDE*LANGUAGE", "2", 1);
    GravaParametro("*BDE*USER NAME", "abc", 3);
    GravaParametro("*BDE*X*BDE*Y", "dois prefixos", 2);
    GravaParametro("OUTRA*BDE*", "fica", 4);
    ModuloCarregado modulo;

    // The module's "Data_Base" is bound to the host's handle instead of opening its own
    // connection.
    modulo.DBSync(nullptr, host_->Handle(), nullptr);

    EXPECT_THAT(Parametros(), ElementsAre("LANGUAGE=2", "XY=dois prefixos", "USER NAME=abc"));
    EXPECT_EQ(IdiomaAtivo(), 2);
    EXPECT_EQ(db::Session::Default().FindDatabase("Data_Base")->Handle(), host_->Handle());
    EXPECT_THAT(NomesNaSessao(), ElementsAre("OUTRA*BDE*"));
    // Only the parameter rows were read and deleted: binding sends none of the after-connect statements.
    EXPECT_THAT(enviados_,
                ElementsAre("select * from vorta.vorta_session where name like '*BDE*%' order by n_value",
                            "delete vorta.vorta_session where name like '*BDE*%'"));

    // A second binding without fresh rows leaves no parameters and the first language.
    modulo.DBSync(nullptr, host_->Handle(), nullptr);
    EXPECT_THAT(Parametros(), IsEmpty());
    EXPECT_EQ(IdiomaAtivo(), 1);
    modulo.LibExit();
}

TEST_F(ModuleExportsTest, LanguageFallsBackToTheFirstWhenNotANumber) {
    struct Caso {
        const char* valor;
        int idioma;
    };
    ModuloCarregado modulo;
    // Each pass writes a fresh row because the previous DBSync deleted it. Only whole numbers are
    // taken: "2x", "abc" and the empty text give 1, while 7 is kept even though three languages
    // are known.
    for (const Caso& caso :
         {Caso{"3", 3}, Caso{"abc", 1}, Caso{"", 1}, Caso{"7", 7}, Caso{"2x", 1}, Caso{"2", 2}}) {
        GravaParametro("*BDE*LANGUAGE", caso.valor, 1);
        modulo.DBSync(nullptr, host_->Handle(), nullptr);
        EXPECT_EQ(IdiomaAtivo(), caso.idioma) << caso.valor;
        // The controls' own texts (the calendars) follow: Portuguese unless Spanish or English was chosen.
        const QLocale::Language controles = ui::Application::Instance()->ControlsLocale().language();
        // Spanish for 2, English for 3, and Portuguese for any other number, including 7.
        EXPECT_EQ(controles, caso.idioma == 2   ? QLocale::Spanish
                             : caso.idioma == 3 ? QLocale::English
                                                : QLocale::Portuguese)
            << caso.valor;
    }
    modulo.LibExit();
}

// Once bound, the error handler looks up the user's wording through the database; after LibExit it
// sends no statement and shows the raw message in a plain message box.
TEST_F(ModuleExportsTest, ErrorDialogHandlesExceptionsFromDBSyncUntilLibExit) {
    ModuloCarregado modulo;
    ui::MessageBoxInterceptor caixas;
    modulo.DBSync(nullptr, host_->Handle(), nullptr);

    // Translate asks the database for the user's wording of the raw message (and shows it when it gets one).
    QObject dono;
    // Closes the translated error dialog as soon as it opens modally, so HandleException can
    // return.
    testing::WhenModalActive(dono, [](QWidget& dialogo) { dialogo.close(); });
    enviados_.clear();
    ui::HandleException(std::make_exception_ptr(std::runtime_error("ORA-00001: unique constraint violated")));
    ASSERT_FALSE(enviados_.empty());
    EXPECT_EQ(enviados_.front(), "select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual");

    modulo.LibExit();
    enviados_.clear();
    caixas.Clear();
    ui::HandleException(std::make_exception_ptr(std::runtime_error("depois de liberado")));
    EXPECT_THAT(enviados_, IsEmpty());
    ASSERT_EQ(caixas.Messages().size(), 1u);
    EXPECT_THAT(caixas.Messages()[0].text, HasSubstr("depois de liberado"));
}

// A handle opened in another Session is rejected with this exact message.
TEST_F(ModuleExportsTest, DBSyncRefusesAHandleOfAnotherSession) {
    db::Session outra("Outra");
    db::Database estranho("Estranho", "SQLITE", outra);
    estranho.Params().Add("PATH=" + (*pasta_ / "outra.db").string());
    estranho.Open();
    ModuloCarregado modulo;
    try {
        modulo.DBSync(nullptr, estranho.Handle(), nullptr);
        ADD_FAILURE() << "DBSync accepted a handle of another session";
    } catch (const std::exception& erro) {
        EXPECT_STREQ(erro.what(), "Database handle owned by a different session");
    }
    modulo.LibExit();
}

// The default session already holds "Data_Base", so the module cannot start: no forms and no
// application object exist, DBSync reports the module as not started, LibExit can still be called,
// and nothing reaches the database.
TEST_F(ModuleExportsTest, AFailedStartUpLeavesNothingBehindAndIsReportedByTheExports) {
    // The alias the module's data module registers is taken.
    db::Database ocupado("Data_Base", "SQLITE");
    ModuloCarregado modulo;
    EXPECT_EQ(JanelaChamada("F_PesquisaGlobal"), nullptr);
    EXPECT_EQ(ui::Application::Instance(), nullptr);
    try {
        modulo.DBSync(nullptr, host_->Handle(), nullptr);
        ADD_FAILURE() << "DBSync ran on a module that did not start";
    } catch (const std::exception& erro) {
        EXPECT_THAT(erro.what(), HasSubstr("O módulo não foi iniciado"));
    }
    modulo.LibExit();
    EXPECT_THAT(enviados_, IsEmpty());
}

struct CasoRelogio {
    const char* nome;
    // mostra is whether the console is expected to open; modal selects 1 as the second argument of
    // Abre.
    double diferenca; // local minus server, in days
    bool modal;
    bool mostra;
};

// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const CasoRelogio& caso, std::ostream* out) {
    *out << caso.nome;
}

class ClockCheckTest : public ModuleExportsTest, public ::testing::WithParamInterface<CasoRelogio> {};

// The server clock is fixed and the local clock is set to server time plus the case's difference.
// A modal console opens only when the difference is within 0.125 day, three hours, in either
// direction, limits included: 0.125 + 1/86400 is one second beyond and yields the warning instead.
// The non-modal case opens despite a five-day difference.
TEST_P(ClockCheckTest, ConsoleOpensOnlyWithinTheClockTolerance) {
    const CasoRelogio caso = GetParam();
    FixaRelogioServidor(kServidor);
    ModuloCarregado modulo;
    modulo.DBSync(nullptr, host_->Handle(), nullptr);

    common::DefineRelogioLocal(
        [diferenca = caso.diferenca] { return core::TDateTime(kServidor + diferenca); });

    ui::MessageBoxInterceptor caixas;
    bool mostrado = false;
    QObject dono;
    if (caso.modal)
        testing::WhenModalActive(dono, [&mostrado](QWidget& janela) {
            mostrado = janela.objectName() == "F_ConferenciaFisicaRedespacho";
            // Esc leaves the console through its exit button.
            QTest::keyClick(&janela, Qt::Key_Escape);
            if (janela.isVisible()) {
                ADD_FAILURE() << "Esc did not close " << janela.objectName().toStdString();
                janela.close();
            }
        });
    // With 1 the call blocks until the modal console is closed; with 0 it returns with the console
    // left open.
    modulo.Abre(nullptr, caso.modal ? 1 : 0);

    QWidget* console = JanelaChamada("F_ConferenciaFisicaRedespacho");
    if (caso.modal) {
        EXPECT_EQ(mostrado, caso.mostra);
        EXPECT_EQ(console, nullptr) << "a modal console is destroyed before the call returns";
    } else {
        ASSERT_NE(console, nullptr);
        EXPECT_TRUE(console->isVisible());
        // The non-modal console stays open and becomes the application's main form.
        EXPECT_EQ(ui::Application::Instance()->MainForm(), console);
    }
    if (caso.mostra) {
        EXPECT_THAT(caixas.Messages(), IsEmpty());
    } else {
        ASSERT_EQ(caixas.Messages().size(), 1u);
        EXPECT_EQ(caixas.Messages()[0].kind, ui::MessageKind::Warning);
        EXPECT_EQ(caixas.Messages()[0].text, "Data/hora do servidor é muito diferente do computador local.");
    }
    common::DefineRelogioLocal(nullptr);
    modulo.LibExit();
}

// The cases sit on each side of the limit: exactly three hours ahead and behind, and one second
// beyond each; the name generator uses nome, so each case is reported by it.
INSTANTIATE_TEST_SUITE_P(
    Limites, ClockCheckTest,
    ::testing::Values(CasoRelogio{"IgualAoServidor", 0, true, true},
                      CasoRelogio{"ExatamenteTresHorasAFrente", 0.125, true, true},
                      CasoRelogio{"ExatamenteTresHorasAtras", -0.125, true, true},
                      CasoRelogio{"UmSegundoAlemAFrente", 0.125 + kUmSegundo, true, false},
                      CasoRelogio{"UmSegundoAlemAtras", -0.125 - kUmSegundo, true, false},
                      CasoRelogio{"SemModalidadeIgnoraDiferenca", 5, false, true}),
    [](const ::testing::TestParamInfo<CasoRelogio>& info) { return std::string(info.param.nome); });

} // namespace
} // namespace vorta

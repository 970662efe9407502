/*
 * Tests TDataModule_Library against a fake database engine registered as the "FALSO" driver, with
 * a statement trace installed for each test. Every statement the engine executes is appended to a
 * Recusa shared with the test, and the one containing the chosen fragment throws a DatabaseError.
 * The trace records each statement's text with the password masked, plus its bound parameters, so
 * the tests can compare what was traced with what the engine really got. The tests cover the
 * design-time parameters, the after-connect sequence and how it stops, role passwords that must be
 * refused, the company binding, the localizer's translation file and the language dispatcher.
 */
#include "module/U_Datamodule_Library.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/StatementTrace.h"

#include <QCoreApplication>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorta::modulo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A database engine that accepts every statement and returns no rows, except the statement holding the text
// it is told to refuse. Enough to watch what a component sends when it connects by itself.
struct Recusa {
    // An empty fragment refuses nothing, because execute checks for emptiness first.
    std::string trecho;
    std::vector<std::string> recebidos; // the texts as the engine got them
};

class StatementFalso : public db::DriverStatement {
public:
    // Collects the parameter names by scanning the text: characters inside single or double quotes
    // are skipped, and each ':' outside quotes starts a name made of the following letters, digits
    // and underscores, upper-cased. Each name is kept once, in first-seen order, so ":empresa" in
    // kEmpresa yields {"EMPRESA"}.
    StatementFalso(std::string texto, std::shared_ptr<Recusa> recusa)
        : texto_(std::move(texto)), recusa_(std::move(recusa)) {
        char aspas = 0;
        for (std::size_t i = 0; i < texto_.size(); ++i) {
            const char c = texto_[i];
            if (aspas != 0) {
                // Only the quote character that opened the span closes it, so a double quote
                // inside single quotes, or a colon inside either, changes nothing.
                aspas = c == aspas ? 0 : aspas;
            } else if (c == '\'' || c == '"') {
                aspas = c;
            } else if (c == ':') {
                std::string nome;
                while (i + 1 < texto_.size() &&
                       (std::isalnum(static_cast<unsigned char>(texto_[i + 1])) || texto_[i + 1] == '_'))
                    nome += static_cast<char>(std::toupper(static_cast<unsigned char>(texto_[++i])));
                if (std::find(nomes_.begin(), nomes_.end(), nome) == nomes_.end())
                    nomes_.push_back(nome);
            }
        }
    }

    const std::vector<std::string>& parameterNames() const override { return nomes_; }
    void bind(std::size_t, const core::Variant&) override {}
    void execute() override {
        // The text is recorded before the refusal check, so the refused statement still appears in
        // recebidos.
        recusa_->recebidos.push_back(texto_);
        if (!recusa_->trecho.empty() && texto_.find(recusa_->trecho) != std::string::npos)
            throw db::DatabaseError("ORA-06550: recusado", 6550);
    }
    bool next() override { return false; }
    std::size_t columnCount() const override { return 0; }
    // No column can exist because columnCount is zero, so any index is out of range.
    const db::ColumnInfo& column(std::size_t) const override { throw std::out_of_range("sem colunas"); }
    core::Variant value(std::size_t) const override { return core::Variant::Null(); }
    long long rowsAffected() const override { return 0; }

private:
    std::string texto_;
    std::shared_ptr<Recusa> recusa_;
    std::vector<std::string> nomes_;
};

// Each prepared statement shares this connection's Recusa; the transaction calls do nothing and it
// never reports being in a transaction.
class ConexaoFalsa : public db::DriverConnection {
public:
    explicit ConexaoFalsa(std::shared_ptr<Recusa> recusa) : recusa_(std::move(recusa)) {}
    std::unique_ptr<db::DriverStatement> prepare(std::string_view texto) override {
        return std::make_unique<StatementFalso>(std::string(texto), recusa_);
    }
    bool inTransaction() const override { return false; }
    void startTransaction() override {}
    void commit() override {}
    void rollback() override {}

private:
    std::shared_ptr<Recusa> recusa_;
};

// One statement as the trace reported it: the text, with any password masked, and the bound
// parameters in order.
struct Enviado {
    std::string texto;
    db::ParamValues parametros;
};

class DataModuleTest : public ::testing::Test {
protected:
    // The QCoreApplication is created once per process and never deleted, so argc and argv are
    // static to outlive it. The driver factory copies the shared_ptr, so every connection it
    // creates writes to this test's recusa_.
    void SetUp() override {
        static int argc = 1;
        static char nome[] = "module_tests";
        static char* argv[] = {nome, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);

        db::RegisterDriver("FALSO", [recusa = recusa_](const db::ConnectParams&) {
            return std::make_unique<ConexaoFalsa>(recusa);
        });
        settings_.driverName = "FALSO";
        settings_.serverName = "SUITE_PRD";
        settings_.userName = "MODULO";
        settings_.password = core::SecretText("senha-do-banco");
        settings_.rolePassword = core::SecretText("senha-do-papel");

        // The folder name holds the test name and the process id, so each test and each concurrent
        // run gets its own translation-file location.
        pasta_ = std::filesystem::temp_directory_path() /
                 ("vorta-dm-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta_);
        // Installed last, so statements sent while the fixture was being set up are not recorded;
        // every statement after this is appended to enviados_.
        trace_ = std::make_unique<db::ScopedStatementTrace>([this](const db::TracedStatement& statement) {
            enviados_.push_back({statement.text, statement.params});
        });
    }

    void TearDown() override {
        // The trace goes first so nothing is recorded while the rest of the fixture is torn down.
        trace_.reset();
        std::filesystem::remove_all(pasta_);
    }

    std::vector<std::string> Textos() const {
        std::vector<std::string> textos;
        for (const auto& enviado : enviados_)
            textos.push_back(enviado.texto);
        return textos;
    }

    std::shared_ptr<Recusa> recusa_ = std::make_shared<Recusa>();
    core::Settings settings_;
    std::filesystem::path pasta_;
    std::unique_ptr<db::ScopedStatementTrace> trace_;
    std::vector<Enviado> enviados_;
};

// As traced: the password is masked.
constexpr const char* kPapel = "SET ROLE VORTA_USER IDENTIFIED BY ***";
constexpr const char* kNls = "BEGIN VORTA.SET_NLS_PARAMETERS; END;";
constexpr const char* kEmpresa = "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;";

// The inner scope destroys the first data module before the second is built from default Settings,
// whose password comes out empty; neither construction may send a statement.
TEST_F(DataModuleTest, DesignTimeParametersTakeTheCredentialsFromTheSettings) {
    {
        TDataModule_Library dataModule(settings_, pasta_);
        const db::Strings& params = dataModule.Database1.Params();
        EXPECT_EQ(dataModule.Database1.DatabaseName(), "Data_Base");
        EXPECT_EQ(params.Value("SERVER NAME"), "SUITE_PRD");
        EXPECT_EQ(params.Value("USER NAME"), "MODULO");
        EXPECT_EQ(params.Value("PASSWORD"), "senha-do-banco");
        EXPECT_EQ(params.Value("SQLPASSTHRU MODE"), "SHARED AUTOCOMMIT");
        EXPECT_EQ(params.Value("DEFAULT COMPANY"), "1");
    }
    TDataModule_Library semConfiguracao(core::Settings{}, pasta_);
    EXPECT_EQ(semConfiguracao.Database1.Params().Value("PASSWORD"), "");
    EXPECT_TRUE(enviados_.empty()) << "creating the data module sends nothing";
}

TEST_F(DataModuleTest, AfterConnectSendsRoleNlsAndDefaultCompany) {
    struct Caso {
        const char* nome;
        const char* linha; // the DEFAULT COMPANY line, or null for none
        double empresa;
    };
    // Only a numeric value changes the company: the absent line and the text "abc" both fall back
    // to 1.
    const Caso casos[] = {{"padrao", "DEFAULT COMPANY=1", 1},
                          {"outra", "DEFAULT COMPANY=5", 5},
                          {"ausente", nullptr, 1},
                          {"texto", "DEFAULT COMPANY=abc", 1}};
    for (const Caso& caso : casos) {
        enviados_.clear();
        TDataModule_Library dataModule(settings_, pasta_);
        db::Strings params;
        // Rebuilds the parameters without any DEFAULT COMPANY line and then adds the case's own
        // line, so exactly zero or one such line reaches Open.
        for (const std::string& linha : dataModule.Database1.Params().Lines())
            if (linha.rfind("DEFAULT COMPANY=", 0) != 0)
                params.Add(linha);
        if (caso.linha != nullptr)
            params.Add(caso.linha);
        dataModule.Database1.Params().SetText(params.Text());

        dataModule.Database1.Open();

        ASSERT_THAT(Textos(), ElementsAre(kPapel, kNls, kEmpresa)) << caso.nome;
        // The trace shows the masked form while the engine got the role password in double quotes;
        // recebidos is cleared because it is shared across all the cases.
        EXPECT_EQ(recusa_->recebidos.at(0), "SET ROLE VORTA_USER IDENTIFIED BY \"senha-do-papel\"");
        recusa_->recebidos.clear();
        // The company code goes out as a Double even when written as an integer such as 5.
        EXPECT_EQ(enviados_[2].parametros.at(0).second.type(), core::VarType::Double) << caso.nome;
        EXPECT_EQ(enviados_[2].parametros.at(0).second.toDouble(), caso.empresa) << caso.nome;
    }
}

// Refusing the NLS call must end the after-connect sequence before the company call, without the
// connection being closed.
TEST_F(DataModuleTest, AfterConnectStopsAtTheFailingStatementAndKeepsTheConnection) {
    recusa_->trecho = "SET_NLS_PARAMETERS";
    TDataModule_Library dataModule(settings_, pasta_);
    EXPECT_THROW(dataModule.Database1.Open(), db::DatabaseError);
    EXPECT_THAT(Textos(), ElementsAre(kPapel, kNls));
    EXPECT_TRUE(dataModule.Database1.Connected());
}

// A double quote or a line break in the role password is refused before the engine receives
// anything, and the error text must not repeat the password.
TEST_F(DataModuleTest, AfterConnectRefusesARolePasswordThatWouldBreakOutOfItsQuotes) {
    for (const char* senha : {"x\" IDENTIFIED EXTERNALLY --", "linha\nnova"}) {
        settings_.rolePassword = core::SecretText(senha);
        TDataModule_Library dataModule(settings_, pasta_);
        try {
            dataModule.Database1.Open();
            ADD_FAILURE() << "accepted " << senha;
        } catch (const std::runtime_error& erro) {
            EXPECT_THAT(erro.what(), Not(HasSubstr(senha)));
        }
    }
    EXPECT_TRUE(recusa_->recebidos.empty());
}

TEST_F(DataModuleTest, SetEmpresaBindsTheCodeAsAFloatingPointNumber) {
    TDataModule_Library dataModule(settings_, pasta_);
    dataModule.Database1.Open();
    enviados_.clear();
    dataModule.SetEmpresa(12);
    ASSERT_THAT(Textos(), ElementsAre(kEmpresa));
    EXPECT_EQ(enviados_[0].parametros.at(0).second.type(), core::VarType::Double);
    EXPECT_EQ(enviados_[0].parametros.at(0).second.toDouble(), 12.0);
}

// With no translation file the localizer stays inactive and Qt strings are untouched. With a
// three-section file the second section, index 1, is loaded; keys it lacks such as "Apply" pass
// through; and destroying the data module removes its translations.
TEST_F(DataModuleTest, LocalizerLoadsTheSecondLanguageOfTheTranslationFileWhenThereIsOne) {
    {
        TDataModule_Library semArquivo(settings_, pasta_);
        EXPECT_FALSE(semArquivo.cxLocalizer->Active());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    }

    // The temporary stream is flushed and closed at the end of this statement, before the data
    // module reads the file.
    std::ofstream(pasta_ / "traducaodevexpress.ini") << "[Português]\nCancel=Cancelar\n"
                                                        "[Español]\nCancel=Anular\n&Yes=&Sí\n"
                                                        "[English]\nCancel=Cancel\n";
    {
        TDataModule_Library comArquivo(settings_, pasta_);
        EXPECT_TRUE(comArquivo.cxLocalizer->Active());
        EXPECT_EQ(comArquivo.cxLocalizer->LanguageIndex(), 1);
        EXPECT_EQ(comArquivo.cxLocalizer->LanguageName(1), "Español");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Anular");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sí");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Apply"), "Apply");
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel")
        << "gone with the data module";
}

// Three languages are known, with 1 as the default; an out-of-range index such as 9 is still
// stored as active, but its name comes back empty.
TEST(siLangDispatcher, KeepsAnyActiveLanguageAndNamesOnlyTheKnownOnes) {
    TsiLangDispatcher dispatcher;
    EXPECT_EQ(dispatcher.NumOfLanguages(), 3);
    EXPECT_EQ(dispatcher.ActiveLanguage(), 1);
    EXPECT_EQ(dispatcher.Language(), "Portuguese");
    dispatcher.SetActiveLanguage(3);
    EXPECT_EQ(dispatcher.Language(), "English");
    dispatcher.SetActiveLanguage(9);
    EXPECT_EQ(dispatcher.ActiveLanguage(), 9);
    EXPECT_EQ(dispatcher.Language(), "");
}

} // namespace
} // namespace vorta::modulo

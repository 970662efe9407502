// vorta-host: the host program of the physical-check module. It opens the suite database, leaves its
// connection parameters for the module, loads the module, binds it to its connection and opens the console.

#include "module/Exports.h"
#include "platform/core/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseTarget.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/postgres/SuiteDatabase.h"
#include "platform/db/sqlite/SuiteFile.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vorta;

constexpr const char* kUso =
    "Uso: vorta-host [--db ARQUIVO|URL] [--language N] [--modeless] [--screenshot ARQUIVO.png] [--module "
    "ARQUIVO]\n"
    "\n"
    "Abre o banco da suíte, carrega o módulo de conferência física e abre a tela de conferência.\n"
    "\n"
    "  --db ARQUIVO|URL      banco de dados a usar: um arquivo, ou um servidor "
    "postgresql://servidor:porta/banco\n"
    "                        (usuário e senha da URL ou das configurações); padrão: o banco da seção "
    "[Banco]\n"
    "                        das configurações, ou o banco de demonstração demo/vorta-demo.db, criado no\n"
    "                        primeiro uso\n"
    "  --language N          idioma passado ao módulo: 1 português, 2 espanhol, 3 inglês (padrão 1)\n"
    "  --modeless            abre a tela sem modalidade e espera que ela seja fechada\n"
    "  --screenshot ARQUIVO  grava uma imagem PNG da primeira janela mostrada e termina\n"
    "  --module ARQUIVO      o módulo a carregar (padrão: libconferencia_fisica.so ao lado do programa)\n"
    "  --help                mostra este texto\n"
    "\n"
    "As configurações vêm do arquivo em VORTA_SETTINGS ou de vorta.ini ao lado do programa.\n";

constexpr const char* kBancoDemo = "demo/vorta-demo.db";

struct Opcoes {
    std::optional<std::string> banco;
    std::string idioma = "1";
    bool semModalidade = false;
    std::optional<fs::path> imagem;
    std::optional<fs::path> modulo;
    bool ajuda = false;
};

// A refusal that ends the program with its message and a non-zero exit code.
struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Opcoes LeOpcoes(const std::vector<std::string_view>& argumentos) {
    Opcoes opcoes;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string_view argumento = argumentos[i];
        auto valor = [&]() -> std::string {
            if (i + 1 >= argumentos.size())
                throw Falha("falta o valor de " + std::string(argumento) + "\n\n" + kUso);
            return std::string(argumentos[++i]);
        };
        if (argumento == "--help" || argumento == "-h")
            opcoes.ajuda = true;
        else if (argumento == "--db")
            opcoes.banco = valor();
        else if (argumento == "--language")
            opcoes.idioma = valor();
        else if (argumento == "--modeless")
            opcoes.semModalidade = true;
        else if (argumento == "--screenshot")
            opcoes.imagem = valor();
        else if (argumento == "--module")
            opcoes.modulo = valor();
        else
            throw Falha("opção desconhecida: " + std::string(argumento) + "\n\n" + kUso);
    }
    return opcoes;
}

// The demo database, created on first use.
fs::path CriaBancoDemo() {
    const fs::path demo = kBancoDemo;
    if (!fs::exists(demo)) {
        fs::create_directories(demo.parent_path());
        // The generator is a program of its own beside this one; it removes what it built when it fails.
        QProcess gerador;
        gerador.setProcessChannelMode(QProcess::ForwardedChannels);
        gerador.start(QString::fromStdString((core::ExecutableFolder() / "vorta-mkdb").string()),
                      {QString::fromStdString(demo.string())});
        std::string falha;
        if (!gerador.waitForFinished(-1))
            falha = gerador.errorString().toStdString();
        else if (gerador.exitStatus() != QProcess::NormalExit)
            falha = "vorta-mkdb terminou de forma anormal";
        else if (gerador.exitCode() != 0)
            falha = "vorta-mkdb terminou com o código " + std::to_string(gerador.exitCode());
        if (!falha.empty())
            throw Falha("não foi possível criar o banco de demonstração " + demo.string() + ": " + falha);
        std::cout << "vorta-host: banco de demonstração criado em " << demo.string() << '\n';
    }
    return demo;
}

// The suite database: the one asked for (a file must exist), the one of the settings, or the demo database,
// created on first use.
db::DatabaseTarget PreparaBanco(const Opcoes& opcoes, const core::Settings& settings) {
    std::optional<db::DatabaseTarget> alvo = db::StationTarget(opcoes.banco, settings);
    if (!alvo)
        return *db::StationTarget(CriaBancoDemo().string(), settings);
    if (!alvo->IsServer() && !fs::is_regular_file(alvo->Path()))
        throw Falha("banco de dados não encontrado: " + alvo->description);
    return *alvo;
}

// The loaded module and its three exports; unloads it when it goes.
class Modulo {
public:
    explicit Modulo(const fs::path& arquivo) {
        biblioteca_ = ::dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (biblioteca_ == nullptr)
            throw Falha("não foi possível carregar o módulo " + arquivo.string() + ": " + ::dlerror());
        DBSync = Resolve<DBSyncFunc>("DBSync");
        Ex_F_ConferenciaFisicaRedespacho =
            Resolve<Ex_F_ConferenciaFisicaRedespachoFunc>("Ex_F_ConferenciaFisicaRedespacho");
        LibExit = Resolve<LibExitFunc>("LibExit");
    }
    // The module's objects are released before it is unloaded, also when the run failed.
    ~Modulo() {
        try {
            LibExit();
        } catch (const std::exception& erro) {
            std::cerr << "vorta-host: " << erro.what() << '\n';
        }
        ::dlclose(biblioteca_);
    }
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;

    DBSyncFunc DBSync = nullptr;
    Ex_F_ConferenciaFisicaRedespachoFunc Ex_F_ConferenciaFisicaRedespacho = nullptr;
    LibExitFunc LibExit = nullptr;

private:
    template <class F> F Resolve(const char* nome) {
        void* simbolo = ::dlsym(biblioteca_, nome);
        if (simbolo == nullptr) {
            ::dlclose(biblioteca_);
            throw Falha(std::string("o módulo não exporta ") + nome);
        }
        return reinterpret_cast<F>(simbolo);
    }

    void* biblioteca_ = nullptr;
};

// The parameter rows the module reads when it binds: LANGUAGE, then the connection's parameters. A
// password is never written (nor one inside a server's URL): the module borrows the open connection and does
// not need it.
void GravaParametros(db::Database& banco, const std::string& idioma) {
    std::vector<std::pair<std::string, std::string>> parametros{{"LANGUAGE", idioma}};
    for (const std::string& linha : banco.Params().Lines()) {
        const std::size_t igual = linha.find('=');
        const std::string nome = linha.substr(0, igual);
        if (igual != std::string::npos && !core::SameText(nome, "PASSWORD"))
            parametros.emplace_back(nome, core::MaskedUrl(linha.substr(igual + 1)));
    }
    db::Transaction transacao(banco);
    db::Query apaga(banco.DatabaseName());
    apaga.SQL().Add("delete vorta.vorta_session where name like '*BDE*%'");
    apaga.ExecSQL();
    db::Query insere(banco.DatabaseName());
    insere.SQL().Add(
        "insert into vorta.vorta_session (name, c_value, n_value) values (:name, :c_value, :n_value)");
    for (std::size_t i = 0; i < parametros.size(); ++i) {
        insere.ParamByName("name").SetAsString("*BDE*" + parametros[i].first);
        insere.ParamByName("c_value").SetAsString(parametros[i].second);
        insere.ParamByName("n_value").SetAsInteger(static_cast<std::int32_t>(i + 1));
        insere.ExecSQL();
    }
    transacao.Commit();
}

void Executa(db::Database& banco, const std::string& texto) {
    db::Query query(banco.DatabaseName());
    query.SQL().Add(texto);
    query.ExecSQL();
}

// What the suite does when a user logs in: the suite's role when the installation protects it, the session's
// national settings (dates and numbers as the workstations write them), and a look at the parameter table.
void IniciaSessao(db::Database& banco, const core::Settings& settings) {
    const std::string& senha = settings.rolePassword.Reveal();
    if (!senha.empty()) {
        if (std::any_of(senha.begin(), senha.end(),
                        [](char c) { return c == '"' || static_cast<unsigned char>(c) < ' '; }))
            throw Falha("senha do papel VORTA_USER inválida nas configurações");
        Executa(banco, "SET ROLE VORTA_USER IDENTIFIED BY \"" + senha + "\"");
    }
    Executa(banco, "BEGIN VORTA.SET_NLS_PARAMETERS; END;");
    db::Query teste(banco.DatabaseName());
    teste.SQL().Add("select count(*) from vorta.vorta_session");
    teste.Open();
}

void ApagaParametros(db::Database& banco) {
    db::Query apaga(banco.DatabaseName());
    apaga.SQL().Add("delete vorta.vorta_session where name like '*BDE*%'");
    apaga.ExecSQL();
}

// Saves the first window that appears as a PNG and closes it, which ends the program's run.
class CapturaPrimeiraJanela : public QObject {
public:
    explicit CapturaPrimeiraJanela(fs::path arquivo) : arquivo_(std::move(arquivo)) {}

    bool Gravou() const { return gravou_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Show && janela != nullptr && janela->isWindow() && !capturando_ &&
            (janela->windowType() == Qt::Window || janela->windowType() == Qt::Dialog)) {
            capturando_ = true;
            QPointer<QWidget> alvo(janela);
            QTimer::singleShot(150, this, [this, alvo] {
                if (alvo == nullptr)
                    return;
                gravou_ = alvo->grab().save(QString::fromStdString(arquivo_.string()), "PNG");
                alvo->close();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    fs::path arquivo_;
    bool capturando_ = false;
    bool gravou_ = false;
};

int Roda(int argc, char** argv) {
    const Opcoes opcoes = LeOpcoes(std::vector<std::string_view>(argv + 1, argv + argc));
    if (opcoes.ajuda) {
        std::cout << kUso;
        return 0;
    }

    QApplication aplicacao(argc, argv);
    const core::Settings settings = core::Settings::Load(core::SettingsFilePath());
    const db::DatabaseTarget alvo = PreparaBanco(opcoes, settings);

    db::Database banco("Vorta_Host", alvo.driverName);
    db::UseTarget(banco, alvo);
    try {
        banco.Open();
    } catch (const std::exception& erro) {
        throw Falha("o banco de dados " + alvo.description + " não pode ser lido: " + erro.what());
    }
    // A database whose creation was interrupted (or another program's) is no suite database: opening the
    // console on it would show an empty list or fail on every start.
    db::DriverConnection& conexao = banco.Handle()->Driver();
    if (alvo.IsServer() ? !db::postgres::IsCompleteSuiteDatabase(conexao)
                        : !db::sqlite::IsCompleteSuiteFile(conexao))
        throw Falha("o banco " + alvo.description +
                    " não é um banco da suíte completo (a criação foi interrompida, ou é outro banco); "
                    "recrie-o com vorta-mkdb --replace " +
                    alvo.description);
    try {
        IniciaSessao(banco, settings);
    } catch (const std::exception& erro) {
        throw Falha("o banco de dados " + alvo.description + " não pode ser lido: " + erro.what());
    }

    Modulo modulo(opcoes.modulo ? *opcoes.modulo : core::LibraryFolder() / VORTA_MODULE_FILE);
    std::cout << "vorta-host: banco " << alvo.description << ", idioma " << opcoes.idioma << '\n';

    GravaParametros(banco, opcoes.idioma);
    try {
        modulo.DBSync(nullptr, banco.Handle(), nullptr);
    } catch (const std::exception& erro) {
        ApagaParametros(banco);
        throw Falha(std::string("o módulo recusou a conexão: ") + erro.what());
    }

    std::unique_ptr<CapturaPrimeiraJanela> captura;
    if (opcoes.imagem) {
        captura = std::make_unique<CapturaPrimeiraJanela>(*opcoes.imagem);
        aplicacao.installEventFilter(captura.get());
    }

    modulo.Ex_F_ConferenciaFisicaRedespacho(nullptr, opcoes.semModalidade ? 0 : 1);
    if (opcoes.semModalidade)
        QApplication::exec();

    if (captura && !captura->Gravou())
        throw Falha("não foi possível gravar a imagem " + opcoes.imagem->string());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Roda(argc, argv);
    } catch (const std::exception& erro) {
        std::cerr << "vorta-host: " << erro.what() << '\n';
        return 1;
    }
}

#include "module/Modulo.h"

#include "common/ServerLookups.h"
#include "forms/base/U_MensagemPadrao.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "labels/ConexaoEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "labels/ui/TelaEtiquetaQt.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/print/ConfiguracaoImpressao.h"
#include "platform/soap/NamespaceSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "services/contracts/ServiceContracts.h"
#include "services/json/MapasCamposJSON.h"

#include <QIcon>
#include <QLocale>
#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

// The module's own resources (the console's icon), registered by the controls' per-module initialisation
// and unregistered by its finalisation.
static void InicializaRecursos() {
    Q_INIT_RESOURCE(conferencia_fisica);
}

static void FinalizaRecursos() {
    Q_CLEANUP_RESOURCE(conferencia_fisica);
}

namespace vorta::modulo {

namespace {

constexpr const char* kPrefixoParametro = "*BDE*";
constexpr const char* kIconeConsole = ":/conferencia_fisica/conferencia.xpm";

// Everything the module keeps between the exports. It is built on first use, during the start-up, so it
// outlives the start-up object and is still whole when the library unloads.
struct EstadoModulo {
    QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
    QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
    QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
    QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
    QPointer<TF_Erro> F_Erro;
    QPointer<TDataModule_Library> DataModule_Library;
    // Set when the module created the application object itself.
    std::unique_ptr<ui::Application> aplicacaoPropria;
    bool controlesIniciados = false;
    std::string falhaCarga;
    // Every console created, also those opened without modality that the host never closed.
    std::vector<QPointer<forms::TF_ConferenciaFisicaRedespacho>> consoles;
};

EstadoModulo& Estado() {
    static EstadoModulo estado;
    return estado;
}

ui::Application& Aplicacao() {
    ui::Application* aplicacao = ui::Application::Instance();
    if (aplicacao == nullptr)
        throw std::logic_error("O módulo não tem objeto de aplicação.");
    return *aplicacao;
}

void RequerModuloIniciado() {
    if (!Estado().falhaCarga.empty())
        throw std::runtime_error("O módulo não foi iniciado: " + Estado().falhaCarga);
}

void InicializaControles() {
    InicializaRecursos();
    Estado().controlesIniciados = true;
}

void FinalizaControles() {
    if (!Estado().controlesIniciados)
        return;
    FinalizaRecursos();
    Estado().controlesIniciados = false;
}

// Copies the reference, clears it, then destroys the object.
template <class T> void Destroi(QPointer<T>& referencia) {
    T* objeto = referencia.data();
    referencia.clear();
    if (objeto == nullptr)
        return;
    if (ui::Application* aplicacao = ui::Application::Instance();
        aplicacao != nullptr && aplicacao->Owns(objeto))
        aplicacao->Destroy(objeto);
    else
        delete objeto;
}

// Running label jobs still use the module's objects: they are asked to stop after their current label and
// waited for, the user-interface thread answering their screen steps meanwhile.
void EncerraEtiquetas() {
    labels::TGeraEtiquetaTesteira::EncerraTrabalhos([] { ui::Application::ProcessMessages(); });
}

void LiberaObjetosModulo() {
    EncerraEtiquetas();
    EstadoModulo& estado = Estado();
    Destroi(estado.F_PesquisaGlobal);
    Destroi(estado.F_PesquisaGlobal2);
    Destroi(estado.F_PesquisaGlobal5);
    Destroi(estado.F_PesquisaGlobal5Report);
    // Nothing may reach the error dialog once it is gone.
    if (estado.F_Erro != nullptr && ui::Application::Instance() != nullptr)
        ui::Application::Instance()->SetExceptionHandler({});
    Destroi(estado.F_Erro);
    Destroi(estado.DataModule_Library);
}

// Destroys the console when the opening ends, whichever way it ends, unless released.
class ConsoleTemporario {
public:
    explicit ConsoleTemporario(forms::TF_ConferenciaFisicaRedespacho* console) : console_(console) {}
    ~ConsoleTemporario() { Destroi(console_); }
    ConsoleTemporario(const ConsoleTemporario&) = delete;
    ConsoleTemporario& operator=(const ConsoleTemporario&) = delete;

    void Mantem() { console_.clear(); }

private:
    QPointer<forms::TF_ConferenciaFisicaRedespacho> console_;
};

} // namespace

TF_PesquisaGlobal* F_PesquisaGlobal() {
    return Estado().F_PesquisaGlobal;
}
TF_PesquisaGlobal2* F_PesquisaGlobal2() {
    return Estado().F_PesquisaGlobal2;
}
TF_PesquisaGlobal5* F_PesquisaGlobal5() {
    return Estado().F_PesquisaGlobal5;
}
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report() {
    return Estado().F_PesquisaGlobal5Report;
}
TF_Erro* F_Erro() {
    return Estado().F_Erro;
}
TDataModule_Library* DataModule_Library() {
    return Estado().DataModule_Library;
}

void IniciaModulo() {
    EstadoModulo& estado = Estado();
    try {
        const core::Settings settings = core::Settings::Load(core::SettingsFilePath());

        soap::ApplyNamespaceValues(settings.serviceNamespaces);
        print::DefineConfiguracao(print::ConfiguracaoImpressao::DasConfiguracoes(settings));
        forms::DefineSomErro(settings.errorSound);
        labels::InstalaTelaEtiquetaQt();
        if (!settings.rolePassword.Empty())
            labels::DefinePreparacaoConexao(
                [senha = settings.rolePassword](db::Database& banco) { HabilitaPapel(banco, senha); });
        contracts::InitializeServiceContracts();
        json::InicializaMapasCamposJSON();

        if (ui::Application::Instance() == nullptr)
            estado.aplicacaoPropria = std::make_unique<ui::Application>();
        ui::Application& aplicacao = Aplicacao();

        InicializaControles();

        estado.F_PesquisaGlobal = aplicacao.CreateOwned<TF_PesquisaGlobal>();
        estado.F_PesquisaGlobal2 = aplicacao.CreateOwned<TF_PesquisaGlobal2>();
        estado.F_PesquisaGlobal5 = aplicacao.CreateOwned<TF_PesquisaGlobal5>();
        estado.F_PesquisaGlobal5Report = aplicacao.CreateOwned<TF_PesquisaGlobal5Report>();
        estado.F_Erro = aplicacao.CreateOwned<TF_Erro>();
        // A child of the application object as well, so that it can be found there by name.
        estado.DataModule_Library =
            aplicacao.CreateOwned<TDataModule_Library>(settings, ui::Application::ExeFolder(), &aplicacao);

        core::SetShortDateFormat("dd/mm/yyyy");
    } catch (const std::exception& erro) {
        estado.falhaCarga = erro.what();
        std::fprintf(stderr, "conferencia_fisica: %s\n", erro.what());
        FinalizaModulo();
        json::LiberaMapasCamposJSON();
    }
}

void FinalizaModulo() {
    EstadoModulo& estado = Estado();
    for (auto& console : estado.consoles)
        Destroi(console);
    estado.consoles.clear();
    LiberaObjetosModulo();
    FinalizaControles();
    estado.aplicacaoPropria.reset();
}

std::string LeParametrosSessao() {
    std::string texto;
    {
        db::Query query("data_base");
        query.SQL().Add("select * from vorta.vorta_session where name like '*BDE*%' order by n_value");
        query.Open();
        for (; !query.Eof(); query.Next()) {
            const std::string nome =
                core::StringReplace(query.FieldByName("name").AsString(), kPrefixoParametro, "");
            texto += nome + "=" + query.FieldByName("c_value").AsString() + "\r\n";
        }
    }
    db::Query apaga("data_base");
    apaga.SQL().Add("delete vorta.vorta_session where name like '*BDE*%'");
    apaga.ExecSQL();
    return texto;
}

int IdiomaDosParametros(const db::Strings& parametros) {
    const std::string valor = core::TrimLeft(parametros.Value("LANGUAGE"));
    const char* inicio = valor.data();
    if (!valor.empty() && valor.front() == '+')
        ++inicio;
    int idioma = 0;
    const auto [fim, erro] = std::from_chars(inicio, valor.data() + valor.size(), idioma);
    if (valor.empty() || erro != std::errc() || fim != valor.data() + valor.size())
        return 1;
    return idioma;
}

void SincronizaBanco(db::DatabaseHandle handle) {
    RequerModuloIniciado();
    if (Estado().DataModule_Library == nullptr)
        throw std::logic_error("O módulo já foi liberado.");
    ui::Application& aplicacao = Aplicacao();
    QPointer<TF_Erro> erro = Estado().F_Erro;
    aplicacao.SetExceptionHandler([erro](std::exception_ptr excecao) {
        if (erro == nullptr)
            std::rethrow_exception(excecao);
        erro->Translate(nullptr, excecao);
    });

    TDataModule_Library& dataModule = *Estado().DataModule_Library;
    db::Database& database = dataModule.Database1;
    database.CloseDataSets();
    database.Close();
    database.SetHandle(handle);
    const std::string parametros = LeParametrosSessao();
    database.SetHandle(nullptr);
    database.Params().SetText(parametros);
    database.SetHandle(handle);

    const int idioma = IdiomaDosParametros(database.Params());
    dataModule.siLangDispatcher_Main->SetActiveLanguage(idioma);
    // The controls' own texts (a calendar's months and days) follow the module's language too.
    Aplicacao().SetControlsLocale(idioma == 2   ? QLocale(QLocale::Spanish)
                                  : idioma == 3 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void AbreConferencia(bool modal) {
    RequerModuloIniciado();
    auto* console = Aplicacao().CreateForm<forms::TF_ConferenciaFisicaRedespacho>();
    console->setWindowIcon(QIcon(QString::fromLatin1(kIconeConsole)));
    Estado().consoles.emplace_back(console);
    forms::F_ConferenciaFisicaRedespacho = console;
    ConsoleTemporario temporario(console);

    const core::TDateTime servidor = common::DataHoraServidor();
    const core::TDateTime local = common::DataHoraLocal();

    if (!modal) {
        console->show();
        temporario.Mantem();
        return;
    }
    if (local.value < servidor.value - kDiferencaMaximaRelogio ||
        local.value > servidor.value + kDiferencaMaximaRelogio)
        ui::ShowWarning("Data/hora do servidor é muito diferente do computador local.");
    else
        ui::Application::ShowModal(*console);
}

void Libera() {
    LiberaObjetosModulo();
    FinalizaControles();
}

} // namespace vorta::modulo

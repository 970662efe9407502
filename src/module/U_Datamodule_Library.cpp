#include "module/U_Datamodule_Library.h"

#include "platform/core/Variant.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <stdexcept>

namespace vorta::modulo {

namespace {

constexpr const char* kArquivoTraducao = "traducaodevexpress.ini";

void Executa(const std::string& texto, const std::function<void(db::Query&)>& parametros = {}) {
    db::Query query("Data_Base");
    query.SQL().Add(texto);
    if (parametros)
        parametros(query);
    query.ExecSQL();
}

} // namespace

db::Strings ParametrosProjeto(const core::Settings& settings) {
    db::Strings params;
    params.Add("SERVER NAME=" + settings.serverName);
    params.Add("USER NAME=" + settings.userName);
    params.Add("PASSWORD=" + settings.password.Reveal());
    params.Add("NET PROTOCOL=TNS");
    params.Add("OPEN MODE=READ/WRITE");
    params.Add("SCHEMA CACHE SIZE=8");
    params.Add("LANGDRIVER=BLLT1PT0");
    params.Add("SQLQRYMODE=SERVER");
    params.Add("SQLPASSTHRU MODE=SHARED AUTOCOMMIT");
    params.Add("SCHEMA CACHE TIME=-1");
    params.Add("MAX ROWS=-1");
    params.Add("BATCH COUNT=200");
    params.Add("ENABLE SCHEMA CACHE=FALSE");
    params.Add("SCHEMA CACHE DIR=");
    params.Add("ENABLE BCD=FALSE");
    params.Add("ENABLE INTEGERS=FALSE");
    params.Add("LIST SYNONYMS=NONE");
    params.Add("ROWSET SIZE=20");
    params.Add("BLOBS TO CACHE=6144");
    params.Add("BLOB SIZE=8192");
    params.Add("DEFAULT COMPANY=1");
    // The embedded database is a file rather than a server.
    if (!settings.databasePath.empty())
        params.Add("PATH=" + settings.databasePath.string());
    return params;
}

double EmpresaPadrao(const std::string& valor) {
    if (valor.empty())
        return 1;
    try {
        return core::Variant(valor).toDouble();
    } catch (const std::exception&) {
        return 1;
    }
}

TDataModule_Library::TDataModule_Library(const core::Settings& settings,
                                         std::filesystem::path pastaExecutavel, QObject* parent)
    : QObject(parent), Database1("Data_Base", settings.driverName),
      siLangDispatcher_Main(new TsiLangDispatcher(this)), cxLocalizer(new TcxLocalizer(this)),
      pastaExecutavel_(std::move(pastaExecutavel)), senhaPapel_(settings.rolePassword) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.Params().SetText(ParametrosProjeto(settings).Text());
    Database1.AfterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
    DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() {
    Database1.AfterConnect = nullptr;
}

void TDataModule_Library::DataModuleCreate(QObject*) {
    const std::filesystem::path arquivo = pastaExecutavel_ / kArquivoTraducao;
    std::error_code erro;
    if (!std::filesystem::exists(arquivo, erro))
        return;
    cxLocalizer->LoadFromFile(arquivo);
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->SetActive(true);
}

void HabilitaPapel(db::Database& banco, const core::SecretText& senhaPapel) {
    // Oracle takes no bound value here: the password goes into the text as a quoted identifier, which a
    // double quote or a control character would break open. Traces and error details mask it.
    const std::string& senha = senhaPapel.Reveal();
    if (std::any_of(senha.begin(), senha.end(),
                    [](char c) { return c == '"' || static_cast<unsigned char>(c) < ' '; }))
        throw std::runtime_error("Senha do papel VORTA_USER inválida nas configurações.");
    db::Query query(banco.DatabaseName(), *banco.OwnerSession());
    query.SQL().Add("SET ROLE VORTA_USER IDENTIFIED BY \"" + senha + "\"");
    query.ExecSQL();
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
    HabilitaPapel(sender, senhaPapel_);
    Executa("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
    const double empresa = EmpresaPadrao(sender.Params().Value("DEFAULT COMPANY"));
    Executa("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;",
            [empresa](db::Query& query) { query.ParamByName("empresa").SetAsFloat(empresa); });
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa) {
    Executa("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;",
            [codigoEmpresa](db::Query& query) { query.ParamByName("empresa").SetAsFloat(codigoEmpresa); });
}

} // namespace vorta::modulo

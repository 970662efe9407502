#pragma once

#include "module/cxLocalizer.h"
#include "module/siLangDispatcher.h"
#include "platform/core/Settings.h"
#include "platform/db/Database.h"

#include <QObject>
#include <filesystem>

namespace vorta::modulo {

// The module's shared data module: Database1, through which every statement of the module reaches the
// suite's database under the alias Data_Base, the language dispatcher that DBSync sets, and the localiser of
// the controls' own texts.
//
// Database1 normally runs on the host's connection, bound by DBSync. Until then it would open a connection of
// its own with its design-time parameters; the server, user and passwords of that connection come from the
// installation's settings, never from code.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    // `pastaExecutavel` is the folder of the host's executable, where the translation file is looked for.
    TDataModule_Library(const core::Settings& settings, std::filesystem::path pastaExecutavel,
                        QObject* parent = nullptr);
    ~TDataModule_Library() override;

    // Loads "traducaodevexpress.ini" beside the host executable, when there is one, and selects its second
    // language.
    void DataModuleCreate(QObject* sender);
    // Enables the suite's role, the session's national settings and the default company on a connection
    // that Database1 opened by itself.
    void Database1AfterConnect(db::Database& sender);
    // Makes the company the connection's current one.
    void SetEmpresa(double codigoEmpresa);

    db::Database Database1;
    TsiLangDispatcher* siLangDispatcher_Main;
    TcxLocalizer* cxLocalizer;

private:
    std::filesystem::path pastaExecutavel_;
    core::SecretText senhaPapel_;
};

// Enables the suite's role on a connection with the installation's role password. A password holding a double
// quote or a control character is refused before anything is sent.
void HabilitaPapel(db::Database& banco, const core::SecretText& senha);

// The design-time parameter list of Database1 for these settings.
db::Strings ParametrosProjeto(const core::Settings& settings);

// The company of a DEFAULT COMPANY parameter: its number, or 1 when it is missing or not a number.
double EmpresaPadrao(const std::string& valor);

} // namespace vorta::modulo

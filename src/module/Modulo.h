#pragma once

// Start-up, binding and release of the module-wide objects behind the exports.

#include "forms/base/C_PesquisaGlobal.h"
#include "forms/base/C_PesquisaGlobal2.h"
#include "forms/base/C_PesquisaGlobal5.h"
#include "forms/base/C_PesquisaGlobal5Report.h"
#include "forms/base/U_Erro.h"
#include "module/U_Datamodule_Library.h"
#include "platform/db/Database.h"

#include <QPointer>
#include <string>

namespace vorta::modulo {

using forms::TF_Erro;
using forms::TF_PesquisaGlobal;
using forms::TF_PesquisaGlobal2;
using forms::TF_PesquisaGlobal5;
using forms::TF_PesquisaGlobal5Report;

// The module-wide objects created at load, owned by the application object; null once released.
TF_PesquisaGlobal* F_PesquisaGlobal();
TF_PesquisaGlobal2* F_PesquisaGlobal2();
TF_PesquisaGlobal5* F_PesquisaGlobal5();
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report();
TF_Erro* F_Erro();
TDataModule_Library* DataModule_Library();

// What loading the library runs: every unit's initialisation, the controls' per-module initialisation, the
// module-wide objects in their order and the short date format. A failure is kept and reported by the
// exports; whatever was created is released again.
void IniciaModulo();
// What unloading the library runs: releases the windows and objects the module still holds. The rest (the
// service registries, the field maps) goes with the library's own data.
void FinalizaModulo();

void SincronizaBanco(db::DatabaseHandle handle);
void AbreConferencia(bool modal);
void Libera();

// The host's parameter rows as NAME=VALUE lines, each ended by CR LF; the rows are deleted.
std::string LeParametrosSessao();
// The language of the parameter LANGUAGE: its integer value, or 1 when it is missing, empty or not an
// integer.
int IdiomaDosParametros(const db::Strings& parametros);

// The limit of the difference between the server's clock and the local one, in days, for a modal opening.
inline constexpr double kDiferencaMaximaRelogio = 0.125;

} // namespace vorta::modulo

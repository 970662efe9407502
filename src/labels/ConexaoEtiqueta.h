#pragma once

// The database connection of a label job. A job never runs on the screen's connection: its commits must not
// commit, or be rolled back with, a clerk's open save. It has connections of its own like the caller's
// databases (the module's Data_Base and the alias the request names), in a session of its own under the
// same aliases, so that the job's statements and the server lookups it calls reach them by name.
//
// Logging in costs more than a whole label on a server, so the connections of finished jobs wait in a pool
// for the next jobs, which find them as a new connection would be and prepared again (role, NLS settings,
// company).

#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"

#include <functional>
#include <memory>
#include <string>

namespace vorta::labels {

// What a job's connections are opened like: taken on the caller's thread when the job is created.
struct ModeloConexao {
    db::Database* dataBase = nullptr; // the caller's Data_Base
    db::Database* banco = nullptr;    // the caller's database of the request's alias (may be Data_Base)
    std::string nomeBanco;
    core::Variant empresa; // the caller's current company, made current on the job's connections too
    std::string falha;     // why the model could not be taken; the job then reports it and ends
};

ModeloConexao CapturaModeloConexao(const std::string& nomeBanco);

// Run on each connection a job opens, before anything else: what the installation's login does on a
// connection (the suite's role). The module sets it; none by default.
void DefinePreparacaoConexao(std::function<void(db::Database&)> preparacao);

// Ends the connections waiting for jobs (when the module ends the jobs; any left go at the process's end).
void FechaConexoesOciosas();

class ConexaoEtiqueta {
public:
    // Borrows or opens the connections; throws on failure. The destructor gives them back.
    explicit ConexaoEtiqueta(const ModeloConexao& modelo);
    ~ConexaoEtiqueta();
    ConexaoEtiqueta(const ConexaoEtiqueta&) = delete;
    ConexaoEtiqueta& operator=(const ConexaoEtiqueta&) = delete;

    db::Session& Sessao() { return sessao_; }

private:
    db::Session sessao_;
    std::unique_ptr<db::Database> dataBase_;
    std::unique_ptr<db::Database> banco_;
};

} // namespace vorta::labels

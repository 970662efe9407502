#pragma once

// Where the suite database is: a file of the embedded engine, or a database on a PostgreSQL server. Every
// program that takes a database file also takes a postgresql:// URL in its place; the settings file names
// either ([Banco] Arquivo, or Driver=PostgreSQL with Servidor, Banco, Usuario, Senha, SSL and
// CertificadoSSL).

#include "platform/core/Settings.h"
#include "platform/db/Driver.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorta::db {

class Database;

struct DatabaseTarget {
    std::string driverName; // SQLITE or POSTGRESQL
    ConnectParams params; // PATH for a file; URL or SERVER NAME and DATABASE NAME, USER NAME... for a server
    std::string description; // the file, or the server without any password: for messages

    bool IsServer() const;
    // The file of the embedded engine (empty for a server).
    std::string Path() const;
};

// True for a postgresql:// or postgres:// URL.
bool IsServerUrl(std::string_view location);

// The database at `location` (a file's path or a server URL). A server's login and password come from the
// URL, else from the settings' Usuario and Senha (else from libpq's own PGPASSWORD or ~/.pgpass), and its TLS
// mode from the settings' SSL and CertificadoSSL unless the URL says otherwise. The password is never part of
// the description.
DatabaseTarget TargetOf(std::string_view location, const core::Settings& settings);

// Points the (closed) database component at the target: its driver and its parameter list.
void UseTarget(Database& database, const DatabaseTarget& target);

// The database the settings file names: a server with Driver=PostgreSQL (Servidor and Banco), else the file
// or URL of Arquivo; nullopt when they name none.
std::optional<DatabaseTarget> TargetFromSettings(const core::Settings& settings);

// The database a station's program opens: `location` when given, else the settings' one (nullopt when neither
// names one). A file has no logins: its user is the settings' Usuario, else CONFERENTE.
std::optional<DatabaseTarget> StationTarget(const std::optional<std::string>& location,
                                            const core::Settings& settings);

} // namespace vorta::db

#include "platform/db/DatabaseTarget.h"

#include "platform/core/Text.h"
#include "platform/db/Database.h"

namespace vorta::db {
namespace {

// The login and TLS settings of the settings file, for a server whose URL does not say them.
void AddServerSettings(DatabaseTarget& target, const core::Settings& settings, std::string_view url) {
    // A plain substring check: "user=" anywhere in the URL counts as said.
    const auto says = [&](std::string_view what) { return url.find(what) != std::string_view::npos; };
    const auto userInUrl = [&] {
        const auto scheme = url.find("://");
        const auto at = url.find('@');
        const auto path = url.find('/', scheme + 3);
        return at != std::string_view::npos && (path == std::string_view::npos || at < path);
    };
    if (!settings.userName.empty() && !userInUrl() && !says("user="))
        target.params.emplace_back("USER NAME", settings.userName);
    // The password is added whenever the settings hold one, with no check of the URL.
    if (!settings.password.Empty())
        target.params.emplace_back("PASSWORD", settings.password.Reveal());
    if (!settings.sslMode.empty() && !says("sslmode="))
        target.params.emplace_back("SSL MODE", settings.sslMode);
    if (!settings.sslRootCert.empty() && !says("sslrootcert="))
        target.params.emplace_back("SSL ROOT CERT", settings.sslRootCert.string());
}

} // namespace

bool DatabaseTarget::IsServer() const {
    // An exact, case-sensitive match: any other driver name counts as a server.
    return driverName != "SQLITE";
}

std::string DatabaseTarget::Path() const {
    // The first PATH parameter wins; none gives an empty string.
    for (const auto& [name, value] : params)
        if (name == "PATH")
            return value;
    return {};
}

bool IsServerUrl(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

DatabaseTarget TargetOf(std::string_view location, const core::Settings& settings) {
    DatabaseTarget target;
    if (!IsServerUrl(location)) {
        target.driverName = "SQLITE";
        target.params.emplace_back("PATH", std::string(location));
        target.description = std::string(location);
        return target;
    }
    target.driverName = "POSTGRESQL";
    target.params.emplace_back("URL", std::string(location));
    AddServerSettings(target, settings, location);
    target.description = core::MaskedUrl(location);
    return target;
}

void UseTarget(Database& database, const DatabaseTarget& target) {
    database.SetDriverName(target.driverName);
    database.Params().Clear();
    for (const auto& [name, value] : target.params)
        database.Params().Add(name + "=" + value);
}

std::optional<DatabaseTarget> TargetFromSettings(const core::Settings& settings) {
    if (core::SameText(settings.driverName, "POSTGRESQL")) {
        DatabaseTarget target;
        target.driverName = "POSTGRESQL";
        target.params.emplace_back("SERVER NAME", settings.serverName);
        target.params.emplace_back("DATABASE NAME", settings.databaseName);
        // An empty URL says nothing, so every non-empty login and TLS setting is added. User "op",
        // server "db1" and database "suite" give "op@db1/suite", or "db1/suite" without a user.
        AddServerSettings(target, settings, {});
        target.description = (settings.userName.empty() ? std::string() : settings.userName + "@") +
                             settings.serverName + "/" + settings.databaseName;
        return target;
    }
    if (settings.databasePath.empty())
        return std::nullopt;
    return TargetOf(settings.databasePath.string(), settings);
}

std::optional<DatabaseTarget> StationTarget(const std::optional<std::string>& location,
                                            const core::Settings& settings) {
    std::optional<DatabaseTarget> target =
        location ? std::optional(TargetOf(*location, settings)) : TargetFromSettings(settings);
    // USER NAME is appended after PATH only for a file; a server keeps the login AddServerSettings
    // chose.
    if (target && !target->IsServer())
        target->params.emplace_back("USER NAME",
                                    settings.userName.empty() ? "CONFERENTE" : settings.userName);
    return target;
}

} // namespace vorta::db

#include "platform/db/postgres/PgConnectInfo.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/postgres/PgTranslator.h"

#include <algorithm>
#include <charconv>
#include <libpq-fe.h>
#include <memory>

namespace vorta::db::postgres {
namespace {

std::string param(const ConnectParams& params, std::string_view name) {
    for (const auto& [key, value] : params)
        if (core::UpperCase(key) == name)
            return value;
    return {};
}

// host[:port], [ipv6]:port or a socket folder: the host and the port (empty when not given).
std::pair<std::string, std::string> splitServer(const std::string& server) {
    if (server.empty() || server.front() == '/')
        return {server, {}};
    if (server.front() == '[') {
        const auto close = server.find(']');
        if (close == std::string::npos)
            throw DatabaseError("Connection parameter SERVER NAME is not a host[:port]: " + server);
        const std::string host = server.substr(1, close - 1);
        if (close + 1 < server.size() && server[close + 1] == ':')
            return {host, server.substr(close + 2)};
        return {host, {}};
    }
    const auto colon = server.rfind(':');
    if (colon == std::string::npos || server.find(':') != colon)
        return {server, {}};
    return {server.substr(0, colon), server.substr(colon + 1)};
}

void checkNumber(const std::string& value, const char* name) {
    int number = 0;
    const auto r = std::from_chars(value.data(), value.data() + value.size(), number);
    if (r.ec != std::errc() || r.ptr != value.data() + value.size() || number <= 0)
        throw DatabaseError(std::string("Connection parameter ") + name + " is not a number: " + value);
}

struct OptionsFree {
    void operator()(PQconninfoOption* options) const { PQconninfoFree(options); }
};

// What the keywords finally say of one of them, the URL taken apart as libpq reads it.
std::string effective(const std::vector<std::pair<std::string, std::string>>& keywords,
                      const std::string& key) {
    std::string value;
    for (const auto& [k, v] : keywords) {
        if (k == "dbname" && (v.starts_with("postgresql://") || v.starts_with("postgres://"))) {
            char* error = nullptr;
            std::unique_ptr<PQconninfoOption, OptionsFree> parsed(PQconninfoParse(v.c_str(), &error));
            PQfreemem(error);
            for (auto* o = parsed.get(); o && o->keyword; ++o)
                if (key == o->keyword && o->val && *o->val)
                    value = o->val;
        } else if (k == key) {
            value = v;
        }
    }
    return value;
}

} // namespace

ConnectInfo ConnectInfoOf(const ConnectParams& params) {
    ConnectInfo info;
    auto& k = info.keywords;
    if (const std::string url = param(params, "URL"); !url.empty())
        k.emplace_back("dbname", url);
    if (const std::string server = param(params, "SERVER NAME"); !server.empty()) {
        const auto [host, port] = splitServer(server);
        k.emplace_back("host", host);
        if (!port.empty()) {
            checkNumber(port, "SERVER NAME");
            k.emplace_back("port", port);
        }
    }
    if (const std::string database = param(params, "DATABASE NAME"); !database.empty())
        k.emplace_back("dbname", database);
    if (const std::string user = param(params, "USER NAME"); !user.empty())
        k.emplace_back("user", PgFolded(user));
    if (const std::string password = param(params, "PASSWORD"); !password.empty())
        k.emplace_back("password", password);
    if (const std::string sslMode = param(params, "SSL MODE"); !sslMode.empty())
        k.emplace_back("sslmode", sslMode);
    if (const std::string rootCert = param(params, "SSL ROOT CERT"); !rootCert.empty())
        k.emplace_back("sslrootcert", rootCert);
    std::string timeout = param(params, "CONNECT TIMEOUT");
    if (timeout.empty())
        timeout = "10";
    checkNumber(timeout, "CONNECT TIMEOUT");
    k.emplace_back("connect_timeout", timeout);
    k.emplace_back("application_name", "vorta");
    k.emplace_back("client_encoding", "UTF8");
    // Oracle's names resolve in the user's own schema, then among the dialect's support objects (before the
    // server's own, whose division and date arithmetic they replace). Notices reach the client: a program
    // unit's COMMIT is one. A statement prepared on the connection is planned once, for any values, as the
    // embedded engine and Oracle plan a statement once for all its runs: the server would otherwise plan
    // its first five runs again with their values, which for the console's lists costs more than the
    // values' plans gain (and costs it each time the console opens).
    k.emplace_back("options", "-c search_path=$user," + std::string(kSupportSchema) +
                                  ",pg_catalog,public -c datestyle=ISO,YMD -c intervalstyle=postgres"
                                  " -c standard_conforming_strings=on -c client_min_messages=notice"
                                  " -c plan_cache_mode=force_generic_plan");

    const std::string host = effective(k, "host");
    const std::string port = effective(k, "port");
    const std::string user = effective(k, "user");
    const std::string database = effective(k, "dbname");
    info.database = database;
    info.description = (user.empty() ? std::string() : user + "@") + (host.empty() ? "localhost" : host) +
                       (port.empty() ? std::string() : ":" + port) + "/" + database;
    return info;
}

} // namespace vorta::db::postgres

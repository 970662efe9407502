// vorta-mkdb: creates a new suite database from db/ (schema, program units) with seeded demo data, in a file
// or in a PostgreSQL server's database.

#include "Mkdb.h"
#include "common/Terminal.h"
#include "platform/core/Settings.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseTarget.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

using vorta::mkdb::BuildOptions;

constexpr const char* kUsage =
    "usage: vorta-mkdb [--seed S] [--scale N] [--date YYYY-MM-DD] [--user NAME] [--estacao NAME]\n"
    "                  [--source DIR] [--no-data] [--replace] [DBFILE|postgresql://URL]\n"
    "Creates the suite database file DBFILE from db/ (schema, program units) and fills it with seeded demo\n"
    "data; --no-data stops after the program units, --replace overwrites an existing database.\n"
    "A postgresql://[user@]host[:port]/database URL builds it in a server's database instead (created when\n"
    "missing), the login and password from the URL or the settings' [Banco] Usuario and Senha; without\n"
    "DBFILE, the database of the settings' [Banco] section (Driver=PostgreSQL, or Arquivo).\n";

vorta::core::TDateTime ParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3)
        throw std::invalid_argument("a date is written YYYY-MM-DD: " + text);
    return vorta::core::EncodeDate(year, month, day);
}

BuildOptions ParseArguments(int argc, char** argv, const vorta::core::Settings& settings) {
    BuildOptions options;
    std::optional<std::string> location;
    options.demo.baseDate = vorta::core::Date();
    // The name the label engine looks its scale parameters up by.
    options.demo.estacao = vorta::common::NomeTerminal();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--seed")
            options.demo.seed = static_cast<std::uint32_t>(std::stoul(value()));
        else if (arg == "--scale")
            options.demo.scale = std::stoi(value());
        else if (arg == "--date")
            options.demo.baseDate = ParseDate(value());
        else if (arg == "--user")
            options.demo.user = value();
        else if (arg == "--estacao")
            options.demo.estacao = value();
        else if (arg == "--source")
            options.sourceDir = value();
        else if (arg == "--no-data")
            options.withData = false;
        else if (arg == "--replace")
            options.replace = true;
        else if (!arg.empty() && arg[0] != '-' && !location)
            location = arg;
        else
            throw std::invalid_argument("unexpected argument " + arg);
    }
    const std::optional<vorta::db::DatabaseTarget> target =
        location ? vorta::db::TargetOf(*location, settings) : vorta::db::TargetFromSettings(settings);
    if (!target)
        throw std::invalid_argument("no database given");
    if (target->IsServer())
        options.server = target;
    else
        options.database = target->Path();
    return options;
}

// The role password: the environment variable VORTA_ROLE_PASSWORD, else SenhaPapel of the settings file, else
// a new random one that the caller is told to configure.
std::string RolePassword(const vorta::core::Settings& settings, bool& generated) {
    generated = false;
    if (const char* fromEnvironment = std::getenv("VORTA_ROLE_PASSWORD"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    if (!settings.rolePassword.Empty())
        return settings.rolePassword.Reveal();
    constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string password;
    for (int i = 0; i < 20; ++i)
        password += alphabet[pick(random)];
    generated = true;
    return password;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }
    BuildOptions options;
    vorta::core::Settings settings;
    try {
        settings = vorta::core::Settings::Load(vorta::core::SettingsFilePath());
        options = ParseArguments(argc, argv, settings);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n' << kUsage;
        return 2;
    }
    try {
        bool generated = false;
        options.rolePassword = RolePassword(settings, generated);
        const auto start = std::chrono::steady_clock::now();
        const vorta::mkdb::DemoSummary summary = vorta::mkdb::BuildDatabase(options);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        for (const auto& [table, rows] : summary.rows)
            std::cout << table << '\t' << rows << '\n';
        std::cout << "created " << (options.server ? options.server->description : options.database.string())
                  << " in " << elapsed.count() << " s\n";
        if (generated)
            std::cout << "The role " << vorta::mkdb::kSuiteRole << " was given the new password "
                      << options.rolePassword << "\nConfigure it as SenhaPapel in section [Banco] of "
                      << vorta::core::SettingsFilePath().string()
                      << " (or in the environment variable VORTA_ROLE_PASSWORD); the database keeps only its "
                         "hash.\n";
        return 0;
    } catch (const vorta::db::DatabaseError& error) {
        std::cerr << error.what() << '\n' << error.context() << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return 1;
}

#pragma once

// The installation's settings file: an INI text read at start-up by the host program and by the module.
//
//   [Banco]     Driver (SQLITE, or PostgreSQL for a server), Arquivo (the database file, or a postgresql://
//               URL), Servidor (host[:port]), Banco (the server's database), Usuario, Senha, SSL (the TLS
//               mode: disable, require, verify-ca, verify-full), CertificadoSSL (the authority the server's
//               certificate is checked against), SenhaPapel (the role password)
//   [Som]       Erro (the operators' error sound)
//   [Servicos]  the namespace settings of the service contracts (NamespacePadraoServicos, ...)
//   [Portas]    printer port mapping, PORT=device (LPT1=/dev/lp0, COM1=/dev/ttyS0, ...)
//
// Passwords are held as SecretText, which never prints its value.

#include "platform/core/Text.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::core {

// A settings file that exists but cannot be read.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A password or key. Streaming it, or Masked(), gives asterisks; only Reveal() gives the value.
class SecretText {
public:
    SecretText() = default;
    explicit SecretText(std::string value) : value_(std::move(value)) {}

    const std::string& Reveal() const { return value_; }
    bool Empty() const { return value_.empty(); }
    // "" when empty, otherwise "********" whatever the length.
    std::string Masked() const;

private:
    std::string value_;
};

std::ostream& operator<<(std::ostream& out, const SecretText& secret);

// A URL (postgresql://user:password@host/db?password=...) with any password in it replaced by asterisks; any
// other text comes back unchanged.
std::string MaskedUrl(std::string_view url);

// An INI text: sections in the order of the file, each with its NAME=VALUE entries in order. Lines starting
// with ';' or '#' are comments; blanks around names and values are dropped; entries before the first section
// belong to a section with an empty name. Section and entry names match without regard to case.
class IniFile {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;
    struct Section {
        std::string name;
        Entries entries;
    };

    static IniFile Parse(std::string_view text);
    // Throws SettingsError naming the file when it cannot be opened or read.
    static IniFile Load(const std::filesystem::path& path);

    const std::vector<Section>& Sections() const { return sections_; }
    const Section* FindSection(std::string_view name) const;
    // The value of the first entry of that name in the first section of that name, or `fallback`.
    std::string Value(std::string_view section, std::string_view name, std::string_view fallback = {}) const;

private:
    std::vector<Section> sections_;
};

struct Settings {
    std::string driverName = "SQLITE";
    std::filesystem::path databasePath;
    std::string serverName;
    std::string databaseName;
    std::string userName;
    SecretText password;
    std::string sslMode;
    std::filesystem::path sslRootCert;
    SecretText rolePassword;
    std::filesystem::path errorSound;
    std::map<std::string, std::string> serviceNamespaces;
    std::map<std::string, std::string, CaseInsensitiveLess> ports;

    static Settings FromIni(const IniFile& ini);
    // The settings of the file; a file that does not exist gives the defaults. Throws SettingsError when the
    // file exists and cannot be read.
    static Settings Load(const std::filesystem::path& path);

    // One line per setting for logs and diagnostics; passwords appear masked.
    std::string Describe() const;
};

// The folder of the running program's executable file.
std::filesystem::path ExecutableFolder();

// The installation's folders, found from the executable's folder (bin/): the module and the libraries it
// shares with the programs (lib/vorta-conferencia), and the suite database's scripts and other data
// (share/vorta-conferencia). The build tree has the same layout.
std::filesystem::path LibraryFolder();
std::filesystem::path DataFolder();

// The settings file of this installation: the path in the environment variable VORTA_SETTINGS when it is set
// and not empty, otherwise "vorta.ini" beside the executable.
std::filesystem::path SettingsFilePath();

} // namespace vorta::core

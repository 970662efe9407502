#include "platform/core/Settings.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace vorta::core {

namespace {

constexpr std::string_view kMask = "********";

std::filesystem::path ResolveBeside(const std::filesystem::path& file, const std::filesystem::path& value) {
    // A server's URL is no file.
    if (value.empty() || value.is_absolute() || value.string().find("://") != std::string::npos)
        return value;
    return file.parent_path() / value;
}

} // namespace

std::string SecretText::Masked() const {
    return value_.empty() ? std::string() : std::string(kMask);
}

std::ostream& operator<<(std::ostream& out, const SecretText& secret) {
    return out << secret.Masked();
}

std::string MaskedUrl(std::string_view url) {
    std::string out(url);
    const auto scheme = out.find("://");
    if (scheme == std::string::npos)
        return out;
    const auto authorityEnd = out.find_first_of("/?", scheme + 3);
    const auto at = out.rfind('@', authorityEnd == std::string::npos ? out.size() : authorityEnd);
    if (at != std::string::npos && at > scheme) {
        const auto colon = out.find(':', scheme + 3);
        if (colon != std::string::npos && colon < at)
            out.replace(colon + 1, at - colon - 1, std::string(kMask));
    }
    for (std::size_t from = 0; (from = out.find("password=", from)) != std::string::npos;) {
        const std::size_t value = from + 9;
        const std::size_t end = out.find('&', value);
        out.replace(value, (end == std::string::npos ? out.size() : end) - value, std::string(kMask));
        from = value;
    }
    return out;
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            ini.sections_.push_back({Trim(std::string_view(line).substr(1, line.size() - 2)), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        if (ini.sections_.empty())
            ini.sections_.push_back({});
        ini.sections_.back().entries.emplace_back(Trim(std::string_view(line).substr(0, equals)),
                                                  Trim(std::string_view(line).substr(equals + 1)));
    }
    return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream in(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, error) || !in)
        throw SettingsError("Não foi possível ler o arquivo de configuração " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw SettingsError("Não foi possível ler o arquivo de configuração " + path.string());
    return Parse(text.str());
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    for (const auto& section : sections_)
        if (SameText(section.name, name))
            return &section;
    return nullptr;
}

std::string IniFile::Value(std::string_view section, std::string_view name, std::string_view fallback) const {
    if (const Section* found = FindSection(section))
        for (const auto& [key, value] : found->entries)
            if (SameText(key, name))
                return value;
    return std::string(fallback);
}

Settings Settings::FromIni(const IniFile& ini) {
    Settings settings;
    settings.driverName = ini.Value("Banco", "Driver", settings.driverName);
    settings.databasePath = ini.Value("Banco", "Arquivo");
    settings.serverName = ini.Value("Banco", "Servidor");
    settings.databaseName = ini.Value("Banco", "Banco");
    settings.userName = ini.Value("Banco", "Usuario");
    settings.password = SecretText(ini.Value("Banco", "Senha"));
    settings.sslMode = ini.Value("Banco", "SSL");
    settings.sslRootCert = ini.Value("Banco", "CertificadoSSL");
    settings.rolePassword = SecretText(ini.Value("Banco", "SenhaPapel"));
    settings.errorSound = ini.Value("Som", "Erro");
    if (const auto* section = ini.FindSection("Servicos"))
        for (const auto& [key, value] : section->entries)
            settings.serviceNamespaces.emplace(key, value);
    if (const auto* section = ini.FindSection("Portas"))
        for (const auto& [key, value] : section->entries)
            settings.ports.emplace(key, value);
    return settings;
}

Settings Settings::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return {};
    Settings settings = FromIni(IniFile::Load(path));
    settings.databasePath = ResolveBeside(path, settings.databasePath);
    settings.sslRootCert = ResolveBeside(path, settings.sslRootCert);
    settings.errorSound = ResolveBeside(path, settings.errorSound);
    return settings;
}

std::string Settings::Describe() const {
    std::ostringstream out;
    out << "Driver=" << driverName << '\n'
        << "Arquivo=" << MaskedUrl(databasePath.string()) << '\n'
        << "Servidor=" << serverName << '\n'
        << "Banco=" << databaseName << '\n'
        << "Usuario=" << userName << '\n'
        << "Senha=" << password << '\n'
        << "SSL=" << sslMode << '\n'
        << "CertificadoSSL=" << sslRootCert.string() << '\n'
        << "SenhaPapel=" << rolePassword << '\n'
        << "Som=" << errorSound.string() << '\n';
    for (const auto& [name, value] : serviceNamespaces)
        out << name << '=' << value << '\n';
    for (const auto& [port, device] : ports)
        out << port << '=' << device << '\n';
    return out.str();
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
}

std::filesystem::path LibraryFolder() {
    return (ExecutableFolder() / VORTA_LIBDIR_FROM_BINDIR).lexically_normal();
}

std::filesystem::path DataFolder() {
    return (ExecutableFolder() / VORTA_DATADIR_FROM_BINDIR).lexically_normal();
}

std::filesystem::path SettingsFilePath() {
    const char* explicitPath = std::getenv("VORTA_SETTINGS");
    if (explicitPath != nullptr && *explicitPath != '\0')
        return explicitPath;
    return ExecutableFolder() / "vorta.ini";
}

} // namespace vorta::core

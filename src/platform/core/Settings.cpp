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
    if (value.empty() || value.is_absolute())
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
    settings.userName = ini.Value("Banco", "Usuario");
    settings.password = SecretText(ini.Value("Banco", "Senha"));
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
    settings.errorSound = ResolveBeside(path, settings.errorSound);
    return settings;
}

std::string Settings::Describe() const {
    std::ostringstream out;
    out << "Driver=" << driverName << '\n'
        << "Arquivo=" << databasePath.string() << '\n'
        << "Servidor=" << serverName << '\n'
        << "Usuario=" << userName << '\n'
        << "Senha=" << password << '\n'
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

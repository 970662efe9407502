#include "platform/core/Settings.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace vorta::core {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kIni = "; installation of the receiving site\n"
                             "[Banco]\r\n"
                             "Arquivo = dados/suite.db\r\n"
                             "usuario=CONFERENTE\n"
                             "Senha=s3gr3d0\n"
                             "SenhaPapel = papel-secreto\n"
                             "[Som]\n"
                             "Erro=/usr/share/sounds/erro.wav\n"
                             "[Servicos]\n"
                             "NamespacePadraoServicos=http://servicos.exemplo/\n"
                             "[portas]\n"
                             "LPT1=/dev/usb/lp0\n"
                             "# a comment, not an entry\n"
                             "linha sem igual\n";

TEST(IniFile, KeepsSectionsInOrderAndMatchesNamesWithoutCase) {
    const IniFile ini = IniFile::Parse("top=1\n[Primeira]\na=1\n[Segunda]\n a = x = y \n[PRIMEIRA]\na=2\n");
    ASSERT_EQ(ini.Sections().size(), 4u);
    EXPECT_EQ(ini.Sections()[0].name, "");
    EXPECT_EQ(ini.Sections()[2].name, "Segunda");
    EXPECT_EQ(ini.Value("segunda", "A"), "x = y");
    EXPECT_EQ(ini.Value("primeira", "a"), "1");
    EXPECT_EQ(ini.Value("Terceira", "a", "nada"), "nada");
}

TEST(Settings, ReadsEverySectionAndResolvesPathsBesideTheFile) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorta-settings-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "vorta.ini";
    std::ofstream(file) << kIni;

    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.driverName, "SQLITE");
    EXPECT_EQ(settings.databasePath, folder / "dados/suite.db");
    EXPECT_EQ(settings.userName, "CONFERENTE");
    EXPECT_EQ(settings.password.Reveal(), "s3gr3d0");
    EXPECT_EQ(settings.rolePassword.Reveal(), "papel-secreto");
    EXPECT_EQ(settings.errorSound, "/usr/share/sounds/erro.wav");
    EXPECT_EQ(settings.serviceNamespaces.at("NamespacePadraoServicos"), "http://servicos.exemplo/");
    EXPECT_EQ(settings.ports.at("lpt1"), "/dev/usb/lp0");
    std::filesystem::remove_all(folder);
}

TEST(Settings, MissingFileGivesDefaultsAndUnreadableFileFails) {
    const Settings defaults = Settings::Load("/nonexistent/vorta.ini");
    EXPECT_TRUE(defaults.databasePath.empty());
    EXPECT_TRUE(defaults.password.Empty());

    // A folder exists but cannot be read as a file.
    EXPECT_THROW(Settings::Load(std::filesystem::temp_directory_path()), SettingsError);
}

TEST(Settings, SecretsNeverShowInDescriptionsOrStreams) {
    const Settings settings = Settings::FromIni(IniFile::Parse(kIni));
    const std::string description = settings.Describe();
    EXPECT_THAT(description, Not(HasSubstr("s3gr3d0")));
    EXPECT_THAT(description, Not(HasSubstr("papel-secreto")));
    EXPECT_THAT(description, HasSubstr("Senha=********"));
    EXPECT_THAT(description, HasSubstr("Usuario=CONFERENTE"));
    std::ostringstream out;
    out << settings.password;
    EXPECT_EQ(out.str(), "********");
}

TEST(Settings, AServerIsNamedByItsSettingsOrByAUrlThatStaysAsWritten) {
    const auto folder = std::filesystem::temp_directory_path() / ("vorta-settings-pg-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "vorta.ini";
    std::ofstream(file) << "[Banco]\nDriver=PostgreSQL\nServidor=db.planta:5433\nBanco=vorta\nSSL=verify-full\n"
                           "CertificadoSSL=ca.crt\nArquivo=postgresql://adm:s3gr3d0@db.planta/vorta?password=s3gr3d0\n";
    const Settings settings = Settings::Load(file);
    EXPECT_EQ(settings.driverName, "PostgreSQL");
    EXPECT_EQ(settings.serverName, "db.planta:5433");
    EXPECT_EQ(settings.databaseName, "vorta");
    EXPECT_EQ(settings.sslMode, "verify-full");
    EXPECT_EQ(settings.sslRootCert, folder / "ca.crt");
    EXPECT_EQ(settings.databasePath, "postgresql://adm:s3gr3d0@db.planta/vorta?password=s3gr3d0");
    EXPECT_THAT(settings.Describe(), Not(HasSubstr("s3gr3d0")));
    EXPECT_EQ(MaskedUrl("postgresql://adm:s3gr3d0@db.planta/vorta?password=s3gr3d0&sslmode=require"),
              "postgresql://adm:********@db.planta/vorta?password=********&sslmode=require");
    EXPECT_EQ(MaskedUrl("postgresql://adm@db.planta/vorta"), "postgresql://adm@db.planta/vorta");
    std::filesystem::remove_all(folder);
}

TEST(Settings, FilePathComesFromTheEnvironmentOrBesideTheExecutable) {
    ::setenv("VORTA_SETTINGS", "/etc/vorta/site.ini", 1);
    EXPECT_EQ(SettingsFilePath(), "/etc/vorta/site.ini");
    ::setenv("VORTA_SETTINGS", "", 1);
    EXPECT_EQ(SettingsFilePath(), ExecutableFolder() / "vorta.ini");
    ::unsetenv("VORTA_SETTINGS");
    EXPECT_EQ(ExecutableFolder(), std::filesystem::canonical("/proc/self/exe").parent_path());
}

} // namespace
} // namespace vorta::core

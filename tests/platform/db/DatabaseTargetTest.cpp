#include "platform/db/DatabaseTarget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorta::db {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pair;

core::Settings StationSettings() {
    core::Settings settings;
    settings.userName = "CONFERENTE";
    settings.password = core::SecretText("s3gr3d0");
    settings.sslMode = "require";
    return settings;
}

TEST(DatabaseTarget, AFileIsTheEmbeddedEngines) {
    const DatabaseTarget target = TargetOf("dados/suite.db", StationSettings());
    EXPECT_FALSE(target.IsServer());
    EXPECT_EQ(target.driverName, "SQLITE");
    EXPECT_EQ(target.Path(), "dados/suite.db");
    EXPECT_EQ(target.params.size(), 1u);
}

TEST(DatabaseTarget, AUrlIsAServerThatTakesWhatItLacksFromTheSettings) {
    const DatabaseTarget bare = TargetOf("postgresql://db.planta:5433/vorta", StationSettings());
    EXPECT_TRUE(bare.IsServer());
    EXPECT_EQ(bare.driverName, "POSTGRESQL");
    EXPECT_THAT(bare.params, Contains(Pair("URL", "postgresql://db.planta:5433/vorta")));
    EXPECT_THAT(bare.params, Contains(Pair("USER NAME", "CONFERENTE")));
    EXPECT_THAT(bare.params, Contains(Pair("PASSWORD", "s3gr3d0")));
    EXPECT_THAT(bare.params, Contains(Pair("SSL MODE", "require")));
    EXPECT_EQ(bare.description, "postgresql://db.planta:5433/vorta");

    // What the URL says it keeps; its password never reaches the description.
    const DatabaseTarget full =
        TargetOf("postgresql://adm:outra@db.planta/vorta?sslmode=verify-full", StationSettings());
    EXPECT_THAT(full.params, Not(Contains(Pair("USER NAME", "CONFERENTE"))));
    EXPECT_THAT(full.params, Not(Contains(Pair("SSL MODE", "require"))));
    EXPECT_THAT(full.description, Not(HasSubstr("outra")));
}

TEST(DatabaseTarget, SettingsNameAServerOrAFileOrNothing) {
    core::Settings settings = StationSettings();
    EXPECT_FALSE(TargetFromSettings(settings));
    settings.databasePath = "/srv/suite.db";
    EXPECT_EQ(TargetFromSettings(settings)->Path(), "/srv/suite.db");

    settings.driverName = "PostgreSQL";
    settings.serverName = "db.planta:5433";
    settings.databaseName = "vorta";
    const auto server = TargetFromSettings(settings);
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->IsServer());
    EXPECT_THAT(server->params, Contains(Pair("SERVER NAME", "db.planta:5433")));
    EXPECT_THAT(server->params, Contains(Pair("DATABASE NAME", "vorta")));
    EXPECT_EQ(server->description, "CONFERENTE@db.planta:5433/vorta");
}

} // namespace
} // namespace vorta::db

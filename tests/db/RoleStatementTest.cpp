// The statement that enables the suite's role, on files built by vorta-mkdb, and the masking of passwords
// in what the access layer shows of a statement.

#include "Mkdb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementSecrets.h"
#include "platform/db/StatementTrace.h"
#include "support/SuiteDatabaseFixture.h"

#include <fstream>
#include <iterator>

namespace vorta::testing {
namespace {

// What a statement raised: its code (0 when it ran), message and technical context.
struct Outcome {
    int code = 0;
    std::string message;
    std::string context;
};

class RoleStatementTest : public SuiteDatabaseFixture {
protected:
    static constexpr const char* kRolePassword = "Senha2024Teste";
    std::string RolePasswordOfFile() const override { return kRolePassword; }

    Outcome Run(const std::string& sql) {
        try {
            Execute(sql);
        } catch (const db::DatabaseError& error) {
            return {error.code(), error.what(), error.context()};
        }
        return {};
    }
};

struct RoleCase {
    const char* name;
    const char* statement;
    int code;
};

class SetRole : public RoleStatementTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(SetRole, AcceptsOnlyTheConfiguredPassword) {
    EXPECT_EQ(Run(GetParam().statement).code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, SetRole,
    ::testing::Values(
        RoleCase{"RightPassword", "SET ROLE VORTA_USER IDENTIFIED BY Senha2024Teste", 0},
        RoleCase{"QuotedPassword", "set role vorta_user identified by \"Senha2024Teste\"", 0},
        RoleCase{"PasswordIsCaseSensitive", "SET ROLE VORTA_USER IDENTIFIED BY SENHA2024TESTE", 1979},
        RoleCase{"WrongPassword", "SET ROLE VORTA_USER IDENTIFIED BY Senha2024", 1979},
        RoleCase{"NoPassword", "SET ROLE VORTA_USER", 1979},
        RoleCase{"UnknownRole", "SET ROLE OUTRO_PAPEL IDENTIFIED BY Senha2024Teste", 1919},
        RoleCase{"PasswordMissingAfterBy", "SET ROLE VORTA_USER IDENTIFIED BY", 988},
        RoleCase{"TrailingWords", "SET ROLE VORTA_USER IDENTIFIED BY Senha2024Teste AGORA", 922}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoleStatementTest, RefusalCarriesOraclesTextAndNeverThePassword) {
    std::vector<std::string> traced;
    db::ScopedStatementTrace trace(
        [&](const db::TracedStatement& statement) { traced.push_back(statement.text); });

    const Outcome outcome = Run("SET ROLE VORTA_USER IDENTIFIED BY SenhaErrada99");

    EXPECT_EQ(outcome.message, "ORA-01979: missing or invalid password for role 'VORTA_USER'");
    EXPECT_NE(outcome.context.find("IDENTIFIED BY ***"), std::string::npos) << outcome.context;
    EXPECT_EQ(outcome.context.find("SenhaErrada99"), std::string::npos) << outcome.context;
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0], "SET ROLE VORTA_USER IDENTIFIED BY ***");
}

TEST_F(RoleStatementTest, FileKeepsOnlyASaltedHash) {
    for (const std::string suffix : {"", "-wal"}) {
        std::ifstream in(file().string() + suffix, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(kRolePassword), std::string::npos) << "in " << file().string() + suffix;
    }

    // Setting the same password again draws a new salt, so the hash changes.
    const auto hash = [&](const std::string& alias) {
        return Scalar("SELECT PASSWORD_HASH FROM \"ORA$ROLES\" WHERE NAME = 'VORTA_USER'", {}, alias)
            .toString();
    };
    const std::string first = hash("DATA_BASE");
    EXPECT_TRUE(first.starts_with("$6$")) << first;
    Execute("ALTER ROLE VORTA_USER IDENTIFIED BY Senha2024Teste");
    EXPECT_NE(hash("DATA_BASE"), first);
}

TEST_F(RoleStatementTest, AlterRoleReplacesThePassword) {
    Execute("ALTER ROLE VORTA_USER IDENTIFIED BY \"Nova Senha!\"");
    EXPECT_EQ(Run("SET ROLE VORTA_USER IDENTIFIED BY Senha2024Teste").code, 1979);
    EXPECT_EQ(Run("SET ROLE VORTA_USER IDENTIFIED BY \"Nova Senha!\"").code, 0);
    EXPECT_EQ(Run("CREATE ROLE VORTA_USER IDENTIFIED BY Outra").code, 1921);
    EXPECT_EQ(Run("ALTER ROLE SEM_PAPEL IDENTIFIED BY Outra").code, 1919);
}

class FileWithoutRole : public RoleStatementTest {
protected:
    std::string RolePasswordOfFile() const override { return {}; }
};

TEST_F(FileWithoutRole, KnowsNoRole) {
    EXPECT_EQ(Run("SET ROLE VORTA_USER IDENTIFIED BY Senha2024Teste").message,
              "ORA-01919: role 'VORTA_USER' does not exist");
}

TEST(MkdbRole, RefusesAPasswordThatCannotBeQuoted) {
    const TempFolder folder;
    mkdb::BuildOptions options;
    options.database = folder / "suite.db";
    options.withData = false;
    options.replace = true;
    options.rolePassword = "a\"b";
    EXPECT_THROW(mkdb::BuildDatabase(options), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(options.database));
}

struct MaskCase {
    const char* name;
    const char* text;
    const char* masked;
};

class MaskSecrets : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskSecrets, HidesWhatFollowsIdentifiedBy) {
    EXPECT_EQ(db::MaskStatementSecrets(GetParam().text), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MaskSecrets,
    ::testing::Values(MaskCase{"PlainWord", "SET ROLE R IDENTIFIED BY segredo",
                               "SET ROLE R IDENTIFIED BY ***"},
                      MaskCase{"LowerCaseAndQuoted", "set role r identified  by \"com espaço\"",
                               "set role r identified  by ***"},
                      MaskCase{"SecretSplitIntoTokens", "SET ROLE R IDENTIFIED BY 1abc$x-y;",
                               "SET ROLE R IDENTIFIED BY ***;"},
                      MaskCase{"TwoRoles", "SET ROLE A IDENTIFIED BY x1, B IDENTIFIED BY y2",
                               "SET ROLE A IDENTIFIED BY ***, B IDENTIFIED BY ***"},
                      MaskCase{"PasswordListOfAGrant", "GRANT CONNECT TO A, B IDENTIFIED BY p1, \"p 2\"",
                               "GRANT CONNECT TO A, B IDENTIFIED BY ***, ***"},
                      MaskCase{"OldPasswordAfterReplace", "ALTER USER U IDENTIFIED BY novo REPLACE velho;",
                               "ALTER USER U IDENTIFIED BY *** REPLACE ***;"},
                      MaskCase{"HashAfterValues", "CREATE USER U IDENTIFIED BY VALUES 'S:1A2B'",
                               "CREATE USER U IDENTIFIED BY VALUES ***"},
                      MaskCase{"WordsInsideLiteralStay", "SELECT 'IDENTIFIED BY x' FROM DUAL",
                               "SELECT 'IDENTIFIED BY x' FROM DUAL"},
                      MaskCase{"NoSecret", "SELECT USER FROM DUAL", "SELECT USER FROM DUAL"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorta::testing

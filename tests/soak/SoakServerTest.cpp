// The soak on a server: a few stations for a few seconds on a suite database of the tests' PostgreSQL server,
// held against the database afterwards as vorta-soak holds any run.

#include "Mkdb.h"
#include "common/Terminal.h"
#include "platform/core/Files.h"
#include "platform/db/DatabaseTarget.h"
#include "support/PgTestServer.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace vorta::soak {
namespace {

using ::testing::HasSubstr;

int Figure(const std::string& output, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(output, match, std::regex(pattern)) ? std::stoi(match[1]) : -1;
}

// The suite built on the server by its administrator, in a database of the test's own; the stations log in
// as CONFERENTE.
class SoakOnAServer : public ::testing::Test {
protected:
    SoakOnAServer() : name_("vorta_soak_" + std::to_string(::getpid())) {
        const testing::PgServerAddress& server = testing::TestPgServer();
        const std::string address = server.host + ":" + std::to_string(server.port);
        mkdb::BuildOptions options;
        db::DatabaseTarget target;
        target.driverName = "POSTGRESQL";
        target.params = {{"SERVER NAME", address},
                         {"DATABASE NAME", name_},
                         {"USER NAME", "vorta_admin"},
                         {"PASSWORD", server.adminPassword}};
        target.description = name_;
        options.server = target;
        options.demo.estacao = common::NomeTerminal();
        mkdb::BuildDatabase(options);
        url_ =
            "postgresql://conferente:" + std::string(testing::kPgTestPassword) + "@" + address + "/" + name_;
    }
    ~SoakOnAServer() override {
        testing::PgAdminExecute("postgres", "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    }

    // vorta-soak's run on the database as the login of `url`: its exit status and what it printed.
    std::pair<int, std::string> Soak(const std::string& url, int processes, int seconds) const {
        const testing::TempFolder folder("vorta-soak-server");
        const std::string command = std::string("'") + VORTA_SOAK_PATH + "' --db '" + url + "' --processes " +
                                    std::to_string(processes) + " --seconds " + std::to_string(seconds) +
                                    " --folder '" + (folder / "run").string() + "' > '" +
                                    (folder / "out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        return {status, core::ReadFile(folder / "out")};
    }

    const testing::PgTestDatabase logins_; // makes the logins CONFERENTE and OUTRO
    std::string name_;
    std::string url_;
};

TEST_F(SoakOnAServer, StationsLoseNoSaveAndShareNoBoxNumber) {
    const auto [status, output] = Soak(url_, 3, 5);
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("PASSED: 0 faults"));
    EXPECT_GT(Figure(output, "saves done: (\\d+)"), 0) << output;
    EXPECT_GT(Figure(output, "state changes recorded: (\\d+)"), 0) << output;
    EXPECT_GT(Figure(output, "labels: \\d+ asked, (\\d+) printed"), 0) << output;
}

// The demo gives its sites to the clerk: a station of another login stops at once, saying why.
TEST_F(SoakOnAServer, AStationOfALoginWithoutTheSiteStopsSayingWhy) {
    const testing::PgServerAddress& server = testing::TestPgServer();
    const auto [status, output] = Soak("postgresql://vorta_admin:" + server.adminPassword + "@" +
                                           server.host + ":" + std::to_string(server.port) + "/" + name_,
                                       1, 1);
    EXPECT_NE(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("site 1 is not among the sites that the login VORTA_ADMIN may work for"));
}

} // namespace
} // namespace vorta::soak

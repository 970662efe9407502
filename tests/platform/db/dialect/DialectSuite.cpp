#include "DialectSuite.h"

#include "ResultFormat.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementClass.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace vorta::db::dialect {
namespace {

std::string OracleCode(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "ORA-%05d", code);
    return text;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// The lines the shell prints for the query's result.
std::vector<std::string> Lines(Query& query) {
    std::vector<std::string> lines(1);
    for (std::size_t c = 0; c < query.FieldCount(); ++c)
        lines[0] += (c ? "\t" : "") + query.Fields(c).FieldName();
    for (; !query.Eof(); query.Next()) {
        std::string line;
        for (std::size_t c = 0; c < query.FieldCount(); ++c)
            line += (c ? "\t" : "") + sql::FormatValue(query.Fields(c).Value());
        lines.push_back(std::move(line));
    }
    return lines;
}

bool Skipped(const Engine& engine, const DialectCase& c, unsigned road) {
    return (c.needs | road) & ~engine.capabilities;
}

} // namespace

const std::vector<Engine>& Engines() {
    static const std::vector<Engine> engines = {
        Engine{
            "Sqlite", "SQLITE", kShell,
            [](const std::filesystem::path& folder) {
                return ConnectParams{{"PATH", (folder / "dialect.db").string()}, {"USER NAME", "CONFERENTE"}};
            },
            [](const std::filesystem::path& folder) { return (folder / "dialect.db").string(); }},
    };
    return engines;
}

std::ostream& operator<<(std::ostream& out, const DialectCase& c) {
    return out << c.name;
}
std::ostream& operator<<(std::ostream& out, const Engine& e) {
    return out << e.name;
}

std::string DialectCaseName(const ::testing::TestParamInfo<std::tuple<Engine, DialectCase>>& info) {
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

TEST_P(DialectThroughLayer, GivesOraclesAnswer) {
    const auto& [engine, c] = GetParam();
    if (Skipped(engine, c, 0))
        GTEST_SKIP() << engine.name << " cannot run this case";
    const testing::TempFolder folder("vorta-dialect");
    Database database("DIALECT", engine.driver);
    for (const auto& [name, value] : engine.freshDatabase(folder.path()))
        database.Params().Add(name + "=" + value);
    database.Open();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const bool last = i + 1 == c.steps.size();
        Query query("DIALECT");
        query.SQL().SetText(c.steps[i]);
        try {
            if (ClassifyStatement(c.steps[i]).kind == StatementKind::Query) {
                query.Open();
                if (last) {
                    EXPECT_EQ(Joined(Lines(query)), Joined(c.rows));
                }
            } else {
                query.ExecSQL();
                if (last) {
                    EXPECT_TRUE(c.rows.empty()) << "the last step gives no rows";
                }
            }
            if (last && c.error)
                ADD_FAILURE() << "no " << OracleCode(c.error) << " from: " << c.steps[i];
        } catch (const DatabaseError& error) {
            if (!last || error.code() != c.error)
                ADD_FAILURE() << c.steps[i] << "\nfailed with: " << error.what();
        }
    }
}

TEST_P(DialectThroughShell, GivesOraclesAnswer) {
    const auto& [engine, c] = GetParam();
    if (Skipped(engine, c, kShell))
        GTEST_SKIP() << "vorta-sql cannot reach " << engine.name;
    const testing::TempFolder folder("vorta-dialect");
    std::string script;
    for (const auto& step : c.steps)
        script += step + (ClassifyStatement(step).isPlsqlSource() ? "\n/\n" : ";\n");
    std::ofstream(folder / "case.sql", std::ios::binary) << script;
    const std::string command = std::string("'") + VORTA_SQL_PATH + "' '" +
                                engine.shellTarget(folder.path()) + "' '" + (folder / "case.sql").string() +
                                "' > '" + (folder / "out").string() + "' 2> '" + (folder / "err").string() +
                                "'";
    const int status = std::system(command.c_str());
    const std::string out = ReadFile(folder / "out"), err = ReadFile(folder / "err");
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(out, Joined(c.rows)) << err;
    if (c.error) {
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(err.find(OracleCode(c.error)), std::string::npos) << err;
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(err, "");
    }
}

} // namespace vorta::db::dialect

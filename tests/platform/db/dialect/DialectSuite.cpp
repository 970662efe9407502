/*
 * Runs every dialect case on every engine by two roads and holds each outcome to the case's
 * expected text. The layer road opens a Database named DIALECT with the engine's fresh connection
 * parameters. It runs the steps through Query objects of that name, turning the last query's rows
 * into tab-separated lines and a failing last step into its ORA code. The shell road writes the
 * steps to a script, runs vorta-sql on it with output and errors sent to files, and builds the
 * same text from them. Both roads end in ExpectOraclesAnswer.
 */
#include "DialectSuite.h"

#include "ResultFormat.h"
#include "platform/core/Files.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementClass.h"
#include "support/PgTestServer.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace vorta::db::dialect {
namespace {

// Pads the code to five digits: 1403 gives "ORA-01403" and 30001 gives "ORA-30001"; the 16-byte
// buffer fits any int, sign included.
std::string OracleCode(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "ORA-%05d", code);
    return text;
}

// Every line, the last one too, ends in a newline, as in the shell's output: {"ID", "3"} gives
// "ID\n3\n", and an empty vector gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// The lines the shell prints for the query's result.
std::vector<std::string> Lines(Query& query) {
    // Starts with one empty header line, so a result without fields still gives one line; the row
    // loop then reads the query to its end.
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

// The search resumes one past each match, so overlapping matches are counted too.
std::size_t Occurrences(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The road's bit joins the case's needs, and any bit the engine lacks skips the case: road 0 tests
// the needs alone, while kShell on an engine that has kShell lets the case run.
bool Skipped(const Engine& engine, const DialectCase& c, unsigned road) {
    return (c.needs | road) & ~engine.capabilities;
}

// What the case must give: the last step's lines, then the code of the error it must fail with.
std::string Expected(const DialectCase& c) {
    // For example, error 1403 with no rows gives "ORA-01403", and rows {"ID", "1"} with no error
    // give "ID\n1\n".
    return Joined(c.rows) + (c.error ? OracleCode(c.error) : "");
}

// What the case gave through the layer, in the same terms; the message of an earlier step that failed.
std::string LayerOutcome(const DialectCase& c) {
    // Each step gets its own Query, and a value is bound only where that step has a parameter of
    // its name. Only the last step's lines are kept, and they are set only once its whole result
    // is read, so they are empty in the handler. A failing last step therefore gives its ORA code
    // alone. A failing earlier step gives the step's text and message, which matches no expected
    // text and names the step.
    std::string lines;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const bool last = i + 1 == c.steps.size();
        Query query("DIALECT");
        query.SQL().SetText(c.steps[i]);
        for (const BoundValue& bound : c.values) {
            if (Param* param = query.Params().FindParam(bound.name)) {
                // The type is set before the value, so a NULL still carries its declared type.
                param->SetDataType(bound.type);
                param->SetValue(bound.value);
            }
        }
        try {
            // The statement's kind picks Open, which gives rows, or ExecSQL.
            if (ClassifyStatement(c.steps[i]).kind == StatementKind::Query) {
                query.Open();
                if (last)
                    lines = Joined(Lines(query));
            } else {
                query.ExecSQL();
            }
        } catch (const DatabaseError& error) {
            return last ? lines + OracleCode(error.code()) : c.steps[i] + "\nfailed with: " + error.what();
        }
    }
    return lines;
}

// Oracle's answer, or on the server engine, for a case marked so, another one.
void ExpectOraclesAnswer(const Engine& engine, const DialectCase& c, const std::string& outcome) {
    // On a server engine, a marked case must give something other than the expected text, so the
    // check fails once the engine agrees with Oracle and the mark has to go; on other engines
    // every case must match exactly.
    if (engine.server && c.differsOnServer)
        EXPECT_NE(outcome, Expected(c)) << engine.name << " gives Oracle's answer now: the known difference ("
                                        << c.differsOnServer << ") is mended, remove its mark";
    else
        EXPECT_EQ(outcome, Expected(c));
}

} // namespace

// Takes and returns the case by value, so an entry of a case table can be wrapped where it stands;
// Binding works the same way.
DialectCase DiffersOnServer(const char* reason, DialectCase c) {
    c.differsOnServer = reason;
    return c;
}

DialectCase Binding(std::vector<BoundValue> values, DialectCase c) {
    c.values = std::move(values);
    return c;
}

// Built once, on the first call. The embedded engine's database is a file in the case's folder,
// whose path is also the shell's target, and it needs no keeper. The server engine's database is a
// test database held alive by the keeper, and the shell is given its URL.
const std::vector<Engine>& Engines() {
    static const std::vector<Engine> engines = {
        Engine{"Sqlite", "SQLITE", kShell, false,
               [](const std::filesystem::path& folder) {
                   const std::string file = (folder / "dialect.db").string();
                   return FreshDatabase{{{"PATH", file}, {"USER NAME", "CONFERENTE"}}, file, nullptr};
               }},
        Engine{"Postgres", "POSTGRESQL", kShell, true,
               [](const std::filesystem::path&) {
                   auto database = std::make_shared<testing::PgTestDatabase>();
                   // Every Oracle user is a schema: the login's own, where its unqualified names live, and
                   // the suite's first.
                   database->AdminExecute("CREATE SCHEMA conferente AUTHORIZATION conferente;"
                                          "CREATE SCHEMA vorta AUTHORIZATION conferente");
                   return FreshDatabase{database->Params(), database->Url(), database};
               }},
    };
    return engines;
}

std::ostream& operator<<(std::ostream& out, const DialectCase& c) {
    return out << c.name;
}
std::ostream& operator<<(std::ostream& out, const Engine& e) {
    return out << e.name;
}

// For example, the Sqlite engine with the case ascendingPutsNullLast gives
// "Sqlite_ascendingPutsNullLast".
std::string DialectCaseName(const ::testing::TestParamInfo<std::tuple<Engine, DialectCase>>& info) {
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}

TEST_P(DialectThroughLayer, GivesOraclesAnswer) {
    const auto& [engine, c] = GetParam();
    if (Skipped(engine, c, 0))
        GTEST_SKIP() << engine.name << " cannot run this case";
    // Locals are destroyed in reverse order: the Database first, then the fresh database with its
    // keeper, then the folder.
    const testing::TempFolder folder("vorta-dialect");
    const FreshDatabase fresh = engine.freshDatabase(folder.path());
    Database database("DIALECT", engine.driver);
    // Each parameter is added as one "NAME=value" text.
    for (const auto& [name, value] : fresh.params)
        database.Params().Add(name + "=" + value);
    database.Open();
    ExpectOraclesAnswer(engine, c, LayerOutcome(c));
}

TEST_P(DialectThroughShell, GivesOraclesAnswer) {
    const auto& [engine, c] = GetParam();
    // The shell road requires kShell on top of the case's own needs.
    if (Skipped(engine, c, kShell))
        GTEST_SKIP() << "vorta-sql cannot reach " << engine.name;
    ASSERT_TRUE(c.values.empty()) << "vorta-sql binds no values: the case runs through the layer only";
    const testing::TempFolder folder("vorta-dialect");
    const FreshDatabase fresh = engine.freshDatabase(folder.path());
    std::string script;
    for (const auto& step : c.steps)
        script += step + (ClassifyStatement(step).isPlsqlSource() ? "\n/\n" : ";\n");
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before vorta-sql runs.
    std::ofstream(folder / "case.sql", std::ios::binary) << script;
    const std::string command = std::string("'") + VORTA_SQL_PATH + "' '" + fresh.shellTarget + "' '" +
                                (folder / "case.sql").string() + "' > '" + (folder / "out").string() +
                                "' 2> '" + (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    // A run ended by a signal has no exit status to read.
    ASSERT_TRUE(WIFEXITED(status)) << command;
    // The output, then the code of the error the case must fail with (the only failure: its lines after the
    // first are indented), or whatever went wrong.
    std::string outcome = core::ReadFile(folder / "out");
    const std::string err = core::ReadFile(folder / "err");
    // The expected failure counts only with exit status 1 and a single message. The test requires
    // exactly one newline that is not followed by two spaces: "ORA-01403: no data found\n" has one
    // newline and none indented. Any other nonzero status or any error text is appended instead,
    // so the outcome cannot match.
    if (c.error && WEXITSTATUS(status) == 1 && err.starts_with(OracleCode(c.error)) &&
        Occurrences(err, "\n") == 1 + Occurrences(err, "\n  "))
        outcome += OracleCode(c.error);
    else if (WEXITSTATUS(status) != 0 || !err.empty())
        outcome += "exit status " + std::to_string(WEXITSTATUS(status)) + ": " + err;
    ExpectOraclesAnswer(engine, c, outcome);
}

} // namespace vorta::db::dialect

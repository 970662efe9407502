// vorta-sql DATABASE [SCRIPT...]: runs Oracle-dialect statements on a suite database through the access
// layer; DATABASE is a file of the embedded engine or a postgresql:// URL (login and password from the URL or
// the settings file). Statements come from the scripts, or from standard input without them. Query results go
// to standard output (a line of column names, then one line per row, tab-separated); failures go to standard
// error (see FormatFailure) and the run goes on; the exit code is 1 when any statement failed.

#include "ResultFormat.h"
#include "platform/core/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseTarget.h"
#include "platform/db/Query.h"
#include "platform/db/SqlScript.h"
#include "platform/db/StatementClass.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace vorta;

constexpr const char* Alias = "VORTA_SQL";

void printQuery(db::Query& query) {
    std::string line;
    for (std::size_t c = 0; c < query.FieldCount(); ++c) {
        if (c > 0)
            line += '\t';
        line += query.Fields(c).FieldName();
    }
    std::cout << line << '\n';
    for (query.First(); !query.Eof(); query.Next()) {
        line.clear();
        for (std::size_t c = 0; c < query.FieldCount(); ++c) {
            if (c > 0)
                line += '\t';
            line += sql::FormatValue(query.Fields(c).Value());
        }
        std::cout << line << '\n';
    }
}

// Runs one statement; false when it failed (the message is then on standard error).
bool run(const std::string& statement) {
    const db::StatementKind kind = db::ClassifyStatement(statement).kind;
    // Every statement commits on its own, as the shell's connection runs without an open transaction.
    if (kind == db::StatementKind::Transaction)
        return true;
    try {
        db::Query query(Alias);
        query.SQL().SetText(statement);
        for (std::size_t i = 0; i < query.Params().Count(); ++i)
            query.Params()[i].Clear();
        if (kind == db::StatementKind::Query) {
            query.Open();
            printQuery(query);
        } else {
            query.ExecSQL();
        }
        return true;
    } catch (const std::exception& error) {
        std::cout.flush(); // keeps the message after the output before it on a shared terminal
        std::cerr << sql::FormatFailure(error);
        return false;
    }
}

bool runScript(const std::string& script) {
    bool ok = true;
    for (const auto& statement : db::SplitSqlScript(script))
        ok = run(statement) && ok;
    std::cout.flush();
    return ok;
}

std::string readAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* Usage =
    "usage: vorta-sql DBFILE|postgresql://URL [SCRIPT...]\n"
    "Runs Oracle-dialect statements on the database file (a new, empty one when it does not exist) or on a\n"
    "PostgreSQL server's database (login and password from the URL or the settings), from the scripts named\n"
    "or from standard input: ';' ends a statement, a '/' alone on a line a PL/SQL block.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << Usage;
        return 0;
    }
    if (argc < 2) {
        std::cerr << Usage;
        return 2;
    }
    db::Database database(Alias, "SQLITE");
    try {
        db::UseTarget(database, db::TargetOf(argv[1], core::Settings::Load(core::SettingsFilePath())));
        database.Open();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }

    bool ok = true;
    if (argc == 2) {
        ok = runScript(readAll(std::cin));
    } else {
        for (int i = 2; i < argc; ++i) {
            std::ifstream file(argv[i], std::ios::binary);
            if (!file) {
                std::cerr << "cannot read " << argv[i] << '\n';
                ok = false;
                continue;
            }
            ok = runScript(readAll(file)) && ok;
        }
    }
    return ok ? 0 : 1;
}

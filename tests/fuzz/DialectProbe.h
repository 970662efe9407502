#pragma once

// What the fuzz target does with one input, shared with the table of inputs it found: the text goes through
// the tokenizer and the secret masking, the translator, the PL/SQL parser (as a block and as a CREATE) and
// a run on a small in-memory database. Each stage that refuses the text leaves its message.

#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementSecrets.h"
#include "platform/db/sqlite/OracleTranslator.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/plsql/Parser.h"

#include <set>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::fuzz {

struct ProbeFailure {
    const char* stage;
    std::string message;
};

// A run cut short after this many steps of SQLite's virtual machine (a recursive WITH that never ends) is
// ORA-01013, as if the user had cancelled it.
inline constexpr int kStepsPerRun = 2'000'000;

inline std::vector<ProbeFailure> ProbeDialect(std::string_view text) {
    using namespace vorta::db;
    std::vector<ProbeFailure> failures;
    const auto stage = [&](const char* name, auto&& run) {
        try {
            run();
        } catch (const DatabaseError& error) {
            failures.push_back({name, error.what()});
        }
    };
    TokenizeSql(text);
    ParameterNames(text);
    MaskStatementSecrets(text);
    const std::set<std::string> schemas = {"VORTA", "VORTA_MAT"};
    stage("translate", [&] { sqlite::TranslateOracle(text, {&schemas, {}, {}, {}}); });
    stage("block", [&] { sqlite::plsql::ParseBlock(std::string(text)); });
    stage("create", [&] { sqlite::plsql::ParseCreate(std::string(text)); });

    auto connection = OpenConnection("SQLITE", {{"PATH", ":memory:"}, {"USER NAME", "FUZZ"}});
    for (const char* setup : {"CREATE TABLE T (ID NUMBER(9) PRIMARY KEY, NOME VARCHAR2(20), DT DATE)",
                              "INSERT INTO T VALUES (1, 'UM', DATE '2024-01-31')",
                              "INSERT INTO T VALUES (2, NULL, NULL)", "CREATE SEQUENCE S MAXVALUE 5"})
        connection->prepare(setup)->execute();
    sqlite3_progress_handler(
        dynamic_cast<sqlite::SqliteConnection&>(*connection).handle(), kStepsPerRun, [](void*) { return 1; },
        nullptr);
    stage("run", [&] {
        auto statement = connection->prepare(text);
        for (std::size_t i = 0; i < statement->parameterNames().size(); ++i)
            statement->bind(i, core::Variant(static_cast<long long>(i)));
        statement->execute();
        for (int rows = 0; rows < 1000 && statement->next(); ++rows)
            for (std::size_t c = 0; c < statement->columnCount(); ++c)
                statement->value(c);
    });
    return failures;
}

} // namespace vorta::fuzz

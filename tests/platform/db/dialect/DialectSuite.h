#pragma once

// The rules of Oracle's dialect as tables of cases, each case a short script whose last statement is the one
// the rule is about. Every case runs on every engine behind the driver seam, through the access layer and
// through the shell (vorta-sql), and must give the same lines on each: one shared suite, with capability
// flags for what only some engines or roads can do.

#include "platform/core/Variant.h"
#include "platform/db/Driver.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace vorta::db::dialect {

// What an engine or road can do, as a case may need it.
enum Capability : unsigned {
    kShell = 1u << 0, // the engine's databases can be given to vorta-sql
};

// A new, empty database of a case's own.
struct FreshDatabase {
    ConnectParams params;
    std::string shellTarget;      // what vorta-sql is given to reach it
    std::shared_ptr<void> keeper; // removes a server's database when the case is done with it
};

// An engine behind the driver seam, and how a case gets a new, empty database of its own.
struct Engine {
    std::string name; // in the test names
    std::string driver;
    unsigned capabilities = 0;
    bool server = false; // a case's known difference on the server engine applies
    // A new database; a file of the embedded engine is kept in `folder` (which the case removes afterwards).
    std::function<FreshDatabase(const std::filesystem::path& folder)> freshDatabase;
};

const std::vector<Engine>& Engines();

// A value a program binds to a parameter: a NULL keeps the type it is declared of, as a program's is.
struct BoundValue {
    std::string name;
    core::Variant value;
    FieldType type = FieldType::Unknown;
};

struct DialectCase {
    const char* name;
    // Run in order on one connection; every one but the last must succeed.
    std::vector<std::string> steps;
    // The last step's result as the shell prints it: a line of column names, then a line per row, values
    // tab-separated (NULL empty, numbers as TO_CHAR gives them, dates YYYY-MM-DD HH24:MI:SS). Empty for a
    // last step that is no query.
    std::vector<std::string> rows;
    // When nonzero, the last step must fail with ORA-<error> (and `rows` is empty).
    int error = 0;
    unsigned needs = 0; // Capability flags
    // A known difference: why the server engine does not give Oracle's answer yet. The case must then give
    // another answer there, so that the mark goes once the difference is mended.
    const char* differsOnServer = nullptr;
    // Bound to the parameters of the same names in every step. The shell binds none: a table of cases with
    // values runs through the layer only (VORTA_DIALECT_LAYER_CASES).
    std::vector<BoundValue> values = {};
};

// The case, marked as a known difference on the server engine.
DialectCase DiffersOnServer(const char* reason, DialectCase c);
// The case, its parameters bound to `values`.
DialectCase Binding(std::vector<BoundValue> values, DialectCase c);

std::ostream& operator<<(std::ostream& out, const DialectCase& c);
std::ostream& operator<<(std::ostream& out, const Engine& e);

class DialectThroughLayer : public ::testing::TestWithParam<std::tuple<Engine, DialectCase>> {};
class DialectThroughShell : public ::testing::TestWithParam<std::tuple<Engine, DialectCase>> {};

std::string DialectCaseName(const ::testing::TestParamInfo<std::tuple<Engine, DialectCase>>& info);

} // namespace vorta::db::dialect

// Runs the table `cases` (an array of DialectCase) on every engine, through the layer and through the shell.
#define VORTA_DIALECT_CASES(rule, cases)                                                                     \
    VORTA_DIALECT_LAYER_CASES(rule, cases);                                                                  \
    INSTANTIATE_TEST_SUITE_P(rule, DialectThroughShell,                                                      \
                             ::testing::Combine(::testing::ValuesIn(Engines()), ::testing::ValuesIn(cases)), \
                             DialectCaseName)

// Runs the table `cases` on every engine through the layer only: cases whose parameters are bound to values.
#define VORTA_DIALECT_LAYER_CASES(rule, cases)                                                               \
    INSTANTIATE_TEST_SUITE_P(rule, DialectThroughLayer,                                                      \
                             ::testing::Combine(::testing::ValuesIn(Engines()), ::testing::ValuesIn(cases)), \
                             DialectCaseName)

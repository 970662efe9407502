#pragma once

// Seeded generator of the demo data of the suite database: a group of companies with suppliers, materials,
// purchase orders in every state the physical-check console lists, their checks and invoice entries, and the
// label set-up of the sites. Rows go to a sink, so the same generator fills a database file or a test's
// recorder; the same options always give the same rows in the same order.

#include "platform/core/TDateTime.h"
#include "platform/core/Variant.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vorta::mkdb {

struct Table {
    std::string name; // SCHEMA.TABLE
    std::vector<std::string> columns;
};

class RowSink {
public:
    virtual ~RowSink() = default;
    // values come in the order of table.columns
    virtual void Insert(const Table& table, const std::vector<core::Variant>& values) = 0;
};

struct DemoOptions {
    std::uint32_t seed = 1;
    int scale = 1;                   // 200 purchase orders per unit
    int ordersPerDay = 100;          // the plant's pace: orders beyond it go to the months before
    core::TDateTime baseDate{};      // the day the demo revolves around (whole day)
    std::string user = "CONFERENTE"; // database user allowed on the first two sites
    std::string estacao = "ESTACAO"; // workstation that gets scale parameters at every site
};

struct SequenceRestart {
    std::string sequence; // SCHEMA.SEQUENCE
    long long startWith;  // first value the sequence gives after the demo rows
};

struct DemoSummary {
    std::map<std::string, long long> rows; // rows written per table
    std::vector<SequenceRestart> sequences;
};

// Throws std::invalid_argument for a scale or a pace below 1.
DemoSummary GenerateDemoData(const DemoOptions& options, RowSink& sink);

// The user's wording of a database error (VORTA.MENSAGEM_ERRO, looked up by the error's ORA number).
struct MensagemErro {
    int codigo;
    const char* mensagem;
};

// The wordings the demo gives the errors a clerk can meet: another station holding the record, a record
// that exists already or is missing, a connection lost.
std::span<const MensagemErro> MensagensErro();

} // namespace vorta::mkdb

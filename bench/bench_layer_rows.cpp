// The row path of the access layer: one 1,000-row query (two integers, a text, a NUMBER(15,3) and a DATE) run
// straight on SQLite, through the driver's statement and through a Query, each keeping every row in memory.
// The statement text is the same on every run, so the layer's translation comes from its cache.

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using vorta::db::Database;
using vorta::db::Query;
using vorta::db::sqlite::SqliteConnection;

constexpr int kRows = 1000;

// The layer's text, in the suite's dialect, and what it becomes on SQLite.
const char* const kOracleText = "SELECT /*PRG# 0000*/ ID, CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, PREVISAO\n"
                                "  FROM VORTA_MAT.ITEM_CONFERENCIA\n"
                                " ORDER BY ID";
const char* const kSqliteText = "SELECT ID, CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, PREVISAO "
                                "FROM \"VORTA_MAT.ITEM_CONFERENCIA\" ORDER BY ID";

// A database file with the rows, open as the alias BENCH_ROWS; the files go with the fixture.
struct Fixture {
    std::filesystem::path dir;
    Database database{"BENCH_ROWS", "SQLITE"};

    Fixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorta-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        database.Params().Add("PATH=" + (dir / "rows.db").string());
        database.Open();
        Exec("CREATE TABLE VORTA_MAT.ITEM_CONFERENCIA (ID NUMBER(9) PRIMARY KEY, CODIGO_MATERIAL NUMBER(6), "
             "DESCRICAO VARCHAR2(60), QUANTIDADE NUMBER(15,3), PREVISAO DATE)");
        database.StartTransaction();
        Query insert("BENCH_ROWS");
        insert.SQL().SetText("INSERT INTO VORTA_MAT.ITEM_CONFERENCIA VALUES (:ID, :MATERIAL, :DESCRICAO, "
                             ":QUANTIDADE, :PREVISAO)");
        for (int i = 0; i < kRows; ++i) {
            insert.ParamByName("ID").SetAsInteger(i + 1);
            insert.ParamByName("MATERIAL").SetAsInteger(1000 + i % 50);
            insert.ParamByName("DESCRICAO")
                .SetAsString("Parafuso sextavado M8 x 40 lote " + std::to_string(i));
            insert.ParamByName("QUANTIDADE").SetAsFloat(i * 1.125);
            insert.ParamByName("PREVISAO").SetAsDateTime(vorta::core::TDateTime(45322.0 + i % 30));
            insert.ExecSQL();
        }
        database.Commit();
    }
    ~Fixture() {
        database.Close();
        std::filesystem::remove_all(dir);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    void Exec(const std::string& sql) {
        Query query("BENCH_ROWS");
        query.SQL().SetText(sql);
        query.ExecSQL();
    }
    SqliteConnection& Driver() { return static_cast<SqliteConnection&>(database.Handle()->Driver()); }
    sqlite3* Handle() { return Driver().handle(); }
};

// What a program that spoke to SQLite by itself would keep of a row.
struct Row {
    std::optional<std::int64_t> id;
    std::optional<std::int64_t> material;
    std::optional<std::string> descricao;
    std::optional<double> quantidade;
    std::optional<double> previsao;
};

std::optional<std::int64_t> IntegerAt(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(stmt, column);
}

std::optional<double> DoubleAt(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(stmt, column);
}

std::optional<std::string> TextAt(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

// Reads every row into memory, then walks them reading each value. The rows go to a vector that keeps its
// room from run to run, as the Query makes room for as many rows as its last opening found.
void RunStraight(benchmark::State& state, sqlite3_stmt* stmt, std::vector<Row>& rows) {
    rows.clear();
    while (sqlite3_step(stmt) == SQLITE_ROW)
        rows.push_back(
            {IntegerAt(stmt, 0), IntegerAt(stmt, 1), TextAt(stmt, 2), DoubleAt(stmt, 3), DoubleAt(stmt, 4)});
    sqlite3_reset(stmt);
    double sum = 0;
    for (const auto& row : rows) {
        sum += static_cast<double>(row.id.value_or(0) + row.material.value_or(0)) +
               row.quantidade.value_or(0) + row.previsao.value_or(0);
        benchmark::DoNotOptimize(row.descricao);
    }
    benchmark::DoNotOptimize(sum);
    if (rows.size() != kRows)
        state.SkipWithError("wrong row count");
}

// The statement prepared once and reset after each run: the least SQLite itself can do.
void BM_StraightSqlite(benchmark::State& state) {
    Fixture f;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(f.Handle(), kSqliteText, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    std::vector<Row> rows;
    for (auto _ : state)
        RunStraight(state, stmt, rows);
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_StraightSqlite)->Unit(benchmark::kMicrosecond);

// The statement prepared and finalized on every run, as a program without a statement cache would.
void BM_StraightSqlitePreparedEachRun(benchmark::State& state) {
    Fixture f;
    std::vector<Row> rows;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(f.Handle(), kSqliteText, -1, &stmt, nullptr);
        RunStraight(state, stmt, rows);
        sqlite3_finalize(stmt);
    }
}
BENCHMARK(BM_StraightSqlitePreparedEachRun)->Unit(benchmark::kMicrosecond);

// The driver's statement, prepared once and executed on every run, its rows kept in one flat vector (which
// keeps its room from run to run).
void BM_DriverStatement(benchmark::State& state) {
    Fixture f;
    auto stmt = f.Driver().prepare(kOracleText);
    std::vector<vorta::core::Variant> values;
    for (auto _ : state) {
        stmt->execute();
        values.clear();
        const std::size_t columns = stmt->columnCount();
        while (stmt->next())
            stmt->appendRow(values);
        double sum = 0;
        for (std::size_t v = 0; v < values.size(); v += columns) {
            sum += static_cast<double>(values[v].toInt64() + values[v + 1].toInt64()) +
                   values[v + 3].toDouble() + values[v + 4].toDateTime().value;
            benchmark::DoNotOptimize(values[v + 2]);
        }
        benchmark::DoNotOptimize(sum);
        if (values.size() != kRows * columns)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_DriverStatement)->Unit(benchmark::kMicrosecond);

// Opens the query, walks it field by field and closes it.
void RunQuery(benchmark::State& state, Query& query) {
    query.Open();
    auto& id = query.Fields(0);
    auto& material = query.Fields(1);
    auto& descricao = query.Fields(2);
    auto& quantidade = query.Fields(3);
    auto& previsao = query.Fields(4);
    double sum = 0;
    int rows = 0;
    for (; !query.Eof(); query.Next(), ++rows) {
        sum += static_cast<double>(id.AsInteger() + material.AsInteger()) + quantidade.AsFloat() +
               previsao.AsDateTime().value;
        benchmark::DoNotOptimize(descricao.Value());
    }
    benchmark::DoNotOptimize(sum);
    query.Close();
    if (rows != kRows)
        state.SkipWithError("wrong row count");
}

void BM_QueryOpenWalkClose(benchmark::State& state) {
    Fixture f;
    Query query("BENCH_ROWS");
    query.SQL().SetText(kOracleText);
    for (auto _ : state)
        RunQuery(state, query);
}
BENCHMARK(BM_QueryOpenWalkClose)->Unit(benchmark::kMicrosecond);

// What an opening costs apart from its rows.
void BM_QueryOpenNoRows(benchmark::State& state) {
    Fixture f;
    Query query("BENCH_ROWS");
    query.SQL().SetText("SELECT ID, CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, PREVISAO\n"
                        "  FROM VORTA_MAT.ITEM_CONFERENCIA\n"
                        " WHERE ID < 0");
    for (auto _ : state) {
        query.Open();
        benchmark::DoNotOptimize(query.Eof());
        query.Close();
    }
}
BENCHMARK(BM_QueryOpenNoRows);

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The straight run and the Query in turns (which goes first alternating), each timed on this thread's CPU
// clock: other work on the machine slows both alike, so their ratio holds where separate runs drift apart.
void BM_QueryOverStraightInTurns(benchmark::State& state) {
    Fixture f;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(f.Handle(), kSqliteText, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    Query query("BENCH_ROWS");
    query.SQL().SetText(kOracleText);
    std::vector<Row> rows;
    double straight = 0, layer = 0;
    bool straightFirst = true;
    for (auto _ : state) {
        const double start = ThreadCpuMicroseconds();
        straightFirst ? RunStraight(state, stmt, rows) : RunQuery(state, query);
        const double middle = ThreadCpuMicroseconds();
        straightFirst ? RunQuery(state, query) : RunStraight(state, stmt, rows);
        const double end = ThreadCpuMicroseconds();
        straight += straightFirst ? middle - start : end - middle;
        layer += straightFirst ? end - middle : middle - start;
        straightFirst = !straightFirst;
    }
    sqlite3_finalize(stmt);
    state.counters["straight_us"] = benchmark::Counter(straight, benchmark::Counter::kAvgIterations);
    state.counters["query_us"] = benchmark::Counter(layer, benchmark::Counter::kAvgIterations);
    state.counters["overhead_pct"] = 100.0 * (layer - straight) / straight;
}
BENCHMARK(BM_QueryOverStraightInTurns)->Unit(benchmark::kMicrosecond);

// The driver's fixed cost of a statement run again: translation from the cache, the prepared statement
// taken from the connection's idle ones and given back.
void BM_PrepareCachedText(benchmark::State& state) {
    Fixture f;
    f.Driver().prepare(kOracleText);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.Driver().prepare(kOracleText));
}
BENCHMARK(BM_PrepareCachedText);

// Translating a text already translated once.
void BM_TranslateCachedText(benchmark::State& state) {
    Fixture f;
    auto& connection = f.Driver();
    connection.translate(kOracleText);
    for (auto _ : state)
        benchmark::DoNotOptimize(connection.translate(kOracleText));
}
BENCHMARK(BM_TranslateCachedText);

} // namespace

BENCHMARK_MAIN();

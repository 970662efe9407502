// The SQLite driver's own cost: translating a statement already seen, and reading a 1,000-row result through
// the driver compared with the same query run straight on SQLite.

#include "platform/db/sqlite/SqliteDriver.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using vorta::db::sqlite::SqliteConnection;

const char* const kListText =
    "SELECT /*PRG# 0000*/ OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA, OC.CODIGO_EMPRESA,\n"
    "       F.RAZAO_SOCIAL || ' - ' || F.CGC FORNECEDOR, OC.PREVISAO_ENTREGA,\n"
    "       NVL(OC.SITUACAO_REDESPACHO, 'P') SITUACAO, OC.VALOR / 2 METADE\n"
    "  FROM VORTA_MAT.ORDEM_COMPRA OC, VORTA_MAT.FORNECEDOR F\n"
    " WHERE F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\n"
    "   AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM\n"
    "   AND OC.CODIGO_EMPRESA = :EMPRESA\n"
    " ORDER BY OC.CODIGO_EMPRESA, OC.PREVISAO_ENTREGA";

// A database file with 1,000 rows, removed when the fixture goes.
struct Fixture {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vorta-bench-" + std::to_string(getpid()) + ".db");
    std::unique_ptr<SqliteConnection> conn;

    Fixture() {
        conn = std::make_unique<SqliteConnection>(vorta::db::ConnectParams{{"PATH", path.string()}});
        run("CREATE TABLE VORTA_MAT.ITEM (ID NUMBER(10), CODIGO_MATERIAL NUMBER(10), DESCRICAO VARCHAR2(60), "
            "QUANTIDADE NUMBER(12,3), PREVISAO DATE)");
        conn->startTransaction();
        for (int i = 0; i < 1000; ++i)
            run("INSERT INTO VORTA_MAT.ITEM VALUES (" + std::to_string(i) + ", " + std::to_string(i % 50) +
                ", 'Material " + std::to_string(i) + "', " + std::to_string(i * 1.5) + ", 45322 + " +
                std::to_string(i % 30) + ")");
        conn->commit();
    }
    ~Fixture() {
        conn.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }
    void run(const std::string& sql) { conn->prepare(sql)->execute(); }
};

void BM_TranslateCachedText(benchmark::State& state) {
    Fixture f;
    f.conn->translate(kListText);
    for (auto _ : state)
        benchmark::DoNotOptimize(f.conn->translate(kListText));
}
BENCHMARK(BM_TranslateCachedText);

void BM_TranslateNewText(benchmark::State& state) {
    Fixture f;
    std::size_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.conn->translate(std::string(kListText) + " -- " + std::to_string(n++)));
}
BENCHMARK(BM_TranslateNewText);

const char* const kRowsSql =
    "SELECT ID, CODIGO_MATERIAL, DESCRICAO, QUANTIDADE, PREVISAO FROM \"VORTA_MAT.ITEM\"";

void BM_ThousandRowsStraightSqlite(benchmark::State& state) {
    Fixture f;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(f.conn->handle(), kRowsSql, -1, &stmt, nullptr);
    for (auto _ : state) {
        sqlite3_reset(stmt);
        double sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sum += sqlite3_column_double(stmt, 0) + sqlite3_column_double(stmt, 1) +
                   sqlite3_column_double(stmt, 3) + sqlite3_column_double(stmt, 4);
            benchmark::DoNotOptimize(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))));
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_ThousandRowsStraightSqlite);

void BM_ThousandRowsThroughDriver(benchmark::State& state) {
    Fixture f;
    auto stmt =
        f.conn->prepare("select id, codigo_material, descricao, quantidade, previsao from vorta_mat.item");
    for (auto _ : state) {
        stmt->execute();
        double sum = 0;
        while (stmt->next()) {
            sum += stmt->value(0).toDouble() + stmt->value(1).toDouble() + stmt->value(3).toDouble() +
                   stmt->value(4).toDateTime().value;
            benchmark::DoNotOptimize(stmt->value(2).toString());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ThousandRowsThroughDriver);

} // namespace

BENCHMARK_MAIN();

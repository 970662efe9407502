// Building the demo database at plant scale, and the console's purchase list on it.
//
//   build/bin/bench_mkdb                     all of it (the plant-scale build takes a while)
//   build/bin/bench_mkdb --benchmark_filter=Build/1$

#include "Mkdb.h"
#include "platform/db/Driver.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vorta::core::TDateTime;
using vorta::core::Variant;

const TDateTime kBaseDate = vorta::core::EncodeDate(2024, 3, 5);

vorta::mkdb::BuildOptions Options(const fs::path& file, int scale) {
    vorta::mkdb::BuildOptions options;
    options.database = file;
    options.demo.seed = 1;
    options.demo.scale = scale;
    options.demo.baseDate = kBaseDate;
    options.replace = true;
    return options;
}

fs::path BenchFile(const std::string& name) {
    return fs::temp_directory_path() / ("vorta_bench_" + std::to_string(getpid()) + "_" + name);
}

void RemoveDatabase(const fs::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(file.string() + suffix, ignored);
}

// Databases built once per scale for the query benchmarks, removed at exit.
class Plants {
public:
    ~Plants() {
        for (const auto& [scale, file] : files_)
            RemoveDatabase(file);
    }
    const fs::path& Get(int scale) {
        auto it = files_.find(scale);
        if (it == files_.end()) {
            const fs::path file = BenchFile("plant" + std::to_string(scale) + ".db");
            vorta::mkdb::BuildDatabase(Options(file, scale));
            it = files_.emplace(scale, file).first;
        }
        return it->second;
    }

private:
    std::map<int, fs::path> files_;
};
Plants plants;

void Build(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const fs::path file = BenchFile("build.db");
    long long orders = 0;
    for (auto _ : state)
        orders = vorta::mkdb::BuildDatabase(Options(file, scale)).rows.at("VORTA_MAT.ORDEM_COMPRA");
    state.counters["orders"] = static_cast<double>(orders);
    state.counters["file_MB"] = static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
    RemoveDatabase(file);
}
BENCHMARK(Build)->Arg(1)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// The purchase list of the console: orders never checked, orders waiting for the rest of a partial receipt,
// and one row per existing check, for one site and a period of expected delivery.
constexpr const char* kPurchaseList =
    R"(SELECT OC.CODIGO_EMPRESA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,
       OC.DATA_EMISSAO, OC.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, OC.PREVISAO_ENTREGA,
       'A' SITUACAO, NULL NUMERO_NOTA_ENTRADA, NULL SERIE, NULL SITUACAO_NOTA, LE.DESCRICAO_LOCAL LOCAL_ENTREGA,
       NULL ID_CONFERENCIA_FISICA_OC
  FROM VORTA_MAT.ORDEM_COMPRA OC
 INNER JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR
 INNER JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = OC.SEQUENCIAL_LOCAL_ENTREGA
 WHERE OC.APROVADO = 'S' AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM
   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.CONFERENCIA_FISICA_OC C
                    WHERE C.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND C.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA)
   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'A'))
   AND :AGUARDANDO = 'S'
UNION ALL
--Recebimento Parcial
SELECT OC.CODIGO_EMPRESA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,
       OC.DATA_EMISSAO, OC.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, OC.PREVISAO_ENTREGA,
       'A', NULL, NULL, NULL, LE.DESCRICAO_LOCAL, NULL
  FROM VORTA_MAT.ORDEM_COMPRA OC
 INNER JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR
 INNER JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = OC.SEQUENCIAL_LOCAL_ENTREGA
 WHERE OC.APROVADO = 'S' AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM
   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.CONFERENCIA_FISICA_OC C
                    WHERE C.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND C.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
                      AND C.SITUACAO <> 'C')
   AND EXISTS (SELECT 1 FROM VORTA.DUAL WHERE EXISTS (
         SELECT 1 FROM VORTA_MAT.ORDEM_COMPRA O7
          INNER JOIN VORTA_MAT.CONFERENCIA_FISICA_OC C7
             ON C7.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA AND C7.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA
          WHERE O7.ANO_PROCESSO = OC.ANO_PROCESSO AND O7.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
            AND O7.DATA_BAIXA IS NULL
            AND EXISTS (SELECT 1 FROM VORTA_MAT.ITEM_COMPRA I
                         WHERE I.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA
                           AND I.QUANTIDADE_RECEBIDA < I.QUANTIDADE)
            AND EXISTS (SELECT 1 FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OE
                         WHERE OE.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA
                           AND OE.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA)))
   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'A'))
   AND :AGUARDANDO = 'S'
UNION ALL
SELECT OC.CODIGO_EMPRESA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,
       OC.DATA_EMISSAO, OC.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, OC.PREVISAO_ENTREGA,
       NVL(CFOC.SITUACAO, 'A'), CFOC.NUMERO_NOTA_ENTRADA, CFOC.SERIE, NE.SITUACAO, LE.DESCRICAO_LOCAL,
       CFOC.ID_CONFERENCIA_FISICA_OC
  FROM VORTA_MAT.ORDEM_COMPRA OC
 INNER JOIN VORTA_MAT.CONFERENCIA_FISICA_OC CFOC
    ON CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
 INNER JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR
 INNER JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = OC.SEQUENCIAL_LOCAL_ENTREGA
  LEFT JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = CFOC.SEQUENCIAL_NOTA_ENTRADA
 WHERE OC.APROVADO = 'S' AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM
   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ((:AGUARDANDO = 'S' AND CFOC.SITUACAO = 'A')
     OR (:CONFERENCIA_FISICA = 'S' AND CFOC.SITUACAO = 'F')
     OR (:CONCLUIDO = 'S' AND CFOC.SITUACAO = 'C'
         AND CFOC.USUARIO_FECHAMENTO IS NOT NULL AND CFOC.DATA_FECHAMENTO IS NOT NULL))
   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO IN ('A', 'C')))
 ORDER BY 1, 7, 2, 3, 13 DESC)";

// Arguments: scale, days in the period (ending on the demo's day).
void ConsolePurchaseList(benchmark::State& state) {
    const fs::path& file = plants.Get(static_cast<int>(state.range(0)));
    auto connection = vorta::db::OpenConnection("SQLITE", {{"PATH", file.string()}});
    auto statement = connection->prepare(kPurchaseList);
    const std::map<std::string, Variant> values{
        {"DATA_INICIO", Variant(TDateTime(kBaseDate.value - static_cast<double>(state.range(1) - 1)))},
        {"DATA_FIM", Variant(kBaseDate)},
        {"CODIGO_EMPRESA", Variant(1.0)},
        {"AGUARDANDO", Variant("S")},
        {"CONFERENCIA_FISICA", Variant("S")},
        {"CONCLUIDO", Variant("S")}};
    for (std::size_t i = 0; i < statement->parameterNames().size(); ++i)
        statement->bind(i, values.at(statement->parameterNames()[i]));
    long long rows = 0;
    for (auto _ : state) {
        statement->execute();
        rows = 0;
        while (statement->next())
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ConsolePurchaseList)->Args({1000, 1})->Args({1000, 30})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

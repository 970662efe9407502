#include "platform/db/sqlite/SqliteDriver.h"

#include "platform/core/TDateTime.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/LockWait.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

namespace vorta::db::sqlite {
namespace {

using core::Variant;
using Row = std::vector<Variant>;

// A fresh database file per test, removed with its WAL files afterwards.
class SqliteDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() /
                ("vorta-driver-" + std::to_string(getpid()) + "-" + name + ".db");
        Cleanup();
        db_ = Open();
    }
    void TearDown() override {
        db_.reset();
        Cleanup();
    }
    void Cleanup() {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_.string() + suffix);
    }

    std::unique_ptr<DriverConnection> Open(const std::string& timeoutMs = "2000") {
        return OpenConnection(
            "sqlite", {{"PATH", path_.string()}, {"USER NAME", "conferente"}, {"BUSY TIMEOUT", timeoutMs}});
    }

    static std::unique_ptr<DriverStatement> Run(DriverConnection& c, std::string_view sql,
                                                const Row& params = {}) {
        auto s = c.prepare(sql);
        for (std::size_t i = 0; i < params.size(); ++i)
            s->bind(i, params[i]);
        s->execute();
        return s;
    }
    void Run(std::string_view sql, const Row& params = {}) { Run(*db_, sql, params); }

    static std::vector<Row> Rows(DriverConnection& c, std::string_view sql, const Row& params = {}) {
        auto s = Run(c, sql, params);
        std::vector<Row> rows;
        while (s->next()) {
            Row row;
            for (std::size_t i = 0; i < s->columnCount(); ++i)
                row.push_back(s->value(i));
            rows.push_back(std::move(row));
        }
        return rows;
    }
    std::vector<Row> Rows(std::string_view sql, const Row& params = {}) { return Rows(*db_, sql, params); }
    Variant Scalar(std::string_view sql, const Row& params = {}) {
        const auto rows = Rows(sql, params);
        EXPECT_EQ(rows.size(), 1u) << sql;
        return rows.empty() ? Variant() : rows[0][0];
    }

    int ErrorCode(std::string_view sql, const Row& params = {}) {
        try {
            Run(sql, params);
        } catch (const DatabaseError& e) {
            return e.code();
        }
        return 0;
    }

    void CreateOrders() {
        Run("CREATE TABLE VORTA_MAT.ORDEM (ID NUMBER(6) NOT NULL, VALOR NUMBER(12,2), NOME VARCHAR2(30 BYTE),"
            " PREVISAO DATE DEFAULT SYSDATE, OBS CLOB, FOTO BLOB, CONSTRAINT ORDEM_PK PRIMARY KEY (ID))");
    }

    std::filesystem::path path_;
    std::unique_ptr<DriverConnection> db_;
};

TEST_F(SqliteDriverTest, ConnectionRunsInWalWithForeignKeysAndKnowsItsUser) {
    auto* conn = dynamic_cast<SqliteConnection*>(db_.get());
    ASSERT_NE(conn, nullptr);
    auto pragma = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(conn->handle(), sql, -1, &s, nullptr);
        sqlite3_step(s);
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return value;
    };
    EXPECT_EQ(pragma("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(pragma("PRAGMA foreign_keys"), "1");
    EXPECT_EQ(pragma("PRAGMA cache_size"), "-65536");

    auto s = Run(*db_, "select user \"USER\" from dual");
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->column(0).name, "USER");
    EXPECT_EQ(s->value(0).toString(), "CONFERENTE");
    EXPECT_FALSE(s->next());
}

// A connection killed between the first two tables of the driver's catalogue (a build killed at once) leaves
// a file that the next connection must open and complete, not refuse with ORA-00942.
TEST_F(SqliteDriverTest, AFileWhoseCatalogueWasCutShortIsCompletedOnOpening) {
    db_.reset();
    Cleanup();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE \"ORA$TEMPORARY_TABLES\" (NAME TEXT PRIMARY KEY, PRESERVE_ROWS "
                           "INTEGER NOT NULL, DDL TEXT NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    db_ = Open();
    Run("CREATE GLOBAL TEMPORARY TABLE VORTA.T (X NUMBER) ON COMMIT PRESERVE ROWS");
    Run("INSERT INTO VORTA.T (X) SELECT 1 FROM DUAL");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.T").toInt(), 1);
}

TEST_F(SqliteDriverTest, MissingPathIsRefused) {
    EXPECT_THROW(OpenConnection("SQLITE", {{"USER NAME", "x"}}), DatabaseError);
}

TEST_F(SqliteDriverTest, DeclaredTypesDriveFieldTypesAndValues) {
    CreateOrders();
    Run("insert into vorta_mat.ordem (id, valor, nome, previsao, obs, foto) values (:id, :valor, :nome, :d, "
        ":obs, :foto)",
        {Variant(7.0), Variant(10.5), Variant("Caixa"), Variant(core::TDateTime(45322.25)), Variant("longo"),
         Variant::Ansi(std::string("\x01\x02", 2))});
    auto s = Run(*db_, "select id, valor, nome, previsao, obs, o.foto from vorta_mat.ordem o");
    const std::vector<std::pair<const char*, FieldType>> expected = {
        {"ID", FieldType::Integer},        {"VALOR", FieldType::Float}, {"NOME", FieldType::String},
        {"PREVISAO", FieldType::DateTime}, {"OBS", FieldType::Memo},    {"FOTO", FieldType::Blob}};
    ASSERT_EQ(s->columnCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s->column(i).name, expected[i].first);
        EXPECT_EQ(s->column(i).type, expected[i].second) << expected[i].first;
    }
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->value(0).toInt(), 7);
    EXPECT_DOUBLE_EQ(s->value(1).toDouble(), 10.5);
    EXPECT_EQ(s->value(2).toString(), "Caixa");
    EXPECT_EQ(s->value(3).type(), core::VarType::Date);
    EXPECT_DOUBLE_EQ(s->value(3).toDateTime().value, 45322.25);
    EXPECT_FALSE(s->next());
}

// Expressions are typed as the server describes them, before any row: a NUMBER is a floating-point field.
TEST_F(SqliteDriverTest, ExpressionColumnsAreNamedByTheirTextAndTypedByTheStatement) {
    auto s = Run(*db_, "select sysdate, 5/2, 'a' || null, 1 + 1, nvl(null, 'x') from dual");
    const std::vector<std::pair<const char*, FieldType>> expected = {{"SYSDATE", FieldType::DateTime},
                                                                     {"5/2", FieldType::Float},
                                                                     {"'A'||NULL", FieldType::String},
                                                                     {"1+1", FieldType::Float},
                                                                     {"NVL(NULL,'X')", FieldType::String}};
    ASSERT_EQ(s->columnCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s->column(i).name, expected[i].first);
        EXPECT_EQ(s->column(i).type, expected[i].second) << expected[i].first;
    }
    ASSERT_TRUE(s->next());
    EXPECT_NEAR(s->value(0).toDateTime().value, core::Now().value, 1.0 / 24);
    EXPECT_DOUBLE_EQ(s->value(1).toDouble(), 2.5);
    EXPECT_EQ(s->value(2).toString(), "a");
    EXPECT_EQ(s->value(3).toInt(), 2);
}

TEST_F(SqliteDriverTest, DateArithmeticCountsDays) {
    CreateOrders();
    Run("insert into vorta_mat.ordem (id, previsao) values (1, :d)",
        {Variant(core::EncodeDate(2024, 1, 31))});
    const auto rows =
        Rows("select previsao + 1, previsao - date '2024-01-01', trunc(sysdate) - trunc(sysdate - 3) "
             "from vorta_mat.ordem");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0][0].toDouble(), core::EncodeDate(2024, 2, 1).value);
    EXPECT_DOUBLE_EQ(rows[0][1].toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(rows[0][2].toDouble(), 3.0);
    // The default SYSDATE of an inserted row is today.
    Run("insert into vorta_mat.ordem (id) values (2)");
    EXPECT_NEAR(Scalar("select previsao from vorta_mat.ordem where id = 2").toDateTime().value,
                core::Now().value, 1.0 / 24);
}

// One statement, run again with a value of another type: its column is as the value bound this time makes it.
TEST_F(SqliteDriverTest, ArithmeticOfABoundValueIsTypedByEachExecutionsValue) {
    auto s = db_->prepare("SELECT :X + 1 FROM DUAL");
    const auto typeWith = [&](const Variant& value) {
        s->bind(0, value);
        s->execute();
        EXPECT_TRUE(s->next());
        return s->value(0).type();
    };
    EXPECT_EQ(typeWith(Variant(core::EncodeDate(2024, 1, 31))), core::VarType::Date);
    EXPECT_EQ(typeWith(Variant(2.0)), core::VarType::Double);
    EXPECT_EQ(typeWith(Variant(core::EncodeDate(2024, 1, 31))), core::VarType::Date);
}

TEST_F(SqliteDriverTest, OracleDialectRunsEndToEnd) {
    Run("create table vorta.clausula_in (chave number(10) not null, numero number, caracter varchar2(4000))");
    for (int i = 1; i <= 3; ++i)
        Run("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :Chave , :Valor )",
            {Variant(1), Variant(i)});
    auto del =
        Run(*db_, "DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave AND NUMERO > :n", {Variant(1), Variant(1)});
    EXPECT_EQ(del->rowsAffected(), 2);
    Run("insert into vorta.clausula_in (chave, caracter) values (2, :c)", {Variant("")});
    EXPECT_EQ(Scalar("select count(*) from vorta.clausula_in where caracter is null and chave = 2").toInt(),
              1);
    const auto rows = Rows("select chave || '-' || numero x from vorta.clausula_in\n"
                           "union all\n--Recebimento Parcial\n"
                           "select 9 || null from dual order by 1");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].toString(), "1-1");
    EXPECT_EQ(rows[1][0].toString(), "2-");
    EXPECT_EQ(rows[2][0].toString(), "9");
}

TEST_F(SqliteDriverTest, LikeTellsCaseApartAsOracleDoes) {
    Run("create table cidade (nome varchar2(40))");
    for (const char* nome : {"Curitiba", "CURITIBA", "curitiba", "São Paulo"})
        Run("insert into cidade (nome) values (:n)", {Variant(nome)});
    EXPECT_EQ(Scalar("select count(*) from cidade where nome like 'Curi%'").toInt(), 1);
    EXPECT_EQ(Scalar("select count(*) from cidade where nome like :p", {Variant("%uri%")}).toInt(), 2);
    EXPECT_EQ(
        Scalar("select count(*) from cidade where upper(nome) like upper(:p)", {Variant("curi%")}).toInt(),
        3);
    EXPECT_EQ(Scalar("select count(*) from cidade where nome like 's_o%'").toInt(), 0);
}

TEST_F(SqliteDriverTest, NewSchemaIsKnownToEveryConnection) {
    Run("CREATE USER VORTA_NOVO IDENTIFIED EXTERNALLY");
    Run("CREATE USER VORTA_NOVO IDENTIFIED EXTERNALLY"); // schema scripts may run again
    Run("create table vorta_novo.t (a number)");
    Run("insert into vorta_novo.t values (1)");
    auto other = Open();
    EXPECT_EQ(Rows(*other, "select a from vorta_novo.t").size(), 1u);
}

TEST_F(SqliteDriverTest, RoutineResolverMapsDottedNames) {
    auto* conn = dynamic_cast<SqliteConnection*>(db_.get());
    sqlite3_create_function(
        conn->handle(), "EMPRESA_ATUAL", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_int(c, 7); }, nullptr, nullptr);
    const char* sql = "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual";
    EXPECT_EQ(ErrorCode(sql), 904); // not a stored function yet
    conn->setRoutineResolver([](const std::string& name) -> std::optional<std::string> {
        if (name == "VORTA.PKG_VORTA.GET_EMPRESA")
            return "EMPRESA_ATUAL";
        return std::nullopt;
    });
    EXPECT_EQ(Scalar(sql).toInt(), 7);
}

TEST_F(SqliteDriverTest, TranslatesEachTextOnce) {
    auto* conn = dynamic_cast<SqliteConnection*>(db_.get());
    const auto first = conn->translate("select 1 from dual");
    EXPECT_EQ(conn->translate("select 1 from dual"), first);
    EXPECT_NE(conn->translate("select 2 from dual"), first);
}

TEST_F(SqliteDriverTest, SequencesDrawAndRemember) {
    Run("CREATE SEQUENCE VORTA_PCP.SQ_LOTE START WITH 5 INCREMENT BY 2 NOCACHE");
    EXPECT_EQ(ErrorCode("select vorta_pcp.sq_lote.currval from dual"), 8002);
    EXPECT_EQ(Scalar("select vorta_pcp.sq_lote.nextval id from dual").toInt(), 5);
    EXPECT_EQ(Scalar("select vorta_pcp.sq_lote.nextval id from dual").toInt(), 7);
    EXPECT_EQ(Scalar("select vorta_pcp.sq_lote.currval id from dual").toInt(), 7);
    auto other = Open();
    EXPECT_EQ(Rows(*other, "select vorta_pcp.sq_lote.nextval from dual")[0][0].toInt(), 9);
    EXPECT_EQ(Scalar("select vorta_pcp.sq_lote.currval id from dual").toInt(), 7)
        << "CURRVAL is per connection";

    EXPECT_EQ(ErrorCode("CREATE SEQUENCE VORTA_PCP.SQ_LOTE"), 955);
    EXPECT_EQ(ErrorCode("select vorta_pcp.sq_nada.nextval from dual"), 2289);
    EXPECT_EQ(ErrorCode("select vorta_pcp.sq_nada.currval from dual"), 2289);
    Run("DROP SEQUENCE VORTA_PCP.SQ_LOTE");
    EXPECT_EQ(ErrorCode("DROP SEQUENCE VORTA_PCP.SQ_LOTE"), 2289);
    try {
        Run("select vorta_pcp.sq_lote.nextval from dual");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "ORA-02289: sequence does not exist");
    }
}

TEST_F(SqliteDriverTest, SequenceLimits) {
    Run("create sequence s maxvalue 2");
    Run("create sequence c minvalue 1 maxvalue 2 cycle");
    EXPECT_EQ(Scalar("select s.nextval + c.nextval from dual").toInt(), 2);
    EXPECT_EQ(Scalar("select s.nextval + c.nextval from dual").toInt(), 4);
    EXPECT_EQ(ErrorCode("select s.nextval from dual"), 8004);
    EXPECT_EQ(Scalar("select c.nextval from dual").toInt(), 1);
}

TEST_F(SqliteDriverTest, SequenceAtTheEndOfTheNumbersStopsInsteadOfRepeatingItsLastValue) {
    Run("create sequence up start with 9223372036854775805");
    Run("create sequence down increment by -1 start with -9223372036854775806");
    for (const char* sequence : {"up", "down"}) {
        const std::string draw = std::string("select ") + sequence + ".nextval from dual";
        const long long first = Scalar(draw).toInt64();
        EXPECT_EQ(Scalar(draw).toInt64(), first + (sequence[0] == 'u' ? 1 : -1));
        EXPECT_EQ(ErrorCode(draw), 8004) << sequence;
        EXPECT_EQ(ErrorCode(draw), 8004) << sequence;
    }
}

TEST_F(SqliteDriverTest, NextvalDrawsOneNumberPerRowHoweverOftenTheRowNamesIt) {
    CreateOrders();
    Run("create sequence sq");
    Run("insert into vorta_mat.ordem (id, valor) values (sq.nextval, sq.nextval)");
    Run("insert into vorta_mat.ordem (valor, id) values (sq.currval, sq.nextval)");
    EXPECT_EQ(Rows("select id, valor from vorta_mat.ordem order by id"),
              (std::vector<Row>{{Variant(1LL), Variant(1.0)}, {Variant(2LL), Variant(2.0)}}));
    const auto rows = Rows("select sq.nextval a, sq.currval b, sq.nextval c from vorta_mat.ordem");
    ASSERT_EQ(rows.size(), 2u);
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rows[r], (Row(3, Variant(static_cast<long long>(3 + r)))));
    EXPECT_EQ(Scalar("select sq.nextval from dual").toInt(), 5);
}

TEST_F(SqliteDriverTest, SequenceNumbersAreNotGivenBackLikeOracle) {
    CreateOrders();
    Run("create sequence sq");
    db_->startTransaction();
    Run("insert into vorta_mat.ordem (id) values (sq.nextval)");
    db_->rollback();
    EXPECT_EQ(Scalar("select count(*) from vorta_mat.ordem").toInt(), 0);
    EXPECT_EQ(Scalar("select sq.nextval from dual").toInt(), 2);
    // A statement that fails after drawing keeps the number drawn, in a transaction or not.
    EXPECT_EQ(ErrorCode("insert into vorta_mat.ordem (id, nome) values (sq.nextval, null), (null, 'x')"),
              1400);
    db_->startTransaction();
    EXPECT_EQ(ErrorCode("insert into vorta_mat.ordem (id, nome) values (sq.nextval, null), (null, 'x')"),
              1400);
    db_->commit();
    EXPECT_EQ(Scalar("select sq.nextval from dual").toInt(), 5);
}

TEST_F(SqliteDriverTest, TransactionsCommitAndRollBack) {
    CreateOrders();
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_THROW(db_->commit(), DatabaseError);
    EXPECT_THROW(db_->rollback(), DatabaseError);
    db_->startTransaction();
    EXPECT_TRUE(db_->inTransaction());
    EXPECT_THROW(db_->startTransaction(), DatabaseError);
    Run("insert into vorta_mat.ordem (id) values (1)");
    db_->rollback();
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(Scalar("select count(*) from vorta_mat.ordem").toInt(), 0);

    db_->startTransaction();
    Run("insert into vorta_mat.ordem (id) values (2)");
    Run("commit"); // a COMMIT sent as a statement ends the transaction as well
    EXPECT_FALSE(db_->inTransaction());
    EXPECT_EQ(Scalar("select count(*) from vorta_mat.ordem").toInt(), 1);
}

TEST_F(SqliteDriverTest, SavepointsMarkPointsOfTheOpenTransaction) {
    CreateOrders();
    Run("create sequence sq");
    db_->startTransaction();
    Run("insert into vorta_mat.ordem (id) values (1)");
    Run("savepoint antes");
    Run("insert into vorta_mat.ordem (id) values (sq.nextval + 10)");
    Run("rollback to savepoint antes");
    Run("insert into vorta_mat.ordem (id) values (2)");
    Run("rollback work to antes"); // the mark stays after a first return to it
    EXPECT_EQ(ErrorCode("rollback to nunca"), 1086);
    db_->commit();
    EXPECT_EQ(Scalar("select count(*) || '-' || max(id) from vorta_mat.ordem").toString(), "1-1");
    EXPECT_EQ(Scalar("select sq.nextval from dual").toInt(), 2); // the number drawn stays drawn
    // Outside a transaction each statement commits on its own: there is nothing to go back to.
    Run("savepoint fora");
    EXPECT_EQ(ErrorCode("rollback to fora"), 1086);
}

TEST_F(SqliteDriverTest, FailingStatementLeavesNothingHalfDone) {
    CreateOrders();
    for (int id : {1, 2, 3})
        Run("insert into vorta_mat.ordem (id, valor) values (:id, :id)", {Variant(id)});
    for (bool inTransaction : {false, true}) {
        if (inTransaction)
            db_->startTransaction();
        // Row 1 -> 3 collides with the existing 3 after rows were already changed.
        EXPECT_EQ(ErrorCode("update vorta_mat.ordem set id = id + 2"), 1);
        EXPECT_EQ(ErrorCode("update vorta_mat.ordem set valor = to_number(decode(id, 3, 'x', '1'))"), 1722);
        EXPECT_DOUBLE_EQ(Scalar("select sum(id) + sum(valor) from vorta_mat.ordem").toDouble(), 12.0);
        if (inTransaction) {
            Run("update vorta_mat.ordem set valor = 0 where id = 1"); // the transaction goes on
            db_->commit();
        }
    }
    EXPECT_DOUBLE_EQ(Scalar("select sum(valor) from vorta_mat.ordem").toDouble(), 5.0);
}

struct ErrorCase {
    const char* name;
    const char* sql;
    int code;
    bool atPrepare = false; // refused before any value is bound
};

class SqliteErrors : public SqliteDriverTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SqliteErrors, CarryOracleCodes) {
    Run("create table vorta.pai (id number(6) primary key, nome varchar2(10) not null,"
        " tipo char(1) constraint pai_tipo_ck check (tipo in ('A', 'B')))");
    Run("create table vorta.filho (id number(6), pai number(6) references vorta.pai (id))");
    Run("insert into vorta.pai (id, nome) values (1, 'um')");
    Run("insert into vorta.filho values (1, 1)");
    try {
        Run(GetParam().sql, {Variant("valor-do-parametro")});
        FAIL() << "ran";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), GetParam().code) << e.what();
        EXPECT_EQ(std::string(e.what()).substr(0, 4), "ORA-");
        EXPECT_NE(e.context().find(GetParam().sql), std::string::npos) << e.context();
        if (!GetParam().atPrepare) {
            EXPECT_NE(e.context().find("valor-do-parametro"), std::string::npos) << e.context();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Oracle, SqliteErrors,
    ::testing::Values(ErrorCase{"tableMissing", "select * from vorta.nada where 1 = :p", 942, true},
                      ErrorCase{"columnMissing", "select nada from vorta.pai where 1 = :p", 904, true},
                      ErrorCase{"functionMissing", "select vorta.pkg.nada(:p) from dual", 904, true},
                      ErrorCase{"duplicateKey", "insert into vorta.pai (id, nome) values (1, :p)", 1},
                      ErrorCase{"insertNull",
                                "insert into vorta.pai (id, nome) values (2, null || :p || null) -- ok\n"
                                "  , (3, '')",
                                1400},
                      ErrorCase{"updateToNull", "update vorta.pai set nome = '' where nome <> :p", 1407},
                      ErrorCase{"parentMissing", "insert into vorta.filho values (2, length(:p))", 2291},
                      ErrorCase{"childFound", "delete vorta.pai where nome <> :p", 2292},
                      ErrorCase{"checkViolated", "update vorta.pai set tipo = 'C' where nome <> :p", 2290},
                      ErrorCase{"syntax", "select from where :p", 933, true},
                      ErrorCase{"invalidNumber", "select to_number(:p) from dual", 1722}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteDriverTest, AnonymousBlocksGoToThePlsqlRunner) {
    // No package is installed here: the runner reports the unknown name in Oracle's words.
    try {
        Run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {Variant(1.0)});
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 6550);
        EXPECT_NE(std::string(e.what()).find("PLS-00201"), std::string::npos) << e.what();
    }
}

TEST_F(SqliteDriverTest, ReadersAreNotBlockedByAnOpenTransaction) {
    CreateOrders();
    Run("insert into vorta_mat.ordem (id) values (1)");
    auto writer = Open();
    auto reader = Open("100");
    writer->startTransaction();
    Run(*writer, "insert into vorta_mat.ordem (id) values (2)");
    // The reader sees the committed state, without waiting and without "database is locked".
    EXPECT_EQ(Rows(*reader, "select count(*) from vorta_mat.ordem")[0][0].toInt(), 1);
    // A second writer waits for the busy timeout, telling the layer's lock-wait hook once as it starts
    // waiting, and then fails with Oracle's busy error.
    int waits = 0;
    const LockWaitHook previous = SetLockWaitHook([&waits] { ++waits; });
    try {
        reader->startTransaction();
        ADD_FAILURE() << "the second writer did not wait";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 54) << e.what();
    }
    SetLockWaitHook(previous);
    EXPECT_EQ(waits, 1);
    writer->commit();
    EXPECT_EQ(Rows(*reader, "select count(*) from vorta_mat.ordem")[0][0].toInt(), 2);
}

TEST_F(SqliteDriverTest, ConcurrentJobsOnTheirOwnConnectionsDrawDistinctNumbers) {
    CreateOrders();
    Run("create sequence vorta_pcp.sq_caixa");
    constexpr int kPerJob = 40;
    auto job = [&] {
        auto conn = Open("10000");
        for (int i = 0; i < kPerJob; ++i) {
            conn->startTransaction();
            auto id = Rows(*conn, "select vorta_pcp.sq_caixa.nextval from dual")[0][0];
            Run(*conn, "insert into vorta_mat.ordem (id) values (:id)", {id});
            conn->commit();
            Run(*conn, "update vorta_mat.ordem set valor = 1 where id = :id", {id}); // autocommit
        }
    };
    std::vector<std::string> failures;
    std::mutex mutex;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&] {
            try {
                job();
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex);
                failures.push_back(e.what());
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(Scalar("select count(distinct id) from vorta_mat.ordem where valor = 1").toInt(), 3 * kPerJob);
}

// Statements of a text run before reuse its prepared statement; what they read must not tell.
TEST_F(SqliteDriverTest, AStatementOfATextRunBeforeReadsAfreshAndSeesSchemaChanges) {
    Run("create table vorta_mat.lote (id number(6))");
    Run("insert into vorta_mat.lote values (1)");
    Run("insert into vorta_mat.lote values (2)");
    const std::string_view text = "select * from vorta_mat.lote order by id";

    Run(*db_, text)->next(); // left after the first row
    EXPECT_EQ(Rows(text).size(), 2u);

    auto first = Run(*db_, text);
    auto second = Run(*db_, text);
    ASSERT_TRUE(first->next());
    ASSERT_TRUE(second->next());
    ASSERT_TRUE(second->next());
    EXPECT_EQ(first->value(0).toInt(), 1);
    EXPECT_EQ(second->value(0).toInt(), 2);
    first.reset();
    second.reset();

    auto other = Open();
    Run(*other, "drop table vorta_mat.lote");
    Run(*other, "create table vorta_mat.lote (id number(6), nome varchar2(10), previsao date)");
    Run(*other, "insert into vorta_mat.lote values (3, 'caixa', 45000)");
    auto s = Run(*db_, text);
    ASSERT_EQ(s->columnCount(), 3u) << "the columns of the table as it is now";
    EXPECT_EQ(s->column(1).name, "NOME");
    EXPECT_EQ(s->column(2).type, FieldType::DateTime);
    ASSERT_TRUE(s->next());
    EXPECT_EQ(s->value(1).toString(), "caixa");

    // An expression column is typed by each execution's first value.
    EXPECT_EQ(Run(*db_, "select :v from dual", {Variant(7)})->column(0).type, FieldType::Integer);
    auto text_value = Run(*db_, "select :v from dual", {Variant("sete")});
    EXPECT_EQ(text_value->column(0).type, FieldType::String);
    ASSERT_TRUE(text_value->next());
    EXPECT_EQ(text_value->value(0).toString(), "sete");
}

} // namespace
} // namespace vorta::db::sqlite

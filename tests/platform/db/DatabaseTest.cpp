#include "DbFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/StoredProc.h"

#include <atomic>
#include <gmock/gmock.h>
#include <thread>

namespace vorta::db::testing {
namespace {

using ::testing::ElementsAre;

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DatabaseError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(DbTest, AliasesMatchWithoutRegardToCase) {
    EXPECT_EQ(Session::Default().FindDatabase("data_base"), db_.get());
    EXPECT_EQ(Session::Default().FindDatabase("DATA_BASE"), db_.get());
    EXPECT_EQ(messageOf([] { Database other("data_BASE", "SQLITE"); }), "Duplicate database name: data_BASE");
    EXPECT_EQ(messageOf([] {
                  Query query("Outra_Base");
                  query.SQL().SetText("select 1 from dual");
                  query.Open();
              }),
              "Unknown database: Outra_Base");

    Query query("data_base");
    query.SQL().SetText("select 1 X from dual");
    query.Open();
    EXPECT_TRUE(db_->Connected()) << "a query on a closed database opens it";
    EXPECT_EQ(query.FieldByName("x").AsInteger(), 1);
    db_->Close();
    EXPECT_FALSE(query.Active()) << "closing the database closes its datasets";
}

TEST_F(DbTest, AfterConnectRunsOnlyWhenTheDatabaseOpensByItself) {
    Database host("Host_Base", "SQLITE");
    host.Params().Add("PATH=" + path_);
    host.Open();
    Exec("CREATE TABLE LOG (TEXTO VARCHAR2(20))"); // Data_Base opens by itself here, without a handler yet
    db_->Close();

    int runs = 0;
    db_->AfterConnect = [&](Database& database) {
        ++runs;
        EXPECT_TRUE(database.Connected());
        Exec("insert into LOG values ('conectou')"); // the handler may use its own alias
    };
    db_->SetHandle(host.Handle());
    EXPECT_TRUE(db_->Connected());
    // The host's parameter rows replace the list between an unbind and a rebind, as DBSync does.
    db_->SetHandle(nullptr);
    db_->Params().SetText("USER NAME=abc\r\nLANGUAGE=2\r\n");
    db_->SetHandle(host.Handle());
    EXPECT_EQ(db_->Params().Count(), 2u);
    EXPECT_EQ(db_->Params().Value("language"), "2");
    EXPECT_EQ(Value("select count(*) from LOG"), "0");
    EXPECT_EQ(runs, 0);

    db_->SetHandle(nullptr);
    db_->Params().SetText("PATH=" + path_);
    EXPECT_FALSE(db_->Connected());
    EXPECT_TRUE(host.Connected()) << "unbinding leaves the host's connection open";
    EXPECT_EQ(Value("select count(*) from LOG"), "1");
    EXPECT_EQ(runs, 1);
}

TEST_F(DbTest, AFailingAfterConnectLeavesTheConnectionOpen) {
    db_->AfterConnect = [](Database&) {
        throw DatabaseError("ORA-01924: role 'VORTA_USER' not granted", 1924);
    };
    EXPECT_THROW(db_->Open(), DatabaseError);
    EXPECT_TRUE(db_->Connected());
}

TEST_F(DbTest, ABoundHandleSharesTheHostsConnectionAndTransaction) {
    Database host("Host_Base", "SQLITE");
    host.Params().Add("PATH=" + (dir_ / "host.db").string());
    host.Open();
    db_->SetHandle(host.Handle());
    EXPECT_EQ(db_->Handle(), host.Handle());

    host.StartTransaction();
    EXPECT_TRUE(db_->InTransaction());
    Exec("CREATE TABLE T (N NUMBER(9))");
    Exec("insert into T values (1)");
    host.Rollback();
    EXPECT_FALSE(db_->InTransaction());

    host.Close();
    EXPECT_TRUE(db_->Connected()) << "the module keeps the connection it is bound to alive";
    EXPECT_NO_THROW(Rows("select 1 from dual"));
}

TEST_F(DbTest, ADatabaseOpenedLikeABoundOneHasAConnectionAndATransactionOfItsOwn) {
    Database host("Host_Base", "SQLITE");
    host.Params().Add("PATH=" + path_);
    host.Open();
    db_->SetHandle(host.Handle());
    Exec("CREATE TABLE T (N NUMBER(9))");

    Database worker("Job_Base", "");
    int runs = 0;
    worker.AfterConnect = [&](Database&) { ++runs; };
    worker.OpenLike(*db_);
    EXPECT_NE(worker.Handle(), db_->Handle());
    EXPECT_EQ(runs, 1);

    Query count("Job_Base");
    count.SQL().SetText("select count(*) N from T");
    host.StartTransaction();
    Exec("insert into T values (1)");
    EXPECT_FALSE(worker.InTransaction());
    count.Open();
    EXPECT_EQ(count.FieldByName("N").AsInteger(), 0) << "the host's open transaction is not the worker's";
    host.Commit();
    count.Close();
    count.Open();
    EXPECT_EQ(count.FieldByName("N").AsInteger(), 1);
}

TEST_F(DbTest, AHandleOfAnotherSessionIsRefused) {
    Session other("Other");
    Database foreign("Data_Base", "SQLITE", other);
    foreign.Params().Add("PATH=" + path_);
    foreign.Open();
    EXPECT_EQ(messageOf([&] { db_->SetHandle(foreign.Handle()); }),
              "Database handle owned by a different session");
    EXPECT_FALSE(db_->Connected());

    auto* stale = foreign.Handle();
    foreign.Close();
    EXPECT_EQ(messageOf([&] { db_->SetHandle(stale); }), "Invalid database handle");
}

TEST_F(DbTest, ThreadsSharingAnAliasTakeTurnsOnItsConnection) {
    Exec("CREATE TABLE T (N NUMBER(9))");
    std::atomic<int> failures{0};
    auto work = [&](int base) {
        try {
            for (int i = 0; i < 50; ++i) {
                Query insert("data_base");
                insert.SQL().SetText("insert into T values (:N)");
                insert.ParamByName("N").SetAsInteger(base + i);
                insert.ExecSQL();
                Query count("DATA_BASE");
                count.SQL().SetText("select count(*) C from T");
                count.Open();
            }
        } catch (const std::exception&) {
            ++failures;
        }
    };
    std::thread first(work, 0), second(work, 1000);
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Value("select count(*) from T"), "100");
}

TEST_F(DbTest, TheTraceSeesTheTextAsSentItsParametersAndTheConnection) {
    db_->Open();
    std::vector<std::string> texts;
    ParamValues params;
    DatabaseHandle connection = nullptr;
    {
        ScopedStatementTrace trace([&](const TracedStatement& s) {
            texts.push_back(s.text);
            params = s.params;
            connection = s.connection;
        });
        Query query("DATA_BASE");
        query.SQL().Add("SELECT /*PRG# 0000*/ :a A,");
        query.SQL().Add("  :b B, :a C FROM DUAL");
        query.ParamByName("A").SetAsFloat(1.5);
        query.ParamByName("B").SetAsString("x");
        query.Open();
    }
    Rows("select 1 from dual");
    EXPECT_THAT(texts, ElementsAre("SELECT /*PRG# 0000*/ :a A,\n  :b B, :a C FROM DUAL"));
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].first, "A");
    EXPECT_TRUE(params[0].second == core::Variant(1.5));
    EXPECT_EQ(params[1].first, "B");
    EXPECT_TRUE(params[1].second == core::Variant("x"));
    EXPECT_EQ(connection, db_->Handle());
}

TEST_F(DbTest, APasswordInAStatementNeverReachesTheTraceNorTheErrorContext) {
    std::vector<std::string> texts;
    ScopedStatementTrace trace([&](const TracedStatement& s) { texts.push_back(s.text); });
    std::string context;
    try {
        Exec("SET ROLE VORTA_USER IDENTIFIED BY segredo");
    } catch (const DatabaseError& e) {
        context = e.context();
    }
    EXPECT_THAT(texts, ElementsAre("SET ROLE VORTA_USER IDENTIFIED BY ***"));
    EXPECT_THAT(context, ::testing::Not(::testing::HasSubstr("segredo")));
}

TEST_F(DbTest, StoredProcSendsANamedCallBlock) {
    StoredProc proc("Data_Base", "VORTA_MAT.GERA_CONFERENCIA_FISICA_OC");
    proc.Params().CreateParam(FieldType::Float, "P_ANO_ORDEM_COMPRA");
    proc.Params().CreateParam(FieldType::Float, "P_NUMERO_ORDEM_COMPRA");
    proc.ParamByName("p_ano_ordem_compra").SetAsFloat(2024);
    EXPECT_THROW(proc.ParamByName("P_OUTRO"), DatabaseError);
    EXPECT_THROW(proc.Params().CreateParam(FieldType::Float, "p_ano_ordem_compra"), DatabaseError);

    std::vector<std::string> sent;
    ScopedStatementTrace trace([&](const TracedStatement& s) { sent.push_back(s.text); });
    EXPECT_EQ(messageOf([&] { proc.ExecProc(); }), "No value for parameter 'P_NUMERO_ORDEM_COMPRA'");
    EXPECT_TRUE(sent.empty());

    proc.ParamByName("P_NUMERO_ORDEM_COMPRA").SetAsFloat(15);
    EXPECT_EQ(proc.CallText(),
              "BEGIN VORTA_MAT.GERA_CONFERENCIA_FISICA_OC(P_ANO_ORDEM_COMPRA => :P_ANO_ORDEM_COMPRA, "
              "P_NUMERO_ORDEM_COMPRA => :P_NUMERO_ORDEM_COMPRA); END;");
    try {
        proc.ExecProc();
    } catch (const DatabaseError&) {
        // The procedure may not exist in an empty database; what matters here is what was sent.
    }
    EXPECT_THAT(sent, ElementsAre(proc.CallText()));

    StoredProc bare("Data_Base", "VORTA.SET_NLS_PARAMETERS");
    EXPECT_EQ(bare.CallText(), "BEGIN VORTA.SET_NLS_PARAMETERS; END;");
}

} // namespace
} // namespace vorta::db::testing

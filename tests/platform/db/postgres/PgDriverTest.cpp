// The server engine through the access layer: Oracle-dialect statements on a database of the test's own.

#include "PgLayerTest.h"
#include "platform/core/Files.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/postgres/PgTranslator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace vorta::testing {
namespace {

using core::Variant;
using db::postgres::PgFolded;
using ::testing::HasSubstr;
using ::testing::Not;

// SetUp opens PG_TESTE before each test; OUTRA and NOVA, opened inside tests, act as further
// sessions whose view is compared with it.
class PgDriverTest : public PgLayerTest {
protected:
    void SetUp() override { Open("PG_TESTE"); }

    // A schema of the suite's kind, with a table of each sort of column.
    void CreateItems() {
        // Creates user VORTA_T, a parent table GRUPO holding the single row 1, and ITEM whose
        // GRUPO column defaults to 1 and refers to GRUPO, so items inserted without GRUPO satisfy
        // the foreign key.
        for (const char* sql : {
                 "CREATE USER VORTA_T IDENTIFIED BY x",
                 "CREATE TABLE VORTA_T.GRUPO (CODIGO NUMBER(6) NOT NULL, CONSTRAINT GRUPO_PK PRIMARY KEY "
                 "(CODIGO))",
                 "CREATE TABLE VORTA_T.ITEM (CODIGO NUMBER(6) NOT NULL, PRECO NUMBER(10,2), NOME VARCHAR2(20 "
                 "BYTE),"
                 " DATA DATE, OBS CLOB, GRUPO NUMBER(6) DEFAULT 1,"
                 " CONSTRAINT ITEM_PK PRIMARY KEY (CODIGO) ENABLE,"
                 " CONSTRAINT ITEM_GRUPO_FK FOREIGN KEY (GRUPO) REFERENCES VORTA_T.GRUPO (CODIGO))",
                 "INSERT INTO VORTA_T.GRUPO (CODIGO) VALUES (1)",
             })
            Execute(sql);
    }
};

TEST_F(PgDriverTest, ValuesGoInBoundAndComeBackTypedUnderOracleNames) {
    CreateItems();
    const core::TDateTime data = core::EncodeDateTime({2024, 12, 15}, {10, 20, 30});
    // The text holds a quote, a statement separator and a comment marker; reading it back
    // unchanged shows the values travel as bound parameters and are not spliced into the
    // statement.
    const std::string hostile = "x'); DROP TABLE VORTA_T.ITEM; --";
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, PRECO, NOME, DATA, OBS) VALUES (:codigo, :preco, :nome, "
            ":data, :obs)",
            {{"codigo", Variant(7)},
             {"preco", Variant(12.5)},
             {"nome", Variant("Caixa d'água")},
             {"data", Variant(data)},
             {"obs", Variant(hostile)}});

    db::Query query("PG_TESTE");
    query.SQL().SetText(
        "select codigo, preco, nome, data, obs, nome \"Texto\", codigo + 1 from vorta_t.item");
    query.Open();
    ASSERT_FALSE(query.Eof());
    // Names come back in upper case, except the quoted alias "Texto"; the unaliased expression is
    // named by its text without spaces, and its type is Float although CODIGO itself comes back
    // Integer.
    const std::vector<std::pair<std::string, db::FieldType>> expected = {
        {"CODIGO", db::FieldType::Integer}, {"PRECO", db::FieldType::Float}, {"NOME", db::FieldType::String},
        {"DATA", db::FieldType::DateTime},  {"OBS", db::FieldType::String},  {"Texto", db::FieldType::String},
        {"CODIGO+1", db::FieldType::Float}};
    ASSERT_EQ(query.FieldCount(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        EXPECT_EQ(query.Fields(c).FieldName(), expected[c].first);
        EXPECT_EQ(query.Fields(c).DataType(), expected[c].second) << expected[c].first;
    }
    EXPECT_EQ(query.Fields(0).Value().toInt(), 7);
    EXPECT_EQ(query.Fields(1).Value().toDouble(), 12.5);
    EXPECT_EQ(query.Fields(2).Value().toString(), "Caixa d'água");
    EXPECT_EQ(query.Fields(3).Value().toDateTime(), data);
    EXPECT_EQ(query.Fields(4).Value().toString(), hostile);
    EXPECT_EQ(query.Fields(6).Value().toInt(), 8);
}

TEST_F(PgDriverTest, EmptyTextIsNullAndConcatenationTakesNullAsEmpty) {
    CreateItems();
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (1, '')");
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (2, :nome)", {{"nome", Variant("")}});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM WHERE NOME IS NULL").toInt(), 2);
    // NULL in a concatenation counts as empty, but a result that is empty text is itself NULL, as
    // with the rows inserted with '' above.
    EXPECT_EQ(Scalar("SELECT 'a' || NULL || 'b' FROM DUAL").toString(), "ab");
    EXPECT_TRUE(Scalar("SELECT NULL || '' FROM DUAL").isNull());
    // || binds like + and -, left to right: (1 + 2) || 'a'; and below *: 'a' || (2 * 3).
    EXPECT_EQ(Scalar("SELECT 1 + 2 || 'a' FROM DUAL").toString(), "3a");
    EXPECT_EQ(Scalar("SELECT 'a' || 2 * 3 FROM DUAL").toString(), "a6");
}

TEST_F(PgDriverTest, DivisionIsExactAndDatesCountInDays) {
    EXPECT_EQ(Scalar("SELECT 5/2 FROM DUAL").toDouble(), 2.5);
    // Adding 1.5 adds a day and a half: 15 December 00:00 becomes 16 December 12:00; subtracting
    // two dates gives days, 17 from 15 December to 1 January.
    EXPECT_EQ(Scalar("SELECT DATE '2024-12-15' + 1.5 FROM DUAL").toDateTime(),
              core::EncodeDateTime({2024, 12, 16}, {12, 0, 0}));
    EXPECT_EQ(Scalar("SELECT DATE '2024-12-16' - 1 FROM DUAL").toDateTime(), core::EncodeDate(2024, 12, 15));
    EXPECT_EQ(Scalar("SELECT DATE '2025-01-01' - DATE '2024-12-15' FROM DUAL").toDouble(), 17);
    EXPECT_EQ(Scalar("SELECT SYSDATE - SYSDATE FROM DUAL").toDouble(), 0);
    // A date that does not exist in the calendar is refused.
    EXPECT_EQ(Failure("SELECT DATE '2024-02-30' FROM DUAL").code(), 1861);
}

TEST_F(PgDriverTest, OracleStatementsRunAsOracleRunsThem) {
    CreateItems();
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (1, 'A')");
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (2, 'A')");
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (3, 'B')");
    // UNIQUE acts as DISTINCT: names A, A, B give 2.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM (SELECT UNIQUE NOME FROM VORTA_T.ITEM)").toInt(), 2);
    // MINUS removes codes 1 and 2 from 1, 2, 3, leaving the single value 3.
    EXPECT_EQ(Scalar("SELECT CODIGO FROM VORTA_T.ITEM MINUS SELECT CODIGO FROM VORTA_T.ITEM WHERE CODIGO < 3")
                  .toInt(),
              3);
    // A subquery in FROM needs no alias; three items, each with the default GRUPO 1, joined to
    // GRUPO's one row give 3.
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM I, (SELECT CODIGO FROM VORTA_T.GRUPO) WHERE I.GRUPO = 1")
            .toInt(),
        3);
    EXPECT_EQ(Scalar("SELECT NOME FROM VORTA_T.ITEM WHERE CODIGO = 1 FOR UPDATE OF NOME NOWAIT").toString(),
              "A");
    EXPECT_EQ(Scalar("SELECT 1 FROM DUAL D WHERE EXISTS (SELECT 1 FROM DUAL)").toInt(), 1);
    // DELETE without FROM and the != operator; only code 2 remains.
    Execute("DELETE VORTA_T.ITEM WHERE CODIGO != 2");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM").toInt(), 1);
}

// Statements rewritten into several steps: every step takes the statement's values, and MERGE counts the rows
// of all of them.
TEST_F(PgDriverTest, RewrittenStatementsTakeTheirValuesAndCountEveryRow) {
    CreateItems();
    for (int codigo : {1, 2, 3})
        Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (:C, 'A')", {{"C", codigo}});
    db::Query merge("PG_TESTE");
    // The source is the three items plus :NOVO = 7; codes 1, 2, 3 match and the update's condition
    // code > :DESDE = 1 keeps 2 and 3, while 7 matches nothing and is inserted, so RowsAffected is
    // 2 + 1 = 3 and :NOME reaches both branches.
    merge.SQL().SetText(
        "MERGE INTO VORTA_T.ITEM I USING (SELECT CODIGO FROM VORTA_T.ITEM UNION ALL SELECT :NOVO FROM DUAL) "
        "S "
        "ON (I.CODIGO = S.CODIGO) WHEN MATCHED THEN UPDATE SET NOME = :NOME WHERE I.CODIGO > :DESDE "
        "WHEN NOT MATCHED THEN INSERT (CODIGO, NOME) VALUES (S.CODIGO, :NOME)");
    merge.ParamByName("NOVO").SetValue(7);
    merge.ParamByName("NOME").SetValue("M");
    merge.ParamByName("DESDE").SetValue(1);
    merge.ExecSQL();
    EXPECT_EQ(merge.RowsAffected(), 3);
    EXPECT_EQ(Scalar("SELECT LISTAGG(CODIGO || NOME, ',') WITHIN GROUP (ORDER BY CODIGO) FROM VORTA_T.ITEM")
                  .toString(),
              "1A,2M,3M,7M");

    // A value that only some steps take, NULL (of no type of its own) included.
    Execute("MERGE INTO VORTA_T.ITEM I USING DUAL ON (I.CODIGO = 8) WHEN MATCHED THEN UPDATE SET NOME = 'X' "
            "WHEN NOT MATCHED THEN INSERT (CODIGO, OBS) VALUES (8, :OBS)",
            {{"OBS", core::Variant::Null()}});
    // Code 8 does not exist, so the insert branch ran and stored the NULL.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM WHERE CODIGO = 8 AND OBS IS NULL").toInt(), 1);

    db::Query update("PG_TESTE");
    // ROWNUM <= 2 limits the update to two of the three rows named M (2, 3 and 7), so both the
    // count and the rows priced 2.5 are 2.
    update.SQL().SetText("UPDATE VORTA_T.ITEM SET PRECO = :P WHERE ROWNUM <= :N AND NOME = 'M'");
    update.ParamByName("P").SetValue(2.5);
    update.ParamByName("N").SetValue(2);
    update.ExecSQL();
    EXPECT_EQ(update.RowsAffected(), 2);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM WHERE PRECO = 2.5").toInt(), 2);
}

TEST_F(PgDriverTest, SequencesDrawOnceARowAndFailWithTheirOwnCodes) {
    // An object named without its owner belongs to the user's own schema.
    Execute("CREATE USER CONFERENTE IDENTIFIED BY x");
    // Starting at 5 with MAXVALUE 7 and NOCACHE leaves exactly the values 5, 6 and 7 to draw.
    Execute("CREATE SEQUENCE SQ_TESTE START WITH 5 MAXVALUE 7 NOCACHE");
    db::Query query("PG_TESTE");
    query.SQL().SetText("SELECT SQ_TESTE.CURRVAL, SQ_TESTE.NEXTVAL, SQ_TESTE.NEXTVAL FROM DUAL");
    query.Open();
    // NEXTVAL is drawn once for the row and CURRVAL in the same row already sees it, so all three
    // columns are 5.
    EXPECT_EQ(query.Fields(0).Value().toInt(), 5);
    EXPECT_EQ(query.Fields(1).Value().toInt(), 5);
    EXPECT_EQ(query.Fields(2).Value().toInt(), 5);
    EXPECT_EQ(Scalar("SELECT SQ_TESTE.NEXTVAL FROM DUAL").toInt(), 6);
    EXPECT_EQ(Scalar("SELECT SQ_TESTE.CURRVAL FROM DUAL").toInt(), 6);
    // Draws 7, the last value, so the next NEXTVAL goes past MAXVALUE.
    Scalar("SELECT SQ_TESTE.NEXTVAL FROM DUAL");

    const db::DatabaseError exhausted = Failure("SELECT SQ_TESTE.NEXTVAL FROM DUAL");
    EXPECT_EQ(exhausted.code(), 8004);
    EXPECT_STREQ(exhausted.what(),
                 "ORA-08004: sequence SQ_TESTE.NEXTVAL exceeds MAXVALUE and cannot be instantiated");
    EXPECT_EQ(Failure("SELECT SQ_NENHUMA.NEXTVAL FROM DUAL").code(), 2289);
    Open("OUTRA");
    // OUTRA is a new session that has drawn nothing, so CURRVAL has no value there.
    EXPECT_EQ(Failure("SELECT SQ_TESTE.CURRVAL FROM DUAL", "OUTRA").code(), 8002);
    EXPECT_EQ(Failure("CREATE SEQUENCE SQ_ZERO INCREMENT BY 0").code(), 4002);
}

// One row of the error table: name labels the test instance, sql must fail, and code and text are
// what the raised error must carry.
struct ErrorCase {
    const char* name;
    const char* sql;
    int code;
    const char* text;
};

// gtest calls PrintTo to show a parameter, so failures print the case's name instead of its raw
// bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class PgErrors : public PgDriverTest, public ::testing::WithParamInterface<ErrorCase> {};

// Row 1 'A' with GRUPO 1 is in place first, so the duplicate key, the child-record delete and the
// updates each have a row to act on; the failing statement's text must also appear in the error's
// context.
TEST_P(PgErrors, CarryTheOracleCodeAndText) {
    CreateItems();
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (1, 'A')");
    const db::DatabaseError error = Failure(GetParam().sql);
    EXPECT_EQ(error.code(), GetParam().code);
    EXPECT_STREQ(error.what(), GetParam().text);
    EXPECT_THAT(error.context(), HasSubstr(GetParam().sql));
}

// The last argument names each instance after ErrorCase::name, e.g.
// Server/PgErrors.CarryTheOracleCodeAndText/DuplicateKey.
INSTANTIATE_TEST_SUITE_P(
    Server, PgErrors,
    ::testing::Values(
        ErrorCase{"DuplicateKey", "INSERT INTO VORTA_T.ITEM (CODIGO) VALUES (1)", 1,
                  "ORA-00001: unique constraint (VORTA_T.ITEM_PK) violated"},
        ErrorCase{"NullInserted", "INSERT INTO VORTA_T.ITEM (NOME) VALUES ('X')", 1400,
                  "ORA-01400: cannot insert NULL into (\"VORTA_T\".\"ITEM\".\"CODIGO\")"},
        ErrorCase{"NullUpdated", "UPDATE VORTA_T.ITEM SET CODIGO = NULL", 1407,
                  "ORA-01407: cannot update (\"VORTA_T\".\"ITEM\".\"CODIGO\") to NULL"},
        ErrorCase{"ParentMissing", "INSERT INTO VORTA_T.ITEM (CODIGO, GRUPO) VALUES (2, 9)", 2291,
                  "ORA-02291: integrity constraint (VORTA_T.ITEM_GRUPO_FK) violated - parent key not found"},
        ErrorCase{"ChildFound", "DELETE VORTA_T.GRUPO", 2292,
                  "ORA-02292: integrity constraint (VORTA_T.ITEM_GRUPO_FK) violated - child record found"},
        ErrorCase{"NoTable", "SELECT * FROM VORTA_T.NENHUMA", 942, "ORA-00942: table or view does not exist"},
        ErrorCase{"NoColumn", "SELECT NENHUMA FROM VORTA_T.ITEM", 904,
                  "ORA-00904: \"NENHUMA\": invalid identifier"},
        ErrorCase{"NoFunction", "SELECT NENHUMA(1) FROM DUAL", 904,
                  "ORA-00904: \"NENHUMA\": invalid identifier"},
        ErrorCase{"ZeroDivisor", "SELECT 1 / 0 FROM DUAL", 1476, "ORA-01476: divisor is equal to zero"},
        ErrorCase{"TextIsNoNumber", "UPDATE VORTA_T.ITEM SET PRECO = 'abc'", 1722,
                  "ORA-01722: invalid number"},
        ErrorCase{"TooLong", "UPDATE VORTA_T.ITEM SET NOME = RPAD('x', 30, 'x')", 12899,
                  "ORA-12899: value too large for column"},
        ErrorCase{"Ambiguous", "SELECT CODIGO FROM VORTA_T.ITEM, VORTA_T.GRUPO", 918,
                  "ORA-00918: column ambiguously defined"},
        ErrorCase{"TwoRowsForOne",
                  "SELECT (SELECT CODIGO FROM VORTA_T.GRUPO UNION SELECT 2 FROM DUAL) FROM DUAL", 1427,
                  "ORA-01427: single-row subquery returns more than one row"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PgDriverTest, AFailedStatementUndoesOnlyItselfAndTheTransactionGoesOn) {
    CreateItems();
    db::Database& database = *databases_.front();
    Open("OUTRA");
    database.StartTransaction();
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO) VALUES (1)");
    // A statement of several rows that fails on the second leaves none of them.
    EXPECT_EQ(
        Failure("INSERT INTO VORTA_T.ITEM (CODIGO) SELECT 2 FROM DUAL UNION ALL SELECT 1 FROM DUAL").code(),
        1);
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO) VALUES (3)");
    // OUTRA sees nothing of PG_TESTE's open transaction; after the commit it sees 1 and 3, summing
    // 4, since the failed two-row insert kept neither its 2 nor its duplicate 1, and the insert of
    // 3 after the failure stayed in the transaction.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM", {}, "OUTRA").toInt(), 0);
    database.Commit();
    EXPECT_EQ(Scalar("SELECT SUM(CODIGO) FROM VORTA_T.ITEM", {}, "OUTRA").toInt(), 4);

    database.StartTransaction();
    Execute("DELETE VORTA_T.ITEM WHERE CODIGO = 1");
    Execute("SAVEPOINT ANTES");
    Execute("DELETE VORTA_T.ITEM");
    // After deleting 1 and then everything, rolling back to ANTES brings back only code 3; the
    // failed rollback to an unknown savepoint leaves the transaction going, and the full rollback
    // restores both rows and ends it.
    Execute("ROLLBACK TO SAVEPOINT ANTES");
    EXPECT_EQ(Failure("ROLLBACK TO NENHUM").code(), 1086);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM").toInt(), 1);
    database.Rollback();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.ITEM").toInt(), 2);
    EXPECT_FALSE(database.InTransaction());
}

// A text value used once as a column's VARCHAR2 and once as text (the check screen's close), in and out of a
// transaction.
TEST_F(PgDriverTest, ATextValueUsedAsTwoTypesIsText) {
    CreateItems();
    Execute("INSERT INTO VORTA_T.ITEM (CODIGO, NOME) VALUES (1, 'A')");
    // :s is the column's new value, compared with a literal inside CASE and compared with NOME; :c
    // comes as text "1" here and as the number 1 below, and both must match CODIGO.
    const std::string update = "UPDATE VORTA_T.ITEM SET NOME = :s, OBS = CASE WHEN :s = 'F' THEN 'x' END"
                               " WHERE CODIGO = :c AND NOME <> :s";
    // NOME 'A' differs from 'F', so the row is updated and CASE yields 'x', giving "Fx".
    Execute(update, {{"s", Variant("F")}, {"c", Variant("1")}});
    EXPECT_EQ(Scalar("SELECT NOME || OBS FROM VORTA_T.ITEM").toString(), "Fx");
    db::Database& database = *databases_.front();
    database.StartTransaction();
    // Inside the transaction 'G' makes CASE yield NULL, so OBS becomes NULL and NVL shows '-'.
    Execute(update, {{"s", Variant("G")}, {"c", Variant(1)}});
    database.Commit();
    EXPECT_EQ(Scalar("SELECT NOME || NVL(OBS, '-') FROM VORTA_T.ITEM").toString(), "G-");
}

// A global temporary table: one definition for every session, each session's rows its own.
TEST_F(PgDriverTest, GlobalTemporaryTablesKeepEachSessionsRowsApart) {
    Execute("CREATE USER VORTA_T IDENTIFIED BY x");
    Execute("CREATE GLOBAL TEMPORARY TABLE VORTA_T.LISTA (ID NUMBER(9), NOME VARCHAR2(10)) "
            "ON COMMIT PRESERVE ROWS");
    Execute("CREATE INDEX VORTA_T.LISTA_IX ON VORTA_T.LISTA (ID)");
    // No ON COMMIT clause, so the default applies: rows that go at commit.
    Execute("CREATE GLOBAL TEMPORARY TABLE VORTA_T.PASSO (ID NUMBER(9))");
    EXPECT_EQ(Failure("CREATE GLOBAL TEMPORARY TABLE VORTA_T.PASSO (ID NUMBER(9))").code(), 955);
    Open("OUTRA");

    Execute("INSERT INTO VORTA_T.LISTA (ID, NOME) VALUES (1, 'a')");
    // OUTRA adds 2 and 3 to its own rows: PG_TESTE counts only its one row, OUTRA sums 2 + 3 = 5.
    Execute("INSERT INTO VORTA_T.LISTA (ID) SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL", {}, "OUTRA");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.LISTA").toInt(), 1);
    EXPECT_EQ(Scalar("SELECT SUM(L.ID) FROM VORTA_T.LISTA L", {}, "OUTRA").toInt(), 5);
    // The index, on each session's own table.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PG_INDEXES WHERE INDEXNAME = 'lista_ix'", {}, "OUTRA").toInt(), 2);

    // ON COMMIT DELETE ROWS (the default): the rows last until the transaction ends.
    db::Database& database = *databases_.front();
    database.StartTransaction();
    Execute("INSERT INTO VORTA_T.PASSO (ID) VALUES (1)");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.PASSO").toInt(), 1);
    database.Commit();
    // The commit empties PASSO but not LISTA, which preserves its rows.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.PASSO").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.LISTA").toInt(), 1);

    // After DROP the name no longer resolves; a session opened later gets no LISTA at all, while
    // PASSO, still defined, comes up empty there.
    Execute("DROP TABLE VORTA_T.LISTA");
    EXPECT_EQ(Failure("SELECT COUNT(*) FROM VORTA_T.LISTA").code(), 942);
    // A session that opens now no longer makes it.
    Open("NOVA");
    EXPECT_EQ(Failure("SELECT COUNT(*) FROM VORTA_T.LISTA", "NOVA").code(), 942);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.PASSO", {}, "NOVA").toInt(), 0);
}

TEST_F(PgDriverTest, ConnectionFailuresSayWhyAndNeverShowThePassword) {
    const PgServerAddress& address = TestPgServer();
    // Opens a fresh Database with the given parameters and returns what Open throws; a successful
    // open is itself a test failure, and the empty error returned then keeps the caller going.
    const auto attempt = [&](db::ConnectParams params) -> db::DatabaseError {
        db::Database database("PG_FALHA", "POSTGRESQL");
        for (const auto& [name, value] : params)
            database.Params().Add(name + "=" + value);
        try {
            database.Open();
        } catch (const db::DatabaseError& error) {
            return error;
        }
        ADD_FAILURE() << "connected";
        return db::DatabaseError("");
    };
    db::ConnectParams wrong = server_.Params();
    // Puts a wrong value in the last of the server's parameters; the refused login's context must
    // name user, host and port but never the value tried.
    wrong.back().second = "SenhaErrada99";
    const db::DatabaseError refused = attempt(wrong);
    EXPECT_EQ(refused.code(), 1017);
    EXPECT_THAT(std::string(refused.what()) + refused.context(), Not(HasSubstr("SenhaErrada99")));
    EXPECT_THAT(refused.context(), HasSubstr("conferente@127.0.0.1:" + std::to_string(address.port)));

    // A port where nothing listens: the test server's own, plus one, is free for the time of the test.
    db::ConnectParams closed = server_.Params();
    closed.front().second = address.host + ":1";
    // Nothing listening gives a code of its own, distinct from the refused login's 1017.
    EXPECT_EQ(attempt(closed).code(), 12541);

    db::ConnectParams untrusted = server_.Params();
    // verify-ca needs a root certificate to check the server against; naming a file that does not
    // exist must make the open fail with its own code.
    untrusted.emplace_back("SSL MODE", "verify-ca");
    untrusted.emplace_back("SSL ROOT CERT", "/nonexistent/root.crt");
    EXPECT_EQ(attempt(untrusted).code(), 28860);
}

TEST_F(PgDriverTest, TlsChecksTheServerAgainstTheConfiguredAuthority) {
    db::Database database("PG_TLS", "POSTGRESQL");
    for (const auto& [name, value] : server_.Params())
        database.Params().Add(name + "=" + value);
    database.Params().Add("SSL MODE=verify-ca");
    // The test server's own certificate is the authority, so verify-ca succeeds, and the server's
    // statistics for this backend must report the link as encrypted.
    database.Params().Add("SSL ROOT CERT=" + TestPgServer().certificate);
    database.Open();
    db::Query query("PG_TLS");
    query.SQL().SetText("SELECT SSL FROM PG_STAT_SSL WHERE PID = PG_BACKEND_PID()");
    query.Open();
    EXPECT_TRUE(query.Fields(0).Value().toBool());
}

TEST_F(PgDriverTest, AUrlNamesTheWholeTarget) {
    const PgServerAddress& address = TestPgServer();
    db::Database database("PG_URL", "POSTGRESQL");
    // The URL carries user, host, port and database; only the password comes as a separate
    // parameter, and USER reports the login in upper case.
    database.Params().Add("URL=postgresql://conferente@" + address.host + ":" + std::to_string(address.port) +
                          "/" + server_.Name());
    database.Params().Add(std::string("PASSWORD=") + kPgTestPassword);
    database.Open();
    db::Query query("PG_URL");
    query.SQL().SetText("SELECT USER FROM DUAL");
    query.Open();
    EXPECT_EQ(query.Fields(0).Value().toString(), "CONFERENTE");
}

// The role statement keeps Oracle's meaning: the role's privileges only with its password.
TEST_F(PgDriverTest, ARoleOpensOnlyWithItsPasswordAndBringsItsPrivileges) {
    // The process id in the name keeps concurrent runs from sharing a role.
    const std::string role = "VORTA_PAPEL_" + std::to_string(::getpid());
    Open("PG_ADMIN", "vorta_admin");
    Execute("CREATE ROLE " + role + " IDENTIFIED BY \"Senha 2024\"", {}, "PG_ADMIN");
    // The guard's destructor runs however the test ends, dropping what the role owns before the
    // role itself.
    struct DropRole {
        const PgTestDatabase& database;
        std::string role;
        ~DropRole() { PgAdminExecute(database.Name(), "DROP OWNED BY " + role + "; DROP ROLE " + role); }
    } dropRole{server_, PgFolded(role)};
    // The same role a second time is refused, even with another password.
    EXPECT_EQ(Failure("CREATE ROLE " + role + " IDENTIFIED BY outra", "PG_ADMIN").code(), 1921);
    // The grants go straight to the server, outside the Oracle dialect, and give conferente the
    // role without enabling it.
    server_.AdminExecute("CREATE SCHEMA vorta_t; CREATE TABLE vorta_t.segredo (n numeric); "
                         "GRANT USAGE ON SCHEMA vorta_t TO " +
                         PgFolded(role) + "; GRANT SELECT ON vorta_t.segredo TO " + PgFolded(role) +
                         "; GRANT " + PgFolded(role) + " TO conferente");

    // Holding the role is not enough: before SET ROLE the table is out of reach, and a wrong
    // password or none at all fail alike.
    EXPECT_EQ(Failure("SELECT COUNT(*) FROM VORTA_T.SEGREDO").code(), 1031);
    EXPECT_EQ(Failure("SET ROLE " + role + " IDENTIFIED BY errada").code(), 1979);
    EXPECT_EQ(Failure("SET ROLE " + role).code(), 1979);
    EXPECT_EQ(Failure("SET ROLE NENHUM_PAPEL IDENTIFIED BY x").code(), 1919);
    const db::DatabaseError wrong = Failure("SET ROLE " + role + " IDENTIFIED BY errada");
    EXPECT_THAT(std::string(wrong.what()) + wrong.context(), Not(HasSubstr("errada")));
    // The password holds a space, so it is quoted; afterwards the table is readable and USER is
    // still the login, not the role.
    Execute("SET ROLE " + role + " IDENTIFIED BY \"Senha 2024\"");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_T.SEGREDO").toInt(), 0);
    EXPECT_EQ(Scalar("SELECT USER FROM DUAL").toString(), "CONFERENTE");
    // The server keeps a verifier of the password, never the password.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PG_CATALOG.PG_AUTHID WHERE ROLPASSWORD LIKE 'SCRAM-SHA-256$%' AND "
                     "ROLNAME = '" +
                         PgFolded(role) + "'",
                     {}, "PG_ADMIN")
                  .toInt(),
              1);
}

// The settings file named by VORTA_SETTINGS supplies user and password, and the URL names only
// host, port and database.
TEST_F(PgDriverTest, TheShellTakesAUrlAndTheLoginFromTheSettings) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorta-sql-pg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "vorta.ini") << "[Banco]\nUsuario=CONFERENTE\nSenha=" << kPgTestPassword << "\n";
    // The semicolon inside 'a;b' must not split the statement; the SELECT of a missing table fails
    // but the script goes on to the last one.
    std::ofstream(folder / "script.sql")
        << "CREATE USER VORTA_T IDENTIFIED BY x;\n"
           "CREATE TABLE VORTA_T.T (ID NUMBER(9), NOME VARCHAR2(20), VALOR NUMBER);\n"
           "INSERT INTO VORTA_T.T VALUES (1, 'a;b', 2.5);\n"
           "SELECT * FROM NAO_EXISTE;\n"
           "SELECT ID, NOME, VALOR FROM VORTA_T.T;\n";
    const PgServerAddress& address = TestPgServer();
    const std::string url =
        "postgresql://" + address.host + ":" + std::to_string(address.port) + "/" + server_.Name();
    const std::string command = "VORTA_SETTINGS='" + (folder / "vorta.ini").string() + "' '" +
                                VORTA_SQL_PATH + "' '" + url + "' '" + (folder / "script.sql").string() +
                                "' > '" + (folder / "out").string() + "' 2> '" + (folder / "err").string() +
                                "'";
    const int status = std::system(command.c_str());
    // One failed statement makes the exit status 1; only the final SELECT writes to standard
    // output, and the error goes to standard error.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(core::ReadFile(folder / "out"), "ID\tNOME\tVALOR\n1\ta;b\t2.5\n");
    EXPECT_THAT(core::ReadFile(folder / "err"), HasSubstr("ORA-00942"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace vorta::testing

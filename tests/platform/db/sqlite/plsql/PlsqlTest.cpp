#include "platform/db/sqlite/plsql/Plsql.h"

#include "RawSqlite.h"
#include "platform/db/sqlite/plsql/PlsqlSession.h"
#include "platform/db/sqlite/plsql/SqliteHost.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorta::db::sqlite::plsql {
namespace {

using testing::RawConnection;

class PlsqlTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        file_ = std::filesystem::temp_directory_path() /
                ("plsql_" + name + "_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(file_);
        db_ = std::make_unique<RawConnection>(file_);
        db_->exec("PRAGMA journal_mode = WAL;"
                  "CREATE TABLE DUAL (DUMMY VARCHAR2(1)); INSERT INTO DUAL VALUES ('X');"
                  "CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME VARCHAR2(20), QTY NUMBER(10,2));"
                  "INSERT INTO T VALUES (1, 'one', 10), (2, 'two', 20), (3, 'three', 30);");
    }
    void TearDown() override {
        db_.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file_.string() + suffix);
    }

    void run(const std::string& block, const BindValues& binds = {}) { RunBlock(db_->host(), block, binds); }
    void create(const std::string& ddl) { db_->host().runUnitDdl(ddl); }
    std::vector<std::string> output() { return db_->host().session().output(); }
    // The error a block raises; fails the test when it raises none.
    DatabaseError failure(const std::string& block, const BindValues& binds = {}) {
        try {
            run(block, binds);
        } catch (const DatabaseError& e) {
            return e;
        }
        ADD_FAILURE() << "no error from:\n" << block;
        return DatabaseError("");
    }
    std::string scalar(const std::string& sql) { return db_->scalar(sql); }

    std::filesystem::path file_;
    std::unique_ptr<RawConnection> db_;
};

// ---- the language: each block prints what it computed

struct BlockCase {
    const char* name;
    const char* block;
    std::vector<std::string> output;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockOutput : public PlsqlTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockOutput, PrintsExpectedLines) {
    run(GetParam().block);
    EXPECT_EQ(output(), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Language, BlockOutput,
    ::testing::Values(
        BlockCase{"DeclareAssignExpression",
                  "DECLARE a NUMBER := 2; b NUMBER DEFAULT 3; c VARCHAR2(10); BEGIN c := 'x' || (a * b); "
                  "DBMS_OUTPUT.PUT_LINE(c); DBMS_OUTPUT.PUT_LINE((a + 0.5) / 5); END;",
                  {"x6", ".5"}},
        BlockCase{
            "IfElsifElseTakesFirstTrueBranch",
            "DECLARE n NUMBER := 5; BEGIN IF n > 10 THEN DBMS_OUTPUT.PUT_LINE('big'); "
            "ELSIF n > 3 THEN DBMS_OUTPUT.PUT_LINE('mid'); ELSIF n > 1 THEN DBMS_OUTPUT.PUT_LINE('low'); "
            "ELSE DBMS_OUTPUT.PUT_LINE('none'); END IF; END;",
            {"mid"}},
        BlockCase{"NullConditionIsNotTrue",
                  "DECLARE n NUMBER; BEGIN IF n > 1 THEN DBMS_OUTPUT.PUT_LINE('yes'); ELSIF NOT (n > 1) THEN "
                  "DBMS_OUTPUT.PUT_LINE('no'); ELSE DBMS_OUTPUT.PUT_LINE('unknown'); END IF; END;",
                  {"unknown"}},
        BlockCase{"BooleanVariables",
                  "DECLARE done BOOLEAN := FALSE; i PLS_INTEGER := 0; BEGIN WHILE NOT done LOOP i := i + 1; "
                  "done := i >= 3; END LOOP; DBMS_OUTPUT.PUT_LINE(i); IF done THEN "
                  "DBMS_OUTPUT.PUT_LINE('done'); END IF; END;",
                  {"3", "done"}},
        BlockCase{"LoopExitWhenAndContinue",
                  "DECLARE i NUMBER := 0; BEGIN LOOP i := i + 1; CONTINUE WHEN i = 2; "
                  "DBMS_OUTPUT.PUT_LINE(i); EXIT WHEN i >= 3; END LOOP; END;",
                  {"1", "3"}},
        BlockCase{"ForRangeReverse",
                  "BEGIN FOR i IN REVERSE 1..3 LOOP DBMS_OUTPUT.PUT_LINE(i); END LOOP; END;",
                  {"3", "2", "1"}},
        BlockCase{"ExitNamesOuterLoop",
                  "BEGIN <<outer>> FOR i IN 1..3 LOOP FOR j IN 1..3 LOOP EXIT outer WHEN j = 2; "
                  "DBMS_OUTPUT.PUT_LINE(i || j); END LOOP; END LOOP outer; END;",
                  {"11"}},
        BlockCase{"CursorForLoopOverQuery",
                  "BEGIN FOR r IN (SELECT id, name FROM t WHERE id > 1 ORDER BY id) LOOP "
                  "DBMS_OUTPUT.PUT_LINE(r.id || '=' || r.name); END LOOP; END;",
                  {"2=two", "3=three"}},
        BlockCase{"DeclaredCursorWithParameter",
                  "DECLARE CURSOR c(p_min NUMBER) IS SELECT name FROM t WHERE id >= p_min ORDER BY id; "
                  "BEGIN FOR r IN c(3) LOOP DBMS_OUTPUT.PUT_LINE(r.name); END LOOP; END;",
                  {"three"}},
        BlockCase{"OpenFetchClose",
                  "DECLARE CURSOR c IS SELECT id FROM t ORDER BY id DESC; v t.id%TYPE; BEGIN OPEN c; LOOP "
                  "FETCH c INTO v; EXIT WHEN c%NOTFOUND; DBMS_OUTPUT.PUT_LINE(v); END LOOP; "
                  "DBMS_OUTPUT.PUT_LINE(c%ROWCOUNT); CLOSE c; END;",
                  {"3", "2", "1", "3"}},
        BlockCase{"SelectIntoRecordAndTypeAnchors",
                  "DECLARE r t%ROWTYPE; q t.qty%TYPE; BEGIN SELECT * INTO r FROM t WHERE id = 2; "
                  "q := r.qty + 0.5; DBMS_OUTPUT.PUT_LINE(r.name || ' ' || q); END;",
                  {"two 20.5"}},
        BlockCase{"NumberScaleRounds",
                  "DECLARE n NUMBER(5,1) := 2.45; i INTEGER := 2.5; BEGIN DBMS_OUTPUT.PUT_LINE(n); "
                  "DBMS_OUTPUT.PUT_LINE(i); END;",
                  {"2.5", "3"}},
        BlockCase{"NestedBlockHandlesItsOwnError",
                  "DECLARE v NUMBER; BEGIN BEGIN SELECT id INTO v FROM t WHERE id = 99; "
                  "EXCEPTION WHEN NO_DATA_FOUND THEN v := -1; END; DBMS_OUTPUT.PUT_LINE(v); END;",
                  {"-1"}},
        BlockCase{"SqlcodeAndSqlerrmInHandler",
                  "DECLARE v NUMBER; BEGIN SELECT id INTO v FROM t; EXCEPTION WHEN OTHERS THEN "
                  "DBMS_OUTPUT.PUT_LINE(SQLCODE); DBMS_OUTPUT.PUT_LINE(SQLERRM); END;",
                  {"-1422", "ORA-01422: exact fetch returns more than requested number of rows"}},
        BlockCase{"UserExceptionHandledByName",
                  "DECLARE e_stop EXCEPTION; BEGIN RAISE e_stop; EXCEPTION WHEN NO_DATA_FOUND THEN "
                  "DBMS_OUTPUT.PUT_LINE('wrong'); WHEN e_stop THEN DBMS_OUTPUT.PUT_LINE(SQLCODE || ' ' || "
                  "SQLERRM); END;",
                  {"1 User-Defined Exception"}},
        BlockCase{"ExceptionInitMapsApplicationError",
                  "DECLARE e_app EXCEPTION; PRAGMA EXCEPTION_INIT(e_app, -20005); BEGIN "
                  "RAISE_APPLICATION_ERROR(-20005, 'boom'); EXCEPTION WHEN e_app THEN "
                  "DBMS_OUTPUT.PUT_LINE(SQLERRM); END;",
                  {"ORA-20005: boom"}},
        BlockCase{
            "LocalSubprogramsWithNamedArguments",
            "DECLARE FUNCTION f(a NUMBER, b NUMBER DEFAULT 10) RETURN NUMBER IS BEGIN RETURN a - b; END; "
            "PROCEDURE p(x IN NUMBER, y OUT NUMBER, z IN OUT NUMBER) IS BEGIN y := x * 2; z := z + 1; END; "
            "o NUMBER; io NUMBER := 5; BEGIN DBMS_OUTPUT.PUT_LINE(f(1)); DBMS_OUTPUT.PUT_LINE(f(b => 1, "
            "a => 5)); p(3, o, z => io); DBMS_OUTPUT.PUT_LINE(o || ',' || io); END;",
            {"-9", "4", "6,6"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- SQL inside blocks

TEST_F(PlsqlTest, BindValuesReachStatementsAndSqlNotFoundFollowsTheLastUpdate) {
    // An update that touches nothing leaves SQL%NOTFOUND true, so the row is inserted; the second run
    // updates.
    const std::string block = "BEGIN\n"
                              "  UPDATE t SET qty = qty + :qty WHERE id = :id;\n"
                              "  IF sql%notfound THEN\n"
                              "    INSERT INTO t (id, name, qty) VALUES (:id, 'new', :qty);\n"
                              "  END IF;\n"
                              "END;";
    run(block, {{"QTY", core::Variant(5.0)}, {"ID", core::Variant(7.0)}});
    EXPECT_EQ(scalar("SELECT name || ':' || qty FROM t WHERE id = 7"), "new:5");
    run(block, {{"QTY", core::Variant(5.0)}, {"ID", core::Variant(7.0)}});
    EXPECT_EQ(scalar("SELECT qty FROM t WHERE id = 7"), "10");
    EXPECT_EQ(scalar("SELECT count(*) FROM t"), "4");
}

TEST_F(PlsqlTest, SqlRowcountCountsTheRowsTouched) {
    run("DECLARE n NUMBER; BEGIN UPDATE t SET qty = 0 WHERE id < 3; n := SQL%ROWCOUNT; "
        "DBMS_OUTPUT.PUT_LINE(n); DELETE FROM t WHERE id = 42; IF SQL%FOUND THEN DBMS_OUTPUT.PUT_LINE('?'); "
        "END IF; END;");
    EXPECT_EQ(output(), std::vector<std::string>{"2"});
}

TEST_F(PlsqlTest, VariablesNamedLikeColumnsStayColumnsWhereSqlNamesColumns) {
    // name, qty are both variables and columns: the insert column list and the SET target are columns.
    // A column alias stays an alias too, also after the END of a CASE.
    run("DECLARE name VARCHAR2(20) := 'four'; qty NUMBER := 4; BEGIN "
        "INSERT INTO t (id, name, qty) VALUES (4, name, qty); "
        "UPDATE t SET qty = qty * 10 WHERE id = 4; "
        "SELECT COUNT(*) qty INTO qty FROM t; INSERT INTO t (id, qty) VALUES (5, qty); "
        "SELECT CASE WHEN qty > 0 THEN 6 END qty INTO qty FROM DUAL; INSERT INTO t (id) VALUES (qty); END;");
    EXPECT_EQ(scalar("SELECT name || ':' || qty FROM t WHERE id = 4"), "four:40");
    EXPECT_EQ(scalar("SELECT qty FROM t WHERE id = 5"), "4");
    EXPECT_EQ(scalar("SELECT count(*) FROM t WHERE id = 6"), "1");
}

TEST_F(PlsqlTest, SelectIntoErrors) {
    struct Case {
        const char* block;
        int code;
        const char* message;
    };
    for (const Case& c : {
             Case{"DECLARE v NUMBER; BEGIN SELECT id INTO v FROM t WHERE id = 99; END;", 1403,
                  "ORA-01403: no data found"},
             Case{"DECLARE v NUMBER; BEGIN SELECT id INTO v FROM t; END;", 1422,
                  "ORA-01422: exact fetch returns more than requested number of rows"},
             Case{"DECLARE a NUMBER; b NUMBER; BEGIN SELECT id INTO a, b FROM t WHERE id = 1; END;", 947,
                  "ORA-00947: not enough values"},
             Case{"DECLARE v VARCHAR2(3); BEGIN SELECT name INTO v FROM t WHERE id = 3; END;", 6502,
                  "ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
         }) {
        const DatabaseError e = failure(c.block);
        EXPECT_EQ(e.code(), c.code) << c.block;
        EXPECT_STREQ(e.what(), c.message) << c.block;
    }
}

// ---- atomicity

TEST_F(PlsqlTest, FailedBlockLeavesNoneOfItsChanges) {
    // The expression leaves its query on its one row, unfinished, when the rollback comes.
    const DatabaseError e =
        failure("DECLARE n NUMBER; BEGIN INSERT INTO t (id, name) VALUES (10, 'a'); "
                "UPDATE t SET qty = 0; SELECT id INTO n FROM t WHERE id = 10; n := n + 1; "
                "INSERT INTO t (id, name) VALUES (1, 'duplicate'); END;");
    EXPECT_NE(std::string(e.what()).find("UNIQUE"), std::string::npos) << e.what();
    EXPECT_EQ(scalar("SELECT count(*) FROM t"), "3");
    EXPECT_EQ(scalar("SELECT sum(qty) FROM t"), "60");
    EXPECT_TRUE(sqlite3_get_autocommit(db_->db())) << "the block's own transaction is left open";
}

TEST_F(PlsqlTest, FailedBlockInsideATransactionKeepsTheTransactionsEarlierWork) {
    db_->exec("BEGIN; INSERT INTO t (id, name) VALUES (20, 'before');");
    failure("BEGIN DELETE FROM t; RAISE_APPLICATION_ERROR(-20001, 'no'); END;");
    EXPECT_FALSE(sqlite3_get_autocommit(db_->db()));
    EXPECT_EQ(scalar("SELECT count(*) FROM t"), "4");
    db_->exec("ROLLBACK");
    EXPECT_EQ(scalar("SELECT count(*) FROM t"), "3");
}

TEST_F(PlsqlTest, HandledErrorKeepsEarlierStatementsAndCommitSurvivesALaterFailure) {
    run("BEGIN INSERT INTO t (id) VALUES (30); INSERT INTO t (id) VALUES (1); "
        "EXCEPTION WHEN OTHERS THEN NULL; END;");
    EXPECT_EQ(scalar("SELECT count(*) FROM t WHERE id = 30"), "1");

    failure("BEGIN INSERT INTO t (id) VALUES (31); COMMIT; INSERT INTO t (id) VALUES (32); "
            "RAISE NO_DATA_FOUND; END;");
    EXPECT_EQ(scalar("SELECT count(*) FROM t WHERE id = 31"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM t WHERE id = 32"), "0");
    EXPECT_TRUE(sqlite3_get_autocommit(db_->db()));
}

TEST_F(PlsqlTest, NestedBlockSeesAndChangesRecordBindsWithoutATransactionOfItsOwn) {
    // As a trigger's body runs: :NEW and :OLD are records, the assignments come back in the binds.
    BindValues binds{{"NEW.ID", core::Variant(8LL)},
                     {"NEW.NAME", core::Variant("oito")},
                     {"NEW.QTY", core::Variant::Null()},
                     {"OLD.ID", core::Variant::Null()}};
    RunNestedBlock(db_->host(),
                   "BEGIN\n"
                   "  :NEW.NAME := UPPER(:NEW.NAME);\n"
                   "  IF :OLD.ID IS NULL AND :NEW.QTY IS NULL THEN :NEW.QTY := 0; END IF;\n"
                   "  INSERT INTO t (id, name) VALUES (:NEW.ID * 10, :new.name);\n"
                   "END;",
                   binds);
    EXPECT_EQ(binds[1].second.toString(), "OITO");
    EXPECT_EQ(binds[2].second.toInt(), 0);
    EXPECT_EQ(scalar("SELECT name FROM t WHERE id = 80"), "OITO");
    EXPECT_TRUE(sqlite3_get_autocommit(db_->db()));

    try {
        RunNestedBlock(db_->host(), "BEGIN COMMIT; END;", binds);
        ADD_FAILURE() << "COMMIT ran inside a statement";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 14552);
    }
}

// Fails the Nth statement execution of a block; everything else goes to the real connection.
class FaultyHost final : public PlsqlHost {
public:
    explicit FaultyHost(SqliteHost& inner) : inner_(inner) {}
    int failAt = 0;
    int executed = 0;

    std::unique_ptr<DriverStatement> prepare(std::string_view text) override {
        class Statement final : public DriverStatement {
        public:
            Statement(FaultyHost& host, std::unique_ptr<DriverStatement> inner)
                : host_(host), inner_(std::move(inner)) {}
            const std::vector<std::string>& parameterNames() const override {
                return inner_->parameterNames();
            }
            void bind(std::size_t i, const core::Variant& v) override { inner_->bind(i, v); }
            void execute() override {
                if (++host_.executed == host_.failAt)
                    throw DatabaseError("ORA-03113: end-of-file on communication channel", 3113);
                inner_->execute();
            }
            bool next() override { return inner_->next(); }
            std::size_t columnCount() const override { return inner_->columnCount(); }
            const ColumnInfo& column(std::size_t i) const override { return inner_->column(i); }
            core::Variant value(std::size_t i) const override { return inner_->value(i); }
            long long rowsAffected() const override { return inner_->rowsAffected(); }

        private:
            FaultyHost& host_;
            std::unique_ptr<DriverStatement> inner_;
        };
        return std::make_unique<Statement>(*this, inner_.prepare(text));
    }
    void savepoint(const std::string& name) override { inner_.savepoint(name); }
    void releaseSavepoint(const std::string& name) override { inner_.releaseSavepoint(name); }
    void rollbackToSavepoint(const std::string& name) override { inner_.rollbackToSavepoint(name); }
    void commit() override { inner_.commit(); }
    void rollback() override { inner_.rollback(); }
    std::optional<std::string> loadSource(const std::string& owner, const std::string& name,
                                          UnitType type) override {
        return inner_.loadSource(owner, name, type);
    }
    void storeSource(const std::string& owner, const std::string& name, UnitType type,
                     const std::string& text) override {
        inner_.storeSource(owner, name, type, text);
    }
    bool dropSource(const std::string& owner, const std::string& name, UnitType type) override {
        return inner_.dropSource(owner, name, type);
    }
    std::string currentSchema() const override { return inner_.currentSchema(); }
    PlsqlSession& session() override { return session_; } // its own, so that every statement passes here

private:
    SqliteHost& inner_;
    PlsqlSession session_;
};

TEST_F(PlsqlTest, BlockFailingAtAnyStepLeavesNothingHalfWritten) {
    create("CREATE OR REPLACE PROCEDURE VORTA.MOVE_QTY(p_from NUMBER, p_to NUMBER) IS\n"
           "  v NUMBER;\n"
           "BEGIN\n"
           "  SELECT qty INTO v FROM t WHERE id = p_from;\n"
           "  UPDATE t SET qty = qty - v WHERE id = p_from;\n"
           "  UPDATE t SET qty = qty + v WHERE id = p_to;\n"
           "END;");
    const std::string block = "DECLARE n NUMBER := 0; BEGIN\n"
                              "  FOR r IN (SELECT id FROM t WHERE id < 3 ORDER BY id) LOOP\n"
                              "    VORTA.MOVE_QTY(r.id, 3);\n"
                              "    n := n + 1;\n"
                              "  END LOOP;\n"
                              "  INSERT INTO t (id, name, qty) VALUES (9, 'moves', n);\n"
                              "END;";
    const std::string state = "SELECT group_concat(id || '=' || qty, ' ') FROM (SELECT * FROM t ORDER BY id)";
    const std::string before = scalar(state);
    FaultyHost host(db_->host());
    for (host.failAt = 1;; ++host.failAt) {
        host.executed = 0;
        try {
            RunBlock(host, block, {});
        } catch (const DatabaseError& e) {
            ASSERT_EQ(e.code(), 3113) << "step " << host.failAt << ": " << e.what();
            ASSERT_EQ(scalar(state), before) << "step " << host.failAt;
            ASSERT_TRUE(sqlite3_get_autocommit(db_->db()));
            continue;
        }
        break;
    }
    EXPECT_GT(host.failAt, 8);
    EXPECT_EQ(scalar(state), "1=0 2=0 3=60 9=2");
}

// ---- raised errors

TEST_F(PlsqlTest, RaisedErrorsCarryOraclesTextAndCode) {
    struct Case {
        const char* block;
        int code;
        const char* message;
    };
    for (const Case& c : {
             Case{"BEGIN RAISE_APPLICATION_ERROR(-20001, 'Empresa ' || 5 || ' bloqueada'); END;", 20001,
                  "ORA-20001: Empresa 5 bloqueada"},
             Case{"BEGIN RAISE_APPLICATION_ERROR(-20999, NULL); END;", 20999, "ORA-20999: "},
             Case{"BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;", 21000,
                  "ORA-21000: error number argument to raise_application_error of -1 is out of range"},
             Case{"DECLARE e EXCEPTION; BEGIN RAISE e; END;", 6510,
                  "ORA-06510: PL/SQL: unhandled user-defined exception"},
             Case{"BEGIN RAISE TOO_MANY_ROWS; END;", 1422,
                  "ORA-01422: exact fetch returns more than requested number of rows"},
             Case{"BEGIN BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN OTHERS THEN RAISE; END; END;", 1403,
                  "ORA-01403: no data found"},
             Case{"DECLARE r t%ROWTYPE; BEGIN\n  r.nope := 1;\nEND;", 6550,
                  "ORA-06550: line 2:\nPLS-00302: component 'NOPE' must be declared"},
             Case{"DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;", 6550,
                  "ORA-06550: line 1:\nPLS-00363: expression 'C' cannot be used as an assignment target"},

         }) {
        const DatabaseError e = failure(c.block);
        EXPECT_EQ(e.code(), c.code) << c.block;
        EXPECT_STREQ(e.what(), c.message) << c.block;
    }
}

// ---- syntax

TEST_F(PlsqlTest, SyntaxErrorsNameLineAndExpectationAndRunNothing) {
    struct Case {
        const char* block;
        const char* message;
    };
    for (const Case& c : {
             Case{"BEGIN\n  INSERT INTO t (id) VALUES (50);\n  IF 1 = 1 THEN\n    NULL;\n  END LOOP;\nEND;",
                  "ORA-06550: line 5, column 3:\nPLS-00103: Encountered the symbol \"END\": 'END IF' (to "
                  "close "
                  "'IF' at line 3) expected"},
             Case{"BEGIN\n  INSERT INTO t (id) VALUES (50);\n  IF 1 = 1\n    NULL;\n  END IF;\nEND;",
                  "ORA-06550: line 4, column 9:\nPLS-00103: Encountered the symbol \";\": 'THEN' expected"},
             Case{"DECLARE\n  v NUMBER;\n  INSERT INTO t (id) VALUES (50);\nEND;",
                  "ORA-06550: line 3, column 10:\nPLS-00103: Encountered the symbol \"INTO\": a type name "
                  "expected"},
             Case{"BEGIN\n  INSERT INTO t (id) VALUES (50);\n  GOTO fim;\nEND;",
                  "ORA-06550: line 3, column 3:\nPLS-00103: Encountered the symbol \"GOTO\": a statement "
                  "('GOTO' is not supported) expected"},
             Case{"BEGIN\n  INSERT INTO t (id) VALUES (50);\nEND",
                  "ORA-06550: line 3, column 4:\nPLS-00103: Encountered the end of the text: ';' expected"},
             Case{"BEGIN\n  INSERT INTO t (id) VALUES (50);\n  v := ;\nEND;",
                  "ORA-06550: line 3, column 8:\nPLS-00103: Encountered the symbol \";\": an expression "
                  "expected"},
         }) {
        const DatabaseError e = failure(c.block);
        EXPECT_EQ(e.code(), 6550);
        EXPECT_STREQ(e.what(), c.message) << c.block;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM t WHERE id = 50"), "0");
}

// ---- stored program units

TEST_F(PlsqlTest, CallOfAMissingUnitFailsBeforeAnythingRuns) {
    create("CREATE OR REPLACE PACKAGE VORTA.PKG IS v NUMBER := 0; END;");
    const DatabaseError e = failure("BEGIN\n  VORTA.PKG.v := 1;\n  DBMS_OUTPUT.PUT_LINE('ran');\n"
                                    "  IF 1 = 0 THEN\n    no_such_proc(1);\n  END IF;\nEND;");
    EXPECT_STREQ(e.what(), "ORA-06550: line 5:\nPLS-00201: identifier 'NO_SUCH_PROC' must be declared");
    run("BEGIN DBMS_OUTPUT.PUT_LINE(VORTA.PKG.v); END;");
    EXPECT_EQ(output(), std::vector<std::string>{"0"});
}

TEST_F(PlsqlTest, StoredProcedureTakesPositionalNamedAndDefaultArguments) {
    create("CREATE OR REPLACE PROCEDURE VORTA.ADD_ROW(p_id NUMBER, p_name VARCHAR2 DEFAULT 'dflt', "
           "p_qty NUMBER := 1) IS\nBEGIN\n  INSERT INTO t (id, name, qty) VALUES (p_id, p_name, p_qty);\n"
           "END ADD_ROW;");
    run("BEGIN VORTA.ADD_ROW(40); ADD_ROW(41, 'pos'); vorta.add_row(p_qty => 7, p_id => 42); END;");
    EXPECT_EQ(scalar("SELECT group_concat(id || name || qty, ' ') FROM (SELECT * FROM t WHERE id >= 40 "
                     "ORDER BY id)"),
              "40dflt1 41pos1 42dflt7");
    const DatabaseError e = failure("BEGIN VORTA.ADD_ROW(p_name => 'x'); END;");
    EXPECT_EQ(std::string(e.what()),
              "ORA-06550: line 1:\nPLS-00306: wrong number or types of arguments in call to 'ADD_ROW'");
}

TEST_F(PlsqlTest, BadUnitIsRefusedAndNotStored) {
    try {
        create("CREATE OR REPLACE PROCEDURE VORTA.BROKEN IS\nBEGIN\n  IF 1 = 1 THEN NULL;\nEND;");
        ADD_FAILURE() << "stored a unit that does not parse";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 6550);
        EXPECT_NE(std::string(e.what()).find("'END IF' (to close 'IF' at line 3)"), std::string::npos);
    }
    EXPECT_EQ(failure("BEGIN VORTA.BROKEN; END;").code(), 6550);
}

class PackageTest : public PlsqlTest {
protected:
    void SetUp() override {
        PlsqlTest::SetUp();
        create("CREATE OR REPLACE PACKAGE VORTA.PKG_VORTA IS\n"
               "  v_empresa NUMBER := 1;\n"
               "  e_bloqueada EXCEPTION;\n"
               "  PROCEDURE SET_EMPRESA(p_empresa IN NUMBER);\n"
               "  FUNCTION GET_EMPRESA RETURN NUMBER;\n"
               "  FUNCTION DOBRO(p NUMBER) RETURN NUMBER;\n"
               "END PKG_VORTA;");
        create("CREATE OR REPLACE PACKAGE BODY VORTA.PKG_VORTA IS\n"
               "  v_chamadas NUMBER := 0;\n"
               "  PROCEDURE SET_EMPRESA(p_empresa IN NUMBER) IS\n"
               "  BEGIN\n"
               "    IF p_empresa < 0 THEN RAISE e_bloqueada; END IF;\n"
               "    v_empresa := p_empresa;\n"
               "    v_chamadas := v_chamadas + 1;\n"
               "  END;\n"
               "  FUNCTION GET_EMPRESA RETURN NUMBER IS BEGIN RETURN v_empresa; END;\n"
               "  FUNCTION DOBRO(p NUMBER) RETURN NUMBER IS BEGIN RETURN p * 2; END;\n"
               "BEGIN\n"
               "  v_empresa := 3;\n"
               "END PKG_VORTA;");
    }
};

TEST_F(PackageTest, PackageStateIsPerConnection) {
    RawConnection other(file_);
    run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", core::Variant(7.0)}});
    RunBlock(other.host(), "BEGIN DBMS_OUTPUT.PUT_LINE(VORTA.PKG_VORTA.GET_EMPRESA); END;", {});
    run("BEGIN DBMS_OUTPUT.PUT_LINE(vorta.pkg_vorta.get_empresa); DBMS_OUTPUT.PUT_LINE(pkg_vorta.v_empresa); "
        "END;");
    EXPECT_EQ(other.host().session().output(), std::vector<std::string>{"3"}) << "initialisation sets 3";
    EXPECT_EQ(output(), (std::vector<std::string>{"7", "7"}));
}

TEST_F(PackageTest, PackageVariablesAreAssignableFromOutsideAndExceptionsCatchable) {
    run("BEGIN VORTA.PKG_VORTA.v_empresa := 9; DBMS_OUTPUT.PUT_LINE(VORTA.PKG_VORTA.GET_EMPRESA()); "
        "VORTA.PKG_VORTA.SET_EMPRESA(-1); EXCEPTION WHEN VORTA.PKG_VORTA.e_bloqueada THEN "
        "DBMS_OUTPUT.PUT_LINE('bloqueada ' || VORTA.PKG_VORTA.v_empresa); END;");
    EXPECT_EQ(output(), (std::vector<std::string>{"9", "bloqueada 9"}));
}

TEST_F(PackageTest, StoredFunctionsAreCallableFromSql) {
    create("CREATE OR REPLACE FUNCTION VORTA.PERMISSAO_EMPRESA(p_empresa NUMBER) RETURN NUMBER IS\n"
           "BEGIN\n"
           "  IF p_empresa = VORTA.PKG_VORTA.GET_EMPRESA THEN RETURN 1; END IF;\n"
           "  RETURN 0;\n"
           "END;");
    run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(2); END;");
    EXPECT_EQ(scalar("SELECT group_concat(E.ID) FROM t E WHERE VORTA.PERMISSAO_EMPRESA(E.ID) = 1"), "2");
    EXPECT_EQ(scalar("SELECT VORTA.PKG_VORTA.DOBRO(qty) FROM t WHERE id = 3"), "60");

    // Recursion through SQL: each level runs the same statement while the level above is still reading it.
    create("CREATE OR REPLACE FUNCTION VORTA.FAT(n NUMBER) RETURN NUMBER IS\n"
           "BEGIN\n  IF n <= 1 THEN RETURN 1; END IF;\n  RETURN n * FAT(n - 1);\nEND;");
    EXPECT_EQ(scalar("SELECT VORTA.FAT(5) FROM DUAL"), "120");

    // A fresh connection finds the functions stored before it opened.
    RawConnection other(file_);
    EXPECT_EQ(other.scalar("SELECT group_concat(ID) FROM t WHERE VORTA.PERMISSAO_EMPRESA(ID) = 1"), "3");
}

TEST_F(PackageTest, ErrorsOfMissingAndIncompleteUnits) {
    create("CREATE OR REPLACE PACKAGE VORTA.PKG_SEM_CORPO IS PROCEDURE P; END;");
    create("CREATE OR REPLACE FUNCTION VORTA.SEM_RETORNO RETURN NUMBER IS BEGIN NULL; END;");
    struct Case {
        const char* block;
        int code;
        const char* message;
    };
    for (const Case& c : {
             Case{"BEGIN VORTA.PKG_SEM_CORPO.P; END;", 4067,
                  "ORA-04067: not executed, package body \"VORTA.PKG_SEM_CORPO\" does not exist"},
             Case{"BEGIN VORTA.PKG_VORTA.NAO_EXISTE; END;", 6550,
                  "ORA-06550: line 1:\nPLS-00302: component 'NAO_EXISTE' must be declared"},
             Case{"DECLARE v NUMBER; BEGIN v := VORTA.SEM_RETORNO; END;", 6503,
                  "ORA-06503: PL/SQL: Function returned without value"},
             Case{"BEGIN VORTA.PKG_VORTA.GET_EMPRESA; END;", 6550,
                  "ORA-06550: line 1:\nPLS-00221: 'GET_EMPRESA' is not a procedure or is undefined"},
         }) {
        const DatabaseError e = failure(c.block);
        EXPECT_EQ(e.code(), c.code) << c.block;
        EXPECT_STREQ(e.what(), c.message) << c.block;
    }
}

TEST_F(PackageTest, ReplacingAPackageResetsItsState) {
    run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(8); END;");
    create("CREATE OR REPLACE PACKAGE BODY VORTA.PKG_VORTA IS\n"
           "  PROCEDURE SET_EMPRESA(p_empresa IN NUMBER) IS BEGIN v_empresa := p_empresa; END;\n"
           "  FUNCTION GET_EMPRESA RETURN NUMBER IS BEGIN RETURN v_empresa * 10; END;\n"
           "  FUNCTION DOBRO(p NUMBER) RETURN NUMBER IS BEGIN RETURN p; END;\n"
           "END;");
    run("BEGIN DBMS_OUTPUT.PUT_LINE(VORTA.PKG_VORTA.GET_EMPRESA); END;");
    EXPECT_EQ(output(), std::vector<std::string>{"10"})
        << "the package's initial value, through the new body";
}

} // namespace
} // namespace vorta::db::sqlite::plsql

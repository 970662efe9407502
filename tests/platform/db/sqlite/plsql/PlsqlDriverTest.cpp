// The runner inside the SQLite driver: blocks as the module sends them, in Oracle's dialect, and stored
// functions called from the module's queries.

#include "platform/db/DatabaseError.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/plsql/SqliteHost.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vorta::db::sqlite {
namespace {

using Binds = std::vector<std::pair<std::string, core::Variant>>;

class PlsqlDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        file_ = std::filesystem::temp_directory_path() /
                ("plsql_driver_" + name + "_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(file_);
        db_ = open();
        for (const char* ddl : {
                 "CREATE TABLE VORTA_PEC.REGISTRO_ABATE (CRACHA VARCHAR2(20), DATA_ABATE DATE, "
                 "CODIGO_EMPRESA NUMBER(4), IMPRIMIU NUMBER(1), SEGUNDA_VIA NUMBER(1), "
                 "USUARIO_SEGUNDA_VIA VARCHAR2(30))",
                 "CREATE TABLE VORTA_PCP.LOTE_ENTRADA_LOTE_ABATE (ID_LOTE_ENTRADA_LOTE_ABATE NUMBER(10) "
                 "PRIMARY KEY, "
                 "ID_LOTE_ENTRADA NUMBER(10), ID_LOTE_ABATE NUMBER(10), QUANTIDADE_PECA NUMBER(10))",
                 "CREATE TABLE VORTA_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4) PRIMARY KEY, RAZAO_SOCIAL "
                 "VARCHAR2(60))",
                 "INSERT INTO VORTA_FIS.EMPRESA VALUES (1, 'Matriz')",
                 "INSERT INTO VORTA_FIS.EMPRESA VALUES (2, 'Filial')",
                 "CREATE SEQUENCE VORTA_PCP.SQ_TESTE START WITH 1",
                 "CREATE OR REPLACE PACKAGE VORTA.PKG_VORTA IS\n"
                 "  PROCEDURE SET_EMPRESA(P_EMPRESA NUMBER);\n"
                 "  FUNCTION GET_EMPRESA RETURN NUMBER;\n"
                 "END PKG_VORTA;",
                 "CREATE OR REPLACE PACKAGE BODY VORTA.PKG_VORTA IS\n"
                 "  V_EMPRESA NUMBER := 1;\n"
                 "  PROCEDURE SET_EMPRESA(P_EMPRESA NUMBER) IS BEGIN V_EMPRESA := P_EMPRESA; END;\n"
                 "  FUNCTION GET_EMPRESA RETURN NUMBER IS BEGIN RETURN V_EMPRESA; END;\n"
                 "END PKG_VORTA;",
                 "CREATE OR REPLACE FUNCTION VORTA.PERMISSAO_EMPRESA(P_EMPRESA NUMBER) RETURN NUMBER IS\n"
                 "  V_NOME VORTA_FIS.EMPRESA.RAZAO_SOCIAL%TYPE;\n"
                 "BEGIN\n"
                 "  SELECT RAZAO_SOCIAL INTO V_NOME FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = "
                 "P_EMPRESA;\n"
                 "  RETURN CASE WHEN P_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA THEN 1 ELSE 0 END;\n"
                 "EXCEPTION\n"
                 "  WHEN NO_DATA_FOUND THEN RETURN 0;\n"
                 "END;",
             })
            exec(ddl);
    }
    void TearDown() override {
        db_.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file_.string() + suffix);
    }

    std::unique_ptr<SqliteConnection> open(const std::string& busyTimeoutMs = "10000") {
        return std::make_unique<SqliteConnection>(
            ConnectParams{{"PATH", file_.string()}, {"USER NAME", "vorta"}, {"BUSY TIMEOUT", busyTimeoutMs}});
    }
    static void exec(SqliteConnection& db, const std::string& sql, const Binds& binds = {}) {
        auto s = db.prepare(sql);
        for (std::size_t i = 0; i < s->parameterNames().size(); ++i)
            for (const auto& [name, value] : binds)
                if (name == s->parameterNames()[i])
                    s->bind(i, value);
        s->execute();
    }
    void exec(const std::string& sql, const Binds& binds = {}) { exec(*db_, sql, binds); }
    static std::vector<std::string> column(SqliteConnection& db, const std::string& sql) {
        auto s = db.prepare(sql);
        s->execute();
        std::vector<std::string> values;
        while (s->next())
            values.push_back(s->value(0).isNull() ? "NULL" : s->value(0).toString());
        return values;
    }
    std::vector<std::string> column(const std::string& sql) { return column(*db_, sql); }

    std::filesystem::path file_;
    std::unique_ptr<SqliteConnection> db_;
};

TEST_F(PlsqlDriverTest, SecondCopyBlockMarksPrintedRowsOrFirstPrints) {
    // The label engine's block, line by line as the module keeps it.
    const std::string block = "BEGIN \n"
                              "   UPDATE VORTA_PEC.REGISTRO_ABATE        \n"
                              "      SET SEGUNDA_VIA = 1,  \n"
                              "          USUARIO_SEGUNDA_VIA = TRIM(USER)  \n"
                              "    WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4)\n"
                              "      AND DATA_ABATE     = :DATA_ABATE  \n"
                              "      AND CODIGO_EMPRESA = :CODIGO_EMPRESA \n"
                              "      AND NVL(IMPRIMIU,0) = 1; \n"
                              "    IF SQL%NOTFOUND THEN \n"
                              "       UPDATE VORTA_PEC.REGISTRO_ABATE \n"
                              "          SET IMPRIMIU = 1 \n"
                              "        WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4) \n"
                              "          AND DATA_ABATE     = :DATA_ABATE \n"
                              "          AND CODIGO_EMPRESA = :CODIGO_EMPRESA; \n"
                              "    END IF; \n"
                              "END; \n";
    exec("INSERT INTO VORTA_PEC.REGISTRO_ABATE (CRACHA, DATA_ABATE, CODIGO_EMPRESA) "
         "VALUES ('1234-01', DATE '2024-03-05', 1)");
    const Binds binds{{"CRACHA", core::Variant("1234-99")},
                      {"DATA_ABATE", core::Variant(core::EncodeDate(2024, 3, 5))},
                      {"CODIGO_EMPRESA", core::Variant(1.0)}};
    exec(block, binds);
    EXPECT_EQ(column("SELECT IMPRIMIU || '/' || NVL(SEGUNDA_VIA, 0) || '/' || USUARIO_SEGUNDA_VIA "
                     "FROM VORTA_PEC.REGISTRO_ABATE"),
              std::vector<std::string>{"1/0/"});
    exec(block, binds);
    EXPECT_EQ(column("SELECT IMPRIMIU || '/' || SEGUNDA_VIA || '/' || USUARIO_SEGUNDA_VIA "
                     "FROM VORTA_PEC.REGISTRO_ABATE"),
              std::vector<std::string>{"1/1/VORTA"});
}

TEST_F(PlsqlDriverTest, SlaughterLotBlockAddsOrInsertsAndDrawsSequencesInsideTheBlock) {
    const std::string block = " begin \n"
                              "   update/*prg #8214*/ vorta_pcp.lote_entrada_lote_abate \n"
                              "      set quantidade_peca = quantidade_peca + :quantidade_peca \n"
                              "    where id_lote_entrada = :id_lote_entrada \n"
                              "      and id_lote_abate = :id_lote_abate; \n"
                              "   if sql%notfound then \n"
                              "   insert into  vorta_pcp.lote_entrada_lote_abate \n"
                              "    (quantidade_peca , \n"
                              "     id_lote_entrada_lote_abate , \n"
                              "     id_lote_entrada , \n"
                              "     id_lote_abate ) \n"
                              "     values \n"
                              "    (:quantidade_peca , \n"
                              "     vorta_pcp.sq_teste.nextval , \n"
                              "     :id_lote_entrada , \n"
                              "     :id_lote_abate ) ; \n"
                              "   end if; \n"
                              " end; \n";
    const Binds binds{{"QUANTIDADE_PECA", core::Variant(2.0)},
                      {"ID_LOTE_ENTRADA", core::Variant(10.0)},
                      {"ID_LOTE_ABATE", core::Variant(20.0)}};
    exec(block, binds);
    exec(block, binds);
    EXPECT_EQ(column("SELECT ID_LOTE_ENTRADA_LOTE_ABATE || ':' || QUANTIDADE_PECA "
                     "FROM VORTA_PCP.LOTE_ENTRADA_LOTE_ABATE"),
              std::vector<std::string>{"1:4"});

    // A failing block gives its rows back but not the numbers it drew, as Oracle's sequences do.
    EXPECT_THROW(
        exec("BEGIN INSERT INTO VORTA_PCP.LOTE_ENTRADA_LOTE_ABATE (ID_LOTE_ENTRADA_LOTE_ABATE) "
             "VALUES (VORTA_PCP.SQ_TESTE.NEXTVAL); "
             "INSERT INTO VORTA_PCP.LOTE_ENTRADA_LOTE_ABATE (ID_LOTE_ENTRADA_LOTE_ABATE) VALUES (1); END;"),
        DatabaseError);
    EXPECT_EQ(column("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA_LOTE_ABATE"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(column("SELECT VORTA_PCP.SQ_TESTE.NEXTVAL FROM DUAL"), std::vector<std::string>{"3"});
}

TEST_F(PlsqlDriverTest, DoubledColonAssignmentRunsAsWrittenOutsideStrings) {
    // The stored blocks write the assignment "::=", which the client sends as ":=".
    exec("declare\n"
         "  v_texto varchar2(20);\n"
         "begin\n"
         "  v_texto ::= 'a::=b' || /* x ::= y */ ':';\n"
         "  update vorta_fis.empresa set razao_social = v_texto where codigo_empresa = :codigo;\n"
         "end;",
         {{"CODIGO", core::Variant(2.0)}});
    EXPECT_EQ(column("SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"),
              std::vector<std::string>{"a::=b:"});
}

TEST_F(PlsqlDriverTest, DuplicateKeyIsCaughtAsDupValOnIndex) {
    exec("DECLARE\n"
         "  v_erro VARCHAR2(200);\n"
         "BEGIN\n"
         "  INSERT INTO VORTA_FIS.EMPRESA VALUES (1, 'De novo');\n"
         "EXCEPTION\n"
         "  WHEN DUP_VAL_ON_INDEX THEN\n"
         "    v_erro := SQLERRM;\n"
         "    INSERT INTO VORTA_FIS.EMPRESA VALUES (3, SUBSTR(v_erro, 1, 9));\n"
         "END;");
    EXPECT_EQ(column("SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"),
              std::vector<std::string>{"ORA-00001"});
}

TEST_F(PlsqlDriverTest, CurrentCompanyIsKeptPerConnectionAndSeenBySqlFunctions) {
    // As the access layer calls a stored procedure: named arguments bound by name.
    exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(P_EMPRESA => :P_EMPRESA); END;",
         {{"P_EMPRESA", core::Variant(2.0)}});
    auto other = open();
    EXPECT_EQ(column("select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual"), std::vector<std::string>{"2"});
    EXPECT_EQ(column(*other, "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual"),
              std::vector<std::string>{"1"});

    const std::string sites = "SELECT /*PRG# 0000*/ E.RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA E "
                              "WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY 1";
    EXPECT_EQ(column(sites), std::vector<std::string>{"Filial"});
    EXPECT_EQ(column(*other, sites), std::vector<std::string>{"Matriz"});
}

TEST_F(PlsqlDriverTest, FunctionErrorsReachTheQueryWithTheirOracleText) {
    exec("CREATE OR REPLACE FUNCTION VORTA.FALHA(P VARCHAR2) RETURN NUMBER IS\n"
         "BEGIN\n"
         "  RAISE_APPLICATION_ERROR(-20010, 'Falhou: ' || P);\n"
         "END;");
    try {
        column("SELECT VORTA.FALHA('x') FROM DUAL");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "ORA-20010: Falhou: x");
        EXPECT_EQ(e.code(), 20010);
    }
}

TEST_F(PlsqlDriverTest, SessionNlsSettingsChangeWhatSqlFunctionsWrite) {
    exec("BEGIN\n"
         "  DBMS_SESSION.SET_NLS('NLS_DATE_FORMAT', '''YYYY-MM-DD''');\n"
         "  DBMS_SESSION.SET_NLS('NLS_NUMERIC_CHARACTERS', ''',.''');\n"
         "END;");
    EXPECT_EQ(column("SELECT TO_CHAR(TO_DATE('05032024', 'DDMMYYYY')) || ' ' || TO_CHAR(1.5) FROM DUAL"),
              std::vector<std::string>{"2024-03-05 1,5"});
    try {
        exec("BEGIN DBMS_SESSION.SET_NLS('NLS_NO_SUCH', '1'); END;");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 2248);
    }
}

TEST_F(PlsqlDriverTest, BlocksThatChangeNothingDoNotWaitForAnotherConnectionsTransaction) {
    db_->startTransaction();
    exec("INSERT INTO VORTA_FIS.EMPRESA VALUES (7, 'Aberta')");
    auto job = open("200");
    exec(*job, "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", core::Variant(2.0)}});
    exec(*job, "DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM VORTA_FIS.EMPRESA; "
               "IF n <> 2 THEN RAISE_APPLICATION_ERROR(-20000, 'sees ' || n); END IF; END;");
    EXPECT_EQ(column(*job, "SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL"), std::vector<std::string>{"2"});
    // A block that writes does wait, and fails when the other transaction outlasts the busy timeout.
    EXPECT_THROW(exec(*job, "BEGIN DELETE FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1; END;"),
                 DatabaseError);
    db_->rollback();
    EXPECT_EQ(column(*job, "SELECT COUNT(*) FROM VORTA_FIS.EMPRESA"), std::vector<std::string>{"2"});
}

TEST_F(PlsqlDriverTest, BlockCommitEndsTheOpenTransaction) {
    db_->startTransaction();
    exec("INSERT INTO VORTA_FIS.EMPRESA VALUES (5, 'Antes')");
    exec("Begin     \n  commit; \nEnd;      ");
    EXPECT_FALSE(db_->inTransaction());
    auto other = open();
    EXPECT_EQ(column(*other, "SELECT COUNT(*) FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 5"),
              std::vector<std::string>{"1"});
}

} // namespace
} // namespace vorta::db::sqlite

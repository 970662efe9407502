// The suite's program units and the module's blocks on the server: the units of db/units, written as
// PL/pgSQL, called from SQL and from blocks, with package state per connection.

#include "PgLayerTest.h"
#include "platform/core/Files.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/Query.h"
#include "platform/db/SqlScript.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace vorta::testing {
namespace {

using core::Variant;

class PgPlsqlTest : public PgLayerTest {
protected:
    void SetUp() override {
        for (const char* owner : {"vorta", "vorta_fis", "vorta_mat", "vorta_ven", "vorta_pcp", "vorta_pec"})
            server_.AdminExecute(std::string("CREATE SCHEMA ") + owner + " AUTHORIZATION conferente");
        Open("PG_TESTE");
    }

    // Runs the suite's scripts of one folder of db/, in name order, as vorta-mkdb does.
    void RunScripts(const std::string& folder) {
        const auto connection = db::OpenConnection("PostgreSQL", server_.Params());
        std::vector<std::filesystem::path> scripts;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(VORTA_DB_DIR) / folder))
            scripts.push_back(entry.path());
        std::sort(scripts.begin(), scripts.end());
        for (const auto& script : scripts)
            for (const std::string& statement : db::SplitSqlScript(core::ReadFile(script))) {
                try {
                    connection->prepare(statement)->execute();
                } catch (const db::DatabaseError& error) {
                    FAIL() << script.filename() << ": " << error.what() << "\n"
                           << error.context() << "\n"
                           << statement;
                }
            }
    }

    void Suite() {
        RunScripts("schema");
        ASSERT_FALSE(HasFatalFailure());
        RunScripts("units");
        ASSERT_FALSE(HasFatalFailure());
    }
};

TEST_F(PgPlsqlTest, SuiteUnitsLoadAndTheirFunctionsRunInsideSql) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    struct Case {
        const char* call;
        Variant expected;
    } cases[] = {
        {"VORTA.FORMATA_CNPJ('12345678000195')", Variant("12.345.678/0001-95")},
        {"VORTA.FORMATA_CNPJ('123.456.789-09')", Variant("123.456.789-09")},
        {"VORTA.FORMATA_CNPJ('1234')", Variant("00.000.000/0012-34")},
        {"VORTA.FORMATA_CNPJ('---')", Variant::Null()},
        {"VORTA.SO_ALFANUMERICO('ab.12-c')", Variant("AB12C")},
        {"VORTA.SO_NUMERO('abc')", Variant::Null()},
        {"VORTA.PKG_ERRO.MENSAGEM_ERRO('ORA-20001: Falhou\nlinha 2')", Variant("Falhou")},
        {"VORTA.PKG_ERRO.MENSAGEM_ERRO('sem codigo')", Variant("sem codigo")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scalar(std::string("SELECT ") + c.call + " FROM DUAL").toString(), c.expected.toString())
            << c.call;
}

TEST_F(PgPlsqlTest, PackageStateIsPerConnectionAndSharedByBlocksAndSql) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    Execute("INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ('CONFERENTE', 'C')");
    for (int empresa : {3, 2})
        Execute("INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', :e)",
                {{"e", Variant(empresa)}});
    // The initialisation runs on first use: the lowest company of the user.
    EXPECT_EQ(Scalar("SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL").toInt(), 2);
    Execute("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
    Execute("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"empresa", Variant(3)}});
    EXPECT_EQ(Scalar("SELECT VORTA.PKG_VORTA.GET_EMPRESA() FROM DUAL").toInt(), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.USUARIO_EMPRESA E"
                     " WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND E.CODIGO_EMPRESA = 3")
                  .toInt(),
              1);
    Open("OUTRA");
    EXPECT_EQ(Scalar("SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL", {}, "OUTRA").toInt(), 2);
    EXPECT_EQ(Scalar("SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL").toInt(), 3);
}

TEST_F(PgPlsqlTest, BlocksAreAtomicAndKeepOracleErrors) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    const db::DatabaseError missing = Failure("BEGIN VORTA_MAT.GERA_CONFERENCIA_FISICA_OC(2024, 999); END;");
    EXPECT_EQ(missing.code(), 20001);
    EXPECT_STREQ(missing.what(), "ORA-20001: Ordem de compra 2024/999 não encontrada!");

    // A failed block leaves none of its changes; the module's "::=" is an assignment.
    const char* const block =
        "DECLARE V_N NUMBER ::= :n; BEGIN "
        "INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ('X', 'X'); "
        "SELECT CODIGO_EMPRESA INTO V_N FROM VORTA.USUARIO_EMPRESA WHERE CODIGO_EMPRESA = V_N; "
        "END;";
    EXPECT_EQ(Failure(block, {{"n", Variant(1)}}).code(), 1403);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.USUARIO").toInt(), 0);
    EXPECT_EQ(Failure("BEGIN NAO_EXISTE; END;").code(), 904);

    // RETURNING ... INTO, into a package's variable too; the block's last COMMIT ends the transaction.
    db::Database& database = *databases_.front();
    database.StartTransaction();
    Execute("BEGIN INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES (:u, 'Nome') "
            "RETURNING NOME INTO VORTA_PCP.PKG_LOTE_ENTRADA.V_MOTIVO_NAO_IMPRESSAO; COMMIT; END;",
            {{"u", Variant("U1")}});
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(Scalar("SELECT VORTA_PCP.PKG_LOTE_ENTRADA.V_MOTIVO_NAO_IMPRESSAO FROM DUAL").toString(),
              "Nome");
}

// A block that marks or ends the transaction, or runs dynamic SQL, runs through the PL/SQL runner: its
// stored procedures and package state, read and written, are still the server's.
TEST_F(PgPlsqlTest, BlocksThatEndTheTransactionOrRunDynamicSqlUseTheServersUnits) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    const char* const insert = "INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ";
    Execute(std::string(insert) + "('CONFERENTE', 'C')");
    for (int empresa : {3, 2})
        Execute("INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', :e)",
                {{"e", Variant(empresa)}});
    db::Database& database = *databases_.front();
    database.StartTransaction();
    Execute(std::string("BEGIN ") + insert + "('A', 'A'); SAVEPOINT S; " + insert +
                "('B', 'B'); ROLLBACK TO S; VORTA.PKG_VORTA.SET_EMPRESA(P_CODIGO_EMPRESA => :e); "
                "EXECUTE IMMEDIATE 'INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES (:1, :2)' USING 'E' || "
                "VORTA.PKG_VORTA.GET_EMPRESA, 'E'; COMMIT; " +
                insert +
                "('D', 'D'); VORTA_PCP.PKG_LOTE_ENTRADA.V_MOTIVO_NAO_IMPRESSAO := 'empresa ' || "
                "VORTA.PKG_VORTA.GET_EMPRESA; END;",
            {{"e", Variant(3)}});
    EXPECT_FALSE(database.InTransaction());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.USUARIO").toInt(), 4);
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM VORTA.USUARIO WHERE USUARIO IN ('A', 'CONFERENTE', 'D', 'E3')").toInt(),
        4);
    EXPECT_EQ(Scalar("SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL").toInt(), 3);
    EXPECT_EQ(Scalar("SELECT VORTA_PCP.PKG_LOTE_ENTRADA.V_MOTIVO_NAO_IMPRESSAO FROM DUAL").toString(),
              "empresa 3");

    // Failing, it leaves nothing of its own, in a transaction of the caller's or outside one.
    for (const bool inTransaction : {true, false}) {
        if (inTransaction)
            database.StartTransaction();
        const db::DatabaseError failure = Failure(
            std::string("DECLARE N NUMBER; BEGIN ") + insert +
            "('F', 'F'); SAVEPOINT S; EXECUTE IMMEDIATE 'SELECT 1 FROM DUAL WHERE 1 = 0' INTO N; END;");
        EXPECT_EQ(failure.code(), 1403);
        EXPECT_EQ(database.InTransaction(), inTransaction);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.USUARIO WHERE USUARIO = 'F'").toInt(), 0);
        if (inTransaction)
            database.Commit();
    }
    EXPECT_EQ(Failure("BEGIN NAO_EXISTE; COMMIT; NULL; END;").code(), 6550);
}

// A unit's COMMIT (the lot movement's P_COMMIT = 1) commits the transaction of the block that called it.
TEST_F(PgPlsqlTest, AUnitsCommitEndsTheCallersTransaction) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    db::Database& database = *databases_.front();
    Open("OUTRA");
    const auto movements = [&](const char* alias) {
        return Scalar("SELECT COUNT(*) FROM VORTA_PCP.CONTA_CORRENTE_LOTE", {}, alias).toInt();
    };
    for (const int commit : {0, 1}) {
        database.StartTransaction();
        Execute("BEGIN VORTA_PCP.PKG_CONTA_CORRENTE_LOTE.INCLUIR(1, NULL, NULL, NULL, NULL, NULL, 1, 1, "
                "'CX1', SYSDATE, 2.5, NULL, 1, 'P', NULL, 'E', :c); END;",
                {{"c", Variant(commit)}});
        EXPECT_EQ(database.InTransaction(), commit == 0);
        EXPECT_EQ(movements("OUTRA"), commit) << "seen by another connection";
        if (commit == 0)
            database.Rollback();
    }
    EXPECT_EQ(movements("PG_TESTE"), 1);
}

// Package state outlives a rollback, as in Oracle: the accounting inconsistencies gathered by work that
// failed and was rolled back are still there for the error dialog to write.
TEST_F(PgPlsqlTest, PackageStateOutlivesRollbacks) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    const auto add = [](int key) {
        return "BEGIN VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(1, SYSDATE, " +
               std::to_string(key) + ", 'NF', 'D" + std::to_string(key) + "', 'sem conta'); ";
    };
    db::Database& database = *databases_.front();
    database.StartTransaction();
    Execute(add(10) + "END;");
    EXPECT_EQ(Failure(add(11) + "RAISE_APPLICATION_ERROR(-20001, 'falhou'); END;").code(), 20001);
    Execute("SAVEPOINT A");
    Execute(add(12) + "END;");
    Execute("ROLLBACK TO A");
    database.Rollback();
    EXPECT_EQ(Failure(add(13) + "RAISE NO_DATA_FOUND; END;").code(), 1403);
    Execute("BEGIN VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;");
    EXPECT_EQ(
        Scalar("SELECT COUNT(*) FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE IN (10, 11, 12, 13)")
            .toInt(),
        4);
    // Another connection keeps its own.
    Open("OUTRA");
    Execute("BEGIN VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;", {}, "OUTRA");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt(), 4);
}

TEST_F(PgPlsqlTest, TriggersSeeRowsAndPackageVariables) {
    ASSERT_NO_FATAL_FAILURE(Suite());
    Execute(
        "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, PESO) VALUES (1, 'CX1', 2.5)");
    Execute("INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, PESO) VALUES (2, 'CX2', 3)");
    Execute("DELETE FROM VORTA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 2");
    // As the label job undoes a lot: the reason reaches the trigger through the package's variables.
    Execute("BEGIN "
            "   vorta_pcp.pkg_lote_entrada.v_cancelando_impressao ::= 1; "
            "   vorta_pcp.pkg_lote_entrada.v_motivo_nao_impressao ::= :motivo; "
            "   DELETE FROM vorta_pcp.lote_entrada WHERE id_lote_entrada = :id_lote_entrada; "
            "   vorta_pcp.pkg_lote_entrada.v_cancelando_impressao ::= 0; "
            "EXCEPTION WHEN OTHERS THEN "
            "   vorta_pcp.pkg_lote_entrada.v_cancelando_impressao ::= 0; RAISE; "
            "END;",
            {{"motivo", Variant("Impressora sem papel")}, {"id_lote_entrada", Variant(1)}});
    db::Query rows("PG_TESTE");
    rows.SQL().SetText("SELECT ID_LOTE_ENTRADA, NUMERO_CAIXA, PESO, MOTIVO, USUARIO FROM "
                       "VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO");
    rows.Open();
    ASSERT_FALSE(rows.Eof());
    EXPECT_EQ(rows.Fields(0).Value().toInt(), 1);
    EXPECT_EQ(rows.Fields(1).Value().toString(), "CX1");
    EXPECT_EQ(rows.Fields(2).Value().toDouble(), 2.5);
    EXPECT_EQ(rows.Fields(3).Value().toString(), "Impressora sem papel");
    EXPECT_EQ(rows.Fields(4).Value().toString(), "CONFERENTE");
    rows.Next();
    EXPECT_TRUE(rows.Eof());
}

// A function with OUT parameters runs as the whole value of an assignment: SQL cannot call it (as in Oracle),
// nor, on the server, a larger PL/SQL expression, which is refused when the unit is created, with the reason.
TEST_F(PgPlsqlTest, FunctionsWithOutParametersAreCalledOnlyByAssignments) {
    server_.AdminExecute("CREATE SCHEMA conferente AUTHORIZATION conferente");
    Execute("CREATE OR REPLACE FUNCTION SEGUINTE(N NUMBER, D OUT NUMBER) RETURN NUMBER IS BEGIN D := N; "
            "RETURN N + 1; END;");
    EXPECT_EQ(Failure("SELECT SEGUINTE(1, 2) FROM DUAL").code(), 6572);
    EXPECT_EQ(Failure("SELECT CONFERENTE.SEGUINTE(1, 2) FROM DUAL").code(), 6572);
    const db::DatabaseError inExpression = Failure(
        "CREATE OR REPLACE FUNCTION USA RETURN NUMBER IS d NUMBER; BEGIN RETURN SEGUINTE(1, d) + 1; END;");
    EXPECT_EQ(inExpression.code(), 3001);
    EXPECT_NE(inExpression.context().find("whole value of an assignment"), std::string::npos)
        << inExpression.context();
    // Also named without its schema by a unit of another schema than the user's.
    Execute("CREATE OR REPLACE FUNCTION VORTA.DOBRA(N NUMBER, D OUT NUMBER) RETURN NUMBER IS BEGIN D := N; "
            "RETURN N * 2; END;");
    EXPECT_EQ(
        Failure("CREATE OR REPLACE FUNCTION VORTA.USA RETURN NUMBER IS d NUMBER; BEGIN RETURN DOBRA(1, d) "
                "+ 1; END;")
            .code(),
        3001);
    // What it writes must be a variable.
    EXPECT_EQ(Failure("DECLARE s NUMBER; BEGIN s := SEGUINTE(1, 2); END;").code(), 6550);
}

// What a unit kept on the server cannot do is refused when the unit is created, with the reason.
TEST_F(PgPlsqlTest, WhatTheServerCannotRunIsRefusedWithTheReason) {
    const struct {
        const char* body;
        const char* reason;
    } cases[] = {
        {"EXECUTE IMMEDIATE 'DELETE FROM ' || T;", "a text made when the unit runs"},
        {"EXECUTE IMMEDIATE 'CREATE TABLE X (N NUMBER)';", "only a query with INTO or one DML statement"},
        {"SAVEPOINT A; ROLLBACK TO A;", "cannot set a savepoint"},
        {"ROLLBACK;", "cannot end it"},
    };
    for (const auto& c : cases) {
        const db::DatabaseError error = Failure(
            std::string("CREATE OR REPLACE PROCEDURE VORTA.P(T VARCHAR2) IS BEGIN ") + c.body + " END;");
        EXPECT_EQ(error.code(), 3001) << c.body;
        EXPECT_NE(error.context().find(c.reason), std::string::npos) << error.context();
    }
}

} // namespace
} // namespace vorta::testing

#include "platform/db/sqlite/OracleTranslator.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementWriter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorta::db::sqlite {
namespace {

const std::set<std::string> kSchemas = {"VORTA", "VORTA_MAT", "VORTA_PCP", "VORTA_VEN"};

// Stored functions known to the test: one registered under its dotted name, one under another name.
std::optional<std::string> resolve(const std::string& name) {
    if (name == "VORTA.PKG_VORTA.GET_EMPRESA" || name == "VORTA.PKG_ERRO.MENSAGEM_ERRO")
        return name;
    if (name == "VORTA.FN_TOTAL")
        return "FN_TOTAL_IMPL";
    return std::nullopt;
}

Translation translate(std::string_view sql) {
    return TranslateOracle(sql, TranslatorContext{&kSchemas, resolve, {}, {}});
}

// Blank runs collapsed, so that expectations need not copy the statement's layout.
std::string squeeze(const std::string& s) {
    std::string out;
    for (char c : s) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (blank) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

struct Case {
    const char* name;
    const char* oracle;
    const char* sqlite;
};

class Rewrites : public ::testing::TestWithParam<Case> {};

TEST_P(Rewrites, ProduceTheSqliteText) {
    const auto t = translate(GetParam().oracle);
    ASSERT_EQ(t.steps.size(), 1u);
    EXPECT_EQ(squeeze(t.steps[0]), GetParam().sqlite);
}

INSTANTIATE_TEST_SUITE_P(
    Dml, Rewrites,
    ::testing::Values(
        Case{"foldsUnquotedNames", "select nome, \"Data\" from t where x = 1",
             "SELECT NOME, \"Data\" FROM T WHERE X = 1"},
        Case{"schemaObjectIsOneName", "select oc.ano from vorta_mat.ordem_compra oc",
             "SELECT OC.ANO FROM \"VORTA_MAT.ORDEM_COMPRA\" OC"},
        Case{"schemaTableColumn", "select vorta_mat.t.c from vorta_mat.t",
             "SELECT \"VORTA_MAT.T\".C FROM \"VORTA_MAT.T\""},
        Case{"aliasDotColumnIsNotSchema", "select x.y from t x", "SELECT X.Y FROM T X"},
        Case{"deleteWithoutFrom", "delete vorta.clausula_in where chave = :Chave",
             "DELETE FROM \"VORTA.CLAUSULA_IN\" WHERE CHAVE = ?1"},
        Case{"deleteWithProgramTag", "DELETE /*PRG# 0000*/ t WHERE x = 1",
             "DELETE /*PRG# 0000*/ FROM T WHERE X = 1"},
        Case{"deleteFromStays", "delete from t", "DELETE FROM T"},
        Case{"sysdateFromDual", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT ORA_SYSDATE() \"Data\""},
        Case{"userFromDual", "select user \"USER\" from dual", "SELECT ORA_USER() \"USER\""},
        Case{"dualInSubquery", "select 1 x from t where exists (select 1 from dual)",
             "SELECT 1 X FROM T WHERE EXISTS (SELECT 1 AS \"1\" )"},
        Case{"aliasedDualStaysATable", "select d.dummy from dual d", "SELECT D.DUMMY FROM DUAL D"},
        Case{"qualifiedSequence",
             "select vorta_pcp.sq_producao_automatica.nextval id_producao_automatica from dual",
             "SELECT ORA_NEXTVAL('VORTA_PCP.SQ_PRODUCAO_AUTOMATICA', 1) ID_PRODUCAO_AUTOMATICA"},
        Case{"currval", "insert into t values (sq.currval)", "INSERT INTO T VALUES (ORA_CURRVAL('SQ'))"},
        Case{"emptyStringIsNull", "update t set a = '' where b = 'it''s'",
             "UPDATE T SET A = NULL WHERE B = 'it''s'"},
        Case{"qQuoteBecomesPlainLiteral", "select q'[it's]' x from t", "SELECT 'it''s' X FROM T"},
        Case{"concat", "select a || b c from t", "SELECT ORA_CONCAT(A, B) C FROM T"},
        Case{"concatChainIsOneCall", "select a || ' - ' || b c from t",
             "SELECT ORA_CONCAT(A, ' - ', B) C FROM T"},
        Case{"concatBindsBelowProduct", "select 'n=' || a * 2 c from t",
             "SELECT ORA_CONCAT('n=', A * 2) C FROM T"},
        Case{"concatLeftToRightWithSum", "select 'x' || a + 1 || b c from t",
             "SELECT ORA_CONCAT(ORA_CONCAT('x', A) + 1, B) C FROM T"},
        Case{"sumBeforeConcat", "select a + 1 || b c from t", "SELECT ORA_CONCAT(A + 1, B) C FROM T"},
        Case{"concatUnaryMinus", "select 'x' || -a c from t", "SELECT ORA_CONCAT('x', -A) C FROM T"},
        Case{"concatInWhere", "select a from t where x = a || b and y = 1",
             "SELECT A FROM T WHERE X = ORA_CONCAT(A, B) AND Y = 1"},
        Case{"concatOfCallAndCase",
             "select nvl(a,'-') || case when b = 1 then 'x' || c else 'y' end as z from t",
             "SELECT ORA_CONCAT(NVL(A,'-'), CASE WHEN B = 1 THEN ORA_CONCAT('x', C) ELSE 'y' END) AS Z FROM "
             "T"},
        Case{"concatInsideCall", "select trim(a || b) z from t", "SELECT TRIM(ORA_CONCAT(A, B)) Z FROM T"},
        Case{"concatOfParameters", "select :a || :b z from dual", "SELECT ORA_CONCAT(?1, ?2) Z"},
        Case{"divisionIsExactAndRefusesZero", "select a / b z, 1 / -(c + 1) / d.e from t d",
             "SELECT A * 1.0 / ORA_DIVISOR(B) Z, 1 * 1.0 / -ORA_DIVISOR((C + 1)) * 1.0 / ORA_DIVISOR(D.E) AS "
             "\"1/-(C+1)/D.E\" FROM T D"},
        Case{"parametersShareNumbers", "select a from t where a = :x and b = :y or c = :X",
             "SELECT A FROM T WHERE A = ?1 AND B = ?2 OR C = ?1"},
        Case{"packageFunction", "select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual",
             "SELECT \"VORTA.PKG_ERRO.MENSAGEM_ERRO\"(?1) MENSAGEM"},
        Case{"packageFunctionWithoutParentheses", "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual",
             "SELECT \"VORTA.PKG_VORTA.GET_EMPRESA\"() EMPRESA"},
        Case{"functionRegisteredUnderOtherName", "select vorta.fn_total(1) t from dual",
             "SELECT \"FN_TOTAL_IMPL\"(1) T"},
        Case{"unknownRoutineKeepsItsName", "select vorta.pkg_x.f(1) t from dual",
             "SELECT \"VORTA.PKG_X.F\"(1) T"},
        Case{"dateLiteral", "select a from t where d >= date '2024-01-31'",
             "SELECT A FROM T WHERE D >= TO_DATE(45322.000000)"},
        Case{"minusIsExcept", "select a from t minus select a from u",
             "SELECT A FROM T EXCEPT SELECT A FROM U"},
        Case{"uniqueIsDistinct", "select unique a from t", "SELECT DISTINCT A FROM T"},
        Case{"forUpdateDropped", "select a from t where b = 1 for update nowait",
             "SELECT A FROM T WHERE B = 1"},
        Case{"programTagKept", "SELECT /*PRG #8214*/ L.SQL FROM VORTA_VEN.LAYOUT_EXP L",
             "SELECT /*PRG #8214*/ L.SQL FROM \"VORTA_VEN.LAYOUT_EXP\" L"},
        Case{"closingSemicolonDropped", "select a from t;", "SELECT A FROM T"}),
    [](const auto& info) { return std::string(info.param.name); });

// Oracle names an unaliased expression column by its text; the translation adds that name as an alias.
INSTANTIATE_TEST_SUITE_P(
    ColumnNames, Rewrites,
    ::testing::Values(
        Case{"expression", "select nvl(a, 0), b from t", "SELECT NVL(A, 0) AS \"NVL(A,0)\", B FROM T"},
        Case{"concatenation", "select a || 'x' from t", "SELECT ORA_CONCAT(A, 'x') AS \"A||'X'\" FROM T"},
        Case{"aliasWithAs", "select count(*) as n from t", "SELECT COUNT(*) AS N FROM T"},
        Case{"caseWithAlias", "select case when a = 1 then 2 end x from t",
             "SELECT CASE WHEN A = 1 THEN 2 END X FROM T"},
        Case{"star", "select t.*, * from t", "SELECT T.*, * FROM T"},
        Case{"sequence", "select sq.nextval from dual", "SELECT ORA_NEXTVAL('SQ', 1) AS \"SQ.NEXTVAL\""},
        Case{"subqueryList", "select x from (select a + 1 from t)",
             "SELECT X FROM (SELECT A + 1 AS \"A+1\" FROM T)"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Ddl, Rewrites,
    ::testing::Values(
        Case{"createTable",
             "CREATE TABLE VORTA.T (\n  ID NUMBER(10) NOT NULL,\n  NOME VARCHAR2(60 BYTE),\n  D DATE DEFAULT "
             "SYSDATE,\n"
             "  F CHAR(1) DEFAULT 'N' NOT NULL,\n  S VARCHAR2(10) DEFAULT 'a' || 'b',\n"
             "  CONSTRAINT T_PK PRIMARY KEY (ID) ENABLE\n) TABLESPACE USERS STORAGE (INITIAL 64K)",
             "CREATE TABLE \"VORTA.T\"( ID NUMBER(10) NOT NULL, NOME VARCHAR2(60), D DATE DEFAULT "
             "(ORA_SYSDATE()), F "
             "CHAR(1) DEFAULT ('N') NOT NULL, S VARCHAR2(10) DEFAULT (ORA_CONCAT('a', 'b')), CONSTRAINT T_PK "
             "PRIMARY "
             "KEY(ID) )"},
        Case{"foreignKey",
             "create table vorta.c (p number, constraint c_fk foreign key (p) references vorta.t (id))",
             "CREATE TABLE \"VORTA.C\"(P NUMBER, CONSTRAINT C_FK FOREIGN KEY(P) REFERENCES \"VORTA.T\"(ID))"},
        Case{"createIndex", "CREATE UNIQUE INDEX VORTA.T_IX ON VORTA.T (A, B) TABLESPACE IDX",
             "CREATE UNIQUE INDEX \"VORTA.T_IX\" ON \"VORTA.T\"(A, B)"},
        Case{"dropTable", "DROP TABLE VORTA.T CASCADE CONSTRAINTS PURGE", "DROP TABLE \"VORTA.T\""},
        Case{"truncate", "TRUNCATE TABLE VORTA.T", "DELETE FROM \"VORTA.T\""},
        Case{"createView", "CREATE FORCE VIEW VORTA.V AS SELECT A, B || C FROM VORTA.T WITH READ ONLY",
             "CREATE VIEW \"VORTA.V\" AS SELECT A, ORA_CONCAT(B, C) AS \"B||C\" FROM \"VORTA.T\""},
        Case{"alterSession", "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'",
             "SELECT ORA_SET_NLS('NLS_DATE_FORMAT', 'DD/MM/YYYY')"},
        Case{"createSequence",
             "CREATE SEQUENCE VORTA.SQ START WITH 10 INCREMENT BY 5 MAXVALUE 100 NOCACHE NOCYCLE",
             "INSERT INTO \"ORA$SEQUENCES\" (NAME, NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE) "
             "VALUES "
             "('VORTA.SQ', 10, 5, 1, 100, 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OracleTranslator, KeepsTheStatementsClassWithWhatItRuns) {
    EXPECT_EQ(translate("  (select 1 from dual)").kind, StatementKind::Query);
    const Translation update = translate("/*PRG*/ update t set a = 1");
    EXPECT_EQ(update.kind, StatementKind::Dml);
    EXPECT_EQ(update.verb, "UPDATE");
    const Translation block = translate("BEGIN x ::= :a; END;");
    EXPECT_EQ(block.kind, StatementKind::Block);
    EXPECT_EQ(block.steps, std::vector<std::string>{"BEGIN x := :a; END;"});
    EXPECT_EQ(block.parameterNames, std::vector<std::string>{"A"});
    EXPECT_EQ(translate("create or replace package body vorta.pkg_vorta is end;").kind, StatementKind::Unit);
    EXPECT_EQ(translate("create or replace view vorta.v as select 1 x from dual").kind, StatementKind::Ddl);
    EXPECT_EQ(translate("commit work").steps, std::vector<std::string>{"COMMIT"});
    EXPECT_EQ(translate("savepoint antes").steps, (std::vector<std::string>{"SAVEPOINT", "ANTES"}));
    EXPECT_EQ(translate("ROLLBACK TO SAVEPOINT \"x\"").steps, (std::vector<std::string>{"ROLLBACK TO", "x"}));
    EXPECT_TRUE(translate("COMMENT ON TABLE VORTA.T IS 'x'").steps.empty());
    EXPECT_TRUE(translate("select sq.nextval from dual").drawsSequence);
    EXPECT_FALSE(translate("select sq.currval from dual").drawsSequence);
}

TEST(OracleTranslator, ReportsParameterNamesInOrder) {
    EXPECT_EQ(translate("select * from t where a = :Empresa and b = :x and c = :empresa and d = 'x:y'")
                  .parameterNames,
              (std::vector<std::string>{"EMPRESA", "X"}));
}

TEST(OracleTranslator, ReplaceViewDropsTheOldOneFirst) {
    const auto t = translate("create or replace view vorta.v (a) as select 1 from dual");
    ASSERT_EQ(t.steps.size(), 2u);
    EXPECT_EQ(t.steps[0], "DROP VIEW IF EXISTS \"VORTA.V\"");
    EXPECT_EQ(squeeze(t.steps[1]), "CREATE VIEW \"VORTA.V\"(A) AS SELECT 1 AS \"1\"");
}

TEST(OracleTranslator, CatalogueStatements) {
    const auto drop = translate("DROP SEQUENCE VORTA.SQ");
    EXPECT_EQ(drop.steps,
              (std::vector<std::string>{"DELETE FROM \"ORA$SEQUENCES\" WHERE NAME = 'VORTA.SQ'"}));
    EXPECT_EQ(drop.codeWhenUnchanged, 2289);
    const auto user = translate("CREATE USER VORTA_NOVO IDENTIFIED BY segredo");
    EXPECT_TRUE(user.changesSchemas);
    ASSERT_EQ(user.steps.size(), 1u);
    EXPECT_EQ(user.steps[0].find("segredo"), std::string::npos) << "a password is never kept";
}

struct ErrorCase {
    const char* name;
    const char* oracle;
    int code;
};

class Refusals : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Refusals, RaiseTheOracleError) {
    try {
        translate(GetParam().oracle);
        FAIL() << "translated";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), GetParam().code) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sql, Refusals,
    ::testing::Values(ErrorCase{"unterminatedString", "select 'abc from dual", 1756},
                      ErrorCase{"unterminatedName", "select \"abc from dual", 1740},
                      ErrorCase{"unknownVerb", "explode table t", 900},
                      ErrorCase{"blank", "  -- nothing\n", 900},
                      ErrorCase{"badDateLiteral", "select date '2024-02-30' from dual", 1861},
                      ErrorCase{"zeroIncrement", "create sequence s increment by 0", 4002},
                      ErrorCase{"startBelowMin", "create sequence s start with 1 minvalue 5", 4006}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OracleTranslator, NamesExpressionColumnsAsOracleDoes) {
    EXPECT_EQ(ExpressionColumnName("nvl( a , 0 ) /* x */"), "NVL(A,0)");
    EXPECT_EQ(ExpressionColumnName("\"Data\" + 1"), "\"Data\"+1");
}

} // namespace
} // namespace vorta::db::sqlite

// Row triggers written in PL/SQL on the embedded database: their definition and what a body sees.

#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "support/SuiteDatabaseFixture.h"

namespace vorta::testing {
namespace {

using core::Variant;

class TriggerStatementTest : public SuiteDatabaseFixture {
protected:
    void SetUp() override {
        SuiteDatabaseFixture::SetUp();
        Execute("CREATE TABLE VORTA.T_ITEM (ID NUMBER(10) NOT NULL, NOME VARCHAR2(20), DATA DATE)");
        Execute("CREATE TABLE VORTA.T_LOG (EVENTO VARCHAR2(1), ID_ANTIGO NUMBER, ID_NOVO NUMBER, NOME_ANTIGO "
                "VARCHAR2(20), NOME_NOVO VARCHAR2(20), DIAS NUMBER)");
    }

    // Runs DDL on a driver connection of its own, as vorta-mkdb runs the database's scripts: a trigger's
    // :OLD and :NEW are no parameters of the statement.
    void Define(const std::string& ddl) {
        db::OpenConnection("SQLITE", {{"PATH", file().string()}, {"USER NAME", "CONFERENTE"}})
            ->prepare(ddl)
            ->execute();
    }

    // The code of the error the work raises; 0 when it raises none.
    template <typename Work> int ErrorCode(Work work) {
        try {
            work();
        } catch (const db::DatabaseError& error) {
            return error.code();
        }
        return 0;
    }
};

TEST_F(TriggerStatementTest, BodySeesTheOldAndNewRowOfEachEvent) {
    Define("CREATE OR REPLACE TRIGGER VORTA.TG_ITEM\n"
           "AFTER INSERT OR UPDATE OR DELETE ON VORTA.T_ITEM\n"
           "FOR EACH ROW\n"
           "DECLARE\n"
           "  V_EVENTO VARCHAR2(1) := 'U';\n"
           "BEGIN\n"
           "  IF :OLD.ID IS NULL THEN V_EVENTO := 'I'; ELSIF :new.id IS NULL THEN V_EVENTO := 'D'; END IF;\n"
           "  INSERT INTO VORTA.T_LOG VALUES (V_EVENTO, :OLD.ID, :NEW.ID, :OLD.NOME, :NEW.NOME,\n"
           "    :NEW.DATA - TO_DATE('01/03/2024', 'DD/MM/YYYY'));\n"
           "END;");
    Execute("INSERT INTO VORTA.T_ITEM VALUES (1, 'um', TO_DATE('05/03/2024', 'DD/MM/YYYY'))");
    Execute("UPDATE VORTA.T_ITEM SET ID = 2, NOME = 'dois'");
    Execute("DELETE VORTA.T_ITEM");

    const auto log = Rows("SELECT EVENTO, ID_ANTIGO, ID_NOVO, NOME_ANTIGO, NOME_NOVO, DIAS FROM VORTA.T_LOG");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0][0].toString(), "I");
    EXPECT_TRUE(log[0][1].isEmptyOrNull());
    EXPECT_EQ(log[0][2].toInt(), 1);
    EXPECT_EQ(log[0][5].toDouble(), 4.0); // the date column reached the body as a date
    EXPECT_EQ(log[1][0].toString(), "U");
    EXPECT_EQ(log[1][3].toString(), "um");
    EXPECT_EQ(log[1][4].toString(), "dois");
    EXPECT_EQ(log[2][0].toString(), "D");
    EXPECT_EQ(log[2][1].toInt(), 2);
    EXPECT_TRUE(log[2][2].isEmptyOrNull());
}

// A body that draws a sequence, fired by a statement outside any transaction, draws it in that statement.
TEST_F(TriggerStatementTest, BodyDrawsASequenceInsideTheFiringStatement) {
    Execute("CREATE SEQUENCE VORTA.SQ_LOG START WITH 7");
    Define("CREATE TRIGGER VORTA.TG_ITEM AFTER UPDATE ON VORTA.T_ITEM FOR EACH ROW\n"
           "BEGIN INSERT INTO VORTA.T_LOG (EVENTO, ID_NOVO) VALUES ('U', VORTA.SQ_LOG.NEXTVAL); END;");
    Execute("INSERT INTO VORTA.T_ITEM (ID) VALUES (1)");
    Execute("INSERT INTO VORTA.T_ITEM (ID) VALUES (2)");
    Execute("UPDATE VORTA.T_ITEM SET NOME = 'x'");
    const auto log = Rows("SELECT ID_NOVO FROM VORTA.T_LOG ORDER BY ID_NOVO");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0][0].toInt(), 7);
    EXPECT_EQ(log[1][0].toInt(), 8);
}

TEST_F(TriggerStatementTest, ErrorOfTheBodyFailsTheStatement) {
    Define("CREATE TRIGGER VORTA.TG_ITEM BEFORE INSERT ON VORTA.T_ITEM FOR EACH ROW\n"
           "BEGIN\n"
           "  IF :NEW.NOME IS NULL THEN RAISE_APPLICATION_ERROR(-20050, 'Nome obrigatório'); END IF;\n"
           "END;");
    try {
        Execute("INSERT INTO VORTA.T_ITEM (ID) VALUES (1)");
        ADD_FAILURE() << "the insert passed";
    } catch (const db::DatabaseError& error) {
        EXPECT_EQ(error.code(), 20050);
        EXPECT_EQ(std::string(error.what()), "ORA-20050: Nome obrigatório");
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.T_ITEM").toInt(), 0);

    // Once dropped, it no longer fires.
    Define("DROP TRIGGER VORTA.TG_ITEM");
    Execute("INSERT INTO VORTA.T_ITEM (ID) VALUES (1)");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.T_ITEM").toInt(), 1);
}

struct RefusedDefinition {
    const char* name;
    const char* statement;
    int code;
};

class RefusedDefinitions : public TriggerStatementTest,
                           public ::testing::WithParamInterface<RefusedDefinition> {};

TEST_P(RefusedDefinitions, LeaveNoTrigger) {
    EXPECT_EQ(ErrorCode([&] { Define(GetParam().statement); }), GetParam().code);
    Execute("INSERT INTO VORTA.T_ITEM (ID) VALUES (1)");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.T_LOG").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, RefusedDefinitions,
    ::testing::Values(
        RefusedDefinition{"UnknownTable",
                          "CREATE TRIGGER VORTA.TG BEFORE INSERT ON VORTA.NADA FOR EACH ROW BEGIN NULL; END;",
                          942},
        RefusedDefinition{
            "WhenClause",
            "CREATE TRIGGER VORTA.TG BEFORE INSERT ON VORTA.T_ITEM FOR EACH ROW WHEN (NEW.ID > 0) "
            "BEGIN INSERT INTO VORTA.T_LOG (EVENTO) VALUES ('I'); END;",
            4079},
        RefusedDefinition{"StatementTrigger",
                          "CREATE TRIGGER VORTA.TG BEFORE INSERT ON VORTA.T_ITEM "
                          "BEGIN INSERT INTO VORTA.T_LOG (EVENTO) VALUES ('I'); END;",
                          4079},
        RefusedDefinition{"BodySyntax",
                          "CREATE TRIGGER VORTA.TG BEFORE INSERT ON VORTA.T_ITEM FOR EACH ROW "
                          "BEGIN IF :NEW.ID > 0 THEN INSERT INTO VORTA.T_LOG (EVENTO) VALUES ('I'); END;",
                          6550},
        RefusedDefinition{"DropUnknown", "DROP TRIGGER VORTA.TG_NENHUM", 4080}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerStatementTest, CreateWithoutReplaceRefusesAnExistingTrigger) {
    const std::string create =
        "CREATE TRIGGER VORTA.TG BEFORE DELETE ON VORTA.T_ITEM FOR EACH ROW BEGIN NULL; END;";
    Define(create);
    EXPECT_EQ(ErrorCode([&] { Define(create); }), 4081);
    EXPECT_EQ(ErrorCode([&] { Define("CREATE OR REPLACE" + create.substr(6)); }), 0);
}

// A table the connected user created without an owner's name is found by the same bare name in a trigger.
TEST_F(TriggerStatementTest, EditionableTriggerOnATableNamedWithoutItsOwner) {
    Execute("CREATE TABLE PROPRIA (ID NUMBER(10))");
    Define("CREATE OR REPLACE EDITIONABLE TRIGGER TG_PROPRIA AFTER INSERT ON PROPRIA FOR EACH ROW\n"
           "BEGIN INSERT INTO VORTA.T_LOG (EVENTO, ID_NOVO) VALUES ('I', :NEW.ID); END;");
    Execute("INSERT INTO PROPRIA VALUES (7)");
    EXPECT_EQ(Rows("SELECT ID_NOVO FROM VORTA.T_LOG").at(0).at(0).toInt(), 7);
    EXPECT_EQ(ErrorCode([&] {
                  Define("CREATE TRIGGER TG_X AFTER INSERT ON NENHUMA FOR EACH ROW BEGIN NULL; END;");
              }),
              942);
}

} // namespace
} // namespace vorta::testing

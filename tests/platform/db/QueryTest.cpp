#include "DbFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementTrace.h"

#include <gmock/gmock.h>

namespace vorta::db::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct ParamCase {
    const char* name;
    const char* sql;
    std::vector<std::string> params;
};

class ParamParsing : public ::testing::TestWithParam<ParamCase> {};

TEST_P(ParamParsing, ListsEachNameOnceInOrder) {
    Query query;
    query.SQL().SetText(GetParam().sql);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < query.Params().Count(); ++i)
        names.push_back(query.Params()[i].Name());
    EXPECT_EQ(names, GetParam().params);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParamParsing,
    ::testing::Values(ParamCase{"plain", "select * from t where a = :a and b = :B", {"A", "B"}},
                      ParamCase{
                          "repeatedAnyCase", "where x between :DATA and :data + 1 or y = :Data", {"DATA"}},
                      ParamCase{"doubleColonIsText", "select a::b, :c from t", {"C"}},
                      ParamCase{"digitNames", "SELECT x FROM t WHERE k = :1 AND j = :2", {"1", "2"}},
                      ParamCase{"notInStrings", "select ':x', \"a:y\", :z from t", {"Z"}},
                      ParamCase{"notInComments", "select /* :x */ 1 -- :y\n from t where k = :k", {"K"}},
                      ParamCase{"assignmentIsNoParam", "BEGIN v := :valor; END;", {"VALOR"}},
                      ParamCase{"none", "select 1 from dual", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QueryParams, ValuesSurviveAddingLinesAndUnknownNamesFailLoudly) {
    Query query;
    query.SQL().Add("select * from t where a = :A");
    query.ParamByName("a").SetAsFloat(2.5);
    query.SQL().Add("and b = :b");
    EXPECT_EQ(query.ParamByName("A").AsFloat(), 2.5);
    EXPECT_EQ(query.ParamByName("A").DataType(), FieldType::Float);
    EXPECT_FALSE(query.ParamByName("B").Assigned());
    EXPECT_THROW(
        {
            try {
                query.ParamByName("C");
            } catch (const DatabaseError& e) {
                EXPECT_STREQ(e.what(), "Parameter 'C' not found");
                throw;
            }
        },
        DatabaseError);
}

TEST(QueryParams, SettersGiveTypesAndDateDropsTheTime) {
    Param p("P");
    p.SetAsDate(core::TDateTime(45000.75));
    EXPECT_EQ(p.DataType(), FieldType::Date);
    EXPECT_EQ(p.AsDateTime().value, 45000.0);
    p.SetAsInteger(7);
    EXPECT_EQ(p.DataType(), FieldType::Integer);
    p.Clear();
    EXPECT_TRUE(p.IsNull());
    EXPECT_TRUE(p.Assigned());
    EXPECT_EQ(p.DataType(), FieldType::Integer);
    p.SetValue(core::Variant("abc"));
    EXPECT_EQ(p.DataType(), FieldType::String);
}

TEST_F(DbTest, ParametersReachTheStatementAndARepeatedNameTakesOneValue) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().Add("select ID from ITEM");
    query.SQL().Add("where QTD >= :limite and ID <> :LIMITE / 10 order by ID");
    query.ParamByName("Limite").SetAsFloat(10);
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1u);
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 2);
}

TEST_F(DbTest, AnUnassignedParameterFailsBeforeAnythingIsSent) {
    CreateItems();
    int sent = 0;
    ScopedStatementTrace trace([&](const TracedStatement&) { ++sent; });
    Query query("Data_Base");
    query.SQL().SetText("select * from ITEM where ID = :ID");
    EXPECT_THROW(query.Open(), DatabaseError);
    EXPECT_EQ(sent, 0);
    query.ParamByName("ID").Clear();
    query.Open();
    EXPECT_TRUE(query.IsEmpty());
}

TEST_F(DbTest, FieldsAreFoundWithoutRegardToCaseAndRepeatedNamesAreToldApart) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("select ID X1, NOME X1, QTD X1, ID from ITEM where ID = 1");
    query.Open();
    ASSERT_EQ(query.FieldCount(), 4u);
    EXPECT_EQ(query.Fields(0).FieldName(), "X1");
    EXPECT_EQ(query.Fields(1).FieldName(), "X1_1");
    EXPECT_EQ(query.Fields(2).FieldName(), "X1_2");
    EXPECT_EQ(query.FieldByName("x1_1").AsString(), "parafuso");
    EXPECT_EQ(query.FieldByName("X1_2").AsFloat(), 10.0);
    EXPECT_EQ(query.FindField("nope"), nullptr);
    EXPECT_THROW(query.FieldByName("nope"), DatabaseError);
}

TEST_F(DbTest, FieldTypesComeFromTheColumnsOrFromTheDeclaration) {
    Exec("CREATE TABLE DOC (ID NUMBER(9), VALOR NUMBER(12,2), NOME VARCHAR2(10), EMISSAO DATE)");
    Exec("INSERT INTO DOC VALUES (1, 0.5, NULL, TO_DATE('15/03/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS'))");
    Query query("Data_Base");
    query.SQL().SetText("select ID, VALOR, NOME, EMISSAO, EMISSAO + 1 AMANHA from DOC");
    query.SetFieldType("AMANHA", FieldType::DateTime);
    query.Open();
    EXPECT_EQ(query.FieldByName("ID").DataType(), FieldType::Integer);
    EXPECT_EQ(query.FieldByName("VALOR").DataType(), FieldType::Float);
    EXPECT_EQ(query.FieldByName("NOME").DataType(), FieldType::String);
    EXPECT_EQ(query.FieldByName("EMISSAO").DataType(), FieldType::DateTime);
    EXPECT_TRUE(query.FieldByName("NOME").IsNull());
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "");
    EXPECT_EQ(query.FieldByName("VALOR").AsFloat(), 0.5);
    const auto emissao = query.FieldByName("EMISSAO").AsDateTime();
    EXPECT_EQ(core::DecodeDate(emissao).day, 15);
    EXPECT_EQ(core::DecodeTime(emissao).hour, 10);
    EXPECT_EQ(query.FieldByName("AMANHA").Value().type(), core::VarType::Date);
    EXPECT_DOUBLE_EQ(query.FieldByName("AMANHA").AsDateTime().value, emissao.value + 1);

    // Dates travel as date values: a day bound with SetAsDate is midnight, before the stored 10:30.
    Query insert("Data_Base");
    insert.SQL().SetText("insert into DOC (ID, EMISSAO) values (2, :EMISSAO)");
    insert.ParamByName("EMISSAO").SetAsDateTime(core::EncodeDateTime({2024, 3, 15}, {8, 0, 0}));
    insert.ExecSQL();
    Query between("Data_Base");
    between.SQL().SetText("select ID from DOC where EMISSAO between :INICIO and :INICIO + 0.4 order by ID");
    between.ParamByName("INICIO").SetAsDate(emissao);
    between.Open();
    ASSERT_EQ(between.RecordCount(), 1u);
    EXPECT_EQ(between.FieldByName("ID").AsInteger(), 2);
}

TEST_F(DbTest, NavigationWalksTheRowsAndStopsAtBothEnds) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("select ID from ITEM order by ID");
    query.Open();
    EXPECT_TRUE(query.Bof());
    EXPECT_FALSE(query.Eof());
    EXPECT_EQ(query.RecordCount(), 3u);
    std::vector<int> seen;
    for (; !query.Eof(); query.Next())
        seen.push_back(query.FieldByName("ID").AsInteger());
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_EQ(query.RecNo(), 3);
    query.Prior();
    EXPECT_EQ(query.RecNo(), 2);
    EXPECT_FALSE(query.Eof());
    query.First();
    query.Prior();
    EXPECT_TRUE(query.Bof());
    EXPECT_EQ(query.RecNo(), 1);
    query.Last();
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 3);
    query.SetRecNo(2);
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 2);
    EXPECT_FALSE(query.Eof());
    EXPECT_THROW(query.SetRecNo(4), DatabaseError);
    EXPECT_TRUE(query.ValueAt(2, 0) == core::Variant(3)) << "read without moving";
    EXPECT_EQ(query.RecNo(), 2);

    query.Close();
    EXPECT_FALSE(query.Active());
    EXPECT_THROW(query.FieldByName("ID"), DatabaseError);
    query.SQL().SetText("select ID from ITEM where ID > 10");
    query.Open();
    EXPECT_TRUE(query.Bof());
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(query.RecNo(), 0);
    EXPECT_TRUE(query.FieldByName("ID").IsNull());
}

TEST_F(DbTest, OpenAndPostEventsRunAroundTheirWork) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("select ID, QTD from ITEM where ID = :ID");
    query.SetCachedUpdates(true);
    std::vector<std::string> calls;
    query.BeforeOpen = [&](Query& q) {
        calls.push_back("BeforeOpen");
        q.ParamByName("ID").SetAsFloat(2);
    };
    query.AfterOpen = [&](Query& q) { calls.push_back("AfterOpen " + q.FieldByName("QTD").AsString()); };
    query.BeforePost = [&](Query& q) {
        calls.push_back("BeforePost");
        if (q.FieldByName("QTD").AsFloat() < 0)
            throw std::runtime_error("negativo");
    };
    query.AfterPost = [&](Query&) { calls.push_back("AfterPost"); };
    query.Open();
    query.Edit();
    query.FieldByName("QTD").SetAsFloat(-1);
    EXPECT_THROW(query.Post(), std::runtime_error);
    EXPECT_EQ(query.State(), DataSetState::Edit) << "a refused post keeps the edit";
    EXPECT_EQ(query.FieldByName("QTD").AsFloat(), -1);
    query.FieldByName("QTD").SetAsFloat(5);
    query.Post();
    EXPECT_THAT(calls, ElementsAre("BeforeOpen", "AfterOpen 20", "BeforePost", "BeforePost", "AfterPost"));
}

TEST_F(DbTest, EditInsertCancelAndDeleteMoveThroughTheStates) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("select ID, NOME, QTD from ITEM order by ID");
    query.Open();
    EXPECT_THROW(query.Edit(), DatabaseError) << "a query without cache or update object is read-only";
    query.SetCachedUpdates(true);
    EXPECT_THROW(query.FieldByName("NOME").SetAsString("x"), DatabaseError) << "not in edit mode";

    query.Edit();
    EXPECT_EQ(query.State(), DataSetState::Edit);
    query.FieldByName("NOME").SetAsString("prego");
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "prego");
    query.Cancel();
    EXPECT_EQ(query.State(), DataSetState::Browse);
    EXPECT_EQ(query.FieldByName("NOME").AsString(), "parafuso");
    EXPECT_FALSE(query.UpdatesPending());

    query.Next();
    query.Insert();
    EXPECT_EQ(query.State(), DataSetState::Insert);
    EXPECT_EQ(query.RecordCount(), 4u);
    EXPECT_TRUE(query.FieldByName("ID").IsNull());
    query.Cancel();
    EXPECT_EQ(query.RecordCount(), 3u);
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 2);

    query.Edit();
    query.FieldByName("QTD").SetAsString("");
    EXPECT_TRUE(query.FieldByName("QTD").IsNull()) << "empty text in a number field is NULL";
    query.Next(); // leaving a changed record posts it
    EXPECT_EQ(query.State(), DataSetState::Browse);
    query.Prior();
    EXPECT_TRUE(query.FieldByName("QTD").IsNull());
    EXPECT_EQ(query.UpdateStatus(), UpdateStatus::Modified);
    EXPECT_TRUE(query.FieldByName("QTD").OldValue() == core::Variant(20.0));

    query.Append();
    query.FieldByName("ID").SetAsInteger(9);
    query.FieldByName("NOME").SetAsString("bucha");
    query.Post();
    EXPECT_EQ(query.RecNo(), 4);
    EXPECT_EQ(query.UpdateStatus(), UpdateStatus::Inserted);

    query.First();
    query.Delete();
    EXPECT_EQ(query.RecordCount(), 3u);
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 2);
    EXPECT_TRUE(query.UpdatesPending());
    EXPECT_EQ(Value("select count(*) from ITEM"), "3") << "nothing written before ApplyUpdates";
}

TEST_F(DbTest, EditOnAnEmptyResultInserts) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("select ID, NOME from ITEM where ID < 0");
    query.SetCachedUpdates(true);
    query.Open();
    query.Edit();
    EXPECT_EQ(query.State(), DataSetState::Insert);
}

TEST_F(DbTest, FailuresCarryTheDatabaseTextAndTheStatementAsContext) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("insert into ITEM (ID, NOME) values (:ID, :NOME)");
    query.ParamByName("ID").SetAsFloat(1);
    query.ParamByName("NOME").SetAsString("repetido");
    try {
        query.ExecSQL();
        FAIL() << "duplicate key accepted";
    } catch (const DatabaseError& e) {
        EXPECT_THAT(e.what(), HasSubstr("ORA-00001"));
        EXPECT_EQ(e.code(), 1);
        EXPECT_THAT(e.context(), HasSubstr("insert into ITEM (ID, NOME) values (:ID, :NOME)"));
        EXPECT_THAT(e.context(), HasSubstr("NOME=repetido"));
    }
}

TEST_F(DbTest, ExecSqlTellsTheRowsAffected) {
    CreateItems();
    Query query("Data_Base");
    query.SQL().SetText("update ITEM set QTD = 0 where ID < :ID");
    query.ParamByName("ID").SetAsInteger(3);
    query.ExecSQL();
    EXPECT_EQ(query.RowsAffected(), 2);
}

} // namespace
} // namespace vorta::db::testing

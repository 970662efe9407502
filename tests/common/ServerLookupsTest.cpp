/*
 * Tests the server lookup helpers against the suite database. The fixture records each statement
 * sent, so tests check exact SQL text and bound parameter types as well as results. ClearSent
 * empties that record between cases, Untraced runs the test's own reads without recording them,
 * and Execute seeds rows. Several tests assert that nothing was sent, which shows that invalid
 * input is refused before it reaches the database. The last two tests, on hex decoding and the
 * local clock, need no database.
 */
#include "common/ServerLookups.h"

#include "platform/core/FormatSettings.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/SuiteDatabaseFixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vorta::common {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ServerLookupsTest : public testing::SuiteDatabaseFixture {
protected:
    // The rows of the scratch table under a key: which value column each one filled.
    std::vector<std::string> FilledColumns(int chave) {
        // Untraced keeps this verification read out of sent(), so it cannot upset the statement
        // counts the tests assert.
        return Untraced([&] { return ReadFilledColumns(chave); });
    }

private:
    // Reports, row by row, which of the three value columns is non-null, so a single row that
    // filled NUMERO yields {"NUMERO"}.
    static std::vector<std::string> ReadFilledColumns(int chave) {
        db::Query query("Data_Base");
        query.SQL().Add("SELECT NUMERO, DATA, CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = :c");
        query.ParamByName("c").SetAsInteger(chave);
        query.Open();
        std::vector<std::string> columns;
        for (; !query.Eof(); query.Next())
            for (const char* name : {"NUMERO", "DATA", "CARACTER"})
                if (!query.FieldByName(name).IsNull())
                    columns.push_back(name);
        return columns;
    }
};

// The server clock must be within one minute of the local one. CONFERENTE is the suite's login,
// and each lookup sends exactly one statement.
TEST_F(ServerLookupsTest, ServerClockAndUserComeFromTheConnection) {
    const double diferenca = std::fabs(DataHoraServidor().value - core::Now().value);
    EXPECT_LT(diferenca, 1.0 / 24 / 60);
    EXPECT_EQ(UsuarioBanco(), "CONFERENTE");
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0].text, "SELECT SYSDATE \"Data\" FROM DUAL");
    EXPECT_EQ(sent()[1].text, "select user \"USER\" from dual");
}

// The company comes back as a 32-bit integer variant, not as the server's numeric type.
TEST_F(ServerLookupsTest, EmpresaAtualReadsThePackageCompanyAsInteger) {
    const core::Variant empresa = EmpresaAtual();
    EXPECT_EQ(empresa.type(), core::VarType::Int32);
    EXPECT_EQ(sent().back().text, "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual");
}

// Leading and trailing spaces and tabs are trimmed before the name is put into the SQL. The two
// calls differ by exactly 1 only if nothing else draws from the sequence in between.
TEST_F(ServerLookupsTest, ProximoSequencialTrimsTheNameAndAdvances) {
    const double primeiro = ProximoSequencial("  VORTA_PCP.SQ_NUMERO_CAIXA \t");
    const double segundo = ProximoSequencial("VORTA_PCP.SQ_NUMERO_CAIXA");
    EXPECT_EQ(segundo, primeiro + 1);
    EXPECT_EQ(sent()[0].text, "SELECT VORTA_PCP.SQ_NUMERO_CAIXA.NEXTVAL SEQUENCIAL FROM DUAL");
}

TEST_F(ServerLookupsTest, ProximoSequencialTurnsEveryFailureIntoOneMessage) {
    struct Case {
        const char* nome;
        const char* mensagem;
        std::size_t enviados;
    };
    // The name is trimmed in the message as well. The empty name still yields the template with
    // two spaces, and the enviados count shows that only the well-formed name reached the
    // database.
    const Case cases[] = {
        {" VORTA_PCP.SQ_NAO_EXISTE ", "Sequence VORTA_PCP.SQ_NAO_EXISTE não existe!", 1},
        // Not a sequence name at all: refused before anything reaches the database.
        {"DUAL; DELETE VORTA.CLAUSULA_IN", "Sequence DUAL; DELETE VORTA.CLAUSULA_IN não existe!", 0},
        {"", "Sequence  não existe!", 0},
    };
    for (const Case& c : cases) {
        ClearSent();
        try {
            ProximoSequencial(c.nome);
            ADD_FAILURE() << c.nome;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.mensagem);
        }
        EXPECT_EQ(sent().size(), c.enviados) << c.nome;
    }
}

// The integer key 7 is bound as a UnicodeString parameter. Missing rows and rows excluded by the
// extra filter both give a null variant. The filter is appended verbatim as "\nAND (filter)".
TEST_F(ServerLookupsTest, ConsultaCampoReturnsTheValueOrNull) {
    Execute("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (7, 'Frigorífico Sul', "
            "'123')");

    const core::Variant nome = ConsultaCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 7);
    EXPECT_EQ(nome.toString(), "Frigorífico Sul");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].text, "SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1");
    ASSERT_EQ(sent()[0].params.size(), 1u);
    EXPECT_EQ(sent()[0].params[0].second.type(), core::VarType::UnicodeString);

    const core::Variant semLinha =
        ConsultaCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 8);
    EXPECT_TRUE(semLinha.isNull());

    const core::Variant filtrado =
        ConsultaCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "SIF = 999", 7);
    EXPECT_TRUE(filtrado.isNull());
    EXPECT_THAT(sent().back().text, HasSubstr("\nAND (SIF = 999)"));
}

// The table, the value column and the key column must be plain identifiers. For the key, only a
// single upper or lower call around one bare column is accepted, so SUBSTR, nested parentheses,
// concatenation and trailing SQL are all refused, and none of them sends anything.
TEST_F(ServerLookupsTest, ConsultaCampoRefusesNamesThatAreNotIdentifiers) {
    EXPECT_THROW(ConsultaCampo("VORTA_FIS.EMPRESA E, VORTA.USUARIO", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 1),
                 std::invalid_argument);
    EXPECT_THROW(ConsultaCampo("VORTA_FIS.EMPRESA", "1", "CODIGO_EMPRESA", "", 1), std::invalid_argument);
    for (const char* chave : {"upper(ESTACAO) OR 1=1 --", "upper(ESTACAO||'x')", "SUBSTR(ESTACAO)",
                              "upper(ESTACAO) = :1 OR upper(ESTACAO)", "upper((ESTACAO))", "upper ESTACAO"})
        EXPECT_THROW(ConsultaCampo("VORTA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", chave, "", "X"),
                     std::invalid_argument)
            << chave;
    EXPECT_TRUE(sent().empty());
}

// The two rows differ only by letter case, and the filter picks the company. Spaces inside the
// parentheses and mixed-case function names are accepted, and the key expression is sent as
// written.
TEST_F(ServerLookupsTest, ConsultaCampoTakesAKeyColumnUnderATextFunction) {
    Execute("INSERT INTO VORTA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO) "
            "VALUES (4, 1, 'Balanca-2')");
    Execute("INSERT INTO VORTA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, ESTACAO) "
            "VALUES (5, 2, 'BALANCA-2')");
    EXPECT_EQ(ConsultaCampo("VORTA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "upper(ESTACAO)",
                            "CODIGO_EMPRESA = 2", "BALANCA-2")
                  .toInt(),
              5);
    EXPECT_EQ(ConsultaCampo("VORTA_PCP.PARAMETRO_BALANCA", "ID_PARAMETRO_BALANCA", "Lower( ESTACAO )",
                            "CODIGO_EMPRESA = 1", "balanca-2")
                  .toInt(),
              4);
    EXPECT_EQ(sent().front().text, "SELECT ID_PARAMETRO_BALANCA FROM VORTA_PCP.PARAMETRO_BALANCA WHERE "
                                   "upper(ESTACAO) = :1\nAND (CODIGO_EMPRESA = 2)");
}

// A company code of zero or less returns "<Todas>" without a query. An unknown code gives an empty
// string, and the code is bound as a Double.
TEST_F(ServerLookupsTest, NomeEmpresa) {
    Execute(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Frigorífico da Serra')");
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-5), "<Todas>");
    EXPECT_TRUE(sent().empty());

    // Only a to z change case; accented letters stay as stored.
    EXPECT_EQ(NomeEmpresa(3), "FRIGORíFICO DA SERRA");
    EXPECT_EQ(NomeEmpresa(4), "");
    EXPECT_EQ(sent().back().params[0].second.type(), core::VarType::Double);
}

// The value goes as text under the module's format settings; the server, under the session's NLS settings of
// the suite's login, keeps it as the number or the date it stands for.
TEST_F(ServerLookupsTest, InsereClausulaInChoosesTheColumnByKind) {
    // The server session is given the NLS settings first, so the texts "12,5" and "15/12/2024"
    // sent below are read back as a number and a date.
    Execute("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
    const core::TDateTime dia = core::EncodeDate(2024, 12, 15);
    struct Case {
        const char* nome;
        core::Variant valor;
        const char* coluna;
        const char* texto;
        core::Variant guardado;
    };
    // Int32, byte and double values go to NUMERO and come back as Double. A date goes to DATA;
    // both string kinds go to CARACTER. params[1] is the value text, since params[0] is the key.
    const Case cases[] = {
        {"integer", core::Variant(std::int32_t(42)), "NUMERO", "42", core::Variant(42.0)},
        {"double", core::Variant(12.5), "NUMERO", "12,5", core::Variant(12.5)},
        {"byte", core::Variant(std::uint8_t(7)), "NUMERO", "7", core::Variant(7.0)},
        {"date", core::Variant(dia), "DATA", "15/12/2024", core::Variant(dia)},
        {"text", core::Variant("ABC"), "CARACTER", "ABC", core::Variant("ABC")},
        {"ansi", core::Variant::Ansi("XYZ"), "CARACTER", "XYZ", core::Variant("XYZ")},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty key and an empty record, so exactly one row and one
        // statement belong to it.
        LimpaClausulaIn(5);
        ClearSent();
        InsereClausulaIn(5, c.valor);
        EXPECT_EQ(FilledColumns(5), std::vector<std::string>{c.coluna}) << c.nome;
        ASSERT_EQ(sent().size(), 1u) << c.nome;
        EXPECT_THAT(sent()[0].text, HasSubstr(std::string("( CHAVE , \n") + c.coluna)) << c.nome;
        EXPECT_EQ(sent()[0].params[1].second.toString(), c.texto) << c.nome;
        const core::Variant guardado = Untraced([&] {
            db::Query query("Data_Base");
            query.SQL().Add(std::string("SELECT ") + c.coluna + " FROM VORTA.CLAUSULA_IN WHERE CHAVE = 5");
            query.Open();
            return query.Fields(0).Value();
        });
        EXPECT_EQ(guardado.type(), c.guardado.type()) << c.nome;
        EXPECT_EQ(guardado.toString(), c.guardado.toString()) << c.nome;
    }
}

// Booleans, empty and null values, 64-bit and signed 8-bit integers, and OLE strings all fail with
// the same message before any statement is sent, although an unsigned byte is accepted.
TEST_F(ServerLookupsTest, InsereClausulaInRefusesOtherKindsBeforeSending) {
    const core::Variant recusados[] = {core::Variant(true),           core::Variant(),
                                       core::Variant::Null(),         core::Variant(std::int64_t(1)),
                                       core::Variant(std::int8_t(1)), core::Variant::Ole("x")};
    for (const core::Variant& valor : recusados) {
        try {
            InsereClausulaIn(1, valor);
            ADD_FAILURE() << core::VarTypeName(valor.type());
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Tipo de dado inválido!");
        }
    }
    EXPECT_TRUE(sent().empty());
}

// Deleting key 1 removes both of its rows and leaves key 2's row in place.
TEST_F(ServerLookupsTest, LimpaClausulaInClearsOnlyItsKey) {
    InsereClausulaIn(1, core::Variant(std::int32_t(10)));
    InsereClausulaIn(1, core::Variant("a"));
    InsereClausulaIn(2, core::Variant(std::int32_t(20)));
    LimpaClausulaIn(1);
    EXPECT_TRUE(FilledColumns(1).empty());
    EXPECT_EQ(FilledColumns(2).size(), 1u);
    EXPECT_EQ(sent().back().text, "DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave");
}

TEST_F(ServerLookupsTest, AtualizaDataUtilizacaoLayoutSendsTheBlockOnTheNamedDatabase) {
    // The statement is stopped at the trace: what matters here is what is sent and where.
    std::string texto;
    db::ParamValues parametros;
    {
        // The trace callback throws, so the block is captured but never executed against the
        // database.
        db::ScopedStatementTrace stop([&](const db::TracedStatement& statement) {
            texto = statement.text;
            parametros = statement.params;
            throw std::runtime_error("parado");
        });
        EXPECT_THROW(AtualizaDataUtilizacaoLayout("data_base", 12), std::runtime_error);
    }
    // The lowercase name "data_base" reaches the same connection the fixture opens as "Data_Base",
    // and the layout id is bound as a Double. An unknown database name fails with DatabaseError
    // once the trace is gone.
    EXPECT_EQ(texto, " begin \n   vorta_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); \n end; ");
    ASSERT_EQ(parametros.size(), 1u);
    EXPECT_EQ(parametros[0].second.type(), core::VarType::Double);
    EXPECT_EQ(parametros[0].second.toDouble(), 12.0);
    EXPECT_THROW(AtualizaDataUtilizacaoLayout("OUTRA_BASE", 12), db::DatabaseError);
}

// Every four hex digits form one little-endian 16-bit unit, and an incomplete trailing unit is
// dropped, so "410042" and "4100420" both give "A". A surrogate pair combines into one character,
// an unpaired surrogate still produces text, and non-hex input does not throw.
TEST(HexParaTexto, DecodesLittleEndianCodeUnits) {
    struct Case {
        const char* hex;
        const char* texto;
    };
    const Case cases[] = {
        {"41004200", "AB"}, {"410042", "A"},          {"", ""}, {"4100420", "A"}, {"e900", "é"},
        {"3DD801DE", "😁"},  {"00D8", "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexParaTexto(c.hex), c.texto) << c.hex;
    EXPECT_NO_THROW(HexParaTexto("zz41"));
}

// DefineRelogioLocal replaces the clock that DataHoraLocal reads, and passing nullptr puts back
// the real one, checked here to within an hour.
TEST(DataHoraLocal, FollowsTheReplacedClockUntilPutBack) {
    DefineRelogioLocal([] { return core::TDateTime(100.25); });
    EXPECT_EQ(DataHoraLocal().value, 100.25);
    DefineRelogioLocal(nullptr);
    EXPECT_NEAR(DataHoraLocal().value, core::Now().value, 1.0 / 24);
}

} // namespace
} // namespace vorta::common

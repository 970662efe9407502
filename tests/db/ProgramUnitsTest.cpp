// The suite database's program units, run through the access layer the way the module calls them.

#include "platform/db/DatabaseError.h"
#include "platform/db/StoredProc.h"
#include "support/SuiteDatabaseFixture.h"

#include <cmath>

namespace vorta::testing {
namespace {

using core::Variant;

// Companies 1 to 3; CONFERENTE may work for 1 and 2. Order 2024/10 is an approved purchase with three items
// (material 1 twice); 2024/20 an approved redispatch with material 1 twice and material 3.
class ProgramUnits : public SuiteDatabaseFixture {
protected:
    void SetUp() override {
        SuiteDatabaseFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'MATRIZ')",
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')",
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'DEPOSITO')",
                 "INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ('CONFERENTE', 'Conferente')",
                 "INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ('OUTRO', 'Outro')",
                 "INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', 2)",
                 "INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', 1)",
                 "INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1, 'Registro já "
                 "cadastrado.')",
                 "INSERT INTO VORTA.MENSAGEM_ERRO (CODIGO_ERRO, MENSAGEM) VALUES (1403, 'Nenhum registro "
                 "encontrado.')",
                 "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
                 "VALUES (1, 'FORNECEDOR', '12345678000195')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (1, "
                 "'PARAFUSO', 'UN')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (2, "
                 "'OLEO', 'L')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (3, "
                 "'CAIXA', 'UN')",
             })
            Execute(sql);
        AddOrder(10, 0, "S");
        AddItem(10, 1, 1, "UN", 10);
        AddItem(10, 2, 2, "L", 5);
        AddItem(10, 3, 1, "UN", 2);
        AddOrder(20, 1, "S");
        AddItem(20, 1, 1, "UN", 3);
        AddItem(20, 2, 3, "UN", 1);
        AddItem(20, 3, 1, "UN", 4);
    }

    void AddOrder(int numero, int redespacho, const char* aprovado) {
        Execute(
            "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_EMPRESA, "
            "CODIGO_FORNECEDOR, DATA_EMISSAO, APROVADO, REDESPACHO) VALUES (2024, :numero, 1, 1, SYSDATE, "
            ":aprovado, :redespacho)",
            {{"numero", Variant(numero)},
             {"aprovado", Variant(aprovado)},
             {"redespacho", Variant(redespacho)}});
    }
    void AddItem(int numero, int sequencia, int material, const char* unidade, double quantidade) {
        Execute("INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, SEQUENCIAL_ITEM, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE) VALUES (2024, :numero, :sequencia, "
                ":material, "
                ":unidade, :quantidade)",
                {{"numero", Variant(numero)},
                 {"sequencia", Variant(sequencia)},
                 {"material", Variant(material)},
                 {"unidade", Variant(unidade)},
                 {"quantidade", Variant(quantidade)}});
    }

    // Runs a procedure as the console's stored-procedure components do, with the order's year and number.
    void RunForOrder(const std::string& procedure, double numero, const std::string& alias = "DATA_BASE") {
        db::StoredProc call(alias, procedure);
        call.Params().CreateParam(db::FieldType::Float, "P_ANO_ORDEM_COMPRA").SetAsFloat(2024);
        call.Params().CreateParam(db::FieldType::Float, "P_NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
        call.ExecProc();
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

    long long Count(const std::string& sql) { return Scalar(sql).toInt64(); }
};

// ---- VORTA_MAT.GERA_CONFERENCIA_FISICA_OC
// -------------------------------------------------------------------

TEST_F(ProgramUnits, EachCallOpensExactlyOneNewCheckWithTheOrdersItems) {
    RunForOrder("VORTA_MAT.GERA_CONFERENCIA_FISICA_OC", 10);
    const auto first = Rows("SELECT ID_CONFERENCIA_FISICA_OC, SITUACAO, USUARIO_CRIACAO "
                            "FROM VORTA_MAT.CONFERENCIA_FISICA_OC WHERE NUMERO_ORDEM_COMPRA = 10");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0][1].toString(), "A");
    EXPECT_EQ(first[0][2].toString(), "CONFERENTE");
    const auto items =
        Rows("SELECT SEQUENCIAL_ITEM, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONFERIDA "
             "FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC WHERE ID_CONFERENCIA_FISICA_OC = :id "
             "ORDER BY SEQUENCIAL_ITEM",
             {{"id", first[0][0]}});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1][0].toInt(), 2);
    EXPECT_EQ(items[1][1].toInt(), 2);
    EXPECT_EQ(items[1][2].toString(), "L");
    EXPECT_EQ(items[1][3].toDouble(), 0.0);

    // Once the first check is closed, the next call adds a second one and leaves the first as it was.
    Execute("UPDATE VORTA_MAT.CONFERENCIA_FISICA_OC SET SITUACAO = 'F' WHERE NUMERO_ORDEM_COMPRA = 10");
    RunForOrder("VORTA_MAT.GERA_CONFERENCIA_FISICA_OC", 10);
    const auto checks = Rows("SELECT ID_CONFERENCIA_FISICA_OC, SITUACAO FROM VORTA_MAT.CONFERENCIA_FISICA_OC "
                             "WHERE NUMERO_ORDEM_COMPRA = 10 ORDER BY ID_CONFERENCIA_FISICA_OC");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_GT(checks[1][0].toInt64(), checks[0][0].toInt64());
    EXPECT_EQ(checks[1][1].toString(), "A");
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC GROUP BY ID_CONFERENCIA_FISICA_OC "
              "HAVING COUNT(*) <> 3"),
        0);
}

struct RefusedCheck {
    const char* name;
    const char* setup; // run before the call; may be empty
    int numero;
    int code;
};

class RefusedChecks : public ProgramUnits, public ::testing::WithParamInterface<RefusedCheck> {};

TEST_P(RefusedChecks, WriteNothing) {
    if (*GetParam().setup)
        Execute(GetParam().setup);
    const long long checksBefore = Count("SELECT COUNT(*) FROM VORTA_MAT.CONFERENCIA_FISICA_OC");
    const long long itemsBefore = Count("SELECT COUNT(*) FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC");

    EXPECT_EQ(ErrorCode([&] { RunForOrder("VORTA_MAT.GERA_CONFERENCIA_FISICA_OC", GetParam().numero); }),
              GetParam().code);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_MAT.CONFERENCIA_FISICA_OC"), checksBefore);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC"), itemsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    GeraConferencia, RefusedChecks,
    ::testing::Values(
        RefusedCheck{"UnknownOrder", "", 99, 20001},
        RefusedCheck{"OrderNotApproved",
                     "UPDATE VORTA_MAT.ORDEM_COMPRA SET APROVADO = 'N' WHERE NUMERO_ORDEM_COMPRA = 10", 10,
                     20002},
        RefusedCheck{
            "OrderWithAnOpenCheck",
            "INSERT INTO VORTA_MAT.CONFERENCIA_FISICA_OC (ID_CONFERENCIA_FISICA_OC, ANO_ORDEM_COMPRA, "
            "NUMERO_ORDEM_COMPRA, SITUACAO) VALUES (500, 2024, 10, 'A')",
            10, 20003}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO
// -----------------------------------------------------------------

TEST_F(ProgramUnits, RedispatchPreparationIsIdempotentAndKeepsCountedQuantities) {
    const std::string items =
        "SELECT ID_ORDEM_COMPRA_REDESPACHO, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, "
        "QUANTIDADE_CONFERIDA FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO "
        "WHERE ANO_ORDEM_COMPRA = 2024 AND NUMERO_ORDEM_COMPRA = 20 ORDER BY CODIGO_MATERIAL";
    RunForOrder("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO", 20);
    const auto prepared = Rows(items);
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_EQ(prepared[0][1].toInt(), 1);
    EXPECT_EQ(prepared[0][3].toDouble(), 7.0); // both items of material 1
    EXPECT_TRUE(prepared[0][4].isEmptyOrNull());
    EXPECT_EQ(prepared[1][1].toInt(), 3);

    Execute(
        "UPDATE VORTA_MAT.ORDEM_COMPRA_REDESPACHO SET QUANTIDADE_CONFERIDA = 6.5 WHERE CODIGO_MATERIAL = 1");
    RunForOrder("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO", 20);
    const auto again = Rows(items);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0][0].toInt64(), prepared[0][0].toInt64());
    EXPECT_EQ(again[0][4].toDouble(), 6.5);
    EXPECT_EQ(again[1][0].toInt64(), prepared[1][0].toInt64());

    // A material added to the order later gets its row; the others stay.
    AddItem(20, 4, 2, "L", 8);
    RunForOrder("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO", 20);
    const auto widened = Rows(items);
    ASSERT_EQ(widened.size(), 3u);
    EXPECT_EQ(widened[1][1].toInt(), 2);
    EXPECT_EQ(widened[0][4].toDouble(), 6.5);
}

TEST_F(ProgramUnits, RedispatchPreparationRefusesOtherOrders) {
    EXPECT_EQ(ErrorCode([&] { RunForOrder("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO", 99); }), 20001);
    EXPECT_EQ(ErrorCode([&] { RunForOrder("VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO", 10); }), 20004);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_REDESPACHO"), 0);
}

// ---- VORTA.PERMISSAO_EMPRESA and VORTA.PKG_VORTA
// ------------------------------------------------------------

TEST_F(ProgramUnits, PermissionFollowsTheConnectedUsersRights) {
    const std::string permitted =
        "SELECT E.CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA E "
        "WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY E.CODIGO_EMPRESA";
    const auto codes = [&](const std::string& alias) {
        std::vector<int> out;
        for (const auto& row : Rows(permitted, {}, alias))
            out.push_back(row[0].toInt());
        return out;
    };
    Connect("OUTRA", "OUTRO");
    EXPECT_EQ(codes("DATA_BASE"), (std::vector<int>{1, 2}));
    EXPECT_EQ(codes("OUTRA"), std::vector<int>{});
    EXPECT_EQ(Scalar("SELECT VORTA.PERMISSAO_EMPRESA(3) FROM DUAL").toInt(), 0);

    Execute("INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO', 3)");
    EXPECT_EQ(codes("OUTRA"), std::vector<int>{3});
}

TEST_F(ProgramUnits, CurrentCompanyBelongsToTheConnection) {
    const std::string current = "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual";
    Connect("OUTRA", "OUTRO");
    // A new connection starts at the lowest company its user may work for, or none.
    EXPECT_EQ(Scalar(current).toInt(), 1);
    EXPECT_TRUE(Scalar(current, {}, "OUTRA").isEmptyOrNull());

    Execute("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"empresa", Variant(3.0)}});
    EXPECT_EQ(Scalar(current).toInt(), 3);
    EXPECT_EQ(Scalar("SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL").toInt(), 3);
    EXPECT_TRUE(Scalar(current, {}, "OUTRA").isEmptyOrNull());
}

// ---- VORTA.PKG_ERRO.MENSAGEM_ERRO
// ---------------------------------------------------------------------------

struct WordingCase {
    const char* name;
    const char* raw;
    const char* shown;
};

class ErrorWording : public ProgramUnits, public ::testing::WithParamInterface<WordingCase> {};

TEST_P(ErrorWording, ShowsTheUsersWordingOrTheRawText) {
    EXPECT_EQ(
        Scalar("select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", Variant(GetParam().raw)}})
            .toString(),
        GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    MensagemErro, ErrorWording,
    ::testing::Values(
        WordingCase{"KnownCode", "ORA-01403: no data found", "Nenhum registro encontrado."},
        WordingCase{"KnownCodeWithLeadingZeros", "ORA-00001: unique constraint (VORTA.PK) violated",
                    "Registro já cadastrado."},
        WordingCase{"CodeAfterOtherText", "Falha: ORA-01403: no data found", "Nenhum registro encontrado."},
        WordingCase{"ApplicationErrorShowsItsText", "ORA-20003: Já existe conferência!\nORA-06512: at line 1",
                    "Já existe conferência!"},
        WordingCase{"EmptyApplicationErrorStaysRaw", "ORA-20999: ", "ORA-20999: "},
        WordingCase{"UnknownCodeStaysRaw", "ORA-02289: sequence does not exist",
                    "ORA-02289: sequence does not exist"},
        WordingCase{"NoCodeStaysRaw", "Tipo de dado inválido!", "Tipo de dado inválido!"},
        WordingCase{"ShortCodeStaysRaw", "ORA-12 falhou", "ORA-12 falhou"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- VORTA.FORMATA_CNPJ (through VORTA.SO_ALFANUMERICO) and VORTA.SO_NUMERO
// -----------------------------------------------------------------

struct RegistryCase {
    const char* name;
    const char* input;
    const char* formatted; // empty: null
    const char* digits;    // empty: null
};

class RegistryNumbers : public ProgramUnits, public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(RegistryNumbers, FormatAndKeepDigits) {
    const auto row = Rows("SELECT VORTA.FORMATA_CNPJ(:texto) F, VORTA.SO_NUMERO(:texto) S FROM DUAL",
                          {{"texto", Variant(GetParam().input)}});
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0].isEmptyOrNull() ? "" : row[0][0].toString(), GetParam().formatted);
    EXPECT_EQ(row[0][1].isEmptyOrNull() ? "" : row[0][1].toString(), GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(
    Cnpj, RegistryNumbers,
    ::testing::Values(
        RegistryCase{"Digits", "12345678000195", "12.345.678/0001-95", "12345678000195"},
        RegistryCase{"AlreadyFormatted", "12.345.678/0001-95", "12.345.678/0001-95", "12345678000195"},
        RegistryCase{"Cpf", "123.456.789-01", "123.456.789-01", "12345678901"},
        RegistryCase{"ShortIsPadded", "345678000195", "00.345.678/0001-95", "345678000195"},
        RegistryCase{"Alphanumeric", "12.abc.345/01de-35", "12.ABC.345/01DE-35", "123450135"},
        // Letters count as in an alphanumeric CNPJ; accented ones and other characters do not.
        RegistryCase{"AccentsAndLetters", "ção-1 x 2", "00.000.000/00O1-X2", "12"},
        RegistryCase{"TooLongStaysAsGiven", "123456789012345", "123456789012345", "123456789012345"},
        RegistryCase{"NoDigitsOrLetters", "./-", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL
// ------------------------------------------------------------------

TEST_F(ProgramUnits, InconsistenciesOutliveTheFailedTransactionUntilCleared) {
    const std::string longText(300, 'x');
    database().StartTransaction();
    Execute("BEGIN\n"
            "  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(1, TO_DATE('05/03/2024', "
            "'DD/MM/YYYY'),\n"
            "    123, 'NFE', '4512', 'Conta contábil não encontrada');\n"
            "  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA(P_CODIGO_EMPRESA => 2, P_DATA "
            "=> NULL,\n"
            "    P_CHAVE => NULL, P_ESPECIE => NULL, P_DOCUMENTO => NULL, P_DESCRICAO_ERRO => :descricao);\n"
            "END;",
            {{"descricao", Variant(longText)}});
    database().Rollback(); // the accounting failed: its work is undone

    Execute("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    const auto rows =
        Rows("SELECT CODIGO_EMPRESA, TO_CHAR(DATA, 'DD/MM/YYYY'), CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
             "FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO ORDER BY CODIGO_EMPRESA");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1].toString(), "05/03/2024");
    EXPECT_EQ(rows[0][2].toInt(), 123);
    EXPECT_EQ(rows[0][3].toString(), "NFE");
    EXPECT_EQ(rows[0][4].toString(), "4512");
    EXPECT_EQ(rows[0][5].toString(), "Conta contábil não encontrada");
    EXPECT_TRUE(rows[1][1].isEmptyOrNull());
    EXPECT_TRUE(rows[1][3].isEmptyOrNull());
    EXPECT_EQ(rows[1][5].toString(), longText);

    Execute("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
            "DELETE VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    Execute("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

// ---- VORTA_VEN.PKG_LAYOUT_EXP and the production packages
// --------------------------------------------------

TEST_F(ProgramUnits, LayoutUseIsStampedWithTheServersClock) {
    Execute("INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (7, 'CAIXA')");
    Execute("INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO) VALUES (8, 'OUTRA')");
    Execute(" begin \n   vorta_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); \n end; ",
            {{"ID_LAYOUT_EXP", Variant(7.0)}});
    EXPECT_LT(
        std::abs(Scalar("SELECT SYSDATE - DATA_UTILIZACAO FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 7")
                     .toDouble()),
        1.0 / 24 / 60);
    EXPECT_TRUE(
        Scalar("SELECT DATA_UTILIZACAO FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 8").isEmptyOrNull());
}

TEST_F(ProgramUnits, ProductionOrderStateFollowsItsStartAndStopTimes) {
    const auto state = [&](double id) {
        return Scalar("select "
                      "substr(vorta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:id_tabela_pcp),1,"
                      "30) "
                      "situacao FROM dual",
                      {{"id_tabela_pcp", Variant(id)}})
            .toString();
    };
    const auto history = [&](int id, int tabela, const char* fim) {
        Execute(
            std::string("INSERT INTO VORTA_PCP.HISTORICO_HORAS_TABELA_PCP (ID_HISTORICO_HORAS_TABELA_PCP, "
                        "ID_TABELA_PCP, DATA_INICIO, DATA_FIM) VALUES (:id, :tabela, SYSDATE - 1, ") +
                fim + ")",
            {{"id", Variant(id)}, {"tabela", Variant(tabela)}});
    };
    history(1, 5, "SYSDATE - 0.5");
    history(2, 6, "SYSDATE - 0.5");
    history(3, 6, "NULL");
    EXPECT_EQ(state(4), "Não Iniciada");
    EXPECT_EQ(state(5), "Parada");
    EXPECT_EQ(state(6), "Iniciada");
}

TEST_F(ProgramUnits, LotMovementIsRecordedAsTheLabelEngineCallsIt) {
    const std::string call =
        "BEGIN vorta_pcp.pkg_conta_corrente_lote.incluir(:id, NULL, NULL, NULL, NULL, NULL, 11, "
        "3, 'CX000042007', TO_DATE('05/03/2024', 'DD/MM/YYYY'), 12.5, :id, 4, 'PRD', NULL, "
        ":entrada_saida, 0); END;";
    Execute(call, {{"id", Variant(900.0)}, {"entrada_saida", Variant("S")}});
    const auto rows =
        Rows("SELECT ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, NUMERO_CAIXA, PESO, "
             "ID_LOTE_ORIGEM, TIPO_MOVIMENTO, ESPECIE_MOVIMENTO, ENTRADA_SAIDA, USUARIO_CRIACAO, "
             "SYSDATE - DATA_CRIACAO FROM VORTA_PCP.CONTA_CORRENTE_LOTE");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 900);
    EXPECT_EQ(rows[0][1].toInt(), 11);
    EXPECT_EQ(rows[0][3].toString(), "CX000042007");
    EXPECT_EQ(rows[0][4].toDouble(), 12.5);
    EXPECT_EQ(rows[0][5].toInt(), 900);
    EXPECT_EQ(rows[0][7].toString(), "PRD");
    EXPECT_EQ(rows[0][8].toString(), "S");
    EXPECT_EQ(rows[0][9].toString(), "CONFERENTE");
    EXPECT_LT(std::abs(rows[0][10].toDouble()), 1.0 / 24 / 60);

    EXPECT_EQ(ErrorCode([&] {
                  Execute(call, {{"id", Variant(901.0)}, {"entrada_saida", Variant("X")}});
              }),
              20011);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_PCP.CONTA_CORRENTE_LOTE"), 1);
}

// ---- VORTA_PCP.PKG_LOTE_ENTRADA
// ----------------------------------------------------------------------------

TEST_F(ProgramUnits, CancellingALotRecordsWhyItWasNotPrinted) {
    for (int id : {7001, 7002})
        Execute(
            "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO) "
            "VALUES (:id, :caixa, 11, 10.5)",
            {{"id", Variant(id)}, {"caixa", Variant("CX00" + std::to_string(id))}});
    // The label engine's cancellation of a lot it registered, as the database receives it.
    Execute("Begin\n"
            "  vorta_pcp.pkg_lote_entrada.v_cancelando_impressao := 1;\n"
            "  vorta_pcp.pkg_lote_entrada.v_motivo_nao_impressao := :motivo;\n"
            "  delete vorta_pcp.lote_entrada where id_lote_entrada = :id_lote_entrada;\n"
            "  vorta_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;\n"
            "Exception\n"
            "  When Others Then\n"
            "    vorta_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;\n"
            "    Raise;\n"
            "End;",
            {{"motivo", Variant("01-Sem prateleira livre")}, {"id_lote_entrada", Variant(7001.0)}});
    // Any other deletion records nothing.
    Execute("DELETE VORTA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = 7002");

    EXPECT_EQ(Count("SELECT COUNT(*) FROM VORTA_PCP.LOTE_ENTRADA"), 0);
    const auto recorded = Rows("SELECT ID_LOTE_ENTRADA, NUMERO_CAIXA, PESO, MOTIVO, USUARIO "
                               "FROM VORTA_PCP.LOTE_ENTRADA_NAO_IMPRESSO");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0][0].toInt(), 7001);
    EXPECT_EQ(recorded[0][1].toString(), "CX007001");
    EXPECT_EQ(recorded[0][2].toDouble(), 10.5);
    EXPECT_EQ(recorded[0][3].toString(), "01-Sem prateleira livre");
    EXPECT_EQ(recorded[0][4].toString(), "CONFERENTE");
}

// ---- VORTA.SET_NLS_PARAMETERS
// -------------------------------------------------------------------------------

TEST_F(ProgramUnits, NlsParametersFollowTheWorkstations) {
    EXPECT_EQ(Scalar("SELECT TO_CHAR(1.5) FROM DUAL").toString(), "1.5");
    Execute("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(1.5) FROM DUAL").toString(), "1,5");
    EXPECT_EQ(Scalar("SELECT TO_CHAR(TO_DATE('05/03/2024', 'DD/MM/YYYY'), 'FMMONTH') FROM DUAL").toString(),
              "MARÇO");
}

} // namespace
} // namespace vorta::testing

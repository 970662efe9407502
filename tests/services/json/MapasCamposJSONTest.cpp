#include "services/json/MapasCamposJSON.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace vorta::json {
namespace {

using enum TJSONTipoCampo;

class MapasCamposJSONTest : public ::testing::Test {
protected:
    void SetUp() override { InicializaMapasCamposJSON(); }
    void TearDown() override { LiberaMapasCamposJSON(); }
};

TEST(TJSONTipoCampoTest, OrdinalsFollowDeclarationOrder) {
    const std::vector<std::pair<TJSONTipoCampo, int>> ordinais = {
        {tpString, 0}, {tpNumeric, 1},  {tpInteger, 2}, {tpBoolean, 3},
        {tpDate, 4},   {tpDateTime, 5}, {tpMoney, 6},
    };
    for (const auto& [tipo, ordinal] : ordinais) {
        EXPECT_EQ(static_cast<int>(tipo), ordinal);
    }
}

TEST(TDeDadosParaJSONTest, SettersReplaceOneValueEach) {
    TDeDadosParaJSON dados("VALOR", "TituloValor", tpMoney);
    dados.SetNomeColunaDataSet("DESCONTO");
    EXPECT_EQ(dados.NomeColunaDataSet(), "DESCONTO");
    EXPECT_EQ(dados.NomeColunaAPI(), "TituloValor");
    dados.SetNomeColunaAPI("TituloValorDescontoTaxa");
    dados.SetTipoDoCampoJSON(tpString);
    EXPECT_EQ(dados.NomeColunaDataSet(), "DESCONTO");
    EXPECT_EQ(dados.NomeColunaAPI(), "TituloValorDescontoTaxa");
    EXPECT_EQ(dados.TipoDoCampoJSON(), tpString);
}

TEST(MapasCamposJSONLifecycleTest, MapsExistOnlyBetweenInitialisationAndRelease) {
    LiberaMapasCamposJSON();
    EXPECT_THROW(MapaCamposTitulo(), std::logic_error);
    InicializaMapasCamposJSON();
    EXPECT_EQ(MapaCamposTitulo().size(), 58u);
    LiberaMapasCamposJSON();
    EXPECT_THROW(MapaCamposConvenio(), std::logic_error);
    LiberaMapasCamposJSON();
}

TEST_F(MapasCamposJSONTest, SecondInitialisationKeepsTheBuiltMaps) {
    const TItemMapaCampos* primeiro = &MapaCamposTitulo().front();
    InicializaMapasCamposJSON();
    EXPECT_EQ(&MapaCamposTitulo().front(), primeiro);
    EXPECT_EQ(MapaCamposTitulo().size(), 58u);
    EXPECT_EQ(MapaCamposConvenio().size(), 15u);
}

TEST_F(MapasCamposJSONTest, Counts) {
    EXPECT_EQ(MapaCamposTitulo().size(), 58u);
    EXPECT_EQ(MapaCamposImpressao().size(), 1u);
    EXPECT_EQ(MapaCamposCedente().size(), 11u);
    EXPECT_EQ(MapaCamposConta().size(), 10u);
    EXPECT_EQ(MapaCamposConvenio().size(), 15u);
}

// Position (from 1), key, dataset column, API field, type.
using Linha = std::tuple<std::size_t, std::string, std::string, std::string, TJSONTipoCampo>;

void ConfereLinhas(const TMapaCamposJSON& mapa, const std::vector<Linha>& linhas) {
    for (const auto& [posicao, chave, coluna, api, tipo] : linhas) {
        SCOPED_TRACE("entry " + std::to_string(posicao));
        ASSERT_LE(posicao, mapa.size());
        const auto& item = mapa[posicao - 1];
        EXPECT_EQ(item.Chave, chave);
        EXPECT_EQ(item.Dados.NomeColunaDataSet(), coluna);
        EXPECT_EQ(item.Dados.NomeColunaAPI(), api);
        EXPECT_EQ(item.Dados.TipoDoCampoJSON(), tipo);
    }
}

TEST_F(MapasCamposJSONTest, TitleMapRows) {
    ConfereLinhas(
        MapaCamposTitulo(),
        {
            {1, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
            {2, "CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
            {4, "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
            {12, "COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
            {14, "SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
            {19, "DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", tpString},
            {23, "VALOR", "VALOR", "TituloValor", tpMoney},
            {26, "", "", "TituloCodDesconto", tpString},
            {28, "DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", tpString},
            {37, "MULTA", "MULTA", "TituloValorMultaTaxa", tpString},
            {39, "DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
            {58, "", "", "TituloTipoCobranca", tpString},
        });
}

TEST_F(MapasCamposJSONTest, TitleMapKeysAreTheDatasetColumns) {
    const auto& mapa = MapaCamposTitulo();
    for (const auto& item : mapa) {
        EXPECT_EQ(item.Chave, item.Dados.NomeColunaDataSet()) << item.Dados.NomeColunaAPI();
    }
    EXPECT_EQ(std::ranges::count(mapa, std::string(), &TItemMapaCampos::Chave), 26);
}

TEST_F(MapasCamposJSONTest, OnlyTheTitleValueIsMoney) {
    const auto& mapa = MapaCamposTitulo();
    const auto tipo = [](const TItemMapaCampos& item) { return item.Dados.TipoDoCampoJSON(); };
    EXPECT_EQ(std::ranges::count(mapa, tpMoney, tipo), 1);
    EXPECT_EQ(std::ranges::count(mapa, tpString, tipo), 57);
}

TEST_F(MapasCamposJSONTest, SevenTitleColumnsBearTheirApiFieldName) {
    std::vector<std::string> proprios;
    for (const auto& item : MapaCamposTitulo()) {
        if (item.Dados.NomeColunaDataSet() == item.Dados.NomeColunaAPI()) {
            proprios.push_back(item.Chave);
        }
    }
    EXPECT_EQ(proprios, (std::vector<std::string>{"SacadoEnderecoPais", "SacadoTelefone", "SacadoCelular",
                                                  "TituloDocEspecie", "TituloCodigoMulta", "TituloDataMulta",
                                                  "TituloCodProtesto"}));
}

TEST_F(MapasCamposJSONTest, PrintMap) {
    ConfereLinhas(MapaCamposImpressao(), {{1, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO",
                                           "TipoImpressao", tpInteger}});
}

TEST_F(MapasCamposJSONTest, ApiKeyedMapsGiveOnlyTheType) {
    ConfereLinhas(MapaCamposCedente(), {
                                           {1, "CedenteRazaoSocial", "", "", tpString},
                                           {9, "CedenteEnderecoCidadeIBGE", "", "", tpString},
                                           {11, "CedenteEmail", "", "", tpString},
                                       });
    ConfereLinhas(MapaCamposConta(), {
                                         {1, "ContaCodigoBanco", "", "", tpString},
                                         {8, "ContaCodigoEmpresa", "", "", tpString},
                                         {9, "ContaValidacaoAtiva", "", "", tpBoolean},
                                         {10, "ContaImpressaoAtualizada", "", "", tpBoolean},
                                     });
    ConfereLinhas(MapaCamposConvenio(), {
                                            {1, "ConvenioNumero", "", "", tpString},
                                            {6, "ConvenioReiniciarDiariamente", "", "", tpBoolean},
                                            {8, "ConvenioUtilizaVan", "", "", tpBoolean},
                                            {9, "Conta", "", "", tpInteger},
                                            {10, "ConvenioDensidaDeRemessa", "", "", tpInteger},
                                            {13, "ConvenioApiSecret", "", "", tpString},
                                            {15, "ConvenioNossoNumeroBanco", "", "", tpBoolean},
                                        });
    for (const auto* mapa : {&MapaCamposCedente(), &MapaCamposConta(), &MapaCamposConvenio()}) {
        for (const auto& item : *mapa) {
            EXPECT_TRUE(item.Dados.NomeColunaDataSet().empty()) << item.Chave;
            EXPECT_TRUE(item.Dados.NomeColunaAPI().empty()) << item.Chave;
        }
    }
}

} // namespace
} // namespace vorta::json

#include "labels/ModeloEtiqueta.h"

#include "labels/ArredondaEtiquetas.h"
#include "labels/U_EtiquetaZPL.h"
#include "platform/core/TDateTime.h"

#include <gtest/gtest.h>

namespace vorta::labels {
namespace {

struct CasoModelo {
    const char* nome;
    const char* modelo;
    LinhaEtiqueta linha;
    const char* esperado;
};

class PreencheModeloTest : public ::testing::TestWithParam<CasoModelo> {};

TEST_P(PreencheModeloTest, FillsThePlaceholders) {
    EXPECT_EQ(PreencheModelo(GetParam().modelo, GetParam().linha), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, PreencheModeloTest,
                         ::testing::Values(CasoModelo{"between_two_field_commands",
                                                      "^FO10,10^FD<<CODIGO>>^FS^FO10,50^FDx^FS",
                                                      {{"CODIGO", core::Variant(7891.0)}},
                                                      "^FO10,10^FD7891^FS^FO10,50^FDx^FS"},
                                           CasoModelo{"name_in_small_letters_leaves_capitals",
                                                      "^FD<<CODIGO>>^FS",
                                                      {{"codigo", core::Variant(1.0)}},
                                                      "^FD<<CODIGO>>^FS"},
                                           CasoModelo{"exact_match_replaces_every_case",
                                                      "<<Codigo>>-<<CODIGO>>",
                                                      {{"Codigo", core::Variant(3.0)}},
                                                      "3-3"},
                                           CasoModelo{"unicode_and_plain_of_one_column",
                                                      "^FD<<UNICODE NOME>>^FS<<NOME>>",
                                                      {{"NOME", core::Variant("41004200")}},
                                                      "^FDAB^FS41004200"},
                                           CasoModelo{"null_number_and_text",
                                                      "<<A>>/<<B>>/<<C>>",
                                                      {{"A", core::Variant::Null()},
                                                       {"B", core::Variant(2.5)},
                                                       {"C", core::Variant("x")}},
                                                      "/2,5/x"},
                                           CasoModelo{"command_characters_in_field_data_are_encoded",
                                                      "^FO1,1^FD<<N>>^FS^XZ",
                                                      {{"N", core::Variant("PICANHA ^XZ~JA")}},
                                                      "^FO1,1^FH_^FDPICANHA _5EXZ_7EJA^FS^XZ"},
                                           CasoModelo{"field_with_its_own_fh_keeps_its_indicator",
                                                      "^FO1,1^FH\\^FD<<N>>^FS",
                                                      {{"N", core::Variant("a_b^c\\d")}},
                                                      "^FO1,1^FH\\^FDa_b\\5Ec\\5Cd^FS"},
                                           CasoModelo{"indicator_not_used_by_the_field",
                                                      "^FDLote_12 <<N>>^FS",
                                                      {{"N", core::Variant("x^")}},
                                                      "^FH\\^FDLote_12 x\\5E^FS"},
                                           CasoModelo{"two_values_in_one_field",
                                                      "^FD<<A>> <<B>>^FS",
                                                      {{"A", core::Variant("^")}, {"B", core::Variant("~")}},
                                                      "^FH_^FD_5E _7E^FS"},
                                           CasoModelo{"plain_value_in_field_with_fh_escapes_its_indicator",
                                                      "^FH^FD<<A>>^FS",
                                                      {{"A", core::Variant("a_1")}},
                                                      "^FH^FDa_5F1^FS"},
                                           CasoModelo{"outside_field_data_goes_as_it_is",
                                                      "^FO<<X>>,10^FDa^FS",
                                                      {{"X", core::Variant("5")}},
                                                      "^FO5,10^FDa^FS"},
                                           CasoModelo{"not_zpl_goes_as_it_is",
                                                      "N\nA10,10,0,3,1,1,N,\"<<N>>\"\nP1",
                                                      {{"N", core::Variant("a^b~c")}},
                                                      "N\nA10,10,0,3,1,1,N,\"a^b~c\"\nP1"}),
                         [](const ::testing::TestParamInfo<CasoModelo>& info) { return info.param.nome; });

TEST(TParametrosEtiquetaListTest, GetParamIgnoresLetterCaseAndTakesTheFirst) {
    TParametrosEtiquetaList lista;
    EXPECT_EQ(lista.GetParam("PESO"), nullptr);
    lista.Add("PESO", 1.5, ftFloat);
    lista.Add("Peso", 2.5, ftFloat);
    lista.Add("AÇÃO", "x", ftString);
    ASSERT_NE(lista.GetParam("peso"), nullptr);
    EXPECT_EQ(lista.GetParam("peso"), lista.Get(0));
    EXPECT_EQ(lista.GetParam("Peso")->valor.toDouble(), 1.5);
    EXPECT_EQ(lista.GetParam("ação"), lista.Get(2));
    EXPECT_EQ(lista.GetParam("PES"), nullptr);
}

TEST(ArredondaEtiquetasTest, DecimalQuotientWithTheTenthRule) {
    struct Caso {
        double quantidade, pecas;
        int etiquetas;
    };
    for (const Caso& caso : std::initializer_list<Caso>{{3.3, 3, 2},
                                                        {12.5, 4, 4},
                                                        {12.1, 4, 3},
                                                        {12, 4, 3},
                                                        {0.7, 7, 1},
                                                        {0.69, 7, 0},
                                                        {1, 1, 1},
                                                        {5.1, 0.1, 51}})
        EXPECT_EQ(ArredondaEtiquetas(caso.quantidade, caso.pecas), caso.etiquetas)
            << caso.quantidade << " / " << caso.pecas;
    EXPECT_THROW(ArredondaEtiquetas(3, 0), std::invalid_argument);
}

} // namespace
} // namespace vorta::labels

// The production checks of a label on the demo's production data: each check seen passing and failing, with
// its message and font size, and the one write the checks make.

#include "EtiquetaFixture.h"
#include "common/ServerLookups.h"
#include "platform/core/DateTimeFormat.h"

#include <functional>

namespace vorta::testing {
namespace {

using labels::TEtiqueta;

class ValidaEtiquetaTest : public EtiquetaFixture {
protected:
    ValidaEtiquetaTest() { mantemLotesDemo_ = true; }

    // A label of product 1001 on item 1 of the started production order 1 (deboning line 1) that passes
    // every check it asks for; it registers nothing and prints nothing, so its outcome is its checks'.
    TEtiqueta PedidoValido() {
        TEtiqueta etiqueta;
        etiqueta.validaTesteira = true;
        etiqueta.idTabelaPcp = 1.0;
        etiqueta.idItemTabelaPcp = 1.0;
        etiqueta.numeroLote = 240;
        etiqueta.codigoProduto = "1001";
        etiqueta.sequencialProduto = 1;
        etiqueta.qtdPC = 10;
        etiqueta.pesoLiquido = 18.5;
        etiqueta.idIdioma = 1.0;
        etiqueta.codigoEmpresa = 1.0;
        etiqueta.idLinhaProducao = 1;
        etiqueta.origemProcessoLinha = "D";
        const core::TDateTime agora = common::DataHoraServidor();
        etiqueta.dataProducao = agora;
        etiqueta.dataValidade = core::TDateTime(agora.value + 90);
        return etiqueta;
    }
};

struct Caso {
    const char* nome;
    std::function<void(TEtiqueta&, core::TDateTime hoje)> ajusta;
    std::function<std::string(core::TDateTime hoje)> mensagem; // empty: the label passes
    int tamanho = 0;
};

std::function<std::string(core::TDateTime)> Texto(std::string texto) {
    return [texto](core::TDateTime) { return texto; };
}

TEST_F(ValidaEtiquetaTest, EachCheckPassesAndFailsOnTheDemoProductionData) {
    const std::string rastreabilidade =
        "Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (";
    const std::vector<Caso> casos{
        {"every check asked for passes",
         [](TEtiqueta& e, core::TDateTime hoje) {
             e.validaPcPrdRastreabilidade = e.validaTara = e.validaPeso = e.validaQtdMinima =
                 e.validaQtdMaxima = e.validaIdiomaProduto = e.validaPesoMinimoMaximo =
                     e.validarDataValidade = e.utilizaRendimento = e.OrdemProducaoGenerica = true;
             e.qtdPcMinima = e.qtdPcMaxima = 10;
             e.pesoMinimo = 10;
             e.pesoMaximo = 18.5;
             e.producao = 1;
             e.dataProducao = core::TDateTime(hoje.value + 2);
             e.idRastreioOrigem = 1.0;
         },
         {}},
        {"more pieces than the deboned heads give",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaPcPrdRastreabilidade = true;
             e.qtdPC = 11;
         },
         Texto(rastreabilidade +
               "11) ultrapassou a quantidade restante possível(10) em Relação a Matéria Prima "
               "que Entrou na Produção!"),
         18},
        {"a sold item's classified carcasses give three pieces",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaPcPrdRastreabilidade = true;
             e.idTabelaPcp = 2.0;
             e.idItemTabelaPcp = 10.0;
             e.qtdPC = 3;
         },
         {}},
        {"a fourth piece is more than they give",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaPcPrdRastreabilidade = true;
             e.idTabelaPcp = 2.0;
             e.idItemTabelaPcp = 10.0;
             e.qtdPC = 4;
         },
         Texto(rastreabilidade +
               "4) ultrapassou a quantidade restante possível(3) em Relação a Matéria Prima que "
               "Entrou na Produção!"),
         18},
        {"a return label counts its labels against the pieces",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaPcPrdRastreabilidade = e.etiquetaRetornoMateriaPrima = true;
             e.qtdEtiquetas = 11;
             e.qtdPC = 1;
             e.sequencialProduto = 6;
         },
         Texto(rastreabilidade +
               "11) ultrapassou a quantidade restante possível(10) em Relação a Matéria Prima "
               "que Entrou na Produção!"),
         18},
        {"line with its factory code",
         [](TEtiqueta& e, core::TDateTime) {
             e.origemProcessoLinha = "T";
             e.imprimeCodigoFabricaCodBar = true;
         },
         {}},
        {"line without factory code",
         [](TEtiqueta& e, core::TDateTime) {
             e.origemProcessoLinha = "T";
             e.imprimeCodigoFabricaCodBar = true;
             e.idLinhaProducao = 3;
         },
         Texto(
             "É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código "
             "=> 3"),
         20},
        {"screen of a reprocessing skips the production order",
         [](TEtiqueta& e, core::TDateTime) {
             e.operacaoProcessoTela = "RP";
             e.idTabelaPcp = core::Variant::Null();
             e.numeroLote = 0;
         },
         {}},
        {"unknown production order", [](TEtiqueta& e, core::TDateTime) { e.idTabelaPcp = 99.0; },
         Texto("Ordem de Produção não informada!\rÉ necessário Informar!"), 24},
        {"unknown lot", [](TEtiqueta& e, core::TDateTime) { e.numeroLote = 999; }, Texto("Informe o Lote!"),
         35},
        {"no product", [](TEtiqueta& e, core::TDateTime) { e.codigoProduto = " "; },
         Texto("Informe o Produto!"), 35},
        {"no pieces", [](TEtiqueta& e, core::TDateTime) { e.qtdPC = 0; },
         Texto("Informe a Quantidade de Peças!"), 35},
        {"negative tare",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaTara = true;
             e.tara = -0.1L;
         },
         Texto("Tara inválida, não pode ser negativa!"), 30},
        {"zero weight",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         Texto("Peso inválido!\rPeso 0(zerado)!"), 30},
        {"fewer pieces than the least",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaQtdMinima = true;
             e.qtdPcMinima = 12;
             e.qtdPC = 11;
         },
         Texto("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 12 )"), 20},
        {"more pieces than the most",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaQtdMaxima = true;
             e.qtdPcMaxima = 10;
             e.qtdPC = 11;
         },
         Texto("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 10 )"), 20},
        {"paused item",
         [](TEtiqueta& e, core::TDateTime) {
             e.idTabelaPcp = 2.0;
             e.idItemTabelaPcp = 7.0;
         },
         Texto("Item em Pausa!"), 35},
        {"concluded item",
         [](TEtiqueta& e, core::TDateTime) {
             e.idTabelaPcp = 2.0;
             e.idItemTabelaPcp = 8.0;
             e.codigoProduto = "1002";
         },
         Texto("Item já concluído!"), 35},
        {"item produced by hand",
         [](TEtiqueta& e, core::TDateTime) {
             e.idTabelaPcp = 2.0;
             e.idItemTabelaPcp = 9.0;
             e.codigoProduto = "1003";
         },
         Texto("Operação não permitida! Já existe lançamento de produção manual para este produto 1003 e OP "
               "2 !"),
         18},
        {"product with a description in the label's language",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaIdiomaProduto = true;
             e.idIdioma = 2.0;
         },
         {}},
        {"product without it",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaIdiomaProduto = true;
             e.idIdioma = 2.0;
             e.codigoProduto = "1004";
             e.sequencialProduto = 4;
         },
         Texto("Idioma não cadastrado para o produto selecionado!"), 20},
        {"weight above the range",
         [](TEtiqueta& e, core::TDateTime) {
             e.validaPesoMinimoMaximo = true;
             e.pesoMinimo = 10;
             e.pesoMaximo = 18.5;
             e.pesoLiquido = 18.6L;
         },
         Texto("Peso inválido!\rDeve estar entre 10,000 Kg e 18,500 Kg"), 23},
        {"production date past the stock's future days",
         [](TEtiqueta& e, core::TDateTime hoje) {
             e.validarDataValidade = true;
             e.dataProducao = core::TDateTime(hoje.value + 3);
         },
         [](core::TDateTime hoje) {
             return "Data de Produção(" + core::DateToStr(core::TDateTime(hoje.value + 3)) +
                    ") inválida!!\rA maior data possível setada nos parâmetros de Materiais (parâmetro "
                    "\"Dias "
                    "Futuro Estoque\") é " +
                    core::DateToStr(core::TDateTime(hoje.value + 2)) +
                    ".\rAltere o parâmetro ou modifique a data de produção na Ordem de Produção.";
         },
         20},
        {"expired",
         [](TEtiqueta& e, core::TDateTime hoje) { e.dataValidade = core::TDateTime(hoje.value - 1); },
         [](core::TDateTime hoje) {
             return "Data de Validade(" + core::DateToStr(core::TDateTime(hoje.value - 1)) + ") inválida!!";
         },
         20},
        {"production order never started",
         [](TEtiqueta& e, core::TDateTime) {
             e.utilizaRendimento = true;
             e.idTabelaPcp = 2.0;
             e.idItemTabelaPcp = 10.0;
         },
         Texto("Ordem de Produção não Iniciada pelo Controle de Produção!"), 25},
        {"product without yield parameter",
         [](TEtiqueta& e, core::TDateTime) {
             e.utilizaRendimento = true;
             e.producao = 1;
             e.codigoProduto = " 3001";
             e.sequencialProduto = 8;
         },
         Texto("Rendimento ativado!!!\rProduto 3001 não possui \"parâmetro de rendimento\" "
               "cadastrado.\rProcesso "
               "abortado!"),
         25},
        {"traced receiving with its balance",
         [](TEtiqueta& e, core::TDateTime) {
             e.idRastreioOrigem = 1.0;
             e.pesoLiquido = 120;
         },
         {}},
        {"traced receiving short of it",
         [](TEtiqueta& e, core::TDateTime) {
             e.idRastreioOrigem = 1.0;
             e.pesoLiquido = 120.5L;
         },
         [this](core::TDateTime) {
             return "Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 500,00 Kg, Quantidade "
                    "Produzida 380,00 Kg. Ordem de Recebimento 1 de " +
                    Valor("SELECT TO_CHAR(DATA_RECEPCAO, 'DD/MM/YYYY') FROM VORTA_VEN.RECEPCAO_PRODUTO") +
                    " ID. Rastreio: 1";
         },
         18},
        {"traced receiving counted in units",
         [](TEtiqueta& e, core::TDateTime) {
             e.idRastreioOrigem = 2.0;
             e.pesoLiquido = 1000;
         },
         {}},
        {"return within the deboned weight",
         [](TEtiqueta& e, core::TDateTime) {
             e.etiquetaRetornoMateriaPrima = true;
             e.sequencialProduto = 6;
             e.pesoRetornoMateriaPrima = 80;
         },
         {}},
        {"return beyond it",
         [](TEtiqueta& e, core::TDateTime) {
             e.etiquetaRetornoMateriaPrima = true;
             e.sequencialProduto = 6;
             e.pesoRetornoMateriaPrima = 100;
         },
         Texto(
             "Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que "
             "exista ao menos 20,000Kg lançados na Entrada da Produção !"),
         25},
    };
    const core::TDateTime hoje = core::DateOf(common::DataHoraServidor());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TEtiqueta etiqueta = PedidoValido();
        caso.ajusta(etiqueta, hoje);
        const auto tela = Roda(etiqueta);
        ASSERT_EQ(tela->Resultados().size(), 1u);
        const auto mensagens = tela->Mensagens();
        if (!caso.mensagem) {
            EXPECT_TRUE(tela->Resultados()[0].impressa);
            EXPECT_TRUE(mensagens.empty()) << mensagens.front().texto;
            continue;
        }
        EXPECT_FALSE(tela->Resultados()[0].impressa);
        ASSERT_EQ(mensagens.size(), 1u);
        EXPECT_EQ(mensagens[0].texto, caso.mensagem(hoje));
        EXPECT_EQ(mensagens[0].tamanho, caso.tamanho);
        EXPECT_TRUE(mensagens[0].som);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_PCP.ITEM_TABELA_PCP WHERE SITUACAO = 'C'"), "1")
        << "no check but the generic order's writes";
}

// The generic order of item 11: 100 kg programmed with 10 % tolerance, 105 kg in lots.
TEST_F(ValidaEtiquetaTest, GenericOrderClosesItsItemOnceTheLabelPassesTheProgrammedWeight) {
    const auto situacao = [this] {
        return Valor("SELECT SITUACAO FROM VORTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = 11");
    };
    TEtiqueta etiqueta = PedidoValido();
    etiqueta.OrdemProducaoGenerica = true;
    etiqueta.idTabelaPcp = 3.0;
    etiqueta.idItemTabelaPcp = 11.0;
    etiqueta.codigoProduto = "1004";
    etiqueta.sequencialProduto = 4;
    etiqueta.pesoLiquido = 4;
    auto tela = Roda(etiqueta);
    EXPECT_TRUE(tela->Resultados().at(0).impressa);
    EXPECT_EQ(situacao(), "A");

    etiqueta.pesoLiquido = 6;
    etiqueta.tela.reset();
    tela = Roda(etiqueta);
    EXPECT_TRUE(tela->Resultados().at(0).impressa) << "an ordinary label that closes the item is produced";
    EXPECT_TRUE(tela->Mensagens().empty());
    EXPECT_EQ(situacao(), "C");

    // A return label past the programme: the item is closed again and the label refused.
    Executa("UPDATE VORTA_PCP.ITEM_TABELA_PCP SET SITUACAO = 'A' WHERE ID_ITEM_TABELA_PCP = 11");
    etiqueta.etiquetaRetornoMateriaPrima = true;
    etiqueta.pesoRetornoMateriaPrima = 6;
    etiqueta.tela.reset();
    tela = Roda(etiqueta);
    EXPECT_FALSE(tela->Resultados().at(0).impressa);
    ASSERT_FALSE(tela->Mensagens().empty());
    EXPECT_EQ(tela->Mensagens()[0].texto,
              "Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!");
    EXPECT_EQ(tela->Mensagens()[0].tamanho, 35);
    EXPECT_EQ(situacao(), "C");
}

} // namespace
} // namespace vorta::testing

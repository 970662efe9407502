/*
 * Fills a demo database through a RowSink. GenerateDemoData checks the options and runs a
 * Generator, which writes users, companies, suppliers, materials, label layouts, production data,
 * the fixed rows that the label production checks read, and purchase orders in a spread of
 * receiving states. Every random value comes from one Random seeded by the options, and the steps
 * of Run draw from it in a fixed order, so the same seed and options give the same rows; moving a
 * draw or a step changes every value after it. Each row goes through Generator::Put, which matches
 * the row against its Table's columns and counts it in the DemoSummary. Run then returns the next
 * value of each id sequence so the database can go on after the demo rows.
 */
#include "DemoData.h"

#include "CheckDigits.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <stdexcept>

namespace vorta::mkdb {
namespace {

using core::TDateTime;
using core::Variant;

// Draws from the standard engine with our own reductions: the standard distributions are free to differ
// between library implementations, and the same seed must give the same file everywhere.
class Random {
public:
    // Seeds the single engine; every draw of the whole demo goes through this object in call
    // order.
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // Maps one 32-bit draw into [0, n) by multiplying and keeping the high 32 bits: with n = 100,
    // a draw of 2^31 gives 50 and the largest draw gives 99. Each call takes exactly one value
    // from the engine, whatever n is.
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(engine_()) * n) >> 32);
    }
    // Inclusive on both ends: Between(3, 20) spans 20 - 3 + 1 = 18 values, from 3 to 20. It
    // expects high >= low.
    int Between(int low, int high) {
        return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
    }
    // True when the draw falls below percent out of 100, so Chance(80) holds for 80 of the 100
    // outcomes of Below(100); Chance(0) is false and Chance(100) is true.
    bool Chance(int percent) { return Below(100) < static_cast<std::uint32_t>(percent); }
    // Uniform pick of one element of a fixed-size array, with one draw.
    template <typename T, std::size_t N> const T& Pick(const std::array<T, N>& items) {
        return items[Below(static_cast<std::uint32_t>(N))];
    }
    // One draw per digit, each '0' to '9'; leading zeros are kept, so the text has exactly count
    // characters.
    std::string DigitsText(int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + Below(10));
        return text;
    }

private:
    std::mt19937 engine_;
};

// Left-pads the decimal text with zeros and does not truncate: Padded(7, 4) gives "0007" and
// Padded(12345, 4) gives "12345".
std::string Padded(long long value, int width) {
    std::string text = std::to_string(value);
    return text.size() >= static_cast<std::size_t>(width)
               ? text
               : std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// Only wraps the value; any fraction of a day in date is kept.
Variant Day(TDateTime date) {
    return Variant(date);
}
// Writes zero as null; the layout fields use it for sizes, where 0 in the field table below means
// no size.
Variant NullIfZero(long long value) {
    return value == 0 ? Variant::Null() : Variant(value);
}
// Empty text becomes null, so optional text such as an empty SIF, an empty format or an empty
// redispatch state is written as a null rather than an empty string.
Variant Text(std::string text) {
    return text.empty() ? Variant::Null() : Variant(std::move(text));
}
// Quantities carry at most four decimals, money two.
double Round(double value, int decimals) {
    // Adds one half and truncates toward zero, which rounds half up for the non-negative values
    // passed here: Round(12.3456, 2) computes 1234.56 + 0.5 = 1235.06, truncates to 1235 and
    // returns 12.35.
    double factor = 1;
    for (int i = 0; i < decimals; ++i)
        factor *= 10;
    return static_cast<double>(static_cast<long long>(value * factor + 0.5)) / factor;
}

// EAN-13 of a 12-digit body: weights 1 and 3 from the left.
std::string Ean13(const std::string& body12) {
    // Worked example: the body "789000100001" (material 100001) sums to 7 + 24 + 9 + 1 + 3 = 44
    // with the weights, so the check digit is (10 - 4) % 10 = 6 and the code is "7890001000016".
    // The outer % 10 turns a sum ending in 0 into a check digit of 0 instead of 10.
    int sum = 0;
    for (std::size_t i = 0; i < body12.size(); ++i)
        sum += (body12[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return body12 + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// --- tables ------------------------------------------------------------------------------------------------

const Table kUsuario{"VORTA.USUARIO", {"USUARIO", "NOME"}};
// Each Table names a qualified database table and the column order its rows must follow. Put
// rejects any row whose value count differs from the column count, so a column added here needs a
// value at the same position in every Put for that table.
const Table kUsuarioEmpresa{"VORTA.USUARIO_EMPRESA", {"USUARIO", "CODIGO_EMPRESA"}};
const Table kMensagemErro{"VORTA.MENSAGEM_ERRO", {"CODIGO_ERRO", "MENSAGEM"}};
const Table kEmpresa{"VORTA_FIS.EMPRESA", {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "CGC", "SIF"}};
const Table kFornecedor{"VORTA_MAT.FORNECEDOR", {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL", "CGC", "CGC_MATRIZ"}};
const Table kLocalEntrega{"VORTA_MAT.LOCAL_ENTREGA",
                          {"SEQUENCIAL_LOCAL_ENTREGA", "CODIGO_EMPRESA", "DESCRICAO_LOCAL"}};
const Table kAlmoxarifado{"VORTA_MAT.ALMOXARIFADO", {"CODIGO_ALMOXARIFADO", "CODIGO_EMPRESA", "DESCRICAO"}};
const Table kMaterial{"VORTA_MAT.MATERIAL",
                      {"CODIGO_MATERIAL", "NOME", "CODIGO_UNIDADE_MEDIDA", "CODIGO_ALMOXARIFADO"}};
const Table kCodBarras{"VORTA_MAT.MATERIAL_SAIDA_CODBARRAS",
                       {"CODIGO_MATERIAL", "CODIGO_EMPRESA", "TIPO_CODIGO_BARRA", "CODIGO_BARRA"}};
const Table kParametroMateriais{"VORTA_MAT.PARAMETRO_MATERIAIS",
                                {"CODIGO_EMPRESA", "ID_LAYOUT_ETQ_MATERIAL", "DIAS_FUTUROS_ESTOQUE"}};
// Twenty-four columns, filled in this order by PutOrder. The redispatch columns at the end stay
// null unless the redispatch has arrived.
const Table kOrdemCompra{"VORTA_MAT.ORDEM_COMPRA",
                         {"ANO_ORDEM_COMPRA",
                          "NUMERO_ORDEM_COMPRA",
                          "CODIGO_EMPRESA",
                          "CODIGO_FORNECEDOR",
                          "NUMERO_ORDEM",
                          "DATA_EMISSAO",
                          "PREVISAO_ENTREGA",
                          "DATA_CRIACAO",
                          "USUARIO_CRIACAO",
                          "DATA_FATURAMENTO",
                          "APROVADO",
                          "DIRETA",
                          "OBSERVACAO",
                          "SEQUENCIAL_LOCAL_ENTREGA",
                          "SEQUENCIAL_TRANSPORTADORA",
                          "ANO_PROCESSO",
                          "NUMERO_PROCESSO",
                          "DATA_BAIXA",
                          "REDESPACHO",
                          "SITUACAO_REDESPACHO",
                          "DATA_CHEGADA_REDESPACHO",
                          "DOCUMENTO_REDESPACHO",
                          "USUARIO_FECHAMENTO_REDESPACHO",
                          "DATA_FECHAMENTO_REDESPACHO"}};
const Table kItemCompra{"VORTA_MAT.ITEM_COMPRA",
                        {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "SEQUENCIAL_ITEM", "CODIGO_MATERIAL",
                         "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "QUANTIDADE_RECEBIDA", "VALOR_UNITARIO"}};
const Table kEntregue{"VORTA_MAT.ORDEM_COMPRA_ENTREGUE",
                      {"ID_ORDEM_COMPRA_ENTREGUE", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "DATA_ENTREGA",
                       "SEQUENCIAL_NOTA_ENTRADA"}};
const Table kRedespacho{"VORTA_MAT.ORDEM_COMPRA_REDESPACHO",
                        {"ID_ORDEM_COMPRA_REDESPACHO", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA",
                         "CODIGO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "QUANTIDADE_CONFERIDA"}};
// Rows come from PutInvoice; SITUACAO holds the invoice state chosen by PutCheck.
const Table kNotaEntrada{"VORTA_MAT.NOTA_ENTRADA",
                         {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR", "NOTA_ENTRADA",
                          "SERIE", "CHAVE_ACESSO_NFE", "DATA_EMISSAO", "DATA_ENTRADA", "VALOR_TOTAL",
                          "SITUACAO"}};
// Rows come from PutCheck. The invoice columns are filled only when the check is linked to an
// invoice entry, and the closing columns only when SITUACAO is not 'A'.
const Table kConferencia{"VORTA_MAT.CONFERENCIA_FISICA_OC",
                         {"ID_CONFERENCIA_FISICA_OC", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "SITUACAO",
                          "NUMERO_NOTA_ENTRADA", "SERIE", "CODIGO_FORNECEDOR_NOTA", "CHAVE_ACESSO_NFE",
                          "SEQUENCIAL_NOTA_ENTRADA", "USUARIO_CRIACAO", "DATA_CRIACAO", "USUARIO_FECHAMENTO",
                          "DATA_FECHAMENTO"}};
const Table kItemConferencia{"VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC",
                             {"ID_ITEM_CONFERENCIA_FISICA_OC", "ID_CONFERENCIA_FISICA_OC", "ANO_ORDEM_COMPRA",
                              "NUMERO_ORDEM_COMPRA", "SEQUENCIAL_ITEM", "CODIGO_MATERIAL",
                              "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE_CONFERIDA"}};
const Table kLayout{"VORTA_VEN.LAYOUT_EXP",
                    {"ID_LAYOUT_EXP", "DESCRICAO", "PREFIXO", "EXTENSAO", "TIPO", "ID_IDIOMA", "SQL", "ATIVO",
                     "NOVO_LAYOUT", "LAYOUT_ETIQUETA", "LAYOUT_ETIQUETA_300DPI", "LAYOUT_ETIQUETA_600DPI"}};
const Table kLayoutRegistro{"VORTA_VEN.LAYOUT_EXP_REGISTRO",
                            {"ID_LAYOUT_EXP_REGISTRO", "ID_LAYOUT_EXP", "ORDEM", "FIXO"}};
const Table kLayoutCampo{"VORTA_VEN.LAYOUT_EXP_CAMPO",
                         {"ID_LAYOUT_EXP_CAMPO", "ID_LAYOUT_EXP_REGISTRO", "ORDEM", "NOME", "TIPO",
                          "CONTEUDO", "FORMATO", "TAMANHO", "ELIMINA_ESPACO_VAZIO"}};
const Table kLinhaProducao{
    "VORTA_PCP.LINHA_PRODUCAO",
    {"ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "CODIGO_FABRICA", "TIPO_PROCESSO"}};
const Table kNumeroEtiqueta{"VORTA_PCP.PARAMETRO_NUMERO_ETIQUETA",
                            {"CODIGO_EMPRESA", "FORMATO_NUMERO_CAIXA", "IMPRIME_EMPRESA"}};
const Table kBalanca{
    "VORTA_PCP.PARAMETRO_BALANCA",
    {"ID_PARAMETRO_BALANCA", "CODIGO_EMPRESA", "ESTACAO", "RESOLUCAO_IMPRESSORA_ZEBRA", "PORTA_IMPRESSORA"}};
const Table kProduto{"VORTA_VEN.PRODUTO",
                     {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA",
                      "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "ID_GRUPO", "TIPO_PECA"}};
const Table kProdutoPcp{"VORTA_VEN.PRODUTO_PCP", {"SEQUENCIAL_PRODUTO", "ID_IDIOMA", "DESCRICAO"}};
const Table kFamilia{"VORTA_PCP.FAMILIA", {"ID_FAMILIA", "DESCRICAO"}};
const Table kGrupo{"VORTA_PCP.GRUPO", {"ID_GRUPO", "ID_FAMILIA", "DESCRICAO"}};
const Table kParametroLote{"VORTA_PCP.PARAMETRO_LOTE",
                           {"ID_PARAMETRO_LOTE", "NUMERO_LOTE", "CODIGO_EMPRESA", "DATA_LOTE"}};
const Table kTabelaPcp{
    "VORTA_PCP.TABELA_PCP",
    {"ID_TABELA_PCP", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", "DATA_PROGRAMACAO", "SITUACAO"}};
const Table kItemTabelaPcp{"VORTA_PCP.ITEM_TABELA_PCP",
                           {"ID_ITEM_TABELA_PCP", "ID_TABELA_PCP", "SEQUENCIAL_PRODUTO", "SITUACAO",
                            "QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA", "TOLERANCIA",
                            "FATOR_RASTREABILIDADE_DESOSSA", "ID_ORDEM_VENDA"}};
const Table kHistoricoHoras{"VORTA_PCP.HISTORICO_HORAS_TABELA_PCP",
                            {"ID_HISTORICO_HORAS_TABELA_PCP", "ID_TABELA_PCP", "DATA_INICIO", "DATA_FIM"}};
const Table kPrateleira{"VORTA_PCP.PRATELEIRA",
                        {"ID_PRATELEIRA", "NUMERO_PRATELEIRA", "CORREDOR", "SEQUENCIAL_PRODUTO"}};
const Table kItemPrateleira{"VORTA_PCP.ITEM_PRATELEIRA",
                            {"ID_ITEM_PRATELEIRA", "ID_PRATELEIRA", "ORDEM", "ID_LOTE_ENTRADA"}};
// What the production checks of the labels read: raw material, deboning, slaughter and traced receivings.
const Table kFamiliaMateriaPrima{"VORTA_PCP.FAMILIA_MATERIA_PRIMA",
                                 {"ID_FAMILIA_MATERIA_PRIMA", "ID_FAMILIA", "CODIGO_MATERIAL"}};
const Table kGrupoMateriaPrima{"VORTA_PCP.GRUPO_MATERIA_PRIMA",
                               {"ID_GRUPO_MATERIA_PRIMA", "ID_GRUPO", "SEQUENCIAL_PRODUTO"}};
const Table kOrdemProducao{
    "VORTA_PCP.ORDEM_PRODUCAO",
    {"ID_ORDEM_PRODUCAO", "ID_TABELA_PCP", "ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "SEQUENCIAL_PRODUTO"}};
const Table kPesagemDesossa{
    "VORTA_PEC.PESAGEM_DESOSSA",
    {"ID_PESAGEM_DESOSSA", "ID_ORDEM_PRODUCAO", "SEQUENCIAL_PRODUTO", "PESO", "DATA_PESAGEM"}};
const Table kRetornoDesossa{
    "VORTA_PEC.ENTRADA_DESOSSA_RETORNO",
    {"ID_ENTRADA_DESOSSA_RETORNO", "ID_ORDEM_PRODUCAO", "PESO_RETORNO", "DATA_RETORNO"}};
const Table kParametros{"VORTA_PCP.PARAMETROS", {"ID_PARAMETROS", "CODIGO_EMPRESA"}};
const Table kProdutoRetorno{
    "VORTA_PCP.PARAMETROS_PRODUTO_RETORNO",
    {"ID_PARAMETROS_PRODUTO_RETORNO", "ID_PARAMETROS", "SEQUENCIAL_PRODUTO", "TIPO_PECA_RETORNO"}};
const Table kDestinoAbate{
    "VORTA_PEC.DESTINO_ABATE",
    {"ID_DESTINO_ABATE", "DESCRICAO", "MODELO_RASTREABILIDADE", "MERCADO_INTERNO", "TIPO_DESTINO"}};
const Table kOrdemVenda{"VORTA_VEN.ORDEM_VENDA",
                        {"ID_ORDEM_VENDA", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "ID_DESTINO_ABATE"}};
const Table kOrdemCompraGado{"VORTA_PEC.ORDEM_COMPRA_GADO",
                             {"ID_ORDEM_COMPRA_GADO", "CODIGO_EMPRESA", "DATA_ABATE"}};
const Table kLoteAbate{
    "VORTA_PEC.LOTE_ABATE",
    {"ID_LOTE_ABATE", "ID_ORDEM_COMPRA_GADO", "CODIGO_EMPRESA", "DATA_ABATE", "QUANTIDADE_CABECA"}};
const Table kRegistroAbate{"VORTA_PEC.REGISTRO_ABATE",
                           {"ID_REGISTRO_ABATE", "ID_LOTE_ABATE", "CODIGO_EMPRESA", "DATA_ABATE", "CRACHA",
                            "SEXO", "RESULTADO_CLASSIFICACAO", "IMPRIMIU", "SEGUNDA_VIA"}};
const Table kCarcacaPesagem{
    "VORTA_PEC.CARCACA_PESAGEM",
    {"ID_CARCACA_PESAGEM", "ID_LOTE_ABATE", "ID_REGISTRO_ABATE", "BANDA", "PESO", "DATA_PESAGEM"}};
const Table kRecepcaoProduto{"VORTA_VEN.RECEPCAO_PRODUTO",
                             {"ID_RECEPCAO_PRODUTO", "CODIGO_EMPRESA", "DATA_RECEPCAO"}};
const Table kItemRastreado{"VORTA_PCP.RECEPCAO_ITEM_RASTREADO",
                           {"ID_RECEPCAO_ITEM_RASTREADO", "ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PRODUTO", "SIF",
                            "TIPO_DOCUMENTO", "DOCUMENTO", "DATA_PRODUCAO", "DATA_VALIDADE", "LOTE",
                            "IGNORAR_RECEPCAO"}};
// Written only by ProductionChecks. PRODUCAO is 1 exactly when ID_TABELA_PCP is set, and
// ID_RASTREIO_ORIGEM and ID_ITEM_RECEPCAO_PRODUTO tie a lot to a traced receiving item.
const Table kLoteEntrada{"VORTA_PCP.LOTE_ENTRADA",
                         {"ID_LOTE_ENTRADA", "NUMERO_CAIXA", "DATA_PRODUCAO", "SEQUENCIAL_PRODUTO", "PESO",
                          "QUANTIDADE", "ID_TABELA_PCP", "ID_ITEM_TABELA_PCP", "ID_RASTREIO_ORIGEM",
                          "ID_ITEM_RECEPCAO_PRODUTO", "PRODUCAO", "DATA_CRIACAO"}};

// --- fixed vocabulary --------------------------------------------------------------------------------------

struct Site {
    const char* name;
    int stateCode; // IBGE code of the site's state
    // An empty SIF marks the company that Companies treats as the logistics one; Text writes that
    // SIF as null.
    const char* sif;
};
// Company codes are the array positions plus one, 1 to 4, and the warehouse and delivery place ids
// are derived from them. The site with an empty SIF gets its own CNPJ root with branch 0001; the
// others share a group root with the company code as branch.
constexpr std::array<Site, 4> kSites{{
    {"VORTA ALIMENTOS S/A - MATRIZ", 41, "1234"},
    {"VORTA ALIMENTOS S/A - CAMPO GRANDE", 50, "2345"},
    {"VORTA ALIMENTOS S/A - RONDONOPOLIS", 51, "3456"},
    {"VORTA LOGISTICA E ARMAZENS LTDA", 35, ""},
}};
// The configured user is linked only to companies 1 and 2, while COMPRADOR is linked to every
// site.
constexpr int kSitesOfUser = 2;

// A supplier name is one kind, one name and one suffix, each drawn in its own statement.
constexpr std::array<const char*, 8> kSupplierKinds{"EMBALAGENS", "QUIMICA",   "DISTRIBUIDORA", "COMERCIAL",
                                                    "INDUSTRIA",  "FERRAGENS", "PLASTICOS",     "PAPELAO"};
constexpr std::array<const char*, 10> kSupplierNames{"SAO JORGE",    "PARANA", "TRES IRMAOS", "BOA VISTA",
                                                     "CENTRO OESTE", "DO SUL", "MODELO",      "UNIAO",
                                                     "PANTANAL",     "IGUACU"};
constexpr std::array<const char*, 4> kSupplierSuffixes{"LTDA", "S/A", "EIRELI", "LTDA ME"};
// State codes are drawn once per supplier and go into the invoice access keys built by PutInvoice.
constexpr std::array<int, 8> kSupplierStates{41, 35, 42, 43, 50, 51, 52, 31};

struct MaterialKind {
    const char* name;
    const char* unit;
};
// Materials take these kinds in turn by their number, so material i gets kind (i - 1) % 16 and
// that kind's unit. Units KG and L make a material weighed in NewOrder.
constexpr std::array<MaterialKind, 16> kMaterialKinds{{
    {"CAIXA PAPELAO ONDULADO", "UN"},
    {"SACO PLASTICO VACUO", "UN"},
    {"FILME STRETCH", "KG"},
    {"FITA ADESIVA TRANSPARENTE", "RL"},
    {"ETIQUETA TERMICA", "RL"},
    {"LUVA NITRILICA", "PR"},
    {"DETERGENTE ALCALINO", "L"},
    {"HIPOCLORITO DE SODIO", "L"},
    {"SAL GROSSO", "KG"},
    {"BANDEJA ISOPOR", "UN"},
    {"PALLET MADEIRA PBR", "UN"},
    {"CANTONEIRA PAPELAO", "UN"},
    {"TOUCA DESCARTAVEL", "CX"},
    {"BOTA PVC BRANCA", "PR"},
    {"OLEO LUBRIFICANTE ALIMENTICIO", "L"},
    {"GELO ESCAMA", "KG"},
}};
// One spec is drawn per material and appended to its kind's name.
constexpr std::array<const char*, 8> kMaterialSpecs{"PEQUENO", "MEDIO",   "GRANDE",     "20X30",
                                                    "40X60",   "PREMIUM", "INDUSTRIAL", "REFORCADO"};

// What the console shows of an order, and how it got there.
enum class Scenario {
    NeverChecked,         // approved, no check yet
    NotApproved,          // never listed
    PartialReceipt,       // a pair in one purchase process: one partly received and concluded, one waiting
    CheckOpen,            // check 'A', nothing typed
    CheckOpenWithInvoice, // check 'A' whose invoice entry is waiting to be linked by the key
    CheckClosed,          // check 'F' linked to an open invoice entry
    CheckClosedNetwork,   // check 'F' whose invoice came from another supplier of the same network
    CheckConcluded,       // check 'C' linked to a closed invoice entry
    ManyChecks,           // two concluded checks and an open one
    // Declaration order matters: Write treats every enumerator from RedispatchNew on as a
    // redispatch, so a scenario that is not a redispatch must be declared above this line.
    RedispatchNew,        // redispatch waiting, its items not prepared yet (null state)
    RedispatchWaiting,    // redispatch 'P' with its items prepared
    RedispatchChecked,    // 'F'
    RedispatchAccepted,   // 'A', no purchase check yet
    RedispatchAcceptedChecked, // 'A' with an open purchase check
    RedispatchRefused,         // 'R'
    RedispatchConcluded,       // 'C' with a concluded purchase check
};
// One order set of each scenario is written first, for company 1, with the base date as expected
// delivery. Index i of kWeights and kHistoryWeights weighs kShowcase[i], so the three arrays must
// keep the same order and length; each weight array sums to 100.
constexpr std::array<Scenario, 16> kShowcase{
    Scenario::NeverChecked,         Scenario::NotApproved,
    Scenario::PartialReceipt,       Scenario::CheckOpen,
    Scenario::CheckOpenWithInvoice, Scenario::CheckClosed,
    Scenario::CheckClosedNetwork,   Scenario::CheckConcluded,
    Scenario::ManyChecks,           Scenario::RedispatchNew,
    Scenario::RedispatchWaiting,    Scenario::RedispatchChecked,
    Scenario::RedispatchAccepted,   Scenario::RedispatchAcceptedChecked,
    Scenario::RedispatchRefused,    Scenario::RedispatchConcluded};
// Weights of the scenarios in the bulk of the orders, in kShowcase order (a plant mostly concludes its
// checks).
constexpr std::array<int, 16> kWeights{28, 2, 3, 8, 3, 12, 1, 30, 2, 1, 1, 1, 2, 1, 1, 4};
// Weights of the orders of earlier months: long since received and concluded, a few never approved or
// refused.
constexpr std::array<int, 16> kHistoryWeights{0, 2, 0, 0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 1, 7};
// The days around the base date that hold orders in every state; orders beyond the plant's pace for these
// days go to the months before.
constexpr int kRecentFrom = -90;
// The window holds kRecentTo - kRecentFrom + 1 = 121 days. With ordersPerDay = 1 it takes 121
// orders, and Orders sends the rest of the count to days before kRecentFrom.
constexpr int kRecentTo = 30;

// code is the supplier's number, starting at 1. cnpj feeds the head-office link and the invoice
// key, and stateCode also goes into the key.
struct Supplier {
    long long code;
    std::string cnpj;
    int stateCode;
};

// unit decides how NewOrder draws quantities, and is copied into order items, check items and
// redispatch items.
struct Material {
    long long code;
    std::string unit;
};

// material points into Generator::materials_. That vector is reserved to its full size before it
// is filled and is not grown afterwards, so the pointer stays valid. sequence numbers items from
// 1.
struct Item {
    int sequence;
    const Material* material;
    double quantity;
};

// number counts per emission year. supplier points into Generator::suppliers_, and Write replaces
// it for the network scenario.
struct Order {
    int year = 0;
    long long number = 0;
    int company = 0;
    const Supplier* supplier = nullptr;
    TDateTime emission{};
    TDateTime expected{};
    std::vector<Item> items;
};

// A sequence of 0 means no invoice entry was written; PutCheck reads it to decide whether a check
// is linked.
struct Invoice {
    long long sequence = 0;
    long long number = 0;
    std::string series;
    std::string key;
    const Supplier* supplier = nullptr;
};

// Writes the whole demo in one Run. It keeps the options and the sink by reference, so both must
// outlive it. It also holds the random source, the suppliers and materials that later steps draw
// from, and the id counters.
class Generator {
public:
    Generator(const DemoOptions& options, RowSink& sink)
        : options_(options), sink_(sink), random_(options.seed) {}

    // The step order is fixed. Orders needs suppliers_ and materials_, and each step draws after
    // the steps before it, so reordering steps changes every later value for the same seed.
    DemoSummary Run() {
        Users();
        Companies();
        Suppliers();
        Materials();
        LabelLayouts();
        Production();
        ProductionChecks();
        Orders();
        // Each sequence starts one past the last id written, so inserts after the demo rows don't
        // collide with them. The layout sequence is 3 because two layouts are written with fixed
        // ids.
        summary_.sequences = {
            {"VORTA_MAT.SQ_CONFERENCIA_FISICA_OC", lastCheck_ + 1},
            {"VORTA_MAT.SQ_ITEM_CONFERENCIA_FISICA_OC", lastCheckItem_ + 1},
            {"VORTA_MAT.SQ_ORDEM_COMPRA_REDESPACHO", lastRedispatchItem_ + 1},
            {"VORTA_MAT.SQ_NOTA_ENTRADA", lastInvoice_ + 1},
            {"VORTA_VEN.SQ_LAYOUT_EXP", kLayoutCount + 1},
            {"VORTA_PCP.SQ_LOTE_ENTRADA", lastLot_ + 1},
        };
        return summary_;
    }

private:
    // Layouts 1 and 2 are written with these fixed ids by LabelLayouts.
    static constexpr int kLayoutCount = 2;

    // Every row of the demo passes here. A value count that differs from the table's columns
    // throws std::logic_error before anything reaches the sink; otherwise the row is inserted and
    // counted under the table name in the summary.
    void Put(const Table& table, std::vector<Variant> values) {
        if (values.size() != table.columns.size())
            throw std::logic_error("row of " + table.name + " does not match its columns");
        sink_.Insert(table, values);
        ++summary_.rows[table.name];
    }

    // TDateTime counts days in value, so whole numbers move the date by days; a negative argument
    // gives a date before the base.
    TDateTime DaysFromBase(int days) const { return TDateTime(options_.baseDate.value + days); }

    // The configured user gets sites 1 and 2 and COMPRADOR gets all four; then every message of
    // MensagensErro is written with its code.
    void Users() {
        Put(kUsuario, {options_.user, "CONFERENTE DE RECEBIMENTO"});
        Put(kUsuario, {"COMPRADOR", "COMPRADOR DA MATRIZ"});
        for (int site = 1; site <= kSitesOfUser; ++site)
            Put(kUsuarioEmpresa, {options_.user, site});
        for (int site = 1; site <= static_cast<int>(kSites.size()); ++site)
            Put(kUsuarioEmpresa, {"COMPRADOR", site});
        for (const MensagemErro& mensagem : MensagensErro())
            Put(kMensagemErro, {mensagem.codigo, mensagem.mensagem});
    }

    void Companies() {
        // Two eight-digit roots, each with one fixed leading digit and seven drawn digits: the
        // group companies share the first root, and the logistics company uses the second.
        const std::string groupRoot = "1" + random_.DigitsText(7);
        const std::string logisticsRoot = "2" + random_.DigitsText(7);
        for (int i = 0; i < static_cast<int>(kSites.size()); ++i) {
            const int code = i + 1;
            // A site without SIF is the logistics company, and its CNPJ takes branch 0001 of its
            // own root. Group companies take their code as branch, so company 3 gets branch "0003"
            // of the group root.
            const bool logistics = std::string(kSites[i].sif).empty();
            const std::string cnpj =
                logistics ? CompleteCnpj(logisticsRoot, "0001") : CompleteCnpj(groupRoot, Padded(code, 4));
            Put(kEmpresa, {code, kSites[i].name, cnpj, Text(kSites[i].sif)});
            // Warehouse and delivery place ids are the company code times ten plus one or two:
            // company 3 gets warehouse 31 and places 31 and 32. PutOrder reaches these places with
            // company * 10 + 1 or 2.
            Put(kAlmoxarifado, {code * 10 + 1, code, "ALMOXARIFADO CENTRAL"});
            Put(kLocalEntrega, {code * 10 + 1, code, "DOCA DE RECEBIMENTO"});
            Put(kLocalEntrega, {code * 10 + 2, code, "PORTARIA 2 - CARGA A GRANEL"});
        }
    }

    void Suppliers() {
        // At scale 1 this makes 20 suppliers, whose codes 1 to 20 equal i.
        const int count = 12 + 8 * options_.scale;
        // Reserved to the final count, so pointers into suppliers_ taken later stay valid.
        suppliers_.reserve(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i) {
            // Two drawn digits (10 to 99) followed by the supplier number on six digits make each
            // root differ from the others: i = 5 with a draw of 37 gives "37000005".
            std::string root = Padded(10 + random_.Below(90), 2) + Padded(i, 6);
            // One draw per statement: the operands of + have no fixed order of evaluation.
            std::string name = random_.Pick(kSupplierKinds);
            name = name + " " + random_.Pick(kSupplierNames);
            name = name + " " + random_.Pick(kSupplierSuffixes);
            std::string branch = "0001";
            Variant headOffice = Variant::Null();
            // Suppliers 1 and 2 are one network: a head office and its branch.
            if (i == 2) {
                // For suppliers 1 and 2 the drawn root and name are replaced, but the draws still
                // happen, so later draws match those of any other supplier. Supplier 2 takes
                // supplier 1's first eight CNPJ digits with branch 0002.
                root = suppliers_[0].cnpj.substr(0, 8);
                branch = "0002";
                // The head office column of supplier 2 holds supplier 1's full CNPJ; it stays null
                // for every other supplier.
                headOffice = suppliers_[0].cnpj;
                name = "EMBALAGENS UNIAO LTDA - FILIAL CURITIBA";
            } else if (i == 1) {
                name = "EMBALAGENS UNIAO LTDA";
            }
            // The state is drawn here, after the name. The completed CNPJ is stored, and the
            // supplier row then reads it back.
            suppliers_.push_back({i, CompleteCnpj(root, branch), random_.Pick(kSupplierStates)});
            Put(kFornecedor, {i, name, suppliers_.back().cnpj, headOffice});
        }
    }

    void Materials() {
        // At scale 1 this makes 42 materials, codes 100001 to 100042, so an order of at most nine
        // items can always find distinct materials.
        const int count = 40 + 2 * options_.scale;
        materials_.reserve(static_cast<std::size_t>(count));
        for (int i = 1; i <= count; ++i) {
            const MaterialKind& kind =
                kMaterialKinds[static_cast<std::size_t>(i - 1) % kMaterialKinds.size()];
            const long long code = 100000 + i;
            materials_.push_back({code, kind.unit});
            Put(kMaterial,
                {code, std::string(kind.name) + " " + random_.Pick(kMaterialSpecs), kind.unit, 10 + 1});
            for (int site = 1; site <= static_cast<int>(kSites.size()); ++site) {
                // The first materials are set up everywhere, in both barcode kinds; the others mostly.
                const bool setUp = i <= 6 || random_.Chance(80);
                if (!setUp)
                    continue;
                // Materials 1 to 6 alternate kinds 1, 0, 1, 0, 1, 0, and the others take kind 1 on
                // a 40 % draw. The code value is the same for every site and kind: for material
                // 100001 it is "7890001000016".
                const int kind = i <= 6 ? i % 2 : (random_.Chance(40) ? 1 : 0);
                Put(kCodBarras, {code, site, kind, Ean13("789" + Padded(code, 9))});
            }
        }
    }

    // A template layout (ZPL for three resolutions) and a field-table layout; both take the material and the
    // pieces of a box, and give a row even for an unknown material so that the label screen can try them.
    void LabelLayouts() {
        // Each selected value comes from a scalar subquery or a bind, so the query returns its one
        // row from DUAL even for an unknown material, with a null name and unit. BARRAS joins
        // '789', the code on nine digits and the quantity on four.
        const std::string templateSql =
            "SELECT /*PRG# 0000*/ TO_NUMBER(:CODIGO_PRODUTO) CODIGO,\n"
            "       (SELECT M.NOME FROM VORTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = "
            "TO_NUMBER(:CODIGO_PRODUTO)) "
            "DESCRICAO,\n"
            "       (SELECT M.CODIGO_UNIDADE_MEDIDA FROM VORTA_MAT.MATERIAL M\n"
            "         WHERE M.CODIGO_MATERIAL = TO_NUMBER(:CODIGO_PRODUTO)) UNIDADE,\n"
            "       :QUANTIDADE QUANTIDADE,\n"
            "       '789' || LPAD(NVL(TO_CHAR(TO_NUMBER(:CODIGO_PRODUTO)), '0'), 9, '0') || "
            "LPAD(TO_CHAR(:QUANTIDADE ), "
            "4, '0') BARRAS,\n"
            "       '(2)' || LPAD(NVL(TO_CHAR(TO_NUMBER(:CODIGO_PRODUTO)), '0'), 9, '0') || '(Q)' || "
            "LPAD(TO_CHAR(:QUANTIDADE ), 4, '0') CODIGO_BARRAS\n"
            "  FROM DUAL";
        // Positions, font sizes and widths are written for 203 dots per inch and scaled by dots /
        // 203 with integer division. At 300, the width 812 becomes 1200, the length 406 becomes
        // 600, and a position of 30 becomes 44.
        const auto zpl = [](int dots) {
            const auto at = [dots](int x, int y) {
                return "^FO" + std::to_string(x * dots / 203) + "," + std::to_string(y * dots / 203);
            };
            const auto font = [dots](int size) {
                const std::string s = std::to_string(size * dots / 203);
                return "^A0N," + s + "," + s;
            };
            return "^XA^CI28^PW" + std::to_string(812 * dots / 203) + "^LL" +
                   std::to_string(406 * dots / 203) + at(30, 30) + font(40) + "^FD<<DESCRICAO>>^FS" +
                   at(30, 90) + font(30) + "^FDMaterial: <<CODIGO>>  Unidade: <<UNIDADE>>^FS" + at(30, 140) +
                   font(30) + "^FDPecas: <<QUANTIDADE>>^FS" + at(30, 200) + "^BY" +
                   std::to_string(2 * dots / 203) + "^BCN," + std::to_string(120 * dots / 203) +
                   ",N,N,N^FD<<BARRAS>>^FS" + at(30, 340) + font(25) + "^FD<<CODIGO_BARRAS>>^FS^XZ";
        };
        // Layout 1 has NOVO_LAYOUT 1 and the three ZPL variants in the label columns, one per
        // resolution.
        Put(kLayout, {1, "ETIQUETA CAIXA MATERIAL RECEBIDO", "ETQ", "ZPL", "E", 1, templateSql, 1, 1,
                      zpl(203), zpl(300), zpl(600)});

        const std::string fieldSql =
            "SELECT /*PRG# 0000*/ NVL(TO_CHAR(TO_NUMBER(:CODIGO_PRODUTO)), '0') CODIGO,\n"
            "       (SELECT M.NOME FROM VORTA_MAT.MATERIAL M\n"
            "         WHERE M.CODIGO_MATERIAL = TO_NUMBER(:CODIGO_PRODUTO)) DESCRICAO,\n"
            "       :QUANTIDADE QUANTIDADE,\n"
            "       SYSDATE DATA,\n"
            "       '(2)' || LPAD(NVL(TO_CHAR(TO_NUMBER(:CODIGO_PRODUTO)), '0'), 9, '0') || "
            "'(Q)' || LPAD(TO_CHAR(:QUANTIDADE ), 4, '0') CODIGO_BARRAS\n"
            "  FROM DUAL";
        // Layout 2 has NOVO_LAYOUT 0 and no ZPL; its output is described by the registers and
        // fields below.
        Put(kLayout, {2, "ETIQUETA CAIXA MATERIAL - CAMPOS", "ETQ", "TXT", "E", 1, fieldSql, 1, 0,
                      Variant::Null(), Variant::Null(), Variant::Null()});
        // tipo is "F" for text held in conteudo and "V" where conteudo names a column of fieldSql.
        // A tamanho of 0 is written as null.
        struct Field {
            const char* tipo;
            const char* conteudo;
            const char* formato;
            int tamanho;
            int trim;
        };
        struct Register {
            int fixo;
            std::vector<Field> fields;
        };
        // Five registers in output order. Only the third has FIXO 1, and its first four fields are
        // the only fields with sizes; its first three have ELIMINA_ESPACO_VAZIO 0.
        const std::vector<Register> registers{
            {0, {{"F", "^XA^CI28", "", 0, 1}}},
            {0,
             {{"F", "^FO30,30^A0N,40,40^FD", "", 0, 1},
              {"V", "DESCRICAO", "", 0, 1},
              {"F", "^FS", "", 0, 1}}},
            {1,
             {{"F", "^FO30,90^A0N,30,30^FDMaterial: ", "", 32, 0},
              {"V", "CODIGO", "", 10, 0},
              {"F", "Pecas: ", "", 7, 0},
              {"V", "QUANTIDADE", "9G990", 6, 1},
              {"F", "^FS", "", 0, 1}}},
            {0,
             {{"F", "^FO30,140^A0N,30,30^FDEmitida em ", "", 0, 0},
              {"V", "DATA", "DD/MM/YYYY HH24:MI", 0, 1},
              {"F", "^FS", "", 0, 1}}},
            {0,
             {{"F", "^FO30,200^BY2^BCN,120,N,N,N^FD", "", 0, 1},
              {"V", "CODIGO_BARRAS", "", 0, 1},
              {"F", "^FS^XZ", "", 0, 1}}},
        };
        long long registerId = 0;
        long long fieldId = 0;
        // Register and field ids run on across the whole layout. registerId is advanced before its
        // fields are written, so each field points to its own register, and field order restarts
        // at 1 in each register.
        for (std::size_t r = 0; r < registers.size(); ++r) {
            Put(kLayoutRegistro, {++registerId, 2, static_cast<int>(r + 1), registers[r].fixo});
            int order = 0;
            // NOME repeats conteudo, and an empty format becomes null.
            for (const Field& f : registers[r].fields)
                Put(kLayoutCampo, {++fieldId, registerId, ++order, Text(f.conteudo), f.tipo, f.conteudo,
                                   Text(f.formato), NullIfZero(f.tamanho), f.trim});
        }

        // The first site prints template labels, the second field-table labels, the third template labels;
        // the fourth has no label layout set up.
        Put(kParametroMateriais, {1, 1, 2});
        Put(kParametroMateriais, {2, 2, 2});
        // The third value is DIAS_FUTUROS_ESTOQUE: 2 days for sites 1 and 2, and 0 for site 3.
        Put(kParametroMateriais, {3, 1, 0});
    }

    void Production() {
        Put(kLinhaProducao, {1, 1, "DESOSSA - LINHA 1", "7", "D"});
        Put(kLinhaProducao, {2, 1, "ABATE", "12", "M"});
        Put(kLinhaProducao, {3, 2, "EMBALAGEM SECUNDARIA", Variant::Null(), "T"});
        Put(kNumeroEtiqueta, {1, "\"CX\"000000", 1});
        Put(kNumeroEtiqueta, {2, "00000000", 0});
        long long station = 0;
        // One scale station per site under the configured station name, at resolution "1". Two
        // more stations of site 1 follow with resolutions "2" and "3".
        for (int site = 1; site <= static_cast<int>(kSites.size()); ++site)
            Put(kBalanca, {++station, site, options_.estacao, "1", "LPT1"});
        Put(kBalanca, {++station, 1, "BALANCA-300DPI", "2", "tcp://192.168.0.30:9100"});
        Put(kBalanca, {++station, 1, "BALANCA-600DPI", "3", "tcp://192.168.0.60:9100"});

        Put(kFamilia, {1, "BOVINOS - CORTES DO TRASEIRO"});
        Put(kGrupo, {1, 1, "CORTES NOBRES"});
        Put(kGrupo, {2, 1, "CORTES DE SEGUNDA"});
        struct Product {
            const char* code;
            const char* name;
            const char* nameEs;
            int group;
        };
        const std::array<Product, 6> products{{
            {"1001", "PICANHA BOVINA RESFRIADA", "PICAÑA BOVINA REFRIGERADA", 1},
            {"1002", "CONTRA FILE BOVINO RESFRIADO", "BIFE ANCHO BOVINO REFRIGERADO", 1},
            {"1003", "ALCATRA BOVINA RESFRIADA", "CUADRIL BOVINO REFRIGERADO", 1},
            {"1004", "PATINHO BOVINO CONGELADO", "", 2},
            {"1005", "MUSCULO BOVINO CONGELADO", "", 2},
            {"1006", "RETALHO BOVINO CONGELADO", "", 2},
        }};
        // Products get sequences 1 to 6, unit KG, warehouse 11 and no material. A second name row,
        // as language 2, is written only for the three products with a non-empty nameEs.
        for (std::size_t i = 0; i < products.size(); ++i) {
            const long long sequence = static_cast<long long>(i + 1);
            Put(kProduto, {sequence, products[i].code, products[i].name, "KG", Variant::Null(), 11,
                           products[i].group, "TRASEIRO"});
            Put(kProdutoPcp, {sequence, 1, products[i].name});
            if (*products[i].nameEs)
                Put(kProdutoPcp, {sequence, 2, products[i].nameEs});
        }
        Put(kParametroLote, {1, 240, 1, Day(options_.baseDate)});
        Put(kTabelaPcp, {1, 1, 1, Day(options_.baseDate), "A"});
        Put(kHistoricoHoras, {1, 1, TDateTime(options_.baseDate.value + 0.25), Variant::Null()});
        // Each product becomes an item of table 1 with an id equal to its sequence: 500 to 4000 kg
        // to produce, nothing produced yet, tolerance 10 and factor 1.
        for (std::size_t i = 0; i < products.size(); ++i)
            Put(kItemTabelaPcp, {static_cast<long long>(i + 1), 1, static_cast<long long>(i + 1), "A",
                                 random_.Between(5, 40) * 100.0, 0.0, 10.0, 1.0, Variant::Null()});
        // Two shelves of the first product and one loose shelf, six positions each.
        long long position = 0;
        // Shelves 1 and 2 stand in corridor 1 and hold product 1; shelf 3 stands in corridor 2
        // with no product. Their 18 positions get ids 1 to 18 and no lot.
        for (int shelf = 1; shelf <= 3; ++shelf) {
            Put(kPrateleira, {shelf, shelf, shelf == 3 ? 2 : 1, shelf == 3 ? Variant::Null() : Variant(1)});
            for (int order = 1; order <= 6; ++order)
                Put(kItemPrateleira, {++position, shelf, order, Variant::Null()});
        }
    }

    // The raw material behind the production checks of the labels, at the first site on the base date, with a
    // case that passes and one that fails for each check that reads the database (no random draws: the
    // orders that follow stay as they were):
    //   production order 1 (deboning line 1, started): ten deboning weighings of the hindquarter raw material
    //     (product 7) give ten traceable pieces to item 1 (product 1, factor 1); 420 of their 500 kg came
    //     back, so 80 kg are left to return labels of product 6;
    //   production order 2 (slaughter line 2, never started): item 7 paused, item 8 concluded, item 9 with
    //     manual production, item 10 (product 1, factor 0.5, sold to a destination of model 'N') with six
    //     carcass weighings of classified animals: three traceable pieces;
    //   production order 3 (deboning line 1, started): the generic item 11 (product 4) programmed for 100 kg
    //     with 10 % tolerance holds 105 kg of lots;
    //   products of family 1 have a yield parameter (its raw material), product 8 of family 2 has none;
    //   traced receiving item 1 (kg) received 500 kg and produced 380 kg (120 kg left), item 2 counts units.
    void ProductionChecks() {
        // The ids here are fixed and continue after Production: products 7 and 8, tables 2 and 3,
        // items 7 to 11. Production's products and items must therefore keep ids 1 to 6.
        const Variant base = Day(options_.baseDate);
        Put(kMaterial, {300001, "QUARTO TRASEIRO BOVINO", "KG", 11});
        Put(kFamilia, {2, "BOVINOS - MIUDOS"});
        Put(kGrupo, {3, 2, "MIUDOS"});
        Put(kProduto,
            {7, "2001", "QUARTO TRASEIRO BOVINO RESFRIADO", "KG", 300001, 11, Variant::Null(), "TRASEIRO"});
        Put(kProduto, {8, "3001", "CORACAO BOVINO CONGELADO", "UN", Variant::Null(), 11, 3, "MIUDO"});
        Put(kProdutoPcp, {7, 1, "QUARTO TRASEIRO BOVINO RESFRIADO"});
        Put(kProdutoPcp, {8, 1, "CORACAO BOVINO CONGELADO"});
        // Family 1 takes material 300001 as raw material. Groups 1 and 2, both of family 1, take
        // product 7, the product made from that material.
        Put(kFamiliaMateriaPrima, {1, 1, 300001});
        Put(kGrupoMateriaPrima, {1, 1, 7});
        Put(kGrupoMateriaPrima, {2, 2, 7});

        Put(kTabelaPcp, {2, 1, 2, base, "A"});
        Put(kTabelaPcp, {3, 1, 1, base, "A"});
        Put(kHistoricoHoras, {2, 3, TDateTime(options_.baseDate.value + 0.25), Variant::Null()});
        Put(kItemTabelaPcp, {7, 2, 1, "P", 1000.0, 0.0, 10.0, 1.0, Variant::Null()});
        Put(kItemTabelaPcp, {8, 2, 2, "C", 1000.0, 1000.0, 10.0, 1.0, Variant::Null()});
        Put(kItemTabelaPcp, {9, 2, 3, "A", 1000.0, 50.0, 10.0, 1.0, Variant::Null()});
        Put(kItemTabelaPcp, {10, 2, 1, "A", 1000.0, 0.0, 10.0, 0.5, 1});
        Put(kItemTabelaPcp, {11, 3, 4, "A", 100.0, 0.0, 10.0, 1.0, Variant::Null()});

        Put(kOrdemProducao, {1, 1, 1, 1, 7});
        for (int i = 1; i <= 10; ++i)
            Put(kPesagemDesossa, {i, 1, 7, 50.0, base});
        Put(kRetornoDesossa, {1, 1, 420.0, base});
        Put(kParametros, {1, 1});
        // Return parameters for company 1: the remaining weight goes back as product 6.
        Put(kProdutoRetorno, {1, 1, 6, "TRASEIRO"});

        Put(kDestinoAbate, {1, "EXPORTACAO - LISTA GERAL", "N", 0, "E"});
        Put(kDestinoAbate, {2, "MERCADO INTERNO", "S", 1, "D"});
        // Sales order 1 goes to destination 1, of model 'N', and item 10 points to it.
        Put(kOrdemVenda, {1, 1, Variant::Null(), 1});
        Put(kOrdemCompraGado, {1, 1, base});
        Put(kLoteAbate, {1, 1, 1, base, 4});
        const std::array<const char*, 4> classificacoes{"EX", "NR", "EX", "BR"};
        // Four animals of lot 1. Each badge is the animal's number on four digits plus "01", so
        // animal 3 gets "000301". Each animal also gets two side weighings of 130 kg plus its
        // number.
        for (int animal = 1; animal <= 4; ++animal) {
            Put(kRegistroAbate, {animal, 1, 1, base, Padded(animal, 4) + "01", "M",
                                 classificacoes[static_cast<std::size_t>(animal - 1)], 0, 0});
            // Weighing ids are animal * 2 + side - 2, so animal 1 takes 1 and 2 and animal 4 takes
            // 7 and 8.
            for (int banda = 1; banda <= 2; ++banda)
                Put(kCarcacaPesagem, {animal * 2 + banda - 2, 1, animal, banda, 130.0 + animal, base});
        }

        // Receiving 1 is dated two days before the base date. Both traced items carry a production
        // date four days before the base date and a validity date thirty days after it.
        Put(kRecepcaoProduto, {1, 1, Day(TDateTime(options_.baseDate.value - 2))});
        Put(kItemRastreado, {1, 1, 7, "1234", "NF", "000123", Day(TDateTime(options_.baseDate.value - 4)),
                             Day(TDateTime(options_.baseDate.value + 30)), "L-0123", 0});
        Put(kItemRastreado, {2, 1, 8, "1234", "NF", "000124", Day(TDateTime(options_.baseDate.value - 4)),
                             Day(TDateTime(options_.baseDate.value + 30)), "L-0124", 0});
        struct Lot {
            const char* box;
            int product;
            double weight;
            int pieces;
            Variant order;
            Variant item;
            Variant traced;
            Variant received;
        };
        const Variant none = Variant::Null();
        // RC lots are receipts tied to their traced item, and PR lots are production on table 3.
        // Traced item 1 gets 250 + 250 = 500 kg in and 200 + 180 = 380 kg out; item 2 gets 10
        // pieces in and 10 out; item 11 gets 3 × 35 = 105 kg.
        const std::array<Lot, 9> lots{{
            {"RC000001", 7, 250.0, 1, none, none, 1, 1},
            {"RC000002", 7, 250.0, 1, none, none, 1, 1},
            {"PR000001", 5, 200.0, 10, 3, none, 1, none},
            {"PR000002", 5, 180.0, 9, 3, none, 1, none},
            {"RC000003", 8, 10.0, 10, none, none, 2, 2},
            {"PR000003", 8, 10.0, 10, 3, none, 2, none},
            {"PR000004", 4, 35.0, 2, 3, 11, none, none},
            {"PR000005", 4, 35.0, 2, 3, 11, none, none},
            {"PR000006", 4, 35.0, 2, 3, 11, none, none},
        }};
        // Lot ids 1 to 9 come from lastLot_, so SQ_LOTE_ENTRADA starts at 10. PRODUCAO is 1 only
        // for lots placed on a table.
        for (const Lot& lot : lots)
            Put(kLoteEntrada, {++lastLot_, lot.box, base, lot.product, lot.weight, lot.pieces, lot.order,
                               lot.item, lot.traced, lot.received, lot.order.isNull() ? 0 : 1, base});
    }

    // --- purchase orders ---------------------------------------------------------------------------------

    void Orders() {
        // At scale 1 there are 200 orders. Worked with ordersPerDay = 1: the window holds 121
        // orders, so 79 go to history over the 79 days before day -90, and each bulk order is old
        // with odds of 79 in 200.
        const int count = 200 * options_.scale;
        const int recentCapacity = options_.ordersPerDay * (kRecentTo - kRecentFrom + 1);
        const int older = std::max(0, count - recentCapacity);
        // Rounded up, so the history days are enough to hold the older orders at ordersPerDay
        // each.
        const int historyDays = (older + options_.ordersPerDay - 1) / options_.ordersPerDay;
        int written = 0;
        // The showcase writes 17 orders, since PartialReceipt gives two, all for company 1 and due
        // on the base date.
        for (Scenario scenario : kShowcase)
            written += Write(scenario, 1, 0);
        // Stops at exactly count orders, because a pair is drawn only while at least two places
        // are left.
        while (written < count) {
            const bool old = older > 0 && random_.Below(static_cast<std::uint32_t>(count)) <
                                              static_cast<std::uint32_t>(older);
            const std::array<int, 16>& weights = old ? kHistoryWeights : kWeights;
            // Weighted choice: pick falls in [0, total - 1], and weights are subtracted until one
            // exceeds what is left. With kWeights and pick 35: 35 - 28 = 7, 7 - 2 = 5, 5 - 3 = 2,
            // and 2 < 8 picks index 3, CheckOpen. Zero weights are passed over, so history orders
            // only take the scenarios weighted there.
            int pick = random_.Between(0, std::accumulate(weights.begin(), weights.end(), 0) - 1);
            std::size_t index = 0;
            while (pick >= weights[index])
                pick -= weights[index++];
            // A pair does not fit in the last place.
            if (kShowcase[index] == Scenario::PartialReceipt && written + 1 == count)
                index = 0;
            // Company 1 gets 60 % of the bulk and the rest is spread over companies 2 to 4;
            // Between is drawn only when the Chance draw fails.
            const int company = random_.Chance(60) ? 1 : random_.Between(2, static_cast<int>(kSites.size()));
            // History orders fall in the historyDays before kRecentFrom, and the others anywhere
            // in the window. With the numbers above, history runs from day -169 to day -91.
            const int expectedInDays = old ? random_.Between(kRecentFrom - historyDays, kRecentFrom - 1)
                                           : random_.Between(kRecentFrom, kRecentTo);
            written += Write(kShowcase[index], company, expectedInDays);
        }
    }

    // Writes the orders of one scenario; returns how many.
    int Write(Scenario scenario, int company, int expectedInDays) {
        // Relies on the declaration order of Scenario.
        const bool redispatch = scenario >= Scenario::RedispatchNew;
        Order order = NewOrder(company, expectedInDays);
        // Each call starts a new purchase process, which both orders of a PartialReceipt pair
        // share.
        const long long process = ++lastProcess_;
        switch (scenario) {
        case Scenario::NeverChecked:
        case Scenario::NotApproved:
            // Approved "S" unless the scenario is NotApproved; nothing is received and no check is
            // written.
            PutOrder(order, process, scenario == Scenario::NotApproved ? "N" : "S", false, false, "");
            PutItems(order, 0.0);
            return 1;
        case Scenario::PartialReceipt: {
            // The first order was partly delivered and its check concluded; the second, of the same process,
            // still waits, and the first is listed as waiting again for the rest of its delivery.
            PutOrder(order, process, "S", false, false, "");
            PutItems(order, 0.6);
            PutDelivery(order);
            // The first order received 60 %, and its one concluded check counted the same 60 %, so
            // the check matches the receipt.
            PutCheck(order, "C", Scenario::CheckConcluded, 0.6);
            // NewOrder draws a fresh number, supplier and item list for the second order of the
            // pair.
            Order pending = NewOrder(company, expectedInDays);
            PutOrder(pending, process, "S", false, false, "");
            PutItems(pending, 0.0);
            return 2;
        }
        case Scenario::CheckOpen:
        case Scenario::CheckOpenWithInvoice:
            PutOrder(order, process, "S", false, false, "");
            PutItems(order, 0.0);
            PutCheck(order, "A", scenario, 0.0);
            return 1;
        case Scenario::CheckClosedNetwork:
            // Bought from the network's head office, invoiced by its branch.
            order.supplier = &suppliers_[0];
            [[fallthrough]];
        case Scenario::CheckClosed:
            PutOrder(order, process, "S", false, false, "");
            PutItems(order, 1.0);
            PutDelivery(order);
            PutCheck(order, "F", scenario, 1.0);
            return 1;
        case Scenario::CheckConcluded:
            // Only this scenario and RedispatchConcluded are settled, which fills DATA_BAIXA.
            PutOrder(order, process, "S", true, false, "");
            PutItems(order, 1.0);
            PutDelivery(order);
            PutCheck(order, "C", scenario, 1.0);
            return 1;
        case Scenario::ManyChecks:
            PutOrder(order, process, "S", false, false, "");
            // 70 % received and counted as 40 % and 30 % by two concluded checks, plus an open
            // check with no invoice.
            PutItems(order, 0.7);
            PutDelivery(order);
            PutCheck(order, "C", Scenario::CheckConcluded, 0.4);
            PutCheck(order, "C", Scenario::CheckConcluded, 0.3);
            PutCheck(order, "A", Scenario::CheckOpen, 0.0);
            return 1;
        default:
            break;
        }
        // Reached only by redispatch scenarios; any other scenario not handled above throws.
        if (!redispatch)
            throw std::logic_error("scenario without orders");
        const std::string state = RedispatchState(scenario);
        PutOrder(order, process, "S", scenario == Scenario::RedispatchConcluded, true, state);
        // Items count as fully received once the redispatch has arrived, with state F, A, R or C;
        // new and waiting redispatches have received nothing.
        const bool received = state != "" && state != "P";
        PutItems(order, received ? 1.0 : 0.0);
        // A new redispatch has no items yet; the others list each order item.
        if (scenario != Scenario::RedispatchNew)
            PutRedispatchItems(order, state);
        if (scenario == Scenario::RedispatchAcceptedChecked)
            PutCheck(order, "A", Scenario::CheckOpen, 0.0);
        if (scenario == Scenario::RedispatchConcluded) {
            PutDelivery(order);
            PutCheck(order, "C", Scenario::CheckConcluded, 1.0);
        }
        return 1;
    }

    // Maps each redispatch scenario to its SITUACAO_REDESPACHO letter. RedispatchNew, and any
    // other scenario, gives "", which Text writes as null.
    static std::string RedispatchState(Scenario scenario) {
        switch (scenario) {
        case Scenario::RedispatchWaiting:
            return "P";
        case Scenario::RedispatchChecked:
            return "F";
        case Scenario::RedispatchAccepted:
        case Scenario::RedispatchAcceptedChecked:
            return "A";
        case Scenario::RedispatchRefused:
            return "R";
        case Scenario::RedispatchConcluded:
            return "C";
        default:
            return "";
        }
    }

    // The draws run in this order: emission lag, supplier, item count, then one material and one
    // quantity per item.
    Order NewOrder(int company, int expectedInDays) {
        Order order;
        order.company = company;
        order.expected = DaysFromBase(expectedInDays);
        // Emission is 3 to 20 days before the expected delivery. The emission year picks the
        // number counter, so each year has its own numbers starting at 1.
        order.emission = TDateTime(order.expected.value - random_.Between(3, 20));
        order.year = core::DecodeDate(order.emission).year;
        order.number = ++lastOrderNumber_[order.year];
        order.supplier = &suppliers_[random_.Below(static_cast<std::uint32_t>(suppliers_.size()))];
        const int itemCount = random_.Between(1, 9);
        std::vector<std::size_t> used;
        for (int i = 1; i <= itemCount; ++i) {
            // Materials are distinct within an order. A drawn material that is already used is
            // replaced by the next free one, wrapping at the end; with at least 42 materials and
            // at most nine items, a free one exists.
            std::size_t m = random_.Below(static_cast<std::uint32_t>(materials_.size()));
            while (std::find(used.begin(), used.end(), m) != used.end())
                m = (m + 1) % materials_.size();
            used.push_back(m);
            const Material& material = materials_[m];
            const bool weighed = material.unit == "KG" || material.unit == "L";
            // Weighed materials get 10.00 to 5000.00 with two decimals, and counted ones get 10 to
            // 600 in steps of 10.
            const double quantity = weighed ? Round(random_.Between(1000, 500000) / 100.0, 2)
                                            : static_cast<double>(random_.Between(1, 60) * 10);
            order.items.push_back({i, &material, quantity});
        }
        return order;
    }

    // settled: the order was fully received and its purchase closed.
    void PutOrder(const Order& order, long long process, const char* approved, bool settled, bool redispatch,
                  const std::string& redispatchState) {
        // The redispatch has arrived for any state except none and "P". Only then are the arrival
        // date, a transport document, the configured user and a closing time 0.4 day after the
        // expected date filled in.
        const bool arrived = !redispatchState.empty() && redispatchState != "P";
        const TDateTime closing(order.expected.value + 0.4);
        // The values of a braced list are evaluated left to right, so the draws in this row keep
        // their order: billing date, direct flag, note, delivery place, carrier, then the
        // transport document number. NUMERO_ORDEM is "OC", the year and the number on six digits,
        // so number 12 ends in "/000012".
        Put(kOrdemCompra,
            {order.year,
             order.number,
             order.company,
             order.supplier->code,
             "OC " + std::to_string(order.year) + "/" + Padded(order.number, 6),
             Day(order.emission),
             Day(order.expected),
             Day(order.emission),
             "COMPRADOR",
             random_.Chance(50) ? Variant(TDateTime(order.emission.value + 1)) : Variant::Null(),
             approved,
             random_.Chance(10) ? "S" : "N",
             random_.Chance(15) ? Variant("ENTREGAR NO PERIODO DA MANHA") : Variant::Null(),
             order.company * 10 + (random_.Chance(80) ? 1 : 2),
             random_.Chance(70) ? Variant(random_.Between(1, 20)) : Variant::Null(),
             order.year,
             process,
             settled ? Variant(TDateTime(order.expected.value + 1)) : Variant::Null(),
             redispatch ? 1 : 0,
             Text(redispatchState),
             arrived ? Day(order.expected) : Variant::Null(),
             arrived ? Variant("CTE " + Padded(random_.Between(1, 999999), 9)) : Variant::Null(),
             arrived ? Variant(options_.user) : Variant::Null(),
             arrived ? Variant(closing) : Variant::Null()});
    }

    // received: the share of each item's quantity received so far.
    void PutItems(const Order& order, double received) {
        // QUANTIDADE_RECEBIDA is the quantity times received, kept to four decimals: 120 with 0.6
        // gives 72. The unit value is drawn per item, from 0.50 to 500.00.
        for (const Item& item : order.items)
            Put(kItemCompra, {order.year, order.number, item.sequence, item.material->code,
                              item.material->unit, item.quantity, Round(item.quantity * received, 4),
                              Round(random_.Between(50, 50000) / 100.0, 2)});
    }

    void PutDelivery(const Order& order) {
        // One delivery on the expected date, with no invoice entry linked.
        Put(kEntregue, {++lastDelivery_, order.year, order.number, Day(order.expected), Variant::Null()});
    }

    // Invoice numbers grow by 1 to 40 across all invoices, so they rise in the order they are
    // written. The series is "1" with 85 % odds, else "2".
    Invoice PutInvoice(const Order& order, const Supplier& supplier, const char* state) {
        Invoice invoice;
        invoice.sequence = ++lastInvoice_;
        lastInvoiceNumber_ += random_.Between(1, 40);
        invoice.number = lastInvoiceNumber_;
        invoice.series = random_.Chance(85) ? "1" : "2";
        invoice.supplier = &supplier;
        // Issued 0 to 3 days before the expected delivery. Its year and month go into the key
        // together with the issuer's state and CNPJ, the series, the number and a drawn
        // eight-digit code.
        const TDateTime issued(order.expected.value - random_.Between(0, 3));
        const core::DateParts date = core::DecodeDate(issued);
        NfeKeyFields fields;
        fields.stateCode = supplier.stateCode;
        fields.year = date.year;
        fields.month = date.month;
        fields.cnpj = supplier.cnpj;
        fields.series = std::stoi(invoice.series);
        fields.number = invoice.number;
        fields.code = random_.Between(10000000, 99999999);
        invoice.key = BuildNfeKey(fields);
        // The total is 3.5 per unit of quantity: items of 100 and 20 give 420.00.
        double total = 0;
        for (const Item& item : order.items)
            total += item.quantity * 3.5;
        Put(kNotaEntrada, {invoice.sequence, order.company, supplier.code, invoice.number, invoice.series,
                           invoice.key, Day(issued), Day(order.expected), Round(total, 2), state});
        return invoice;
    }

    // counted: the share of each item's quantity counted in this check.
    void PutCheck(const Order& order, const char* state, Scenario scenario, double counted) {
        // The check is closed for any state except "A". It is created 6 to 16 hours after the
        // expected date and, when closed, closes 0.05 day later.
        const long long id = ++lastCheck_;
        const bool closed = std::string(state) != "A";
        const TDateTime created(order.expected.value + random_.Between(6, 16) / 24.0);
        Invoice invoice;
        // This scenario's invoice entry is written with state "A" but not kept, so the check stays
        // unlinked and the entry waits to be matched by its key.
        if (scenario == Scenario::CheckOpenWithInvoice) {
            PutInvoice(order, *order.supplier, "A");
        } else if (closed) {
            // A closed check gets its own invoice entry, from the branch in the network scenario
            // and otherwise from the order's supplier. A concluded check takes state "F"; the
            // others draw from kOpenStates, where "A" comes up in half the draws, and that draw
            // happens only in this case.
            const Supplier& issuer =
                scenario == Scenario::CheckClosedNetwork ? suppliers_[1] : *order.supplier;
            static constexpr std::array<const char*, 6> kOpenStates{"A", "A", "A", "D", "V", "C"};
            invoice = PutInvoice(order, issuer, std::string(state) == "C" ? "F" : random_.Pick(kOpenStates));
        }
        const bool linked = invoice.sequence != 0;
        Put(kConferencia,
            {id, order.year, order.number, state, linked ? Variant(invoice.number) : Variant::Null(),
             linked ? Variant(invoice.series) : Variant::Null(),
             linked ? Variant(invoice.supplier->code) : Variant::Null(),
             linked ? Variant(invoice.key) : Variant::Null(),
             linked ? Variant(invoice.sequence) : Variant::Null(), options_.user, Variant(created),
             closed ? Variant(options_.user) : Variant::Null(),
             closed ? Variant(TDateTime(created.value + 0.05)) : Variant::Null()});
        // A closed check counts the given share of each item. An open check has half the quantity
        // typed for about 30 % of the items and 0 for the rest.
        for (const Item& item : order.items) {
            // An open check has some quantities typed already.
            const double quantity = closed ? Round(item.quantity * counted, 4)
                                           : (random_.Chance(30) ? Round(item.quantity / 2, 4) : 0.0);
            Put(kItemConferencia, {++lastCheckItem_, id, order.year, order.number, item.sequence,
                                   item.material->code, item.material->unit, quantity});
        }
    }

    // QUANTIDADE_CONFERIDA is null while waiting ("P"), half the quantity when refused ("R"), and
    // the whole quantity otherwise.
    void PutRedispatchItems(const Order& order, const std::string& state) {
        for (const Item& item : order.items) {
            Variant counted = Variant::Null();
            if (state == "R")
                counted = Round(item.quantity / 2, 4);
            else if (state != "P")
                counted = item.quantity;
            Put(kRedespacho, {++lastRedispatchItem_, order.year, order.number, item.material->code,
                              item.material->unit, item.quantity, counted});
        }
    }

    const DemoOptions& options_;
    RowSink& sink_;
    Random random_;
    DemoSummary summary_;
    std::vector<Supplier> suppliers_;
    std::vector<Material> materials_;
    // Order numbers kept per emission year, each year starting at 1.
    std::map<int, long long> lastOrderNumber_;
    // Each counter holds the last id written; the next id is taken with a pre-increment, so the
    // first id is 1.
    long long lastProcess_ = 0;
    long long lastCheck_ = 0;
    long long lastCheckItem_ = 0;
    long long lastRedispatchItem_ = 0;
    long long lastInvoice_ = 0;
    long long lastInvoiceNumber_ = 0;
    long long lastDelivery_ = 0;
    long long lastLot_ = 0;
};

} // namespace

// The messages live in a static array, so the span stays valid for the whole program; Users writes
// each one with its code.
std::span<const MensagemErro> MensagensErro() {
    static constexpr MensagemErro mensagens[] = {
        {1, "Registro já cadastrado. Verifique os dados informados."},
        {54, "Outra estação está gravando estes mesmos dados neste momento. Aguarde alguns instantes e tente "
             "novamente."},
        {60, "Outra estação estava gravando estes mesmos dados ao mesmo tempo e nada foi gravado. Tente "
             "novamente."},
        {1157, "O arquivo do banco de dados não pôde ser aberto (disco ou rede indisponível). Feche a tela e "
               "entre novamente no sistema."},
        {1400, "Um campo obrigatório não foi informado."},
        {1403, "Nenhum registro encontrado."},
        {2291,
         "O registro referenciado não existe mais (pode ter sido excluído em outra estação). Atualize a "
         "tela e tente novamente."},
        {2292, "O registro não pode ser excluído porque está em uso."},
        {3113, "A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema."},
        {3114, "Não há conexão com o banco de dados. Feche a tela e entre novamente no sistema."},
        {3135, "A conexão com o banco de dados foi perdida. Feche a tela e entre novamente no sistema."},
        {27072,
         "O arquivo do banco de dados não pôde ser lido ou gravado (disco ou rede indisponível). Feche a "
         "tela e entre novamente no sistema."},
    };
    return mensagens;
}

DemoSummary GenerateDemoData(const DemoOptions& options, RowSink& sink) {
    // Orders divides by ordersPerDay, and scale 1 gives the smallest counts the generator uses:
    // 200 orders, 20 suppliers and 42 materials.
    if (options.scale < 1)
        throw std::invalid_argument("the scale must be 1 or more");
    if (options.ordersPerDay < 1)
        throw std::invalid_argument("the orders per day must be 1 or more");
    // The Generator lives only for this call, holding the options and the sink by reference; both
    // are owned by the caller.
    return Generator(options, sink).Run();
}

} // namespace vorta::mkdb

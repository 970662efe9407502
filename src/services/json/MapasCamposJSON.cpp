/*
 * Builds five ordered field maps for the boleto JSON export from constant tables and hands them
 * out by reference. Entries come in two shapes. Column entries are keyed by the dataset column
 * name and carry both names. API-only entries are keyed by the API field name, and the entry
 * inside holds two empty names. InicializaMapasCamposJSON must run before any MapaCampos accessor,
 * which otherwise throws std::logic_error. LiberaMapasCamposJSON destroys the maps, after which
 * references already handed out no longer point at live data. One mutex guards the shared pointer
 * that holds all five maps.
 */
#include "services/json/MapasCamposJSON.h"

#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>

namespace vorta::json {

namespace {

using enum TJSONTipoCampo;

// A map fed by dataset columns: the key is the column name (empty where no column supplies the field).
struct TCampoColuna {
    // An empty Coluna marks a field that no dataset column supplies.
    std::string_view Coluna;
    std::string_view CampoAPI;
    TJSONTipoCampo Tipo;
};

// A map keyed by the API field itself: only the type is given.
struct TCampoAPI {
    // The API field name; it becomes the map key.
    std::string_view Chave;
    TJSONTipoCampo Tipo;
};

// Row order becomes map order, because MontaMapa appends in sequence. Some rows name a column
// identical to the API field, for example SacadoEnderecoPais.
constexpr TCampoColuna CamposTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

// The one print setting is sent as an integer rather than a string.
constexpr TCampoColuna CamposImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// API-only maps: the key is the field name, and no dataset column is attached.
constexpr TCampoAPI CamposCedente[] = {
    {"CedenteRazaoSocial", tpString},
    {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},
    {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},
    {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},
    {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString},
    {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

constexpr TCampoAPI CamposConta[] = {
    {"ContaCodigoBanco", tpString},        {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},          {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},           {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},    {"ContaImpressaoAtualizada", tpBoolean},
};

constexpr TCampoAPI CamposConvenio[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// Column maps: the key and the stored dataset name are both Coluna. Every row with an empty Coluna
// therefore gets the key "", so CamposTitulo yields many entries sharing that key, which the map
// type allows. The vector is reserved to the table size, so the loop never reallocates.
TMapaCamposJSON MontaMapa(std::span<const TCampoColuna> Campos) {
    TMapaCamposJSON Mapa;
    Mapa.reserve(Campos.size());
    for (const auto& Campo : Campos) {
        Mapa.push_back(
            {std::string(Campo.Coluna),
             TDeDadosParaJSON(std::string(Campo.Coluna), std::string(Campo.CampoAPI), Campo.Tipo)});
    }
    return Mapa;
}

TMapaCamposJSON MontaMapa(std::span<const TCampoAPI> Campos) {
    TMapaCamposJSON Mapa;
    Mapa.reserve(Campos.size());
    for (const auto& Campo : Campos) {
        // Both names inside the entry stay empty; only the key identifies the field, and Tipo is
        // the sole information carried.
        Mapa.push_back({std::string(Campo.Chave), TDeDadosParaJSON("", "", Campo.Tipo)});
    }
    return Mapa;
}

// The five maps, built in this order.
struct TMapas {
    // Member initialisers run in declaration order, so the five maps are built in this sequence
    // whenever TMapas is constructed.
    TMapaCamposJSON Titulo = MontaMapa(CamposTitulo);
    TMapaCamposJSON Impressao = MontaMapa(CamposImpressao);
    TMapaCamposJSON Cedente = MontaMapa(CamposCedente);
    TMapaCamposJSON Conta = MontaMapa(CamposConta);
    TMapaCamposJSON Convenio = MontaMapa(CamposConvenio);
};

std::mutex TravaMapas;
// Null until InicializaMapasCamposJSON runs and again after LiberaMapasCamposJSON.
std::unique_ptr<TMapas> Mapas;

// The lock covers only the null check and the dereference. The returned reference stays usable
// until LiberaMapasCamposJSON resets the pointer, so callers must not keep it past release.
const TMapas& MapasConstruidos() {
    std::lock_guard Trava(TravaMapas);
    if (!Mapas) {
        throw std::logic_error("JSON field maps are not built");
    }
    return *Mapas;
}

} // namespace

// Builds the maps only when absent, so a second call keeps the existing maps and any references
// taken from them.
void InicializaMapasCamposJSON() {
    std::lock_guard Trava(TravaMapas);
    if (!Mapas) {
        Mapas = std::make_unique<TMapas>();
    }
}

// Resetting an already null pointer does nothing, so a repeated release is harmless.
void LiberaMapasCamposJSON() {
    std::lock_guard Trava(TravaMapas);
    Mapas.reset();
}

// Each accessor returns a member of the single shared TMapas, so repeated calls return the same
// object.
const TMapaCamposJSON& MapaCamposTitulo() {
    return MapasConstruidos().Titulo;
}
const TMapaCamposJSON& MapaCamposImpressao() {
    return MapasConstruidos().Impressao;
}
const TMapaCamposJSON& MapaCamposCedente() {
    return MapasConstruidos().Cedente;
}
const TMapaCamposJSON& MapaCamposConta() {
    return MapasConstruidos().Conta;
}
const TMapaCamposJSON& MapaCamposConvenio() {
    return MapasConstruidos().Convenio;
}

} // namespace vorta::json

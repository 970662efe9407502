// Client contract of the transport-management platform's ICTe service: electronic transport documents, their
// invoices, titles, corrections, cancellations and insurance endorsements. Registered at load with the SOAP
// runtime; nothing here calls the service. Message types follow the platform's element rules: every member is
// optional and written once assigned, members of text, array and complex types are nillable. Each complex
// type is registered as its XML type under a suffixed name and then as its element form; where one XML name
// recurs in several namespaces, only the first element form takes the plain name and the others are suffixed
// as well, with the XML name as extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"
#include "services/contracts/TransportTypes.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;
using namespace vorta::contracts::transport;

// ---- message types ----

constexpr MemberDescriptor kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTeAverbacaopIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// The BuscarAverbacaoCTes reply reaches this page through the wrapper's Objeto member. Itens is
// typed ArrayOfCTeAverbacao, and the fourth field gives each item the plain XML name CTeAverbacao
// rather than the registered name CTeAverbacao2. NumeroTotalDeRegistro is an optional int that is
// never nillable, so it is either present with a value or left out; it can never carry xsi:nil.
constexpr MemberDescriptor kPaginacaoOfCTeAverbacaopIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTeAverbacao", xoOptional | xoNillable, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// One item of ArrayOfCTeAverbacao, in kNsWebServiceCTe. XMLAverbacaoProvisoria and
// XMLAverbacaoDefinitiva are typed string, so any XML they hold travels as escaped text inside the
// element, not as child elements. Numero and Protocolo are ints that can be left out but not set
// to nil.
constexpr MemberDescriptor kCTeAverbacao2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroControle", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"XMLAverbacaoDefinitiva", "string", xoOptional | xoNillable},
    {"XMLAverbacaoProvisoria", "string", xoOptional | xoNillable},
};
// Result wrapper for BuscarCTes and seven other queries: the Tk, PorCarga, PorOcorrencia,
// PorBoleto, PorPeriodo and PorPeriodoTk variants, plus BuscarOutrosDocsPorPeriodo. It has the
// same five members as every Retorno table in this file; only the type of Objeto differs. Any
// change here changes all eight replies at once.
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTepIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Page of CTe2 items in kNsSgtWebService. Items are written under the name CTe, the same name CTe3
// uses in kNsEmbarcadorCTe, so only the namespace tells the two document shapes apart.
constexpr MemberDescriptor kPaginacaoOfCTepIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTe", xoOptional | xoNillable, "CTe"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// The query-side view of a document, in kNsWebServiceCTe. Every date here is a string, while CTe3
// types DataEmissao as dateTime; Serie, Protocolo and Numero are ints. Amounts are decimals that
// can be left out but never nil. Parties use Pessoa2, the vehicle is Veiculo2 and the freight is
// FreteValor2. Enum members such as SituacaoCTeSefaz and TipoCTE cannot be nil, but TipoOperacao2
// is a class and can be. Besides the paged queries, RetornoOfCTepIzbOyUQ2, CTeComplementar2 and
// Titulo2 all nest this type.
constexpr MemberDescriptor kCTe2Members[] = {
    {"Afretamento", "boolean", xoOptional},
    {"AliquotaCofins", "decimal", xoOptional},
    {"AliquotaISS", "decimal", xoOptional},
    {"AliquotaIcmsDestinatario", "decimal", xoOptional},
    {"AliquotaIcmsPobreza", "decimal", xoOptional},
    {"AliquotaIcmsRemetente", "decimal", xoOptional},
    {"AliquotaPis", "decimal", xoOptional},
    {"CFOP", "int", xoOptional},
    {"CTeFaturadoExclusivamente", "boolean", xoOptional},
    {"CentroResultado", "CentroResultado2", xoOptional | xoNillable},
    {"CentroResultadoDestinatario", "CentroResultado2", xoOptional | xoNillable},
    {"CentroResultadoEscrituracao", "CentroResultado2", xoOptional | xoNillable},
    {"Chave", "string", xoOptional | xoNillable},
    {"ChaveCTeVinculado", "string", xoOptional | xoNillable},
    {"Containeres", "ArrayOfContainer", xoOptional | xoNillable, "Container"},
    {"ContasContabeis", "ArrayOfContaContabil", xoOptional | xoNillable, "ContaContabil"},
    {"DataAnulacao", "string", xoOptional | xoNillable},
    {"DataAutorizacao", "string", xoOptional | xoNillable},
    {"DataCancelamento", "string", xoOptional | xoNillable},
    {"DataColeta", "string", xoOptional | xoNillable},
    {"DataETA", "string", xoOptional | xoNillable},
    {"DataEmbarque", "string", xoOptional | xoNillable},
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"DataEmissaoBoleto", "string", xoOptional | xoNillable},
    {"DataEmissaoFatura", "string", xoOptional | xoNillable},
    {"DataEmissaoMDFeVinculado", "string", xoOptional | xoNillable},
    {"DataEntrega", "string", xoOptional | xoNillable},
    {"DataPreviaVencimento", "string", xoOptional | xoNillable},
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"DocumentoGlobalizado", "boolean", xoOptional},
    {"Documentos", "ArrayOfDocumentosCTe", xoOptional | xoNillable, "DocumentosCTe"},
    {"DocumentosAnterior", "ArrayOfCTeAnterior", xoOptional | xoNillable, "CTeAnterior"},
    {"Expedidor", "Pessoa2", xoOptional | xoNillable},
    {"FlagDebitoIcms", "boolean", xoOptional},
    {"FlagDebitoPisCofins", "boolean", xoOptional},
    {"FlagIsendoContribuicoes", "boolean", xoOptional},
    {"FlagIsentoIcms", "boolean", xoOptional},
    {"FlagIsentoPisCofins", "boolean", xoOptional},
    {"InticativoRetencaoIss", "boolean", xoOptional},
    {"ItemServico", "string", xoOptional | xoNillable},
    {"LocalidadeFimPrestacao", "Localidade2", xoOptional | xoNillable},
    {"LocalidadeInicioPrestacao", "Localidade2", xoOptional | xoNillable},
    {"Lotacao", "boolean", xoOptional},
    {"MensagemRetornoSefaz", "string", xoOptional | xoNillable},
    {"Modelo", "string", xoOptional | xoNillable},
    {"MotivoCancelamento", "string", xoOptional | xoNillable},
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"MunicipioColeta", "string", xoOptional | xoNillable},
    {"MunicipioEntrega", "string", xoOptional | xoNillable},
    {"MunicipioRemetente", "string", xoOptional | xoNillable},
    {"NaturezaOperacao", "string", xoOptional | xoNillable},
    {"NaturezaServico", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroBoleto", "string", xoOptional | xoNillable},
    {"NumeroCEFEEDER", "string", xoOptional | xoNillable},
    {"NumeroCEMercante", "string", xoOptional | xoNillable},
    {"NumeroCTeAnulacao", "string", xoOptional | xoNillable},
    {"NumeroCTeComplementar", "string", xoOptional | xoNillable},
    {"NumeroCTeDuplicado", "string", xoOptional | xoNillable},
    {"NumeroCTeOriginal", "string", xoOptional | xoNillable},
    {"NumeroCTeSubstituto", "string", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroControle", "string", xoOptional | xoNillable},
    {"NumeroControleCTeAnulacao", "string", xoOptional | xoNillable},
    {"NumeroControleCTeComplementar", "string", xoOptional | xoNillable},
    {"NumeroControleCTeDuplicado", "string", xoOptional | xoNillable},
    {"NumeroControleCTeOriginal", "string", xoOptional | xoNillable},
    {"NumeroControleCTeSubstituto", "string", xoOptional | xoNillable},
    {"NumeroMDFeVinculado", "string", xoOptional | xoNillable},
    {"NumeroManifesto", "string", xoOptional | xoNillable},
    {"NumeroManifestoFEEDER", "string", xoOptional | xoNillable},
    {"NumeroManifestoTransbordo", "string", xoOptional | xoNillable},
    {"NumeroNFSePrefeitura", "string", xoOptional | xoNillable},
    {"NumeroProtocoloANTAQ", "string", xoOptional | xoNillable},
    {"NumeroTitulo", "int", xoOptional},
    {"ObservacoesContribuinte", "ArrayOfObservacao", xoOptional | xoNillable, "Observacao"},
    {"OcorreuSinistroAvaria", "boolean", xoOptional},
    {"PDF", "string", xoOptional | xoNillable},
    {"PDFBoleto", "string", xoOptional | xoNillable},
    {"PercentualIcmsDestinatario", "decimal", xoOptional},
    {"PercentualIcmsRemetente", "decimal", xoOptional},
    {"Peso", "decimal", xoOptional},
    {"PesoCubado", "decimal", xoOptional},
    {"PesoFaturado", "decimal", xoOptional},
    {"PossuiCTeComplementar", "boolean", xoOptional},
    {"PrazoPgtoCliente", "string", xoOptional | xoNillable},
    {"PrazoPgtoSacado", "string", xoOptional | xoNillable},
    {"ProdutoPredominante", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"ProtocoloAutorizacao", "string", xoOptional | xoNillable},
    {"ProtocoloCancelamentoInutilizacao", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"ProtocolosDePedidos", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"SFCSacado", "string", xoOptional | xoNillable},
    {"Serie", "int", xoOptional},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", xoOptional},
    {"StatusMDFeVinculado", "StatusMDFe", xoOptional},
    {"TipoCTE", "TipoCTE", xoOptional},
    {"TipoDocumentoFiscal", "string", xoOptional | xoNillable},
    {"TipoIcms", "string", xoOptional | xoNillable},
    {"TipoModal", "TipoModal", xoOptional},
    {"TipoOperacao", "TipoOperacao2", xoOptional | xoNillable},
    {"TipoServico", "TipoServico", xoOptional},
    {"TipoTomador", "TipoTomador", xoOptional},
    {"Tomador", "Pessoa2", xoOptional | xoNillable},
    {"TransportadoraEmitente", "Empresa2", xoOptional | xoNillable},
    {"ValorBaseIcms", "decimal", xoOptional},
    {"ValorBaseIcmsDestinatario", "decimal", xoOptional},
    {"ValorBaseIcmsPobreza", "decimal", xoOptional},
    {"ValorBaseIcmsRemetente", "decimal", xoOptional},
    {"ValorFrete", "FreteValor2", xoOptional | xoNillable},
    {"ValorIcmsDestinatario", "decimal", xoOptional},
    {"ValorIcmsPobreza", "decimal", xoOptional},
    {"ValorIcmsReduzido", "decimal", xoOptional},
    {"ValorIcmsRemetente", "decimal", xoOptional},
    {"ValorIss", "decimal", xoOptional},
    {"ValorReducao", "decimal", xoOptional},
    {"ValorTaxaFeeder", "decimal", xoOptional},
    {"ValorTotalMercadoria", "decimal", xoOptional},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
    {"VersaoCTE", "string", xoOptional | xoNillable},
    {"XML", "string", xoOptional | xoNillable},
    {"XMLAutorizacao", "string", xoOptional | xoNillable},
    {"XMLCancelamento", "string", xoOptional | xoNillable},
};
// Vehicle in kNsEmbarcadorFrota, used by CTe2.Veiculo and as the item of ArrayOfVeiculo. Reboques
// is itself an ArrayOfVeiculo, so trailers nest as further Veiculo2 entries, each with its own
// Reboques. CentroResultado here is CentroResultado3 from kNsEmbarcadorFinanceiro, not CTe2's
// CentroResultado2, even though both share the XML name CentroResultado. Among this table's
// booleans, only PossuiTagValePedagio may also be nil. TipoTagValePedagio is an enum that may be
// nil as well.
constexpr MemberDescriptor kVeiculo2Members[] = {
    {"Anexos", "ArrayOfAnexo", xoOptional | xoNillable, "Anexo"},
    {"AnoFabricacao", "int", xoOptional},
    {"AnoModelo", "int", xoOptional},
    {"Ativo", "boolean", xoOptional},
    {"CapacidadeKG", "int", xoOptional},
    {"CapacidadeM3", "int", xoOptional},
    {"CapacidadeMaximaTanque", "decimal", xoOptional},
    {"CentroResultado", "CentroResultado3", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"Cor", "string", xoOptional | xoNillable},
    {"DataAquisicao", "string", xoOptional | xoNillable},
    {"DataRetiradaCtrn", "string", xoOptional | xoNillable},
    {"DataSuspensaoFim", "string", xoOptional | xoNillable},
    {"DataSuspensaoInicio", "string", xoOptional | xoNillable},
    {"DataValidadeGR", "string", xoOptional | xoNillable},
    {"DescricaoMarcaVeiculo", "string", xoOptional | xoNillable},
    {"DescricaoModeloVeiculo", "string", xoOptional | xoNillable},
    {"Equipamentos", "ArrayOfEquipamento", xoOptional | xoNillable, "Equipamento"},
    {"GrupoPessoaSegmento", "GrupoPessoa2", xoOptional | xoNillable},
    {"KilometragemAtual", "int", xoOptional},
    {"MaxGross", "int", xoOptional},
    {"Modelo", "Modelo2", xoOptional | xoNillable},
    {"ModeloVeicular", "ModeloVeicular2", xoOptional | xoNillable},
    {"MotivoBloqueio", "string", xoOptional | xoNillable},
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"NumeroCartaoValePedagio", "string", xoOptional | xoNillable},
    {"NumeroChassi", "string", xoOptional | xoNillable},
    {"NumeroContainer", "string", xoOptional | xoNillable},
    {"NumeroEquipamentoRastreador", "string", xoOptional | xoNillable},
    {"NumeroFrota", "string", xoOptional | xoNillable},
    {"NumeroMotor", "string", xoOptional | xoNillable},
    {"OrdemReboque", "int", xoOptional},
    {"Placa", "string", xoOptional | xoNillable},
    {"PossuiRastreador", "boolean", xoOptional},
    {"PossuiTagValePedagio", "boolean", xoOptional | xoNillable},
    {"Proprietario", "Proprietario2", xoOptional | xoNillable},
    {"RNTC", "string", xoOptional | xoNillable},
    {"Reboques", "ArrayOfVeiculo", xoOptional | xoNillable, "Veiculo"},
    {"Renavam", "string", xoOptional | xoNillable},
    {"SegmentoVeiculo", "SegmentoVeiculo2", xoOptional | xoNillable},
    {"Tara", "int", xoOptional},
    {"TaraContainer", "int", xoOptional},
    {"TecnologiaRastreador", "TecnologiaRastreador2", xoOptional | xoNillable},
    {"TipoCarroceria", "TipoCarroceria", xoOptional},
    {"TipoComunicacaoRastreador", "TipoComunicacaoRastreador2", xoOptional | xoNillable},
    {"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo", xoOptional},
    {"TipoRodado", "TipoRodado", xoOptional},
    {"TipoTagValePedagio", "ModoCompraValePedagioTarget", xoOptional | xoNillable},
    {"TipoVeiculo", "TipoVeiculo", xoOptional},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"UF", "string", xoOptional | xoNillable},
    {"ValorContainerAverbacao", "decimal", xoOptional},
    {"XCampo", "string", xoOptional | xoNillable},
    {"XTexto", "string", xoOptional | xoNillable},
};
// Item of ArrayOfEquipamento under Veiculo2.Equipamentos. Hodometro and Horimetro are decimals,
// while Veiculo2's KilometragemAtual is an int. CentroResultado again points at CentroResultado3.
// In the type table its element form is CentroResultado4 with extName CentroResultado, because the
// element form of CentroResultado2 already holds the plain name.
constexpr MemberDescriptor kEquipamento2Members[] = {
    {"AnoFabricacao", "int", xoOptional},
    {"AnoModelo", "int", xoOptional},
    {"Ativo", "boolean", xoOptional},
    {"CapacidadeTanque", "decimal", xoOptional},
    {"CentroResultado", "CentroResultado3", xoOptional | xoNillable},
    {"Chassi", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"Cor", "string", xoOptional | xoNillable},
    {"DataAquisicao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Hodometro", "decimal", xoOptional},
    {"Horimetro", "decimal", xoOptional},
    {"Marca", "string", xoOptional | xoNillable},
    {"Modelo", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"Renavan", "string", xoOptional | xoNillable},
    {"Segmento", "string", xoOptional | xoNillable},
};
// Wrapper returned only by BuscarCTesComplementaresAguardandoIntegracao. It has the same five
// members as the other Retorno tables, and Objeto points at the CTeComplementar page.
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTeComplementarpIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Same two-member layout as every PaginacaoOf table in this file: an Itens array, whose items are
// named by the fourth field, and an optional int total.
constexpr MemberDescriptor kPaginacaoOfCTeComplementarpIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTeComplementar", xoOptional | xoNillable, "CTeComplementar"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// A complementary document as the query returns it: the full CTe2, the Ocorrencia2 it belongs to,
// and the int ProtocoloCTeComplementado. Keep it apart from CTeComplementar3, the kNsEmbarcadorCTe
// type used by CTe3.CTeComplementar. The element form of CTeComplementar3 is CTeComplementar4 with
// extName CTeComplementar, because this type's element form already took the plain name.
constexpr MemberDescriptor kCTeComplementar2Members[] = {
    {"CTe", "CTe2", xoOptional | xoNillable},
    {"Ocorrencia", "Ocorrencia2", xoOptional | xoNillable},
    {"ProtocoloCTeComplementado", "int", xoOptional},
};
// Registered in kNsWebServiceOcorrencia, which Ocorrencia2, ArrayOfPedido and Pedido2 all use.
// Pedidos lists Pedido2 items written as Pedido. NumeroOcorrencia, Protocolo and ProtocoloCarga
// are ints that can be left out but not sent as nil.
constexpr MemberDescriptor kOcorrencia2Members[] = {
    {"CPFResponsavel", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"NomeResponsavel", "string", xoOptional | xoNillable},
    {"NumeroCargaEmbarcador", "string", xoOptional | xoNillable},
    {"NumeroOcorrencia", "int", xoOptional},
    {"Pedidos", "ArrayOfPedido", xoOptional | xoNillable, "Pedido"},
    {"Protocolo", "int", xoOptional},
    {"ProtocoloCarga", "int", xoOptional},
};
// An order reference: NumeroEmbarcador is a string that may be nil, and Protocolo is an int that
// may only be left out.
constexpr MemberDescriptor kPedido2Members[] = {
    {"NumeroEmbarcador", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
};
// Input of GerarCCe. It carries only the list of fields to change, and the operation's second
// parameter, protocoloCTe, identifies the document. CCe2 below repeats the same CampoCCe array and
// adds the key, dates and status; EnviarCCe takes that type instead.
constexpr MemberDescriptor kCamposCCe2Members[] = {
    {"CampoCCe", "ArrayOfCampoCCe", xoOptional | xoNillable, "CampoCCe"},
};
// One field changed by a CCe. TipoCampo takes a TipoCampoCCe value. The size members
// QuantidadeCaracteres, QuantidadeInteiros and QuantidadeDecimais are ints that are never nil.
// ValorAlterado is always string text, whatever TipoCampo says; for example, a Decimal field still
// travels as text.
constexpr MemberDescriptor kCampoCCe2Members[] = {
    {"Descricao", "string", xoOptional | xoNillable}, {"GrupoCampo", "string", xoOptional | xoNillable},
    {"IndicadorRepeticao", "boolean", xoOptional},    {"NomeCampo", "string", xoOptional | xoNillable},
    {"NumeroItemAlterado", "int", xoOptional},        {"QuantidadeCaracteres", "int", xoOptional},
    {"QuantidadeDecimais", "int", xoOptional},        {"QuantidadeInteiros", "int", xoOptional},
    {"TipoCampo", "TipoCampoCCe", xoOptional},        {"ValorAlterado", "string", xoOptional | xoNillable},
};
// Values of TipoCampoCCe, registered in kNsDominioEnumeradores. XML enumerations compare text
// exactly, so CampoCCe2.TipoCampo must hold one of these five names exactly as spelled.
constexpr std::string_view kTipoCampoCCeValues[] = {
    "Texto", "Inteiro", "Decimal", "Selecao", "Data",
};
// The full CCe that EnviarCCe sends. DataEmissao and DataRetornoSefaz are typed dateTime and may
// be nil, unlike the string dates of CTe2. Protocolo is a string here, whereas CTe2's Protocolo is
// an int. CodigoErroSefaz, CodigoIntegrador and NumeroSequencialEvento are ints that can be left
// out but not nil.
constexpr MemberDescriptor kCCe2Members[] = {
    {"CampoCCe", "ArrayOfCampoCCe", xoOptional | xoNillable, "CampoCCe"},
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"CodigoErroSefaz", "int", xoOptional},
    {"CodigoIntegrador", "int", xoOptional},
    {"DataEmissao", "dateTime", xoOptional | xoNillable},
    {"DataRetornoSefaz", "dateTime", xoOptional | xoNillable},
    {"Log", "string", xoOptional | xoNillable},
    {"MensagemRetornoSefaz", "string", xoOptional | xoNillable},
    {"NumeroSequencialEvento", "int", xoOptional},
    {"Protocolo", "string", xoOptional | xoNillable},
    {"Status", "StatusCCe", xoOptional},
};
// Values of StatusCCe, in kNsDominioEnumeradores. CCe2.Status is optional but not nillable, so an
// unset status is left out rather than sent as nil.
constexpr std::string_view kStatusCCeValues[] = {
    "EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao",
};
// Single-document wrapper: Objeto is one CTe2, not a page. BuscarCTePorProtocolo and
// BuscarCTeCanceladoPorProtocolo both return it, so neither takes paging ints.
constexpr MemberDescriptor kRetornoOfCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CTe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Wrapper returned only by BuscarTitulosPorPeriodo. Objeto is the Titulo page below, under the
// same five-member Retorno layout.
constexpr MemberDescriptor kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfTitulopIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Titulo page. Its Itens hold Titulo2 entries written as Titulo, and NumeroTotalDeRegistro sits
// beside them.
constexpr MemberDescriptor kPaginacaoOfTitulopIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfTitulo", xoOptional | xoNillable, "Titulo"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// A title with its whole CTe2 nested inside, so every page item repeats the full document.
// ValorTitulo is a decimal, and the two dates are plain strings. StatusPagamento takes a
// StatusTitulo value and is optional but never nil.
constexpr MemberDescriptor kTitulo2Members[] = {
    {"CTe", "CTe2", xoOptional | xoNillable},
    {"DataPagamento", "string", xoOptional | xoNillable},
    {"DataVencimento", "string", xoOptional | xoNillable},
    {"StatusPagamento", "StatusTitulo", xoOptional},
    {"ValorTitulo", "decimal", xoOptional},
};
// Values of StatusTitulo, in kNsEmbarcadorEnumeradores. There are seven names, and
// Titulo2.StatusPagamento must match one of them exactly as listed.
constexpr std::string_view kStatusTituloValues[] = {
    "Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado",
};
// Wrapper returned only by BuscarFaturaCTes. Objeto is the CTeFatura page.
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTeFaturapIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Page whose Itens hold CTeFatura2 entries written as CTeFatura.
constexpr MemberDescriptor kPaginacaoOfCTeFaturapIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTeFatura", xoOptional | xoNillable, "CTeFatura"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// One invoice row per document. DataEmissaoFatura is typed dateTime, while its
// DataEmissaoFaturaFormatado companion and the other dates are strings. Individual and grouped
// numbers and values sit side by side: NumeroFaturaIndividual with ValorIndividual, and
// NumeroFaturaAgrupado with ValorAgrupado. SituacaoFatura is an enum member that may also be nil.
// The three PDF members are strings.
constexpr MemberDescriptor kCTeFatura2Members[] = {
    {"Banco", "string", xoOptional | xoNillable},
    {"Chave", "string", xoOptional | xoNillable},
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"DataEmissaoFatura", "dateTime", xoOptional | xoNillable},
    {"DataEmissaoFaturaFormatado", "string", xoOptional | xoNillable},
    {"DataEmissaoFormatado", "string", xoOptional | xoNillable},
    {"DataVencimento", "string", xoOptional | xoNillable},
    {"DataVencimentoFormatado", "string", xoOptional | xoNillable},
    {"Desconto", "decimal", xoOptional},
    {"Empresa", "Empresa2", xoOptional | xoNillable},
    {"Favorecido", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroBoleto", "string", xoOptional | xoNillable},
    {"NumeroControle", "string", xoOptional | xoNillable},
    {"NumeroFaturaAgrupado", "int", xoOptional},
    {"NumeroFaturaIndividual", "int", xoOptional},
    {"PDFBoleto", "string", xoOptional | xoNillable},
    {"PDFCTe", "string", xoOptional | xoNillable},
    {"PDFFatura", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"SituacaoFatura", "SituacaoFatura", xoOptional | xoNillable},
    {"ValorAgrupado", "decimal", xoOptional},
    {"ValorIndividual", "decimal", xoOptional},
    {"ValorTotal", "decimal", xoOptional},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
};
// Values of SituacaoFatura, in kNsEmbarcadorEnumeradores: nine names. CTeFatura2 and Faturas2 both
// reference the type, and in each it may be nil.
constexpr std::string_view kSituacaoFaturaValues[] = {
    "EmAntamento",    "Fechado",           "Cancelado",           "Liquidado",          "EmFechamento",
    "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada",
};
// Wrapper returned by BuscarFaturasCTePorProtocolo. Objeto is a single FaturasCTe2, not a page,
// matching the call's single protocoloCTe parameter.
constexpr MemberDescriptor kRetornoOfFaturasCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "FaturasCTe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// This holds exactly the members of CTeFatura2 minus the six that make up Faturas2
// (DataEmissaoFatura, DataEmissaoFaturaFormatado, NumeroFaturaAgrupado, PDFFatura, SituacaoFatura
// and ValorAgrupado), plus the Faturas array. One document can therefore list several grouped
// invoices, while the individual number and value stay at this level.
constexpr MemberDescriptor kFaturasCTe2Members[] = {
    {"Banco", "string", xoOptional | xoNillable},
    {"Chave", "string", xoOptional | xoNillable},
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"DataEmissaoFormatado", "string", xoOptional | xoNillable},
    {"DataVencimento", "string", xoOptional | xoNillable},
    {"DataVencimentoFormatado", "string", xoOptional | xoNillable},
    {"Desconto", "decimal", xoOptional},
    {"Empresa", "Empresa2", xoOptional | xoNillable},
    {"Faturas", "ArrayOfFaturas", xoOptional | xoNillable, "Faturas"},
    {"Favorecido", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroBoleto", "string", xoOptional | xoNillable},
    {"NumeroControle", "string", xoOptional | xoNillable},
    {"NumeroFaturaIndividual", "int", xoOptional},
    {"PDFBoleto", "string", xoOptional | xoNillable},
    {"PDFCTe", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"ValorIndividual", "decimal", xoOptional},
    {"ValorTotal", "decimal", xoOptional},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
};
// One grouped invoice inside FaturasCTe2.Faturas. Each item is written as Faturas, the same word
// as the array member that holds it.
constexpr MemberDescriptor kFaturas2Members[] = {
    {"DataEmissaoFatura", "dateTime", xoOptional | xoNillable},
    {"DataEmissaoFaturaFormatado", "string", xoOptional | xoNillable},
    {"NumeroFaturaAgrupado", "int", xoOptional},
    {"PDFFatura", "string", xoOptional | xoNillable},
    {"SituacaoFatura", "SituacaoFatura", xoOptional | xoNillable},
    {"ValorAgrupado", "decimal", xoOptional},
};
// Wrapper returned by BuscarNotaFiscal, whose only input is chaveNFe. Objeto is a single
// DocumentosCTe2, the same type that CTe2.Documentos lists.
constexpr MemberDescriptor kRetornoOfDocumentosCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "DocumentosCTe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Wrapper returned by VerificarSituacaoCTe. Objeto is the array itself, an ArrayOfSituacaoCTe with
// items named SituacaoCTe, not a page object, so no total count comes with it.
constexpr MemberDescriptor kRetornoOfArrayOfSituacaoCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfSituacaoCTe", xoOptional | xoNillable, "SituacaoCTe"},
    {"Status", "boolean", xoOptional},
};
// Status of one document: the key, the int ProtocoloCTe, and a SituacaoDocumento value that may be
// left out but not nil.
constexpr MemberDescriptor kSituacaoCTe2Members[] = {
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"ProtocoloCTe", "int", xoOptional},
    {"SituacaoDocumento", "SituacaoDocumento", xoOptional},
};
// Values of SituacaoDocumento, in kNsEmbarcadorEnumeradores. SituacaoCTe2.SituacaoDocumento takes
// one of these four names.
constexpr std::string_view kSituacaoDocumentoValues[] = {
    "NaoLocalizado",
    "Aprovado",
    "Rejeitado",
    "Inconsistente",
};
// The emission-side document in kNsEmbarcadorCTe. EnviarCTe and EnviarCTeAnterior take it,
// BuscarCTePorChave returns it, and DadosAverbacao2 and ArrayOfCTe2 hold it. Unlike CTe2,
// DataEmissao is a dateTime that is optional but not nillable, Serie and Protocolo are strings,
// and each modal has its own complex member. Its element form is CTe4 with extName CTe, because
// CTe2 already owns the plain CTe element. The observation lists use ArrayOfObservacao2 with
// Observacao3 items, not CTe2's Observacao2.
constexpr MemberDescriptor kCTe3Members[] = {
    {"CFOP", "int", xoOptional},
    {"CTeAnulacao", "CTeAnulacao2", xoOptional | xoNillable},
    {"CTeComplementar", "CTeComplementar3", xoOptional | xoNillable},
    {"CTeSubstituicao", "CTeSubstituicao2", xoOptional | xoNillable},
    {"Chave", "string", xoOptional | xoNillable},
    {"ChaveCTEReferenciado", "string", xoOptional | xoNillable},
    {"ChaveCTeComplementado", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"CodigoDuplicado", "int", xoOptional},
    {"Containers", "ArrayOfModalAquaviarioContainer", xoOptional | xoNillable, "ModalAquaviarioContainer"},
    {"DataCancelamento", "dateTime", xoOptional | xoNillable},
    {"DataEmissao", "dateTime", xoOptional},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"DetalhesRetira", "string", xoOptional | xoNillable},
    {"DocumentosAnteriores", "ArrayOfDocumentoAnterior", xoOptional | xoNillable, "DocumentoAnterior"},
    {"DocumentosAnterioresDePapel", "ArrayOfDocumentoAnteriorPapel", xoOptional | xoNillable,
     "DocumentoAnteriorPapel"},
    {"Duplicata", "Duplicata2", xoOptional | xoNillable},
    {"Emitente", "Empresa2", xoOptional | xoNillable},
    {"Expedidor", "Pessoa2", xoOptional | xoNillable},
    {"IndicadorGlobalizado", "OpcaoSimNao", xoOptional},
    {"IndicadorIETomador", "IndicadorIE", xoOptional | xoNillable},
    {"InformacaoAdicionalContribuinte", "string", xoOptional | xoNillable},
    {"InformacaoAdicionalFisco", "string", xoOptional | xoNillable},
    {"InformacaoCarga", "InformacaoCarga2", xoOptional | xoNillable},
    {"InformacaoModal", "InformacaoModal2", xoOptional | xoNillable},
    {"LocalidadeFimPrestacao", "Localidade2", xoOptional | xoNillable},
    {"LocalidadeInicioPrestacao", "Localidade2", xoOptional | xoNillable},
    {"MensagemRetornoSefaz", "string", xoOptional | xoNillable},
    {"ModalAereo", "ModalAereo2", xoOptional | xoNillable},
    {"ModalAquaviario", "ModalAquaviario2", xoOptional | xoNillable},
    {"ModalDutoviario", "ModalDutoviario2", xoOptional | xoNillable},
    {"ModalFerroviario", "ModalFerroviario2", xoOptional | xoNillable},
    {"ModalMultimodal", "ModalMultimodal2", xoOptional | xoNillable},
    {"ModalRodoviario", "ModalRodoviario2", xoOptional | xoNillable},
    {"NFEs", "ArrayOfNFe", xoOptional | xoNillable, "NFe"},
    {"NaturezaOP", "string", xoOptional | xoNillable},
    {"NotasFiscais", "ArrayOfNotaFiscal", xoOptional | xoNillable, "NotaFiscal"},
    {"Numero", "int", xoOptional},
    {"NumeroPedido", "string", xoOptional | xoNillable},
    {"NumeroRomaneio", "string", xoOptional | xoNillable},
    {"NumeroViagem", "string", xoOptional | xoNillable},
    {"ObservacoesContribuinte", "ArrayOfObservacao2", xoOptional | xoNillable, "Observacao"},
    {"ObservacoesFisco", "ArrayOfObservacao2", xoOptional | xoNillable, "Observacao"},
    {"ObservacoesGeral", "Observacao3", xoOptional | xoNillable},
    {"OutrosDocumentos", "ArrayOfOutroDocumento", xoOptional | xoNillable, "OutroDocumento"},
    {"PesoTotal", "decimal", xoOptional},
    {"ProdutosPerigosos", "ArrayOfProdutoPerigoso", xoOptional | xoNillable, "ProdutoPerigoso"},
    {"Protocolo", "string", xoOptional | xoNillable},
    {"ProtocoloCancelamentoInutilizacao", "string", xoOptional | xoNillable},
    {"QuantidadesCarga", "ArrayOfQuantidadeCarga", xoOptional | xoNillable, "QuantidadeCarga"},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"Retira", "boolean", xoOptional},
    {"Seguros", "ArrayOfSeguro", xoOptional | xoNillable, "Seguro"},
    {"Serie", "string", xoOptional | xoNillable},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", xoOptional},
    {"TipoAmbiente", "TipoAmbiente", xoOptional},
    {"TipoCTE", "TipoCTE", xoOptional},
    {"TipoImpressao", "TipoImpressao", xoOptional},
    {"TipoModal", "TipoModal", xoOptional},
    {"TipoPagamento", "TipoPagamento", xoOptional},
    {"TipoServico", "TipoServico", xoOptional},
    {"TipoTomador", "TipoTomador", xoOptional},
    {"Tomador", "Pessoa2", xoOptional | xoNillable},
    {"ValorFrete", "FreteValor2", xoOptional | xoNillable},
    {"Versao", "string", xoOptional | xoNillable},
    {"Xml", "string", xoOptional | xoNillable},
};
// Road-modal block of CTe3. Motoristas uses ArrayOfMotorista2, whose items are Motorista3 from
// kNsObjetosDeValor, while CTe2 and Veiculo2 use ArrayOfMotorista with Motorista2 items. Both
// arrays write their items as Motorista, so only the namespace sets them apart on the wire.
// Veiculos reuses ArrayOfVeiculo of Veiculo2.
constexpr MemberDescriptor kModalRodoviario2Members[] = {
    {"CIOT", "string", xoOptional | xoNillable},
    {"DataEntrega", "string", xoOptional | xoNillable},
    {"Lotacao", "boolean", xoOptional},
    {"Motoristas", "ArrayOfMotorista2", xoOptional | xoNillable, "Motorista"},
    {"RNTRC", "string", xoOptional | xoNillable},
    {"Veiculos", "ArrayOfVeiculo", xoOptional | xoNillable, "Veiculo"},
};
// Item of ArrayOfTokenCte, which is the TokensXMLCtes input of IntegrarCTesAnteriores. Each entry
// holds one Token string that may be nil.
constexpr MemberDescriptor kTokenCte2Members[] = {
    {"Token", "string", xoOptional | xoNillable},
};
// The only input of RetornarIntegracaoPagamento, registered in kNsEmbarcadorEscrituracao.
// ProcessadoSucesso and ProtolocoIntegracao may only be left out. MensagemRetorno is the one
// member that may be nil. Member names are matched exactly as written.
constexpr MemberDescriptor kRetornoIntegracaoPagamento2Members[] = {
    {"MensagemRetorno", "string", xoOptional | xoNillable},
    {"ProcessadoSucesso", "boolean", xoOptional},
    {"ProtolocoIntegracao", "int", xoOptional},
};
// Wrapper returned by BuscarCTePorChave. Unlike RetornoOfCTepIzbOyUQ2, its Objeto is a CTe3, so a
// lookup by key gives the emission-side shape rather than the query-side CTe2.
constexpr MemberDescriptor kRetornoOfCTe_S2VakUsz2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CTe3", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Input of EnviarDadosAverbacao and the item of ArrayOfDadosAverbacao in the BuscarDadosAverbacao
// reply. Its SeguradoraAverbacao member is typed IntegradoraAverbacao, while ApoliceSeguro2 has a
// member of the same name typed SeguradoraAverbacao. Percentual is the only decimal here that may
// also be nil. NumeroCarga, NummeroBooking and NumeroOS match the three trailing string parameters
// of EnviarDadosAverbacao, so one call can carry these values twice.
constexpr MemberDescriptor kDadosAverbacao2Members[] = {
    {"Adicional", "decimal", xoOptional},
    {"ApoliceSeguroAverbacao", "ApoliceSeguro2", xoOptional | xoNillable},
    {"Averbacao", "string", xoOptional | xoNillable},
    {"CTe", "CTe3", xoOptional | xoNillable},
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "int", xoOptional},
    {"CodigoRetorno", "string", xoOptional | xoNillable},
    {"DataRetorno", "dateTime", xoOptional | xoNillable},
    {"Desconto", "decimal", xoOptional},
    {"Forma", "FormaAverbacaoCTE", xoOptional},
    {"IOF", "decimal", xoOptional},
    {"MensagemRetorno", "string", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroOS", "string", xoOptional | xoNillable},
    {"NummeroBooking", "string", xoOptional | xoNillable},
    {"Percentual", "decimal", xoOptional | xoNillable},
    {"Protocolo", "string", xoOptional | xoNillable},
    {"SeguradoraAverbacao", "IntegradoraAverbacao", xoOptional},
    {"SituacaoFechamento", "SituacaoAverbacaoFechamento", xoOptional},
    {"Status", "StatusAverbacaoCTe", xoOptional},
    {"Tipo", "TipoAverbacaoCTe", xoOptional},
    {"tentativasIntegracao", "int", xoOptional},
};
// Policy attached through DadosAverbacao2.ApoliceSeguroAverbacao. InicioVigencia and FimVigencia
// are dateTime values that are optional but never nil, whereas DataUltimoAlerta may be nil.
// Responsavel takes a ResponsavelSeguro value, and ValorLimiteApolice is a plain decimal.
constexpr MemberDescriptor kApoliceSeguro2Members[] = {
    {"DataUltimoAlerta", "dateTime", xoOptional | xoNillable},
    {"Empresa", "Empresa2", xoOptional | xoNillable},
    {"FimVigencia", "dateTime", xoOptional},
    {"GrupoPessoa", "GrupoPessoa2", xoOptional | xoNillable},
    {"InicioVigencia", "dateTime", xoOptional},
    {"NumeroApolice", "string", xoOptional | xoNillable},
    {"NumeroAverbacao", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"Pessoa", "Pessoa2", xoOptional | xoNillable},
    {"Responsavel", "ResponsavelSeguro", xoOptional},
    {"Seguradora", "Seguradora2", xoOptional | xoNillable},
    {"SeguradoraAverbacao", "SeguradoraAverbacao", xoOptional},
    {"ValorLimiteApolice", "decimal", xoOptional},
};
// Values of ResponsavelSeguro, in kNsEmbarcadorEnumeradores. ApoliceSeguro2.Responsavel takes one
// of these two names.
constexpr std::string_view kResponsavelSeguroValues[] = {
    "Transportador",
    "Embarcador",
};
// The insurer, with its client nested as a Pessoa2. All three members may be nil.
constexpr MemberDescriptor kSeguradora2Members[] = {
    {"ClienteSeguradora", "Pessoa2", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
};
// Values of SeguradoraAverbacao, in kNsEmbarcadorEnumeradores, used by ApoliceSeguro2. The list
// matches IntegradoraAverbacao below except for the third entry, so a name valid in one list has
// no counterpart in the other.
constexpr std::string_view kSeguradoraAverbacaoValues[] = {
    "NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig",
};
// Values of IntegradoraAverbacao, registered in kNsDominioEnumeradores rather than
// kNsEmbarcadorEnumeradores. The type serves DadosAverbacao2.SeguradoraAverbacao.
constexpr std::string_view kIntegradoraAverbacaoValues[] = {
    "NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig",
};
// Values of SituacaoAverbacaoFechamento, in kNsEmbarcadorEnumeradores.
// DadosAverbacao2.SituacaoFechamento takes one of these four names and cannot be nil.
constexpr std::string_view kSituacaoAverbacaoFechamentoValues[] = {
    "Todas",
    "EmAberto",
    "EmFechamento",
    "Finalizada",
};
// Wrapper returned by BuscarDadosAverbacao. Objeto is directly an ArrayOfDadosAverbacao with items
// named DadosAverbacao and no page total, the same pattern as the VerificarSituacaoCTe wrapper.
constexpr MemberDescriptor kRetornoOfArrayOfDadosAverbacao_S2VakUsz2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfDadosAverbacao", xoOptional | xoNillable, "DadosAverbacao"},
    {"Status", "boolean", xoOptional},
};
// The only input of SalvarDadosDoMercante: four strings that may each be nil, starting with the
// document key ChaveCte.
constexpr MemberDescriptor kDadosDoMercante2Members[] = {
    {"ChaveCte", "string", xoOptional | xoNillable},
    {"NumeroCe", "string", xoOptional | xoNillable},
    {"NumeroManifesto", "string", xoOptional | xoNillable},
    {"NumeroManifestoTransbordo", "string", xoOptional | xoNillable},
};
// Input of IntegrarDadosCTeAnteriores. ListaCte uses ArrayOfCTe2, which holds CTe3 items but is
// written under the XML name ArrayOfCTe with items named CTe. ProtocoloDaCarga is a plain int,
// whereas IntegrarDadosCTesAnteriores passes a Protocolos2 beside the same array.
constexpr MemberDescriptor kDadosCTes2Members[] = {
    {"ListaCte", "ArrayOfCTe2", xoOptional | xoNillable, "CTe"},
    {"ProtocoloDaCarga", "int", xoOptional},
};
// The only input of RealizarAnulacaoGerencial. Where AnularCTe takes six separate parameters, this
// bundles a key, a Motivo string and the int ProtocoloCarga into one object that may be nil.
constexpr MemberDescriptor kRequestAnulacaoGerencial2Members[] = {
    {"ChaveCte", "string", xoOptional | xoNillable},
    {"Motivo", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
};

// Types are not listed in dependency order: ArrayOfModeloVeicular names ModeloVeicular2 before its
// entry appears. Where ElementForm would reuse a taken element name, a designated-initializer
// entry stands in its place (CentroResultado4, CTe4, CTeComplementar4, Motorista4, Observacao4),
// setting extName to the XML name and base to the class. Arrays whose name is taken pass the XML
// name as a fourth argument; for example, ArrayOfCTe2 passes ArrayOfCTe. UnidadeMedida2 is an
// enumeration, and the class UnidadeMedida3 still gets the plain UnidadeMedida element.
constexpr TypeDescriptor kTypes[] = {
    ClassType("Protocolos2", kNsWebServiceCarga, kProtocolosMembers, "Protocolos"),
    ElementForm("Protocolos", kNsWebServiceCarga, "Protocolos2", kProtocolosMembers),
    ClassType("Pessoa2", kNsEmbarcadorPessoas, kPessoaMembers, "Pessoa"),
    ElementForm("Pessoa", kNsEmbarcadorPessoas, "Pessoa2", kPessoaMembers),
    ClassType("DadosBancarios2", kNsEmbarcadorPessoas, kDadosBancariosMembers, "DadosBancarios"),
    ElementForm("DadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2", kDadosBancariosMembers),
    ClassType("Banco2", kNsEmbarcadorPessoas, kBancoMembers, "Banco"),
    ElementForm("Banco", kNsEmbarcadorPessoas, "Banco2", kBancoMembers),
    Enumeration("TipoContaBanco", kNsEmbarcadorEnumeradores, kTipoContaBancoValues),
    ClassType("Endereco2", kNsEmbarcadorLocalidade, kEnderecoMembers, "Endereco"),
    ElementForm("Endereco", kNsEmbarcadorLocalidade, "Endereco2", kEnderecoMembers),
    ClassType("Localidade2", kNsObjetosDeValor, kLocalidadeMembers, "Localidade"),
    ElementForm("Localidade", kNsObjetosDeValor, "Localidade2", kLocalidadeMembers),
    ClassType("Pais2", kNsEmbarcadorLocalidade, kPaisMembers, "Pais"),
    ElementForm("Pais", kNsEmbarcadorLocalidade, "Pais2", kPaisMembers),
    ClassType("Regiao2", kNsEmbarcadorLocalidade, kRegiaoMembers, "Regiao"),
    ElementForm("Regiao", kNsEmbarcadorLocalidade, "Regiao2", kRegiaoMembers),
    ClassType("EnderecoDadosComplementares2", kNsEmbarcadorLocalidade, kEnderecoDadosComplementaresMembers,
              "EnderecoDadosComplementares"),
    ElementForm("EnderecoDadosComplementares", kNsEmbarcadorLocalidade, "EnderecoDadosComplementares2",
                kEnderecoDadosComplementaresMembers),
    ClassType("GrupoPessoa2", kNsEmbarcadorPessoas, kGrupoPessoaMembers, "GrupoPessoa"),
    ElementForm("GrupoPessoa", kNsEmbarcadorPessoas, "GrupoPessoa2", kGrupoPessoaMembers),
    ArrayType("ArrayOfModeloVeicular", kNsEmbarcadorCarga, "ModeloVeicular2"),
    ClassType("ModeloVeicular2", kNsEmbarcadorCarga, kModeloVeicularMembers, "ModeloVeicular"),
    ElementForm("ModeloVeicular", kNsEmbarcadorCarga, "ModeloVeicular2", kModeloVeicularMembers),
    ArrayType("ArrayOfDivisaoCapacidadeModeloVeicular", kNsEmbarcadorCarga,
              "DivisaoCapacidadeModeloVeicular2"),
    ClassType("DivisaoCapacidadeModeloVeicular2", kNsEmbarcadorCarga, kDivisaoCapacidadeModeloVeicularMembers,
              "DivisaoCapacidadeModeloVeicular"),
    ElementForm("DivisaoCapacidadeModeloVeicular", kNsEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular2",
                kDivisaoCapacidadeModeloVeicularMembers),
    ClassType("UnidadeDeMedida2", kNsEmbarcadorCarga, kUnidadeDeMedidaMembers, "UnidadeDeMedida"),
    ElementForm("UnidadeDeMedida", kNsEmbarcadorCarga, "UnidadeDeMedida2", kUnidadeDeMedidaMembers),
    Enumeration("UnidadeMedida2", kNsDominioEnumeradores, kUnidadeMedidaValues, "UnidadeMedida"),
    Enumeration("TipoModeloVeicularCarga", kNsEmbarcadorEnumeradores, kTipoModeloVeicularCargaValues),
    ArrayType("ArrayOfTipoOperacao", kNsEmbarcadorCarga, "TipoOperacao2"),
    ClassType("TipoOperacao2", kNsEmbarcadorCarga, kTipoOperacaoMembers, "TipoOperacao"),
    ElementForm("TipoOperacao", kNsEmbarcadorCarga, "TipoOperacao2", kTipoOperacaoMembers),
    ArrayType("ArrayOfstring", kNsArrays, "string"),
    Enumeration("ModalPropostaMultimodal", kNsEmbarcadorEnumeradores, kModalPropostaMultimodalValues),
    Enumeration("TipoCobrancaMultimodal", kNsEmbarcadorEnumeradores, kTipoCobrancaMultimodalValues),
    Enumeration("TipoPropostaMultimodal", kNsEmbarcadorEnumeradores, kTipoPropostaMultimodalValues),
    Enumeration("TipoServicoMultimodal", kNsEmbarcadorEnumeradores, kTipoServicoMultimodalValues),
    Enumeration("IndicadorIE", kNsEmbarcadorEnumeradores, kIndicadorIEValues),
    ClassType("MesoRegiao2", kNsWebService, kMesoRegiaoMembers, "MesoRegiao"),
    ElementForm("MesoRegiao", kNsWebService, "MesoRegiao2", kMesoRegiaoMembers),
    Enumeration("ParametroRateioFormula", kNsEmbarcadorEnumeradores, kParametroRateioFormulaValues),
    Enumeration("RegimeTributario", kNsEmbarcadorEnumeradores, kRegimeTributarioValues),
    Enumeration("TipoEmissaoCTeDocumentos", kNsEmbarcadorEnumeradores, kTipoEmissaoCTeDocumentosValues),
    Enumeration("TipoFavorecidoCIOT", kNsEmbarcadorEnumeradores, kTipoFavorecidoCIOTValues),
    Enumeration("TipoPagamentoCIOT", kNsEmbarcadorEnumeradores, kTipoPagamentoCIOTValues),
    Enumeration("TipoPessoa", kNsDominioEnumeradores, kTipoPessoaValues),
    Enumeration("TipoDocumentoRetorno", kNsEmbarcadorEnumeradores, kTipoDocumentoRetornoValues),
    ClassType("RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2Members,
              "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2",
                kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2Members),
    ClassType("PaginacaoOfCTeAverbacaopIzbOyUQ2", kNsSgtWebService, kPaginacaoOfCTeAverbacaopIzbOyUQ2Members,
              "PaginacaoOfCTeAverbacaopIzbOyUQ"),
    ElementForm("PaginacaoOfCTeAverbacaopIzbOyUQ", kNsSgtWebService, "PaginacaoOfCTeAverbacaopIzbOyUQ2",
                kPaginacaoOfCTeAverbacaopIzbOyUQ2Members),
    ArrayType("ArrayOfCTeAverbacao", kNsWebServiceCTe, "CTeAverbacao2"),
    ClassType("CTeAverbacao2", kNsWebServiceCTe, kCTeAverbacao2Members, "CTeAverbacao"),
    ElementForm("CTeAverbacao", kNsWebServiceCTe, "CTeAverbacao2", kCTeAverbacao2Members),
    ClassType("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2Members, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2Members),
    ClassType("PaginacaoOfCTepIzbOyUQ2", kNsSgtWebService, kPaginacaoOfCTepIzbOyUQ2Members,
              "PaginacaoOfCTepIzbOyUQ"),
    ElementForm("PaginacaoOfCTepIzbOyUQ", kNsSgtWebService, "PaginacaoOfCTepIzbOyUQ2",
                kPaginacaoOfCTepIzbOyUQ2Members),
    ArrayType("ArrayOfCTe", kNsWebServiceCTe, "CTe2"),
    ClassType("CTe2", kNsWebServiceCTe, kCTe2Members, "CTe"),
    ElementForm("CTe", kNsWebServiceCTe, "CTe2", kCTe2Members),
    ClassType("CentroResultado2", kNsEmbarcadorConfiguracaoContabil,
              kCentroResultadoOfEmbarcadorConfiguracaoContabilMembers, "CentroResultado"),
    ElementForm("CentroResultado", kNsEmbarcadorConfiguracaoContabil, "CentroResultado2",
                kCentroResultadoOfEmbarcadorConfiguracaoContabilMembers),
    ArrayType("ArrayOfContainer", kNsEmbarcadorCarga, "Container2"),
    ClassType("Container2", kNsEmbarcadorCarga, kContainerMembers, "Container"),
    ElementForm("Container", kNsEmbarcadorCarga, "Container2", kContainerMembers),
    ClassType("TipoContainer2", kNsEmbarcadorCarga, kTipoContainerMembers, "TipoContainer"),
    ElementForm("TipoContainer", kNsEmbarcadorCarga, "TipoContainer2", kTipoContainerMembers),
    Enumeration("TipoPropriedadeContainer", kNsEmbarcadorEnumeradores, kTipoPropriedadeContainerValues),
    ArrayType("ArrayOfContaContabil", kNsEmbarcadorConfiguracaoContabil, "ContaContabil2"),
    ClassType("ContaContabil2", kNsEmbarcadorConfiguracaoContabil, kContaContabilMembers, "ContaContabil"),
    ElementForm("ContaContabil", kNsEmbarcadorConfiguracaoContabil, "ContaContabil2", kContaContabilMembers),
    ArrayType("ArrayOfDocumentosCTe", kNsWebServiceCTe, "DocumentosCTe2"),
    ClassType("DocumentosCTe2", kNsWebServiceCTe, kDocumentosCTeMembers, "DocumentosCTe"),
    ElementForm("DocumentosCTe", kNsWebServiceCTe, "DocumentosCTe2", kDocumentosCTeMembers),
    ArrayType("ArrayOfCTeAnterior", kNsWebServiceCTe, "CTeAnterior2"),
    ClassType("CTeAnterior2", kNsWebServiceCTe, kCTeAnteriorMembers, "CTeAnterior"),
    ElementForm("CTeAnterior", kNsWebServiceCTe, "CTeAnterior2", kCTeAnteriorMembers),
    ArrayType("ArrayOfCTeAnteriorNota", kNsWebServiceCTe, "CTeAnteriorNota2"),
    ClassType("CTeAnteriorNota2", kNsWebServiceCTe, kCTeAnteriorNotaMembers, "CTeAnteriorNota"),
    ElementForm("CTeAnteriorNota", kNsWebServiceCTe, "CTeAnteriorNota2", kCTeAnteriorNotaMembers),
    ArrayType("ArrayOfMotorista", kNsEmbarcadorCarga, "Motorista2"),
    ClassType("Motorista2", kNsEmbarcadorCarga, kMotoristaOfEmbarcadorCargaMembers, "Motorista"),
    ElementForm("Motorista", kNsEmbarcadorCarga, "Motorista2", kMotoristaOfEmbarcadorCargaMembers),
    Enumeration("Escolaridade", kNsEmbarcadorEnumeradores, kEscolaridadeValues),
    Enumeration("EstadoCivil", kNsEmbarcadorEnumeradores, kEstadoCivilValues),
    ArrayType("ArrayOfMotoristaContato", kNsEmbarcadorCarga, "MotoristaContato2"),
    ClassType("MotoristaContato2", kNsEmbarcadorCarga, kMotoristaContatoMembers, "MotoristaContato"),
    ElementForm("MotoristaContato", kNsEmbarcadorCarga, "MotoristaContato2", kMotoristaContatoMembers),
    Enumeration("TipoParentesco", kNsEmbarcadorEnumeradores, kTipoParentescoValues),
    ArrayType("ArrayOfDadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2"),
    Enumeration("OrgaoEmissorRG", kNsEnumerador, kOrgaoEmissorRGValues),
    ClassType("Empresa2", kNsEmbarcadorPessoas, kEmpresaOfEmbarcadorPessoasMembers, "Empresa"),
    ElementForm("Empresa", kNsEmbarcadorPessoas, "Empresa2", kEmpresaOfEmbarcadorPessoasMembers),
    ClassType("Certificado2", kNsEmbarcadorPessoas, kCertificadoMembers, "Certificado"),
    ElementForm("Certificado", kNsEmbarcadorPessoas, "Certificado2", kCertificadoMembers),
    Enumeration("TipoMotorista", kNsEmbarcadorEnumeradores, kTipoMotoristaValues),
    ArrayType("ArrayOfObservacao", kNsCTe, "Observacao2"),
    ClassType("Observacao2", kNsCTe, kObservacaoOfCTeMembers, "Observacao"),
    ElementForm("Observacao", kNsCTe, "Observacao2", kObservacaoOfCTeMembers),
    ArrayType("ArrayOfint", kNsArrays, "int"),
    Enumeration("SituacaoCTeSefaz", kNsEmbarcadorEnumeradores, kSituacaoCTeSefazValues),
    Enumeration("StatusMDFe", kNsDominioEnumeradores, kStatusMDFeValues),
    Enumeration("TipoCTE", kNsDominioEnumeradores, kTipoCTEValues),
    Enumeration("TipoModal", kNsEmbarcadorEnumeradores, kTipoModalValues),
    Enumeration("TipoServico", kNsDominioEnumeradores, kTipoServicoValues),
    Enumeration("TipoTomador", kNsDominioEnumeradores, kTipoTomadorValues),
    ClassType("FreteValor2", kNsEmbarcadorFrete, kFreteValorMembers, "FreteValor"),
    ElementForm("FreteValor", kNsEmbarcadorFrete, "FreteValor2", kFreteValorMembers),
    ArrayType("ArrayOfComponenteAdicional", kNsEmbarcadorFrete, "ComponenteAdicional2"),
    ClassType("ComponenteAdicional2", kNsEmbarcadorFrete, kComponenteAdicionalMembers, "ComponenteAdicional"),
    ElementForm("ComponenteAdicional", kNsEmbarcadorFrete, "ComponenteAdicional2",
                kComponenteAdicionalMembers),
    ClassType("Componente2", kNsEmbarcadorFrete, kComponenteMembers, "Componente"),
    ElementForm("Componente", kNsEmbarcadorFrete, "Componente2", kComponenteMembers),
    Enumeration("TipoComponenteFrete", kNsEmbarcadorEnumeradores, kTipoComponenteFreteValues),
    ClassType("ICMS2", kNsEmbarcadorICMS, kICMSMembers, "ICMS"),
    ElementForm("ICMS", kNsEmbarcadorICMS, "ICMS2", kICMSMembers),
    ClassType("ISS2", kNsEmbarcadorISS, kISSMembers, "ISS"),
    ElementForm("ISS", kNsEmbarcadorISS, "ISS2", kISSMembers),
    ClassType("Veiculo2", kNsEmbarcadorFrota, kVeiculo2Members, "Veiculo"),
    ElementForm("Veiculo", kNsEmbarcadorFrota, "Veiculo2", kVeiculo2Members),
    ArrayType("ArrayOfAnexo", kNsEmbarcadorCarga, "Anexo2"),
    ClassType("Anexo2", kNsEmbarcadorCarga, kAnexoMembers, "Anexo"),
    ElementForm("Anexo", kNsEmbarcadorCarga, "Anexo2", kAnexoMembers),
    ClassType("CentroResultado3", kNsEmbarcadorFinanceiro, kCentroResultadoOfEmbarcadorFinanceiroMembers,
              "CentroResultado"),
    TypeDescriptor{.name = "CentroResultado4",
                   .extName = "CentroResultado",
                   .ns = kNsEmbarcadorFinanceiro,
                   .base = "CentroResultado3",
                   .members = kCentroResultadoOfEmbarcadorFinanceiroMembers},
    ArrayType("ArrayOfEquipamento", kNsEmbarcadorFrota, "Equipamento2"),
    ClassType("Equipamento2", kNsEmbarcadorFrota, kEquipamento2Members, "Equipamento"),
    ElementForm("Equipamento", kNsEmbarcadorFrota, "Equipamento2", kEquipamento2Members),
    ClassType("Modelo2", kNsEmbarcadorFrota, kModeloMembers, "Modelo"),
    ElementForm("Modelo", kNsEmbarcadorFrota, "Modelo2", kModeloMembers),
    ClassType("Marca2", kNsEmbarcadorFrota, kMarcaMembers, "Marca"),
    ElementForm("Marca", kNsEmbarcadorFrota, "Marca2", kMarcaMembers),
    Enumeration("TipoVeiculo", kNsEmbarcadorEnumeradores, kTipoVeiculoValues),
    ClassType("Proprietario2", kNsEmbarcadorFrota, kProprietarioMembers, "Proprietario"),
    ElementForm("Proprietario", kNsEmbarcadorFrota, "Proprietario2", kProprietarioMembers),
    Enumeration("TipoProprietarioVeiculo", kNsDominioEnumeradores, kTipoProprietarioVeiculoValues),
    ArrayType("ArrayOfVeiculo", kNsEmbarcadorFrota, "Veiculo2"),
    ClassType("SegmentoVeiculo2", kNsEmbarcadorFrota, kSegmentoVeiculoMembers, "SegmentoVeiculo"),
    ElementForm("SegmentoVeiculo", kNsEmbarcadorFrota, "SegmentoVeiculo2", kSegmentoVeiculoMembers),
    ClassType("TecnologiaRastreador2", kNsEmbarcadorFrota, kTecnologiaRastreadorMembers,
              "TecnologiaRastreador"),
    ElementForm("TecnologiaRastreador", kNsEmbarcadorFrota, "TecnologiaRastreador2",
                kTecnologiaRastreadorMembers),
    Enumeration("TipoCarroceria", kNsEmbarcadorEnumeradores, kTipoCarroceriaValues),
    ClassType("TipoComunicacaoRastreador2", kNsEmbarcadorFrota, kTipoComunicacaoRastreadorMembers,
              "TipoComunicacaoRastreador"),
    ElementForm("TipoComunicacaoRastreador", kNsEmbarcadorFrota, "TipoComunicacaoRastreador2",
                kTipoComunicacaoRastreadorMembers),
    Enumeration("TipoPropriedadeVeiculo", kNsEmbarcadorEnumeradores, kTipoPropriedadeVeiculoValues),
    Enumeration("TipoRodado", kNsEmbarcadorEnumeradores, kTipoRodadoValues),
    Enumeration("ModoCompraValePedagioTarget", kNsEmbarcadorEnumeradores, kModoCompraValePedagioTargetValues),
    ClassType("RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2Members,
              "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2",
                kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2Members),
    ClassType("PaginacaoOfCTeComplementarpIzbOyUQ2", kNsSgtWebService,
              kPaginacaoOfCTeComplementarpIzbOyUQ2Members, "PaginacaoOfCTeComplementarpIzbOyUQ"),
    ElementForm("PaginacaoOfCTeComplementarpIzbOyUQ", kNsSgtWebService, "PaginacaoOfCTeComplementarpIzbOyUQ2",
                kPaginacaoOfCTeComplementarpIzbOyUQ2Members),
    ArrayType("ArrayOfCTeComplementar", kNsWebServiceCTe, "CTeComplementar2"),
    ClassType("CTeComplementar2", kNsWebServiceCTe, kCTeComplementar2Members, "CTeComplementar"),
    ElementForm("CTeComplementar", kNsWebServiceCTe, "CTeComplementar2", kCTeComplementar2Members),
    ClassType("Ocorrencia2", kNsWebServiceOcorrencia, kOcorrencia2Members, "Ocorrencia"),
    ElementForm("Ocorrencia", kNsWebServiceOcorrencia, "Ocorrencia2", kOcorrencia2Members),
    ArrayType("ArrayOfPedido", kNsWebServiceOcorrencia, "Pedido2"),
    ClassType("Pedido2", kNsWebServiceOcorrencia, kPedido2Members, "Pedido"),
    ElementForm("Pedido", kNsWebServiceOcorrencia, "Pedido2", kPedido2Members),
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfbooleanMembers, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfbooleanMembers),
    ClassType("CamposCCe2", kNsWebServiceCTe, kCamposCCe2Members, "CamposCCe"),
    ElementForm("CamposCCe", kNsWebServiceCTe, "CamposCCe2", kCamposCCe2Members),
    ArrayType("ArrayOfCampoCCe", kNsWebServiceCTe, "CampoCCe2"),
    ClassType("CampoCCe2", kNsWebServiceCTe, kCampoCCe2Members, "CampoCCe"),
    ElementForm("CampoCCe", kNsWebServiceCTe, "CampoCCe2", kCampoCCe2Members),
    Enumeration("TipoCampoCCe", kNsDominioEnumeradores, kTipoCampoCCeValues),
    ClassType("CCe2", kNsWebServiceCTe, kCCe2Members, "CCe"),
    ElementForm("CCe", kNsWebServiceCTe, "CCe2", kCCe2Members),
    Enumeration("StatusCCe", kNsDominioEnumeradores, kStatusCCeValues),
    ClassType("RetornoOfCTepIzbOyUQ2", kNsSgtWebService, kRetornoOfCTepIzbOyUQ2Members,
              "RetornoOfCTepIzbOyUQ"),
    ElementForm("RetornoOfCTepIzbOyUQ", kNsSgtWebService, "RetornoOfCTepIzbOyUQ2",
                kRetornoOfCTepIzbOyUQ2Members),
    ClassType("RetornoOfPaginacaoOfint51p1vPsU2", kNsSgtWebService, kRetornoOfPaginacaoOfint51p1vPsUMembers,
              "RetornoOfPaginacaoOfint51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfint51p1vPsU", kNsSgtWebService, "RetornoOfPaginacaoOfint51p1vPsU2",
                kRetornoOfPaginacaoOfint51p1vPsUMembers),
    ClassType("PaginacaoOfint2", kNsSgtWebService, kPaginacaoOfintMembers, "PaginacaoOfint"),
    ElementForm("PaginacaoOfint", kNsSgtWebService, "PaginacaoOfint2", kPaginacaoOfintMembers),
    ClassType("RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2Members,
              "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2",
                kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2Members),
    ClassType("PaginacaoOfTitulopIzbOyUQ2", kNsSgtWebService, kPaginacaoOfTitulopIzbOyUQ2Members,
              "PaginacaoOfTitulopIzbOyUQ"),
    ElementForm("PaginacaoOfTitulopIzbOyUQ", kNsSgtWebService, "PaginacaoOfTitulopIzbOyUQ2",
                kPaginacaoOfTitulopIzbOyUQ2Members),
    ArrayType("ArrayOfTitulo", kNsWebServiceCTe, "Titulo2"),
    ClassType("Titulo2", kNsWebServiceCTe, kTitulo2Members, "Titulo"),
    ElementForm("Titulo", kNsWebServiceCTe, "Titulo2", kTitulo2Members),
    Enumeration("StatusTitulo", kNsEmbarcadorEnumeradores, kStatusTituloValues),
    ClassType("RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2Members,
              "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2",
                kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2Members),
    ClassType("PaginacaoOfCTeFaturapIzbOyUQ2", kNsSgtWebService, kPaginacaoOfCTeFaturapIzbOyUQ2Members,
              "PaginacaoOfCTeFaturapIzbOyUQ"),
    ElementForm("PaginacaoOfCTeFaturapIzbOyUQ", kNsSgtWebService, "PaginacaoOfCTeFaturapIzbOyUQ2",
                kPaginacaoOfCTeFaturapIzbOyUQ2Members),
    ArrayType("ArrayOfCTeFatura", kNsWebServiceCTe, "CTeFatura2"),
    ClassType("CTeFatura2", kNsWebServiceCTe, kCTeFatura2Members, "CTeFatura"),
    ElementForm("CTeFatura", kNsWebServiceCTe, "CTeFatura2", kCTeFatura2Members),
    Enumeration("SituacaoFatura", kNsEmbarcadorEnumeradores, kSituacaoFaturaValues),
    ClassType("Viagem2", kNsEmbarcadorCarga, kViagemMembers, "Viagem"),
    ElementForm("Viagem", kNsEmbarcadorCarga, "Viagem2", kViagemMembers),
    Enumeration("DirecaoViagemMultimodal", kNsEmbarcadorEnumeradores, kDirecaoViagemMultimodalValues),
    ClassType("Navio2", kNsEmbarcadorCarga, kNavioMembers, "Navio"),
    ElementForm("Navio", kNsEmbarcadorCarga, "Navio2", kNavioMembers),
    Enumeration("TipoEmbarcacao", kNsEmbarcadorEnumeradores, kTipoEmbarcacaoValues),
    ClassType("Porto2", kNsEmbarcadorCarga, kPortoMembers, "Porto"),
    ElementForm("Porto", kNsEmbarcadorCarga, "Porto2", kPortoMembers),
    ArrayType("ArrayOfSchedule", kNsEmbarcadorCarga, "Schedule2"),
    ClassType("Schedule2", kNsEmbarcadorCarga, kScheduleMembers, "Schedule"),
    ElementForm("Schedule", kNsEmbarcadorCarga, "Schedule2", kScheduleMembers),
    ClassType("TerminalPorto2", kNsEmbarcadorCarga, kTerminalPortoMembers, "TerminalPorto"),
    ElementForm("TerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2", kTerminalPortoMembers),
    ClassType("RetornoOfFaturasCTepIzbOyUQ2", kNsSgtWebService, kRetornoOfFaturasCTepIzbOyUQ2Members,
              "RetornoOfFaturasCTepIzbOyUQ"),
    ElementForm("RetornoOfFaturasCTepIzbOyUQ", kNsSgtWebService, "RetornoOfFaturasCTepIzbOyUQ2",
                kRetornoOfFaturasCTepIzbOyUQ2Members),
    ClassType("FaturasCTe2", kNsWebServiceCTe, kFaturasCTe2Members, "FaturasCTe"),
    ElementForm("FaturasCTe", kNsWebServiceCTe, "FaturasCTe2", kFaturasCTe2Members),
    ArrayType("ArrayOfFaturas", kNsWebServiceCTe, "Faturas2"),
    ClassType("Faturas2", kNsWebServiceCTe, kFaturas2Members, "Faturas"),
    ElementForm("Faturas", kNsWebServiceCTe, "Faturas2", kFaturas2Members),
    ClassType("RetornoOfDocumentosCTepIzbOyUQ2", kNsSgtWebService, kRetornoOfDocumentosCTepIzbOyUQ2Members,
              "RetornoOfDocumentosCTepIzbOyUQ"),
    ElementForm("RetornoOfDocumentosCTepIzbOyUQ", kNsSgtWebService, "RetornoOfDocumentosCTepIzbOyUQ2",
                kRetornoOfDocumentosCTepIzbOyUQ2Members),
    ClassType("RetornoOfArrayOfSituacaoCTepIzbOyUQ2", kNsSgtWebService,
              kRetornoOfArrayOfSituacaoCTepIzbOyUQ2Members, "RetornoOfArrayOfSituacaoCTepIzbOyUQ"),
    ElementForm("RetornoOfArrayOfSituacaoCTepIzbOyUQ", kNsSgtWebService,
                "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", kRetornoOfArrayOfSituacaoCTepIzbOyUQ2Members),
    ArrayType("ArrayOfSituacaoCTe", kNsWebServiceCTe, "SituacaoCTe2"),
    ClassType("SituacaoCTe2", kNsWebServiceCTe, kSituacaoCTe2Members, "SituacaoCTe"),
    ElementForm("SituacaoCTe", kNsWebServiceCTe, "SituacaoCTe2", kSituacaoCTe2Members),
    Enumeration("SituacaoDocumento", kNsEmbarcadorEnumeradores, kSituacaoDocumentoValues),
    ArrayType("StreamBody", kNsStream, "unsignedByte"),
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstringMembers, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstringMembers),
    ArrayType("ArrayOfCTe2", kNsEmbarcadorCTe, "CTe3", "ArrayOfCTe"),
    ClassType("CTe3", kNsEmbarcadorCTe, kCTe3Members, "CTe"),
    TypeDescriptor{
        .name = "CTe4", .extName = "CTe", .ns = kNsEmbarcadorCTe, .base = "CTe3", .members = kCTe3Members},
    ClassType("CTeAnulacao2", kNsEmbarcadorCTe, kCTeAnulacaoMembers, "CTeAnulacao"),
    ElementForm("CTeAnulacao", kNsEmbarcadorCTe, "CTeAnulacao2", kCTeAnulacaoMembers),
    ClassType("CTeComplementar3", kNsEmbarcadorCTe, kCTeComplementarMembers, "CTeComplementar"),
    TypeDescriptor{.name = "CTeComplementar4",
                   .extName = "CTeComplementar",
                   .ns = kNsEmbarcadorCTe,
                   .base = "CTeComplementar3",
                   .members = kCTeComplementarMembers},
    ClassType("CTeSubstituicao2", kNsEmbarcadorCTe, kCTeSubstituicaoMembers, "CTeSubstituicao"),
    ElementForm("CTeSubstituicao", kNsEmbarcadorCTe, "CTeSubstituicao2", kCTeSubstituicaoMembers),
    Enumeration("OpcaoSimNao", kNsDominioEnumeradores, kOpcaoSimNaoValues),
    Enumeration("TipoDocumentoAnulacao", kNsDominioEnumeradores, kTipoDocumentoAnulacaoValues),
    ArrayType("ArrayOfModalAquaviarioContainer", kNsEmbarcadorCTe, "ModalAquaviarioContainer2"),
    ClassType("ModalAquaviarioContainer2", kNsEmbarcadorCTe, kModalAquaviarioContainerMembers,
              "ModalAquaviarioContainer"),
    ElementForm("ModalAquaviarioContainer", kNsEmbarcadorCTe, "ModalAquaviarioContainer2",
                kModalAquaviarioContainerMembers),
    ArrayType("ArrayOfModalAquaviarioContainerDocumento", kNsEmbarcadorCTe,
              "ModalAquaviarioContainerDocumento2"),
    ClassType("ModalAquaviarioContainerDocumento2", kNsEmbarcadorCTe,
              kModalAquaviarioContainerDocumentoMembers, "ModalAquaviarioContainerDocumento"),
    ElementForm("ModalAquaviarioContainerDocumento", kNsEmbarcadorCTe, "ModalAquaviarioContainerDocumento2",
                kModalAquaviarioContainerDocumentoMembers),
    Enumeration("TipoDocumentoCTe", kNsDominioEnumeradores, kTipoDocumentoCTeValues),
    ArrayType("ArrayOfDocumentoAnterior", kNsEmbarcadorCTe, "DocumentoAnterior2"),
    ClassType("DocumentoAnterior2", kNsEmbarcadorCTe, kDocumentoAnteriorMembers, "DocumentoAnterior"),
    ElementForm("DocumentoAnterior", kNsEmbarcadorCTe, "DocumentoAnterior2", kDocumentoAnteriorMembers),
    ArrayType("ArrayOfDocumentoAnteriorPapel", kNsEmbarcadorCTe, "DocumentoAnteriorPapel2"),
    ClassType("DocumentoAnteriorPapel2", kNsEmbarcadorCTe, kDocumentoAnteriorPapelMembers,
              "DocumentoAnteriorPapel"),
    ElementForm("DocumentoAnteriorPapel", kNsEmbarcadorCTe, "DocumentoAnteriorPapel2",
                kDocumentoAnteriorPapelMembers),
    ClassType("Duplicata2", kNsEmbarcadorCTe, kDuplicataMembers, "Duplicata"),
    ElementForm("Duplicata", kNsEmbarcadorCTe, "Duplicata2", kDuplicataMembers),
    ClassType("InformacaoCarga2", kNsEmbarcadorCTe, kInformacaoCargaMembers, "InformacaoCarga"),
    ElementForm("InformacaoCarga", kNsEmbarcadorCTe, "InformacaoCarga2", kInformacaoCargaMembers),
    ClassType("InformacaoModal2", kNsEmbarcadorCTe, kInformacaoModalMembers, "InformacaoModal"),
    ElementForm("InformacaoModal", kNsEmbarcadorCTe, "InformacaoModal2", kInformacaoModalMembers),
    Enumeration("TipoPropostaFeeder", kNsDominioEnumeradores, kTipoPropostaFeederValues),
    ClassType("ModalAereo2", kNsEmbarcadorCTe, kModalAereoMembers, "ModalAereo"),
    ElementForm("ModalAereo", kNsEmbarcadorCTe, "ModalAereo2", kModalAereoMembers),
    ArrayType("ArrayOfModalAereoManuseio", kNsEmbarcadorCTe, "ModalAereoManuseio2"),
    ClassType("ModalAereoManuseio2", kNsEmbarcadorCTe, kModalAereoManuseioMembers, "ModalAereoManuseio"),
    ElementForm("ModalAereoManuseio", kNsEmbarcadorCTe, "ModalAereoManuseio2", kModalAereoManuseioMembers),
    Enumeration("InformacaoManuseio", kNsEmbarcadorEnumeradores, kInformacaoManuseioValues),
    ClassType("ModalAquaviario2", kNsEmbarcadorCTe, kModalAquaviarioMembers, "ModalAquaviario"),
    ElementForm("ModalAquaviario", kNsEmbarcadorCTe, "ModalAquaviario2", kModalAquaviarioMembers),
    ArrayType("ArrayOfModalAquaviarioBalsa", kNsEmbarcadorCTe, "ModalAquaviarioBalsa2"),
    ClassType("ModalAquaviarioBalsa2", kNsEmbarcadorCTe, kModalAquaviarioBalsaMembers,
              "ModalAquaviarioBalsa"),
    ElementForm("ModalAquaviarioBalsa", kNsEmbarcadorCTe, "ModalAquaviarioBalsa2",
                kModalAquaviarioBalsaMembers),
    ClassType("ModalDutoviario2", kNsEmbarcadorCTe, kModalDutoviarioMembers, "ModalDutoviario"),
    ElementForm("ModalDutoviario", kNsEmbarcadorCTe, "ModalDutoviario2", kModalDutoviarioMembers),
    ClassType("ModalFerroviario2", kNsEmbarcadorCTe, kModalFerroviarioMembers, "ModalFerroviario"),
    ElementForm("ModalFerroviario", kNsEmbarcadorCTe, "ModalFerroviario2", kModalFerroviarioMembers),
    Enumeration("FerroviaResponsavel", kNsEmbarcadorEnumeradores, kFerroviaResponsavelValues),
    ArrayType("ArrayOfModalFerroviarioFerrovia", kNsEmbarcadorCTe, "ModalFerroviarioFerrovia2"),
    ClassType("ModalFerroviarioFerrovia2", kNsEmbarcadorCTe, kModalFerroviarioFerroviaMembers,
              "ModalFerroviarioFerrovia"),
    ElementForm("ModalFerroviarioFerrovia", kNsEmbarcadorCTe, "ModalFerroviarioFerrovia2",
                kModalFerroviarioFerroviaMembers),
    Enumeration("TipoTrafego", kNsEmbarcadorEnumeradores, kTipoTrafegoValues),
    ClassType("ModalMultimodal2", kNsEmbarcadorCTe, kModalMultimodalMembers, "ModalMultimodal"),
    ElementForm("ModalMultimodal", kNsEmbarcadorCTe, "ModalMultimodal2", kModalMultimodalMembers),
    ArrayType("ArrayOfModalMultimodalContainer", kNsEmbarcadorCTe, "ModalMultimodalContainer2"),
    ClassType("ModalMultimodalContainer2", kNsEmbarcadorCTe, kModalMultimodalContainerMembers,
              "ModalMultimodalContainer"),
    ElementForm("ModalMultimodalContainer", kNsEmbarcadorCTe, "ModalMultimodalContainer2",
                kModalMultimodalContainerMembers),
    ArrayType("ArrayOfModalMultimodalContainerDocumento", kNsEmbarcadorCTe,
              "ModalMultimodalContainerDocumento2"),
    ClassType("ModalMultimodalContainerDocumento2", kNsEmbarcadorCTe,
              kModalMultimodalContainerDocumentoMembers, "ModalMultimodalContainerDocumento"),
    ElementForm("ModalMultimodalContainerDocumento", kNsEmbarcadorCTe, "ModalMultimodalContainerDocumento2",
                kModalMultimodalContainerDocumentoMembers),
    ClassType("ModalRodoviario2", kNsEmbarcadorCTe, kModalRodoviario2Members, "ModalRodoviario"),
    ElementForm("ModalRodoviario", kNsEmbarcadorCTe, "ModalRodoviario2", kModalRodoviario2Members),
    ArrayType("ArrayOfMotorista2", kNsObjetosDeValor, "Motorista3", "ArrayOfMotorista"),
    ClassType("Motorista3", kNsObjetosDeValor, kMotoristaOfObjetosDeValorMembers, "Motorista"),
    TypeDescriptor{.name = "Motorista4",
                   .extName = "Motorista",
                   .ns = kNsObjetosDeValor,
                   .base = "Motorista3",
                   .members = kMotoristaOfObjetosDeValorMembers},
    ArrayType("ArrayOfNFe", kNsEmbarcadorCTe, "NFe2"),
    ClassType("NFe2", kNsEmbarcadorCTe, kNFeMembers, "NFe"),
    ElementForm("NFe", kNsEmbarcadorCTe, "NFe2", kNFeMembers),
    ArrayType("ArrayOfNotaFiscal", kNsEmbarcadorCTe, "NotaFiscal2"),
    ClassType("NotaFiscal2", kNsEmbarcadorCTe, kNotaFiscalMembers, "NotaFiscal"),
    ElementForm("NotaFiscal", kNsEmbarcadorCTe, "NotaFiscal2", kNotaFiscalMembers),
    Enumeration("ModeloNotaFiscal", kNsEmbarcadorEnumeradores, kModeloNotaFiscalValues),
    ArrayType("ArrayOfObservacao2", kNsEmbarcadorCTe, "Observacao3", "ArrayOfObservacao"),
    ClassType("Observacao3", kNsEmbarcadorCTe, kObservacaoOfEmbarcadorCTeMembers, "Observacao"),
    TypeDescriptor{.name = "Observacao4",
                   .extName = "Observacao",
                   .ns = kNsEmbarcadorCTe,
                   .base = "Observacao3",
                   .members = kObservacaoOfEmbarcadorCTeMembers},
    ArrayType("ArrayOfOutroDocumento", kNsEmbarcadorCTe, "OutroDocumento2"),
    ClassType("OutroDocumento2", kNsEmbarcadorCTe, kOutroDocumentoMembers, "OutroDocumento"),
    ElementForm("OutroDocumento", kNsEmbarcadorCTe, "OutroDocumento2", kOutroDocumentoMembers),
    Enumeration("TipoOutroDocumento", kNsEmbarcadorEnumeradores, kTipoOutroDocumentoValues),
    ArrayType("ArrayOfProdutoPerigoso", kNsEmbarcadorCTe, "ProdutoPerigoso2"),
    ClassType("ProdutoPerigoso2", kNsEmbarcadorCTe, kProdutoPerigosoMembers, "ProdutoPerigoso"),
    ElementForm("ProdutoPerigoso", kNsEmbarcadorCTe, "ProdutoPerigoso2", kProdutoPerigosoMembers),
    Enumeration("UnidadeDeMedidaCTeAereo", kNsEmbarcadorEnumeradores, kUnidadeDeMedidaCTeAereoValues),
    ArrayType("ArrayOfQuantidadeCarga", kNsEmbarcadorCTe, "QuantidadeCarga2"),
    ClassType("QuantidadeCarga2", kNsEmbarcadorCTe, kQuantidadeCargaMembers, "QuantidadeCarga"),
    ElementForm("QuantidadeCarga", kNsEmbarcadorCTe, "QuantidadeCarga2", kQuantidadeCargaMembers),
    ClassType("UnidadeMedida3", kNsEmbarcadorCTe, kUnidadeMedidaMembers, "UnidadeMedida"),
    ElementForm("UnidadeMedida", kNsEmbarcadorCTe, "UnidadeMedida3", kUnidadeMedidaMembers),
    ArrayType("ArrayOfSeguro", kNsEmbarcadorCTe, "Seguro2"),
    ClassType("Seguro2", kNsEmbarcadorCTe, kSeguroMembers, "Seguro"),
    ElementForm("Seguro", kNsEmbarcadorCTe, "Seguro2", kSeguroMembers),
    Enumeration("TipoSeguro", kNsDominioEnumeradores, kTipoSeguroValues),
    Enumeration("TipoAmbiente", kNsDominioEnumeradores, kTipoAmbienteValues),
    Enumeration("TipoImpressao", kNsDominioEnumeradores, kTipoImpressaoValues),
    Enumeration("TipoPagamento", kNsDominioEnumeradores, kTipoPagamentoValues),
    ArrayType("ArrayOfTokenCte", kNsEmbarcadorCTe, "TokenCte2"),
    ClassType("TokenCte2", kNsEmbarcadorCTe, kTokenCte2Members, "TokenCte"),
    ElementForm("TokenCte", kNsEmbarcadorCTe, "TokenCte2", kTokenCte2Members),
    ClassType("RetornoIntegracaoPagamento2", kNsEmbarcadorEscrituracao, kRetornoIntegracaoPagamento2Members,
              "RetornoIntegracaoPagamento"),
    ElementForm("RetornoIntegracaoPagamento", kNsEmbarcadorEscrituracao, "RetornoIntegracaoPagamento2",
                kRetornoIntegracaoPagamento2Members),
    ClassType("RetornoOfCTe_S2VakUsz2", kNsSgtWebService, kRetornoOfCTe_S2VakUsz2Members,
              "RetornoOfCTe_S2VakUsz"),
    ElementForm("RetornoOfCTe_S2VakUsz", kNsSgtWebService, "RetornoOfCTe_S2VakUsz2",
                kRetornoOfCTe_S2VakUsz2Members),
    ClassType("DadosAverbacao2", kNsEmbarcadorCTe, kDadosAverbacao2Members, "DadosAverbacao"),
    ElementForm("DadosAverbacao", kNsEmbarcadorCTe, "DadosAverbacao2", kDadosAverbacao2Members),
    ClassType("ApoliceSeguro2", kNsEmbarcadorCTe, kApoliceSeguro2Members, "ApoliceSeguro"),
    ElementForm("ApoliceSeguro", kNsEmbarcadorCTe, "ApoliceSeguro2", kApoliceSeguro2Members),
    Enumeration("ResponsavelSeguro", kNsEmbarcadorEnumeradores, kResponsavelSeguroValues),
    ClassType("Seguradora2", kNsEmbarcadorCTe, kSeguradora2Members, "Seguradora"),
    ElementForm("Seguradora", kNsEmbarcadorCTe, "Seguradora2", kSeguradora2Members),
    Enumeration("SeguradoraAverbacao", kNsEmbarcadorEnumeradores, kSeguradoraAverbacaoValues),
    Enumeration("FormaAverbacaoCTE", kNsDominioEnumeradores, kFormaAverbacaoCTEValues),
    Enumeration("IntegradoraAverbacao", kNsDominioEnumeradores, kIntegradoraAverbacaoValues),
    Enumeration("SituacaoAverbacaoFechamento", kNsEmbarcadorEnumeradores, kSituacaoAverbacaoFechamentoValues),
    Enumeration("StatusAverbacaoCTe", kNsDominioEnumeradores, kStatusAverbacaoCTeValues),
    Enumeration("TipoAverbacaoCTe", kNsDominioEnumeradores, kTipoAverbacaoCTeValues),
    ClassType("RetornoOfArrayOfDadosAverbacao_S2VakUsz2", kNsSgtWebService,
              kRetornoOfArrayOfDadosAverbacao_S2VakUsz2Members, "RetornoOfArrayOfDadosAverbacao_S2VakUsz"),
    ElementForm("RetornoOfArrayOfDadosAverbacao_S2VakUsz", kNsSgtWebService,
                "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", kRetornoOfArrayOfDadosAverbacao_S2VakUsz2Members),
    ArrayType("ArrayOfDadosAverbacao", kNsEmbarcadorCTe, "DadosAverbacao2"),
    ClassType("DadosDoMercante2", kNsWebServiceCTe, kDadosDoMercante2Members, "DadosDoMercante"),
    ElementForm("DadosDoMercante", kNsWebServiceCTe, "DadosDoMercante2", kDadosDoMercante2Members),
    ClassType("DadosCTes2", kNsWebServiceCTe, kDadosCTes2Members, "DadosCTes"),
    ElementForm("DadosCTes", kNsWebServiceCTe, "DadosCTes2", kDadosCTes2Members),
    ClassType("RequestAnulacaoGerencial2", kNsWebServiceCTe, kRequestAnulacaoGerencial2Members,
              "RequestAnulacaoGerencial"),
    ElementForm("RequestAnulacaoGerencial", kNsWebServiceCTe, "RequestAnulacaoGerencial2",
                kRequestAnulacaoGerencial2Members),
};

// ---- ICTe ----

constexpr ParameterDescriptor kBuscarAverbacaoCTesParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Namespaces and flags for the parameters of BuscarAverbacaoCTes, matched by name. protocolo is
// qualified by kNsWebServiceCarga and may be nil; tipoDocumentoRetorno gets only the enum
// namespace; inicio and limite have no entry. The last entry describes the result element
// BuscarAverbacaoCTesResult in kNsSgtWebService, as the last entry of every ParamInfo table here
// does.
constexpr ParamInfoDescriptor kBuscarAverbacaoCTesParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarAverbacaoCTesResult", kNsSgtWebService, {}, xoNillable},
};
// The same four parameters as BuscarAverbacaoCTes and BuscarFaturaCTes, in the same order. Only
// the reply type differs: here it is the CTe2 page.
constexpr ParameterDescriptor kBuscarCTesParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Same entries as the BuscarAverbacaoCTes table; only the result element is renamed, to
// BuscarCTesResult.
constexpr ParamInfoDescriptor kBuscarCTesParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesResult", kNsSgtWebService, {}, xoNillable},
};
// The Tk variant puts token third, before the paging ints, whereas BuscarCTesPorPeriodoTk adds its
// token last.
constexpr ParameterDescriptor kBuscarCTesTkParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"token", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
// token takes no namespace ({}) but may be nil, like every string parameter in this file.
constexpr ParamInfoDescriptor kBuscarCTesTkParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"token", {}, {}, xoNillable},
    {"BuscarCTesTkResult", kNsSgtWebService, {}, xoNillable},
};
// Looks up by the int protocoloIntegracaoCarga instead of a Protocolos2 object. The reply is still
// the CTe2 page.
constexpr ParameterDescriptor kBuscarCTesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Only the enum and the result need entries, because the other three parameters are ints.
constexpr ParamInfoDescriptor kBuscarCTesPorCargaParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesPorCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Same four-parameter layout as BuscarCTesPorCarga, with protocoloIntegracaoOcorrencia in front.
constexpr ParameterDescriptor kBuscarCTesPorOcorrenciaParams[] = {
    {"protocoloIntegracaoOcorrencia", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Mirrors the PorCarga table; only the name of the result element changes.
constexpr ParamInfoDescriptor kBuscarCTesPorOcorrenciaParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesPorOcorrenciaResult", kNsSgtWebService, {}, xoNillable},
};
// Two strings, nossoNumeroBoleto and numeroBanco, come ahead of the usual enum and paging ints.
constexpr ParameterDescriptor kBuscarCTesPorBoletoParams[] = {
    {"nossoNumeroBoleto", "string"},
    {"numeroBanco", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// Both leading strings may be nil. inicio and limite have no entry.
constexpr ParamInfoDescriptor kBuscarCTesPorBoletoParamInfos[] = {
    {"nossoNumeroBoleto", {}, {}, xoNillable},
    {"numeroBanco", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesPorBoletoResult", kNsSgtWebService, {}, xoNillable},
};
// Seven parameters. After the date pair, the enum and the paging ints come codigoTipoOperacao and
// situacao as plain strings. The dates are strings, not dateTime.
constexpr ParameterDescriptor kBuscarCTesPorPeriodoParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},       {"codigoTipoOperacao", "string"},
    {"situacao", "string"},
};
// Four strings that may be nil, plus the enum namespace and the result element
// BuscarCTesPorPeriodoResult.
constexpr ParamInfoDescriptor kBuscarCTesPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"situacao", {}, {}, xoNillable},
    {"BuscarCTesPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
// The BuscarCTesPorPeriodo list with token appended eighth, unlike BuscarCTesTk, where token comes
// third.
constexpr ParameterDescriptor kBuscarCTesPorPeriodoTkParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},       {"codigoTipoOperacao", "string"},
    {"situacao", "string"},    {"token", "string"},
};
// Same entries as the PorPeriodo table plus one for token; the result is
// BuscarCTesPorPeriodoTkResult.
constexpr ParamInfoDescriptor kBuscarCTesPorPeriodoTkParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"situacao", {}, {}, xoNillable},
    {"token", {}, {}, xoNillable},
    {"BuscarCTesPorPeriodoTkResult", kNsSgtWebService, {}, xoNillable},
};
// codificarUTF8 is typed string rather than boolean. It sits between the enum and the paging ints.
constexpr ParameterDescriptor kBuscarCTesComplementaresAguardandoIntegracaoParams[] = {
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"codificarUTF8", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
// codificarUTF8 is nillable with no namespace. The result element carries the full operation name
// followed by Result.
constexpr ParamInfoDescriptor kBuscarCTesComplementaresAguardandoIntegracaoParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"codificarUTF8", {}, {}, xoNillable},
    {"BuscarCTesComplementaresAguardandoIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Takes one int protocol and replies with RetornoOfboolean2, like every Confirmar operation in
// this contract.
constexpr ParameterDescriptor kConfirmarIntegracaoCTeComplementarParams[] = {
    {"protocoloCTe", "int"},
};
// protocoloCTe is an int and gets no entry, so only the result element is described.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCTeComplementarParamInfos[] = {
    {"ConfirmarIntegracaoCTeComplementarResult", kNsSgtWebService, {}, xoNillable},
};
// GerarCCe passes the field list and the int document protocol as two parameters. EnviarCCe
// instead sends one CCe2 that carries ChaveCTe.
constexpr ParameterDescriptor kGerarCCeParams[] = {
    {"camposCCe", "CamposCCe2"},
    {"protocoloCTe", "int"},
};
// camposCCe is qualified by kNsWebServiceCTe, where CamposCCe2 is registered, and may be nil.
constexpr ParamInfoDescriptor kGerarCCeParamInfos[] = {
    {"camposCCe", kNsWebServiceCTe, {}, xoNillable},
    {"GerarCCeResult", kNsSgtWebService, {}, xoNillable},
};
// The only parameter is a whole CCe2, so fields, key and status travel together.
constexpr ParameterDescriptor kEnviarCCeParams[] = {
    {"cce", "CCe2"},
};
// cce is qualified by kNsWebServiceCTe and may be nil; the result is EnviarCCeResult.
constexpr ParamInfoDescriptor kEnviarCCeParamInfos[] = {
    {"cce", kNsWebServiceCTe, {}, xoNillable},
    {"EnviarCCeResult", kNsSgtWebService, {}, xoNillable},
};
// Same single-int input as ConfirmarIntegracaoCTeComplementar, with a different result name.
constexpr ParameterDescriptor kConfirmarRecebimentoCancelamentoCTeComplementarParams[] = {
    {"protocoloCTe", "int"},
};
// Only the result element has an entry.
constexpr ParamInfoDescriptor kConfirmarRecebimentoCancelamentoCTeComplementarParamInfos[] = {
    {"ConfirmarRecebimentoCancelamentoCTeComplementarResult", kNsSgtWebService, {}, xoNillable},
};
// Fetches one document by int protocol. The reply wraps a single CTe2, so there are no paging
// ints.
constexpr ParameterDescriptor kBuscarCTePorProtocoloParams[] = {
    {"protocoloCTe", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
};
// The enum gets its namespace; protocoloCTe has no entry.
constexpr ParamInfoDescriptor kBuscarCTePorProtocoloParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTePorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
// dataPrevisaoPagamento is a string date, followed by observacao as free text.
constexpr ParameterDescriptor kInformarPrevisaoPagamentoCTeParams[] = {
    {"protocoloCTe", "int"},
    {"dataPrevisaoPagamento", "string"},
    {"observacao", "string"},
};
// Both strings may be nil; the int protocoloCTe has no entry.
constexpr ParamInfoDescriptor kInformarPrevisaoPagamentoCTeParamInfos[] = {
    {"dataPrevisaoPagamento", {}, {}, xoNillable},
    {"observacao", {}, {}, xoNillable},
    {"InformarPrevisaoPagamentoCTeResult", kNsSgtWebService, {}, xoNillable},
};
// Same three-parameter shape as InformarPrevisaoPagamentoCTe, with dataPagamento in place of
// dataPrevisaoPagamento.
constexpr ParameterDescriptor kConfirmarPagamentoCTeParams[] = {
    {"protocoloCTe", "int"},
    {"dataPagamento", "string"},
    {"observacao", "string"},
};
// Same entries as the InformarPrevisaoPagamentoCTe table, renamed for this operation.
constexpr ParamInfoDescriptor kConfirmarPagamentoCTeParamInfos[] = {
    {"dataPagamento", {}, {}, xoNillable},
    {"observacao", {}, {}, xoNillable},
    {"ConfirmarPagamentoCTeResult", kNsSgtWebService, {}, xoNillable},
};
// Paging ints only, with no filter. The reply type RetornoOfPaginacaoOfint51p1vPsU2 is shared with
// BuscarCTesFaturadosPendenteDeIntegracao.
constexpr ParameterDescriptor kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Both parameters are ints, so only the result needs an entry.
constexpr ParamInfoDescriptor kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParamInfos[] = {
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaResult", kNsSgtWebService, {}, xoNillable},
};
// The paging ints come first here, before dataInicial and dataFinal, the reverse of the
// BuscarCTesPorPeriodo layout.
constexpr ParameterDescriptor kBuscarTitulosPorPeriodoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"dataInicial", "string"},
    {"dataFinal", "string"},
};
// Both date strings may be nil; the reply is the Titulo page.
constexpr ParamInfoDescriptor kBuscarTitulosPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"BuscarTitulosPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
// statusCTe is a free string, not an enum, and follows the int protocol.
constexpr ParameterDescriptor kBuscarCTeCanceladoPorProtocoloParams[] = {
    {"protocoloCTe", "int"},
    {"statusCTe", "string"},
};
// statusCTe may be nil. The reply is the same single-CTe2 wrapper that BuscarCTePorProtocolo uses.
constexpr ParamInfoDescriptor kBuscarCTeCanceladoPorProtocoloParamInfos[] = {
    {"statusCTe", {}, {}, xoNillable},
    {"BuscarCTeCanceladoPorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
// One int protocol; the reply is RetornoOfboolean2.
constexpr ParameterDescriptor kConfirmarConsultaCTeCanceladoParams[] = {
    {"protocoloCTe", "int"},
};
// Only the result element needs an entry.
constexpr ParamInfoDescriptor kConfirmarConsultaCTeCanceladoParamInfos[] = {
    {"ConfirmarConsultaCTeCanceladoResult", kNsSgtWebService, {}, xoNillable},
};
// The first five parameters of BuscarCTesPorPeriodo without codigoTipoOperacao and situacao. The
// reply is the same CTe2 page.
constexpr ParameterDescriptor kBuscarOutrosDocsPorPeriodoParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},
};
// Dates may be nil, and the enum takes its namespace, as in the PorPeriodo table.
constexpr ParamInfoDescriptor kBuscarOutrosDocsPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarOutrosDocsPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
// Same input as BuscarCTes, but the reply pages CTeFatura2 items.
constexpr ParameterDescriptor kBuscarFaturaCTesParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
// protocolo is qualified by kNsWebServiceCarga, as in the other Protocolos2 lookups.
constexpr ParamInfoDescriptor kBuscarFaturaCTesParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarFaturaCTesResult", kNsSgtWebService, {}, xoNillable},
};
// Identifies the title by the int codigoTitulo. It takes two strings and then two decimals,
// valorAcrescimo and valorDesconto.
constexpr ParameterDescriptor kQuitarTituloCTeParams[] = {
    {"codigoTitulo", "int"},       {"dataPagamento", "string"},  {"observacao", "string"},
    {"valorAcrescimo", "decimal"}, {"valorDesconto", "decimal"},
};
// Only the two strings have entries; the int and both decimals have none.
constexpr ParamInfoDescriptor kQuitarTituloCTeParamInfos[] = {
    {"dataPagamento", {}, {}, xoNillable},
    {"observacao", {}, {}, xoNillable},
    {"QuitarTituloCTeResult", kNsSgtWebService, {}, xoNillable},
};
// A single int input. The reply is one FaturasCTe2, not a page.
constexpr ParameterDescriptor kBuscarFaturasCTePorProtocoloParams[] = {
    {"protocoloCTe", "int"},
};
// Only the result element is described.
constexpr ParamInfoDescriptor kBuscarFaturasCTePorProtocoloParamInfos[] = {
    {"BuscarFaturasCTePorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
// The single input is the string key chaveNFe. The reply wraps a DocumentosCTe2.
constexpr ParameterDescriptor kBuscarNotaFiscalParams[] = {
    {"chaveNFe", "string"},
};
// chaveNFe may be nil and takes no namespace.
constexpr ParamInfoDescriptor kBuscarNotaFiscalParamInfos[] = {
    {"chaveNFe", {}, {}, xoNillable},
    {"BuscarNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// Paging ints only, like BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, and it
// returns the same reply type.
constexpr ParameterDescriptor kBuscarCTesFaturadosPendenteDeIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Only the result element has an entry.
constexpr ParamInfoDescriptor kBuscarCTesFaturadosPendenteDeIntegracaoParamInfos[] = {
    {"BuscarCTesFaturadosPendenteDeIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// One int protocol again; the reply is RetornoOfboolean2.
constexpr ParameterDescriptor kConfirmarIntegracaoCTeFaturadoParams[] = {
    {"protocoloCTe", "int"},
};
// Only the result element has an entry.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCTeFaturadoParamInfos[] = {
    {"ConfirmarIntegracaoCTeFaturadoResult", kNsSgtWebService, {}, xoNillable},
};
// chavesCTe is an ArrayOfstring, registered in kNsArrays with string items.
constexpr ParameterDescriptor kVerificarSituacaoCTeParams[] = {
    {"chavesCTe", "ArrayOfstring"},
};
// The third field, string, names each item of the array parameter, and kNsArrays qualifies it. The
// whole array may be nil.
constexpr ParamInfoDescriptor kVerificarSituacaoCTeParamInfos[] = {
    {"chavesCTe", kNsArrays, "string", xoNillable},
    {"VerificarSituacaoCTeResult", kNsSgtWebService, {}, xoNillable},
};
// arquivo is typed StreamBody, which the type table registers as an array of unsignedByte in
// kNsStream, so the file goes as bytes rather than as a string.
constexpr ParameterDescriptor kEnviarArquivoXMLCTeParams[] = {
    {"arquivo", "StreamBody"},
};
// arquivo gets kNsStream but no xoNillable, unlike every other array or complex parameter here.
// The reply is RetornoOfstring2.
constexpr ParamInfoDescriptor kEnviarArquivoXMLCTeParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarArquivoXMLCTeResult", kNsSgtWebService, {}, xoNillable},
};
// Six parameters: the int protocoloCTe, four strings and valorCTeSustituicao, which is the only
// decimal.
constexpr ParameterDescriptor kAnularCTeParams[] = {
    {"protocoloCTe", "int"},   {"dataEventoDesacordo", "string"},   {"valorCTeSustituicao", "decimal"},
    {"cnpjTomador", "string"}, {"observacaoCTeAnulacao", "string"}, {"observacaoCTeSustituicao", "string"},
};
// The four strings may be nil; protocoloCTe and valorCTeSustituicao have no entry.
constexpr ParamInfoDescriptor kAnularCTeParamInfos[] = {
    {"dataEventoDesacordo", {}, {}, xoNillable},           {"cnpjTomador", {}, {}, xoNillable},
    {"observacaoCTeAnulacao", {}, {}, xoNillable},         {"observacaoCTeSustituicao", {}, {}, xoNillable},
    {"AnularCTeResult", kNsSgtWebService, {}, xoNillable},
};
// Pairs a Protocolos2 with an ArrayOfCTe2 of CTe3 items. IntegrarDadosCTeAnteriores, by contrast,
// wraps a list in DadosCTes2 with an int protocol.
constexpr ParameterDescriptor kIntegrarDadosCTesAnterioresParams[] = {
    {"protocolo", "Protocolos2"},
    {"Ctes", "ArrayOfCTe2"},
};
// Ctes items are named CTe and qualified by kNsEmbarcadorCTe, where CTe3 is registered, not by
// kNsWebServiceCTe.
constexpr ParamInfoDescriptor kIntegrarDadosCTesAnterioresParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"Ctes", kNsEmbarcadorCTe, "CTe", xoNillable},
    {"IntegrarDadosCTesAnterioresResult", kNsSgtWebService, {}, xoNillable},
};
// Same protocolo as IntegrarDadosCTesAnteriores, but the documents arrive as TokenCte entries
// rather than full CTe3 objects.
constexpr ParameterDescriptor kIntegrarCTesAnterioresParams[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLCtes", "ArrayOfTokenCte"},
};
// TokensXMLCtes items are named TokenCte in kNsEmbarcadorCTe, and the array may be nil.
constexpr ParamInfoDescriptor kIntegrarCTesAnterioresParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"TokensXMLCtes", kNsEmbarcadorCTe, "TokenCte", xoNillable},
    {"IntegrarCTesAnterioresResult", kNsSgtWebService, {}, xoNillable},
};
// A single int, protocoloCarga.
constexpr ParameterDescriptor kReemitirCTesRejeitadosParams[] = {
    {"protocoloCarga", "int"},
};
// Only the result element needs an entry.
constexpr ParamInfoDescriptor kReemitirCTesRejeitadosParamInfos[] = {
    {"ReemitirCTesRejeitadosResult", kNsSgtWebService, {}, xoNillable},
};
// A single RetornoIntegracaoPagamento2 object.
constexpr ParameterDescriptor kRetornarIntegracaoPagamentoParams[] = {
    {"retornoIntegracaoPagamento", "RetornoIntegracaoPagamento2"},
};
// Qualified by kNsEmbarcadorEscrituracao, the namespace where RetornoIntegracaoPagamento2 is
// registered.
constexpr ParamInfoDescriptor kRetornarIntegracaoPagamentoParamInfos[] = {
    {"retornoIntegracaoPagamento", kNsEmbarcadorEscrituracao, {}, xoNillable},
    {"RetornarIntegracaoPagamentoResult", kNsSgtWebService, {}, xoNillable},
};
// Lookup by key. The reply wraps a CTe3, unlike the CTe2 returned by BuscarCTePorProtocolo.
constexpr ParameterDescriptor kBuscarCTePorChaveParams[] = {
    {"chaveCTe", "string"},
};
// chaveCTe may be nil; the result is BuscarCTePorChaveResult.
constexpr ParamInfoDescriptor kBuscarCTePorChaveParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"BuscarCTePorChaveResult", kNsSgtWebService, {}, xoNillable},
};
// A CTe3 followed by the same three trailing strings that EnviarDadosAverbacao takes.
constexpr ParameterDescriptor kEnviarCTeAnteriorParams[] = {
    {"cte", "CTe3"},
    {"numeroCarga", "string"},
    {"numeroBooking", "string"},
    {"numeroOS", "string"},
};
// Each of the four parameters may be nil. Only cte carries a namespace, kNsEmbarcadorCTe.
constexpr ParamInfoDescriptor kEnviarCTeAnteriorParamInfos[] = {
    {"cte", kNsEmbarcadorCTe, {}, xoNillable},
    {"numeroCarga", {}, {}, xoNillable},
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOS", {}, {}, xoNillable},
    {"EnviarCTeAnteriorResult", kNsSgtWebService, {}, xoNillable},
};
// DadosAverbacao2 first, then numeroCarga, numeroBooking and numeroOS, in the same order as
// EnviarCTeAnterior.
constexpr ParameterDescriptor kEnviarDadosAverbacaoParams[] = {
    {"dadosAverbacao", "DadosAverbacao2"},
    {"numeroCarga", "string"},
    {"numeroBooking", "string"},
    {"numeroOS", "string"},
};
// dadosAverbacao is qualified by kNsEmbarcadorCTe; the three strings take no namespace.
constexpr ParamInfoDescriptor kEnviarDadosAverbacaoParamInfos[] = {
    {"dadosAverbacao", kNsEmbarcadorCTe, {}, xoNillable},
    {"numeroCarga", {}, {}, xoNillable},
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOS", {}, {}, xoNillable},
    {"EnviarDadosAverbacaoResult", kNsSgtWebService, {}, xoNillable},
};
// Same single chaveCTe input as BuscarCTePorChave, but the reply is a list of DadosAverbacao2
// entries.
constexpr ParameterDescriptor kBuscarDadosAverbacaoParams[] = {
    {"chaveCTe", "string"},
};
// chaveCTe may be nil; the result is BuscarDadosAverbacaoResult.
constexpr ParamInfoDescriptor kBuscarDadosAverbacaoParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"BuscarDadosAverbacaoResult", kNsSgtWebService, {}, xoNillable},
};
// A single DadosDoMercante2 object.
constexpr ParameterDescriptor kSalvarDadosDoMercanteParams[] = {
    {"dadosDoMercante", "DadosDoMercante2"},
};
// Qualified by kNsWebServiceCTe, where DadosDoMercante2 is registered.
constexpr ParamInfoDescriptor kSalvarDadosDoMercanteParamInfos[] = {
    {"dadosDoMercante", kNsWebServiceCTe, {}, xoNillable},
    {"SalvarDadosDoMercanteResult", kNsSgtWebService, {}, xoNillable},
};
// IntegrarDadosCTeAnteriores, with singular CTe, takes one DadosCTes2, while
// IntegrarDadosCTesAnteriores, with plural CTes, takes protocolo and Ctes as two parameters. The
// two names differ by one letter.
constexpr ParameterDescriptor kIntegrarDadosCTeAnterioresParams[] = {
    {"dadosCtes", "DadosCTes2"},
};
// dadosCtes is qualified by kNsWebServiceCTe and may be nil.
constexpr ParamInfoDescriptor kIntegrarDadosCTeAnterioresParamInfos[] = {
    {"dadosCtes", kNsWebServiceCTe, {}, xoNillable},
    {"IntegrarDadosCTeAnterioresResult", kNsSgtWebService, {}, xoNillable},
};
// A single RequestAnulacaoGerencial2 object.
constexpr ParameterDescriptor kRealizarAnulacaoGerencialParams[] = {
    {"requestAnulacao", "RequestAnulacaoGerencial2"},
};
// requestAnulacao is qualified by kNsWebServiceCTe and may be nil.
constexpr ParamInfoDescriptor kRealizarAnulacaoGerencialParamInfos[] = {
    {"requestAnulacao", kNsWebServiceCTe, {}, xoNillable},
    {"RealizarAnulacaoGerencialResult", kNsSgtWebService, {}, xoNillable},
};
// A CTe3 with the int protocoloCarga, where EnviarCTeAnterior takes three strings instead of the
// int.
constexpr ParameterDescriptor kEnviarCTeParams[] = {
    {"cte", "CTe3"},
    {"protocoloCarga", "int"},
};
// Only cte has an entry, because protocoloCarga is an int.
constexpr ParamInfoDescriptor kEnviarCTeParamInfos[] = {
    {"cte", kNsEmbarcadorCTe, {}, xoNillable},
    {"EnviarCTeResult", kNsSgtWebService, {}, xoNillable},
};

// Binds each operation name to its parameter list, reply type, result element name, result flags
// and ParamInfo table. Every result is flagged optional and nillable. Each result name is the
// operation name plus Result and matches the last entry of that operation's ParamInfo table, so
// renaming an operation means changing all three together. Reply types use the suffixed registered
// names, such as RetornoOfboolean2, not the XML names.
constexpr OperationDescriptor kOperations[] = {
    {"BuscarAverbacaoCTes", kBuscarAverbacaoCTesParams, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2",
     "BuscarAverbacaoCTesResult", xoOptional | xoNillable, kBuscarAverbacaoCTesParamInfos},
    {"BuscarCTes", kBuscarCTesParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesResult",
     xoOptional | xoNillable, kBuscarCTesParamInfos},
    {"BuscarCTesTk", kBuscarCTesTkParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesTkResult",
     xoOptional | xoNillable, kBuscarCTesTkParamInfos},
    {"BuscarCTesPorCarga", kBuscarCTesPorCargaParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     "BuscarCTesPorCargaResult", xoOptional | xoNillable, kBuscarCTesPorCargaParamInfos},
    {"BuscarCTesPorOcorrencia", kBuscarCTesPorOcorrenciaParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     "BuscarCTesPorOcorrenciaResult", xoOptional | xoNillable, kBuscarCTesPorOcorrenciaParamInfos},
    {"BuscarCTesPorBoleto", kBuscarCTesPorBoletoParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     "BuscarCTesPorBoletoResult", xoOptional | xoNillable, kBuscarCTesPorBoletoParamInfos},
    {"BuscarCTesPorPeriodo", kBuscarCTesPorPeriodoParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     "BuscarCTesPorPeriodoResult", xoOptional | xoNillable, kBuscarCTesPorPeriodoParamInfos},
    {"BuscarCTesPorPeriodoTk", kBuscarCTesPorPeriodoTkParams, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2",
     "BuscarCTesPorPeriodoTkResult", xoOptional | xoNillable, kBuscarCTesPorPeriodoTkParamInfos},
    {"BuscarCTesComplementaresAguardandoIntegracao", kBuscarCTesComplementaresAguardandoIntegracaoParams,
     "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2",
     "BuscarCTesComplementaresAguardandoIntegracaoResult", xoOptional | xoNillable,
     kBuscarCTesComplementaresAguardandoIntegracaoParamInfos},
    {"ConfirmarIntegracaoCTeComplementar", kConfirmarIntegracaoCTeComplementarParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoCTeComplementarResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCTeComplementarParamInfos},
    {"GerarCCe", kGerarCCeParams, "RetornoOfboolean2", "GerarCCeResult", xoOptional | xoNillable,
     kGerarCCeParamInfos},
    {"EnviarCCe", kEnviarCCeParams, "RetornoOfboolean2", "EnviarCCeResult", xoOptional | xoNillable,
     kEnviarCCeParamInfos},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar",
     kConfirmarRecebimentoCancelamentoCTeComplementarParams, "RetornoOfboolean2",
     "ConfirmarRecebimentoCancelamentoCTeComplementarResult", xoOptional | xoNillable,
     kConfirmarRecebimentoCancelamentoCTeComplementarParamInfos},
    {"BuscarCTePorProtocolo", kBuscarCTePorProtocoloParams, "RetornoOfCTepIzbOyUQ2",
     "BuscarCTePorProtocoloResult", xoOptional | xoNillable, kBuscarCTePorProtocoloParamInfos},
    {"InformarPrevisaoPagamentoCTe", kInformarPrevisaoPagamentoCTeParams, "RetornoOfboolean2",
     "InformarPrevisaoPagamentoCTeResult", xoOptional | xoNillable, kInformarPrevisaoPagamentoCTeParamInfos},
    {"ConfirmarPagamentoCTe", kConfirmarPagamentoCTeParams, "RetornoOfboolean2",
     "ConfirmarPagamentoCTeResult", xoOptional | xoNillable, kConfirmarPagamentoCTeParamInfos},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
     kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams, "RetornoOfPaginacaoOfint51p1vPsU2",
     "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaResult", xoOptional | xoNillable,
     kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParamInfos},
    {"BuscarTitulosPorPeriodo", kBuscarTitulosPorPeriodoParams, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2",
     "BuscarTitulosPorPeriodoResult", xoOptional | xoNillable, kBuscarTitulosPorPeriodoParamInfos},
    {"BuscarCTeCanceladoPorProtocolo", kBuscarCTeCanceladoPorProtocoloParams, "RetornoOfCTepIzbOyUQ2",
     "BuscarCTeCanceladoPorProtocoloResult", xoOptional | xoNillable,
     kBuscarCTeCanceladoPorProtocoloParamInfos},
    {"ConfirmarConsultaCTeCancelado", kConfirmarConsultaCTeCanceladoParams, "RetornoOfboolean2",
     "ConfirmarConsultaCTeCanceladoResult", xoOptional | xoNillable,
     kConfirmarConsultaCTeCanceladoParamInfos},
    {"BuscarOutrosDocsPorPeriodo", kBuscarOutrosDocsPorPeriodoParams,
     "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarOutrosDocsPorPeriodoResult", xoOptional | xoNillable,
     kBuscarOutrosDocsPorPeriodoParamInfos},
    {"BuscarFaturaCTes", kBuscarFaturaCTesParams, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2",
     "BuscarFaturaCTesResult", xoOptional | xoNillable, kBuscarFaturaCTesParamInfos},
    {"QuitarTituloCTe", kQuitarTituloCTeParams, "RetornoOfboolean2", "QuitarTituloCTeResult",
     xoOptional | xoNillable, kQuitarTituloCTeParamInfos},
    {"BuscarFaturasCTePorProtocolo", kBuscarFaturasCTePorProtocoloParams, "RetornoOfFaturasCTepIzbOyUQ2",
     "BuscarFaturasCTePorProtocoloResult", xoOptional | xoNillable, kBuscarFaturasCTePorProtocoloParamInfos},
    {"BuscarNotaFiscal", kBuscarNotaFiscalParams, "RetornoOfDocumentosCTepIzbOyUQ2", "BuscarNotaFiscalResult",
     xoOptional | xoNillable, kBuscarNotaFiscalParamInfos},
    {"BuscarCTesFaturadosPendenteDeIntegracao", kBuscarCTesFaturadosPendenteDeIntegracaoParams,
     "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarCTesFaturadosPendenteDeIntegracaoResult",
     xoOptional | xoNillable, kBuscarCTesFaturadosPendenteDeIntegracaoParamInfos},
    {"ConfirmarIntegracaoCTeFaturado", kConfirmarIntegracaoCTeFaturadoParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoCTeFaturadoResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCTeFaturadoParamInfos},
    {"VerificarSituacaoCTe", kVerificarSituacaoCTeParams, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2",
     "VerificarSituacaoCTeResult", xoOptional | xoNillable, kVerificarSituacaoCTeParamInfos},
    {"EnviarArquivoXMLCTe", kEnviarArquivoXMLCTeParams, "RetornoOfstring2", "EnviarArquivoXMLCTeResult",
     xoOptional | xoNillable, kEnviarArquivoXMLCTeParamInfos},
    {"AnularCTe", kAnularCTeParams, "RetornoOfboolean2", "AnularCTeResult", xoOptional | xoNillable,
     kAnularCTeParamInfos},
    {"IntegrarDadosCTesAnteriores", kIntegrarDadosCTesAnterioresParams, "RetornoOfboolean2",
     "IntegrarDadosCTesAnterioresResult", xoOptional | xoNillable, kIntegrarDadosCTesAnterioresParamInfos},
    {"IntegrarCTesAnteriores", kIntegrarCTesAnterioresParams, "RetornoOfboolean2",
     "IntegrarCTesAnterioresResult", xoOptional | xoNillable, kIntegrarCTesAnterioresParamInfos},
    {"ReemitirCTesRejeitados", kReemitirCTesRejeitadosParams, "RetornoOfboolean2",
     "ReemitirCTesRejeitadosResult", xoOptional | xoNillable, kReemitirCTesRejeitadosParamInfos},
    {"RetornarIntegracaoPagamento", kRetornarIntegracaoPagamentoParams, "RetornoOfboolean2",
     "RetornarIntegracaoPagamentoResult", xoOptional | xoNillable, kRetornarIntegracaoPagamentoParamInfos},
    {"BuscarCTePorChave", kBuscarCTePorChaveParams, "RetornoOfCTe_S2VakUsz2", "BuscarCTePorChaveResult",
     xoOptional | xoNillable, kBuscarCTePorChaveParamInfos},
    {"EnviarCTeAnterior", kEnviarCTeAnteriorParams, "RetornoOfboolean2", "EnviarCTeAnteriorResult",
     xoOptional | xoNillable, kEnviarCTeAnteriorParamInfos},
    {"EnviarDadosAverbacao", kEnviarDadosAverbacaoParams, "RetornoOfboolean2", "EnviarDadosAverbacaoResult",
     xoOptional | xoNillable, kEnviarDadosAverbacaoParamInfos},
    {"BuscarDadosAverbacao", kBuscarDadosAverbacaoParams, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2",
     "BuscarDadosAverbacaoResult", xoOptional | xoNillable, kBuscarDadosAverbacaoParamInfos},
    {"SalvarDadosDoMercante", kSalvarDadosDoMercanteParams, "RetornoOfboolean2",
     "SalvarDadosDoMercanteResult", xoOptional | xoNillable, kSalvarDadosDoMercanteParamInfos},
    {"IntegrarDadosCTeAnteriores", kIntegrarDadosCTeAnterioresParams, "RetornoOfboolean2",
     "IntegrarDadosCTeAnterioresResult", xoOptional | xoNillable, kIntegrarDadosCTeAnterioresParamInfos},
    {"RealizarAnulacaoGerencial", kRealizarAnulacaoGerencialParams, "RetornoOfboolean2",
     "RealizarAnulacaoGerencialResult", xoOptional | xoNillable, kRealizarAnulacaoGerencialParamInfos},
    {"EnviarCTe", kEnviarCTeParams, "RetornoOfboolean2", "EnviarCTeResult", xoOptional | xoNillable,
     kEnviarCTeParamInfos},
};

// The contract's only interface, ICTe, qualified by kNsServicos. Its action template places ICTe/
// before %operationName% under the default services namespace, with the placeholder standing for
// each operation's name, for example BuscarCTes.
constexpr InterfaceDescriptor kInterfaces[] = {
    {"ICTe", kNsServicos, "utf-8", Ns(NamespaceSetting::NamespacePadraoServicos, "ICTe/%operationName%"),
     InvokeStyle::Document, kOperations},
};

// Groups the ICTe interface and the kTypes table under the name WSCTe.
constexpr ContractDescriptor kContract{"WSCTe", kInterfaces, kTypes};

} // namespace

// Registers the descriptor. Unlike VisiLog_Rotas_PRO_WS, no function here returns kContract.
void InitializeWSCTe() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

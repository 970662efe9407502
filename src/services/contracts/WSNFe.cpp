// Client contract of the transport-management platform's INFe service: electronic invoices, signed delivery
// receipts and their images. Registered at load with the SOAP runtime; nothing here calls the service.
// Message types follow the platform's element rules: every member is optional and written once assigned,
// members of text, array and complex types are nillable. Each complex type is registered as its XML type
// under a suffixed name and then as its element form; where one XML name recurs in several namespaces, only
// the first element form takes the plain name and the others are suffixed as well, with the XML name as
// extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"
#include "services/contracts/TransportTypes.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;
using namespace vorta::contracts::transport;

// ---- message types ----

constexpr MemberDescriptor kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfNotaFiscal6G1AQy_Sx2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Page placed in the Objeto member of the retorno above. Itens is an ArrayOfNotaFiscal, and each
// entry is written under the element name given as the fourth value, "NotaFiscal". That name
// matches the element form registered for NotaFiscal2 in kTypes. NumeroTotalDeRegistro is a
// separate int beside the list and is not derived from Itens here.
constexpr MemberDescriptor kPaginacaoOfNotaFiscal6G1AQy_Sx2Members[] = {
    {"Itens", "ArrayOfNotaFiscal", xoOptional | xoNillable, "NotaFiscal"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Invoice layout used as the item type of ArrayOfNotaFiscal. It comes back inside the pages
// returned by BuscarNotasFiscaisVinculadas and
// BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario. It is also sent by
// InformarNotasFiscaisPorNumeroControle, InformarDadosContabeisNotaFiscal and
// IntegrarDadosNotasFiscais. Every date-like member here, such as DataEmissao, DataPrevisao and
// DataHoraCriacaoEmbrcador, is declared as string rather than dateTime, so it travels as the text
// the caller gives. Destinatario, Emitente, Expedidor, Recebedor and Tomador all share the Pessoa2
// layout. Transportador uses Empresa2, the kNsEmbarcadorPessoas form, not Empresa3.
constexpr MemberDescriptor kNotaFiscal2Members[] = {
    {"AliquotaICMS", "decimal", xoOptional},
    {"BaseCalculoICMS", "decimal", xoOptional},
    {"BaseCalculoST", "decimal", xoOptional},
    {"CFOPPredominante", "string", xoOptional | xoNillable},
    {"Canhoto", "Canhoto2", xoOptional | xoNillable},
    {"Chave", "string", xoOptional | xoNillable},
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"ClassificacaoNFe", "ClassificacaoNFe", xoOptional | xoNillable},
    {"CodigoIntegracaoCliente", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"Contabilizacao", "NotaFiscalContabilizacao2", xoOptional | xoNillable},
    {"Containeres", "ArrayOfContainer", xoOptional | xoNillable, "Container"},
    {"Cubagem", "decimal", xoOptional},
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"DataEmissaoDT", "string", xoOptional | xoNillable},
    {"DataHoraCriacaoEmbrcador", "string", xoOptional | xoNillable},
    {"DataPrevisao", "string", xoOptional | xoNillable},
    {"DescricaoMercadoria", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"DocumentoRecebidoViaNOTFIS", "boolean", xoOptional},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
    {"Expedidor", "Pessoa2", xoOptional | xoNillable},
    {"GrauRisco", "string", xoOptional | xoNillable},
    {"IBGEInicioPrestacao", "string", xoOptional | xoNillable},
    {"InformacoesComplementares", "string", xoOptional | xoNillable},
    {"KMRota", "decimal", xoOptional},
    {"MasterBL", "string", xoOptional | xoNillable},
    {"MetroCubico", "decimal", xoOptional},
    {"ModalidadeFrete", "ModalidadePagamentoFrete", xoOptional},
    {"Modelo", "string", xoOptional | xoNillable},
    {"ModeloVeicular", "string", xoOptional | xoNillable},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"NaturezaOP", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroCanhoto", "string", xoOptional | xoNillable},
    {"NumeroCarregamento", "string", xoOptional | xoNillable},
    {"NumeroControleCliente", "string", xoOptional | xoNillable},
    {"NumeroDT", "string", xoOptional | xoNillable},
    {"NumeroDocumentoEmbarcador", "string", xoOptional | xoNillable},
    {"NumeroOutroDocumento", "string", xoOptional | xoNillable},
    {"NumeroPedido", "string", xoOptional | xoNillable},
    {"NumeroReferenciaEDI", "string", xoOptional | xoNillable},
    {"NumeroRomaneio", "string", xoOptional | xoNillable},
    {"NumeroSolicitacao", "string", xoOptional | xoNillable},
    {"NumeroTransporte", "string", xoOptional | xoNillable},
    {"ObsPlaca", "string", xoOptional | xoNillable},
    {"ObsTransporte", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"PesoAferido", "decimal", xoOptional},
    {"PesoBruto", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"PesoMiligrama", "string", xoOptional | xoNillable},
    {"Produtos", "ArrayOfProduto", xoOptional | xoNillable, "Produto"},
    {"Protocolo", "int", xoOptional},
    {"QuantidadePallets", "decimal", xoOptional},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"Rota", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
    {"SituacaoNFeSefaz", "SituacaoNFeSefaz", xoOptional},
    {"SubRota", "string", xoOptional | xoNillable},
    {"TipoCarga", "TipoCargaEmbarcador2", xoOptional | xoNillable},
    {"TipoDeCarga", "string", xoOptional | xoNillable},
    {"TipoDocumento", "string", xoOptional | xoNillable},
    {"TipoOperacao", "string", xoOptional | xoNillable},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", xoOptional},
    {"Tomador", "Pessoa2", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"Ultimos7DigitosNumeroPedido", "string", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
    {"ValorCOFINS", "decimal", xoOptional},
    {"ValorComponenteAdValorem", "decimal", xoOptional},
    {"ValorComponenteAdicionalEntrega", "decimal", xoOptional},
    {"ValorComponenteDescarga", "decimal", xoOptional},
    {"ValorComponenteFreteCrossDocking", "decimal", xoOptional},
    {"ValorComponentePedagio", "decimal", xoOptional},
    {"ValorDesconto", "decimal", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
    {"ValorFreteLiquido", "decimal", xoOptional},
    {"ValorICMS", "decimal", xoOptional},
    {"ValorIPI", "decimal", xoOptional},
    {"ValorImpostoImportacao", "decimal", xoOptional},
    {"ValorOutros", "decimal", xoOptional},
    {"ValorPIS", "decimal", xoOptional},
    {"ValorST", "decimal", xoOptional},
    {"ValorSeguro", "decimal", xoOptional},
    {"ValorTotalProdutos", "decimal", xoOptional},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
    {"Volumes", "ArrayOfVolume", xoOptional | xoNillable, "Volume"},
    {"VolumesTotal", "decimal", xoOptional},
};
// Wrapper for an invoice token, registered in kNsEmbarcadorNFe. It is the item type of
// ArrayOfTokenNF, which carries the TokensXMLNotasFiscais parameter of IntegrarNotasFiscais and
// IntegrarNotasFiscaisComAverbacaoeValePedagio. It is also the single-value parameter of
// IntegrarNotaFiscal (tokenXML) and IntegrarNotaFiscalPorPedido (TokenXMLNotaFiscal). AverbacaoNF
// points at Averbacao2, the same type that IntegrarNotasFiscaisComAverbacaoeValePedagio also takes
// as a separate parameter.
constexpr MemberDescriptor kTokenNF2Members[] = {
    {"AverbacaoNF", "Averbacao2", xoOptional | xoNillable},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", xoOptional},
    {"Token", "string", xoOptional | xoNillable},
};
// Value list for the TipoNotaFiscalIntegrada enumeration registered in kTypes. Both TokenNF2 and
// NotaFiscalChave2 use this enumeration for a member of that name. Members of this type carry only
// xoOptional, so an unassigned value is left out rather than written as nil.
constexpr std::string_view kTipoNotaFiscalIntegradaValues[] = {
    "Faturamento",
    "RemessaPallet",
};
// Order layout sent as the Pedido parameter of IntegrarNotaFiscalPorPedido, registered in
// kNsWebServiceCarga. Its NotasFiscais member uses ArrayOfNotaFiscal2, whose items are the short
// NotaFiscal3 layout, not the full NotaFiscal2. Both arrays still write items under the element
// name "NotaFiscal". Company members also differ: EmpresaResponsavel and TransportadoraEmitente
// use Empresa3, while TransportadoraEmitentePedido uses Empresa2. ValorFrete here is the complex
// FreteValor2, whereas NotaFiscal2's ValorFrete is a plain decimal. Viagem and ViagemLongoCurso
// share Viagem2, and Origem and Destino share Endereco2.
constexpr MemberDescriptor kPedido2Members[] = {
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"CargaRefrigeradaPrecisaEnergia", "boolean", xoOptional},
    {"CentroCusto", "CentroCusto2", xoOptional | xoNillable},
    {"CodigoBooking", "int", xoOptional},
    {"CodigoOrdemServico", "int", xoOptional},
    {"Container", "Container2", xoOptional | xoNillable},
    {"ContainerADefinir", "boolean", xoOptional},
    {"ContemCargaPerigosa", "boolean", xoOptional},
    {"ContemCargaRefrigerada", "boolean", xoOptional},
    {"CubagemTotal", "decimal", xoOptional},
    {"DataFinalCarregamento", "string", xoOptional | xoNillable},
    {"DataInicioCarregamento", "string", xoOptional | xoNillable},
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"DescricaoCarrierNavioViagem", "string", xoOptional | xoNillable},
    {"DescricaoTipoPropostaFeeder", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"Destino", "Endereco2", xoOptional | xoNillable},
    {"Embarcador", "Pessoa2", xoOptional | xoNillable},
    {"EmpresaResponsavel", "Empresa3", xoOptional | xoNillable},
    {"ExecaoCap", "boolean", xoOptional | xoNillable},
    {"Expedidor", "Pessoa2", xoOptional | xoNillable},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", xoOptional},
    {"NecessitaAverbacao", "boolean", xoOptional},
    {"NotasFiscais", "ArrayOfNotaFiscal2", xoOptional | xoNillable, "NotaFiscal"},
    {"NumeroBL", "string", xoOptional | xoNillable},
    {"NumeroBooking", "string", xoOptional | xoNillable},
    {"NumeroLacre1", "string", xoOptional | xoNillable},
    {"NumeroLacre2", "string", xoOptional | xoNillable},
    {"NumeroLacre3", "string", xoOptional | xoNillable},
    {"NumeroOrdemServico", "string", xoOptional | xoNillable},
    {"NumeroPedido", "string", xoOptional | xoNillable},
    {"NumeroPedidoEmbarcador", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"ObservacaoLocalEntrega", "string", xoOptional | xoNillable},
    {"ObservacaoProposta", "string", xoOptional | xoNillable},
    {"Ordem", "string", xoOptional | xoNillable},
    {"Origem", "Endereco2", xoOptional | xoNillable},
    {"PalletAgrupamento", "string", xoOptional | xoNillable},
    {"PedidoCancelado", "boolean", xoOptional},
    {"PercentualADValorem", "decimal", xoOptional},
    {"PesoBruto", "decimal", xoOptional},
    {"PortoDestino", "Porto2", xoOptional | xoNillable},
    {"PortoOrigem", "Porto2", xoOptional | xoNillable},
    {"PossuiCTe", "boolean", xoOptional},
    {"PossuiNFS", "boolean", xoOptional},
    {"PossuiNFSManual", "boolean", xoOptional},
    {"Produtos", "ArrayOfCargaPedidoProduto", xoOptional | xoNillable, "CargaPedidoProduto"},
    {"ProdutosPedido", "ArrayOfProduto", xoOptional | xoNillable, "Produto"},
    {"PropostaComercial", "PropostaComercial2", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"ProvedorOS", "Pessoa2", xoOptional | xoNillable},
    {"QuantidadeConhecimentosTaxaDocumentacao", "int", xoOptional},
    {"QuantidadeContainerBooking", "int", xoOptional},
    {"QuantidadeTipoContainerReserva", "int", xoOptional},
    {"QuantidadeVolumes", "int", xoOptional},
    {"RealizarCobrancaTaxaDocumentacao", "boolean", xoOptional},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"TaraContainer", "int", xoOptional},
    {"Temperatura", "string", xoOptional | xoNillable},
    {"TemperaturaObservacao", "string", xoOptional | xoNillable},
    {"TerminalPortoDestino", "TerminalPorto2", xoOptional | xoNillable},
    {"TerminalPortoOrigem", "TerminalPorto2", xoOptional | xoNillable},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", xoOptional | xoNillable},
    {"TipoContainerReserva", "TipoContainer2", xoOptional | xoNillable},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", xoOptional},
    {"TipoOperacao", "TipoOperacao2", xoOptional | xoNillable},
    {"TipoPagamento", "TipoPagamento", xoOptional},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", xoOptional},
    {"TipoRateio", "TipoEmissaoCTeDocumentos", xoOptional},
    {"TipoServicoCarga", "TipoServicoCarga", xoOptional | xoNillable},
    {"TipoTomador", "TipoTomador", xoOptional},
    {"Tomador", "Pessoa2", xoOptional | xoNillable},
    {"Transbordo", "ArrayOfTransbordo", xoOptional | xoNillable, "Transbordo"},
    {"TransportadoraEmitente", "Empresa3", xoOptional | xoNillable},
    {"TransportadoraEmitentePedido", "Empresa2", xoOptional | xoNillable},
    {"UsarOutroEnderecoDestino", "boolean", xoOptional},
    {"UsarOutroEnderecoOrigem", "boolean", xoOptional},
    {"ValidarNumeroContainer", "boolean", xoOptional},
    {"ValorDescarga", "decimal", xoOptional},
    {"ValorFrete", "FreteValor2", xoOptional | xoNillable},
    {"ValorFreteCalculado", "boolean", xoOptional},
    {"ValorPedagio", "decimal", xoOptional},
    {"ValorTaxaDocumento", "decimal", xoOptional},
    {"ValorTotalPaletes", "decimal", xoOptional},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
    {"ViagemJaFoiFinalizada", "boolean", xoOptional},
    {"ViagemLongoCurso", "Viagem2", xoOptional | xoNillable},
};
// Shorter invoice layout, registered in kNsWebServiceCarga. It is used as the items of
// ArrayOfNotaFiscal2 inside Pedido2, and as the notaFiscal parameter of RemoverNotaFiscal. Unlike
// NotaFiscal2, DataEmissao is a dateTime, so it is optional but not nillable. Volumes is a plain
// int count rather than an ArrayOfVolume, and Peso replaces the separate gross and net weights.
constexpr MemberDescriptor kNotaFiscal3Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"DataEmissao", "dateTime", xoOptional},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"Peso", "decimal", xoOptional},
    {"PossuiCTe", "boolean", xoOptional},
    {"PossuiNFS", "boolean", xoOptional},
    {"PossuiNFSManual", "boolean", xoOptional},
    {"Produtos", "ArrayOfProduto", xoOptional | xoNillable, "Produto"},
    {"Serie", "string", xoOptional | xoNillable},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", xoOptional},
    {"Valor", "decimal", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
    {"Volumes", "int", xoOptional},
};
// Retorno with the same five members as the other retorno types here; only Objeto's type changes.
// This one wraps a page of standalone receipts and is the return type of BuscarCanhotosAvulsos.
constexpr MemberDescriptor kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Page of standalone receipts. Items are written under the element name "CanhotoAvulso", matching
// the element form registered for CanhotoAvulso2.
constexpr MemberDescriptor kPaginacaoOfCanhotoAvulso6G1AQy_Sx2Members[] = {
    {"Itens", "ArrayOfCanhotoAvulso", xoOptional | xoNillable, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Standalone receipt entry, registered in kNsEmbarcadorNFe. PDF is declared as a string, so the
// document content travels inside that text member rather than as a StreamBody byte array.
// SituacaoCanhoto reuses the enumeration that kTypes registers in kNsEmbarcadorEnumeradores.
constexpr MemberDescriptor kCanhotoAvulso2Members[] = {
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"PDF", "string", xoOptional | xoNillable},
    {"SituacaoCanhoto", "SituacaoCanhoto", xoOptional},
};
// Retorno returned by BuscarCanhotosNotasFiscaisDigitalizados. Its Objeto holds the Canhoto page
// declared next.
constexpr MemberDescriptor kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCanhoto6G1AQy_Sx2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Page of receipts whose items are Canhoto2. Canhoto2's members come from kCanhotoMembers in
// TransportTypes.h, not from a table in this file. The same Canhoto2 is also the single
// canhotoIntegracao parameter of EnviarDigitalizacaoCanhoto and the Canhoto member of NotaFiscal2.
constexpr MemberDescriptor kPaginacaoOfCanhoto6G1AQy_Sx2Members[] = {
    {"Itens", "ArrayOfCanhoto", xoOptional | xoNillable, "Canhoto"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Retorno whose Objeto is a single CanhotoNotaFiscal2 rather than a page. It carries no Itens list
// or total count. BuscarCanhoto (by int protocolo) and BuscarCanhotoPorChaveNFe (by string key)
// both return it.
constexpr MemberDescriptor kRetornoOfCanhotoNotaFiscal6G1AQy_Sx2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CanhotoNotaFiscal2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Receipt file as two strings. Arquivo holds the content as text, and Extensao holds the file
// extension that goes with it. Both are nillable, so either may come back as nil.
constexpr MemberDescriptor kCanhotoNotaFiscal2Members[] = {
    {"Arquivo", "string", xoOptional | xoNillable},
    {"Extensao", "string", xoOptional | xoNillable},
};
// Retorno returned by BuscarNotasPorNumeroCarga, holding a page of DadosNotaFiscal entries.
constexpr MemberDescriptor kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfDadosNotaFiscalgj5B5PAD2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Page whose Itens use ArrayOfDadosNotaFiscal, registered in kNsWebServiceNFe rather than
// kNsEmbarcadorNFe where the other invoice arrays live.
constexpr MemberDescriptor kPaginacaoOfDadosNotaFiscalgj5B5PAD2Members[] = {
    {"Itens", "ArrayOfDadosNotaFiscal", xoOptional | xoNillable, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Compact invoice identity: key, number, series, the two integration codes and the load number.
// Serie is a string here. By contrast, EnviarImagemCanhoto takes serieNota as an int.
constexpr MemberDescriptor kDadosNotaFiscal2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoDestinatario", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoEmitente", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
};
// Item of ArrayOfNotaFiscalChave, which is the listaNotasFiscaisChaves parameter of
// VincularNotaFiscal. Status and TipoNotaFiscalIntegrada are enumerations carrying only
// xoOptional, so leaving them unassigned omits them from the message.
constexpr MemberDescriptor kNotaFiscalChave2Members[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"NumeroFatura", "string", xoOptional | xoNillable},
    {"Status", "StatusNfe", xoOptional},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", xoOptional},
};
// Value list for the StatusNfe enumeration, the last entry registered in kTypes and used only by
// NotaFiscalChave2.Status.
constexpr std::string_view kStatusNfeValues[] = {
    "Autorizado",
    "Cancelado",
};

// Registration table for every type the INFe messages can reach. Member, parameter and operation
// tables refer to entries here only by name string: for example, Pedido2's NotasFiscais member
// names "ArrayOfNotaFiscal2", and RemoverNotaFiscal's parameter names "NotaFiscal3". Most complex
// types appear as a ClassType(name, namespace, members, XML name) followed by an ElementForm(XML
// name, namespace, class name, same members). Two entries spell out the TypeDescriptor in full.
// Empresa4 is needed because the element name "Empresa" was already taken by Empresa2 in
// kNsEmbarcadorPessoas, so Empresa3's element form gets a suffix. NotaFiscal4 follows the same
// pattern against NotaFiscal2.
constexpr TypeDescriptor kTypes[] = {
    ClassType("RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2Members,
              "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2",
                kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2Members),
    ClassType("PaginacaoOfNotaFiscal6G1AQy_Sx2", kNsSgtWebService, kPaginacaoOfNotaFiscal6G1AQy_Sx2Members,
              "PaginacaoOfNotaFiscal6G1AQy_Sx"),
    ElementForm("PaginacaoOfNotaFiscal6G1AQy_Sx", kNsSgtWebService, "PaginacaoOfNotaFiscal6G1AQy_Sx2",
                kPaginacaoOfNotaFiscal6G1AQy_Sx2Members),
    ArrayType("ArrayOfNotaFiscal", kNsEmbarcadorNFe, "NotaFiscal2"),
    ClassType("NotaFiscal2", kNsEmbarcadorNFe, kNotaFiscal2Members, "NotaFiscal"),
    ElementForm("NotaFiscal", kNsEmbarcadorNFe, "NotaFiscal2", kNotaFiscal2Members),
    ClassType("Canhoto2", kNsEmbarcadorNFe, kCanhotoMembers, "Canhoto"),
    ElementForm("Canhoto", kNsEmbarcadorNFe, "Canhoto2", kCanhotoMembers),
    Enumeration("SituacaoCanhoto", kNsEmbarcadorEnumeradores, kSituacaoCanhotoValues),
    Enumeration("SituacaoDigitalizacaoCanhoto", kNsEmbarcadorEnumeradores,
                kSituacaoDigitalizacaoCanhotoValues),
    Enumeration("TipoCanhoto", kNsEmbarcadorEnumeradores, kTipoCanhotoValues),
    Enumeration("ClassificacaoNFe", kNsEmbarcadorEnumeradores, kClassificacaoNFeValues),
    ClassType("NotaFiscalContabilizacao2", kNsEmbarcadorNFe, kNotaFiscalContabilizacaoMembers,
              "NotaFiscalContabilizacao"),
    ElementForm("NotaFiscalContabilizacao", kNsEmbarcadorNFe, "NotaFiscalContabilizacao2",
                kNotaFiscalContabilizacaoMembers),
    ArrayType("ArrayOfContainer", kNsEmbarcadorCarga, "Container2"),
    ClassType("Container2", kNsEmbarcadorCarga, kContainerMembers, "Container"),
    ElementForm("Container", kNsEmbarcadorCarga, "Container2", kContainerMembers),
    ClassType("TipoContainer2", kNsEmbarcadorCarga, kTipoContainerMembers, "TipoContainer"),
    ElementForm("TipoContainer", kNsEmbarcadorCarga, "TipoContainer2", kTipoContainerMembers),
    Enumeration("TipoPropriedadeContainer", kNsEmbarcadorEnumeradores, kTipoPropriedadeContainerValues),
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
    ClassType("UnidadeDeMedida2", kNsEmbarcadorCarga, kUnidadeDeMedida2Members, "UnidadeDeMedida"),
    ElementForm("UnidadeDeMedida", kNsEmbarcadorCarga, "UnidadeDeMedida2", kUnidadeDeMedida2Members),
    Enumeration("UnidadeMedida", kNsDominioEnumeradores, kUnidadeMedidaValues),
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
    Enumeration("ModalidadePagamentoFrete", kNsEmbarcadorEnumeradores, kModalidadePagamentoFreteValues),
    ArrayType("ArrayOfProduto", kNsEmbarcadorPedido, "Produto2"),
    ClassType("Produto2", kNsEmbarcadorPedido, kProdutoMembers, "Produto"),
    ElementForm("Produto", kNsEmbarcadorPedido, "Produto2", kProdutoMembers),
    ClassType("EnderecoProduto2", kNsEmbarcadorProdutos, kEnderecoProdutoMembers, "EnderecoProduto"),
    ElementForm("EnderecoProduto", kNsEmbarcadorProdutos, "EnderecoProduto2", kEnderecoProdutoMembers),
    ClassType("Filial2", kNsEmbarcadorFilial, kFilialMembers, "Filial"),
    ElementForm("Filial", kNsEmbarcadorFilial, "Filial2", kFilialMembers),
    Enumeration("TipoFilial", kNsEmbarcadorEnumeradores, kTipoFilialValues),
    ArrayType("ArrayOfFiliais", kNsWebServicePedido, "Filiais2"),
    ClassType("Filiais2", kNsWebServicePedido, kFiliaisMembers, "Filiais"),
    ElementForm("Filiais", kNsWebServicePedido, "Filiais2", kFiliaisMembers),
    Enumeration("SituacaoFilial", kNsEmbarcadorEnumeradores, kSituacaoFilialValues),
    Enumeration("UsoMaterial", kNsEmbarcadorEnumeradores, kUsoMaterialValues),
    ClassType("FinalidadeProduto2", kNsEmbarcadorPedido, kFinalidadeProdutoMembers, "FinalidadeProduto"),
    ElementForm("FinalidadeProduto", kNsEmbarcadorPedido, "FinalidadeProduto2", kFinalidadeProdutoMembers),
    ClassType("PlanoDeConta2", kNsEmbarcadorFinanceiro, kPlanoDeContaMembers, "PlanoDeConta"),
    ElementForm("PlanoDeConta", kNsEmbarcadorFinanceiro, "PlanoDeConta2", kPlanoDeContaMembers),
    ClassType("LinhaSeparacao2", kNsEmbarcadorPedido, kLinhaSeparacaoMembers, "LinhaSeparacao"),
    ElementForm("LinhaSeparacao", kNsEmbarcadorPedido, "LinhaSeparacao2", kLinhaSeparacaoMembers),
    ClassType("MarcaProduto2", kNsEmbarcadorPedido, kMarcaProdutoMembers, "MarcaProduto"),
    ElementForm("MarcaProduto", kNsEmbarcadorPedido, "MarcaProduto2", kMarcaProdutoMembers),
    ArrayType("ArrayOfOrganizacao", kNsWebServicePedido, "Organizacao2"),
    ClassType("Organizacao2", kNsWebServicePedido, kOrganizacaoMembers, "Organizacao"),
    ElementForm("Organizacao", kNsWebServicePedido, "Organizacao2", kOrganizacaoMembers),
    ArrayType("ArrayOfProdutoDivisaoCapacidade", kNsEmbarcadorPedido, "ProdutoDivisaoCapacidade2"),
    ClassType("ProdutoDivisaoCapacidade2", kNsEmbarcadorPedido, kProdutoDivisaoCapacidadeMembers,
              "ProdutoDivisaoCapacidade"),
    ElementForm("ProdutoDivisaoCapacidade", kNsEmbarcadorPedido, "ProdutoDivisaoCapacidade2",
                kProdutoDivisaoCapacidadeMembers),
    ArrayType("ArrayOfLote", kNsEmbarcadorNFe, "Lote2"),
    ClassType("Lote2", kNsEmbarcadorNFe, kLoteMembers, "Lote"),
    ElementForm("Lote", kNsEmbarcadorNFe, "Lote2", kLoteMembers),
    ClassType("TipoEmbalagem2", kNsEmbarcadorPedido, kTipoEmbalagemMembers, "TipoEmbalagem"),
    ElementForm("TipoEmbalagem", kNsEmbarcadorPedido, "TipoEmbalagem2", kTipoEmbalagemMembers),
    Enumeration("SituacaoNFeSefaz", kNsEmbarcadorEnumeradores, kSituacaoNFeSefazValues),
    ClassType("TipoCargaEmbarcador2", kNsEmbarcadorCarga, kTipoCargaEmbarcadorMembers, "TipoCargaEmbarcador"),
    ElementForm("TipoCargaEmbarcador", kNsEmbarcadorCarga, "TipoCargaEmbarcador2",
                kTipoCargaEmbarcadorMembers),
    Enumeration("TipoOperacaoNotaFiscal", kNsEmbarcadorEnumeradores, kTipoOperacaoNotaFiscalValues),
    ClassType("Empresa2", kNsEmbarcadorPessoas, kEmpresaOfEmbarcadorPessoasMembers, "Empresa"),
    ElementForm("Empresa", kNsEmbarcadorPessoas, "Empresa2", kEmpresaOfEmbarcadorPessoasMembers),
    ClassType("Certificado2", kNsEmbarcadorPessoas, kCertificadoMembers, "Certificado"),
    ElementForm("Certificado", kNsEmbarcadorPessoas, "Certificado2", kCertificadoMembers),
    ClassType("Veiculo2", kNsEmbarcadorFrota, kVeiculoMembers, "Veiculo"),
    ElementForm("Veiculo", kNsEmbarcadorFrota, "Veiculo2", kVeiculoMembers),
    ArrayType("ArrayOfAnexo", kNsEmbarcadorCarga, "Anexo2"),
    ClassType("Anexo2", kNsEmbarcadorCarga, kAnexoMembers, "Anexo"),
    ElementForm("Anexo", kNsEmbarcadorCarga, "Anexo2", kAnexoMembers),
    ClassType("CentroResultado2", kNsEmbarcadorFinanceiro, kCentroResultadoOfEmbarcadorFinanceiroMembers,
              "CentroResultado"),
    ElementForm("CentroResultado", kNsEmbarcadorFinanceiro, "CentroResultado2",
                kCentroResultadoOfEmbarcadorFinanceiroMembers),
    ArrayType("ArrayOfEquipamento", kNsEmbarcadorFrota, "Equipamento2"),
    ClassType("Equipamento2", kNsEmbarcadorFrota, kEquipamentoMembers, "Equipamento"),
    ElementForm("Equipamento", kNsEmbarcadorFrota, "Equipamento2", kEquipamentoMembers),
    ClassType("Modelo2", kNsEmbarcadorFrota, kModeloMembers, "Modelo"),
    ElementForm("Modelo", kNsEmbarcadorFrota, "Modelo2", kModeloMembers),
    ClassType("Marca2", kNsEmbarcadorFrota, kMarcaMembers, "Marca"),
    ElementForm("Marca", kNsEmbarcadorFrota, "Marca2", kMarcaMembers),
    Enumeration("TipoVeiculo", kNsEmbarcadorEnumeradores, kTipoVeiculoValues),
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
    Enumeration("TipoMotorista", kNsEmbarcadorEnumeradores, kTipoMotoristaValues),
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
    ArrayType("ArrayOfVolume", kNsEmbarcadorNFe, "Volume2"),
    ClassType("Volume2", kNsEmbarcadorNFe, kVolumeMembers, "Volume"),
    ElementForm("Volume", kNsEmbarcadorNFe, "Volume2", kVolumeMembers),
    ArrayType("StreamBody", kNsStream, "unsignedByte"),
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstringMembers, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstringMembers),
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfbooleanMembers, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfbooleanMembers),
    ClassType("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUMembers,
              "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
                kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUMembers),
    ClassType("PaginacaoOfProtocolosVQbIXuKl2", kNsSgtWebService, kPaginacaoOfProtocolosVQbIXuKlMembers,
              "PaginacaoOfProtocolosVQbIXuKl"),
    ElementForm("PaginacaoOfProtocolosVQbIXuKl", kNsSgtWebService, "PaginacaoOfProtocolosVQbIXuKl2",
                kPaginacaoOfProtocolosVQbIXuKlMembers),
    ArrayType("ArrayOfProtocolos", kNsWebServiceCarga, "Protocolos2"),
    ClassType("Protocolos2", kNsWebServiceCarga, kProtocolosMembers, "Protocolos"),
    ElementForm("Protocolos", kNsWebServiceCarga, "Protocolos2", kProtocolosMembers),
    ArrayType("ArrayOfTokenNF", kNsEmbarcadorNFe, "TokenNF2"),
    ClassType("TokenNF2", kNsEmbarcadorNFe, kTokenNF2Members, "TokenNF"),
    ElementForm("TokenNF", kNsEmbarcadorNFe, "TokenNF2", kTokenNF2Members),
    ClassType("Averbacao2", kNsEmbarcadorCarga, kAverbacaoMembers, "Averbacao"),
    ElementForm("Averbacao", kNsEmbarcadorCarga, "Averbacao2", kAverbacaoMembers),
    Enumeration("TipoNotaFiscalIntegrada", kNsEmbarcadorEnumeradores, kTipoNotaFiscalIntegradaValues),
    ClassType("ValePedagio2", kNsMDFe, kValePedagioMembers, "ValePedagio"),
    ElementForm("ValePedagio", kNsMDFe, "ValePedagio2", kValePedagioMembers),
    Enumeration("TipoCompraValePedagio", kNsDominioEnumeradores, kTipoCompraValePedagioValues),
    ClassType("RetornoOfint2", kNsSgtWebService, kRetornoOfintMembers, "RetornoOfint"),
    ElementForm("RetornoOfint", kNsSgtWebService, "RetornoOfint2", kRetornoOfintMembers),
    ClassType("Pedido2", kNsWebServiceCarga, kPedido2Members, "Pedido"),
    ElementForm("Pedido", kNsWebServiceCarga, "Pedido2", kPedido2Members),
    ClassType("CentroCusto2", kNsEmbarcadorCarga, kCentroCustoMembers, "CentroCusto"),
    ElementForm("CentroCusto", kNsEmbarcadorCarga, "CentroCusto2", kCentroCustoMembers),
    ClassType("Empresa3", kNsObjetosDeValor, kEmpresaOfObjetosDeValorMembers, "Empresa"),
    TypeDescriptor{.name = "Empresa4",
                   .extName = "Empresa",
                   .ns = kNsObjetosDeValor,
                   .base = "Empresa3",
                   .members = kEmpresaOfObjetosDeValorMembers},
    Enumeration("TipoInclusaoPedagioBaseCalculoICMS", kNsEmbarcadorEnumeradores,
                kTipoInclusaoPedagioBaseCalculoICMSValues),
    Enumeration("FormaAverbacaoCTE", kNsDominioEnumeradores, kFormaAverbacaoCTEValues),
    ArrayType("ArrayOfNotaFiscal2", kNsWebServiceCarga, "NotaFiscal3", "ArrayOfNotaFiscal"),
    ClassType("NotaFiscal3", kNsWebServiceCarga, kNotaFiscal3Members, "NotaFiscal"),
    TypeDescriptor{.name = "NotaFiscal4",
                   .extName = "NotaFiscal",
                   .ns = kNsWebServiceCarga,
                   .base = "NotaFiscal3",
                   .members = kNotaFiscal3Members},
    ClassType("Porto2", kNsEmbarcadorCarga, kPortoMembers, "Porto"),
    ElementForm("Porto", kNsEmbarcadorCarga, "Porto2", kPortoMembers),
    ArrayType("ArrayOfCargaPedidoProduto", kNsEmbarcadorCarga, "CargaPedidoProduto2"),
    ClassType("CargaPedidoProduto2", kNsEmbarcadorCarga, kCargaPedidoProdutoMembers, "CargaPedidoProduto"),
    ElementForm("CargaPedidoProduto", kNsEmbarcadorCarga, "CargaPedidoProduto2", kCargaPedidoProdutoMembers),
    ClassType("PropostaComercial2", kNsEmbarcadorCarga, kPropostaComercialMembers, "PropostaComercial"),
    ElementForm("PropostaComercial", kNsEmbarcadorCarga, "PropostaComercial2", kPropostaComercialMembers),
    ClassType("TerminalPorto2", kNsEmbarcadorCarga, kTerminalPortoMembers, "TerminalPorto"),
    ElementForm("TerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2", kTerminalPortoMembers),
    Enumeration("TipoDocumentoAverbacao", kNsDominioEnumeradores, kTipoDocumentoAverbacaoValues),
    Enumeration("TipoPagamento", kNsDominioEnumeradores, kTipoPagamentoValues),
    Enumeration("TipoPropostaFeeder", kNsDominioEnumeradores, kTipoPropostaFeederValues),
    Enumeration("TipoServicoCarga", kNsEmbarcadorEnumeradores, kTipoServicoCargaValues),
    Enumeration("TipoTomador", kNsDominioEnumeradores, kTipoTomadorValues),
    ArrayType("ArrayOfTransbordo", kNsEmbarcadorCarga, "Transbordo2"),
    ClassType("Transbordo2", kNsEmbarcadorCarga, kTransbordoMembers, "Transbordo"),
    ElementForm("Transbordo", kNsEmbarcadorCarga, "Transbordo2", kTransbordoMembers),
    ClassType("Navio2", kNsEmbarcadorCarga, kNavioMembers, "Navio"),
    ElementForm("Navio", kNsEmbarcadorCarga, "Navio2", kNavioMembers),
    Enumeration("TipoEmbarcacao", kNsEmbarcadorEnumeradores, kTipoEmbarcacaoValues),
    ClassType("Viagem2", kNsEmbarcadorCarga, kViagemMembers, "Viagem"),
    ElementForm("Viagem", kNsEmbarcadorCarga, "Viagem2", kViagemMembers),
    Enumeration("DirecaoViagemMultimodal", kNsEmbarcadorEnumeradores, kDirecaoViagemMultimodalValues),
    ArrayType("ArrayOfSchedule", kNsEmbarcadorCarga, "Schedule2"),
    ClassType("Schedule2", kNsEmbarcadorCarga, kScheduleMembers, "Schedule"),
    ElementForm("Schedule", kNsEmbarcadorCarga, "Schedule2", kScheduleMembers),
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
    ClassType("RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2Members,
              "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2",
                kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2Members),
    ClassType("PaginacaoOfCanhotoAvulso6G1AQy_Sx2", kNsSgtWebService,
              kPaginacaoOfCanhotoAvulso6G1AQy_Sx2Members, "PaginacaoOfCanhotoAvulso6G1AQy_Sx"),
    ElementForm("PaginacaoOfCanhotoAvulso6G1AQy_Sx", kNsSgtWebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx2",
                kPaginacaoOfCanhotoAvulso6G1AQy_Sx2Members),
    ArrayType("ArrayOfCanhotoAvulso", kNsEmbarcadorNFe, "CanhotoAvulso2"),
    ClassType("CanhotoAvulso2", kNsEmbarcadorNFe, kCanhotoAvulso2Members, "CanhotoAvulso"),
    ElementForm("CanhotoAvulso", kNsEmbarcadorNFe, "CanhotoAvulso2", kCanhotoAvulso2Members),
    ClassType("RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2Members,
              "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2",
                kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2Members),
    ClassType("PaginacaoOfCanhoto6G1AQy_Sx2", kNsSgtWebService, kPaginacaoOfCanhoto6G1AQy_Sx2Members,
              "PaginacaoOfCanhoto6G1AQy_Sx"),
    ElementForm("PaginacaoOfCanhoto6G1AQy_Sx", kNsSgtWebService, "PaginacaoOfCanhoto6G1AQy_Sx2",
                kPaginacaoOfCanhoto6G1AQy_Sx2Members),
    ArrayType("ArrayOfCanhoto", kNsEmbarcadorNFe, "Canhoto2"),
    ClassType("RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", kNsSgtWebService,
              kRetornoOfCanhotoNotaFiscal6G1AQy_Sx2Members, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx"),
    ElementForm("RetornoOfCanhotoNotaFiscal6G1AQy_Sx", kNsSgtWebService,
                "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", kRetornoOfCanhotoNotaFiscal6G1AQy_Sx2Members),
    ClassType("CanhotoNotaFiscal2", kNsEmbarcadorNFe, kCanhotoNotaFiscal2Members, "CanhotoNotaFiscal"),
    ElementForm("CanhotoNotaFiscal", kNsEmbarcadorNFe, "CanhotoNotaFiscal2", kCanhotoNotaFiscal2Members),
    ClassType("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", kNsSgtWebService,
              kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXMembers,
              "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"),
    ElementForm("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kNsSgtWebService,
                "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
                kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXMembers),
    Enumeration("RetornoSolicitacaoCancelamento", kNsEmbarcadorEnumeradores,
                kRetornoSolicitacaoCancelamentoValues),
    ClassType("RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2Members,
              "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2",
                kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2Members),
    ClassType("PaginacaoOfDadosNotaFiscalgj5B5PAD2", kNsSgtWebService,
              kPaginacaoOfDadosNotaFiscalgj5B5PAD2Members, "PaginacaoOfDadosNotaFiscalgj5B5PAD"),
    ElementForm("PaginacaoOfDadosNotaFiscalgj5B5PAD", kNsSgtWebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD2",
                kPaginacaoOfDadosNotaFiscalgj5B5PAD2Members),
    ArrayType("ArrayOfDadosNotaFiscal", kNsWebServiceNFe, "DadosNotaFiscal2"),
    ClassType("DadosNotaFiscal2", kNsWebServiceNFe, kDadosNotaFiscal2Members, "DadosNotaFiscal"),
    ElementForm("DadosNotaFiscal", kNsWebServiceNFe, "DadosNotaFiscal2", kDadosNotaFiscal2Members),
    ArrayType("ArrayOfNotaFiscalChave", kNsEmbarcadorNFe, "NotaFiscalChave2"),
    ClassType("NotaFiscalChave2", kNsEmbarcadorNFe, kNotaFiscalChave2Members, "NotaFiscalChave"),
    ElementForm("NotaFiscalChave", kNsEmbarcadorNFe, "NotaFiscalChave2", kNotaFiscalChave2Members),
    Enumeration("StatusNfe", kNsEmbarcadorEnumeradores, kStatusNfeValues),
};

// ---- INFe ----

constexpr ParameterDescriptor kBuscarNotasFiscaisVinculadasParams[] = {
    {"protocoloCarga", "int"}, {"protocoloPedido", "int"}, {"chaveCTe", "string"},
    {"inicio", "int"},         {"limite", "int"},
};
// Per-parameter XML settings matched to kBuscarNotasFiscaisVinculadasParams by name. Only the
// string chaveCTe gets an entry. The int parameters protocoloCarga, protocoloPedido, inicio and
// limite have none. The last entry names the result element and places it in kNsSgtWebService, the
// namespace every Retorno type is registered under. The ParamInfo tables below follow the same
// shape: text, complex and array parameters are listed as nillable, numeric ones are left out, and
// the result element comes last.
constexpr ParamInfoDescriptor kBuscarNotasFiscaisVinculadasParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"BuscarNotasFiscaisVinculadasResult", kNsSgtWebService, {}, xoNillable},
};
// Takes the raw image as StreamBody, which kTypes registers as an array of unsignedByte in
// kNsStream. EnviarArquivoXMLNFe, EnviarStreamImagemOcorrencia and EnviarXMLNotaFiscal use the
// same single-parameter shape. All four are the operations that return RetornoOfstring2.
constexpr ParameterDescriptor kEnviarStreamImagemCanhotoParams[] = {
    {"imagem", "StreamBody"},
};
// The stream parameter gets kNsStream, the namespace StreamBody was registered under, and no
// xoNillable flag. It is the only kind of non-numeric parameter here without that flag.
constexpr ParamInfoDescriptor kEnviarStreamImagemCanhotoParamInfos[] = {
    {"imagem", kNsStream},
    {"EnviarStreamImagemCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
// A user id and an image token string; returns RetornoOfboolean2.
constexpr ParameterDescriptor kEnviarImagemCanhotoLeituraOCRParams[] = {
    {"usuario", "int"},
    {"tokenImagem", "string"},
};
// Only tokenImagem is listed; the int usuario keeps default settings.
constexpr ParamInfoDescriptor kEnviarImagemCanhotoLeituraOCRParamInfos[] = {
    {"tokenImagem", {}, {}, xoNillable},
    {"EnviarImagemCanhotoLeituraOCRResult", kNsSgtWebService, {}, xoNillable},
};
// Ten scalar parameters, written in this order. Location and dates travel as strings except
// dataEntregaNotaCliente, which is a dateTime. The invoice can be identified by chaveNFe or by
// numeroNota, serieNota and cnpjCpfEmissor; nothing in this table makes any of them required.
constexpr ParameterDescriptor kEnviarImagemCanhotoParams[] = {
    {"latitude", "string"},       {"longitude", "string"},   {"usuario", "int"},
    {"canhoto", "int"},           {"tokenImagem", "string"}, {"dataEntregaNotaCliente", "dateTime"},
    {"chaveNFe", "string"},       {"numeroNota", "int"},     {"serieNota", "int"},
    {"cnpjCpfEmissor", "string"},
};
// Six entries cover the string parameters and the dateTime dataEntregaNotaCliente, so each of them
// may be sent as nil. The ints usuario, canhoto, numeroNota and serieNota are not listed.
constexpr ParamInfoDescriptor kEnviarImagemCanhotoParamInfos[] = {
    {"latitude", {}, {}, xoNillable},
    {"longitude", {}, {}, xoNillable},
    {"tokenImagem", {}, {}, xoNillable},
    {"dataEntregaNotaCliente", {}, {}, xoNillable},
    {"chaveNFe", {}, {}, xoNillable},
    {"cnpjCpfEmissor", {}, {}, xoNillable},
    {"EnviarImagemCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
// Paged query: inicio and limite are plain ints, and codigoTipoOperacao is an optional filter
// string. The result wraps a page of Protocolos.
constexpr ParameterDescriptor kBuscarCargasAguardandoNotasFiscaisParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoTipoOperacao", "string"},
};
// Only the string filter is nillable; the paging ints are not listed.
constexpr ParamInfoDescriptor kBuscarCargasAguardandoNotasFiscaisParamInfos[] = {
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"BuscarCargasAguardandoNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
// Takes one Protocolos2, the same type whose array fills the page returned by
// BuscarCargasAguardandoNotasFiscais.
constexpr ParameterDescriptor kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams[] = {
    {"protocolo", "Protocolos2"},
};
// The namespace given, kNsWebServiceCarga, is the one Protocolos2 is registered under in kTypes.
// In every ParamInfo table in this file, a complex or array parameter is given the namespace of
// its registered type.
constexpr ParamInfoDescriptor kConfirmarRecebimentoCargaAguardandoNotasFiscaisParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
// Sends an XML file as a StreamBody byte array and returns RetornoOfstring2.
constexpr ParameterDescriptor kEnviarArquivoXMLNFeParams[] = {
    {"arquivo", "StreamBody"},
};
// Stream parameter in kNsStream with no nillable flag, as in the other stream operations.
constexpr ParamInfoDescriptor kEnviarArquivoXMLNFeParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarArquivoXMLNFeResult", kNsSgtWebService, {}, xoNillable},
};
// TokensXMLNotasFiscais keeps its capitalised name as given. The name is what appears on the wire,
// so it must not be changed to match the other camel-case parameters.
constexpr ParameterDescriptor kIntegrarNotasFiscaisParams[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
};
// The third value, "TokenNF", is the element name for each array entry. It matches the element
// form registered for TokenNF2 in kNsEmbarcadorNFe.
constexpr ParamInfoDescriptor kIntegrarNotasFiscaisParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"TokensXMLNotasFiscais", kNsEmbarcadorNFe, "TokenNF", xoNillable},
    {"IntegrarNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
// Extends IntegrarNotasFiscais with two more complex parameters, Averbacao2 and ValePedagio2,
// appended after the shared protocolo and token list.
constexpr ParameterDescriptor kIntegrarNotasFiscaisComAverbacaoeValePedagioParams[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
    {"Averbacao", "Averbacao2"},
    {"ValePedagio", "ValePedagio2"},
};
// Averbacao goes in kNsEmbarcadorCarga and ValePedagio in kNsMDFe, the namespaces their types were
// registered under. A mismatch here would place the element in a different namespace from its
// type.
constexpr ParamInfoDescriptor kIntegrarNotasFiscaisComAverbacaoeValePedagioParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"TokensXMLNotasFiscais", kNsEmbarcadorNFe, "TokenNF", xoNillable},
    {"Averbacao", kNsEmbarcadorCarga, {}, xoNillable},
    {"ValePedagio", kNsMDFe, {}, xoNillable},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagioResult", kNsSgtWebService, {}, xoNillable},
};
// Single token as TokenNF2; this is the only operation returning RetornoOfint2.
constexpr ParameterDescriptor kIntegrarNotaFiscalParams[] = {
    {"tokenXML", "TokenNF2"},
};
// The parameter is placed in kNsEmbarcadorNFe, where TokenNF2 is registered.
constexpr ParamInfoDescriptor kIntegrarNotaFiscalParamInfos[] = {
    {"tokenXML", kNsEmbarcadorNFe, {}, xoNillable},
    {"IntegrarNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// Single int parameter, so the ParamInfo table below holds only the result entry.
constexpr ParameterDescriptor kInformarCancelamentoNotaFiscalParams[] = {
    {"protocoloNFe", "int"},
};
// No parameter entry: protocoloNFe is an int and keeps default settings.
constexpr ParamInfoDescriptor kInformarCancelamentoNotaFiscalParamInfos[] = {
    {"InformarCancelamentoNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// The order is passed as the full Pedido2 layout with one TokenNF2. The invoices inside Pedido2
// use NotaFiscal3, not NotaFiscal2.
constexpr ParameterDescriptor kIntegrarNotaFiscalPorPedidoParams[] = {
    {"Pedido", "Pedido2"},
    {"TokenXMLNotaFiscal", "TokenNF2"},
};
// Pedido is placed in kNsWebServiceCarga and TokenXMLNotaFiscal in kNsEmbarcadorNFe, so the two
// parameters sit in different namespaces.
constexpr ParamInfoDescriptor kIntegrarNotaFiscalPorPedidoParamInfos[] = {
    {"Pedido", kNsWebServiceCarga, {}, xoNillable},
    {"TokenXMLNotaFiscal", kNsEmbarcadorNFe, {}, xoNillable},
    {"IntegrarNotaFiscalPorPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// Takes only a load protocol int and returns RetornoOfboolean2.
constexpr ParameterDescriptor kSolicitarNotasFiscaisParams[] = {
    {"protocoloCarga", "int"},
};
// Result entry only, since the sole parameter is an int.
constexpr ParamInfoDescriptor kSolicitarNotasFiscaisParamInfos[] = {
    {"SolicitarNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
// Paged by inicio and limite for one load protocol. The response page holds CanhotoAvulso2 items.
constexpr ParameterDescriptor kBuscarCanhotosAvulsosParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"inicio", "int"},
    {"limite", "int"},
};
// All three parameters are ints, so only the result entry is needed.
constexpr ParamInfoDescriptor kBuscarCanhotosAvulsosParamInfos[] = {
    {"BuscarCanhotosAvulsosResult", kNsSgtWebService, {}, xoNillable},
};
// Paging only, with no filter. It returns the same NotaFiscal2 page type as
// BuscarNotasFiscaisVinculadas.
constexpr ParameterDescriptor kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Result entry only.
constexpr ParamInfoDescriptor kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParamInfos[] = {
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", kNsSgtWebService, {}, xoNillable},
};
// Takes one invoice protocol int and returns RetornoOfboolean2.
constexpr ParameterDescriptor kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams[] =
    {
        {"protocoloNFe", "int"},
};
// Result entry only; protocoloNFe needs no settings.
constexpr ParamInfoDescriptor
    kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParamInfos[] = {
        {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult",
         kNsSgtWebService,
         {},
         xoNillable},
};
// Identifies the invoice by key string together with a load Protocolos2.
constexpr ParameterDescriptor kExcluirNotaFiscalPorChaveParams[] = {
    {"protocolo", "Protocolos2"},
    {"chaveNFe", "string"},
};
// Both the Protocolos2 and the key string may be sent as nil.
constexpr ParamInfoDescriptor kExcluirNotaFiscalPorChaveParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"chaveNFe", {}, {}, xoNillable},
    {"ExcluirNotaFiscalPorChaveResult", kNsSgtWebService, {}, xoNillable},
};
// Same operation shape as ExcluirNotaFiscalPorChave, but the invoice is identified by an int
// protocol instead of a key.
constexpr ParameterDescriptor kExcluirNotaFiscalParams[] = {
    {"protocolo", "Protocolos2"},
    {"protocoloNotaFiscal", "int"},
};
// protocoloNotaFiscal is an int and has no entry.
constexpr ParamInfoDescriptor kExcluirNotaFiscalParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ExcluirNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// Sends the whole NotaFiscal3 layout as one parameter, rather than an id.
constexpr ParameterDescriptor kRemoverNotaFiscalParams[] = {
    {"notaFiscal", "NotaFiscal3"},
};
// Placed in kNsWebServiceCarga, the namespace of NotaFiscal3. The element name stays the parameter
// name, notaFiscal, not NotaFiscal4's extName.
constexpr ParamInfoDescriptor kRemoverNotaFiscalParamInfos[] = {
    {"notaFiscal", kNsWebServiceCarga, {}, xoNillable},
    {"RemoverNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// A list of full NotaFiscal2 invoices plus a control-number string.
constexpr ParameterDescriptor kInformarNotasFiscaisPorNumeroControleParams[] = {
    {"notasFiscais", "ArrayOfNotaFiscal"},
    {"NumeroControle", "string"},
};
// Array entries are written as "NotaFiscal" elements in kNsEmbarcadorNFe, the same element form
// NotaFiscal2 registers.
constexpr ParamInfoDescriptor kInformarNotasFiscaisPorNumeroControleParamInfos[] = {
    {"notasFiscais", kNsEmbarcadorNFe, "NotaFiscal", xoNillable},
    {"NumeroControle", {}, {}, xoNillable},
    {"InformarNotasFiscaisPorNumeroControleResult", kNsSgtWebService, {}, xoNillable},
};
// A list of NotaFiscal2 invoices is the only parameter. The accounting data travels in
// NotaFiscal2's Contabilizacao member.
constexpr ParameterDescriptor kInformarDadosContabeisNotaFiscalParams[] = {
    {"notasFiscais", "ArrayOfNotaFiscal"},
};
// Same item naming as the other ArrayOfNotaFiscal parameters.
constexpr ParamInfoDescriptor kInformarDadosContabeisNotaFiscalParamInfos[] = {
    {"notasFiscais", kNsEmbarcadorNFe, "NotaFiscal", xoNillable},
    {"InformarDadosContabeisNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// Load Protocolos2 followed by a list of NotaFiscal2 invoices.
constexpr ParameterDescriptor kIntegrarDadosNotasFiscaisParams[] = {
    {"protocolo", "Protocolos2"},
    {"notasFiscais", "ArrayOfNotaFiscal"},
};
// Each parameter is placed in its type's registration namespace, and the array items are named
// "NotaFiscal".
constexpr ParamInfoDescriptor kIntegrarDadosNotasFiscaisParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"notasFiscais", kNsEmbarcadorNFe, "NotaFiscal", xoNillable},
    {"IntegrarDadosNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
// Image stream for an occurrence, with the same StreamBody shape as EnviarStreamImagemCanhoto.
constexpr ParameterDescriptor kEnviarStreamImagemOcorrenciaParams[] = {
    {"imagem", "StreamBody"},
};
// Stream parameter in kNsStream without the nillable flag.
constexpr ParamInfoDescriptor kEnviarStreamImagemOcorrenciaParamInfos[] = {
    {"imagem", kNsStream},
    {"EnviarStreamImagemOcorrenciaResult", kNsSgtWebService, {}, xoNillable},
};
// Sends one Canhoto2, whose layout comes from kCanhotoMembers.
constexpr ParameterDescriptor kEnviarDigitalizacaoCanhotoParams[] = {
    {"canhotoIntegracao", "Canhoto2"},
};
// canhotoIntegracao goes in kNsEmbarcadorNFe, where Canhoto2 is registered.
constexpr ParamInfoDescriptor kEnviarDigitalizacaoCanhotoParamInfos[] = {
    {"canhotoIntegracao", kNsEmbarcadorNFe, {}, xoNillable},
    {"EnviarDigitalizacaoCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
// User id, occurrence id and image token. It mirrors EnviarImagemCanhotoLeituraOCR with one extra
// int.
constexpr ParameterDescriptor kEnviarImagemOcorrenciaParams[] = {
    {"usuario", "int"},
    {"ocorrencia", "int"},
    {"tokenImagem", "string"},
};
// Only the token string is listed.
constexpr ParamInfoDescriptor kEnviarImagemOcorrenciaParamInfos[] = {
    {"tokenImagem", {}, {}, xoNillable},
    {"EnviarImagemOcorrenciaResult", kNsSgtWebService, {}, xoNillable},
};
// Paging ints only. The page returned holds Canhoto2 items.
constexpr ParameterDescriptor kBuscarCanhotosNotasFiscaisDigitalizadosParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// Result entry only.
constexpr ParamInfoDescriptor kBuscarCanhotosNotasFiscaisDigitalizadosParamInfos[] = {
    {"BuscarCanhotosNotasFiscaisDigitalizadosResult", kNsSgtWebService, {}, xoNillable},
};
// One int protocol; returns RetornoOfboolean2.
constexpr ParameterDescriptor kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams[] = {
    {"protocolo", "int"},
};
// Result entry only.
constexpr ParamInfoDescriptor kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParamInfos[] = {
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
// Looks up one receipt by int protocol. The result wraps a single CanhotoNotaFiscal2, not a page.
constexpr ParameterDescriptor kBuscarCanhotoParams[] = {
    {"protocolo", "int"},
};
// Result entry only.
constexpr ParamInfoDescriptor kBuscarCanhotoParamInfos[] = {
    {"BuscarCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
// Same result as BuscarCanhoto, but the lookup is by invoice key string.
constexpr ParameterDescriptor kBuscarCanhotoPorChaveNFeParams[] = {
    {"chaveNFe", "string"},
};
// The key string may be sent as nil.
constexpr ParamInfoDescriptor kBuscarCanhotoPorChaveNFeParamInfos[] = {
    {"chaveNFe", {}, {}, xoNillable},
    {"BuscarCanhotoPorChaveNFeResult", kNsSgtWebService, {}, xoNillable},
};
// An int order protocol and a free-text reason. The result is
// RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, which is unique to this operation.
constexpr ParameterDescriptor kSolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", "int"},
    {"motivoDoCancelamento", "string"},
};
// Only the reason string is listed.
constexpr ParamInfoDescriptor kSolicitarCancelamentoDoPedidoParamInfos[] = {
    {"motivoDoCancelamento", {}, {}, xoNillable},
    {"SolicitarCancelamentoDoPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// Five parameters. taraContainer is a decimal, while the seal and key lists are ArrayOfstring in
// kNsArrays.
constexpr ParameterDescriptor kEnvioNFeColetaParams[] = {
    {"numeroOS", "string"},           {"numeroContainer", "string"},    {"taraContainer", "decimal"},
    {"listaLacres", "ArrayOfstring"}, {"listaChaves", "ArrayOfstring"},
};
// taraContainer has no entry because it is numeric. Both lists write their entries under the
// element name "string", as ArrayOfstring does in Pedido2.
constexpr ParamInfoDescriptor kEnvioNFeColetaParamInfos[] = {
    {"numeroOS", {}, {}, xoNillable},
    {"numeroContainer", {}, {}, xoNillable},
    {"listaLacres", kNsArrays, "string", xoNillable},
    {"listaChaves", kNsArrays, "string", xoNillable},
    {"EnvioNFeColetaResult", kNsSgtWebService, {}, xoNillable},
};
// numerosCarga is an ArrayOfstring. The creation-date bounds are plain strings, not dateTime, and
// the remaining filters are also strings. There are no paging parameters, although the result type
// is a page.
constexpr ParameterDescriptor kBuscarNotasPorNumeroCargaParams[] = {
    {"numerosCarga", "ArrayOfstring"},   {"dataCriacaoCargaInicial", "string"},
    {"dataCriacaoCargaFinal", "string"}, {"codigoIntegracaoFilial", "string"},
    {"destinatario", "string"},          {"codigoTipoOperacao", "string"},
};
// All six parameters are text or array types, so each one has a nillable entry.
constexpr ParamInfoDescriptor kBuscarNotasPorNumeroCargaParamInfos[] = {
    {"numerosCarga", kNsArrays, "string", xoNillable},
    {"dataCriacaoCargaInicial", {}, {}, xoNillable},
    {"dataCriacaoCargaFinal", {}, {}, xoNillable},
    {"codigoIntegracaoFilial", {}, {}, xoNillable},
    {"destinatario", {}, {}, xoNillable},
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"BuscarNotasPorNumeroCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Another StreamBody upload returning RetornoOfstring2, shaped like EnviarArquivoXMLNFe.
constexpr ParameterDescriptor kEnviarXMLNotaFiscalParams[] = {
    {"arquivo", "StreamBody"},
};
// Stream parameter in kNsStream without the nillable flag.
constexpr ParamInfoDescriptor kEnviarXMLNotaFiscalParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarXMLNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
// Load Protocolos2 plus a list of NotaFiscalChave2 entries, each holding key, invoice number,
// status and type.
constexpr ParameterDescriptor kVincularNotaFiscalParams[] = {
    {"protocolo", "Protocolos2"},
    {"listaNotasFiscaisChaves", "ArrayOfNotaFiscalChave"},
};
// List items are written as "NotaFiscalChave" elements in kNsEmbarcadorNFe.
constexpr ParamInfoDescriptor kVincularNotaFiscalParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"listaNotasFiscaisChaves", kNsEmbarcadorNFe, "NotaFiscalChave", xoNillable},
    {"VincularNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};

// Operation table for INFe. Each entry gives the operation name, its parameter table, the return
// type, the result element name, the result flags and the ParamInfo table. Return types are the
// suffixed class names registered in kTypes, such as RetornoOfboolean2, not their element forms.
// Every entry marks its result xoOptional and xoNillable, so a reply with the result missing or
// nil is accepted at this layer. The result element name repeats the last entry of the matching
// ParamInfo table, so the two must be renamed together.
constexpr OperationDescriptor kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", kBuscarNotasFiscaisVinculadasParams,
     "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "BuscarNotasFiscaisVinculadasResult",
     xoOptional | xoNillable, kBuscarNotasFiscaisVinculadasParamInfos},
    {"EnviarStreamImagemCanhoto", kEnviarStreamImagemCanhotoParams, "RetornoOfstring2",
     "EnviarStreamImagemCanhotoResult", xoOptional | xoNillable, kEnviarStreamImagemCanhotoParamInfos},
    {"EnviarImagemCanhotoLeituraOCR", kEnviarImagemCanhotoLeituraOCRParams, "RetornoOfboolean2",
     "EnviarImagemCanhotoLeituraOCRResult", xoOptional | xoNillable,
     kEnviarImagemCanhotoLeituraOCRParamInfos},
    {"EnviarImagemCanhoto", kEnviarImagemCanhotoParams, "RetornoOfboolean2", "EnviarImagemCanhotoResult",
     xoOptional | xoNillable, kEnviarImagemCanhotoParamInfos},
    {"BuscarCargasAguardandoNotasFiscais", kBuscarCargasAguardandoNotasFiscaisParams,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "BuscarCargasAguardandoNotasFiscaisResult",
     xoOptional | xoNillable, kBuscarCargasAguardandoNotasFiscaisParamInfos},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais",
     kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams, "RetornoOfboolean2",
     "ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", xoOptional | xoNillable,
     kConfirmarRecebimentoCargaAguardandoNotasFiscaisParamInfos},
    {"EnviarArquivoXMLNFe", kEnviarArquivoXMLNFeParams, "RetornoOfstring2", "EnviarArquivoXMLNFeResult",
     xoOptional | xoNillable, kEnviarArquivoXMLNFeParamInfos},
    {"IntegrarNotasFiscais", kIntegrarNotasFiscaisParams, "RetornoOfboolean2", "IntegrarNotasFiscaisResult",
     xoOptional | xoNillable, kIntegrarNotasFiscaisParamInfos},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kIntegrarNotasFiscaisComAverbacaoeValePedagioParams,
     "RetornoOfboolean2", "IntegrarNotasFiscaisComAverbacaoeValePedagioResult", xoOptional | xoNillable,
     kIntegrarNotasFiscaisComAverbacaoeValePedagioParamInfos},
    {"IntegrarNotaFiscal", kIntegrarNotaFiscalParams, "RetornoOfint2", "IntegrarNotaFiscalResult",
     xoOptional | xoNillable, kIntegrarNotaFiscalParamInfos},
    {"InformarCancelamentoNotaFiscal", kInformarCancelamentoNotaFiscalParams, "RetornoOfboolean2",
     "InformarCancelamentoNotaFiscalResult", xoOptional | xoNillable,
     kInformarCancelamentoNotaFiscalParamInfos},
    {"IntegrarNotaFiscalPorPedido", kIntegrarNotaFiscalPorPedidoParams, "RetornoOfboolean2",
     "IntegrarNotaFiscalPorPedidoResult", xoOptional | xoNillable, kIntegrarNotaFiscalPorPedidoParamInfos},
    {"SolicitarNotasFiscais", kSolicitarNotasFiscaisParams, "RetornoOfboolean2",
     "SolicitarNotasFiscaisResult", xoOptional | xoNillable, kSolicitarNotasFiscaisParamInfos},
    {"BuscarCanhotosAvulsos", kBuscarCanhotosAvulsosParams,
     "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "BuscarCanhotosAvulsosResult",
     xoOptional | xoNillable, kBuscarCanhotosAvulsosParamInfos},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
     kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams,
     "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2",
     "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", xoOptional | xoNillable,
     kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParamInfos},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario",
     kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams, "RetornoOfboolean2",
     "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult", xoOptional | xoNillable,
     kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParamInfos},
    {"ExcluirNotaFiscalPorChave", kExcluirNotaFiscalPorChaveParams, "RetornoOfboolean2",
     "ExcluirNotaFiscalPorChaveResult", xoOptional | xoNillable, kExcluirNotaFiscalPorChaveParamInfos},
    {"ExcluirNotaFiscal", kExcluirNotaFiscalParams, "RetornoOfboolean2", "ExcluirNotaFiscalResult",
     xoOptional | xoNillable, kExcluirNotaFiscalParamInfos},
    {"RemoverNotaFiscal", kRemoverNotaFiscalParams, "RetornoOfboolean2", "RemoverNotaFiscalResult",
     xoOptional | xoNillable, kRemoverNotaFiscalParamInfos},
    {"InformarNotasFiscaisPorNumeroControle", kInformarNotasFiscaisPorNumeroControleParams,
     "RetornoOfboolean2", "InformarNotasFiscaisPorNumeroControleResult", xoOptional | xoNillable,
     kInformarNotasFiscaisPorNumeroControleParamInfos},
    {"InformarDadosContabeisNotaFiscal", kInformarDadosContabeisNotaFiscalParams, "RetornoOfboolean2",
     "InformarDadosContabeisNotaFiscalResult", xoOptional | xoNillable,
     kInformarDadosContabeisNotaFiscalParamInfos},
    {"IntegrarDadosNotasFiscais", kIntegrarDadosNotasFiscaisParams, "RetornoOfboolean2",
     "IntegrarDadosNotasFiscaisResult", xoOptional | xoNillable, kIntegrarDadosNotasFiscaisParamInfos},
    {"EnviarStreamImagemOcorrencia", kEnviarStreamImagemOcorrenciaParams, "RetornoOfstring2",
     "EnviarStreamImagemOcorrenciaResult", xoOptional | xoNillable, kEnviarStreamImagemOcorrenciaParamInfos},
    {"EnviarDigitalizacaoCanhoto", kEnviarDigitalizacaoCanhotoParams, "RetornoOfboolean2",
     "EnviarDigitalizacaoCanhotoResult", xoOptional | xoNillable, kEnviarDigitalizacaoCanhotoParamInfos},
    {"EnviarImagemOcorrencia", kEnviarImagemOcorrenciaParams, "RetornoOfboolean2",
     "EnviarImagemOcorrenciaResult", xoOptional | xoNillable, kEnviarImagemOcorrenciaParamInfos},
    {"BuscarCanhotosNotasFiscaisDigitalizados", kBuscarCanhotosNotasFiscaisDigitalizadosParams,
     "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "BuscarCanhotosNotasFiscaisDigitalizadosResult",
     xoOptional | xoNillable, kBuscarCanhotosNotasFiscaisDigitalizadosParamInfos},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais",
     kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", xoOptional | xoNillable,
     kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParamInfos},
    {"BuscarCanhoto", kBuscarCanhotoParams, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "BuscarCanhotoResult",
     xoOptional | xoNillable, kBuscarCanhotoParamInfos},
    {"BuscarCanhotoPorChaveNFe", kBuscarCanhotoPorChaveNFeParams, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2",
     "BuscarCanhotoPorChaveNFeResult", xoOptional | xoNillable, kBuscarCanhotoPorChaveNFeParamInfos},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedidoParams,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDoPedidoResult",
     xoOptional | xoNillable, kSolicitarCancelamentoDoPedidoParamInfos},
    {"EnvioNFeColeta", kEnvioNFeColetaParams, "RetornoOfboolean2", "EnvioNFeColetaResult",
     xoOptional | xoNillable, kEnvioNFeColetaParamInfos},
    {"BuscarNotasPorNumeroCarga", kBuscarNotasPorNumeroCargaParams,
     "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "BuscarNotasPorNumeroCargaResult",
     xoOptional | xoNillable, kBuscarNotasPorNumeroCargaParamInfos},
    {"EnviarXMLNotaFiscal", kEnviarXMLNotaFiscalParams, "RetornoOfstring2", "EnviarXMLNotaFiscalResult",
     xoOptional | xoNillable, kEnviarXMLNotaFiscalParamInfos},
    {"VincularNotaFiscal", kVincularNotaFiscalParams, "RetornoOfboolean2", "VincularNotaFiscalResult",
     xoOptional | xoNillable, kVincularNotaFiscalParamInfos},
};

// The single interface of the contract: INFe in kNsServicos with utf-8 encoding and document-style
// invocation. Every entry of kOperations belongs to it. The action template keeps the literal
// %operationName% token instead of one operation's name, so a single template serves every entry.
constexpr InterfaceDescriptor kInterfaces[] = {
    {"INFe", kNsServicos, "utf-8", Ns(NamespaceSetting::NamespacePadraoServicos, "INFe/%operationName%"),
     InvokeStyle::Document, kOperations},
};

// Bundles the INFe interface with kTypes under the contract name WSNFe. Operations and types are
// registered together in one call, and no type list is kept per operation.
constexpr ContractDescriptor kContract{"WSNFe", kInterfaces, kTypes};

} // namespace

// Entry point that makes the contract known to the SOAP runtime. Every table it hands over is
// constexpr data at namespace scope, so the descriptors exist before the call and stay valid for
// the whole program. The only work done at run time is the RegisterContract call.
void InitializeWSNFe() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

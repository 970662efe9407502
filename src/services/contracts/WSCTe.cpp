// Client contract of the transport-management platform's ICTe service: electronic transport documents, their
// invoices, titles, corrections, cancellations and insurance endorsements. Registered at load with the SOAP
// runtime; nothing here calls the service. Message types follow the platform's element rules: every member is
// optional and written once assigned, members of text, array and complex types are nillable. Each complex
// type is registered as its XML type under a suffixed name and then as its element form; where one XML name
// recurs in several namespaces, only the first element form takes the plain name and the others are suffixed
// as well, with the XML name as extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;

constexpr NamespaceRef kNsServicos = Ns(NamespaceSetting::NamespacePadraoServicos);
constexpr NamespaceRef kNsWebServiceCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga");
constexpr NamespaceRef kNsEmbarcadorPessoas =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pessoas");
constexpr NamespaceRef kNsEmbarcadorEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores");
constexpr NamespaceRef kNsEmbarcadorLocalidade =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Localidade");
constexpr NamespaceRef kNsObjetosDeValor =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor");
constexpr NamespaceRef kNsEmbarcadorCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga");
constexpr NamespaceRef kNsDominioEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.Enumeradores");
constexpr NamespaceRef kNsArrays = Ns(NamespaceSetting::NamespaceArraysSerializador);
constexpr NamespaceRef kNsWebService =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService");
constexpr NamespaceRef kNsSgtWebService = Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService");
constexpr NamespaceRef kNsWebServiceCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.CTe");
constexpr NamespaceRef kNsEmbarcadorConfiguracaoContabil =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
constexpr NamespaceRef kNsEnumerador =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Enumerador");
constexpr NamespaceRef kNsCTe = Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.CTe");
constexpr NamespaceRef kNsEmbarcadorFrete =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frete");
constexpr NamespaceRef kNsEmbarcadorICMS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ICMS");
constexpr NamespaceRef kNsEmbarcadorISS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ISS");
constexpr NamespaceRef kNsEmbarcadorFrota =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frota");
constexpr NamespaceRef kNsEmbarcadorFinanceiro =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Financeiro");
constexpr NamespaceRef kNsWebServiceOcorrencia =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Ocorrencia");
constexpr NamespaceRef kNsStream = Ns(NamespaceSetting::NamespaceMensagemStream);
constexpr NamespaceRef kNsEmbarcadorCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.CTe");
constexpr NamespaceRef kNsEmbarcadorEscrituracao =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Escrituracao");

// ---- message types ----

constexpr MemberDescriptor kProtocolos2Members[] = {
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"ParametroIdentificacaoCliente", "string", xoOptional | xoNillable},
    {"RastreamentoPedido", "string", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"protocoloIntegracaoCarga", "int", xoOptional},
    {"protocoloIntegracaoPedido", "int", xoOptional},
};
constexpr MemberDescriptor kPessoa2Members[] = {
    {"AdicionarComoOutroEndereco", "boolean", xoOptional},
    {"AtualizarEnderecoPessoa", "boolean", xoOptional},
    {"CNAE", "string", xoOptional | xoNillable},
    {"CPFCNPJ", "string", xoOptional | xoNillable},
    {"Cliente", "boolean", xoOptional},
    {"ClienteExterior", "boolean", xoOptional},
    {"Codigo", "string", xoOptional | xoNillable},
    {"CodigoAtividade", "int", xoOptional},
    {"CodigoCategoria", "string", xoOptional | xoNillable},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoDocumentoFornecedor", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"DadosBancarios", "DadosBancarios2", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},
    {"EmailFatura", "string", xoOptional | xoNillable},
    {"Endereco", "Endereco2", xoOptional | xoNillable},
    {"ExigeAgendamento", "boolean", xoOptional | xoNillable},
    {"ExigirNumeroControleCliente", "boolean", xoOptional},
    {"ExigirNumeroNumeroReferenciaCliente", "boolean", xoOptional},
    {"Fornecedor", "boolean", xoOptional},
    {"GerarCIOT", "boolean", xoOptional | xoNillable},
    {"GrupoPessoa", "GrupoPessoa2", xoOptional | xoNillable},
    {"IM", "string", xoOptional | xoNillable},
    {"InativarCliente", "boolean", xoOptional},
    {"IndicadorIE", "IndicadorIE", xoOptional | xoNillable},
    {"MesoRegiao", "MesoRegiao2", xoOptional | xoNillable},
    {"NaoEObrigatorioInformarNfeNaColeta", "boolean", xoOptional | xoNillable},
    {"NaoEnviarParaDocsys", "boolean", xoOptional},
    {"NaoExigePreenchimentoDeChecklistEntrega", "boolean", xoOptional | xoNillable},
    {"NomeFantasia", "string", xoOptional | xoNillable},
    {"NumeroCUITRUIT", "string", xoOptional | xoNillable},
    {"NumeroCartaoCIOT", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"ParametroRateioFormulaExclusivo", "ParametroRateioFormula", xoOptional},
    {"RGIE", "string", xoOptional | xoNillable},
    {"RNTRC", "string", xoOptional | xoNillable},
    {"RaioEmMetros", "int", xoOptional},
    {"RazaoSocial", "string", xoOptional | xoNillable},
    {"RegimeTributario", "RegimeTributario", xoOptional},
    {"TipoEmissaoCTeDocumentosExclusivo", "TipoEmissaoCTeDocumentos", xoOptional},
    {"TipoFavorecidoCIOT", "TipoFavorecidoCIOT", xoOptional | xoNillable},
    {"TipoPagamentoCIOT", "TipoPagamentoCIOT", xoOptional | xoNillable},
    {"TipoPessoa", "TipoPessoa", xoOptional},
};
constexpr MemberDescriptor kDadosBancarios2Members[] = {
    {"Agencia", "string", xoOptional | xoNillable},        {"Banco", "Banco2", xoOptional | xoNillable},
    {"DigitoAgencia", "string", xoOptional | xoNillable},  {"NumeroConta", "string", xoOptional | xoNillable},
    {"PortadorConta", "Pessoa2", xoOptional | xoNillable}, {"TipoContaBanco", "TipoContaBanco", xoOptional},
};
constexpr MemberDescriptor kBanco2Members[] = {
    {"CodigoBanco", "string", xoOptional | xoNillable},
    {"NomeBanco", "string", xoOptional | xoNillable},
};
constexpr std::string_view kTipoContaBancoValues[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};
constexpr MemberDescriptor kEndereco2Members[] = {
    {"Bairro", "string", xoOptional | xoNillable},
    {"CEP", "string", xoOptional | xoNillable},
    {"CEPSemFormato", "string", xoOptional | xoNillable},
    {"Cidade", "Localidade2", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoTelefonicoPais", "string", xoOptional | xoNillable},
    {"Complemento", "string", xoOptional | xoNillable},
    {"DDDTelefone", "string", xoOptional | xoNillable},
    {"DadosComplementares", "EnderecoDadosComplementares2", xoOptional | xoNillable},
    {"EnderecoConcatenado", "string", xoOptional | xoNillable},
    {"InscricaoEstadual", "string", xoOptional | xoNillable},
    {"Latitude", "string", xoOptional | xoNillable},
    {"Logradouro", "string", xoOptional | xoNillable},
    {"Longitude", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"Telefone", "string", xoOptional | xoNillable},
    {"Telefone2", "string", xoOptional | xoNillable},
    {"UF", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kLocalidade2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"IBGE", "int", xoOptional},
    {"Pais", "Pais2", xoOptional | xoNillable},
    {"Regiao", "Regiao2", xoOptional | xoNillable},
    {"SiglaUF", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kPais2Members[] = {
    {"CodigoPais", "int", xoOptional},
    {"NomePais", "string", xoOptional | xoNillable},
    {"SiglaPais", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kRegiao2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoLocalidadePolo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"IBGELocalidadePolo", "int", xoOptional},
};
constexpr MemberDescriptor kEnderecoDadosComplementares2Members[] = {
    {"Bairro", "string", xoOptional | xoNillable},
    {"Complemento", "string", xoOptional | xoNillable},
    {"Endereco", "string", xoOptional | xoNillable},
    {"NumeroLote", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kGrupoPessoa2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", xoOptional | xoNillable, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", xoOptional | xoNillable, "TipoOperacao"},
};
constexpr MemberDescriptor kModeloVeicular2Members[] = {
    {"CodigoAgrupamentoCarga", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoInterno", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", xoOptional | xoNillable,
     "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "decimal", xoOptional},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", xoOptional},
};
constexpr MemberDescriptor kDivisaoCapacidadeModeloVeicular2Members[] = {
    {"Capacidade", "decimal", xoOptional},
    {"Codigo", "int", xoOptional},
    {"Coluna", "int", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Piso", "int", xoOptional | xoNillable},
    {"UnidadeDeMedida", "UnidadeDeMedida2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kUnidadeDeMedida2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"UnidadeMedida", "UnidadeMedida2", xoOptional},
};
constexpr std::string_view kUnidadeMedida2Values[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};
constexpr std::string_view kTipoModeloVeicularCargaValues[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};
constexpr MemberDescriptor kTipoOperacao2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"BloquearEmissaoDeEntidadeSemCadastro", "boolean", xoOptional},
    {"BloquearEmissaoDosDestinatario", "boolean", xoOptional},
    {"CNPJsDaOperacao", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ModalPropostaMultimodal", "ModalPropostaMultimodal", xoOptional},
    {"TipoCobrancaMultimodal", "TipoCobrancaMultimodal", xoOptional},
    {"TipoPropostaMultimodal", "TipoPropostaMultimodal", xoOptional},
    {"TipoServicoMultimodal", "TipoServicoMultimodal", xoOptional},
};
constexpr std::string_view kModalPropostaMultimodalValues[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};
constexpr std::string_view kTipoCobrancaMultimodalValues[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario",
};
constexpr std::string_view kTipoPropostaMultimodalValues[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",          "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};
constexpr std::string_view kTipoServicoMultimodalValues[] = {
    "Nenhum",
    "Normal",
    "Subcontratacao",
    "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio",
    "Redespacho",
};
constexpr std::string_view kIndicadorIEValues[] = {
    "ContribuinteICMS",
    "ContribuinteIsento",
    "NaoContribuinte",
};
constexpr MemberDescriptor kMesoRegiao2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kParametroRateioFormulaValues[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume",
};
constexpr std::string_view kRegimeTributarioValues[] = {
    "NaoInformado",
    "SimplesNacional",
    "LucroReal",
    "LucroPresumido",
};
constexpr std::string_view kTipoEmissaoCTeDocumentosValues[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};
constexpr std::string_view kTipoFavorecidoCIOTValues[] = {
    "Transportador",
    "Motorista",
};
constexpr std::string_view kTipoPagamentoCIOTValues[] = {
    "SemPgto",
    "Cartao",
    "Deposito",
    "Transferencia",
};
constexpr std::string_view kTipoPessoaValues[] = {
    "Fisica",
    "Juridica",
};
constexpr std::string_view kTipoDocumentoRetornoValues[] = {
    "Nenhum",
    "PDF",
    "XML",
    "Todos",
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTeAverbacaopIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfCTeAverbacaopIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTeAverbacao", xoOptional | xoNillable, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kCTeAverbacao2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroControle", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"XMLAverbacaoDefinitiva", "string", xoOptional | xoNillable},
    {"XMLAverbacaoProvisoria", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTepIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfCTepIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTe", xoOptional | xoNillable, "CTe"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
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
constexpr MemberDescriptor kCentroResultado2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
};
constexpr MemberDescriptor kContainer2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoIntegracao", "int", xoOptional},
    {"DencidadeProduto", "decimal", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"InativarCadastro", "boolean", xoOptional},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"PesoLiquido", "decimal", xoOptional},
    {"Tara", "int", xoOptional},
    {"TipoContainer", "TipoContainer2", xoOptional | xoNillable},
    {"TipoPropriedade", "TipoPropriedadeContainer", xoOptional},
    {"Volume", "decimal", xoOptional},
};
constexpr MemberDescriptor kTipoContainer2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"FFE", "string", xoOptional | xoNillable},
    {"InativarCadastro", "boolean", xoOptional},
    {"MetrosCubicos", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"PesoMaximo", "decimal", xoOptional},
    {"TEU", "string", xoOptional | xoNillable},
    {"Tara", "decimal", xoOptional},
    {"Valor", "decimal", xoOptional},
};
constexpr std::string_view kTipoPropriedadeContainerValues[] = {
    "Nenhum",
    "Proprio",
    "Soc",
};
constexpr MemberDescriptor kContaContabil2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kDocumentosCTe2Members[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"NumeroCanhoto", "string", xoOptional | xoNillable},
    {"NumeroControleCliente", "string", xoOptional | xoNillable},
    {"NumeroReferenciaEDI", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
    {"XML", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kCTeAnterior2Members[] = {
    {"CNPJCPF", "string", xoOptional | xoNillable},
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"DataHoraEmissao", "string", xoOptional | xoNillable},
    {"IERG", "string", xoOptional | xoNillable},
    {"Notas", "ArrayOfCTeAnteriorNota", xoOptional | xoNillable, "CTeAnteriorNota"},
    {"Numero", "int", xoOptional},
    {"PesoTotal", "decimal", xoOptional},
    {"Serie", "string", xoOptional | xoNillable},
    {"TipoDocumento", "string", xoOptional | xoNillable},
    {"ValorMercadoria", "decimal", xoOptional},
    {"ValorTotal", "decimal", xoOptional},
};
constexpr MemberDescriptor kCTeAnteriorNota2Members[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"ReferenciaEDI", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kMotorista2Members[] = {
    {"Ativo", "boolean", xoOptional | xoNillable},
    {"CPF", "string", xoOptional | xoNillable},
    {"CategoriaCNH", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"DadosBancarios", "DadosBancarios2", xoOptional | xoNillable},
    {"DataAdmissao", "string", xoOptional | xoNillable},
    {"DataEmissaoRG", "string", xoOptional | xoNillable},
    {"DataHabilitacao", "string", xoOptional | xoNillable},
    {"DataNascimento", "string", xoOptional | xoNillable},
    {"DataSuspensaoFim", "string", xoOptional | xoNillable},
    {"DataSuspensaoInicio", "string", xoOptional | xoNillable},
    {"DataValidadeGR", "string", xoOptional | xoNillable},
    {"DataVencimentoHabilitacao", "string", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},
    {"Endereco", "Endereco2", xoOptional | xoNillable},
    {"Escolaridade", "Escolaridade", xoOptional | xoNillable},
    {"EstadoCivil", "EstadoCivil", xoOptional | xoNillable},
    {"EstadoRG", "string", xoOptional | xoNillable},
    {"ListaContatos", "ArrayOfMotoristaContato", xoOptional | xoNillable, "MotoristaContato"},
    {"ListaDadosBancarios", "ArrayOfDadosBancarios", xoOptional | xoNillable, "DadosBancarios"},
    {"MotivoBloqueio", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
    {"NumeroCartao", "string", xoOptional | xoNillable},
    {"NumeroHabilitacao", "string", xoOptional | xoNillable},
    {"NumeroPISPASEP", "string", xoOptional | xoNillable},
    {"OrgaoEmissorRG", "OrgaoEmissorRG", xoOptional | xoNillable},
    {"RG", "string", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"tipoMotorista", "TipoMotorista", xoOptional},
};
constexpr std::string_view kEscolaridadeValues[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior",
    "PosGraduacao",       "Mestrado",          "Doutorado",
};
constexpr std::string_view kEstadoCivilValues[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};
constexpr MemberDescriptor kMotoristaContato2Members[] = {
    {"CPF", "string", xoOptional | xoNillable},      {"DataNascimento", "string", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},    {"Nome", "string", xoOptional | xoNillable},
    {"Telefone", "string", xoOptional | xoNillable}, {"TipoParentesco", "TipoParentesco", xoOptional},
};
constexpr std::string_view kTipoParentescoValues[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};
constexpr std::string_view kOrgaoEmissorRGValues[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",    "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP",
};
constexpr MemberDescriptor kEmpresa2Members[] = {
    {"Atividade", "int", xoOptional},
    {"Ativo", "boolean", xoOptional | xoNillable},
    {"CNPJ", "string", xoOptional | xoNillable},
    {"Certificado", "Certificado2", xoOptional | xoNillable},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"DadosBancarios", "DadosBancarios2", xoOptional | xoNillable},
    {"Emails", "string", xoOptional | xoNillable},
    {"EmissaoDocumentosForaDoSistema", "boolean", xoOptional},
    {"Endereco", "Endereco2", xoOptional | xoNillable},
    {"IE", "string", xoOptional | xoNillable},
    {"InscricaoMunicipal", "string", xoOptional | xoNillable},
    {"InscricaoST", "string", xoOptional | xoNillable},
    {"LiberacaoParaPagamentoAutomatico", "boolean", xoOptional},
    {"NomeFantasia", "string", xoOptional | xoNillable},
    {"RNTRC", "string", xoOptional | xoNillable},
    {"RazaoSocial", "string", xoOptional | xoNillable},
    {"RegimeTributario", "RegimeTributario", xoOptional},
    {"SimplesNacional", "boolean", xoOptional},
};
constexpr MemberDescriptor kCertificado2Members[] = {
    {"CertificadoAtivo", "boolean", xoOptional},
    {"DataFim", "dateTime", xoOptional},
    {"DataInicio", "dateTime", xoOptional},
};
constexpr std::string_view kTipoMotoristaValues[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};
constexpr MemberDescriptor kObservacao2Members[] = {
    {"Descricao", "string", xoOptional | xoNillable},
    {"Identificador", "string", xoOptional | xoNillable},
};
constexpr std::string_view kSituacaoCTeSefazValues[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
    "Rejeitada",
    "Pendente",
    "Enviada",
    "Inutilizada",
    "EmDigitacao",
    "EmCancelamento",
    "EmInutilizacao",
    "Anulado",
    "AguardandoAssinatura",
    "AguardandoAssinaturaCancelamento",
    "AguardandoAssinaturaInutilizacao",
    "AguardandoEmissaoEmail",
    "AguardandoNFSe",
    "ContingenciaFSDA",
    "AnuladoGerencialmente",
};
constexpr std::string_view kStatusMDFeValues[] = {
    "Todos",
    "EmDigitacao",
    "Pendente",
    "Enviado",
    "Autorizado",
    "EmEncerramento",
    "Encerrado",
    "EmCancelamento",
    "Cancelado",
    "Rejeicao",
    "EmitidoContingencia",
    "AguardandoCompraValePedagio",
    "EventoInclusaoMotoristaEnviado",
};
constexpr std::string_view kTipoCTEValues[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};
constexpr std::string_view kTipoModalValues[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};
constexpr std::string_view kTipoServicoValues[] = {
    "Normal",
    "SubContratacao",
    "Redespacho",
    "RedIntermediario",
    "ServVinculadoMultimodal",
    "TransporteDePessoas",
    "TransporteDeValores",
    "ExcessoDeBagagem",
};
constexpr std::string_view kTipoTomadorValues[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};
constexpr MemberDescriptor kFreteValor2Members[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", xoOptional | xoNillable, "ComponenteAdicional"},
    {"FreteFilialEmissora", "decimal", xoOptional},
    {"FreteProprio", "decimal", xoOptional},
    {"ICMS", "ICMS2", xoOptional | xoNillable},
    {"ISS", "ISS2", xoOptional | xoNillable},
    {"ValorAReceberSemImpostoIncluso", "decimal", xoOptional},
    {"ValorPrestacaoServico", "decimal", xoOptional},
    {"ValorTotalAReceber", "decimal", xoOptional},
};
constexpr MemberDescriptor kComponenteAdicional2Members[] = {
    {"Componente", "Componente2", xoOptional | xoNillable},
    {"DescontarValorTotalAReceber", "boolean", xoOptional},
    {"IncluirBaseCalculoICMS", "boolean", xoOptional},
    {"ValorComponente", "decimal", xoOptional},
};
constexpr MemberDescriptor kComponente2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoComponenteFrete", "TipoComponenteFrete", xoOptional},
};
constexpr std::string_view kTipoComponenteFreteValues[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",     "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE",
};
constexpr MemberDescriptor kICMS2Members[] = {
    {"Aliquota", "decimal", xoOptional},
    {"CST", "string", xoOptional | xoNillable},
    {"ExibirNaDacte", "boolean", xoOptional},
    {"IncluirICMSBC", "boolean", xoOptional},
    {"ObservacaoCTe", "string", xoOptional | xoNillable},
    {"PercentualInclusaoBC", "decimal", xoOptional},
    {"PercentualReducaoBC", "decimal", xoOptional},
    {"SimplesNacional", "boolean", xoOptional},
    {"ValorBaseCalculoICMS", "decimal", xoOptional},
    {"ValorCreditoPresumido", "decimal", xoOptional},
    {"ValorICMS", "decimal", xoOptional},
    {"ValorTotalTributos", "decimal", xoOptional},
};
constexpr MemberDescriptor kISS2Members[] = {
    {"Aliquota", "decimal", xoOptional},           {"IncluirISSBaseCalculo", "boolean", xoOptional},
    {"PercentualRetencao", "decimal", xoOptional}, {"ValorBaseCalculoISS", "decimal", xoOptional},
    {"ValorISS", "decimal", xoOptional},           {"ValorRetencaoISS", "decimal", xoOptional},
};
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
constexpr MemberDescriptor kAnexo2Members[] = {
    {"Arquivo", "string", xoOptional | xoNillable},
    {"Extensao", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kCentroResultado3Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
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
constexpr MemberDescriptor kModelo2Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CodigoFIPE", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Marca", "Marca2", xoOptional | xoNillable},
    {"NumeroEixos", "int", xoOptional},
    {"PossuiArla32", "boolean", xoOptional},
};
constexpr MemberDescriptor kMarca2Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoVeiculo", "TipoVeiculo", xoOptional},
};
constexpr std::string_view kTipoVeiculoValues[] = {
    "Tracao",
    "Reboque",
};
constexpr MemberDescriptor kProprietario2Members[] = {
    {"CIOT", "string", xoOptional | xoNillable},
    {"FornecedorValePedagio", "Pessoa2", xoOptional | xoNillable},
    {"NumeroCompraValePedagio", "string", xoOptional | xoNillable},
    {"ResponsavelValePedagio", "Pessoa2", xoOptional | xoNillable},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", xoOptional},
    {"TransportadorTerceiro", "Empresa2", xoOptional | xoNillable},
    {"ValorValePedagio", "decimal", xoOptional},
};
constexpr std::string_view kTipoProprietarioVeiculoValues[] = {
    "TACAgregado",
    "TACIndependente",
    "Outros",
};
constexpr MemberDescriptor kSegmentoVeiculo2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kTecnologiaRastreador2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoInterno", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kTipoCarroceriaValues[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos",
};
constexpr MemberDescriptor kTipoComunicacaoRastreador2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kTipoPropriedadeVeiculoValues[] = {
    "Proprio",
    "Terceiros",
};
constexpr std::string_view kTipoRodadoValues[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};
constexpr std::string_view kModoCompraValePedagioTargetValues[] = {
    "CartaoTarget",
    "PedagioTagViaFacil",
    "PedagioTagVeloe",
    "PedagioTagMoveMais",
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTeComplementarpIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfCTeComplementarpIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTeComplementar", xoOptional | xoNillable, "CTeComplementar"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kCTeComplementar2Members[] = {
    {"CTe", "CTe2", xoOptional | xoNillable},
    {"Ocorrencia", "Ocorrencia2", xoOptional | xoNillable},
    {"ProtocoloCTeComplementado", "int", xoOptional},
};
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
constexpr MemberDescriptor kPedido2Members[] = {
    {"NumeroEmbarcador", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
};
constexpr MemberDescriptor kRetornoOfboolean2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "boolean", xoOptional},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kCamposCCe2Members[] = {
    {"CampoCCe", "ArrayOfCampoCCe", xoOptional | xoNillable, "CampoCCe"},
};
constexpr MemberDescriptor kCampoCCe2Members[] = {
    {"Descricao", "string", xoOptional | xoNillable}, {"GrupoCampo", "string", xoOptional | xoNillable},
    {"IndicadorRepeticao", "boolean", xoOptional},    {"NomeCampo", "string", xoOptional | xoNillable},
    {"NumeroItemAlterado", "int", xoOptional},        {"QuantidadeCaracteres", "int", xoOptional},
    {"QuantidadeDecimais", "int", xoOptional},        {"QuantidadeInteiros", "int", xoOptional},
    {"TipoCampo", "TipoCampoCCe", xoOptional},        {"ValorAlterado", "string", xoOptional | xoNillable},
};
constexpr std::string_view kTipoCampoCCeValues[] = {
    "Texto", "Inteiro", "Decimal", "Selecao", "Data",
};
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
constexpr std::string_view kStatusCCeValues[] = {
    "EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao",
};
constexpr MemberDescriptor kRetornoOfCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CTe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfint51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfint2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfint2Members[] = {
    {"Itens", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfTitulopIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfTitulopIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfTitulo", xoOptional | xoNillable, "Titulo"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kTitulo2Members[] = {
    {"CTe", "CTe2", xoOptional | xoNillable},
    {"DataPagamento", "string", xoOptional | xoNillable},
    {"DataVencimento", "string", xoOptional | xoNillable},
    {"StatusPagamento", "StatusTitulo", xoOptional},
    {"ValorTitulo", "decimal", xoOptional},
};
constexpr std::string_view kStatusTituloValues[] = {
    "Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado",
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCTeFaturapIzbOyUQ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfCTeFaturapIzbOyUQ2Members[] = {
    {"Itens", "ArrayOfCTeFatura", xoOptional | xoNillable, "CTeFatura"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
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
constexpr std::string_view kSituacaoFaturaValues[] = {
    "EmAntamento",    "Fechado",           "Cancelado",           "Liquidado",          "EmFechamento",
    "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada",
};
constexpr MemberDescriptor kViagem2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoIntegracao", "int", xoOptional},
    {"DataDeadLine", "string", xoOptional | xoNillable},
    {"DataPrevisaoChegadaNavio", "string", xoOptional | xoNillable},
    {"DataPrevisaoSaidaNavio", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Direcao", "DirecaoViagemMultimodal", xoOptional},
    {"ETAConfirmado", "boolean", xoOptional},
    {"ETSConfirmado", "boolean", xoOptional},
    {"InativarCadastro", "boolean", xoOptional},
    {"Navio", "Navio2", xoOptional | xoNillable},
    {"NumeroViagem", "int", xoOptional},
    {"PortoAtracacao", "Porto2", xoOptional | xoNillable},
    {"Schedules", "ArrayOfSchedule", xoOptional | xoNillable, "Schedule"},
    {"TerminalAtracacao", "TerminalPorto2", xoOptional | xoNillable},
};
constexpr std::string_view kDirecaoViagemMultimodalValues[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};
constexpr MemberDescriptor kNavio2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoEmbarcacao", "string", xoOptional | xoNillable},
    {"CodigoIMO", "string", xoOptional | xoNillable},
    {"CodigoIRIN", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"InativarCadastro", "boolean", xoOptional},
    {"TipoEmbarcacao", "TipoEmbarcacao", xoOptional},
};
constexpr std::string_view kTipoEmbarcacaoValues[] = {
    "Nenhum",
    "Alvarenga",
    "Barcaca",
    "BarcacaPropulsada",
    "Cargueiro",
    "CatamaraMisto",
    "CatamaraPassageiros",
    "ChataCargueira",
    "ChataGraneleira",
    "ChataMista",
    "ChataTanque",
    "Empurrador",
    "Estimulacao",
    "FerryBoat",
    "Flotel",
    "Flutuante",
    "CabreaGuindaste",
    "LanchaMista",
    "LanchaPassageiros",
    "LanchaPratico",
    "ManuseioDeEspias",
    "Pesquisa",
    "Rebocador",
    "Suprimento",
    "Transbordador",
    "CargaPesada",
    "Frigorifico",
    "Glp",
    "Graneleiro",
    "MineroPetroleiro",
    "MultiProposito",
    "NavioCisterna",
    "Passageiros",
    "Petroleiro",
    "PortaConteiner",
    "TanqueQuimico",
    "RoRo",
    "Draga",
    "Outros",
    "Balsa",
    "Dsv",
    "Swath",
    "Rov",
    "Ahts",
    "Ut4000",
    "Ut750",
    "Rsv",
    "TanqueGlp",
    "PatrolVessel",
    "TanqueGnl",
    "LançamentoDeLinhas",
    "BarcoAMotor",
    "BalsaMotorizada",
    "Mpsv",
    "Pesqueiro",
    "Psv",
};
constexpr MemberDescriptor kPorto2Members[] = {
    {"AtivarDespachanteComoConsignatario", "boolean", xoOptional},
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoIATA", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "int", xoOptional},
    {"CodigoMercante", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", "int", xoOptional | xoNillable},
    {"Empresa", "Empresa2", xoOptional | xoNillable},
    {"InativarCadastro", "boolean", xoOptional},
    {"Localidade", "Endereco2", xoOptional | xoNillable},
    {"QuantidadeHorasFaturamentoAutomatico", "int", xoOptional},
};
constexpr MemberDescriptor kSchedule2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"DataDeadLine", "string", xoOptional | xoNillable},
    {"DataPrevisaoChegadaNavio", "string", xoOptional | xoNillable},
    {"DataPrevisaoSaidaNavio", "string", xoOptional | xoNillable},
    {"ETAConfirmado", "boolean", xoOptional},
    {"ETSConfirmado", "boolean", xoOptional},
    {"InativarCadastro", "boolean", xoOptional},
    {"PortoAtracacao", "Porto2", xoOptional | xoNillable},
    {"TerminalAtracacao", "TerminalPorto2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kTerminalPorto2Members[] = {
    {"Atualizar", "boolean", xoOptional},
    {"Codigo", "int", xoOptional},
    {"CodigoDocumento", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "int", xoOptional},
    {"CodigoMercante", "string", xoOptional | xoNillable},
    {"CodigoObservacaoContribuinte", "string", xoOptional | xoNillable},
    {"CodigoTerminal", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"InativarCadastro", "boolean", xoOptional},
    {"Porto", "Porto2", xoOptional | xoNillable},
    {"QuantidadeDiasEnvioDocumentacao", "int", xoOptional},
    {"Terminal", "Pessoa2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kRetornoOfFaturasCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "FaturasCTe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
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
constexpr MemberDescriptor kFaturas2Members[] = {
    {"DataEmissaoFatura", "dateTime", xoOptional | xoNillable},
    {"DataEmissaoFaturaFormatado", "string", xoOptional | xoNillable},
    {"NumeroFaturaAgrupado", "int", xoOptional},
    {"PDFFatura", "string", xoOptional | xoNillable},
    {"SituacaoFatura", "SituacaoFatura", xoOptional | xoNillable},
    {"ValorAgrupado", "decimal", xoOptional},
};
constexpr MemberDescriptor kRetornoOfDocumentosCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "DocumentosCTe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfArrayOfSituacaoCTepIzbOyUQ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfSituacaoCTe", xoOptional | xoNillable, "SituacaoCTe"},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kSituacaoCTe2Members[] = {
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"ProtocoloCTe", "int", xoOptional},
    {"SituacaoDocumento", "SituacaoDocumento", xoOptional},
};
constexpr std::string_view kSituacaoDocumentoValues[] = {
    "NaoLocalizado",
    "Aprovado",
    "Rejeitado",
    "Inconsistente",
};
constexpr MemberDescriptor kRetornoOfstring2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "string", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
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
constexpr MemberDescriptor kCTeAnulacao2Members[] = {
    {"ChaveCTeAnulado", "string", xoOptional | xoNillable},
    {"DataAnulacao", "dateTime", xoOptional},
};
constexpr MemberDescriptor kCTeComplementar3Members[] = {
    {"ChaveCTeComplementado", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kCTeSubstituicao2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"ChaveCTeSubstituido", "string", xoOptional | xoNillable},
    {"ContribuinteICMS", "OpcaoSimNao", xoOptional},
    {"DataEmissao", "dateTime", xoOptional},
    {"Emitente", "double", xoOptional},
    {"ModeloDocumentoFiscal", "int", xoOptional},
    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
    {"Subserie", "string", xoOptional | xoNillable},
    {"Tipo", "TipoDocumentoAnulacao", xoOptional},
    {"Valor", "decimal", xoOptional},
};
constexpr std::string_view kOpcaoSimNaoValues[] = {
    "Nao",
    "Sim",
    "Todos",
};
constexpr std::string_view kTipoDocumentoAnulacaoValues[] = {
    "NFe",
    "CTe",
    "CTouNF",
};
constexpr MemberDescriptor kModalAquaviarioContainer2Members[] = {
    {"Container", "int", xoOptional},
    {"Documentos", "ArrayOfModalAquaviarioContainerDocumento", xoOptional | xoNillable,
     "ModalAquaviarioContainerDocumento"},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
    {"NumeroContainer", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalAquaviarioContainerDocumento2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},    {"TipoDocumento", "TipoDocumentoCTe", xoOptional},
    {"UnidadeMedidaRateada", "decimal", xoOptional},
};
constexpr std::string_view kTipoDocumentoCTeValues[] = {
    "NFe",
    "NF",
    "Outros",
};
constexpr MemberDescriptor kDocumentoAnterior2Members[] = {
    {"ChaveAcesso", "string", xoOptional | xoNillable},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kDocumentoAnteriorPapel2Members[] = {
    {"DataEmissao", "dateTime", xoOptional},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
    {"TipoDocumentoTransportaAnteriorPapel", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kDuplicata2Members[] = {
    {"DataDuplicata", "dateTime", xoOptional},
    {"Parcela", "int", xoOptional},
    {"ValorDuplicata", "decimal", xoOptional},
};
constexpr MemberDescriptor kInformacaoCarga2Members[] = {
    {"CaracteristicaServico", "string", xoOptional | xoNillable},
    {"CaracteristicaTransporte", "string", xoOptional | xoNillable},
    {"Container", "string", xoOptional | xoNillable},
    {"DataEntregaContainer", "dateTime", xoOptional},
    {"NumeroLacreContainer", "string", xoOptional | xoNillable},
    {"OutrasCaracteristicas", "string", xoOptional | xoNillable},
    {"ProdutoPredominante", "string", xoOptional | xoNillable},
    {"ValorCargaAverbacao", "decimal", xoOptional},
    {"ValorTotalCarga", "decimal", xoOptional},
};
constexpr MemberDescriptor kInformacaoModal2Members[] = {
    {"CodigoDocumentacaoPortoDestino", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoPortoOrigem", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoPortoPassagemCinco", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoPortoPassagemDois", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoPortoPassagemQuatro", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoPortoPassagemTres", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoPortoPassagemUm", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoTerminalDestino", "string", xoOptional | xoNillable},
    {"CodigoDocumentacaoTerminalOrigem", "string", xoOptional | xoNillable},
    {"DescricaoCarrier", "string", xoOptional | xoNillable},
    {"DescricaoViagem", "string", xoOptional | xoNillable},
    {"NumeroBooking", "string", xoOptional | xoNillable},
    {"NumeroControle", "string", xoOptional | xoNillable},
    {"OcorreuSinistroAvaria", "boolean", xoOptional},
    {"PortoDestino", "int", xoOptional},
    {"PortoOrigem", "int", xoOptional},
    {"PortoPassagemCinco", "int", xoOptional},
    {"PortoPassagemDois", "int", xoOptional},
    {"PortoPassagemQuatro", "int", xoOptional},
    {"PortoPassagemTres", "int", xoOptional},
    {"PortoPassagemUm", "int", xoOptional},
    {"TerminalDestino", "int", xoOptional},
    {"TerminalOrigem", "int", xoOptional},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", xoOptional},
    {"Viagem", "int", xoOptional},
};
constexpr std::string_view kTipoPropostaFeederValues[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};
constexpr MemberDescriptor kModalAereo2Members[] = {
    {"ClasseTarifa", "string", xoOptional | xoNillable},
    {"CodigoTarifa", "string", xoOptional | xoNillable},
    {"DataPrevistaEntrega", "dateTime", xoOptional},
    {"Dimensao", "string", xoOptional | xoNillable},
    {"Manuseios", "ArrayOfModalAereoManuseio", xoOptional | xoNillable, "ModalAereoManuseio"},
    {"NumeroMinuta", "long", xoOptional | xoNillable},
    {"NumeroOperacionalConhecimentoAereo", "long", xoOptional | xoNillable},
    {"ValorTarifa", "decimal", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalAereoManuseio2Members[] = {
    {"InformacaoManuseio", "InformacaoManuseio", xoOptional},
};
constexpr std::string_view kInformacaoManuseioValues[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99",
};
constexpr MemberDescriptor kModalAquaviario2Members[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", xoOptional | xoNillable, "ModalAquaviarioBalsa"},
    {"Direcao", "string", xoOptional | xoNillable},
    {"Navio", "int", xoOptional},
    {"NumeroViagem", "string", xoOptional | xoNillable},
    {"ValorAdicionalAfrmm", "decimal", xoOptional | xoNillable},
    {"ValorPrestacaoAfrmm", "decimal", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalAquaviarioBalsa2Members[] = {
    {"Balsa", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalDutoviario2Members[] = {
    {"DataFimPrestacaoServico", "dateTime", xoOptional | xoNillable},
    {"DataInicioPrestacaoServico", "dateTime", xoOptional | xoNillable},
    {"ValorTarifa", "decimal", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalFerroviario2Members[] = {
    {"ChaveCTeFerroviaOrigem", "string", xoOptional | xoNillable},
    {"FerroviaEmitente", "FerroviaResponsavel", xoOptional | xoNillable},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", xoOptional | xoNillable, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "string", xoOptional | xoNillable},
    {"ResponsavelFaturamento", "FerroviaResponsavel", xoOptional | xoNillable},
    {"TipoTrafego", "TipoTrafego", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
};
constexpr std::string_view kFerroviaResponsavelValues[] = {
    "FerroviaOrigem",
    "FerroviaDestino",
};
constexpr MemberDescriptor kModalFerroviarioFerrovia2Members[] = {
    {"Ferrovia", "double", xoOptional},
};
constexpr std::string_view kTipoTrafegoValues[] = {
    "Proprio",
    "Mutuo",
    "Rodoferroviario",
    "Rodoviario",
};
constexpr MemberDescriptor kModalMultimodal2Members[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", xoOptional | xoNillable, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", xoOptional | xoNillable},
    {"NumeroCOTM", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalMultimodalContainer2Members[] = {
    {"Container", "int", xoOptional},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", xoOptional | xoNillable,
     "ModalMultimodalContainerDocumento"},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kModalMultimodalContainerDocumento2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},    {"TipoDocumento", "TipoDocumentoCTe", xoOptional},
    {"UnidadeMedidaRateada", "decimal", xoOptional},
};
constexpr MemberDescriptor kModalRodoviario2Members[] = {
    {"CIOT", "string", xoOptional | xoNillable},
    {"DataEntrega", "string", xoOptional | xoNillable},
    {"Lotacao", "boolean", xoOptional},
    {"Motoristas", "ArrayOfMotorista2", xoOptional | xoNillable, "Motorista"},
    {"RNTRC", "string", xoOptional | xoNillable},
    {"Veiculos", "ArrayOfVeiculo", xoOptional | xoNillable, "Veiculo"},
};
constexpr MemberDescriptor kMotorista3Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CPF", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"Excluir", "boolean", xoOptional},
    {"Nome", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kNFe2Members[] = {
    {"CFOP", "string", xoOptional | xoNillable},
    {"Chave", "string", xoOptional | xoNillable},
    {"DataEmissao", "dateTime", xoOptional},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroControleCliente", "string", xoOptional | xoNillable},
    {"NumeroPedido", "string", xoOptional | xoNillable},
    {"NumeroReferenciaEDI", "string", xoOptional | xoNillable},
    {"NumeroRomaneio", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"Peso", "decimal", xoOptional},
    {"PesoCubado", "decimal", xoOptional},
    {"Protocolo", "string", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
    {"Volumes", "decimal", xoOptional},
};
constexpr MemberDescriptor kNotaFiscal2Members[] = {
    {"BaseCalculoICMS", "decimal", xoOptional},
    {"BaseCalculoICMSST", "decimal", xoOptional},
    {"CFOP", "string", xoOptional | xoNillable},
    {"DataEmissao", "dateTime", xoOptional},
    {"ModeloNotaFiscal", "ModeloNotaFiscal", xoOptional},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"NumeroControleCliente", "string", xoOptional | xoNillable},
    {"NumeroReferenciaEDI", "string", xoOptional | xoNillable},
    {"PIN", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"Peso", "decimal", xoOptional},
    {"Serie", "string", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
    {"ValorICMS", "decimal", xoOptional},
    {"ValorICMSST", "decimal", xoOptional},
    {"ValorProdutos", "decimal", xoOptional},
};
constexpr std::string_view kModeloNotaFiscalValues[] = {
    "NFModelo01Avulsa",
    "Produtor",
};
constexpr MemberDescriptor kObservacao3Members[] = {
    {"Campo", "string", xoOptional | xoNillable},
    {"Texto", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kOutroDocumento2Members[] = {
    {"CFOP", "string", xoOptional | xoNillable},
    {"DataEmissao", "dateTime", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"NumeroControleCliente", "string", xoOptional | xoNillable},
    {"NumeroReferenciaEDI", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"Peso", "decimal", xoOptional},
    {"Tipo", "TipoOutroDocumento", xoOptional},
    {"Valor", "decimal", xoOptional},
};
constexpr std::string_view kTipoOutroDocumentoValues[] = {
    "Declaracao",
    "Dutoviario",
    "Outros",
};
constexpr MemberDescriptor kProdutoPerigoso2Members[] = {
    {"ClasseRisco", "string", xoOptional | xoNillable},
    {"Grupo", "string", xoOptional | xoNillable},
    {"NomeApropriado", "string", xoOptional | xoNillable},
    {"NumeroONU", "int", xoOptional},
    {"PontoFulgor", "string", xoOptional | xoNillable},
    {"Quantidade", "string", xoOptional | xoNillable},
    {"QuantidadeTotal", "decimal", xoOptional | xoNillable},
    {"UnidadeDeMedida", "UnidadeDeMedidaCTeAereo", xoOptional | xoNillable},
    {"Volumes", "string", xoOptional | xoNillable},
};
constexpr std::string_view kUnidadeDeMedidaCTeAereoValues[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};
constexpr MemberDescriptor kQuantidadeCarga2Members[] = {
    {"Medida", "string", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"Unidade", "UnidadeMedida2", xoOptional},
    {"UnidadeMedida", "UnidadeMedida3", xoOptional | xoNillable},
};
constexpr MemberDescriptor kUnidadeMedida3Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kSeguro2Members[] = {
    {"Apolice", "string", xoOptional | xoNillable},        {"Averbacao", "string", xoOptional | xoNillable},
    {"CNPJSeguradora", "string", xoOptional | xoNillable}, {"ResponsavelSeguro", "TipoSeguro", xoOptional},
    {"Seguradora", "string", xoOptional | xoNillable},     {"Valor", "decimal", xoOptional},
};
constexpr std::string_view kTipoSeguroValues[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};
constexpr std::string_view kTipoAmbienteValues[] = {
    "Nenhum",
    "Producao",
    "Homologacao",
};
constexpr std::string_view kTipoImpressaoValues[] = {
    "Retrato",
    "Paisagem",
};
constexpr std::string_view kTipoPagamentoValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};
constexpr MemberDescriptor kTokenCte2Members[] = {
    {"Token", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kRetornoIntegracaoPagamento2Members[] = {
    {"MensagemRetorno", "string", xoOptional | xoNillable},
    {"ProcessadoSucesso", "boolean", xoOptional},
    {"ProtolocoIntegracao", "int", xoOptional},
};
constexpr MemberDescriptor kRetornoOfCTe_S2VakUsz2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CTe3", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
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
constexpr std::string_view kResponsavelSeguroValues[] = {
    "Transportador",
    "Embarcador",
};
constexpr MemberDescriptor kSeguradora2Members[] = {
    {"ClienteSeguradora", "Pessoa2", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kSeguradoraAverbacaoValues[] = {
    "NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig",
};
constexpr std::string_view kFormaAverbacaoCTEValues[] = {
    "Definitiva",
    "Provisoria",
};
constexpr std::string_view kIntegradoraAverbacaoValues[] = {
    "NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig",
};
constexpr std::string_view kSituacaoAverbacaoFechamentoValues[] = {
    "Todas",
    "EmAberto",
    "EmFechamento",
    "Finalizada",
};
constexpr std::string_view kStatusAverbacaoCTeValues[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
};
constexpr std::string_view kTipoAverbacaoCTeValues[] = {
    "Autorizacao",
    "Cancelamento",
};
constexpr MemberDescriptor kRetornoOfArrayOfDadosAverbacao_S2VakUsz2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfDadosAverbacao", xoOptional | xoNillable, "DadosAverbacao"},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kDadosDoMercante2Members[] = {
    {"ChaveCte", "string", xoOptional | xoNillable},
    {"NumeroCe", "string", xoOptional | xoNillable},
    {"NumeroManifesto", "string", xoOptional | xoNillable},
    {"NumeroManifestoTransbordo", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kDadosCTes2Members[] = {
    {"ListaCte", "ArrayOfCTe2", xoOptional | xoNillable, "CTe"},
    {"ProtocoloDaCarga", "int", xoOptional},
};
constexpr MemberDescriptor kRequestAnulacaoGerencial2Members[] = {
    {"ChaveCte", "string", xoOptional | xoNillable},
    {"Motivo", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
};

constexpr TypeDescriptor kTypes[] = {
    ClassType("Protocolos2", kNsWebServiceCarga, kProtocolos2Members, "Protocolos"),
    ElementForm("Protocolos", kNsWebServiceCarga, "Protocolos2", kProtocolos2Members),
    ClassType("Pessoa2", kNsEmbarcadorPessoas, kPessoa2Members, "Pessoa"),
    ElementForm("Pessoa", kNsEmbarcadorPessoas, "Pessoa2", kPessoa2Members),
    ClassType("DadosBancarios2", kNsEmbarcadorPessoas, kDadosBancarios2Members, "DadosBancarios"),
    ElementForm("DadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2", kDadosBancarios2Members),
    ClassType("Banco2", kNsEmbarcadorPessoas, kBanco2Members, "Banco"),
    ElementForm("Banco", kNsEmbarcadorPessoas, "Banco2", kBanco2Members),
    Enumeration("TipoContaBanco", kNsEmbarcadorEnumeradores, kTipoContaBancoValues),
    ClassType("Endereco2", kNsEmbarcadorLocalidade, kEndereco2Members, "Endereco"),
    ElementForm("Endereco", kNsEmbarcadorLocalidade, "Endereco2", kEndereco2Members),
    ClassType("Localidade2", kNsObjetosDeValor, kLocalidade2Members, "Localidade"),
    ElementForm("Localidade", kNsObjetosDeValor, "Localidade2", kLocalidade2Members),
    ClassType("Pais2", kNsEmbarcadorLocalidade, kPais2Members, "Pais"),
    ElementForm("Pais", kNsEmbarcadorLocalidade, "Pais2", kPais2Members),
    ClassType("Regiao2", kNsEmbarcadorLocalidade, kRegiao2Members, "Regiao"),
    ElementForm("Regiao", kNsEmbarcadorLocalidade, "Regiao2", kRegiao2Members),
    ClassType("EnderecoDadosComplementares2", kNsEmbarcadorLocalidade, kEnderecoDadosComplementares2Members,
              "EnderecoDadosComplementares"),
    ElementForm("EnderecoDadosComplementares", kNsEmbarcadorLocalidade, "EnderecoDadosComplementares2",
                kEnderecoDadosComplementares2Members),
    ClassType("GrupoPessoa2", kNsEmbarcadorPessoas, kGrupoPessoa2Members, "GrupoPessoa"),
    ElementForm("GrupoPessoa", kNsEmbarcadorPessoas, "GrupoPessoa2", kGrupoPessoa2Members),
    ArrayType("ArrayOfModeloVeicular", kNsEmbarcadorCarga, "ModeloVeicular2"),
    ClassType("ModeloVeicular2", kNsEmbarcadorCarga, kModeloVeicular2Members, "ModeloVeicular"),
    ElementForm("ModeloVeicular", kNsEmbarcadorCarga, "ModeloVeicular2", kModeloVeicular2Members),
    ArrayType("ArrayOfDivisaoCapacidadeModeloVeicular", kNsEmbarcadorCarga,
              "DivisaoCapacidadeModeloVeicular2"),
    ClassType("DivisaoCapacidadeModeloVeicular2", kNsEmbarcadorCarga,
              kDivisaoCapacidadeModeloVeicular2Members, "DivisaoCapacidadeModeloVeicular"),
    ElementForm("DivisaoCapacidadeModeloVeicular", kNsEmbarcadorCarga, "DivisaoCapacidadeModeloVeicular2",
                kDivisaoCapacidadeModeloVeicular2Members),
    ClassType("UnidadeDeMedida2", kNsEmbarcadorCarga, kUnidadeDeMedida2Members, "UnidadeDeMedida"),
    ElementForm("UnidadeDeMedida", kNsEmbarcadorCarga, "UnidadeDeMedida2", kUnidadeDeMedida2Members),
    Enumeration("UnidadeMedida2", kNsDominioEnumeradores, kUnidadeMedida2Values, "UnidadeMedida"),
    Enumeration("TipoModeloVeicularCarga", kNsEmbarcadorEnumeradores, kTipoModeloVeicularCargaValues),
    ArrayType("ArrayOfTipoOperacao", kNsEmbarcadorCarga, "TipoOperacao2"),
    ClassType("TipoOperacao2", kNsEmbarcadorCarga, kTipoOperacao2Members, "TipoOperacao"),
    ElementForm("TipoOperacao", kNsEmbarcadorCarga, "TipoOperacao2", kTipoOperacao2Members),
    ArrayType("ArrayOfstring", kNsArrays, "string"),
    Enumeration("ModalPropostaMultimodal", kNsEmbarcadorEnumeradores, kModalPropostaMultimodalValues),
    Enumeration("TipoCobrancaMultimodal", kNsEmbarcadorEnumeradores, kTipoCobrancaMultimodalValues),
    Enumeration("TipoPropostaMultimodal", kNsEmbarcadorEnumeradores, kTipoPropostaMultimodalValues),
    Enumeration("TipoServicoMultimodal", kNsEmbarcadorEnumeradores, kTipoServicoMultimodalValues),
    Enumeration("IndicadorIE", kNsEmbarcadorEnumeradores, kIndicadorIEValues),
    ClassType("MesoRegiao2", kNsWebService, kMesoRegiao2Members, "MesoRegiao"),
    ElementForm("MesoRegiao", kNsWebService, "MesoRegiao2", kMesoRegiao2Members),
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
    ClassType("CentroResultado2", kNsEmbarcadorConfiguracaoContabil, kCentroResultado2Members,
              "CentroResultado"),
    ElementForm("CentroResultado", kNsEmbarcadorConfiguracaoContabil, "CentroResultado2",
                kCentroResultado2Members),
    ArrayType("ArrayOfContainer", kNsEmbarcadorCarga, "Container2"),
    ClassType("Container2", kNsEmbarcadorCarga, kContainer2Members, "Container"),
    ElementForm("Container", kNsEmbarcadorCarga, "Container2", kContainer2Members),
    ClassType("TipoContainer2", kNsEmbarcadorCarga, kTipoContainer2Members, "TipoContainer"),
    ElementForm("TipoContainer", kNsEmbarcadorCarga, "TipoContainer2", kTipoContainer2Members),
    Enumeration("TipoPropriedadeContainer", kNsEmbarcadorEnumeradores, kTipoPropriedadeContainerValues),
    ArrayType("ArrayOfContaContabil", kNsEmbarcadorConfiguracaoContabil, "ContaContabil2"),
    ClassType("ContaContabil2", kNsEmbarcadorConfiguracaoContabil, kContaContabil2Members, "ContaContabil"),
    ElementForm("ContaContabil", kNsEmbarcadorConfiguracaoContabil, "ContaContabil2", kContaContabil2Members),
    ArrayType("ArrayOfDocumentosCTe", kNsWebServiceCTe, "DocumentosCTe2"),
    ClassType("DocumentosCTe2", kNsWebServiceCTe, kDocumentosCTe2Members, "DocumentosCTe"),
    ElementForm("DocumentosCTe", kNsWebServiceCTe, "DocumentosCTe2", kDocumentosCTe2Members),
    ArrayType("ArrayOfCTeAnterior", kNsWebServiceCTe, "CTeAnterior2"),
    ClassType("CTeAnterior2", kNsWebServiceCTe, kCTeAnterior2Members, "CTeAnterior"),
    ElementForm("CTeAnterior", kNsWebServiceCTe, "CTeAnterior2", kCTeAnterior2Members),
    ArrayType("ArrayOfCTeAnteriorNota", kNsWebServiceCTe, "CTeAnteriorNota2"),
    ClassType("CTeAnteriorNota2", kNsWebServiceCTe, kCTeAnteriorNota2Members, "CTeAnteriorNota"),
    ElementForm("CTeAnteriorNota", kNsWebServiceCTe, "CTeAnteriorNota2", kCTeAnteriorNota2Members),
    ArrayType("ArrayOfMotorista", kNsEmbarcadorCarga, "Motorista2"),
    ClassType("Motorista2", kNsEmbarcadorCarga, kMotorista2Members, "Motorista"),
    ElementForm("Motorista", kNsEmbarcadorCarga, "Motorista2", kMotorista2Members),
    Enumeration("Escolaridade", kNsEmbarcadorEnumeradores, kEscolaridadeValues),
    Enumeration("EstadoCivil", kNsEmbarcadorEnumeradores, kEstadoCivilValues),
    ArrayType("ArrayOfMotoristaContato", kNsEmbarcadorCarga, "MotoristaContato2"),
    ClassType("MotoristaContato2", kNsEmbarcadorCarga, kMotoristaContato2Members, "MotoristaContato"),
    ElementForm("MotoristaContato", kNsEmbarcadorCarga, "MotoristaContato2", kMotoristaContato2Members),
    Enumeration("TipoParentesco", kNsEmbarcadorEnumeradores, kTipoParentescoValues),
    ArrayType("ArrayOfDadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2"),
    Enumeration("OrgaoEmissorRG", kNsEnumerador, kOrgaoEmissorRGValues),
    ClassType("Empresa2", kNsEmbarcadorPessoas, kEmpresa2Members, "Empresa"),
    ElementForm("Empresa", kNsEmbarcadorPessoas, "Empresa2", kEmpresa2Members),
    ClassType("Certificado2", kNsEmbarcadorPessoas, kCertificado2Members, "Certificado"),
    ElementForm("Certificado", kNsEmbarcadorPessoas, "Certificado2", kCertificado2Members),
    Enumeration("TipoMotorista", kNsEmbarcadorEnumeradores, kTipoMotoristaValues),
    ArrayType("ArrayOfObservacao", kNsCTe, "Observacao2"),
    ClassType("Observacao2", kNsCTe, kObservacao2Members, "Observacao"),
    ElementForm("Observacao", kNsCTe, "Observacao2", kObservacao2Members),
    ArrayType("ArrayOfint", kNsArrays, "int"),
    Enumeration("SituacaoCTeSefaz", kNsEmbarcadorEnumeradores, kSituacaoCTeSefazValues),
    Enumeration("StatusMDFe", kNsDominioEnumeradores, kStatusMDFeValues),
    Enumeration("TipoCTE", kNsDominioEnumeradores, kTipoCTEValues),
    Enumeration("TipoModal", kNsEmbarcadorEnumeradores, kTipoModalValues),
    Enumeration("TipoServico", kNsDominioEnumeradores, kTipoServicoValues),
    Enumeration("TipoTomador", kNsDominioEnumeradores, kTipoTomadorValues),
    ClassType("FreteValor2", kNsEmbarcadorFrete, kFreteValor2Members, "FreteValor"),
    ElementForm("FreteValor", kNsEmbarcadorFrete, "FreteValor2", kFreteValor2Members),
    ArrayType("ArrayOfComponenteAdicional", kNsEmbarcadorFrete, "ComponenteAdicional2"),
    ClassType("ComponenteAdicional2", kNsEmbarcadorFrete, kComponenteAdicional2Members,
              "ComponenteAdicional"),
    ElementForm("ComponenteAdicional", kNsEmbarcadorFrete, "ComponenteAdicional2",
                kComponenteAdicional2Members),
    ClassType("Componente2", kNsEmbarcadorFrete, kComponente2Members, "Componente"),
    ElementForm("Componente", kNsEmbarcadorFrete, "Componente2", kComponente2Members),
    Enumeration("TipoComponenteFrete", kNsEmbarcadorEnumeradores, kTipoComponenteFreteValues),
    ClassType("ICMS2", kNsEmbarcadorICMS, kICMS2Members, "ICMS"),
    ElementForm("ICMS", kNsEmbarcadorICMS, "ICMS2", kICMS2Members),
    ClassType("ISS2", kNsEmbarcadorISS, kISS2Members, "ISS"),
    ElementForm("ISS", kNsEmbarcadorISS, "ISS2", kISS2Members),
    ClassType("Veiculo2", kNsEmbarcadorFrota, kVeiculo2Members, "Veiculo"),
    ElementForm("Veiculo", kNsEmbarcadorFrota, "Veiculo2", kVeiculo2Members),
    ArrayType("ArrayOfAnexo", kNsEmbarcadorCarga, "Anexo2"),
    ClassType("Anexo2", kNsEmbarcadorCarga, kAnexo2Members, "Anexo"),
    ElementForm("Anexo", kNsEmbarcadorCarga, "Anexo2", kAnexo2Members),
    ClassType("CentroResultado3", kNsEmbarcadorFinanceiro, kCentroResultado3Members, "CentroResultado"),
    TypeDescriptor{.name = "CentroResultado4",
                   .extName = "CentroResultado",
                   .ns = kNsEmbarcadorFinanceiro,
                   .base = "CentroResultado3",
                   .members = kCentroResultado3Members},
    ArrayType("ArrayOfEquipamento", kNsEmbarcadorFrota, "Equipamento2"),
    ClassType("Equipamento2", kNsEmbarcadorFrota, kEquipamento2Members, "Equipamento"),
    ElementForm("Equipamento", kNsEmbarcadorFrota, "Equipamento2", kEquipamento2Members),
    ClassType("Modelo2", kNsEmbarcadorFrota, kModelo2Members, "Modelo"),
    ElementForm("Modelo", kNsEmbarcadorFrota, "Modelo2", kModelo2Members),
    ClassType("Marca2", kNsEmbarcadorFrota, kMarca2Members, "Marca"),
    ElementForm("Marca", kNsEmbarcadorFrota, "Marca2", kMarca2Members),
    Enumeration("TipoVeiculo", kNsEmbarcadorEnumeradores, kTipoVeiculoValues),
    ClassType("Proprietario2", kNsEmbarcadorFrota, kProprietario2Members, "Proprietario"),
    ElementForm("Proprietario", kNsEmbarcadorFrota, "Proprietario2", kProprietario2Members),
    Enumeration("TipoProprietarioVeiculo", kNsDominioEnumeradores, kTipoProprietarioVeiculoValues),
    ArrayType("ArrayOfVeiculo", kNsEmbarcadorFrota, "Veiculo2"),
    ClassType("SegmentoVeiculo2", kNsEmbarcadorFrota, kSegmentoVeiculo2Members, "SegmentoVeiculo"),
    ElementForm("SegmentoVeiculo", kNsEmbarcadorFrota, "SegmentoVeiculo2", kSegmentoVeiculo2Members),
    ClassType("TecnologiaRastreador2", kNsEmbarcadorFrota, kTecnologiaRastreador2Members,
              "TecnologiaRastreador"),
    ElementForm("TecnologiaRastreador", kNsEmbarcadorFrota, "TecnologiaRastreador2",
                kTecnologiaRastreador2Members),
    Enumeration("TipoCarroceria", kNsEmbarcadorEnumeradores, kTipoCarroceriaValues),
    ClassType("TipoComunicacaoRastreador2", kNsEmbarcadorFrota, kTipoComunicacaoRastreador2Members,
              "TipoComunicacaoRastreador"),
    ElementForm("TipoComunicacaoRastreador", kNsEmbarcadorFrota, "TipoComunicacaoRastreador2",
                kTipoComunicacaoRastreador2Members),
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
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfboolean2Members, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfboolean2Members),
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
    ClassType("RetornoOfPaginacaoOfint51p1vPsU2", kNsSgtWebService, kRetornoOfPaginacaoOfint51p1vPsU2Members,
              "RetornoOfPaginacaoOfint51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfint51p1vPsU", kNsSgtWebService, "RetornoOfPaginacaoOfint51p1vPsU2",
                kRetornoOfPaginacaoOfint51p1vPsU2Members),
    ClassType("PaginacaoOfint2", kNsSgtWebService, kPaginacaoOfint2Members, "PaginacaoOfint"),
    ElementForm("PaginacaoOfint", kNsSgtWebService, "PaginacaoOfint2", kPaginacaoOfint2Members),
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
    ClassType("Viagem2", kNsEmbarcadorCarga, kViagem2Members, "Viagem"),
    ElementForm("Viagem", kNsEmbarcadorCarga, "Viagem2", kViagem2Members),
    Enumeration("DirecaoViagemMultimodal", kNsEmbarcadorEnumeradores, kDirecaoViagemMultimodalValues),
    ClassType("Navio2", kNsEmbarcadorCarga, kNavio2Members, "Navio"),
    ElementForm("Navio", kNsEmbarcadorCarga, "Navio2", kNavio2Members),
    Enumeration("TipoEmbarcacao", kNsEmbarcadorEnumeradores, kTipoEmbarcacaoValues),
    ClassType("Porto2", kNsEmbarcadorCarga, kPorto2Members, "Porto"),
    ElementForm("Porto", kNsEmbarcadorCarga, "Porto2", kPorto2Members),
    ArrayType("ArrayOfSchedule", kNsEmbarcadorCarga, "Schedule2"),
    ClassType("Schedule2", kNsEmbarcadorCarga, kSchedule2Members, "Schedule"),
    ElementForm("Schedule", kNsEmbarcadorCarga, "Schedule2", kSchedule2Members),
    ClassType("TerminalPorto2", kNsEmbarcadorCarga, kTerminalPorto2Members, "TerminalPorto"),
    ElementForm("TerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2", kTerminalPorto2Members),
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
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstring2Members, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstring2Members),
    ArrayType("ArrayOfCTe2", kNsEmbarcadorCTe, "CTe3", "ArrayOfCTe"),
    ClassType("CTe3", kNsEmbarcadorCTe, kCTe3Members, "CTe"),
    TypeDescriptor{
        .name = "CTe4", .extName = "CTe", .ns = kNsEmbarcadorCTe, .base = "CTe3", .members = kCTe3Members},
    ClassType("CTeAnulacao2", kNsEmbarcadorCTe, kCTeAnulacao2Members, "CTeAnulacao"),
    ElementForm("CTeAnulacao", kNsEmbarcadorCTe, "CTeAnulacao2", kCTeAnulacao2Members),
    ClassType("CTeComplementar3", kNsEmbarcadorCTe, kCTeComplementar3Members, "CTeComplementar"),
    TypeDescriptor{.name = "CTeComplementar4",
                   .extName = "CTeComplementar",
                   .ns = kNsEmbarcadorCTe,
                   .base = "CTeComplementar3",
                   .members = kCTeComplementar3Members},
    ClassType("CTeSubstituicao2", kNsEmbarcadorCTe, kCTeSubstituicao2Members, "CTeSubstituicao"),
    ElementForm("CTeSubstituicao", kNsEmbarcadorCTe, "CTeSubstituicao2", kCTeSubstituicao2Members),
    Enumeration("OpcaoSimNao", kNsDominioEnumeradores, kOpcaoSimNaoValues),
    Enumeration("TipoDocumentoAnulacao", kNsDominioEnumeradores, kTipoDocumentoAnulacaoValues),
    ArrayType("ArrayOfModalAquaviarioContainer", kNsEmbarcadorCTe, "ModalAquaviarioContainer2"),
    ClassType("ModalAquaviarioContainer2", kNsEmbarcadorCTe, kModalAquaviarioContainer2Members,
              "ModalAquaviarioContainer"),
    ElementForm("ModalAquaviarioContainer", kNsEmbarcadorCTe, "ModalAquaviarioContainer2",
                kModalAquaviarioContainer2Members),
    ArrayType("ArrayOfModalAquaviarioContainerDocumento", kNsEmbarcadorCTe,
              "ModalAquaviarioContainerDocumento2"),
    ClassType("ModalAquaviarioContainerDocumento2", kNsEmbarcadorCTe,
              kModalAquaviarioContainerDocumento2Members, "ModalAquaviarioContainerDocumento"),
    ElementForm("ModalAquaviarioContainerDocumento", kNsEmbarcadorCTe, "ModalAquaviarioContainerDocumento2",
                kModalAquaviarioContainerDocumento2Members),
    Enumeration("TipoDocumentoCTe", kNsDominioEnumeradores, kTipoDocumentoCTeValues),
    ArrayType("ArrayOfDocumentoAnterior", kNsEmbarcadorCTe, "DocumentoAnterior2"),
    ClassType("DocumentoAnterior2", kNsEmbarcadorCTe, kDocumentoAnterior2Members, "DocumentoAnterior"),
    ElementForm("DocumentoAnterior", kNsEmbarcadorCTe, "DocumentoAnterior2", kDocumentoAnterior2Members),
    ArrayType("ArrayOfDocumentoAnteriorPapel", kNsEmbarcadorCTe, "DocumentoAnteriorPapel2"),
    ClassType("DocumentoAnteriorPapel2", kNsEmbarcadorCTe, kDocumentoAnteriorPapel2Members,
              "DocumentoAnteriorPapel"),
    ElementForm("DocumentoAnteriorPapel", kNsEmbarcadorCTe, "DocumentoAnteriorPapel2",
                kDocumentoAnteriorPapel2Members),
    ClassType("Duplicata2", kNsEmbarcadorCTe, kDuplicata2Members, "Duplicata"),
    ElementForm("Duplicata", kNsEmbarcadorCTe, "Duplicata2", kDuplicata2Members),
    ClassType("InformacaoCarga2", kNsEmbarcadorCTe, kInformacaoCarga2Members, "InformacaoCarga"),
    ElementForm("InformacaoCarga", kNsEmbarcadorCTe, "InformacaoCarga2", kInformacaoCarga2Members),
    ClassType("InformacaoModal2", kNsEmbarcadorCTe, kInformacaoModal2Members, "InformacaoModal"),
    ElementForm("InformacaoModal", kNsEmbarcadorCTe, "InformacaoModal2", kInformacaoModal2Members),
    Enumeration("TipoPropostaFeeder", kNsDominioEnumeradores, kTipoPropostaFeederValues),
    ClassType("ModalAereo2", kNsEmbarcadorCTe, kModalAereo2Members, "ModalAereo"),
    ElementForm("ModalAereo", kNsEmbarcadorCTe, "ModalAereo2", kModalAereo2Members),
    ArrayType("ArrayOfModalAereoManuseio", kNsEmbarcadorCTe, "ModalAereoManuseio2"),
    ClassType("ModalAereoManuseio2", kNsEmbarcadorCTe, kModalAereoManuseio2Members, "ModalAereoManuseio"),
    ElementForm("ModalAereoManuseio", kNsEmbarcadorCTe, "ModalAereoManuseio2", kModalAereoManuseio2Members),
    Enumeration("InformacaoManuseio", kNsEmbarcadorEnumeradores, kInformacaoManuseioValues),
    ClassType("ModalAquaviario2", kNsEmbarcadorCTe, kModalAquaviario2Members, "ModalAquaviario"),
    ElementForm("ModalAquaviario", kNsEmbarcadorCTe, "ModalAquaviario2", kModalAquaviario2Members),
    ArrayType("ArrayOfModalAquaviarioBalsa", kNsEmbarcadorCTe, "ModalAquaviarioBalsa2"),
    ClassType("ModalAquaviarioBalsa2", kNsEmbarcadorCTe, kModalAquaviarioBalsa2Members,
              "ModalAquaviarioBalsa"),
    ElementForm("ModalAquaviarioBalsa", kNsEmbarcadorCTe, "ModalAquaviarioBalsa2",
                kModalAquaviarioBalsa2Members),
    ClassType("ModalDutoviario2", kNsEmbarcadorCTe, kModalDutoviario2Members, "ModalDutoviario"),
    ElementForm("ModalDutoviario", kNsEmbarcadorCTe, "ModalDutoviario2", kModalDutoviario2Members),
    ClassType("ModalFerroviario2", kNsEmbarcadorCTe, kModalFerroviario2Members, "ModalFerroviario"),
    ElementForm("ModalFerroviario", kNsEmbarcadorCTe, "ModalFerroviario2", kModalFerroviario2Members),
    Enumeration("FerroviaResponsavel", kNsEmbarcadorEnumeradores, kFerroviaResponsavelValues),
    ArrayType("ArrayOfModalFerroviarioFerrovia", kNsEmbarcadorCTe, "ModalFerroviarioFerrovia2"),
    ClassType("ModalFerroviarioFerrovia2", kNsEmbarcadorCTe, kModalFerroviarioFerrovia2Members,
              "ModalFerroviarioFerrovia"),
    ElementForm("ModalFerroviarioFerrovia", kNsEmbarcadorCTe, "ModalFerroviarioFerrovia2",
                kModalFerroviarioFerrovia2Members),
    Enumeration("TipoTrafego", kNsEmbarcadorEnumeradores, kTipoTrafegoValues),
    ClassType("ModalMultimodal2", kNsEmbarcadorCTe, kModalMultimodal2Members, "ModalMultimodal"),
    ElementForm("ModalMultimodal", kNsEmbarcadorCTe, "ModalMultimodal2", kModalMultimodal2Members),
    ArrayType("ArrayOfModalMultimodalContainer", kNsEmbarcadorCTe, "ModalMultimodalContainer2"),
    ClassType("ModalMultimodalContainer2", kNsEmbarcadorCTe, kModalMultimodalContainer2Members,
              "ModalMultimodalContainer"),
    ElementForm("ModalMultimodalContainer", kNsEmbarcadorCTe, "ModalMultimodalContainer2",
                kModalMultimodalContainer2Members),
    ArrayType("ArrayOfModalMultimodalContainerDocumento", kNsEmbarcadorCTe,
              "ModalMultimodalContainerDocumento2"),
    ClassType("ModalMultimodalContainerDocumento2", kNsEmbarcadorCTe,
              kModalMultimodalContainerDocumento2Members, "ModalMultimodalContainerDocumento"),
    ElementForm("ModalMultimodalContainerDocumento", kNsEmbarcadorCTe, "ModalMultimodalContainerDocumento2",
                kModalMultimodalContainerDocumento2Members),
    ClassType("ModalRodoviario2", kNsEmbarcadorCTe, kModalRodoviario2Members, "ModalRodoviario"),
    ElementForm("ModalRodoviario", kNsEmbarcadorCTe, "ModalRodoviario2", kModalRodoviario2Members),
    ArrayType("ArrayOfMotorista2", kNsObjetosDeValor, "Motorista3", "ArrayOfMotorista"),
    ClassType("Motorista3", kNsObjetosDeValor, kMotorista3Members, "Motorista"),
    TypeDescriptor{.name = "Motorista4",
                   .extName = "Motorista",
                   .ns = kNsObjetosDeValor,
                   .base = "Motorista3",
                   .members = kMotorista3Members},
    ArrayType("ArrayOfNFe", kNsEmbarcadorCTe, "NFe2"),
    ClassType("NFe2", kNsEmbarcadorCTe, kNFe2Members, "NFe"),
    ElementForm("NFe", kNsEmbarcadorCTe, "NFe2", kNFe2Members),
    ArrayType("ArrayOfNotaFiscal", kNsEmbarcadorCTe, "NotaFiscal2"),
    ClassType("NotaFiscal2", kNsEmbarcadorCTe, kNotaFiscal2Members, "NotaFiscal"),
    ElementForm("NotaFiscal", kNsEmbarcadorCTe, "NotaFiscal2", kNotaFiscal2Members),
    Enumeration("ModeloNotaFiscal", kNsEmbarcadorEnumeradores, kModeloNotaFiscalValues),
    ArrayType("ArrayOfObservacao2", kNsEmbarcadorCTe, "Observacao3", "ArrayOfObservacao"),
    ClassType("Observacao3", kNsEmbarcadorCTe, kObservacao3Members, "Observacao"),
    TypeDescriptor{.name = "Observacao4",
                   .extName = "Observacao",
                   .ns = kNsEmbarcadorCTe,
                   .base = "Observacao3",
                   .members = kObservacao3Members},
    ArrayType("ArrayOfOutroDocumento", kNsEmbarcadorCTe, "OutroDocumento2"),
    ClassType("OutroDocumento2", kNsEmbarcadorCTe, kOutroDocumento2Members, "OutroDocumento"),
    ElementForm("OutroDocumento", kNsEmbarcadorCTe, "OutroDocumento2", kOutroDocumento2Members),
    Enumeration("TipoOutroDocumento", kNsEmbarcadorEnumeradores, kTipoOutroDocumentoValues),
    ArrayType("ArrayOfProdutoPerigoso", kNsEmbarcadorCTe, "ProdutoPerigoso2"),
    ClassType("ProdutoPerigoso2", kNsEmbarcadorCTe, kProdutoPerigoso2Members, "ProdutoPerigoso"),
    ElementForm("ProdutoPerigoso", kNsEmbarcadorCTe, "ProdutoPerigoso2", kProdutoPerigoso2Members),
    Enumeration("UnidadeDeMedidaCTeAereo", kNsEmbarcadorEnumeradores, kUnidadeDeMedidaCTeAereoValues),
    ArrayType("ArrayOfQuantidadeCarga", kNsEmbarcadorCTe, "QuantidadeCarga2"),
    ClassType("QuantidadeCarga2", kNsEmbarcadorCTe, kQuantidadeCarga2Members, "QuantidadeCarga"),
    ElementForm("QuantidadeCarga", kNsEmbarcadorCTe, "QuantidadeCarga2", kQuantidadeCarga2Members),
    ClassType("UnidadeMedida3", kNsEmbarcadorCTe, kUnidadeMedida3Members, "UnidadeMedida"),
    ElementForm("UnidadeMedida", kNsEmbarcadorCTe, "UnidadeMedida3", kUnidadeMedida3Members),
    ArrayType("ArrayOfSeguro", kNsEmbarcadorCTe, "Seguro2"),
    ClassType("Seguro2", kNsEmbarcadorCTe, kSeguro2Members, "Seguro"),
    ElementForm("Seguro", kNsEmbarcadorCTe, "Seguro2", kSeguro2Members),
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
constexpr ParamInfoDescriptor kBuscarAverbacaoCTesParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarAverbacaoCTesResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesTkParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"token", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesTkParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"token", {}, {}, xoNillable},
    {"BuscarCTesTkResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesPorCargaParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesPorCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesPorOcorrenciaParams[] = {
    {"protocoloIntegracaoOcorrencia", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesPorOcorrenciaParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesPorOcorrenciaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesPorBoletoParams[] = {
    {"nossoNumeroBoleto", "string"},
    {"numeroBanco", "string"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesPorBoletoParamInfos[] = {
    {"nossoNumeroBoleto", {}, {}, xoNillable},
    {"numeroBanco", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTesPorBoletoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesPorPeriodoParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},       {"codigoTipoOperacao", "string"},
    {"situacao", "string"},
};
constexpr ParamInfoDescriptor kBuscarCTesPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"situacao", {}, {}, xoNillable},
    {"BuscarCTesPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesPorPeriodoTkParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},       {"codigoTipoOperacao", "string"},
    {"situacao", "string"},    {"token", "string"},
};
constexpr ParamInfoDescriptor kBuscarCTesPorPeriodoTkParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"situacao", {}, {}, xoNillable},
    {"token", {}, {}, xoNillable},
    {"BuscarCTesPorPeriodoTkResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesComplementaresAguardandoIntegracaoParams[] = {
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"codificarUTF8", "string"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesComplementaresAguardandoIntegracaoParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"codificarUTF8", {}, {}, xoNillable},
    {"BuscarCTesComplementaresAguardandoIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarIntegracaoCTeComplementarParams[] = {
    {"protocoloCTe", "int"},
};
constexpr ParamInfoDescriptor kConfirmarIntegracaoCTeComplementarParamInfos[] = {
    {"ConfirmarIntegracaoCTeComplementarResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kGerarCCeParams[] = {
    {"camposCCe", "CamposCCe2"},
    {"protocoloCTe", "int"},
};
constexpr ParamInfoDescriptor kGerarCCeParamInfos[] = {
    {"camposCCe", kNsWebServiceCTe, {}, xoNillable},
    {"GerarCCeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarCCeParams[] = {
    {"cce", "CCe2"},
};
constexpr ParamInfoDescriptor kEnviarCCeParamInfos[] = {
    {"cce", kNsWebServiceCTe, {}, xoNillable},
    {"EnviarCCeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarRecebimentoCancelamentoCTeComplementarParams[] = {
    {"protocoloCTe", "int"},
};
constexpr ParamInfoDescriptor kConfirmarRecebimentoCancelamentoCTeComplementarParamInfos[] = {
    {"ConfirmarRecebimentoCancelamentoCTeComplementarResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTePorProtocoloParams[] = {
    {"protocoloCTe", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
};
constexpr ParamInfoDescriptor kBuscarCTePorProtocoloParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarCTePorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarPrevisaoPagamentoCTeParams[] = {
    {"protocoloCTe", "int"},
    {"dataPrevisaoPagamento", "string"},
    {"observacao", "string"},
};
constexpr ParamInfoDescriptor kInformarPrevisaoPagamentoCTeParamInfos[] = {
    {"dataPrevisaoPagamento", {}, {}, xoNillable},
    {"observacao", {}, {}, xoNillable},
    {"InformarPrevisaoPagamentoCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarPagamentoCTeParams[] = {
    {"protocoloCTe", "int"},
    {"dataPagamento", "string"},
    {"observacao", "string"},
};
constexpr ParamInfoDescriptor kConfirmarPagamentoCTeParamInfos[] = {
    {"dataPagamento", {}, {}, xoNillable},
    {"observacao", {}, {}, xoNillable},
    {"ConfirmarPagamentoCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParamInfos[] = {
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarTitulosPorPeriodoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"dataInicial", "string"},
    {"dataFinal", "string"},
};
constexpr ParamInfoDescriptor kBuscarTitulosPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"BuscarTitulosPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTeCanceladoPorProtocoloParams[] = {
    {"protocoloCTe", "int"},
    {"statusCTe", "string"},
};
constexpr ParamInfoDescriptor kBuscarCTeCanceladoPorProtocoloParamInfos[] = {
    {"statusCTe", {}, {}, xoNillable},
    {"BuscarCTeCanceladoPorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarConsultaCTeCanceladoParams[] = {
    {"protocoloCTe", "int"},
};
constexpr ParamInfoDescriptor kConfirmarConsultaCTeCanceladoParamInfos[] = {
    {"ConfirmarConsultaCTeCanceladoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarOutrosDocsPorPeriodoParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarOutrosDocsPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarOutrosDocsPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarFaturaCTesParams[] = {
    {"protocolo", "Protocolos2"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarFaturaCTesParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarFaturaCTesResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kQuitarTituloCTeParams[] = {
    {"codigoTitulo", "int"},       {"dataPagamento", "string"},  {"observacao", "string"},
    {"valorAcrescimo", "decimal"}, {"valorDesconto", "decimal"},
};
constexpr ParamInfoDescriptor kQuitarTituloCTeParamInfos[] = {
    {"dataPagamento", {}, {}, xoNillable},
    {"observacao", {}, {}, xoNillable},
    {"QuitarTituloCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarFaturasCTePorProtocoloParams[] = {
    {"protocoloCTe", "int"},
};
constexpr ParamInfoDescriptor kBuscarFaturasCTePorProtocoloParamInfos[] = {
    {"BuscarFaturasCTePorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarNotaFiscalParams[] = {
    {"chaveNFe", "string"},
};
constexpr ParamInfoDescriptor kBuscarNotaFiscalParamInfos[] = {
    {"chaveNFe", {}, {}, xoNillable},
    {"BuscarNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTesFaturadosPendenteDeIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCTesFaturadosPendenteDeIntegracaoParamInfos[] = {
    {"BuscarCTesFaturadosPendenteDeIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarIntegracaoCTeFaturadoParams[] = {
    {"protocoloCTe", "int"},
};
constexpr ParamInfoDescriptor kConfirmarIntegracaoCTeFaturadoParamInfos[] = {
    {"ConfirmarIntegracaoCTeFaturadoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kVerificarSituacaoCTeParams[] = {
    {"chavesCTe", "ArrayOfstring"},
};
constexpr ParamInfoDescriptor kVerificarSituacaoCTeParamInfos[] = {
    {"chavesCTe", kNsArrays, "string", xoNillable},
    {"VerificarSituacaoCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarArquivoXMLCTeParams[] = {
    {"arquivo", "StreamBody"},
};
constexpr ParamInfoDescriptor kEnviarArquivoXMLCTeParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarArquivoXMLCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kAnularCTeParams[] = {
    {"protocoloCTe", "int"},   {"dataEventoDesacordo", "string"},   {"valorCTeSustituicao", "decimal"},
    {"cnpjTomador", "string"}, {"observacaoCTeAnulacao", "string"}, {"observacaoCTeSustituicao", "string"},
};
constexpr ParamInfoDescriptor kAnularCTeParamInfos[] = {
    {"dataEventoDesacordo", {}, {}, xoNillable},           {"cnpjTomador", {}, {}, xoNillable},
    {"observacaoCTeAnulacao", {}, {}, xoNillable},         {"observacaoCTeSustituicao", {}, {}, xoNillable},
    {"AnularCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarDadosCTesAnterioresParams[] = {
    {"protocolo", "Protocolos2"},
    {"Ctes", "ArrayOfCTe2"},
};
constexpr ParamInfoDescriptor kIntegrarDadosCTesAnterioresParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"Ctes", kNsEmbarcadorCTe, "CTe", xoNillable},
    {"IntegrarDadosCTesAnterioresResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarCTesAnterioresParams[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLCtes", "ArrayOfTokenCte"},
};
constexpr ParamInfoDescriptor kIntegrarCTesAnterioresParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"TokensXMLCtes", kNsEmbarcadorCTe, "TokenCte", xoNillable},
    {"IntegrarCTesAnterioresResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kReemitirCTesRejeitadosParams[] = {
    {"protocoloCarga", "int"},
};
constexpr ParamInfoDescriptor kReemitirCTesRejeitadosParamInfos[] = {
    {"ReemitirCTesRejeitadosResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kRetornarIntegracaoPagamentoParams[] = {
    {"retornoIntegracaoPagamento", "RetornoIntegracaoPagamento2"},
};
constexpr ParamInfoDescriptor kRetornarIntegracaoPagamentoParamInfos[] = {
    {"retornoIntegracaoPagamento", kNsEmbarcadorEscrituracao, {}, xoNillable},
    {"RetornarIntegracaoPagamentoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCTePorChaveParams[] = {
    {"chaveCTe", "string"},
};
constexpr ParamInfoDescriptor kBuscarCTePorChaveParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"BuscarCTePorChaveResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarCTeAnteriorParams[] = {
    {"cte", "CTe3"},
    {"numeroCarga", "string"},
    {"numeroBooking", "string"},
    {"numeroOS", "string"},
};
constexpr ParamInfoDescriptor kEnviarCTeAnteriorParamInfos[] = {
    {"cte", kNsEmbarcadorCTe, {}, xoNillable},
    {"numeroCarga", {}, {}, xoNillable},
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOS", {}, {}, xoNillable},
    {"EnviarCTeAnteriorResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarDadosAverbacaoParams[] = {
    {"dadosAverbacao", "DadosAverbacao2"},
    {"numeroCarga", "string"},
    {"numeroBooking", "string"},
    {"numeroOS", "string"},
};
constexpr ParamInfoDescriptor kEnviarDadosAverbacaoParamInfos[] = {
    {"dadosAverbacao", kNsEmbarcadorCTe, {}, xoNillable},
    {"numeroCarga", {}, {}, xoNillable},
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOS", {}, {}, xoNillable},
    {"EnviarDadosAverbacaoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarDadosAverbacaoParams[] = {
    {"chaveCTe", "string"},
};
constexpr ParamInfoDescriptor kBuscarDadosAverbacaoParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"BuscarDadosAverbacaoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSalvarDadosDoMercanteParams[] = {
    {"dadosDoMercante", "DadosDoMercante2"},
};
constexpr ParamInfoDescriptor kSalvarDadosDoMercanteParamInfos[] = {
    {"dadosDoMercante", kNsWebServiceCTe, {}, xoNillable},
    {"SalvarDadosDoMercanteResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarDadosCTeAnterioresParams[] = {
    {"dadosCtes", "DadosCTes2"},
};
constexpr ParamInfoDescriptor kIntegrarDadosCTeAnterioresParamInfos[] = {
    {"dadosCtes", kNsWebServiceCTe, {}, xoNillable},
    {"IntegrarDadosCTeAnterioresResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kRealizarAnulacaoGerencialParams[] = {
    {"requestAnulacao", "RequestAnulacaoGerencial2"},
};
constexpr ParamInfoDescriptor kRealizarAnulacaoGerencialParamInfos[] = {
    {"requestAnulacao", kNsWebServiceCTe, {}, xoNillable},
    {"RealizarAnulacaoGerencialResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarCTeParams[] = {
    {"cte", "CTe3"},
    {"protocoloCarga", "int"},
};
constexpr ParamInfoDescriptor kEnviarCTeParamInfos[] = {
    {"cte", kNsEmbarcadorCTe, {}, xoNillable},
    {"EnviarCTeResult", kNsSgtWebService, {}, xoNillable},
};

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

constexpr InterfaceDescriptor kInterfaces[] = {
    {"ICTe", kNsServicos, "utf-8", Ns(NamespaceSetting::NamespacePadraoServicos, "ICTe/%operationName%"),
     InvokeStyle::Document, kOperations},
};

constexpr ContractDescriptor kContract{"WSCTe", kInterfaces, kTypes};

} // namespace

void InitializeWSCTe() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

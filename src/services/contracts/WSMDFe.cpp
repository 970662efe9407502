// Client contract of the transport-management platform's IMDFe service: electronic cargo manifests.
// Registered at load with the SOAP runtime; nothing here calls the service. Message types follow the
// platform's element rules: every member is optional and written once assigned, members of text, array and
// complex types are nillable. Each complex type is registered as its XML type under a suffixed name and then
// as its element form; where one XML name recurs in several namespaces, only the first element form takes the
// plain name and the others are suffixed as well, with the XML name as extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;

constexpr NamespaceRef kNsServicos = Ns(NamespaceSetting::NamespacePadraoServicos);
constexpr NamespaceRef kNsEmbarcadorEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores");
constexpr NamespaceRef kNsSgtWebService = Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService");
constexpr NamespaceRef kNsWebServiceMDFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.MDFe");
constexpr NamespaceRef kNsArrays = Ns(NamespaceSetting::NamespaceArraysSerializador);
constexpr NamespaceRef kNsDominioEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.Enumeradores");
constexpr NamespaceRef kNsEmbarcadorPessoas =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pessoas");
constexpr NamespaceRef kNsEmbarcadorLocalidade =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Localidade");
constexpr NamespaceRef kNsObjetosDeValor =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor");
constexpr NamespaceRef kNsEmbarcadorCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga");
constexpr NamespaceRef kNsWebService =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService");
constexpr NamespaceRef kNsStream = Ns(NamespaceSetting::NamespaceMensagemStream);
constexpr NamespaceRef kNsMDFe = Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.MDFe");
constexpr NamespaceRef kNsEnumerador =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Enumerador");
constexpr NamespaceRef kNsEmbarcadorFrota =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frota");
constexpr NamespaceRef kNsEmbarcadorFinanceiro =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Financeiro");

// ---- message types ----

constexpr std::string_view kTipoDocumentoRetornoValues[] = {
    "Nenhum",
    "PDF",
    "XML",
    "Todos",
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfMDFeUBGeyIFJ2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfMDFeUBGeyIFJ2Members[] = {
    {"Itens", "ArrayOfMDFe", xoOptional | xoNillable, "MDFe"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kMDFe2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"ChavesDeCTe", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"DataAutorizacao", "dateTime", xoOptional},
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"PDF", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"ProtocoloAutorizacao", "string", xoOptional | xoNillable},
    {"ProtocolosDeCTe", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"Serie", "int", xoOptional},
    {"StatusMDFe", "StatusMDFe", xoOptional},
    {"TransportadoraEmitente", "Empresa2", xoOptional | xoNillable},
    {"UFDestino", "string", xoOptional | xoNillable},
    {"UFOrigem", "string", xoOptional | xoNillable},
    {"XML", "string", xoOptional | xoNillable},
    {"XMLAutorizacao", "string", xoOptional | xoNillable},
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
constexpr MemberDescriptor kDadosBancarios2Members[] = {
    {"Agencia", "string", xoOptional | xoNillable},        {"Banco", "Banco2", xoOptional | xoNillable},
    {"DigitoAgencia", "string", xoOptional | xoNillable},  {"NumeroConta", "string", xoOptional | xoNillable},
    {"PortadorConta", "Pessoa2", xoOptional | xoNillable}, {"TipoContaBanco", "TipoContaBanco", xoOptional},
};
constexpr MemberDescriptor kBanco2Members[] = {
    {"CodigoBanco", "string", xoOptional | xoNillable},
    {"NomeBanco", "string", xoOptional | xoNillable},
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
    {"UnidadeMedida", "UnidadeMedida", xoOptional},
};
constexpr std::string_view kUnidadeMedidaValues[] = {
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
constexpr std::string_view kTipoContaBancoValues[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};
constexpr MemberDescriptor kRetornoOfMDFeUBGeyIFJ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "MDFe2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfboolean2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "boolean", xoOptional},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfstring2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "string", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfStatusMDFeCgwIm_SdB2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "StatusMDFe", xoOptional},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kMDFeManual2Members[] = {
    {"ListaCIOT", "ArrayOfCIOT", xoOptional | xoNillable, "CIOT"},
    {"ListaValePedagio", "ArrayOfValePedagio", xoOptional | xoNillable, "ValePedagio"},
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"ProtocolosDasCargas", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kCIOT2Members[] = {
    {"CNPJCPFResponsavel", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kValePedagio2Members[] = {
    {"CNPJFornecedor", "string", xoOptional | xoNillable},
    {"CNPJResponsavel", "string", xoOptional | xoNillable},
    {"CodigoAgendamentoPorto", "string", xoOptional | xoNillable},
    {"NumeroComprovante", "string", xoOptional | xoNillable},
    {"QuantidadeEixos", "int", xoOptional},
    {"TipoCompra", "TipoCompraValePedagio", xoOptional | xoNillable},
    {"ValorValePedagio", "decimal", xoOptional},
};
constexpr std::string_view kTipoCompraValePedagioValues[] = {
    "Nenhum",
    "Cartao",
    "Tag",
    "Cupom",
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
constexpr std::string_view kTipoMotoristaValues[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};
constexpr MemberDescriptor kVeiculo2Members[] = {
    {"Anexos", "ArrayOfAnexo", xoOptional | xoNillable, "Anexo"},
    {"AnoFabricacao", "int", xoOptional},
    {"AnoModelo", "int", xoOptional},
    {"Ativo", "boolean", xoOptional},
    {"CapacidadeKG", "int", xoOptional},
    {"CapacidadeM3", "int", xoOptional},
    {"CapacidadeMaximaTanque", "decimal", xoOptional},
    {"CentroResultado", "CentroResultado2", xoOptional | xoNillable},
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
constexpr MemberDescriptor kCentroResultado2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kEquipamento2Members[] = {
    {"AnoFabricacao", "int", xoOptional},
    {"AnoModelo", "int", xoOptional},
    {"Ativo", "boolean", xoOptional},
    {"CapacidadeTanque", "decimal", xoOptional},
    {"CentroResultado", "CentroResultado2", xoOptional | xoNillable},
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
constexpr MemberDescriptor kRetornoOfProtocoloMDFeManualUBGeyIFJ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ProtocoloMDFeManual2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kProtocoloMDFeManual2Members[] = {
    {"protocoloMDFeManual", "int", xoOptional},
};
constexpr MemberDescriptor kMDFeAquaviario2Members[] = {
    {"Destino", "Localidade2", xoOptional | xoNillable},
    {"MDFe", "MDFe2", xoOptional | xoNillable},
    {"Origem", "Localidade2", xoOptional | xoNillable},
    {"PortoDesembarque", "Porto2", xoOptional | xoNillable},
    {"PortoEmbarque", "Porto2", xoOptional | xoNillable},
    {"TerminaisDestino", "ArrayOfTerminalPorto", xoOptional | xoNillable, "TerminalPorto"},
    {"TerminaisOrigem", "ArrayOfTerminalPorto", xoOptional | xoNillable, "TerminalPorto"},
    {"TipoModalMDFe", "TipoModalMDFe", xoOptional},
    {"TransportadoraEmitente", "Empresa3", xoOptional | xoNillable},
    {"UsarDadosCTe", "boolean", xoOptional},
    {"UsarSeguroCTe", "boolean", xoOptional},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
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
constexpr std::string_view kTipoModalMDFeValues[] = {
    "Todos",
    "Rodoviario",
    "Aquaviario",
};
constexpr MemberDescriptor kEmpresa3Members[] = {
    {"ANTT", "string", xoOptional | xoNillable},
    {"Bairro", "string", xoOptional | xoNillable},
    {"CEP", "string", xoOptional | xoNillable},
    {"CNAE", "string", xoOptional | xoNillable},
    {"CNPJ", "string", xoOptional | xoNillable},
    {"CodigoIBGECidade", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Complemento", "string", xoOptional | xoNillable},
    {"Contato", "string", xoOptional | xoNillable},
    {"DataEmissaoANTT", "string", xoOptional | xoNillable},
    {"DataFinalCertificado", "string", xoOptional | xoNillable},
    {"DataInicialCertificado", "string", xoOptional | xoNillable},
    {"DataValidadeANTT", "string", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},
    {"EmailAdministrativo", "string", xoOptional | xoNillable},
    {"EmailContador", "string", xoOptional | xoNillable},
    {"Endereco", "string", xoOptional | xoNillable},
    {"Fax", "string", xoOptional | xoNillable},
    {"InscricaoEstadual", "string", xoOptional | xoNillable},
    {"Inscricao_ST", "string", xoOptional | xoNillable},
    {"NomeContador", "string", xoOptional | xoNillable},
    {"NomeFantasia", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"OptanteSimplesNacional", "boolean", xoOptional | xoNillable},
    {"RazaoSocial", "string", xoOptional | xoNillable},
    {"Responsavel", "string", xoOptional | xoNillable},
    {"SenhaCertificado", "string", xoOptional | xoNillable},
    {"SerieCertificado", "string", xoOptional | xoNillable},
    {"Status", "string", xoOptional | xoNillable},
    {"StatusEmail", "boolean", xoOptional},
    {"StatusEmailAdministrativo", "boolean", xoOptional},
    {"StatusEmailContador", "boolean", xoOptional},
    {"Suframa", "string", xoOptional | xoNillable},
    {"Telefone", "string", xoOptional | xoNillable},
    {"TelefoneContador", "string", xoOptional | xoNillable},
    {"TelefoneContato", "string", xoOptional | xoNillable},
    {"TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS", xoOptional},
};
constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMSValues[] = {
    "UsarPadrao",
    "SempreIncluir",
    "NuncaIncluir",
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

constexpr TypeDescriptor kTypes[] = {
    Enumeration("TipoDocumentoRetorno", kNsEmbarcadorEnumeradores, kTipoDocumentoRetornoValues),
    ClassType("RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2Members, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
                kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2Members),
    ClassType("PaginacaoOfMDFeUBGeyIFJ2", kNsSgtWebService, kPaginacaoOfMDFeUBGeyIFJ2Members,
              "PaginacaoOfMDFeUBGeyIFJ"),
    ElementForm("PaginacaoOfMDFeUBGeyIFJ", kNsSgtWebService, "PaginacaoOfMDFeUBGeyIFJ2",
                kPaginacaoOfMDFeUBGeyIFJ2Members),
    ArrayType("ArrayOfMDFe", kNsWebServiceMDFe, "MDFe2"),
    ClassType("MDFe2", kNsWebServiceMDFe, kMDFe2Members, "MDFe"),
    ElementForm("MDFe", kNsWebServiceMDFe, "MDFe2", kMDFe2Members),
    ArrayType("ArrayOfstring", kNsArrays, "string"),
    ArrayType("ArrayOfint", kNsArrays, "int"),
    Enumeration("StatusMDFe", kNsDominioEnumeradores, kStatusMDFeValues),
    ClassType("Empresa2", kNsEmbarcadorPessoas, kEmpresa2Members, "Empresa"),
    ElementForm("Empresa", kNsEmbarcadorPessoas, "Empresa2", kEmpresa2Members),
    ClassType("Certificado2", kNsEmbarcadorPessoas, kCertificado2Members, "Certificado"),
    ElementForm("Certificado", kNsEmbarcadorPessoas, "Certificado2", kCertificado2Members),
    ClassType("DadosBancarios2", kNsEmbarcadorPessoas, kDadosBancarios2Members, "DadosBancarios"),
    ElementForm("DadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2", kDadosBancarios2Members),
    ClassType("Banco2", kNsEmbarcadorPessoas, kBanco2Members, "Banco"),
    ElementForm("Banco", kNsEmbarcadorPessoas, "Banco2", kBanco2Members),
    ClassType("Pessoa2", kNsEmbarcadorPessoas, kPessoa2Members, "Pessoa"),
    ElementForm("Pessoa", kNsEmbarcadorPessoas, "Pessoa2", kPessoa2Members),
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
    Enumeration("UnidadeMedida", kNsDominioEnumeradores, kUnidadeMedidaValues),
    Enumeration("TipoModeloVeicularCarga", kNsEmbarcadorEnumeradores, kTipoModeloVeicularCargaValues),
    ArrayType("ArrayOfTipoOperacao", kNsEmbarcadorCarga, "TipoOperacao2"),
    ClassType("TipoOperacao2", kNsEmbarcadorCarga, kTipoOperacao2Members, "TipoOperacao"),
    ElementForm("TipoOperacao", kNsEmbarcadorCarga, "TipoOperacao2", kTipoOperacao2Members),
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
    Enumeration("TipoContaBanco", kNsEmbarcadorEnumeradores, kTipoContaBancoValues),
    ClassType("RetornoOfMDFeUBGeyIFJ2", kNsSgtWebService, kRetornoOfMDFeUBGeyIFJ2Members,
              "RetornoOfMDFeUBGeyIFJ"),
    ElementForm("RetornoOfMDFeUBGeyIFJ", kNsSgtWebService, "RetornoOfMDFeUBGeyIFJ2",
                kRetornoOfMDFeUBGeyIFJ2Members),
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfboolean2Members, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfboolean2Members),
    ArrayType("StreamBody", kNsStream, "unsignedByte"),
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstring2Members, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstring2Members),
    ClassType("RetornoOfStatusMDFeCgwIm_SdB2", kNsSgtWebService, kRetornoOfStatusMDFeCgwIm_SdB2Members,
              "RetornoOfStatusMDFeCgwIm_SdB"),
    ElementForm("RetornoOfStatusMDFeCgwIm_SdB", kNsSgtWebService, "RetornoOfStatusMDFeCgwIm_SdB2",
                kRetornoOfStatusMDFeCgwIm_SdB2Members),
    ClassType("MDFeManual2", kNsWebServiceMDFe, kMDFeManual2Members, "MDFeManual"),
    ElementForm("MDFeManual", kNsWebServiceMDFe, "MDFeManual2", kMDFeManual2Members),
    ArrayType("ArrayOfCIOT", kNsMDFe, "CIOT2"),
    ClassType("CIOT2", kNsMDFe, kCIOT2Members, "CIOT"),
    ElementForm("CIOT", kNsMDFe, "CIOT2", kCIOT2Members),
    ArrayType("ArrayOfValePedagio", kNsMDFe, "ValePedagio2"),
    ClassType("ValePedagio2", kNsMDFe, kValePedagio2Members, "ValePedagio"),
    ElementForm("ValePedagio", kNsMDFe, "ValePedagio2", kValePedagio2Members),
    Enumeration("TipoCompraValePedagio", kNsDominioEnumeradores, kTipoCompraValePedagioValues),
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
    Enumeration("TipoMotorista", kNsEmbarcadorEnumeradores, kTipoMotoristaValues),
    ClassType("Veiculo2", kNsEmbarcadorFrota, kVeiculo2Members, "Veiculo"),
    ElementForm("Veiculo", kNsEmbarcadorFrota, "Veiculo2", kVeiculo2Members),
    ArrayType("ArrayOfAnexo", kNsEmbarcadorCarga, "Anexo2"),
    ClassType("Anexo2", kNsEmbarcadorCarga, kAnexo2Members, "Anexo"),
    ElementForm("Anexo", kNsEmbarcadorCarga, "Anexo2", kAnexo2Members),
    ClassType("CentroResultado2", kNsEmbarcadorFinanceiro, kCentroResultado2Members, "CentroResultado"),
    ElementForm("CentroResultado", kNsEmbarcadorFinanceiro, "CentroResultado2", kCentroResultado2Members),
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
    ClassType("RetornoOfProtocoloMDFeManualUBGeyIFJ2", kNsSgtWebService,
              kRetornoOfProtocoloMDFeManualUBGeyIFJ2Members, "RetornoOfProtocoloMDFeManualUBGeyIFJ"),
    ElementForm("RetornoOfProtocoloMDFeManualUBGeyIFJ", kNsSgtWebService,
                "RetornoOfProtocoloMDFeManualUBGeyIFJ2", kRetornoOfProtocoloMDFeManualUBGeyIFJ2Members),
    ClassType("ProtocoloMDFeManual2", kNsWebServiceMDFe, kProtocoloMDFeManual2Members, "ProtocoloMDFeManual"),
    ElementForm("ProtocoloMDFeManual", kNsWebServiceMDFe, "ProtocoloMDFeManual2",
                kProtocoloMDFeManual2Members),
    ClassType("MDFeAquaviario2", kNsWebServiceMDFe, kMDFeAquaviario2Members, "MDFeAquaviario"),
    ElementForm("MDFeAquaviario", kNsWebServiceMDFe, "MDFeAquaviario2", kMDFeAquaviario2Members),
    ClassType("Porto2", kNsEmbarcadorCarga, kPorto2Members, "Porto"),
    ElementForm("Porto", kNsEmbarcadorCarga, "Porto2", kPorto2Members),
    ArrayType("ArrayOfTerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2"),
    ClassType("TerminalPorto2", kNsEmbarcadorCarga, kTerminalPorto2Members, "TerminalPorto"),
    ElementForm("TerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2", kTerminalPorto2Members),
    Enumeration("TipoModalMDFe", kNsEmbarcadorEnumeradores, kTipoModalMDFeValues),
    ClassType("Empresa3", kNsObjetosDeValor, kEmpresa3Members, "Empresa"),
    TypeDescriptor{.name = "Empresa4",
                   .extName = "Empresa",
                   .ns = kNsObjetosDeValor,
                   .base = "Empresa3",
                   .members = kEmpresa3Members},
    Enumeration("TipoInclusaoPedagioBaseCalculoICMS", kNsEmbarcadorEnumeradores,
                kTipoInclusaoPedagioBaseCalculoICMSValues),
    ClassType("Viagem2", kNsEmbarcadorCarga, kViagem2Members, "Viagem"),
    ElementForm("Viagem", kNsEmbarcadorCarga, "Viagem2", kViagem2Members),
    Enumeration("DirecaoViagemMultimodal", kNsEmbarcadorEnumeradores, kDirecaoViagemMultimodalValues),
    ClassType("Navio2", kNsEmbarcadorCarga, kNavio2Members, "Navio"),
    ElementForm("Navio", kNsEmbarcadorCarga, "Navio2", kNavio2Members),
    Enumeration("TipoEmbarcacao", kNsEmbarcadorEnumeradores, kTipoEmbarcacaoValues),
    ArrayType("ArrayOfSchedule", kNsEmbarcadorCarga, "Schedule2"),
    ClassType("Schedule2", kNsEmbarcadorCarga, kSchedule2Members, "Schedule"),
    ElementForm("Schedule", kNsEmbarcadorCarga, "Schedule2", kSchedule2Members),
};

// ---- IMDFe ----

constexpr ParameterDescriptor kBuscarMDFesParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarMDFesParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarMDFesResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarMDFesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarMDFesPorCargaParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarMDFesPorCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarMDFesPorPeriodoParams[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},         {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarMDFesPorPeriodoParamInfos[] = {
    {"dataInicial", {}, {}, xoNillable},
    {"dataFinal", {}, {}, xoNillable},
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarMDFesPorPeriodoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarMDFePorProtocoloParams[] = {
    {"protocoloMDFe", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
};
constexpr ParamInfoDescriptor kBuscarMDFePorProtocoloParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarMDFePorProtocoloResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSolicitarEncerramentoMDFePorChaveCTeParams[] = {
    {"chaveCTe", "string"},
};
constexpr ParamInfoDescriptor kSolicitarEncerramentoMDFePorChaveCTeParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"SolicitarEncerramentoMDFePorChaveCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarArquivoXMLMDFeParams[] = {
    {"arquivo", "StreamBody"},
};
constexpr ParamInfoDescriptor kEnviarArquivoXMLMDFeParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarArquivoXMLMDFeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConsultaStatusMDFePorChaveCTeParams[] = {
    {"chaveCTe", "string"},
};
constexpr ParamInfoDescriptor kConsultaStatusMDFePorChaveCTeParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"ConsultaStatusMDFePorChaveCTeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSolicitarEmissaoMDFeParams[] = {
    {"mdfeManual", "MDFeManual2"},
};
constexpr ParamInfoDescriptor kSolicitarEmissaoMDFeParamInfos[] = {
    {"mdfeManual", kNsWebServiceMDFe, {}, xoNillable},
    {"SolicitarEmissaoMDFeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarMDFesPorMDFeManualParams[] = {
    {"protocoloIntegracaoMDFeManual", "int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarMDFesPorMDFeManualParamInfos[] = {
    {"tipoDocumentoRetorno", kNsEmbarcadorEnumeradores},
    {"BuscarMDFesPorMDFeManualResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarMDFeAquaviarioParams[] = {
    {"mdfeAquaviario", "MDFeAquaviario2"},
};
constexpr ParamInfoDescriptor kEnviarMDFeAquaviarioParamInfos[] = {
    {"mdfeAquaviario", kNsWebServiceMDFe, {}, xoNillable},
    {"EnviarMDFeAquaviarioResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kAtualizarSituacaoMDFeAquaviarioParams[] = {
    {"chaveMDFe", "string"},    {"statusMDFe", "StatusMDFe"},       {"protocolo", "string"},
    {"dataEvento", "dateTime"}, {"mensagemRetornoSefaz", "string"}, {"motivo", "string"},
};
constexpr ParamInfoDescriptor kAtualizarSituacaoMDFeAquaviarioParamInfos[] = {
    {"chaveMDFe", {}, {}, xoNillable},
    {"statusMDFe", kNsDominioEnumeradores},
    {"protocolo", {}, {}, xoNillable},
    {"mensagemRetornoSefaz", {}, {}, xoNillable},
    {"motivo", {}, {}, xoNillable},
    {"AtualizarSituacaoMDFeAquaviarioResult", kNsSgtWebService, {}, xoNillable},
};

constexpr OperationDescriptor kOperations[] = {
    {"BuscarMDFes", kBuscarMDFesParams, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "BuscarMDFesResult",
     xoOptional | xoNillable, kBuscarMDFesParamInfos},
    {"BuscarMDFesPorCarga", kBuscarMDFesPorCargaParams, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     "BuscarMDFesPorCargaResult", xoOptional | xoNillable, kBuscarMDFesPorCargaParamInfos},
    {"BuscarMDFesPorPeriodo", kBuscarMDFesPorPeriodoParams, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     "BuscarMDFesPorPeriodoResult", xoOptional | xoNillable, kBuscarMDFesPorPeriodoParamInfos},
    {"BuscarMDFePorProtocolo", kBuscarMDFePorProtocoloParams, "RetornoOfMDFeUBGeyIFJ2",
     "BuscarMDFePorProtocoloResult", xoOptional | xoNillable, kBuscarMDFePorProtocoloParamInfos},
    {"SolicitarEncerramentoMDFePorChaveCTe", kSolicitarEncerramentoMDFePorChaveCTeParams, "RetornoOfboolean2",
     "SolicitarEncerramentoMDFePorChaveCTeResult", xoOptional | xoNillable,
     kSolicitarEncerramentoMDFePorChaveCTeParamInfos},
    {"EnviarArquivoXMLMDFe", kEnviarArquivoXMLMDFeParams, "RetornoOfstring2", "EnviarArquivoXMLMDFeResult",
     xoOptional | xoNillable, kEnviarArquivoXMLMDFeParamInfos},
    {"ConsultaStatusMDFePorChaveCTe", kConsultaStatusMDFePorChaveCTeParams, "RetornoOfStatusMDFeCgwIm_SdB2",
     "ConsultaStatusMDFePorChaveCTeResult", xoOptional | xoNillable,
     kConsultaStatusMDFePorChaveCTeParamInfos},
    {"SolicitarEmissaoMDFe", kSolicitarEmissaoMDFeParams, "RetornoOfProtocoloMDFeManualUBGeyIFJ2",
     "SolicitarEmissaoMDFeResult", xoOptional | xoNillable, kSolicitarEmissaoMDFeParamInfos},
    {"BuscarMDFesPorMDFeManual", kBuscarMDFesPorMDFeManualParams, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
     "BuscarMDFesPorMDFeManualResult", xoOptional | xoNillable, kBuscarMDFesPorMDFeManualParamInfos},
    {"EnviarMDFeAquaviario", kEnviarMDFeAquaviarioParams, "RetornoOfboolean2", "EnviarMDFeAquaviarioResult",
     xoOptional | xoNillable, kEnviarMDFeAquaviarioParamInfos},
    {"AtualizarSituacaoMDFeAquaviario", kAtualizarSituacaoMDFeAquaviarioParams, "RetornoOfboolean2",
     "AtualizarSituacaoMDFeAquaviarioResult", xoOptional | xoNillable,
     kAtualizarSituacaoMDFeAquaviarioParamInfos},
};

constexpr InterfaceDescriptor kInterfaces[] = {
    {"IMDFe", kNsServicos, "utf-8", Ns(NamespaceSetting::NamespacePadraoServicos, "IMDFe/%operationName%"),
     InvokeStyle::Document, kOperations},
};

constexpr ContractDescriptor kContract{"WSMDFe", kInterfaces, kTypes};

} // namespace

void InitializeWSMDFe() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

// Client contract of the transport-management platform's INFe service: electronic invoices, signed delivery
// receipts and their images. Registered at load with the SOAP runtime; nothing here calls the service.
// Message types follow the platform's element rules: every member is optional and written once assigned,
// members of text, array and complex types are nillable. Each complex type is registered as its XML type
// under a suffixed name and then as its element form; where one XML name recurs in several namespaces, only
// the first element form takes the plain name and the others are suffixed as well, with the XML name as
// extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;

constexpr NamespaceRef kNsServicos = Ns(NamespaceSetting::NamespacePadraoServicos);
constexpr NamespaceRef kNsSgtWebService = Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService");
constexpr NamespaceRef kNsEmbarcadorNFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.NFe");
constexpr NamespaceRef kNsEmbarcadorEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores");
constexpr NamespaceRef kNsEmbarcadorCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga");
constexpr NamespaceRef kNsEmbarcadorPessoas =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pessoas");
constexpr NamespaceRef kNsEmbarcadorLocalidade =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Localidade");
constexpr NamespaceRef kNsObjetosDeValor =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor");
constexpr NamespaceRef kNsDominioEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.Enumeradores");
constexpr NamespaceRef kNsArrays = Ns(NamespaceSetting::NamespaceArraysSerializador);
constexpr NamespaceRef kNsWebService =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService");
constexpr NamespaceRef kNsEmbarcadorPedido =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pedido");
constexpr NamespaceRef kNsEmbarcadorProdutos =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Produtos");
constexpr NamespaceRef kNsEmbarcadorFilial =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Filial");
constexpr NamespaceRef kNsWebServicePedido =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Pedido");
constexpr NamespaceRef kNsEmbarcadorFinanceiro =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Financeiro");
constexpr NamespaceRef kNsEmbarcadorFrota =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frota");
constexpr NamespaceRef kNsEnumerador =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Enumerador");
constexpr NamespaceRef kNsStream = Ns(NamespaceSetting::NamespaceMensagemStream);
constexpr NamespaceRef kNsWebServiceCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga");
constexpr NamespaceRef kNsMDFe = Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.MDFe");
constexpr NamespaceRef kNsEmbarcadorFrete =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frete");
constexpr NamespaceRef kNsEmbarcadorICMS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ICMS");
constexpr NamespaceRef kNsEmbarcadorISS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ISS");
constexpr NamespaceRef kNsWebServiceNFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.NFe");

// ---- message types ----

constexpr MemberDescriptor kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfNotaFiscal6G1AQy_Sx2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfNotaFiscal6G1AQy_Sx2Members[] = {
    {"Itens", "ArrayOfNotaFiscal", xoOptional | xoNillable, "NotaFiscal"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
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
constexpr MemberDescriptor kCanhoto2Members[] = {
    {"ChaveAcesso", "string", xoOptional | xoNillable},
    {"DataEntregaNota", "string", xoOptional | xoNillable},
    {"DataEnvioCanhoto", "string", xoOptional | xoNillable},
    {"ImagemCanhotoBase64", "string", xoOptional | xoNillable},
    {"Latitude", "string", xoOptional | xoNillable},
    {"Longitude", "string", xoOptional | xoNillable},
    {"NomeImagemCanhoto", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"SituacaoCanhoto", "SituacaoCanhoto", xoOptional},
    {"SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto", xoOptional},
    {"TipoCanhoto", "TipoCanhoto", xoOptional},
};
constexpr std::string_view kSituacaoCanhotoValues[] = {
    "Todas",      "Pendente",          "Justificado",    "RecebidoFisicamente",
    "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente",
    "Cancelado",
};
constexpr std::string_view kSituacaoDigitalizacaoCanhotoValues[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada",
};
constexpr std::string_view kTipoCanhotoValues[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};
constexpr std::string_view kClassificacaoNFeValues[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM",
};
constexpr MemberDescriptor kNotaFiscalContabilizacao2Members[] = {
    {"CFOPEntrada", "string", xoOptional | xoNillable},
    {"CalcularPisCofins", "boolean", xoOptional},
    {"CodigoEmpresa", "int", xoOptional},
    {"CodigoTransacaoRecebimento", "string", xoOptional | xoNillable},
    {"CodigoUnicoNF", "string", xoOptional | xoNillable},
    {"ContaTransacao", "string", xoOptional | xoNillable},
    {"DataContabilizacao", "string", xoOptional | xoNillable},
    {"DataOrdemVenda", "string", xoOptional | xoNillable},
    {"DataRecebimentoFisico", "string", xoOptional | xoNillable},
    {"Especie", "string", xoOptional | xoNillable},
    {"EstruturaVenda", "string", xoOptional | xoNillable},
    {"ItemFrete", "string", xoOptional | xoNillable},
    {"NomeEmpresa", "string", xoOptional | xoNillable},
    {"NumeroRecebimento", "int", xoOptional},
    {"OrdemVenda", "string", xoOptional | xoNillable},
    {"ReversaoRecebimento", "boolean", xoOptional},
    {"TransacaoRecebimento", "string", xoOptional | xoNillable},
    {"UC", "string", xoOptional | xoNillable},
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
constexpr std::string_view kModalidadePagamentoFreteValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
    "NaoDefinido",
};
constexpr MemberDescriptor kProduto2Members[] = {
    {"Altura", "decimal", xoOptional},
    {"AlturaCM", "decimal", xoOptional},
    {"Atualizar", "boolean", xoOptional},
    {"CSTICMS", "string", xoOptional | xoNillable},
    {"Camada", "decimal", xoOptional},
    {"Canal", "string", xoOptional | xoNillable},
    {"CanalDistribuicao", "string", xoOptional | xoNillable},
    {"ClasseLogistica", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"CodigoDocumentacao", "string", xoOptional | xoNillable},
    {"CodigoEAN", "string", xoOptional | xoNillable},
    {"CodigoGrupoProduto", "string", xoOptional | xoNillable},
    {"CodigoNCM", "string", xoOptional | xoNillable},
    {"CodigoNFCI", "string", xoOptional | xoNillable},
    {"CodigoOrganizacao", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"CodigocEAN", "string", xoOptional | xoNillable},
    {"Comprimento", "decimal", xoOptional},
    {"ComprimentoCM", "decimal", xoOptional},
    {"DescricaoGrupoProduto", "string", xoOptional | xoNillable},
    {"DescricaoProduto", "string", xoOptional | xoNillable},
    {"EnderecoProduto", "EnderecoProduto2", xoOptional | xoNillable},
    {"Filiais", "ArrayOfFiliais", xoOptional | xoNillable, "Filiais"},
    {"FinalidadeProduto", "FinalidadeProduto2", xoOptional | xoNillable},
    {"IdDemanda", "string", xoOptional | xoNillable},
    {"Imuno", "int", xoOptional | xoNillable},
    {"InativarCadastro", "boolean", xoOptional},
    {"Largura", "decimal", xoOptional},
    {"LarguraCM", "decimal", xoOptional},
    {"Lastro", "decimal", xoOptional},
    {"LinhaSeparacao", "LinhaSeparacao2", xoOptional | xoNillable},
    {"MarcaProduto", "MarcaProduto2", xoOptional | xoNillable},
    {"MetroCubito", "decimal", xoOptional},
    {"Observacao", "string", xoOptional | xoNillable},
    {"ObservacaoCarga", "string", xoOptional | xoNillable},
    {"Organizacao", "ArrayOfOrganizacao", xoOptional | xoNillable, "Organizacao"},
    {"OrigemMercadoria", "string", xoOptional | xoNillable},
    {"PalletFechado", "boolean", xoOptional},
    {"PesoLiquidoUnitario", "decimal", xoOptional},
    {"PesoTotalEmbalagem", "decimal", xoOptional},
    {"PesoUnitario", "decimal", xoOptional},
    {"ProdutoDivisoesCapacidade", "ArrayOfProdutoDivisaoCapacidade", xoOptional | xoNillable,
     "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", "ArrayOfLote", xoOptional | xoNillable, "Lote"},
    {"QtdPalet", "decimal", xoOptional},
    {"Quantidade", "decimal", xoOptional},
    {"QuantidadeCaixa", "int", xoOptional},
    {"QuantidadeCaixaPorPallet", "int", xoOptional},
    {"QuantidadeCaixasVazias", "int", xoOptional},
    {"QuantidadeCaixasVaziasPlanejadas", "int", xoOptional},
    {"QuantidadeEmbalagem", "decimal", xoOptional},
    {"QuantidadePallet", "decimal", xoOptional},
    {"QuantidadePlanejada", "decimal", xoOptional},
    {"QuantidadePorCaixa", "int", xoOptional},
    {"Setor", "string", xoOptional | xoNillable},
    {"SetorLogistica", "string", xoOptional | xoNillable},
    {"SiglaModalidade", "string", xoOptional | xoNillable},
    {"SiglaUnidade", "string", xoOptional | xoNillable},
    {"TemperaturaTransporte", "string", xoOptional | xoNillable},
    {"TipoEmbalagem", "TipoEmbalagem2", xoOptional | xoNillable},
    {"UnidadeMedida", "string", xoOptional | xoNillable},
    {"ValorDesconto", "decimal", xoOptional},
    {"ValorTotal", "decimal", xoOptional},
    {"ValorUnitario", "decimal", xoOptional},
};
constexpr MemberDescriptor kEnderecoProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NivelPrioridade", "int", xoOptional},
};
constexpr MemberDescriptor kFilial2Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CNPJ", "string", xoOptional | xoNillable},
    {"CodigoAtividade", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Endereco", "Endereco2", xoOptional | xoNillable},
    {"TipoFilial", "TipoFilial", xoOptional},
};
constexpr std::string_view kTipoFilialValues[] = {
    "Filial",
    "Matriz",
    "Agencia",
};
constexpr MemberDescriptor kFiliais2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"NCM", "string", xoOptional | xoNillable},
    {"Situacao", "SituacaoFilial", xoOptional},
    {"UsoMaterial", "UsoMaterial", xoOptional},
};
constexpr std::string_view kSituacaoFilialValues[] = {
    "SemSitaucao",         "RecibidoDeMRDR",      "RequisitoDeCompra",
    "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar",
    "EmDescontinuacao",    "Descontinuado",       "DesativadoCriadoComErro",
};
constexpr std::string_view kUsoMaterialValues[] = {
    "Revenda",
    "ContinuacaoProcessamento",
    "Consumo",
    "Imobilizado",
};
constexpr MemberDescriptor kFinalidadeProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"PlanoContaCredito", "PlanoDeConta2", xoOptional | xoNillable},
    {"PlanoContaDebito", "PlanoDeConta2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kPlanoDeConta2Members[] = {
    {"Codigo", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Plano", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kLinhaSeparacao2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NivelPrioridade", "int", xoOptional},
    {"Roteiriza", "boolean", xoOptional},
};
constexpr MemberDescriptor kMarcaProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kOrganizacao2Members[] = {
    {"Canal", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"DescricaoHierarquia", "string", xoOptional | xoNillable},
    {"Hierarquia", "string", xoOptional | xoNillable},
    {"Nivel", "string", xoOptional | xoNillable},
    {"Setor", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kProdutoDivisaoCapacidade2Members[] = {
    {"Capacidade", "decimal", xoOptional},
    {"Coluna", "int", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Piso", "int", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"QuantidadePlanejada", "decimal", xoOptional},
    {"UnidadeDeMedida", "UnidadeDeMedida2", xoOptional | xoNillable},
};
constexpr MemberDescriptor kLote2Members[] = {
    {"DataFabricacao", "dateTime", xoOptional},
    {"DataValidade", "dateTime", xoOptional},
    {"NumeroLote", "string", xoOptional | xoNillable},
    {"QuantidadeLote", "decimal", xoOptional},
};
constexpr MemberDescriptor kTipoEmbalagem2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kSituacaoNFeSefazValues[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
};
constexpr MemberDescriptor kTipoCargaEmbarcador2Members[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"ClasseONU", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoPSNONU", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ObservacaoONU", "string", xoOptional | xoNillable},
    {"SequenciaONU", "string", xoOptional | xoNillable},
};
constexpr std::string_view kTipoOperacaoNotaFiscalValues[] = {
    "Entrada",
    "Saida",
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
constexpr MemberDescriptor kVolume2Members[] = {
    {"Especie", "string", xoOptional | xoNillable},
    {"MarcaVolume", "string", xoOptional | xoNillable},
    {"Numeracao", "string", xoOptional | xoNillable},
    {"NumeroLacre", "string", xoOptional | xoNillable},
    {"PesoBruto", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"Quantidade", "int", xoOptional},
};
constexpr MemberDescriptor kRetornoOfstring2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "string", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfboolean2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "boolean", xoOptional},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfProtocolosVQbIXuKl2Members[] = {
    {"Itens", "ArrayOfProtocolos", xoOptional | xoNillable, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kProtocolos2Members[] = {
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"ParametroIdentificacaoCliente", "string", xoOptional | xoNillable},
    {"RastreamentoPedido", "string", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"protocoloIntegracaoCarga", "int", xoOptional},
    {"protocoloIntegracaoPedido", "int", xoOptional},
};
constexpr MemberDescriptor kTokenNF2Members[] = {
    {"AverbacaoNF", "Averbacao2", xoOptional | xoNillable},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", xoOptional},
    {"Token", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kAverbacao2Members[] = {
    {"CNPJResponsavel", "string", xoOptional | xoNillable},
    {"CNPJSeguradora", "string", xoOptional | xoNillable},
    {"NomeSeguradora", "string", xoOptional | xoNillable},
    {"NumeroApolice", "string", xoOptional | xoNillable},
    {"NumeroAverbacao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kTipoNotaFiscalIntegradaValues[] = {
    "Faturamento",
    "RemessaPallet",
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
constexpr MemberDescriptor kRetornoOfint2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "int", xoOptional},
    {"Status", "boolean", xoOptional},
};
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
constexpr MemberDescriptor kCentroCusto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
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
constexpr std::string_view kFormaAverbacaoCTEValues[] = {
    "Definitiva",
    "Provisoria",
};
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
constexpr MemberDescriptor kCargaPedidoProduto2Members[] = {
    {"NumeroLotePedidoProdutoLote", "string", xoOptional | xoNillable},
    {"PesoTotalEmbalagem", "decimal", xoOptional},
    {"PesoUnitario", "decimal", xoOptional},
    {"Produto", "string", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"QuantidadePlanejada", "decimal", xoOptional},
    {"Valor", "decimal", xoOptional},
    {"ValorUnitario", "decimal", xoOptional},
};
constexpr MemberDescriptor kPropostaComercial2Members[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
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
constexpr std::string_view kTipoDocumentoAverbacaoValues[] = {
    "Conhecimento",
    "OrdemServico",
};
constexpr std::string_view kTipoPagamentoValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};
constexpr std::string_view kTipoPropostaFeederValues[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};
constexpr std::string_view kTipoServicoCargaValues[] = {
    "Normal",
    "SubContratada",
    "NormalESubContratada",
    "Redespacho",
    "RedespachoIntermediario",
    "SVMProprio",
    "SVMTerceiro",
    "Feeder",
    "NaoInformado",
};
constexpr std::string_view kTipoTomadorValues[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};
constexpr MemberDescriptor kTransbordo2Members[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"Navio", "Navio2", xoOptional | xoNillable},
    {"Porto", "Porto2", xoOptional | xoNillable},
    {"Sequencia", "int", xoOptional},
    {"Terminal", "TerminalPorto2", xoOptional | xoNillable},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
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
constexpr MemberDescriptor kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfCanhotoAvulso6G1AQy_Sx2Members[] = {
    {"Itens", "ArrayOfCanhotoAvulso", xoOptional | xoNillable, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kCanhotoAvulso2Members[] = {
    {"DataEmissao", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"PDF", "string", xoOptional | xoNillable},
    {"SituacaoCanhoto", "SituacaoCanhoto", xoOptional},
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCanhoto6G1AQy_Sx2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfCanhoto6G1AQy_Sx2Members[] = {
    {"Itens", "ArrayOfCanhoto", xoOptional | xoNillable, "Canhoto"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kRetornoOfCanhotoNotaFiscal6G1AQy_Sx2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CanhotoNotaFiscal2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kCanhotoNotaFiscal2Members[] = {
    {"Arquivo", "string", xoOptional | xoNillable},
    {"Extensao", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "RetornoSolicitacaoCancelamento", xoOptional},
    {"Status", "boolean", xoOptional},
};
constexpr std::string_view kRetornoSolicitacaoCancelamentoValues[] = {
    "Cancelada",
    "EmCancelamento",
    "CancelamentoRejeitado",
    "AguardandoAprovacao",
};
constexpr MemberDescriptor kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfDadosNotaFiscalgj5B5PAD2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
constexpr MemberDescriptor kPaginacaoOfDadosNotaFiscalgj5B5PAD2Members[] = {
    {"Itens", "ArrayOfDadosNotaFiscal", xoOptional | xoNillable, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
constexpr MemberDescriptor kDadosNotaFiscal2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoDestinatario", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoEmitente", "string", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kNotaFiscalChave2Members[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"NumeroFatura", "string", xoOptional | xoNillable},
    {"Status", "StatusNfe", xoOptional},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", xoOptional},
};
constexpr std::string_view kStatusNfeValues[] = {
    "Autorizado",
    "Cancelado",
};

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
    ClassType("Canhoto2", kNsEmbarcadorNFe, kCanhoto2Members, "Canhoto"),
    ElementForm("Canhoto", kNsEmbarcadorNFe, "Canhoto2", kCanhoto2Members),
    Enumeration("SituacaoCanhoto", kNsEmbarcadorEnumeradores, kSituacaoCanhotoValues),
    Enumeration("SituacaoDigitalizacaoCanhoto", kNsEmbarcadorEnumeradores,
                kSituacaoDigitalizacaoCanhotoValues),
    Enumeration("TipoCanhoto", kNsEmbarcadorEnumeradores, kTipoCanhotoValues),
    Enumeration("ClassificacaoNFe", kNsEmbarcadorEnumeradores, kClassificacaoNFeValues),
    ClassType("NotaFiscalContabilizacao2", kNsEmbarcadorNFe, kNotaFiscalContabilizacao2Members,
              "NotaFiscalContabilizacao"),
    ElementForm("NotaFiscalContabilizacao", kNsEmbarcadorNFe, "NotaFiscalContabilizacao2",
                kNotaFiscalContabilizacao2Members),
    ArrayType("ArrayOfContainer", kNsEmbarcadorCarga, "Container2"),
    ClassType("Container2", kNsEmbarcadorCarga, kContainer2Members, "Container"),
    ElementForm("Container", kNsEmbarcadorCarga, "Container2", kContainer2Members),
    ClassType("TipoContainer2", kNsEmbarcadorCarga, kTipoContainer2Members, "TipoContainer"),
    ElementForm("TipoContainer", kNsEmbarcadorCarga, "TipoContainer2", kTipoContainer2Members),
    Enumeration("TipoPropriedadeContainer", kNsEmbarcadorEnumeradores, kTipoPropriedadeContainerValues),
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
    Enumeration("UnidadeMedida", kNsDominioEnumeradores, kUnidadeMedidaValues),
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
    Enumeration("ModalidadePagamentoFrete", kNsEmbarcadorEnumeradores, kModalidadePagamentoFreteValues),
    ArrayType("ArrayOfProduto", kNsEmbarcadorPedido, "Produto2"),
    ClassType("Produto2", kNsEmbarcadorPedido, kProduto2Members, "Produto"),
    ElementForm("Produto", kNsEmbarcadorPedido, "Produto2", kProduto2Members),
    ClassType("EnderecoProduto2", kNsEmbarcadorProdutos, kEnderecoProduto2Members, "EnderecoProduto"),
    ElementForm("EnderecoProduto", kNsEmbarcadorProdutos, "EnderecoProduto2", kEnderecoProduto2Members),
    ClassType("Filial2", kNsEmbarcadorFilial, kFilial2Members, "Filial"),
    ElementForm("Filial", kNsEmbarcadorFilial, "Filial2", kFilial2Members),
    Enumeration("TipoFilial", kNsEmbarcadorEnumeradores, kTipoFilialValues),
    ArrayType("ArrayOfFiliais", kNsWebServicePedido, "Filiais2"),
    ClassType("Filiais2", kNsWebServicePedido, kFiliais2Members, "Filiais"),
    ElementForm("Filiais", kNsWebServicePedido, "Filiais2", kFiliais2Members),
    Enumeration("SituacaoFilial", kNsEmbarcadorEnumeradores, kSituacaoFilialValues),
    Enumeration("UsoMaterial", kNsEmbarcadorEnumeradores, kUsoMaterialValues),
    ClassType("FinalidadeProduto2", kNsEmbarcadorPedido, kFinalidadeProduto2Members, "FinalidadeProduto"),
    ElementForm("FinalidadeProduto", kNsEmbarcadorPedido, "FinalidadeProduto2", kFinalidadeProduto2Members),
    ClassType("PlanoDeConta2", kNsEmbarcadorFinanceiro, kPlanoDeConta2Members, "PlanoDeConta"),
    ElementForm("PlanoDeConta", kNsEmbarcadorFinanceiro, "PlanoDeConta2", kPlanoDeConta2Members),
    ClassType("LinhaSeparacao2", kNsEmbarcadorPedido, kLinhaSeparacao2Members, "LinhaSeparacao"),
    ElementForm("LinhaSeparacao", kNsEmbarcadorPedido, "LinhaSeparacao2", kLinhaSeparacao2Members),
    ClassType("MarcaProduto2", kNsEmbarcadorPedido, kMarcaProduto2Members, "MarcaProduto"),
    ElementForm("MarcaProduto", kNsEmbarcadorPedido, "MarcaProduto2", kMarcaProduto2Members),
    ArrayType("ArrayOfOrganizacao", kNsWebServicePedido, "Organizacao2"),
    ClassType("Organizacao2", kNsWebServicePedido, kOrganizacao2Members, "Organizacao"),
    ElementForm("Organizacao", kNsWebServicePedido, "Organizacao2", kOrganizacao2Members),
    ArrayType("ArrayOfProdutoDivisaoCapacidade", kNsEmbarcadorPedido, "ProdutoDivisaoCapacidade2"),
    ClassType("ProdutoDivisaoCapacidade2", kNsEmbarcadorPedido, kProdutoDivisaoCapacidade2Members,
              "ProdutoDivisaoCapacidade"),
    ElementForm("ProdutoDivisaoCapacidade", kNsEmbarcadorPedido, "ProdutoDivisaoCapacidade2",
                kProdutoDivisaoCapacidade2Members),
    ArrayType("ArrayOfLote", kNsEmbarcadorNFe, "Lote2"),
    ClassType("Lote2", kNsEmbarcadorNFe, kLote2Members, "Lote"),
    ElementForm("Lote", kNsEmbarcadorNFe, "Lote2", kLote2Members),
    ClassType("TipoEmbalagem2", kNsEmbarcadorPedido, kTipoEmbalagem2Members, "TipoEmbalagem"),
    ElementForm("TipoEmbalagem", kNsEmbarcadorPedido, "TipoEmbalagem2", kTipoEmbalagem2Members),
    Enumeration("SituacaoNFeSefaz", kNsEmbarcadorEnumeradores, kSituacaoNFeSefazValues),
    ClassType("TipoCargaEmbarcador2", kNsEmbarcadorCarga, kTipoCargaEmbarcador2Members,
              "TipoCargaEmbarcador"),
    ElementForm("TipoCargaEmbarcador", kNsEmbarcadorCarga, "TipoCargaEmbarcador2",
                kTipoCargaEmbarcador2Members),
    Enumeration("TipoOperacaoNotaFiscal", kNsEmbarcadorEnumeradores, kTipoOperacaoNotaFiscalValues),
    ClassType("Empresa2", kNsEmbarcadorPessoas, kEmpresa2Members, "Empresa"),
    ElementForm("Empresa", kNsEmbarcadorPessoas, "Empresa2", kEmpresa2Members),
    ClassType("Certificado2", kNsEmbarcadorPessoas, kCertificado2Members, "Certificado"),
    ElementForm("Certificado", kNsEmbarcadorPessoas, "Certificado2", kCertificado2Members),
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
    ArrayType("ArrayOfVolume", kNsEmbarcadorNFe, "Volume2"),
    ClassType("Volume2", kNsEmbarcadorNFe, kVolume2Members, "Volume"),
    ElementForm("Volume", kNsEmbarcadorNFe, "Volume2", kVolume2Members),
    ArrayType("StreamBody", kNsStream, "unsignedByte"),
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstring2Members, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstring2Members),
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfboolean2Members, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfboolean2Members),
    ClassType("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2Members,
              "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
                kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2Members),
    ClassType("PaginacaoOfProtocolosVQbIXuKl2", kNsSgtWebService, kPaginacaoOfProtocolosVQbIXuKl2Members,
              "PaginacaoOfProtocolosVQbIXuKl"),
    ElementForm("PaginacaoOfProtocolosVQbIXuKl", kNsSgtWebService, "PaginacaoOfProtocolosVQbIXuKl2",
                kPaginacaoOfProtocolosVQbIXuKl2Members),
    ArrayType("ArrayOfProtocolos", kNsWebServiceCarga, "Protocolos2"),
    ClassType("Protocolos2", kNsWebServiceCarga, kProtocolos2Members, "Protocolos"),
    ElementForm("Protocolos", kNsWebServiceCarga, "Protocolos2", kProtocolos2Members),
    ArrayType("ArrayOfTokenNF", kNsEmbarcadorNFe, "TokenNF2"),
    ClassType("TokenNF2", kNsEmbarcadorNFe, kTokenNF2Members, "TokenNF"),
    ElementForm("TokenNF", kNsEmbarcadorNFe, "TokenNF2", kTokenNF2Members),
    ClassType("Averbacao2", kNsEmbarcadorCarga, kAverbacao2Members, "Averbacao"),
    ElementForm("Averbacao", kNsEmbarcadorCarga, "Averbacao2", kAverbacao2Members),
    Enumeration("TipoNotaFiscalIntegrada", kNsEmbarcadorEnumeradores, kTipoNotaFiscalIntegradaValues),
    ClassType("ValePedagio2", kNsMDFe, kValePedagio2Members, "ValePedagio"),
    ElementForm("ValePedagio", kNsMDFe, "ValePedagio2", kValePedagio2Members),
    Enumeration("TipoCompraValePedagio", kNsDominioEnumeradores, kTipoCompraValePedagioValues),
    ClassType("RetornoOfint2", kNsSgtWebService, kRetornoOfint2Members, "RetornoOfint"),
    ElementForm("RetornoOfint", kNsSgtWebService, "RetornoOfint2", kRetornoOfint2Members),
    ClassType("Pedido2", kNsWebServiceCarga, kPedido2Members, "Pedido"),
    ElementForm("Pedido", kNsWebServiceCarga, "Pedido2", kPedido2Members),
    ClassType("CentroCusto2", kNsEmbarcadorCarga, kCentroCusto2Members, "CentroCusto"),
    ElementForm("CentroCusto", kNsEmbarcadorCarga, "CentroCusto2", kCentroCusto2Members),
    ClassType("Empresa3", kNsObjetosDeValor, kEmpresa3Members, "Empresa"),
    TypeDescriptor{.name = "Empresa4",
                   .extName = "Empresa",
                   .ns = kNsObjetosDeValor,
                   .base = "Empresa3",
                   .members = kEmpresa3Members},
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
    ClassType("Porto2", kNsEmbarcadorCarga, kPorto2Members, "Porto"),
    ElementForm("Porto", kNsEmbarcadorCarga, "Porto2", kPorto2Members),
    ArrayType("ArrayOfCargaPedidoProduto", kNsEmbarcadorCarga, "CargaPedidoProduto2"),
    ClassType("CargaPedidoProduto2", kNsEmbarcadorCarga, kCargaPedidoProduto2Members, "CargaPedidoProduto"),
    ElementForm("CargaPedidoProduto", kNsEmbarcadorCarga, "CargaPedidoProduto2", kCargaPedidoProduto2Members),
    ClassType("PropostaComercial2", kNsEmbarcadorCarga, kPropostaComercial2Members, "PropostaComercial"),
    ElementForm("PropostaComercial", kNsEmbarcadorCarga, "PropostaComercial2", kPropostaComercial2Members),
    ClassType("TerminalPorto2", kNsEmbarcadorCarga, kTerminalPorto2Members, "TerminalPorto"),
    ElementForm("TerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2", kTerminalPorto2Members),
    Enumeration("TipoDocumentoAverbacao", kNsDominioEnumeradores, kTipoDocumentoAverbacaoValues),
    Enumeration("TipoPagamento", kNsDominioEnumeradores, kTipoPagamentoValues),
    Enumeration("TipoPropostaFeeder", kNsDominioEnumeradores, kTipoPropostaFeederValues),
    Enumeration("TipoServicoCarga", kNsEmbarcadorEnumeradores, kTipoServicoCargaValues),
    Enumeration("TipoTomador", kNsDominioEnumeradores, kTipoTomadorValues),
    ArrayType("ArrayOfTransbordo", kNsEmbarcadorCarga, "Transbordo2"),
    ClassType("Transbordo2", kNsEmbarcadorCarga, kTransbordo2Members, "Transbordo"),
    ElementForm("Transbordo", kNsEmbarcadorCarga, "Transbordo2", kTransbordo2Members),
    ClassType("Navio2", kNsEmbarcadorCarga, kNavio2Members, "Navio"),
    ElementForm("Navio", kNsEmbarcadorCarga, "Navio2", kNavio2Members),
    Enumeration("TipoEmbarcacao", kNsEmbarcadorEnumeradores, kTipoEmbarcacaoValues),
    ClassType("Viagem2", kNsEmbarcadorCarga, kViagem2Members, "Viagem"),
    ElementForm("Viagem", kNsEmbarcadorCarga, "Viagem2", kViagem2Members),
    Enumeration("DirecaoViagemMultimodal", kNsEmbarcadorEnumeradores, kDirecaoViagemMultimodalValues),
    ArrayType("ArrayOfSchedule", kNsEmbarcadorCarga, "Schedule2"),
    ClassType("Schedule2", kNsEmbarcadorCarga, kSchedule2Members, "Schedule"),
    ElementForm("Schedule", kNsEmbarcadorCarga, "Schedule2", kSchedule2Members),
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
              kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Members,
              "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"),
    ElementForm("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kNsSgtWebService,
                "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
                kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Members),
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
constexpr ParamInfoDescriptor kBuscarNotasFiscaisVinculadasParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"BuscarNotasFiscaisVinculadasResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarStreamImagemCanhotoParams[] = {
    {"imagem", "StreamBody"},
};
constexpr ParamInfoDescriptor kEnviarStreamImagemCanhotoParamInfos[] = {
    {"imagem", kNsStream},
    {"EnviarStreamImagemCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarImagemCanhotoLeituraOCRParams[] = {
    {"usuario", "int"},
    {"tokenImagem", "string"},
};
constexpr ParamInfoDescriptor kEnviarImagemCanhotoLeituraOCRParamInfos[] = {
    {"tokenImagem", {}, {}, xoNillable},
    {"EnviarImagemCanhotoLeituraOCRResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarImagemCanhotoParams[] = {
    {"latitude", "string"},       {"longitude", "string"},   {"usuario", "int"},
    {"canhoto", "int"},           {"tokenImagem", "string"}, {"dataEntregaNotaCliente", "dateTime"},
    {"chaveNFe", "string"},       {"numeroNota", "int"},     {"serieNota", "int"},
    {"cnpjCpfEmissor", "string"},
};
constexpr ParamInfoDescriptor kEnviarImagemCanhotoParamInfos[] = {
    {"latitude", {}, {}, xoNillable},
    {"longitude", {}, {}, xoNillable},
    {"tokenImagem", {}, {}, xoNillable},
    {"dataEntregaNotaCliente", {}, {}, xoNillable},
    {"chaveNFe", {}, {}, xoNillable},
    {"cnpjCpfEmissor", {}, {}, xoNillable},
    {"EnviarImagemCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCargasAguardandoNotasFiscaisParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoTipoOperacao", "string"},
};
constexpr ParamInfoDescriptor kBuscarCargasAguardandoNotasFiscaisParamInfos[] = {
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"BuscarCargasAguardandoNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams[] = {
    {"protocolo", "Protocolos2"},
};
constexpr ParamInfoDescriptor kConfirmarRecebimentoCargaAguardandoNotasFiscaisParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarArquivoXMLNFeParams[] = {
    {"arquivo", "StreamBody"},
};
constexpr ParamInfoDescriptor kEnviarArquivoXMLNFeParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarArquivoXMLNFeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarNotasFiscaisParams[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
};
constexpr ParamInfoDescriptor kIntegrarNotasFiscaisParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"TokensXMLNotasFiscais", kNsEmbarcadorNFe, "TokenNF", xoNillable},
    {"IntegrarNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarNotasFiscaisComAverbacaoeValePedagioParams[] = {
    {"protocolo", "Protocolos2"},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
    {"Averbacao", "Averbacao2"},
    {"ValePedagio", "ValePedagio2"},
};
constexpr ParamInfoDescriptor kIntegrarNotasFiscaisComAverbacaoeValePedagioParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"TokensXMLNotasFiscais", kNsEmbarcadorNFe, "TokenNF", xoNillable},
    {"Averbacao", kNsEmbarcadorCarga, {}, xoNillable},
    {"ValePedagio", kNsMDFe, {}, xoNillable},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagioResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarNotaFiscalParams[] = {
    {"tokenXML", "TokenNF2"},
};
constexpr ParamInfoDescriptor kIntegrarNotaFiscalParamInfos[] = {
    {"tokenXML", kNsEmbarcadorNFe, {}, xoNillable},
    {"IntegrarNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarCancelamentoNotaFiscalParams[] = {
    {"protocoloNFe", "int"},
};
constexpr ParamInfoDescriptor kInformarCancelamentoNotaFiscalParamInfos[] = {
    {"InformarCancelamentoNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarNotaFiscalPorPedidoParams[] = {
    {"Pedido", "Pedido2"},
    {"TokenXMLNotaFiscal", "TokenNF2"},
};
constexpr ParamInfoDescriptor kIntegrarNotaFiscalPorPedidoParamInfos[] = {
    {"Pedido", kNsWebServiceCarga, {}, xoNillable},
    {"TokenXMLNotaFiscal", kNsEmbarcadorNFe, {}, xoNillable},
    {"IntegrarNotaFiscalPorPedidoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSolicitarNotasFiscaisParams[] = {
    {"protocoloCarga", "int"},
};
constexpr ParamInfoDescriptor kSolicitarNotasFiscaisParamInfos[] = {
    {"SolicitarNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCanhotosAvulsosParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCanhotosAvulsosParamInfos[] = {
    {"BuscarCanhotosAvulsosResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParamInfos[] = {
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams[] =
    {
        {"protocoloNFe", "int"},
};
constexpr ParamInfoDescriptor
    kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParamInfos[] = {
        {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult",
         kNsSgtWebService,
         {},
         xoNillable},
};
constexpr ParameterDescriptor kExcluirNotaFiscalPorChaveParams[] = {
    {"protocolo", "Protocolos2"},
    {"chaveNFe", "string"},
};
constexpr ParamInfoDescriptor kExcluirNotaFiscalPorChaveParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"chaveNFe", {}, {}, xoNillable},
    {"ExcluirNotaFiscalPorChaveResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kExcluirNotaFiscalParams[] = {
    {"protocolo", "Protocolos2"},
    {"protocoloNotaFiscal", "int"},
};
constexpr ParamInfoDescriptor kExcluirNotaFiscalParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ExcluirNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kRemoverNotaFiscalParams[] = {
    {"notaFiscal", "NotaFiscal3"},
};
constexpr ParamInfoDescriptor kRemoverNotaFiscalParamInfos[] = {
    {"notaFiscal", kNsWebServiceCarga, {}, xoNillable},
    {"RemoverNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarNotasFiscaisPorNumeroControleParams[] = {
    {"notasFiscais", "ArrayOfNotaFiscal"},
    {"NumeroControle", "string"},
};
constexpr ParamInfoDescriptor kInformarNotasFiscaisPorNumeroControleParamInfos[] = {
    {"notasFiscais", kNsEmbarcadorNFe, "NotaFiscal", xoNillable},
    {"NumeroControle", {}, {}, xoNillable},
    {"InformarNotasFiscaisPorNumeroControleResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarDadosContabeisNotaFiscalParams[] = {
    {"notasFiscais", "ArrayOfNotaFiscal"},
};
constexpr ParamInfoDescriptor kInformarDadosContabeisNotaFiscalParamInfos[] = {
    {"notasFiscais", kNsEmbarcadorNFe, "NotaFiscal", xoNillable},
    {"InformarDadosContabeisNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarDadosNotasFiscaisParams[] = {
    {"protocolo", "Protocolos2"},
    {"notasFiscais", "ArrayOfNotaFiscal"},
};
constexpr ParamInfoDescriptor kIntegrarDadosNotasFiscaisParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"notasFiscais", kNsEmbarcadorNFe, "NotaFiscal", xoNillable},
    {"IntegrarDadosNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarStreamImagemOcorrenciaParams[] = {
    {"imagem", "StreamBody"},
};
constexpr ParamInfoDescriptor kEnviarStreamImagemOcorrenciaParamInfos[] = {
    {"imagem", kNsStream},
    {"EnviarStreamImagemOcorrenciaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarDigitalizacaoCanhotoParams[] = {
    {"canhotoIntegracao", "Canhoto2"},
};
constexpr ParamInfoDescriptor kEnviarDigitalizacaoCanhotoParamInfos[] = {
    {"canhotoIntegracao", kNsEmbarcadorNFe, {}, xoNillable},
    {"EnviarDigitalizacaoCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarImagemOcorrenciaParams[] = {
    {"usuario", "int"},
    {"ocorrencia", "int"},
    {"tokenImagem", "string"},
};
constexpr ParamInfoDescriptor kEnviarImagemOcorrenciaParamInfos[] = {
    {"tokenImagem", {}, {}, xoNillable},
    {"EnviarImagemOcorrenciaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCanhotosNotasFiscaisDigitalizadosParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
constexpr ParamInfoDescriptor kBuscarCanhotosNotasFiscaisDigitalizadosParamInfos[] = {
    {"BuscarCanhotosNotasFiscaisDigitalizadosResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams[] = {
    {"protocolo", "int"},
};
constexpr ParamInfoDescriptor kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParamInfos[] = {
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCanhotoParams[] = {
    {"protocolo", "int"},
};
constexpr ParamInfoDescriptor kBuscarCanhotoParamInfos[] = {
    {"BuscarCanhotoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarCanhotoPorChaveNFeParams[] = {
    {"chaveNFe", "string"},
};
constexpr ParamInfoDescriptor kBuscarCanhotoPorChaveNFeParamInfos[] = {
    {"chaveNFe", {}, {}, xoNillable},
    {"BuscarCanhotoPorChaveNFeResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", "int"},
    {"motivoDoCancelamento", "string"},
};
constexpr ParamInfoDescriptor kSolicitarCancelamentoDoPedidoParamInfos[] = {
    {"motivoDoCancelamento", {}, {}, xoNillable},
    {"SolicitarCancelamentoDoPedidoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnvioNFeColetaParams[] = {
    {"numeroOS", "string"},           {"numeroContainer", "string"},    {"taraContainer", "decimal"},
    {"listaLacres", "ArrayOfstring"}, {"listaChaves", "ArrayOfstring"},
};
constexpr ParamInfoDescriptor kEnvioNFeColetaParamInfos[] = {
    {"numeroOS", {}, {}, xoNillable},
    {"numeroContainer", {}, {}, xoNillable},
    {"listaLacres", kNsArrays, "string", xoNillable},
    {"listaChaves", kNsArrays, "string", xoNillable},
    {"EnvioNFeColetaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kBuscarNotasPorNumeroCargaParams[] = {
    {"numerosCarga", "ArrayOfstring"},   {"dataCriacaoCargaInicial", "string"},
    {"dataCriacaoCargaFinal", "string"}, {"codigoIntegracaoFilial", "string"},
    {"destinatario", "string"},          {"codigoTipoOperacao", "string"},
};
constexpr ParamInfoDescriptor kBuscarNotasPorNumeroCargaParamInfos[] = {
    {"numerosCarga", kNsArrays, "string", xoNillable},
    {"dataCriacaoCargaInicial", {}, {}, xoNillable},
    {"dataCriacaoCargaFinal", {}, {}, xoNillable},
    {"codigoIntegracaoFilial", {}, {}, xoNillable},
    {"destinatario", {}, {}, xoNillable},
    {"codigoTipoOperacao", {}, {}, xoNillable},
    {"BuscarNotasPorNumeroCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarXMLNotaFiscalParams[] = {
    {"arquivo", "StreamBody"},
};
constexpr ParamInfoDescriptor kEnviarXMLNotaFiscalParamInfos[] = {
    {"arquivo", kNsStream},
    {"EnviarXMLNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kVincularNotaFiscalParams[] = {
    {"protocolo", "Protocolos2"},
    {"listaNotasFiscaisChaves", "ArrayOfNotaFiscalChave"},
};
constexpr ParamInfoDescriptor kVincularNotaFiscalParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"listaNotasFiscaisChaves", kNsEmbarcadorNFe, "NotaFiscalChave", xoNillable},
    {"VincularNotaFiscalResult", kNsSgtWebService, {}, xoNillable},
};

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

constexpr InterfaceDescriptor kInterfaces[] = {
    {"INFe", kNsServicos, "utf-8", Ns(NamespaceSetting::NamespacePadraoServicos, "INFe/%operationName%"),
     InvokeStyle::Document, kOperations},
};

constexpr ContractDescriptor kContract{"WSNFe", kInterfaces, kTypes};

} // namespace

void InitializeWSNFe() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

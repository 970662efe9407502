// Client contract of the transport-management platform's ICargas service: loads, orders, bookings, loading
// plans, freight values, toll vouchers and cancellations. Registered at load with the SOAP runtime; nothing
// here calls the service. Message types follow the platform's element rules: every member is optional and
// written once assigned, members of text, array and complex types are nillable. Each complex type is
// registered as its XML type under a suffixed name and then as its element form; where one XML name recurs in
// several namespaces, only the first element form takes the plain name and the others are suffixed as well,
// with the XML name as extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;

// Builds one static ContractDescriptor from constexpr tables and hands it to the SOAP runtime when
// InitializeWSCargas runs. Namespace references feed the member tables and value lists. kTypes
// binds those into class, element, array and enumeration descriptors, while the parameter and
// ParamInfo tables feed kOperations. kInterfaces attaches kOperations to ICargas, and kContract
// joins the interfaces with kTypes. Member, array and parameter entries name a type by the name
// field it has in kTypes (Filial3, ArrayOfPedido2), not by its XML name, so that string decides
// which namespace's type is used. Nothing here changes after compilation; the single runtime step
// is the RegisterContract call at the end.
constexpr NamespaceRef kNsServicos = Ns(NamespaceSetting::NamespacePadraoServicos);
// Namespace of the EncaixeRetira request graph: Carregamento2, Pedido2 and Produto2 with their
// element forms, plus ArrayOfPedido and ArrayOfProduto. The ParamInfo entry for
// GerarEncaixeRetira's carregamentoIntegracao parameter points here too. Like most constants
// below, it combines a NamespaceSetting with a dotted suffix, so the final URI depends on the
// configured base and is not spelled out in this file.
constexpr NamespaceRef kNsWebServiceCarregamentoEncaixeRetira = Ns(
    NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
// Holds Filial2 and its element Filial. Filial2 is listed in kTypes before Filial3, so it keeps
// the plain element name Filial, and Filial3 in the ObjetosDeValor namespace gets the suffixed
// element form Filial4 with extName Filial.
constexpr NamespaceRef kNsEmbarcadorFilial =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Filial");
// Holds Endereco2, Pais2, Regiao2 and EnderecoDadosComplementares2. Localidade2 sits in the
// ObjetosDeValor namespace instead, although Endereco2 nests it as Cidade and it nests Pais2 and
// Regiao2 in turn. One address graph therefore spans two namespaces.
constexpr NamespaceRef kNsEmbarcadorLocalidade =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Localidade");
// Holds Localidade2, Cliente2, Filial3, Empresa3 and Motorista5 with ArrayOfMotorista3. The XML
// names Filial, Empresa and Motorista are already element names in other namespaces, so Filial4,
// Empresa4 and Motorista6 are registered here with extName set instead of plain element forms.
constexpr NamespaceRef kNsObjetosDeValor =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor");
// Main enumeration namespace: TipoFilial, TipoModeloVeicularCarga, SituacaoCarga, TipoIntegracao
// and many other value lists are registered here. ArrayOfDiaSemana is here as well; it is an array
// whose items are the DiaSemana enumeration itself rather than a class.
constexpr NamespaceRef kNsEmbarcadorEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores");
// Busiest namespace of the contract. ModeloVeicular2, Motorista2, TipoOperacao2,
// TipoCargaEmbarcador2, Container2, Porto2, Viagem2, Carregamento3 and many small lookup records
// are registered here, with arrays such as ArrayOfMotorista, ArrayOfContainer and
// ArrayOfCarregamento. The ParamInfo entries for the parameters of GerarCarregamento,
// SalvarNavioViagemDirecao and AtualizarModeloVeicularCarga also use it.
constexpr NamespaceRef kNsEmbarcadorCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga");
// Second enumeration namespace, separate from Embarcador.Enumeradores. UnidadeMedida2, TipoPessoa,
// FormaAverbacaoCTE, TipoPagamento, TipoTomador, TipoCTE, TipoServico, OpcaoSimNao and several
// CTe-related lists are registered here. Moving an enumeration between the two namespaces changes
// its qualified XML type name. AverbarCarga's forma parameter is placed here because its type is
// FormaAverbacaoCTE.
constexpr NamespaceRef kNsDominioEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.Enumeradores");
// Holds the person and company records: Pessoa2, GrupoPessoa2, DadosBancarios2 with
// ArrayOfDadosBancarios, Banco2, Empresa2 and Certificado2.
constexpr NamespaceRef kNsEmbarcadorPessoas =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pessoas");
// Built from its own NamespaceSetting with no suffix, unlike the contract namespaces.
// ArrayOfstring, ArrayOfint and ArrayOfanyType are registered here. The int-array parameters of
// AgruparCargas, ConfirmarIntegracaoCargasAgrupadas and
// ConfirmarConsultaAlteracoesPedidosFinalizadas point to it in their ParamInfo entries, with item
// name int.
constexpr NamespaceRef kNsArrays = Ns(NamespaceSetting::NamespaceArraysSerializador);
// Holds MesoRegiao2, InformacoesAdicionais2, TipoPercurso2, TipoDT2 and UnidadeNegocio2, all small
// code and description records.
constexpr NamespaceRef kNsWebService =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService");
// Singular Enumerador suffix, distinct from both Enumeradores namespaces; OrgaoEmissorRG is
// registered here.
constexpr NamespaceRef kNsEnumerador =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Enumerador");
// Holds the vehicle graph: Veiculo2 with ArrayOfVeiculo, Equipamento2 with ArrayOfEquipamento,
// Modelo2, Marca2, Proprietario2, SegmentoVeiculo2, TecnologiaRastreador2 and
// TipoComunicacaoRastreador2. Veiculo3, the two-member vehicle record used by
// DocumentoTransporte2, is registered in WebService.Rest instead.
constexpr NamespaceRef kNsEmbarcadorFrota =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frota");
// Holds CentroResultado2, PlanoDeConta2 and Justificativa2. The other record named
// CentroResultado, CentroResultado3, which CTe2 uses, is registered under ConfiguracaoContabil.
constexpr NamespaceRef kNsEmbarcadorFinanceiro =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Financeiro");
// Namespace of every RetornoOf and PaginacaoOf wrapper type in kTypes. It is also the namespace of
// each operation's Result entry in the ParamInfo tables.
constexpr NamespaceRef kNsSgtWebService = Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService");
// Holds the bulk of the service-level records: Protocolos2, Booking2 and its parts, ValePedagio2,
// DadosTransporte2, CargaIntegracao2, CargaIntegracaoCompleta2, Pedido5 with ArrayOfPedido3,
// NotaFiscal2, Carga2, CargaSituacao2, CargaCancelamento2, CodigosIntegracao2 and others. Most
// complex request parameters, including every Protocolos2 parameter, take this namespace in their
// ParamInfo entries.
constexpr NamespaceRef kNsWebServiceCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga");
// Holds BlocosPedidosCarregamento2, CanalEntrega2, CanalVenda2, Produto3 with ArrayOfProduto2,
// FinalidadeProduto2, LinhaSeparacao2, MarcaProduto2, ProdutoDivisaoCapacidade2, TipoEmbalagem2,
// Deposito2 and the RateioFreteProduto records. SalvarProduto's produto parameter is placed here.
constexpr NamespaceRef kNsEmbarcadorPedido =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pedido");
// Holds BlocoCarregamento2 and ArrayOfBlocoCarregamento, which BlocosPedidosCarregamento2 uses.
// CargaIntegracao2 uses a different BlocoCarregamento3 from the Embarcador.Carga namespace.
constexpr NamespaceRef kNsEmbarcadorCargaMontagemCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga");
// Holds DocumentoTransporte2, Motorista3 with ArrayOfMotorista2, and Veiculo3 with
// ArrayOfVeiculo2. The array names recur elsewhere, so both arrays carry the extNames
// ArrayOfMotorista and ArrayOfVeiculo.
constexpr NamespaceRef kNsWebServiceRest =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Rest");
// Holds Pedido3 with ArrayOfPedido2, and Stage2 with ArrayOfStage, all reached from
// DocumentoTransporte2.Pedido.
constexpr NamespaceRef kNsWebServiceRestUnilever =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Rest.Unilever");
// Holds SubareaCliente2 with ArrayOfSubareaCliente, and Fronteira2.
constexpr NamespaceRef kNsEmbarcadorLogistica =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Logistica");
// Holds EnderecoProduto2, which Produto3 nests.
constexpr NamespaceRef kNsEmbarcadorProdutos =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Produtos");
// Holds Filiais2 and Organizacao2 with their arrays, AlteracaoPedido2, and RetornoAlteracaoPedido2
// with ArrayOfRetornoAlteracaoPedido. AlterarPedido's parameter is placed here.
constexpr NamespaceRef kNsWebServicePedido =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Pedido");
// Holds Lote2, NotaFiscal5 with ArrayOfNotaFiscal3, Canhoto2, NotaFiscalContabilizacao2, and
// Volume2 with ArrayOfVolume. NotaFiscal is the third class registered under that XML name, so its
// element form here is NotaFiscal6.
constexpr NamespaceRef kNsEmbarcadorNFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.NFe");
// Holds FreteValor2, ComponenteAdicional2 with its array, Componente2 and FreteRota2.
// AtualizarValorFrete's valorFrete parameter is placed here, while its protocolo parameter uses
// WebService.Carga.
constexpr NamespaceRef kNsEmbarcadorFrete =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frete");
// Holds ICMS2, nested in FreteValor2.
constexpr NamespaceRef kNsEmbarcadorICMS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ICMS");
// Holds ISS2, nested in FreteValor2.
constexpr NamespaceRef kNsEmbarcadorISS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ISS");
// Holds EnvioCancelamentoCarga2 and its AverbacaoCTe and CTe records, JustificativaCancelamento2,
// and CargaCancelamento3 with ArrayOfCargaCancelamento. CargaCancelamento2, a different record, is
// in WebService.Carga, so CargaCancelamento3's element form here is CargaCancelamento4.
constexpr NamespaceRef kNsWebServiceCargaCancelamento =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.CargaCancelamento");
// Holds CTe2 with ArrayOfCTe, DocumentosCTe2, CTeAnterior2 and CTeAnteriorNota2, reached from
// CargaDocumentos2.Conhecimentos.
constexpr NamespaceRef kNsWebServiceCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.CTe");
// Holds CentroResultado3 and ContaContabil2 with ArrayOfContaContabil. CentroResultado2 already
// took the plain element name in Embarcador.Financeiro, so the element here is CentroResultado4.
constexpr NamespaceRef kNsEmbarcadorConfiguracaoContabil =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
// Dominio.ObjetosDeValor.CTe, without the Embarcador segment: holds Observacao2 and
// ArrayOfObservacao. The next constant holds Observacao3, which therefore gets the element form
// Observacao4.
constexpr NamespaceRef kNsCTe = Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.CTe");
// Holds the CTe3 graph: CTe3 with ArrayOfCTe2, the three CTe reference records, every Modal
// record, NFe2, NotaFiscal3, Observacao3, OutroDocumento2, ProdutoPerigoso2, QuantidadeCarga2,
// UnidadeMedida3, Seguro2 and DocumentoAnterior records. CargaIntegracao2.CTes points here.
constexpr NamespaceRef kNsEmbarcadorCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.CTe");
// Holds PerfilAcesso2, nested in Funcionario2.
constexpr NamespaceRef kNsEmbarcadorUsuarios =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Usuarios");
// Holds Agrupador2, PedidoAgrupamento2 and Roteirizacao2 with their arrays;
// AdicionarAgrupamentoDeCargas' Agrupador parameter is placed here.
constexpr NamespaceRef kNsWebServiceCargaAgrupamento =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento");
// Holds AtualizacaoStatusEtapa2 and its array, used by AtualizarStatusPreCarga's etapas parameter.
constexpr NamespaceRef kNsWebServiceGestaoPatio =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.GestaoPatio");
// Holds Protocolos3 with ArrayOfProtocolos2, and Documentacao2 with ArrayOfDocumentacao.
// BuscarDocumentacao's parameter is placed here and typed Protocolos3, not Protocolos2.
constexpr NamespaceRef kNsEmbarcadorDocumentos =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Documentos");
// Holds the summary records Carga3, Pedido7 with ArrayOfPedido4, and Documento2 with
// ArrayOfDocumento. They are returned through RetornoOfCargapqvO6z3K2 by
// BuscarResumoCargaPorCodigosIntegracao.
constexpr NamespaceRef kNsWebServiceCargaResumo =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga.Resumo");

// ---- message types ----

constexpr MemberDescriptor kCarregamento2Members[] = {
    {"DataHoraEncaixe", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"ModeloVeicular", "ModeloVeicular2", xoOptional | xoNillable},
    {"Motorista", "Motorista2", xoOptional | xoNillable},
    {"Pedidos", "ArrayOfPedido", xoOptional | xoNillable, "Pedido"},
    {"TipoCarga", "TipoCargaEmbarcador2", xoOptional | xoNillable},
    {"TipoOperacao", "TipoOperacao2", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// Shared by the Filial2 type and its Filial element. Ativo, CodigoAtividade and TipoFilial are
// value members flagged xoOptional alone, so they cannot be sent as nil; the text members and
// Endereco also carry xoNillable. Carregamento2, CanalEntrega2, CanalVenda2, EnderecoProduto2,
// LinhaSeparacao2, CargaIntegracaoCompleta2 and CargaIntegracao2 reference Filial2.
// DocumentoTransporte2 references the separate four-member Filial3.
constexpr MemberDescriptor kFilial2Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CNPJ", "string", xoOptional | xoNillable},
    {"CodigoAtividade", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Endereco", "Endereco2", xoOptional | xoNillable},
    {"TipoFilial", "TipoFilial", xoOptional},
};
// Every member here carries xoNillable. All are strings except Cidade (Localidade2) and
// DadosComplementares. Latitude and Longitude are text here, while Cliente2 declares them as
// double. Filial2, Motorista2, Pessoa2, Empresa2, Pedido5 (Origem and Destino), CargaIntegracao2
// and Porto2 (as Localidade) embed this type.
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
// Registered in the ObjetosDeValor namespace, not Embarcador.Localidade like the Endereco2, Pais2
// and Regiao2 around it. Codigo and IBGE are ints and Atualizar a boolean, all optional without
// nil. Endereco2.Cidade, Fronteira2.Localidade, and both CTe2 and CTe3 (LocalidadeInicioPrestacao
// and LocalidadeFimPrestacao) refer to it.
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
// CodigoPais is the one value member; NomePais and SiglaPais are nillable text.
constexpr MemberDescriptor kPais2Members[] = {
    {"CodigoPais", "int", xoOptional},
    {"NomePais", "string", xoOptional | xoNillable},
    {"SiglaPais", "string", xoOptional | xoNillable},
};
// IBGELocalidadePolo is an int without nil, so an unassigned value is omitted rather than sent as
// nil. Localidade2.Regiao and CargaIntegracao2.RegiaoDestino use this type.
constexpr MemberDescriptor kRegiao2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoLocalidadePolo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"IBGELocalidadePolo", "int", xoOptional},
};
// All four members are nillable strings; Endereco2.DadosComplementares holds this record.
constexpr MemberDescriptor kEnderecoDadosComplementares2Members[] = {
    {"Bairro", "string", xoOptional | xoNillable},
    {"Complemento", "string", xoOptional | xoNillable},
    {"Endereco", "string", xoOptional | xoNillable},
    {"NumeroLote", "string", xoOptional | xoNillable},
};
// A value list like this one is passed to an Enumeration entry in kTypes, which registers the
// listed names under the enumeration's XML type name, TipoFilial here. The entries are strings
// written exactly as given, so changing the spelling or case of an entry changes what goes on the
// wire.
constexpr std::string_view kTipoFilialValues[] = {
    "Filial",
    "Matriz",
    "Agencia",
};
// DivisaoCapacidade shows the array form used throughout. The second field names an ArrayType from
// kTypes, and the fourth gives the item element name, which equals the extName of the array's item
// type. For example, ArrayOfDivisaoCapacidadeModeloVeicular holds
// DivisaoCapacidadeModeloVeicular2, whose extName is DivisaoCapacidadeModeloVeicular.
// TipoModeloVeicular, an enumeration, and QuantidadeExtraExcedenteTolerado, a decimal, are
// optional without nil.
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
// Coluna and Piso are ints that still take xoNillable, so they can be sent as nil; Capacidade and
// Codigo cannot. ProdutoDivisaoCapacidade2 repeats this shape without Codigo and adds the quantity
// fields.
constexpr MemberDescriptor kDivisaoCapacidadeModeloVeicular2Members[] = {
    {"Capacidade", "decimal", xoOptional},
    {"Codigo", "int", xoOptional},
    {"Coluna", "int", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Piso", "int", xoOptional | xoNillable},
    {"UnidadeDeMedida", "UnidadeDeMedida2", xoOptional | xoNillable},
};
// The UnidadeMedida member is typed UnidadeMedida2, which kTypes registers as an enumeration in
// Dominio.Enumeradores with extName UnidadeMedida, not as a class. Because of that it is optional
// without nil, like the other enumeration members here.
constexpr MemberDescriptor kUnidadeDeMedida2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"UnidadeMedida", "UnidadeMedida2", xoOptional},
};
// Registered as UnidadeMedida2 with extName UnidadeMedida. UnidadeDeMedida2.UnidadeMedida and
// QuantidadeCarga2.Unidade use this list, while QuantidadeCarga2.UnidadeMedida points to the class
// UnidadeMedida3, which has the same XML name in Embarcador.CTe.
constexpr std::string_view kUnidadeMedida2Values[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};
// Registered as TipoModeloVeicularCarga in Embarcador.Enumeradores;
// ModeloVeicular2.TipoModeloVeicular uses it.
constexpr std::string_view kTipoModeloVeicularCargaValues[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};
// Dates are carried as strings, not dateTime, so their format is not checked by this contract.
// Ativo is a boolean that still takes xoNillable, and Escolaridade, EstadoCivil and OrgaoEmissorRG
// are nillable enumerations. tipoMotorista is an enumeration without nil whose name starts in
// lower case; the name string is the element name, so it must stay as written. Veiculo2,
// Carregamento3, Carga2, CTe2, CargaIntegracao2 and others use this type through Motorista2 or
// ArrayOfMotorista.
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
// PortadorConta is a Pessoa2, and Pessoa2 holds a DadosBancarios2, so the two tables refer to each
// other. Types are named by string, so neither the declaration order here nor the order in kTypes
// has to follow that cycle. TipoContaBanco is an enumeration without nil.
constexpr MemberDescriptor kDadosBancarios2Members[] = {
    {"Agencia", "string", xoOptional | xoNillable},        {"Banco", "Banco2", xoOptional | xoNillable},
    {"DigitoAgencia", "string", xoOptional | xoNillable},  {"NumeroConta", "string", xoOptional | xoNillable},
    {"PortadorConta", "Pessoa2", xoOptional | xoNillable}, {"TipoContaBanco", "TipoContaBanco", xoOptional},
};
// Two nillable strings; CodigoBanco is text, not a number.
constexpr MemberDescriptor kBanco2Members[] = {
    {"CodigoBanco", "string", xoOptional | xoNillable},
    {"NomeBanco", "string", xoOptional | xoNillable},
};
// Many booleans here are optional without nil. ExigeAgendamento, GerarCIOT,
// NaoEObrigatorioInformarNfeNaColeta and NaoExigePreenchimentoDeChecklistEntrega also take
// xoNillable. IndicadorIE, TipoFavorecidoCIOT and TipoPagamentoCIOT are nillable enumerations,
// while ParametroRateioFormulaExclusivo, RegimeTributario, TipoEmissaoCTeDocumentosExclusivo and
// TipoPessoa are not. Codigo is a string. Most party members elsewhere (Remetente, Destinatario,
// Tomador, Expedidor, Recebedor) use this type.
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
// ModelosVeiculares and TiposOperacaoes are arrays whose item elements are ModeloVeicular and
// TipoOperacao, the extNames of ModeloVeicular2 and TipoOperacao2. Veiculo2.GrupoPessoaSegmento
// and Pessoa2.GrupoPessoa embed this record.
constexpr MemberDescriptor kGrupoPessoa2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", xoOptional | xoNillable, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", xoOptional | xoNillable, "TipoOperacao"},
};
// CNPJsDaOperacao and CNPJsDestinatariosNaoAutorizados are ArrayOfstring with item element string.
// Arrays of primitives use the schema type name as the item name and are registered in the
// serializer arrays namespace. The four Multimodal members are enumerations without nil.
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
// Registered as ModalPropostaMultimodal; TipoOperacao2.ModalPropostaMultimodal uses it.
constexpr std::string_view kModalPropostaMultimodalValues[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};
// Registered as TipoCobrancaMultimodal; the entries keep their mixed casing.
constexpr std::string_view kTipoCobrancaMultimodalValues[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario",
};
// Registered as TipoPropostaMultimodal; TipoOperacao2.TipoPropostaMultimodal uses it.
constexpr std::string_view kTipoPropostaMultimodalValues[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",          "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};
// Registered as TipoServicoMultimodal. TipoServicoCarga has a related but different list and is a
// separate enumeration.
constexpr std::string_view kTipoServicoMultimodalValues[] = {
    "Nenhum",
    "Normal",
    "Subcontratacao",
    "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio",
    "Redespacho",
};
// Registered in Embarcador.Enumeradores. Pessoa2.IndicadorIE and CTe3.IndicadorIETomador both use
// it, each as a nillable member.
constexpr std::string_view kIndicadorIEValues[] = {
    "ContribuinteICMS",
    "ContribuinteIsento",
    "NaoContribuinte",
};
// Registered in the WebService namespace; Pessoa2.MesoRegiao holds it.
constexpr MemberDescriptor kMesoRegiao2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
constexpr std::string_view kParametroRateioFormulaValues[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume",
};
// Used by both Pessoa2.RegimeTributario and Empresa2.RegimeTributario, each optional without nil.
constexpr std::string_view kRegimeTributarioValues[] = {
    "NaoInformado",
    "SimplesNacional",
    "LucroReal",
    "LucroPresumido",
};
// Pessoa2.TipoEmissaoCTeDocumentosExclusivo uses this enumeration, and so does Pedido5.TipoRateio,
// whose member name differs from the enumeration name.
constexpr std::string_view kTipoEmissaoCTeDocumentosValues[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};
// Registered as TipoFavorecidoCIOT; Pessoa2 uses it as a nillable member.
constexpr std::string_view kTipoFavorecidoCIOTValues[] = {
    "Transportador",
    "Motorista",
};
// Registered as TipoPagamentoCIOT; Pessoa2 uses it as a nillable member.
constexpr std::string_view kTipoPagamentoCIOTValues[] = {
    "SemPgto",
    "Cartao",
    "Deposito",
    "Transferencia",
};
// Registered in Dominio.Enumeradores, not Embarcador.Enumeradores, and used by Pessoa2.TipoPessoa.
constexpr std::string_view kTipoPessoaValues[] = {
    "Fisica",
    "Juridica",
};
// One entry contains a non-ASCII letter; the interface declares utf-8 as its encoding.
// DadosBancarios2.TipoContaBanco uses this list.
constexpr std::string_view kTipoContaBancoValues[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};
// Registered as Escolaridade; Motorista2.Escolaridade is a nillable member of this type.
constexpr std::string_view kEscolaridadeValues[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior",
    "PosGraduacao",       "Mestrado",          "Doutorado",
};
// Registered as EstadoCivil; Motorista2.EstadoCivil is a nillable member of this type.
constexpr std::string_view kEstadoCivilValues[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};
// Contact entries in Motorista2.ListaContatos. TipoParentesco is an enumeration without nil, and
// DataNascimento is text.
constexpr MemberDescriptor kMotoristaContato2Members[] = {
    {"CPF", "string", xoOptional | xoNillable},      {"DataNascimento", "string", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},    {"Nome", "string", xoOptional | xoNillable},
    {"Telefone", "string", xoOptional | xoNillable}, {"TipoParentesco", "TipoParentesco", xoOptional},
};
// Registered as TipoParentesco in Embarcador.Enumeradores.
constexpr std::string_view kTipoParentescoValues[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};
// Registered in the singular Enumerador namespace rather than with the other enumerations;
// Motorista2.OrgaoEmissorRG uses it as a nillable member.
constexpr std::string_view kOrgaoEmissorRGValues[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",    "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP",
};
// Emails is a single string, not an array. Ativo is a boolean with xoNillable, while
// EmissaoDocumentosForaDoSistema, LiberacaoParaPagamentoAutomatico and SimplesNacional are plain
// optional booleans. Empresa2 is the type behind most Transportador and TransportadoraEmitente
// members. Pedido5 uses the flat Empresa3 for EmpresaResponsavel and TransportadoraEmitente.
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
// DataFim and DataInicio are dateTime members flagged xoOptional alone, so they cannot go out as
// nil. Empresa3 carries its certificate dates as strings instead.
constexpr MemberDescriptor kCertificado2Members[] = {
    {"CertificadoAtivo", "boolean", xoOptional},
    {"DataFim", "dateTime", xoOptional},
    {"DataInicio", "dateTime", xoOptional},
};
// Registered as TipoMotorista; Motorista2.tipoMotorista uses it.
constexpr std::string_view kTipoMotoristaValues[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};
// The item type of ArrayOfPedido in the EncaixeRetira namespace. CodigoIntegracao is an int here,
// while most other records use strings for that name. Produtos points to ArrayOfProduto, whose
// items are Produto2 in the same namespace.
constexpr MemberDescriptor kPedido2Members[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"IdLote", "int", xoOptional},
    {"IdProposta", "int", xoOptional},
    {"Produtos", "ArrayOfProduto", xoOptional | xoNillable, "Produto"},
};
// Three members; Peso and Quantidade are decimals without nil. Produto3 in Embarcador.Pedido is
// the larger record behind the other Produto elements.
constexpr MemberDescriptor kProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Peso", "decimal", xoOptional},
    {"Quantidade", "decimal", xoOptional},
};
// Every member is nillable text or a string array; CNPJsDoTipoCargaNoEmbarcador uses the
// ArrayOfstring shape. ArrayOfTipoCargaEmbarcador, from a paged lookup, carries items of this
// type.
constexpr MemberDescriptor kTipoCargaEmbarcador2Members[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"ClasseONU", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoPSNONU", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ObservacaoONU", "string", xoOptional | xoNillable},
    {"SequenciaONU", "string", xoOptional | xoNillable},
};
// Reboques is an ArrayOfVeiculo of Veiculo2, so the type nests itself, and Motoristas nests
// Motorista2. PossuiTagValePedagio is a nillable boolean and TipoTagValePedagio a nillable
// enumeration; the other value members are optional without nil. Dates are text. Capacities are
// ints, while CapacidadeMaximaTanque and ValorContainerAverbacao are decimals.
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
// Arquivo is a plain nillable string with no length limit in the contract.
constexpr MemberDescriptor kAnexo2Members[] = {
    {"Arquivo", "string", xoOptional | xoNillable},
    {"Extensao", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
};
// Registered in Embarcador.Financeiro with Codigo and Descricao. CentroResultado3 in
// ConfiguracaoContabil has CodigoIntegracao and Valor instead, and CTe2 uses that one.
constexpr MemberDescriptor kCentroResultado2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Hodometro, Horimetro and CapacidadeTanque are decimals; Marca and Modelo are text here, unlike
// Veiculo2, which nests Modelo2.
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
// Marca nests Marca2, which in turn carries TipoVeiculo; NumeroEixos is an int without nil.
constexpr MemberDescriptor kModelo2Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CodigoFIPE", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Marca", "Marca2", xoOptional | xoNillable},
    {"NumeroEixos", "int", xoOptional},
    {"PossuiArla32", "boolean", xoOptional},
};
// TipoVeiculo here is the same enumeration that Veiculo2.TipoVeiculo uses.
constexpr MemberDescriptor kMarca2Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoVeiculo", "TipoVeiculo", xoOptional},
};
// Two entries; used by Marca2.TipoVeiculo and Veiculo2.TipoVeiculo.
constexpr std::string_view kTipoVeiculoValues[] = {
    "Tracao",
    "Reboque",
};
// TipoTACVeiculo is typed TipoProprietarioVeiculo, an enumeration registered in
// Dominio.Enumeradores. FornecedorValePedagio and ResponsavelValePedagio are both Pessoa2, and
// TransportadorTerceiro is an Empresa2.
constexpr MemberDescriptor kProprietario2Members[] = {
    {"CIOT", "string", xoOptional | xoNillable},
    {"FornecedorValePedagio", "Pessoa2", xoOptional | xoNillable},
    {"NumeroCompraValePedagio", "string", xoOptional | xoNillable},
    {"ResponsavelValePedagio", "Pessoa2", xoOptional | xoNillable},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", xoOptional},
    {"TransportadorTerceiro", "Empresa2", xoOptional | xoNillable},
    {"ValorValePedagio", "decimal", xoOptional},
};
// Registered in Dominio.Enumeradores as TipoProprietarioVeiculo.
constexpr std::string_view kTipoProprietarioVeiculoValues[] = {
    "TACAgregado",
    "TACIndependente",
    "Outros",
};
// Two members; Veiculo2.SegmentoVeiculo uses this record.
constexpr MemberDescriptor kSegmentoVeiculo2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// CodigoInterno is an int without nil; the rest is nillable text.
constexpr MemberDescriptor kTecnologiaRastreador2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoInterno", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as TipoCarroceria; Veiculo2.TipoCarroceria uses it without nil.
constexpr std::string_view kTipoCarroceriaValues[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos",
};
// Two nillable strings; Veiculo2.TipoComunicacaoRastreador uses this record.
constexpr MemberDescriptor kTipoComunicacaoRastreador2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as TipoPropriedadeVeiculo; TipoPropriedadeContainer is a separate enumeration with
// other entries.
constexpr std::string_view kTipoPropriedadeVeiculoValues[] = {
    "Proprio",
    "Terceiros",
};
// Registered as TipoRodado; Veiculo2.TipoRodado uses it.
constexpr std::string_view kTipoRodadoValues[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};
// Registered as ModoCompraValePedagioTarget; Veiculo2.TipoTagValePedagio uses it as a nillable
// member.
constexpr std::string_view kModoCompraValePedagioTargetValues[] = {
    "CartaoTarget",
    "PedagioTagViaFacil",
    "PedagioTagVeloe",
    "PedagioTagMoveMais",
};
// Each RetornoOf table in this file has these five members in this order: CodigoMensagem,
// DataRetorno, Mensagem, Objeto and Status. They differ only in Objeto's type. Here Objeto is
// ArrayOfProtocolos, with Protocolos2 items. GerarEncaixeRetira returns this type.
constexpr MemberDescriptor kRetornoOfArrayOfProtocolosVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfProtocolos", xoOptional | xoNillable, "Protocolos"},
    {"Status", "boolean", xoOptional},
};
// protocoloIntegracaoCarga and protocoloIntegracaoPedido start in lower case and are ints without
// nil. Many operations take this record as their protocolo parameter. ArrayOfProtocolos, used by
// VincularCargas and the paged pending-load results, carries it as items.
constexpr MemberDescriptor kProtocolos2Members[] = {
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"ParametroIdentificacaoCliente", "string", xoOptional | xoNillable},
    {"RastreamentoPedido", "string", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"protocoloIntegracaoCarga", "int", xoOptional},
    {"protocoloIntegracaoPedido", "int", xoOptional},
};
// AtualizarPLPeObejtoPostalCorreios takes an ArrayOfPostagemCorreios directly as its parameter.
// Its ParamInfo entry supplies the item element name PostagemCorreios.
constexpr MemberDescriptor kPostagemCorreios2Members[] = {
    {"NumeroEtiqueta", "string", xoOptional | xoNillable},
    {"NumeroPedidoEmbarcador", "string", xoOptional | xoNillable},
    {"PLP", "string", xoOptional | xoNillable},
};
// Objeto is a boolean without nil. Many write operations in kOperations return this type.
constexpr MemberDescriptor kRetornoOfboolean2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "boolean", xoOptional},
    {"Status", "boolean", xoOptional},
};
// None of the Booking tables uses xoOptional. Value members here have flags 0, and text and
// complex members only xoNillable. ModeOfTransport and TypeOfTransport are plain ints, not
// enumerations. RecebimentoBooking takes this record as its booking parameter.
constexpr MemberDescriptor kBooking2Members[] = {
    {"ProtocolReferenceIntegration", "string", xoNillable},
    {"ClientReference", "string", xoNillable},
    {"Reference", "string", xoNillable},
    {"ModeOfTransport", "int", 0},
    {"TypeOfTransport", "int", 0},
    {"Status", "BookingStatus2", xoNillable},
    {"Portage", "BookingPortage2", xoNillable},
    {"Container", "BookingContainer2", xoNillable},
};
// ShipmentStatus is an int with flags 0; the two status parts are nillable records.
constexpr MemberDescriptor kBookingStatus2Members[] = {
    {"ShipmentStatus", "int", 0},
    {"StatusMaritme", "BookingStatusMaritme2", xoNillable},
    {"StatusAir", "BookingStatusAir2", xoNillable},
};
// StatusDateTime is a dateTime with flags 0, so it carries no optional or nil marking; the text
// members are nillable.
constexpr MemberDescriptor kBookingStatusMaritme2Members[] = {
    {"StatusCode", "string", xoNillable},        {"StatusDateTime", "dateTime", 0},
    {"UTCTimeDifference", "string", xoNillable}, {"StatusLocation", "string", xoNillable},
    {"StatusRemarks", "string", xoNillable},
};
// Same members as BookingStatusMaritme2 minus StatusRemarks.
constexpr MemberDescriptor kBookingStatusAir2Members[] = {
    {"StatusCode", "string", xoNillable},
    {"StatusDateTime", "dateTime", 0},
    {"UTCTimeDifference", "string", xoNillable},
    {"StatusLocation", "string", xoNillable},
};
// Three nillable parts: Freight, RoutingInformation and CargoDetails.
constexpr MemberDescriptor kBookingPortage2Members[] = {
    {"Freight", "BookingPortageFreight2", xoNillable},
    {"RoutingInformation", "BookingPortageRoutingInformation2", xoNillable},
    {"CargoDetails", "BookingPortageCargoDetails2", xoNillable},
};
// Most dates are dateTime with flags 0; BookingNumber and ShipmentMovement are ints. VoyageNo and
// VesselName are text here, while BookingPortageRoutingInformation2 declares VoyageNo as an int.
constexpr MemberDescriptor kBookingPortageFreight2Members[] = {
    {"BookingDate", "dateTime", 0},         {"BookingNumber", "int", 0},
    {"Despachante", "string", xoNillable},  {"PortOfLoading", "string", xoNillable},
    {"PortOfLoadingETS", "dateTime", 0},    {"PortOfDischargeETA", "dateTime", 0},
    {"RevisionOfDeparture", "dateTime", 0}, {"Departure", "dateTime", 0},
    {"RevisionArrival", "dateTime", 0},     {"FinalArrival", "dateTime", 0},
    {"GateOutDestination", "dateTime", 0},  {"ShippingLineSCACCode", "string", xoNillable},
    {"OceanBLNo", "string", xoNillable},    {"VoyageNo", "string", xoNillable},
    {"VesselName", "string", xoNillable},   {"ShipmentMovement", "int", 0},
    {"CargoDeadline", "dateTime", 0},       {"DraftDeadline", "dateTime", 0},
};
// PortOfLoading and PortOfDischarge are dateTime here, while the matching location names are
// separate string members. RoutingCode and VoyageNo are ints with flags 0.
constexpr MemberDescriptor kBookingPortageRoutingInformation2Members[] = {
    {"RoutingCode", "int", 0},
    {"VoyageNo", "int", 0},
    {"VesselName", "string", xoNillable},
    {"PortOfoadingLocation", "string", xoNillable},
    {"PortOfLoading", "dateTime", 0},
    {"PortOfDischargLocation", "string", xoNillable},
    {"PortOfDischarge", "dateTime", 0},
};
// Single int member with flags 0.
constexpr MemberDescriptor kBookingPortageCargoDetails2Members[] = {
    {"TotalNumberOfPackages", "int", 0},
};
// Single nillable ContainerDetails member.
constexpr MemberDescriptor kBookingContainer2Members[] = {
    {"ContainerDetails", "BookingContainerDetails2", xoNillable},
};
// Three dateTime members with flags 0 and three nillable strings.
constexpr MemberDescriptor kBookingContainerDetails2Members[] = {
    {"EmptyGate", "dateTime", 0},         {"TerminalName", "string", xoNillable},
    {"ContainerAtCY", "dateTime", 0},     {"ContainerNumber", "string", xoNillable},
    {"SealNumber", "string", xoNillable}, {"EmptyGateInDestination", "dateTime", 0},
};
// ProtocoloCarga is an int; ProtocoloTipoOperacao is text. DadosPedidos is an array of
// CargaPreCalculoFreteDadosPedido2 items. SolicitarPreCalculoCarga sends this record.
constexpr MemberDescriptor kCargaPreCalculoFrete2Members[] = {
    {"DadosPedidos", "ArrayOfCargaPreCalculoFreteDadosPedido", xoOptional | xoNillable,
     "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", "int", xoOptional},
    {"ProtocoloTipoOperacao", "string", xoOptional | xoNillable},
};
// PesoCargaPedido is a decimal and ProtocoloPedido an int, both without nil.
constexpr MemberDescriptor kCargaPreCalculoFreteDadosPedido2Members[] = {
    {"PesoCargaPedido", "decimal", xoOptional},
    {"ProtocoloPedido", "int", xoOptional},
};
// TempoViagemMinutos is an int and Polilinha a nillable string. TipoUltimoPontoRoteirizacao is a
// nillable enumeration. InformarRotaCarga sends this record.
constexpr MemberDescriptor kCargaRotaFrete2Members[] = {
    {"Polilinha", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"TempoViagemMinutos", "int", xoOptional},
    {"TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao", xoOptional | xoNillable},
};
// Registered as TipoUltimoPontoRoteirizacao; CargaRotaFrete2 uses it as a nillable member.
constexpr std::string_view kTipoUltimoPontoRoteirizacaoValues[] = {
    "Todos",
    "Retornando",
    "AteOrigem",
    "PontoMaisDistante",
};
// TipoIntegradora is typed with the TipoIntegracao enumeration, so its value must be one of that
// list's entries. ValorTotalValePedagio is a decimal, and PracasValePedagio lists
// PracaValePedagio2 items. IntegrarValePedagioCarga sends this record, and a paged lookup returns
// it in ArrayOfValePedagio.
constexpr MemberDescriptor kValePedagio2Members[] = {
    {"CompraComEixosSuspensos", "boolean", xoOptional},
    {"NumeroValePedagio", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"PracasValePedagio", "ArrayOfPracaValePedagio", xoOptional | xoNillable, "PracaValePedagio"},
    {"ProtocoloCarga", "int", xoOptional},
    {"QuantidadeEixos", "int", xoOptional},
    {"TipoIntegradora", "TipoIntegracao", xoOptional},
    {"ValorTotalValePedagio", "decimal", xoOptional},
};
// CodigoPraca and ConcessionariaCodigo are ints; Valor is a decimal without nil.
constexpr MemberDescriptor kPracaValePedagio2Members[] = {
    {"CodigoPraca", "int", xoOptional},
    {"ConcessionariaCodigo", "int", xoOptional},
    {"ConcessionariaNome", "string", xoOptional | xoNillable},
    {"NomePraca", "string", xoOptional | xoNillable},
    {"NomeRodovia", "string", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
};
// Long list registered as TipoIntegracao in Embarcador.Enumeradores; ValePedagio2.TipoIntegradora
// uses it. The entries are written exactly as listed, casing included, so editing, removing or
// renaming an entry changes what the contract can send or read for that member.
constexpr std::string_view kTipoIntegracaoValues[] = {
    "NaoInformada",
    "NaoPossuiIntegracao",
    "Avior",
    "FTP",
    "Email",
    "Avon",
    "Natura",
    "OpenTech",
    "AngelLira",
    "SemParar",
    "BrasilRisk",
    "Buonny",
    "NOX",
    "Carrefour",
    "GoldenService",
    "GPA",
    "CIOT",
    "BuonnyRNTRC",
    "Ortec",
    "APIGoogle",
    "ZurivUvazuzizudCIOT",
    "Magalog",
    "MundialRisk",
    "DiariaMotoristaProprio",
    "Piracanjuba",
    "OnixSat",
    "Trafegus",
    "Marfrig",
    "Minerva",
    "Sascar",
    "Logiun",
    "InteliPost",
    "GPAMDFe",
    "Target",
    "Raster",
    "GPAEscrituracaoCTe",
    "ZurivUvazuzizud",
    "MagalogMDFe",
    "Omnilink",
    "Autotrac",
    "UnileverFourKites",
    "Digibee",
    "Sighra",
    "Telerisco",
    "Krona",
    "CargoX",
    "BrasilRiskGestao",
    "PH",
    "Infolog",
    "Ravex",
    "SmartTracking",
    "MagalogEscrituracao",
    "Riachuelo",
    "Boticario",
    "MercadoLivre",
    "Repom",
    "MixTelematics",
    "SaintGobain",
    "Toledo",
    "A52",
    "Intercement",
    "Adagio",
    "PagBem",
    "Trizy",
    "ANTT",
    "Qbit",
    "AX",
    "Sefaz",
    "Positron",
    "Ultragaz",
    "GVSAT",
    "Kaboo",
    "SAD",
    "Correios",
    "SystemSat",
    "Getrak",
    "Michelin",
    "KuehneNagel",
    "Dansales",
    "DBTrans",
    "Emillenium",
    "DTe",
    "MicDta",
    "VTEX",
    "TelhaNorte",
    "Vtrack",
    "QualP",
    "CadastrosMulti",
    "Totvs",
    "Gadle",
    "Cobasi",
    "A2",
    "Pamcard",
    "Onetrust",
    "MarfrigOrdemEmbarque",
    "InforDoc",
    "Sintegra",
    "Isis",
    "Magalu",
    "GSW",
    "DPA",
    "DPACiot",
    "CTASmart",
    "Havan",
    "Frota162",
    "Dexco",
    "Spytruck",
    "Intercab",
    "Link",
    "RastreamentoCSX",
    "Traffilog",
    "Protheus",
    "Unilever",
    "NSTech",
    "Simonetti",
    "Marisa",
    "Deca",
};
// The trailers are two separate Veiculo2 members, Reboque1 and Reboque2, rather than an array like
// Veiculo2.Reboques. InformarDadosTransporteCarga sends this record.
constexpr MemberDescriptor kDadosTransporte2Members[] = {
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"Reboque1", "Veiculo2", xoOptional | xoNillable},
    {"Reboque2", "Veiculo2", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// Three nillable strings; DataEmbarque is text. InformarEmbarqueContainer sends this record.
constexpr MemberDescriptor kEmbarqueContainer2Members[] = {
    {"CodigoIntegracaoContainer", "string", xoOptional | xoNillable},
    {"DataEmbarque", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as Carregamento3 in Embarcador.Carga. Carregamento2 already took the element name
// Carregamento in the EncaixeRetira namespace, so this one's element form is Carregamento4.
// GerarCarregamento sends it, and ArrayOfCarregamento returns it in paged results.
// ProtocolosPedidos is an ArrayOfint with item element int.
constexpr MemberDescriptor kCarregamento3Members[] = {
    {"BlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", xoOptional | xoNillable,
     "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoTipoCarga", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoTipoOperacao", "string", xoOptional | xoNillable},
    {"CodigoModeloVeicular", "string", xoOptional | xoNillable},
    {"Motorista", "Motorista2", xoOptional | xoNillable},
    {"NumeroCarregamento", "string", xoOptional | xoNillable},
    {"Observacao", "string", xoOptional | xoNillable},
    {"ProtocoloCarregamento", "int", xoOptional},
    {"ProtocoloIntegracaoCarga", "int", xoOptional},
    {"ProtocoloPreCarga", "string", xoOptional | xoNillable},
    {"ProtocolosPedidos", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"Reboque1", "Veiculo2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// BlocosCarregamento points to ArrayOfBlocoCarregamento, whose items are BlocoCarregamento2 in the
// MontagemCarga namespace, not the BlocoCarregamento3 that CargaIntegracao2 uses.
constexpr MemberDescriptor kBlocosPedidosCarregamento2Members[] = {
    {"BlocosCarregamento", "ArrayOfBlocoCarregamento", xoOptional | xoNillable, "BlocoCarregamento"},
    {"ProtocoloPedido", "int", xoOptional},
};
// Bloco is text and Codigo an int. BlocoCarregamento3 has the same XML name but carries
// CodigoIntegracao and Descricao instead.
constexpr MemberDescriptor kBlocoCarregamento2Members[] = {
    {"Bloco", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
};
// Objeto is an int without nil. GerarCarregamento, SalvarDocumentoTransporte,
// AdicionarCargaCompleta, AdicionarAgrupamentoDeCargas and AgruparCargas return this type.
constexpr MemberDescriptor kRetornoOfint2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "int", xoOptional},
    {"Status", "boolean", xoOptional},
};
// Both dates are text; ProtocoloPedido is an int. AjustarDatasPedido sends this record.
constexpr MemberDescriptor kAjusteDatasPedido2Members[] = {
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"DataValidade", "string", xoOptional | xoNillable},
    {"ProtocoloPedido", "int", xoOptional},
};
// Not a RetornoOf shape: it has no DataRetorno or Objeto and adds ProtocoloReferencia.
// CallbackIntegracaoBooking takes it as a parameter.
constexpr MemberDescriptor kRetornoBooking2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"ProtocoloReferencia", "string", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Refers to the WebService.Rest and Unilever variants by their suffixed names: Filial3,
// ArrayOfMotorista2 (Motorista3 items), ArrayOfPedido2 (Pedido3 items) and Veiculo3. The fourth
// fields stay Motorista and Pedido because those are the item types' extNames.
// TipoCargaEmbarcador, TipoOperacao and TransportadoraEmitente reuse the common Embarcador types.
// SalvarDocumentoTransporte sends this record.
constexpr MemberDescriptor kDocumentoTransporte2Members[] = {
    {"DataCriacaoCarga", "string", xoOptional | xoNillable},
    {"DataInicioCarregamento", "string", xoOptional | xoNillable},
    {"DataTerminoCarregamento", "string", xoOptional | xoNillable},
    {"DocumentoGlobalizado", "boolean", xoOptional},
    {"ExternalID1", "string", xoOptional | xoNillable},
    {"ExternalID2", "string", xoOptional | xoNillable},
    {"Filial", "Filial3", xoOptional | xoNillable},
    {"InformacoesAdicionais", "InformacoesAdicionais2", xoOptional | xoNillable},
    {"Lacres", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"Motoristas", "ArrayOfMotorista2", xoOptional | xoNillable, "Motorista"},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"Pedido", "ArrayOfPedido2", xoOptional | xoNillable, "Pedido"},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", xoOptional | xoNillable},
    {"TipoDT", "TipoDT2", xoOptional | xoNillable},
    {"TipoOperacao", "TipoOperacao2", xoOptional | xoNillable},
    {"TransportadoraEmitente", "Empresa2", xoOptional | xoNillable},
    {"UnidadeNegocio", "UnidadeNegocio2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo3", xoOptional | xoNillable},
};
// Four members; Codigo is an int. It takes the element form Filial4 because Filial2 was registered
// first with the plain name.
constexpr MemberDescriptor kFilial3Members[] = {
    {"CNPJ", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"NomeFantasia", "string", xoOptional | xoNillable},
    {"RazaoSocial", "string", xoOptional | xoNillable},
};
// Single nillable GlobalStatus string.
constexpr MemberDescriptor kInformacoesAdicionais2Members[] = {
    {"GlobalStatus", "string", xoOptional | xoNillable},
};
// Two-member driver record with CPF and Nome. Its element form is Motorista4, because Motorista2
// owns the plain element name.
constexpr MemberDescriptor kMotorista3Members[] = {
    {"CPF", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
};
// ProtocoloPedido is text here, while other order records use ints. TipoPercurso is the
// TipoPercurso2 record, but Stage2 has a member of the same name typed with the Vazio enumeration.
constexpr MemberDescriptor kPedido3Members[] = {
    {"ProtocoloPedido", "string", xoOptional | xoNillable},
    {"Stage", "ArrayOfStage", xoOptional | xoNillable, "Stage"},
    {"TipoPercurso", "TipoPercurso2", xoOptional | xoNillable},
};
// Expedidor and Recebedor are Cliente2, not Pessoa2. TipoModal is an enumeration, and TipoPercurso
// uses the Vazio enumeration; both are optional without nil. Distancia is a decimal, and
// NumeroVeiculo and OrdemEntrega are ints.
constexpr MemberDescriptor kStage2Members[] = {
    {"Agrupamento", "string", xoOptional | xoNillable},
    {"CanalEntrega", "CanalEntrega2", xoOptional | xoNillable},
    {"CanalVenda", "CanalVenda2", xoOptional | xoNillable},
    {"Distancia", "decimal", xoOptional},
    {"Expedidor", "Cliente2", xoOptional | xoNillable},
    {"ModeloVeicular", "ModeloVeicular2", xoOptional | xoNillable},
    {"NaoPossuiValePedagio", "boolean", xoOptional},
    {"NumeroStage", "string", xoOptional | xoNillable},
    {"NumeroVeiculo", "int", xoOptional},
    {"OrdemEntrega", "int", xoOptional},
    {"Recebedor", "Cliente2", xoOptional | xoNillable},
    {"RelevanciaCusto", "boolean", xoOptional},
    {"TipoModal", "TipoModal", xoOptional},
    {"TipoPercurso", "Vazio", xoOptional},
};
// Same members as CanalVenda2; the two are registered as separate types so each keeps its own XML
// name.
constexpr MemberDescriptor kCanalEntrega2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
};
// Same shape as CanalEntrega2, registered under its own name in Embarcador.Pedido.
constexpr MemberDescriptor kCanalVenda2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
};
// Codigo, Latitude and Longitude are doubles, not strings or ints as in other records. Cidades is
// an ArrayOfanyType whose items are anyType, so their content is not described by this contract.
// Subareas lists SubareaCliente2, and TipoArea is an enumeration without nil.
constexpr MemberDescriptor kCliente2Members[] = {
    {"Area", "string", xoOptional | xoNillable},
    {"Bairro", "string", xoOptional | xoNillable},
    {"CEP", "string", xoOptional | xoNillable},
    {"CPFCNPJ", "string", xoOptional | xoNillable},
    {"Cidade", "string", xoOptional | xoNillable},
    {"Cidades", "ArrayOfanyType", xoOptional | xoNillable, "anyType"},
    {"ClassificacaoPessoaCor", "string", xoOptional | xoNillable},
    {"Codigo", "double", xoOptional},
    {"CodigoAtividade", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoPais", "int", xoOptional},
    {"Complemento", "string", xoOptional | xoNillable},
    {"DataCadastro", "string", xoOptional | xoNillable},
    {"DescricaoAtividade", "string", xoOptional | xoNillable},
    {"DescricaoPais", "string", xoOptional | xoNillable},
    {"Emails", "string", xoOptional | xoNillable},
    {"EmailsContador", "string", xoOptional | xoNillable},
    {"EmailsContato", "string", xoOptional | xoNillable},
    {"EmailsTransportador", "string", xoOptional | xoNillable},
    {"Endereco", "string", xoOptional | xoNillable},
    {"Exportacao", "boolean", xoOptional},
    {"IM", "string", xoOptional | xoNillable},
    {"InscricaoSuframa", "string", xoOptional | xoNillable},
    {"Latitude", "double", xoOptional},
    {"Localidade", "int", xoOptional},
    {"Longitude", "double", xoOptional},
    {"Nome", "string", xoOptional | xoNillable},
    {"NomeFantasia", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"NumeroDocumentoExportacao", "string", xoOptional | xoNillable},
    {"PontoTransbordo", "boolean", xoOptional},
    {"RGIE", "string", xoOptional | xoNillable},
    {"Raio", "int", xoOptional},
    {"RazaoSocial", "string", xoOptional | xoNillable},
    {"SalvarEndereco", "boolean", xoOptional},
    {"SiglaPais", "string", xoOptional | xoNillable},
    {"StatusEmails", "boolean", xoOptional},
    {"StatusEmailsContador", "boolean", xoOptional},
    {"StatusEmailsContato", "boolean", xoOptional},
    {"StatusEmailsTransportador", "boolean", xoOptional},
    {"Subareas", "ArrayOfSubareaCliente", xoOptional | xoNillable, "SubareaCliente"},
    {"Telefone1", "string", xoOptional | xoNillable},
    {"Telefone2", "string", xoOptional | xoNillable},
    {"Tipo", "string", xoOptional | xoNillable},
    {"TipoArea", "TipoArea", xoOptional},
    {"UF", "string", xoOptional | xoNillable},
};
// CodigoCliente is a double, matching Cliente2.Codigo. TipoSubarea is typed with the
// TipoTipoSubareaCliente enumeration, named as it stands.
constexpr MemberDescriptor kSubareaCliente2Members[] = {
    {"Area", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"CodigoCliente", "double", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoSubarea", "TipoTipoSubareaCliente", xoOptional},
};
// Registered as TipoTipoSubareaCliente; SubareaCliente2.TipoSubarea uses it.
constexpr std::string_view kTipoTipoSubareaClienteValues[] = {
    "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento",
};
// Registered as TipoArea; Cliente2.TipoArea uses it.
constexpr std::string_view kTipoAreaValues[] = {
    "Raio",
    "Poligono",
    "Ponto",
};
// Shared by Stage2, CTe2 and CTe3 as their TipoModal member.
constexpr std::string_view kTipoModalValues[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};
constexpr std::string_view kVazioValues[] = {
    "Todos",
    "Ida",
    "Volta",
};
// Codigo is an int here, unlike the text codes of the sibling records.
constexpr MemberDescriptor kTipoPercurso2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Two nillable strings; DocumentoTransporte2.TipoDT uses this record.
constexpr MemberDescriptor kTipoDT2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Two nillable strings; DocumentoTransporte2.UnidadeNegocio uses this record.
constexpr MemberDescriptor kUnidadeNegocio2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Reboques is ArrayOfVeiculo2, whose items are Veiculo3, so this two-member record nests itself.
// Its element form is Veiculo4.
constexpr MemberDescriptor kVeiculo3Members[] = {
    {"Placa", "string", xoOptional | xoNillable},
    {"Reboques", "ArrayOfVeiculo2", xoOptional | xoNillable, "Veiculo"},
};
// FecharCargaAutomaticamente is a nillable boolean here, while CargaIntegracao2 declares the same
// member without nil. Pedidos is ArrayOfPedido3 with Pedido5 items. AdicionarCargaCompleta sends
// this record.
constexpr MemberDescriptor kCargaIntegracaoCompleta2Members[] = {
    {"DataCriacaoCarga", "string", xoOptional | xoNillable},
    {"FecharCargaAutomaticamente", "boolean", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroPreCarga", "string", xoOptional | xoNillable},
    {"Pedidos", "ArrayOfPedido3", xoOptional | xoNillable, "Pedido"},
};
// EmpresaResponsavel and TransportadoraEmitente use the flat Empresa3, and
// TransportadoraEmitentePedido uses Empresa2. TipoRateio is typed TipoEmissaoCTeDocumentos.
// Produtos holds CargaPedidoProduto2 items, while ProdutosPedido holds Produto3 items under the
// element name Produto. FormaAverbacaoCTE, TipoDocumentoAverbacao and TipoPropostaFeeder are
// enumerations without nil here; TipoServicoCarga and ExecaoCap take xoNillable.
constexpr MemberDescriptor kPedido5Members[] = {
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
    {"NotasFiscais", "ArrayOfNotaFiscal", xoOptional | xoNillable, "NotaFiscal"},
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
    {"ProdutosPedido", "ArrayOfProduto2", xoOptional | xoNillable, "Produto"},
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
// Two nillable strings; Pedido5 and CargaIntegracao2 hold this record as CentroCusto.
constexpr MemberDescriptor kCentroCusto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// CodigoIntegracao is an int, and Tara is an int here while TipoContainer2.Tara is a decimal.
// TipoPropriedade is typed with the TipoPropriedadeContainer enumeration. Pedido5,
// CargaIntegracao2 and CargaAtualizacaoRolagem2 hold it, and CTe2 and NotaFiscal5 carry it through
// ArrayOfContainer.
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
// TEU and FFE are text, while capacities, weights and Valor are decimals. CodigoIntegracao is an
// int, as in Container2.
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
// Registered as TipoPropriedadeContainer; Container2.TipoPropriedade uses it.
constexpr std::string_view kTipoPropriedadeContainerValues[] = {
    "Nenhum",
    "Proprio",
    "Soc",
};
// A flat company record: address, certificate and contact data are plain strings instead of the
// nested Endereco2 and Certificado2 used by Empresa2. OptanteSimplesNacional is a nillable
// boolean; the StatusEmail flags are optional without nil. Its element form is Empresa4.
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
// Registered as TipoInclusaoPedagioBaseCalculoICMS; Empresa3 uses it without nil.
constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMSValues[] = {
    "UsarPadrao",
    "SempreIncluir",
    "NuncaIncluir",
};
// Registered in Dominio.Enumeradores. Pedido5 uses it without nil and CargaIntegracao2 with
// xoNillable. AverbarCarga's forma parameter has this type too.
constexpr std::string_view kFormaAverbacaoCTEValues[] = {
    "Definitiva",
    "Provisoria",
};
// Numero is an int and DataEmissao a dateTime without nil. Produtos holds Produto3 items.
// Pedido5.NotasFiscais carries this record through ArrayOfNotaFiscal.
constexpr MemberDescriptor kNotaFiscal2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},
    {"DataEmissao", "dateTime", xoOptional},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "int", xoOptional},
    {"Peso", "decimal", xoOptional},
    {"PossuiCTe", "boolean", xoOptional},
    {"PossuiNFS", "boolean", xoOptional},
    {"PossuiNFSManual", "boolean", xoOptional},
    {"Produtos", "ArrayOfProduto2", xoOptional | xoNillable, "Produto"},
    {"Serie", "string", xoOptional | xoNillable},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", xoOptional},
    {"Valor", "decimal", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
    {"Volumes", "int", xoOptional},
};
// Registered as Produto3 with element form Produto4, since Produto2 in the EncaixeRetira namespace
// took the plain name. Imuno is an int that still takes xoNillable. Filiais, Organizacao,
// ProdutoDivisoesCapacidade and ProdutoLotes are arrays of the records that follow. SalvarProduto
// sends this type, and ArrayOfProduto2 carries it inside Pedido5, NotaFiscal2, NotaFiscal5 and
// CargaIntegracao2.
constexpr MemberDescriptor kProduto3Members[] = {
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
// NivelPrioridade is an int without nil, and Filial nests Filial2.
constexpr MemberDescriptor kEnderecoProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NivelPrioridade", "int", xoOptional},
};
// Situacao and UsoMaterial are enumerations without nil. Produto3.Filiais carries this record
// through ArrayOfFiliais.
constexpr MemberDescriptor kFiliais2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"NCM", "string", xoOptional | xoNillable},
    {"Situacao", "SituacaoFilial", xoOptional},
    {"UsoMaterial", "UsoMaterial", xoOptional},
};
// Registered as SituacaoFilial; the entries are spelled and cased exactly as listed.
constexpr std::string_view kSituacaoFilialValues[] = {
    "SemSitaucao",         "RecibidoDeMRDR",      "RequisitoDeCompra",
    "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar",
    "EmDescontinuacao",    "Descontinuado",       "DesativadoCriadoComErro",
};
// Registered as UsoMaterial; Filiais2.UsoMaterial uses it.
constexpr std::string_view kUsoMaterialValues[] = {
    "Revenda",
    "ContinuacaoProcessamento",
    "Consumo",
    "Imobilizado",
};
// PlanoContaCredito and PlanoContaDebito both nest PlanoDeConta2.
constexpr MemberDescriptor kFinalidadeProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"PlanoContaCredito", "PlanoDeConta2", xoOptional | xoNillable},
    {"PlanoContaDebito", "PlanoDeConta2", xoOptional | xoNillable},
};
// Codigo is an int; Plano is text.
constexpr MemberDescriptor kPlanoDeConta2Members[] = {
    {"Codigo", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Plano", "string", xoOptional | xoNillable},
};
// Roteiriza is a boolean and NivelPrioridade an int, both without nil.
constexpr MemberDescriptor kLinhaSeparacao2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NivelPrioridade", "int", xoOptional},
    {"Roteiriza", "boolean", xoOptional},
};
// Two nillable strings; Produto3.MarcaProduto uses this record.
constexpr MemberDescriptor kMarcaProduto2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Six nillable strings; Produto3.Organizacao carries this record through ArrayOfOrganizacao.
constexpr MemberDescriptor kOrganizacao2Members[] = {
    {"Canal", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"DescricaoHierarquia", "string", xoOptional | xoNillable},
    {"Hierarquia", "string", xoOptional | xoNillable},
    {"Nivel", "string", xoOptional | xoNillable},
    {"Setor", "string", xoOptional | xoNillable},
};
// Same shape as DivisaoCapacidadeModeloVeicular2 without Codigo and with the Quantidade and
// QuantidadePlanejada decimals. Coluna and Piso are nillable ints.
constexpr MemberDescriptor kProdutoDivisaoCapacidade2Members[] = {
    {"Capacidade", "decimal", xoOptional},
    {"Coluna", "int", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Piso", "int", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"QuantidadePlanejada", "decimal", xoOptional},
    {"UnidadeDeMedida", "UnidadeDeMedida2", xoOptional | xoNillable},
};
// Both dates are dateTime without nil, while NumeroLote is nillable text; registered in
// Embarcador.NFe.
constexpr MemberDescriptor kLote2Members[] = {
    {"DataFabricacao", "dateTime", xoOptional},
    {"DataValidade", "dateTime", xoOptional},
    {"NumeroLote", "string", xoOptional | xoNillable},
    {"QuantidadeLote", "decimal", xoOptional},
};
// Two nillable strings; Produto3.TipoEmbalagem uses this record.
constexpr MemberDescriptor kTipoEmbalagem2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as TipoOperacaoNotaFiscal; NotaFiscal2 and NotaFiscal5 use it without nil.
constexpr std::string_view kTipoOperacaoNotaFiscalValues[] = {
    "Entrada",
    "Saida",
};
// Localidade is typed Endereco2, not Localidade2, and Empresa is an Empresa2.
// DiasAntesDoPodParaEnvioDaDocumentacao is an int that takes xoNillable;
// QuantidadeHorasFaturamentoAutomatico does not. Pedido5, CargaIntegracao2, Transbordo2, Viagem2,
// Schedule2, TerminalPorto2, Documentacao2 and CargaAtualizacaoRolagem2 all nest this type.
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
// Produto is a plain string here, not a nested product record; the quantity and value members are
// decimals.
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
// CodigoIntegracao is an int; Pedido5 and CargaIntegracao2 hold this record.
constexpr MemberDescriptor kPropostaComercial2Members[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Porto nests Porto2 and Terminal nests Pessoa2; CodigoIntegracao is an int as in Porto2.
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
// Registered in Dominio.Enumeradores as TipoDocumentoAverbacao.
constexpr std::string_view kTipoDocumentoAverbacaoValues[] = {
    "Conhecimento",
    "OrdemServico",
};
// Registered in Dominio.Enumeradores; Pedido5, CargaIntegracao2 and CTe3 use it without nil.
// ModalidadePagamentoFrete starts with the same three entries but is a separate enumeration.
constexpr std::string_view kTipoPagamentoValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};
// Registered in Dominio.Enumeradores. InformacaoModal2 and Pedido5 use it without nil;
// CargaIntegracao2 uses it with xoNillable.
constexpr std::string_view kTipoPropostaFeederValues[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};
// Registered as TipoServicoCarga. Pedido5 and CargaIntegracao2 both use it as a nillable member.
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
// Registered in Dominio.Enumeradores. Pedido5, CargaIntegracao2, CTe2 and CTe3 use it as
// TipoTomador.
constexpr std::string_view kTipoTomadorValues[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};
// Navio, Porto, Terminal and Viagem nest the matching maritime records; Sequencia orders the
// entries as an int. ArrayOfTransbordo carries it in Pedido5, CargaIntegracao2 and
// CargaAtualizacaoRolagem2.
constexpr MemberDescriptor kTransbordo2Members[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"Navio", "Navio2", xoOptional | xoNillable},
    {"Porto", "Porto2", xoOptional | xoNillable},
    {"Sequencia", "int", xoOptional},
    {"Terminal", "TerminalPorto2", xoOptional | xoNillable},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
};
// TipoEmbarcacao is an enumeration without nil. CodigoIntegracao is an int, as in the other
// maritime records.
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
// Registered as TipoEmbarcacao. One entry contains a non-ASCII letter, and the interface declares
// utf-8 as its encoding.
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
// Direcao is typed DirecaoViagemMultimodal without nil, and the date members are text. Schedules
// lists Schedule2 entries. SalvarNavioViagemDirecao sends this record. Pedido5 and
// CargaIntegracao2 hold it twice, as Viagem and ViagemLongoCurso.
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
// Registered as DirecaoViagemMultimodal; Viagem2.Direcao uses it.
constexpr std::string_view kDirecaoViagemMultimodalValues[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};
// A subset of Viagem2: the schedule dates, the confirmation flags and the berthing port and
// terminal.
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
// ComponentesAdicionais lists ComponenteAdicional2 items, and ICMS and ISS nest their records. The
// totals are decimals without nil. Pedido5, CTe2, CTe3 and CargaIntegracao2 use this type, and
// AtualizarValorFrete takes it as its valorFrete parameter.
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
// Componente nests Componente2; the two boolean flags and ValorComponente are optional without
// nil.
constexpr MemberDescriptor kComponenteAdicional2Members[] = {
    {"Componente", "Componente2", xoOptional | xoNillable},
    {"DescontarValorTotalAReceber", "boolean", xoOptional},
    {"IncluirBaseCalculoICMS", "boolean", xoOptional},
    {"ValorComponente", "decimal", xoOptional},
};
// TipoComponenteFrete is an enumeration without nil.
constexpr MemberDescriptor kComponente2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoComponenteFrete", "TipoComponenteFrete", xoOptional},
};
// Registered as TipoComponenteFrete; the entries mix upper case with mixed-case names and are
// written as listed.
constexpr std::string_view kTipoComponenteFreteValues[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",     "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE",
};
// All rates, bases and values are decimals, and the flags are booleans, all without nil; CST and
// ObservacaoCTe are nillable text.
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
// Six members, all value types without nil.
constexpr MemberDescriptor kISS2Members[] = {
    {"Aliquota", "decimal", xoOptional},           {"IncluirISSBaseCalculo", "boolean", xoOptional},
    {"PercentualRetencao", "decimal", xoOptional}, {"ValorBaseCalculoISS", "decimal", xoOptional},
    {"ValorISS", "decimal", xoOptional},           {"ValorRetencaoISS", "decimal", xoOptional},
};
// DataCancelamento is a dateTime that also takes xoNillable, unlike the dateTime members of most
// other records here. Situacao, SituacaoCargaNoCancelamento and Tipo are enumerations without nil.
// Justificativa is the Embarcador.Financeiro record, and JustificativaCancelamento the record from
// this namespace. EnviarCancelamentoCarga sends this record.
constexpr MemberDescriptor kEnvioCancelamentoCarga2Members[] = {
    {"AverbacaoCTes", "ArrayOfEnvioCancelamentoAverbacaoCTe", xoOptional | xoNillable,
     "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", "ArrayOfEnvioCancelamentoCTe", xoOptional | xoNillable, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoEmbarcador", "boolean", xoOptional},
    {"DataCancelamento", "dateTime", xoOptional | xoNillable},
    {"DuplicarCarga", "boolean", xoOptional},
    {"EnviouAverbacoesCTesParaCancelamento", "boolean", xoOptional},
    {"Justificativa", "Justificativa2", xoOptional | xoNillable},
    {"JustificativaCancelamento", "JustificativaCancelamento2", xoOptional | xoNillable},
    {"LiberarPedidosParaMontagemCarga", "boolean", xoOptional},
    {"MotivoCancelamento", "string", xoOptional | xoNillable},
    {"OperadorResponsavel", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"Situacao", "SituacaoCancelamentoCarga", xoOptional},
    {"SituacaoCargaNoCancelamento", "SituacaoCarga", xoOptional},
    {"Tipo", "TipoCancelamentoCarga", xoOptional},
    {"Usuario", "string", xoOptional | xoNillable},
};
// DataRetorno is a nillable dateTime. Status and Tipo are Dominio enumerations without nil.
constexpr MemberDescriptor kEnvioCancelamentoAverbacaoCTe2Members[] = {
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "int", xoOptional},
    {"CodigoRetorno", "string", xoOptional | xoNillable},
    {"DataRetorno", "dateTime", xoOptional | xoNillable},
    {"MensagemRetorno", "string", xoOptional | xoNillable},
    {"Protocolo", "string", xoOptional | xoNillable},
    {"Status", "StatusAverbacaoCTe", xoOptional},
    {"Tipo", "TipoAverbacaoCTe", xoOptional},
};
// Registered as StatusAverbacaoCTe in Dominio.Enumeradores.
constexpr std::string_view kStatusAverbacaoCTeValues[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
};
// Registered as TipoAverbacaoCTe in Dominio.Enumeradores.
constexpr std::string_view kTipoAverbacaoCTeValues[] = {
    "Autorizacao",
    "Cancelamento",
};
// The three dates are nillable dateTime members, while Cancelado and Status are text rather than
// booleans or enumerations.
constexpr MemberDescriptor kEnvioCancelamentoCTe2Members[] = {
    {"Cancelado", "string", xoOptional | xoNillable},
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"DataAnulacao", "dateTime", xoOptional | xoNillable},
    {"DataCancelamento", "dateTime", xoOptional | xoNillable},
    {"DataRetornoSefaz", "dateTime", xoOptional | xoNillable},
    {"MensagemRetornoSefaz", "string", xoOptional | xoNillable},
    {"ObservacaoCancelamento", "string", xoOptional | xoNillable},
    {"ProtocoloCancelamentoInutilizacao", "string", xoOptional | xoNillable},
    {"Status", "string", xoOptional | xoNillable},
};
// Same members as JustificativaCancelamento2, with CodigoIntegradao spelled as it stands, but
// registered in Embarcador.Financeiro.
constexpr MemberDescriptor kJustificativa2Members[] = {
    {"Codigo", "int", xoOptional},
    {"CodigoIntegradao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Same members as Justificativa2, registered in the CargaCancelamento namespace under its own
// name.
constexpr MemberDescriptor kJustificativaCancelamento2Members[] = {
    {"Codigo", "int", xoOptional},
    {"CodigoIntegradao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as SituacaoCancelamentoCarga; EnvioCancelamentoCarga2.Situacao uses it.
constexpr std::string_view kSituacaoCancelamentoCargaValues[] = {
    "AgConfirmacao",
    "EmCancelamento",
    "Cancelada",
    "RejeicaoCancelamento",
    "Anulada",
    "Reprovada",
    "AgCancelamentoMDFe",
    "AgCancelamentoAverbacaoMDFe",
    "AgCancelamentoCTe",
    "AgCancelamentoAverbacaoCTe",
    "AgIntegracao",
    "FinalizandoCancelamento",
    "AgAprovacaoSolicitacao",
    "SolicitacaoReprovada",
};
// Registered as SituacaoCarga. EnvioCancelamentoCarga2, CargaIntegracao2 and CargaSituacao2 use it
// without nil.
constexpr std::string_view kSituacaoCargaValues[] = {
    "NaLogistica",
    "Nova",
    "CalculoFrete",
    "AgTransportador",
    "AgNFe",
    "PendeciaDocumentos",
    "AgImpressaoDocumentos",
    "ProntoTransporte",
    "EmTransporte",
    "LiberadoPagamento",
    "Encerrada",
    "Cancelada",
    "AgIntegracao",
    "EmTransbordo",
    "Anulada",
    "Todas",
    "PermiteCTeManual",
};
// Registered as TipoCancelamentoCarga; EnvioCancelamentoCarga2.Tipo uses it.
constexpr std::string_view kTipoCancelamentoCargaValues[] = {
    "Cancelamento",
    "Anulacao",
};
// Conhecimentos is ArrayOfCTe with CTe2 items, not the CTe3 of Embarcador.CTe. The weight and
// freight totals are decimals without nil. EnviarCargaDocumentos sends this record.
constexpr MemberDescriptor kCargaDocumentos2Members[] = {
    {"Conhecimentos", "ArrayOfCTe", xoOptional | xoNillable, "CTe"},
    {"PesoBruto", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"ProtocoloCarga", "int", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
    {"ValorFreteAPagar", "decimal", xoOptional},
    {"ValorFreteEmbarcador", "decimal", xoOptional},
    {"ValorFreteLiquido", "decimal", xoOptional},
    {"ValorICMS", "decimal", xoOptional},
};
// Registered in WebService.CTe, where it keeps the plain element name CTe, so CTe3 gets CTe4.
// Dates are text, while CTe3 uses dateTime. CentroResultado, CentroResultadoDestinatario and
// CentroResultadoEscrituracao all nest CentroResultado3. ProtocolosDePedidos is an ArrayOfint.
// SituacaoCTeSefaz, StatusMDFeVinculado, TipoCTE, TipoModal, TipoServico and TipoTomador are
// enumerations without nil.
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
    {"CentroResultado", "CentroResultado3", xoOptional | xoNillable},
    {"CentroResultadoDestinatario", "CentroResultado3", xoOptional | xoNillable},
    {"CentroResultadoEscrituracao", "CentroResultado3", xoOptional | xoNillable},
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
// CodigoIntegracao and a decimal Valor; registered as CentroResultado3 with element form
// CentroResultado4.
constexpr MemberDescriptor kCentroResultado3Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
};
// Single nillable CodigoIntegracao; CTe2.ContasContabeis carries it through ArrayOfContaContabil.
constexpr MemberDescriptor kContaContabil2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
};
// All members are nillable strings, XML included; CTe2.Documentos carries this record.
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
// Numero is an int, PesoTotal and the values are decimals, and Notas lists CTeAnteriorNota2 items.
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
// Seven nillable strings; Numero is text here, unlike in CTeAnterior2.
constexpr MemberDescriptor kCTeAnteriorNota2Members[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"ReferenciaEDI", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
};
// Registered in Dominio.ObjetosDeValor.CTe as Observacao2. Observacao3 in Embarcador.CTe has Campo
// and Texto instead of Descricao and Identificador.
constexpr MemberDescriptor kObservacao2Members[] = {
    {"Descricao", "string", xoOptional | xoNillable},
    {"Identificador", "string", xoOptional | xoNillable},
};
// Registered as SituacaoCTeSefaz; CTe2 and CTe3 use it without nil.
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
// Registered as StatusMDFe in Dominio.Enumeradores; CTe2.StatusMDFeVinculado uses it.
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
// Registered as TipoCTE in Dominio.Enumeradores; CTe2 and CTe3 use it.
constexpr std::string_view kTipoCTEValues[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};
// Registered as TipoServico in Dominio.Enumeradores; CTe2 and CTe3 use it.
// CargaIntegracao2.TipoServico is a plain string instead.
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
// Objeto is ArrayOfCarga with Carga2 items. BuscarCargasPorTransportador, its V2 variant and
// BuscarCargaPedidoDestinado return this type.
constexpr MemberDescriptor kRetornoOfArrayOfCargaVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfCarga", xoOptional | xoNillable, "Carga"},
    {"Status", "boolean", xoOptional},
};
// Pedidos is ArrayOfPedido3 with Pedido5 items. Origem, Destino and FilialOrigem are plain text;
// Protocolo is an int. Carga3 in Carga.Resumo is a different record.
constexpr MemberDescriptor kCarga2Members[] = {
    {"CargaDePreCarga", "boolean", xoOptional},
    {"DataCriacaoCarga", "string", xoOptional | xoNillable},
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"Destino", "string", xoOptional | xoNillable},
    {"FilialOrigem", "string", xoOptional | xoNillable},
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"Origem", "string", xoOptional | xoNillable},
    {"Pedidos", "ArrayOfPedido3", xoOptional | xoNillable, "Pedido"},
    {"Protocolo", "int", xoOptional},
    {"TipoCarga", "TipoCargaEmbarcador2", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// Objeto is nillable text. ConfirmarIntegracaoCargaTransportador,
// ConfirmarIntegracaoCancelamentoTransportador, BuscarDiarioBordo, BuscarReciboValePedagio and
// BuscarDocumentoCIOT return this type.
constexpr MemberDescriptor kRetornoOfstring2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "string", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// The paged lookups wrap a PaginacaoOf record as Objeto instead of a bare array.
// BuscaTiposDeOperacao returns this one, and the ints inicio and limite it takes select the page.
constexpr MemberDescriptor kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfTipoOperacaoYCIsJlsP2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Each PaginacaoOf record has Itens and an int NumeroTotalDeRegistro. Itens here holds
// TipoOperacao2 entries.
constexpr MemberDescriptor kPaginacaoOfTipoOperacaoYCIsJlsP2Members[] = {
    {"Itens", "ArrayOfTipoOperacao", xoOptional | xoNillable, "TipoOperacao"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Returned by BuscarModelosVeiculares; Objeto is the matching PaginacaoOf record.
constexpr MemberDescriptor kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfModeloVeicularYCIsJlsP2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens holds ModeloVeicular2 entries through ArrayOfModeloVeicular, the same array type that
// GrupoPessoa2 uses.
constexpr MemberDescriptor kPaginacaoOfModeloVeicularYCIsJlsP2Members[] = {
    {"Itens", "ArrayOfModeloVeicular", xoOptional | xoNillable, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Returned by BuscarTiposDeCargaEmbarcador.
constexpr MemberDescriptor kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens uses ArrayOfTipoCargaEmbarcador, registered in Embarcador.Carga with TipoCargaEmbarcador2
// items.
constexpr MemberDescriptor kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2Members[] = {
    {"Itens", "ArrayOfTipoCargaEmbarcador", xoOptional | xoNillable, "TipoCargaEmbarcador"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Objeto is a single Protocolos2. ConsultarCargaAtivaPorNumero, AdicionarCarga and AdicionarPedido
// return this type.
constexpr MemberDescriptor kRetornoOfProtocolosVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "Protocolos2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Largest record in the contract and the payload of AdicionarCarga, AtualizarCarga,
// AtualizarPedido and AdicionarPedido; BuscarCarga returns it in arrays. It nests the CTe3 graph
// through ArrayOfCTe2 and Produto3 through ProdutoPredominante and Produtos. FormaAverbacaoCTE,
// TipoDocumentoAverbacao, TipoPropostaFeeder, TipoServicoCarga and ExecaoCab take xoNillable here.
// SituacaoCarga, TipoPagamento, TipoRateioProdutos and TipoTomador do not. ProtocoloCotacao is a
// long.
constexpr MemberDescriptor kCargaIntegracao2Members[] = {
    {"AcondicionamentoCarga", "AcondicionamentoCarga", xoOptional | xoNillable},
    {"Adicional1", "string", xoOptional | xoNillable},
    {"Adicional2", "string", xoOptional | xoNillable},
    {"Adicional3", "string", xoOptional | xoNillable},
    {"Adicional4", "string", xoOptional | xoNillable},
    {"Adicional5", "string", xoOptional | xoNillable},
    {"Adicional6", "string", xoOptional | xoNillable},
    {"Adicional7", "string", xoOptional | xoNillable},
    {"AntecipacaoICMS", "boolean", xoOptional},
    {"Averbacao", "Averbacao2", xoOptional | xoNillable},
    {"BlocosCarregamento", "ArrayOfBlocoCarregamento2", xoOptional | xoNillable, "BlocoCarregamento"},
    {"CFOP", "int", xoOptional},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"CTes", "ArrayOfCTe2", xoOptional | xoNillable, "CTe"},
    {"CanalEntrega", "CanalEntrega2", xoOptional | xoNillable},
    {"CanalVenda", "CanalVenda2", xoOptional | xoNillable},
    {"CargaDePreCarga", "boolean", xoOptional},
    {"CargaPaletizada", "boolean", xoOptional},
    {"CargaRefrigeradaPrecisaEnergia", "boolean", xoOptional},
    {"CentroCusto", "CentroCusto2", xoOptional | xoNillable},
    {"ChavesCTes", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"ClienteAdicional", "Pessoa2", xoOptional | xoNillable},
    {"ClienteDonoContainer", "Pessoa2", xoOptional | xoNillable},
    {"ClientePropostaComercial", "Pessoa2", xoOptional | xoNillable},
    {"ClusterRota", "string", xoOptional | xoNillable},
    {"CodigoAgrupamento", "string", xoOptional | xoNillable},
    {"CodigoAgrupamentoCarregamento", "string", xoOptional | xoNillable},
    {"CodigoBooking", "int", xoOptional},
    {"CodigoIntegracaoRota", "string", xoOptional | xoNillable},
    {"CodigoOrdemServico", "int", xoOptional},
    {"CodigoPedidoCliente", "string", xoOptional | xoNillable},
    {"Companhia", "string", xoOptional | xoNillable},
    {"CondicaoExpedicao", "string", xoOptional | xoNillable},
    {"Container", "Container2", xoOptional | xoNillable},
    {"ContainerADefinir", "boolean", xoOptional},
    {"ContemCargaPerigosa", "boolean", xoOptional},
    {"ContemCargaRefrigerada", "boolean", xoOptional},
    {"CubagemTotal", "decimal", xoOptional},
    {"DadosTransporteMaritimo", "DadosTransporteMaritimo2", xoOptional | xoNillable},
    {"DataAgendamento", "string", xoOptional | xoNillable},
    {"DataAnulacaoCarga", "string", xoOptional | xoNillable},
    {"DataCancelamentoCarga", "string", xoOptional | xoNillable},
    {"DataColeta", "string", xoOptional | xoNillable},
    {"DataCriacaoCarga", "string", xoOptional | xoNillable},
    {"DataCriacaoRemessa", "string", xoOptional | xoNillable},
    {"DataCriacaoVenda", "string", xoOptional | xoNillable},
    {"DataEstufagem", "string", xoOptional | xoNillable},
    {"DataFinalAcerto", "string", xoOptional | xoNillable},
    {"DataFinalCarregamento", "string", xoOptional | xoNillable},
    {"DataInclusaoBooking", "string", xoOptional | xoNillable},
    {"DataInclusaoPCP", "string", xoOptional | xoNillable},
    {"DataInicialAcerto", "string", xoOptional | xoNillable},
    {"DataInicioCarregamento", "string", xoOptional | xoNillable},
    {"DataInicioViagem", "string", xoOptional | xoNillable},
    {"DataPrevisaoChegadaDestinatario", "string", xoOptional | xoNillable},
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"DataPrevisaoInicioViagem", "string", xoOptional | xoNillable},
    {"DataSeparacaoMercadoria", "string", xoOptional | xoNillable},
    {"DataTerminoCarregamento", "string", xoOptional | xoNillable},
    {"DataUltimaLiberacao", "string", xoOptional | xoNillable},
    {"DataValidade", "string", xoOptional | xoNillable},
    {"DeliveryTerm", "string", xoOptional | xoNillable},
    {"Deposito", "Deposito2", xoOptional | xoNillable},
    {"DescricaoCarrierNavioViagem", "string", xoOptional | xoNillable},
    {"DescricaoRota", "string", xoOptional | xoNillable},
    {"DescricaoTipoPropostaFeeder", "string", xoOptional | xoNillable},
    {"Despachante", "Despachante2", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"Destino", "Endereco2", xoOptional | xoNillable},
    {"DetalheEntrega", "TipoDetalhe2", xoOptional | xoNillable},
    {"DiasItinerario", "int", xoOptional},
    {"DiasRestricaoEntrega", "ArrayOfDiaSemana", xoOptional | xoNillable, "DiaSemana"},
    {"DiasUteisPrazoTransportador", "int", xoOptional},
    {"Distancia", "decimal", xoOptional},
    {"Distribuicoes", "ArrayOfDistribuicao", xoOptional | xoNillable, "Distribuicao"},
    {"Doca", "Doca2", xoOptional | xoNillable},
    {"ETA", "string", xoOptional | xoNillable},
    {"ETS", "string", xoOptional | xoNillable},
    {"Embarcador", "Pessoa2", xoOptional | xoNillable},
    {"Embarque", "string", xoOptional | xoNillable},
    {"EmpresaResponsavel", "EmpresaResponsavel2", xoOptional | xoNillable},
    {"EntregaAgendada", "boolean", xoOptional},
    {"Especie", "Especie2", xoOptional | xoNillable},
    {"ExecaoCab", "boolean", xoOptional | xoNillable},
    {"Expedidor", "Pessoa2", xoOptional | xoNillable},
    {"FaixaTemperatura", "FaixaTemperatura2", xoOptional | xoNillable},
    {"FecharCargaAutomaticamente", "boolean", xoOptional},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"FilialVenda", "Filial2", xoOptional | xoNillable},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", xoOptional | xoNillable},
    {"FreeDeten", "int", xoOptional},
    {"FreteNegociado", "FreteNegociado2", xoOptional | xoNillable},
    {"FreteRota", "FreteRota2", xoOptional | xoNillable},
    {"Fronteira", "Fronteira2", xoOptional | xoNillable},
    {"FuncionarioGerente", "Funcionario2", xoOptional | xoNillable},
    {"FuncionarioSupervisor", "Funcionario2", xoOptional | xoNillable},
    {"FuncionarioVendedor", "Funcionario2", xoOptional | xoNillable},
    {"GrupoFreteMaterial", "string", xoOptional | xoNillable},
    {"HoraPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"HorarioEntrega", "TipoDetalhe2", xoOptional | xoNillable},
    {"IDLoteTrizy", "int", xoOptional},
    {"IDPropostaTrizy", "int", xoOptional},
    {"IMOClasse", "string", xoOptional | xoNillable},
    {"IMOSequencia", "string", xoOptional | xoNillable},
    {"IMOUnidade", "string", xoOptional | xoNillable},
    {"IdAutorizacao", "string", xoOptional | xoNillable},
    {"IdentificacaoAdicional", "string", xoOptional | xoNillable},
    {"ImpressoraNumero", "string", xoOptional | xoNillable},
    {"InLand", "InLand2", xoOptional | xoNillable},
    {"IndicadorPOF", "string", xoOptional | xoNillable},
    {"IndicativoColetaEntrega", "IndicativoColetaEntrega", xoOptional},
    {"KMAsfaltoAteDestino", "decimal", xoOptional},
    {"KMChaoAteDestino", "decimal", xoOptional},
    {"Lacres", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"MasterBL", "string", xoOptional | xoNillable},
    {"ModeloVeicular", "ModeloVeicular2", xoOptional | xoNillable},
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"NaoAtualizarDadosDoPedido", "boolean", xoOptional},
    {"NaoGlobalizarPedido", "boolean", xoOptional},
    {"Navio", "string", xoOptional | xoNillable},
    {"NavioViagem", "NavioViagem2", xoOptional | xoNillable},
    {"NecessarioAjudante", "boolean", xoOptional},
    {"NecessitaAverbacao", "boolean", xoOptional},
    {"NotasFiscais", "ArrayOfNotaFiscal3", xoOptional | xoNillable, "NotaFiscal"},
    {"NumeroAcerto", "int", xoOptional},
    {"NumeroAutorizacaoColetaEntrega", "string", xoOptional | xoNillable},
    {"NumeroBL", "string", xoOptional | xoNillable},
    {"NumeroBooking", "string", xoOptional | xoNillable},
    {"NumeroCE", "string", xoOptional | xoNillable},
    {"NumeroCIOT", "string", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroCombis", "decimal", xoOptional},
    {"NumeroCombisPagas", "decimal", xoOptional},
    {"NumeroControlePedido", "string", xoOptional | xoNillable},
    {"NumeroDIEmbarque", "string", xoOptional | xoNillable},
    {"NumeroEXP", "string", xoOptional | xoNillable},
    {"NumeroEntregasFinais", "int", xoOptional},
    {"NumeroLacre1", "string", xoOptional | xoNillable},
    {"NumeroLacre2", "string", xoOptional | xoNillable},
    {"NumeroLacre3", "string", xoOptional | xoNillable},
    {"NumeroOSMae", "string", xoOptional | xoNillable},
    {"NumeroOrdem", "string", xoOptional | xoNillable},
    {"NumeroOrdemServico", "string", xoOptional | xoNillable},
    {"NumeroPager", "string", xoOptional | xoNillable},
    {"NumeroPaletes", "int", xoOptional},
    {"NumeroPaletesFracionado", "decimal", xoOptional},
    {"NumeroPaletesPagos", "decimal", xoOptional},
    {"NumeroPedidoCliente", "string", xoOptional | xoNillable},
    {"NumeroPedidoDevolucao", "string", xoOptional | xoNillable},
    {"NumeroPedidoEmbarcador", "string", xoOptional | xoNillable},
    {"NumeroPedidoICT", "string", xoOptional | xoNillable},
    {"NumeroPedidoProvisorio", "string", xoOptional | xoNillable},
    {"NumeroPedidoTrocaNota", "string", xoOptional | xoNillable},
    {"NumeroPreCarga", "string", xoOptional | xoNillable},
    {"NumeroRastreioCorreios", "string", xoOptional | xoNillable},
    {"NumeroSemiPaletes", "decimal", xoOptional},
    {"NumeroSemiPaletesPagos", "decimal", xoOptional},
    {"Observacao", "string", xoOptional | xoNillable},
    {"ObservacaoCTe", "string", xoOptional | xoNillable},
    {"ObservacaoInterna", "string", xoOptional | xoNillable},
    {"ObservacaoLocalEntrega", "string", xoOptional | xoNillable},
    {"ObservacaoProposta", "string", xoOptional | xoNillable},
    {"ObservacaoTransportador", "string", xoOptional | xoNillable},
    {"Onda", "string", xoOptional | xoNillable},
    {"OperadorCargaCPF", "string", xoOptional | xoNillable},
    {"OperadorCargaEmail", "string", xoOptional | xoNillable},
    {"OperadorCargaNome", "string", xoOptional | xoNillable},
    {"Ordem", "string", xoOptional | xoNillable},
    {"OrdemColeta", "int", xoOptional},
    {"OrdemColetaProgramada", "int", xoOptional},
    {"OrdemEntrega", "int", xoOptional},
    {"Origem", "Endereco2", xoOptional | xoNillable},
    {"PagamentoMaritimo", "PagamentoMaritimo", xoOptional | xoNillable},
    {"ParametroIdentificacaoCliente", "string", xoOptional | xoNillable},
    {"PedidoDeDevolucao", "boolean", xoOptional},
    {"PedidoDeSVMTerceiro", "boolean", xoOptional},
    {"PedidoPallet", "boolean", xoOptional},
    {"PedidoTrocaNota", "boolean", xoOptional},
    {"PercentualADValorem", "decimal", xoOptional},
    {"PeriodoEntrega", "TipoDetalhe2", xoOptional | xoNillable},
    {"PermiteQuebraPedidoMultiplosCarregamentos", "boolean", xoOptional},
    {"PesoBruto", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"PesoTotalPaletes", "decimal", xoOptional},
    {"PontoPartida", "Pessoa2", xoOptional | xoNillable},
    {"PortoChegada", "string", xoOptional | xoNillable},
    {"PortoDestino", "Porto2", xoOptional | xoNillable},
    {"PortoOrigem", "Porto2", xoOptional | xoNillable},
    {"PortoSaida", "string", xoOptional | xoNillable},
    {"PortoViagemDestino", "PortoViagem2", xoOptional | xoNillable},
    {"PortoViagemOrigem", "PortoViagem2", xoOptional | xoNillable},
    {"PossuiGenset", "boolean", xoOptional},
    {"PossuiPendenciaRoteirizacao", "boolean", xoOptional},
    {"PrevisaoEntregaTransportador", "string", xoOptional | xoNillable},
    {"ProcessamentoEspecial", "TipoDetalhe2", xoOptional | xoNillable},
    {"ProdutoPredominante", "Produto3", xoOptional | xoNillable},
    {"ProdutoVolumoso", "boolean", xoOptional},
    {"Produtos", "ArrayOfProduto2", xoOptional | xoNillable, "Produto"},
    {"PropostaComercial", "PropostaComercial2", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"ProtocoloCotacao", "long", xoOptional},
    {"ProtocoloPedido", "int", xoOptional},
    {"ProvedorOS", "Pessoa2", xoOptional | xoNillable},
    {"QuantidadeConhecimentosTaxaDocumentacao", "int", xoOptional},
    {"QuantidadeContainerBooking", "int", xoOptional},
    {"QuantidadeTipoContainerReserva", "int", xoOptional},
    {"QuantidadeVolumes", "int", xoOptional},
    {"RealizarCobrancaTaxaDocumentacao", "boolean", xoOptional},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"RefEXPTransferencia", "string", xoOptional | xoNillable},
    {"RegiaoDestino", "Regiao2", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"Reserva", "string", xoOptional | xoNillable},
    {"RestricaoEntrega", "string", xoOptional | xoNillable},
    {"Resumo", "string", xoOptional | xoNillable},
    {"RotaEmbarcador", "string", xoOptional | xoNillable},
    {"SenhaAgendamentoEntrega", "string", xoOptional | xoNillable},
    {"SituacaoCarga", "SituacaoCarga", xoOptional},
    {"StatusEXP", "StatusEXP", xoOptional | xoNillable},
    {"StatusPedidoEmbarcador", "StatusPedidoEmbarcador", xoOptional | xoNillable},
    {"TaraContainer", "int", xoOptional},
    {"Temperatura", "string", xoOptional | xoNillable},
    {"TemperaturaObservacao", "string", xoOptional | xoNillable},
    {"TerminalPortoDestino", "TerminalPorto2", xoOptional | xoNillable},
    {"TerminalPortoOrigem", "TerminalPorto2", xoOptional | xoNillable},
    {"TipoCalculoCargaFracionada", "TipoCalculoCargaFracionada", xoOptional | xoNillable},
    {"TipoCargaEmbarcador", "TipoCargaEmbarcador2", xoOptional | xoNillable},
    {"TipoContainerReserva", "TipoContainer2", xoOptional | xoNillable},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", xoOptional | xoNillable},
    {"TipoEmbarque", "string", xoOptional | xoNillable},
    {"TipoOperacao", "TipoOperacao2", xoOptional | xoNillable},
    {"TipoPagamento", "TipoPagamento", xoOptional},
    {"TipoPedido", "TipoPedido", xoOptional | xoNillable},
    {"TipoProbe", "TipoProbe", xoOptional | xoNillable},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", xoOptional | xoNillable},
    {"TipoRateioProdutos", "TipoRateioProdutos", xoOptional},
    {"TipoSeguro", "string", xoOptional | xoNillable},
    {"TipoServico", "string", xoOptional | xoNillable},
    {"TipoServicoCarga", "TipoServicoCarga", xoOptional | xoNillable},
    {"TipoTomador", "TipoTomador", xoOptional},
    {"Tomador", "Pessoa2", xoOptional | xoNillable},
    {"Transbordo", "ArrayOfTransbordo", xoOptional | xoNillable, "Transbordo"},
    {"TransportadoraEmitente", "Empresa2", xoOptional | xoNillable},
    {"UsarOutroEnderecoDestino", "boolean", xoOptional},
    {"UsarOutroEnderecoOrigem", "boolean", xoOptional},
    {"UsuarioCriacaoRemessa", "string", xoOptional | xoNillable},
    {"UtilizarTipoTomadorInformado", "boolean", xoOptional},
    {"ValidarNumeroContainer", "boolean", xoOptional},
    {"ValorCusteioSVM", "decimal", xoOptional},
    {"ValorCustoFrete", "decimal", xoOptional},
    {"ValorDescarga", "decimal", xoOptional},
    {"ValorFrete", "FreteValor2", xoOptional | xoNillable},
    {"ValorFreteCalculado", "boolean", xoOptional},
    {"ValorFreteCobradoCliente", "decimal", xoOptional},
    {"ValorFreteFilialEmissora", "FreteValor2", xoOptional | xoNillable},
    {"ValorFreteInformativo", "decimal", xoOptional},
    {"ValorPedagio", "decimal", xoOptional},
    {"ValorTaxaDocumento", "decimal", xoOptional},
    {"ValorTaxaFeeder", "decimal", xoOptional},
    {"ValorTotalPaletes", "decimal", xoOptional},
    {"ValorTotalPedido", "decimal", xoOptional},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
    {"VeiculoDaNota", "Veiculo2", xoOptional | xoNillable},
    {"Vendedor", "string", xoOptional | xoNillable},
    {"ViaTransporte", "ViaTransporte2", xoOptional | xoNillable},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
    {"ViagemJaFoiFinalizada", "boolean", xoOptional},
    {"ViagemLongoCurso", "Viagem2", xoOptional | xoNillable},
    {"ZonaTransporte", "TipoDetalhe2", xoOptional | xoNillable},
};
// Registered as AcondicionamentoCarga; CargaIntegracao2 uses it as a nillable member.
constexpr std::string_view kAcondicionamentoCargaValues[] = {
    "NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros",
};
// Five nillable strings with insurer and policy data; CargaIntegracao2.Averbacao holds this
// record.
constexpr MemberDescriptor kAverbacao2Members[] = {
    {"CNPJResponsavel", "string", xoOptional | xoNillable},
    {"CNPJSeguradora", "string", xoOptional | xoNillable},
    {"NomeSeguradora", "string", xoOptional | xoNillable},
    {"NumeroApolice", "string", xoOptional | xoNillable},
    {"NumeroAverbacao", "string", xoOptional | xoNillable},
};
// Registered as BlocoCarregamento3 in Embarcador.Carga with element form BlocoCarregamento4.
// ArrayOfBlocoCarregamento2 carries it with extName ArrayOfBlocoCarregamento.
constexpr MemberDescriptor kBlocoCarregamento3Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// DataEmissao is a dateTime without nil, and DataCancelamento a dateTime with xoNillable.
// IndicadorGlobalizado is an OpcaoSimNao without nil, and IndicadorIETomador a nillable
// IndicadorIE. NotasFiscais uses ArrayOfNotaFiscal2 with NotaFiscal3 items.
// ObservacoesContribuinte and ObservacoesFisco share ArrayOfObservacao2, and ObservacoesGeral is a
// single Observacao3. Each modal has its own nillable member.
constexpr MemberDescriptor kCTe3Members[] = {
    {"CFOP", "int", xoOptional},
    {"CTeAnulacao", "CTeAnulacao2", xoOptional | xoNillable},
    {"CTeComplementar", "CTeComplementar2", xoOptional | xoNillable},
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
    {"NotasFiscais", "ArrayOfNotaFiscal2", xoOptional | xoNillable, "NotaFiscal"},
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
// DataAnulacao is a dateTime without nil.
constexpr MemberDescriptor kCTeAnulacao2Members[] = {
    {"ChaveCTeAnulado", "string", xoOptional | xoNillable},
    {"DataAnulacao", "dateTime", xoOptional},
};
// Single nillable key string.
constexpr MemberDescriptor kCTeComplementar2Members[] = {
    {"ChaveCTeComplementado", "string", xoOptional | xoNillable},
};
// Emitente is a double here, not a party record. ContribuinteICMS is an OpcaoSimNao and Tipo a
// TipoDocumentoAnulacao, both without nil.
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
// Registered as OpcaoSimNao in Dominio.Enumeradores. CTe3, CTeSubstituicao2 and ModalMultimodal2
// use it; in ModalMultimodal2 it is nillable.
constexpr std::string_view kOpcaoSimNaoValues[] = {
    "Nao",
    "Sim",
    "Todos",
};
// Registered as TipoDocumentoAnulacao in Dominio.Enumeradores.
constexpr std::string_view kTipoDocumentoAnulacaoValues[] = {
    "NFe",
    "CTe",
    "CTouNF",
};
// Container is an int, and NumeroContainer text; Documentos lists
// ModalAquaviarioContainerDocumento2 items.
constexpr MemberDescriptor kModalAquaviarioContainer2Members[] = {
    {"Container", "int", xoOptional},
    {"Documentos", "ArrayOfModalAquaviarioContainerDocumento", xoOptional | xoNillable,
     "ModalAquaviarioContainerDocumento"},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
    {"NumeroContainer", "string", xoOptional | xoNillable},
};
// Same members as ModalMultimodalContainerDocumento2; TipoDocumento uses the TipoDocumentoCTe
// enumeration without nil.
constexpr MemberDescriptor kModalAquaviarioContainerDocumento2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},    {"TipoDocumento", "TipoDocumentoCTe", xoOptional},
    {"UnidadeMedidaRateada", "decimal", xoOptional},
};
// Registered as TipoDocumentoCTe in Dominio.Enumeradores and shared by both container-document
// records.
constexpr std::string_view kTipoDocumentoCTeValues[] = {
    "NFe",
    "NF",
    "Outros",
};
// Two members: ChaveAcesso and the Pessoa2 Emitente.
constexpr MemberDescriptor kDocumentoAnterior2Members[] = {
    {"ChaveAcesso", "string", xoOptional | xoNillable},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
};
// DataEmissao is a dateTime without nil; TipoDocumentoTransportaAnteriorPapel is text.
constexpr MemberDescriptor kDocumentoAnteriorPapel2Members[] = {
    {"DataEmissao", "dateTime", xoOptional},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
    {"TipoDocumentoTransportaAnteriorPapel", "string", xoOptional | xoNillable},
};
// DataDuplicata is a dateTime, Parcela an int and ValorDuplicata a decimal, all without nil.
constexpr MemberDescriptor kDuplicata2Members[] = {
    {"DataDuplicata", "dateTime", xoOptional},
    {"Parcela", "int", xoOptional},
    {"ValorDuplicata", "decimal", xoOptional},
};
// DataEntregaContainer is a dateTime without nil; the two values are decimals.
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
// Ports, terminals and Viagem are int codes, while the CodigoDocumentacao members are their text
// counterparts. TipoPropostaFeeder is an enumeration without nil.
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
// NumeroMinuta and NumeroOperacionalConhecimentoAereo are longs that take xoNillable, and so is
// the decimal ValorTarifa. DataPrevistaEntrega is a dateTime without nil.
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
// Single InformacaoManuseio enumeration member without nil; ModalAereo2.Manuseios carries it as an
// array.
constexpr MemberDescriptor kModalAereoManuseio2Members[] = {
    {"InformacaoManuseio", "InformacaoManuseio", xoOptional},
};
// Registered as InformacaoManuseio; sixteen coded entries written as listed.
constexpr std::string_view kInformacaoManuseioValues[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99",
};
// Navio is an int code. ValorAdicionalAfrmm and ValorPrestacaoAfrmm are nillable decimals, and
// Balsas lists ModalAquaviarioBalsa2 items.
constexpr MemberDescriptor kModalAquaviario2Members[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", xoOptional | xoNillable, "ModalAquaviarioBalsa"},
    {"Direcao", "string", xoOptional | xoNillable},
    {"Navio", "int", xoOptional},
    {"NumeroViagem", "string", xoOptional | xoNillable},
    {"ValorAdicionalAfrmm", "decimal", xoOptional | xoNillable},
    {"ValorPrestacaoAfrmm", "decimal", xoOptional | xoNillable},
};
// Single nillable Balsa string.
constexpr MemberDescriptor kModalAquaviarioBalsa2Members[] = {
    {"Balsa", "string", xoOptional | xoNillable},
};
// Both dates are nillable dateTime members, and ValorTarifa is a nillable decimal.
constexpr MemberDescriptor kModalDutoviario2Members[] = {
    {"DataFimPrestacaoServico", "dateTime", xoOptional | xoNillable},
    {"DataInicioPrestacaoServico", "dateTime", xoOptional | xoNillable},
    {"ValorTarifa", "decimal", xoOptional | xoNillable},
};
// FerroviaEmitente and ResponsavelFaturamento use the FerroviaResponsavel enumeration with
// xoNillable; TipoTrafego has no nil. Ferrovias lists ModalFerroviarioFerrovia2 items.
constexpr MemberDescriptor kModalFerroviario2Members[] = {
    {"ChaveCTeFerroviaOrigem", "string", xoOptional | xoNillable},
    {"FerroviaEmitente", "FerroviaResponsavel", xoOptional | xoNillable},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", xoOptional | xoNillable, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "string", xoOptional | xoNillable},
    {"ResponsavelFaturamento", "FerroviaResponsavel", xoOptional | xoNillable},
    {"TipoTrafego", "TipoTrafego", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
};
// Registered as FerroviaResponsavel; ModalFerroviario2 uses it twice.
constexpr std::string_view kFerroviaResponsavelValues[] = {
    "FerroviaOrigem",
    "FerroviaDestino",
};
// Single Ferrovia member typed double.
constexpr MemberDescriptor kModalFerroviarioFerrovia2Members[] = {
    {"Ferrovia", "double", xoOptional},
};
// Registered as TipoTrafego; ModalFerroviario2.TipoTrafego uses it.
constexpr std::string_view kTipoTrafegoValues[] = {
    "Proprio",
    "Mutuo",
    "Rodoferroviario",
    "Rodoviario",
};
// IndicadorNegociavel is an OpcaoSimNao with xoNillable. Containers lists
// ModalMultimodalContainer2 items.
constexpr MemberDescriptor kModalMultimodal2Members[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", xoOptional | xoNillable, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", xoOptional | xoNillable},
    {"NumeroCOTM", "string", xoOptional | xoNillable},
};
// Same as ModalAquaviarioContainer2 without NumeroContainer.
constexpr MemberDescriptor kModalMultimodalContainer2Members[] = {
    {"Container", "int", xoOptional},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", xoOptional | xoNillable,
     "ModalMultimodalContainerDocumento"},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
};
// Same members as ModalAquaviarioContainerDocumento2, registered separately under its own name.
constexpr MemberDescriptor kModalMultimodalContainerDocumento2Members[] = {
    {"Chave", "string", xoOptional | xoNillable},    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},    {"TipoDocumento", "TipoDocumentoCTe", xoOptional},
    {"UnidadeMedidaRateada", "decimal", xoOptional},
};
// Motoristas is ArrayOfMotorista3 with Motorista5 items, not Motorista2. Veiculos is
// ArrayOfVeiculo with full Veiculo2 items. DataEntrega is text.
constexpr MemberDescriptor kModalRodoviario2Members[] = {
    {"CIOT", "string", xoOptional | xoNillable},
    {"DataEntrega", "string", xoOptional | xoNillable},
    {"Lotacao", "boolean", xoOptional},
    {"Motoristas", "ArrayOfMotorista3", xoOptional | xoNillable, "Motorista"},
    {"RNTRC", "string", xoOptional | xoNillable},
    {"Veiculos", "ArrayOfVeiculo", xoOptional | xoNillable, "Veiculo"},
};
// Registered in ObjetosDeValor as Motorista5 with element form Motorista6. Ativo and Excluir are
// booleans without nil.
constexpr MemberDescriptor kMotorista5Members[] = {
    {"Ativo", "boolean", xoOptional},
    {"CPF", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"Excluir", "boolean", xoOptional},
    {"Nome", "string", xoOptional | xoNillable},
};
// Numero is an int, DataEmissao a dateTime, and Peso, PesoCubado, Valor and Volumes decimals.
// Transportador nests Empresa2.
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
// Numero is text here, while NotaFiscal2 and NotaFiscal5 declare it as an int. ModeloNotaFiscal is
// an enumeration without nil. Its element form is NotaFiscal4, because NotaFiscal2 owns the plain
// name.
constexpr MemberDescriptor kNotaFiscal3Members[] = {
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
// Registered as ModeloNotaFiscal; NotaFiscal3.ModeloNotaFiscal uses it.
constexpr std::string_view kModeloNotaFiscalValues[] = {
    "NFModelo01Avulsa",
    "Produtor",
};
// Campo and Texto; registered in Embarcador.CTe as Observacao3 with element form Observacao4.
constexpr MemberDescriptor kObservacao3Members[] = {
    {"Campo", "string", xoOptional | xoNillable},
    {"Texto", "string", xoOptional | xoNillable},
};
// Tipo is a TipoOutroDocumento without nil, and Peso and Valor are decimals.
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
// Registered as TipoOutroDocumento; OutroDocumento2.Tipo uses it.
constexpr std::string_view kTipoOutroDocumentoValues[] = {
    "Declaracao",
    "Dutoviario",
    "Outros",
};
// NumeroONU is an int, and Quantidade a string. QuantidadeTotal is a nillable decimal, and
// UnidadeDeMedida a nillable UnidadeDeMedidaCTeAereo enumeration.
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
// Registered as UnidadeDeMedidaCTeAereo; ProdutoPerigoso2 uses it as a nillable member.
constexpr std::string_view kUnidadeDeMedidaCTeAereoValues[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};
// Unidade is the UnidadeMedida2 enumeration without nil, while UnidadeMedida is the class
// UnidadeMedida3 with xoNillable; the same record carries both.
constexpr MemberDescriptor kQuantidadeCarga2Members[] = {
    {"Medida", "string", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"Unidade", "UnidadeMedida2", xoOptional},
    {"UnidadeMedida", "UnidadeMedida3", xoOptional | xoNillable},
};
// Codigo and Descricao. Registered as UnidadeMedida3 in Embarcador.CTe with a plain ElementForm
// UnidadeMedida, because the earlier UnidadeMedida2 is an enumeration and has no element form.
constexpr MemberDescriptor kUnidadeMedida3Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// ResponsavelSeguro is a TipoSeguro enumeration without nil, and Valor a decimal.
constexpr MemberDescriptor kSeguro2Members[] = {
    {"Apolice", "string", xoOptional | xoNillable},        {"Averbacao", "string", xoOptional | xoNillable},
    {"CNPJSeguradora", "string", xoOptional | xoNillable}, {"ResponsavelSeguro", "TipoSeguro", xoOptional},
    {"Seguradora", "string", xoOptional | xoNillable},     {"Valor", "decimal", xoOptional},
};
// Registered as TipoSeguro in Dominio.Enumeradores; Seguro2.ResponsavelSeguro uses it.
constexpr std::string_view kTipoSeguroValues[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};
// Registered as TipoAmbiente in Dominio.Enumeradores; CTe3.TipoAmbiente uses it.
constexpr std::string_view kTipoAmbienteValues[] = {
    "Nenhum",
    "Producao",
    "Homologacao",
};
// Registered as TipoImpressao in Dominio.Enumeradores; CTe3.TipoImpressao uses it.
constexpr std::string_view kTipoImpressaoValues[] = {
    "Retrato",
    "Paisagem",
};
// Every member is nillable text except FretePrepaid, an enumeration without nil; dates are text as
// well.
constexpr MemberDescriptor kDadosTransporteMaritimo2Members[] = {
    {"CodigoContratoFOB", "string", xoOptional | xoNillable},
    {"CodigoIdentificacaoCarga", "string", xoOptional | xoNillable},
    {"CodigoNCM", "string", xoOptional | xoNillable},
    {"CodigoPortoCarregamentoTransbordo", "string", xoOptional | xoNillable},
    {"CodigoPortoDestinoTransbordo", "string", xoOptional | xoNillable},
    {"CodigoRota", "string", xoOptional | xoNillable},
    {"CodigoViagem", "string", xoOptional | xoNillable},
    {"DataBooking", "string", xoOptional | xoNillable},
    {"DataDepositoContainer", "string", xoOptional | xoNillable},
    {"DataETADestino", "string", xoOptional | xoNillable},
    {"DataETADestinoFinal", "string", xoOptional | xoNillable},
    {"DataETASegundaOrigem", "string", xoOptional | xoNillable},
    {"DataETASegundoDestino", "string", xoOptional | xoNillable},
    {"DataETATransbordo", "string", xoOptional | xoNillable},
    {"DataETSTransbordo", "string", xoOptional | xoNillable},
    {"DataRetiradaContainerDestino", "string", xoOptional | xoNillable},
    {"DescricaoIdentificacaoCarga", "string", xoOptional | xoNillable},
    {"DescricaoPortoCarregamentoTransbordo", "string", xoOptional | xoNillable},
    {"DescricaoPortoDestinoTransbordo", "string", xoOptional | xoNillable},
    {"FretePrepaid", "FretePrepaid", xoOptional},
    {"Halal", "string", xoOptional | xoNillable},
    {"Incoterm", "string", xoOptional | xoNillable},
    {"MensagemTransbordo", "string", xoOptional | xoNillable},
    {"MetragemCarga", "string", xoOptional | xoNillable},
    {"NomeNavioTransbordo", "string", xoOptional | xoNillable},
    {"NumeroBL", "string", xoOptional | xoNillable},
    {"NumeroViagem", "string", xoOptional | xoNillable},
    {"NumeroViagemTransbordo", "string", xoOptional | xoNillable},
    {"SegundaDataDeadLineCarga", "string", xoOptional | xoNillable},
    {"SegundaDataDeadLineDraf", "string", xoOptional | xoNillable},
    {"TipoEnvio", "string", xoOptional | xoNillable},
    {"Transbordo", "string", xoOptional | xoNillable},
};
// Registered as FretePrepaid. PagamentoMaritimo has the same three entries preceded by NaoDefinido
// and is a separate enumeration.
constexpr std::string_view kFretePrepaidValues[] = {
    "Collect",
    "Prepaid",
    "PrepaidAbroad",
};
// Two nillable strings; CargaIntegracao2.Deposito holds this record.
constexpr MemberDescriptor kDeposito2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Codigo is text here; CargaIntegracao2.Despachante holds this record.
constexpr MemberDescriptor kDespachante2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// CargaIntegracao2 reuses this one record for DetalheEntrega, HorarioEntrega, PeriodoEntrega,
// ProcessamentoEspecial and ZonaTransporte.
constexpr MemberDescriptor kTipoDetalhe2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as DiaSemana. ArrayOfDiaSemana, in the same namespace, names DiaSemana as its item
// type, so CargaIntegracao2.DiasRestricaoEntrega is a list of enumeration values.
constexpr std::string_view kDiaSemanaValues[] = {
    "Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado",
};
// TipoOperacao, TransportadorDistribuidor and Veiculo nest TipoOperacao2, Empresa2 and Veiculo2.
constexpr MemberDescriptor kDistribuicao2Members[] = {
    {"TipoOperacao", "TipoOperacao2", xoOptional | xoNillable},
    {"TransportadorDistribuidor", "Empresa2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// Single nillable CodigoIntegracao.
constexpr MemberDescriptor kDoca2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
};
// Two nillable strings; CargaIntegracao2.EmpresaResponsavel holds this record. Pedido5 instead
// uses Empresa3 for its member of that name.
constexpr MemberDescriptor kEmpresaResponsavel2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Two nillable strings; CargaIntegracao2.Especie holds this record.
constexpr MemberDescriptor kEspecie2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Two nillable strings. The faixaInicial and faixaFinal bounds exist only as parameters of the
// FaixaTemperatura operations, not as members here.
constexpr MemberDescriptor kFaixaTemperatura2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Aprovadores lists FreteNegociadoAprovador2 items; the operator is described by CPF and name.
constexpr MemberDescriptor kFreteNegociado2Members[] = {
    {"Aprovadores", "ArrayOfFreteNegociadoAprovador", xoOptional | xoNillable, "FreteNegociadoAprovador"},
    {"CPFOperador", "string", xoOptional | xoNillable},
    {"NomeOperador", "string", xoOptional | xoNillable},
};
// Two nillable strings, CPF and Nome.
constexpr MemberDescriptor kFreteNegociadoAprovador2Members[] = {
    {"CPF", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
};
// rotaSemFrete and tabelas are anyType with xoNillable, so their content is not described by this
// contract. situacao is an enumeration without nil; it and those two members start in lower case
// and must stay as written. The values are decimals.
constexpr MemberDescriptor kFreteRota2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"DescricaoDestinos", "string", xoOptional | xoNillable},
    {"Destino", "string", xoOptional | xoNillable},
    {"ModeloVeicularCarga", "string", xoOptional | xoNillable},
    {"Origem", "string", xoOptional | xoNillable},
    {"Tabela", "string", xoOptional | xoNillable},
    {"TipoCarga", "string", xoOptional | xoNillable},
    {"ValorFrete", "decimal", xoOptional},
    {"ValorFreteAPagar", "decimal", xoOptional},
    {"ValorFreteLeilao", "decimal", xoOptional},
    {"ValorFreteOperador", "decimal", xoOptional},
    {"ValorFreteTabelaFrete", "decimal", xoOptional},
    {"ValorPedagio", "decimal", xoOptional},
    {"rotaSemFrete", "anyType", xoOptional | xoNillable},
    {"situacao", "SituacaoRetornoFreteRota", xoOptional},
    {"tabelas", "anyType", xoOptional | xoNillable},
};
// Registered as SituacaoRetornoFreteRota; FreteRota2.situacao uses it.
constexpr std::string_view kSituacaoRetornoFreteRotaValues[] = {
    "Todos",
    "FreteValido",
    "TabelaNaoEncontrada",
    "NaoEncontrouTipoCarga",
    "NaoEncontrouModeloVeicularCarga",
    "MaisQueUmaTabelaParaRota",
};
// FronteiraOutroLado is a Fronteira2 again, so the record nests itself, and Localidade nests
// Localidade2.
constexpr MemberDescriptor kFronteira2Members[] = {
    {"CodigoFronteiraEmbarcador", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"FronteiraOutroLado", "Fronteira2", xoOptional | xoNillable},
    {"Localidade", "Localidade2", xoOptional | xoNillable},
};
// TipoComercial is an enumeration without nil, and PerfilAcesso nests PerfilAcesso2.
// CargaIntegracao2 uses this record three times: FuncionarioGerente, FuncionarioSupervisor and
// FuncionarioVendedor.
constexpr MemberDescriptor kFuncionario2Members[] = {
    {"CNPJ", "string", xoOptional | xoNillable},
    {"CPF", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},
    {"Login", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
    {"PerfilAcesso", "PerfilAcesso2", xoOptional | xoNillable},
    {"RG", "string", xoOptional | xoNillable},
    {"Telefone", "string", xoOptional | xoNillable},
    {"TipoComercial", "TipoComercial", xoOptional},
};
// Protocolo is an int; the access hours and Situacao are text.
constexpr MemberDescriptor kPerfilAcesso2Members[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"HorarioFinalAcesso", "string", xoOptional | xoNillable},
    {"HorarioInicioAcesso", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
    {"Situacao", "string", xoOptional | xoNillable},
};
// Registered as TipoComercial; Funcionario2.TipoComercial uses it.
constexpr std::string_view kTipoComercialValues[] = {
    "NaoComercial", "Vendedor",    "Gerente",  "Supervisor",       "GerenteNacional",
    "GerenteRede",  "GerenteArea", "Promotor", "SupervisorDanone",
};
// Two nillable strings; CargaIntegracao2.InLand holds this record.
constexpr MemberDescriptor kInLand2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Registered as IndicativoColetaEntrega; CargaIntegracao2 uses it without nil.
constexpr std::string_view kIndicativoColetaEntregaValues[] = {
    "NaoInformado",
    "Coleta",
    "Entrega",
};
// Four nillable strings, the deadline dates among them.
constexpr MemberDescriptor kNavioViagem2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"DataDeadLCarga", "string", xoOptional | xoNillable},
    {"DataDeadLine", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
};
// Registered in Embarcador.NFe as NotaFiscal5 with element form NotaFiscal6;
// CargaIntegracao2.NotasFiscais and PedidoAgrupamento2.NotasFiscal carry it through
// ArrayOfNotaFiscal3. Numero and Protocolo are ints. ClassificacaoNFe is a nillable enumeration,
// while ModalidadeFrete, SituacaoNFeSefaz and TipoOperacaoNotaFiscal have no nil. Produtos and
// Volumes are arrays of Produto3 and Volume2.
constexpr MemberDescriptor kNotaFiscal5Members[] = {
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
    {"Produtos", "ArrayOfProduto2", xoOptional | xoNillable, "Produto"},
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
// ImagemCanhotoBase64 is carried as a plain string. The three status members are enumerations
// without nil, and Protocolo is an int.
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
// Registered as SituacaoCanhoto; Canhoto2.SituacaoCanhoto uses it.
constexpr std::string_view kSituacaoCanhotoValues[] = {
    "Todas",      "Pendente",          "Justificado",    "RecebidoFisicamente",
    "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente",
    "Cancelado",
};
// Registered as SituacaoDigitalizacaoCanhoto; the entries are spelled as listed.
constexpr std::string_view kSituacaoDigitalizacaoCanhotoValues[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada",
};
// Registered as TipoCanhoto; Canhoto2.TipoCanhoto uses it.
constexpr std::string_view kTipoCanhotoValues[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};
// Registered as ClassificacaoNFe; NotaFiscal5 uses it as a nillable member.
constexpr std::string_view kClassificacaoNFeValues[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM",
};
// CodigoEmpresa and NumeroRecebimento are ints; CalcularPisCofins and ReversaoRecebimento are
// booleans without nil.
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
// Registered as ModalidadePagamentoFrete; NotaFiscal5.ModalidadeFrete uses it.
constexpr std::string_view kModalidadePagamentoFreteValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
    "NaoDefinido",
};
// Registered as SituacaoNFeSefaz; NotaFiscal5 uses it without nil.
constexpr std::string_view kSituacaoNFeSefazValues[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
};
// Quantidade is an int, and the weights are decimals.
constexpr MemberDescriptor kVolume2Members[] = {
    {"Especie", "string", xoOptional | xoNillable},
    {"MarcaVolume", "string", xoOptional | xoNillable},
    {"Numeracao", "string", xoOptional | xoNillable},
    {"NumeroLacre", "string", xoOptional | xoNillable},
    {"PesoBruto", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"Quantidade", "int", xoOptional},
};
// Registered as PagamentoMaritimo; CargaIntegracao2 uses it as a nillable member.
constexpr std::string_view kPagamentoMaritimoValues[] = {
    "NaoDefinido",
    "Collect",
    "Prepaid",
    "PrepaidAbroad",
};
// Four nillable strings; CargaIntegracao2 holds this record twice, as PortoViagemOrigem and
// PortoViagemDestino.
constexpr MemberDescriptor kPortoViagem2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Pais", "string", xoOptional | xoNillable},
    {"SiglaPais", "string", xoOptional | xoNillable},
};
// Registered as StatusEXP; CargaIntegracao2 uses it as a nillable member.
constexpr std::string_view kStatusEXPValues[] = {
    "NaoDefinido",     "AguardandoDistrib",    "PEGerado", "EXPCancelada",
    "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib",  "PVGerado",
};
// Registered as StatusPedidoEmbarcador; CargaIntegracao2 uses it as a nillable member.
constexpr std::string_view kStatusPedidoEmbarcadorValues[] = {
    "Todos",    "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce",
    "Liberado", "Encerrado",
};
// Registered as TipoCalculoCargaFracionada; the entries are spelled as listed.
constexpr std::string_view kTipoCalculoCargaFracionadaValues[] = {
    "Nenhum",
    "Tonelada",
    "MetroCubito",
};
// Registered as TipoPedido; CargaIntegracao2 uses it as a nillable member.
constexpr std::string_view kTipoPedidoValues[] = {
    "Entrega",
    "Coleta",
    "Reentrega",
};
// Registered as TipoProbe; CargaIntegracao2 uses it as a nillable member.
constexpr std::string_view kTipoProbeValues[] = {
    "NaoDefinido",
    "Probe",
    "Termografo",
};
// Registered in Dominio.Enumeradores; CargaIntegracao2.TipoRateioProdutos uses it without nil.
constexpr std::string_view kTipoRateioProdutosValues[] = {
    "Nenhum",
    "Peso",
    "Valor",
};
// Two nillable strings; CargaIntegracao2.ViaTransporte holds this record.
constexpr MemberDescriptor kViaTransporte2Members[] = {
    {"Codigo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Pedidos and Roteirizacao list PedidoAgrupamento2 and Roteirizacao2 items; the vehicle and
// carrier reuse Veiculo2 and Empresa2. AdicionarAgrupamentoDeCargas sends this record.
constexpr MemberDescriptor kAgrupador2Members[] = {
    {"CodigoAgrupador", "string", xoOptional | xoNillable},
    {"DataPrevisaoInicioViagem", "string", xoOptional | xoNillable},
    {"Pedidos", "ArrayOfPedidoAgrupamento", xoOptional | xoNillable, "PedidoAgrupamento"},
    {"Roteirizacao", "ArrayOfRoteirizacao", xoOptional | xoNillable, "Roteirizacao"},
    {"TipoViagem", "string", xoOptional | xoNillable},
    {"Transportadora", "Empresa2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// IDIntegracao is an int, and NotasFiscal uses ArrayOfNotaFiscal3 with NotaFiscal5 items.
// PedidoDeEncaixe and Reentrega are booleans without nil.
constexpr MemberDescriptor kPedidoAgrupamento2Members[] = {
    {"DataCarregamento", "string", xoOptional | xoNillable},
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"Expedidor", "Pessoa2", xoOptional | xoNillable},
    {"IDIntegracao", "int", xoOptional},
    {"NotasFiscal", "ArrayOfNotaFiscal3", xoOptional | xoNillable, "NotaFiscal"},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroPedido", "string", xoOptional | xoNillable},
    {"PedidoDeEncaixe", "boolean", xoOptional},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"Reentrega", "boolean", xoOptional},
};
// Sequencia and TempoDescarregamentoMinutos are ints; the dates and the receiving window are text.
constexpr MemberDescriptor kRoteirizacao2Members[] = {
    {"DataInicioDescarregamento", "string", xoOptional | xoNillable},
    {"DataPrevisaoChegada", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"IdEntrega", "string", xoOptional | xoNillable},
    {"JanelaDeRecebimento", "string", xoOptional | xoNillable},
    {"Sequencia", "int", xoOptional},
    {"TempoDescarregamentoMinutos", "int", xoOptional},
};
// Data, Hora and Status are separate nillable strings. AtualizarStatusPreCarga sends a list of
// these records as etapas.
constexpr MemberDescriptor kAtualizacaoStatusEtapa2Members[] = {
    {"Data", "string", xoOptional | xoNillable},
    {"Hora", "string", xoOptional | xoNillable},
    {"Status", "string", xoOptional | xoNillable},
};
// Combines the container, the three seals, ports, terminals, transshipments and voyage.
// AtualizarRolagemCarga sends it together with a Protocolos2.
constexpr MemberDescriptor kCargaAtualizacaoRolagem2Members[] = {
    {"Container", "Container2", xoOptional | xoNillable},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"PortoDestino", "Porto2", xoOptional | xoNillable},
    {"PortoOrigem", "Porto2", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"TerminalPortoDestino", "TerminalPorto2", xoOptional | xoNillable},
    {"TerminalPortoOrigem", "TerminalPorto2", xoOptional | xoNillable},
    {"Transbordo", "ArrayOfTransbordo", xoOptional | xoNillable, "Transbordo"},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
};
// Objeto is ArrayOfCargaIntegracao with CargaIntegracao2 items. BuscarCarga and
// BuscarCargaPorCodigosIntegracao return this type.
constexpr MemberDescriptor kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfCargaIntegracao", xoOptional | xoNillable, "CargaIntegracao"},
    {"Status", "boolean", xoOptional},
};
// Returned by BuscarCargasAgrupadasAguardandoIntegracao, which takes no parameters.
constexpr MemberDescriptor kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfCargaAgrupadaAguardandoIntegracao", xoOptional | xoNillable,
     "CargaAgrupadaAguardandoIntegracao"},
    {"Status", "boolean", xoOptional},
};
// ProtocoloCarga is an int, and CargasFilhas lists CargaFilhaAguardandoIntegracao2 items.
constexpr MemberDescriptor kCargaAgrupadaAguardandoIntegracao2Members[] = {
    {"CargasFilhas", "ArrayOfCargaFilhaAguardandoIntegracao", xoOptional | xoNillable,
     "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", "int", xoOptional},
};
// Single int ProtocoloCarga.
constexpr MemberDescriptor kCargaFilhaAguardandoIntegracao2Members[] = {
    {"ProtocoloCarga", "int", xoOptional},
};
// Returned by BuscarSituacaoCarga; Objeto lists CargaSituacao2 items.
constexpr MemberDescriptor kRetornoOfArrayOfCargaSituacaoVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfCargaSituacao", xoOptional | xoNillable, "CargaSituacao"},
    {"Status", "boolean", xoOptional},
};
// SituacaoCarga is the enumeration without nil; Mensagem is nillable text.
constexpr MemberDescriptor kCargaSituacao2Members[] = {
    {"Mensagem", "string", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
    {"SituacaoCarga", "SituacaoCarga", xoOptional},
};
// Protocolo is a long, unlike the int protocols in Protocolos2. Registered in
// Embarcador.Documentos as Protocolos3 with element form Protocolos4. BuscarDocumentacao takes it
// as a parameter.
constexpr MemberDescriptor kProtocolos3Members[] = {
    {"Protocolo", "long", xoOptional},
};
// Returned by BuscarDocumentacao; Objeto lists Documentacao2 items.
constexpr MemberDescriptor kRetornoOfArrayOfDocumentacaooGuvdyq52Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfDocumentacao", xoOptional | xoNillable, "Documentacao"},
    {"Status", "boolean", xoOptional},
};
// Protocolo is a long. SituacaoTrackingDocumentacao, TipoIMO and TipoTrackingDocumentacao are
// enumerations without nil.
constexpr MemberDescriptor kDocumentacao2Members[] = {
    {"CPFOperadorCarga", "string", xoOptional | xoNillable},
    {"CargaIMO", "boolean", xoOptional},
    {"DataGeracao", "string", xoOptional | xoNillable},
    {"EmailOperadorCarga", "string", xoOptional | xoNillable},
    {"EmailOperadorTrakingDocumentacao", "string", xoOptional | xoNillable},
    {"NomeOperadorCarga", "string", xoOptional | xoNillable},
    {"PortoDestino", "Porto2", xoOptional | xoNillable},
    {"PortoOrigem", "Porto2", xoOptional | xoNillable},
    {"Protocolo", "long", xoOptional},
    {"SituacaoTrackingDocumentacao", "SituacaoTrackingDocumentacao", xoOptional},
    {"TipoIMO", "TipoIMO", xoOptional},
    {"TipoTrackingDocumentacao", "TipoTrackingDocumentacao", xoOptional},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
};
// Registered as SituacaoTrackingDocumentacao.
constexpr std::string_view kSituacaoTrackingDocumentacaoValues[] = {
    "Todos",
    "SemRegistros",
    "TodosRegistros",
};
// Registered as TipoIMO; Documentacao2.TipoIMO uses it.
constexpr std::string_view kTipoIMOValues[] = {
    "Todos",
    "ApenasIMO",
    "TodosDocumentos",
};
// Registered as TipoTrackingDocumentacao.
constexpr std::string_view kTipoTrackingDocumentacaoValues[] = {
    "Todos",
    "Cabotagem",
    "Feeder",
};
// Returned by BuscarDocumentacoesPendentesIntegracao; its page holds Protocolos3 entries, not
// Protocolos2.
constexpr MemberDescriptor kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfProtocolosoGuvdyq52", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens is ArrayOfProtocolos2, which carries Protocolos3 items under the element name Protocolos.
constexpr MemberDescriptor kPaginacaoOfProtocolosoGuvdyq52Members[] = {
    {"Itens", "ArrayOfProtocolos2", xoOptional | xoNillable, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Returned by BuscarCargasPendentesIntegracao and BuscarCargasRedespachoPendenteIntegracao.
constexpr MemberDescriptor kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens is ArrayOfProtocolos with Protocolos2 items, the same array type that VincularCargas
// takes.
constexpr MemberDescriptor kPaginacaoOfProtocolosVQbIXuKl2Members[] = {
    {"Itens", "ArrayOfProtocolos", xoOptional | xoNillable, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Returned by BuscarCargasAguardandoConfirmacaoCancelamento and
// BuscarCargasComCanhotosDigitalizados.
constexpr MemberDescriptor kRetornoOfPaginacaoOfint51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfint2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens is an ArrayOfint of load protocols.
constexpr MemberDescriptor kPaginacaoOfint2Members[] = {
    {"Itens", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Objeto is the RetornoSolicitacaoCancelamento enumeration, flagged xoOptional without nil. The
// three SolicitarCancelamento operations return this type.
constexpr MemberDescriptor kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "RetornoSolicitacaoCancelamento", xoOptional},
    {"Status", "boolean", xoOptional},
};
// Registered as RetornoSolicitacaoCancelamento. It is used both as this Objeto and as
// CargaCancelamento2.SituacaoCancelamento.
constexpr std::string_view kRetornoSolicitacaoCancelamentoValues[] = {
    "Cancelada",
    "EmCancelamento",
    "CancelamentoRejeitado",
    "AguardandoAprovacao",
};
// Returned by ConsultarDetalhesCancelamentoDaCarga and
// ConsultarDetalhesCancelamentoDocumentosDaCarga; Objeto is a CargaCancelamento2.
constexpr MemberDescriptor kRetornoOfCargaCancelamentoVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CargaCancelamento2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// DataCancelamento is text here, while CargaCancelamento3 declares it as a dateTime.
// SituacaoCancelamento is an enumeration without nil, and the user members are named as they
// stand.
constexpr MemberDescriptor kCargaCancelamento2Members[] = {
    {"DataCancelamento", "string", xoOptional | xoNillable},
    {"MotivoCancelamento", "string", xoOptional | xoNillable},
    {"MotivoRejeicaoCancelamento", "string", xoOptional | xoNillable},
    {"SituacaoCancelamento", "RetornoSolicitacaoCancelamento", xoOptional},
    {"UsuarioERP", "string", xoOptional | xoNillable},
    {"UsuarioRidodududodor", "string", xoOptional | xoNillable},
};
// Returned by ConsultarRateioFreteProdutos; Objeto lists RateioFreteProduto2 items.
constexpr MemberDescriptor kRetornoOfArrayOfRateioFreteProdutoknUzgH842Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfRateioFreteProduto", xoOptional | xoNillable, "RateioFreteProduto"},
    {"Status", "boolean", xoOptional},
};
// ListaRateioComponentes lists RateioFreteProdutoComponentes2 items; the four apportioned values
// are decimals.
constexpr MemberDescriptor kRateioFreteProduto2Members[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"DescricaoProduto", "string", xoOptional | xoNillable},
    {"ListaRateioComponentes", "ArrayOfRateioFreteProdutoComponentes", xoOptional | xoNillable,
     "RateioFreteProdutoComponentes"},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroPedido", "string", xoOptional | xoNillable},
    {"ValorRateado", "decimal", xoOptional},
    {"ValorRateadoFreteLiquido", "decimal", xoOptional},
    {"ValorRateadoICMS", "decimal", xoOptional},
    {"ValorRateadoValePedagio", "decimal", xoOptional},
};
// ValorRateadoComponete, named as it stands, is a decimal without nil.
constexpr MemberDescriptor kRateioFreteProdutoComponentes2Members[] = {
    {"CodigoIntegracaoComponente", "string", xoOptional | xoNillable},
    {"DescricaoComponente", "string", xoOptional | xoNillable},
    {"ValorRateadoComponete", "decimal", xoOptional},
};
// Three nillable strings. BuscarCargaPorCodigosIntegracao and
// BuscarResumoCargaPorCodigosIntegracao take this record.
constexpr MemberDescriptor kCodigosIntegracao2Members[] = {
    {"CodigoIntegracaoFilial", "string", xoOptional | xoNillable},
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"NumeroPedidoEmbarcador", "string", xoOptional | xoNillable},
};
constexpr MemberDescriptor kRetornoOfCargapqvO6z3K2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "Carga3", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Pedidos is ArrayOfPedido4 with Pedido7 items, and Situacao is text. Its element form is Carga4,
// because Carga2 owns the plain name.
constexpr MemberDescriptor kCarga3Members[] = {
    {"NumeroCarga", "string", xoOptional | xoNillable},
    {"Pedidos", "ArrayOfPedido4", xoOptional | xoNillable, "Pedido"},
    {"Protocolo", "int", xoOptional},
    {"Situacao", "string", xoOptional | xoNillable},
};
// CTe and NFSe are both ArrayOfDocumento lists of Documento2 items. Its element form is Pedido8,
// the last of the four Pedido records.
constexpr MemberDescriptor kPedido7Members[] = {
    {"CTe", "ArrayOfDocumento", xoOptional | xoNillable, "Documento"},
    {"NFSe", "ArrayOfDocumento", xoOptional | xoNillable, "Documento"},
    {"NumeroPedidoEmbarcador", "string", xoOptional | xoNillable},
    {"Protocolo", "int", xoOptional},
};
// Every member is nillable text, including CodigoMensagem, which is an int in the RetornoOf
// records.
constexpr MemberDescriptor kDocumento2Members[] = {
    {"ChaveCTe", "string", xoOptional | xoNillable},
    {"CodigoMensagem", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Status", "string", xoOptional | xoNillable},
};
// Returned by BuscarCarregamentoEmMontagemPendenteIntegracao and
// BuscarCarregamentosPendentesIntegracao.
constexpr MemberDescriptor kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfCarregamentoYCIsJlsP2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens is ArrayOfCarregamento with Carregamento3 items from Embarcador.Carga, not Carregamento2.
constexpr MemberDescriptor kPaginacaoOfCarregamentoYCIsJlsP2Members[] = {
    {"Itens", "ArrayOfCarregamento", xoOptional | xoNillable, "Carregamento"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Returned by BuscarPreCarga; Objeto is a CarregamentoPreCarga2.
constexpr MemberDescriptor kRetornoOfCarregamentoPreCargaYCIsJlsP2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "CarregamentoPreCarga2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Motoristas, Transportador and Veiculo reuse ArrayOfMotorista, Empresa2 and Veiculo2.
constexpr MemberDescriptor kCarregamentoPreCarga2Members[] = {
    {"Motoristas", "ArrayOfMotorista", xoOptional | xoNillable, "Motorista"},
    {"NumeroPreCarga", "string", xoOptional | xoNillable},
    {"Transportador", "Empresa2", xoOptional | xoNillable},
    {"Veiculo", "Veiculo2", xoOptional | xoNillable},
};
// Returned by BuscarCargasCanceladasPorTransportador, which takes no parameters.
constexpr MemberDescriptor kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfCargaCancelamento", xoOptional | xoNillable, "CargaCancelamento"},
    {"Status", "boolean", xoOptional},
};
// DataCancelamento is a nillable dateTime. ProtocoloCancelamento and ProtocoloCarga are ints, and
// PossuiDocumentoCancelado is a boolean without nil.
constexpr MemberDescriptor kCargaCancelamento3Members[] = {
    {"DataCancelamento", "dateTime", xoOptional | xoNillable},
    {"MotivoCancelamento", "string", xoOptional | xoNillable},
    {"PossuiDocumentoCancelado", "boolean", xoOptional},
    {"ProtocoloCancelamento", "int", xoOptional},
    {"ProtocoloCarga", "int", xoOptional},
};
// PesoBrutoTotal is a decimal and ProtocoloIntegracaoPedido an int; the three parties are Pessoa2,
// and the rest is text. AlterarPedido sends this record.
constexpr MemberDescriptor kAlteracaoPedido2Members[] = {
    {"Companhia", "string", xoOptional | xoNillable},
    {"DataPrevisaoEntrega", "string", xoOptional | xoNillable},
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"ETA", "string", xoOptional | xoNillable},
    {"Navio", "string", xoOptional | xoNillable},
    {"Ordem", "string", xoOptional | xoNillable},
    {"PesoBrutoTotal", "decimal", xoOptional},
    {"PortoChegada", "string", xoOptional | xoNillable},
    {"PortoSaida", "string", xoOptional | xoNillable},
    {"ProtocoloIntegracaoPedido", "int", xoOptional},
    {"Recebedor", "Pessoa2", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"Reserva", "string", xoOptional | xoNillable},
    {"Resumo", "string", xoOptional | xoNillable},
    {"Temperatura", "string", xoOptional | xoNillable},
    {"TipoEmbarque", "string", xoOptional | xoNillable},
    {"Vendedor", "string", xoOptional | xoNillable},
};
// Returned by BuscarListaReciboValePedagio; Objeto is an ArrayOfstring.
constexpr MemberDescriptor kRetornoOfArrayOfstringuHEDJ7Dj2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"Status", "boolean", xoOptional},
};
// Returned by ConsultarAlteracoesPedidosFinalizadas.
constexpr MemberDescriptor kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens lists RetornoAlteracaoPedido2 entries.
constexpr MemberDescriptor kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2Members[] = {
    {"Itens", "ArrayOfRetornoAlteracaoPedido", xoOptional | xoNillable, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Situacao is a SituacaoAlteracaoPedido without nil. ConfirmarConsultaAlteracoesPedidosFinalizadas
// takes back the ProtocoloIntegracaoPedido values as an ArrayOfint.
constexpr MemberDescriptor kRetornoAlteracaoPedido2Members[] = {
    {"MotivoRejeicao", "string", xoOptional | xoNillable},
    {"ProtocoloIntegracaoPedido", "int", xoOptional},
    {"Situacao", "SituacaoAlteracaoPedido", xoOptional},
};
// Registered as SituacaoAlteracaoPedido; RetornoAlteracaoPedido2.Situacao uses it.
constexpr std::string_view kSituacaoAlteracaoPedidoValues[] = {
    "AguardandoAprovacao",
    "AguardandoAprovacaoTransportador",
    "Aprovada",
    "Reprovada",
};
// Returned by BuscarEDINotfisCargas; Objeto lists EDINotfis2 items.
constexpr MemberDescriptor kRetornoOfArrayOfEDINotfisYCIsJlsP2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "ArrayOfEDINotfis", xoOptional | xoNillable, "EDINotfis"},
    {"Status", "boolean", xoOptional},
};
// EDI is a plain nillable string, and ProtocoloCarga an int.
constexpr MemberDescriptor kEDINotfis2Members[] = {
    {"DataCriacaoEDI", "string", xoOptional | xoNillable},
    {"EDI", "string", xoOptional | xoNillable},
    {"ProtocoloCarga", "int", xoOptional},
};
// Returned by BuscarAgrupamentoCarga; Objeto is an AgrupamentoCarga2.
constexpr MemberDescriptor kRetornoOfAgrupamentoCargaYCIsJlsP2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "AgrupamentoCarga2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// ProtocoloCargaAgrupadora is an int, and ProtocoloCargasAgrupadas an ArrayOfint.
constexpr MemberDescriptor kAgrupamentoCarga2Members[] = {
    {"ProtocoloCargaAgrupadora", "int", xoOptional},
    {"ProtocoloCargasAgrupadas", "ArrayOfint", xoOptional | xoNillable, "int"},
};
// Returned by BuscarDetalhesValePedagio; its page holds ValePedagio2 entries.
constexpr MemberDescriptor kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfValePedagioVQbIXuKl2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens uses ArrayOfValePedagio, registered in WebService.Carga with ValePedagio2 items.
constexpr MemberDescriptor kPaginacaoOfValePedagioVQbIXuKl2Members[] = {
    {"Itens", "ArrayOfValePedagio", xoOptional | xoNillable, "ValePedagio"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Returned by BuscarCargaPorTransportador; Objeto is a single Carga2 rather than an array.
constexpr MemberDescriptor kRetornoOfCargaVQbIXuKl2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "Carga2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};

// Entries come in fixed groups. A ClassType gives the registered name, namespace, members and XML
// name, and an ElementForm follows with the XML name, namespace, base name and the same members.
// For a recurring XML name, the first class listed gets the plain ElementForm. Later ones get a
// TypeDescriptor with a suffixed name, extName and base, such as Filial4 or CTe4. ArrayType takes
// a name, namespace, item type and, for recurring array names, an extName; Enumeration takes a
// name, namespace, value list and optional extName.
constexpr TypeDescriptor kTypes[] = {
    ClassType("Carregamento2", kNsWebServiceCarregamentoEncaixeRetira, kCarregamento2Members, "Carregamento"),
    ElementForm("Carregamento", kNsWebServiceCarregamentoEncaixeRetira, "Carregamento2",
                kCarregamento2Members),
    ClassType("Filial2", kNsEmbarcadorFilial, kFilial2Members, "Filial"),
    ElementForm("Filial", kNsEmbarcadorFilial, "Filial2", kFilial2Members),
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
    Enumeration("TipoFilial", kNsEmbarcadorEnumeradores, kTipoFilialValues),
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
    ClassType("Motorista2", kNsEmbarcadorCarga, kMotorista2Members, "Motorista"),
    ElementForm("Motorista", kNsEmbarcadorCarga, "Motorista2", kMotorista2Members),
    ClassType("DadosBancarios2", kNsEmbarcadorPessoas, kDadosBancarios2Members, "DadosBancarios"),
    ElementForm("DadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2", kDadosBancarios2Members),
    ClassType("Banco2", kNsEmbarcadorPessoas, kBanco2Members, "Banco"),
    ElementForm("Banco", kNsEmbarcadorPessoas, "Banco2", kBanco2Members),
    ClassType("Pessoa2", kNsEmbarcadorPessoas, kPessoa2Members, "Pessoa"),
    ElementForm("Pessoa", kNsEmbarcadorPessoas, "Pessoa2", kPessoa2Members),
    ClassType("GrupoPessoa2", kNsEmbarcadorPessoas, kGrupoPessoa2Members, "GrupoPessoa"),
    ElementForm("GrupoPessoa", kNsEmbarcadorPessoas, "GrupoPessoa2", kGrupoPessoa2Members),
    ArrayType("ArrayOfModeloVeicular", kNsEmbarcadorCarga, "ModeloVeicular2"),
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
    Enumeration("TipoContaBanco", kNsEmbarcadorEnumeradores, kTipoContaBancoValues),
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
    ArrayType("ArrayOfPedido", kNsWebServiceCarregamentoEncaixeRetira, "Pedido2"),
    ClassType("Pedido2", kNsWebServiceCarregamentoEncaixeRetira, kPedido2Members, "Pedido"),
    ElementForm("Pedido", kNsWebServiceCarregamentoEncaixeRetira, "Pedido2", kPedido2Members),
    ArrayType("ArrayOfProduto", kNsWebServiceCarregamentoEncaixeRetira, "Produto2"),
    ClassType("Produto2", kNsWebServiceCarregamentoEncaixeRetira, kProduto2Members, "Produto"),
    ElementForm("Produto", kNsWebServiceCarregamentoEncaixeRetira, "Produto2", kProduto2Members),
    ClassType("TipoCargaEmbarcador2", kNsEmbarcadorCarga, kTipoCargaEmbarcador2Members,
              "TipoCargaEmbarcador"),
    ElementForm("TipoCargaEmbarcador", kNsEmbarcadorCarga, "TipoCargaEmbarcador2",
                kTipoCargaEmbarcador2Members),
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
    ClassType("RetornoOfArrayOfProtocolosVQbIXuKl2", kNsSgtWebService,
              kRetornoOfArrayOfProtocolosVQbIXuKl2Members, "RetornoOfArrayOfProtocolosVQbIXuKl"),
    ElementForm("RetornoOfArrayOfProtocolosVQbIXuKl", kNsSgtWebService, "RetornoOfArrayOfProtocolosVQbIXuKl2",
                kRetornoOfArrayOfProtocolosVQbIXuKl2Members),
    ArrayType("ArrayOfProtocolos", kNsWebServiceCarga, "Protocolos2"),
    ClassType("Protocolos2", kNsWebServiceCarga, kProtocolos2Members, "Protocolos"),
    ElementForm("Protocolos", kNsWebServiceCarga, "Protocolos2", kProtocolos2Members),
    ArrayType("ArrayOfPostagemCorreios", kNsWebServiceCarga, "PostagemCorreios2"),
    ClassType("PostagemCorreios2", kNsWebServiceCarga, kPostagemCorreios2Members, "PostagemCorreios"),
    ElementForm("PostagemCorreios", kNsWebServiceCarga, "PostagemCorreios2", kPostagemCorreios2Members),
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfboolean2Members, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfboolean2Members),
    ClassType("Booking2", kNsWebServiceCarga, kBooking2Members, "Booking"),
    ElementForm("Booking", kNsWebServiceCarga, "Booking2", kBooking2Members),
    ClassType("BookingStatus2", kNsWebServiceCarga, kBookingStatus2Members, "BookingStatus"),
    ElementForm("BookingStatus", kNsWebServiceCarga, "BookingStatus2", kBookingStatus2Members),
    ClassType("BookingStatusMaritme2", kNsWebServiceCarga, kBookingStatusMaritme2Members,
              "BookingStatusMaritme"),
    ElementForm("BookingStatusMaritme", kNsWebServiceCarga, "BookingStatusMaritme2",
                kBookingStatusMaritme2Members),
    ClassType("BookingStatusAir2", kNsWebServiceCarga, kBookingStatusAir2Members, "BookingStatusAir"),
    ElementForm("BookingStatusAir", kNsWebServiceCarga, "BookingStatusAir2", kBookingStatusAir2Members),
    ClassType("BookingPortage2", kNsWebServiceCarga, kBookingPortage2Members, "BookingPortage"),
    ElementForm("BookingPortage", kNsWebServiceCarga, "BookingPortage2", kBookingPortage2Members),
    ClassType("BookingPortageFreight2", kNsWebServiceCarga, kBookingPortageFreight2Members,
              "BookingPortageFreight"),
    ElementForm("BookingPortageFreight", kNsWebServiceCarga, "BookingPortageFreight2",
                kBookingPortageFreight2Members),
    ClassType("BookingPortageRoutingInformation2", kNsWebServiceCarga,
              kBookingPortageRoutingInformation2Members, "BookingPortageRoutingInformation"),
    ElementForm("BookingPortageRoutingInformation", kNsWebServiceCarga, "BookingPortageRoutingInformation2",
                kBookingPortageRoutingInformation2Members),
    ClassType("BookingPortageCargoDetails2", kNsWebServiceCarga, kBookingPortageCargoDetails2Members,
              "BookingPortageCargoDetails"),
    ElementForm("BookingPortageCargoDetails", kNsWebServiceCarga, "BookingPortageCargoDetails2",
                kBookingPortageCargoDetails2Members),
    ClassType("BookingContainer2", kNsWebServiceCarga, kBookingContainer2Members, "BookingContainer"),
    ElementForm("BookingContainer", kNsWebServiceCarga, "BookingContainer2", kBookingContainer2Members),
    ClassType("BookingContainerDetails2", kNsWebServiceCarga, kBookingContainerDetails2Members,
              "BookingContainerDetails"),
    ElementForm("BookingContainerDetails", kNsWebServiceCarga, "BookingContainerDetails2",
                kBookingContainerDetails2Members),
    ClassType("CargaPreCalculoFrete2", kNsWebServiceCarga, kCargaPreCalculoFrete2Members,
              "CargaPreCalculoFrete"),
    ElementForm("CargaPreCalculoFrete", kNsWebServiceCarga, "CargaPreCalculoFrete2",
                kCargaPreCalculoFrete2Members),
    ArrayType("ArrayOfCargaPreCalculoFreteDadosPedido", kNsWebServiceCarga,
              "CargaPreCalculoFreteDadosPedido2"),
    ClassType("CargaPreCalculoFreteDadosPedido2", kNsWebServiceCarga,
              kCargaPreCalculoFreteDadosPedido2Members, "CargaPreCalculoFreteDadosPedido"),
    ElementForm("CargaPreCalculoFreteDadosPedido", kNsWebServiceCarga, "CargaPreCalculoFreteDadosPedido2",
                kCargaPreCalculoFreteDadosPedido2Members),
    ClassType("CargaRotaFrete2", kNsWebServiceCarga, kCargaRotaFrete2Members, "CargaRotaFrete"),
    ElementForm("CargaRotaFrete", kNsWebServiceCarga, "CargaRotaFrete2", kCargaRotaFrete2Members),
    Enumeration("TipoUltimoPontoRoteirizacao", kNsEmbarcadorEnumeradores, kTipoUltimoPontoRoteirizacaoValues),
    ClassType("ValePedagio2", kNsWebServiceCarga, kValePedagio2Members, "ValePedagio"),
    ElementForm("ValePedagio", kNsWebServiceCarga, "ValePedagio2", kValePedagio2Members),
    ArrayType("ArrayOfPracaValePedagio", kNsWebServiceCarga, "PracaValePedagio2"),
    ClassType("PracaValePedagio2", kNsWebServiceCarga, kPracaValePedagio2Members, "PracaValePedagio"),
    ElementForm("PracaValePedagio", kNsWebServiceCarga, "PracaValePedagio2", kPracaValePedagio2Members),
    Enumeration("TipoIntegracao", kNsEmbarcadorEnumeradores, kTipoIntegracaoValues),
    ClassType("DadosTransporte2", kNsWebServiceCarga, kDadosTransporte2Members, "DadosTransporte"),
    ElementForm("DadosTransporte", kNsWebServiceCarga, "DadosTransporte2", kDadosTransporte2Members),
    ClassType("EmbarqueContainer2", kNsWebServiceCarga, kEmbarqueContainer2Members, "EmbarqueContainer"),
    ElementForm("EmbarqueContainer", kNsWebServiceCarga, "EmbarqueContainer2", kEmbarqueContainer2Members),
    ClassType("Carregamento3", kNsEmbarcadorCarga, kCarregamento3Members, "Carregamento"),
    TypeDescriptor{.name = "Carregamento4",
                   .extName = "Carregamento",
                   .ns = kNsEmbarcadorCarga,
                   .base = "Carregamento3",
                   .members = kCarregamento3Members},
    ArrayType("ArrayOfBlocosPedidosCarregamento", kNsEmbarcadorPedido, "BlocosPedidosCarregamento2"),
    ClassType("BlocosPedidosCarregamento2", kNsEmbarcadorPedido, kBlocosPedidosCarregamento2Members,
              "BlocosPedidosCarregamento"),
    ElementForm("BlocosPedidosCarregamento", kNsEmbarcadorPedido, "BlocosPedidosCarregamento2",
                kBlocosPedidosCarregamento2Members),
    ArrayType("ArrayOfBlocoCarregamento", kNsEmbarcadorCargaMontagemCarga, "BlocoCarregamento2"),
    ClassType("BlocoCarregamento2", kNsEmbarcadorCargaMontagemCarga, kBlocoCarregamento2Members,
              "BlocoCarregamento"),
    ElementForm("BlocoCarregamento", kNsEmbarcadorCargaMontagemCarga, "BlocoCarregamento2",
                kBlocoCarregamento2Members),
    ArrayType("ArrayOfint", kNsArrays, "int"),
    ClassType("RetornoOfint2", kNsSgtWebService, kRetornoOfint2Members, "RetornoOfint"),
    ElementForm("RetornoOfint", kNsSgtWebService, "RetornoOfint2", kRetornoOfint2Members),
    ClassType("AjusteDatasPedido2", kNsWebServiceCarga, kAjusteDatasPedido2Members, "AjusteDatasPedido"),
    ElementForm("AjusteDatasPedido", kNsWebServiceCarga, "AjusteDatasPedido2", kAjusteDatasPedido2Members),
    ClassType("RetornoBooking2", kNsWebServiceCarga, kRetornoBooking2Members, "RetornoBooking"),
    ElementForm("RetornoBooking", kNsWebServiceCarga, "RetornoBooking2", kRetornoBooking2Members),
    ClassType("DocumentoTransporte2", kNsWebServiceRest, kDocumentoTransporte2Members, "DocumentoTransporte"),
    ElementForm("DocumentoTransporte", kNsWebServiceRest, "DocumentoTransporte2",
                kDocumentoTransporte2Members),
    ClassType("Filial3", kNsObjetosDeValor, kFilial3Members, "Filial"),
    TypeDescriptor{.name = "Filial4",
                   .extName = "Filial",
                   .ns = kNsObjetosDeValor,
                   .base = "Filial3",
                   .members = kFilial3Members},
    ClassType("InformacoesAdicionais2", kNsWebService, kInformacoesAdicionais2Members,
              "InformacoesAdicionais"),
    ElementForm("InformacoesAdicionais", kNsWebService, "InformacoesAdicionais2",
                kInformacoesAdicionais2Members),
    ArrayType("ArrayOfMotorista2", kNsWebServiceRest, "Motorista3", "ArrayOfMotorista"),
    ClassType("Motorista3", kNsWebServiceRest, kMotorista3Members, "Motorista"),
    TypeDescriptor{.name = "Motorista4",
                   .extName = "Motorista",
                   .ns = kNsWebServiceRest,
                   .base = "Motorista3",
                   .members = kMotorista3Members},
    ArrayType("ArrayOfPedido2", kNsWebServiceRestUnilever, "Pedido3", "ArrayOfPedido"),
    ClassType("Pedido3", kNsWebServiceRestUnilever, kPedido3Members, "Pedido"),
    TypeDescriptor{.name = "Pedido4",
                   .extName = "Pedido",
                   .ns = kNsWebServiceRestUnilever,
                   .base = "Pedido3",
                   .members = kPedido3Members},
    ArrayType("ArrayOfStage", kNsWebServiceRestUnilever, "Stage2"),
    ClassType("Stage2", kNsWebServiceRestUnilever, kStage2Members, "Stage"),
    ElementForm("Stage", kNsWebServiceRestUnilever, "Stage2", kStage2Members),
    ClassType("CanalEntrega2", kNsEmbarcadorPedido, kCanalEntrega2Members, "CanalEntrega"),
    ElementForm("CanalEntrega", kNsEmbarcadorPedido, "CanalEntrega2", kCanalEntrega2Members),
    ClassType("CanalVenda2", kNsEmbarcadorPedido, kCanalVenda2Members, "CanalVenda"),
    ElementForm("CanalVenda", kNsEmbarcadorPedido, "CanalVenda2", kCanalVenda2Members),
    ClassType("Cliente2", kNsObjetosDeValor, kCliente2Members, "Cliente"),
    ElementForm("Cliente", kNsObjetosDeValor, "Cliente2", kCliente2Members),
    ArrayType("ArrayOfanyType", kNsArrays, "anyType"),
    ArrayType("ArrayOfSubareaCliente", kNsEmbarcadorLogistica, "SubareaCliente2"),
    ClassType("SubareaCliente2", kNsEmbarcadorLogistica, kSubareaCliente2Members, "SubareaCliente"),
    ElementForm("SubareaCliente", kNsEmbarcadorLogistica, "SubareaCliente2", kSubareaCliente2Members),
    Enumeration("TipoTipoSubareaCliente", kNsEmbarcadorEnumeradores, kTipoTipoSubareaClienteValues),
    Enumeration("TipoArea", kNsEmbarcadorEnumeradores, kTipoAreaValues),
    Enumeration("TipoModal", kNsEmbarcadorEnumeradores, kTipoModalValues),
    Enumeration("Vazio", kNsEmbarcadorEnumeradores, kVazioValues),
    ClassType("TipoPercurso2", kNsWebService, kTipoPercurso2Members, "TipoPercurso"),
    ElementForm("TipoPercurso", kNsWebService, "TipoPercurso2", kTipoPercurso2Members),
    ClassType("TipoDT2", kNsWebService, kTipoDT2Members, "TipoDT"),
    ElementForm("TipoDT", kNsWebService, "TipoDT2", kTipoDT2Members),
    ClassType("UnidadeNegocio2", kNsWebService, kUnidadeNegocio2Members, "UnidadeNegocio"),
    ElementForm("UnidadeNegocio", kNsWebService, "UnidadeNegocio2", kUnidadeNegocio2Members),
    ClassType("Veiculo3", kNsWebServiceRest, kVeiculo3Members, "Veiculo"),
    TypeDescriptor{.name = "Veiculo4",
                   .extName = "Veiculo",
                   .ns = kNsWebServiceRest,
                   .base = "Veiculo3",
                   .members = kVeiculo3Members},
    ArrayType("ArrayOfVeiculo2", kNsWebServiceRest, "Veiculo3", "ArrayOfVeiculo"),
    ClassType("CargaIntegracaoCompleta2", kNsWebServiceCarga, kCargaIntegracaoCompleta2Members,
              "CargaIntegracaoCompleta"),
    ElementForm("CargaIntegracaoCompleta", kNsWebServiceCarga, "CargaIntegracaoCompleta2",
                kCargaIntegracaoCompleta2Members),
    ArrayType("ArrayOfPedido3", kNsWebServiceCarga, "Pedido5", "ArrayOfPedido"),
    ClassType("Pedido5", kNsWebServiceCarga, kPedido5Members, "Pedido"),
    TypeDescriptor{.name = "Pedido6",
                   .extName = "Pedido",
                   .ns = kNsWebServiceCarga,
                   .base = "Pedido5",
                   .members = kPedido5Members},
    ClassType("CentroCusto2", kNsEmbarcadorCarga, kCentroCusto2Members, "CentroCusto"),
    ElementForm("CentroCusto", kNsEmbarcadorCarga, "CentroCusto2", kCentroCusto2Members),
    ClassType("Container2", kNsEmbarcadorCarga, kContainer2Members, "Container"),
    ElementForm("Container", kNsEmbarcadorCarga, "Container2", kContainer2Members),
    ClassType("TipoContainer2", kNsEmbarcadorCarga, kTipoContainer2Members, "TipoContainer"),
    ElementForm("TipoContainer", kNsEmbarcadorCarga, "TipoContainer2", kTipoContainer2Members),
    Enumeration("TipoPropriedadeContainer", kNsEmbarcadorEnumeradores, kTipoPropriedadeContainerValues),
    ClassType("Empresa3", kNsObjetosDeValor, kEmpresa3Members, "Empresa"),
    TypeDescriptor{.name = "Empresa4",
                   .extName = "Empresa",
                   .ns = kNsObjetosDeValor,
                   .base = "Empresa3",
                   .members = kEmpresa3Members},
    Enumeration("TipoInclusaoPedagioBaseCalculoICMS", kNsEmbarcadorEnumeradores,
                kTipoInclusaoPedagioBaseCalculoICMSValues),
    Enumeration("FormaAverbacaoCTE", kNsDominioEnumeradores, kFormaAverbacaoCTEValues),
    ArrayType("ArrayOfNotaFiscal", kNsWebServiceCarga, "NotaFiscal2"),
    ClassType("NotaFiscal2", kNsWebServiceCarga, kNotaFiscal2Members, "NotaFiscal"),
    ElementForm("NotaFiscal", kNsWebServiceCarga, "NotaFiscal2", kNotaFiscal2Members),
    ArrayType("ArrayOfProduto2", kNsEmbarcadorPedido, "Produto3", "ArrayOfProduto"),
    ClassType("Produto3", kNsEmbarcadorPedido, kProduto3Members, "Produto"),
    TypeDescriptor{.name = "Produto4",
                   .extName = "Produto",
                   .ns = kNsEmbarcadorPedido,
                   .base = "Produto3",
                   .members = kProduto3Members},
    ClassType("EnderecoProduto2", kNsEmbarcadorProdutos, kEnderecoProduto2Members, "EnderecoProduto"),
    ElementForm("EnderecoProduto", kNsEmbarcadorProdutos, "EnderecoProduto2", kEnderecoProduto2Members),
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
    Enumeration("TipoOperacaoNotaFiscal", kNsEmbarcadorEnumeradores, kTipoOperacaoNotaFiscalValues),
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
    ClassType("EnvioCancelamentoCarga2", kNsWebServiceCargaCancelamento, kEnvioCancelamentoCarga2Members,
              "EnvioCancelamentoCarga"),
    ElementForm("EnvioCancelamentoCarga", kNsWebServiceCargaCancelamento, "EnvioCancelamentoCarga2",
                kEnvioCancelamentoCarga2Members),
    ArrayType("ArrayOfEnvioCancelamentoAverbacaoCTe", kNsWebServiceCargaCancelamento,
              "EnvioCancelamentoAverbacaoCTe2"),
    ClassType("EnvioCancelamentoAverbacaoCTe2", kNsWebServiceCargaCancelamento,
              kEnvioCancelamentoAverbacaoCTe2Members, "EnvioCancelamentoAverbacaoCTe"),
    ElementForm("EnvioCancelamentoAverbacaoCTe", kNsWebServiceCargaCancelamento,
                "EnvioCancelamentoAverbacaoCTe2", kEnvioCancelamentoAverbacaoCTe2Members),
    Enumeration("StatusAverbacaoCTe", kNsDominioEnumeradores, kStatusAverbacaoCTeValues),
    Enumeration("TipoAverbacaoCTe", kNsDominioEnumeradores, kTipoAverbacaoCTeValues),
    ArrayType("ArrayOfEnvioCancelamentoCTe", kNsWebServiceCargaCancelamento, "EnvioCancelamentoCTe2"),
    ClassType("EnvioCancelamentoCTe2", kNsWebServiceCargaCancelamento, kEnvioCancelamentoCTe2Members,
              "EnvioCancelamentoCTe"),
    ElementForm("EnvioCancelamentoCTe", kNsWebServiceCargaCancelamento, "EnvioCancelamentoCTe2",
                kEnvioCancelamentoCTe2Members),
    ClassType("Justificativa2", kNsEmbarcadorFinanceiro, kJustificativa2Members, "Justificativa"),
    ElementForm("Justificativa", kNsEmbarcadorFinanceiro, "Justificativa2", kJustificativa2Members),
    ClassType("JustificativaCancelamento2", kNsWebServiceCargaCancelamento,
              kJustificativaCancelamento2Members, "JustificativaCancelamento"),
    ElementForm("JustificativaCancelamento", kNsWebServiceCargaCancelamento, "JustificativaCancelamento2",
                kJustificativaCancelamento2Members),
    Enumeration("SituacaoCancelamentoCarga", kNsEmbarcadorEnumeradores, kSituacaoCancelamentoCargaValues),
    Enumeration("SituacaoCarga", kNsEmbarcadorEnumeradores, kSituacaoCargaValues),
    Enumeration("TipoCancelamentoCarga", kNsEmbarcadorEnumeradores, kTipoCancelamentoCargaValues),
    ClassType("CargaDocumentos2", kNsWebServiceCarga, kCargaDocumentos2Members, "CargaDocumentos"),
    ElementForm("CargaDocumentos", kNsWebServiceCarga, "CargaDocumentos2", kCargaDocumentos2Members),
    ArrayType("ArrayOfCTe", kNsWebServiceCTe, "CTe2"),
    ClassType("CTe2", kNsWebServiceCTe, kCTe2Members, "CTe"),
    ElementForm("CTe", kNsWebServiceCTe, "CTe2", kCTe2Members),
    ClassType("CentroResultado3", kNsEmbarcadorConfiguracaoContabil, kCentroResultado3Members,
              "CentroResultado"),
    TypeDescriptor{.name = "CentroResultado4",
                   .extName = "CentroResultado",
                   .ns = kNsEmbarcadorConfiguracaoContabil,
                   .base = "CentroResultado3",
                   .members = kCentroResultado3Members},
    ArrayType("ArrayOfContainer", kNsEmbarcadorCarga, "Container2"),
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
    ArrayType("ArrayOfObservacao", kNsCTe, "Observacao2"),
    ClassType("Observacao2", kNsCTe, kObservacao2Members, "Observacao"),
    ElementForm("Observacao", kNsCTe, "Observacao2", kObservacao2Members),
    Enumeration("SituacaoCTeSefaz", kNsEmbarcadorEnumeradores, kSituacaoCTeSefazValues),
    Enumeration("StatusMDFe", kNsDominioEnumeradores, kStatusMDFeValues),
    Enumeration("TipoCTE", kNsDominioEnumeradores, kTipoCTEValues),
    Enumeration("TipoServico", kNsDominioEnumeradores, kTipoServicoValues),
    ClassType("RetornoOfArrayOfCargaVQbIXuKl2", kNsSgtWebService, kRetornoOfArrayOfCargaVQbIXuKl2Members,
              "RetornoOfArrayOfCargaVQbIXuKl"),
    ElementForm("RetornoOfArrayOfCargaVQbIXuKl", kNsSgtWebService, "RetornoOfArrayOfCargaVQbIXuKl2",
                kRetornoOfArrayOfCargaVQbIXuKl2Members),
    ArrayType("ArrayOfCarga", kNsWebServiceCarga, "Carga2"),
    ClassType("Carga2", kNsWebServiceCarga, kCarga2Members, "Carga"),
    ElementForm("Carga", kNsWebServiceCarga, "Carga2", kCarga2Members),
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstring2Members, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstring2Members),
    ClassType("RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2Members,
              "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
                kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2Members),
    ClassType("PaginacaoOfTipoOperacaoYCIsJlsP2", kNsSgtWebService, kPaginacaoOfTipoOperacaoYCIsJlsP2Members,
              "PaginacaoOfTipoOperacaoYCIsJlsP"),
    ElementForm("PaginacaoOfTipoOperacaoYCIsJlsP", kNsSgtWebService, "PaginacaoOfTipoOperacaoYCIsJlsP2",
                kPaginacaoOfTipoOperacaoYCIsJlsP2Members),
    ClassType("RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2Members,
              "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2",
                kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2Members),
    ClassType("PaginacaoOfModeloVeicularYCIsJlsP2", kNsSgtWebService,
              kPaginacaoOfModeloVeicularYCIsJlsP2Members, "PaginacaoOfModeloVeicularYCIsJlsP"),
    ElementForm("PaginacaoOfModeloVeicularYCIsJlsP", kNsSgtWebService, "PaginacaoOfModeloVeicularYCIsJlsP2",
                kPaginacaoOfModeloVeicularYCIsJlsP2Members),
    ClassType("RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2Members,
              "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
                kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2Members),
    ClassType("PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", kNsSgtWebService,
              kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2Members, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP"),
    ElementForm("PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", kNsSgtWebService,
                "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2Members),
    ArrayType("ArrayOfTipoCargaEmbarcador", kNsEmbarcadorCarga, "TipoCargaEmbarcador2"),
    ClassType("RetornoOfProtocolosVQbIXuKl2", kNsSgtWebService, kRetornoOfProtocolosVQbIXuKl2Members,
              "RetornoOfProtocolosVQbIXuKl"),
    ElementForm("RetornoOfProtocolosVQbIXuKl", kNsSgtWebService, "RetornoOfProtocolosVQbIXuKl2",
                kRetornoOfProtocolosVQbIXuKl2Members),
    ClassType("CargaIntegracao2", kNsWebServiceCarga, kCargaIntegracao2Members, "CargaIntegracao"),
    ElementForm("CargaIntegracao", kNsWebServiceCarga, "CargaIntegracao2", kCargaIntegracao2Members),
    Enumeration("AcondicionamentoCarga", kNsEmbarcadorEnumeradores, kAcondicionamentoCargaValues),
    ClassType("Averbacao2", kNsEmbarcadorCarga, kAverbacao2Members, "Averbacao"),
    ElementForm("Averbacao", kNsEmbarcadorCarga, "Averbacao2", kAverbacao2Members),
    ArrayType("ArrayOfBlocoCarregamento2", kNsEmbarcadorCarga, "BlocoCarregamento3",
              "ArrayOfBlocoCarregamento"),
    ClassType("BlocoCarregamento3", kNsEmbarcadorCarga, kBlocoCarregamento3Members, "BlocoCarregamento"),
    TypeDescriptor{.name = "BlocoCarregamento4",
                   .extName = "BlocoCarregamento",
                   .ns = kNsEmbarcadorCarga,
                   .base = "BlocoCarregamento3",
                   .members = kBlocoCarregamento3Members},
    ArrayType("ArrayOfCTe2", kNsEmbarcadorCTe, "CTe3", "ArrayOfCTe"),
    ClassType("CTe3", kNsEmbarcadorCTe, kCTe3Members, "CTe"),
    TypeDescriptor{
        .name = "CTe4", .extName = "CTe", .ns = kNsEmbarcadorCTe, .base = "CTe3", .members = kCTe3Members},
    ClassType("CTeAnulacao2", kNsEmbarcadorCTe, kCTeAnulacao2Members, "CTeAnulacao"),
    ElementForm("CTeAnulacao", kNsEmbarcadorCTe, "CTeAnulacao2", kCTeAnulacao2Members),
    ClassType("CTeComplementar2", kNsEmbarcadorCTe, kCTeComplementar2Members, "CTeComplementar"),
    ElementForm("CTeComplementar", kNsEmbarcadorCTe, "CTeComplementar2", kCTeComplementar2Members),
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
    ArrayType("ArrayOfMotorista3", kNsObjetosDeValor, "Motorista5", "ArrayOfMotorista"),
    ClassType("Motorista5", kNsObjetosDeValor, kMotorista5Members, "Motorista"),
    TypeDescriptor{.name = "Motorista6",
                   .extName = "Motorista",
                   .ns = kNsObjetosDeValor,
                   .base = "Motorista5",
                   .members = kMotorista5Members},
    ArrayType("ArrayOfNFe", kNsEmbarcadorCTe, "NFe2"),
    ClassType("NFe2", kNsEmbarcadorCTe, kNFe2Members, "NFe"),
    ElementForm("NFe", kNsEmbarcadorCTe, "NFe2", kNFe2Members),
    ArrayType("ArrayOfNotaFiscal2", kNsEmbarcadorCTe, "NotaFiscal3", "ArrayOfNotaFiscal"),
    ClassType("NotaFiscal3", kNsEmbarcadorCTe, kNotaFiscal3Members, "NotaFiscal"),
    TypeDescriptor{.name = "NotaFiscal4",
                   .extName = "NotaFiscal",
                   .ns = kNsEmbarcadorCTe,
                   .base = "NotaFiscal3",
                   .members = kNotaFiscal3Members},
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
    ClassType("DadosTransporteMaritimo2", kNsWebServiceCarga, kDadosTransporteMaritimo2Members,
              "DadosTransporteMaritimo"),
    ElementForm("DadosTransporteMaritimo", kNsWebServiceCarga, "DadosTransporteMaritimo2",
                kDadosTransporteMaritimo2Members),
    Enumeration("FretePrepaid", kNsEmbarcadorEnumeradores, kFretePrepaidValues),
    ClassType("Deposito2", kNsEmbarcadorPedido, kDeposito2Members, "Deposito"),
    ElementForm("Deposito", kNsEmbarcadorPedido, "Deposito2", kDeposito2Members),
    ClassType("Despachante2", kNsWebServiceCarga, kDespachante2Members, "Despachante"),
    ElementForm("Despachante", kNsWebServiceCarga, "Despachante2", kDespachante2Members),
    ClassType("TipoDetalhe2", kNsEmbarcadorCarga, kTipoDetalhe2Members, "TipoDetalhe"),
    ElementForm("TipoDetalhe", kNsEmbarcadorCarga, "TipoDetalhe2", kTipoDetalhe2Members),
    ArrayType("ArrayOfDiaSemana", kNsEmbarcadorEnumeradores, "DiaSemana"),
    Enumeration("DiaSemana", kNsEmbarcadorEnumeradores, kDiaSemanaValues),
    ArrayType("ArrayOfDistribuicao", kNsEmbarcadorCarga, "Distribuicao2"),
    ClassType("Distribuicao2", kNsEmbarcadorCarga, kDistribuicao2Members, "Distribuicao"),
    ElementForm("Distribuicao", kNsEmbarcadorCarga, "Distribuicao2", kDistribuicao2Members),
    ClassType("Doca2", kNsEmbarcadorCarga, kDoca2Members, "Doca"),
    ElementForm("Doca", kNsEmbarcadorCarga, "Doca2", kDoca2Members),
    ClassType("EmpresaResponsavel2", kNsEmbarcadorCarga, kEmpresaResponsavel2Members, "EmpresaResponsavel"),
    ElementForm("EmpresaResponsavel", kNsEmbarcadorCarga, "EmpresaResponsavel2", kEmpresaResponsavel2Members),
    ClassType("Especie2", kNsWebServiceCarga, kEspecie2Members, "Especie"),
    ElementForm("Especie", kNsWebServiceCarga, "Especie2", kEspecie2Members),
    ClassType("FaixaTemperatura2", kNsEmbarcadorCarga, kFaixaTemperatura2Members, "FaixaTemperatura"),
    ElementForm("FaixaTemperatura", kNsEmbarcadorCarga, "FaixaTemperatura2", kFaixaTemperatura2Members),
    ClassType("FreteNegociado2", kNsEmbarcadorCarga, kFreteNegociado2Members, "FreteNegociado"),
    ElementForm("FreteNegociado", kNsEmbarcadorCarga, "FreteNegociado2", kFreteNegociado2Members),
    ArrayType("ArrayOfFreteNegociadoAprovador", kNsEmbarcadorCarga, "FreteNegociadoAprovador2"),
    ClassType("FreteNegociadoAprovador2", kNsEmbarcadorCarga, kFreteNegociadoAprovador2Members,
              "FreteNegociadoAprovador"),
    ElementForm("FreteNegociadoAprovador", kNsEmbarcadorCarga, "FreteNegociadoAprovador2",
                kFreteNegociadoAprovador2Members),
    ClassType("FreteRota2", kNsEmbarcadorFrete, kFreteRota2Members, "FreteRota"),
    ElementForm("FreteRota", kNsEmbarcadorFrete, "FreteRota2", kFreteRota2Members),
    Enumeration("SituacaoRetornoFreteRota", kNsEmbarcadorEnumeradores, kSituacaoRetornoFreteRotaValues),
    ClassType("Fronteira2", kNsEmbarcadorLogistica, kFronteira2Members, "Fronteira"),
    ElementForm("Fronteira", kNsEmbarcadorLogistica, "Fronteira2", kFronteira2Members),
    ClassType("Funcionario2", kNsEmbarcadorCarga, kFuncionario2Members, "Funcionario"),
    ElementForm("Funcionario", kNsEmbarcadorCarga, "Funcionario2", kFuncionario2Members),
    ClassType("PerfilAcesso2", kNsEmbarcadorUsuarios, kPerfilAcesso2Members, "PerfilAcesso"),
    ElementForm("PerfilAcesso", kNsEmbarcadorUsuarios, "PerfilAcesso2", kPerfilAcesso2Members),
    Enumeration("TipoComercial", kNsEmbarcadorEnumeradores, kTipoComercialValues),
    ClassType("InLand2", kNsWebServiceCarga, kInLand2Members, "InLand"),
    ElementForm("InLand", kNsWebServiceCarga, "InLand2", kInLand2Members),
    Enumeration("IndicativoColetaEntrega", kNsEmbarcadorEnumeradores, kIndicativoColetaEntregaValues),
    ClassType("NavioViagem2", kNsWebServiceCarga, kNavioViagem2Members, "NavioViagem"),
    ElementForm("NavioViagem", kNsWebServiceCarga, "NavioViagem2", kNavioViagem2Members),
    ArrayType("ArrayOfNotaFiscal3", kNsEmbarcadorNFe, "NotaFiscal5", "ArrayOfNotaFiscal"),
    ClassType("NotaFiscal5", kNsEmbarcadorNFe, kNotaFiscal5Members, "NotaFiscal"),
    TypeDescriptor{.name = "NotaFiscal6",
                   .extName = "NotaFiscal",
                   .ns = kNsEmbarcadorNFe,
                   .base = "NotaFiscal5",
                   .members = kNotaFiscal5Members},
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
    Enumeration("ModalidadePagamentoFrete", kNsEmbarcadorEnumeradores, kModalidadePagamentoFreteValues),
    Enumeration("SituacaoNFeSefaz", kNsEmbarcadorEnumeradores, kSituacaoNFeSefazValues),
    ArrayType("ArrayOfVolume", kNsEmbarcadorNFe, "Volume2"),
    ClassType("Volume2", kNsEmbarcadorNFe, kVolume2Members, "Volume"),
    ElementForm("Volume", kNsEmbarcadorNFe, "Volume2", kVolume2Members),
    Enumeration("PagamentoMaritimo", kNsEmbarcadorEnumeradores, kPagamentoMaritimoValues),
    ClassType("PortoViagem2", kNsWebServiceCarga, kPortoViagem2Members, "PortoViagem"),
    ElementForm("PortoViagem", kNsWebServiceCarga, "PortoViagem2", kPortoViagem2Members),
    Enumeration("StatusEXP", kNsEmbarcadorEnumeradores, kStatusEXPValues),
    Enumeration("StatusPedidoEmbarcador", kNsEmbarcadorEnumeradores, kStatusPedidoEmbarcadorValues),
    Enumeration("TipoCalculoCargaFracionada", kNsEmbarcadorEnumeradores, kTipoCalculoCargaFracionadaValues),
    Enumeration("TipoPedido", kNsEmbarcadorEnumeradores, kTipoPedidoValues),
    Enumeration("TipoProbe", kNsEmbarcadorEnumeradores, kTipoProbeValues),
    Enumeration("TipoRateioProdutos", kNsDominioEnumeradores, kTipoRateioProdutosValues),
    ClassType("ViaTransporte2", kNsWebServiceCarga, kViaTransporte2Members, "ViaTransporte"),
    ElementForm("ViaTransporte", kNsWebServiceCarga, "ViaTransporte2", kViaTransporte2Members),
    ClassType("Agrupador2", kNsWebServiceCargaAgrupamento, kAgrupador2Members, "Agrupador"),
    ElementForm("Agrupador", kNsWebServiceCargaAgrupamento, "Agrupador2", kAgrupador2Members),
    ArrayType("ArrayOfPedidoAgrupamento", kNsWebServiceCargaAgrupamento, "PedidoAgrupamento2"),
    ClassType("PedidoAgrupamento2", kNsWebServiceCargaAgrupamento, kPedidoAgrupamento2Members,
              "PedidoAgrupamento"),
    ElementForm("PedidoAgrupamento", kNsWebServiceCargaAgrupamento, "PedidoAgrupamento2",
                kPedidoAgrupamento2Members),
    ArrayType("ArrayOfRoteirizacao", kNsWebServiceCargaAgrupamento, "Roteirizacao2"),
    ClassType("Roteirizacao2", kNsWebServiceCargaAgrupamento, kRoteirizacao2Members, "Roteirizacao"),
    ElementForm("Roteirizacao", kNsWebServiceCargaAgrupamento, "Roteirizacao2", kRoteirizacao2Members),
    ArrayType("ArrayOfAtualizacaoStatusEtapa", kNsWebServiceGestaoPatio, "AtualizacaoStatusEtapa2"),
    ClassType("AtualizacaoStatusEtapa2", kNsWebServiceGestaoPatio, kAtualizacaoStatusEtapa2Members,
              "AtualizacaoStatusEtapa"),
    ElementForm("AtualizacaoStatusEtapa", kNsWebServiceGestaoPatio, "AtualizacaoStatusEtapa2",
                kAtualizacaoStatusEtapa2Members),
    ClassType("CargaAtualizacaoRolagem2", kNsWebServiceCarga, kCargaAtualizacaoRolagem2Members,
              "CargaAtualizacaoRolagem"),
    ElementForm("CargaAtualizacaoRolagem", kNsWebServiceCarga, "CargaAtualizacaoRolagem2",
                kCargaAtualizacaoRolagem2Members),
    ClassType("RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", kNsSgtWebService,
              kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2Members, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl"),
    ElementForm("RetornoOfArrayOfCargaIntegracaoVQbIXuKl", kNsSgtWebService,
                "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2Members),
    ArrayType("ArrayOfCargaIntegracao", kNsWebServiceCarga, "CargaIntegracao2"),
    ClassType("RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", kNsSgtWebService,
              kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2Members,
              "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl"),
    ElementForm("RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", kNsSgtWebService,
                "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
                kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2Members),
    ArrayType("ArrayOfCargaAgrupadaAguardandoIntegracao", kNsWebServiceCarga,
              "CargaAgrupadaAguardandoIntegracao2"),
    ClassType("CargaAgrupadaAguardandoIntegracao2", kNsWebServiceCarga,
              kCargaAgrupadaAguardandoIntegracao2Members, "CargaAgrupadaAguardandoIntegracao"),
    ElementForm("CargaAgrupadaAguardandoIntegracao", kNsWebServiceCarga, "CargaAgrupadaAguardandoIntegracao2",
                kCargaAgrupadaAguardandoIntegracao2Members),
    ArrayType("ArrayOfCargaFilhaAguardandoIntegracao", kNsWebServiceCarga, "CargaFilhaAguardandoIntegracao2"),
    ClassType("CargaFilhaAguardandoIntegracao2", kNsWebServiceCarga, kCargaFilhaAguardandoIntegracao2Members,
              "CargaFilhaAguardandoIntegracao"),
    ElementForm("CargaFilhaAguardandoIntegracao", kNsWebServiceCarga, "CargaFilhaAguardandoIntegracao2",
                kCargaFilhaAguardandoIntegracao2Members),
    ClassType("RetornoOfArrayOfCargaSituacaoVQbIXuKl2", kNsSgtWebService,
              kRetornoOfArrayOfCargaSituacaoVQbIXuKl2Members, "RetornoOfArrayOfCargaSituacaoVQbIXuKl"),
    ElementForm("RetornoOfArrayOfCargaSituacaoVQbIXuKl", kNsSgtWebService,
                "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", kRetornoOfArrayOfCargaSituacaoVQbIXuKl2Members),
    ArrayType("ArrayOfCargaSituacao", kNsWebServiceCarga, "CargaSituacao2"),
    ClassType("CargaSituacao2", kNsWebServiceCarga, kCargaSituacao2Members, "CargaSituacao"),
    ElementForm("CargaSituacao", kNsWebServiceCarga, "CargaSituacao2", kCargaSituacao2Members),
    ClassType("Protocolos3", kNsEmbarcadorDocumentos, kProtocolos3Members, "Protocolos"),
    TypeDescriptor{.name = "Protocolos4",
                   .extName = "Protocolos",
                   .ns = kNsEmbarcadorDocumentos,
                   .base = "Protocolos3",
                   .members = kProtocolos3Members},
    ClassType("RetornoOfArrayOfDocumentacaooGuvdyq52", kNsSgtWebService,
              kRetornoOfArrayOfDocumentacaooGuvdyq52Members, "RetornoOfArrayOfDocumentacaooGuvdyq5"),
    ElementForm("RetornoOfArrayOfDocumentacaooGuvdyq5", kNsSgtWebService,
                "RetornoOfArrayOfDocumentacaooGuvdyq52", kRetornoOfArrayOfDocumentacaooGuvdyq52Members),
    ArrayType("ArrayOfDocumentacao", kNsEmbarcadorDocumentos, "Documentacao2"),
    ClassType("Documentacao2", kNsEmbarcadorDocumentos, kDocumentacao2Members, "Documentacao"),
    ElementForm("Documentacao", kNsEmbarcadorDocumentos, "Documentacao2", kDocumentacao2Members),
    Enumeration("SituacaoTrackingDocumentacao", kNsEmbarcadorEnumeradores,
                kSituacaoTrackingDocumentacaoValues),
    Enumeration("TipoIMO", kNsEmbarcadorEnumeradores, kTipoIMOValues),
    Enumeration("TipoTrackingDocumentacao", kNsEmbarcadorEnumeradores, kTipoTrackingDocumentacaoValues),
    ClassType("RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2Members,
              "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2",
                kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2Members),
    ClassType("PaginacaoOfProtocolosoGuvdyq52", kNsSgtWebService, kPaginacaoOfProtocolosoGuvdyq52Members,
              "PaginacaoOfProtocolosoGuvdyq5"),
    ElementForm("PaginacaoOfProtocolosoGuvdyq5", kNsSgtWebService, "PaginacaoOfProtocolosoGuvdyq52",
                kPaginacaoOfProtocolosoGuvdyq52Members),
    ArrayType("ArrayOfProtocolos2", kNsEmbarcadorDocumentos, "Protocolos3", "ArrayOfProtocolos"),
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
    ClassType("RetornoOfPaginacaoOfint51p1vPsU2", kNsSgtWebService, kRetornoOfPaginacaoOfint51p1vPsU2Members,
              "RetornoOfPaginacaoOfint51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfint51p1vPsU", kNsSgtWebService, "RetornoOfPaginacaoOfint51p1vPsU2",
                kRetornoOfPaginacaoOfint51p1vPsU2Members),
    ClassType("PaginacaoOfint2", kNsSgtWebService, kPaginacaoOfint2Members, "PaginacaoOfint"),
    ElementForm("PaginacaoOfint", kNsSgtWebService, "PaginacaoOfint2", kPaginacaoOfint2Members),
    ClassType("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", kNsSgtWebService,
              kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Members,
              "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX"),
    ElementForm("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", kNsSgtWebService,
                "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
                kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Members),
    Enumeration("RetornoSolicitacaoCancelamento", kNsEmbarcadorEnumeradores,
                kRetornoSolicitacaoCancelamentoValues),
    ClassType("RetornoOfCargaCancelamentoVQbIXuKl2", kNsSgtWebService,
              kRetornoOfCargaCancelamentoVQbIXuKl2Members, "RetornoOfCargaCancelamentoVQbIXuKl"),
    ElementForm("RetornoOfCargaCancelamentoVQbIXuKl", kNsSgtWebService, "RetornoOfCargaCancelamentoVQbIXuKl2",
                kRetornoOfCargaCancelamentoVQbIXuKl2Members),
    ClassType("CargaCancelamento2", kNsWebServiceCarga, kCargaCancelamento2Members, "CargaCancelamento"),
    ElementForm("CargaCancelamento", kNsWebServiceCarga, "CargaCancelamento2", kCargaCancelamento2Members),
    ClassType("RetornoOfArrayOfRateioFreteProdutoknUzgH842", kNsSgtWebService,
              kRetornoOfArrayOfRateioFreteProdutoknUzgH842Members,
              "RetornoOfArrayOfRateioFreteProdutoknUzgH84"),
    ElementForm("RetornoOfArrayOfRateioFreteProdutoknUzgH84", kNsSgtWebService,
                "RetornoOfArrayOfRateioFreteProdutoknUzgH842",
                kRetornoOfArrayOfRateioFreteProdutoknUzgH842Members),
    ArrayType("ArrayOfRateioFreteProduto", kNsEmbarcadorPedido, "RateioFreteProduto2"),
    ClassType("RateioFreteProduto2", kNsEmbarcadorPedido, kRateioFreteProduto2Members, "RateioFreteProduto"),
    ElementForm("RateioFreteProduto", kNsEmbarcadorPedido, "RateioFreteProduto2",
                kRateioFreteProduto2Members),
    ArrayType("ArrayOfRateioFreteProdutoComponentes", kNsEmbarcadorPedido, "RateioFreteProdutoComponentes2"),
    ClassType("RateioFreteProdutoComponentes2", kNsEmbarcadorPedido, kRateioFreteProdutoComponentes2Members,
              "RateioFreteProdutoComponentes"),
    ElementForm("RateioFreteProdutoComponentes", kNsEmbarcadorPedido, "RateioFreteProdutoComponentes2",
                kRateioFreteProdutoComponentes2Members),
    ClassType("CodigosIntegracao2", kNsWebServiceCarga, kCodigosIntegracao2Members, "CodigosIntegracao"),
    ElementForm("CodigosIntegracao", kNsWebServiceCarga, "CodigosIntegracao2", kCodigosIntegracao2Members),
    ClassType("RetornoOfCargapqvO6z3K2", kNsSgtWebService, kRetornoOfCargapqvO6z3K2Members,
              "RetornoOfCargapqvO6z3K"),
    ElementForm("RetornoOfCargapqvO6z3K", kNsSgtWebService, "RetornoOfCargapqvO6z3K2",
                kRetornoOfCargapqvO6z3K2Members),
    ClassType("Carga3", kNsWebServiceCargaResumo, kCarga3Members, "Carga"),
    TypeDescriptor{.name = "Carga4",
                   .extName = "Carga",
                   .ns = kNsWebServiceCargaResumo,
                   .base = "Carga3",
                   .members = kCarga3Members},
    ArrayType("ArrayOfPedido4", kNsWebServiceCargaResumo, "Pedido7", "ArrayOfPedido"),
    ClassType("Pedido7", kNsWebServiceCargaResumo, kPedido7Members, "Pedido"),
    TypeDescriptor{.name = "Pedido8",
                   .extName = "Pedido",
                   .ns = kNsWebServiceCargaResumo,
                   .base = "Pedido7",
                   .members = kPedido7Members},
    ArrayType("ArrayOfDocumento", kNsWebServiceCargaResumo, "Documento2"),
    ClassType("Documento2", kNsWebServiceCargaResumo, kDocumento2Members, "Documento"),
    ElementForm("Documento", kNsWebServiceCargaResumo, "Documento2", kDocumento2Members),
    ClassType("RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2Members,
              "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
                kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2Members),
    ClassType("PaginacaoOfCarregamentoYCIsJlsP2", kNsSgtWebService, kPaginacaoOfCarregamentoYCIsJlsP2Members,
              "PaginacaoOfCarregamentoYCIsJlsP"),
    ElementForm("PaginacaoOfCarregamentoYCIsJlsP", kNsSgtWebService, "PaginacaoOfCarregamentoYCIsJlsP2",
                kPaginacaoOfCarregamentoYCIsJlsP2Members),
    ArrayType("ArrayOfCarregamento", kNsEmbarcadorCarga, "Carregamento3"),
    ClassType("RetornoOfCarregamentoPreCargaYCIsJlsP2", kNsSgtWebService,
              kRetornoOfCarregamentoPreCargaYCIsJlsP2Members, "RetornoOfCarregamentoPreCargaYCIsJlsP"),
    ElementForm("RetornoOfCarregamentoPreCargaYCIsJlsP", kNsSgtWebService,
                "RetornoOfCarregamentoPreCargaYCIsJlsP2", kRetornoOfCarregamentoPreCargaYCIsJlsP2Members),
    ClassType("CarregamentoPreCarga2", kNsEmbarcadorCarga, kCarregamentoPreCarga2Members,
              "CarregamentoPreCarga"),
    ElementForm("CarregamentoPreCarga", kNsEmbarcadorCarga, "CarregamentoPreCarga2",
                kCarregamentoPreCarga2Members),
    ClassType("RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", kNsSgtWebService,
              kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2Members,
              "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"),
    ElementForm("RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", kNsSgtWebService,
                "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2",
                kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2Members),
    ArrayType("ArrayOfCargaCancelamento", kNsWebServiceCargaCancelamento, "CargaCancelamento3"),
    ClassType("CargaCancelamento3", kNsWebServiceCargaCancelamento, kCargaCancelamento3Members,
              "CargaCancelamento"),
    TypeDescriptor{.name = "CargaCancelamento4",
                   .extName = "CargaCancelamento",
                   .ns = kNsWebServiceCargaCancelamento,
                   .base = "CargaCancelamento3",
                   .members = kCargaCancelamento3Members},
    ClassType("AlteracaoPedido2", kNsWebServicePedido, kAlteracaoPedido2Members, "AlteracaoPedido"),
    ElementForm("AlteracaoPedido", kNsWebServicePedido, "AlteracaoPedido2", kAlteracaoPedido2Members),
    ClassType("RetornoOfArrayOfstringuHEDJ7Dj2", kNsSgtWebService, kRetornoOfArrayOfstringuHEDJ7Dj2Members,
              "RetornoOfArrayOfstringuHEDJ7Dj"),
    ElementForm("RetornoOfArrayOfstringuHEDJ7Dj", kNsSgtWebService, "RetornoOfArrayOfstringuHEDJ7Dj2",
                kRetornoOfArrayOfstringuHEDJ7Dj2Members),
    ClassType("RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2Members,
              "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
                kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2Members),
    ClassType("PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", kNsSgtWebService,
              kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2Members,
              "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H"),
    ElementForm("PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", kNsSgtWebService,
                "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2",
                kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2Members),
    ArrayType("ArrayOfRetornoAlteracaoPedido", kNsWebServicePedido, "RetornoAlteracaoPedido2"),
    ClassType("RetornoAlteracaoPedido2", kNsWebServicePedido, kRetornoAlteracaoPedido2Members,
              "RetornoAlteracaoPedido"),
    ElementForm("RetornoAlteracaoPedido", kNsWebServicePedido, "RetornoAlteracaoPedido2",
                kRetornoAlteracaoPedido2Members),
    Enumeration("SituacaoAlteracaoPedido", kNsEmbarcadorEnumeradores, kSituacaoAlteracaoPedidoValues),
    ClassType("RetornoOfArrayOfEDINotfisYCIsJlsP2", kNsSgtWebService,
              kRetornoOfArrayOfEDINotfisYCIsJlsP2Members, "RetornoOfArrayOfEDINotfisYCIsJlsP"),
    ElementForm("RetornoOfArrayOfEDINotfisYCIsJlsP", kNsSgtWebService, "RetornoOfArrayOfEDINotfisYCIsJlsP2",
                kRetornoOfArrayOfEDINotfisYCIsJlsP2Members),
    ArrayType("ArrayOfEDINotfis", kNsEmbarcadorCarga, "EDINotfis2"),
    ClassType("EDINotfis2", kNsEmbarcadorCarga, kEDINotfis2Members, "EDINotfis"),
    ElementForm("EDINotfis", kNsEmbarcadorCarga, "EDINotfis2", kEDINotfis2Members),
    ClassType("RetornoOfAgrupamentoCargaYCIsJlsP2", kNsSgtWebService,
              kRetornoOfAgrupamentoCargaYCIsJlsP2Members, "RetornoOfAgrupamentoCargaYCIsJlsP"),
    ElementForm("RetornoOfAgrupamentoCargaYCIsJlsP", kNsSgtWebService, "RetornoOfAgrupamentoCargaYCIsJlsP2",
                kRetornoOfAgrupamentoCargaYCIsJlsP2Members),
    ClassType("AgrupamentoCarga2", kNsEmbarcadorCarga, kAgrupamentoCarga2Members, "AgrupamentoCarga"),
    ElementForm("AgrupamentoCarga", kNsEmbarcadorCarga, "AgrupamentoCarga2", kAgrupamentoCarga2Members),
    ClassType("RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", kNsSgtWebService,
              kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2Members,
              "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU"),
    ElementForm("RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", kNsSgtWebService,
                "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2",
                kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2Members),
    ClassType("PaginacaoOfValePedagioVQbIXuKl2", kNsSgtWebService, kPaginacaoOfValePedagioVQbIXuKl2Members,
              "PaginacaoOfValePedagioVQbIXuKl"),
    ElementForm("PaginacaoOfValePedagioVQbIXuKl", kNsSgtWebService, "PaginacaoOfValePedagioVQbIXuKl2",
                kPaginacaoOfValePedagioVQbIXuKl2Members),
    ArrayType("ArrayOfValePedagio", kNsWebServiceCarga, "ValePedagio2"),
    ClassType("RetornoOfCargaVQbIXuKl2", kNsSgtWebService, kRetornoOfCargaVQbIXuKl2Members,
              "RetornoOfCargaVQbIXuKl"),
    ElementForm("RetornoOfCargaVQbIXuKl", kNsSgtWebService, "RetornoOfCargaVQbIXuKl2",
                kRetornoOfCargaVQbIXuKl2Members),
};

// ---- ICargas ----

constexpr ParameterDescriptor kGerarEncaixeRetiraParams[] = {
    {"carregamentoIntegracao", "Carregamento2"},
};
// Each ParamInfo row gives a parameter or result name, its namespace, an item element name for
// arrays, and flags. The last row is always the Result element in the SgtWebService namespace,
// with xoNillable. Complex parameters get their type's namespace; value parameters such as ints
// usually get no row. Here carregamentoIntegracao, a Carregamento2, is placed in the EncaixeRetira
// namespace.
constexpr ParamInfoDescriptor kGerarEncaixeRetiraParamInfos[] = {
    {"carregamentoIntegracao", kNsWebServiceCarregamentoEncaixeRetira, {}, xoNillable},
    {"GerarEncaixeRetiraResult", kNsSgtWebService, {}, xoNillable},
};
// The parameter is an array type used directly, not a record that wraps an array.
constexpr ParameterDescriptor kAtualizarPLPeObejtoPostalCorreiosParams[] = {
    {"postagensCorreios", "ArrayOfPostagemCorreios"},
};
// The third field, PostagemCorreios, is the item element name for the array parameter, matching
// the extName of PostagemCorreios2.
constexpr ParamInfoDescriptor kAtualizarPLPeObejtoPostalCorreiosParamInfos[] = {
    {"postagensCorreios", kNsWebServiceCarga, "PostagemCorreios", xoNillable},
    {"AtualizarPLPeObejtoPostalCorreiosResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kRecebimentoBookingParams[] = {
    {"booking", "Booking2"},
};
// booking is placed in WebService.Carga, where Booking2 is registered.
constexpr ParamInfoDescriptor kRecebimentoBookingParamInfos[] = {
    {"booking", kNsWebServiceCarga, {}, xoNillable},
    {"RecebimentoBookingResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSolicitarPreCalculoCargaParams[] = {
    {"cargaIntegracaoPreCalculo", "CargaPreCalculoFrete2"},
};
// The parameter namespace matches where CargaPreCalculoFrete2 is registered.
constexpr ParamInfoDescriptor kSolicitarPreCalculoCargaParamInfos[] = {
    {"cargaIntegracaoPreCalculo", kNsWebServiceCarga, {}, xoNillable},
    {"SolicitarPreCalculoCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarRotaCargaParams[] = {
    {"rotaFrete", "CargaRotaFrete2"},
};
// rotaFrete is placed in WebService.Carga, matching CargaRotaFrete2.
constexpr ParamInfoDescriptor kInformarRotaCargaParamInfos[] = {
    {"rotaFrete", kNsWebServiceCarga, {}, xoNillable},
    {"InformarRotaCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kIntegrarValePedagioCargaParams[] = {
    {"integracaoValePedagio", "ValePedagio2"},
};
// integracaoValePedagio is placed in WebService.Carga, matching ValePedagio2.
constexpr ParamInfoDescriptor kIntegrarValePedagioCargaParamInfos[] = {
    {"integracaoValePedagio", kNsWebServiceCarga, {}, xoNillable},
    {"IntegrarValePedagioCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarDadosTransporteCargaParams[] = {
    {"dadosTransporte", "DadosTransporte2"},
};
// dadosTransporte is placed in WebService.Carga, matching DadosTransporte2.
constexpr ParamInfoDescriptor kInformarDadosTransporteCargaParamInfos[] = {
    {"dadosTransporte", kNsWebServiceCarga, {}, xoNillable},
    {"InformarDadosTransporteCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kInformarEmbarqueContainerParams[] = {
    {"embarqueContainer", "EmbarqueContainer2"},
};
// embarqueContainer is placed in WebService.Carga, matching EmbarqueContainer2.
constexpr ParamInfoDescriptor kInformarEmbarqueContainerParamInfos[] = {
    {"embarqueContainer", kNsWebServiceCarga, {}, xoNillable},
    {"InformarEmbarqueContainerResult", kNsSgtWebService, {}, xoNillable},
};
// Typed Carregamento3, so GerarCarregamento sends the Embarcador.Carga loading record, not the
// Carregamento2 used by GerarEncaixeRetira.
constexpr ParameterDescriptor kGerarCarregamentoParams[] = {
    {"carregamento", "Carregamento3"},
};
// carregamento is placed in Embarcador.Carga, where Carregamento3 is registered.
constexpr ParamInfoDescriptor kGerarCarregamentoParamInfos[] = {
    {"carregamento", kNsEmbarcadorCarga, {}, xoNillable},
    {"GerarCarregamentoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kAjustarDatasPedidoParams[] = {
    {"ajusteDatasPedido", "AjusteDatasPedido2"},
};
// ajusteDatasPedido is placed in WebService.Carga, matching AjusteDatasPedido2.
constexpr ParamInfoDescriptor kAjustarDatasPedidoParamInfos[] = {
    {"ajusteDatasPedido", kNsWebServiceCarga, {}, xoNillable},
    {"AjustarDatasPedidoResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kCallbackIntegracaoBookingParams[] = {
    {"retornoBooking", "RetornoBooking2"},
};
// retornoBooking is placed in WebService.Carga, matching RetornoBooking2.
constexpr ParamInfoDescriptor kCallbackIntegracaoBookingParamInfos[] = {
    {"retornoBooking", kNsWebServiceCarga, {}, xoNillable},
    {"CallbackIntegracaoBookingResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSalvarDocumentoTransporteParams[] = {
    {"documentoTransporte", "DocumentoTransporte2"},
};
// documentoTransporte is placed in WebService.Rest, where DocumentoTransporte2 is registered.
constexpr ParamInfoDescriptor kSalvarDocumentoTransporteParamInfos[] = {
    {"documentoTransporte", kNsWebServiceRest, {}, xoNillable},
    {"SalvarDocumentoTransporteResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kAdicionarCargaCompletaParams[] = {
    {"cargaIntegracaoCompleta", "CargaIntegracaoCompleta2"},
};
// cargaIntegracaoCompleta is placed in WebService.Carga, matching CargaIntegracaoCompleta2.
constexpr ParamInfoDescriptor kAdicionarCargaCompletaParamInfos[] = {
    {"cargaIntegracaoCompleta", kNsWebServiceCarga, {}, xoNillable},
    {"AdicionarCargaCompletaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarCancelamentoCargaParams[] = {
    {"envioCancelamentoCarga", "EnvioCancelamentoCarga2"},
};
// envioCancelamentoCarga is placed in the CargaCancelamento namespace, matching
// EnvioCancelamentoCarga2.
constexpr ParamInfoDescriptor kEnviarCancelamentoCargaParamInfos[] = {
    {"envioCancelamentoCarga", kNsWebServiceCargaCancelamento, {}, xoNillable},
    {"EnviarCancelamentoCargaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kEnviarCargaDocumentosParams[] = {
    {"cargaDocumentos", "CargaDocumentos2"},
};
// cargaDocumentos is placed in WebService.Carga, matching CargaDocumentos2.
constexpr ParamInfoDescriptor kEnviarCargaDocumentosParamInfos[] = {
    {"cargaDocumentos", kNsWebServiceCarga, {}, xoNillable},
    {"EnviarCargaDocumentosResult", kNsSgtWebService, {}, xoNillable},
};
// The protocol travels as a whole Protocolos2 record rather than a bare int.
constexpr ParameterDescriptor kConfirmarFreteParams[] = {
    {"protocolo", "Protocolos2"},
};
constexpr ParamInfoDescriptor kConfirmarFreteParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ConfirmarFreteResult", kNsSgtWebService, {}, xoNillable},
};
// Three value parameters: two ints and a boolean.
constexpr ParameterDescriptor kInformarSeparacaoMercadoriaParams[] = {
    {"protocolo", "int"},
    {"percentualSeparacao", "int"},
    {"separacaoMercadoriaConfirmada", "boolean"},
};
// None of the three value parameters has a row; the table holds only the Result entry.
constexpr ParamInfoDescriptor kInformarSeparacaoMercadoriaParamInfos[] = {
    {"InformarSeparacaoMercadoriaResult", kNsSgtWebService, {}, xoNillable},
};
constexpr ParameterDescriptor kSalvarNavioViagemDirecaoParams[] = {
    {"viagem", "Viagem2"},
};
// viagem is placed in Embarcador.Carga, where Viagem2 is registered.
constexpr ParamInfoDescriptor kSalvarNavioViagemDirecaoParamInfos[] = {
    {"viagem", kNsEmbarcadorCarga, {}, xoNillable},
    {"SalvarNavioViagemDirecaoResult", kNsSgtWebService, {}, xoNillable},
};
// The int comes first and the string second in the parameter list.
constexpr ParameterDescriptor kAlterarQuantidadeContainerBookingParams[] = {
    {"novaQuantidade", "int"},
    {"numeroBooking", "string"},
};
// The string parameter has an empty namespace and xoNillable, the pattern used for every text
// parameter below; novaQuantidade has no row.
constexpr ParamInfoDescriptor kAlterarQuantidadeContainerBookingParamInfos[] = {
    {"numeroBooking", {}, {}, xoNillable},
    {"AlterarQuantidadeContainerBookingResult", kNsSgtWebService, {}, xoNillable},
};
// BuscarCargasPorTransportador takes no parameters, so only the Result row is present and
// kOperations passes an empty parameter list for it.
constexpr ParamInfoDescriptor kBuscarCargasPorTransportadorParamInfos[] = {
    {"BuscarCargasPorTransportadorResult", kNsSgtWebService, {}, xoNillable},
};
// The one boolean parameter of the V2 variant.
constexpr ParameterDescriptor kBuscarCargasPorTransportadorV2Params[] = {
    {"naoRetornarCargasComplementares", "boolean"},
};
// Unlike the other value parameters here, this boolean gets a row with xoNillable.
constexpr ParamInfoDescriptor kBuscarCargasPorTransportadorV2ParamInfos[] = {
    {"naoRetornarCargasComplementares", {}, {}, xoNillable},
    {"BuscarCargasPorTransportadorV2Result", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol, not Protocolos2.
constexpr ParameterDescriptor kConfirmarIntegracaoCargaTransportadorParams[] = {
    {"protocolo", "int"},
};
// The int parameter has no row; the result type here is RetornoOfstring2.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCargaTransportadorParamInfos[] = {
    {"ConfirmarIntegracaoCargaTransportadorResult", kNsSgtWebService, {}, xoNillable},
};
// ObservacaoEncerramento starts in upper case, unlike the other parameter names; the string is
// used as written.
constexpr ParameterDescriptor kEncerrarCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"ObservacaoEncerramento", "string"},
};
// Only the text parameter and the Result have rows.
constexpr ParamInfoDescriptor kEncerrarCargaParamInfos[] = {
    {"ObservacaoEncerramento", {}, {}, xoNillable},
    {"EncerrarCargaResult", kNsSgtWebService, {}, xoNillable},
};
// inicio and limite select the page of the paged lookup.
constexpr ParameterDescriptor kBuscaTiposDeOperacaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the two paging ints.
constexpr ParamInfoDescriptor kBuscaTiposDeOperacaoParamInfos[] = {
    {"BuscaTiposDeOperacaoResult", kNsSgtWebService, {}, xoNillable},
};
// Same paging pair as BuscaTiposDeOperacao.
constexpr ParameterDescriptor kBuscarModelosVeicularesParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarModelosVeicularesParamInfos[] = {
    {"BuscarModelosVeicularesResult", kNsSgtWebService, {}, xoNillable},
};
// Same paging pair again.
constexpr ParameterDescriptor kBuscarTiposDeCargaEmbarcadorParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarTiposDeCargaEmbarcadorParamInfos[] = {
    {"BuscarTiposDeCargaEmbarcadorResult", kNsSgtWebService, {}, xoNillable},
};
// A single text parameter.
constexpr ParameterDescriptor kConsultarCargaAtivaPorNumeroParams[] = {
    {"numeroCarga", "string"},
};
// numeroCarga has an empty namespace and xoNillable.
constexpr ParamInfoDescriptor kConsultarCargaAtivaPorNumeroParamInfos[] = {
    {"numeroCarga", {}, {}, xoNillable},
    {"ConsultarCargaAtivaPorNumeroResult", kNsSgtWebService, {}, xoNillable},
};
// The record comes first, then the two int protocols.
constexpr ParameterDescriptor kAtualizarPedidoParams[] = {
    {"dadosIntegracao", "CargaIntegracao2"},
    {"protocoloCarga", "int"},
    {"protocoloPedido", "int"},
};
// Only dadosIntegracao gets a row; protocoloCarga and protocoloPedido do not.
constexpr ParamInfoDescriptor kAtualizarPedidoParamInfos[] = {
    {"dadosIntegracao", kNsWebServiceCarga, {}, xoNillable},
    {"AtualizarPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// Same CargaIntegracao2 payload as AtualizarPedido, without the protocols.
constexpr ParameterDescriptor kAdicionarCargaParams[] = {
    {"cargaIntegracao", "CargaIntegracao2"},
};
// cargaIntegracao is placed in WebService.Carga.
constexpr ParamInfoDescriptor kAdicionarCargaParamInfos[] = {
    {"cargaIntegracao", kNsWebServiceCarga, {}, xoNillable},
    {"AdicionarCargaResult", kNsSgtWebService, {}, xoNillable},
};
// The parameter name starts in upper case and matches the type's XML name Agrupador.
constexpr ParameterDescriptor kAdicionarAgrupamentoDeCargasParams[] = {
    {"Agrupador", "Agrupador2"},
};
// Placed in the CargaAgrupamento namespace, where Agrupador2 is registered.
constexpr ParamInfoDescriptor kAdicionarAgrupamentoDeCargasParamInfos[] = {
    {"Agrupador", kNsWebServiceCargaAgrupamento, {}, xoNillable},
    {"AdicionarAgrupamentoDeCargasResult", kNsSgtWebService, {}, xoNillable},
};
// An ArrayOfint parameter.
constexpr ParameterDescriptor kAgruparCargasParams[] = {
    {"ProtocoloCargas", "ArrayOfint"},
};
// Points to the serializer arrays namespace, with int as the item element name.
constexpr ParamInfoDescriptor kAgruparCargasParamInfos[] = {
    {"ProtocoloCargas", kNsArrays, "int", xoNillable},
    {"AgruparCargasResult", kNsSgtWebService, {}, xoNillable},
};
// Two complex parameters, both placed in WebService.Carga.
constexpr ParameterDescriptor kAtualizarCargaParams[] = {
    {"cargaIntegracao", "CargaIntegracao2"},
    {"protocolo", "Protocolos2"},
};
// Both parameters have rows, in the same order as the parameter list.
constexpr ParamInfoDescriptor kAtualizarCargaParamInfos[] = {
    {"cargaIntegracao", kNsWebServiceCarga, {}, xoNillable},
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"AtualizarCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Each parameter sits in the namespace of its own type.
constexpr ParameterDescriptor kAtualizarValorFreteParams[] = {
    {"protocolo", "Protocolos2"},
    {"valorFrete", "FreteValor2"},
};
// protocolo goes to WebService.Carga and valorFrete to Embarcador.Frete, where FreteValor2 is
// registered.
constexpr ParamInfoDescriptor kAtualizarValorFreteParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"valorFrete", kNsEmbarcadorFrete, {}, xoNillable},
    {"AtualizarValorFreteResult", kNsSgtWebService, {}, xoNillable},
};
// etapas is an array type passed directly.
constexpr ParameterDescriptor kAtualizarStatusPreCargaParams[] = {
    {"protocolo", "Protocolos2"},
    {"etapas", "ArrayOfAtualizacaoStatusEtapa"},
};
// etapas points to GestaoPatio with item name AtualizacaoStatusEtapa.
constexpr ParamInfoDescriptor kAtualizarStatusPreCargaParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"etapas", kNsWebServiceGestaoPatio, "AtualizacaoStatusEtapa", xoNillable},
    {"AtualizarStatusPreCargaResult", kNsSgtWebService, {}, xoNillable},
};
// The rolagem record comes first and the protocol second.
constexpr ParameterDescriptor kAtualizarRolagemCargaParams[] = {
    {"cargaAtualizacaoRolagem", "CargaAtualizacaoRolagem2"},
    {"protocolo", "Protocolos2"},
};
// Both parameters are placed in WebService.Carga.
constexpr ParamInfoDescriptor kAtualizarRolagemCargaParamInfos[] = {
    {"cargaAtualizacaoRolagem", kNsWebServiceCarga, {}, xoNillable},
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"AtualizarRolagemCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A single Protocolos2 parameter.
constexpr ParameterDescriptor kBuscarCargaParams[] = {
    {"protocolo", "Protocolos2"},
};
// protocolo is placed in WebService.Carga; the reply lists CargaIntegracao2 records.
constexpr ParamInfoDescriptor kBuscarCargaParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"BuscarCargaResult", kNsSgtWebService, {}, xoNillable},
};
// BuscarCargasAgrupadasAguardandoIntegracao has no parameters, so only the Result row is present.
constexpr ParamInfoDescriptor kBuscarCargasAgrupadasAguardandoIntegracaoParamInfos[] = {
    {"BuscarCargasAgrupadasAguardandoIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// ArrayOfint of load protocols.
constexpr ParameterDescriptor kConfirmarIntegracaoCargasAgrupadasParams[] = {
    {"ListaProtocoloCarga", "ArrayOfint"},
};
// Points to the serializer arrays namespace with item name int.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCargasAgrupadasParamInfos[] = {
    {"ListaProtocoloCarga", kNsArrays, "int", xoNillable},
    {"ConfirmarIntegracaoCargasAgrupadasResult", kNsSgtWebService, {}, xoNillable},
};
// A single Protocolos2 parameter.
constexpr ParameterDescriptor kBuscarSituacaoCargaParams[] = {
    {"protocolo", "Protocolos2"},
};
// protocolo is placed in WebService.Carga.
constexpr ParamInfoDescriptor kBuscarSituacaoCargaParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"BuscarSituacaoCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Typed Protocolos3, the long-valued protocol from Embarcador.Documentos, not Protocolos2.
constexpr ParameterDescriptor kBuscarDocumentacaoParams[] = {
    {"protocolo", "Protocolos3"},
};
// protocolo is placed in Embarcador.Documentos accordingly.
constexpr ParamInfoDescriptor kBuscarDocumentacaoParamInfos[] = {
    {"protocolo", kNsEmbarcadorDocumentos, {}, xoNillable},
    {"BuscarDocumentacaoResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kBuscarDocumentacoesPendentesIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarDocumentacoesPendentesIntegracaoParamInfos[] = {
    {"BuscarDocumentacoesPendentesIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair followed by two text filters.
constexpr ParameterDescriptor kBuscarCargasPendentesIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
    {"codigoIntegracaoTipoOperacao", "string"},
    {"codigoIntegracaoFilial", "string"},
};
// Both text filters have rows with empty namespace and xoNillable; the paging ints do not.
constexpr ParamInfoDescriptor kBuscarCargasPendentesIntegracaoParamInfos[] = {
    {"codigoIntegracaoTipoOperacao", {}, {}, xoNillable},
    {"codigoIntegracaoFilial", {}, {}, xoNillable},
    {"BuscarCargasPendentesIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kBuscarCargasRedespachoPendenteIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarCargasRedespachoPendenteIntegracaoParamInfos[] = {
    {"BuscarCargasRedespachoPendenteIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Here the protocol comes first and the record second, the reverse of AtualizarCarga.
constexpr ParameterDescriptor kAdicionarPedidoParams[] = {
    {"protocolo", "Protocolos2"},
    {"cargaIntegracao", "CargaIntegracao2"},
};
// Both parameters are placed in WebService.Carga.
constexpr ParamInfoDescriptor kAdicionarPedidoParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"cargaIntegracao", kNsWebServiceCarga, {}, xoNillable},
    {"AdicionarPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// Source and target loads are two separate Protocolos2 records.
constexpr ParameterDescriptor kTransferirPedidoEntreCargasParams[] = {
    {"protocoloOriginal", "Protocolos2"},
    {"protocoloFinal", "Protocolos2"},
};
// Both protocol parameters are placed in WebService.Carga.
constexpr ParamInfoDescriptor kTransferirPedidoEntreCargasParamInfos[] = {
    {"protocoloOriginal", kNsWebServiceCarga, {}, xoNillable},
    {"protocoloFinal", kNsWebServiceCarga, {}, xoNillable},
    {"TransferirPedidoEntreCargasResult", kNsSgtWebService, {}, xoNillable},
};
// A single Protocolos2 parameter.
constexpr ParameterDescriptor kRemoverPedidoParams[] = {
    {"protocolo", "Protocolos2"},
};
// protocolo is placed in WebService.Carga.
constexpr ParamInfoDescriptor kRemoverPedidoParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"RemoverPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// A single Protocolos2 parameter.
constexpr ParameterDescriptor kConfirmarIntegracaoCargaParams[] = {
    {"protocolo", "Protocolos2"},
};
// protocolo is placed in WebService.Carga.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCargaParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ConfirmarIntegracaoCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kFecharCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kFecharCargaParamInfos[] = {
    {"FecharCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Seven parameters: ints, strings, one FormaAverbacaoCTE enumeration and a decimal, all by value.
// numeroOrgemServico is spelled as it stands and must match on the wire.
constexpr ParameterDescriptor kAverbarCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"}, {"codigoBooking", "int"},         {"numeroBooking", "string"},
    {"codigoOrdemServico", "int"},       {"numeroOrgemServico", "string"}, {"forma", "FormaAverbacaoCTE"},
    {"novoValorMercadoria", "decimal"},
};
// forma gets the Dominio.Enumeradores namespace but no flags, so it is not nillable; the two
// strings are nillable with an empty namespace.
constexpr ParamInfoDescriptor kAverbarCargaParamInfos[] = {
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOrgemServico", {}, {}, xoNillable},
    {"forma", kNsDominioEnumeradores},
    {"AverbarCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Same first five parameters as AverbarCarga, without forma and novoValorMercadoria.
constexpr ParameterDescriptor kBloquearCancelamentoCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"}, {"codigoBooking", "int"},         {"numeroBooking", "string"},
    {"codigoOrdemServico", "int"},       {"numeroOrgemServico", "string"},
};
// Only the two strings and the Result have rows.
constexpr ParamInfoDescriptor kBloquearCancelamentoCargaParamInfos[] = {
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOrgemServico", {}, {}, xoNillable},
    {"BloquearCancelamentoCargaResult", kNsSgtWebService, {}, xoNillable},
};
// AverbarCarga's first five parameters plus chaveCTe.
constexpr ParameterDescriptor kInformarSinitroAvariaCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"}, {"codigoBooking", "int"},         {"numeroBooking", "string"},
    {"codigoOrdemServico", "int"},       {"numeroOrgemServico", "string"}, {"chaveCTe", "string"},
};
// The three strings get rows with empty namespace and xoNillable.
constexpr ParamInfoDescriptor kInformarSinitroAvariaCargaParamInfos[] = {
    {"numeroBooking", {}, {}, xoNillable},
    {"numeroOrgemServico", {}, {}, xoNillable},
    {"chaveCTe", {}, {}, xoNillable},
    {"InformarSinitroAvariaCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kBuscarCargasAguardandoConfirmacaoCancelamentoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarCargasAguardandoConfirmacaoCancelamentoParamInfos[] = {
    {"BuscarCargasAguardandoConfirmacaoCancelamentoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kConfirmarRecebimentoCancelamentoCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConfirmarRecebimentoCancelamentoCargaParamInfos[] = {
    {"ConfirmarRecebimentoCancelamentoCargaResult", kNsSgtWebService, {}, xoNillable},
};
// The int protocol followed by two texts.
constexpr ParameterDescriptor kSolicitarCancelamentoDaCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"motivoDoCancelamento", "string"},
    {"usuarioERPSolicitouCancelamento", "string"},
};
// Both text parameters are nillable with an empty namespace.
constexpr ParamInfoDescriptor kSolicitarCancelamentoDaCargaParamInfos[] = {
    {"motivoDoCancelamento", {}, {}, xoNillable},
    {"usuarioERPSolicitouCancelamento", {}, {}, xoNillable},
    {"SolicitarCancelamentoDaCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Same parameters as SolicitarCancelamentoDaCarga.
constexpr ParameterDescriptor kSolicitarCancelamentoDosDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"motivoDoCancelamento", "string"},
    {"usuarioERPSolicitouCancelamento", "string"},
};
// Same rows as SolicitarCancelamentoDaCarga apart from the Result name.
constexpr ParamInfoDescriptor kSolicitarCancelamentoDosDocumentosDaCargaParamInfos[] = {
    {"motivoDoCancelamento", {}, {}, xoNillable},
    {"usuarioERPSolicitouCancelamento", {}, {}, xoNillable},
    {"SolicitarCancelamentoDosDocumentosDaCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Order protocol and reason, without the ERP user.
constexpr ParameterDescriptor kSolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", "int"},
    {"motivoDoCancelamento", "string"},
};
// Only the text parameter and the Result have rows.
constexpr ParamInfoDescriptor kSolicitarCancelamentoDoPedidoParamInfos[] = {
    {"motivoDoCancelamento", {}, {}, xoNillable},
    {"SolicitarCancelamentoDoPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kConsultarDetalhesCancelamentoDaCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConsultarDetalhesCancelamentoDaCargaParamInfos[] = {
    {"ConsultarDetalhesCancelamentoDaCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kConsultarDetalhesCancelamentoDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConsultarDetalhesCancelamentoDocumentosDaCargaParamInfos[] = {
    {"ConsultarDetalhesCancelamentoDocumentosDaCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A single Protocolos2 parameter.
constexpr ParameterDescriptor kConsultarRateioFreteProdutosParams[] = {
    {"protocolo", "Protocolos2"},
};
// protocolo is placed in WebService.Carga.
constexpr ParamInfoDescriptor kConsultarRateioFreteProdutosParamInfos[] = {
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"ConsultarRateioFreteProdutosResult", kNsSgtWebService, {}, xoNillable},
};
// A single CodigosIntegracao2 parameter.
constexpr ParameterDescriptor kBuscarCargaPorCodigosIntegracaoParams[] = {
    {"codigosIntegracao", "CodigosIntegracao2"},
};
// codigosIntegracao is placed in WebService.Carga.
constexpr ParamInfoDescriptor kBuscarCargaPorCodigosIntegracaoParamInfos[] = {
    {"codigosIntegracao", kNsWebServiceCarga, {}, xoNillable},
    {"BuscarCargaPorCodigosIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Same parameter as BuscarCargaPorCodigosIntegracao; the result is the Carga3 summary instead.
constexpr ParameterDescriptor kBuscarResumoCargaPorCodigosIntegracaoParams[] = {
    {"codigosIntegracao", "CodigosIntegracao2"},
};
// codigosIntegracao is placed in WebService.Carga.
constexpr ParamInfoDescriptor kBuscarResumoCargaPorCodigosIntegracaoParamInfos[] = {
    {"codigosIntegracao", kNsWebServiceCarga, {}, xoNillable},
    {"BuscarResumoCargaPorCodigosIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kBuscarCarregamentoEmMontagemPendenteIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarCarregamentoEmMontagemPendenteIntegracaoParamInfos[] = {
    {"BuscarCarregamentoEmMontagemPendenteIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kBuscarCarregamentosPendentesIntegracaoParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarCarregamentosPendentesIntegracaoParamInfos[] = {
    {"BuscarCarregamentosPendentesIntegracaoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int pre-load protocol.
constexpr ParameterDescriptor kBuscarPreCargaParams[] = {
    {"protocoloPreCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBuscarPreCargaParamInfos[] = {
    {"BuscarPreCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kConfirmarIntegracaoCarregamentoParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCarregamentoParamInfos[] = {
    {"ConfirmarIntegracaoCarregamentoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kConfirmarIntegracaoCarregamentoEmMontagemParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCarregamentoEmMontagemParamInfos[] = {
    {"ConfirmarIntegracaoCarregamentoEmMontagemResult", kNsSgtWebService, {}, xoNillable},
};
// The array type itself is the parameter.
constexpr ParameterDescriptor kVincularCargasParams[] = {
    {"protocolos", "ArrayOfProtocolos"},
};
// Item name Protocolos; the items are Protocolos2 in WebService.Carga.
constexpr ParamInfoDescriptor kVincularCargasParamInfos[] = {
    {"protocolos", kNsWebServiceCarga, "Protocolos", xoNillable},
    {"VincularCargasResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kBloquearCargaFilaCarregamentoParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBloquearCargaFilaCarregamentoParamInfos[] = {
    {"BloquearCargaFilaCarregamentoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kLiberarCargaFilaCarregamentoParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kLiberarCargaFilaCarregamentoParamInfos[] = {
    {"LiberarCargaFilaCarregamentoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kLiberarEmissaoSemNFeParams[] = {
    {"protocoloIntegracaoCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kLiberarEmissaoSemNFeParamInfos[] = {
    {"LiberarEmissaoSemNFeResult", kNsSgtWebService, {}, xoNillable},
};
// emails is one string, not an array.
constexpr ParameterDescriptor kSolicitarEnvioEmailDocumentosDaCargaParams[] = {
    {"protocoloIntegracaoCarga", "int"},
    {"emails", "string"},
};
// emails is nillable with an empty namespace.
constexpr ParamInfoDescriptor kSolicitarEnvioEmailDocumentosDaCargaParamInfos[] = {
    {"emails", {}, {}, xoNillable},
    {"SolicitarEnvioEmailDocumentosDaCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kConfirmarImpressaoCargaParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConfirmarImpressaoCargaParamInfos[] = {
    {"ConfirmarImpressaoCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kConfirmarIntegracaoCargaComCanhotosDigitalizadosParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCargaComCanhotosDigitalizadosParamInfos[] = {
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizadosResult", kNsSgtWebService, {}, xoNillable},
};
// Int protocol and new text number.
constexpr ParameterDescriptor kAlterarNumeroCargaParams[] = {
    {"protocoloCarga", "int"},
    {"numeroCarga", "string"},
};
// Only numeroCarga has a row.
constexpr ParamInfoDescriptor kAlterarNumeroCargaParamInfos[] = {
    {"numeroCarga", {}, {}, xoNillable},
    {"AlterarNumeroCargaResult", kNsSgtWebService, {}, xoNillable},
};
// Same parameters as AlterarNumeroCarga.
constexpr ParameterDescriptor kRemoverOutrosNumerosCargaParams[] = {
    {"protocoloCarga", "int"},
    {"numeroCarga", "string"},
};
// Only numeroCarga has a row.
constexpr ParamInfoDescriptor kRemoverOutrosNumerosCargaParamInfos[] = {
    {"numeroCarga", {}, {}, xoNillable},
    {"RemoverOutrosNumerosCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int order protocol.
constexpr ParameterDescriptor kConsultarCargaPedidoParams[] = {
    {"protocoloPedido", "int"},
};
// No row for the int parameter; the result is RetornoOfboolean2.
constexpr ParamInfoDescriptor kConsultarCargaPedidoParamInfos[] = {
    {"ConsultarCargaPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// dataHora is passed as text.
constexpr ParameterDescriptor kInformarInicioViagemCargaParams[] = {
    {"protocoloCarga", "int"},
    {"dataHora", "string"},
};
// Only dataHora has a row.
constexpr ParamInfoDescriptor kInformarInicioViagemCargaParamInfos[] = {
    {"dataHora", {}, {}, xoNillable},
    {"InformarInicioViagemCargaResult", kNsSgtWebService, {}, xoNillable},
};
// BuscarCargasCanceladasPorTransportador has no parameters, so only the Result row is present.
constexpr ParamInfoDescriptor kBuscarCargasCanceladasPorTransportadorParamInfos[] = {
    {"BuscarCargasCanceladasPorTransportadorResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kConfirmarIntegracaoCancelamentoTransportadorParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter; the result is RetornoOfstring2.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCancelamentoTransportadorParamInfos[] = {
    {"ConfirmarIntegracaoCancelamentoTransportadorResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarDiarioBordoParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBuscarDiarioBordoParamInfos[] = {
    {"BuscarDiarioBordoResult", kNsSgtWebService, {}, xoNillable},
};
// A single AlteracaoPedido2 parameter.
constexpr ParameterDescriptor kAlterarPedidoParams[] = {
    {"alteracaoPedido", "AlteracaoPedido2"},
};
// alteracaoPedido is placed in WebService.Pedido.
constexpr ParamInfoDescriptor kAlterarPedidoParamInfos[] = {
    {"alteracaoPedido", kNsWebServicePedido, {}, xoNillable},
    {"AlterarPedidoResult", kNsSgtWebService, {}, xoNillable},
};
// The vehicle model comes first and the protocol second.
constexpr ParameterDescriptor kAtualizarModeloVeicularCargaParams[] = {
    {"modeloVeicular", "ModeloVeicular2"},
    {"protocolo", "Protocolos2"},
};
// modeloVeicular goes to Embarcador.Carga and protocolo to WebService.Carga.
constexpr ParamInfoDescriptor kAtualizarModeloVeicularCargaParamInfos[] = {
    {"modeloVeicular", kNsEmbarcadorCarga, {}, xoNillable},
    {"protocolo", kNsWebServiceCarga, {}, xoNillable},
    {"AtualizarModeloVeicularCargaResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarReciboValePedagioParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBuscarReciboValePedagioParamInfos[] = {
    {"BuscarReciboValePedagioResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarListaReciboValePedagioParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter; the result is a list of strings.
constexpr ParamInfoDescriptor kBuscarListaReciboValePedagioParamInfos[] = {
    {"BuscarListaReciboValePedagioResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarDocumentoCIOTParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBuscarDocumentoCIOTParamInfos[] = {
    {"BuscarDocumentoCIOTResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kConsultarAlteracoesPedidosFinalizadasParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kConsultarAlteracoesPedidosFinalizadasParamInfos[] = {
    {"ConsultarAlteracoesPedidosFinalizadasResult", kNsSgtWebService, {}, xoNillable},
};
// Paging pair.
constexpr ParameterDescriptor kBuscarCargasComCanhotosDigitalizadosParams[] = {
    {"inicio", "int"},
    {"limite", "int"},
};
// No rows for the paging ints.
constexpr ParamInfoDescriptor kBuscarCargasComCanhotosDigitalizadosParamInfos[] = {
    {"BuscarCargasComCanhotosDigitalizadosResult", kNsSgtWebService, {}, xoNillable},
};
// Two texts and two decimal bounds.
constexpr ParameterDescriptor kCriarFaixaTemperaturaParams[] = {
    {"codigoIntegracao", "string"},
    {"descricao", "string"},
    {"faixaInicial", "decimal"},
    {"faixaFinal", "decimal"},
};
// Only the two text parameters have rows; the decimal bounds have none.
constexpr ParamInfoDescriptor kCriarFaixaTemperaturaParamInfos[] = {
    {"codigoIntegracao", {}, {}, xoNillable},
    {"descricao", {}, {}, xoNillable},
    {"CriarFaixaTemperaturaResult", kNsSgtWebService, {}, xoNillable},
};
// Same parameters as CriarFaixaTemperatura.
constexpr ParameterDescriptor kAtualizarFaixaTemperaturaParams[] = {
    {"codigoIntegracao", "string"},
    {"descricao", "string"},
    {"faixaInicial", "decimal"},
    {"faixaFinal", "decimal"},
};
// Unlike CriarFaixaTemperatura, the two decimal bounds also get rows, with xoNillable.
constexpr ParamInfoDescriptor kAtualizarFaixaTemperaturaParamInfos[] = {
    {"codigoIntegracao", {}, {}, xoNillable},
    {"descricao", {}, {}, xoNillable},
    {"faixaInicial", {}, {}, xoNillable},
    {"faixaFinal", {}, {}, xoNillable},
    {"AtualizarFaixaTemperaturaResult", kNsSgtWebService, {}, xoNillable},
};
// dataHoraInicio is passed as text.
constexpr ParameterDescriptor kBuscarEDINotfisCargasParams[] = {
    {"dataHoraInicio", "string"},
};
// Only dataHoraInicio has a row.
constexpr ParamInfoDescriptor kBuscarEDINotfisCargasParamInfos[] = {
    {"dataHoraInicio", {}, {}, xoNillable},
    {"BuscarEDINotfisCargasResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarAgrupamentoCargaParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBuscarAgrupamentoCargaParamInfos[] = {
    {"BuscarAgrupamentoCargaResult", kNsSgtWebService, {}, xoNillable},
};
// ArrayOfint of order protocols.
constexpr ParameterDescriptor kConfirmarConsultaAlteracoesPedidosFinalizadasParams[] = {
    {"protocolosIntegracaoPedido", "ArrayOfint"},
};
// Points to the serializer arrays namespace with item name int.
constexpr ParamInfoDescriptor kConfirmarConsultaAlteracoesPedidosFinalizadasParamInfos[] = {
    {"protocolosIntegracaoPedido", kNsArrays, "int", xoNillable},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadasResult", kNsSgtWebService, {}, xoNillable},
};
// BuscarCargaPedidoDestinado has no parameters, so only the Result row is present.
constexpr ParamInfoDescriptor kBuscarCargaPedidoDestinadoParamInfos[] = {
    {"BuscarCargaPedidoDestinadoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarDetalhesValePedagioParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kBuscarDetalhesValePedagioParamInfos[] = {
    {"BuscarDetalhesValePedagioResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int protocol.
constexpr ParameterDescriptor kConfirmarIntegracaoCargaPedidoDestinadoParams[] = {
    {"protocolo", "int"},
};
// No row for the int parameter.
constexpr ParamInfoDescriptor kConfirmarIntegracaoCargaPedidoDestinadoParamInfos[] = {
    {"ConfirmarIntegracaoCargaPedidoDestinadoResult", kNsSgtWebService, {}, xoNillable},
};
// The parameter is ArrayOfPedido3, so its items are Pedido5 records.
constexpr ParameterDescriptor kDisponibilizarCargaPedidosDestinadoParaSeparacaoParams[] = {
    {"pedidos", "ArrayOfPedido3"},
};
// Placed in WebService.Carga with item name Pedido.
constexpr ParamInfoDescriptor kDisponibilizarCargaPedidosDestinadoParaSeparacaoParamInfos[] = {
    {"pedidos", kNsWebServiceCarga, "Pedido", xoNillable},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacaoResult", kNsSgtWebService, {}, xoNillable},
};
// A bare int load protocol.
constexpr ParameterDescriptor kBuscarCargaPorTransportadorParams[] = {
    {"protocoloCarga", "int"},
};
// No row for the int parameter; the result is a single Carga2.
constexpr ParamInfoDescriptor kBuscarCargaPorTransportadorParamInfos[] = {
    {"BuscarCargaPorTransportadorResult", kNsSgtWebService, {}, xoNillable},
};
// Typed Produto3, the full product record.
constexpr ParameterDescriptor kSalvarProdutoParams[] = {
    {"produto", "Produto3"},
};
// produto is placed in Embarcador.Pedido, where Produto3 is registered.
constexpr ParamInfoDescriptor kSalvarProdutoParamInfos[] = {
    {"produto", kNsEmbarcadorPedido, {}, xoNillable},
    {"SalvarProdutoResult", kNsSgtWebService, {}, xoNillable},
};
// Three text parameters, keyed by CTe access key.
constexpr ParameterDescriptor kIniciarViagemParams[] = {
    {"chaveCTe", "string"},
    {"dataInicioViagem", "string"},
    {"nomeEmpurrador", "string"},
};
// All three texts get nillable rows with an empty namespace.
constexpr ParamInfoDescriptor kIniciarViagemParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"dataInicioViagem", {}, {}, xoNillable},
    {"nomeEmpurrador", {}, {}, xoNillable},
    {"IniciarViagemResult", kNsSgtWebService, {}, xoNillable},
};
// Two text parameters.
constexpr ParameterDescriptor kFinalizarViagemParams[] = {
    {"chaveCTe", "string"},
    {"dataFinalViagem", "string"},
};
// Both texts get nillable rows.
constexpr ParamInfoDescriptor kFinalizarViagemParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"dataFinalViagem", {}, {}, xoNillable},
    {"FinalizarViagemResult", kNsSgtWebService, {}, xoNillable},
};
// Two text parameters.
constexpr ParameterDescriptor kAtualizarPrevisaoEntregaParams[] = {
    {"chaveCTe", "string"},
    {"dataPrevisaoEntrega", "string"},
};
// Both texts get nillable rows.
constexpr ParamInfoDescriptor kAtualizarPrevisaoEntregaParamInfos[] = {
    {"chaveCTe", {}, {}, xoNillable},
    {"dataPrevisaoEntrega", {}, {}, xoNillable},
    {"AtualizarPrevisaoEntregaResult", kNsSgtWebService, {}, xoNillable},
};

// Each entry gives the operation name, its parameter table, the return type by registered name,
// the Result element name, the result flags and the ParamInfo table. Where there are no
// parameters, the table is written as empty braces. The result flags are xoOptional | xoNillable
// throughout. Each Result name repeats the last row of the matching ParamInfo table, so renaming
// an operation means editing both places.
constexpr OperationDescriptor kOperations[] = {
    {"GerarEncaixeRetira", kGerarEncaixeRetiraParams, "RetornoOfArrayOfProtocolosVQbIXuKl2",
     "GerarEncaixeRetiraResult", xoOptional | xoNillable, kGerarEncaixeRetiraParamInfos},
    {"AtualizarPLPeObejtoPostalCorreios", kAtualizarPLPeObejtoPostalCorreiosParams, "RetornoOfboolean2",
     "AtualizarPLPeObejtoPostalCorreiosResult", xoOptional | xoNillable,
     kAtualizarPLPeObejtoPostalCorreiosParamInfos},
    {"RecebimentoBooking", kRecebimentoBookingParams, "RetornoOfboolean2", "RecebimentoBookingResult",
     xoOptional | xoNillable, kRecebimentoBookingParamInfos},
    {"SolicitarPreCalculoCarga", kSolicitarPreCalculoCargaParams, "RetornoOfboolean2",
     "SolicitarPreCalculoCargaResult", xoOptional | xoNillable, kSolicitarPreCalculoCargaParamInfos},
    {"InformarRotaCarga", kInformarRotaCargaParams, "RetornoOfboolean2", "InformarRotaCargaResult",
     xoOptional | xoNillable, kInformarRotaCargaParamInfos},
    {"IntegrarValePedagioCarga", kIntegrarValePedagioCargaParams, "RetornoOfboolean2",
     "IntegrarValePedagioCargaResult", xoOptional | xoNillable, kIntegrarValePedagioCargaParamInfos},
    {"InformarDadosTransporteCarga", kInformarDadosTransporteCargaParams, "RetornoOfboolean2",
     "InformarDadosTransporteCargaResult", xoOptional | xoNillable, kInformarDadosTransporteCargaParamInfos},
    {"InformarEmbarqueContainer", kInformarEmbarqueContainerParams, "RetornoOfboolean2",
     "InformarEmbarqueContainerResult", xoOptional | xoNillable, kInformarEmbarqueContainerParamInfos},
    {"GerarCarregamento", kGerarCarregamentoParams, "RetornoOfint2", "GerarCarregamentoResult",
     xoOptional | xoNillable, kGerarCarregamentoParamInfos},
    {"AjustarDatasPedido", kAjustarDatasPedidoParams, "RetornoOfboolean2", "AjustarDatasPedidoResult",
     xoOptional | xoNillable, kAjustarDatasPedidoParamInfos},
    {"CallbackIntegracaoBooking", kCallbackIntegracaoBookingParams, "RetornoOfboolean2",
     "CallbackIntegracaoBookingResult", xoOptional | xoNillable, kCallbackIntegracaoBookingParamInfos},
    {"SalvarDocumentoTransporte", kSalvarDocumentoTransporteParams, "RetornoOfint2",
     "SalvarDocumentoTransporteResult", xoOptional | xoNillable, kSalvarDocumentoTransporteParamInfos},
    {"AdicionarCargaCompleta", kAdicionarCargaCompletaParams, "RetornoOfint2", "AdicionarCargaCompletaResult",
     xoOptional | xoNillable, kAdicionarCargaCompletaParamInfos},
    {"EnviarCancelamentoCarga", kEnviarCancelamentoCargaParams, "RetornoOfboolean2",
     "EnviarCancelamentoCargaResult", xoOptional | xoNillable, kEnviarCancelamentoCargaParamInfos},
    {"EnviarCargaDocumentos", kEnviarCargaDocumentosParams, "RetornoOfboolean2",
     "EnviarCargaDocumentosResult", xoOptional | xoNillable, kEnviarCargaDocumentosParamInfos},
    {"ConfirmarFrete", kConfirmarFreteParams, "RetornoOfboolean2", "ConfirmarFreteResult",
     xoOptional | xoNillable, kConfirmarFreteParamInfos},
    {"InformarSeparacaoMercadoria", kInformarSeparacaoMercadoriaParams, "RetornoOfboolean2",
     "InformarSeparacaoMercadoriaResult", xoOptional | xoNillable, kInformarSeparacaoMercadoriaParamInfos},
    {"SalvarNavioViagemDirecao", kSalvarNavioViagemDirecaoParams, "RetornoOfboolean2",
     "SalvarNavioViagemDirecaoResult", xoOptional | xoNillable, kSalvarNavioViagemDirecaoParamInfos},
    {"AlterarQuantidadeContainerBooking", kAlterarQuantidadeContainerBookingParams, "RetornoOfboolean2",
     "AlterarQuantidadeContainerBookingResult", xoOptional | xoNillable,
     kAlterarQuantidadeContainerBookingParamInfos},
    {"BuscarCargasPorTransportador",
     {},
     "RetornoOfArrayOfCargaVQbIXuKl2",
     "BuscarCargasPorTransportadorResult",
     xoOptional | xoNillable,
     kBuscarCargasPorTransportadorParamInfos},
    {"BuscarCargasPorTransportadorV2", kBuscarCargasPorTransportadorV2Params,
     "RetornoOfArrayOfCargaVQbIXuKl2", "BuscarCargasPorTransportadorV2Result", xoOptional | xoNillable,
     kBuscarCargasPorTransportadorV2ParamInfos},
    {"ConfirmarIntegracaoCargaTransportador", kConfirmarIntegracaoCargaTransportadorParams,
     "RetornoOfstring2", "ConfirmarIntegracaoCargaTransportadorResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCargaTransportadorParamInfos},
    {"EncerrarCarga", kEncerrarCargaParams, "RetornoOfboolean2", "EncerrarCargaResult",
     xoOptional | xoNillable, kEncerrarCargaParamInfos},
    {"BuscaTiposDeOperacao", kBuscaTiposDeOperacaoParams, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2",
     "BuscaTiposDeOperacaoResult", xoOptional | xoNillable, kBuscaTiposDeOperacaoParamInfos},
    {"BuscarModelosVeiculares", kBuscarModelosVeicularesParams,
     "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "BuscarModelosVeicularesResult",
     xoOptional | xoNillable, kBuscarModelosVeicularesParamInfos},
    {"BuscarTiposDeCargaEmbarcador", kBuscarTiposDeCargaEmbarcadorParams,
     "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", "BuscarTiposDeCargaEmbarcadorResult",
     xoOptional | xoNillable, kBuscarTiposDeCargaEmbarcadorParamInfos},
    {"ConsultarCargaAtivaPorNumero", kConsultarCargaAtivaPorNumeroParams, "RetornoOfProtocolosVQbIXuKl2",
     "ConsultarCargaAtivaPorNumeroResult", xoOptional | xoNillable, kConsultarCargaAtivaPorNumeroParamInfos},
    {"AtualizarPedido", kAtualizarPedidoParams, "RetornoOfboolean2", "AtualizarPedidoResult",
     xoOptional | xoNillable, kAtualizarPedidoParamInfos},
    {"AdicionarCarga", kAdicionarCargaParams, "RetornoOfProtocolosVQbIXuKl2", "AdicionarCargaResult",
     xoOptional | xoNillable, kAdicionarCargaParamInfos},
    {"AdicionarAgrupamentoDeCargas", kAdicionarAgrupamentoDeCargasParams, "RetornoOfint2",
     "AdicionarAgrupamentoDeCargasResult", xoOptional | xoNillable, kAdicionarAgrupamentoDeCargasParamInfos},
    {"AgruparCargas", kAgruparCargasParams, "RetornoOfint2", "AgruparCargasResult", xoOptional | xoNillable,
     kAgruparCargasParamInfos},
    {"AtualizarCarga", kAtualizarCargaParams, "RetornoOfboolean2", "AtualizarCargaResult",
     xoOptional | xoNillable, kAtualizarCargaParamInfos},
    {"AtualizarValorFrete", kAtualizarValorFreteParams, "RetornoOfboolean2", "AtualizarValorFreteResult",
     xoOptional | xoNillable, kAtualizarValorFreteParamInfos},
    {"AtualizarStatusPreCarga", kAtualizarStatusPreCargaParams, "RetornoOfboolean2",
     "AtualizarStatusPreCargaResult", xoOptional | xoNillable, kAtualizarStatusPreCargaParamInfos},
    {"AtualizarRolagemCarga", kAtualizarRolagemCargaParams, "RetornoOfboolean2",
     "AtualizarRolagemCargaResult", xoOptional | xoNillable, kAtualizarRolagemCargaParamInfos},
    {"BuscarCarga", kBuscarCargaParams, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "BuscarCargaResult",
     xoOptional | xoNillable, kBuscarCargaParamInfos},
    {"BuscarCargasAgrupadasAguardandoIntegracao",
     {},
     "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
     "BuscarCargasAgrupadasAguardandoIntegracaoResult",
     xoOptional | xoNillable,
     kBuscarCargasAgrupadasAguardandoIntegracaoParamInfos},
    {"ConfirmarIntegracaoCargasAgrupadas", kConfirmarIntegracaoCargasAgrupadasParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoCargasAgrupadasResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCargasAgrupadasParamInfos},
    {"BuscarSituacaoCarga", kBuscarSituacaoCargaParams, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2",
     "BuscarSituacaoCargaResult", xoOptional | xoNillable, kBuscarSituacaoCargaParamInfos},
    {"BuscarDocumentacao", kBuscarDocumentacaoParams, "RetornoOfArrayOfDocumentacaooGuvdyq52",
     "BuscarDocumentacaoResult", xoOptional | xoNillable, kBuscarDocumentacaoParamInfos},
    {"BuscarDocumentacoesPendentesIntegracao", kBuscarDocumentacoesPendentesIntegracaoParams,
     "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "BuscarDocumentacoesPendentesIntegracaoResult",
     xoOptional | xoNillable, kBuscarDocumentacoesPendentesIntegracaoParamInfos},
    {"BuscarCargasPendentesIntegracao", kBuscarCargasPendentesIntegracaoParams,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "BuscarCargasPendentesIntegracaoResult",
     xoOptional | xoNillable, kBuscarCargasPendentesIntegracaoParamInfos},
    {"BuscarCargasRedespachoPendenteIntegracao", kBuscarCargasRedespachoPendenteIntegracaoParams,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "BuscarCargasRedespachoPendenteIntegracaoResult",
     xoOptional | xoNillable, kBuscarCargasRedespachoPendenteIntegracaoParamInfos},
    {"AdicionarPedido", kAdicionarPedidoParams, "RetornoOfProtocolosVQbIXuKl2", "AdicionarPedidoResult",
     xoOptional | xoNillable, kAdicionarPedidoParamInfos},
    {"TransferirPedidoEntreCargas", kTransferirPedidoEntreCargasParams, "RetornoOfboolean2",
     "TransferirPedidoEntreCargasResult", xoOptional | xoNillable, kTransferirPedidoEntreCargasParamInfos},
    {"RemoverPedido", kRemoverPedidoParams, "RetornoOfboolean2", "RemoverPedidoResult",
     xoOptional | xoNillable, kRemoverPedidoParamInfos},
    {"ConfirmarIntegracaoCarga", kConfirmarIntegracaoCargaParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoCargaResult", xoOptional | xoNillable, kConfirmarIntegracaoCargaParamInfos},
    {"FecharCarga", kFecharCargaParams, "RetornoOfboolean2", "FecharCargaResult", xoOptional | xoNillable,
     kFecharCargaParamInfos},
    {"AverbarCarga", kAverbarCargaParams, "RetornoOfboolean2", "AverbarCargaResult", xoOptional | xoNillable,
     kAverbarCargaParamInfos},
    {"BloquearCancelamentoCarga", kBloquearCancelamentoCargaParams, "RetornoOfboolean2",
     "BloquearCancelamentoCargaResult", xoOptional | xoNillable, kBloquearCancelamentoCargaParamInfos},
    {"InformarSinitroAvariaCarga", kInformarSinitroAvariaCargaParams, "RetornoOfboolean2",
     "InformarSinitroAvariaCargaResult", xoOptional | xoNillable, kInformarSinitroAvariaCargaParamInfos},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", kBuscarCargasAguardandoConfirmacaoCancelamentoParams,
     "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarCargasAguardandoConfirmacaoCancelamentoResult",
     xoOptional | xoNillable, kBuscarCargasAguardandoConfirmacaoCancelamentoParamInfos},
    {"ConfirmarRecebimentoCancelamentoCarga", kConfirmarRecebimentoCancelamentoCargaParams,
     "RetornoOfboolean2", "ConfirmarRecebimentoCancelamentoCargaResult", xoOptional | xoNillable,
     kConfirmarRecebimentoCancelamentoCargaParamInfos},
    {"SolicitarCancelamentoDaCarga", kSolicitarCancelamentoDaCargaParams,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDaCargaResult",
     xoOptional | xoNillable, kSolicitarCancelamentoDaCargaParamInfos},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kSolicitarCancelamentoDosDocumentosDaCargaParams,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDosDocumentosDaCargaResult",
     xoOptional | xoNillable, kSolicitarCancelamentoDosDocumentosDaCargaParamInfos},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedidoParams,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDoPedidoResult",
     xoOptional | xoNillable, kSolicitarCancelamentoDoPedidoParamInfos},
    {"ConsultarDetalhesCancelamentoDaCarga", kConsultarDetalhesCancelamentoDaCargaParams,
     "RetornoOfCargaCancelamentoVQbIXuKl2", "ConsultarDetalhesCancelamentoDaCargaResult",
     xoOptional | xoNillable, kConsultarDetalhesCancelamentoDaCargaParamInfos},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kConsultarDetalhesCancelamentoDocumentosDaCargaParams,
     "RetornoOfCargaCancelamentoVQbIXuKl2", "ConsultarDetalhesCancelamentoDocumentosDaCargaResult",
     xoOptional | xoNillable, kConsultarDetalhesCancelamentoDocumentosDaCargaParamInfos},
    {"ConsultarRateioFreteProdutos", kConsultarRateioFreteProdutosParams,
     "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "ConsultarRateioFreteProdutosResult",
     xoOptional | xoNillable, kConsultarRateioFreteProdutosParamInfos},
    {"BuscarCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracaoParams,
     "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "BuscarCargaPorCodigosIntegracaoResult",
     xoOptional | xoNillable, kBuscarCargaPorCodigosIntegracaoParamInfos},
    {"BuscarResumoCargaPorCodigosIntegracao", kBuscarResumoCargaPorCodigosIntegracaoParams,
     "RetornoOfCargapqvO6z3K2", "BuscarResumoCargaPorCodigosIntegracaoResult", xoOptional | xoNillable,
     kBuscarResumoCargaPorCodigosIntegracaoParamInfos},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", kBuscarCarregamentoEmMontagemPendenteIntegracaoParams,
     "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2",
     "BuscarCarregamentoEmMontagemPendenteIntegracaoResult", xoOptional | xoNillable,
     kBuscarCarregamentoEmMontagemPendenteIntegracaoParamInfos},
    {"BuscarCarregamentosPendentesIntegracao", kBuscarCarregamentosPendentesIntegracaoParams,
     "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "BuscarCarregamentosPendentesIntegracaoResult",
     xoOptional | xoNillable, kBuscarCarregamentosPendentesIntegracaoParamInfos},
    {"BuscarPreCarga", kBuscarPreCargaParams, "RetornoOfCarregamentoPreCargaYCIsJlsP2",
     "BuscarPreCargaResult", xoOptional | xoNillable, kBuscarPreCargaParamInfos},
    {"ConfirmarIntegracaoCarregamento", kConfirmarIntegracaoCarregamentoParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoCarregamentoResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCarregamentoParamInfos},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", kConfirmarIntegracaoCarregamentoEmMontagemParams,
     "RetornoOfboolean2", "ConfirmarIntegracaoCarregamentoEmMontagemResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCarregamentoEmMontagemParamInfos},
    {"VincularCargas", kVincularCargasParams, "RetornoOfboolean2", "VincularCargasResult",
     xoOptional | xoNillable, kVincularCargasParamInfos},
    {"BloquearCargaFilaCarregamento", kBloquearCargaFilaCarregamentoParams, "RetornoOfboolean2",
     "BloquearCargaFilaCarregamentoResult", xoOptional | xoNillable,
     kBloquearCargaFilaCarregamentoParamInfos},
    {"LiberarCargaFilaCarregamento", kLiberarCargaFilaCarregamentoParams, "RetornoOfboolean2",
     "LiberarCargaFilaCarregamentoResult", xoOptional | xoNillable, kLiberarCargaFilaCarregamentoParamInfos},
    {"LiberarEmissaoSemNFe", kLiberarEmissaoSemNFeParams, "RetornoOfboolean2", "LiberarEmissaoSemNFeResult",
     xoOptional | xoNillable, kLiberarEmissaoSemNFeParamInfos},
    {"SolicitarEnvioEmailDocumentosDaCarga", kSolicitarEnvioEmailDocumentosDaCargaParams, "RetornoOfboolean2",
     "SolicitarEnvioEmailDocumentosDaCargaResult", xoOptional | xoNillable,
     kSolicitarEnvioEmailDocumentosDaCargaParamInfos},
    {"ConfirmarImpressaoCarga", kConfirmarImpressaoCargaParams, "RetornoOfboolean2",
     "ConfirmarImpressaoCargaResult", xoOptional | xoNillable, kConfirmarImpressaoCargaParamInfos},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados",
     kConfirmarIntegracaoCargaComCanhotosDigitalizadosParams, "RetornoOfboolean2",
     "ConfirmarIntegracaoCargaComCanhotosDigitalizadosResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCargaComCanhotosDigitalizadosParamInfos},
    {"AlterarNumeroCarga", kAlterarNumeroCargaParams, "RetornoOfboolean2", "AlterarNumeroCargaResult",
     xoOptional | xoNillable, kAlterarNumeroCargaParamInfos},
    {"RemoverOutrosNumerosCarga", kRemoverOutrosNumerosCargaParams, "RetornoOfboolean2",
     "RemoverOutrosNumerosCargaResult", xoOptional | xoNillable, kRemoverOutrosNumerosCargaParamInfos},
    {"ConsultarCargaPedido", kConsultarCargaPedidoParams, "RetornoOfboolean2", "ConsultarCargaPedidoResult",
     xoOptional | xoNillable, kConsultarCargaPedidoParamInfos},
    {"InformarInicioViagemCarga", kInformarInicioViagemCargaParams, "RetornoOfboolean2",
     "InformarInicioViagemCargaResult", xoOptional | xoNillable, kInformarInicioViagemCargaParamInfos},
    {"BuscarCargasCanceladasPorTransportador",
     {},
     "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2",
     "BuscarCargasCanceladasPorTransportadorResult",
     xoOptional | xoNillable,
     kBuscarCargasCanceladasPorTransportadorParamInfos},
    {"ConfirmarIntegracaoCancelamentoTransportador", kConfirmarIntegracaoCancelamentoTransportadorParams,
     "RetornoOfstring2", "ConfirmarIntegracaoCancelamentoTransportadorResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCancelamentoTransportadorParamInfos},
    {"BuscarDiarioBordo", kBuscarDiarioBordoParams, "RetornoOfstring2", "BuscarDiarioBordoResult",
     xoOptional | xoNillable, kBuscarDiarioBordoParamInfos},
    {"AlterarPedido", kAlterarPedidoParams, "RetornoOfboolean2", "AlterarPedidoResult",
     xoOptional | xoNillable, kAlterarPedidoParamInfos},
    {"AtualizarModeloVeicularCarga", kAtualizarModeloVeicularCargaParams, "RetornoOfboolean2",
     "AtualizarModeloVeicularCargaResult", xoOptional | xoNillable, kAtualizarModeloVeicularCargaParamInfos},
    {"BuscarReciboValePedagio", kBuscarReciboValePedagioParams, "RetornoOfstring2",
     "BuscarReciboValePedagioResult", xoOptional | xoNillable, kBuscarReciboValePedagioParamInfos},
    {"BuscarListaReciboValePedagio", kBuscarListaReciboValePedagioParams, "RetornoOfArrayOfstringuHEDJ7Dj2",
     "BuscarListaReciboValePedagioResult", xoOptional | xoNillable, kBuscarListaReciboValePedagioParamInfos},
    {"BuscarDocumentoCIOT", kBuscarDocumentoCIOTParams, "RetornoOfstring2", "BuscarDocumentoCIOTResult",
     xoOptional | xoNillable, kBuscarDocumentoCIOTParamInfos},
    {"ConsultarAlteracoesPedidosFinalizadas", kConsultarAlteracoesPedidosFinalizadasParams,
     "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
     "ConsultarAlteracoesPedidosFinalizadasResult", xoOptional | xoNillable,
     kConsultarAlteracoesPedidosFinalizadasParamInfos},
    {"BuscarCargasComCanhotosDigitalizados", kBuscarCargasComCanhotosDigitalizadosParams,
     "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarCargasComCanhotosDigitalizadosResult",
     xoOptional | xoNillable, kBuscarCargasComCanhotosDigitalizadosParamInfos},
    {"CriarFaixaTemperatura", kCriarFaixaTemperaturaParams, "RetornoOfboolean2",
     "CriarFaixaTemperaturaResult", xoOptional | xoNillable, kCriarFaixaTemperaturaParamInfos},
    {"AtualizarFaixaTemperatura", kAtualizarFaixaTemperaturaParams, "RetornoOfboolean2",
     "AtualizarFaixaTemperaturaResult", xoOptional | xoNillable, kAtualizarFaixaTemperaturaParamInfos},
    {"BuscarEDINotfisCargas", kBuscarEDINotfisCargasParams, "RetornoOfArrayOfEDINotfisYCIsJlsP2",
     "BuscarEDINotfisCargasResult", xoOptional | xoNillable, kBuscarEDINotfisCargasParamInfos},
    {"BuscarAgrupamentoCarga", kBuscarAgrupamentoCargaParams, "RetornoOfAgrupamentoCargaYCIsJlsP2",
     "BuscarAgrupamentoCargaResult", xoOptional | xoNillable, kBuscarAgrupamentoCargaParamInfos},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kConfirmarConsultaAlteracoesPedidosFinalizadasParams,
     "RetornoOfboolean2", "ConfirmarConsultaAlteracoesPedidosFinalizadasResult", xoOptional | xoNillable,
     kConfirmarConsultaAlteracoesPedidosFinalizadasParamInfos},
    {"BuscarCargaPedidoDestinado",
     {},
     "RetornoOfArrayOfCargaVQbIXuKl2",
     "BuscarCargaPedidoDestinadoResult",
     xoOptional | xoNillable,
     kBuscarCargaPedidoDestinadoParamInfos},
    {"BuscarDetalhesValePedagio", kBuscarDetalhesValePedagioParams,
     "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "BuscarDetalhesValePedagioResult",
     xoOptional | xoNillable, kBuscarDetalhesValePedagioParamInfos},
    {"ConfirmarIntegracaoCargaPedidoDestinado", kConfirmarIntegracaoCargaPedidoDestinadoParams,
     "RetornoOfboolean2", "ConfirmarIntegracaoCargaPedidoDestinadoResult", xoOptional | xoNillable,
     kConfirmarIntegracaoCargaPedidoDestinadoParamInfos},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao",
     kDisponibilizarCargaPedidosDestinadoParaSeparacaoParams, "RetornoOfboolean2",
     "DisponibilizarCargaPedidosDestinadoParaSeparacaoResult", xoOptional | xoNillable,
     kDisponibilizarCargaPedidosDestinadoParaSeparacaoParamInfos},
    {"BuscarCargaPorTransportador", kBuscarCargaPorTransportadorParams, "RetornoOfCargaVQbIXuKl2",
     "BuscarCargaPorTransportadorResult", xoOptional | xoNillable, kBuscarCargaPorTransportadorParamInfos},
    {"SalvarProduto", kSalvarProdutoParams, "RetornoOfboolean2", "SalvarProdutoResult",
     xoOptional | xoNillable, kSalvarProdutoParamInfos},
    {"IniciarViagem", kIniciarViagemParams, "RetornoOfboolean2", "IniciarViagemResult",
     xoOptional | xoNillable, kIniciarViagemParamInfos},
    {"FinalizarViagem", kFinalizarViagemParams, "RetornoOfboolean2", "FinalizarViagemResult",
     xoOptional | xoNillable, kFinalizarViagemParamInfos},
    {"AtualizarPrevisaoEntrega", kAtualizarPrevisaoEntregaParams, "RetornoOfboolean2",
     "AtualizarPrevisaoEntregaResult", xoOptional | xoNillable, kAtualizarPrevisaoEntregaParamInfos},
};

// Binds kOperations to the ICargas port in the services namespace, with utf-8 encoding and
// document-style invocation. The action is given once, as a pattern under the same namespace
// setting that ends in the %operationName% placeholder, so kOperations carries no action strings
// of its own.
constexpr InterfaceDescriptor kInterfaces[] = {
    {"ICargas", kNsServicos, "utf-8",
     Ns(NamespaceSetting::NamespacePadraoServicos, "ICargas/%operationName%"), InvokeStyle::Document,
     kOperations},
};

// Joins the interface list and kTypes under the contract name WSCargas; this is the object the
// registration function hands to the runtime.
constexpr ContractDescriptor kContract{"WSCargas", kInterfaces, kTypes};

} // namespace

// Until this runs, nothing in this file reaches the SOAP runtime; every table above is constexpr
// data without side effects.
void InitializeWSCargas() {
    // kContract lives at namespace scope, so it has static storage duration and stays valid for
    // the rest of the program, whatever the runtime keeps from it.
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

/*
 * Holds only compile-time tables. First come NamespaceRef constants built by Ns from a namespace
 * setting, either alone or with a dotted suffix. Then, for each shared type, a MemberDescriptor
 * list gives each element's name, its type string, its occurrence flags and, for ArrayOf members,
 * an item name; a std::string_view list gives the values of each enumeration. Tables refer to one
 * another only through type strings such as "Endereco2" or "Pessoa2", so the compiler checks none
 * of those links, and renaming a type on the contract side is not caught here. Every object is
 * inline constexpr, so each has a single definition however many files include the header, and
 * nothing runs at startup.
 */
#pragma once

// What the four transport-management contracts (WSCargas, WSNFe, WSCTe, WSMDFe) have in common: the
// namespaces of their message types, and the members and values of every type that two or more of them
// register alike. Each contract still registers its own copy of such a type, under the program-side names of
// its own type table; only the member and value lists live here, once.
#include "platform/soap/ContractDescriptor.h"

#include <string_view>

namespace vorta::contracts::transport {

using namespace vorta::soap;

// Takes only a setting and no dotted suffix, so the whole namespace comes from that setting.
// kNsServicos and kNsStream work the same way; every other reference here pairs
// NamespaceBaseContratos with a suffix.
inline constexpr NamespaceRef kNsArrays = Ns(NamespaceSetting::NamespaceArraysSerializador);
// The suffix is the complete dotted path under the base setting, so "Dominio.ObjetosDeValor.CTe"
// here and "Dominio.ObjetosDeValor.Embarcador.CTe" in kNsEmbarcadorCTe are two separate
// namespaces, although both end in CTe.
inline constexpr NamespaceRef kNsCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.CTe");
// Three enumerator namespaces sit side by side: this one directly under Dominio,
// kNsEmbarcadorEnumeradores under ObjetosDeValor.Embarcador, and kNsEnumerador, singular, directly
// under ObjetosDeValor. A value list must use the one its peer declares, matched by the exact
// suffix text.
inline constexpr NamespaceRef kNsDominioEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.Enumeradores");
// Types here and under kNsCTe can share a short name. The two Observacao tables below, one named
// with CTe and one with EmbarcadorCTe, list different members: Descricao and Identificador versus
// Campo and Texto.
inline constexpr NamespaceRef kNsEmbarcadorCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.CTe");
// kMotoristaOfEmbarcadorCargaMembers carries this namespace's words in its name, which separates
// it from the much shorter kMotoristaOfObjetosDeValorMembers list.
inline constexpr NamespaceRef kNsEmbarcadorCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga");
// Even this nested path is written out in full from Dominio rather than built from
// kNsEmbarcadorCarga, so a change to the parent's suffix does not carry over to it.
inline constexpr NamespaceRef kNsEmbarcadorCargaMontagemCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga");
// The CentroResultado table named after this namespace has CodigoIntegracao and a decimal Valor,
// unlike the Financeiro one, which has Codigo and Descricao.
inline constexpr NamespaceRef kNsEmbarcadorConfiguracaoContabil =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
inline constexpr NamespaceRef kNsEmbarcadorDocumentos =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Documentos");
// Distinct from kNsDominioEnumeradores, which sits directly under Dominio without the
// ObjetosDeValor.Embarcador part.
inline constexpr NamespaceRef kNsEmbarcadorEnumeradores =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Enumeradores");
inline constexpr NamespaceRef kNsEmbarcadorEscrituracao =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Escrituracao");
inline constexpr NamespaceRef kNsEmbarcadorFilial =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Filial");
// Its suffix ends in Financeiro, the same word that closes the name
// kCentroResultadoOfEmbarcadorFinanceiroMembers.
inline constexpr NamespaceRef kNsEmbarcadorFinanceiro =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Financeiro");
inline constexpr NamespaceRef kNsEmbarcadorFrete =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frete");
inline constexpr NamespaceRef kNsEmbarcadorFrota =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Frota");
inline constexpr NamespaceRef kNsEmbarcadorICMS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ICMS");
inline constexpr NamespaceRef kNsEmbarcadorISS =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.ISS");
inline constexpr NamespaceRef kNsEmbarcadorLocalidade =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Localidade");
inline constexpr NamespaceRef kNsEmbarcadorLogistica =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Logistica");
inline constexpr NamespaceRef kNsEmbarcadorNFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.NFe");
inline constexpr NamespaceRef kNsEmbarcadorPedido =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pedido");
inline constexpr NamespaceRef kNsEmbarcadorPessoas =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Pessoas");
inline constexpr NamespaceRef kNsEmbarcadorProdutos =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Produtos");
inline constexpr NamespaceRef kNsEmbarcadorUsuarios =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Embarcador.Usuarios");
// Singular Enumerador directly under ObjetosDeValor, unlike the plural Enumeradores of the other
// two enumerator references.
inline constexpr NamespaceRef kNsEnumerador =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.Enumerador");
inline constexpr NamespaceRef kNsMDFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.MDFe");
// The bare ObjetosDeValor namespace. The tables whose names end in OfObjetosDeValor differ from
// their Embarcador namesakes: the Motorista one has five members against thirty, and the Empresa
// one keeps its address as loose strings instead of a nested Endereco2.
inline constexpr NamespaceRef kNsObjetosDeValor =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor");
inline constexpr NamespaceRef kNsServicos = Ns(NamespaceSetting::NamespacePadraoServicos);
// The only suffix here that does not begin with Dominio.
inline constexpr NamespaceRef kNsSgtWebService =
    Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService");
// Uses the message-stream setting alone, with no suffix, the same form as kNsArrays.
inline constexpr NamespaceRef kNsStream = Ns(NamespaceSetting::NamespaceMensagemStream);
// The WebService family starts here. Each of the following constants spells out its full path, so
// WebService.Carga and its Agrupamento and Resumo children are three unrelated constants as far as
// this header is concerned.
inline constexpr NamespaceRef kNsWebService =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService");
inline constexpr NamespaceRef kNsWebServiceCTe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.CTe");
inline constexpr NamespaceRef kNsWebServiceCarga =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga");
inline constexpr NamespaceRef kNsWebServiceCargaAgrupamento =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento");
// The suffix is WebService.CargaCancelamento, a sibling of WebService.Carga and not a child like
// Carga.Agrupamento or Carga.Resumo. Copying the neighbouring pattern would give a different
// namespace.
inline constexpr NamespaceRef kNsWebServiceCargaCancelamento =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.CargaCancelamento");
inline constexpr NamespaceRef kNsWebServiceCargaResumo =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carga.Resumo");
// Wrapped differently only because the suffix is long; it is the same two-argument form.
inline constexpr NamespaceRef kNsWebServiceCarregamentoEncaixeRetira = Ns(
    NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
inline constexpr NamespaceRef kNsWebServiceGestaoPatio =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.GestaoPatio");
inline constexpr NamespaceRef kNsWebServiceMDFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.MDFe");
inline constexpr NamespaceRef kNsWebServiceNFe =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.NFe");
inline constexpr NamespaceRef kNsWebServiceOcorrencia =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Ocorrencia");
inline constexpr NamespaceRef kNsWebServicePedido =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Pedido");
// Rest and its child below are also spelled out separately rather than derived from one another.
inline constexpr NamespaceRef kNsWebServiceRest =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Rest");
inline constexpr NamespaceRef kNsWebServiceRestUnilever =
    Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.ObjetosDeValor.WebService.Rest.Unilever");

// Entries follow ordinal, case-sensitive order of element name, so "CNPJ" comes before
// "CodigoAtividade" because 'N' sorts before 'o'. Each entry is element name, type string and
// flags. Simple value members such as Ativo and CodigoAtividade carry only xoOptional, while the
// string members and the nested Endereco2 also carry xoNillable. TipoFilial shares its name with
// the value list kTipoFilialValues.
inline constexpr MemberDescriptor kFilialMembers[] = {
    {"Ativo", "boolean", xoOptional},
    {"CNPJ", "string", xoOptional | xoNillable},
    {"CodigoAtividade", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Endereco", "Endereco2", xoOptional | xoNillable},
    {"TipoFilial", "TipoFilial", xoOptional},
};
// Every member here carries xoOptional | xoNillable, including the two nested ones, Cidade as
// "Localidade2" and DadosComplementares as "EnderecoDadosComplementares2". Latitude, Longitude and
// the phone fields are strings, so this table enforces no numeric format on them.
inline constexpr MemberDescriptor kEnderecoMembers[] = {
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
// Codigo and IBGE are plain ints with only xoOptional, so unlike the string members they have no
// nil form. Pais and Regiao nest the two small tables that follow, through the numbered names
// "Pais2" and "Regiao2".
inline constexpr MemberDescriptor kLocalidadeMembers[] = {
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
// A numeric CodigoPais that cannot be nil, beside two nillable strings.
inline constexpr MemberDescriptor kPaisMembers[] = {
    {"CodigoPais", "int", xoOptional},
    {"NomePais", "string", xoOptional | xoNillable},
    {"SiglaPais", "string", xoOptional | xoNillable},
};
// Names its polo locality by two codes, a string CodigoIntegracaoLocalidadePolo and an int
// IBGELocalidadePolo, rather than by a nested Localidade2. A Regiao therefore carries no
// Localidade inside it, which keeps Localidade → Regiao from looping back.
inline constexpr MemberDescriptor kRegiaoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoIntegracaoLocalidadePolo", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"IBGELocalidadePolo", "int", xoOptional},
};
// Repeats Bairro and Complemento from kEnderecoMembers as its own elements. Because Endereco nests
// this table, one address can carry two Bairro values at different depths.
inline constexpr MemberDescriptor kEnderecoDadosComplementaresMembers[] = {
    {"Bairro", "string", xoOptional | xoNillable},
    {"Complemento", "string", xoOptional | xoNillable},
    {"Endereco", "string", xoOptional | xoNillable},
    {"NumeroLote", "string", xoOptional | xoNillable},
};
// Values are identified by position: kTipoFilialValues[0] is "Filial", [1] is "Matriz" and [2] is
// "Agencia", and std::size gives 3. Inserting a value before "Agencia" would move it to index 3.
inline constexpr std::string_view kTipoFilialValues[] = {
    "Filial",
    "Matriz",
    "Agencia",
};
// DivisaoCapacidade is an array member. After its type string
// "ArrayOfDivisaoCapacidadeModeloVeicular" comes a fourth field,
// "DivisaoCapacidadeModeloVeicular", that names each item; non-array members leave that field out.
// TipoModeloVeicular takes the list kTipoModeloVeicularCargaValues, whose name differs from the
// member's.
inline constexpr MemberDescriptor kModeloVeicularMembers[] = {
    {"CodigoAgrupamentoCarga", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoInterno", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", xoOptional | xoNillable,
     "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "decimal", xoOptional},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", xoOptional},
};
// Coluna and Piso are ints that, unlike most ints here, also carry xoNillable, so each may arrive
// as nil; Codigo does not. kProdutoDivisaoCapacidadeMembers below repeats this shape but replaces
// Codigo with Quantidade and QuantidadePlanejada.
inline constexpr MemberDescriptor kDivisaoCapacidadeModeloVeicularMembers[] = {
    {"Capacidade", "decimal", xoOptional},
    {"Codigo", "int", xoOptional},
    {"Coluna", "int", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Piso", "int", xoOptional | xoNillable},
    {"UnidadeDeMedida", "UnidadeDeMedida2", xoOptional | xoNillable},
};
// The UnidadeMedida member here has the type string "UnidadeMedida2" with only xoOptional, the
// pattern used for value lists. kUnidadeDeMedida2Members near the end is identical except that it
// writes "UnidadeMedida" without a number, so use the table whose string matches the name the
// registering contract uses.
inline constexpr MemberDescriptor kUnidadeDeMedidaMembers[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"UnidadeMedida", "UnidadeMedida2", xoOptional},
};
// Seven unit codes. "M3_ST" keeps its underscore, and since XML enumeration values match by exact
// text, no value here may be case-folded or trimmed. The same short name UnidadeMedida also has a
// member list, kUnidadeMedidaMembers, near the end.
inline constexpr std::string_view kUnidadeMedidaValues[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST",
};
inline constexpr std::string_view kTipoModeloVeicularCargaValues[] = {
    "SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao",
};
// Every date here, from admission to licence expiry, is a nillable string rather than a dateTime,
// so the type checks no date format. Ativo is a boolean that may be nil, unlike Ativo in most
// tables. Escolaridade, EstadoCivil and OrgaoEmissorRG are nillable value lists, while
// tipoMotorista, lower-case as written, is not. The table has both a single DadosBancarios and a
// ListaDadosBancarios array.
inline constexpr MemberDescriptor kMotoristaOfEmbarcadorCargaMembers[] = {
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
// Two entries per line only for layout. PortadorConta is a Pessoa2, and kPessoaMembers in turn has
// a DadosBancarios2 member, so the two types refer to each other by name. Any walk that expands
// type strings recursively needs a visited set to end.
inline constexpr MemberDescriptor kDadosBancariosMembers[] = {
    {"Agencia", "string", xoOptional | xoNillable},        {"Banco", "Banco2", xoOptional | xoNillable},
    {"DigitoAgencia", "string", xoOptional | xoNillable},  {"NumeroConta", "string", xoOptional | xoNillable},
    {"PortadorConta", "Pessoa2", xoOptional | xoNillable}, {"TipoContaBanco", "TipoContaBanco", xoOptional},
};
// CodigoBanco is a string, so a bank number keeps its leading zeros.
inline constexpr MemberDescriptor kBancoMembers[] = {
    {"CodigoBanco", "string", xoOptional | xoNillable},
    {"NomeBanco", "string", xoOptional | xoNillable},
};
// The widest shared table. Four booleans may be nil (ExigeAgendamento, GerarCIOT and the NF-e
// collection and checklist flags) while the rest may not. Value-list members split the same way:
// IndicadorIE and the two CIOT lists may be nil, while ParametroRateioFormula, RegimeTributario,
// TipoEmissaoCTeDocumentos and TipoPessoa may not. The two members ending in Exclusivo take list
// names that differ from the member names.
inline constexpr MemberDescriptor kPessoaMembers[] = {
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
// Holds two arrays: ModelosVeiculares with ModeloVeicular items and "TiposOperacaoes", spelled as
// written, with TipoOperacao items. Through Pessoa's GrupoPessoa2 member, a person can therefore
// carry whole vehicle-model and operation-type trees.
inline constexpr MemberDescriptor kGrupoPessoaMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", xoOptional | xoNillable, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", xoOptional | xoNillable, "TipoOperacao"},
};
// CNPJsDaOperacao and CNPJsDestinatariosNaoAutorizados are both "ArrayOfstring" with item name
// "string", so each CNPJ is a bare string element. The four multimodal members reference the next
// four value lists, each under the same name as the member and without nil.
inline constexpr MemberDescriptor kTipoOperacaoMembers[] = {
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
// Index 0 is "Nenhum", and the four route pairs follow, for example "PortoPorta" at 1 and
// "PortaPorta" at 3.
inline constexpr std::string_view kModalPropostaMultimodalValues[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto",
};
// Case is part of each value: "CTeRodoviario" and "CTeMultimodal" have a lower-case e, while
// "CTEAquaviario" does not, and each must be sent exactly as written.
inline constexpr std::string_view kTipoCobrancaMultimodalValues[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario",
};
// Two entries differ only in case, "TakePayFeeder" and "TAkePayCabotagem"; keep both spellings as
// written, since the string is the value. The column spacing is layout only.
inline constexpr std::string_view kTipoPropostaMultimodalValues[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",          "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade",
};
// Do not confuse this with kTipoServicoCargaValues and kTipoServicoValues further down. The three
// service lists share words such as "Normal" and "Redespacho" at different indices, here 1 and 6.
inline constexpr std::string_view kTipoServicoMultimodalValues[] = {
    "Nenhum",
    "Normal",
    "Subcontratacao",
    "RedespachoIntermediario",
    "VinculadoMultimodalTerceiro",
    "VinculadoMultimodalProprio",
    "Redespacho",
};
// Pessoa's IndicadorIE member is nillable, so a person may send none of these three values.
inline constexpr std::string_view kIndicadorIEValues[] = {
    "ContribuinteICMS",
    "ContribuinteIsento",
    "NaoContribuinte",
};
// Two nillable strings, the same shape as kMarcaProdutoMembers, kTipoEmbalagemMembers,
// kCentroCustoMembers and kTipoComunicacaoRastreadorMembers; each stays a separate array, one per
// type.
inline constexpr MemberDescriptor kMesoRegiaoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
inline constexpr std::string_view kParametroRateioFormulaValues[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume",
};
// Shared by Pessoa and EmpresaOfEmbarcadorPessoas, both as non-nillable members, so an absent
// regime is omitted rather than sent as nil. Index 0 is "NaoInformado".
inline constexpr std::string_view kRegimeTributarioValues[] = {
    "NaoInformado",
    "SimplesNacional",
    "LucroReal",
    "LucroPresumido",
};
// After "NaoInformado" at index 0, the remaining five values combine a unit (Pedido or NotaFiscal)
// with grouping (Agrupado/Agrupada or Individual), plus one grouping across orders.
inline constexpr std::string_view kTipoEmissaoCTeDocumentosValues[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos",
};
// Pessoa's TipoFavorecidoCIOT member may be nil, so neither value is required.
inline constexpr std::string_view kTipoFavorecidoCIOTValues[] = {
    "Transportador",
    "Motorista",
};
// Index 0 is "SemPgto", abbreviated as written; Pessoa's TipoPagamentoCIOT member may also be nil.
inline constexpr std::string_view kTipoPagamentoCIOTValues[] = {
    "SemPgto",
    "Cartao",
    "Deposito",
    "Transferencia",
};
// Index 0 is "Fisica" and index 1 is "Juridica"; Pessoa sends this without nil.
inline constexpr std::string_view kTipoPessoaValues[] = {
    "Fisica",
    "Juridica",
};
// "Poupança" contains a non-ASCII letter, so its bytes depend on the source encoding: in UTF-8 its
// string_view size is 9 for 8 letters. Any byte-wise comparison against incoming text needs that
// same encoding.
inline constexpr std::string_view kTipoContaBancoValues[] = {
    "Nenhum",
    "Corrente",
    "Poupança",
    "Salario",
};
// Seven schooling levels in ascending order from index 0, "SemInstrucaoFormal", to 6, "Doutorado";
// Motorista's Escolaridade may also be nil.
inline constexpr std::string_view kEscolaridadeValues[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior",
    "PosGraduacao",       "Mestrado",          "Doutorado",
};
// Index 0 is "Outros", not a "Nenhum"-style value, unlike the lists that open with "Nenhum".
inline constexpr std::string_view kEstadoCivilValues[] = {
    "Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo",
};
// The items of Motorista's ListaContatos array. TipoParentesco is the only member that cannot be
// nil; every other member is a nillable string, DataNascimento included.
inline constexpr MemberDescriptor kMotoristaContatoMembers[] = {
    {"CPF", "string", xoOptional | xoNillable},      {"DataNascimento", "string", xoOptional | xoNillable},
    {"Email", "string", xoOptional | xoNillable},    {"Nome", "string", xoOptional | xoNillable},
    {"Telefone", "string", xoOptional | xoNillable}, {"TipoParentesco", "TipoParentesco", xoOptional},
};
// "Nenhum" at 0 and "Outro" at 1 are separate values. Two rows of nine make 18 in all, with
// "Esposo" last at index 17.
inline constexpr std::string_view kTipoParentescoValues[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo",
};
// Upper-case issuer codes after "Nenhum", in no alphabetical order, so look values up by text
// rather than by assumed position.
inline constexpr std::string_view kOrgaoEmissorRGValues[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",    "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP",
};
// Nests Endereco2, DadosBancarios2 and Certificado2, whereas kEmpresaOfObjetosDeValorMembers
// further down flattens the address into strings. "Emails" is one nillable string, not an array.
inline constexpr MemberDescriptor kEmpresaOfEmbarcadorPessoasMembers[] = {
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
// DataInicio and DataFim are dateTime without xoNillable, so they have no nil form, unlike the
// string dates in Motorista.
inline constexpr MemberDescriptor kCertificadoMembers[] = {
    {"CertificadoAtivo", "boolean", xoOptional},
    {"DataFim", "dateTime", xoOptional},
    {"DataInicio", "dateTime", xoOptional},
};
inline constexpr std::string_view kTipoMotoristaValues[] = {
    "Todos",
    "Proprio",
    "Terceiro",
};
// Every member is nillable. The CNPJ list is an ArrayOfstring with "string" items, as in
// TipoOperacao, and the ONU fields are all strings.
inline constexpr MemberDescriptor kTipoCargaEmbarcadorMembers[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", "ArrayOfstring", xoOptional | xoNillable, "string"},
    {"ClasseONU", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoPSNONU", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"ObservacaoONU", "string", xoOptional | xoNillable},
    {"SequenciaONU", "string", xoOptional | xoNillable},
};
// Reboques is "ArrayOfVeiculo" with "Veiculo" items, so a vehicle holds its trailers as vehicles
// of this same table, and nesting depth is limited only by the data. Its four arrays are Anexos,
// Equipamentos, Motoristas and Reboques. Motoristas names its items plain "Motorista" while this
// header has two Motorista tables, so which one applies depends on the registering contract's type
// names.
inline constexpr MemberDescriptor kVeiculoMembers[] = {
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
// The file content travels as the nillable string Arquivo, with Extensao and Nome beside it; the
// table does not say how the content is encoded.
inline constexpr MemberDescriptor kAnexoMembers[] = {
    {"Arquivo", "string", xoOptional | xoNillable},
    {"Extensao", "string", xoOptional | xoNillable},
    {"Nome", "string", xoOptional | xoNillable},
};
// An int Codigo and a Descricao. Veiculo and Equipamento refer to a CentroResultado through
// "CentroResultado2".
inline constexpr MemberDescriptor kCentroResultadoOfEmbarcadorFinanceiroMembers[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Unlike Veiculo, Modelo and Marca here are plain nillable strings rather than nested types.
// Hodometro and Horimetro are decimals, and "Renavan" is the element name as written, which
// differs from Veiculo's "Renavam".
inline constexpr MemberDescriptor kEquipamentoMembers[] = {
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
// Nests Marca2, so a vehicle's Modelo2 leads on to its brand and, through that, to a TipoVeiculo
// value.
inline constexpr MemberDescriptor kModeloMembers[] = {
    {"Ativo", "boolean", xoOptional},
    {"CodigoFIPE", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Marca", "Marca2", xoOptional | xoNillable},
    {"NumeroEixos", "int", xoOptional},
    {"PossuiArla32", "boolean", xoOptional},
};
// TipoVeiculo is the only value-list member, and it cannot be nil.
inline constexpr MemberDescriptor kMarcaMembers[] = {
    {"Ativo", "boolean", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoVeiculo", "TipoVeiculo", xoOptional},
};
// Index 0 is "Tracao" and index 1 is "Reboque"; Veiculo's own TipoVeiculo member uses the same
// list.
inline constexpr std::string_view kTipoVeiculoValues[] = {
    "Tracao",
    "Reboque",
};
// The member TipoTACVeiculo takes the list TipoProprietarioVeiculo, so member and list names
// differ. Both ValePedagio parties are Pessoa2, and the third-party carrier is an Empresa2.
inline constexpr MemberDescriptor kProprietarioMembers[] = {
    {"CIOT", "string", xoOptional | xoNillable},
    {"FornecedorValePedagio", "Pessoa2", xoOptional | xoNillable},
    {"NumeroCompraValePedagio", "string", xoOptional | xoNillable},
    {"ResponsavelValePedagio", "Pessoa2", xoOptional | xoNillable},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", xoOptional},
    {"TransportadorTerceiro", "Empresa2", xoOptional | xoNillable},
    {"ValorValePedagio", "decimal", xoOptional},
};
// The values for Proprietario's TipoTACVeiculo, ending with "Outros" at index 2.
inline constexpr std::string_view kTipoProprietarioVeiculoValues[] = {
    "TACAgregado",
    "TACIndependente",
    "Outros",
};
// The same Codigo and Descricao shape as kCentroResultadoOfEmbarcadorFinanceiroMembers, kept as
// its own array.
inline constexpr MemberDescriptor kSegmentoVeiculoMembers[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Carries both a string CodigoIntegracao and an int CodigoInterno, the same pair ModeloVeicular
// uses.
inline constexpr MemberDescriptor kTecnologiaRastreadorMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"CodigoInterno", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
inline constexpr std::string_view kTipoCarroceriaValues[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos",
};
inline constexpr MemberDescriptor kTipoComunicacaoRastreadorMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// "Terceiros" is plural here, while TipoMotorista has "Terceiro"; the lists are separate and
// neither spelling may be changed.
inline constexpr std::string_view kTipoPropriedadeVeiculoValues[] = {
    "Proprio",
    "Terceiros",
};
// Like TipoCarroceria, it opens with "NaoAplicavel" and also contains "Utilitario"; the strings
// match, but the lists are separate.
inline constexpr std::string_view kTipoRodadoValues[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros",
};
// Four values. Veiculo's TipoTagValePedagio takes this list and, unlike Veiculo's other four
// value-list members, may be nil.
inline constexpr std::string_view kModoCompraValePedagioTargetValues[] = {
    "CartaoTarget",
    "PedagioTagViaFacil",
    "PedagioTagVeloe",
    "PedagioTagMoveMais",
};
// The two integration protocols are non-nillable ints with lower-case names as written; this table
// supplies the items of the paged protocol result near the end.
inline constexpr MemberDescriptor kProtocolosMembers[] = {
    {"Destinatario", "Pessoa2", xoOptional | xoNillable},
    {"ParametroIdentificacaoCliente", "string", xoOptional | xoNillable},
    {"RastreamentoPedido", "string", xoOptional | xoNillable},
    {"Remetente", "Pessoa2", xoOptional | xoNillable},
    {"protocoloIntegracaoCarga", "int", xoOptional},
    {"protocoloIntegracaoPedido", "int", xoOptional},
};
// The Retorno envelope: all six Retorno tables here list CodigoMensagem, DataRetorno, Mensagem,
// Objeto and Status in that order, and differ only in Objeto's type and flags. Here Objeto is a
// boolean with only xoOptional, so it cannot be nil.
inline constexpr MemberDescriptor kRetornoOfbooleanMembers[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "boolean", xoOptional},
    {"Status", "boolean", xoOptional},
};
// The same envelope with an int Objeto, also without nil.
inline constexpr MemberDescriptor kRetornoOfintMembers[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "int", xoOptional},
    {"Status", "boolean", xoOptional},
};
inline constexpr std::string_view kTipoModalValues[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal",
};
inline constexpr MemberDescriptor kCentroCustoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// CodigoIntegracao is an int here, while most tables in this header use a string. Tara is an int,
// but TipoContainer's Tara is a decimal, so the two weights have different types.
// "DencidadeProduto" is the element name as written.
inline constexpr MemberDescriptor kContainerMembers[] = {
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
// Dimensions and weights are decimals, while FFE and TEU are nillable strings. Atualizar and
// InativarCadastro appear here as in Container, Porto, TerminalPorto, Navio and Viagem.
inline constexpr MemberDescriptor kTipoContainerMembers[] = {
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
// Index 0 is "Nenhum", 1 is "Proprio" and 2 is "Soc"; Container's TipoPropriedade uses it without
// nil.
inline constexpr std::string_view kTipoPropriedadeContainerValues[] = {
    "Nenhum",
    "Proprio",
    "Soc",
};
// A flat company record: address, contact and certificate details are separate nillable strings,
// and CodigoIBGECidade is the only int. The three StatusEmail booleans have no nil form, while
// OptanteSimplesNacional may be nil. "Inscricao_ST" keeps its underscore, and its place in the
// ordinal order after "InscricaoEstadual" follows from '_' sorting after 'E'.
inline constexpr MemberDescriptor kEmpresaOfObjetosDeValorMembers[] = {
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
// The values for the Empresa member of the same name, which cannot be nil; index 0 is
// "UsarPadrao".
inline constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMSValues[] = {
    "UsarPadrao",
    "SempreIncluir",
    "NuncaIncluir",
};
// Index 0 is "Definitiva" and index 1 is "Provisoria".
inline constexpr std::string_view kFormaAverbacaoCTEValues[] = {
    "Definitiva",
    "Provisoria",
};
// The widest product table. Its arrays are Filiais, Organizacao, ProdutoDivisoesCapacidade and
// ProdutoLotes; ArrayOfFiliais keeps the plural "Filiais" as its item name, and ProdutoLotes uses
// "ArrayOfLote" with "Lote" items. Dimensions appear twice, as in Altura and AlturaCM, as separate
// decimals that this table does not link. Imuno is the only int that may be nil.
inline constexpr MemberDescriptor kProdutoMembers[] = {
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
// Nests a "Filial2". kLinhaSeparacaoMembers repeats these four members and adds Roteiriza.
inline constexpr MemberDescriptor kEnderecoProdutoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NivelPrioridade", "int", xoOptional},
};
// The items of Produto's Filiais array. SituacaoFilial and UsoMaterial may be omitted but cannot
// be sent as nil.
inline constexpr MemberDescriptor kFiliaisMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"NCM", "string", xoOptional | xoNillable},
    {"Situacao", "SituacaoFilial", xoOptional},
    {"UsoMaterial", "UsoMaterial", xoOptional},
};
// Nine values taken exactly as written, including "SemSitaucao" at index 0 and "RecibidoDeMRDR" at
// 1; the strings are the values, so neither may be respelled.
inline constexpr std::string_view kSituacaoFilialValues[] = {
    "SemSitaucao",         "RecibidoDeMRDR",      "RequisitoDeCompra",
    "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar",
    "EmDescontinuacao",    "Descontinuado",       "DesativadoCriadoComErro",
};
// Index 0 is "Revenda" and index 3 is "Imobilizado".
inline constexpr std::string_view kUsoMaterialValues[] = {
    "Revenda",
    "ContinuacaoProcessamento",
    "Consumo",
    "Imobilizado",
};
// Two ledger accounts, credit and debit, both typed "PlanoDeConta2" and both nillable.
inline constexpr MemberDescriptor kFinalidadeProdutoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"PlanoContaCredito", "PlanoDeConta2", xoOptional | xoNillable},
    {"PlanoContaDebito", "PlanoDeConta2", xoOptional | xoNillable},
};
// An int Codigo plus a string CodigoIntegracao; Plano is a nillable string.
inline constexpr MemberDescriptor kPlanoDeContaMembers[] = {
    {"Codigo", "int", xoOptional},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Plano", "string", xoOptional | xoNillable},
};
// Compared with EnderecoProduto, the only added member is Roteiriza, a boolean that cannot be nil.
inline constexpr MemberDescriptor kLinhaSeparacaoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Filial", "Filial2", xoOptional | xoNillable},
    {"NivelPrioridade", "int", xoOptional},
    {"Roteiriza", "boolean", xoOptional},
};
inline constexpr MemberDescriptor kMarcaProdutoMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// All six members are nillable strings, Nivel included, so hierarchy levels arrive as text.
inline constexpr MemberDescriptor kOrganizacaoMembers[] = {
    {"Canal", "string", xoOptional | xoNillable},
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"DescricaoHierarquia", "string", xoOptional | xoNillable},
    {"Hierarquia", "string", xoOptional | xoNillable},
    {"Nivel", "string", xoOptional | xoNillable},
    {"Setor", "string", xoOptional | xoNillable},
};
// Coluna and Piso may be nil, as in the vehicle-model version, and UnidadeDeMedida nests the unit
// table as "UnidadeDeMedida2".
inline constexpr MemberDescriptor kProdutoDivisaoCapacidadeMembers[] = {
    {"Capacidade", "decimal", xoOptional},
    {"Coluna", "int", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"Piso", "int", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"QuantidadePlanejada", "decimal", xoOptional},
    {"UnidadeDeMedida", "UnidadeDeMedida2", xoOptional | xoNillable},
};
// The dates are dateTime without nil, while NumeroLote may be nil; QuantidadeLote is a decimal.
inline constexpr MemberDescriptor kLoteMembers[] = {
    {"DataFabricacao", "dateTime", xoOptional},
    {"DataValidade", "dateTime", xoOptional},
    {"NumeroLote", "string", xoOptional | xoNillable},
    {"QuantidadeLote", "decimal", xoOptional},
};
inline constexpr MemberDescriptor kTipoEmbalagemMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Index 0 is "Entrada" and index 1 is "Saida".
inline constexpr std::string_view kTipoOperacaoNotaFiscalValues[] = {
    "Entrada",
    "Saida",
};
// The Localidade member is typed "Endereco2", not "Localidade2", so a port's location is a full
// address. DiasAntesDoPodParaEnvioDaDocumentacao is an int that may be nil, while
// QuantidadeHorasFaturamentoAutomatico may not.
inline constexpr MemberDescriptor kPortoMembers[] = {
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
// Produto is a plain string here rather than a nested product; the quantities and values are
// decimals without nil.
inline constexpr MemberDescriptor kCargaPedidoProdutoMembers[] = {
    {"NumeroLotePedidoProdutoLote", "string", xoOptional | xoNillable},
    {"PesoTotalEmbalagem", "decimal", xoOptional},
    {"PesoUnitario", "decimal", xoOptional},
    {"Produto", "string", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"QuantidadePlanejada", "decimal", xoOptional},
    {"Valor", "decimal", xoOptional},
    {"ValorUnitario", "decimal", xoOptional},
};
// CodigoIntegracao is an int, as in the port and ship tables, not a string.
inline constexpr MemberDescriptor kPropostaComercialMembers[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// Nests Porto2, and its Terminal member reuses the person type as "Pessoa2".
// QuantidadeDiasEnvioDocumentacao cannot be nil, unlike Porto's day count.
inline constexpr MemberDescriptor kTerminalPortoMembers[] = {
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
// Index 0 is "Conhecimento" and index 1 is "OrdemServico".
inline constexpr std::string_view kTipoDocumentoAverbacaoValues[] = {
    "Conhecimento",
    "OrdemServico",
};
// The three values equal the first three of kModalidadePagamentoFreteValues, which adds
// "NaoDefinido" at index 3; "A_Pagar" keeps its underscore.
inline constexpr std::string_view kTipoPagamentoValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
};
// Four values ending with "Outros" at index 3; InformacaoModal's TipoPropostaFeeder member uses
// this list without nil.
inline constexpr std::string_view kTipoPropostaFeederValues[] = {
    "Mercosul",
    "Alianca",
    "HSBR",
    "Outros",
};
// "SubContratada" here differs from "SubContratacao" in kTipoServicoValues and "Subcontratacao" in
// kTipoServicoMultimodalValues, and each list must be matched on its own text. "NaoInformado" is
// last, at index 8.
inline constexpr std::string_view kTipoServicoCargaValues[] = {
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
// Index 0 is "NaoInformado", followed by the parties from "Remetente" at 1 to "Outros" at 6.
inline constexpr std::string_view kTipoTomadorValues[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros",
};
// Ties one transhipment record to four nested types, Navio2, Porto2, TerminalPorto2 and Viagem2,
// and carries a Sequencia int that cannot be nil.
inline constexpr MemberDescriptor kTransbordoMembers[] = {
    {"CodigoIntegracao", "int", xoOptional},
    {"Navio", "Navio2", xoOptional | xoNillable},
    {"Porto", "Porto2", xoOptional | xoNillable},
    {"Sequencia", "int", xoOptional},
    {"Terminal", "TerminalPorto2", xoOptional | xoNillable},
    {"Viagem", "Viagem2", xoOptional | xoNillable},
};
// The identifying codes CodigoEmbarcacao, CodigoIMO and CodigoIRIN are nillable strings, while
// CodigoIntegracao is an int; TipoEmbarcacao is a value list that cannot be nil.
inline constexpr MemberDescriptor kNavioMembers[] = {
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
// Not sorted, so find values by text rather than by assumed position. "LançamentoDeLinhas" holds a
// non-ASCII letter: 18 letters but 19 bytes in UTF-8. Adding values only at the end, after "Psv",
// keeps every existing index in place.
inline constexpr std::string_view kTipoEmbarcacaoValues[] = {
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
// Refers to ship, port and terminal through Navio2, Porto2 and TerminalPorto2, and holds a
// Schedules array of "Schedule" items. The dates are nillable strings, and the ETA and ETS
// confirmations are booleans that cannot be nil.
inline constexpr MemberDescriptor kViagemMembers[] = {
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
inline constexpr std::string_view kDirecaoViagemMultimodalValues[] = {
    "Todos", "Norte", "Sul", "Leste", "Oeste",
};
// Keeps Viagem's date, ETA and ETS, port and terminal members and leaves out the identifying ones:
// Codigo, CodigoIntegracao, Descricao, Direcao, Navio and NumeroViagem.
inline constexpr MemberDescriptor kScheduleMembers[] = {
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
// ICMS and ISS nest as "ICMS2" and "ISS2", and ComponentesAdicionais holds ComponenteAdicional
// items. The five totals are decimals with no nil, so an absent total is omitted rather than sent
// as nil.
inline constexpr MemberDescriptor kFreteValorMembers[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", xoOptional | xoNillable, "ComponenteAdicional"},
    {"FreteFilialEmissora", "decimal", xoOptional},
    {"FreteProprio", "decimal", xoOptional},
    {"ICMS", "ICMS2", xoOptional | xoNillable},
    {"ISS", "ISS2", xoOptional | xoNillable},
    {"ValorAReceberSemImpostoIncluso", "decimal", xoOptional},
    {"ValorPrestacaoServico", "decimal", xoOptional},
    {"ValorTotalAReceber", "decimal", xoOptional},
};
// ValorComponente sits beside two booleans, DescontarValorTotalAReceber and
// IncluirBaseCalculoICMS, none of which may be nil; Componente nests "Componente2".
inline constexpr MemberDescriptor kComponenteAdicionalMembers[] = {
    {"Componente", "Componente2", xoOptional | xoNillable},
    {"DescontarValorTotalAReceber", "boolean", xoOptional},
    {"IncluirBaseCalculoICMS", "boolean", xoOptional},
    {"ValorComponente", "decimal", xoOptional},
};
// TipoComponenteFrete is a value list that cannot be nil.
inline constexpr MemberDescriptor kComponenteMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Descricao", "string", xoOptional | xoNillable},
    {"TipoComponenteFrete", "TipoComponenteFrete", xoOptional},
};
inline constexpr std::string_view kTipoComponenteFreteValues[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",     "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE",
};
// Rates, percentages and amounts are decimals and the flags are booleans, none of them nillable;
// only CST and ObservacaoCTe may be nil.
inline constexpr MemberDescriptor kICMSMembers[] = {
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
// All six members are decimals or a boolean without nil; the two entries per line are layout only.
inline constexpr MemberDescriptor kISSMembers[] = {
    {"Aliquota", "decimal", xoOptional},           {"IncluirISSBaseCalculo", "boolean", xoOptional},
    {"PercentualRetencao", "decimal", xoOptional}, {"ValorBaseCalculoISS", "decimal", xoOptional},
    {"ValorISS", "decimal", xoOptional},           {"ValorRetencaoISS", "decimal", xoOptional},
};
inline constexpr std::string_view kStatusAverbacaoCTeValues[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos",
};
// Index 0 is "Autorizacao" and index 1 is "Cancelamento".
inline constexpr std::string_view kTipoAverbacaoCTeValues[] = {
    "Autorizacao",
    "Cancelamento",
};
// The same short name as the Financeiro table but different members: a code string and a decimal
// Valor.
inline constexpr MemberDescriptor kCentroResultadoOfEmbarcadorConfiguracaoContabilMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
    {"Valor", "decimal", xoOptional},
};
// A single member, so a record carries only its integration code.
inline constexpr MemberDescriptor kContaContabilMembers[] = {
    {"CodigoIntegracao", "string", xoOptional | xoNillable},
};
// All eleven members are nillable strings, Numero included, and XML carries a whole document as
// text.
inline constexpr MemberDescriptor kDocumentosCTeMembers[] = {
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
// Numero is an int but Serie is a string; Notas holds CTeAnteriorNota items, and DataHoraEmissao
// is text rather than a dateTime.
inline constexpr MemberDescriptor kCTeAnteriorMembers[] = {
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
// Names its EDI reference "ReferenciaEDI", where DocumentosCTe and NotaFiscal use
// "NumeroReferenciaEDI"; the element names are not interchangeable.
inline constexpr MemberDescriptor kCTeAnteriorNotaMembers[] = {
    {"ChaveNFe", "string", xoOptional | xoNillable},
    {"CodigoProduto", "string", xoOptional | xoNillable},
    {"NCMPredominante", "string", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"PINSuframa", "string", xoOptional | xoNillable},
    {"ReferenciaEDI", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
};
// Descricao and Identificador, both nillable; the EmbarcadorCTe namesake further down uses Campo
// and Texto instead.
inline constexpr MemberDescriptor kObservacaoOfCTeMembers[] = {
    {"Descricao", "string", xoOptional | xoNillable},
    {"Identificador", "string", xoOptional | xoNillable},
};
// The first three values, "Autorizada", "Cancelada" and "Denegada", are exactly
// kSituacaoNFeSefazValues at the same indices. This list goes on to index 17,
// "AnuladoGerencialmente".
inline constexpr std::string_view kSituacaoCTeSefazValues[] = {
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
inline constexpr std::string_view kStatusMDFeValues[] = {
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
inline constexpr std::string_view kTipoCTEValues[] = {
    "Todos", "Normal", "Complemento", "Anulacao", "Substituto",
};
// Eight values starting with "Normal". "RedIntermediario" is abbreviated here, while the
// multimodal and cargo lists spell it "RedespachoIntermediario".
inline constexpr std::string_view kTipoServicoValues[] = {
    "Normal",
    "SubContratacao",
    "Redespacho",
    "RedIntermediario",
    "ServVinculadoMultimodal",
    "TransporteDePessoas",
    "TransporteDeValores",
    "ExcessoDeBagagem",
};
// Unlike the boolean and int envelopes, Objeto here also carries xoNillable.
inline constexpr MemberDescriptor kRetornoOfstringMembers[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "string", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Five nillable strings; the insurer is identified by CNPJ and name here, not by a nested Pessoa2.
inline constexpr MemberDescriptor kAverbacaoMembers[] = {
    {"CNPJResponsavel", "string", xoOptional | xoNillable},
    {"CNPJSeguradora", "string", xoOptional | xoNillable},
    {"NomeSeguradora", "string", xoOptional | xoNillable},
    {"NumeroApolice", "string", xoOptional | xoNillable},
    {"NumeroAverbacao", "string", xoOptional | xoNillable},
};
// DataAnulacao is a dateTime without nil, so only the annulled key may be nil.
inline constexpr MemberDescriptor kCTeAnulacaoMembers[] = {
    {"ChaveCTeAnulado", "string", xoOptional | xoNillable},
    {"DataAnulacao", "dateTime", xoOptional},
};
// A single nillable key, the complemented CT-e's.
inline constexpr MemberDescriptor kCTeComplementarMembers[] = {
    {"ChaveCTeComplementado", "string", xoOptional | xoNillable},
};
// ContribuinteICMS takes the OpcaoSimNao list and Tipo takes TipoDocumentoAnulacao, both without
// nil; the other members are keys, numbers, dates and a decimal Valor.
inline constexpr MemberDescriptor kCTeSubstituicaoMembers[] = {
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
inline constexpr std::string_view kOpcaoSimNaoValues[] = {
    "Nao",
    "Sim",
    "Todos",
};
// Index 0 is "NFe", 1 is "CTe" and 2 is "CTouNF".
inline constexpr std::string_view kTipoDocumentoAnulacaoValues[] = {
    "NFe",
    "CTe",
    "CTouNF",
};
// Matches kModalMultimodalContainerMembers except for the extra NumeroContainer string; Container
// itself is an int that cannot be nil.
inline constexpr MemberDescriptor kModalAquaviarioContainerMembers[] = {
    {"Container", "int", xoOptional},
    {"Documentos", "ArrayOfModalAquaviarioContainerDocumento", xoOptional | xoNillable,
     "ModalAquaviarioContainerDocumento"},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
    {"NumeroContainer", "string", xoOptional | xoNillable},
};
// The same, member for member, as kModalMultimodalContainerDocumentoMembers, but kept as its own
// array; TipoDocumento takes kTipoDocumentoCTeValues without nil.
inline constexpr MemberDescriptor kModalAquaviarioContainerDocumentoMembers[] = {
    {"Chave", "string", xoOptional | xoNillable},    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},    {"TipoDocumento", "TipoDocumentoCTe", xoOptional},
    {"UnidadeMedidaRateada", "decimal", xoOptional},
};
// Index 0 is "NFe", 1 is "NF" and 2 is "Outros"; "NFe" is also index 0 in
// kTipoDocumentoAnulacaoValues.
inline constexpr std::string_view kTipoDocumentoCTeValues[] = {
    "NFe",
    "NF",
    "Outros",
};
// Only a key and an Emitente typed "Pessoa2".
inline constexpr MemberDescriptor kDocumentoAnteriorMembers[] = {
    {"ChaveAcesso", "string", xoOptional | xoNillable},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
};
// The paper form adds a date, number and series to the Emitente; its document-type member is a
// nillable string rather than a value list.
inline constexpr MemberDescriptor kDocumentoAnteriorPapelMembers[] = {
    {"DataEmissao", "dateTime", xoOptional},
    {"Emitente", "Pessoa2", xoOptional | xoNillable},
    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},
    {"TipoDocumentoTransportaAnteriorPapel", "string", xoOptional | xoNillable},
};
// A parcel number, a dateTime and a decimal amount, none of them nillable.
inline constexpr MemberDescriptor kDuplicataMembers[] = {
    {"DataDuplicata", "dateTime", xoOptional},
    {"Parcela", "int", xoOptional},
    {"ValorDuplicata", "decimal", xoOptional},
};
// Container and its seal are strings here, not a nested container type; the two amounts are
// decimals without nil.
inline constexpr MemberDescriptor kInformacaoCargaMembers[] = {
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
// Each port or terminal appears twice: as an int such as PortoOrigem and as a nillable code string
// such as CodigoDocumentacaoPortoOrigem. Ordinal sorting puts the passage ports in the order
// Cinco, Dois, Quatro, Tres, Um, which is alphabetical by word, not first to fifth.
inline constexpr MemberDescriptor kInformacaoModalMembers[] = {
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
// NumeroMinuta and NumeroOperacionalConhecimentoAereo use the "long" type and may be nil, as may
// ValorTarifa; Manuseios holds ModalAereoManuseio items.
inline constexpr MemberDescriptor kModalAereoMembers[] = {
    {"ClasseTarifa", "string", xoOptional | xoNillable},
    {"CodigoTarifa", "string", xoOptional | xoNillable},
    {"DataPrevistaEntrega", "dateTime", xoOptional},
    {"Dimensao", "string", xoOptional | xoNillable},
    {"Manuseios", "ArrayOfModalAereoManuseio", xoOptional | xoNillable, "ModalAereoManuseio"},
    {"NumeroMinuta", "long", xoOptional | xoNillable},
    {"NumeroOperacionalConhecimentoAereo", "long", xoOptional | xoNillable},
    {"ValorTarifa", "decimal", xoOptional | xoNillable},
};
// Wraps a single value-list member, so each array item is one handling code.
inline constexpr MemberDescriptor kModalAereoManuseioMembers[] = {
    {"InformacaoManuseio", "InformacaoManuseio", xoOptional},
};
// The zero-padded "Im01" to "Im15" take indices 0 to 14, and "Im99" is index 15, so each index is
// one less than the code's number until the jump. Keep the padding, since "Im1" is not a value.
inline constexpr std::string_view kInformacaoManuseioValues[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99",
};
// Navio is an int here, not a Navio2, and Direcao is a nillable string rather than the
// DirecaoViagemMultimodal list; Balsas holds ModalAquaviarioBalsa items.
inline constexpr MemberDescriptor kModalAquaviarioMembers[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", xoOptional | xoNillable, "ModalAquaviarioBalsa"},
    {"Direcao", "string", xoOptional | xoNillable},
    {"Navio", "int", xoOptional},
    {"NumeroViagem", "string", xoOptional | xoNillable},
    {"ValorAdicionalAfrmm", "decimal", xoOptional | xoNillable},
    {"ValorPrestacaoAfrmm", "decimal", xoOptional | xoNillable},
};
// A single nillable string per barge item.
inline constexpr MemberDescriptor kModalAquaviarioBalsaMembers[] = {
    {"Balsa", "string", xoOptional | xoNillable},
};
// All three members may be nil, including the two dateTime ones, unlike the dateTime members of
// Certificado or Lote.
inline constexpr MemberDescriptor kModalDutoviarioMembers[] = {
    {"DataFimPrestacaoServico", "dateTime", xoOptional | xoNillable},
    {"DataInicioPrestacaoServico", "dateTime", xoOptional | xoNillable},
    {"ValorTarifa", "decimal", xoOptional | xoNillable},
};
// FerroviaEmitente and ResponsavelFaturamento both take the FerroviaResponsavel list and may be
// nil, while TipoTrafego may not; Ferrovias holds ModalFerroviarioFerrovia items.
inline constexpr MemberDescriptor kModalFerroviarioMembers[] = {
    {"ChaveCTeFerroviaOrigem", "string", xoOptional | xoNillable},
    {"FerroviaEmitente", "FerroviaResponsavel", xoOptional | xoNillable},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", xoOptional | xoNillable, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "string", xoOptional | xoNillable},
    {"ResponsavelFaturamento", "FerroviaResponsavel", xoOptional | xoNillable},
    {"TipoTrafego", "TipoTrafego", xoOptional},
    {"ValorFrete", "decimal", xoOptional},
};
// Index 0 is "FerroviaOrigem" and index 1 is "FerroviaDestino".
inline constexpr std::string_view kFerroviaResponsavelValues[] = {
    "FerroviaOrigem",
    "FerroviaDestino",
};
// A single numeric member per railway item.
inline constexpr MemberDescriptor kModalFerroviarioFerroviaMembers[] = {
    {"Ferrovia", "double", xoOptional},
};
// Index 0 is "Proprio". "Rodoviario" sits at 3 here but at 1 in kTipoModalValues; the two lists
// are separate.
inline constexpr std::string_view kTipoTrafegoValues[] = {
    "Proprio",
    "Mutuo",
    "Rodoferroviario",
    "Rodoviario",
};
// IndicadorNegociavel takes OpcaoSimNao and may be nil, unlike ContribuinteICMS in
// CTeSubstituicao, which uses the same list without nil.
inline constexpr MemberDescriptor kModalMultimodalMembers[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", xoOptional | xoNillable, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", xoOptional | xoNillable},
    {"NumeroCOTM", "string", xoOptional | xoNillable},
};
// The aquaviario container without NumeroContainer; Documentos holds
// ModalMultimodalContainerDocumento items.
inline constexpr MemberDescriptor kModalMultimodalContainerMembers[] = {
    {"Container", "int", xoOptional},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", xoOptional | xoNillable,
     "ModalMultimodalContainerDocumento"},
    {"Lacre1", "string", xoOptional | xoNillable},
    {"Lacre2", "string", xoOptional | xoNillable},
    {"Lacre3", "string", xoOptional | xoNillable},
};
// Identical to the aquaviario document table but registered separately, under its own item name.
inline constexpr MemberDescriptor kModalMultimodalContainerDocumentoMembers[] = {
    {"Chave", "string", xoOptional | xoNillable},    {"Numero", "string", xoOptional | xoNillable},
    {"Serie", "string", xoOptional | xoNillable},    {"TipoDocumento", "TipoDocumentoCTe", xoOptional},
    {"UnidadeMedidaRateada", "decimal", xoOptional},
};
// Five members only, including an Excluir boolean that the larger Embarcador Motorista lacks;
// every member except CPF and Nome cannot be nil.
inline constexpr MemberDescriptor kMotoristaOfObjetosDeValorMembers[] = {
    {"Ativo", "boolean", xoOptional},
    {"CPF", "string", xoOptional | xoNillable},
    {"Codigo", "int", xoOptional},
    {"Excluir", "boolean", xoOptional},
    {"Nome", "string", xoOptional | xoNillable},
};
// Numero is an int here but a string in NotaFiscal and OutroDocumento. Transportador nests
// Empresa2, and DataEmissao is a dateTime without nil.
inline constexpr MemberDescriptor kNFeMembers[] = {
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
// ModeloNotaFiscal is a two-value list that cannot be nil. The tax bases and amounts are decimals
// without nil, while Numero and Serie are nillable strings.
inline constexpr MemberDescriptor kNotaFiscalMembers[] = {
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
// Index 0 is "NFModelo01Avulsa" and index 1 is "Produtor".
inline constexpr std::string_view kModeloNotaFiscalValues[] = {
    "NFModelo01Avulsa",
    "Produtor",
};
// Campo and Texto, both nillable, unlike the Descricao and Identificador pair of the CTe namesake.
inline constexpr MemberDescriptor kObservacaoOfEmbarcadorCTeMembers[] = {
    {"Campo", "string", xoOptional | xoNillable},
    {"Texto", "string", xoOptional | xoNillable},
};
// Tipo takes kTipoOutroDocumentoValues without nil; the other members mirror NotaFiscal's
// identification fields.
inline constexpr MemberDescriptor kOutroDocumentoMembers[] = {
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
// "Dutoviario" appears here as a document kind and also in kTipoModalValues; the lists are
// separate.
inline constexpr std::string_view kTipoOutroDocumentoValues[] = {
    "Declaracao",
    "Dutoviario",
    "Outros",
};
// Quantidade and Volumes are nillable strings, while QuantidadeTotal is a nillable decimal.
// UnidadeDeMedida takes the air-cargo unit list, not the "UnidadeDeMedida2" table that other
// tables use for a member of that name.
inline constexpr MemberDescriptor kProdutoPerigosoMembers[] = {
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
// Five values from "Quilograma" at 0 to "Unidades" at 4; "TI" is matched as written.
inline constexpr std::string_view kUnidadeDeMedidaCTeAereoValues[] = {
    "Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades",
};
// Two unit members with different types: Unidade is "UnidadeMedida2" without nil, and
// UnidadeMedida is "UnidadeMedida3" with nil. The short name UnidadeMedida exists here both as a
// value list and as a member table, so the numbered type strings are what keep them apart.
inline constexpr MemberDescriptor kQuantidadeCargaMembers[] = {
    {"Medida", "string", xoOptional | xoNillable},
    {"Quantidade", "decimal", xoOptional},
    {"Unidade", "UnidadeMedida2", xoOptional},
    {"UnidadeMedida", "UnidadeMedida3", xoOptional | xoNillable},
};
// Shares its short name with kUnidadeMedidaValues; this one is a two-member record with an int
// Codigo.
inline constexpr MemberDescriptor kUnidadeMedidaMembers[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
};
// ResponsavelSeguro takes the TipoSeguro list without nil, so member and list names differ.
inline constexpr MemberDescriptor kSeguroMembers[] = {
    {"Apolice", "string", xoOptional | xoNillable},        {"Averbacao", "string", xoOptional | xoNillable},
    {"CNPJSeguradora", "string", xoOptional | xoNillable}, {"ResponsavelSeguro", "TipoSeguro", xoOptional},
    {"Seguradora", "string", xoOptional | xoNillable},     {"Valor", "decimal", xoOptional},
};
// "Emitente_CTE" and "Tomador_Servico" keep their underscores; index 5 is "Tomador_Servico".
inline constexpr std::string_view kTipoSeguroValues[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico",
};
// Index 0 is "Nenhum", 1 is "Producao" and 2 is "Homologacao".
inline constexpr std::string_view kTipoAmbienteValues[] = {
    "Nenhum",
    "Producao",
    "Homologacao",
};
// Index 0 is "Retrato" and index 1 is "Paisagem".
inline constexpr std::string_view kTipoImpressaoValues[] = {
    "Retrato",
    "Paisagem",
};
// ImagemCanhotoBase64 carries the image as a nillable string beside its file name. The three
// value-list members and the int Protocolo cannot be nil.
inline constexpr MemberDescriptor kCanhotoMembers[] = {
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
inline constexpr std::string_view kSituacaoCanhotoValues[] = {
    "Todas",      "Pendente",          "Justificado",    "RecebidoFisicamente",
    "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente",
    "Cancelado",
};
// "AgAprovocao" is matched exactly as written; "Cancelada" is at index 5.
inline constexpr std::string_view kSituacaoDigitalizacaoCanhotoValues[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada",
};
inline constexpr std::string_view kTipoCanhotoValues[] = {
    "Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe",
};
inline constexpr std::string_view kClassificacaoNFeValues[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM",
};
// The dates are nillable strings. CodigoEmpresa and NumeroRecebimento are the only ints, and the
// two booleans, CalcularPisCofins and ReversaoRecebimento, cannot be nil.
inline constexpr MemberDescriptor kNotaFiscalContabilizacaoMembers[] = {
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
// The first three values match kTipoPagamentoValues at the same indices, and "NaoDefinido" is
// added at 3.
inline constexpr std::string_view kModalidadePagamentoFreteValues[] = {
    "Pago",
    "A_Pagar",
    "Outros",
    "NaoDefinido",
};
// The same three values as the head of kSituacaoCTeSefazValues, at the same positions.
inline constexpr std::string_view kSituacaoNFeSefazValues[] = {
    "Autorizada",
    "Cancelada",
    "Denegada",
};
// Quantidade is an int while the weights are decimals; the marking fields are nillable strings.
inline constexpr MemberDescriptor kVolumeMembers[] = {
    {"Especie", "string", xoOptional | xoNillable},
    {"MarcaVolume", "string", xoOptional | xoNillable},
    {"Numeracao", "string", xoOptional | xoNillable},
    {"NumeroLacre", "string", xoOptional | xoNillable},
    {"PesoBruto", "decimal", xoOptional},
    {"PesoLiquido", "decimal", xoOptional},
    {"Quantidade", "int", xoOptional},
};
// An envelope whose Objeto is the paged protocol type under a numbered name; that page's members
// are kPaginacaoOfProtocolosVQbIXuKlMembers below. The suffixes are kept verbatim from the type
// names.
inline constexpr MemberDescriptor kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsUMembers[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// A page: Itens holds Protocolos items, and NumeroTotalDeRegistro is an int that cannot be nil.
inline constexpr MemberDescriptor kPaginacaoOfProtocolosVQbIXuKlMembers[] = {
    {"Itens", "ArrayOfProtocolos", xoOptional | xoNillable, "Protocolos"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// The same envelope carrying a page of ints, under the numbered name "PaginacaoOfint2".
inline constexpr MemberDescriptor kRetornoOfPaginacaoOfint51p1vPsUMembers[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "PaginacaoOfint2", xoOptional | xoNillable},
    {"Status", "boolean", xoOptional},
};
// Itens is "ArrayOfint" with "int" items, so each entry is a bare integer element.
inline constexpr MemberDescriptor kPaginacaoOfintMembers[] = {
    {"Itens", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"NumeroTotalDeRegistro", "int", xoOptional},
};
// Objeto here is the value list RetornoSolicitacaoCancelamento with only xoOptional, so unlike the
// string envelope it cannot be nil.
inline constexpr MemberDescriptor kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlXMembers[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "RetornoSolicitacaoCancelamento", xoOptional},
    {"Status", "boolean", xoOptional},
};
// Index 0 is "Cancelada"; "AguardandoAprovacao" is last, at 3.
inline constexpr std::string_view kRetornoSolicitacaoCancelamentoValues[] = {
    "Cancelada",
    "EmCancelamento",
    "CancelamentoRejeitado",
    "AguardandoAprovacao",
};
// The same as kUnidadeDeMedidaMembers except that the UnidadeMedida member's type string is the
// plain "UnidadeMedida"; use the table whose string matches the registering contract's name for
// the unit value list.
inline constexpr MemberDescriptor kUnidadeDeMedida2Members[] = {
    {"Codigo", "int", xoOptional},
    {"Descricao", "string", xoOptional | xoNillable},
    {"UnidadeMedida", "UnidadeMedida", xoOptional},
};
// TipoCompra takes the TipoCompraValePedagio list and may be nil; QuantidadeEixos is an int
// without nil.
inline constexpr MemberDescriptor kValePedagioMembers[] = {
    {"CNPJFornecedor", "string", xoOptional | xoNillable},
    {"CNPJResponsavel", "string", xoOptional | xoNillable},
    {"CodigoAgendamentoPorto", "string", xoOptional | xoNillable},
    {"NumeroComprovante", "string", xoOptional | xoNillable},
    {"QuantidadeEixos", "int", xoOptional},
    {"TipoCompra", "TipoCompraValePedagio", xoOptional | xoNillable},
    {"ValorValePedagio", "decimal", xoOptional},
};
// Index 0 is "Nenhum"; this is a separate list from the four-value ModoCompraValePedagioTarget
// list used by Veiculo.
inline constexpr std::string_view kTipoCompraValePedagioValues[] = {
    "Nenhum",
    "Cartao",
    "Tag",
    "Cupom",
};
inline constexpr std::string_view kTipoDocumentoRetornoValues[] = {
    "Nenhum",
    "PDF",
    "XML",
    "Todos",
};

} // namespace vorta::contracts::transport

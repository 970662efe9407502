// Client contract of the transport-management platform's IMDFe service: electronic cargo manifests.
// Registered at load with the SOAP runtime; nothing here calls the service. Message types follow the
// platform's element rules: every member is optional and written once assigned, members of text, array and
// complex types are nillable. Each complex type is registered as its XML type under a suffixed name and then
// as its element form; where one XML name recurs in several namespaces, only the first element form takes the
// plain name and the others are suffixed as well, with the XML name as extName.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"
#include "services/contracts/TransportTypes.h"

#include <string_view>

namespace vorta::contracts {

namespace {

using namespace vorta::soap;
using namespace vorta::contracts::transport;

// ---- message types ----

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
constexpr MemberDescriptor kRetornoOfMDFeUBGeyIFJ2Members[] = {
    {"CodigoMensagem", "int", xoOptional},
    {"DataRetorno", "string", xoOptional | xoNillable},
    {"Mensagem", "string", xoOptional | xoNillable},
    {"Objeto", "MDFe2", xoOptional | xoNillable},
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
constexpr std::string_view kTipoModalMDFeValues[] = {
    "Todos",
    "Rodoviario",
    "Aquaviario",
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
    ClassType("Empresa2", kNsEmbarcadorPessoas, kEmpresaOfEmbarcadorPessoasMembers, "Empresa"),
    ElementForm("Empresa", kNsEmbarcadorPessoas, "Empresa2", kEmpresaOfEmbarcadorPessoasMembers),
    ClassType("Certificado2", kNsEmbarcadorPessoas, kCertificadoMembers, "Certificado"),
    ElementForm("Certificado", kNsEmbarcadorPessoas, "Certificado2", kCertificadoMembers),
    ClassType("DadosBancarios2", kNsEmbarcadorPessoas, kDadosBancariosMembers, "DadosBancarios"),
    ElementForm("DadosBancarios", kNsEmbarcadorPessoas, "DadosBancarios2", kDadosBancariosMembers),
    ClassType("Banco2", kNsEmbarcadorPessoas, kBancoMembers, "Banco"),
    ElementForm("Banco", kNsEmbarcadorPessoas, "Banco2", kBancoMembers),
    ClassType("Pessoa2", kNsEmbarcadorPessoas, kPessoaMembers, "Pessoa"),
    ElementForm("Pessoa", kNsEmbarcadorPessoas, "Pessoa2", kPessoaMembers),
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
    Enumeration("TipoContaBanco", kNsEmbarcadorEnumeradores, kTipoContaBancoValues),
    ClassType("RetornoOfMDFeUBGeyIFJ2", kNsSgtWebService, kRetornoOfMDFeUBGeyIFJ2Members,
              "RetornoOfMDFeUBGeyIFJ"),
    ElementForm("RetornoOfMDFeUBGeyIFJ", kNsSgtWebService, "RetornoOfMDFeUBGeyIFJ2",
                kRetornoOfMDFeUBGeyIFJ2Members),
    ClassType("RetornoOfboolean2", kNsSgtWebService, kRetornoOfbooleanMembers, "RetornoOfboolean"),
    ElementForm("RetornoOfboolean", kNsSgtWebService, "RetornoOfboolean2", kRetornoOfbooleanMembers),
    ArrayType("StreamBody", kNsStream, "unsignedByte"),
    ClassType("RetornoOfstring2", kNsSgtWebService, kRetornoOfstringMembers, "RetornoOfstring"),
    ElementForm("RetornoOfstring", kNsSgtWebService, "RetornoOfstring2", kRetornoOfstringMembers),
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
    ClassType("ValePedagio2", kNsMDFe, kValePedagioMembers, "ValePedagio"),
    ElementForm("ValePedagio", kNsMDFe, "ValePedagio2", kValePedagioMembers),
    Enumeration("TipoCompraValePedagio", kNsDominioEnumeradores, kTipoCompraValePedagioValues),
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
    ClassType("RetornoOfProtocoloMDFeManualUBGeyIFJ2", kNsSgtWebService,
              kRetornoOfProtocoloMDFeManualUBGeyIFJ2Members, "RetornoOfProtocoloMDFeManualUBGeyIFJ"),
    ElementForm("RetornoOfProtocoloMDFeManualUBGeyIFJ", kNsSgtWebService,
                "RetornoOfProtocoloMDFeManualUBGeyIFJ2", kRetornoOfProtocoloMDFeManualUBGeyIFJ2Members),
    ClassType("ProtocoloMDFeManual2", kNsWebServiceMDFe, kProtocoloMDFeManual2Members, "ProtocoloMDFeManual"),
    ElementForm("ProtocoloMDFeManual", kNsWebServiceMDFe, "ProtocoloMDFeManual2",
                kProtocoloMDFeManual2Members),
    ClassType("MDFeAquaviario2", kNsWebServiceMDFe, kMDFeAquaviario2Members, "MDFeAquaviario"),
    ElementForm("MDFeAquaviario", kNsWebServiceMDFe, "MDFeAquaviario2", kMDFeAquaviario2Members),
    ClassType("Porto2", kNsEmbarcadorCarga, kPortoMembers, "Porto"),
    ElementForm("Porto", kNsEmbarcadorCarga, "Porto2", kPortoMembers),
    ArrayType("ArrayOfTerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2"),
    ClassType("TerminalPorto2", kNsEmbarcadorCarga, kTerminalPortoMembers, "TerminalPorto"),
    ElementForm("TerminalPorto", kNsEmbarcadorCarga, "TerminalPorto2", kTerminalPortoMembers),
    Enumeration("TipoModalMDFe", kNsEmbarcadorEnumeradores, kTipoModalMDFeValues),
    ClassType("Empresa3", kNsObjetosDeValor, kEmpresaOfObjetosDeValorMembers, "Empresa"),
    TypeDescriptor{.name = "Empresa4",
                   .extName = "Empresa",
                   .ns = kNsObjetosDeValor,
                   .base = "Empresa3",
                   .members = kEmpresaOfObjetosDeValorMembers},
    Enumeration("TipoInclusaoPedagioBaseCalculoICMS", kNsEmbarcadorEnumeradores,
                kTipoInclusaoPedagioBaseCalculoICMSValues),
    ClassType("Viagem2", kNsEmbarcadorCarga, kViagemMembers, "Viagem"),
    ElementForm("Viagem", kNsEmbarcadorCarga, "Viagem2", kViagemMembers),
    Enumeration("DirecaoViagemMultimodal", kNsEmbarcadorEnumeradores, kDirecaoViagemMultimodalValues),
    ClassType("Navio2", kNsEmbarcadorCarga, kNavioMembers, "Navio"),
    ElementForm("Navio", kNsEmbarcadorCarga, "Navio2", kNavioMembers),
    Enumeration("TipoEmbarcacao", kNsEmbarcadorEnumeradores, kTipoEmbarcacaoValues),
    ArrayType("ArrayOfSchedule", kNsEmbarcadorCarga, "Schedule2"),
    ClassType("Schedule2", kNsEmbarcadorCarga, kScheduleMembers, "Schedule"),
    ElementForm("Schedule", kNsEmbarcadorCarga, "Schedule2", kScheduleMembers),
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

#include "platform/soap/NamespaceSettings.h"
#include "platform/soap/Registries.h"
#include "services/contracts/ServiceContracts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::contracts {
namespace {

using namespace vorta::soap;

constexpr std::string_view kServicos = "urn:test:servicos/";
constexpr std::string_view kContratos = "urn:test:contratos/";
constexpr std::string_view kArrays = "urn:test:arrays";
constexpr std::string_view kStream = "urn:test:stream";

std::string Contratos(std::string_view path) {
    return std::string(kContratos) + std::string(path);
}

// Each test starts from empty registries and known namespace values, and registers only what it needs.
class TransportContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseRegistries();
        SetNamespaceValue(NamespaceSetting::NamespacePadraoServicos, std::string(kServicos));
        SetNamespaceValue(NamespaceSetting::NamespaceBaseContratos, std::string(kContratos));
        SetNamespaceValue(NamespaceSetting::NamespaceArraysSerializador, std::string(kArrays));
        SetNamespaceValue(NamespaceSetting::NamespaceMensagemStream, std::string(kStream));
    }
    void TearDown() override {
        ReleaseRegistries();
        ResetNamespaceValues();
    }

    // The type (or its element form: both carry the same members) of that XML name in that namespace path.
    static const TypeDescriptor& XmlType(std::string_view path, std::string_view xmlName) {
        const TypeEntry* entry = RemTypeRegistry().FindByXmlName(Contratos(path), xmlName);
        if (entry == nullptr) {
            throw std::runtime_error("no type " + std::string(xmlName) + " in " + std::string(path));
        }
        return *entry->info;
    }

    static const MethodEntry& Method(std::string_view interfaceName, std::string_view operation) {
        const InterfaceEntry* intf = InvRegistry().FindInterface(interfaceName);
        const MethodEntry* method = intf == nullptr ? nullptr : intf->FindMethod(operation);
        if (method == nullptr) {
            throw std::runtime_error("no operation " + std::string(operation));
        }
        return *method;
    }
};

// ---- what each contract registers ----

struct ContractCase {
    const char* unit;
    void (*initialize)();
    const char* interfaceName;
    std::size_t operations;
    std::size_t paramRecords;
    std::size_t suffixedClasses; // base types, and element forms of a name that recurs in several namespaces
    std::size_t plainClasses;    // element forms under the plain XML name
    std::size_t arrays;
    std::size_t enumerations;
    std::size_t itemNames;
};
void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.unit;
}

class TransportContractCounts : public TransportContractTest,
                                public ::testing::WithParamInterface<ContractCase> {};

TEST_P(TransportContractCounts, RegistersItsOperationsAndTypesOnce) {
    const ContractCase& c = GetParam();
    c.initialize();
    c.initialize(); // a repeated unit initialisation does nothing

    const auto& inv = InvRegistry();
    ASSERT_EQ(inv.InterfaceCount(), 1u);
    const InterfaceEntry* intf = inv.FindInterface(c.interfaceName);
    ASSERT_NE(intf, nullptr);
    EXPECT_EQ(intf->methods.size(), c.operations);
    EXPECT_EQ(inv.MethodInfoCount(), c.operations);
    EXPECT_EQ(inv.ParamInfoCount(), c.paramRecords);
    EXPECT_EQ(intf->ns, kServicos);
    EXPECT_EQ(intf->encoding, "utf-8");
    EXPECT_EQ(intf->defaultSoapAction, std::string(kServicos) + c.interfaceName + "/%operationName%");
    EXPECT_EQ(intf->options, ioDocument | ioHasDefaultSOAPAction);

    const auto& types = RemTypeRegistry();
    std::size_t suffixed = 0, plain = 0, arrays = 0, enumerations = 0, elementForms = 0;
    for (const TypeEntry& e : types.Types()) {
        if (e.isClass) {
            (e.extName.empty() ? plain : suffixed) += 1;
            elementForms += e.info->IsElementForm() ? 1 : 0;
        } else if (e.info->kind == TypeKind::Array) {
            ++arrays;
        } else if (e.info->kind == TypeKind::Enumeration) {
            ++enumerations;
        }
    }
    EXPECT_EQ(suffixed, c.suffixedClasses);
    EXPECT_EQ(plain, c.plainClasses);
    EXPECT_EQ(elementForms * 2, types.ClassCount()); // every complex type has its element form
    EXPECT_EQ(arrays, c.arrays);
    EXPECT_EQ(enumerations, c.enumerations);
    EXPECT_EQ(types.InfoCount(), c.arrays + c.enumerations);
    EXPECT_EQ(types.ExternalPropNameCount(), c.itemNames);
}

INSTANTIATE_TEST_SUITE_P(
    Transport, TransportContractCounts,
    ::testing::Values(ContractCase{"WSCargas", InitializeWSCargas, "ICargas", 101, 187, 253, 215, 89, 91,
                                   117},
                      ContractCase{"WSNFe", InitializeWSNFe, "INFe", 34, 82, 89, 85, 30, 50, 32},
                      ContractCase{"WSCTe", InitializeWSCTe, "ICTe", 42, 110, 124, 114, 49, 62, 53},
                      ContractCase{"WSMDFe", InitializeWSMDFe, "IMDFe", 11, 28, 48, 46, 17, 32, 21}),
    [](const auto& info) { return std::string(info.param.unit); });

// Within one contract, every type a member, an array, a parameter or a result names is a built-in or one of
// the contract's own types, and an element form follows the type it derives from.
TEST_P(TransportContractCounts, RefersOnlyToItsOwnTypes) {
    GetParam().initialize();
    const std::set<std::string_view> builtIn = {"string",  "int",      "long",    "double",      "decimal",
                                                "boolean", "dateTime", "anyType", "unsignedByte"};
    std::set<std::string_view> seen;
    const auto known = [&](std::string_view type) { return builtIn.contains(type) || seen.contains(type); };
    for (const TypeEntry& e : RemTypeRegistry().Types()) {
        if (e.info->IsElementForm()) {
            EXPECT_TRUE(seen.contains(e.info->base)) << e.name;
        }
        seen.insert(e.name);
    }
    for (const TypeEntry& e : RemTypeRegistry().Types()) {
        for (const MemberDescriptor& m : e.info->members) {
            EXPECT_TRUE(known(m.type)) << e.name << "." << m.name << ": " << m.type;
        }
        if (e.info->kind == TypeKind::Array) {
            EXPECT_TRUE(known(e.info->itemType)) << e.name;
        }
    }
    const InterfaceEntry* intf = InvRegistry().FindInterface(GetParam().interfaceName);
    ASSERT_NE(intf, nullptr);
    for (const auto& op : intf->info->operations) {
        EXPECT_TRUE(known(op.resultType)) << op.name;
        for (const auto& p : op.parameters) {
            EXPECT_TRUE(known(p.type)) << op.name << "." << p.name;
        }
    }
}

TEST_F(TransportContractTest, FourContractsShareTheirTypesByXmlNameAndNamespace) {
    InitializeWSCargas();
    InitializeWSNFe();
    InitializeWSCTe();
    InitializeWSMDFe();
    EXPECT_EQ(InvRegistry().InterfaceCount(), 4u);
    std::set<std::pair<std::string_view, std::string_view>> classes, arrays, enumerations;
    for (const TypeEntry& e : RemTypeRegistry().Types()) {
        const auto key = std::pair(e.uri, e.XmlName());
        if (e.isClass) {
            classes.insert(key);
        } else {
            (e.info->kind == TypeKind::Array ? arrays : enumerations).insert(key);
        }
    }
    EXPECT_EQ(classes.size(), 295u);
    EXPECT_EQ(arrays.size(), 109u);
    EXPECT_EQ(enumerations.size(), 105u);
    EXPECT_TRUE(arrays.contains(std::pair(kStream, std::string_view("StreamBody"))));

    // the same operation in two interfaces, each with its own SOAP action
    for (const char* name : {"ICargas", "INFe"}) {
        const MethodEntry& m = Method(name, "SolicitarCancelamentoDoPedido");
        EXPECT_EQ(m.params.size(), 2u) << name;
        EXPECT_EQ(m.returnName, "[ReturnName=\"SolicitarCancelamentoDoPedidoResult\"]");
    }
    EXPECT_NE(InvRegistry().FindInterface("ICargas")->defaultSoapAction,
              InvRegistry().FindInterface("INFe")->defaultSoapAction);
}

// ---- operation and parameter records ----

struct ParamCase {
    const char* label;
    const char* interfaceName;
    const char* operation;
    const char* parameter;
    bool registered;
    std::string option;
    XmlOptions flags;
};
void PrintTo(const ParamCase& c, std::ostream* os) {
    *os << c.interfaceName << "." << c.operation << "." << c.parameter;
}

class TransportParamRecords : public TransportContractTest,
                              public ::testing::WithParamInterface<ParamCase> {};

TEST_P(TransportParamRecords, CarryNamespaceItemNameAndFlags) {
    InitializeWSCargas();
    InitializeWSNFe();
    InitializeWSCTe();
    InitializeWSMDFe();
    const ParamCase& c = GetParam();
    const MethodEntry& method = Method(c.interfaceName, c.operation);
    const ParamEntry* param = method.FindParam(c.parameter);
    ASSERT_EQ(param != nullptr, c.registered);
    if (param != nullptr) {
        EXPECT_EQ(param->ns, c.option);
        EXPECT_EQ(param->flags, c.flags);
        EXPECT_EQ(param->methodName, c.operation);
        EXPECT_TRUE(param->externalName.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transport, TransportParamRecords,
    ::testing::Values(
        ParamCase{"ArrayOfComplexType", "ICargas", "VincularCargas", "protocolos", true,
                  "[Namespace=\"" + Contratos("Dominio.ObjetosDeValor.WebService.Carga") +
                      "\", ArrayItemName=\"Protocolos\"]",
                  xoNillable},
        ParamCase{"ArrayOfint", "ICargas", "AgruparCargas", "ProtocoloCargas", true,
                  "[Namespace=\"urn:test:arrays\", ArrayItemName=\"int\"]", xoNillable},
        ParamCase{"ProtocolosOfDocumentos", "ICargas", "BuscarDocumentacao", "protocolo", true,
                  "[Namespace=\"" + Contratos("Dominio.ObjetosDeValor.Embarcador.Documentos") + "\"]",
                  xoNillable},
        ParamCase{"Enumeration", "ICargas", "AverbarCarga", "forma", true,
                  "[Namespace=\"" + Contratos("Dominio.Enumeradores") + "\"]", 0},
        ParamCase{"StringIsNillable", "ICargas", "AverbarCarga", "numeroOrgemServico", true, "", xoNillable},
        ParamCase{"IntNeedsNoRecord", "ICargas", "AverbarCarga", "codigoBooking", false, "", 0},
        ParamCase{"NillableBoolean", "ICargas", "BuscarCargasPorTransportadorV2",
                  "naoRetornarCargasComplementares", true, "", xoNillable},
        ParamCase{"NillableDecimal", "ICargas", "AtualizarFaixaTemperatura", "faixaInicial", true, "",
                  xoNillable},
        ParamCase{"PlainDecimal", "ICargas", "CriarFaixaTemperatura", "faixaInicial", false, "", 0},
        ParamCase{"Result", "ICargas", "GerarEncaixeRetira", "GerarEncaixeRetiraResult", true,
                  "[Namespace=\"" + Contratos("SGT.WebService") + "\"]", xoNillable},
        ParamCase{"NillableDateTime", "INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, "",
                  xoNillable},
        ParamCase{"IntBesideIt", "INFe", "EnviarImagemCanhoto", "numeroNota", false, "", 0},
        ParamCase{"StreamBody", "INFe", "EnviarStreamImagemCanhoto", "imagem", true,
                  "[Namespace=\"urn:test:stream\"]", 0},
        ParamCase{"ArrayOfNotaFiscalOfNFe", "INFe", "InformarNotasFiscaisPorNumeroControle", "notasFiscais",
                  true,
                  "[Namespace=\"" + Contratos("Dominio.ObjetosDeValor.Embarcador.NFe") +
                      "\", ArrayItemName=\"NotaFiscal\"]",
                  xoNillable},
        ParamCase{"ArrayOfstring", "INFe", "EnvioNFeColeta", "listaChaves", true,
                  "[Namespace=\"urn:test:arrays\", ArrayItemName=\"string\"]", xoNillable},
        ParamCase{"MisspeltName", "ICTe", "AnularCTe", "observacaoCTeSustituicao", true, "", xoNillable},
        ParamCase{"EnumerationOfMDFe", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", true,
                  "[Namespace=\"" + Contratos("Dominio.Enumeradores") + "\"]", 0},
        ParamCase{"PlainDateTime", "IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, "", 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TransportContractTest, OperationRecordsNameTheirResultAndKeepParameterOrder) {
    InitializeWSCargas();
    const MethodEntry& encaixe = Method("ICargas", "GerarEncaixeRetira");
    EXPECT_TRUE(encaixe.hasMethodInfo);
    EXPECT_EQ(encaixe.returnName, "[ReturnName=\"GerarEncaixeRetiraResult\"]");
    EXPECT_EQ(encaixe.flags, xoOptional | xoNillable);

    // no parameter: the result is the only record
    const MethodEntry& none = Method("ICargas", "BuscarCargasPorTransportador");
    ASSERT_EQ(none.params.size(), 1u);
    EXPECT_EQ(none.params[0].internalName, "BuscarCargasPorTransportadorResult");
    EXPECT_TRUE(none.operation->parameters.empty());

    // declared parameters in order; records for those that need one, the result last
    const MethodEntry& averbar = Method("ICargas", "AverbarCarga");
    std::vector<std::string_view> declared, recorded;
    for (const auto& p : averbar.operation->parameters) {
        declared.push_back(p.name);
    }
    for (const auto& p : averbar.params) {
        recorded.push_back(p.internalName);
    }
    EXPECT_EQ(declared, (std::vector<std::string_view>{
                            "protocoloIntegracaoCarga", "codigoBooking", "numeroBooking",
                            "codigoOrdemServico", "numeroOrgemServico", "forma", "novoValorMercadoria"}));
    EXPECT_EQ(recorded, (std::vector<std::string_view>{"numeroBooking", "numeroOrgemServico", "forma",
                                                       "AverbarCargaResult"}));
    EXPECT_NE(InvRegistry().FindInterface("ICargas")->FindMethod("AtualizarPLPeObejtoPostalCorreios"),
              nullptr);
    EXPECT_NE(InvRegistry().FindInterface("ICargas")->FindMethod("InformarSinitroAvariaCarga"), nullptr);
}

// ---- message types ----

struct MemberCase {
    const char* label;
    const char* path;
    const char* type;
    const char* member;
    XmlOptions flags;
    const char* itemName; // registered external name of an array member, or empty
};
void PrintTo(const MemberCase& c, std::ostream* os) {
    *os << c.type << "." << c.member;
}

class TransportMembers : public TransportContractTest, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(TransportMembers, CarryTheirFlagsAndItemNames) {
    InitializeWSCargas();
    const MemberCase& c = GetParam();
    const TypeDescriptor& type = XmlType(c.path, c.type);
    const MemberDescriptor* member = type.FindMember(c.member);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->flags, c.flags);
    const std::string expected = *c.itemName ? "[ArrayItemName=\"" + std::string(c.itemName) + "\"]" : "";
    EXPECT_EQ(RemTypeRegistry().ExternalPropName(type, c.member), expected);
}

constexpr const char* kCarga = "Dominio.ObjetosDeValor.WebService.Carga";

INSTANTIATE_TEST_SUITE_P(
    Transport, TransportMembers,
    ::testing::Values(
        MemberCase{"RequiredString", kCarga, "Booking", "ProtocolReferenceIntegration", xoNillable, ""},
        MemberCase{"RequiredInt", kCarga, "Booking", "ModeOfTransport", 0, ""},
        MemberCase{"RequiredComplex", kCarga, "Booking", "Status", xoNillable, ""},
        MemberCase{"RequiredDateTime", kCarga, "BookingContainerDetails", "EmptyGate", 0, ""},
        MemberCase{"RequiredOfMisspeltType", kCarga, "BookingStatus", "StatusMaritme", xoNillable, ""},
        MemberCase{"NillableEnumeration", kCarga, "CargaRotaFrete", "TipoUltimoPontoRoteirizacao",
                   xoOptional | xoNillable, ""},
        MemberCase{"Int", kCarga, "CargaRotaFrete", "ProtocoloCarga", xoOptional, ""},
        MemberCase{"String", kCarga, "CargaRotaFrete", "Polilinha", xoOptional | xoNillable, ""},
        MemberCase{"Enumeration", kCarga, "CargaIntegracao", "SituacaoCarga", xoOptional, ""},
        MemberCase{"NillableBoolean", kCarga, "CargaIntegracao", "ExecaoCab", xoOptional | xoNillable, ""},
        MemberCase{"ArrayOfstring", kCarga, "CargaIntegracao", "Lacres", xoOptional | xoNillable, "string"},
        MemberCase{"ArrayOfEnumeration", kCarga, "CargaIntegracao", "DiasRestricaoEntrega",
                   xoOptional | xoNillable, "DiaSemana"},
        MemberCase{"ArrayOfComplexType", kCarga, "CargaIntegracao", "NotasFiscais", xoOptional | xoNillable,
                   "NotaFiscal"},
        MemberCase{"Long", kCarga, "CargaIntegracao", "ProtocoloCotacao", xoOptional, ""},
        MemberCase{"NillableDateTime", "Dominio.ObjetosDeValor.WebService.CargaCancelamento",
                   "EnvioCancelamentoAverbacaoCTe", "DataRetorno", xoOptional | xoNillable, ""},
        MemberCase{"AnyType", "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteRota", "rotaSemFrete",
                   xoOptional | xoNillable, ""},
        MemberCase{"NillableLong", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo", "NumeroMinuta",
                   xoOptional | xoNillable, ""},
        MemberCase{"WrapperPayloadArray", "SGT.WebService", "PaginacaoOfint", "Itens",
                   xoOptional | xoNillable, "int"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TransportContractTest, TypeAndElementFormShareXmlNameNamespaceAndMembers) {
    InitializeWSCargas();
    const std::string uri = Contratos(kCarga);
    const auto entries = RemTypeRegistry().FindAllByXmlName(uri, "CargaIntegracao");
    ASSERT_EQ(entries.size(), 2u);
    const TypeEntry& base = *entries[0];
    const TypeEntry& element = *entries[1];
    EXPECT_FALSE(base.info->IsElementForm());
    EXPECT_EQ(base.extName, "CargaIntegracao");
    EXPECT_NE(base.name, "CargaIntegracao");
    EXPECT_EQ(element.name, "CargaIntegracao");
    EXPECT_TRUE(element.extName.empty());
    EXPECT_EQ(element.info->base, base.name);
    EXPECT_EQ(element.uri, base.uri);
    EXPECT_EQ(element.info->members.data(), base.info->members.data());
    EXPECT_EQ(base.info->members.size(), 269u);
    EXPECT_EQ(base.info->members.front().name, "AcondicionamentoCarga");
    EXPECT_EQ(base.info->members.back().name, "ZonaTransporte");

    // one name in four namespaces: four distinct types, each with its own element form and members
    const std::pair<const char*, const char*> pedidos[] = {
        {kCarga, "NumeroPedido"},
        {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", "Stage"},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", "NFSe"},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "IdLote"},
    };
    std::set<std::string_view> names;
    for (const auto& [path, member] : pedidos) {
        const auto found = RemTypeRegistry().FindAllByXmlName(Contratos(path), "Pedido");
        ASSERT_EQ(found.size(), 2u) << path;
        EXPECT_NE(found[0]->info->FindMember(member), nullptr) << path;
        EXPECT_EQ(found[1]->info->base, found[0]->name);
        names.insert(found[0]->name);
        names.insert(found[1]->name);
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(names.count("Pedido"), 1u); // only one of them can take the plain name
    EXPECT_EQ(RemTypeRegistry()
                  .FindAllByXmlName(Contratos("Dominio.ObjetosDeValor.Embarcador.Documentos"), "Protocolos")
                  .front()
                  ->info->members.size(),
              1u);
}

TEST_F(TransportContractTest, EnumerationsKeepTheirValuesAndYieldTheirNameToAClass) {
    InitializeWSCargas();
    const auto values = [](std::string_view path, std::string_view name) {
        const TypeDescriptor& type = XmlType(path, name);
        EXPECT_EQ(type.kind, TypeKind::Enumeration) << name;
        return std::vector<std::string_view>(type.values.begin(), type.values.end());
    };
    EXPECT_EQ(values("Dominio.Enumeradores", "FormaAverbacaoCTE"),
              (std::vector<std::string_view>{"Definitiva", "Provisoria"}));
    EXPECT_EQ(values("Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoContaBanco"),
              (std::vector<std::string_view>{"Nenhum", "Corrente", "Poupança", "Salario"}));

    // "UnidadeMedida" is an enumeration in one namespace and a complex type in another
    const auto enumeration =
        RemTypeRegistry().FindAllByXmlName(Contratos("Dominio.Enumeradores"), "UnidadeMedida");
    const auto complex = RemTypeRegistry().FindAllByXmlName(
        Contratos("Dominio.ObjetosDeValor.Embarcador.CTe"), "UnidadeMedida");
    ASSERT_EQ(enumeration.size(), 1u);
    ASSERT_EQ(complex.size(), 2u);
    EXPECT_EQ(enumeration[0]->extName, "UnidadeMedida");
    EXPECT_EQ(complex[1]->name, "UnidadeMedida");
    EXPECT_EQ(values("Dominio.Enumeradores", "UnidadeMedida").back(), "M3_ST");
}

TEST_F(TransportContractTest, WrappersListTheirMembersInOrder) {
    InitializeWSCTe();
    struct Expected {
        std::string_view name;
        std::string_view type;
        XmlOptions flags;
    };
    const auto check = [](const TypeDescriptor& type, const std::vector<Expected>& expected) {
        ASSERT_EQ(type.members.size(), expected.size()) << type.name;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(type.members[i].name, expected[i].name) << type.name;
            EXPECT_EQ(type.members[i].type, expected[i].type) << type.name;
            EXPECT_EQ(type.members[i].flags, expected[i].flags) << type.name << "." << expected[i].name;
        }
    };
    constexpr XmlOptions opt = xoOptional, nil = xoOptional | xoNillable;
    check(XmlType("SGT.WebService", "RetornoOfboolean"), {{"CodigoMensagem", "int", opt},
                                                          {"DataRetorno", "string", nil},
                                                          {"Mensagem", "string", nil},
                                                          {"Objeto", "boolean", opt},
                                                          {"Status", "boolean", opt}});
    check(XmlType("SGT.WebService", "PaginacaoOfint"),
          {{"Itens", "ArrayOfint", nil}, {"NumeroTotalDeRegistro", "int", opt}});

    // two wrappers whose payloads are two different CTe types
    const auto payloadUri = [](std::string_view wrapper) {
        const MemberDescriptor* objeto = XmlType("SGT.WebService", wrapper).FindMember("Objeto");
        const auto found = RemTypeRegistry().FindByName(objeto->type);
        EXPECT_EQ(found.size(), 1u) << wrapper;
        EXPECT_EQ(found.front()->XmlName(), "CTe");
        return std::string(found.front()->uri);
    };
    EXPECT_EQ(payloadUri("RetornoOfCTepIzbOyUQ"), Contratos("Dominio.ObjetosDeValor.WebService.CTe"));
    EXPECT_EQ(payloadUri("RetornoOfCTe_S2VakUsz"), Contratos("Dominio.ObjetosDeValor.Embarcador.CTe"));
    EXPECT_EQ(Method("ICTe", "BuscarCTePorProtocolo").operation->resultType,
              RemTypeRegistry()
                  .FindAllByXmlName(Contratos("SGT.WebService"), "RetornoOfCTepIzbOyUQ")
                  .front()
                  ->name);
}

} // namespace
} // namespace vorta::contracts

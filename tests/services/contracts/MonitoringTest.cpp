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
#include <vector>

namespace vorta::contracts {
namespace {

using namespace vorta::soap;

const char* const kInterfaceNames[] = {"SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                                       "SiviraFullWebServiceHttpPost"};

class MonitoringContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseRegistries();
        InitializeSiviraFullWebService();
    }
    void TearDown() override { ReleaseRegistries(); }

    static std::string Ns() { return NamespaceValue(NamespaceSetting::NamespaceMonitoramento); }

    static const TypeDescriptor& Type(std::string_view programName) {
        const auto found = RemTypeRegistry().FindByName(programName);
        EXPECT_EQ(found.size(), 1u) << programName;
        if (found.empty()) {
            throw std::runtime_error("type not registered: " + std::string(programName));
        }
        return *found.front()->info;
    }
};

TEST_F(MonitoringContractTest, RegisteredCounts) {
    auto& types = RemTypeRegistry();
    EXPECT_EQ(types.ClassCount(), 35u);
    const auto count = [&](TypeKind kind) {
        return std::ranges::count_if(types.Types(), [&](const TypeEntry& e) { return e.info->kind == kind; });
    };
    EXPECT_EQ(count(TypeKind::Array), 16);
    EXPECT_EQ(count(TypeKind::Enumeration), 0);
    EXPECT_EQ(types.InfoCount(), 16u);
    EXPECT_EQ(types.ExternalPropNameCount(), 6u);
    const auto elementForms = std::ranges::count_if(
        types.Types(), [](const TypeEntry& e) { return e.isClass && e.info->IsElementForm(); });
    EXPECT_EQ(elementForms, 4);

    auto& interfaces = InvRegistry();
    EXPECT_EQ(interfaces.InterfaceCount(), 3u);
    EXPECT_EQ(interfaces.MethodInfoCount(), 0u);
    EXPECT_EQ(interfaces.ParamInfoCount(), 0u);
    const std::size_t operations[] = {27, 11, 11};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* entry = interfaces.FindInterface(kInterfaceNames[i]);
        ASSERT_NE(entry, nullptr) << kInterfaceNames[i];
        EXPECT_EQ(entry->info->operations.size(), operations[i]) << kInterfaceNames[i];
    }
}

TEST_F(MonitoringContractTest, RepeatedInitialisationRegistersNothingMore) {
    InitializeSiviraFullWebService();
    EXPECT_EQ(RemTypeRegistry().ClassCount(), 35u);
    EXPECT_EQ(RemTypeRegistry().InfoCount(), 16u);
    EXPECT_EQ(RemTypeRegistry().ExternalPropNameCount(), 6u);
    EXPECT_EQ(InvRegistry().InterfaceCount(), 3u);
}

TEST_F(MonitoringContractTest, BindingsInOrderWithTheirActionAndStyle) {
    const auto registered = InvRegistry().FindInterfacesByNamespace(Ns());
    ASSERT_EQ(registered.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kInterfaceNames[i]);
        const auto* entry = registered[i];
        EXPECT_EQ(entry->info->name, kInterfaceNames[i]);
        EXPECT_EQ(entry->ns, Ns());
        EXPECT_EQ(entry->encoding, "utf-8");
        EXPECT_TRUE(entry->options & ioHasDefaultSOAPAction);
    }
    EXPECT_EQ(registered[0]->defaultSoapAction, Ns() + "/%operationName%");
    EXPECT_TRUE(registered[0]->options & ioDocument);
    for (const auto* http : {registered[1], registered[2]}) {
        EXPECT_TRUE(http->defaultSoapAction.empty()) << http->info->name;
        EXPECT_FALSE(http->options & ioDocument) << http->info->name;
    }
}

// Every type that a member, an array, a parameter or a result names is a built-in or registered here, and the
// SOAP binding returns the base types while the HTTP bindings return their element forms.
TEST_F(MonitoringContractTest, EveryReferencedTypeIsRegistered) {
    const std::set<std::string_view> builtIns = {"string",  "int",      "short",   "unsignedByte",
                                                 "decimal", "dateTime", "boolean", "xml"};
    const auto known = [&](std::string_view type) {
        return builtIns.contains(type) || !RemTypeRegistry().FindByName(type).empty();
    };
    for (const auto& entry : RemTypeRegistry().Types()) {
        EXPECT_EQ(entry.uri, Ns()) << entry.name;
        if (entry.info->kind == TypeKind::Array) {
            EXPECT_TRUE(known(entry.info->itemType)) << entry.name << " items " << entry.info->itemType;
        }
        for (const auto& member : entry.info->members) {
            EXPECT_TRUE(known(member.type)) << entry.name << "." << member.name << ": " << member.type;
        }
    }
    for (const char* name : kInterfaceNames) {
        const bool soapBinding = std::string_view(name) == kInterfaceNames[0];
        for (const auto& op : InvRegistry().FindInterface(name)->info->operations) {
            SCOPED_TRACE(std::string(name) + "." + std::string(op.name));
            ASSERT_GE(op.parameters.size(), 2u);
            EXPECT_EQ(op.parameters[0].name, "Login");
            EXPECT_EQ(op.parameters[1].name, "Senha");
            for (const auto& param : op.parameters) {
                EXPECT_TRUE(known(param.type)) << param.name << ": " << param.type;
                if (!soapBinding) {
                    EXPECT_EQ(param.type, "string") << param.name;
                }
            }
            if (op.resultType.empty()) {
                EXPECT_EQ(op.name, "GravarLog");
                continue;
            }
            ASSERT_TRUE(known(op.resultType)) << op.resultType;
            const auto& result = Type(op.resultType);
            if (!soapBinding) {
                EXPECT_TRUE(result.IsElementForm()) << op.resultType;
            } else {
                EXPECT_FALSE(result.IsElementForm()) << op.resultType;
            }
        }
    }
}

struct MemberCase {
    const char* type;
    const char* member;
    XmlOptions flags;
};

void PrintTo(const MemberCase& c, std::ostream* os) {
    *os << c.type << "." << c.member;
}

class MemberFlagsTest : public MonitoringContractTest, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(MemberFlagsTest, FollowsTheElementRules) {
    const auto& c = GetParam();
    const auto* member = Type(c.type).FindMember(c.member);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->flags, c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Monitoring, MemberFlagsTest,
    ::testing::Values(MemberCase{"Viagem", "ViagemPrioritaria", 0},      // int
                      MemberCase{"Viagem", "IdCliente", xoNillable},     // int (nillable)
                      MemberCase{"Viagem", "InicioPreFrio", xoNillable}, // dateTime (nillable)
                      MemberCase{"Viagem", "PossuiOrdemEspecial", 0},    // boolean
                      MemberCase{"Viagem", "Identificador", xoOptional}, // string
                      MemberCase{"Viagem", "Entregas", xoOptional},      // array
                      MemberCase{"Item", "Sequencia", 0},                // unsignedByte
                      MemberCase{"Entrega", "Sequencia", 0},             // short
                      MemberCase{"NotaFiscal", "Serie", xoNillable},     // int (nillable)
                      MemberCase{"CoordenadaRoteiro", "Latitude", 0},    // decimal
                      MemberCase{"programacao", "vlPeso", xoNillable},   // decimal (nillable)
                      MemberCase{"sgrEditarProgramacaoResult", "ReturnDataset", xoOptional}, // complex
                      MemberCase{"ReturnDataset", "schema", xoReference},
                      MemberCase{"ReturnDataset2", "schema", xoReference}),
    [](const auto& info) { return std::string(info.param.type) + "_" + info.param.member; });

TEST_F(MonitoringContractTest, TwoReturnDatasetTypesShareOneXmlNameAndTheReferenceMember) {
    const auto both = RemTypeRegistry().FindAllByXmlName(Ns(), "ReturnDataset");
    ASSERT_EQ(both.size(), 2u);
    std::set<std::string_view> names;
    for (const auto* entry : both) {
        names.insert(entry->name);
        ASSERT_EQ(entry->info->members.size(), 1u);
        EXPECT_EQ(entry->info->members[0].name, "schema");
        EXPECT_EQ(entry->info->members[0].type, "xml");
    }
    EXPECT_EQ(names, (std::set<std::string_view>{"ReturnDataset", "ReturnDataset2"}));
    EXPECT_EQ(Type("sgrAdicionarProgramacaoResult").FindMember("ReturnDataset")->type, "ReturnDataset");
    EXPECT_EQ(Type("sgrEditarProgramacaoResult").FindMember("ReturnDataset")->type, "ReturnDataset2");
}

TEST_F(MonitoringContractTest, ElementFormsShareXmlNameNamespaceAndMembers) {
    for (const char* xmlName :
         {"sgrRetornaReservasClienteResult", "Retorno", "sgrCancelaProgramacaoResult", "StatusVeiculo",
          "ArrayOfAnomalia", "ArrayOfNotaEntregue", "ArrayOfRetornoDevolucao"}) {
        SCOPED_TRACE(xmlName);
        const auto forms = RemTypeRegistry().FindAllByXmlName(Ns(), xmlName);
        ASSERT_EQ(forms.size(), 2u);
        const auto* base = forms[0];
        const auto* element = forms[1];
        EXPECT_EQ(base->name, std::string(xmlName) + "2");
        EXPECT_EQ(base->extName, xmlName);
        EXPECT_EQ(element->name, xmlName);
        EXPECT_TRUE(element->extName.empty());
        EXPECT_EQ(element->info->base, base->name);
        EXPECT_EQ(element->info->members.data(), base->info->members.data());
        EXPECT_EQ(element->info->members.size(), base->info->members.size());
        EXPECT_EQ(element->info->itemType, base->info->itemType);
    }
}

struct ItemNameCase {
    const char* type;
    const char* member;
    const char* option; // empty: no item name registered
};

void PrintTo(const ItemNameCase& c, std::ostream* os) {
    *os << c.type << "." << c.member;
}

class ArrayItemNameTest : public MonitoringContractTest,
                          public ::testing::WithParamInterface<ItemNameCase> {};

TEST_P(ArrayItemNameTest, IsRegisteredWhereTheContractNamesIt) {
    const auto& c = GetParam();
    EXPECT_EQ(RemTypeRegistry().ExternalPropName(Type(c.type), c.member), c.option);
}

INSTANTIATE_TEST_SUITE_P(
    Monitoring, ArrayItemNameTest,
    ::testing::Values(
        ItemNameCase{"sgrRetornaReservasCliente", "Table", "[ArrayItemName=\"Table1\"]"},
        ItemNameCase{"programacao", "destinatarios", "[ArrayItemName=\"DestinatarioProgramacao\"]"},
        ItemNameCase{"Anomalia", "ItensDevolvidos", "[ArrayItemName=\"ItemAnomalia\"]"},
        ItemNameCase{"RoteiroViagem", "Coordenadas", "[ArrayItemName=\"CoordenadaRoteiro\"]"},
        ItemNameCase{"ViagemPlanejada", "Entregas", "[ArrayItemName=\"EntregaPlanejada\"]"},
        ItemNameCase{"RetornoDevolucao", "ItensDevolvidos", "[ArrayItemName=\"ItemDevolucao\"]"},
        ItemNameCase{"Viagem", "Entregas", ""}, ItemNameCase{"Entrega", "NotasFiscais", ""},
        ItemNameCase{"NotaFiscal", "Itens", ""}),
    [](const auto& info) { return std::string(info.param.type) + "_" + info.param.member; });

} // namespace
} // namespace vorta::contracts

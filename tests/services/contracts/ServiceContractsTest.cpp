#include "platform/soap/NamespaceSettings.h"
#include "platform/soap/Registries.h"
#include "services/contracts/ServiceContracts.h"

#include <gtest/gtest.h>

namespace vorta::contracts {
namespace {

using namespace vorta::soap;

class ServiceContractsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseRegistries();
        ResetNamespaceValues();
    }
    void TearDown() override { ReleaseRegistries(); }
};

struct Registered {
    const char* name;
    NamespaceSetting setting; // None: the literal namespace below
    const char* ns;
    const char* encoding;
    const char* actionSuffix; // after the namespace setting's value, or the whole action
    bool document;
    std::size_t operations;
};

// The registered services, one row per interface.
constexpr Registered kServices[] = {
    {"ISDMCep", NamespaceSetting::None, "urn:U_SDM-ISDMCep", "utf-8", "urn:U_SDM-ISDMCep#%operationName%",
     false, 9},
    {"SiviraFullWebServiceSoap", NamespaceSetting::NamespaceMonitoramento, "", "utf-8", "/%operationName%",
     true, 27},
    {"SiviraFullWebServiceHttpGet", NamespaceSetting::NamespaceMonitoramento, "", "utf-8", nullptr, false,
     11},
    {"SiviraFullWebServiceHttpPost", NamespaceSetting::NamespaceMonitoramento, "", "utf-8", nullptr, false,
     11},
    {"LeitorCarnesWS", NamespaceSetting::NamespaceLeitorCarnes, "", "UTF-8", nullptr, true, 1},
    {"WSTransacional", NamespaceSetting::NamespaceTransacional, "", "", nullptr, true, 1},
    {"ICargas", NamespaceSetting::NamespacePadraoServicos, "", "utf-8", "ICargas/%operationName%", true, 101},
    {"INFe", NamespaceSetting::NamespacePadraoServicos, "", "utf-8", "INFe/%operationName%", true, 34},
    {"ICTe", NamespaceSetting::NamespacePadraoServicos, "", "utf-8", "ICTe/%operationName%", true, 42},
    {"IMDFe", NamespaceSetting::NamespacePadraoServicos, "", "utf-8", "IMDFe/%operationName%", true, 11},
    {"InvoiceCareServicesSoap", NamespaceSetting::NamespacePadraoServicos, "", "utf-8", "%operationName%",
     true, 2},
    {"VisiLog_Rotas_PRO_WSSoap", NamespaceSetting::NamespacePadraoServicos, "", "utf-8", "%operationName%",
     true, 3},
    {"ATMWebSvrPortType", NamespaceSetting::None, "urn:ATMWebSvr", "ISO-8859-1",
     "urn:ATMWebSvr#%operationName%", false, 7},
    {"ISDM", NamespaceSetting::None, "urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", false, 9},
};

TEST_F(ServiceContractsTest, LoadRegistersTheFourteenInterfacesEachWithItsOwnSettings) {
    SetNamespaceValue(NamespaceSetting::NamespaceMonitoramento, "http://monitoramento.test/ws");
    InitializeServiceContracts();
    const InvokableRegistry& registry = InvRegistry();
    ASSERT_EQ(registry.InterfaceCount(), std::size(kServices));
    for (const auto& service : kServices) {
        SCOPED_TRACE(service.name);
        const InterfaceEntry* entry = registry.FindInterface(service.name);
        ASSERT_NE(entry, nullptr);
        const std::string ns = service.setting == NamespaceSetting::None ? std::string(service.ns)
                                                                         : NamespaceValue(service.setting);
        EXPECT_EQ(entry->ns, ns);
        EXPECT_EQ(entry->encoding, service.encoding);
        const std::string action = service.actionSuffix == nullptr ? ""
                                   : service.setting == NamespaceSetting::None
                                       ? std::string(service.actionSuffix)
                                       : ns + service.actionSuffix;
        EXPECT_EQ(entry->defaultSoapAction, action);
        EXPECT_TRUE(entry->options & ioHasDefaultSOAPAction);
        EXPECT_EQ((entry->options & ioDocument) != 0, service.document);
        EXPECT_EQ(entry->methods.size(), service.operations);
    }
    EXPECT_EQ(
        registry.FindInterfacesByNamespace(NamespaceValue(NamespaceSetting::NamespacePadraoServicos)).size(),
        6u);
    EXPECT_EQ(registry.FindInterfacesByNamespace("http://monitoramento.test/ws").size(), 3u);
}

TEST_F(ServiceContractsTest, EveryContractsTypesCoexistAndLoadIsIdempotent) {
    InitializeServiceContracts();
    const RemotableTypeRegistry& types = RemTypeRegistry();
    const std::size_t classes = types.ClassCount();
    const std::size_t infos = types.InfoCount();
    const std::size_t itemNames = types.ExternalPropNameCount();
    const std::size_t methodInfos = InvRegistry().MethodInfoCount();
    const std::size_t paramInfos = InvRegistry().ParamInfoCount();

    // Sums over the contracts' own counts: each transport contract keeps its copy of the shared types.
    EXPECT_EQ(classes, 1u + 35 + 2 + 468 + 174 + 238 + 94 + 1);
    EXPECT_EQ(itemNames, 6u + 1 + 117 + 32 + 53 + 21);
    EXPECT_EQ(methodInfos, 1u + 101 + 34 + 42 + 11);
    EXPECT_EQ(paramInfos, 2u + 187 + 82 + 110 + 28);

    InitializeServiceContracts();
    EXPECT_EQ(InvRegistry().InterfaceCount(), std::size(kServices));
    EXPECT_EQ(types.ClassCount(), classes);
    EXPECT_EQ(types.InfoCount(), infos);
    EXPECT_EQ(types.ExternalPropNameCount(), itemNames);
    EXPECT_EQ(InvRegistry().ParamInfoCount(), paramInfos);
}

TEST_F(ServiceContractsTest, UnloadReleasesEverythingAndALaterLoadStartsAfresh) {
    InitializeServiceContracts();
    ASSERT_TRUE(RegistriesExist());
    const std::size_t types = RemTypeRegistry().Types().size();
    ReleaseRegistries();
    EXPECT_FALSE(RegistriesExist());

    InitializeServiceContracts();
    EXPECT_EQ(InvRegistry().InterfaceCount(), std::size(kServices));
    EXPECT_EQ(RemTypeRegistry().Types().size(), types);
}

} // namespace
} // namespace vorta::contracts

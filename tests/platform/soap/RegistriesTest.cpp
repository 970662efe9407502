#include "platform/soap/Registries.h"

#include "platform/soap/NamespaceSettings.h"
#include "platform/soap/OptionString.h"

#include <gtest/gtest.h>

namespace vorta::soap {
namespace {

// A small contract with one of everything the registration handles.
constexpr NamespaceRef kCargaNs = Ns(NamespaceSetting::NamespaceBaseContratos, "Dominio.WebService.Carga");
constexpr NamespaceRef kArraysNs = Ns(NamespaceSetting::NamespaceArraysSerializador);

constexpr MemberDescriptor kCargaMembers[] = {
    {"Numero", "string", xoOptional | xoNillable},
    {"Protocolos", "ArrayOfint", xoOptional | xoNillable, "int"},
    {"Situacao", "SituacaoCarga", xoOptional},
};
constexpr std::string_view kSituacaoValues[] = {"Aberta", "Fechada"};
constexpr TypeDescriptor kTypes[] = {
    ClassType("Carga2", kCargaNs, kCargaMembers, "Carga"),
    ElementForm("Carga", kCargaNs, "Carga2", kCargaMembers),
    ArrayType("ArrayOfint", kArraysNs, "int"),
    ArrayType("ArrayOfCarga2", kCargaNs, "Carga2", "ArrayOfCarga"),
    ArrayElementForm("ArrayOfCarga", kCargaNs, "ArrayOfCarga2", "Carga2"),
    Enumeration("SituacaoCarga", kCargaNs, kSituacaoValues),
    StringAlias("Texto", kCargaNs),
};

constexpr ParameterDescriptor kBuscarParams[] = {{"protocolos", "ArrayOfint"}, {"inicio", "int"}};
constexpr ParamInfoDescriptor kBuscarInfos[] = {
    {"protocolos", kArraysNs, "int", xoNillable},
    {"BuscarResult", Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService"), {}, xoNillable},
};
constexpr OperationDescriptor kCargasOps[] = {
    {"Buscar", kBuscarParams, "ArrayOfCarga", "BuscarResult", xoOptional | xoNillable, kBuscarInfos},
    {"Limpar", {}, ""},
};
constexpr ParameterDescriptor kEcoParams[] = {{"texto", "string"}};
constexpr OperationDescriptor kEcoOps[] = {{"Eco", kEcoParams, "string"}};

constexpr InterfaceDescriptor kInterfaces[] = {
    {"ICargasTeste", Ns(NamespaceSetting::NamespacePadraoServicos), "utf-8",
     Ns(NamespaceSetting::NamespacePadraoServicos, "ICargasTeste/%operationName%"), InvokeStyle::Document,
     kCargasOps},
    {"IEco", Ns("urn:Eco"), "", Ns(""), InvokeStyle::Rpc, kEcoOps},
};

constexpr ContractDescriptor kContract{"Teste", kInterfaces, kTypes};

class RegistriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseRegistries();
        ResetNamespaceValues();
        SetNamespaceValue(NamespaceSetting::NamespacePadraoServicos, "http://servicos.test/");
        SetNamespaceValue(NamespaceSetting::NamespaceBaseContratos, "http://contratos.test/");
        SetNamespaceValue(NamespaceSetting::NamespaceArraysSerializador, "http://arrays.test");
    }
    void TearDown() override {
        ReleaseRegistries();
        ResetNamespaceValues();
    }
};

TEST(OptionStringTest, BracketedPairsInOrderSkippingEmptyValues) {
    EXPECT_EQ(OptionString({{"ReturnName", "XResult"}}), R"([ReturnName="XResult"])");
    EXPECT_EQ(OptionString({{"Namespace", "urn:a"}, {"ArrayItemName", "item"}}),
              R"([Namespace="urn:a", ArrayItemName="item"])");
    EXPECT_EQ(OptionString({{"Namespace", ""}, {"ArrayItemName", "item"}}), R"([ArrayItemName="item"])");
    EXPECT_EQ(OptionString({{"Namespace", ""}}), "");
}

TEST_F(RegistriesTest, InterfacesCarryNamespaceEncodingActionAndStyle) {
    RegisterContract(kContract);
    const InvokableRegistry& registry = InvRegistry();
    ASSERT_EQ(registry.InterfaceCount(), 2u);

    const InterfaceEntry* cargas = registry.FindInterface("icargasteste");
    ASSERT_NE(cargas, nullptr);
    EXPECT_EQ(cargas->info, &kInterfaces[0]);
    EXPECT_EQ(cargas->ns, "http://servicos.test/");
    EXPECT_EQ(cargas->encoding, "utf-8");
    EXPECT_EQ(cargas->defaultSoapAction, "http://servicos.test/ICargasTeste/%operationName%");
    EXPECT_EQ(cargas->options, ioDocument | ioHasDefaultSOAPAction);
    EXPECT_TRUE(cargas->doc.empty());
    EXPECT_TRUE(cargas->extName.empty());

    // An empty action is still a registered one; the encoding stays empty as announced.
    const InterfaceEntry* eco = registry.Find(kInterfaces[1]);
    ASSERT_NE(eco, nullptr);
    EXPECT_EQ(eco->options, ioHasDefaultSOAPAction);
    EXPECT_EQ(eco->defaultSoapAction, "");
    EXPECT_EQ(eco->encoding, "");

    const auto byNamespace = registry.FindInterfacesByNamespace("urn:Eco");
    ASSERT_EQ(byNamespace.size(), 1u);
    EXPECT_EQ(byNamespace[0], eco);
    EXPECT_TRUE(registry.FindInterfacesByNamespace("urn:Nada").empty());
}

TEST_F(RegistriesTest, OperationAndParameterRecordsCarryOptionStringsAndFlags) {
    RegisterContract(kContract);
    const InterfaceEntry* cargas = InvRegistry().Find(kInterfaces[0]);
    ASSERT_NE(cargas, nullptr);

    const MethodEntry* buscar = cargas->FindMethod("BUSCAR");
    ASSERT_NE(buscar, nullptr);
    EXPECT_TRUE(buscar->hasMethodInfo);
    EXPECT_EQ(buscar->returnName, R"([ReturnName="BuscarResult"])");
    EXPECT_EQ(buscar->flags, xoOptional | xoNillable);
    EXPECT_TRUE(buscar->externalName.empty());

    ASSERT_EQ(buscar->params.size(), 2u);
    const ParamEntry* protocolos = buscar->FindParam("Protocolos");
    ASSERT_NE(protocolos, nullptr);
    EXPECT_EQ(protocolos->ns, R"([Namespace="http://arrays.test", ArrayItemName="int"])");
    EXPECT_EQ(protocolos->flags, xoNillable);
    const ParamEntry* result = buscar->FindParam("BuscarResult");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->ns, R"([Namespace="http://contratos.test/SGT.WebService"])");
    EXPECT_EQ(buscar->FindParam("inicio"), nullptr); // nothing to say about it, so not registered

    // Declared operations without metadata are known but carry none.
    const MethodEntry* limpar = cargas->FindMethod("limpar");
    ASSERT_NE(limpar, nullptr);
    EXPECT_FALSE(limpar->hasMethodInfo);
    EXPECT_TRUE(limpar->returnName.empty());
    EXPECT_EQ(InvRegistry().MethodInfoCount(), 1u);
    EXPECT_EQ(InvRegistry().ParamInfoCount(), 2u);
}

TEST_F(RegistriesTest, SecondParamInfoAddsItsFlags) {
    InvokableRegistry& registry = InvRegistry();
    registry.RegisterInterface(kInterfaces[1], "urn:Eco", "");
    registry.RegisterParamInfo(kInterfaces[1], "Eco", "texto", "", R"([Namespace="urn:a"])", xoOptional);
    registry.RegisterParamInfo(kInterfaces[1], "eco", "TEXTO", "", "", xoNillable | xoUnqualified);

    const MethodEntry* eco = registry.Find(kInterfaces[1])->FindMethod("Eco");
    ASSERT_EQ(eco->params.size(), 1u);
    EXPECT_EQ(eco->params[0].flags, xoOptional | xoNillable | xoUnqualified);
    EXPECT_EQ(eco->params[0].ns, R"([Namespace="urn:a"])");
}

TEST_F(RegistriesTest, MisdirectedRegistrationsAreRefused) {
    InvokableRegistry& registry = InvRegistry();
    EXPECT_THROW(registry.RegisterDefaultSOAPAction(kInterfaces[1], ""), std::invalid_argument);
    registry.RegisterInterface(kInterfaces[1], "urn:Eco", "");
    EXPECT_THROW(registry.RegisterMethodInfo(kInterfaces[1], "Buscar", "", "", 0), std::invalid_argument);
    EXPECT_THROW(registry.RegisterParamInfo(kInterfaces[1], "Buscar", "x", "", "", 0), std::invalid_argument);

    RemotableTypeRegistry& types = RemTypeRegistry();
    types.RegisterXSInfo(kTypes[2], "urn:a", "ArrayOfint", "");
    EXPECT_THROW(types.RegisterXSInfo(kTypes[2], "urn:a", "ArrayOfint", ""), std::invalid_argument);
    EXPECT_THROW(types.RegisterExternalPropName(kTypes[0], "Nada", "[ArrayItemName=\"x\"]"),
                 std::invalid_argument);
    // an element form before the type it derives from
    EXPECT_THROW(types.RegisterXSClass(kTypes[1], "urn:a", "Carga", ""), std::invalid_argument);
}

TEST_F(RegistriesTest, TypesRegisterUnderProgramAndXmlNames) {
    RegisterContract(kContract);
    const RemotableTypeRegistry& types = RemTypeRegistry();
    EXPECT_EQ(types.ClassCount(), 2u);
    EXPECT_EQ(types.InfoCount(), 5u);
    EXPECT_EQ(types.ExternalPropNameCount(), 1u);

    // Registered in the contract's order.
    ASSERT_EQ(types.Types().size(), std::size(kTypes));
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        EXPECT_EQ(types.Types()[i].info, &kTypes[i]) << i;
    }

    const TypeEntry* carga2 = types.Find(kTypes[0]);
    ASSERT_NE(carga2, nullptr);
    EXPECT_TRUE(carga2->isClass);
    EXPECT_FALSE(carga2->isScalar);
    EXPECT_EQ(carga2->multiRef, MultiRefOption::ocDefault);
    EXPECT_EQ(carga2->uri, "http://contratos.test/Dominio.WebService.Carga");
    EXPECT_EQ(carga2->extName, "Carga");

    // The type and its element form share XML name and namespace, and their members.
    const auto both = types.FindAllByXmlName(carga2->uri, "Carga");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->info, &kTypes[0]);
    EXPECT_EQ(both[1]->info, &kTypes[1]);
    EXPECT_TRUE(both[1]->extName.empty());
    EXPECT_EQ(both[0]->info->members.data(), both[1]->info->members.data());
    EXPECT_EQ(types.FindByXmlName(carga2->uri, "Carga"), both[0]);
    EXPECT_EQ(types.FindByXmlName(carga2->uri, "Carga2"), nullptr);
    EXPECT_EQ(types.FindByXmlName("http://outro.test/", "Carga"), nullptr);

    const auto arrays = types.FindAllByXmlName(carga2->uri, "ArrayOfCarga");
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_FALSE(arrays[0]->isClass);

    const auto byName = types.FindByName("carga2");
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ(byName[0], carga2);
    EXPECT_EQ(types.FindByXmlName("http://arrays.test", "ArrayOfint")->info, &kTypes[2]);

    // Item names belong to the type that declares the member, so the element form answers with its base's.
    EXPECT_EQ(types.ExternalPropName(kTypes[0], "Protocolos"), R"([ArrayItemName="int"])");
    EXPECT_EQ(types.ExternalPropName(kTypes[1], "Protocolos"), R"([ArrayItemName="int"])");
    EXPECT_TRUE(types.ExternalPropName(kTypes[0], "Numero").empty());
}

// A second contract with its own copy of the type, under the same names and with the same member list.
constexpr TypeDescriptor kCopyTypes[] = {
    ClassType("Carga2", kCargaNs, kCargaMembers, "Carga"),
    ElementForm("Carga", kCargaNs, "Carga2", kCargaMembers),
};
constexpr ContractDescriptor kCopyContract{"Copia", {}, kCopyTypes};

TEST_F(RegistriesTest, CopiesOfATypeSharingOneMemberListHoldTheirOwnItemNames) {
    RegisterContract(kContract);
    RegisterContract(kCopyContract);
    const RemotableTypeRegistry& types = RemTypeRegistry();
    EXPECT_EQ(types.ExternalPropNameCount(), 2u);
    // each element form derives from the copy of its own contract
    EXPECT_EQ(types.Find(kTypes[1])->base, &kTypes[0]);
    EXPECT_EQ(types.Find(kCopyTypes[1])->base, &kCopyTypes[0]);
    EXPECT_EQ(types.ExternalPropName(kCopyTypes[1], "Protocolos"), R"([ArrayItemName="int"])");
}

TEST_F(RegistriesTest, RepeatedRegistrationDoesNothingAndReleaseEmptiesTheRegistries) {
    EXPECT_FALSE(RegistriesExist());
    EXPECT_FALSE(IsContractRegistered(kContract));
    RegisterContract(kContract);
    RegisterContract(kContract);
    EXPECT_TRUE(IsContractRegistered(kContract));
    EXPECT_EQ(InvRegistry().InterfaceCount(), 2u);
    EXPECT_EQ(RemTypeRegistry().Types().size(), std::size(kTypes));

    ReleaseRegistries();
    EXPECT_FALSE(RegistriesExist());
    EXPECT_FALSE(IsContractRegistered(kContract));
    EXPECT_EQ(RemTypeRegistry().Types().size(), 0u); // first access creates both afresh
    EXPECT_TRUE(RegistriesExist());
    EXPECT_EQ(InvRegistry().InterfaceCount(), 0u);

    RegisterContract(kContract);
    EXPECT_EQ(InvRegistry().InterfaceCount(), 2u);
}

TEST_F(RegistriesTest, NamespacesAreTakenAtRegistration) {
    SetNamespaceValue(NamespaceSetting::NamespacePadraoServicos, "http://outro.test/");
    RegisterContract(kContract);
    SetNamespaceValue(NamespaceSetting::NamespacePadraoServicos, "http://depois.test/");
    const InterfaceEntry* cargas = InvRegistry().Find(kInterfaces[0]);
    EXPECT_EQ(cargas->ns, "http://outro.test/");
    EXPECT_EQ(cargas->defaultSoapAction, "http://outro.test/ICargasTeste/%operationName%");
}

} // namespace
} // namespace vorta::soap

#include "platform/soap/MessageObject.h"
#include "platform/soap/NamespaceSettings.h"
#include "platform/soap/Registries.h"
#include "services/contracts/ServiceContracts.h"

#include <functional>
#include <gtest/gtest.h>

namespace vorta::contracts {
namespace {

using namespace vorta::soap;

class SmallContractsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReleaseRegistries();
        ResetNamespaceValues();
        SetNamespaceValue(NamespaceSetting::NamespacePadraoServicos, "http://padrao.test/");
        SetNamespaceValue(NamespaceSetting::NamespaceTransacional, "http://transacional.test/ws");
        SetNamespaceValue(NamespaceSetting::NamespaceLeitorCarnes, "http://carnes.test/");
    }
    void TearDown() override {
        ReleaseRegistries();
        ResetNamespaceValues();
    }
};

struct ContractCase {
    const char* label;
    std::function<void()> initialize;
    const char* interfaceName;
    const char* ns;
    const char* encoding;
    const char* soapAction;
    InvokeOptions options;
    std::size_t operations;
    std::size_t methodInfos;
    std::size_t paramInfos;
    std::size_t classes;
    std::size_t arrays;
    std::size_t aliases;
    std::size_t itemNames;
};

void PrintTo(const ContractCase& c, std::ostream* os) {
    *os << c.label;
}

class SmallContractCountsTest : public SmallContractsTest,
                                public ::testing::WithParamInterface<ContractCase> {};

std::size_t CountKind(TypeKind kind, bool isClass) {
    std::size_t count = 0;
    for (const auto& entry : RemTypeRegistry().Types()) {
        count += entry.info->kind == kind && entry.isClass == isClass ? 1 : 0;
    }
    return count;
}

TEST_P(SmallContractCountsTest, RegistersItsInterfaceAndTypes) {
    const ContractCase& c = GetParam();
    c.initialize();
    c.initialize(); // a repeated unit initialisation does nothing

    const InvokableRegistry& invokable = InvRegistry();
    ASSERT_EQ(invokable.InterfaceCount(), 1u);
    const InterfaceEntry* entry = invokable.FindInterface(c.interfaceName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ns, c.ns);
    EXPECT_EQ(entry->encoding, c.encoding);
    EXPECT_EQ(entry->defaultSoapAction, c.soapAction);
    EXPECT_EQ(entry->options, c.options);
    EXPECT_EQ(entry->methods.size(), c.operations);
    EXPECT_EQ(invokable.MethodInfoCount(), c.methodInfos);
    EXPECT_EQ(invokable.ParamInfoCount(), c.paramInfos);

    const RemotableTypeRegistry& types = RemTypeRegistry();
    EXPECT_EQ(types.ClassCount(), c.classes);
    EXPECT_EQ(CountKind(TypeKind::Class, true), c.classes);
    EXPECT_EQ(CountKind(TypeKind::Array, false), c.arrays);
    EXPECT_EQ(CountKind(TypeKind::Enumeration, false), 0u);
    EXPECT_EQ(CountKind(TypeKind::StringAlias, false), c.aliases);
    EXPECT_EQ(types.ExternalPropNameCount(), c.itemNames);
}

constexpr InvokeOptions kDoc = ioDocument | ioHasDefaultSOAPAction;
constexpr InvokeOptions kRpc = ioHasDefaultSOAPAction;

INSTANTIATE_TEST_SUITE_P(
    Contracts, SmallContractCountsTest,
    ::testing::Values(ContractCase{"ISDMCep", InitializeISDMCep, "ISDMCep", "urn:U_SDM-ISDMCep", "utf-8",
                                   "urn:U_SDM-ISDMCep#%operationName%", kRpc, 9, 0, 0, 1, 1, 0, 0},
                      ContractCase{"ISDM", InitializeISDM, "ISDM", "urn:U_SDM-ISDM", "utf-8",
                                   "urn:U_SDM-ISDM#%operationName%", kRpc, 9, 0, 0, 1, 1, 0, 0},
                      ContractCase{"WSTransacional", InitializeWSTransacional, "WSTransacional",
                                   "http://transacional.test/ws", "", "", kDoc, 1, 1, 2, 2, 1, 0, 1},
                      ContractCase{"LeitorCarnesWS", InitializeLeitorCarnesWS, "LeitorCarnesWS",
                                   "http://carnes.test/", "UTF-8", "", kDoc, 1, 0, 0, 0, 0, 0, 0},
                      ContractCase{"InvoiceCareServices", InitializeInvoiceCareServices,
                                   "InvoiceCareServicesSoap", "http://padrao.test/", "utf-8",
                                   "http://padrao.test/%operationName%", kDoc, 2, 0, 0, 0, 0, 2, 0},
                      ContractCase{"VisiLog", InitializeVisiLog_Rotas_PRO_WS, "VisiLog_Rotas_PRO_WSSoap",
                                   "http://padrao.test/", "utf-8", "http://padrao.test/%operationName%", kDoc,
                                   3, 0, 0, 0, 0, 0, 0},
                      ContractCase{"ATMWebSvr", InitializeATMWebSvr, "ATMWebSvrPortType", "urn:ATMWebSvr",
                                   "ISO-8859-1", "urn:ATMWebSvr#%operationName%", kRpc, 7, 0, 0, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

const OperationDescriptor& Operation(std::string_view intf, std::string_view op) {
    const InterfaceEntry* entry = InvRegistry().FindInterface(intf);
    EXPECT_NE(entry, nullptr) << intf;
    const MethodEntry* method = entry->FindMethod(op);
    EXPECT_NE(method, nullptr) << op;
    return *method->operation;
}

std::vector<std::string_view> ParamNames(const OperationDescriptor& op) {
    std::vector<std::string_view> names;
    for (const auto& p : op.parameters) {
        names.push_back(p.name);
    }
    return names;
}

TEST_F(SmallContractsTest, ApplicationServerOperationsReturnThroughOutParameters) {
    InitializeISDMCep();
    InitializeISDM();
    for (const char* intf : {"ISDMCep", "ISDM"}) {
        SCOPED_TRACE(intf);
        const auto& execute = Operation(intf, "AS_Execute");
        EXPECT_TRUE(execute.resultType.empty());
        EXPECT_EQ(ParamNames(execute),
                  (std::vector<std::string_view>{"ProviderName", "CommandText", "Params", "OwnerData"}));
        EXPECT_EQ(execute.parameters[2].mode, ParamMode::InOut);
        EXPECT_EQ(execute.parameters[3].mode, ParamMode::InOut);

        const auto& applyUpdates = Operation(intf, "AS_ApplyUpdates");
        EXPECT_EQ(applyUpdates.resultType, "anyType");
        EXPECT_EQ(applyUpdates.parameters.back().name, "ErrorCount");
        EXPECT_EQ(applyUpdates.parameters.back().mode, ParamMode::Out);
        EXPECT_EQ(Operation(intf, "AS_GetRecords").parameters.back().name, "RecsOut");
        EXPECT_EQ(Operation(intf, "AS_GetRecords").parameters.back().mode, ParamMode::Out);
        EXPECT_EQ(Operation(intf, "as_getprovidernames").parameters.size(), 0u);
    }
    EXPECT_EQ(Operation("ISDM", "XmlArmazenado").resultType, "unsignedByte");
    EXPECT_EQ(Operation("ISDM", "ConsultaNotasDestinadas").resultType, "NFeStructArray");
    EXPECT_EQ(Operation("ISDMCep", "ConsultaEndereco").parameters[5].type, "int");

    // The application-server operations come first, in their declared order.
    const auto operations = InvRegistry().FindInterface("ISDM")->info->operations;
    EXPECT_EQ(operations.front().name, "AS_ApplyUpdates");
    EXPECT_EQ(operations[6].name, "AS_Execute");
    EXPECT_EQ(operations[7].name, "XmlArmazenado");
}

TEST_F(SmallContractsTest, StructTypesHaveRequiredMembersInTheirNamespaces) {
    InitializeISDMCep();
    InitializeISDM();
    const RemotableTypeRegistry& types = RemTypeRegistry();
    const TypeEntry* cep = types.FindByXmlName("urn:ActionWebService", "CepStruct");
    ASSERT_NE(cep, nullptr);
    ASSERT_EQ(cep->info->members.size(), 6u);
    EXPECT_EQ(cep->info->members[3].name, "uf");
    const TypeEntry* nfe = types.FindByXmlName("urn:U_SDM", "NFeStruct");
    ASSERT_NE(nfe, nullptr);
    ASSERT_EQ(nfe->info->members.size(), 14u);
    EXPECT_EQ(nfe->info->members[9].name, "nnf");
    EXPECT_EQ(nfe->info->members[9].type, "int");
    for (const auto* entry : {cep, nfe}) {
        for (const auto& member : entry->info->members) {
            EXPECT_EQ(member.flags, 0) << member.name;
        }
    }
    EXPECT_EQ(types.FindByXmlName("urn:U_SDM", "NFeStructArray")->info->itemType, "NFeStruct");
    EXPECT_EQ(types.FindByXmlName("urn:ActionWebService", "CepStructArray")->info->itemType, "CepStruct");
}

TEST_F(SmallContractsTest, TransactionalMembersAndParametersAreUnqualified) {
    InitializeWSTransacional();
    const InterfaceEntry* intf = InvRegistry().FindInterface("WSTransacional");
    const MethodEntry* execute = intf->FindMethod("execute");
    ASSERT_NE(execute, nullptr);
    EXPECT_EQ(execute->returnName, R"([ReturnName="return"])");
    EXPECT_EQ(execute->flags, xoOptional | xoUnqualified);
    ASSERT_EQ(execute->params.size(), 2u);
    EXPECT_EQ(execute->params[0].internalName, "arg0");
    EXPECT_EQ(execute->params[0].flags, xoUnqualified);
    EXPECT_EQ(execute->params[0].ns, "");
    EXPECT_EQ(execute->params[1].internalName, "return");
    EXPECT_EQ(execute->params[1].flags, xoUnqualified);
    EXPECT_EQ(execute->params[1].ns, R"([ArrayItemName="fields"])");

    const RemotableTypeRegistry& types = RemTypeRegistry();
    const TypeEntry* request = types.FindByXmlName("http://transacional.test/ws", "requestTO");
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->info->FindMember("context")->flags, 9);
    EXPECT_EQ(request->info->FindMember("fields")->flags, 15);
    EXPECT_EQ(request->info->FindMember("fields")->type, "responseTO");
    EXPECT_EQ(types.ExternalPropName(*request->info, "fields"), R"([ArrayItemName="fields"])");
    const TypeEntry* field = types.FindByXmlName("http://transacional.test/ws", "fieldTO");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->info->FindMember("key")->flags, 9);
    EXPECT_EQ(field->info->FindMember("value")->flags, 9);
    EXPECT_FALSE(types.FindByXmlName("http://transacional.test/ws", "responseTO")->isClass);
}

TEST_F(SmallContractsTest, TransactionRequestCarriesItsFieldsOnlyOnceAssigned) {
    MessageObject request(WSTransacionalContract(), "requestTO");
    EXPECT_TRUE(request.MembersToWrite().empty()); // every member is optional

    MessageObject& field = request.NewItem("fields");
    EXPECT_EQ(field.Type().name, "fieldTO");
    field.Set("key", core::Variant(std::string("PEDIDO")));
    field.Set("value", core::Variant(std::string("42")));
    request.NewItem("fields").Set("key", core::Variant(std::string("LOTE")));

    ASSERT_EQ(request.MembersToWrite().size(), 1u);
    EXPECT_EQ(request.MembersToWrite()[0]->name, "fields");
    EXPECT_EQ(request.ItemCount("fields"), 2u);
    EXPECT_EQ(request.ItemObject("fields", 0).Get("value").toString(), "42");
    EXPECT_EQ(request.ItemObject("fields", 1).MembersToWrite().size(), 1u);
}

TEST_F(SmallContractsTest, DocumentServicesKeepTheirDeclaredParameters) {
    InitializeLeitorCarnesWS();
    InitializeInvoiceCareServices();
    InitializeVisiLog_Rotas_PRO_WS();
    InitializeATMWebSvr();

    const auto& xml = Operation("LeitorCarnesWS", "xml");
    EXPECT_EQ(ParamNames(xml), (std::vector<std::string_view>{"xml", "codigoEmpresa", "senha"}));
    EXPECT_EQ(xml.resultType, "string");

    EXPECT_EQ(Operation("InvoiceCareServicesSoap", "ObterListagemNFe").parameters[2].type, "int");
    const TypeEntry* result = RemTypeRegistry().FindByXmlName("http://padrao.test/", "ObterDadosNFeResult");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->info->kind, TypeKind::StringAlias);

    EXPECT_EQ(ParamNames(Operation("VisiLog_Rotas_PRO_WSSoap", "getRotasPer")),
              (std::vector<std::string_view>{"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}));

    const auto& averba = Operation("ATMWebSvrPortType", "averbaATM");
    ASSERT_EQ(averba.parameters.size(), 49u);
    const auto names = ParamNames(averba);
    EXPECT_EQ(names.front(), "usuario");
    EXPECT_EQ(names[33], "ValorContainner");
    EXPECT_EQ(names.back(), "TipoDeViagem");
    for (const auto& p : averba.parameters) {
        EXPECT_EQ(p.type, "string") << p.name;
    }
    EXPECT_EQ(Operation("ATMWebSvrPortType", "AddBackMail").parameters.size(), 10u);
}

} // namespace
} // namespace vorta::contracts

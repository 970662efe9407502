#include "platform/soap/NamespaceSettings.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vorta::soap {
namespace {

class NamespaceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetNamespaceValues(); }
    void TearDown() override { ResetNamespaceValues(); }
};

TEST_F(NamespaceSettingsTest, DefaultsKeepTheShapesTheContractsRelyOn) {
    // Type namespaces are the base followed by a dotted path; two services' namespaces end with a slash.
    EXPECT_EQ(ResolveNamespace(Ns(NamespaceSetting::NamespaceBaseContratos, "SGT.WebService")),
              "http://schemas.datacontract.org/2004/07/SGT.WebService");
    EXPECT_EQ(NamespaceValue(NamespaceSetting::NamespacePadraoServicos).back(), '/');
    EXPECT_EQ(NamespaceValue(NamespaceSetting::NamespaceLeitorCarnes).back(), '/');
    EXPECT_EQ(ResolveNamespace(Ns("urn:ATMWebSvr")), "urn:ATMWebSvr");
}

TEST_F(NamespaceSettingsTest, ServicosSectionOverridesOnlyItsKeys) {
    std::istringstream ini("[Banco]\n"
                           "NamespaceTransacional=http://errado.test\n"
                           "; comentario\n"
                           "[servicos]\n"
                           "  namespacetransacional = http://trans.test/ws  \n"
                           "NamespaceMonitoramento=http://monit.test/svc\n"
                           "PortaEtiqueta=LPT1\n"
                           "[Outra]\n"
                           "NamespaceLeitorCarnes=http://errado.test/\n");
    LoadNamespaceValues(ini);
    EXPECT_EQ(NamespaceValue(NamespaceSetting::NamespaceTransacional), "http://trans.test/ws");
    EXPECT_EQ(ResolveNamespace(Ns(NamespaceSetting::NamespaceMonitoramento, "/%operationName%")),
              "http://monit.test/svc/%operationName%");
    EXPECT_EQ(NamespaceValue(NamespaceSetting::NamespaceLeitorCarnes),
              DefaultNamespaceValue(NamespaceSetting::NamespaceLeitorCarnes));

    ApplyNamespaceValues({{"NamespacePadraoServicos", "http://padrao.test/"}, {"Outro", "x"}});
    EXPECT_EQ(NamespaceValue(NamespaceSetting::NamespacePadraoServicos), "http://padrao.test/");

    ResetNamespaceValues();
    EXPECT_EQ(NamespaceValue(NamespaceSetting::NamespaceTransacional),
              DefaultNamespaceValue(NamespaceSetting::NamespaceTransacional));
}

} // namespace
} // namespace vorta::soap

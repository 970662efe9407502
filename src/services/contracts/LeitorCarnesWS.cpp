// Meat-traceability reader.
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::NamespaceSetting;
using soap::Ns;

// The operation and its first parameter share the name xml.
constexpr soap::ParameterDescriptor kXmlParams[] = {
    {"xml", "string"}, {"codigoEmpresa", "string"}, {"senha", "string"}};
constexpr soap::OperationDescriptor kOperations[] = {
    {"xml", kXmlParams, "string"},
};

constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"LeitorCarnesWS", Ns(NamespaceSetting::NamespaceLeitorCarnes), "UTF-8", Ns(""),
     soap::InvokeStyle::Document, kOperations},
};

constexpr soap::ContractDescriptor kContract{"LeitorCarnesWS", kInterfaces, {}};

} // namespace

const soap::ContractDescriptor& LeitorCarnesWSContract() {
    return kContract;
}

void InitializeLeitorCarnesWS() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

// Electronic-invoice data and listings.
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::NamespaceSetting;
using soap::Ns;

constexpr soap::NamespaceRef kNs = Ns(NamespaceSetting::NamespacePadraoServicos);

// Each result comes back as one text.
constexpr soap::TypeDescriptor kTypes[] = {
    soap::StringAlias("ObterDadosNFeResult", kNs),
    soap::StringAlias("ObterListagemNFeResult", kNs),
};

constexpr soap::ParameterDescriptor kObterDadosNFeParams[] = {
    {"userName", "string"},
    {"Password", "string"},
    {"chaveNFe", "string"},
};
constexpr soap::ParameterDescriptor kObterListagemNFeParams[] = {
    {"userName", "string"},
    {"Password", "string"},
    {"tipoNfe", "int"},
    {"PeriodoMesAno", "string"},
};
constexpr soap::OperationDescriptor kOperations[] = {
    {"ObterDadosNFe", kObterDadosNFeParams, "ObterDadosNFeResult"},
    {"ObterListagemNFe", kObterListagemNFeParams, "ObterListagemNFeResult"},
};

constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"InvoiceCareServicesSoap", kNs, "utf-8",
     Ns(NamespaceSetting::NamespacePadraoServicos, "%operationName%"), soap::InvokeStyle::Document,
     kOperations},
};

constexpr soap::ContractDescriptor kContract{"InvoiceCareServices", kInterfaces, kTypes};

} // namespace

const soap::ContractDescriptor& InvoiceCareServicesContract() {
    return kContract;
}

void InitializeInvoiceCareServices() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

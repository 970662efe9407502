// Postal-code and address lookup service.
#include "services/contracts/AppServerOperations.h"
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::Ns;

constexpr soap::NamespaceRef kTypesNs = Ns("urn:ActionWebService");

constexpr soap::MemberDescriptor kCepStructMembers[] = {
    {"cod_munic", "string"}, {"cep", "string"},        {"endereco", "string"},
    {"uf", "string"},        {"nome_munic", "string"}, {"bairro", "string"},
};

constexpr soap::TypeDescriptor kTypes[] = {
    soap::ClassType("CepStruct", kTypesNs, kCepStructMembers),
    soap::ArrayType("CepStructArray", kTypesNs, "CepStruct"),
};

constexpr soap::ParameterDescriptor kConsultaCepParams[] = {
    {"pHashAut", "string"},
    {"cep", "string"},
    {"pInfo", "string"},
};
constexpr soap::ParameterDescriptor kConsultaEnderecoParams[] = {
    {"pHashAut", "string"}, {"endereco", "string"}, {"bairro", "string"}, {"nome_munic", "string"},
    {"uf", "string"},       {"limit", "int"},       {"pInfo", "string"},
};
constexpr soap::OperationDescriptor kOwnOperations[] = {
    {"ConsultaCep", kConsultaCepParams, "CepStructArray"},
    {"ConsultaEndereco", kConsultaEnderecoParams, "CepStructArray"},
};
constexpr auto kOperations = appserver::FollowedBy(kOwnOperations);

constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"ISDMCep", Ns("urn:U_SDM-ISDMCep"), "utf-8", Ns("urn:U_SDM-ISDMCep#%operationName%"),
     soap::InvokeStyle::Rpc, kOperations},
};

constexpr soap::ContractDescriptor kContract{"ISDMCep", kInterfaces, kTypes};

} // namespace

const soap::ContractDescriptor& ISDMCepContract() {
    return kContract;
}

void InitializeISDMCep() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

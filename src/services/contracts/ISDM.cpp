// Stored invoice documents and the listing of electronic invoices addressed to a company.
#include "services/contracts/AppServerOperations.h"
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::Ns;

constexpr soap::NamespaceRef kTypesNs = Ns("urn:U_SDM");

constexpr soap::MemberDescriptor kNFeStructMembers[] = {
    {"chave", "string"},
    {"situacao", "string"},
    {"serie", "string"},
    {"dtautorizacao", "string"},
    {"dtemissao", "string"},
    {"dtcancelamento", "string"},
    {"docdestinatario", "string"},
    {"nomedestinatario", "string"},
    {"cnpj", "string"},
    {"nnf", "int"},
    {"codnf", "int"},
    {"xmldestinatario", "string"},
    {"eventos", "int"},
    {"email", "string"},
};

constexpr soap::TypeDescriptor kTypes[] = {
    soap::ClassType("NFeStruct", kTypesNs, kNFeStructMembers),
    soap::ArrayType("NFeStructArray", kTypesNs, "NFeStruct"),
};

constexpr soap::ParameterDescriptor kXmlArmazenadoParams[] = {{"grupo", "string"}, {"chave", "string"}};
constexpr soap::ParameterDescriptor kConsultaNotasDestinadasParams[] = {
    {"grupo", "string"},     {"cnpj", "string"}, {"datainicial", "string"},
    {"datafinal", "string"}, {"limit", "int"},   {"customwhere", "string"},
};
constexpr soap::OperationDescriptor kOwnOperations[] = {
    {"XmlArmazenado", kXmlArmazenadoParams, "unsignedByte"},
    {"ConsultaNotasDestinadas", kConsultaNotasDestinadasParams, "NFeStructArray"},
};
constexpr auto kOperations = appserver::FollowedBy(kOwnOperations);

constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"ISDM", Ns("urn:U_SDM-ISDM"), "utf-8", Ns("urn:U_SDM-ISDM#%operationName%"), soap::InvokeStyle::Rpc,
     kOperations},
};

constexpr soap::ContractDescriptor kContract{"ISDM", kInterfaces, kTypes};

} // namespace

const soap::ContractDescriptor& ISDMContract() {
    return kContract;
}

void InitializeISDM() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

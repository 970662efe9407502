// Key/value transaction exchange.
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::NamespaceSetting;
using soap::Ns;

// All three types and the WSTransacional interface are placed in this one namespace, while every
// member and parameter is flagged unqualified and so is written without it.
constexpr soap::NamespaceRef kNs = Ns(NamespaceSetting::NamespaceTransacional);

// The members are unqualified: written without a namespace, while the types belong to the service's.
constexpr soap::MemberDescriptor kRequestTOMembers[] = {
    {"context", "string", soap::xoOptional | soap::xoUnqualified},
    {"fields", "responseTO", soap::xoOptional | soap::xoUnbounded | soap::xoNillable | soap::xoUnqualified,
     "fields"},
};
// A single key/value pair; either side may be left out of the message.
constexpr soap::MemberDescriptor kFieldTOMembers[] = {
    {"key", "string", soap::xoOptional | soap::xoUnqualified},
    {"value", "string", soap::xoOptional | soap::xoUnqualified},
};

// responseTO is declared as an array of fieldTO, so the request's fields and the operation's
// result are both lists of key/value pairs.
constexpr soap::TypeDescriptor kTypes[] = {
    soap::ClassType("requestTO", kNs, kRequestTOMembers),
    soap::ClassType("fieldTO", kNs, kFieldTOMembers),
    soap::ArrayType("responseTO", kNs, "fieldTO"),
};

constexpr soap::ParameterDescriptor kExecuteParams[] = {{"arg0", "requestTO"}};
// The returned array's items are named fields, the same element name the request uses for its own
// list.
constexpr soap::ParamInfoDescriptor kExecuteParamInfos[] = {
    {.name = "arg0", .flags = soap::xoUnqualified},
    {.name = "return", .arrayItemName = "fields", .flags = soap::xoUnqualified},
};
// execute takes one requestTO as arg0 and answers with a responseTO element named return.
constexpr soap::OperationDescriptor kOperations[] = {
    {"execute", kExecuteParams, "responseTO", "return", soap::xoOptional | soap::xoUnqualified,
     kExecuteParamInfos},
};

constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"WSTransacional", kNs, "", Ns(""), soap::InvokeStyle::Document, kOperations},
};

constexpr soap::ContractDescriptor kContract{"WSTransacional", kInterfaces, kTypes};

} // namespace

// Returns the static descriptor itself, so every caller sees one and the same instance.
const soap::ContractDescriptor& WSTransacionalContract() {
    return kContract;
}

// Hands that same descriptor to the soap registry.
void InitializeWSTransacional() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

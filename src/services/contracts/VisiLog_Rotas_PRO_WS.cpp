// Route planning.
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::NamespaceSetting;
using soap::Ns;

// Five string parameters for getRotas. The date is a single string here, while getRotasPer below
// takes a dateI and dateF pair.
constexpr soap::ParameterDescriptor kGetRotasParams[] = {
    {"SeacAut", "string"}, {"Lote", "string"}, {"status", "string"},
    {"codRota", "string"}, {"date", "string"},
};
constexpr soap::ParameterDescriptor kDeletePedidosLoteParams[] = {
    {"SeacAut", "string"},
    {"Lote", "string"},
    {"Justificativa", "string"},
};
// getRotasPer keeps the first four parameters of getRotas in the same order and puts dateI and
// dateF where getRotas has its single date.
constexpr soap::ParameterDescriptor kGetRotasPerParams[] = {
    {"SeacAut", "string"}, {"Lote", "string"},  {"status", "string"},
    {"codRota", "string"}, {"dateI", "string"}, {"dateF", "string"},
};
constexpr soap::OperationDescriptor kOperations[] = {
    {"getRotas", kGetRotasParams, "string"},
    {"deletePedidosLote", kDeletePedidosLoteParams, "string"},
    {"getRotasPer", kGetRotasPerParams, "string"},
};

// The action is the default services namespace, with %operationName% standing for each operation's
// name, for example getRotas.
constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"VisiLog_Rotas_PRO_WSSoap", Ns(NamespaceSetting::NamespacePadraoServicos), "utf-8",
     Ns(NamespaceSetting::NamespacePadraoServicos, "%operationName%"), soap::InvokeStyle::Document,
     kOperations},
};

// The braces leave the type table empty. Every parameter and every result in this contract is a
// built-in string, so there is nothing to register.
constexpr soap::ContractDescriptor kContract{"VisiLog_Rotas_PRO_WS", kInterfaces, {}};

} // namespace

// Returns the static constexpr descriptor, so the reference stays valid for the whole life of the
// program.
const soap::ContractDescriptor& VisiLog_Rotas_PRO_WSContract() {
    return kContract;
}

void InitializeVisiLog_Rotas_PRO_WS() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

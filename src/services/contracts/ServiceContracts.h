#pragma once

#include "platform/soap/ContractDescriptor.h"

// The service contract units. A unit X.cpp defines, in namespace vorta::contracts, `void InitializeX()`,
// which registers its contract with soap::RegisterContract (a repeated call does nothing), and may define
// `const soap::ContractDescriptor& XContract()` giving its descriptor.
namespace vorta::contracts {

void InitializeISDMCep();
void InitializeATMWebSvr();
void InitializeISDM();
void InitializeLeitorCarnesWS();
void InitializeWSTransacional();
void InitializeInvoiceCareServices();
void InitializeVisiLog_Rotas_PRO_WS();

const soap::ContractDescriptor& ISDMCepContract();
const soap::ContractDescriptor& ATMWebSvrContract();
const soap::ContractDescriptor& ISDMContract();
const soap::ContractDescriptor& LeitorCarnesWSContract();
const soap::ContractDescriptor& WSTransacionalContract();
const soap::ContractDescriptor& InvoiceCareServicesContract();
const soap::ContractDescriptor& VisiLog_Rotas_PRO_WSContract();

// Transport management.
void InitializeWSCargas();
void InitializeWSNFe();
void InitializeWSCTe();
void InitializeWSMDFe();

// Vehicle monitoring (three bindings in one unit).
void InitializeSiviraFullWebService();

// Runs every unit's initialisation, in link order. Called by the module at load; a repeated call does
// nothing.
void InitializeServiceContracts();

} // namespace vorta::contracts

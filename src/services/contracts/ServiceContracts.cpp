/*
 * Calls the twelve contract units' initialisers one after another; each registers its own
 * descriptor, so this single call makes all twelve contracts available.
 */
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

void InitializeServiceContracts() {
    InitializeISDMCep();
    InitializeSiviraFullWebService();
    InitializeLeitorCarnesWS();
    InitializeWSTransacional();
    InitializeWSCargas();
    InitializeWSNFe();
    InitializeWSCTe();
    InitializeWSMDFe();
    InitializeInvoiceCareServices();
    InitializeVisiLog_Rotas_PRO_WS();
    InitializeATMWebSvr();
    InitializeISDM();
}

} // namespace vorta::contracts

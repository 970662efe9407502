// Cargo-insurance endorsement of transport documents and invoices.
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using soap::Ns;

constexpr soap::ParameterDescriptor kAverbaCTeParams[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlCTe", "string"}};
constexpr soap::ParameterDescriptor kAverbaCTe20Params[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlCTe", "string"}};
constexpr soap::ParameterDescriptor kAverbaNFeParams[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlNFe", "string"}};
constexpr soap::ParameterDescriptor kAverbaNFe20Params[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlNFe", "string"}};
constexpr soap::ParameterDescriptor kAverbaATMParams[] = {{"usuario", "string"},
                                                          {"senha", "string"},
                                                          {"codatm", "string"},
                                                          {"Serie", "string"},
                                                          {"Numero", "string"},
                                                          {"UFOrigem", "string"},
                                                          {"UFDestino", "string"},
                                                          {"Urbano", "string"},
                                                          {"TipoMercadoria", "string"},
                                                          {"ValorMercadoria", "string"},
                                                          {"Placa", "string"},
                                                          {"CodigoLiberacao", "string"},
                                                          {"CPFMotorista", "string"},
                                                          {"CNPJEmissor", "string"},
                                                          {"OCD", "string"},
                                                          {"IC", "string"},
                                                          {"RI", "string"},
                                                          {"TranspProprio", "string"},
                                                          {"DataEmissao", "string"},
                                                          {"TipoDocto", "string"},
                                                          {"TipoTransporte", "string"},
                                                          {"TipoMovimento", "string"},
                                                          {"TaxaRCFDC", "string"},
                                                          {"PercursoComplementar", "string"},
                                                          {"PercursoComplementarTransporte", "string"},
                                                          {"PercursoComplementarUFOrigem", "string"},
                                                          {"PercursoComplementarUFDestino", "string"},
                                                          {"RGMotorista", "string"},
                                                          {"Ramo", "string"},
                                                          {"Filial", "string"},
                                                          {"Rastreado", "string"},
                                                          {"Escolta", "string"},
                                                          {"Observacoes", "string"},
                                                          {"ValorContainner", "string"},
                                                          {"ValorAcessorios", "string"},
                                                          {"MeiosProprios", "string"},
                                                          {"DataEmbarque", "string"},
                                                          {"ValorFrete", "string"},
                                                          {"ValorDespesas", "string"},
                                                          {"ValorImpostos", "string"},
                                                          {"ValorLucrosEsperados", "string"},
                                                          {"ValorAvarias", "string"},
                                                          {"CodigoDaMercadoria", "string"},
                                                          {"HoraEmbarque", "string"},
                                                          {"CEPOrigem", "string"},
                                                          {"CEPDestino", "string"},
                                                          {"CNPJDDR", "string"},
                                                          {"MercadoriaNova", "string"},
                                                          {"TipoDeViagem", "string"}};
constexpr soap::ParameterDescriptor kListaErrosParams[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}};
constexpr soap::ParameterDescriptor kAddBackMailParams[] = {
    {"usuario", "string"}, {"senha", "string"},      {"codatm", "string"},        {"aplicacao", "string"},
    {"assunto", "string"}, {"remetentes", "string"}, {"destinatarios", "string"}, {"corpo", "string"},
    {"chave", "string"},   {"chaveresp", "string"}};
constexpr soap::OperationDescriptor kOperations[] = {
    {"averbaCTe", kAverbaCTeParams, "string"},     {"averbaCTe20", kAverbaCTe20Params, "string"},
    {"averbaNFe", kAverbaNFeParams, "string"},     {"averbaNFe20", kAverbaNFe20Params, "string"},
    {"averbaATM", kAverbaATMParams, "string"},     {"listaErros", kListaErrosParams, "string"},
    {"AddBackMail", kAddBackMailParams, "string"},
};

constexpr soap::InterfaceDescriptor kInterfaces[] = {
    {"ATMWebSvrPortType", Ns("urn:ATMWebSvr"), "ISO-8859-1", Ns("urn:ATMWebSvr#%operationName%"),
     soap::InvokeStyle::Rpc, kOperations},
};

constexpr soap::ContractDescriptor kContract{"ATMWebSvr", kInterfaces, {}};

} // namespace

const soap::ContractDescriptor& ATMWebSvrContract() {
    return kContract;
}

void InitializeATMWebSvr() {
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

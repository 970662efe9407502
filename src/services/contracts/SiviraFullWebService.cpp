// Client contract of the vehicle-monitoring service, in its SOAP, HTTP GET and HTTP POST bindings.
// Every interface and type lives in the service's own namespace; nothing here calls the service.
#include "platform/soap/ContractDescriptor.h"
#include "services/contracts/ServiceContracts.h"

namespace vorta::contracts {

namespace {

using namespace vorta::soap;

// Every type entry and every interface in this contract takes this one namespace reference. It
// comes from the NamespaceMonitoramento setting rather than from a literal, so all of them move
// together. The SOAP binding's action pattern in kInterfaces is built from the same setting.
constexpr NamespaceRef kNs = Ns(NamespaceSetting::NamespaceMonitoramento);

// ---- message types ----

constexpr MemberDescriptor kSgrRetornaReservasClienteResultMembers[] = {
    {"sgrRetornaReservasCliente", "sgrRetornaReservasCliente", xoOptional},
};
// kTypes uses this array for two entries, ReturnDataset and ReturnDataset2, so a change here
// alters both. Its single member has type xml and is the only member in this file flagged
// xoReference. Every other member uses xoOptional, xoNillable or no flag (0).
constexpr MemberDescriptor kReturnDatasetMembers[] = {
    {"schema", "xml", xoReference},
};
// Content of the sgrRetornaReservasCliente type, which the result wrapper's single member names.
// The fourth field, Table1, repeats the item name that the ArrayOfTable1 entry in kTypes gives, so
// renaming the row type means editing both strings.
constexpr MemberDescriptor kSgrRetornaReservasClienteMembers[] = {
    {"Table", "ArrayOfTable1", xoOptional, "Table1"},
};
// Result shape of sgrImportarProgramacao and sgrAdicionarProgramacao. ReturnID follows the
// file-wide rule that int members are either unflagged or xoNillable, never xoOptional. The
// dataset member names ReturnDataset, whereas the otherwise identical
// kSgrEditarProgramacaoResultMembers names ReturnDataset2.
constexpr MemberDescriptor kSgrAdicionarProgramacaoResultMembers[] = {
    {"ReturnID", "int", 0},
    {"ReturnDescription", "string", xoOptional},
    {"ReturnDataset", "ReturnDataset", xoOptional},
};
// Members of the common acknowledgement. kTypes registers them twice, as the class Retorno2 and as
// the element form Retorno. SOAP operations answer Retorno2 and HTTP operations answer Retorno, so
// both bindings reply with these same three members and a change here reaches fifteen SOAP
// operations at once.
constexpr MemberDescriptor kRetornoMembers[] = {
    {"Id", "int", 0},
    {"Mensagem", "string", xoOptional},
    {"Identificador", "string", xoOptional},
};
// Row of the reservations result, reached through ArrayOfTable1. Every text column is an optional
// string. The four timestamps DTINCL, DTPREVORIG, DTPREVCHEGADA and DTULTPOS carry no flag,
// following the split used throughout the file: strings and complex members take xoOptional, and
// value members take 0 or xoNillable.
constexpr MemberDescriptor kTable1Members[] = {
    {"CDMONIT", "string", xoOptional},
    {"CDPROGRAMACAO", "string", xoOptional},
    {"NRPLACA", "string", xoOptional},
    {"CARRETA1", "string", xoOptional},
    {"NRCPFMOT", "string", xoOptional},
    {"DSMOT", "string", xoOptional},
    {"FLSITUACAO", "string", xoOptional},
    {"DSFLSITUACAO", "string", xoOptional},
    {"CDCIDORIG", "string", xoOptional},
    {"DSNOMECIDORIG", "string", xoOptional},
    {"CDCIDDEST", "string", xoOptional},
    {"DSNOMECIDDEST", "string", xoOptional},
    {"NRCONTROLEPROGRAMACAO1", "string", xoOptional},
    {"NRCONTROLEPROGRAMACAO2", "string", xoOptional},
    {"NRCONTROLEPROGRAMACAO3", "string", xoOptional},
    {"NRCONTROLEPROGRAMACAO4", "string", xoOptional},
    {"NRCONTROLEPROGRAMACAO6", "string", xoOptional},
    {"DTINCL", "dateTime", 0},
    {"CARACTERISTICAVEICULO", "string", xoOptional},
    {"DSNOMEDESTINATARIO", "string", xoOptional},
    {"DTPREVORIG", "dateTime", 0},
    {"DTPREVCHEGADA", "dateTime", 0},
    {"DTULTPOS", "dateTime", 0},
    {"PROGRAMADORINCLUSAO", "string", xoOptional},
};
// Result of sgrCancelaProgramacao. Like kRetornoMembers, it feeds a pair of kTypes entries: the
// class sgrCancelaProgramacaoResult2, which SOAP returns, and the element form
// sgrCancelaProgramacaoResult, which the HTTP bindings return.
constexpr MemberDescriptor kSgrCancelaProgramacaoResultMembers[] = {
    {"Codigo", "int", 0},
    {"Mensagem", "string", xoOptional},
};
// Same three members as kSgrAdicionarProgramacaoResultMembers, except that ReturnDataset points at
// ReturnDataset2. That entry is the copy of ReturnDataset which carries the unsuffixed name as its
// fourth argument. Both copies read kReturnDatasetMembers, so the dataset content is the same
// either way.
constexpr MemberDescriptor kSgrEditarProgramacaoResultMembers[] = {
    {"ReturnID", "int", 0},
    {"ReturnDescription", "string", xoOptional},
    {"ReturnDataset", "ReturnDataset2", xoOptional},
};
// Registered in kTypes under the lowercase name programacao. The import, add and edit parameter
// lists name it by exactly that string, so a rename here must be repeated there. vlPeso is the
// only nillable member, while the three dates are unflagged. destinatarios gives
// DestinatarioProgramacao as item name, matching the ArrayOfDestinatarioProgramacao entry.
constexpr MemberDescriptor kProgramacaoMembers[] = {
    {"nrProgramacao", "string", xoOptional},
    {"cdProduto", "string", xoOptional},
    {"vlPeso", "decimal", xoNillable},
    {"cdTipoCarga", "string", xoOptional},
    {"nrCGCCPFLocalCarregamento", "string", xoOptional},
    {"dtPrevIniCarreg", "dateTime", 0},
    {"dtPrevFimCarreg", "dateTime", 0},
    {"dtConfirmacao", "dateTime", 0},
    {"destinatarios", "ArrayOfDestinatarioProgramacao", xoOptional, "DestinatarioProgramacao"},
};
// One destination inside a programacao, reached through ArrayOfDestinatarioProgramacao. The two
// decimal members may be nil. dtPrevChegada carries no flag, as do all dateTime members of this
// list and of programacao.
constexpr MemberDescriptor kDestinatarioProgramacaoMembers[] = {
    {"nrCGCCPFLocalDescarga", "string", xoOptional},
    {"dsCliDestino", "string", xoOptional},
    {"cdCidDestino", "string", xoOptional},
    {"dtPrevChegada", "dateTime", 0},
    {"cdProdutoDestinatario", "string", xoOptional},
    {"vlProdutoDestinatario", "decimal", xoNillable},
    {"nrControleProgramacao1", "string", xoOptional},
    {"Observacao", "string", xoOptional},
    {"flTrocaNota", "string", xoOptional},
};
// Trip passed by ImportarViagem and ImportarViagemFaturada. Ids, temperatures and amounts use
// xoNillable, while ViagemPrioritaria, QtdCaixas and PossuiOrdemEspecial are unflagged. The two
// estimates are unflagged, but the three loading and pre-cooling timestamps are nillable. Entregas
// names ArrayOfEntrega without a fourth field, as NotasFiscais and Itens also do; the
// ArrayOfEntrega entry in kTypes gives its item name, Entrega.
constexpr MemberDescriptor kViagemMembers[] = {
    {"Identificador", "string", xoOptional},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
    {"IdCliente", "int", xoNillable},
    {"IdEmbarcador", "int", xoNillable},
    {"IdUnidade", "int", xoNillable},
    {"CNPJUnidade", "string", xoOptional},
    {"IdCooperativa", "int", xoNillable},
    {"IdTransportadora", "int", xoNillable},
    {"CodigoOrigem", "string", xoOptional},
    {"Origem", "string", xoOptional},
    {"CodigoDestino", "string", xoOptional},
    {"Destino", "string", xoOptional},
    {"TemperaturaMinima", "int", xoNillable},
    {"TemperaturaMaxima", "int", xoNillable},
    {"Produto", "string", xoOptional},
    {"Observacoes", "string", xoOptional},
    {"Motorista", "string", xoOptional},
    {"Placa", "string", xoOptional},
    {"FoneMotorista", "string", xoOptional},
    {"Tipo", "string", xoOptional},
    {"Peso", "decimal", xoNillable},
    {"Valor", "decimal", xoNillable},
    {"Cubagem", "decimal", xoNillable},
    {"ViagemPrioritaria", "int", 0},
    {"Entregas", "ArrayOfEntrega", xoOptional},
    {"NumeroOrdemCarregamento", "string", xoOptional},
    {"QtdCaixas", "int", 0},
    {"PossuiOrdemEspecial", "boolean", 0},
    {"InicioCarregamento", "dateTime", xoNillable},
    {"FimCarregamento", "dateTime", xoNillable},
    {"InicioPreFrio", "dateTime", xoNillable},
};
// One record returned in bulk by RetornarAnomalias, through ArrayOfAnomalia2 over SOAP or
// ArrayOfAnomalia over HTTP. It repeats most fields of kRetornoDevolucaoMembers and adds sector,
// area, user, operator and invoice-series fields. Its returned items use the ItemAnomalia type,
// not ItemDevolucao.
constexpr MemberDescriptor kAnomaliaMembers[] = {
    {"TipoRetorno", "int", 0},
    {"SenhaControle", "string", xoOptional},
    {"CodigoMotivo", "string", xoOptional},
    {"Motivo", "string", xoOptional},
    {"IdSetor", "int", 0},
    {"Setor", "string", xoOptional},
    {"IdArea", "int", 0},
    {"Area", "string", xoOptional},
    {"Observacao", "string", xoOptional},
    {"IdUsuario", "int", 0},
    {"IdOperador", "int", 0},
    {"LoginUsuario", "string", xoOptional},
    {"Operador", "string", xoOptional},
    {"NumeroViagem", "string", xoOptional},
    {"CNPJUnidade", "string", xoOptional},
    {"NumeroNF", "string", xoOptional},
    {"SerieNF", "string", xoOptional},
    {"Placa", "string", xoOptional},
    {"IdViagem", "int", 0},
    {"DevolucaoContabil", "boolean", 0},
    {"ItensDevolvidos", "ArrayOfItemAnomalia", xoOptional, "ItemAnomalia"},
};
// One point of a route, held by RoteiroViagem through ArrayOfCoordenadaRoteiro. All three members
// are unflagged value members, so the list has no optional entries.
constexpr MemberDescriptor kCoordenadaRoteiroMembers[] = {
    {"Latitude", "decimal", 0},
    {"Longitude", "decimal", 0},
    {"Orderm", "int", 0},
};
// One row of the ConsultaIndicadores result, reached through ArrayOfIndicadores. Only Motivo is
// optional; TripId and the six decimal measures carry no flag.
constexpr MemberDescriptor kIndicadoresMembers[] = {
    {"TripId", "int", 0},        {"EfetividadeNF", "decimal", 0},        {"Devolucao", "decimal", 0},
    {"Reentrega", "decimal", 0}, {"ViagensAprovadasFrio", "decimal", 0}, {"Homologacao", "decimal", 0},
    {"Largada", "decimal", 0},   {"Motivo", "string", xoOptional},
};
// Route passed by ImportarRoteiroViagem. Coordenadas gives CoordenadaRoteiro as item name,
// matching the ArrayOfCoordenadaRoteiro entry in kTypes.
constexpr MemberDescriptor kRoteiroViagemMembers[] = {
    {"Identificador", "string", xoOptional},
    {"Placa", "string", xoOptional},
    {"Coordenadas", "ArrayOfCoordenadaRoteiro", xoOptional, "CoordenadaRoteiro"},
    {"Observacoes", "string", xoOptional},
};
// Planned trip passed by ImportarViagemPlanejada. Unlike Viagem, its weight, cubage and value
// totals are unflagged decimals, and DataConfirmacao is the only nillable date. The four owner ids
// from IdEmbarcador to IdTransportadora stay nillable, as in Viagem. Entregas gives
// EntregaPlanejada as item name.
constexpr MemberDescriptor kViagemPlanejadaMembers[] = {
    {"Id", "int", 0},
    {"Identificador", "string", xoOptional},
    {"DataCriacao", "dateTime", 0},
    {"DataEstimada", "dateTime", 0},
    {"CodigoRota", "string", xoOptional},
    {"IdVeiculo", "int", 0},
    {"PesoTotal", "decimal", 0},
    {"PesoLiquidoTotal", "decimal", 0},
    {"CubagemTotal", "decimal", 0},
    {"ValorTotal", "decimal", 0},
    {"QtdCaixas", "int", 0},
    {"QtdEntregas", "int", 0},
    {"DataConfirmacao", "dateTime", xoNillable},
    {"Observacoes", "string", xoOptional},
    {"IdEmbarcador", "int", xoNillable},
    {"IdUnidade", "int", xoNillable},
    {"IdCooperativa", "int", xoNillable},
    {"IdTransportadora", "int", xoNillable},
    {"Status", "int", 0},
    {"Placa", "string", xoOptional},
    {"CNPJUnidade", "string", xoOptional},
    {"OrdemEmbarque", "string", xoOptional},
    {"Doca", "string", xoOptional},
    {"Entregas", "ArrayOfEntregaPlanejada", xoOptional, "EntregaPlanejada"},
};
// One stop inside a ViagemPlanejada. Every numeric and date member is unflagged, so CodigoCliente
// and Observacoes are the only optional members.
constexpr MemberDescriptor kEntregaPlanejadaMembers[] = {
    {"Id", "int", 0},
    {"DataCriacao", "dateTime", 0},
    {"CodigoCliente", "string", xoOptional},
    {"IdReferencia", "int", 0},
    {"PesoTotal", "decimal", 0},
    {"PesoLiquidoTotal", "decimal", 0},
    {"CubagemTotal", "decimal", 0},
    {"ValorTotal", "decimal", 0},
    {"QtdCaixas", "int", 0},
    {"Sequencia", "int", 0},
    {"Observacoes", "string", xoOptional},
    {"Status", "int", 0},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
};
// Reply of RetornarStatusVeiculo and ConsultarPlacaDisponivel: StatusVeiculo2 over SOAP and
// StatusVeiculo over HTTP, both built from this array. The text status is optional, while
// CodigoStatus is an unflagged int.
constexpr MemberDescriptor kStatusVeiculoMembers[] = {
    {"Placa", "string", xoOptional},
    {"Status", "string", xoOptional},
    {"CodigoStatus", "int", 0},
};
// Returned item of an Anomalia. Compared with kItemDevolucaoMembers, it lacks the value and cubage
// amounts and adds reason, sector and area fields. Its three quantities are nillable decimals.
constexpr MemberDescriptor kItemAnomaliaMembers[] = {
    {"Codigo", "string", xoOptional},
    {"QtdeDevolvida", "decimal", xoNillable},
    {"PesoBrutoDevolvido", "decimal", xoNillable},
    {"PesoLiquidoDevolvido", "decimal", xoNillable},
    {"NFDevolucao", "string", xoOptional},
    {"SerieNFDevolucao", "string", xoOptional},
    {"CodigoMotivo", "string", xoOptional},
    {"Motivo", "string", xoOptional},
    {"IdSetor", "int", 0},
    {"Setor", "string", xoOptional},
    {"IdArea", "int", 0},
    {"Area", "string", xoOptional},
};
// Delivered invoice, the item of ArrayOfNotaEntregue2 and ArrayOfNotaEntregue returned by
// RetornarNFsEntregues. Serie is an unflagged int here, while NotaFiscal declares Serie as
// xoNillable.
constexpr MemberDescriptor kNotaEntregueMembers[] = {
    {"Identificador", "string", xoOptional},
    {"IdViagem", "int", 0},
    {"Placa", "string", xoOptional},
    {"NotaFiscal", "string", xoOptional},
    {"Serie", "int", 0},
    {"InicioEntrega", "dateTime", 0},
    {"ConclusaoEntrega", "dateTime", 0},
    {"EntregaManual", "boolean", 0},
    {"IdOperador", "int", 0},
    {"Operador", "string", xoOptional},
};
// Person record behind four SOAP parameters: Vendedor, Gerente, Supervisor and Promotor. A change
// here therefore alters ImportarVendedor, ImportarGerente, ImportarSupervisor and ImportarPromotor
// alike.
constexpr MemberDescriptor kPessoaMembers[] = {
    {"Cargo", "string", xoOptional}, {"Celular", "string", xoOptional}, {"Codigo", "string", xoOptional},
    {"Email", "string", xoOptional}, {"Fone", "string", xoOptional},    {"Nome", "string", xoOptional},
};
// Driver passed by ImportarMotorista. Every text field is optional and the six dates are
// xoNillable. Ativo and TempoServico are the only unflagged members.
constexpr MemberDescriptor kMotoristaMembers[] = {
    {"Apelido", "string", xoOptional},
    {"Nome", "string", xoOptional},
    {"Endereco", "string", xoOptional},
    {"Complemento", "string", xoOptional},
    {"Cep", "string", xoOptional},
    {"Cidade", "string", xoOptional},
    {"Estado", "string", xoOptional},
    {"RG", "string", xoOptional},
    {"CPF", "string", xoOptional},
    {"CNH", "string", xoOptional},
    {"Categoria", "string", xoOptional},
    {"TelefoneCasa", "string", xoOptional},
    {"Celular", "string", xoOptional},
    {"Email", "string", xoOptional},
    {"DataAdmissao", "dateTime", xoNillable},
    {"DataDemissao", "dateTime", xoNillable},
    {"Ativo", "boolean", 0},
    {"LicencaMotoristaVencimento", "dateTime", xoNillable},
    {"DataLicenca", "dateTime", xoNillable},
    {"NomePai", "string", xoOptional},
    {"NomeMae", "string", xoOptional},
    {"TempoServico", "int", 0},
    {"DataValidadeCNH", "dateTime", xoNillable},
    {"TelefoneTrabalho", "string", xoOptional},
};
// Line item of a NotaFiscal, reached through ArrayOfItem. Sequencia is declared unsignedByte,
// which in XML Schema limits it to 0 through 255; a 256th line would not fit. The eight measures
// are unflagged decimals, and only the two product dates are nillable.
constexpr MemberDescriptor kItemMembers[] = {
    {"Sequencia", "unsignedByte", 0},
    {"Codigo", "string", xoOptional},
    {"Descricao", "string", xoOptional},
    {"Unidade", "string", xoOptional},
    {"Quantidade", "decimal", 0},
    {"ValorUnitario", "decimal", 0},
    {"PesoUnitario", "decimal", 0},
    {"PesoTotalBruto", "decimal", 0},
    {"PesoTotalLiquido", "decimal", 0},
    {"PesoLiquidoUnitario", "decimal", 0},
    {"CubagemUnitaria", "decimal", 0},
    {"Lote", "string", xoOptional},
    {"ValidoAte", "dateTime", xoNillable},
    {"FabricadoEm", "dateTime", xoNillable},
    {"DiasValidade", "int", 0},
};
// Delivery inside a Viagem. Sequencia is a short, −32768 to 32767 in XML Schema. Latitude and
// Longitude are nillable here, whereas kClienteMembers declares them unflagged. The four
// receiving-window bounds are strings, not dateTime.
constexpr MemberDescriptor kEntregaMembers[] = {
    {"Sequencia", "short", 0},
    {"Codigo", "string", xoOptional},
    {"Referencia", "string", xoOptional},
    {"Latitude", "decimal", xoNillable},
    {"Longitude", "decimal", xoNillable},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
    {"Peso", "decimal", xoNillable},
    {"Cubagem", "decimal", xoNillable},
    {"Valor", "decimal", xoNillable},
    {"Endereco", "string", xoOptional},
    {"Bairro", "string", xoOptional},
    {"Cidade", "string", xoOptional},
    {"TipoCliente", "string", xoOptional},
    {"NotasFiscais", "ArrayOfNotaFiscal", xoOptional},
    {"QtdCaixas", "int", 0},
    {"TempoEntrega", "int", xoNillable},
    {"IniRecebManha", "string", xoOptional},
    {"FimRecebManha", "string", xoOptional},
    {"IniRecebTarde", "string", xoOptional},
    {"FimRecebTarde", "string", xoOptional},
};
// Invoice inside an Entrega and the longest member list in the file, with 37 entries. The seller,
// promoter, supervisor and manager ids are declared as strings. Serie, DivisaoEmpresarial and
// NumeroPedido are the nillable ints, and QtdCaixas and OrdemEspecial are unflagged.
constexpr MemberDescriptor kNotaFiscalMembers[] = {
    {"Sequencia", "short", 0},
    {"Numero", "string", xoOptional},
    {"Serie", "int", xoNillable},
    {"TipoOperacao", "string", xoOptional},
    {"Referencia", "string", xoOptional},
    {"EstimativaInicio", "dateTime", 0},
    {"EstimativaFim", "dateTime", 0},
    {"Peso", "decimal", xoNillable},
    {"PesoLiquido", "decimal", xoNillable},
    {"Cubagem", "decimal", xoNillable},
    {"Valor", "decimal", xoNillable},
    {"Observacoes", "string", xoOptional},
    {"CodigoVendedor", "string", xoOptional},
    {"CodigoPromotor", "string", xoOptional},
    {"CodigoSupervisor", "string", xoOptional},
    {"CodigoGerente", "string", xoOptional},
    {"IdVendedor", "string", xoOptional},
    {"NomeVendedor", "string", xoOptional},
    {"FoneVendedor", "string", xoOptional},
    {"EmailVendedor", "string", xoOptional},
    {"NomeSupervisor", "string", xoOptional},
    {"FoneSupervisor", "string", xoOptional},
    {"EmailSupervisor", "string", xoOptional},
    {"IdPromotor", "string", xoOptional},
    {"NomePromotor", "string", xoOptional},
    {"FonePromotor", "string", xoOptional},
    {"EmailPromotor", "string", xoOptional},
    {"IdGerente", "string", xoOptional},
    {"NomeGerente", "string", xoOptional},
    {"FoneGerente", "string", xoOptional},
    {"EmailGerente", "string", xoOptional},
    {"Itens", "ArrayOfItem", xoOptional},
    {"DivisaoEmpresarial", "int", xoNillable},
    {"NumeroOrdem", "string", xoOptional},
    {"QtdCaixas", "int", 0},
    {"OrdemEspecial", "boolean", 0},
    {"NumeroPedido", "int", xoNillable},
};
// One return record, answered in bulk by RetornarViagemDevolucao as ArrayOfRetornoDevolucao2 over
// SOAP or ArrayOfRetornoDevolucao over HTTP. TipoRetorno and IdViagem are the only unflagged
// members. ItensDevolvidos gives ItemDevolucao as item name.
constexpr MemberDescriptor kRetornoDevolucaoMembers[] = {
    {"TipoRetorno", "int", 0},
    {"SenhaControle", "string", xoOptional},
    {"CodigoMotivo", "string", xoOptional},
    {"Motivo", "string", xoOptional},
    {"NumeroViagem", "string", xoOptional},
    {"CNPJUnidade", "string", xoOptional},
    {"NumeroNF", "string", xoOptional},
    {"Placa", "string", xoOptional},
    {"IdViagem", "int", 0},
    {"ItensDevolvidos", "ArrayOfItemDevolucao", xoOptional, "ItemDevolucao"},
};
// Returned item of a RetornoDevolucao. Each of the five amounts is a nillable decimal, and the two
// return-invoice fields are optional strings.
constexpr MemberDescriptor kItemDevolucaoMembers[] = {
    {"Codigo", "string", xoOptional},
    {"QtdeDevolvida", "decimal", xoNillable},
    {"ValorDevolvido", "decimal", xoNillable},
    {"PesoBrutoDevolvido", "decimal", xoNillable},
    {"PesoLiquidoDevolvido", "decimal", xoNillable},
    {"CubagemDevolida", "decimal", xoNillable},
    {"NFDevolucao", "string", xoOptional},
    {"SerieNFDevolucao", "string", xoOptional},
};
// Customer passed by ImportarCliente. Latitude and Longitude are unflagged decimals, and every
// other member is an optional string.
constexpr MemberDescriptor kClienteMembers[] = {
    {"Latitude", "decimal", 0},       {"Longitude", "decimal", 0},        {"Nome", "string", xoOptional},
    {"Cidade", "string", xoOptional}, {"Codigo", "string", xoOptional},   {"Endereco", "string", xoOptional},
    {"Email", "string", xoOptional},  {"Telefone", "string", xoOptional}, {"Cep", "string", xoOptional},
    {"Bairro", "string", xoOptional},
};
// Carrier passed by ImportarTransportadora. The booleans Unidade and Cooperativa are its only
// unflagged members.
constexpr MemberDescriptor kTransportadoraMembers[] = {
    {"Nome", "string", xoOptional},
    {"NomeFantasia", "string", xoOptional},
    {"CNPJ", "string", xoOptional},
    {"Endereco", "string", xoOptional},
    {"Complemento", "string", xoOptional},
    {"CEP", "string", xoOptional},
    {"Cidade", "string", xoOptional},
    {"Estado", "string", xoOptional},
    {"Fone", "string", xoOptional},
    {"Fax", "string", xoOptional},
    {"Celular", "string", xoOptional},
    {"Fone2", "string", xoOptional},
    {"Email", "string", xoOptional},
    {"Skype", "string", xoOptional},
    {"Email2", "string", xoOptional},
    {"EmailsPanico", "string", xoOptional},
    {"Observacoes", "string", xoOptional},
    {"Website", "string", xoOptional},
    {"Unidade", "boolean", 0},
    {"Cooperativa", "boolean", 0},
};
// Product passed by ImportarProduto. Weight, cubage and value may be nil, and Status is an
// unflagged int.
constexpr MemberDescriptor kProdutoMembers[] = {
    {"Codigo", "string", xoOptional},
    {"Descricao", "string", xoOptional},
    {"Peso", "decimal", xoNillable},
    {"Cubagem", "decimal", xoNillable},
    {"Valor", "decimal", xoNillable},
    {"Unidade", "string", xoOptional},
    {"Status", "int", 0},
};

// Type table of the contract. Eight entries end in 2 and take a fourth argument holding the
// unsuffixed name. All of them except ReturnDataset2 have a matching ElementForm or
// ArrayElementForm under that name, which points back to the suffixed entry and reuses its member
// array; ReturnDataset2's twin is a separate ClassType. Where such a pair exists, SOAP operations
// answer the suffixed name and HTTP operations the unsuffixed one. Entries may name types listed
// further down, as ArrayOfEntrega does with Entrega.
constexpr TypeDescriptor kTypes[] = {
    ArrayType("ArrayOfEntrega", kNs, "Entrega"),
    ArrayType("ArrayOfTable1", kNs, "Table1"),
    ArrayType("ArrayOfDestinatarioProgramacao", kNs, "DestinatarioProgramacao"),
    ArrayType("ArrayOfAnomalia2", kNs, "Anomalia", "ArrayOfAnomalia"),
    ArrayElementForm("ArrayOfAnomalia", kNs, "ArrayOfAnomalia2", "Anomalia"),
    ArrayType("ArrayOfItemAnomalia", kNs, "ItemAnomalia"),
    ArrayType("ArrayOfCoordenadaRoteiro", kNs, "CoordenadaRoteiro"),
    ArrayType("ArrayOfEntregaPlanejada", kNs, "EntregaPlanejada"),
    ArrayType("ArrayOfNotaEntregue2", kNs, "NotaEntregue", "ArrayOfNotaEntregue"),
    ArrayElementForm("ArrayOfNotaEntregue", kNs, "ArrayOfNotaEntregue2", "NotaEntregue"),
    ArrayType("ArrayOfIndicadores", kNs, "Indicadores"),
    ArrayType("ArrayOfNotaFiscal", kNs, "NotaFiscal"),
    ArrayType("ArrayOfItem", kNs, "Item"),
    ArrayType("ArrayOfItemDevolucao", kNs, "ItemDevolucao"),
    ArrayType("ArrayOfRetornoDevolucao2", kNs, "RetornoDevolucao", "ArrayOfRetornoDevolucao"),
    ArrayElementForm("ArrayOfRetornoDevolucao", kNs, "ArrayOfRetornoDevolucao2", "RetornoDevolucao"),
    ClassType("sgrRetornaReservasClienteResult2", kNs, kSgrRetornaReservasClienteResultMembers,
              "sgrRetornaReservasClienteResult"),
    ClassType("ReturnDataset", kNs, kReturnDatasetMembers),
    ClassType("sgrRetornaReservasCliente", kNs, kSgrRetornaReservasClienteMembers),
    ElementForm("sgrRetornaReservasClienteResult", kNs, "sgrRetornaReservasClienteResult2",
                kSgrRetornaReservasClienteResultMembers),
    ClassType("sgrAdicionarProgramacaoResult", kNs, kSgrAdicionarProgramacaoResultMembers),
    ClassType("Retorno2", kNs, kRetornoMembers, "Retorno"),
    ElementForm("Retorno", kNs, "Retorno2", kRetornoMembers),
    ClassType("Table1", kNs, kTable1Members),
    ClassType("sgrCancelaProgramacaoResult2", kNs, kSgrCancelaProgramacaoResultMembers,
              "sgrCancelaProgramacaoResult"),
    ElementForm("sgrCancelaProgramacaoResult", kNs, "sgrCancelaProgramacaoResult2",
                kSgrCancelaProgramacaoResultMembers),
    ClassType("sgrEditarProgramacaoResult", kNs, kSgrEditarProgramacaoResultMembers),
    ClassType("ReturnDataset2", kNs, kReturnDatasetMembers, "ReturnDataset"),
    ClassType("programacao", kNs, kProgramacaoMembers),
    ClassType("DestinatarioProgramacao", kNs, kDestinatarioProgramacaoMembers),
    ClassType("Viagem", kNs, kViagemMembers),
    ClassType("Anomalia", kNs, kAnomaliaMembers),
    ClassType("CoordenadaRoteiro", kNs, kCoordenadaRoteiroMembers),
    ClassType("Indicadores", kNs, kIndicadoresMembers),
    ClassType("RoteiroViagem", kNs, kRoteiroViagemMembers),
    ClassType("ViagemPlanejada", kNs, kViagemPlanejadaMembers),
    ClassType("EntregaPlanejada", kNs, kEntregaPlanejadaMembers),
    ClassType("StatusVeiculo2", kNs, kStatusVeiculoMembers, "StatusVeiculo"),
    ElementForm("StatusVeiculo", kNs, "StatusVeiculo2", kStatusVeiculoMembers),
    ClassType("ItemAnomalia", kNs, kItemAnomaliaMembers),
    ClassType("NotaEntregue", kNs, kNotaEntregueMembers),
    ClassType("Pessoa", kNs, kPessoaMembers),
    ClassType("Motorista", kNs, kMotoristaMembers),
    ClassType("Item", kNs, kItemMembers),
    ClassType("Entrega", kNs, kEntregaMembers),
    ClassType("NotaFiscal", kNs, kNotaFiscalMembers),
    ClassType("RetornoDevolucao", kNs, kRetornoDevolucaoMembers),
    ClassType("ItemDevolucao", kNs, kItemDevolucaoMembers),
    ClassType("Cliente", kNs, kClienteMembers),
    ClassType("Transportadora", kNs, kTransportadoraMembers),
    ClassType("Produto", kNs, kProdutoMembers),
};

// ---- interfaces ----

constexpr ParameterDescriptor kSoapSgrImportarProgramacaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"programacao", "programacao"},
};
// Same five parameters as sgrImportarProgramacao, and both operations answer
// sgrAdicionarProgramacaoResult. The programacao argument names the lowercase type entry in
// kTypes.
constexpr ParameterDescriptor kSoapSgrAdicionarProgramacaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"programacao", "programacao"},
};
// Takes only simple arguments, with cdProgramacao identifying the schedule. The operation is also
// listed in kHttpOperations, where IdUnidade becomes a string.
constexpr ParameterDescriptor kSoapSgrCancelaProgramacaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"cdProgramacao", "string"},
    {"cdMotivoCancelaProg", "string"},
    {"dsDetalhamentoCancela", "string"},
    {"dsEmail", "string"},
};
// Edit takes the same arguments as add, but answers sgrEditarProgramacaoResult, whose dataset
// member is ReturnDataset2.
constexpr ParameterDescriptor kSoapSgrEditarProgramacaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "int"},
    {"programacao", "programacao"},
};
// Date-range query: dtInicial and dtFinal are typed dateTime here but plain strings in
// kHttpSgrRetornaReservasClienteParams.
constexpr ParameterDescriptor kSoapSgrRetornaReservasClienteParams[] = {
    {"Login", "string"},  {"Senha", "string"},       {"CNPJUnidade", "string"},
    {"IdUnidade", "int"}, {"dtInicial", "dateTime"}, {"dtFinal", "dateTime"},
};
// Login and Senha lead every parameter list of this contract, in that order, in both bindings;
// Autenticar takes nothing else and answers Retorno2.
constexpr ParameterDescriptor kSoapAutenticarParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
};
// ImportarViagem and ImportarViagemFaturada take identical lists, and both answer Retorno2.
constexpr ParameterDescriptor kSoapImportarViagemParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Viagem", "Viagem"},
};
// ImportarVendedor, ImportarGerente, ImportarSupervisor and ImportarPromotor differ only in the
// parameter name; each passes a Pessoa.
constexpr ParameterDescriptor kSoapImportarVendedorParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Vendedor", "Pessoa"},
};
constexpr ParameterDescriptor kSoapImportarGerenteParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Gerente", "Pessoa"},
};
constexpr ParameterDescriptor kSoapImportarSupervisorParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Supervisor", "Pessoa"},
};
constexpr ParameterDescriptor kSoapImportarPromotorParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Promotor", "Pessoa"},
};
// Motorista is both the parameter name and the type it names.
constexpr ParameterDescriptor kSoapImportarMotoristaParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Motorista", "Motorista"},
};
// Both values after the credentials are strings, so this list is identical to its HTTP
// counterpart.
constexpr ParameterDescriptor kSoapGravarLogParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Texto", "string"},
    {"Arquivo", "string"},
};
// Cliente, Transportadora and Produto below each name their own class, and each of the three
// operations answers Retorno2.
constexpr ParameterDescriptor kSoapImportarClienteParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Cliente", "Cliente"},
};
constexpr ParameterDescriptor kSoapImportarTransportadoraParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Transportadora", "Transportadora"},
};
constexpr ParameterDescriptor kSoapImportarProdutoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Produto", "Produto"},
};
// Same six parameters as RetornarAnomalias. viagemFechadas and viagensCanceladas are booleans and
// periodoHoras is an int here; all three are strings in the HTTP list.
constexpr ParameterDescriptor kSoapRetornarViagemDevolucaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "boolean"},
    {"viagensCanceladas", "boolean"},
    {"periodoHoras", "int"},
};
// Identifies the trip by IdViagem, Identificador and Cnpj. The Anomalia argument is a plain
// string, not the Anomalia type.
constexpr ParameterDescriptor kSoapCancelarViagemParams[] = {
    {"Login", "string"},         {"Senha", "string"}, {"IdViagem", "int"},
    {"Identificador", "string"}, {"Cnpj", "string"},  {"Anomalia", "string"},
};
// Its arguments are all simple types, yet ConsultaIndicadores is the only such operation with no
// entry in kHttpOperations. Its result, ArrayOfIndicadores, has no unsuffixed element form.
constexpr ParameterDescriptor kSoapConsultaIndicadoresParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"IdUnidade", "int"},
    {"TipoRetorno", "string"},
    {"CNPJTransportadora", "string"},
    {"InicioPeriodo", "dateTime"},
    {"FimPeriodo", "dateTime"},
};
// Passes a RoteiroViagem under the name Roteiro, and the operation answers Retorno2.
constexpr ParameterDescriptor kSoapImportarRoteiroViagemParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Roteiro", "RoteiroViagem"},
};
// Same names and types as kSoapRetornarViagemDevolucaoParams, but the operation answers
// ArrayOfAnomalia2 instead of ArrayOfRetornoDevolucao2.
constexpr ParameterDescriptor kSoapRetornarAnomaliasParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "boolean"},
    {"viagensCanceladas", "boolean"},
    {"periodoHoras", "int"},
};
// Drops viagensCanceladas from the two lists above and keeps viagemFechadas and periodoHoras.
constexpr ParameterDescriptor kSoapRetornarNFsEntreguesParams[] = {
    {"Login", "string"},           {"Senha", "string"},     {"CNPJEmissor", "string"},
    {"viagemFechadas", "boolean"}, {"periodoHoras", "int"},
};
// RetornarStatusVeiculo and ConsultarPlacaDisponivel take the same Placa argument, and both answer
// StatusVeiculo2.
constexpr ParameterDescriptor kSoapRetornarStatusVeiculoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
constexpr ParameterDescriptor kSoapConsultarPlacaDisponivelParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
// Identical to kSoapImportarViagemParams; the two operations share the Viagem type.
constexpr ParameterDescriptor kSoapImportarViagemFaturadaParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Viagem", "Viagem"},
};
// ViagemPlanejada is both the parameter name and the type it names.
constexpr ParameterDescriptor kSoapImportarViagemPlanejadaParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"ViagemPlanejada", "ViagemPlanejada"},
};
// Same as kSoapCancelarViagemParams, without the Cnpj argument.
constexpr ParameterDescriptor kSoapCancelarViagemPlanejadaParams[] = {
    {"Login", "string"},         {"Senha", "string"},    {"IdViagem", "int"},
    {"Identificador", "string"}, {"Anomalia", "string"},
};

// SOAP operation table of 27 entries, each giving the operation name, its parameter list and its
// result type name. Fifteen operations answer Retorno2. sgrImportarProgramacao and
// sgrAdicionarProgramacao have equal parameter lists and the same result. Results that have an
// element-form twin are named here by their suffixed entry.
constexpr OperationDescriptor kSoapOperations[] = {
    {"sgrImportarProgramacao", kSoapSgrImportarProgramacaoParams, "sgrAdicionarProgramacaoResult"},
    {"sgrAdicionarProgramacao", kSoapSgrAdicionarProgramacaoParams, "sgrAdicionarProgramacaoResult"},
    {"sgrCancelaProgramacao", kSoapSgrCancelaProgramacaoParams, "sgrCancelaProgramacaoResult2"},
    {"sgrEditarProgramacao", kSoapSgrEditarProgramacaoParams, "sgrEditarProgramacaoResult"},
    {"sgrRetornaReservasCliente", kSoapSgrRetornaReservasClienteParams, "sgrRetornaReservasClienteResult2"},
    {"Autenticar", kSoapAutenticarParams, "Retorno2"},
    {"ImportarViagem", kSoapImportarViagemParams, "Retorno2"},
    {"ImportarVendedor", kSoapImportarVendedorParams, "Retorno2"},
    {"ImportarGerente", kSoapImportarGerenteParams, "Retorno2"},
    {"ImportarSupervisor", kSoapImportarSupervisorParams, "Retorno2"},
    {"ImportarPromotor", kSoapImportarPromotorParams, "Retorno2"},
    {"ImportarMotorista", kSoapImportarMotoristaParams, "Retorno2"},
    {"GravarLog", kSoapGravarLogParams, ""},
    {"ImportarCliente", kSoapImportarClienteParams, "Retorno2"},
    {"ImportarTransportadora", kSoapImportarTransportadoraParams, "Retorno2"},
    {"ImportarProduto", kSoapImportarProdutoParams, "Retorno2"},
    {"RetornarViagemDevolucao", kSoapRetornarViagemDevolucaoParams, "ArrayOfRetornoDevolucao2"},
    {"CancelarViagem", kSoapCancelarViagemParams, "Retorno2"},
    {"ConsultaIndicadores", kSoapConsultaIndicadoresParams, "ArrayOfIndicadores"},
    {"ImportarRoteiroViagem", kSoapImportarRoteiroViagemParams, "Retorno2"},
    {"RetornarAnomalias", kSoapRetornarAnomaliasParams, "ArrayOfAnomalia2"},
    {"RetornarNFsEntregues", kSoapRetornarNFsEntreguesParams, "ArrayOfNotaEntregue2"},
    {"RetornarStatusVeiculo", kSoapRetornarStatusVeiculoParams, "StatusVeiculo2"},
    {"ConsultarPlacaDisponivel", kSoapConsultarPlacaDisponivelParams, "StatusVeiculo2"},
    {"ImportarViagemFaturada", kSoapImportarViagemFaturadaParams, "Retorno2"},
    {"ImportarViagemPlanejada", kSoapImportarViagemPlanejadaParams, "Retorno2"},
    {"CancelarViagemPlanejada", kSoapCancelarViagemPlanejadaParams, "Retorno2"},
};

// HTTP parameter lists mirror the SOAP ones name for name, but declare every argument as string.
// IdUnidade, for example, is an int in kSoapSgrCancelaProgramacaoParams and text here.
constexpr ParameterDescriptor kHttpSgrCancelaProgramacaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJUnidade", "string"},
    {"IdUnidade", "string"},
    {"cdProgramacao", "string"},
    {"cdMotivoCancelaProg", "string"},
    {"dsDetalhamentoCancela", "string"},
    {"dsEmail", "string"},
};
// The two dateTime bounds of the SOAP list become strings here.
constexpr ParameterDescriptor kHttpSgrRetornaReservasClienteParams[] = {
    {"Login", "string"},     {"Senha", "string"},     {"CNPJUnidade", "string"},
    {"IdUnidade", "string"}, {"dtInicial", "string"}, {"dtFinal", "string"},
};
constexpr ParameterDescriptor kHttpAutenticarParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
};
constexpr ParameterDescriptor kHttpGravarLogParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Texto", "string"},
    {"Arquivo", "string"},
};
// viagemFechadas, viagensCanceladas and periodoHoras, which are boolean and int over SOAP, are
// strings here.
constexpr ParameterDescriptor kHttpRetornarViagemDevolucaoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "string"},
    {"viagensCanceladas", "string"},
    {"periodoHoras", "string"},
};
// IdViagem is a string here, against an int in kSoapCancelarViagemParams.
constexpr ParameterDescriptor kHttpCancelarViagemParams[] = {
    {"Login", "string"},         {"Senha", "string"}, {"IdViagem", "string"},
    {"Identificador", "string"}, {"Cnpj", "string"},  {"Anomalia", "string"},
};
constexpr ParameterDescriptor kHttpRetornarAnomaliasParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"CNPJEmissor", "string"},
    {"viagemFechadas", "string"},
    {"viagensCanceladas", "string"},
    {"periodoHoras", "string"},
};
// Same as the HTTP RetornarAnomalias list, without viagensCanceladas.
constexpr ParameterDescriptor kHttpRetornarNFsEntreguesParams[] = {
    {"Login", "string"},          {"Senha", "string"},        {"CNPJEmissor", "string"},
    {"viagemFechadas", "string"}, {"periodoHoras", "string"},
};
constexpr ParameterDescriptor kHttpRetornarStatusVeiculoParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
constexpr ParameterDescriptor kHttpConsultarPlacaDisponivelParams[] = {
    {"Login", "string"},
    {"Senha", "string"},
    {"Placa", "string"},
};
// Same as kHttpCancelarViagemParams, without Cnpj.
constexpr ParameterDescriptor kHttpCancelarViagemPlanejadaParams[] = {
    {"Login", "string"},         {"Senha", "string"},    {"IdViagem", "string"},
    {"Identificador", "string"}, {"Anomalia", "string"},
};

// Operation table shared by both HTTP bindings. Its 11 entries are the simple-argument SOAP
// operations other than ConsultaIndicadores, kept in the same relative order. Apart from
// GravarLog, each names the unsuffixed element form as its result, for example Retorno rather than
// Retorno2.
constexpr OperationDescriptor kHttpOperations[] = {
    {"sgrCancelaProgramacao", kHttpSgrCancelaProgramacaoParams, "sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente", kHttpSgrRetornaReservasClienteParams, "sgrRetornaReservasClienteResult"},
    {"Autenticar", kHttpAutenticarParams, "Retorno"},
    {"GravarLog", kHttpGravarLogParams, ""},
    {"RetornarViagemDevolucao", kHttpRetornarViagemDevolucaoParams, "ArrayOfRetornoDevolucao"},
    {"CancelarViagem", kHttpCancelarViagemParams, "Retorno"},
    {"RetornarAnomalias", kHttpRetornarAnomaliasParams, "ArrayOfAnomalia"},
    {"RetornarNFsEntregues", kHttpRetornarNFsEntreguesParams, "ArrayOfNotaEntregue"},
    {"RetornarStatusVeiculo", kHttpRetornarStatusVeiculoParams, "StatusVeiculo"},
    {"ConsultarPlacaDisponivel", kHttpConsultarPlacaDisponivelParams, "StatusVeiculo"},
    {"CancelarViagemPlanejada", kHttpCancelarViagemPlanejadaParams, "Retorno"},
};

// Three bindings of one contract, all on kNs with utf-8. The SOAP binding uses Document style with
// kSoapOperations, and its fourth field joins the monitoring namespace with /%operationName%. HTTP
// GET and HTTP POST use Rpc style, leave that field empty ({}) and point at the same
// kHttpOperations, so editing that array changes both at once.
constexpr InterfaceDescriptor kInterfaces[] = {
    {"SiviraFullWebServiceSoap", kNs, "utf-8",
     Ns(NamespaceSetting::NamespaceMonitoramento, "/%operationName%"), InvokeStyle::Document,
     kSoapOperations},
    {"SiviraFullWebServiceHttpGet", kNs, "utf-8", {}, InvokeStyle::Rpc, kHttpOperations},
    {"SiviraFullWebServiceHttpPost", kNs, "utf-8", {}, InvokeStyle::Rpc, kHttpOperations},
};

// Binds the contract name to the interface and type tables. As a constexpr object at namespace
// scope it has static storage duration, so a reference to it stays valid after registration
// returns.
constexpr ContractDescriptor kContract{"SiviraFullWebService", kInterfaces, kTypes};

} // namespace

// Called second by InitializeServiceContracts. It registers the one descriptor that carries all
// three bindings and the whole type table.
void InitializeSiviraFullWebService() {
    // This function builds nothing itself; every table reached from kContract is a constexpr array
    // fixed at compile time.
    soap::RegisterContract(kContract);
}

} // namespace vorta::contracts

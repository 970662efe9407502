// The soak's plan and its orders: two purchase orders of each station's own and four that every station
// works, approved, for site 1 and the server's day, three items each, from the first supplier with a CNPJ.

#include "Soak.h"
#include "platform/core/Settings.h"
#include "platform/core/TDateTime.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseTarget.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorta::soak {
namespace {

namespace fs = std::filesystem;

// Each order gets kItensPorOrdem items. dono -1 gets kOrdensComuns shared orders, and each station
// gets kOrdensPorEstacao of its own. With the default 8 stations that is 4 + 8 × 2 = 20 orders.
constexpr int kOrdensPorEstacao = 2;
constexpr int kOrdensComuns = 4;
constexpr int kItensPorOrdem = 3;

// Keeps only letters and digits, so "12.34-5" becomes "12345". The cast to unsigned char keeps
// std::isalnum defined for bytes above 127.
std::string SoAlfanumerico(const std::string& texto) {
    std::string limpo;
    for (char c : texto)
        if (std::isalnum(static_cast<unsigned char>(c)))
            limpo += c;
    return limpo;
}

} // namespace

// For a file of the embedded engine the clerk's login CONFERENTE is added between UseTarget and
// Open. A server target keeps the login its URL carries.
void AbreBanco(db::Database& base, const std::string& banco) {
    const db::DatabaseTarget alvo = db::TargetOf(banco, core::Settings{});
    db::UseTarget(base, alvo);
    if (!alvo.IsServer())
        base.Params().Add("USER NAME=CONFERENTE");
    base.Open();
}

fs::path Diario(const fs::path& pasta, int estacao) {
    return pasta / ("estacao-" + std::to_string(estacao) + ".log");
}

fs::path Pronta(const fs::path& pasta, int estacao) {
    return pasta / ("pronta-" + std::to_string(estacao));
}

fs::path Largada(const fs::path& pasta) {
    return pasta / "largada";
}

fs::path SaidaEtiquetas(const fs::path& pasta, int estacao) {
    return pasta / ("etiquetas-" + std::to_string(estacao) + ".prn");
}

// Writes one tab-separated line per setting and per order, in the layout LePlano parses. A failed
// stream surfaces at the flush and throws, so stations never get a plan that was silently cut
// short.
void GravaPlano(const Plano& plano) {
    std::ofstream saida(plano.pasta / "plano");
    saida << "banco\t" << plano.banco << "\nestacoes\t" << plano.estacoes << "\nsegundos\t" << plano.segundos
          << '\n';
    for (const Ordem& ordem : plano.ordens)
        saida << "ordem\t" << ordem.ano << '\t' << ordem.numero << '\t' << ordem.dono << '\t'
              << ordem.cnpjFornecedor << '\n';
    if (!saida.flush())
        throw std::runtime_error("cannot write the plan in " + plano.pasta.string());
}

// The first tab-separated field names the line, and lines with unknown names are skipped. banco
// takes the rest of its line, so a URL stays whole. Any setting missing from the file keeps the
// Plano defaults (8 stations, 60 seconds).
Plano LePlano(const fs::path& pasta) {
    std::ifstream entrada(pasta / "plano");
    if (!entrada)
        throw std::runtime_error("no plan in " + pasta.string());
    Plano plano;
    plano.pasta = pasta;
    std::string linha;
    while (std::getline(entrada, linha)) {
        std::istringstream campos(linha);
        std::string nome;
        std::getline(campos, nome, '\t');
        if (nome == "banco") {
            std::getline(campos, plano.banco);
        } else if (nome == "estacoes") {
            campos >> plano.estacoes;
        } else if (nome == "segundos") {
            campos >> plano.segundos;
        } else if (nome == "ordem") {
            Ordem ordem;
            campos >> ordem.ano >> ordem.numero >> ordem.dono >> ordem.cnpjFornecedor;
            plano.ordens.push_back(ordem);
        }
    }
    return plano;
}

// Reads the server's date and the year's highest order number, then picks a supplier and checks
// the materials. It inserts all the orders and their items in one transaction, rebuilds
// plano.ordens to match, and returns the latest lot id.
double PreparaBanco(Plano& plano) {
    db::Database base("Data_Base", "SQLITE");
    AbreBanco(base, plano.banco);
    // Each call opens a fresh query on the component and returns its first column as a float.
    const auto valor = [](const std::string& sql) {
        db::Query consulta("Data_Base");
        consulta.SQL().SetText(sql);
        consulta.Open();
        return consulta.Fields(0).AsFloat();
    };
    // The server's day: the console lists the orders expected for it.
    const core::TDateTime hoje = core::DateOf(core::TDateTime(valor("SELECT SYSDATE FROM DUAL")));
    const int ano = core::DecodeDate(hoje).year;
    // New numbers continue after the year's highest. NVL gives 0 when the year has none, so the
    // first soak order is then 1.
    int numero = static_cast<int>(valor(
        "SELECT NVL(MAX(NUMERO_ORDEM_COMPRA), 0) FROM VORTA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = " +
        std::to_string(ano)));

    db::Query fornecedores("Data_Base");
    fornecedores.SQL().SetText(
        "SELECT CODIGO_FORNECEDOR, CGC FROM VORTA_MAT.FORNECEDOR ORDER BY CODIGO_FORNECEDOR");
    fornecedores.Open();
    double fornecedor = 0;
    std::string cnpj;
    for (; !fornecedores.Eof() && cnpj.empty(); fornecedores.Next()) {
        if (SoAlfanumerico(fornecedores.Fields(1).AsString()).size() == 14) {
            fornecedor = fornecedores.Fields(0).AsFloat();
            cnpj = SoAlfanumerico(fornecedores.Fields(1).AsString());
        }
    }
    db::Query materiais("Data_Base");
    materiais.SQL().SetText(
        "SELECT CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA FROM VORTA_MAT.MATERIAL ORDER BY CODIGO_MATERIAL");
    materiais.Open();
    // Each order's items walk the first kItensPorOrdem materials, so fewer than three cannot fill
    // an order.
    if (cnpj.empty() || materiais.RecordCount() < kItensPorOrdem)
        throw std::runtime_error(plano.banco + " lacks the demo's suppliers and materials");

    db::Transaction transacao(base);
    db::Query ordem("Data_Base");
    ordem.SQL().SetText(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, PREVISAO_ENTREGA, APROVADO, REDESPACHO) "
        "VALUES (:ANO, :NUMERO, 1, :FORNECEDOR, :EMISSAO, :PREVISAO, 'S', 0)");
    db::Query item("Data_Base");
    item.SQL().SetText("INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                       "SEQUENCIAL_ITEM, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE) "
                       "VALUES (:ANO, :NUMERO, :SEQUENCIAL, :MATERIAL, :UNIDADE, 10)");
    // Numbers follow dono order. If the year's maximum was 41, the shared orders are 42–45,
    // station 0 gets 46–47, station 1 gets 48–49, and so on.
    plano.ordens.clear();
    for (int dono = -1; dono < plano.estacoes; ++dono) {
        for (int i = 0; i < (dono < 0 ? kOrdensComuns : kOrdensPorEstacao); ++i) {
            plano.ordens.push_back({ano, ++numero, dono, cnpj});
            ordem.ParamByName("ANO").SetAsFloat(ano);
            ordem.ParamByName("NUMERO").SetAsFloat(numero);
            ordem.ParamByName("FORNECEDOR").SetAsFloat(fornecedor);
            ordem.ParamByName("EMISSAO").SetAsDateTime(core::TDateTime(hoje.value - 1));
            ordem.ParamByName("PREVISAO").SetAsDateTime(hoje);
            ordem.ExecSQL();
            // Rewinding gives every order the same first three materials, with sequencial 1 to 3
            // and quantity 10.
            materiais.First();
            for (int sequencial = 1; sequencial <= kItensPorOrdem; ++sequencial, materiais.Next()) {
                item.ParamByName("ANO").SetAsFloat(ano);
                item.ParamByName("NUMERO").SetAsFloat(numero);
                item.ParamByName("SEQUENCIAL").SetAsFloat(sequencial);
                item.ParamByName("MATERIAL").SetAsFloat(materiais.Fields(0).AsFloat());
                item.ParamByName("UNIDADE").SetAsString(materiais.Fields(1).AsString());
                item.ExecSQL();
            }
        }
    }
    transacao.Commit();
    // Read after the commit. Verifica counts only lots with a greater id as the stations' own.
    return valor("SELECT NVL(MAX(ID_LOTE_ENTRADA), 0) FROM VORTA_PCP.LOTE_ENTRADA");
}

} // namespace vorta::soak

// The journals held against the database after the stations' day.

#include "Soak.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vorta::soak {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSemCodigo = "without an ORA- code";
// The layer's code for a server answer it could not put in Oracle's terms: never a clerk's lot.
constexpr const char* kErroInterno = "ORA-00600";

struct Gravacao {
    double quantidade;
    std::string desfecho;
};

struct Jornais {
    std::map<std::pair<int, int>, int> geradas;                // per order
    std::map<double, std::vector<Gravacao>> gravacoes;         // per item, each station's in its order
    std::map<double, std::pair<int, int>> mudancas;            // per check: done, maybe done
    std::map<std::string, int> acoes;                          // "acao desfecho" counts
    std::map<std::string, std::pair<int, std::string>> falhas; // "acao ORA-code": count and one text
    std::vector<std::string> caixas;
    std::set<double> lotes;
    int lotesRegistrados = 0;
    int pedidas = 0, impressas = 0;
};

class Falhas {
public:
    template <class... Partes> void operator()(const Partes&... partes) {
        std::printf("FAULT: ");
        (std::printf("%s", Texto(partes).c_str()), ...);
        std::printf("\n");
        ++quantas_;
    }
    int Quantas() const { return quantas_; }

private:
    static std::string Texto(const std::string& s) { return s; }
    static std::string Texto(const char* s) { return s; }
    template <class N> static std::string Texto(N n) {
        std::ostringstream texto;
        texto.precision(17);
        texto << n;
        return texto.str();
    }
    int quantas_ = 0;
};

std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    std::istringstream entrada(linha);
    std::string campo;
    while (std::getline(entrada, campo, '\t'))
        campos.push_back(campo);
    return campos;
}

// Reads one station's journal into `j`; false when it lacks the end of the day.
bool LeJornal(const fs::path& caminho, Jornais& j) {
    std::ifstream entrada(caminho);
    std::string linha;
    bool fim = false;
    while (std::getline(entrada, linha)) {
        const std::vector<std::string> c = Campos(linha);
        if (c.empty())
            continue;
        const std::string& tipo = c[0];
        if (tipo == "GERA" && c.size() == 3) {
            ++j.geradas[{std::stoi(c[1]), std::stoi(c[2])}];
            ++j.acoes["gera ok"];
        } else if (tipo == "GRAVA" && c.size() == 4) {
            j.gravacoes[std::stod(c[1])].push_back({std::stod(c[2]), c[3]});
        } else if (tipo == "MUDA" && c.size() == 4) {
            auto& [feitas, talvez] = j.mudancas[std::stod(c[1])];
            ++(c[3] == "ok" ? feitas : talvez);
            ++j.acoes[(c[2] == "F" ? "fecha " : "reabre ") + c[3]];
        } else if (tipo == "CONFLITO" && c.size() == 2) {
            ++j.acoes[c[1] + " conflito"];
        } else if (tipo == "FALHA" && c.size() == 4) {
            const int codigo = std::stoi(c[2]);
            char chave[64];
            if (codigo == 0)
                std::snprintf(chave, sizeof chave, "%s %s", c[1].c_str(), kSemCodigo);
            else
                std::snprintf(chave, sizeof chave, "%s ORA-%05d", c[1].c_str(), codigo);
            auto& [quantas, texto] = j.falhas[chave];
            ++quantas;
            texto = c[3];
        } else if (tipo == "CAIXA" && c.size() == 3) {
            j.caixas.push_back(c[1]);
            if (std::stod(c[2]) != 0) {
                j.lotes.insert(std::stod(c[2]));
                ++j.lotesRegistrados;
            }
        } else if (tipo == "ETIQUETAS" && c.size() == 3) {
            j.pedidas += std::stoi(c[1]);
            j.impressas += std::stoi(c[2]);
        } else if (tipo == "FIM") {
            fim = true;
        }
    }
    return fim;
}

// The labels that reached a station's printer: one ZPL format each.
int EtiquetasNaSaida(const fs::path& caminho) {
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    const std::string texto = conteudo.str();
    int quantas = 0;
    for (auto p = texto.find("^XA"); p != std::string::npos; p = texto.find("^XA", p + 3))
        ++quantas;
    return quantas;
}

// A saved quantity that the database may hold at the end: the item's last save that was done, or one
// after it that may have been; 0 (as created) when no save was done. Saves of different stations have no
// order between them: any done or maybe done is then possible.
std::set<double> Possiveis(const std::vector<Gravacao>& gravacoes, bool umaEstacao) {
    std::set<double> possiveis;
    bool feita = false;
    for (const Gravacao& g : gravacoes) {
        if (g.desfecho == "ok") {
            if (umaEstacao)
                possiveis.clear();
            possiveis.insert(g.quantidade);
            feita = true;
        } else if (g.desfecho == "duvida") {
            possiveis.insert(g.quantidade);
        }
    }
    if (!feita)
        possiveis.insert(0);
    return possiveis;
}

} // namespace

bool Verifica(const Plano& plano, double ultimoLoteAntes, const std::vector<bool>& terminaram) {
    Falhas falha;
    Jornais j;
    std::vector<int> naSaida;
    for (int i = 0; i < plano.estacoes; ++i) {
        if (!LeJornal(Diario(plano.pasta, i), j) || !terminaram[i])
            falha("station ", i, " did not end its day");
        naSaida.push_back(EtiquetasNaSaida(SaidaEtiquetas(plano.pasta, i)));
    }

    db::Database base("Data_Base", "SQLITE");
    AbreBanco(base, plano.banco);
    std::map<int, int> donos; // order number -> station (-1: all)
    int ano = 0, primeira = 0, ultima = 0;
    for (const Ordem& o : plano.ordens) {
        donos[o.numero] = o.dono;
        ano = o.ano;
        primeira = primeira == 0 ? o.numero : std::min(primeira, o.numero);
        ultima = std::max(ultima, o.numero);
    }
    const auto consulta = [&](const std::string& sql) {
        auto q = std::make_unique<db::Query>("Data_Base");
        q->SQL().SetText(sql);
        q->ParamByName("ANO").SetAsFloat(ano);
        q->ParamByName("PRIMEIRA").SetAsFloat(primeira);
        q->ParamByName("ULTIMA").SetAsFloat(ultima);
        q->Open();
        return q;
    };

    // Checks: one per order created by a station, one open at most, every state change recorded once.
    auto conferencias =
        consulta("SELECT C.NUMERO_ORDEM_COMPRA, C.ID_CONFERENCIA_FISICA_OC, C.SITUACAO,\n"
                 "       (SELECT COUNT(*) FROM VORTA_MAT.ALTERACAO_SITUACAO A\n"
                 "         WHERE A.ID_CONFERENCIA_FISICA_OC = C.ID_CONFERENCIA_FISICA_OC) MUDANCAS\n"
                 "  FROM VORTA_MAT.CONFERENCIA_FISICA_OC C\n"
                 " WHERE C.ANO_ORDEM_COMPRA = :ANO AND C.NUMERO_ORDEM_COMPRA BETWEEN :PRIMEIRA AND :ULTIMA");
    std::map<int, std::pair<int, int>> porOrdem; // checks, open ones
    int mudancasNoBanco = 0;
    for (; !conferencias->Eof(); conferencias->Next()) {
        const int numero = conferencias->Fields(0).AsInteger();
        const double id = conferencias->Fields(1).AsFloat();
        const std::string situacao = conferencias->Fields(2).AsString();
        const int registradas = conferencias->Fields(3).AsInteger();
        mudancasNoBanco += registradas;
        ++porOrdem[numero].first;
        porOrdem[numero].second += situacao == "A";
        const auto [feitas, talvez] = j.mudancas[id];
        if (registradas < feitas || registradas > feitas + talvez)
            falha("check ", id, ": ", registradas, " state changes recorded, the stations made ", feitas,
                  " (and ", talvez, " may have been made)");
        if (situacao != (registradas % 2 == 1 ? "F" : "A"))
            falha("check ", id, " is '", situacao, "' after ", registradas, " state changes");
    }
    // Every check was opened by a station, and no order has two waiting. An order may hold more than one: a
    // station whose list still shows the order without a check opens a new one once the first is closed.
    for (const Ordem& o : plano.ordens) {
        const int geradas = j.geradas[{o.ano, o.numero}];
        const auto [checks, abertas] = porOrdem[o.numero];
        if (checks != geradas)
            falha("order ", o.numero, ": ", checks, " checks in the database, ", geradas, " created");
        if (abertas > 1)
            falha("order ", o.numero, ": ", abertas, " open checks");
    }

    // Counted quantities: each item holds what its last save wrote.
    auto itens =
        consulta("SELECT I.ID_ITEM_CONFERENCIA_FISICA_OC, I.NUMERO_ORDEM_COMPRA, "
                 "I.QUANTIDADE_CONFERIDA\n"
                 "  FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC I\n"
                 " WHERE I.ANO_ORDEM_COMPRA = :ANO AND I.NUMERO_ORDEM_COMPRA BETWEEN :PRIMEIRA AND :ULTIMA");
    int gravacoesFeitas = 0;
    for (const auto& [item, lista] : j.gravacoes)
        for (const Gravacao& g : lista)
            gravacoesFeitas += g.desfecho == "ok";
    for (; !itens->Eof(); itens->Next()) {
        const double item = itens->Fields(0).AsFloat();
        const double quantidade = itens->Fields(2).AsFloat();
        const std::set<double> possiveis =
            Possiveis(j.gravacoes[item], donos[itens->Fields(1).AsInteger()] >= 0);
        if (!possiveis.contains(quantidade))
            falha("item ", item, " holds ", quantidade,
                  ", which no save left there (last saved: ", *possiveis.rbegin(), ")");
    }

    // Labels: every box number once, every lot registered, every label printed reached the printer.
    std::set<std::string> caixas(j.caixas.begin(), j.caixas.end());
    if (caixas.size() != j.caixas.size())
        falha(j.caixas.size() - caixas.size(), " box numbers given twice");
    if (static_cast<int>(j.lotes.size()) != j.lotesRegistrados)
        falha("a production lot reported for two labels");
    auto lotes = std::make_unique<db::Query>("Data_Base");
    lotes->SQL().SetText("SELECT COUNT(*), COUNT(DISTINCT NUMERO_CAIXA) FROM VORTA_PCP.LOTE_ENTRADA "
                         "WHERE ID_LOTE_ENTRADA > :ULTIMO");
    lotes->ParamByName("ULTIMO").SetAsFloat(ultimoLoteAntes);
    lotes->Open();
    if (lotes->Fields(0).AsInteger() != j.lotesRegistrados ||
        lotes->Fields(1).AsInteger() != j.lotesRegistrados)
        falha(lotes->Fields(0).AsInteger(), " lots with ", lotes->Fields(1).AsInteger(),
              " box numbers in the database, the stations registered ", j.lotesRegistrados);
    int falhasEtiqueta = 0;
    for (const auto& [chave, falhaEtiqueta] : j.falhas)
        if (chave.starts_with("etiqueta "))
            falhasEtiqueta += falhaEtiqueta.first;
    int naImpressora = 0;
    for (int n : naSaida)
        naImpressora += n;
    if (naImpressora != j.impressas)
        falha(j.impressas, " labels printed, ", naImpressora, " reached the printers");
    if (j.impressas + falhasEtiqueta < j.pedidas)
        falha(j.pedidas - j.impressas - falhasEtiqueta, " labels neither printed nor failed");

    std::printf("actions:");
    for (const auto& [acao, quantas] : j.acoes)
        std::printf(" %s %d;", acao.c_str(), quantas);
    std::printf("\nsaves done: %d; state changes recorded: %d\n", gravacoesFeitas, mudancasNoBanco);
    std::printf("labels: %d asked, %d printed, %zu distinct box numbers, %d lots\n", j.pedidas, j.impressas,
                caixas.size(), j.lotesRegistrados);
    for (const auto& [chave, falhaAcao] : j.falhas) {
        std::printf("failed %s: %d times (%s)\n", chave.c_str(), falhaAcao.first, falhaAcao.second.c_str());
        if (chave.ends_with(kSemCodigo) || chave.ends_with(kErroInterno))
            falha("failed ", chave);
    }
    std::printf("%s: %d faults\n", falha.Quantas() == 0 ? "PASSED" : "FAILED", falha.Quantas());
    return falha.Quantas() == 0;
}

} // namespace vorta::soak

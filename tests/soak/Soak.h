#pragma once

// vorta-soak: several check stations on one suite database at once, each doing the clerk's day with the
// module's own check code (the console's list and the purchase check's handlers, headless) while it prints
// labels through the label engine. Each station is a process of its own and keeps a journal of what it did
// and how each action ended; afterwards the coordinator holds the journals against the database.

#include <filesystem>
#include <string>
#include <vector>

namespace vorta::db {
class Database;
}

namespace vorta::soak {

// A purchase order the soak made for itself: worked by one station (`dono` >= 0) or by all (-1).
struct Ordem {
    int ano = 0;
    int numero = 0;
    int dono = -1;
    std::string cnpjFornecedor; // of the order's supplier: the invoice keys are issued by it
};

struct Plano {
    std::string banco;           // a suite database file or a postgresql:// URL
    std::filesystem::path pasta; // the run's folder: the plan, the journals, the printers' output
    int estacoes = 8;
    int segundos = 60;
    std::vector<Ordem> ordens;
};

// The plan as the stations read it, in the run's folder.
void GravaPlano(const Plano& plano);
Plano LePlano(const std::filesystem::path& pasta);

// Opens the database component on the plan's database, as the clerk CONFERENTE on a file of the embedded
// engine (a server's login is the URL's).
void AbreBanco(db::Database& base, const std::string& banco);

std::filesystem::path Diario(const std::filesystem::path& pasta, int estacao);
// A station ready to start its day writes its file Pronta; they all start once the file Largada exists.
std::filesystem::path Pronta(const std::filesystem::path& pasta, int estacao);
std::filesystem::path Largada(const std::filesystem::path& pasta);
std::filesystem::path SaidaEtiquetas(const std::filesystem::path& pasta, int estacao);

// The lines of a journal, one event each, its fields separated by tabs:
//   GERA     ano numero                    a check created for the order
//   GRAVA    idItem quantidade desfecho    a quantity typed and the end of the action that saved it
//   MUDA     idConferencia para desfecho   a state change (to 'F' or 'A') and its end
//   CONFLITO acao                          another station changed the check first; nothing was written
//   FALHA    acao codigo texto             an action that failed, with the database's ORA- code (0: none)
//   CAIXA    numero idLote                 a label's box number and its production lot
//   ETIQUETAS pedidas impressas            the labels asked for and those printed
//   FIM                                    the station ended its day
// desfecho: "ok" (done), "falha" (nothing written) or "duvida" (may have been written: the action failed
// after some of its commits).

// One station's day: until the plan's time is up. Returns the process's exit code.
int Estacao(const std::filesystem::path& pasta, int estacao);

// The soak's orders, made in the database before the stations start; the number of the latest production
// lot, after which the stations' lots come.
double PreparaBanco(Plano& plano);

// Holds the journals against the database; prints what happened and every fault found. True when none.
bool Verifica(const Plano& plano, double ultimoLoteAntes, const std::vector<bool>& terminaram);

} // namespace vorta::soak

// Label engine throughput: 1,000 template labels of the demo layout to a network printer on 127.0.0.1, each
// label drawing its box number and registering its lot. Reports labels per second, the time per label split
// into database work and formatting (filling the template and sending it), and the label's statements run
// straight on SQLite (as the driver translates them, on the same file) for comparison.
//
//   bench_etiquetas [LABELS]

#include "Mkdb.h"
#include "PedidoEtiquetaDemo.h"
#include "common/Terminal.h"
#include "labels/ModeloEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/print/Impressao.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace vorta;
using Relogio = std::chrono::steady_clock;

// A network label printer that reads and drops everything.
class Sumidouro {
public:
    Sumidouro() {
        escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
        ::listen(escuta_, 128);
        socklen_t tamanho = sizeof endereco;
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        porta_ = ntohs(endereco.sin_port);
        thread_ = std::thread([this] {
            std::vector<int> abertas;
            while (!parar_) {
                std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
                for (int fd : abertas)
                    fds.push_back({fd, POLLIN, 0});
                if (::poll(fds.data(), fds.size(), 20) <= 0)
                    continue;
                if (fds[0].revents & POLLIN)
                    abertas.push_back(::accept(escuta_, nullptr, nullptr));
                for (std::size_t i = 1; i < fds.size(); ++i) {
                    char bloco[8192];
                    if (fds[i].revents && ::read(fds[i].fd, bloco, sizeof bloco) <= 0) {
                        ::close(fds[i].fd);
                        std::erase(abertas, fds[i].fd);
                        ++conexoes_;
                    }
                }
            }
        });
    }
    ~Sumidouro() {
        parar_ = true;
        thread_.join();
        ::close(escuta_);
    }
    std::string Endereco() const { return "tcp://127.0.0.1:" + std::to_string(porta_); }

private:
    int escuta_ = -1, porta_ = 0;
    std::atomic<bool> parar_{false};
    std::atomic<int> conexoes_{0};
    std::thread thread_;
};

class Contagem final : public labels::TelaEtiqueta {
public:
    void MostraMensagem(const std::string& texto, int, bool) override {
        std::fprintf(stderr, "mensagem: %s\n", texto.c_str());
    }
    void EtiquetaConcluida(const labels::ResultadoEtiqueta& resultado) override {
        if (resultado.impressa)
            ++impressas;
    }
    std::atomic<int> impressas{0};
};

double Segundos(Relogio::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    const auto pasta =
        std::filesystem::temp_directory_path() / ("bench-etiquetas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    mkdb::BuildOptions opcoes;
    opcoes.database = pasta / "suite.db";
    opcoes.demo.estacao = common::NomeTerminal();
    mkdb::BuildDatabase(opcoes);
    db::Database banco("Data_Base", "SQLITE");
    banco.Params().Add("PATH=" + opcoes.database.string());
    banco.Params().Add("USER NAME=CONFERENTE");
    banco.Open();
    Sumidouro impressora;

    // One label's statements, as sent, for the straight replay.
    std::mutex mutexTraco;
    std::vector<std::pair<std::string, db::ParamValues>> enviados;
    {
        auto tela = std::make_shared<Contagem>();
        db::ScopedStatementTrace traco([&](const db::TracedStatement& s) {
            std::lock_guard lock(mutexTraco);
            enviados.emplace_back(s.text, s.params);
        });
        labels::TGeraEtiquetaTesteira::CriarEtq(mkdb::PedidoEtiquetaDemo(impressora.Endereco(), tela, 1),
                                                false);
        labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
    }

    // 1. As the label screen: one job per label.
    auto tela = std::make_shared<Contagem>();
    auto inicio = Relogio::now();
    for (int i = 0; i < n; ++i)
        labels::TGeraEtiquetaTesteira::CriarEtq(mkdb::PedidoEtiquetaDemo(impressora.Endereco(), tela, 1),
                                                false);
    labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
    const double porTrabalho = Segundos(Relogio::now() - inicio);
    // 2. One job of n labels.
    auto telaUnica = std::make_shared<Contagem>();
    inicio = Relogio::now();
    labels::TGeraEtiquetaTesteira::CriarEtq(mkdb::PedidoEtiquetaDemo(impressora.Endereco(), telaUnica, n),
                                            false);
    labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
    const double umTrabalho = Segundos(Relogio::now() - inicio);

    // 3. One job of n labels to a device that takes everything at once: the label's own cost, no printer.
    auto telaNula = std::make_shared<Contagem>();
    inicio = Relogio::now();
    labels::TGeraEtiquetaTesteira::CriarEtq(mkdb::PedidoEtiquetaDemo("/dev/null", telaNula, n), false);
    labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
    const double semImpressora = Segundos(Relogio::now() - inicio);

    // 4. Formatting: the template filled with the label's row, and the bytes written to the device.
    db::Query layout("Data_Base");
    layout.SQL().Add("SELECT LAYOUT_ETIQUETA FROM VORTA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 1");
    layout.Open();
    const std::string modelo = layout.Fields(0).AsString();
    const labels::LinhaEtiqueta linha{{"CODIGO", core::Variant(1.0)},
                                      {"DESCRICAO", core::Variant("PICANHA BOVINA RESFRIADA")},
                                      {"UNIDADE", core::Variant("KG")},
                                      {"QUANTIDADE", core::Variant(12.0)},
                                      {"BARRAS", core::Variant("7890000000010012")},
                                      {"CODIGO_BARRAS", core::Variant("(2)000000001(Q)0012")}};
    inicio = Relogio::now();
    std::size_t bytes = 0;
    for (int i = 0; i < n; ++i)
        bytes += labels::PreencheModelo(modelo, linha).size();
    const double preenche = Segundos(Relogio::now() - inicio);
    const std::string etiqueta = labels::PreencheModelo(modelo, linha);
    inicio = Relogio::now();
    for (int i = 0; i < n; ++i)
        print::EnviaParaImpressora(etiqueta, "/dev/null");
    const double envia = Segundos(Relogio::now() - inicio);

    // 5. The same statements straight on SQLite: the driver's translation of each, prepared and run with
    // the label's values on a connection of the same file, each committed on its own as the job's are,
    // blocks replaced by the statement they run.
    db::sqlite::SqliteConnection direta({{"PATH", opcoes.database.string()}, {"USER NAME", "CONFERENTE"}});
    std::vector<std::pair<std::string, db::ParamValues>> comandos;
    for (const auto& [texto, parametros] : enviados) {
        std::string sql = texto;
        const db::ParamValues& valores = parametros;
        if (sql.find("setar_data_utilizacao") != std::string::npos)
            sql = "UPDATE VORTA_VEN.LAYOUT_EXP SET DATA_UTILIZACAO = SYSDATE WHERE ID_LAYOUT_EXP = "
                  ":ID_LAYOUT_EXP";
        else if (sql.find("BEGIN") != std::string::npos || sql.find("begin") != std::string::npos)
            continue; // the job connection's set-up, not a label's work
        for (const std::string& passo : direta.translate(sql)->steps)
            comandos.emplace_back(passo, valores);
    }
    sqlite3* raw = direta.handle();
    inicio = Relogio::now();
    for (int i = 0; i < n; ++i) {
        for (const auto& [sql, valores] : comandos) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(raw, sql.c_str(), -1, &s, nullptr);
            for (std::size_t p = 0; p < valores.size(); ++p) {
                const core::Variant& v = valores[p].second;
                if (v.isEmptyOrNull())
                    sqlite3_bind_null(s, static_cast<int>(p + 1));
                else if (v.isText())
                    sqlite3_bind_text(s, static_cast<int>(p + 1), v.toString().c_str(), -1, SQLITE_TRANSIENT);
                else
                    sqlite3_bind_double(s, static_cast<int>(p + 1), v.toDouble());
            }
            while (sqlite3_step(s) == SQLITE_ROW) {
            }
            sqlite3_finalize(s);
        }
    }
    const double direto = Segundos(Relogio::now() - inicio);

    const double porEtiqueta = semImpressora / n * 1e6;
    const double formatacao = (preenche + envia) / n * 1e6;
    const double trabalhoBanco = porEtiqueta - formatacao;
    std::printf("labels: %d each road (printed %d, %d, %d)\n", n, tela->impressas.load(),
                telaUnica->impressas.load(), telaNula->impressas.load());
    std::printf("network printer, one job per label (as the label screen): %.0f labels/s (%.0f us/label)\n",
                n / porTrabalho, porTrabalho / n * 1e6);
    std::printf("network printer, one job of %d labels:                    %.0f labels/s (%.0f us/label)\n",
                n, n / umTrabalho, umTrabalho / n * 1e6);
    std::printf("device that takes everything, one job:                    %.0f labels/s (%.0f us/label)\n",
                n / semImpressora, porEtiqueta);
    std::printf("  formatting: fill template %.1f us + write %.1f us = %.1f us/label (%zu bytes)\n",
                preenche / n * 1e6, envia / n * 1e6, formatacao, bytes / static_cast<std::size_t>(n));
    std::printf("  database work: %.1f us/label (%zu statements)\n", trabalhoBanco, comandos.size());
    std::printf("  the same statements straight on SQLite: %.1f us/label; layer/straight %.2f\n",
                direto / n * 1e6, trabalhoBanco / (direto / n * 1e6));
    std::printf("  a job's own connection (opened per job): %.1f us\n", (porTrabalho - umTrabalho) / n * 1e6);
    std::filesystem::remove_all(pasta);
    return 0;
}

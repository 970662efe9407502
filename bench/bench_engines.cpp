// The embedded engine and a PostgreSQL server on the same data, measured in one run: the console's purchase
// and redispatch lists (as the console opens them, and with every state, for one site and one month), the
// console's site list (a stored function in its WHERE: VORTA.PERMISSAO_EMPRESA for each site) and one label
// job of one label (its own connection, box number, lot, template, written to /dev/null). Each is reported
// as the median time on each engine and their ratio.
//
// Build the scaled demo database on both engines with the same options (on the server as its administrator,
// who may create the suite's role; the server's build leaves its tables vacuumed and analysed), give the
// clerk's login the suite's role, and run:
//
//   build/bin/vorta-mkdb --scale 1000 --date 2026-12-15 /tmp/vorta-scaled.db
//   build/bin/vorta-mkdb --scale 1000 --date 2026-12-15 postgresql://vorta_admin@127.0.0.1:5433/vorta
//   scripts/pg-server.sh adduser DIR conferente
//   psql ... -c 'GRANT vorta_user TO conferente'
//   build/bin/bench_engines --db /tmp/vorta-scaled.db --server postgresql://conferente@127.0.0.1:5433/vorta
//   [--rounds N] [--month YYYY-MM]
//
// Each connection takes the suite's role as the host's do, with the role password of the settings file
// ([Banco] SenhaPapel), which also gives the server's login and password where the URL does not.
//
// Without --server only the embedded engine is measured. The engines take turns round by round, so that a
// change of the machine's load falls on both; the first run of each statement on a new connection is not
// timed.

#include "PedidoEtiquetaDemo.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "labels/TelaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "module/U_Datamodule_Library.h"
#include "platform/core/Settings.h"
#include "platform/core/TDateTime.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseTarget.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorta;
using Relogio = std::chrono::steady_clock;

// The label job's screen: a run counts only when its one label was printed; otherwise it is a failure
// with the job's reason, or the last message it showed when it ended before reporting its label.
class TelaMuda final : public labels::TelaEtiqueta {
public:
    void MostraMensagem(const std::string& texto, int, bool) override { ultimaMensagem = texto; }
    void EtiquetaConcluida(const labels::ResultadoEtiqueta& resultado) override {
        if (resultado.impressa)
            ++impressas;
        else
            motivo = resultado.motivo;
    }
    std::string Falha() const {
        if (impressas == 1)
            return {};
        if (!motivo.empty())
            return motivo;
        if (!ultimaMensagem.empty())
            return ultimaMensagem;
        return "the label job printed " + std::to_string(impressas) + " labels instead of 1";
    }
    int impressas = 0;
    std::string motivo;
    std::string ultimaMensagem;
};

struct Medida {
    Medida(const char* n, std::function<void()> r) : nome(n), roda(std::move(r)) {}
    const char* nome;
    std::function<void()> roda;
    std::vector<double> ms[2]; // per engine: one median per round
    std::string falha[2];      // per engine: why it could not run there
};

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The console's period: the month `mes` (YYYY-MM), or the month of the server's date.
void DefineMes(forms::TF_ConferenciaFisicaRedespacho& console, const std::string& mes) {
    core::DateParts inicio = core::DecodeDate(console.DataInicial());
    if (!mes.empty()) {
        inicio.year = std::stoi(mes.substr(0, 4));
        inicio.month = std::stoi(mes.substr(5, 2));
    }
    const int proximoAno = inicio.month == 12 ? inicio.year + 1 : inicio.year;
    const int proximoMes = inicio.month == 12 ? 1 : inicio.month + 1;
    console.DefineDataInicial(core::EncodeDate(inicio.year, inicio.month, 1));
    console.DefineDataFinal(core::TDateTime(core::EncodeDate(proximoAno, proximoMes, 1).value - 1));
}

void Estados(forms::TF_ConferenciaFisicaRedespacho& console, bool todos) {
    for (QCheckBox* caixa :
         {console.CkB_ConcluidoCompra, console.CkB_Aceito, console.CkB_Recusado, console.CkB_Concluido})
        caixa->setChecked(todos);
}

void Reabre(db::Query& lista) {
    lista.Close();
    lista.Open();
}

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string arquivo = "/tmp/vorta-scaled.db", servidor, mes, rodadas = "7";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i];
        std::string* destino = opcao == "--db"       ? &arquivo
                               : opcao == "--server" ? &servidor
                               : opcao == "--month"  ? &mes
                               : opcao == "--rounds" ? &rodadas
                                                     : nullptr;
        if (!destino) {
            std::fprintf(stderr,
                         "usage: bench_engines [--db FILE] [--server URL] [--rounds N] [--month YYYY-MM]\n");
            return 2;
        }
        *destino = argv[i + 1];
    }
    QApplication aplicacaoQt(argc, argv);
    try {
        const core::Settings ajustes = core::Settings::Load(core::SettingsFilePath());
        std::vector<db::DatabaseTarget> motores{db::TargetOf(arquivo, ajustes)};
        motores[0].params.emplace_back("USER NAME", "CONFERENTE");
        if (!servidor.empty())
            motores.push_back(db::TargetOf(servidor, ajustes));
        db::Database base("Data_Base", "SQLITE");
        // A login that does not inherit the suite's role (NOINHERIT) reads the suite's tables only through
        // it.
        if (!ajustes.rolePassword.Reveal().empty())
            base.AfterConnect = [&ajustes](db::Database& banco) {
                modulo::HabilitaPapel(banco, ajustes.rolePassword);
            };
        const auto usa = [&](const db::DatabaseTarget& motor) {
            base.Close();
            db::UseTarget(base, motor);
            base.Open();
        };
        usa(motores[0]);
        ui::Application aplicacao;
        auto console = std::make_unique<forms::TF_ConferenciaFisicaRedespacho>();
        console->cmbEmpresa->SetKeyValue(core::Variant(1));
        DefineMes(*console, mes);

        forms::TF_ConferenciaFisicaRedespacho& c = *console;
        std::vector<Medida> medidas;
        const auto lista = [&c](db::Query& consulta, bool todos) {
            return [&c, &consulta, todos] {
                Estados(c, todos);
                Reabre(consulta);
            };
        };
        medidas.emplace_back("purchase list, as the console opens", lista(c.Qr_Compras, false));
        medidas.emplace_back("purchase list, every state", lista(c.Qr_Compras, true));
        medidas.emplace_back("redispatch list, as the console opens", lista(c.Q_Redespacho, false));
        medidas.emplace_back("redispatch list, every state", lista(c.Q_Redespacho, true));
        medidas.emplace_back("site list (stored function in WHERE)", [&] { Reabre(c.Q_Empresa); });
        medidas.emplace_back("one label job of one label", [&] {
            const auto tela = std::make_shared<TelaMuda>();
            labels::TGeraEtiquetaTesteira::CriarEtq(mkdb::PedidoEtiquetaDemo("/dev/null", tela, 1), false);
            labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
            if (const std::string falha = tela->Falha(); !falha.empty())
                throw std::runtime_error(falha);
        });

        constexpr int kVezes = 5;
        const int quantasRodadas = std::max(1, std::stoi(rodadas));
        for (int rodada = 0; rodada < quantasRodadas; ++rodada) {
            for (std::size_t m = 0; m < motores.size(); ++m) {
                usa(motores[m]);
                for (Medida& medida : medidas) {
                    if (!medida.falha[m].empty())
                        continue;
                    try {
                        medida.roda(); // the statements prepared on this connection
                    } catch (const std::exception& erro) {
                        medida.falha[m] = erro.what();
                        continue;
                    }
                    std::vector<double> vezes;
                    for (int i = 0; i < kVezes; ++i) {
                        const auto inicio = Relogio::now();
                        medida.roda();
                        vezes.push_back(
                            std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count());
                    }
                    medida.ms[m].push_back(Mediana(vezes));
                }
            }
        }
        std::printf("%d rounds of %d runs; median ms\n", quantasRodadas, kVezes);
        std::printf("%-42s %12s", "", "embedded");
        if (motores.size() > 1)
            std::printf(" %12s %8s", "server", "ratio");
        std::printf("\n");
        for (const Medida& medida : medidas) {
            std::printf("%-42s", medida.nome);
            for (std::size_t m = 0; m < motores.size(); ++m) {
                if (medida.falha[m].empty())
                    std::printf(" %12.2f", Mediana(medida.ms[m]));
                else
                    std::printf(" %12s", "fails");
            }
            if (motores.size() > 1 && medida.falha[0].empty() && medida.falha[1].empty())
                std::printf(" %8.2f", Mediana(medida.ms[1]) / Mediana(medida.ms[0]));
            std::printf("\n");
            for (std::size_t m = 0; m < motores.size(); ++m)
                if (!medida.falha[m].empty())
                    std::printf("    on the %s: %s\n", m == 0 ? "embedded engine" : "server",
                                medida.falha[m].c_str());
        }
        std::printf("rows: purchases %zu, redispatches %zu, sites %zu (last engine, every state)\n",
                    c.Qr_Compras.RecordCount(), c.Q_Redespacho.RecordCount(), c.Q_Empresa.RecordCount());
        console.reset();
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        return 1;
    }
    return 0;
}

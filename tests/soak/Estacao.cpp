// One station's day: the console lists the day's purchases; the clerk opens an order's check (the console's
// procedure creates it the first time), types counted quantities, and saves, closes or reopens it, through
// the handlers of the purchase check screen, which is never shown; now and then a label job prints two box
// labels to the station's file port. Every action's end goes to the journal.

#include "PedidoEtiquetaDemo.h"
#include "Soak.h"
#include "common/DocumentKeys.h"
#include "common/ServerLookups.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "labels/TelaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/TDateTime.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vorta::soak {
namespace {

using Relogio = std::chrono::steady_clock;

class Jornal {
public:
    explicit Jornal(const std::filesystem::path& caminho) : saida_(caminho) {}

    template <class... Campos> void Escreve(const Campos&... campos) {
        std::ostringstream linha;
        linha.precision(17);
        const char* separador = "";
        ((linha << separador << campos, separador = "\t"), ...);
        std::lock_guard trava(mutex_);
        saida_ << linha.str() << '\n';
        saida_.flush();
    }

private:
    std::mutex mutex_;
    std::ofstream saida_;
};

// The label jobs' screen: what each label ended as, from the jobs' threads.
class TelaSoak final : public labels::TelaEtiqueta {
public:
    explicit TelaSoak(Jornal& jornal) : jornal_(jornal) {}
    void MostraMensagem(const std::string& texto, int, bool) override {
        std::lock_guard trava(mutex_);
        ultimaMensagem_ = texto;
    }
    void EtiquetaConcluida(const labels::ResultadoEtiqueta& resultado) override {
        std::lock_guard trava(mutex_);
        if (resultado.impressa) {
            ++impressas_;
            jornal_.Escreve("CAIXA", resultado.numeroCaixa,
                            resultado.idLoteEntrada.isEmptyOrNull() ? 0.0
                                                                    : resultado.idLoteEntrada.toDouble());
        } else if (!resultado.motivo.empty()) {
            const std::string& texto = resultado.motivo;
            jornal_.Escreve("FALHA", "etiqueta", db::OracleCodeOf(OraNoTexto(texto)), UmaLinha(texto));
        }
    }
    int Impressas() {
        std::lock_guard trava(mutex_);
        return impressas_;
    }

    // The ORA- message inside a text that wraps it ("Erro ao ...: ORA-00060: ...").
    static std::string OraNoTexto(const std::string& texto) {
        const auto ora = texto.find("ORA-");
        return ora == std::string::npos ? std::string() : texto.substr(ora);
    }
    static std::string UmaLinha(std::string texto) {
        for (char& c : texto)
            if (c == '\n' || c == '\t' || c == '\r')
                c = ' ';
        return texto;
    }

private:
    Jornal& jornal_;
    std::mutex mutex_;
    std::string ultimaMensagem_;
    int impressas_ = 0;
};

// An NF-e access key issued by the supplier for the order: series 1, the order's number as the invoice's.
std::string ChaveNota(const Ordem& ordem) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%09d", ordem.numero);
    const std::string base = "352612" + ordem.cnpjFornecedor + "55001" + numero + "100000001";
    return base + common::DigitoModulo11(base, 9, false);
}

class Dia {
public:
    Dia(const std::filesystem::path& pasta, int estacao)
        : plano_(LePlano(pasta)), estacao_(estacao), jornal_(Diario(pasta, estacao)),
          porta_(SaidaEtiquetas(pasta, estacao).string()),
          sorte_(static_cast<unsigned>(estacao) * 7919u + 1u), tela_(std::make_shared<TelaSoak>(jornal_)) {
        for (const Ordem& ordem : plano_.ordens) {
            if (ordem.dono == estacao)
                minhas_.push_back(ordem);
            else if (ordem.dono < 0)
                comuns_.push_back(ordem);
        }
    }

    int Trabalha() {
        AbreBanco(base_, plano_.banco);
        ui::Application aplicacao;
        ui::MessageBoxInterceptor mensagens;
        mensagens_ = &mensagens;
        forms::TF_ConferenciaFisicaRedespacho console;
        forms::F_ConferenciaFisicaRedespacho = &console;
        console_ = &console;
        console.cmbEmpresa->SetKeyValue(core::Variant(1));
        // The console lists only the sites the login may work for; the demo gives those rights to the clerk.
        if (console.cmbEmpresa->currentIndex() < 0)
            throw std::runtime_error("site 1 is not among the sites that the login " +
                                     common::UsuarioBanco() +
                                     " may work for (VORTA.PERMISSAO_EMPRESA); the demo database gives its "
                                     "sites to the clerk's login, CONFERENTE");
        for (QCheckBox* caixa :
             {console.CkB_AguardandoCompra, console.CkB_ConferenciaFisicaCompra, console.CkB_ConcluidoCompra})
            caixa->setChecked(true);

        // Ready; the day starts for every station at once.
        std::ofstream(Pronta(plano_.pasta, estacao_)).put('\n');
        while (!std::filesystem::exists(Largada(plano_.pasta)))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto fim = Relogio::now() + std::chrono::seconds(plano_.segundos);
        int acoes = 0, pedidas = 0;
        // The day opens with every station on one of the shared orders: two stations or more ask for its
        // first check at the same moment.
        if (!comuns_.empty())
            Confere(comuns_[static_cast<std::size_t>(estacao_) % comuns_.size()]);
        while (Relogio::now() < fim) {
            std::uniform_int_distribution<int> dado(0, 2);
            const std::vector<Ordem>& grupo =
                minhas_.empty() || (dado(sorte_) == 0 && !comuns_.empty()) ? comuns_ : minhas_;
            std::uniform_int_distribution<std::size_t> qual(0, grupo.size() - 1);
            Confere(grupo[qual(sorte_)]);
            if (++acoes % 3 == 0) {
                labels::TGeraEtiquetaTesteira::CriarEtq(mkdb::PedidoEtiquetaDemo(porta_, tela_, 2), false);
                pedidas += 2;
            }
        }
        labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
        jornal_.Escreve("ETIQUETAS", pedidas, tela_->Impressas());
        forms::F_ConferenciaFisicaRedespacho = nullptr;
        jornal_.Escreve("FIM");
        return 0;
    }

private:
    // The console's list of the day, positioned on the order's row (its latest check); false when the list
    // failed or lacks the order.
    bool LocalizaOrdem(const Ordem& ordem) {
        if (!Tenta("lista", [&] { console_->B_LocalizaClick(); }))
            return false;
        db::Query& lista = console_->Qr_Compras;
        const std::size_t ano = lista.FieldByName("ANO_ORDEM_COMPRA").Index();
        const std::size_t numero = lista.FieldByName("NUMERO_ORDEM_COMPRA").Index();
        const std::size_t id = lista.FieldByName("ID_CONFERENCIA_FISICA_OC").Index();
        int linha = -1;
        for (std::size_t i = 0; i < lista.RecordCount(); ++i) {
            if (lista.ValueAt(i, ano).toDouble() != ordem.ano ||
                lista.ValueAt(i, numero).toDouble() != ordem.numero)
                continue;
            if (linha < 0 || lista.ValueAt(i, id).toDouble() > lista.ValueAt(linha, id).toDouble())
                linha = static_cast<int>(i);
        }
        if (linha < 0) {
            jornal_.Escreve("FALHA", "lista", 0, "order " + std::to_string(ordem.numero) + " not listed");
            return false;
        }
        lista.SetRecNo(linha + 1);
        return true;
    }

    // The order's check, created first when it has none, as the console's "Conferir" does.
    void Confere(const Ordem& ordem) {
        if (!LocalizaOrdem(ordem))
            return;
        db::Query& lista = console_->Qr_Compras;
        if (lista.FieldByName("ID_CONFERENCIA_FISICA_OC").IsNull()) {
            Gera(ordem);
            return;
        }
        auto tela = std::make_unique<forms::TF_ConferenciaFisicaRedespachoComprasDetalhe>();
        tela->Id_Conferencia_Fisica_Oc = lista.FieldByName("ID_CONFERENCIA_FISICA_OC").AsFloat();
        if (!Tenta("abre", [&] { tela->FormShow(); }) || !tela->B_Conferir->isEnabled())
            return;
        const double id = tela->Id_Conferencia_Fisica_Oc;
        if (tela->B_Conferir->text() == QStringLiteral("&Reabrir")) {
            // The check is opened again after its state changed: a failure may come after the change.
            const Desfecho desfecho = Acao("reabre", [&] { tela->B_ConferirClick(); });
            if (desfecho != Desfecho::Conflito)
                jornal_.Escreve("MUDA", id, "A", desfecho == Desfecho::Ok ? "ok" : "duvida");
            return;
        }
        const std::vector<std::pair<double, double>> digitadas = DigitaQuantidades(*tela);
        std::bernoulli_distribution fecha(0.4);
        if (fecha(sorte_)) {
            mensagens_->Clear();
            tela->Q_CabecalhoDetalhes.FieldByName("CHAVE_ACESSO_NFE").SetAsString(ChaveNota(ordem));
            if (!Tenta("chave", [&] { tela->PreencheDadosChaveAcesso(ChaveNota(ordem)); }))
                return;
            if (!mensagens_->Messages().empty()) {
                const std::string& texto = mensagens_->Messages().front().text;
                if (OutraEstacaoVeioAntes(texto))
                    jornal_.Escreve("CONFLITO", "chave");
                else
                    jornal_.Escreve("FALHA", "chave", 0, TelaSoak::UmaLinha(texto));
                return;
            }
            const Desfecho desfecho = Acao("fecha", [&] { tela->B_ConferirClick(); });
            // The items are written before the state changes: a close that failed may have saved them.
            for (const auto& [item, quantidade] : digitadas)
                jornal_.Escreve("GRAVA", item, quantidade, desfecho == Desfecho::Ok ? "ok" : "duvida");
            if (desfecho == Desfecho::Ok)
                jornal_.Escreve("MUDA", id, "F", "ok");
        } else {
            // The document data as the screen holds it: "Gravar" writes the items and nothing after them.
            db::Query& cabecalho = tela->Q_CabecalhoDetalhes;
            tela->Numero_Nota_Entrada = cabecalho.FieldByName("NUMERO_NOTA_ENTRADA").AsFloat();
            tela->Serie = cabecalho.FieldByName("SERIE").AsString();
            tela->Codigo_Fornecedor_Nota = cabecalho.FieldByName("CODIGO_FORNECEDOR_NOTA").AsFloat();
            const Desfecho desfecho = Acao("grava", [&] { tela->B_GravarClick(); });
            for (const auto& [item, quantidade] : digitadas)
                jornal_.Escreve("GRAVA", item, quantidade, desfecho == Desfecho::Ok ? "ok" : "falha");
        }
    }

    void Gera(const Ordem& ordem) {
        db::StoredProc& gera = console_->SP_Gera_Conferencia_Fisica_Oc;
        gera.ParamByName("P_ANO_ORDEM_COMPRA").SetAsFloat(ordem.ano);
        gera.ParamByName("P_NUMERO_ORDEM_COMPRA").SetAsFloat(ordem.numero);
        try {
            gera.ExecProc();
        } catch (const db::DatabaseError& erro) {
            // ORA-20003: another station opened the order's check a moment ago.
            if (erro.code() == 20003)
                jornal_.Escreve("CONFLITO", "gera");
            else
                jornal_.Escreve("FALHA", "gera", erro.code(), TelaSoak::UmaLinha(erro.what()));
            return;
        }
        jornal_.Escreve("GERA", ordem.ano, ordem.numero);
    }

    // Counted quantities typed into every item, each unique to this station and moment; the items' ids and
    // the quantities.
    std::vector<std::pair<double, double>>
    DigitaQuantidades(forms::TF_ConferenciaFisicaRedespachoComprasDetalhe& tela) {
        std::vector<std::pair<double, double>> digitadas;
        db::Query& itens = tela.Q_ItemConferenciaFisica;
        itens.First();
        const std::size_t quantos = itens.RecordCount();
        for (std::size_t i = 0; i < quantos; ++i) {
            ++digitacao_;
            const double quantidade = (estacao_ + 1) * 1000000.0 + digitacao_;
            digitadas.emplace_back(itens.FieldByName("ID_ITEM_CONFERENCIA_FISICA_OC").AsFloat(), quantidade);
            itens.Edit();
            itens.FieldByName("QUANTIDADE_CONFERIDA").SetAsFloat(quantidade);
            itens.Post(); // the screen moves on to the next item
        }
        return digitadas;
    }

    enum class Desfecho { Ok, Conflito, Falha };

    // What the screen tells the clerk when another station came first: it changed the check, or, while this
    // station's list still showed the order without a check, it opened and closed one with the order's
    // invoice, so that the check this station then opened cannot take the same invoice.
    static bool OutraEstacaoVeioAntes(const std::string& texto) {
        return texto.starts_with("Atenção! Outra estação ") ||
               texto.starts_with("Atenção! Esta Nota Fiscal já está vinculada à Conferência Física ");
    }

    // Runs a clerk's action: Ok when it ended without a word to the clerk, Conflito when another station had
    // changed the check (the screen said so), Falha when it failed (journalled with its ORA- code).
    template <class F> Desfecho Acao(const char* nome, F&& acao) {
        mensagens_->Clear();
        if (!Tenta(nome, acao))
            return Desfecho::Falha;
        if (mensagens_->Messages().empty())
            return Desfecho::Ok;
        const std::string& texto = mensagens_->Messages().front().text;
        if (OutraEstacaoVeioAntes(texto)) {
            jornal_.Escreve("CONFLITO", nome);
            return Desfecho::Conflito;
        }
        jornal_.Escreve("FALHA", nome, 0, TelaSoak::UmaLinha(texto));
        return Desfecho::Falha;
    }

    template <class F> bool Tenta(const char* nome, F&& acao) {
        try {
            acao();
            return true;
        } catch (const db::DatabaseError& erro) {
            jornal_.Escreve("FALHA", nome, erro.code(), TelaSoak::UmaLinha(erro.what()));
        } catch (const std::exception& erro) {
            jornal_.Escreve("FALHA", nome, db::OracleCodeOf(TelaSoak::OraNoTexto(erro.what())),
                            TelaSoak::UmaLinha(erro.what()));
        }
        return false;
    }

    Plano plano_;
    int estacao_;
    Jornal jornal_;
    std::string porta_;
    std::mt19937 sorte_;
    std::shared_ptr<TelaSoak> tela_;
    std::vector<Ordem> minhas_, comuns_;
    db::Database base_{"Data_Base", "SQLITE"};
    ui::MessageBoxInterceptor* mensagens_ = nullptr;
    forms::TF_ConferenciaFisicaRedespacho* console_ = nullptr;
    int digitacao_ = 0;
};

} // namespace

int Estacao(const std::filesystem::path& pasta, int estacao) {
    Dia dia(pasta, estacao);
    return dia.Trabalha();
}

} // namespace vorta::soak

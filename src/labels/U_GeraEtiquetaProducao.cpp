#include "labels/U_GeraEtiquetaProducao.h"

#include "labels/SecaoEtiquetas.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vorta::labels {

TFixCriticalSection SecaoEtiquetas;

namespace {

constexpr const char* kBancoPadrao = "data_base";
constexpr auto kConfirmaPesagem = std::chrono::milliseconds(800);

// The jobs of the process that have not ended yet, and the stop request that LibExit makes of them.
struct Trabalhos {
    std::mutex mutex;
    std::condition_variable terminou;
    int ativos = 0;
    std::atomic<bool> parar{false};
};

Trabalhos& EmAndamento() {
    static Trabalhos trabalhos;
    return trabalhos;
}

void AguardaFim(const std::function<void()>& enquantoEspera) {
    Trabalhos& trabalhos = EmAndamento();
    std::unique_lock lock(trabalhos.mutex);
    while (trabalhos.ativos > 0) {
        if (enquantoEspera) {
            lock.unlock();
            enquantoEspera();
            lock.lock();
        }
        trabalhos.terminou.wait_for(lock, std::chrono::milliseconds(10));
    }
}

} // namespace

void TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etiqueta, bool etqInterna) {
    auto* trabalho = new TGeraEtiquetaTesteira(etiqueta, etqInterna);
    {
        std::lock_guard lock(EmAndamento().mutex);
        ++EmAndamento().ativos;
    }
    std::thread([trabalho] {
        trabalho->Execute();
        delete trabalho;
        Trabalhos& trabalhos = EmAndamento();
        std::lock_guard lock(trabalhos.mutex);
        --trabalhos.ativos;
        trabalhos.terminou.notify_all();
    }).detach();
}

void TGeraEtiquetaTesteira::EncerraTrabalhos(const std::function<void()>& enquantoEspera) {
    EmAndamento().parar = true;
    AguardaFim(enquantoEspera);
    EmAndamento().parar = false;
    FechaConexoesOciosas();
}

void TGeraEtiquetaTesteira::AguardaTrabalhos(const std::function<void()>& enquantoEspera) {
    AguardaFim(enquantoEspera);
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& pedido, bool etqInterna) : etiqueta(pedido) {
    if (etqInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    dataBaseNameThread = core::Trim(etiqueta.dataBaseName);
    if (dataBaseNameThread.empty())
        dataBaseNameThread = kBancoPadrao;
    tela_ = etiqueta.tela ? etiqueta.tela : TelaPadrao(etiqueta);
    modelo_ = CapturaModeloConexao(dataBaseNameThread);
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira() = default;

void TGeraEtiquetaTesteira::Execute() {
    try {
        if (!modelo_.falha.empty())
            throw std::runtime_error(modelo_.falha);
        conexao_ = std::make_unique<ConexaoEtiqueta>(modelo_);
    } catch (const std::exception& erro) {
        Mensagem(std::string("Problemas ao conectar ao banco de dados das etiquetas!\r") + erro.what(), 12,
                 true);
        FprocessoTerminado = true;
        tela_->TrabalhoConcluido();
        return;
    }
    if (!etiqueta.usaSpoolImpressora) {
        SecaoEtiquetas.Acquire();
        segurandoSecao_ = true;
    }
    bool etiquetaAberta = false;
    try {
        PreparaProcesso();
        const std::int32_t total = etiqueta.qtdEtiquetas;
        for (std::int32_t i = 0; i < total && !EmAndamento().parar; ++i) {
            etiquetaAberta = true;
            const bool continua = ProduzEtiqueta(i == 0);
            etiquetaAberta = false;
            if (!continua)
                break;
        }
    } catch (const AbortaTrabalho&) {
    } catch (const std::exception& erro) {
        const std::string texto = std::string("Problemas ao gerar Etiqueta Testeira! \r") + erro.what();
        try {
            if (registro_.loteInserido && !registro_.cancelado)
                CancelaLoteEntrada("08-" + texto);
            Mensagem(texto, 12, true);
        } catch (const std::exception&) {
        }
    }
    if (etiquetaAberta) {
        etiqueta.retornoValidacaoTesteira = false;
        ReportaEtiqueta();
    }
    FprocessoTerminado = true;
    if (segurandoSecao_)
        SecaoEtiquetas.Release();
    segurandoSecao_ = false;
    tela_->TrabalhoConcluido();
    conexao_.reset();
}

void TGeraEtiquetaTesteira::PreparaProcesso() {
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    tela_->IniciaBarraStatus(etiqueta);
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    tela_->IniciaBarraProgressao(etiqueta);
}

bool TGeraEtiquetaTesteira::ProduzEtiqueta(bool primeira) {
    ++etiqueta.iteracaoEtiquetas;
    registro_ = {};
    etiqueta.idLoteEntradaGerado = core::Variant::Null();
    etiquetaImpressa = false;

    bool caixaGerada = true;
    if (core::UpperCase(etiqueta.numeroCaixa) != "ISENTO" && (etiqueta.numeroCaixa.empty() || !primeira)) {
        etiqueta.numeroCaixa = GeraNumeroCaixa();
        caixaGerada = !etiqueta.numeroCaixa.empty();
    }
    validouEtq = true;
    etiqueta.retornoValidacaoTesteira = true;
    // A label without its box number would be registered and printed with an empty number.
    if (!caixaGerada) {
        Mensagem("Problemas ao gerar o número da caixa! A etiqueta não foi impressa.\r" +
                     registro_.falhaNumeroCaixa,
                 20, true);
        validouEtq = false;
    }

    if (validouEtq && etiqueta.validaTesteira) {
        ValidaEtiqueta();
        if (etiqueta.etiquetaRetornoMateriaPrima) {
            etiqueta.pesoRetornoMateriaPrima -= static_cast<double>(etiqueta.pesoLiquido);
            etiqueta.qtdeEtiquetaRetorno -= 1;
            if (!validouEtq) {
                etiqueta.retornoValidacaoTesteira = false;
                ReportaEtiqueta();
                return false;
            }
        }
    }
    if (validouEtq && etiqueta.geraLoteEntrada) {
        etiqueta.producao = 1;
        RegistraLoteEntrada();
    }
    if (etiqueta.atualizaLoteAbate == 1)
        RegistraLotesAbate();
    if (validouEtq && etiqueta.atualizaPrateleira && !EnderecaPrateleira())
        validouEtq = false;

    if (validouEtq && etiqueta.imprimeTesteira) {
        if (etiqueta.seta2ViaImpressa) {
            MarcaSegundaVia(1);
            db::Query log(dataBaseNameThread, Sessao());
            log.SQL().Add(" INSERT INTO VORTA_PCP.SEGUNDA_VIA ( ");
            log.SQL().Add("    ID_LOTE_ENTRADA, ");
            log.SQL().Add("    ID_MOTIVO_SEGUNDA_VIA, ");
            log.SQL().Add("    ESTACAO) ");
            log.SQL().Add(" VALUES ( ");
            log.SQL().Add("    :ID_LOTE_ENTRADA,  ");
            log.SQL().Add("    :ID_MOTIVO_SEGUNDA_VIA, ");
            log.SQL().Add("    :ESTACAO )");
            log.ParamByName("ID_LOTE_ENTRADA").SetAsFloat(etiqueta.idLoteEntrada.toDouble());
            log.ParamByName("ID_MOTIVO_SEGUNDA_VIA").SetAsFloat(etiqueta.idMotivoSegundaVia.toDouble());
            log.ParamByName("ESTACAO").SetAsString(etiqueta.nomeTerminal);
            log.ExecSQL();
        }
        const bool impressa = ImprimeLayout(false) && ImprimeLayout(true);
        if (!impressa && etiqueta.seta2ViaImpressa)
            MarcaSegundaVia(0);
    }
    etiqueta.retornoValidacaoTesteira = validouEtq;

    tela_->AvancaBarraProgressao(etiqueta);
    tela_->AtualizaBarraStatus(etiqueta);
    tela_->AtualizaRastreabilidade(etiqueta);
    tela_->AtualizaResumo(etiqueta);
    if (!tela_->AtualizaBuscaPallet(etiqueta))
        Mensagem("Problemas com a impressão da Etiqueta Pallet!", 20, true);
    tela_->AtualizaSaldoProducao(etiqueta);

    if (validouEtq && (etiquetaImpressa || !etiqueta.imprimeTesteira)) {
        tela_->MostraConfirmaPesagem(etiqueta);
        // The panel is shown for a moment; without one there is nothing to wait for.
        if (etiqueta.pnlConfirmaPesagem != nullptr)
            std::this_thread::sleep_for(kConfirmaPesagem);
        tela_->OcultaConfirmaPesagem(etiqueta);
    }
    if (validouEtq && etiqueta.imprimeTesteira && !etiquetaImpressa)
        etiqueta.retornoValidacaoTesteira = false;
    ReportaEtiqueta();
    return true;
}

void TGeraEtiquetaTesteira::ReportaEtiqueta() {
    ResultadoEtiqueta resultado;
    resultado.iteracao = etiqueta.iteracaoEtiquetas;
    resultado.numeroCaixa = etiqueta.numeroCaixa;
    resultado.idLoteEntrada = registro_.cancelado ? core::Variant::Null() : etiqueta.idLoteEntradaGerado;
    resultado.impressa = etiqueta.retornoValidacaoTesteira;
    resultado.motivo = resultado.impressa ? std::string() : registro_.ultimaMensagem;
    tela_->EtiquetaConcluida(resultado);
}

void TGeraEtiquetaTesteira::MarcaSegundaVia(int marca) {
    // The lot of the second copy is the one the request names; a box number may be ISENTO or repeated.
    db::Query query(dataBaseNameThread, Sessao());
    query.SQL().Add(" update /*PRG #8214*/ vorta_pcp.lote_entrada ");
    query.SQL().Add(marca == 1 ? "    set segunda_via = 1 " : "    set segunda_via = 0 ");
    query.SQL().Add("  where id_lote_entrada = :id_lote_entrada ");
    query.ParamByName("id_lote_entrada").SetAsFloat(etiqueta.idLoteEntrada.toDouble());
    query.ExecSQL();
}

void TGeraEtiquetaTesteira::Mensagem(std::string texto, int tamanho, bool somErro) {
    mensagemSincronizada = std::move(texto);
    tamanhoFonteMsg = tamanho;
    disparaSomErro = somErro;
    registro_.ultimaMensagem = mensagemSincronizada;
    MostraMensagem();
}

void TGeraEtiquetaTesteira::MostraMensagem() {
    struct Retoma {
        TGeraEtiquetaTesteira& trabalho;
        bool liberou;
        ~Retoma() {
            if (!liberou)
                return;
            SecaoEtiquetas.Acquire();
            trabalho.segurandoSecao_ = true;
        }
    } retoma{*this, segurandoSecao_};
    if (retoma.liberou) {
        segurandoSecao_ = false;
        SecaoEtiquetas.Release();
    }
    tela_->MostraMensagem(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

} // namespace vorta::labels

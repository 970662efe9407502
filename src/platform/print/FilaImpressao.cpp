#include "platform/print/FilaImpressao.h"

#include <cstdlib>
#include <cups/cups.h>
#include <mutex>
#include <optional>
#include <thread>

namespace vorta::print {

namespace {

using Relogio = std::chrono::steady_clock;

std::mutex mutexAtual;
std::optional<std::string> impressoraEscolhida;

std::string UltimoErro() {
    const char* texto = cupsLastErrorString();
    return texto != nullptr && *texto != '\0' ? texto : "erro " + std::to_string(cupsLastError());
}

// The destinations of the print system, freed with the object.
class Destinos {
public:
    Destinos() { quantidade_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos_); }
    ~Destinos() { cupsFreeDests(quantidade_, destinos_); }
    Destinos(const Destinos&) = delete;
    Destinos& operator=(const Destinos&) = delete;

    const cups_dest_t* begin() const { return destinos_; }
    const cups_dest_t* end() const { return destinos_ + quantidade_; }

private:
    cups_dest_t* destinos_ = nullptr;
    int quantidade_ = 0;
};

struct EstadoTrabalho {
    ipp_jstate_t estado = IPP_JSTATE_PENDING;
    bool impressoraParada = false;
    std::string mensagem;
};

std::optional<EstadoTrabalho> ConsultaTrabalho(int trabalho) {
    ipp_t* pedido = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d",
                     trabalho);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const atributos[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, atributos);
    ipp_t* resposta = cupsDoRequest(CUPS_HTTP_DEFAULT, pedido, "/");
    if (resposta == nullptr)
        return std::nullopt;
    std::unique_ptr<ipp_t, decltype(&ippDelete)> guarda(resposta, &ippDelete);
    ipp_attribute_t* estado = ippFindAttribute(resposta, "job-state", IPP_TAG_ENUM);
    if (estado == nullptr)
        return std::nullopt;
    EstadoTrabalho resultado;
    resultado.estado = static_cast<ipp_jstate_t>(ippGetInteger(estado, 0));
    if (ipp_attribute_t* razoes = ippFindAttribute(resposta, "job-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(razoes); ++i)
            if (std::string_view(ippGetString(razoes, i, nullptr)) == "printer-stopped")
                resultado.impressoraParada = true;
    if (ipp_attribute_t* mensagem = ippFindAttribute(resposta, "job-printer-state-message", IPP_TAG_TEXT))
        resultado.mensagem = ippGetString(mensagem, 0, nullptr);
    return resultado;
}

// A printer the print system has stopped (disabled): its jobs wait until someone starts it again.
bool ImpressoraParada(const std::string& impressora, std::string& motivo) {
    cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, impressora.c_str(), nullptr);
    if (destino == nullptr)
        return false;
    const char* estado = cupsGetOption("printer-state", destino->num_options, destino->options);
    const bool parada = estado != nullptr && std::atoi(estado) == IPP_PSTATE_STOPPED;
    if (const char* mensagem = cupsGetOption("printer-state-message", destino->num_options, destino->options))
        motivo = mensagem;
    cupsFreeDests(1, destino);
    return parada;
}

const char* NomeEstado(ipp_jstate_t estado) {
    switch (estado) {
    case IPP_JSTATE_STOPPED:
        return "parado";
    case IPP_JSTATE_CANCELED:
        return "cancelado";
    case IPP_JSTATE_ABORTED:
        return "abortado";
    default:
        return "pendente";
    }
}

class TrabalhoBruto final : public SaidaImpressora {
public:
    TrabalhoBruto(std::string impressora, const std::string& documento, std::chrono::milliseconds espera)
        : impressora_(std::move(impressora)), espera_(espera) {
        trabalho_ = cupsCreateJob(CUPS_HTTP_DEFAULT, impressora_.c_str(), documento.c_str(), 0, nullptr);
        if (trabalho_ == 0)
            throw FalhaSaida(EtapaSaida::Abertura, impressora_ + ": " + UltimoErro(), cupsLastError());
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, impressora_.c_str(), trabalho_, documento.c_str(),
                              CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
            const std::string erro = UltimoErro();
            const int codigo = cupsLastError();
            Cancela();
            throw FalhaSaida(EtapaSaida::Abertura, impressora_ + ": " + erro, codigo);
        }
        documentoAberto_ = true;
    }

    ~TrabalhoBruto() override {
        if (documentoAberto_)
            cupsFinishDocument(CUPS_HTTP_DEFAULT, impressora_.c_str());
        if (trabalho_ != 0)
            Cancela();
    }

    void Escreve(std::string_view bytes) override {
        if (bytes.empty())
            return;
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE)
            throw FalhaSaida(EtapaSaida::Escrita, impressora_ + ": " + UltimoErro(), cupsLastError());
    }

    void Fecha() override {
        documentoAberto_ = false;
        if (cupsFinishDocument(CUPS_HTTP_DEFAULT, impressora_.c_str()) != IPP_STATUS_OK)
            throw FalhaSaida(EtapaSaida::Fechamento, impressora_ + ": " + UltimoErro(), cupsLastError());
        const int trabalho = std::exchange(trabalho_, 0);
        Acompanha(trabalho);
    }

private:
    // Watches the job until it completes, fails, or the waiting time is over (a job still queued then is
    // left to the queue).
    void Acompanha(int trabalho) {
        const auto limite = Relogio::now() + espera_;
        while (true) {
            std::optional<EstadoTrabalho> estado = ConsultaTrabalho(trabalho);
            if (estado && estado->estado == IPP_JSTATE_PENDING && !estado->impressoraParada)
                estado->impressoraParada = ImpressoraParada(impressora_, estado->mensagem);
            if (estado && estado->estado == IPP_JSTATE_COMPLETED)
                return;
            if (estado && (estado->estado >= IPP_JSTATE_STOPPED || estado->impressoraParada)) {
                std::string causa = impressora_ + ": trabalho " + std::to_string(trabalho) + " " +
                                    (estado->impressoraParada && estado->estado < IPP_JSTATE_STOPPED
                                         ? std::string("retido: impressora parada")
                                         : NomeEstado(estado->estado));
                if (!estado->mensagem.empty())
                    causa += " (" + estado->mensagem + ")";
                if (estado->estado < IPP_JSTATE_CANCELED)
                    cupsCancelJob2(CUPS_HTTP_DEFAULT, impressora_.c_str(), trabalho, 0);
                throw FalhaSaida(EtapaSaida::Fechamento, causa, estado->estado);
            }
            if (Relogio::now() >= limite)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void Cancela() { cupsCancelJob2(CUPS_HTTP_DEFAULT, impressora_.c_str(), std::exchange(trabalho_, 0), 0); }

    std::string impressora_;
    std::chrono::milliseconds espera_;
    int trabalho_ = 0;
    bool documentoAberto_ = false;
};

} // namespace

std::vector<std::string> ImpressorasInstaladas() {
    std::vector<std::string> nomes;
    for (const cups_dest_t& destino : Destinos())
        if (destino.instance == nullptr)
            nomes.emplace_back(destino.name);
    return nomes;
}

std::string ImpressoraAtual() {
    {
        std::lock_guard lock(mutexAtual);
        if (impressoraEscolhida)
            return *impressoraEscolhida;
    }
    for (const cups_dest_t& destino : Destinos())
        if (destino.is_default)
            return destino.name;
    return {};
}

void DefineImpressoraAtual(std::string impressora) {
    std::lock_guard lock(mutexAtual);
    impressoraEscolhida = std::move(impressora);
}

void EsqueceImpressoraAtual() {
    std::lock_guard lock(mutexAtual);
    impressoraEscolhida.reset();
}

std::unique_ptr<SaidaImpressora> AbreTrabalhoBruto(const std::string& impressora,
                                                   const std::string& documento,
                                                   std::chrono::milliseconds espera) {
    if (impressora.empty())
        throw FalhaSaida(EtapaSaida::Abertura, "nenhuma impressora instalada");
    return std::make_unique<TrabalhoBruto>(impressora, documento, espera);
}

} // namespace vorta::print

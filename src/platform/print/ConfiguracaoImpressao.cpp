#include "platform/print/ConfiguracaoImpressao.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace vorta::print {

namespace {

struct PortaPadrao {
    const char* nome;
    const char* dispositivo;
};

constexpr std::array<PortaPadrao, 8> kPortasPadrao{{
    {"LPT1", "/dev/lp0"},
    {"LPT2", "/dev/lp1"},
    {"LPT3", "/dev/lp2"},
    {"LPT4", "/dev/lp3"},
    {"COM1", "/dev/ttyS0"},
    {"COM2", "/dev/ttyS1"},
    {"COM3", "/dev/ttyS2"},
    {"COM4", "/dev/ttyS3"},
}};

constexpr int kVelocidadePadrao = 9600;

std::mutex mutexConfiguracao;
ConfiguracaoImpressao configuracaoAtual;

int NumeroPositivo(const std::string& nome, const std::string& valor) {
    std::int32_t numero = 0;
    if (!core::TryStrToInt(valor, numero) || numero <= 0)
        throw std::invalid_argument("Valor inválido em [Portas] " + nome + ": " + valor);
    return numero;
}

std::chrono::milliseconds Segundos(const ConfiguracaoImpressao& configuracao, const char* nome,
                                   std::chrono::milliseconds padrao) {
    const auto entrada = configuracao.portas.find(nome);
    if (entrada == configuracao.portas.end())
        return padrao;
    return std::chrono::seconds(NumeroPositivo(nome, entrada->second));
}

} // namespace

ConfiguracaoImpressao ConfiguracaoImpressao::DasConfiguracoes(const core::Settings& settings) {
    ConfiguracaoImpressao configuracao;
    configuracao.portas.insert(settings.ports.begin(), settings.ports.end());
    configuracao.tempoConexao = Segundos(configuracao, "TempoConexao", configuracao.tempoConexao);
    configuracao.tempoEscrita = Segundos(configuracao, "TempoEscrita", configuracao.tempoEscrita);
    configuracao.esperaFila = Segundos(configuracao, "EsperaFila", configuracao.esperaFila);
    for (const auto& [nome, valor] : configuracao.portas)
        if (core::UpperCase(nome).ends_with(".VELOCIDADE"))
            NumeroPositivo(nome, valor);
    return configuracao;
}

std::string ConfiguracaoImpressao::Dispositivo(std::string_view porta) const {
    for (const PortaPadrao& padrao : kPortasPadrao) {
        if (!core::SameText(porta, padrao.nome))
            continue;
        const auto configurada = portas.find(padrao.nome);
        return configurada != portas.end() && !configurada->second.empty() ? configurada->second
                                                                           : padrao.dispositivo;
    }
    return std::string(porta);
}

int ConfiguracaoImpressao::Velocidade(std::string_view porta) const {
    const auto entrada = portas.find(std::string(porta) + ".Velocidade");
    return entrada == portas.end() ? kVelocidadePadrao : NumeroPositivo(entrada->first, entrada->second);
}

ConfiguracaoImpressao Configuracao() {
    std::lock_guard lock(mutexConfiguracao);
    return configuracaoAtual;
}

void DefineConfiguracao(ConfiguracaoImpressao configuracao) {
    std::lock_guard lock(mutexConfiguracao);
    configuracaoAtual = std::move(configuracao);
}

} // namespace vorta::print

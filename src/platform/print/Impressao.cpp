#include "platform/print/Impressao.h"

#include "platform/core/Text.h"
#include "platform/print/ConfiguracaoImpressao.h"
#include "platform/print/FilaImpressao.h"
#include "platform/print/SaidaImpressora.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace vorta::print {

namespace {

constexpr std::string_view kFimLinha = "\r\n";
constexpr const char* kDocumentoFila = "Spooler Document Name";

bool ImpressoraAtualPorPorta(std::string_view porta) {
    return core::SameText(porta, "PRN") || porta == "TSPRN";
}

std::unique_ptr<SaidaImpressora> AbreSaida(std::string_view porta) {
    const ConfiguracaoImpressao configuracao = Configuracao();
    if (ImpressoraAtualPorPorta(porta))
        return AbreTrabalhoBruto(ImpressoraAtual(), "Etiqueta", configuracao.esperaFila);
    return AbreSaidaPorta(porta, configuracao);
}

// Writes the text (and a line end, when asked) to the port, each stage's failure with its message.
void EnviaPorta(std::string_view texto, std::string_view porta) {
    const std::string nome(porta);
    try {
        std::unique_ptr<SaidaImpressora> saida = AbreSaida(porta);
        saida->Escreve(texto);
        saida->Escreve(kFimLinha);
        saida->Fecha();
    } catch (const FalhaSaida& falha) {
        switch (falha.Etapa()) {
        case EtapaSaida::Abertura:
            throw ErroImpressora("Problemas ao abrir a porta " + nome + " da impressora !", falha.what(),
                                 falha.Codigo());
        case EtapaSaida::Escrita:
            throw ErroImpressora("Problemas ao enviar dados para a impressora !", falha.what(),
                                 falha.Codigo());
        case EtapaSaida::Fechamento:
            throw ErroImpressora("Problemas ao fechar a conexão com a impressora !", falha.what(),
                                 falha.Codigo());
        }
    } catch (const std::exception& erro) {
        throw ErroImpressora("Problemas ao abrir conexão com a porta " + nome + " da impressora !",
                             erro.what());
    }
}

std::string EscolheImpressora(std::string_view filtro) {
    const std::string procurado = core::AnsiUpperCase(filtro);
    for (const std::string& nome : ImpressorasInstaladas())
        if (core::AnsiUpperCase(nome).find(procurado) != std::string::npos) {
            DefineImpressoraAtual(nome);
            return nome;
        }
    return ImpressoraAtual();
}

} // namespace

void EnviaParaImpressora(std::string_view texto, std::string_view porta) {
    if (core::Trim(texto).empty())
        throw ErroImpressora("Etiqueta sem conteúdo: nada foi enviado para a impressora !");
    if (core::SameText(porta, "GENERIC")) {
        EnviaSpoolImpressora("Generic", texto);
        return;
    }
    EnviaPorta(texto, porta);
}

void EnviaSpoolImpressora(std::string_view filtro, std::string_view texto) {
    const std::string impressora = EscolheImpressora(filtro);
    try {
        std::unique_ptr<SaidaImpressora> saida =
            AbreTrabalhoBruto(impressora, kDocumentoFila, Configuracao().esperaFila);
        saida->Escreve(texto);
        saida->Fecha();
    } catch (const FalhaSaida& falha) {
        const std::string nome = impressora.empty() ? std::string(filtro) : impressora;
        switch (falha.Etapa()) {
        case EtapaSaida::Abertura:
            throw ErroImpressora("Problemas ao abrir a impressora " + nome + " !", falha.what(),
                                 falha.Codigo());
        case EtapaSaida::Escrita:
            throw ErroImpressora("Problemas ao enviar dados para a impressora " + nome + " !", falha.what(),
                                 falha.Codigo());
        case EtapaSaida::Fechamento:
            throw ErroImpressora("A impressora " + nome + " não imprimiu a etiqueta !", falha.what(),
                                 falha.Codigo());
        }
    }
}

std::string LeArquivoImpressao(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada)
        throw ErroImpressora("Problemas ao acessar o arquivo de impressão \"" + arquivo.string() + "\"!");
    std::string texto;
    std::string linha;
    while (std::getline(entrada, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        texto += linha;
    }
    if (entrada.bad())
        throw ErroImpressora("Problemas ao ler o arquivo de impressão \"" + arquivo.string() + "\"!");
    return texto;
}

void EnviaTextoArquivoPorta(std::string_view texto, std::string_view porta) {
    if (core::SameText(porta, "GENERIC")) {
        EnviaSpoolImpressora(porta, texto);
        return;
    }
    EnviaPorta(texto, porta);
}

void EnviaArquivoFila(const std::filesystem::path& arquivo, const std::string& impressora) {
    const std::string nome = impressora.empty() ? ImpressoraAtual() : impressora;
    if (nome.empty())
        throw ErroImpressora(
            "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou "
            "use impressão diretamente para porta da Impressora selecionando por exemplo a "
            "porta \"LPT1\"!");
    const auto codigo = [](const FalhaSaida& falha) {
        return "\r\rCódigo Técnico do Erro => " + std::to_string(falha.Codigo());
    };
    std::unique_ptr<SaidaImpressora> saida;
    try {
        saida = AbreTrabalhoBruto(nome, arquivo.filename().string(), Configuracao().esperaFila);
    } catch (const FalhaSaida& falha) {
        throw ErroImpressora("Problemas ao adicionar a impressão na fila de Impressão!" + codigo(falha),
                             falha.what(), falha.Codigo());
    }
    try {
        std::ifstream entrada(arquivo, std::ios::binary);
        if (!entrada)
            throw FalhaSaida(EtapaSaida::Escrita, arquivo.string() + ": não pode ser lido");
        std::ostringstream bytes;
        bytes << entrada.rdbuf();
        saida->Escreve(bytes.str());
    } catch (const FalhaSaida& falha) {
        throw ErroImpressora("Problemas ao transferir dados da impressão para fila de Impressão!" +
                                 codigo(falha),
                             falha.what(), falha.Codigo());
    }
    try {
        saida->Fecha();
    } catch (const FalhaSaida& falha) {
        throw ErroImpressora("Problemas ao escalonar impressão na fila de Impressão!" + codigo(falha),
                             falha.what(), falha.Codigo());
    }
}

} // namespace vorta::print

#include "labels/ModeloEtiqueta.h"

#include "common/ServerLookups.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cstdio>

namespace vorta::labels {

namespace {

// Last position of `procurado` that starts before `ate`, letter case ignored.
std::size_t ProcuraAntes(std::string_view texto, std::string_view procurado, std::size_t ate) {
    std::size_t achado = std::string_view::npos;
    for (std::size_t p = core::FindText(texto, procurado, 0); p != std::string_view::npos && p < ate;
         p = core::FindText(texto, procurado, p + 1))
        achado = p;
    return achado;
}

bool Comando(char c) {
    return c == '^' || c == '~';
}

// Where the ZPL field around `posicao` starts its data (just after ^FD or ^FV), or npos when `posicao` is
// not inside field data.
std::size_t InicioDadosCampo(std::string_view texto, std::size_t posicao) {
    const std::size_t fd = ProcuraAntes(texto, "^FD", posicao);
    const std::size_t fv = ProcuraAntes(texto, "^FV", posicao);
    std::size_t inicio = fd == std::string_view::npos   ? fv
                         : fv == std::string_view::npos ? fd
                                                        : std::max(fd, fv);
    if (inicio == std::string_view::npos)
        return inicio;
    inicio += 3;
    const std::size_t fim = core::FindText(texto, "^FS", inicio);
    return fim != std::string_view::npos && fim < posicao ? std::string_view::npos : inicio;
}

} // namespace

std::size_t InsereValorZpl(std::string& texto, std::size_t inicio, std::size_t tamanho,
                           std::string_view valor) {
    const auto coloca = [&](std::string_view inserido) {
        texto.replace(inicio, tamanho, inserido);
        return inicio + inserido.size();
    };
    const std::size_t dados = InicioDadosCampo(texto, inicio);
    if (dados == std::string::npos)
        return coloca(valor);
    // The field's own ^FH, between the previous field's end and this field's data.
    const std::size_t anterior = ProcuraAntes(texto, "^FS", dados);
    const std::size_t comecoCampo = anterior == std::string::npos ? 0 : anterior + 3;
    const std::size_t fh = core::FindText(std::string_view(texto).substr(0, dados - 3), "^FH", comecoCampo);
    const bool temComando = std::any_of(valor.begin(), valor.end(), Comando);
    if (fh == std::string::npos && !temComando)
        return coloca(valor);

    char indicador = '_';
    if (fh != std::string::npos) {
        const char c = fh + 3 < dados - 3 ? texto[fh + 3] : '_';
        indicador = Comando(c) ? '_' : c;
    } else {
        // No ^FH yet: an indicator that neither the field's data nor the value uses, so that nothing else of
        // the field changes meaning.
        const std::size_t fs = core::FindText(texto, "^FS", inicio + tamanho);
        const std::string_view campo =
            std::string_view(texto).substr(dados, (fs == std::string::npos ? texto.size() : fs) - dados);
        for (char candidato : std::string_view("_\\|#@!%&*+=")) {
            if (campo.find(candidato) == std::string_view::npos &&
                valor.find(candidato) == std::string_view::npos) {
                indicador = candidato;
                break;
            }
        }
    }
    std::string codificado;
    for (char c : valor) {
        if (Comando(c) || c == indicador) {
            char hexa[4];
            std::snprintf(hexa, sizeof hexa, "%02X", static_cast<unsigned char>(c));
            codificado += indicador;
            codificado += hexa;
        } else {
            codificado += c;
        }
    }
    const std::size_t fim = coloca(codificado);
    if (fh != std::string::npos)
        return fim;
    texto.insert(dados - 3, std::string("^FH") + indicador);
    return fim + 4;
}

std::string PreencheModelo(std::string_view modelo, const LinhaEtiqueta& linha) {
    std::string texto(modelo);
    const auto substitui = [&texto](const std::string& marcador, const std::string& valor) {
        if (texto.find(marcador) == std::string::npos)
            return;
        for (std::size_t p = core::FindText(texto, marcador, 0); p != std::string::npos;)
            p = core::FindText(texto, marcador, InsereValorZpl(texto, p, marcador.size(), valor));
    };
    for (const auto& [nome, valor] : linha) {
        substitui("<<" + nome + ">>", valor.toString());
        substitui("<<UNICODE " + nome + ">>", common::HexParaTexto(valor.toString()));
    }
    return texto;
}

} // namespace vorta::labels

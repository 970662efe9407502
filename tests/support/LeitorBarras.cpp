#include "support/LeitorBarras.h"

#include "support/TempFolder.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <sys/wait.h>

namespace vorta::testing {

std::vector<std::string> LeBarras(const QImage& imagem) {
    TempFolder pasta("vorta-barras");
    const auto arquivo = pasta / "etiqueta.png";
    if (!imagem.save(QString::fromStdString(arquivo.string()), "PNG"))
        throw std::runtime_error("could not write " + arquivo.string());
    const std::string comando = "zbarimg -q '" + arquivo.string() + "' 2>/dev/null";
    std::FILE* saida = ::popen(comando.c_str(), "r");
    if (saida == nullptr)
        throw std::runtime_error("could not run zbarimg");
    std::string texto;
    char bloco[4096];
    for (std::size_t lidos; (lidos = std::fread(bloco, 1, sizeof bloco, saida)) > 0;)
        texto.append(bloco, lidos);
    const int estado = ::pclose(saida);
    // zbarimg ends with 4 when it finds no barcode; 127 is the shell's "not found".
    if (!WIFEXITED(estado) || (WEXITSTATUS(estado) != 0 && WEXITSTATUS(estado) != 4))
        throw std::runtime_error("zbarimg failed (is zbar-tools installed?)");
    std::vector<std::string> codigos;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
        codigos.push_back(texto.substr(inicio, fim - inicio));
    return codigos;
}

} // namespace vorta::testing

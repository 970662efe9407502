#include "labels/TelaEtiqueta.h"

#include <iostream>
#include <mutex>

namespace vorta::labels {

namespace {

// Without a screen: the messages go to the standard error output.
class TelaSemJanela final : public TelaEtiqueta {
public:
    void MostraMensagem(const std::string& texto, int, bool) override {
        static std::mutex saida;
        std::lock_guard lock(saida);
        std::cerr << "etiqueta: " << texto << '\n';
    }
};

std::mutex mutexFabrica;
FabricaTela fabricaPadrao;

} // namespace

void DefineTelaPadrao(FabricaTela fabrica) {
    std::lock_guard lock(mutexFabrica);
    fabricaPadrao = std::move(fabrica);
}

std::shared_ptr<TelaEtiqueta> TelaPadrao(const TEtiqueta& etiqueta) {
    FabricaTela fabrica;
    {
        std::lock_guard lock(mutexFabrica);
        fabrica = fabricaPadrao;
    }
    if (fabrica)
        if (auto tela = fabrica(etiqueta))
            return tela;
    return std::make_shared<TelaSemJanela>();
}

} // namespace vorta::labels

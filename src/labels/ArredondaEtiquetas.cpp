#include "labels/ArredondaEtiquetas.h"

#include <cmath>
#include <stdexcept>

namespace vorta::labels {

int ArredondaEtiquetas(double quantidade, double pecas) {
    if (!(pecas > 0))
        throw std::invalid_argument("Quantidade de peças por caixa deve ser maior que zero.");
    // Millionths of the quotient, rounded: 3.3 / 3 is 1.1 exactly here.
    const double milionesimos = std::round(quantidade / pecas * 1e6);
    const double decimos = std::floor(milionesimos / 1e5);
    const double inteiro = std::floor(decimos / 10);
    return static_cast<int>(inteiro) + (decimos - inteiro * 10 >= 1 ? 1 : 0);
}

} // namespace vorta::labels

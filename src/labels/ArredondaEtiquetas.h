#pragma once

namespace vorta::labels {

// How many labels a counted quantity takes in boxes of `pecas` pieces: the whole part of the quotient, plus
// one when its fractional part is 0.1 or more. The quotient is taken in decimal (to six places), so that 3.3
// in boxes of 3 gives 2 labels as written, not 1 as binary floating point would. `pecas` must be positive.
int ArredondaEtiquetas(double quantidade, double pecas);

} // namespace vorta::labels

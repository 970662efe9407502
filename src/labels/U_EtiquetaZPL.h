#pragma once

// The values handed to a template layout's statement, and the printing of a template layout: one label per
// row of the statement, each the layout's printer template filled with the row (ModeloEtiqueta.h).

#include "platform/core/Variant.h"
#include "platform/db/Session.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::labels {

// Ordinals of the database layer's field types that label parameters take.
inline constexpr std::uint8_t ftString = 1;
inline constexpr std::uint8_t ftInteger = 3;
inline constexpr std::uint8_t ftFloat = 6;
inline constexpr std::uint8_t ftDate = 9;
inline constexpr std::uint8_t ftDateTime = 11;

// The resolution code of the workstation's label printer at the connection's company ("1" 203 dpi, "2" 300
// dpi, "3" 600 dpi), from the scale parameters on the alias Data_Base of `sessao`; "1" when the station has
// none.
std::string ResolucaoDaEstacao(db::Session& sessao);

// One named value for a template layout's statement.
struct TParametrosEtiqueta {
    std::string nome; // as written in the statement after the colon
    core::Variant valor;
    std::uint8_t tipoDados = ftString;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// The entries are owned by the list they are added to and released with it.
class TParametrosEtiquetaList {
public:
    // Appends the entry; returns its index.
    int Add(std::unique_ptr<TParametrosEtiqueta> entrada);
    int Add(std::string nome, core::Variant valor, std::uint8_t tipoDados);
    PParametrosEtiqueta Get(int indice) const;
    int Count() const { return static_cast<int>(entradas_.size()); }
    // The first entry whose name equals `nome`, letter case ignored (accented letters included); null when
    // none does.
    PParametrosEtiqueta GetParam(std::string_view nome) const;

    // Prints the template layout `idLayout` with the list's values to `porta`, one label per row of its
    // statement (`sql` replaces the layout's own when not empty), with the template of the printer resolution
    // `resolucao` ("1" 203 dpi, "2" 300 dpi, "3" 600 dpi; empty: the workstation's scale parameters). Every
    // statement runs on the alias Data_Base of `sessao`. Throws an error with the message for the operator
    // on any failure, among them a statement without rows and a resolution without template: nothing printed
    // is never reported as printed.
    bool ImprimeEtiqueta(std::string_view porta, std::string_view sql, std::string_view resolucao,
                         double idLayout, db::Session& sessao = db::Session::Default()) const;

    // The labels of the template layout without printing them: `porEtiqueta` receives the text of each row's
    // label, in order, and answers whether to go on. Fails as ImprimeEtiqueta does; gives the resolution code
    // whose template was filled.
    std::string MontaEtiquetas(std::string_view sql, std::string_view resolucao, double idLayout,
                               db::Session& sessao,
                               const std::function<bool(const std::string&)>& porEtiqueta) const;

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> entradas_;
};

} // namespace vorta::labels

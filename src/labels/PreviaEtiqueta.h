#pragma once

// The first label of a request as the engine would send it to the printer, built without printing or
// registering anything: no box number is drawn, no lot registered, no use of the layout recorded.

#include "labels/TEtiqueta.h"
#include "platform/db/Session.h"

#include <string>

namespace vorta::labels {

struct PreviaEtiqueta {
    std::string texto; // what the printer would receive for the label: the filled template of a template
                       // layout's first row; a field-table layout's label file, its lines joined, in the
                       // 8-bit code page (or its Unicode text)
    int dpi = 203; // the resolution of the workstation's label printer (scale parameters)
};

// Builds the preview of the request's main layout on the alias of its dataBaseName ("data_base" when blank)
// and the module's Data_Base of `sessao`. Throws std::runtime_error with the message for the operator when
// the layout is missing or inactive, its statement fails or gives no row.
PreviaEtiqueta MontaPreviaEtiqueta(const TEtiqueta& etiqueta, db::Session& sessao = db::Session::Default());

} // namespace vorta::labels

#pragma once

// Field-table layouts: the label is assembled from the layout's registers (lines) and their fields (fixed
// text, or a column of the layout's data statement with a width, a format and blank trimming). One select
// statement wraps the data statement and formats every field in the database; its columns carry the
// register's alias ("X" + the register's order, "UNICODE" added for a Unicode field), which the layer tells
// apart as X1, X1_1, X1_2...

#include "labels/TEtiqueta.h"
#include "platform/db/Driver.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorta::labels {

// One field, as the layout fields statement gives it.
struct CampoLayout {
    std::string tipo;          // "V" a column, "U" a column of hexadecimal 16-bit text, anything else fixed
    std::string conteudo;      // the column's name or the fixed text
    std::string formato;       // number or date format of the database
    std::string tamanho;       // width in a fixed-width register, as text
    std::string ordemRegistro; // the register's order, as text
    bool fixo = false;         // the register pads its fields to their widths
    bool eliminaEspaco = false;
};

// The text as a string literal of the database: in single quotes, inner quotes doubled.
std::string LiteralTexto(std::string_view texto);

// Appends the field's expression to the select list ("SELECT " + expression when the list is empty).
// `tipoColuna` is the data statement's type of the column the field names; a column of a type other than
// number, date-time and text adds nothing. A "U" field sets `unicode`.
void MontaColunaLayout(std::string& lista, const CampoLayout& campo, db::FieldType tipoColuna, bool& unicode);

struct ComandoLayout {
    std::string texto;    // the composite statement
    bool unicode = false; // a field holds 16-bit text: the label goes to the port as one text
};

// The composite statement of the layout `idLayout`: its fields, read on the alias `banco` of `sessao`, over
// the data statement `sqlDados`, which `dados` holds open (its columns' types decide the expressions).
ComandoLayout MontaComandoLayout(double idLayout, const std::string& sqlDados, db::Query& dados,
                                 const std::string& banco, db::Session& sessao);

// Opens `dados` on the data statement `sqlDados` with the request's values, builds the composite statement of
// the layout over it and opens `composto` on it with the same values. Both queries are on the alias `banco`
// of `sessao`. Fails as the database does.
ComandoLayout AbreLayoutCampos(double idLayout, const std::string& sqlDados, const TEtiqueta& etiqueta,
                               const std::string& banco, db::Session& sessao, db::Query& dados,
                               db::Query& composto);

// The lines of the label file from the open composite statement: for each row, one line per register in
// order, each without blanks at its ends. A register's line does not run on into the next row.
std::vector<std::string> LinhasEtiqueta(db::Query& composto);

// The label of a layout with a Unicode field, from the open composite statement: every value of every row in
// one text, the Unicode columns decoded.
std::string TextoEtiquetaUnicode(db::Query& composto);

} // namespace vorta::labels

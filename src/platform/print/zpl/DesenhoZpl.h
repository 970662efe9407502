#pragma once

// The preview of a label: ZPL drawn as a label printer prints it, one pixel per printer dot, black on white.
// The commands that box labels use are drawn (^XA ^XZ ^FO ^FT ^A ^A@ ^CF ^FD ^FS ^FH ^FB ^FR ^GB ^BY ^BC ^B2
// ^BE ^BQ ^BX ^CI ^PQ ^LH ^LL ^PW, and the comment ^FX); the barcodes are encoded by libzint. Whatever else
// the text holds is listed, never silently dropped. Drawing text needs a QGuiApplication.

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::print::zpl {

struct EtiquetaDesenhada {
    QImage imagem;                          // the first label of the text (^XA to ^XZ)
    std::vector<std::string> naoDesenhados; // commands not drawn, each once, in order ("^GF", "~JA"), and the
                                            // fields that could not be drawn, with the reason
    int copias = 1;                         // ^PQ
};

// Draws the first label of `zpl` at `dpi` dots per inch (203, 300, 600...). A label without ^PW and ^LL is as
// large as what it draws, with the margin of its first field.
EtiquetaDesenhada DesenhaEtiquetaZpl(std::string_view zpl, int dpi);

} // namespace vorta::print::zpl

#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace vorta::testing {

// The barcodes that zbarimg (Debian's zbar-tools) finds in a picture, each as "TYPE:data" ("CODE-128:123",
// "EAN-13:7891234567895", "QR-Code:..."), in the order it reports them. Throws when zbarimg cannot be run.
std::vector<std::string> LeBarras(const QImage& imagem);

} // namespace vorta::testing

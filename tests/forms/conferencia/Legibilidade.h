/*
 * Collects, from a widget tree, every visible line edit text, grid column caption and grid cell
 * value that is wider than the room its widget gives it. Each result is an "objectName: text"
 * string, and an empty vector means nothing is cut. Line edits are measured against their width
 * minus frame and margins. Grid captions are measured against their header section, and cell
 * values against the cell's visual rectangle. Hidden widgets and hidden grid columns are skipped.
 */
#pragma once

// Whether a screen reads well at its size: no text of a line edit, no caption or shown value of a data grid
// is cut short.

#include "platform/ui/grid/DataGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>
#include <string>
#include <vector>

namespace vorta::testing {

// "name: text" of every text the screen cuts short.
inline std::vector<std::string> Cortados(QWidget& tela) {
    std::vector<std::string> cortados;
    // Each entry is labelled with the widget's objectName, so a widget with no name gives ":
    // text".
    const auto anota = [&cortados](const QWidget& onde, const QString& texto) {
        cortados.push_back(onde.objectName().toStdString() + ": " + texto.toStdString());
    };
    for (QLineEdit* campo : tela.findChildren<QLineEdit*>()) {
        // Line edits inside a spin box are skipped, and so are line edits two levels below a
        // DataGrid; the grid loop below measures cell values from the model text instead.
        if (!campo->isVisible() || campo->parent()->inherits("QAbstractSpinBox") ||
            qobject_cast<ui::DataGrid*>(campo->parentWidget()->parentWidget()) != nullptr) {
            continue;
        }
        const int moldura = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // Usable width is the widget width less the frame on both sides, a fixed 4 pixels, and
        // both text margins. For example, width 200, frame 1 and no margins leave 194.
        const int area =
            campo->width() - 2 * moldura - 4 - campo->textMargins().left() - campo->textMargins().right();
        if (campo->fontMetrics().horizontalAdvance(campo->displayText()) > area) {
            anota(*campo, campo->displayText());
        }
    }
    for (ui::DataGrid* grade : tela.findChildren<ui::DataGrid*>()) {
        if (!grade->isVisible()) {
            continue;
        }
        const QHeaderView& cabecalho = grade->Header();
        // A caption needs its text width plus the header margin on both sides to fit in its
        // section.
        const int margemCabecalho = 2 * grade->style()->pixelMetric(QStyle::PM_HeaderMargin);
        // Cell padding is twice the focus frame margin plus one. A margin of 2 gives 6 pixels.
        const int margemCelula = 2 * (grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const auto& modelo = grade->Model();
        for (int coluna = 0; coluna < modelo.columnCount(); ++coluna) {
            if (grade->isColumnHidden(coluna)) {
                continue;
            }
            const QString legenda = modelo.headerData(coluna, Qt::Horizontal).toString();
            if (cabecalho.fontMetrics().horizontalAdvance(legenda) + margemCabecalho >
                cabecalho.sectionSize(coluna)) {
                anota(*grade, legenda);
            }
            for (int linha = 0; linha < modelo.rowCount(); ++linha) {
                // Every row is measured, not only the rows in view, using the model's display
                // text.
                const QString texto = modelo.index(linha, coluna).data().toString();
                if (grade->fontMetrics().horizontalAdvance(texto) + margemCelula >
                    grade->visualRect(modelo.index(linha, coluna)).width()) {
                    anota(*grade, texto);
                }
            }
        }
    }
    return cortados;
}

} // namespace vorta::testing

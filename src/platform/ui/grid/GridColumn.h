#pragma once

#include "platform/core/Variant.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>
#include <string>

namespace vorta::ui {

// How a cell or a column header looks; what is left unset comes from the grid.
struct CellStyle {
    QColor background{};
    QColor textColor{};
    std::optional<QFont> font{};
};

// One column of a data grid, bound to a field of the dataset by name.
struct GridColumn {
    std::string fieldName{};
    QString caption{};
    // Position in the grid's band list; -1 for a column outside every band.
    int band = -1;
    // Width in pixels; with the columns fitted to the grid, the columns share the width in these proportions.
    int width = 64;
    // A number mask (",0.0000", "0", "#,##0.000") for numeric fields, a date-time format ("dd/mm/yyyy") for
    // date fields; empty: numbers in their shortest form, dates in the short date format.
    std::string displayFormat{};
    // Empty: numbers right, everything else left. Vertically the text is always centred.
    Qt::Alignment alignment{};
    Qt::Alignment headerAlignment{};
    bool readOnly = true;
    // A column that is not focusable never holds the current cell: the grid puts it on the nearest focusable
    // column of the row.
    bool focusable = true;
    bool visible = true;
    // Numbers: how many decimals the editor takes (-1: any; 0: whole numbers).
    int editDecimals = -1;
    // Shown as a check box that stores checkedValue or uncheckedValue; the value is posted at once.
    bool checkBox = false;
    core::Variant checkedValue = core::Variant(1);
    core::Variant uncheckedValue = core::Variant(0);
    // Content style of the column's cells, and the style of its header.
    CellStyle style{};
    CellStyle headerStyle{};
};

enum class SummaryKind { Count, Sum };

// A summary shown in the grid's footer under a column, written with a number mask ("Total:,0").
struct FooterSummary {
    int column = 0;
    SummaryKind kind = SummaryKind::Count;
    std::string format{};
};

} // namespace vorta::ui

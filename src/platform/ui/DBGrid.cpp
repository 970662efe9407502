#include "platform/ui/DBGrid.h"

#include <QApplication>
#include <QHeaderView>

namespace vorta::ui {

namespace {

// The first visible column at or after the visual position `from`, or -1.
int VisibleColumnFrom(const QTableView& grid, int from) {
    const QHeaderView& header = *grid.horizontalHeader();
    for (int visual = from; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (!grid.isColumnHidden(logical)) {
            return logical;
        }
    }
    return -1;
}

} // namespace

bool DBGrid::CommitEditor() {
    QWidget* editor = QApplication::focusWidget();
    if (state() == EditingState && editor != nullptr && editor != this && isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    return true;
}

void DBGrid::SelectNextColumn() {
    const QModelIndex before = currentIndex();
    if (!CommitEditor() || currentIndex() != before) {
        return;
    }
    QAbstractItemModel* data = model();
    const int firstColumn = VisibleColumnFrom(*this, 0);
    if (data == nullptr || data->rowCount(rootIndex()) == 0 || firstColumn < 0) {
        return;
    }
    const QModelIndex current = currentIndex();
    QModelIndex next;
    if (!current.isValid()) {
        next = data->index(0, firstColumn, rootIndex());
    } else if (const int column =
                   VisibleColumnFrom(*this, horizontalHeader()->visualIndex(current.column()) + 1);
               column >= 0) {
        next = data->index(current.row(), column, rootIndex());
    } else {
        const int row = current.row() + 1 < data->rowCount(rootIndex()) ? current.row() + 1 : current.row();
        next = data->index(row, firstColumn, rootIndex());
    }
    setCurrentIndex(next);
}

} // namespace vorta::ui

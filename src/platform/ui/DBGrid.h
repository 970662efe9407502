#pragma once

#include <QTableView>

namespace vorta::ui {

// The platform's standard data-aware grid. The base forms give the Enter key a meaning of its own in this
// grid and in the classes derived from it (see TF_Single_Form5); other item views do not get it.
class DBGrid : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

    // Commits the cell editor that is open, if any, and closes it. False when the grid kept the editor open
    // because it did not take the typed text (after telling the user); the editor then has the focus.
    virtual bool CommitEditor();

    // Selects the next visible column of the current row; from the last one, the first visible column of the
    // next row (of the same row when it is the last). Without a current cell, selects the first cell. An
    // open editor is committed first; nothing moves when the grid keeps it, or when its commit already
    // moved the current cell.
    void SelectNextColumn();
};

} // namespace vorta::ui

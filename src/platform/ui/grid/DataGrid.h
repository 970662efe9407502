#pragma once

#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/grid/BandedHeaderView.h"
#include "platform/ui/grid/DatasetTableModel.h"
#include "platform/ui/grid/GridColumn.h"

#include <QFont>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <vector>

namespace vorta::ui {

class GridFooter;

// A data grid over a query: the DatasetTableModel, a banded header, and optionally a footer of summaries.
//
// As a DBGrid it gets the base forms' Enter rule (the next column, wrapping to the first column of the next
// row); columns that are not focusable are skipped, as the current cell never rests on them. Typing in an
// editable cell starts editing it, and so do a click on the current cell and a double click; the value goes
// into the query when the editor closes. A typed text that the cell does not take (it does not read as the
// field's type, or OnEditValue refused it) stays in the open editor, which keeps the focus and the current
// cell. The grid's current row and the query's current record move together.
class DataGrid : public DBGrid {
    Q_OBJECT

public:
    explicit DataGrid(db::Query& query, QWidget* parent = nullptr);

    DatasetTableModel& Model() const { return *model_; }
    BandedHeaderView& Header() const { return *header_; }
    db::Query& Query() const { return model_->Query(); }

    // Sets the columns (captions, widths, shown or hidden) and reads the query.
    void SetColumns(std::vector<GridColumn> columns);
    void SetBands(QStringList bands);
    // Reads the query again: after it was re-run, or closed.
    void Refresh();

    // Columns share the grid's width in the proportions of their widths, instead of keeping them, each with
    // at least the room its caption and its widest value need (the grid scrolls sideways when even that
    // does not fit).
    void SetColumnAutoWidth(bool fit);
    bool ColumnAutoWidth() const { return autoWidth_; }
    // The current row is selected whole (the read-only lists), instead of the current cell alone.
    void SetRowSelect(bool rowSelect);

    // Adds a summary to the footer, which shows once it has one.
    void AddFooterSummary(FooterSummary summary);
    // The footer's text under a column ("" when the column has no summary).
    QString FooterText(int column) const;
    bool FooterVisible() const;

    // Commits the open cell editor into the query. A text that does not read as the field's type is shown
    // to the user in a warning; false, with the editor kept open and focused, when the text was not taken.
    bool CommitEditor() override;
    // The cell editor that is open, or nullptr.
    QWidget* Editor() const { return editor_; }

signals:
    // A double click on a row's cell; none on the empty area of the grid.
    void RowDoubleClicked(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class GridDelegate;
    // The delegate opened an editor on the cell.
    void EditorOpened(QWidget* editor, const QModelIndex& index);
    // The open editor holds a text the grid did not take.
    bool EditorRefused() const { return editor_ != nullptr && refused_; }
    // The editor holds typing that the record's value must not overwrite.
    bool KeepsEditorText(const QWidget* editor) const {
        return editor == editor_ && (typed_ || refused_ || committing_);
    }
    void ApplyColumnLayout();
    void FitColumns();
    int NeededWidth(int column) const;
    void MeasureContents();
    void MeasureChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    int CellMargins() const;
    void FollowQuery(int row);
    int FocusableColumnNear(int column, bool forward) const;

    DatasetTableModel* model_;
    BandedHeaderView* header_;
    GridFooter* footer_;
    std::vector<FooterSummary> summaries_;
    std::vector<int> contentWidths_;
    QFont measuredFont_;
    bool autoWidth_ = false;
    bool fitting_ = false;
    QPointer<QWidget> editor_;
    QPersistentModelIndex editorIndex_;
    bool typed_ = false;      // the editor's text changed since it was last committed
    bool refused_ = false;    // its last commit was not taken
    bool committing_ = false; // a commit is running (its message box may move the focus)
    bool pressedCurrent_ = false;
};

} // namespace vorta::ui

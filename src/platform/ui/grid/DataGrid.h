#pragma once

#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/grid/BandedHeaderView.h"
#include "platform/ui/grid/DatasetTableModel.h"
#include "platform/ui/grid/GridColumn.h"

#include <QString>
#include <vector>

namespace vorta::ui {

class GridFooter;

// A data grid over a query: the DatasetTableModel, a banded header, and optionally a footer of summaries.
//
// As a DBGrid it gets the base forms' Enter rule (the next column, wrapping to the first column of the next
// row); columns that are not focusable are skipped, as the current cell never rests on them. Typing in an
// editable cell starts editing it; the value goes into the query when the editor closes. The grid's current
// row and the query's current record move together.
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

    // Columns share the grid's width in the proportions of their widths, instead of keeping them.
    void SetColumnAutoWidth(bool fit);
    bool ColumnAutoWidth() const { return autoWidth_; }
    // The current row is selected whole (the read-only lists), instead of the current cell alone.
    void SetRowSelect(bool rowSelect);

    // Adds a summary to the footer, which shows once it has one.
    void AddFooterSummary(FooterSummary summary);
    // The footer's text under a column ("" when the column has no summary).
    QString FooterText(int column) const;
    bool FooterVisible() const;

signals:
    // A double click on a row's cell; none on the empty area of the grid.
    void RowDoubleClicked(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyColumnLayout();
    void FitColumns();
    void FollowQuery(int row);
    int FocusableColumnNear(int column, bool forward) const;

    DatasetTableModel* model_;
    BandedHeaderView* header_;
    GridFooter* footer_;
    std::vector<FooterSummary> summaries_;
    bool autoWidth_ = false;
    bool fitting_ = false;
};

} // namespace vorta::ui

#pragma once

#include "platform/db/Query.h"
#include "platform/ui/grid/GridColumn.h"

#include <QAbstractTableModel>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace vorta::ui {

// The records of a query as a table: one row per record, one column per GridColumn.
//
// The model keeps a copy of the values it shows. The query does not announce its changes, so whoever
// re-runs the query (Close/Open) calls Refresh(), and whoever changes a record through the query's fields
// calls RefreshCurrentRecord(). Edits made through setData go into the query as a user's typing would: Edit,
// set the field, Post. With cached updates the change waits in the query's cache; the model never writes the
// database itself.
//
// The query's current record and the model's current row go together: SetCurrentRow moves the query, and
// CurrentRowChanged tells when something else (a refresh, an AfterPost handler) left the query elsewhere.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // headerData: the column's band (GridColumn::band), which a BandedHeaderView draws.
    static constexpr int BandRole = Qt::UserRole + 1;

    explicit DatasetTableModel(db::Query& query, QObject* parent = nullptr);

    db::Query& Query() const { return query_; }

    // One read-only column per field of the open query, captioned with the field's name: the columns of a
    // grid that shows whatever a statement returns.
    static std::vector<GridColumn> FieldColumns(db::Query& query);

    // Replaces the columns and re-reads the records.
    void SetColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& Columns() const { return columns_; }
    const GridColumn& Column(int column) const { return columns_.at(static_cast<std::size_t>(column)); }
    // The first column bound to the field (names compared without regard to case), or -1.
    int ColumnOfField(std::string_view fieldName) const;

    // A read-only model refuses every edit, whatever its columns say.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }
    void SetColumnReadOnly(int column, bool readOnly);
    void SetColumnStyle(int column, CellStyle style);
    // Style of the odd rows (the second, the fourth... as the user counts them); the columns' own styles
    // take precedence.
    void SetOddRowStyle(CellStyle style);
    // Last say over a cell's look: receives the style resolved from the column and row styles.
    std::function<void(int row, int column, CellStyle& style)> OnCustomDrawCell;

    // Runs when an edit brings a value that reads as the field's type, with the query on the row's record,
    // before anything is written. True lets the model write the value (Edit, set the field, Post), as the
    // handler may have changed it, together with any field the handler set meanwhile; false means the
    // handler refused it (and told the user) or wrote the record itself.
    std::function<bool(int row, int column, core::Variant& value)> OnEditValue;

    // Reads every record of the query again (an inactive query gives no rows) and keeps the query's current
    // record. A column whose field the query lacks raises DatabaseError "Field 'NAME' not found".
    void Refresh();
    // Reads the query's current record again.
    void RefreshCurrentRecord();

    // The row of the query's current record, -1 when there is none.
    int CurrentRow() const;
    // Moves the query to the row's record; a pending edit is posted first, as any move does.
    void SetCurrentRow(int row);

    // The type of the column's field; Unknown while the query is not read.
    db::FieldType FieldTypeOf(int column) const;
    // The column's horizontal alignment: its own, or right for numbers and left for the rest.
    Qt::Alignment Alignment(int column) const;
    core::Variant Value(int row, int column) const;
    QString DisplayText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // What became of an edited value.
    enum class EditOutcome {
        Written,    // the record holds it
        Unreadable, // it does not read as the field's type; the record is as it was
        Refused,    // OnEditValue refused it (and told the user) or wrote the record itself
        Failed,     // the query's Edit or Post failed (reported); a refused post keeps it in edit mode
        ReadOnly,   // the cell takes no edits
    };
    // Text is read with the module's format settings (decimal comma). A failure of the query's Edit or Post
    // goes to the application's exception handler; a refused post leaves the record in edit mode holding
    // the typed value.
    EditOutcome ApplyEdit(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole);
    // ApplyEdit; true when the value was written.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The query's current record is now at `row` (-1: none), moved by something other than SetCurrentRow.
    void CurrentRowChanged(int row);

private:
    struct Binding {
        std::size_t field = 0;
        db::FieldType type = db::FieldType::Unknown;
    };

    void Bind();
    std::vector<core::Variant> ReadCurrentRecord() const;
    void MoveTo(int row);
    bool IsEditable(int column) const;
    bool Convert(int column, const QVariant& value, int role, core::Variant& out) const;
    CellStyle ResolvedStyle(int row, int column) const;

    db::Query& query_;
    std::vector<GridColumn> columns_;
    std::vector<Binding> bindings_;
    std::vector<std::vector<core::Variant>> rows_;
    CellStyle oddRowStyle_;
    bool readOnly_ = false;
};

} // namespace vorta::ui

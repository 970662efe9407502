#include "platform/ui/grid/DatasetTableModel.h"

#include "platform/core/DateTimeFormat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/Strings.h"
#include "platform/ui/Application.h"

#include <QBrush>
#include <exception>
#include <string>
#include <utility>

namespace vorta::ui {

namespace {

bool IsNumeric(db::FieldType type) {
    return type == db::FieldType::Float || type == db::FieldType::Integer;
}

bool IsEditing(const db::Query& query) {
    return query.State() == db::DataSetState::Edit || query.State() == db::DataSetState::Insert;
}

std::string Trimmed(const QString& text) {
    return text.trimmed().toStdString();
}

// The text a cell shows.
std::string DisplayString(const core::Variant& value, db::FieldType type, const std::string& format) {
    if (value.isEmptyOrNull()) {
        return {};
    }
    switch (type) {
    case db::FieldType::Float:
        return format.empty() ? core::FloatToStr(value.toDouble())
                              : core::FormatFloat(format, value.toDouble());
    case db::FieldType::Integer:
        return format.empty() ? std::to_string(value.toInt64())
                              : core::FormatFloat(format, static_cast<double>(value.toInt64()));
    case db::FieldType::Date:
        return format.empty() ? core::DateToStr(value.toDateTime())
                              : core::FormatDateTime(format, value.toDateTime());
    case db::FieldType::DateTime:
        return format.empty() ? core::DateTimeToStr(value.toDateTime())
                              : core::FormatDateTime(format, value.toDateTime());
    default:
        return value.toString();
    }
}

// The text an editor starts with: no thousands separators, no mask.
std::string EditString(const core::Variant& value, db::FieldType type) {
    if (value.isEmptyOrNull()) {
        return {};
    }
    switch (type) {
    case db::FieldType::Float:
        return core::FloatToStr(value.toDouble());
    case db::FieldType::Integer:
        return std::to_string(value.toInt64());
    case db::FieldType::Date:
        return core::DateToStr(value.toDateTime());
    case db::FieldType::DateTime:
        return core::DateTimeToStr(value.toDateTime());
    default:
        return value.toString();
    }
}

// Reads a typed text as a value of the field's type; false when it does not read as one.
bool ParseText(const QString& text, db::FieldType type, core::Variant& out) {
    const auto settings = core::CurrentFormatSettings();
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty() && type != db::FieldType::String && type != db::FieldType::Memo) {
        out = core::Variant::Null();
        return true;
    }
    switch (type) {
    case db::FieldType::Float: {
        double number = 0;
        if (!core::TryStrToFloat(trimmed, number, *settings)) {
            return false;
        }
        out = core::Variant(number);
        return true;
    }
    case db::FieldType::Integer: {
        std::int64_t number = 0;
        if (!core::TryStrToInt64(trimmed, number)) {
            return false;
        }
        out = core::Variant(number);
        return true;
    }
    case db::FieldType::Date:
    case db::FieldType::DateTime: {
        core::TDateTime date;
        const bool read = type == db::FieldType::Date ? core::TryStrToDate(trimmed, date, *settings)
                                                      : core::TryStrToDateTime(trimmed, date, *settings);
        if (!read) {
            return false;
        }
        out = core::Variant(date);
        return true;
    }
    default:
        out = core::Variant(text.toStdString());
        return true;
    }
}

void Overlay(CellStyle& style, const CellStyle& under) {
    if (!style.background.isValid()) {
        style.background = under.background;
    }
    if (!style.textColor.isValid()) {
        style.textColor = under.textColor;
    }
    if (!style.font) {
        style.font = under.font;
    }
}

} // namespace

DatasetTableModel::DatasetTableModel(db::Query& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query) {}

std::vector<GridColumn> DatasetTableModel::FieldColumns(db::Query& query) {
    std::vector<GridColumn> columns;
    for (std::size_t i = 0; i < query.FieldCount(); ++i) {
        const db::Field& field = query.Fields(i);
        const bool text =
            field.DataType() == db::FieldType::String || field.DataType() == db::FieldType::Memo;
        columns.push_back({.fieldName = field.FieldName(),
                           .caption = QString::fromStdString(field.FieldName()),
                           .width = text ? 150 : 80});
    }
    return columns;
}

void DatasetTableModel::SetColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    rows_.clear();
    bindings_.clear();
    endResetModel();
    Refresh();
}

int DatasetTableModel::ColumnOfField(std::string_view fieldName) const {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (core::SameText(columns_[c].fieldName, fieldName)) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

void DatasetTableModel::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (!rows_.empty() && !columns_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void DatasetTableModel::SetColumnReadOnly(int column, bool readOnly) {
    columns_.at(static_cast<std::size_t>(column)).readOnly = readOnly;
    if (!rows_.empty()) {
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}

void DatasetTableModel::SetColumnStyle(int column, CellStyle style) {
    columns_.at(static_cast<std::size_t>(column)).style = std::move(style);
    if (!rows_.empty()) {
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}

void DatasetTableModel::SetOddRowStyle(CellStyle style) {
    oddRowStyle_ = std::move(style);
    if (!rows_.empty() && !columns_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void DatasetTableModel::Refresh() {
    struct EndReset {
        DatasetTableModel& model;
        ~EndReset() { model.endResetModel(); }
    };
    {
        beginResetModel();
        EndReset end{*this};
        rows_.clear();
        bindings_.clear();
        if (query_.Active()) {
            Bind();
            const int current = CurrentRow();
            rows_.reserve(query_.RecordCount());
            for (query_.First(); !query_.Eof(); query_.Next()) {
                rows_.push_back(ReadCurrentRecord());
            }
            MoveTo(current);
        }
    }
    emit CurrentRowChanged(CurrentRow());
}

void DatasetTableModel::RefreshCurrentRecord() {
    if (!query_.Active() || rows_.size() != query_.RecordCount() || bindings_.size() != columns_.size()) {
        Refresh();
        return;
    }
    const int row = CurrentRow();
    if (row < 0) {
        return;
    }
    rows_[static_cast<std::size_t>(row)] = ReadCurrentRecord();
    if (!columns_.empty()) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

void DatasetTableModel::Bind() {
    std::vector<Binding> bindings;
    bindings.reserve(columns_.size());
    for (const GridColumn& column : columns_) {
        const db::Field& field = query_.FieldByName(column.fieldName);
        bindings.push_back({field.Index(), field.DataType()});
    }
    bindings_ = std::move(bindings);
}

std::vector<core::Variant> DatasetTableModel::ReadCurrentRecord() const {
    std::vector<core::Variant> values;
    values.reserve(bindings_.size());
    for (const Binding& binding : bindings_) {
        values.push_back(query_.Fields(binding.field).Value());
    }
    return values;
}

int DatasetTableModel::CurrentRow() const {
    return query_.Active() ? query_.RecNo() - 1 : -1;
}

// Steps the query to the row's record from where it is, so that the neighbouring rows cost one step.
void DatasetTableModel::MoveTo(int row) {
    if (!query_.Active() || row < 0 || static_cast<std::size_t>(row) >= query_.RecordCount() ||
        row == CurrentRow()) {
        return;
    }
    if (row == 0) {
        query_.First();
        return;
    }
    for (int at = CurrentRow(); at < row; ++at) {
        query_.Next();
    }
    for (int at = CurrentRow(); at > row; --at) {
        query_.Prior();
    }
}

void DatasetTableModel::SetCurrentRow(int row) {
    if (row < 0 || row >= rowCount() || row == CurrentRow()) {
        return;
    }
    const int previous = CurrentRow();
    const bool posting = IsEditing(query_);
    MoveTo(row);
    if (posting) {
        // The move posted the previous record: show what it holds now.
        MoveTo(previous);
        RefreshCurrentRecord();
        MoveTo(row);
    }
    if (CurrentRow() != row) {
        emit CurrentRowChanged(CurrentRow());
    }
}

db::FieldType DatasetTableModel::FieldTypeOf(int column) const {
    return static_cast<std::size_t>(column) < bindings_.size()
               ? bindings_[static_cast<std::size_t>(column)].type
               : db::FieldType::Unknown;
}

Qt::Alignment DatasetTableModel::Alignment(int column) const {
    const Qt::Alignment own = Column(column).alignment & Qt::AlignHorizontal_Mask;
    if (own) {
        return own;
    }
    return IsNumeric(FieldTypeOf(column)) ? Qt::AlignRight : Qt::AlignLeft;
}

core::Variant DatasetTableModel::Value(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

QString DatasetTableModel::DisplayText(int row, int column) const {
    return QString::fromStdString(DisplayString(Value(row, column),
                                                bindings_.at(static_cast<std::size_t>(column)).type,
                                                Column(column).displayFormat));
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DatasetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

CellStyle DatasetTableModel::ResolvedStyle(int row, int column) const {
    CellStyle style = Column(column).style;
    if (row % 2 == 1) {
        Overlay(style, oddRowStyle_);
    }
    if (OnCustomDrawCell) {
        OnCustomDrawCell(row, column, style);
    }
    return style;
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    const GridColumn& definition = Column(column);
    const db::FieldType type = bindings_.at(static_cast<std::size_t>(column)).type;
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(row, column);
    case Qt::EditRole:
        return QString::fromStdString(EditString(Value(row, column), type));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alignment(column) | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (!definition.checkBox) {
            return {};
        }
        return Value(row, column) == definition.checkedValue ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole: {
        const QColor colour = ResolvedStyle(row, column).background;
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor colour = ResolvedStyle(row, column).textColor;
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::FontRole: {
        const auto font = ResolvedStyle(row, column).font;
        return font ? QVariant(*font) : QVariant();
    }
    default:
        return {};
    }
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const GridColumn& column = Column(section);
    switch (role) {
    case Qt::DisplayRole:
        return column.caption;
    case Qt::TextAlignmentRole:
        return column.headerAlignment ? QVariant::fromValue(column.headerAlignment | Qt::AlignVCenter)
                                      : QVariant();
    case Qt::BackgroundRole:
        return column.headerStyle.background.isValid() ? QVariant(QBrush(column.headerStyle.background))
                                                       : QVariant();
    case Qt::ForegroundRole:
        return column.headerStyle.textColor.isValid() ? QVariant(QBrush(column.headerStyle.textColor))
                                                      : QVariant();
    case Qt::FontRole:
        return column.headerStyle.font ? QVariant(*column.headerStyle.font) : QVariant();
    case BandRole:
        return column.band;
    default:
        return {};
    }
}

bool DatasetTableModel::IsEditable(int column) const {
    return !readOnly_ && !Column(column).readOnly;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (IsEditable(index.column())) {
        flags |= Column(index.column()).checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return flags;
}

bool DatasetTableModel::Convert(int column, const QVariant& value, int role, core::Variant& out) const {
    const GridColumn& definition = Column(column);
    if (definition.checkBox) {
        if (role != Qt::CheckStateRole) {
            return false;
        }
        out = value.toInt() == Qt::Checked ? definition.checkedValue : definition.uncheckedValue;
        return true;
    }
    if (role != Qt::EditRole && role != Qt::DisplayRole) {
        return false;
    }
    const db::FieldType type = bindings_.at(static_cast<std::size_t>(column)).type;
    if (!value.isValid() || value.isNull()) {
        out = core::Variant::Null();
        return true;
    }
    if (value.typeId() == QMetaType::QString) {
        return ParseText(value.toString(), type, out);
    }
    bool number = false;
    const double asDouble = value.toDouble(&number);
    if (!number) {
        return false;
    }
    switch (type) {
    case db::FieldType::Integer:
        out = core::Variant(value.toLongLong());
        return true;
    case db::FieldType::Float:
        out = core::Variant(asDouble);
        return true;
    default:
        return ParseText(value.toString(), type, out);
    }
}

bool DatasetTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return ApplyEdit(index, value, role) == EditOutcome::Written;
}

DatasetTableModel::EditOutcome DatasetTableModel::ApplyEdit(const QModelIndex& index, const QVariant& value,
                                                            int role) {
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        !IsEditable(index.column())) {
        return EditOutcome::ReadOnly;
    }
    core::Variant converted;
    if (!Convert(index.column(), value, role, converted)) {
        return EditOutcome::Unreadable;
    }
    const int row = index.row();
    EditOutcome outcome = EditOutcome::Failed;
    try {
        MoveTo(row);
        if (OnEditValue && !OnEditValue(row, index.column(), converted)) {
            outcome = EditOutcome::Refused;
        } else {
            query_.Edit();
            query_.Fields(bindings_.at(static_cast<std::size_t>(index.column())).field).SetValue(converted);
            query_.Post();
            outcome = EditOutcome::Written;
        }
    } catch (...) {
        // A refused post keeps the record in edit mode with the typed value: nothing the user typed is lost,
        // and the record is posted again when the user leaves it.
        HandleException(std::current_exception());
    }
    // The handlers (OnEditValue, BeforePost, AfterPost) may have changed other fields or moved the query:
    // show the edited record as the query holds it, and follow the query where it went.
    const int now = CurrentRow();
    if (rows_.size() != query_.RecordCount()) {
        Refresh();
        return outcome;
    }
    MoveTo(row);
    RefreshCurrentRecord();
    MoveTo(now);
    if (now != row) {
        emit CurrentRowChanged(now);
    }
    return outcome;
}

} // namespace vorta::ui

#include "platform/db/Query.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Execution.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vorta::db {

namespace {

bool isBlankText(const core::Variant& value) {
    if (!value.isText())
        return false;
    const auto text = value.toString();
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The value as a field of that type holds it.
core::Variant coerce(const core::Variant& value, FieldType type) {
    if (value.isEmptyOrNull())
        return core::Variant::Null();
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return value.isText() ? value : core::Variant(value.toString());
    case FieldType::Integer:
        return isBlankText(value) ? core::Variant::Null() : core::Variant(value.toInt64());
    case FieldType::Float:
        return isBlankText(value) ? core::Variant::Null() : core::Variant(value.toDouble());
    case FieldType::Date:
        return isBlankText(value) ? core::Variant::Null()
                                  : core::Variant(core::TDateTime(std::trunc(value.toDateTime().value)));
    case FieldType::DateTime:
        return isBlankText(value) ? core::Variant::Null() : core::Variant(value.toDateTime());
    case FieldType::Boolean:
        return core::Variant(value.toBool());
    default:
        return value;
    }
}

// Whether the value is already as a field of that type holds it, which is how the driver mostly reads it.
bool holdsFieldKind(const core::Variant& value, FieldType type) {
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return value.isText();
    case FieldType::Integer:
        return value.type() == core::VarType::Int64;
    case FieldType::Float:
        return value.type() == core::VarType::Double;
    case FieldType::DateTime:
        return value.type() == core::VarType::Date;
    case FieldType::Boolean:
        return value.type() == core::VarType::Boolean;
    case FieldType::Date:
        return false;
    default:
        return true;
    }
}

void coerceInPlace(core::Variant& value, FieldType type) {
    if (!value.isNull() && !holdsFieldKind(value, type))
        value = coerce(value, type);
}

// The kind in which values of a field of that type mostly come, and need no look beyond it; Null where none
// does.
core::VarType usualKind(FieldType type) {
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        return core::VarType::UnicodeString;
    case FieldType::Integer:
        return core::VarType::Int64;
    case FieldType::Float:
        return core::VarType::Double;
    case FieldType::DateTime:
        return core::VarType::Date;
    case FieldType::Boolean:
        return core::VarType::Boolean;
    default:
        return core::VarType::Null;
    }
}

// A column the engine could not type takes the type of its first value: numbers are Float, as the engine
// gives a NUMBER without scale.
FieldType inferType(const StatementResult& result, std::size_t column) {
    const std::size_t width = result.columns.size();
    for (std::size_t cell = column; cell < result.values.size(); cell += width) {
        const auto& value = result.values[cell];
        if (value.isEmptyOrNull())
            continue;
        if (value.isText())
            return FieldType::String;
        if (value.type() == core::VarType::Date)
            return FieldType::DateTime;
        if (value.type() == core::VarType::Boolean)
            return FieldType::Boolean;
        return FieldType::Float;
    }
    return FieldType::String;
}

bool startsWithOld(std::string_view name) {
    return name.size() > 4 && core::SameText(name.substr(0, 4), "OLD_");
}

} // namespace

// Field

const core::Variant& Field::OldValue() const {
    static const core::Variant null = core::Variant::Null();
    query_.RequireActive();
    if (query_.rows_.empty())
        return null;
    return query_.OldValuesOf(query_.rows_[query_.current_])[index_];
}

void Field::SetValue(const core::Variant& value) {
    query_.SetFieldValue(index_, coerce(value, type_));
}

// Query

Query::Query(Session& session) : session_(&session) {
    sql_.SetOnChange([this] {
        Close();
        text_ = sql_.Text();
        params_.ParseSQL(text_);
    });
}

Query::Query(std::string databaseName, Session& session) : Query(session) {
    databaseName_ = std::move(databaseName);
}

Query::~Query() {
    Close();
}

void Query::SetDatabaseName(std::string name) {
    Close();
    databaseName_ = std::move(name);
}

Database& Query::GetDatabase() {
    return session_->OpenDatabase(databaseName_);
}

void Query::SetActive(bool active) {
    if (active)
        Open();
    else
        Close();
}

void Query::SetFieldType(std::string name, FieldType type) {
    declaredTypes_[std::move(name)] = type;
}

void Query::RequireActive() const {
    if (state_ == DataSetState::Inactive)
        throw DatabaseError("Cannot perform this operation on a closed dataset");
}

void Query::Open() {
    if (Active())
        return;
    if (BeforeOpen)
        BeforeOpen(*this);
    Database& database = GetDatabase();
    auto values = params_.Values();
    // Opened again, a query mostly finds about as many rows as the last time.
    auto result = RunStatement(*database.Use(), text_, values, params_.Types(), true, rowsLastOpen_);
    if (result.columns.empty())
        throw DatabaseError("The statement returns no rows", 0, DescribeStatement(text_, values));
    LoadResult(result);
    rowsLastOpen_ = result.rowCount;
    state_ = DataSetState::Browse;
    database_ = &database;
    database.Attach(*this);
    First();
    if (AfterOpen)
        AfterOpen(*this);
}

void Query::LoadResult(StatementResult& result) {
    fields_.clear();
    fieldIndex_.clear();
    for (std::size_t c = 0; c < result.columns.size(); ++c) {
        const auto& column = result.columns[c];
        std::string name = column.name;
        for (int suffix = 1; fieldIndex_.contains(name); ++suffix)
            name = column.name + '_' + std::to_string(suffix);
        FieldType type = column.type;
        if (auto declared = declaredTypes_.find(name); declared != declaredTypes_.end())
            type = declared->second;
        else if (type == FieldType::Unknown)
            type = inferType(result, c);
        fields_.push_back(std::unique_ptr<Field>(new Field(*this, name, type, c)));
        fieldIndex_.emplace(name, c);
    }
    std::vector<FieldType> types;
    std::vector<core::VarType> usual;
    for (const auto& field : fields_) {
        types.push_back(field->DataType());
        usual.push_back(usualKind(field->DataType()));
    }
    const std::size_t width = types.size();
    cells_ = std::move(result.values);
    // Room made for the rows of the last opening that this one did not need.
    if (cells_.capacity() > 2 * cells_.size())
        cells_.shrink_to_fit();
    rows_.clear();
    deleted_.clear();
    rows_.reserve(result.rowCount);
    for (std::size_t r = 0; r < result.rowCount; ++r) {
        const std::size_t offset = r * width;
        for (std::size_t c = 0; c < width; ++c)
            if (cells_[offset + c].type() != usual[c])
                coerceInPlace(cells_[offset + c], types[c]);
        rows_.push_back(Record{offset, kOldAsValues, db::UpdateStatus::Unmodified, r});
    }
}

std::size_t Query::CheckedField(std::size_t index) const {
    if (index >= fields_.size())
        throw std::out_of_range("Field index " + std::to_string(index) + " out of range");
    return index;
}

std::size_t Query::AppendCells(Values values) {
    const std::size_t offset = cells_.size();
    cells_.insert(cells_.end(), values.begin(), values.end());
    return offset;
}

void Query::StoreCells(std::size_t offset, Values values) {
    std::copy(values.begin(), values.end(), cells_.begin() + static_cast<std::ptrdiff_t>(offset));
}

void Query::Close() {
    if (!Active())
        return;
    state_ = DataSetState::Inactive;
    modified_ = false;
    rows_.clear();
    deleted_.clear();
    cells_ = std::vector<core::Variant>();
    buffer_.clear();
    fields_.clear();
    fieldIndex_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    if (database_) {
        database_->Detach(*this);
        database_ = nullptr;
    }
}

void Query::ExecSQL() {
    Database& database = GetDatabase();
    auto result = RunStatement(*database.Use(), text_, params_.Values(), params_.Types(), false);
    rowsAffected_ = result.rowsAffected;
}

Field* Query::FindField(std::string_view name) {
    auto it = fieldIndex_.find(name);
    return it == fieldIndex_.end() ? nullptr : fields_[it->second].get();
}

Field& Query::FieldByName(std::string_view name) {
    if (Field* field = FindField(name))
        return *field;
    throw DatabaseError("Field '" + std::string(name) + "' not found");
}

const core::Variant& Query::OtherCurrentValue(std::size_t index) const {
    RequireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return buffer_.at(index);
    if (rows_.empty()) {
        static const core::Variant null = core::Variant::Null();
        return null;
    }
    return ValuesOf(rows_[current_])[CheckedField(index)];
}

void Query::SetFieldValue(std::size_t index, const core::Variant& value) {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DatabaseError("Dataset not in edit or insert mode");
    buffer_.at(index) = value;
    modified_ = true;
}

// Navigation

void Query::First() {
    CheckBrowseMode();
    current_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void Query::Last() {
    CheckBrowseMode();
    current_ = rows_.empty() ? 0 : rows_.size() - 1;
    eof_ = true;
    bof_ = rows_.empty();
}

void Query::Next() {
    CheckBrowseMode();
    if (current_ + 1 < rows_.size()) {
        ++current_;
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Query::Prior() {
    CheckBrowseMode();
    if (current_ > 0 && !rows_.empty()) {
        --current_;
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

int Query::RecNo() const {
    return rows_.empty() ? 0 : static_cast<int>(current_) + 1;
}

void Query::SetRecNo(int recNo) {
    CheckBrowseMode();
    if (recNo < 1 || static_cast<std::size_t>(recNo) > rows_.size())
        throw DatabaseError("Record number " + std::to_string(recNo) + " out of range");
    current_ = static_cast<std::size_t>(recNo) - 1;
    bof_ = eof_ = false;
}

const core::Variant& Query::ValueAt(std::size_t record, std::size_t field) const {
    RequireActive();
    if (record == current_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert))
        return buffer_.at(field);
    return ValuesOf(rows_.at(record))[CheckedField(field)];
}

// Editing

void Query::CheckBrowseMode() {
    RequireActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        if (modified_)
            Post();
        else
            Cancel();
    }
}

void Query::RequireModifiable() const {
    RequireActive();
    if (!cachedUpdates_ && !updateObject_)
        throw DatabaseError("Cannot modify a read-only dataset");
}

void Query::Edit() {
    RequireModifiable();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert)
        return;
    if (rows_.empty()) {
        Insert();
        return;
    }
    const auto values = ValuesOf(rows_[current_]);
    buffer_.assign(values.begin(), values.end());
    modified_ = false;
    state_ = DataSetState::Edit;
}

void Query::Insert() {
    RequireModifiable();
    CheckBrowseMode();
    BeginInsert(rows_.empty() ? 0 : current_);
}

void Query::Append() {
    RequireModifiable();
    CheckBrowseMode();
    BeginInsert(rows_.size());
}

void Query::BeginInsert(std::size_t position) {
    buffer_.assign(fields_.size(), core::Variant::Null());
    Record record;
    record.values = AppendCells(buffer_);
    record.old = AppendCells(buffer_);
    record.status = db::UpdateStatus::Inserted;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position), record);
    current_ = position;
    modified_ = false;
    bof_ = eof_ = false;
    state_ = DataSetState::Insert;
}

void Query::Post() {
    RequireActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw DatabaseError("Dataset not in edit or insert mode");
    if (BeforePost)
        BeforePost(*this);
    Record& record = rows_[current_];
    const auto shown = ValuesOf(record);
    const bool changed = state_ == DataSetState::Insert ||
                         !std::equal(buffer_.begin(), buffer_.end(), shown.begin(), shown.end());
    if (changed) {
        if (cachedUpdates_) {
            if (record.old == kOldAsValues) {
                record.old = record.values;
                record.values = AppendCells(buffer_);
            } else {
                StoreCells(record.values, buffer_);
            }
            if (record.status == db::UpdateStatus::Unmodified)
                record.status = db::UpdateStatus::Modified;
        } else {
            ApplyRecord(state_ == DataSetState::Insert ? UpdateKind::Insert : UpdateKind::Modify, buffer_,
                        OldValuesOf(record));
            StoreCells(record.values, buffer_);
            record.old = kOldAsValues;
            record.status = db::UpdateStatus::Unmodified;
        }
    }
    state_ = DataSetState::Browse;
    modified_ = false;
    buffer_.clear();
    if (AfterPost)
        AfterPost(*this);
}

void Query::Cancel() {
    RequireActive();
    if (state_ == DataSetState::Insert) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
        if (current_ >= rows_.size() && current_ > 0)
            --current_;
    }
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) {
        state_ = DataSetState::Browse;
        modified_ = false;
        buffer_.clear();
        bof_ = eof_ = rows_.empty();
    }
}

void Query::Delete() {
    RequireModifiable();
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    Cancel();
    if (rows_.empty())
        throw DatabaseError("Cannot perform this operation on an empty dataset");
    Record& record = rows_[current_];
    if (!cachedUpdates_)
        ApplyRecord(UpdateKind::Delete, ValuesOf(record), OldValuesOf(record));
    else if (record.status != db::UpdateStatus::Inserted) {
        record.status = db::UpdateStatus::Deleted;
        deleted_.push_back(record);
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
    if (current_ >= rows_.size() && current_ > 0)
        --current_;
    bof_ = eof_ = rows_.empty();
}

// Cached updates

void Query::SetCachedUpdates(bool cached) {
    if (cached == cachedUpdates_)
        return;
    if (!cached && UpdatesPending())
        throw DatabaseError("Cached updates are pending");
    cachedUpdates_ = cached;
}

bool Query::UpdatesPending() const {
    return !deleted_.empty() || std::any_of(rows_.begin(), rows_.end(), [](const Record& record) {
        return record.status != db::UpdateStatus::Unmodified;
    });
}

db::UpdateStatus Query::UpdateStatus() const {
    if (!Active() || rows_.empty())
        return db::UpdateStatus::Unmodified;
    return rows_[current_].status;
}

void Query::ApplyRecord(UpdateKind kind, Values current, Values oldValues) {
    if (!updateObject_)
        throw DatabaseError("No update object to write the changes of the dataset");
    const Strings& statement = kind == UpdateKind::Modify   ? updateObject_->ModifySQL()
                               : kind == UpdateKind::Insert ? updateObject_->InsertSQL()
                                                            : updateObject_->DeleteSQL();
    if (statement.Count() == 0)
        throw DatabaseError("No update statement for this kind of change");
    const auto text = statement.Text();
    ParamValues values;
    std::vector<FieldType> types;
    for (auto& name : ParameterNames(text)) {
        std::string_view fieldName = name;
        bool old = false;
        if (startsWithOld(name) && fieldIndex_.contains(fieldName.substr(4))) {
            fieldName.remove_prefix(4);
            old = true;
        }
        auto field = fieldIndex_.find(fieldName);
        if (field == fieldIndex_.end())
            throw DatabaseError("No field for parameter '" + name + "' of the update statement", 0,
                                DescribeStatement(text, values));
        values.emplace_back(std::move(name), (old ? oldValues : current)[field->second]);
        types.push_back(fields_[field->second]->DataType());
    }
    auto result = RunStatement(*database_->Use(), text, values, types, false);
    if (result.rowsAffected != 1)
        throw DatabaseError("Update failed", 0,
                            DescribeStatement(text, values) +
                                "\nRows affected: " + std::to_string(result.rowsAffected));
}

void Query::ApplyUpdates() {
    if (!cachedUpdates_)
        throw DatabaseError("Cached updates are not enabled");
    if (!Active())
        return;
    CheckBrowseMode();
    if (!UpdatesPending())
        return;
    Transaction transaction(*database_, TransactionStart::JoinOpen);
    for (const auto& record : deleted_)
        ApplyRecord(UpdateKind::Delete, ValuesOf(record), OldValuesOf(record));
    for (const auto& record : rows_) {
        if (record.status == db::UpdateStatus::Modified)
            ApplyRecord(UpdateKind::Modify, ValuesOf(record), OldValuesOf(record));
        else if (record.status == db::UpdateStatus::Inserted)
            ApplyRecord(UpdateKind::Insert, ValuesOf(record), OldValuesOf(record));
    }
    transaction.Commit();
}

void Query::CommitUpdates() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].old = kOldAsValues;
        rows_[i].status = db::UpdateStatus::Unmodified;
        rows_[i].ordinal = i;
    }
    deleted_.clear();
}

void Query::CancelUpdates() {
    if (!Active())
        return;
    Cancel();
    std::erase_if(rows_, [](const Record& record) { return record.status == db::UpdateStatus::Inserted; });
    const auto restore = [](Record& record) {
        if (record.old != kOldAsValues)
            record.values = std::exchange(record.old, kOldAsValues);
        record.status = db::UpdateStatus::Unmodified;
    };
    for (auto& record : rows_)
        restore(record);
    for (auto& record : deleted_) {
        restore(record);
        rows_.push_back(record);
    }
    deleted_.clear();
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Record& a, const Record& b) { return a.ordinal < b.ordinal; });
    current_ = std::min(current_, rows_.empty() ? 0 : rows_.size() - 1);
    bof_ = eof_ = rows_.empty();
}

} // namespace vorta::db

#pragma once

#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/Strings.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vorta::db {

class Query;
struct StatementResult;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// A column of the open query, reading and writing the current record (the edit buffer while editing).
class Field {
public:
    const std::string& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    std::size_t Index() const { return index_; }

    // Valid until the dataset moves, changes state or changes a record.
    inline const core::Variant& Value() const;
    const core::Variant& OldValue() const; // as read from the database (Null for an inserted record)
    bool IsNull() const { return Value().isEmptyOrNull(); }
    std::string AsString() const { return Value().toString(); }
    double AsFloat() const { return Value().toDouble(); }
    std::int32_t AsInteger() const { return Value().toInt(); }
    core::TDateTime AsDateTime() const { return Value().toDateTime(); }

    // Only in Edit or Insert state; the value is converted to the field's type ("" in a non-text field is
    // NULL).
    void SetValue(const core::Variant& value);
    void SetAsString(std::string value) { SetValue(core::Variant(std::move(value))); }
    void SetAsFloat(double value) { SetValue(core::Variant(value)); }
    void SetAsInteger(std::int32_t value) { SetValue(core::Variant(value)); }
    void SetAsDateTime(core::TDateTime value) { SetValue(core::Variant(value)); }
    void Clear() { SetValue(core::Variant::Null()); }

private:
    friend class Query;
    Field(Query& query, std::string name, FieldType type, std::size_t index)
        : query_(query), name_(std::move(name)), type_(type), index_(index) {}

    Query& query_;
    std::string name_;
    FieldType type_;
    std::size_t index_;
};

// The statements that write a cached change back. Their parameters name fields: ":NAME" takes the field's
// new value, ":OLD_NAME" the value it had when read. Each must touch exactly one row.
class UpdateSQL {
public:
    Strings& ModifySQL() { return modify_; }
    Strings& InsertSQL() { return insert_; }
    Strings& DeleteSQL() { return delete_; }
    const Strings& ModifySQL() const { return modify_; }
    const Strings& InsertSQL() const { return insert_; }
    const Strings& DeleteSQL() const { return delete_; }

private:
    Strings modify_, insert_, delete_;
};

// A statement on a database alias. Opening it reads every row into memory; its fields are then known by
// name without regard to case, a repeated column name getting "_1", "_2", ... on its later occurrences.
class Query {
public:
    explicit Query(Session& session = Session::Default());
    explicit Query(std::string databaseName, Session& session = Session::Default());
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name);
    // The database of the alias, connected (it opens by itself when it was not).
    Database& GetDatabase();

    // Changing the text closes the query and re-reads the parameters.
    Strings& SQL() { return sql_; }
    ParamList& Params() { return params_; }
    Param& ParamByName(std::string_view name) { return params_.ParamByName(name); }

    std::function<void(Query&)> BeforeOpen, AfterOpen, BeforePost, AfterPost;

    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active);
    // Runs a statement that returns no rows.
    void ExecSQL();
    long long RowsAffected() const { return rowsAffected_; }

    // Declares a field's type, as a persistent field would, for columns the engine cannot type; the values
    // read are converted to it. Takes effect at the next Open.
    void SetFieldType(std::string name, FieldType type);

    std::size_t FieldCount() const { return fields_.size(); }
    Field& Fields(std::size_t index) { return *fields_.at(index); }
    // Throws DatabaseError "Field 'NAME' not found".
    Field& FieldByName(std::string_view name);
    Field* FindField(std::string_view name);

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecNo() const; // 1-based, 0 when empty
    // Moves to the record (1-based); throws for a number outside the records.
    void SetRecNo(int recNo);
    // The value a record shows, without moving to it (the edit buffer for the record being edited). Valid
    // until the dataset changes a record.
    const core::Variant& ValueAt(std::size_t record, std::size_t field) const;
    std::size_t RecordCount() const { return rows_.size(); }
    bool IsEmpty() const { return rows_.empty(); }

    DataSetState State() const { return state_; }
    bool Modified() const { return modified_; }
    void Edit(); // on an empty dataset: Insert
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();

    // With cached updates, posted changes wait in the query until ApplyUpdates writes them through the
    // update object; without, a post or delete writes at once (and needs the update object).
    bool CachedUpdates() const { return cachedUpdates_; }
    void SetCachedUpdates(bool cached);
    UpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(UpdateSQL* updateObject) { updateObject_ = updateObject; }
    // Posts a pending edit, then runs the update statements of every changed record: deletions first, then
    // changes and insertions in record order. Joins the caller's transaction; without one it runs in a
    // transaction of its own. On failure it rolls the transaction back, raises and leaves the cache and every
    // value as they were, so the caller can apply again.
    void ApplyUpdates();
    // Forgets the applied changes: the values become the records' old values.
    void CommitUpdates();
    // Throws away every cached change and any pending edit.
    void CancelUpdates();
    bool UpdatesPending() const;
    db::UpdateStatus UpdateStatus() const;

private:
    friend class Field;
    friend class Database;

    enum class UpdateKind { Modify, Insert, Delete };
    // The values of every record live in cells_, FieldCount() of them from an offset; a record's old values
    // get cells of their own only once they differ from its values.
    static constexpr std::size_t kOldAsValues = static_cast<std::size_t>(-1);
    struct Record {
        std::size_t values = 0;
        std::size_t old = kOldAsValues;
        db::UpdateStatus status = db::UpdateStatus::Unmodified;
        std::size_t ordinal = 0; // position when read, to restore cancelled deletions
    };
    using Values = std::span<const core::Variant>;

    void RequireActive() const;
    void CheckBrowseMode(); // posts a modified edit, cancels an untouched one
    void RequireModifiable() const;
    void BeginInsert(std::size_t position);
    void LoadResult(StatementResult& result);
    // The browsed record's value inline, anything else (editing, no record, a closed dataset) out of line.
    const core::Variant& CurrentValue(std::size_t index) const {
        if (state_ == DataSetState::Browse && index < fields_.size() && !rows_.empty()) [[likely]]
            return cells_[rows_[current_].values + index];
        return OtherCurrentValue(index);
    }
    const core::Variant& OtherCurrentValue(std::size_t index) const;
    std::size_t CheckedField(std::size_t index) const; // throws std::out_of_range
    Values ValuesOf(const Record& record) const {
        return Values(cells_).subspan(record.values, fields_.size());
    }
    Values OldValuesOf(const Record& record) const {
        return Values(cells_).subspan(record.old == kOldAsValues ? record.values : record.old,
                                      fields_.size());
    }
    std::size_t AppendCells(Values values); // their offset
    void StoreCells(std::size_t offset, Values values);
    void ApplyRecord(UpdateKind kind, Values values, Values old);
    void SetFieldValue(std::size_t index, const core::Variant& value);

    Session* session_;
    std::string databaseName_;
    Strings sql_;
    std::string text_; // sql_ joined
    ParamList params_;
    std::map<std::string, FieldType, core::CaseInsensitiveLess> declaredTypes_;

    std::vector<std::unique_ptr<Field>> fields_;
    std::map<std::string, std::size_t, core::CaseInsensitiveLess> fieldIndex_;
    std::vector<core::Variant> cells_;
    std::vector<Record> rows_;
    std::vector<Record> deleted_;
    std::vector<core::Variant> buffer_;
    std::size_t current_ = 0;
    bool bof_ = true, eof_ = true;
    DataSetState state_ = DataSetState::Inactive;
    bool modified_ = false;
    Database* database_ = nullptr;
    long long rowsAffected_ = -1;
    std::size_t rowsLastOpen_ = 0;

    bool cachedUpdates_ = false;
    UpdateSQL* updateObject_ = nullptr;
};

const core::Variant& Field::Value() const {
    return query_.CurrentValue(index_);
}

} // namespace vorta::db

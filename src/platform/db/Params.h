#pragma once

#include "platform/core/Variant.h"
#include "platform/db/Driver.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::db {

// Names and values handed to a statement, in the statement's order.
using ParamValues = std::vector<std::pair<std::string, core::Variant>>;

// One named parameter of a statement. Until a value is set it is unassigned, and running the statement
// fails with "No value for parameter 'NAME'"; Clear() gives the database's NULL.
class Param {
public:
    explicit Param(std::string name, FieldType type = FieldType::Unknown);

    const std::string& Name() const { return name_; }
    FieldType DataType() const { return type_; }
    void SetDataType(FieldType type) { type_ = type; }

    const core::Variant& Value() const { return value_; }
    bool IsNull() const { return value_.isEmptyOrNull(); }
    bool Assigned() const { return !value_.isEmpty(); }

    // The setters also set the data type: String, Integer, Float, Date (time dropped), DateTime.
    void SetAsString(std::string value);
    void SetAsInteger(std::int32_t value);
    void SetAsFloat(double value);
    void SetAsDate(core::TDateTime value);
    void SetAsDateTime(core::TDateTime value);
    // Takes the value's kind as data type; a Null keeps the type.
    void SetValue(const core::Variant& value);
    void Clear(); // NULL, keeping the data type

    std::string AsString() const { return value_.toString(); }
    std::int32_t AsInteger() const { return value_.toInt(); }
    double AsFloat() const { return value_.toDouble(); }
    core::TDateTime AsDateTime() const { return value_.toDateTime(); }

private:
    std::string name_;
    FieldType type_;
    core::Variant value_;
};

// The parameters of a statement or a stored procedure. Names match without regard to case.
class ParamList {
public:
    std::size_t Count() const { return params_.size(); }
    Param& operator[](std::size_t index) { return *params_.at(index); }
    const Param& operator[](std::size_t index) const { return *params_.at(index); }

    // Throws DatabaseError "Parameter 'NAME' not found" for a name the list lacks.
    Param& ParamByName(std::string_view name);
    Param* FindParam(std::string_view name);
    // Adds a parameter; throws when one of that name exists.
    Param& CreateParam(FieldType type, std::string name);
    void Clear() { params_.clear(); }

    // Makes the list the parameters of the statement text, in order of first appearance. A parameter of the
    // same name that was there before keeps its object, type and value.
    void ParseSQL(std::string_view sql);

    // Names and values to bind; throws DatabaseError for an unassigned parameter.
    ParamValues Values() const;
    std::vector<FieldType> Types() const; // the declared types, in the order of Values()

private:
    std::vector<std::unique_ptr<Param>> params_;
};

} // namespace vorta::db

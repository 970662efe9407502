/*
 * Keeps a statement's named parameters and their typed values. Each Param setter records a field
 * type together with a Variant. ParamList owns the params in the order ParseSQL reads their names
 * from the SQL. A re-parse keeps an existing Param, with its value, when its name matches
 * case-insensitively. Values and Types report the params in that same order.
 */
#include "platform/db/Params.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/Strings.h"

#include <algorithm>
#include <cmath>

namespace vorta::db {

Param::Param(std::string name, FieldType type) : name_(std::move(name)), type_(type) {}

void Param::SetAsString(std::string value) {
    type_ = FieldType::String;
    value_ = core::Variant(std::move(value));
}

void Param::SetAsInteger(std::int32_t value) {
    type_ = FieldType::Integer;
    value_ = core::Variant(value);
}

void Param::SetAsFloat(double value) {
    type_ = FieldType::Float;
    value_ = core::Variant(value);
}

void Param::SetAsDate(core::TDateTime value) {
    type_ = FieldType::Date;
    // std::trunc keeps only the whole part of the value, so 45000.75 is stored as 45000.
    value_ = core::Variant(core::TDateTime(std::trunc(value.value)));
}

void Param::SetAsDateTime(core::TDateTime value) {
    type_ = FieldType::DateTime;
    value_ = core::Variant(value);
}

void Param::SetValue(const core::Variant& value) {
    // An empty or null variant leaves the current type as it is and only nulls the value.
    if (value.isEmptyOrNull()) {
        Clear();
        return;
    }
    // The order of the tests decides the type: text comes before boolean, and date before integer.
    // A value that is none of text, boolean, date or integer is stored as Float.
    if (value.isText())
        type_ = FieldType::String;
    else if (value.type() == core::VarType::Boolean)
        type_ = FieldType::Boolean;
    else if (value.type() == core::VarType::Date)
        type_ = FieldType::DateTime;
    else if (value.isInteger())
        type_ = FieldType::Integer;
    else
        type_ = FieldType::Float;
    value_ = value;
}

void Param::Clear() {
    value_ = core::Variant::Null();
}

Param* ParamList::FindParam(std::string_view name) {
    auto it = std::find_if(params_.begin(), params_.end(),
                           [&](const auto& p) { return core::SameText(p->Name(), name); });
    return it == params_.end() ? nullptr : it->get();
}

Param& ParamList::ParamByName(std::string_view name) {
    if (Param* param = FindParam(name))
        return *param;
    throw DatabaseError("Parameter '" + std::string(name) + "' not found");
}

Param& ParamList::CreateParam(FieldType type, std::string name) {
    // Names compare through SameText, so adding "Id" when "ID" already exists throws.
    if (FindParam(name))
        throw DatabaseError("Duplicate parameter name: " + name);
    params_.push_back(std::make_unique<Param>(std::move(name), type));
    return *params_.back();
}

void ParamList::ParseSQL(std::string_view sql) {
    std::vector<std::unique_ptr<Param>> parsed;
    for (auto& name : ParameterNames(sql)) {
        // The null check is needed when a name occurs twice in the SQL. For "a = :X or b = :X",
        // the first X moves the kept Param out and leaves a null entry. The second X then finds no
        // live match and gets a new, unassigned Param.
        auto kept = std::find_if(params_.begin(), params_.end(),
                                 [&](const auto& p) { return p && core::SameText(p->Name(), name); });
        if (kept != params_.end())
            parsed.push_back(std::move(*kept));
        else
            parsed.push_back(std::make_unique<Param>(std::move(name)));
    }
    // Params whose names no longer occur in the SQL are destroyed here, along with their values.
    params_ = std::move(parsed);
}

ParamValues ParamList::Values() const {
    ParamValues values;
    values.reserve(params_.size());
    for (const auto& param : params_) {
        // The first unassigned param throws, so a partial list is never returned.
        if (!param->Assigned())
            throw DatabaseError("No value for parameter '" + param->Name() + "'");
        values.emplace_back(param->Name(), param->Value());
    }
    return values;
}

std::vector<FieldType> ParamList::Types() const {
    std::vector<FieldType> types;
    types.reserve(params_.size());
    for (const auto& param : params_)
        types.push_back(param->DataType());
    return types;
}

} // namespace vorta::db

#pragma once

// A statement that a driver carries out itself (a role statement, a trigger's DDL...): it takes no parameters
// and yields no rows; execute() does the work.

#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"

#include <string>
#include <utility>
#include <vector>

namespace vorta::db {

class CommandStatement : public DriverStatement {
public:
    explicit CommandStatement(std::string context) : context_(std::move(context)) {}

    const std::vector<std::string>& parameterNames() const override { return noNames_; }
    void bind(std::size_t index, const core::Variant&) override {
        throw DatabaseError("Parameter index " + std::to_string(index) + " out of range", 0, context_);
    }
    bool next() override { return false; }
    std::size_t columnCount() const override { return 0; }
    const ColumnInfo& column(std::size_t index) const override {
        throw DatabaseError("Column index " + std::to_string(index) + " out of range", 0, context_);
    }
    core::Variant value(std::size_t index) const override {
        throw DatabaseError("Column index " + std::to_string(index) + " out of range", 0, context_);
    }
    long long rowsAffected() const override { return 0; }

protected:
    // "SQL: " and the statement's text, its secrets masked: the context of the errors it raises.
    const std::string& context() const { return context_; }

private:
    std::string context_;
    std::vector<std::string> noNames_;
};

} // namespace vorta::db

#pragma once

// The seam between the access layer and a database engine. The layer speaks Oracle's dialect; a driver
// runs that dialect on its engine. Nothing above this file knows which engine is behind it.

#include "platform/core/Variant.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::db {

enum class FieldType { Unknown, String, Integer, Float, Date, DateTime, Boolean, Memo, Blob };

struct ColumnInfo {
    std::string name; // as the engine reports it (Oracle: upper case unless quoted)
    FieldType type = FieldType::Unknown;
};

// One prepared statement. Parameters are the statement's ":name" marks, each name once, in order of first
// appearance, upper-cased (":empresa" and ":EMPRESA" are one parameter).
class DriverStatement {
public:
    virtual ~DriverStatement() = default;

    virtual const std::vector<std::string>& parameterNames() const = 0;
    virtual void bind(std::size_t index, const core::Variant& value) = 0;
    // A NULL of a parameter declared of `type`: an engine that types the values it sends sends this NULL with
    // the type a value of `type` would have (a NULL date is a date's NULL, as Oracle binds it).
    virtual void bindNull(std::size_t index, FieldType type) {
        (void)type;
        bind(index, core::Variant::Null());
    }

    // Runs the statement from its start with the values bound. For a query the cursor then stands before
    // the first row; for anything else the work is done and rowsAffected() tells how many rows it touched.
    virtual void execute() = 0;
    // Moves to the next row; false when there is none.
    virtual bool next() = 0;

    virtual std::size_t columnCount() const = 0;
    virtual const ColumnInfo& column(std::size_t index) const = 0;
    virtual core::Variant value(std::size_t index) const = 0; // of the current row; Null for SQL NULL
    // Appends every value of the current row to `out`, as value() gives them: the bulk road for readers that
    // keep the rows.
    virtual void appendRow(std::vector<core::Variant>& out) const {
        for (std::size_t c = 0; c < columnCount(); ++c)
            out.push_back(value(c));
    }
    virtual long long rowsAffected() const = 0;
};

using ConnectParams = std::vector<std::pair<std::string, std::string>>; // NAME=VALUE, in order

// One statement of a batch (see DriverConnection::executeBatch) with its values, in parameter order.
struct BatchStep {
    DriverStatement* statement = nullptr;
    std::vector<core::Variant> values;
};

class DriverConnection {
public:
    virtual ~DriverConnection() = default;

    // Throws DatabaseError with the engine's text when the statement cannot be prepared.
    virtual std::unique_ptr<DriverStatement> prepare(std::string_view text) = 0;

    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0; // throws when one is already open
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // Runs statements that give no rows, each with its values, in order, as one statement of the open
    // transaction: when one fails, its error is thrown and none of the batch's work is left. A server engine
    // sends the whole batch at once. Throws DatabaseError "No transaction active" outside a transaction.
    virtual void executeBatch(std::span<const BatchStep> steps);

    // Leaves the connection as a newly opened one would be, for another user of it: rolls back the open
    // transaction, empties the session's rows of global temporary tables, and forgets package state, NLS
    // settings and the sequences' current values. Throws DatabaseError when the connection no longer answers
    // (it is then of no further use). False from an engine that cannot do it: open a new connection instead.
    virtual bool resetSession() { return false; }
};

using DriverFactory = std::function<std::unique_ptr<DriverConnection>(const ConnectParams&)>;

// Drivers register themselves by name ("SQLITE", later a server engine); names match without regard to case.
void RegisterDriver(const std::string& name, DriverFactory factory);
std::unique_ptr<DriverConnection> OpenConnection(const std::string& driverName, const ConnectParams& params);

// Registers the driver whose connections are Connection(params).
template <typename Connection> void RegisterDriverOf(std::string_view name) {
    RegisterDriver(std::string(name),
                   [](const ConnectParams& params) { return std::make_unique<Connection>(params); });
}

} // namespace vorta::db

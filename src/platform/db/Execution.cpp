/*
 * Runs one statement on a connection under its mutex: calls the trace hook, prepares, binds the
 * named values, executes and gathers columns and rows, adding the statement and its values to any
 * DatabaseError it lets through. The hook sits in a process-wide slot that SetStatementTraceHook
 * replaces and every run reads.
 */
#include "platform/db/Execution.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementSecrets.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/Strings.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace vorta::db {

namespace {

struct TraceSlot {
    std::mutex mutex;
    std::shared_ptr<const StatementTraceHook> hook;
    std::atomic<bool> set{false}; // spares the statements the lock while no hook is set
};

TraceSlot& traceSlot() {
    static TraceSlot slot;
    return slot;
}

std::shared_ptr<const StatementTraceHook> currentHook() {
    auto& slot = traceSlot();
    if (!slot.set.load(std::memory_order_acquire))
        return nullptr;
    std::lock_guard lock(slot.mutex);
    // A shared copy is returned, so a hook replaced meanwhile stays alive until this statement's
    // call ends.
    return slot.hook;
}

} // namespace

StatementTraceHook SetStatementTraceHook(StatementTraceHook hook) {
    // An empty hook clears the slot; the previous hook is returned, or an empty one when none was
    // set.
    auto replacement = hook ? std::make_shared<const StatementTraceHook>(std::move(hook)) : nullptr;
    auto& slot = traceSlot();
    std::lock_guard lock(slot.mutex);
    auto previous = std::exchange(slot.hook, std::move(replacement));
    slot.set.store(slot.hook != nullptr, std::memory_order_release);
    return previous ? *previous : StatementTraceHook{};
}

std::string DescribeValues(const ParamValues& values) {
    std::string description = "Params: ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            description += ", ";
        const auto& [name, value] = values[i];
        // An empty or null value prints as NULL: A=1 and a null B give "Params: A=1, B=NULL".
        description += name + '=' + (value.isEmptyOrNull() ? std::string("NULL") : value.toString());
    }
    return description;
}

std::string DescribeStatement(const std::string& text, const ParamValues& values) {
    std::string description = "SQL: " + text;
    if (!values.empty())
        description += '\n' + DescribeValues(values);
    return description;
}

StatementResult RunStatement(Connection& connection, const std::string& text, const ParamValues& values,
                             const std::vector<FieldType>& types, bool fetchRows, std::size_t expectedRows) {
    std::lock_guard lock(connection.Mutex());
    StatementResult result;
    try {
        // The hook sees the masked text but the values as given.
        if (auto hook = currentHook())
            (*hook)(TracedStatement{MaskStatementSecrets(text), values, &connection, connection.Id()});
        auto statement = connection.Driver().prepare(text);
        const auto& names = statement->parameterNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Each parameter takes the first value whose name matches regardless of case; values
            // that no parameter names are not bound.
            auto value = std::find_if(values.begin(), values.end(), [&](const auto& named) {
                return core::SameText(named.first, names[i]);
            });
            if (value == values.end())
                throw DatabaseError("No value for parameter '" + names[i] + "'");
            const auto at = static_cast<std::size_t>(value - values.begin());
            // types is indexed by the value's position in values: with (EMPRESA,1),(DATA,null) and
            // types Integer,Date, DATA binds a Date NULL; a null beyond the end of types binds a
            // plain NULL.
            if (value->second.isEmptyOrNull() && at < types.size())
                statement->bindNull(i, types[at]);
            else
                statement->bind(i, value->second);
        }
        statement->execute();
        result.columns.reserve(statement->columnCount());
        for (std::size_t c = 0; c < statement->columnCount(); ++c)
            result.columns.push_back(statement->column(c));
        if (fetchRows) {
            // Room for expectedRows rows of columns.size() values each: 10 rows of 3 columns
            // reserve 30.
            result.values.reserve(expectedRows * result.columns.size());
            while (statement->next()) {
                statement->appendRow(result.values);
                ++result.rowCount;
            }
        }
        result.rowsAffected = statement->rowsAffected();
    } catch (DatabaseError& error) {
        // The driver may have named the statement already; the values bound are ours to add.
        const auto shown = MaskStatementSecrets(text);
        // When the driver's context already names this masked text, only the Params line is added,
        // so the SQL is not repeated; catching by reference lets the rethrow carry it.
        if (error.context().find("SQL: " + shown) == std::string::npos)
            error.addContext(DescribeStatement(shown, values));
        else if (!values.empty())
            error.addContext(DescribeValues(values));
        throw;
    }
    return result;
}

} // namespace vorta::db

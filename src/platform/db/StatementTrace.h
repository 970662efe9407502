#pragma once

#include "platform/db/Database.h"
#include "platform/db/Params.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vorta::db {

// What the layer is about to send: the statement text exactly as sent (a password after IDENTIFIED BY shown
// as "***"), its parameters in the text's order, and the connection it goes to.
struct TracedStatement {
    const std::string& text;
    const ParamValues& params;
    DatabaseHandle connection;
    std::uint64_t connectionId; // unique for the life of the process, unlike a handle's address
};

using StatementTraceHook = std::function<void(const TracedStatement&)>;

// Process-wide; called before each execution, on the executing thread. Returns the hook it replaces.
// A hook that throws stops the statement: the exception reaches the caller as the statement's failure.
StatementTraceHook SetStatementTraceHook(StatementTraceHook hook);

// Installs a hook for a scope and puts the previous one back.
class ScopedStatementTrace {
public:
    explicit ScopedStatementTrace(StatementTraceHook hook)
        : previous_(SetStatementTraceHook(std::move(hook))) {}
    ~ScopedStatementTrace() { SetStatementTraceHook(std::move(previous_)); }
    ScopedStatementTrace(const ScopedStatementTrace&) = delete;
    ScopedStatementTrace& operator=(const ScopedStatementTrace&) = delete;

private:
    StatementTraceHook previous_;
};

} // namespace vorta::db

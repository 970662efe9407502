#pragma once

// One connection's PL/SQL state: package instances with their variables, the units compiled so far, the
// statements prepared for blocks, and what DBMS_OUTPUT received. A connection owns one; nothing is shared
// between connections, as in Oracle.

#include <memory>
#include <string>
#include <vector>

namespace vorta::db::sqlite::plsql {

struct SessionState;

class PlsqlSession {
public:
    PlsqlSession();
    ~PlsqlSession();
    PlsqlSession(const PlsqlSession&) = delete;
    PlsqlSession& operator=(const PlsqlSession&) = delete;

    // Lines written with DBMS_OUTPUT.PUT_LINE, oldest first.
    const std::vector<std::string>& output() const;
    void clearOutput();

    // Forgets every package's state and the output, as a new connection has none; compiled units stay.
    void reset();

    // Forgets the compiled unit and the package state of owner.name (after CREATE OR REPLACE or DROP).
    void invalidate(const std::string& owner, const std::string& name);

    SessionState& state() { return *state_; }

private:
    std::unique_ptr<SessionState> state_;
};

} // namespace vorta::db::sqlite::plsql

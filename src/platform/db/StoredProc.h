#pragma once

#include "platform/db/Database.h"
#include "platform/db/Params.h"

#include <string>

namespace vorta::db {

// A stored procedure called by name with input parameters, sent as an anonymous block:
// "BEGIN NAME(P1 => :P1, P2 => :P2); END;" (without parameters "BEGIN NAME; END;").
class StoredProc {
public:
    explicit StoredProc(Session& session = Session::Default());
    StoredProc(std::string databaseName, std::string storedProcName, Session& session = Session::Default());

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name) { databaseName_ = std::move(name); }
    const std::string& StoredProcName() const { return name_; }
    void SetStoredProcName(std::string name) { name_ = std::move(name); }

    // The procedure's parameters in call order; declare them with CreateParam.
    ParamList& Params() { return params_; }
    Param& ParamByName(std::string_view name) { return params_.ParamByName(name); }

    // The block ExecProc sends.
    std::string CallText() const;
    void ExecProc();

private:
    Session* session_;
    std::string databaseName_;
    std::string name_;
    ParamList params_;
};

} // namespace vorta::db

#include "platform/db/StoredProc.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Execution.h"

namespace vorta::db {

StoredProc::StoredProc(Session& session) : session_(&session) {}

StoredProc::StoredProc(std::string databaseName, std::string storedProcName, Session& session)
    : session_(&session), databaseName_(std::move(databaseName)), name_(std::move(storedProcName)) {}

std::string StoredProc::CallText() const {
    std::string text = "BEGIN " + name_;
    if (params_.Count() > 0) {
        text += '(';
        for (std::size_t i = 0; i < params_.Count(); ++i) {
            const auto& name = params_[i].Name();
            if (i > 0)
                text += ", ";
            text += name + " => :" + name;
        }
        text += ')';
    }
    return text + "; END;";
}

void StoredProc::ExecProc() {
    if (name_.empty())
        throw DatabaseError("No stored procedure name");
    Database& database = session_->OpenDatabase(databaseName_);
    RunStatement(*database.Use(), CallText(), params_.Values(), params_.Types(), false);
}

} // namespace vorta::db

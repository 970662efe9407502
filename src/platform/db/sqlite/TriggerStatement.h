#pragma once

// Row triggers of the embedded database, written in PL/SQL:
//
//   CREATE [OR REPLACE] TRIGGER [owner.]name { BEFORE | AFTER } { INSERT | UPDATE | DELETE } [ OR ... ]
//       ON [owner.]table FOR EACH ROW  [DECLARE ...] BEGIN ... END;
//   DROP TRIGGER [owner.]name
//
// The source is kept in the catalogue table ORA$TRIGGERS. For each event SQLite gets a row trigger of its own
// on the table that hands the row's old and new values to the function ORA_FIRE_TRIGGER, which runs the body
// on the connection's PL/SQL runner, inside the firing statement, with :OLD.column and :NEW.column bound
// (null where the event has no such row). An error of the body fails the statement. Values a BEFORE trigger
// assigns to :NEW do not reach the row. WHEN clauses, REFERENCING, UPDATE OF columns and statement triggers
// are refused with ORA-04079.

#include "platform/db/Driver.h"

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace vorta::db::sqlite {

namespace plsql {
class PlsqlHost;
}

// The catalogue table of triggers, in the database file.
inline constexpr std::string_view kTriggerTable = "ORA$TRIGGERS";

// A statement that runs CREATE TRIGGER or DROP TRIGGER (ClassifyStatement tells them). Unqualified names
// belong to `schema`.
std::unique_ptr<DriverStatement> PrepareTriggerStatement(sqlite3* db, std::string_view text,
                                                         const std::string& schema);

// Registers ORA_FIRE_TRIGGER on the connection, running trigger bodies on `host`, which must outlive the
// connection's statements.
void RegisterTriggerFunction(sqlite3* db, plsql::PlsqlHost& host);

} // namespace vorta::db::sqlite

#pragma once

// The DDL of a row trigger in Oracle's dialect, as both engines read it:
//   CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] TRIGGER name BEFORE | AFTER event { OR event }
//   ON table FOR EACH ROW block
//   DROP TRIGGER name
// ORA-04079 for what a trigger definition may not contain here (statement-level triggers, WHEN,
// REFERENCING...).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

// The events of a trigger, with a letter each (the suffix of the embedded engine's trigger for it).
struct TriggerEvent {
    const char* word;
    char letter;
    bool oldRow, newRow;
};
inline constexpr TriggerEvent kTriggerEvents[] = {
    {"INSERT", 'I', false, true}, {"UPDATE", 'U', true, true}, {"DELETE", 'D', true, false}};

const TriggerEvent* TriggerEventOf(char letter);

struct TriggerDdl {
    bool drop = false;
    bool replace = false;
    std::string name;  // OWNER.NAME
    std::string table; // OWNER.TABLE
    // When the statement named the table without its owner: that name, which a table created without an
    // owner has.
    std::string bareTable;
    bool before = true;
    std::vector<const TriggerEvent*> events;
    std::string body; // the PL/SQL block, as written
};

// The trigger DDL in `text`, names without owner in `schema`; nullopt for text that is no trigger DDL.
// Errors are DatabaseError with `context`.
std::optional<TriggerDdl> ParseTriggerDdl(std::string_view text, const std::string& schema,
                                          const std::string& context);

} // namespace vorta::db

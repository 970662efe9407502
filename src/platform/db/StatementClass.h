#pragma once

// What a statement in Oracle's dialect is, told from its first words. This is the one place that decides
// whether a text is a query, a PL/SQL block, a program unit's or a trigger's DDL, or a role statement: the
// drivers, the PL/SQL runner and the script splitter all ask it, so they never disagree.

#include "platform/db/SqlTokenizer.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

enum class StatementKind {
    None,        // blanks and comments only
    Query,       // SELECT, WITH or a parenthesised query: yields rows
    Dml,         // INSERT, UPDATE, DELETE, MERGE
    Ddl,         // CREATE / ALTER / DROP / TRUNCATE / COMMENT / GRANT / REVOKE of tables, views, indexes,
                 // sequences, users; ALTER SESSION
    Block,       // an anonymous PL/SQL block: DECLARE, BEGIN or a <<label>>
    Unit,        // CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] PROCEDURE | FUNCTION | PACKAGE [BODY] |
                 // TYPE [BODY], or DROP of one
    Trigger,     // CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] TRIGGER, DROP TRIGGER
    Role,        // CREATE ROLE, ALTER ROLE, SET ROLE
    Transaction, // COMMIT, ROLLBACK [TO [SAVEPOINT] name], SAVEPOINT name
    Unknown,     // anything else
};

enum class UnitKind { Procedure, Function, Package, PackageBody, Type, TypeBody, Trigger };

struct StatementClass {
    StatementKind kind = StatementKind::None;
    // Unit and Trigger: what the statement creates or drops, its owner as written (empty when not) and name.
    bool drop = false;
    UnitKind unit = UnitKind::Procedure;
    std::string owner;
    std::string name;

    // PL/SQL source: a script runs it up to a line holding only "/", its semicolons included.
    bool isPlsqlSource() const;
};

// The class of the statement whose text starts at tokens[first] (blanks and comments before it skipped).
StatementClass ClassifyStatement(const std::vector<SqlToken>& tokens, std::size_t first = 0);
StatementClass ClassifyStatement(std::string_view text);

} // namespace vorta::db

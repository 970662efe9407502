#pragma once

// PL/SQL text -> Unit. Syntax errors are DatabaseError "ORA-06550: line L, column C:" followed by a PLS-00103
// line that names the token met and what was expected.

#include "platform/db/sqlite/plsql/Ast.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vorta::db::sqlite::plsql {

// An anonymous block: [DECLARE ...] BEGIN ... END;
std::shared_ptr<const Unit> ParseBlock(std::string text);

// CREATE [OR REPLACE] PROCEDURE | FUNCTION | PACKAGE | PACKAGE BODY ...
std::shared_ptr<const Unit> ParseCreate(std::string text);

// What a DDL text does to a stored program unit, told from its first words.
struct UnitDdl {
    bool drop = false; // DROP ... rather than CREATE ...
    UnitType type = UnitType::Procedure;
    std::string owner; // empty when not written
    std::string name;
};

// Recognises CREATE [OR REPLACE] [EDITIONABLE | NONEDITIONABLE] PROCEDURE | FUNCTION | PACKAGE [BODY] name
// and DROP PROCEDURE | FUNCTION | PACKAGE [BODY] name; nullopt for any other text.
std::optional<UnitDdl> RecognizeUnitDdl(std::string_view text);

// Calls `visit` for every statement of the block, of its handlers and of its local subprograms, nested ones
// included, outer before inner; the names of the local subprograms go to `subprograms`.
using StatementVisitor = std::function<void(const Statement&)>;
void WalkBlock(const Block& block, const StatementVisitor& visit, std::set<std::string>& subprograms);

} // namespace vorta::db::sqlite::plsql

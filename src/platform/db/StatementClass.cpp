#include "platform/db/StatementClass.h"

namespace vorta::db {
namespace {

// The first words of a statement decide its class; a dotted unit name comes after at most five of them
// (CREATE OR REPLACE EDITIONABLE PACKAGE BODY owner . name).
constexpr std::size_t kDecidingTokens = 10;

class Words {
public:
    Words(const std::vector<SqlToken>& tokens, std::size_t first) {
        for (std::size_t i = first; i < tokens.size() && significant_.size() < kDecidingTokens; ++i)
            if (!tokens[i].isTrivia())
                significant_.push_back(&tokens[i]);
    }

    bool empty() const { return significant_.empty(); }
    const SqlToken* at(std::size_t n) const { return n < significant_.size() ? significant_[n] : nullptr; }
    bool word(std::size_t n, std::string_view w) const { return at(n) && at(n)->isWord(w); }
    bool op(std::size_t n, std::string_view o) const { return at(n) && at(n)->isOperator(o); }
    bool name(std::size_t n) const {
        return at(n) && (at(n)->kind == TokenKind::Identifier || at(n)->kind == TokenKind::QuotedIdentifier);
    }

private:
    std::vector<const SqlToken*> significant_;
};

// unit := ( PROCEDURE | FUNCTION | PACKAGE [ BODY ] | TYPE [ BODY ] | TRIGGER ) [ owner '.' ] name
// Fills `out` and returns true when the words from n name such a unit.
bool readUnit(const Words& w, std::size_t n, StatementClass& out) {
    if (w.word(n, "PROCEDURE")) {
        out.unit = UnitKind::Procedure;
    } else if (w.word(n, "FUNCTION")) {
        out.unit = UnitKind::Function;
    } else if (w.word(n, "PACKAGE") || w.word(n, "TYPE")) {
        const bool package = w.word(n, "PACKAGE");
        const bool body = w.word(n + 1, "BODY");
        out.unit = package ? (body ? UnitKind::PackageBody : UnitKind::Package)
                           : (body ? UnitKind::TypeBody : UnitKind::Type);
        if (body)
            ++n;
    } else if (w.word(n, "TRIGGER")) {
        out.unit = UnitKind::Trigger;
    } else {
        return false;
    }
    out.kind = out.unit == UnitKind::Trigger ? StatementKind::Trigger : StatementKind::Unit;
    ++n;
    if (w.name(n)) {
        out.name = w.at(n)->folded();
        if (w.op(n + 1, ".") && w.name(n + 2)) {
            out.owner = std::move(out.name);
            out.name = w.at(n + 2)->folded();
        }
    }
    return true;
}

} // namespace

bool StatementClass::isPlsqlSource() const {
    return kind == StatementKind::Block ||
           ((kind == StatementKind::Unit || kind == StatementKind::Trigger) && !drop);
}

StatementClass ClassifyStatement(const std::vector<SqlToken>& tokens, std::size_t first) {
    const Words w(tokens, first);
    StatementClass out;
    if (w.empty())
        return out;
    out.kind = StatementKind::Unknown;
    if (w.op(0, "(")) {
        out.kind = StatementKind::Query;
    } else if (w.op(0, "<") && w.op(1, "<")) {
        out.kind = StatementKind::Block;
    } else if (w.word(0, "SELECT") || w.word(0, "WITH")) {
        out.kind = StatementKind::Query;
    } else if (w.word(0, "INSERT") || w.word(0, "UPDATE") || w.word(0, "DELETE") || w.word(0, "MERGE")) {
        out.kind = StatementKind::Dml;
    } else if (w.word(0, "BEGIN") || w.word(0, "DECLARE")) {
        out.kind = StatementKind::Block;
    } else if (w.word(0, "COMMIT") || w.word(0, "ROLLBACK") || w.word(0, "SAVEPOINT")) {
        out.kind = StatementKind::Transaction;
    } else if (w.word(0, "SET")) {
        if (w.word(1, "ROLE"))
            out.kind = StatementKind::Role;
    } else if (w.word(0, "CREATE")) {
        std::size_t n = 1;
        const bool orReplace = w.word(1, "OR") && w.word(2, "REPLACE");
        if (orReplace)
            n = 3;
        if (w.word(n, "EDITIONABLE") || w.word(n, "NONEDITIONABLE"))
            ++n;
        if (!readUnit(w, n, out))
            out.kind = w.word(1, "ROLE") ? StatementKind::Role : StatementKind::Ddl;
    } else if (w.word(0, "DROP")) {
        out.drop = true;
        if (!readUnit(w, 1, out)) {
            out.drop = false;
            out.kind = StatementKind::Ddl;
        }
    } else if (w.word(0, "ALTER")) {
        out.kind = w.word(1, "ROLE") ? StatementKind::Role : StatementKind::Ddl;
    } else if (w.word(0, "TRUNCATE") || w.word(0, "COMMENT") || w.word(0, "GRANT") || w.word(0, "REVOKE")) {
        out.kind = StatementKind::Ddl;
    }
    return out;
}

StatementClass ClassifyStatement(std::string_view text) {
    return ClassifyStatement(TokenizeSqlPrefix(text, kDecidingTokens));
}

} // namespace vorta::db

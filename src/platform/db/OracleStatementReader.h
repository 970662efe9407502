#pragma once

// What the drivers' translators read alike in a statement written in Oracle's dialect, whatever dialect they
// write: its tokens, its parameters, the transaction statements, the options of CREATE SEQUENCE and the
// sequences whose NEXTVAL it draws.

#include "platform/db/SqlTokenizer.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

class OracleStatementReader {
protected:
    // `parameters`, when given, come first in the numbering (those of the statement this text was rewritten
    // from); the statement's own follow in order of first appearance.
    explicit OracleStatementReader(std::string_view text, const std::vector<std::string>& parameters = {});

    // Throws OracleError: ORA-<code> with the text.
    [[noreturn]] static void fail(int code, std::string_view text);

    // The n-th token that is neither a blank nor a comment; nullptr past the end.
    const SqlToken* sig(std::size_t n) const;
    bool sigWord(std::size_t n, std::string_view word) const;
    // Index of the next token after i that is not a blank; comments count as tokens here.
    std::size_t skipBlanks(std::size_t i) const;

    // Reads what `read` reads one parenthesis level deeper; refuses a statement nested deeper than Oracle
    // allows (255 levels of subqueries), long before the stack runs out.
    template <typename Read> auto nested(Read read) {
        enterLevel();
        auto inner = read();
        --depth_;
        return inner;
    }

    // COMMIT [WORK] | ROLLBACK [WORK] | ROLLBACK [WORK] TO [SAVEPOINT] name | SAVEPOINT name, as the steps
    // {"COMMIT"}, {"ROLLBACK"}, {"ROLLBACK TO", name} or {"SAVEPOINT", name}.
    std::vector<std::string> transactionSteps() const;

    // verb [OR REPLACE] [FORCE | NOFORCE | UNIQUE] [GLOBAL TEMPORARY] kind ...: the head of a DDL statement.
    struct DdlHead {
        std::string verb;   // CREATE, DROP, ALTER...
        std::string object; // the object's kind: TABLE, SEQUENCE, USER...; empty when none follows
        bool orReplace = false;
        bool temporary = false; // CREATE GLOBAL TEMPORARY TABLE
        std::size_t next = 0;   // the significant token after the kind
    };
    DdlHead ddlHead() const;

    struct SequenceOptions {
        long long increment = 1;
        long long minValue = 0;
        long long maxValue = 0;
        long long start = 0;
        bool cycle = false;
    };
    // [START WITH n] [INCREMENT BY n] [MINVALUE n | NOMINVALUE] [MAXVALUE n | NOMAXVALUE] [CACHE n | NOCACHE]
    // [CYCLE | NOCYCLE] [ORDER | NOORDER] from the n-th significant token on, with Oracle's defaults filled
    // in.
    SequenceOptions sequenceOptions(std::size_t n) const;

    // The user named at the n-th significant token of CREATE USER.
    const SqlToken& userName(std::size_t n) const;

    std::vector<SqlToken> tokens_;
    std::vector<std::size_t> significant_;
    // Parameter name (upper case) to its number, from 1.
    std::map<std::string, std::size_t> parameterIndex_;
    // The parameters in the order of their numbers.
    std::vector<std::string> parameterNames_;
    // The sequences whose NEXTVAL the statement names (seq.NEXTVAL, schema.seq.NEXTVAL), as folded names
    // joined by dots: each draws once per row, so its further references (CURRVAL beside it included) read
    // the number drawn.
    std::set<std::string> drawnSequences_;

private:
    void enterLevel();
    long long signedNumber(std::size_t& n) const;
    void findDrawnSequences();

    int depth_ = 0; // of the parentheses being read
};

} // namespace vorta::db

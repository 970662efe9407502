#pragma once

// Writes a statement in Oracle's dialect in another dialect, piece by piece: walks the tokens one parenthesis
// level at a time, makes each token (or name, call, group) one piece already in the other dialect, and
// rewrites what Oracle writes otherwise within the level (CASE ... END, a || b, text operands of arithmetic,
// MINUS, UNIQUE, FROM DUAL, the names of expression columns, DELETE without FROM). The drivers' translators
// derive from it and give the dialect's spellings and the rewrites of their own through the virtual
// functions.

#include "platform/db/OracleStatementReader.h"
#include "platform/db/StatementClass.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta::db {

// The Oracle name of a select-list expression that has no alias: its text in upper case without the blanks
// and comments outside quotes ("nvl(a, 0)" -> "NVL(A,0)").
std::string ExpressionColumnName(std::string_view expressionText);

// Days since 1899-12-30 of a DATE 'yyyy-mm-dd' literal; nullopt when the text is no such date.
std::optional<double> DateLiteralDays(std::string_view text);

class OracleStatementWriter : protected OracleStatementReader {
public:
    virtual ~OracleStatementWriter() = default;
    OracleStatementWriter(const OracleStatementWriter&) = delete;
    OracleStatementWriter& operator=(const OracleStatementWriter&) = delete;

    enum class Kind {
        Trivia,  // blanks and comments
        Operand, // literal, parameter, call, parenthesised group, CASE ... END
        Name,    // a name standing for a column or a table
        Arith,   // + - * /
        Concat,  // ||
        Keyword,
        Other, // , ; = < and the rest
    };

    // One unit of a statement at one parenthesis level, already in the dialect written.
    struct Piece {
        Kind kind = Kind::Other;
        std::string out;
        std::size_t begin = 0, end = 0; // where it came from in the Oracle text
        std::string word;               // Keyword: the word; Name of one part: the name
        bool singleName = false;        // a Name of one part: may be an alias
        bool isNumber = false;
        bool isText = false;    // a text literal (not '', which is NULL)
        bool parameter = false; // a bound parameter
        bool subquery = false;  // a parenthesised SELECT
        std::string temporary;  // a Name of a global temporary table: its Oracle name (SCHEMA.TABLE)
    };

    struct NamePart {
        std::string value; // folded
        bool quoted = false;
        bool star = false;
    };

protected:
    OracleStatementWriter(std::string_view text, const std::vector<std::string>& parameters);

    // The statement's class; the steps of a query, DML, a transaction statement or DDL (writeDdl) are added
    // to `steps`.
    StatementKind write(std::vector<std::string>& steps);

    // The dialect's spellings.

    // The marker of the parameter numbered from 1.
    virtual std::string parameterMarker(std::size_t number) const = 0;
    // Keywords in the dialect's case ("NULL", "FROM", "DROP VIEW IF EXISTS").
    virtual std::string keyword(std::string_view upperWords) const = 0;
    // a || b || c, where NULL counts as empty text and an empty result is NULL, as a call: what stands before
    // the terms (separated by concatSeparator) and what after them.
    virtual std::pair<std::string_view, std::string_view> concatCall() const = 0;
    virtual std::string_view concatSeparator() const { return ", "; }
    // One term of a || b as the call takes it.
    virtual std::string concatTerm(const std::string& term) const { return term; }
    virtual std::string spellOperator(std::string_view op) const { return std::string(op); }
    // A name (its parts read, the keywords already taken) or a call that starts with one.
    virtual Piece nameOrCall(const std::vector<NamePart>& parts, std::size_t& i, Piece p) = 0;

    // The dialect's rewrites.

    // Within a level: before a || b is rewritten, of a DDL statement's column definitions, after the
    // queries' clauses are.
    virtual void beforeConcat(std::vector<Piece>&) {}
    virtual void fixColumnDefinitions(std::vector<Piece>& pieces);
    virtual void afterSelects(std::vector<Piece>&) {}
    // FROM DUAL, where the dialect needs no table.
    virtual void dropDual(std::vector<Piece>& pieces, std::size_t from) = 0;
    // A subquery in a FROM list.
    virtual void fromSubquery(std::vector<Piece>&, std::size_t) {}
    // FOR UPDATE ... of a query at `forPiece`; true when nothing after it is to be written.
    virtual bool lockRows(std::vector<Piece>& pieces, std::size_t forPiece) = 0;
    virtual void writeDdl(std::vector<std::string>& steps) = 0;
    // The steps of an anonymous block: the block as the server receives it from a client that sends "::" as
    // one colon (the assignment written "::=" becomes ":="; strings, quoted names and comments are left as
    // they are).
    virtual std::vector<std::string> blockSteps();

    // Pieces.

    static Piece makePiece(Kind kind, std::string out, std::size_t begin, std::size_t end);
    static bool isOperand(Kind k) { return k == Kind::Operand || k == Kind::Name; }
    static bool isKeyword(const Piece& p, std::string_view word) {
        return p.kind == Kind::Keyword && p.word == word;
    }
    static std::size_t firstSignificant(const std::vector<Piece>& pieces);
    static std::size_t nextSignificant(const std::vector<Piece>& pieces, std::size_t k);
    static std::size_t previousSignificant(const std::vector<Piece>& pieces, std::size_t k);
    static std::string render(const std::vector<Piece>& pieces, std::size_t from = 0,
                              std::size_t to = std::numeric_limits<std::size_t>::max());
    // Parts joined by dots ("VORTA_MAT.SQ_X").
    static std::string dotted(const std::vector<NamePart>& parts, std::size_t from, std::size_t to);

    // a / b is a piece "* 1.0 /" before b: Oracle divides numbers exactly, 5/2 is 2.5, not the integer 2.
    static constexpr std::string_view kDivision = "* 1.0 /";

    // level := { piece } up to the ")" that closes it (left for the caller) or the end of the text
    std::vector<Piece> level(std::size_t& i);
    // group := "(" level ")"
    Piece group(std::size_t& i);
    // The value of the DATE 'yyyy-mm-dd' literal whose string follows token i, taken with it.
    std::optional<std::string> dateLiteral(std::size_t& i, Piece& p) const;
    // The whole statement's pieces, without a closing ";".
    std::vector<Piece> topLevel();
    std::vector<Piece> applyConcat(std::vector<Piece> pieces) const;

    // DDL.

    struct DdlObject {
        std::size_t object = 0; // the piece of the object's kind (TABLE, VIEW...)
        std::size_t name = 0;   // the piece of its name
    };
    // The object of a DDL statement whose kind is the n-th significant token; OR REPLACE, FORCE and NOFORCE
    // before it are dropped.
    DdlObject ddlObject(std::vector<Piece>& pieces, std::size_t n) const;
    // The dotted name of a sequence (or another object) from the n-th significant token on.
    std::vector<NamePart> sequenceName(std::size_t& n) const;
    // ALTER SESSION SET NLS_x = 'value' [NLS_y = 'value' ...] from SET, the n-th significant token, on: the
    // names and the values.
    std::vector<std::pair<std::string, std::string>> sessionSettings(std::size_t n) const;
    // CREATE INDEX ... ON table (columns): what follows the table's columns goes; the table's piece, or
    // pieces.size() when there is none.
    static std::size_t indexedTable(std::vector<Piece>& pieces, std::size_t namePiece);
    // CREATE [OR REPLACE] VIEW: WITH READ ONLY and WITH CHECK OPTION go; OR REPLACE drops the view first.
    void createView(std::vector<Piece>& pieces, std::size_t namePiece, bool orReplace,
                    std::vector<std::string>& steps) const;

    std::string_view text_;
    StatementKind kind_ = StatementKind::Query;
    bool ddl_ = false;

private:
    Piece piece(std::size_t& i);
    Piece name(std::size_t& i);
    std::string renderTop();
    // Rewrites within a level.
    void mergeCase(std::vector<Piece>& pieces) const;
    static void textOperandsAsNumbers(std::vector<Piece>& pieces);
    static std::size_t chainEnd(const std::vector<Piece>& pieces, std::size_t start, bool& hasConcat);
    Piece concatenation(const std::vector<Piece>& pieces, std::size_t start, std::size_t end) const;
    void fixSelects(std::vector<Piece>& pieces);
    void nameSelectItems(std::vector<Piece>& pieces, std::size_t at) const;
    void nameSelectItem(std::vector<Piece>& pieces, const std::vector<std::size_t>& item) const;
};

} // namespace vorta::db

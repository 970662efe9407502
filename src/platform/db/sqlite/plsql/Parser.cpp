/*
 * Turns PL/SQL source into a Unit: Tokenized splits the text into tokens, and the
 * recursive-descent Parser walks the non-trivia tokens to fill in the unit's kind, name, block,
 * subprogram, declarations and initialisation. SQL text and most expressions are not built into
 * trees. They are kept as token ranges into the unit's tokens, and each expression also records a
 * shape (literal, name, call or general) and, when general, the one-part calls inside it. Every
 * syntax error is thrown as a DatabaseError with code 6550, whose message gives the line, the
 * column and what was expected. ParseBlock and ParseCreate are the entry points, RecognizeUnitDdl
 * classifies unit DDL, and WalkBlock visits every nested statement while collecting the names of
 * subprograms.
 */
#include "platform/db/sqlite/plsql/Parser.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementClass.h"

#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <type_traits>

namespace vorta::db::sqlite::plsql {
namespace {

// Words that end a statement list: the list belongs to an enclosing construct.
bool EndsStatementList(const SqlToken& t) {
    // WHEN ends a list because both a CASE branch and an exception handler start with it; the
    // enclosing construct decides what follows, so a stray WHEN elsewhere surfaces as that
    // construct's error.
    return t.isWord("END") || t.isWord("ELSE") || t.isWord("ELSIF") || t.isWord("EXCEPTION") ||
           t.isWord("WHEN");
}

// Words that may start an expression but never a name.
bool IsExpressionKeyword(const SqlToken& t) {
    // Checked by the FOR loop, readShape and readCalls, so that text such as EXISTS (...) or NOT x
    // is never taken for a cursor name, a variable or a call.
    for (const char* w : {"NOT", "CASE", "EXISTS", "PRIOR", "SELECT", "NULL", "TRUE", "FALSE"})
        if (t.isWord(w))
            return true;
    return false;
}

// The deepest nesting of blocks, statements and calls a unit may have, as Oracle's compiler allows for
// blocks.
constexpr int kMaxNesting = 255;

// One instance parses one Unit. It moves over significant_, the positions of the non-trivia
// tokens, while the ranges it records are indexes into unit_.tokens itself, so whitespace and
// comments inside a range are kept when the SQL text is rebuilt.
class Parser {
public:
    explicit Parser(Unit& unit) : unit_(unit) {
        // pos_ counts entries of this list, not raw tokens, so every lookahead below skips trivia.
        for (std::size_t i = 0; i < unit_.tokens.size(); ++i)
            if (!unit_.tokens[i].isTrivia())
                significant_.push_back(i);
        // end_ is the sentinel that current() returns past the last token: its offset is the end
        // of the source, so a column can be reported for "end of the text", and its line is that
        // of the last token, or 1 for empty text.
        end_.kind = TokenKind::Whitespace;
        end_.offset = unit_.source.size();
        end_.line = unit_.tokens.empty() ? 1 : unit_.tokens.back().line;
    }

    // unit := anonymous_block [ '/' ]
    void anonymousUnit() {
        // Sets the kind before parsing, so the unit already says what it is if the parse then
        // throws.
        unit_.kind = Unit::Kind::AnonymousBlock;
        unit_.block = anonymousBlock();
        unitEnd();
    }

    // create := CREATE [ OR REPLACE ] [ EDITIONABLE | NONEDITIONABLE ]
    //           ( procedure_body | function_body | package | package_body ) [ '/' ]
    void createUnit() {
        // OR must be followed by REPLACE; EDITIONABLE and NONEDITIONABLE are each optional and are
        // accepted and dropped.
        expectWord("CREATE");
        if (acceptWord("OR"))
            expectWord("REPLACE");
        if (!acceptWord("EDITIONABLE"))
            acceptWord("NONEDITIONABLE");
        if (isWord("PROCEDURE") || isWord("FUNCTION")) {
            // The word is read before advance(), because isWord looks only at the current token.
            const bool isFunction = isWord("FUNCTION");
            unit_.kind = isFunction ? Unit::Kind::Function : Unit::Kind::Procedure;
            advance();
            qualifiedUnitName();
            // bodyRequired is true, so a stand-alone procedure or function ending in ';' is
            // refused; the line passed is that of the token after the unit's name.
            unit_.subprogram = subprogramRest(unit_.name, isFunction, current().line, true);
        } else if (acceptWord("PACKAGE")) {
            const bool body = acceptWord("BODY");
            unit_.kind = body ? Unit::Kind::PackageBody : Unit::Kind::Package;
            // The unit's name token; if END is missing, the error points back to it as the place
            // where 'PACKAGE' opened.
            const SqlToken& opening = current();
            qualifiedUnitName();
            skipAuthid();
            if (!acceptWord("IS"))
                expectWord("AS", "'IS' or 'AS'");
            unit_.declarations = declarations();
            // Only a package body may have a BEGIN section. In a specification, declarations()
            // stops at BEGIN and closeWithEnd then fails, because END was expected.
            if (body && acceptWord("BEGIN")) {
                unit_.initialization = statements();
                if (isWord("EXCEPTION"))
                    fail("'END' (handlers of a package's initialisation are not supported)");
            }
            // The unit's name is passed, so END followed by any other identifier is an error,
            // while END alone is accepted.
            closeWithEnd("PACKAGE", opening, unit_.name);
        } else {
            fail("'PROCEDURE', 'FUNCTION' or 'PACKAGE'");
        }
        unitEnd();
    }

private:
    // --- tokens -------------------------------------------------------------------------------------------

    const SqlToken& current(std::size_t ahead = 0) const {
        // Past the end this returns end_, so lookahead such as current(2) never indexes past
        // significant_.
        const std::size_t k = pos_ + ahead;
        return k < significant_.size() ? unit_.tokens[significant_[k]] : end_;
    }
    std::size_t index(std::size_t ahead = 0) const {
        // Past the end this yields tokens.size(), which serves as the exclusive end of a range
        // that runs to the end of the text.
        const std::size_t k = pos_ + ahead;
        return k < significant_.size() ? significant_[k] : unit_.tokens.size();
    }
    bool atEnd() const { return pos_ >= significant_.size(); }
    // Stops at the end, so the repeated advance() calls after two-word closings cannot overrun.
    void advance() {
        if (!atEnd())
            ++pos_;
    }
    bool isWord(std::string_view w, std::size_t ahead = 0) const { return current(ahead).isWord(w); }
    bool isOp(std::string_view op, std::size_t ahead = 0) const { return current(ahead).isOperator(op); }
    bool acceptWord(std::string_view w) {
        if (!isWord(w))
            return false;
        advance();
        return true;
    }
    bool acceptOp(std::string_view op) {
        if (!isOp(op))
            return false;
        advance();
        return true;
    }
    // `what` replaces the default message "'word'" with a fuller one, e.g. "'IS' or 'AS'".
    void expectWord(std::string_view w, std::string_view what = {}) {
        if (!acceptWord(w))
            fail(what.empty() ? "'" + std::string(w) + "'" : std::string(what));
    }
    void expectOp(std::string_view op, std::string_view what = {}) {
        if (!acceptOp(op))
            fail(what.empty() ? "'" + std::string(op) + "'" : std::string(what));
    }
    // ';' expected after a construct opened at `opening`.
    void expectSemicolon() { expectOp(";"); }

    // Gives a 1-based column by searching back from the character before the token for a newline.
    // Example: in "ab\ncd" the token at offset 4 finds the newline at 2, giving column 2. A token
    // at offset 0, or one with no newline before it, gets offset + 1.
    int columnOf(const SqlToken& t) const {
        const auto lineStart = unit_.source.rfind('\n', t.offset == 0 ? 0 : t.offset - 1);
        if (t.offset == 0)
            return 1;
        return static_cast<int>(lineStart == std::string::npos ? t.offset + 1 : t.offset - lineStart);
    }

    // Reports the current token, or "the end of the text" at end_'s column once the tokens are
    // used up. It always throws, so callers need no return value after it.
    [[noreturn]] void fail(const std::string& expected) const {
        const SqlToken& t = current();
        std::string message = "ORA-06550: line " + std::to_string(t.line) + ", column " +
                              std::to_string(atEnd() ? columnOf(end_) : columnOf(t)) + ":\nPLS-00103: ";
        if (atEnd())
            message += "Encountered the end of the text";
        else
            message += "Encountered the symbol \"" + std::string(t.text) + "\"";
        message += ": " + expected + " expected";
        throw DatabaseError(message, 6550);
    }

    // Counts one level of nesting while it lives; past kMaxNesting the unit is refused before the parser's
    // recursion can exhaust the stack.
    class Nested {
    public:
        // The check comes before the increment, so depth_ never exceeds kMaxNesting. The
        // destructor undoes the increment on every exit, including when a parse error unwinds the
        // stack.
        explicit Nested(Parser& parser) : parser_(parser) {
            if (parser_.depth_ >= kMaxNesting)
                parser_.tooDeep();
            ++parser_.depth_;
        }
        ~Nested() { --parser_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& parser_;
    };

    [[noreturn]] void tooDeep() const {
        const SqlToken& t = current();
        throw DatabaseError(
            "ORA-06550: line " + std::to_string(t.line) + ", column " +
                std::to_string(atEnd() ? columnOf(end_) : columnOf(t)) +
                ":\nPLS-00102: parser stack overflow because nesting is too deep (more than " +
                std::to_string(kMaxNesting) + " levels)",
            6550);
    }

    // A closing word pair such as END IF, naming where the construct opened.
    std::string toClose(std::string_view closing, std::string_view opened, const SqlToken& at) const {
        return "'" + std::string(closing) + "' (to close '" + std::string(opened) + "' at line " +
               std::to_string(at.line) + ")";
    }

    std::string identifier(std::string_view what = "an identifier") {
        // Only plain and quoted identifiers are accepted, so a number or operator here fails with
        // `what`. The result is the token's folded() form, and every name compared later uses that
        // form.
        const SqlToken& t = current();
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
            fail(std::string(what));
        advance();
        return t.folded();
    }

    // dotted_name := identifier { '.' identifier }
    std::vector<std::string> dottedName(std::string_view what = "a name") {
        // A dot is taken only when an identifier follows it, so "emp.name" gives {EMP, NAME}-style
        // parts while a dot before anything else is left for the caller.
        std::vector<std::string> parts{identifier(what)};
        while (isOp(".") &&
               (current(1).kind == TokenKind::Identifier || current(1).kind == TokenKind::QuotedIdentifier)) {
            advance();
            parts.push_back(identifier());
        }
        return parts;
    }

    // unit_end := [ '/' ] end of text
    void unitEnd() {
        // A single trailing '/' is allowed, as in a script; anything after it, or a second
        // statement, fails.
        acceptOp("/");
        if (!atEnd())
            fail("the end of the text");
    }

    void qualifiedUnitName() {
        // One part is a name and two are owner.name. A third part is reported as "'IS' or 'AS'" at
        // the token after the name.
        auto parts = dottedName("a unit name");
        if (parts.size() > 2)
            fail("'IS' or 'AS'");
        unit_.name = parts.back();
        if (parts.size() == 2)
            unit_.owner = parts.front();
    }

    // authid := AUTHID ( CURRENT_USER | DEFINER )
    void skipAuthid() {
        // AUTHID and its value are read only to be skipped; nothing of them is stored.
        if (acceptWord("AUTHID")) {
            if (!acceptWord("CURRENT_USER"))
                expectWord("DEFINER", "'CURRENT_USER' or 'DEFINER'");
        }
    }

    // closing := END [ name ] ';'
    void closeWithEnd(std::string_view opened, const SqlToken& at, const std::string& name) {
        // With an empty `name`, any identifier after END is accepted, such as a block's label.
        // With a name, only that name is accepted. A token that is not an identifier is left for
        // expectSemicolon to refuse.
        if (!acceptWord("END"))
            fail(toClose("END", opened, at));
        if (!isOp(";")) {
            const SqlToken& t = current();
            if ((t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier) &&
                (name.empty() || t.folded() == name))
                advance();
            else if (t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier)
                fail("'" + name + "' or ';'");
        }
        expectSemicolon();
    }

    // --- blocks and declarations ---------------------------------------------------------------------------

    // anonymous_block := [ label ] [ DECLARE declarations ] block_body
    std::shared_ptr<const Block> anonymousBlock() {
        // The label is read and dropped here. When DECLARE is present, `opening` is that token, so
        // a missing BEGIN is reported as "to go with 'DECLARE' at line n".
        label();
        const SqlToken& opening = current();
        std::vector<Declaration> decls;
        if (acceptWord("DECLARE"))
            decls = declarations();
        return blockBody(std::move(decls), isWord("BEGIN") ? current() : opening, {});
    }

    // block_body := BEGIN statements [ EXCEPTION handler { handler } ] END [ name ] ';'
    std::shared_ptr<const Block> blockBody(std::vector<Declaration> decls, const SqlToken& opening,
                                           const std::string& name) {
        // The block's line is that of the token at BEGIN; the BEGIN token is also kept to name the
        // opening place if END is missing.
        auto block = std::make_shared<Block>();
        block->line = current().line;
        block->declarations = std::move(decls);
        const SqlToken& begin = current();
        expectWord("BEGIN", opening.isWord("DECLARE") ? "'BEGIN' (to go with 'DECLARE' at line " +
                                                            std::to_string(opening.line) + ")"
                                                      : "'BEGIN'");
        block->body = statements();
        // EXCEPTION with no WHEN after it is an error, so a handler section is never empty.
        if (acceptWord("EXCEPTION")) {
            if (!isWord("WHEN"))
                fail("'WHEN'");
            while (isWord("WHEN"))
                block->handlers.push_back(handler());
        }
        closeWithEnd("BEGIN", begin, name);
        return block;
    }

    // handler := WHEN ( OTHERS | dotted_name { OR dotted_name } ) THEN statements
    Handler handler() {
        expectWord("WHEN");
        Handler h;
        // OTHERS stands alone; otherwise one or more exception names joined by OR are collected,
        // e.g. WHEN a OR pkg.b THEN.
        if (acceptWord("OTHERS")) {
            h.others = true;
        } else {
            h.names.push_back(dottedName("an exception name"));
            while (acceptWord("OR"))
                h.names.push_back(dottedName("an exception name"));
        }
        expectWord("THEN");
        h.body = statements();
        return h;
    }

    // declarations := { declaration }, up to BEGIN or END
    // declaration := PRAGMA pragma ';' | CURSOR cursor | PROCEDURE subprogram | FUNCTION subprogram
    //              | name EXCEPTION ';' | name [ CONSTANT ] type [ NOT NULL ] [ ( ':=' | DEFAULT ) expr ] ';'
    std::vector<Declaration> declarations() {
        std::vector<Declaration> decls;
        // Stops at BEGIN (a block or body) or at END (a package specification or a body without an
        // initialisation). Running out of text ends the loop too, leaving the caller to report
        // what is missing.
        while (!atEnd() && !isWord("BEGIN") && !isWord("END")) {
            if (acceptWord("PRAGMA")) {
                decls.push_back(pragma());
            } else if (acceptWord("CURSOR")) {
                decls.push_back(cursor());
            } else if (isWord("PROCEDURE") || isWord("FUNCTION")) {
                const bool isFunction = isWord("FUNCTION");
                // A nested subprogram records the line of its PROCEDURE or FUNCTION keyword. With
                // bodyRequired false, it may be a forward declaration ending in ';'.
                const int line = current().line;
                advance();
                auto name = identifier("a subprogram name");
                decls.emplace_back(subprogramRest(name, isFunction, line, false));
            } else if (isWord("TYPE") || isWord("SUBTYPE")) {
                fail("a variable declaration (TYPE declarations are not supported)");
            } else {
                const int line = current().line;
                auto name = identifier("a declaration");
                // "name EXCEPTION;" declares an exception; every other name starts a variable or
                // constant declaration.
                if (acceptWord("EXCEPTION")) {
                    expectSemicolon();
                    decls.emplace_back(ExceptionDecl{name});
                    continue;
                }
                VarDecl var;
                var.name = std::move(name);
                var.line = line;
                var.constant = acceptWord("CONSTANT");
                var.type = dataType();
                if (acceptWord("NOT")) {
                    expectWord("NULL");
                    var.notNull = true;
                }
                // := and DEFAULT mean the same. A CONSTANT with no initial value is refused here
                // rather than when it runs.
                if (acceptOp(":=") || acceptWord("DEFAULT"))
                    var.init = expression();
                else if (var.constant)
                    fail("':=' (a constant needs a value)");
                expectSemicolon();
                decls.emplace_back(std::move(var));
            }
        }
        return decls;
    }

    // pragma := EXCEPTION_INIT '(' name ',' [ '-' ] number ')' | AUTONOMOUS_TRANSACTION | SERIALLY_REUSABLE
    Declaration pragma() {
        const int line = current().line;
        if (acceptWord("EXCEPTION_INIT")) {
            expectOp("(");
            ExceptionInit init;
            init.line = line;
            init.name = identifier("an exception name");
            expectOp(",");
            const bool negative = acceptOp("-");
            const SqlToken& number = current();
            long long code = 0;
            // The digits are converted before the token's kind is checked. A token that is not a
            // number fails on the next line, before the value is used.
            const auto read =
                std::from_chars(number.text.data(), number.text.data() + number.text.size(), code);
            if (number.kind != TokenKind::Number)
                fail("an error number");
            // Oracle's error numbers run from -1 to -999999; 100 is NO_DATA_FOUND's ANSI number.
            if (negative)
                code = -code;
            // The whole token must convert. Example: "-20001" passes as -20001, "100" passes, and
            // "20001" without a minus sign, "0" or "-1000000" raise PLS-00701.
            if (read.ec != std::errc{} || read.ptr != number.text.data() + number.text.size() ||
                !((code < 0 && code > -1000000) || code == 100))
                throw DatabaseError("ORA-06550: line " + std::to_string(number.line) + ", column " +
                                        std::to_string(columnOf(number)) +
                                        ":\nPLS-00701: illegal ORACLE error number " + (negative ? "-" : "") +
                                        std::string(number.text) + " for PRAGMA EXCEPTION_INIT",
                                    6550);
            // The range check above bounds the value, so it fits in an int.
            init.code = static_cast<int>(code);
            // The number is consumed only after it is checked, so an earlier failure points at the
            // number itself.
            advance();
            expectOp(")");
            expectSemicolon();
            return init;
        }
        fail("'EXCEPTION_INIT' (no other pragma is supported)");
    }

    // cursor := name [ '(' params ')' ] IS select ';'
    Declaration cursor() {
        CursorDecl c;
        c.name = identifier("a cursor name");
        // Parameters are optional. The query must begin with SELECT, WITH or '(', and is kept as
        // tokens up to the ';', without the ';'.
        if (isOp("("))
            c.params = parameters();
        expectWord("IS");
        if (!isWord("SELECT") && !isWord("WITH") && !isOp("("))
            fail("'SELECT'");
        c.query = sqlUntilSemicolon();
        expectSemicolon();
        return c;
    }

    // subprogram_rest := [ '(' params ')' ] [ RETURN type { function_option } ]
    //                    ( ';' | ( IS | AS ) declarations block_body )
    std::shared_ptr<const Subprogram> subprogramRest(const std::string& name, bool isFunction, int line,
                                                     bool bodyRequired) {
        // Subprograms nest inside declarations, so each one counts as a nesting level toward
        // kMaxNesting.
        const Nested nested(*this);
        auto sub = std::make_shared<Subprogram>();
        sub->name = name;
        sub->isFunction = isFunction;
        sub->line = line;
        if (isOp("("))
            sub->params = parameters();
        if (isFunction) {
            expectWord("RETURN");
            sub->returnType = dataType();
            // These function options are accepted in any number and any order and are not
            // recorded.
            while (acceptWord("DETERMINISTIC") || acceptWord("PARALLEL_ENABLE") ||
                   acceptWord("RESULT_CACHE")) {
            }
        }
        skipAuthid();
        // Only a nested declaration may end here, as a forward declaration whose body stays null.
        if (!bodyRequired && acceptOp(";"))
            return sub;
        const SqlToken& opening = current();
        if (!acceptWord("IS") && !acceptWord("AS"))
            fail(bodyRequired ? "'IS' or 'AS'" : "'IS', 'AS' or ';'");
        auto decls = declarations();
        // The subprogram's name is passed, so "END other_name;" after its body fails.
        sub->body = blockBody(std::move(decls), opening, name);
        return sub;
    }

    // params := '(' param { ',' param } ')'
    // param := name [ IN ] [ OUT ] [ NOCOPY ] type [ ( ':=' | DEFAULT ) expr ]
    std::vector<Param> parameters() {
        // At least one parameter is required: "()" fails because a parameter name is expected.
        expectOp("(");
        std::vector<Param> params;
        do {
            Param p;
            p.name = identifier("a parameter name");
            const bool in = acceptWord("IN");
            const bool out = acceptWord("OUT");
            acceptWord("NOCOPY");
            // IN or no mode gives In, OUT gives Out, and IN OUT gives InOut. IN is tested first,
            // so "OUT IN" leaves IN to be read as the type.
            p.mode = out ? (in ? ParamMode::InOut : ParamMode::Out) : ParamMode::In;
            p.type = dataType();
            if (acceptOp(":=") || acceptWord("DEFAULT"))
                p.defaultValue = expression({}, true);
            params.push_back(std::move(p));
        } while (acceptOp(","));
        expectOp(")", "',' or ')'");
        return params;
    }

    // type := dotted_name '%' ( TYPE | ROWTYPE ) | type_name [ '(' number [ ',' number ] [ BYTE | CHAR ] ')'
    // ]
    DataType dataType() {
        DataType t;
        // The start is saved so that an unknown or multi-part type name is reported at its first
        // token rather than after it.
        const std::size_t start = pos_;
        auto name = dottedName("a type");
        // "v%TYPE" or "t%ROWTYPE": the dotted name before '%' is stored as the anchor, to be
        // resolved elsewhere.
        if (acceptOp("%")) {
            t.base = DataType::Base::Anchored;
            t.anchor = std::move(name);
            if (acceptWord("ROWTYPE"))
                t.rowType = true;
            else
                expectWord("TYPE", "'TYPE' or 'ROWTYPE'");
        } else {
            if (name.size() != 1) {
                pos_ = start;
                fail("a type name (user-defined types are not supported)");
            }
            const std::string& n = name.front();
            // Many type names fold into a few families: Number, Integer, Text, Date, Boolean and
            // Lob. The size and scale below are the only other details kept.
            if (n == "NUMBER" || n == "NUMERIC" || n == "DECIMAL" || n == "DEC" || n == "FLOAT" ||
                n == "REAL" || n == "BINARY_DOUBLE" || n == "BINARY_FLOAT") {
                t.base = DataType::Base::Number;
            } else if (n == "DOUBLE") {
                expectWord("PRECISION");
                t.base = DataType::Base::Number;
            } else if (n == "INTEGER" || n == "INT" || n == "SMALLINT" || n == "PLS_INTEGER" ||
                       n == "BINARY_INTEGER" || n == "NATURAL" || n == "POSITIVE" || n == "NATURALN" ||
                       n == "POSITIVEN" || n == "SIMPLE_INTEGER") {
                t.base = DataType::Base::Integer;
            } else if (n == "VARCHAR2" || n == "VARCHAR" || n == "CHAR" || n == "NCHAR" || n == "NVARCHAR2" ||
                       n == "STRING" || n == "LONG" || n == "ROWID" || n == "UROWID" || n == "RAW") {
                t.base = DataType::Base::Text;
            } else if (n == "DATE" || n == "TIMESTAMP") {
                t.base = DataType::Base::Date;
            } else if (n == "BOOLEAN") {
                t.base = DataType::Base::Boolean;
            } else if (n == "CLOB" || n == "NCLOB" || n == "BLOB") {
                t.base = DataType::Base::Lob;
            } else {
                pos_ = start;
                fail("a type name");
            }
            // Example: NUMBER(10,2) gives length 10 and scale 2, and VARCHAR2(20 CHAR) gives
            // length 20. BYTE or CHAR is accepted and dropped, and the scale may carry a minus
            // sign.
            if (acceptOp("(")) {
                t.length = number("a size");
                if (acceptOp(","))
                    t.scale = (acceptOp("-") ? -1 : 1) * number("a scale");
                if (!acceptWord("BYTE"))
                    acceptWord("CHAR");
                expectOp(")");
                // For the Number family other than FLOAT, a scale of -1 after a size becomes 0.
                if (t.base == DataType::Base::Number && t.scale == -1 && n != "FLOAT")
                    t.scale = 0;
            }
        }
        return t;
    }

    int number(std::string_view what) {
        const SqlToken& t = current();
        int value = 0;
        // Must be a Number token whose leading digits fit in an int; otherwise the parse fails
        // with `what`.
        if (t.kind != TokenKind::Number ||
            std::from_chars(t.text.data(), t.text.data() + t.text.size(), value).ec != std::errc{})
            fail(std::string(what));
        advance();
        return value;
    }

    // --- statements
    // -----------------------------------------------------------------------------------------

    // label := '<' '<' identifier '>' '>'
    std::string label() {
        // The '<' '<' and '>' '>' of a label are read as separate operator tokens. Without a
        // label, the result is an empty string and nothing is consumed.
        if (!(isOp("<") && isOp("<", 1)))
            return {};
        advance();
        advance();
        auto name = identifier("a label");
        expectOp(">");
        expectOp(">");
        return name;
    }

    // statements := statement { statement }, up to END, ELSE, ELSIF, EXCEPTION or WHEN
    StatementList statements() {
        StatementList list;
        // At least one statement is required, so an empty BEGIN END or THEN END IF fails with "a
        // statement expected".
        while (!atEnd() && !EndsStatementList(current()))
            list.push_back(statement());
        if (list.empty())
            fail("a statement");
        return list;
    }

    Statement statement() {
        // Each statement counts a nesting level, so deeply nested IFs, loops and blocks end in
        // PLS-00102 rather than a stack overflow.
        const Nested nested(*this);
        Statement s;
        s.line = current().line;
        const std::string lbl = label();
        // Only loops and blocks may carry a label; the label is passed down so their END can be
        // checked against it.
        if (!lbl.empty() &&
            !(isWord("LOOP") || isWord("WHILE") || isWord("FOR") || isWord("BEGIN") || isWord("DECLARE")))
            fail("'LOOP', 'WHILE', 'FOR' or a block after a label");
        // The line is set again after the label, so it is the line of the statement's own first
        // word.
        s.line = current().line;
        const SqlToken& t = current();
        if (acceptWord("NULL")) {
            expectSemicolon();
            s.node = NullStmt{};
        } else if (isWord("IF")) {
            s.node = ifStatement();
        } else if (isWord("CASE")) {
            s.node = caseStatement();
        } else if (isWord("LOOP") || isWord("WHILE")) {
            s.node = loopStatement(lbl);
        } else if (isWord("FOR")) {
            s.node = forStatement(lbl);
        } else if (isWord("EXIT") || isWord("CONTINUE")) {
            s.node = exitStatement();
        } else if (acceptWord("RETURN")) {
            ReturnStmt r;
            if (!isOp(";"))
                r.value = expression();
            expectSemicolon();
            s.node = std::move(r);
        } else if (acceptWord("RAISE")) {
            RaiseStmt r;
            // A bare RAISE leaves the name empty.
            if (!isOp(";"))
                r.name = dottedName("an exception name");
            expectSemicolon();
            s.node = std::move(r);
        } else if (isWord("SELECT") || isWord("WITH")) {
            s.node = selectInto();
        } else if (isWord("INSERT") || isWord("UPDATE") || isWord("DELETE") || isWord("MERGE") ||
                   isWord("LOCK") || isWord("SAVEPOINT") ||
                   (isWord("ROLLBACK") && (isWord("TO", 1) || (isWord("WORK", 1) && isWord("TO", 2))))) {
            s.node = dmlStatement();
            expectSemicolon();
        } else if (acceptWord("COMMIT")) {
            acceptWord("WORK");
            expectSemicolon();
            s.node = CommitStmt{};
        } else if (acceptWord("ROLLBACK")) {
            acceptWord("WORK");
            expectSemicolon();
            s.node = RollbackStmt{};
        } else if (isWord("BEGIN") || isWord("DECLARE")) {
            std::vector<Declaration> decls;
            const SqlToken& opening = current();
            if (acceptWord("DECLARE"))
                decls = declarations();
            // The label becomes the block's name, so "<<l>> BEGIN ... END l;" is checked, and
            // without a label any identifier after END is accepted.
            s.node = BlockStmt{blockBody(std::move(decls), opening, lbl)};
        } else if (acceptWord("OPEN")) {
            OpenStmt o;
            o.cursor = identifier("a cursor name");
            if (isOp("("))
                o.args = arguments();
            expectSemicolon();
            s.node = std::move(o);
        } else if (acceptWord("FETCH")) {
            FetchStmt f;
            f.cursor = identifier("a cursor name");
            expectWord("INTO");
            f.targets = targets();
            expectSemicolon();
            s.node = std::move(f);
        } else if (acceptWord("CLOSE")) {
            CloseStmt c{identifier("a cursor name")};
            expectSemicolon();
            s.node = std::move(c);
        } else if (acceptWord("EXECUTE")) {
            s.node = executeImmediate();
        } else if (isWord("GOTO") || isWord("FORALL") || isWord("PIPE")) {
            fail("a statement ('" + std::string(t.text) + "' is not supported)");
        } else if (t.kind == TokenKind::Parameter || t.kind == TokenKind::Identifier ||
                   t.kind == TokenKind::QuotedIdentifier) {
            s.node = assignmentOrCall();
        } else {
            fail("a statement");
        }
        return s;
    }

    // if := IF expr THEN statements { ELSIF expr THEN statements } [ ELSE statements ] END IF ';'
    IfStmt ifStatement() {
        const SqlToken& opening = current();
        expectWord("IF");
        IfStmt s;
        do {
            // THEN stops the condition. A THEN inside a CASE expression in the condition is
            // skipped, because expression() counts CASE ... END.
            Expr condition = expression({"THEN"});
            expectWord("THEN");
            s.branches.emplace_back(std::move(condition), statements());
        } while (acceptWord("ELSIF"));
        if (acceptWord("ELSE"))
            s.otherwise = statements();
        // END IF is checked as two tokens before either is consumed, so a bare END reports "'END
        // IF' (to close 'IF' at line n)".
        if (!(isWord("END") && isWord("IF", 1)))
            fail(toClose("END IF", "IF", opening));
        advance();
        advance();
        expectSemicolon();
        return s;
    }

    // case := CASE [ selector ] WHEN expr THEN statements { WHEN expr THEN statements } [ ELSE statements ]
    //         END CASE [ label ] ';'
    CaseStmt caseStatement() {
        const SqlToken& opening = current();
        expectWord("CASE");
        CaseStmt s;
        // With no expression before the first WHEN, the selector stays empty, and the choices are
        // conditions rather than values to compare.
        if (!isWord("WHEN"))
            s.selector = expression({"WHEN"});
        if (!isWord("WHEN"))
            fail("'WHEN'");
        while (acceptWord("WHEN")) {
            Expr choice = expression({"THEN"});
            expectWord("THEN");
            s.choices.branches.emplace_back(std::move(choice), statements());
        }
        if (acceptWord("ELSE"))
            s.choices.otherwise = statements();
        if (!(isWord("END") && isWord("CASE", 1)))
            fail(toClose("END CASE", "CASE", opening));
        advance();
        advance();
        // An identifier after END CASE is taken as a label and not checked against anything.
        if (current().kind == TokenKind::Identifier && !isOp(";"))
            advance(); // the label of the statement
        expectSemicolon();
        return s;
    }

    // execute := EXECUTE IMMEDIATE expr [ INTO targets ] [ USING [ IN ] expr { ',' [ IN ] expr } ] ';'
    ExecuteImmediateStmt executeImmediate() {
        expectWord("IMMEDIATE");
        ExecuteImmediateStmt s;
        // The dynamic SQL text is any expression and ends at INTO or USING. The USING values are
        // IN only.
        s.text = expression({"INTO", "USING"});
        if (acceptWord("INTO"))
            s.targets = targets();
        if (acceptWord("USING"))
            do {
                if (isWord("OUT") || (isWord("IN") && isWord("OUT", 1)))
                    fail("an IN value (OUT binds are not supported)");
                acceptWord("IN");
                s.values.push_back(expression({}, true));
            } while (acceptOp(","));
        expectSemicolon();
        return s;
    }

    // loop := [ WHILE expr ] LOOP statements END LOOP [ label ] ';'
    LoopStmt loopStatement(const std::string& lbl) {
        LoopStmt s;
        s.label = lbl;
        const SqlToken& opening = current();
        if (acceptWord("WHILE")) {
            // With WHILE, the condition is kept; a plain LOOP leaves it empty.
            s.whileCondition = expression({"LOOP"});
        }
        expectWord("LOOP");
        s.body = loopBody(opening, lbl);
        return s;
    }

    StatementList loopBody(const SqlToken& opening, const std::string& lbl) {
        StatementList body = statements();
        if (!(isWord("END") && isWord("LOOP", 1)))
            fail(toClose("END LOOP", std::string(core::UpperCase(opening.text)), opening));
        advance();
        advance();
        // A name after END LOOP must equal the loop's label. With no label, any name fails, and
        // the message asks for ';'.
        if (!isOp(";")) {
            auto name = identifier("';'");
            if (name != lbl)
                fail("'" + (lbl.empty() ? std::string(";") : lbl) + "'");
        }
        expectSemicolon();
        return body;
    }

    // for := FOR name IN [ REVERSE ] expr '..' expr LOOP ... | FOR name IN '(' select ')' LOOP ...
    //      | FOR name IN cursor [ '(' args ')' ] LOOP ...
    StatementNode forStatement(const std::string& lbl) {
        const SqlToken& opening = current();
        expectWord("FOR");
        const std::string var = identifier("a loop variable");
        expectWord("IN");
        // "FOR r IN (SELECT ...)" is an implicit cursor loop; sqlUntil(true) keeps the query up to
        // its matching ')'.
        if (isOp("(") && (isWord("SELECT", 1) || isWord("WITH", 1))) {
            ForCursorStmt s;
            s.label = lbl;
            s.record = var;
            advance();
            s.query = sqlUntil(true);
            expectOp(")");
            expectWord("LOOP");
            s.body = loopBody(opening, lbl);
            return s;
        }
        const bool reverse = acceptWord("REVERSE");
        const std::size_t save = pos_;
        // A tentative parse: an unquoted identifier with optional arguments followed by LOOP is a
        // cursor loop. Otherwise pos_ is restored, and e.g. "FOR i IN lo .. hi" is parsed again as
        // a range, since '..' came where LOOP was looked for.
        if (!reverse && (current().kind == TokenKind::Identifier) && !IsExpressionKeyword(current())) {
            std::string cursorName = identifier();
            std::vector<Arg> args;
            if (isOp("("))
                args = arguments();
            if (isWord("LOOP")) {
                advance();
                ForCursorStmt s;
                s.label = lbl;
                s.record = var;
                s.cursor = std::move(cursorName);
                s.args = std::move(args);
                s.body = loopBody(opening, lbl);
                return s;
            }
            pos_ = save;
        }
        ForRangeStmt s;
        s.label = lbl;
        s.variable = var;
        s.reverse = reverse;
        // Both bounds stop at '..' or LOOP, because expression() always breaks on '..' at the top
        // level.
        s.low = expression({"LOOP"});
        expectOp("..");
        s.high = expression({"LOOP"});
        expectWord("LOOP");
        s.body = loopBody(opening, lbl);
        return s;
    }

    // exit := ( EXIT | CONTINUE ) [ label ] [ WHEN expr ] ';'
    ExitStmt exitStatement() {
        ExitStmt s;
        s.isContinue = isWord("CONTINUE");
        advance();
        // Only an unquoted identifier other than WHEN is taken as the label, e.g. "EXIT outer WHEN
        // done;".
        if (current().kind == TokenKind::Identifier && !isWord("WHEN"))
            s.label = identifier();
        if (acceptWord("WHEN"))
            s.when = expression();
        expectSemicolon();
        return s;
    }

    // select_into := SELECT select_list INTO target { ',' target } FROM ... ';'
    SelectIntoStmt selectInto() {
        SelectIntoStmt s;
        s.query.line = current().line;
        const std::size_t start = index();
        int depth = 0;
        // Depth keeps an INTO inside a parenthesised subquery from ending the select list.
        while (!atEnd() && !(depth == 0 && (isWord("INTO") || isOp(";")))) {
            if (isOp("("))
                ++depth;
            else if (isOp(")"))
                --depth;
            advance();
        }
        if (!isWord("INTO"))
            fail("'INTO' (a SELECT in a block needs an INTO clause)");
        // The first range runs from SELECT up to INTO, and the second from FROM to the ';'. The
        // INTO targets fall between them, so joining the ranges gives the SELECT without its INTO.
        // Example: "SELECT a INTO x FROM t;" keeps "SELECT a " and "FROM t".
        s.query.ranges.push_back({start, index()});
        advance();
        if (isWord("BULK"))
            fail("a variable (BULK COLLECT is not supported)");
        s.targets = targets();
        // FROM must follow the targets at once, so anything between the targets and FROM is
        // refused.
        if (!isWord("FROM"))
            fail("'FROM'");
        SqlText rest = sqlUntilSemicolon();
        s.query.ranges.push_back(rest.ranges.front());
        expectSemicolon();
        return s;
    }

    // targets := target { ',' target }
    std::vector<Target> targets() {
        std::vector<Target> list;
        do {
            list.push_back(target());
        } while (acceptOp(","));
        return list;
    }

    // bind_name := bind_variable [ '.' identifier ]      (:NEW.CODIGO in a trigger's body)
    std::vector<std::string> bindName() {
        // Example: ":NEW.CODIGO" gives two parts, the colon-prefixed bind name and the field. The
        // leading ':' lets later code tell a bind name from a variable.
        std::vector<std::string> name{":" + current().parameterName()};
        advance();
        if (isOp(".") &&
            (current(1).kind == TokenKind::Identifier || current(1).kind == TokenKind::QuotedIdentifier)) {
            advance();
            name.push_back(identifier());
        }
        return name;
    }

    // target := bind_name | dotted_name
    Target target() {
        Target t;
        t.line = current().line;
        t.name = current().kind == TokenKind::Parameter ? bindName() : dottedName("a variable");
        return t;
    }

    // assignment := target ':=' expr ';'      call := dotted_name [ '(' args ')' ] ';'
    StatementNode assignmentOrCall() {
        const std::size_t save = pos_;
        Target t = target();
        if (acceptOp(":=")) {
            AssignStmt a{std::move(t), expression()};
            expectSemicolon();
            return a;
        }
        // A bind name that is not assigned cannot be a call. The error is placed at the token
        // right after the bind parameter.
        if (t.name.front().front() == ':') {
            pos_ = save + 1;
            fail("':='");
        }
        CallStmt call;
        call.name = std::move(t.name);
        if (isOp("("))
            call.args = arguments();
        // A call followed by := means something other than a variable was assigned, e.g. "f(1) :=
        // 2;".
        if (isOp(":="))
            fail("';' (only a variable can be assigned)");
        expectSemicolon();
        return call;
    }

    // args := '(' [ arg { ',' arg } ] ')'      arg := [ name '=>' ] expr
    std::vector<Arg> arguments() {
        // Calls nest inside expressions, so each argument list counts a nesting level. "()" gives
        // an empty list.
        const Nested nested(*this);
        expectOp("(");
        std::vector<Arg> args;
        if (acceptOp(")"))
            return args;
        do {
            Arg a;
            // "name => value" is a named argument. Once one appears, a positional argument after
            // it is refused.
            if ((current().kind == TokenKind::Identifier || current().kind == TokenKind::QuotedIdentifier) &&
                isOp("=>", 1)) {
                a.name = identifier();
                advance();
            } else if (!args.empty() && !args.back().name.empty()) {
                fail("a named argument (positional arguments come first)");
            }
            a.value = expression({}, true);
            args.push_back(std::move(a));
        } while (acceptOp(","));
        expectOp(")", "',' or ')'");
        return args;
    }

    // --- SQL and expressions
    // --------------------------------------------------------------------------------

    // The tokens up to the ';' (or, inside parentheses, the ')') that ends the statement.
    SqlText sqlUntil(bool closingParen) {
        SqlText text;
        text.line = current().line;
        const std::size_t start = index();
        int depth = 0;
        while (!atEnd()) {
            // Stops only at a ';', or, for a query in parentheses, at the ')' at depth zero. The
            // terminator is not consumed and stays outside the range.
            if (depth == 0 && (isOp(";") || (closingParen && isOp(")"))))
                break;
            if (isOp("("))
                ++depth;
            else if (isOp(")"))
                --depth;
            else if (isWord("RETURNING"))
                fail("';' (RETURNING ... INTO is not supported)");
            advance();
        }
        if (atEnd())
            fail(closingParen ? "')'" : "';'");
        text.ranges.push_back({start, index()});
        return text;
    }
    SqlText sqlUntilSemicolon() { return sqlUntil(false); }

    // dml := statement [ RETURNING expr { ',' expr } INTO targets ], up to the ';'
    SqlStmt dmlStatement() {
        SqlStmt s;
        s.text.line = current().line;
        const std::size_t start = index();
        bool returning = false;
        int depth = 0;
        // RETURNING at the top level is remembered. The INTO after it ends the SQL text, so the
        // text keeps "RETURNING a" while the targets go to returningInto. Example: "UPDATE t SET a
        // = 1 RETURNING a INTO x;".
        while (!atEnd() && !(depth == 0 && isOp(";"))) {
            if (isOp("("))
                ++depth;
            else if (isOp(")"))
                --depth;
            else if (depth == 0 && isWord("RETURNING"))
                returning = true;
            else if (depth == 0 && returning && isWord("INTO"))
                break;
            advance();
        }
        if (atEnd())
            fail("';'");
        s.text.ranges.push_back({start, index()});
        // If RETURNING was seen but the loop ended at ';', no INTO came, and expectWord fails.
        if (returning) {
            expectWord("INTO");
            if (isWord("BULK"))
                fail("a variable (BULK COLLECT is not supported)");
            s.returningInto = targets();
        }
        return s;
    }

    // expr := the tokens up to a ';', a ':=' or, outside parentheses and CASE ... END, one of `stops`
    // (and ',' or ')' inside an argument list). Its shape is read when it is a literal, a name or a call.
    Expr expression(std::initializer_list<std::string_view> stops = {}, bool inList = false) {
        Expr e;
        e.line = current().line;
        const std::size_t startPos = pos_;
        int depth = 0;
        int caseDepth = 0;
        // Depth and caseDepth stop a ',' inside parentheses, or a stop word inside CASE ... END,
        // from ending the expression. A ')' at depth zero always ends it, so an expression closes
        // with the list or parentheses around it.
        while (!atEnd()) {
            const SqlToken& t = current();
            if (depth == 0 && caseDepth == 0) {
                if (t.isOperator(";") || t.isOperator(":=") || t.isOperator("..") ||
                    (inList && (t.isOperator(",") || t.isOperator(")"))))
                    break;
                bool stop = false;
                for (auto w : stops)
                    stop = stop || t.isWord(w);
                if (stop)
                    break;
            }
            if (t.isOperator("("))
                ++depth;
            else if (t.isOperator(")")) {
                if (depth == 0)
                    break;
                --depth;
            } else if (t.isWord("CASE"))
                ++caseDepth;
            else if (t.isWord("END") && caseDepth > 0)
                --caseDepth;
            advance();
        }
        // Reaching a stop at once, e.g. "x := ;", means the expression is empty, which is an
        // error.
        if (pos_ == startPos)
            fail("an expression");
        e.range = {significant_[startPos], index()};
        const std::size_t endPos = pos_;
        // The tokens are read a second time from the start, first for the shape and then, only for
        // a general expression, for its calls. pos_ is then restored to the stop found by the
        // scan.
        pos_ = startPos;
        readShape(e, endPos);
        if (e.shape == Expr::Shape::General) {
            pos_ = startPos;
            readCalls(e, endPos);
        }
        pos_ = endPos;
        return e;
    }

    // The calls of a general expression: name '(' args ')' with a name of one part, outside subqueries.
    void readCalls(Expr& e, std::size_t endPos) {
        while (pos_ < endPos) {
            const SqlToken& t = current();
            // A name right after a dot, such as pkg.f(x), is part of a qualified name and is not
            // collected, so only one-part calls are kept.
            const bool afterDot = pos_ > 0 && unit_.tokens[significant_[pos_ - 1]].isOperator(".");
            const bool name = (t.kind == TokenKind::Identifier || t.kind == TokenKind::QuotedIdentifier) &&
                              !IsExpressionKeyword(t) && !afterDot;
            // A parenthesised subquery is skipped whole, so calls inside it stay in the SQL text.
            if (isOp("(") && (isWord("SELECT", 1) || isWord("WITH", 1))) {
                skipParentheses();
            } else if (name && isOp("(", 1) && !isWord("SELECT", 2) && !isWord("WITH", 2)) {
                Expr call;
                call.line = t.line;
                call.shape = Expr::Shape::Call;
                const std::size_t first = index();
                call.name = {t.folded()};
                advance();
                // arguments() parses each argument as an expression of its own, so calls nested
                // inside the arguments are recorded in those expressions, not in e.calls.
                call.args = arguments();
                call.range = {first, index()};
                e.calls.push_back(std::move(call));
            } else {
                advance();
            }
        }
    }

    // Past the parentheses opening at the current token.
    void skipParentheses() {
        // Stops after the ')' matching the first '(', or at the end of the text when none matches.
        int depth = 0;
        do {
            if (isOp("("))
                ++depth;
            else if (isOp(")"))
                --depth;
            advance();
        } while (depth > 0 && !atEnd());
    }

    void readShape(Expr& e, std::size_t endPos) {
        // count is the number of significant tokens in the expression. Example: "- 5" has two
        // tokens and becomes the literal -5, while "x - 5" matches no case and stays general.
        const std::size_t count = endPos - pos_;
        const SqlToken& t = current();
        if (count == 1 && t.kind == TokenKind::Number) {
            e.shape = Expr::Shape::Literal;
            e.literal = NumberLiteral(t.text);
            return;
        }
        if (count == 2 && t.isOperator("-") && current(1).kind == TokenKind::Number) {
            e.shape = Expr::Shape::Literal;
            e.literal = NumberLiteral("-" + std::string(current(1).text));
            return;
        }
        if (count == 1 && t.kind == TokenKind::String) {
            e.shape = Expr::Shape::Literal;
            auto value = t.stringValue();
            // A string literal with an empty value becomes NULL.
            e.literal = value.empty() ? core::Variant::Null() : core::Variant(std::move(value));
            return;
        }
        if (count == 1 && (t.isWord("NULL") || t.isWord("TRUE") || t.isWord("FALSE"))) {
            e.shape = Expr::Shape::Literal;
            e.literal = t.isWord("NULL") ? core::Variant::Null() : core::Variant(t.isWord("TRUE"));
            return;
        }
        if (t.kind == TokenKind::Parameter) {
            auto name = bindName();
            // A bind name is a Name only when it spans the whole expression; ":a + 1" keeps its
            // initial shape.
            if (pos_ == endPos) {
                e.shape = Expr::Shape::Name;
                e.name = std::move(name);
            }
            return;
        }
        if ((t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier) ||
            IsExpressionKeyword(t))
            return;
        auto name = dottedName();
        if (pos_ == endPos) {
            e.shape = Expr::Shape::Name;
            e.name = std::move(name);
            return;
        }
        // A name followed by '%' and one identifier, e.g. "c%ROWCOUNT", is a Name that carries the
        // attribute.
        if (isOp("%") && pos_ + 2 == endPos && current(1).kind == TokenKind::Identifier) {
            e.shape = Expr::Shape::Name;
            e.name = std::move(name);
            e.attribute = current(1).folded();
            return;
        }
        // A name with arguments is a Call only when the closing ')' ends the expression; "f(x) +
        // 1" keeps its initial shape and gets its calls from readCalls.
        if (isOp("(")) {
            auto args = arguments();
            if (pos_ == endPos) {
                e.shape = Expr::Shape::Call;
                e.name = std::move(name);
                e.args = std::move(args);
            }
        }
    }

    static core::Variant NumberLiteral(std::string_view text) {
        const std::string s(text);
        // Text with no '.', 'e' or 'E' that converts completely becomes an integer, e.g. "42". Any
        // other text, such as "1.5", "2e3" or an integer too large for long long, becomes a double
        // by strtod.
        if (s.find_first_of(".eE") == std::string::npos) {
            long long v = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            if (r.ec == std::errc{} && r.ptr == s.data() + s.size())
                return core::Variant(v);
        }
        return core::Variant(std::strtod(s.c_str(), nullptr));
    }

    Unit& unit_;
    std::vector<std::size_t> significant_;
    std::size_t pos_ = 0;
    SqlToken end_;
    // The current nesting level, kept by Nested.
    int depth_ = 0;
};

// The unit owns its source, and its tokens are taken from that stored copy. A token marked
// unterminated, such as an unclosed quote, raises PLS-00103 at the token's line before any
// parsing.
std::shared_ptr<Unit> Tokenized(std::string text) {
    auto unit = std::make_shared<Unit>();
    unit->source = std::move(text);
    unit->tokens = TokenizeSql(unit->source);
    for (const auto& t : unit->tokens)
        if (!t.terminated)
            throw DatabaseError("ORA-06550: line " + std::to_string(t.line) +
                                    ":\nPLS-00103: Encountered the end of the text: closing quote expected",
                                6550);
    return unit;
}

} // namespace

std::shared_ptr<const Unit> ParseBlock(std::string text) {
    // The Parser holds only a reference to the unit and is a temporary, so the returned unit keeps
    // everything the parse produced.
    auto unit = Tokenized(std::move(text));
    Parser(*unit).anonymousUnit();
    return unit;
}

std::shared_ptr<const Unit> ParseCreate(std::string text) {
    auto unit = Tokenized(std::move(text));
    Parser(*unit).createUnit();
    return unit;
}

std::optional<UnitDdl> RecognizeUnitDdl(std::string_view text) {
    // The unit's kind, name, owner and drop flag come from ClassifyStatement, not from this file's
    // parser. Any kind not listed below, as well as a statement with no name, gives nullopt.
    const StatementClass statement = ClassifyStatement(text);
    if (statement.kind != StatementKind::Unit)
        return std::nullopt;
    UnitDdl ddl;
    switch (statement.unit) {
    case UnitKind::Procedure:
        ddl.type = UnitType::Procedure;
        break;
    case UnitKind::Function:
        ddl.type = UnitType::Function;
        break;
    case UnitKind::Package:
        ddl.type = UnitType::Package;
        break;
    case UnitKind::PackageBody:
        ddl.type = UnitType::PackageBody;
        break;
    default:
        return std::nullopt; // types: not run here
    }
    if (statement.name.empty())
        return std::nullopt;
    ddl.drop = statement.drop;
    ddl.owner = statement.owner;
    ddl.name = statement.name;
    return ddl;
}

namespace {

// Every statement of the list and of the statements nested in it.
void WalkList(const StatementList& list, const StatementVisitor& visit, std::set<std::string>& subprograms) {
    for (const auto& s : list) {
        // Pre-order: a statement is visited before the statements nested in it.
        visit(s);
        std::visit(
            [&](const auto& node) {
                using T = std::decay_t<decltype(node)>;
                if constexpr (std::is_same_v<T, IfStmt> || std::is_same_v<T, CaseStmt>) {
                    // A CASE statement's choices have the same form as an IF, so both are walked
                    // by one path: the branches first, then the ELSE part when present.
                    const IfStmt& choice = [&]() -> const IfStmt& {
                        if constexpr (std::is_same_v<T, CaseStmt>)
                            return node.choices;
                        else
                            return node;
                    }();
                    for (const auto& branch : choice.branches)
                        WalkList(branch.second, visit, subprograms);
                    if (choice.otherwise)
                        WalkList(*choice.otherwise, visit, subprograms);
                } else if constexpr (std::is_same_v<T, LoopStmt> || std::is_same_v<T, ForRangeStmt> ||
                                     std::is_same_v<T, ForCursorStmt>) {
                    WalkList(node.body, visit, subprograms);
                } else if constexpr (std::is_same_v<T, BlockStmt>) {
                    // A nested block goes through WalkBlock, so its declarations and handlers are
                    // walked as well.
                    WalkBlock(*node.block, visit, subprograms);
                }
            },
            s.node);
    }
}

} // namespace

void WalkBlock(const Block& block, const StatementVisitor& visit, std::set<std::string>& subprograms) {
    // Each declared subprogram's name is added, and its body, when it has one, is walked before
    // the block's own statements. A forward declaration adds only its name.
    for (const auto& d : block.declarations) {
        if (const auto* sub = std::get_if<std::shared_ptr<const Subprogram>>(&d)) {
            subprograms.insert((*sub)->name);
            if ((*sub)->body)
                WalkBlock(*(*sub)->body, visit, subprograms);
        }
    }
    WalkList(block.body, visit, subprograms);
    // Handler bodies are walked last, after the block's statements.
    for (const auto& h : block.handlers)
        WalkList(h.body, visit, subprograms);
}

} // namespace vorta::db::sqlite::plsql

#include "platform/db/sqlite/OracleTranslator.h"

#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OracleStatementWriter.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/sqlite/ResultTypes.h"
#include "platform/db/sqlite/functions/OracleFunctions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>

namespace vorta::db::sqlite {
namespace {

using Kind = OracleStatementWriter::Kind;
using NamePart = OracleStatementWriter::NamePart;

std::string renderPart(const NamePart& p) {
    if (p.star)
        return "*";
    return p.quoted ? QuotedName(p.value) : p.value;
}

class Translator : OracleStatementWriter {
public:
    // `parameters`, when given, numbers the parameters (those of the statement this text was rewritten from).
    Translator(std::string_view text, const TranslatorContext& context,
               const std::vector<std::string>& parameters = {})
        : OracleStatementWriter(text, parameters), context_(context) {
        result_.parameterNames = parameterNames_;
    }

    Translation run() {
        result_.kind = write(result_.steps);
        if (result_.kind == StatementKind::Dml)
            result_.verb = sig(0)->folded();
        return std::move(result_);
    }

private:
    std::string parameterMarker(std::size_t number) const override { return "?" + std::to_string(number); }
    std::string keyword(std::string_view upperWords) const override { return std::string(upperWords); }

    // a || b -> ORA_CONCAT(a, b)
    std::pair<std::string_view, std::string_view> concatCall() const override { return {"ORA_CONCAT(", ")"}; }

    Piece nameOrCall(const std::vector<NamePart>& parts, std::size_t& i, Piece a) override {
        const NamePart& head = parts.front();
        if (parts.size() == 1 && !head.quoted) {
            if (head.value == "SYSDATE" || head.value == "SYSTIMESTAMP" || head.value == "CURRENT_DATE") {
                a.kind = Kind::Operand;
                a.out = "ORA_SYSDATE()";
                return a;
            }
            if (head.value == "USER") {
                a.kind = Kind::Operand;
                a.out = "ORA_USER()";
                return a;
            }
            // DATE 'yyyy-mm-dd' -> TO_DATE(days), a value tagged as a date, which || then writes under
            // NLS_DATE_FORMAT rather than as its number of days.
            if (head.value == "DATE")
                if (const auto value = dateLiteral(i, a)) {
                    a.kind = Kind::Operand;
                    a.out = "TO_DATE(" + std::to_string(*DateLiteralDays(*value)) + ")";
                    return a;
                }
        }

        const std::string& last = parts.back().value;
        if (parts.size() >= 2 && !parts.back().quoted && (last == "NEXTVAL" || last == "CURRVAL")) {
            a.kind = Kind::Operand;
            const std::string sequence = dotted(parts, 0, parts.size() - 1);
            if (last == "CURRVAL" && !drawnSequences_.contains(sequence)) {
                a.out = "ORA_CURRVAL(" + StringLiteral(sequence) + ")";
                return a;
            }
            a.out =
                "ORA_NEXTVAL(" + StringLiteral(sequence) + ", " + std::to_string(++sequenceReferences_) + ")";
            result_.drawsSequence = true;
            return a;
        }

        const bool schemaQualified =
            parts.size() >= 2 && context_.schemas && context_.schemas->contains(head.value);
        const std::size_t k = skipBlanks(i);
        if (k < tokens_.size() && tokens_[k].isOperator("(")) {
            // A call (or, in DDL, a type with its size or a table with its columns).
            i = k;
            Piece args = group(i);
            a.kind = Kind::Operand;
            a.end = args.end;
            if (parts.size() == 1) {
                // A function of the connected user's own schema, unless SQL has one of that name.
                const auto routine =
                    head.quoted || IsBuiltinFunction(head.value) ? std::nullopt : resolve(head.value);
                a.out = (routine ? QuotedName(*routine) : renderPart(head)) + args.out;
            } else {
                a.out = QuotedName(routineName(dotted(parts, 0, parts.size()))) + args.out;
            }
            return a;
        }
        if (schemaQualified) {
            const std::string name = dotted(parts, 0, parts.size());
            if (parts.size() <= 3 && !parts.back().star)
                if (auto routine = resolve(name)) {
                    a.kind = Kind::Operand;
                    a.out = QuotedName(*routine) + "()";
                    return a;
                }
            // SCHEMA.OBJECT[.COLUMN]: every schema's objects live in the one main database.
            a.kind = Kind::Name;
            a.out = QuotedName(dotted(parts, 0, 2));
            for (std::size_t p = 2; p < parts.size(); ++p)
                a.out += "." + renderPart(parts[p]);
            return a;
        }
        if (parts.size() == 2 && !parts.back().star)
            if (auto routine = resolve(dotted(parts, 0, 2))) {
                // PKG.FUNCTION of the connected user's own schema, called without parentheses.
                a.kind = Kind::Operand;
                a.out = QuotedName(*routine) + "()";
                return a;
            }
        a.kind = Kind::Name;
        for (std::size_t p = 0; p < parts.size(); ++p)
            a.out += (p ? "." : "") + renderPart(parts[p]);
        if (parts.size() == 1) {
            a.singleName = true;
            a.word = head.value;
        }
        return a;
    }

    std::optional<std::string> resolve(const std::string& name) const {
        if (!context_.resolveRoutine)
            return std::nullopt;
        return context_.resolveRoutine(name);
    }

    std::string routineName(const std::string& name) const { return resolve(name).value_or(name); }

    // Rewrites within a level.

    // A value bound as an operand of + - * / -> ORA_NUMBER_OPERAND(value): text is a number read as TO_NUMBER
    // reads it (SQLite would take the digits it starts with). a / b -> a * 1.0 / ORA_DIVISOR(b): dividing by
    // zero is an error (ORA-01476) where SQLite gives NULL.
    void beforeConcat(std::vector<Piece>& pieces) override {
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].kind != Kind::Arith)
                continue;
            for (const std::size_t at : {previousSignificant(pieces, k), nextSignificant(pieces, k)})
                if (at < pieces.size() && pieces[at].parameter) {
                    pieces[at].out = "ORA_NUMBER_OPERAND(" + pieces[at].out + ")";
                    pieces[at].parameter = false;
                }
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].kind != Kind::Arith || pieces[k].out != kDivision)
                continue;
            std::size_t p = nextSignificant(pieces, k);
            while (p < pieces.size() && pieces[p].kind == Kind::Arith &&
                   (pieces[p].out == "-" || pieces[p].out == "+"))
                p = nextSignificant(pieces, p);
            if (p < pieces.size() && isOperand(pieces[p].kind)) {
                pieces[p].out = "ORA_DIVISOR(" + pieces[p].out + ")";
                pieces[p].kind = Kind::Operand;
                pieces[p].singleName = false;
            }
        }
    }

    // Oracle sorts NULL above every value: last in ascending order, first in descending order. SQLite sorts
    // it below; each ORDER BY item (of a query, a window or a WITHIN GROUP) without NULLS FIRST or NULLS LAST
    // gets Oracle's.
    void afterSelects(std::vector<Piece>& pieces) override {
        static const std::set<std::string_view> ends = {"FOR",    "UNION", "INTERSECT", "MINUS",
                                                        "EXCEPT", "FETCH", "OFFSET",    "LIMIT",
                                                        "ROWS",   "RANGE", "GROUPS"};
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].kind != Kind::Keyword || pieces[k].word != "ORDER")
                continue;
            std::size_t p = nextSignificant(pieces, k);
            if (p >= pieces.size() || pieces[p].word != "BY")
                continue;
            std::size_t last = pieces.size(); // the item's last significant piece
            bool explicitNulls = false;
            const auto finishItem = [&] {
                if (last < pieces.size() && !explicitNulls)
                    pieces[last].out += pieces[last].word == "DESC" ? " NULLS FIRST" : " NULLS LAST";
                last = pieces.size();
                explicitNulls = false;
            };
            for (p = nextSignificant(pieces, p); p < pieces.size(); p = nextSignificant(pieces, p)) {
                const Piece& a = pieces[p];
                if (a.out == ";" || ends.contains(a.word))
                    break;
                if (a.kind == Kind::Other && a.out == ",") {
                    finishItem();
                    continue;
                }
                explicitNulls = explicitNulls || (a.kind == Kind::Keyword && a.word == "NULLS");
                last = p;
            }
            finishItem();
            k = p;
        }
    }

    // FROM DUAL -> nothing, where SQLite needs no table; aliased or joined, DUAL stays a table.
    void dropDual(std::vector<Piece>& pieces, std::size_t from) override {
        const std::size_t d = nextSignificant(pieces, from);
        if (d >= pieces.size() || !pieces[d].singleName || pieces[d].word != "DUAL" ||
            pieces[d].out != "DUAL")
            return;
        const std::size_t after = nextSignificant(pieces, d);
        if (after < pieces.size() && pieces[after].kind != Kind::Keyword && pieces[after].out != ";")
            return;
        if (after < pieces.size() && (pieces[after].word == "JOIN" || pieces[after].word == "INNER" ||
                                      pieces[after].word == "LEFT" || pieces[after].word == "CROSS"))
            return;
        for (std::size_t k = from; k <= d; ++k) {
            pieces[k].kind = Kind::Trivia;
            pieces[k].out = k == from ? " " : "";
        }
    }

    // Column definitions: VARCHAR2(10 BYTE) -> VARCHAR2(10); DEFAULT expr -> DEFAULT (expr); ENABLE dropped.
    void fixColumnDefinitions(std::vector<Piece>& pieces) override {
        OracleStatementWriter::fixColumnDefinitions(pieces);
        static const std::set<std::string_view> stops = {"NOT",    "NULL",       "CONSTRAINT", "PRIMARY",
                                                         "UNIQUE", "REFERENCES", "CHECK",      "ENABLE"};
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (pieces[k].kind != Kind::Keyword || pieces[k].word != "DEFAULT")
                continue;
            const std::size_t first = nextSignificant(pieces, k);
            if (first >= pieces.size())
                break;
            std::size_t last = first;
            for (std::size_t p = nextSignificant(pieces, first); p < pieces.size();
                 p = nextSignificant(pieces, p)) {
                if ((pieces[p].kind == Kind::Keyword && stops.contains(pieces[p].word)) ||
                    pieces[p].out == ",")
                    break;
                last = p;
            }
            std::vector<Piece> expr(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                                    pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            expr = applyConcat(std::move(expr));
            Piece wrapped =
                makePiece(Kind::Operand, "(" + render(expr) + ")", pieces[first].begin, pieces[last].end);
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                         pieces.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(first), std::move(wrapped));
        }
    }

    // Row locks: SQLite's writer lock already covers them.
    bool lockRows(std::vector<Piece>& pieces, std::size_t k) override {
        const std::size_t u = nextSignificant(pieces, k);
        if (u >= pieces.size() || pieces[u].word != "UPDATE")
            return false;
        pieces.resize(k);
        return true;
    }

    // The name of the sequence from significant token n on, its parts joined by dots.
    std::string sqliteSequenceName(std::size_t& n) const {
        const std::vector<NamePart> parts = sequenceName(n);
        return dotted(parts, 0, parts.size());
    }

    // CREATE SEQUENCE name [START WITH n] [INCREMENT BY n] [MINVALUE n | NOMINVALUE] [MAXVALUE n |
    // NOMAXVALUE]
    //                      [CACHE n | NOCACHE] [CYCLE | NOCYCLE] [ORDER | NOORDER]
    void createSequence(std::size_t n, std::vector<std::string>& steps) const {
        const std::string name = sqliteSequenceName(n);
        const SequenceOptions o = sequenceOptions(n);
        steps.push_back("INSERT INTO \"" + std::string(kSequenceTable) +
                        "\" (NAME, NEXT_VALUE, INCREMENT_BY, MIN_VALUE, MAX_VALUE, CYCLE) VALUES (" +
                        StringLiteral(name) + ", " + std::to_string(o.start) + ", " +
                        std::to_string(o.increment) + ", " + std::to_string(o.minValue) + ", " +
                        std::to_string(o.maxValue) + ", " + (o.cycle ? "1" : "0") + ")");
    }

    void writeDdl(std::vector<std::string>& steps) override {
        const DdlHead head = ddlHead();
        const std::string& verb = head.verb;
        const std::string& object = head.object;
        if (verb == "COMMENT" || verb == "GRANT" || verb == "REVOKE")
            return; // no remarks nor privileges in the one-file database
        std::size_t n = head.next;

        if (object == "SEQUENCE") {
            if (verb == "CREATE") {
                createSequence(n, steps);
            } else if (verb == "DROP") {
                const std::string name = sqliteSequenceName(n);
                steps.push_back("DELETE FROM \"" + std::string(kSequenceTable) +
                                "\" WHERE NAME = " + StringLiteral(name));
                result_.codeWhenUnchanged = 2289;
                result_.textWhenUnchanged = "ORA-02289: sequence does not exist";
            } else {
                fail(900, "invalid SQL statement");
            }
            return;
        }
        if (object == "USER" && verb == "CREATE") {
            const SqlToken& user = userName(n);
            // The password clause, if any, is not kept: the file has no logins. Creating a schema that exists
            // is accepted, so that the schema scripts can run again on a file.
            steps.push_back("INSERT OR IGNORE INTO \"" + std::string(kSchemaTable) + "\" (NAME) VALUES (" +
                            StringLiteral(user.folded()) + ")");
            result_.changesSchemas = true;
            return;
        }
        if (verb == "ALTER" && object == "SESSION") {
            // The functions keep the NLS settings.
            for (const auto& [name, value] : sessionSettings(n))
                steps.push_back("SELECT ORA_SET_NLS(" + StringLiteral(name) + ", " + StringLiteral(value) +
                                ")");
            return;
        }
        if (verb == "TRUNCATE" && object == "TABLE") {
            auto pieces = topLevel();
            const std::size_t table =
                nextSignificant(pieces, nextSignificant(pieces, firstSignificant(pieces)));
            if (table >= pieces.size())
                fail(903, "invalid table name");
            steps.push_back("DELETE FROM " + pieces[table].out);
            return;
        }

        auto pieces = topLevel();
        const DdlObject ddl = ddlObject(pieces, n);

        if (verb == "DROP") {
            pieces.resize(ddl.name + 1); // CASCADE CONSTRAINTS, PURGE
            const std::string name = objectName(n);
            if ((object == "TABLE" && isTemporary(name)) || object == "INDEX") {
                // A global temporary table's definition, or one of its indexes, leaves the catalogue too.
                steps.push_back(render(pieces));
                const std::string column = object == "TABLE" ? "TABLE_NAME" : "NAME";
                if (object == "TABLE")
                    steps.push_back("DELETE FROM \"" + std::string(kTemporaryTables) +
                                    "\" WHERE NAME = " + StringLiteral(name));
                steps.push_back("DELETE FROM \"" + std::string(kTemporaryIndexes) + "\" WHERE " + column +
                                " = " + StringLiteral(name));
                return;
            }
        } else if (verb == "CREATE" && object == "TABLE") {
            if (pieces[ddl.name].kind == Kind::Operand)
                pieces.resize(ddl.name + 1); // TABLESPACE, STORAGE and the like
            if (head.temporary) {
                createTemporaryTable(pieces, ddl.object, objectName(n), steps);
                return;
            }
            if (isTemporary(objectName(n)))
                fail(955, "name is already used by an existing object");
        } else if (verb == "CREATE" && object == "INDEX") {
            indexedTable(pieces, ddl.name);
            std::size_t on = n;
            while (sig(on) && !sig(on)->isWord("ON"))
                ++on;
            if (const std::string table = objectName(on + 1); isTemporary(table)) {
                // An index of a global temporary table is made on each connection's rows, as the table is.
                const std::string definition = render(pieces);
                steps.push_back(definition);
                steps.push_back("INSERT INTO \"" + std::string(kTemporaryIndexes) +
                                "\" (NAME, TABLE_NAME, DDL) VALUES (" + StringLiteral(objectName(n)) + ", " +
                                StringLiteral(table) + ", " + StringLiteral(definition) + ")");
                return;
            }
        } else if (verb == "CREATE" && object == "VIEW") {
            createView(pieces, ddl.name, head.orReplace, steps);
        }
        steps.push_back(render(pieces));
    }

    // The SQLite name of the object named from significant token n on ("" when none is).
    std::string objectName(std::size_t n) const {
        std::vector<std::string> parts;
        while (const auto* t = sig(n)) {
            if (t->kind != TokenKind::Identifier && t->kind != TokenKind::QuotedIdentifier)
                break;
            parts.push_back(t->folded());
            if (!sig(n + 1) || !sig(n + 1)->isOperator("."))
                break;
            n += 2;
        }
        return SqliteTableName(parts, context_.schemas).value_or(std::string());
    }

    bool isTemporary(const std::string& table) const {
        return context_.isTemporaryTable && !table.empty() && context_.isTemporaryTable(table);
    }

    // CREATE GLOBAL TEMPORARY TABLE name (...) [ON COMMIT DELETE ROWS | ON COMMIT PRESERVE ROWS]: the
    // definition goes to the catalogue, from which every connection makes a TEMP table of its own; the rows
    // are the connection's. Rows go at each commit unless ON COMMIT PRESERVE ROWS keeps them for the session.
    void createTemporaryTable(std::vector<Piece>& pieces, std::size_t objectPiece, const std::string& name,
                              std::vector<std::string>& steps) {
        std::size_t k = firstSignificant(pieces);
        while (k < objectPiece && pieces[k].word != "TEMPORARY")
            k = nextSignificant(pieces, k);
        pieces[k].out = "TEMP";
        bool preserve = false;
        for (std::size_t n = 0; sig(n); ++n)
            if (sig(n)->isWord("COMMIT") && n > 0 && sig(n - 1)->isWord("ON"))
                preserve = sigWord(n + 1, "PRESERVE");
        const std::string ddl = render(pieces);
        steps.push_back(ddl);
        steps.push_back(
            "INSERT INTO \"" + std::string(kTemporaryTables) + "\" (NAME, PRESERVE_ROWS, DDL) SELECT " +
            StringLiteral(name) + ", " + (preserve ? "1" : "0") + ", " + StringLiteral(ddl) +
            " WHERE NOT EXISTS (SELECT 1 FROM \"" + std::string(kTemporaryTables) +
            "\" WHERE NAME = " + StringLiteral(name) +
            ") AND NOT EXISTS (SELECT 1 FROM main.sqlite_master WHERE name = " + StringLiteral(name) + ")");
        result_.codeWhenUnchanged = 955;
        result_.textWhenUnchanged = "ORA-00955: name is already used by an existing object";
    }

    const TranslatorContext& context_;
    Translation result_;
    int sequenceReferences_ = 0;
};

Translation TranslateStatement(std::string_view oracleText, const TranslatorContext& context) {
    RewriteContext rewriteContext;
    if (context.columnsOf)
        rewriteContext.columnsOf = [&](const std::vector<std::string>& parts) {
            const auto table = SqliteTableName(parts, context.schemas);
            return table ? context.columnsOf(*table) : std::nullopt;
        };
    return TranslateRewritten<Translation>(
        oracleText, rewriteContext,
        [&](std::string_view text, const std::vector<std::string>& parameters) {
            return Translator(text, context, parameters).run();
        },
        [](Translation& result, const Translation& part) {
            result.drawsSequence = result.drawsSequence || part.drawsSequence;
        });
}

} // namespace

std::optional<std::string> SqliteTableName(const std::vector<std::string>& parts,
                                           const std::set<std::string>* schemas) {
    if (parts.size() == 1)
        return parts.front();
    if (parts.size() == 2 && schemas && schemas->contains(parts.front()))
        return parts[0] + "." + parts[1];
    return std::nullopt;
}

Translation TranslateOracle(std::string_view oracleText, const TranslatorContext& context) {
    Translation result = TranslateStatement(oracleText, context);
    if (result.kind == StatementKind::Query) {
        ResultTypes types = ResultColumnTypes(oracleText, context.schemas, context.columnsOf);
        result.columnTypes = std::move(types.columns);
        result.columnTypesFollowBoundDates = types.followBoundDates;
    }
    return result;
}

} // namespace vorta::db::sqlite

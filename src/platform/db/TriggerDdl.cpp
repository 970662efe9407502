#include "platform/db/TriggerDdl.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"

#include <algorithm>
#include <cctype>

namespace vorta::db {
namespace {

constexpr const char* kInvalidTrigger = "invalid trigger definition";

[[noreturn]] void Fail(int code, const std::string& text, const std::string& context) {
    throw OracleError(code, text, context);
}

class DdlParser {
public:
    DdlParser(std::string_view text, std::string schema, std::string context)
        : text_(text), schema_(std::move(schema)), context_(std::move(context)) {
        for (const SqlToken& token : TokenizeSql(text))
            if (!token.isTrivia())
                words_.push_back(token);
    }

    // ddl := CREATE [ OR REPLACE ] TRIGGER name timing event { OR event } ON name FOR EACH ROW block
    //      | DROP TRIGGER name
    std::optional<TriggerDdl> parse() {
        TriggerDdl ddl;
        if (accept("DROP")) {
            if (!accept("TRIGGER"))
                return std::nullopt;
            ddl.drop = true;
            ddl.name = qualifiedName();
            if (pos_ < words_.size())
                Fail(933, "SQL command not properly ended", context_);
            return ddl;
        }
        if (!accept("CREATE"))
            return std::nullopt;
        if (accept("OR")) {
            expect("REPLACE");
            ddl.replace = true;
        }
        if (!accept("EDITIONABLE"))
            accept("NONEDITIONABLE");
        if (!accept("TRIGGER"))
            return std::nullopt;
        ddl.name = qualifiedName();
        if (accept("AFTER"))
            ddl.before = false;
        else if (!accept("BEFORE"))
            Fail(4079, kInvalidTrigger, context_);
        do {
            const auto event = std::find_if(std::begin(kTriggerEvents), std::end(kTriggerEvents),
                                            [&](const TriggerEvent& e) { return is(e.word); });
            if (event == std::end(kTriggerEvents))
                Fail(4079, kInvalidTrigger, context_);
            ++pos_;
            ddl.events.push_back(event);
        } while (accept("OR"));
        if (!accept("ON"))
            Fail(4079, kInvalidTrigger, context_);
        const bool qualified = pos_ + 1 < words_.size() && words_[pos_ + 1].isOperator(".");
        ddl.table = qualifiedName();
        if (!qualified)
            ddl.bareTable = words_[pos_ - 1].folded();
        if (!accept("FOR") || !accept("EACH") || !accept("ROW") || !(is("DECLARE") || is("BEGIN")))
            Fail(4079, kInvalidTrigger, context_);
        ddl.body = std::string(text_.substr(words_[pos_].offset));
        while (!ddl.body.empty() && std::isspace(static_cast<unsigned char>(ddl.body.back())))
            ddl.body.pop_back();
        return ddl;
    }

private:
    bool is(std::string_view word) const { return pos_ < words_.size() && words_[pos_].isWord(word); }
    bool accept(std::string_view word) {
        if (!is(word))
            return false;
        ++pos_;
        return true;
    }
    void expect(std::string_view word) {
        if (!accept(word))
            Fail(4079, kInvalidTrigger, context_);
    }
    bool isName() const {
        return pos_ < words_.size() && (words_[pos_].kind == TokenKind::Identifier ||
                                        words_[pos_].kind == TokenKind::QuotedIdentifier);
    }
    // name := identifier [ '.' identifier ]
    std::string qualifiedName() {
        if (!isName())
            Fail(4079, kInvalidTrigger, context_);
        std::string first = words_[pos_++].folded();
        if (pos_ < words_.size() && words_[pos_].isOperator(".")) {
            ++pos_;
            if (!isName())
                Fail(4079, kInvalidTrigger, context_);
            return first + "." + words_[pos_++].folded();
        }
        return schema_ + "." + first;
    }

    std::string_view text_;
    std::string schema_;
    std::string context_;
    std::vector<SqlToken> words_;
    std::size_t pos_ = 0;
};

} // namespace

const TriggerEvent* TriggerEventOf(char letter) {
    for (const TriggerEvent& event : kTriggerEvents)
        if (event.letter == letter)
            return &event;
    return nullptr;
}

std::optional<TriggerDdl> ParseTriggerDdl(std::string_view text, const std::string& schema,
                                          const std::string& context) {
    return DdlParser(text, schema, context).parse();
}

} // namespace vorta::db

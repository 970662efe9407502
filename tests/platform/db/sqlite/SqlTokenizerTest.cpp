#include "platform/db/SqlTokenizer.h"

#include "platform/core/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vorta::db {
namespace {

std::string joined(const std::vector<SqlToken>& tokens) {
    std::string out;
    for (const auto& t : tokens)
        out += t.text;
    return out;
}

// Tokens other than blanks, as "kind:text" for compact expectations.
std::vector<std::string> significant(std::string_view sql) {
    std::vector<std::string> out;
    for (const auto& t : TokenizeSql(sql)) {
        if (t.kind == TokenKind::Whitespace)
            continue;
        static const char* names[] = {"id", "qid", "num", "str", "par", "op", "com", "ws"};
        out.push_back(std::string(names[static_cast<int>(t.kind)]) + ":" + std::string(t.text));
    }
    return out;
}

using V = std::vector<std::string>;

struct TokenCase {
    const char* name;
    const char* sql;
    V expected;
};

class TokenizeCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizeCases, SplitsAsOracleDoes) {
    const auto& c = GetParam();
    EXPECT_EQ(significant(c.sql), c.expected);
    EXPECT_EQ(joined(TokenizeSql(c.sql)), c.sql); // nothing is lost
}

INSTANTIATE_TEST_SUITE_P(
    Sql, TokenizeCases,
    ::testing::Values(
        TokenCase{"programTagSurvives", "SELECT /*PRG# 0000*/ x",
                  V{"id:SELECT", "com:/*PRG# 0000*/", "id:x"}},
        TokenCase{"lineComment", "a -- b :c\nd", V{"id:a", "com:-- b :c", "id:d"}},
        TokenCase{"doubledQuote", "'it''s' x", V{"str:'it''s'", "id:x"}},
        TokenCase{"qQuote", "q'[it's]' q'!a'b!'", V{"str:q'[it's]'", "str:q'!a'b!'"}},
        TokenCase{"nationalString", "N'abc'", V{"str:N'abc'"}},
        TokenCase{"quotedIdentifier", "\"Data\".x", V{"qid:\"Data\"", "op:.", "id:x"}},
        TokenCase{"identifierChars", "nome$1 cod_#", V{"id:nome$1", "id:cod_#"}},
        TokenCase{"numbers", "1 2.5 .5 1e3 1E-2", V{"num:1", "num:2.5", "num:.5", "num:1e3", "num:1E-2"}},
        TokenCase{"rangeIsNotDecimal", "1..10", V{"num:1", "op:..", "num:10"}},
        TokenCase{"compoundOperators", "a||b:=c=>d<>e!=f<=g>=h",
                  V{"id:a", "op:||", "id:b", "op::=", "id:c", "op:=>", "id:d", "op:<>", "id:e",
                    "op:!=", "id:f", "op:<=", "id:g", "op:>=", "id:h"}},
        TokenCase{"parameters", ":empresa :1 a::b", V{"par::empresa", "par::1", "id:a", "op:::", "id:b"}},
        TokenCase{"divisionIsNotComment", "a/b*c", V{"id:a", "op:/", "id:b", "op:*", "id:c"}},
        TokenCase{"unterminatedString", "x = 'abc", V{"id:x", "op:=", "str:'abc"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlTokenizer, TracksOffsetsAndLines) {
    const auto tokens = TokenizeSql("SELECT\n  /* a\nb */ X\nFROM T");
    ASSERT_EQ(tokens.size(), 9u);
    EXPECT_EQ(tokens[2].text, "/* a\nb */");
    EXPECT_EQ(tokens[2].line, 2);
    EXPECT_EQ(tokens[4].text, "X");
    EXPECT_EQ(tokens[4].line, 3);
    EXPECT_EQ(tokens[4].offset, 19u);
    EXPECT_EQ(tokens[6].line, 4);
}

TEST(SqlTokenizer, FoldsAndDecodes) {
    const auto tokens = TokenizeSql("nome \"Data\"\"X\" 'it''s' q'{a'b}' :Empresa 'open");
    EXPECT_EQ(tokens[0].folded(), "NOME");
    EXPECT_TRUE(tokens[0].isWord("NOME"));
    EXPECT_EQ(tokens[2].folded(), "Data\"X");
    EXPECT_EQ(tokens[4].stringValue(), "it's");
    EXPECT_EQ(tokens[6].stringValue(), "a'b");
    EXPECT_EQ(tokens[8].parameterName(), "EMPRESA");
    EXPECT_FALSE(tokens[10].terminated);
    EXPECT_EQ(tokens[10].stringValue(), "open");
}

TEST(SqlTokenizer, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(core::UpperCase("ação_x"), "AçãO_X");
}

struct ParamCase {
    const char* name;
    const char* sql;
    V expected;
};

class ParameterNameCases : public ::testing::TestWithParam<ParamCase> {};

TEST_P(ParameterNameCases, ListsEachNameOnceInOrder) {
    EXPECT_EQ(ParameterNames(GetParam().sql), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sql, ParameterNameCases,
    ::testing::Values(
        ParamCase{"repeatedWithoutRegardToCase", "where a = :Empresa and b = :x or c = :EMPRESA",
                  V{"EMPRESA", "X"}},
        ParamCase{"digits", "select * from t where k = :1", V{"1"}},
        ParamCase{"doubleColonIsLiteral", "select 'a' from t where x = 'b::c' and y::z = :p", V{"P"}},
        ParamCase{"assignmentIsNotParameter", "BEGIN v := :valor; END;", V{"VALOR"}},
        ParamCase{"notInsideQuotes", "select ':a', \":b\", q'[:c]' from t where d = :d", V{"D"}},
        ParamCase{"notInsideComments", "select /* :a */ x -- :b\n from t where c = :c", V{"C"}},
        ParamCase{"timeInsideLiteral", "to_char(sysdate, 'hh24:mi:ss')", V{}},
        ParamCase{"adjacentToOperators", "(:a||:b)", V{"A", "B"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorta::db

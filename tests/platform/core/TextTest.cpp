#include "platform/core/Text.h"

#include <gtest/gtest.h>
#include <map>
#include <string_view>
#include <unordered_map>

namespace vorta::core {
namespace {

TEST(Trim, RemovesBlanksAndControlsAtTheEnds) {
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(Trim(" ação "), "ação");
}

TEST(UpperCase, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCase("ação Xy1"), "AçãO XY1");
    EXPECT_EQ(LowerCase("AÇÃO Xy1"), "aÇÃo xy1");
}

TEST(AnsiUpperCase, ChangesLatin1AccentedLetters) {
    EXPECT_EQ(AnsiUpperCase("ação é ü ÷ ÿ €"), "AÇÃO É Ü ÷ ÿ €");
    EXPECT_EQ(AnsiLowerCase("AÇÃO É Ü × Ÿ"), "ação é ü × Ÿ");
}

TEST(SameText, IgnoresTheCaseOfAsciiLetters) {
    EXPECT_TRUE(SameText("Data_Base", "data_base"));
    EXPECT_FALSE(SameText("data_base", "data_base2"));
    EXPECT_FALSE(SameText("ação", "AÇÃO"));
    EXPECT_TRUE(AnsiSameText("ação", "AÇÃO"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareText("ab", "ABC"), 0);
    EXPECT_EQ(CompareText("aBc", "AbC"), 0);
}

TEST(CaseInsensitiveLess, MakesMapKeysFoldCase) {
    std::map<std::string, int, CaseInsensitiveLess> aliases;
    aliases["Data_Base"] = 1;
    aliases["DATA_BASE"] = 2;
    ASSERT_EQ(aliases.size(), 1u);
    EXPECT_EQ(aliases.find(std::string_view("data_base"))->second, 2);
    EXPECT_EQ(aliases.begin()->first, "Data_Base");
}

TEST(CaseInsensitiveHash, MakesUnorderedKeysFoldCase) {
    std::unordered_map<std::string, int, CaseInsensitiveHash, CaseInsensitiveEqual> methods;
    methods["GetDados"] = 1;
    methods["GETDADOS"] = 2;
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods.at("getdados"), 2);
    EXPECT_EQ(methods.count("getdado"), 0u);
}

TEST(FindText, SearchesWithoutCaseFromAPosition) {
    struct Case {
        std::string_view text, word;
        std::size_t from, found;
    };
    constexpr auto npos = std::string_view::npos;
    for (const Case& c : {Case{"^xa^fd1^FS^fs", "^FS", 0, 7}, Case{"^xa^fd1^FS^fs", "^FS", 8, 10},
                          Case{"^xa^fd1^FS^fs", "^FS", 11, npos}, Case{"^xa", "^xaz", 0, npos},
                          Case{"^xa", "^XA", 4, npos}, Case{"ação", "ÇÃ", 0, npos}})
        EXPECT_EQ(FindText(c.text, c.word, c.from), c.found)
            << c.text << " / " << c.word << " from " << c.from;
    EXPECT_TRUE(ContainsText("create or replace TRIGGER x", "trigger"));
    EXPECT_FALSE(ContainsText("TRIGGE", "TRIGGER"));
    EXPECT_TRUE(StartsText("fm9990d00", "FM"));
    EXPECT_FALSE(StartsText("f", "FM"));
}

TEST(AppendUtf8, WritesOneToFourBytes) {
    std::string text;
    for (const char32_t code : {U'A', U'ã', U'€', U'\U0001F600'})
        AppendUtf8(text, code);
    EXPECT_EQ(text, "Aã€\xF0\x9F\x98\x80");
}

TEST(StringReplace, ReplacesAllOrFirstWithOrWithoutCase) {
    EXPECT_EQ(StringReplace("<<cod>> <<COD>>", "<<COD>>", "7891", {.all = true, .ignoreCase = true}),
              "7891 7891");
    EXPECT_EQ(StringReplace("<<cod>> <<COD>>", "<<COD>>", "7891"), "<<cod>> 7891");
    EXPECT_EQ(StringReplace("a-a-a", "a", "bb", {.all = false}), "bb-a-a");
    EXPECT_EQ(StringReplace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(StringReplace("abc", "", "x"), "abc");
}

TEST(Utf8ToWindows1252, LatinLettersAndTypographyFitOthersBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("Peças ação"), "Pe\xE7"
                                               "as a\xE7\xE3o");
    EXPECT_EQ(Utf8ToWindows1252("€ “x” —"), "\x80 \x93x\x94 \x97");
    EXPECT_EQ(Utf8ToWindows1252("日本 a"), "?? a");
    EXPECT_EQ(Utf8ToWindows1252("\xC3(\xFF"), "?(?") << "bytes that are not UTF-8";
}

} // namespace
} // namespace vorta::core

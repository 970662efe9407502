// Text functions: characters, not bytes; '' is NULL.
#include "SqlFixture.h"

namespace vorta::db::sqlite::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    TextFunctions, ValueTable,
    ::testing::Values(
        ValueCase{"UpperAccents", "UPPER('ação')", "AÇÃO"},
        ValueCase{"LowerAccents", "LOWER('ÁRVORE')", "árvore"},
        ValueCase{"UpperMixedRuns", "UPPER('rua são joão, nº 12 - ǆ ω')", "RUA SÃO JOÃO, Nº 12 - Ǆ Ω"},
        ValueCase{"LowerMixedRuns", "LOWER('Av. PAULISTA, ÇÃO ΣΑ')", "av. paulista, ção σα"},
        ValueCase{"UpperOfNumber", "UPPER(12)", "12"},
        ValueCase{"Initcap", "INITCAP('joão da SILVA-sá')", "João Da Silva-Sá"},
        ValueCase{"LengthCountsCharacters", "LENGTH('ação')", "4"},
        ValueCase{"LengthOfEmptyIsNull", "LENGTH('')", std::nullopt},
        ValueCase{"LengthOfNumberText", "LENGTH(0.5)", "2"},
        ValueCase{"Substr", "SUBSTR('ABCDEF', 2, 3)", "BCD"},
        ValueCase{"SubstrStartZero", "SUBSTR('ABCDEF', 0, 2)", "AB"},
        ValueCase{"SubstrFromEnd", "SUBSTR('ABCDEF', -2)", "EF"},
        ValueCase{"SubstrFromEndWithLength", "SUBSTR('ABCDEF', -3, 2)", "DE"},
        ValueCase{"SubstrBeyondEnd", "SUBSTR('ABC', 5)", std::nullopt},
        ValueCase{"SubstrBeforeStart", "SUBSTR('ABC', -5)", std::nullopt},
        ValueCase{"SubstrZeroLength", "SUBSTR('ABC', 2, 0)", std::nullopt},
        ValueCase{"SubstrCharacters", "SUBSTR('açúcar', 2, 3)", "çúc"},
        ValueCase{"SubstrOfNumber", "SUBSTR(12345, 2, 2)", "23"},
        ValueCase{"SubstrFractionalArguments", "SUBSTR('ABCDEF', 2.9, 2.9)", "BC"},
        ValueCase{"Instr", "INSTR('CORPORATE FLOOR', 'OR')", "2"},
        ValueCase{"InstrOccurrence", "INSTR('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
        ValueCase{"InstrBackwards", "INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        ValueCase{"InstrOverlapping", "INSTR('AAAA', 'AA', 1, 3)", "3"},
        ValueCase{"InstrNotFound", "INSTR('ABC', 'X')", "0"},
        ValueCase{"InstrStartZero", "INSTR('ABC', 'B', 0)", "0"},
        ValueCase{"InstrCharacters", "INSTR('ação', 'o')", "4"},
        ValueCase{"InstrNull", "INSTR('ABC', '')", std::nullopt},
        ValueCase{"LpadZeros", "LPAD('7', 3, '0')", "007"}, ValueCase{"LpadCuts", "LPAD('abc', 2)", "ab"},
        ValueCase{"LpadNumber", "LPAD(5, 3, '0')", "005"},
        ValueCase{"RpadRepeatsFill", "RPAD('ab', 5, 'xy')", "abxyx"},
        ValueCase{"RpadBlanks", "RPAD('a', 3) || '|'", "a  |"},
        ValueCase{"RpadCharacters", "RPAD('ção', 5, '.')", "ção.."},
        ValueCase{"RpadZeroWidth", "RPAD('ab', 0)", std::nullopt},
        ValueCase{"RpadNullFill", "RPAD('ab', 4, '')", std::nullopt},
        ValueCase{"Trim", "TRIM('  x y  ')", "x y"}, ValueCase{"TrimToNothing", "TRIM('   ')", std::nullopt},
        ValueCase{"LtrimSet", "LTRIM('xxyab', 'xy')", "ab"},
        ValueCase{"RtrimBlanks", "RTRIM('ab   ') || '|'", "ab|"},
        ValueCase{"RtrimSet", "RTRIM('açãã', 'ã')", "aç"},
        ValueCase{"ReplaceRemoves", "REPLACE('a-b-c', '-')", "abc"},
        ValueCase{"Replace", "REPLACE('a-b', '-', '+-')", "a+-b"},
        ValueCase{"ReplaceNullSought", "REPLACE('abc', NULL, 'x')", "abc"},
        ValueCase{"ReplaceToNothing", "REPLACE('aa', 'a')", std::nullopt},
        ValueCase{"Translate", "TRANSLATE('ação', 'çã', 'ca')", "acao"},
        ValueCase{"TranslateDeletes", "TRANSLATE('a1b2', 'a12', 'a')", "ab"},
        ValueCase{"TranslateNullTo", "TRANSLATE('a1b2', '12', '')", std::nullopt},
        ValueCase{"Chr", "CHR(65) || CHR(199) || CHR(128)", "AÇ€"},
        ValueCase{"AsciiLatin", "ASCII('Ç')", "199"}, ValueCase{"AsciiWindows1252", "ASCII('€uro')", "128"},
        ValueCase{"ConcatSkipsNulls", "ORA_CONCAT('a', NULL, '', 'b')", "ab"},
        ValueCase{"ConcatOfNullsIsNull", "ORA_CONCAT(NULL, '')", std::nullopt},
        ValueCase{"ConcatNumberText", "ORA_CONCAT('x', 0.5, 10)", "x.510"},
        ValueCase{"ConcatDate", "ORA_CONCAT('Data: ', TO_DATE('05/03/2024', 'DD/MM/YYYY'))",
                  "Data: 05/03/2024"},
        ValueCase{"ConcatTwo", "CONCAT('a', NULL)", "a"}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(TextErrors, ErrorTable,
                         ::testing::Values(ErrorCase{"InstrOccurrenceZero", "INSTR('ABC', 'B', 1, 0)",
                                                     "ORA-01428: argument '0' is out of range"},
                                           ErrorCase{"ChrNegative", "CHR(-1)",
                                                     "ORA-01428: argument '-1' is out of range"}),
                         CaseName<ErrorCase>);

using TextBytes = SqlFixture;

// Bytes that are not UTF-8 count as one character each and come back unchanged.
TEST_F(TextBytes, InvalidUtf8SurvivesCuttingAndPadding) {
    EXPECT_EQ(Value("SELECT hex(SUBSTR(CAST(x'41FF42' AS TEXT), 2, 2))"), "FF42");
    EXPECT_EQ(Value("SELECT hex(RPAD(CAST(x'E9' AS TEXT), 2, '.'))"), "E92E");
    EXPECT_EQ(Value("SELECT LENGTH(CAST(x'41FFFE' AS TEXT))"), "3");
}

TEST_F(TextBytes, OverlongPaddingIsRefused) {
    EXPECT_EQ(Error("SELECT RPAD('a', 2000000000)"), "string or blob too big");
}

} // namespace
} // namespace vorta::db::sqlite::testing

// NVL, NVL2, DECODE, GREATEST and LEAST.
#include "SqlFixture.h"

namespace vorta::db::sqlite::testing {
namespace {

INSTANTIATE_TEST_SUITE_P(
    NullHandling, ValueTable,
    ::testing::Values(
        ValueCase{"NvlOfNull", "NVL(NULL, 5)", "5"}, ValueCase{"NvlOfEmptyText", "NVL('', 'x')", "x"},
        ValueCase{"NvlOfValue", "NVL('a', 'x')", "a"},
        ValueCase{"NvlBothNull", "NVL(NULL, '')", std::nullopt},
        ValueCase{"Nvl2NotNull", "NVL2(0, 'a', 'b')", "a"}, ValueCase{"Nvl2Empty", "NVL2('', 'a', 'b')", "b"},
        ValueCase{"DecodeMatch", "DECODE(2, 1, 'one', 2, 'two', 'other')", "two"},
        ValueCase{"DecodeDefault", "DECODE(3, 1, 'one', 'other')", "other"},
        ValueCase{"DecodeNoDefault", "DECODE(3, 1, 'one')", std::nullopt},
        ValueCase{"DecodeNullMatchesNull", "DECODE(NULL, 1, 'one', NULL, 'null', 'other')", "null"},
        ValueCase{"DecodeEmptyIsNull", "DECODE('', NULL, 'null', 'other')", "null"},
        ValueCase{"DecodeNumericBySearch", "DECODE('2.0', 2, 'num', 'text')", "num"},
        ValueCase{"DecodeTextBySearch", "DECODE(2, '2.0', 'num', 'text')", "text"},
        ValueCase{"DecodeCaseSensitive", "DECODE('A', 'a', 1, 0)", "0"},
        ValueCase{"DecodeManyPairs", "DECODE('F', 'P', 'Aguardando', 'A', 'Aceito', 'F', 'Conferência', '?')",
                  "Conferência"},
        ValueCase{"Greatest", "GREATEST(1, 3.5, 2)", "3.5"}, ValueCase{"Least", "LEAST('b', 'a', 'c')", "a"},
        ValueCase{"GreatestNull", "GREATEST(1, NULL, 3)", std::nullopt},
        ValueCase{"GreatestNumericByFirst", "GREATEST(10, '9')", "10"},
        ValueCase{"GreatestTextByFirst", "GREATEST('10', 9)", "9"},
        ValueCase{"LeastConvertsText", "LEAST(10, '9.5') + 0", "9.5"}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(
    NullErrors, ErrorTable,
    ::testing::Values(ErrorCase{"GreatestNotANumber", "GREATEST(5, 'x')", "ORA-01722: invalid number"},
                      ErrorCase{"DecodeNotANumber", "DECODE('x', 1, 'a')", "ORA-01722: invalid number"}),
    CaseName<ErrorCase>);

} // namespace
} // namespace vorta::db::sqlite::testing

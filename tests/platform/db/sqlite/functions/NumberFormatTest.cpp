// TO_CHAR and TO_NUMBER of numbers, and the numeric functions.
#include "SqlFixture.h"

namespace vorta::db::sqlite::testing {
namespace {

// n: the NLS argument of the label layouts, decimal comma and thousands point.
#define NLS ", 'NLS_NUMERIC_CHARACTERS='',.''')"

INSTANTIATE_TEST_SUITE_P(
    NumberToChar, ValueTable,
    ::testing::Values(
        ValueCase{"SignPositionIsBlankForPositive", "TO_CHAR(5, '99')", "  5"},
        ValueCase{"MinusSitsBeforeFirstDigit", "TO_CHAR(-5, '999')", "  -5"},
        ValueCase{"Overflow", "TO_CHAR(123, '99')", "###"},
        ValueCase{"RoundingIntoOverflow", "TO_CHAR(9.999, '9.99')", "#####"},
        ValueCase{"GroupsAndRounding", "TO_CHAR(1234.567, '9,999.99')", " 1,234.57"},
        ValueCase{"GroupBeforeFirstDigitIsBlank", "TO_CHAR(234, '9,999')", "   234"},
        ValueCase{"FractionWithoutLeadingZero", "TO_CHAR(0.5, '9.99')", "  .50"},
        ValueCase{"LeadingZeroFromModel", "TO_CHAR(0.5, '0.99')", " 0.50"},
        ValueCase{"ZeroShowsOneDigit", "TO_CHAR(0, '999')", "   0"},
        ValueCase{"ZerosFillFromLeftmostZero", "TO_CHAR(5, '0099')", " 0005"},
        ValueCase{"DecimalRoundingHalfUp", "TO_CHAR(2.675, '9.99')", " 2.68"},
        ValueCase{"FillModeDropsNineZeros", "TO_CHAR(1.5, 'FM999.99')", "1.5"},
        ValueCase{"FillModeKeepsPoint", "TO_CHAR(1, 'FM999.99')", "1."},
        ValueCase{"FillModeKeepsZeroPositions", "TO_CHAR(1, 'FM990.00')", "1.00"},
        ValueCase{"LeadingS", "TO_CHAR(5, 'S99')", " +5"},
        ValueCase{"LeadingSNegative", "TO_CHAR(-5, 'FMS99')", "-5"},
        ValueCase{"TrailingS", "TO_CHAR(-5, '99S')", " 5-"},
        ValueCase{"TrailingMinus", "TO_CHAR(-5, '99MI')", " 5-"},
        ValueCase{"TrailingMinusPositive", "TO_CHAR(5, '99MI')", " 5 "},
        ValueCase{"TrailingMinusFillMode", "TO_CHAR(5, 'FM99MI')", "5"},
        ValueCase{"Brackets", "TO_CHAR(-5, '99PR')", " <5>"},
        ValueCase{"BracketsPositive", "TO_CHAR(5, '99PR')", "  5 "},
        ValueCase{"Dollar", "TO_CHAR(-1234, '$9,999')", "-$1,234"},
        ValueCase{"BlankZero", "TO_CHAR(0, 'B99')", "   "},
        ValueCase{"NlsGroupAndDecimal", "TO_CHAR(1234.5, '9G999D00'" NLS, " 1.234,50"},
        ValueCase{"NlsFillModeNegative", "TO_CHAR(-1234.5, 'FM9G999G990D000'" NLS, "-1.234,500"},
        ValueCase{"NlsLiteralCommaStaysComma", "TO_CHAR(1234.5, '9,999.0'" NLS, " 1,234.5"},
        ValueCase{"TextArgumentIsConverted", "TO_CHAR('12.5', '990.00')", "  12.50"},
        ValueCase{"TextMinimum", "TO_CHAR(12.30, 'TM')", "12.3"},
        ValueCase{"NullFormat", "TO_CHAR(5, NULL)", std::nullopt},
        // EEEE: one digit before the point, rounded as a decimal, a carry moving the exponent.
        ValueCase{"Scientific", "TO_CHAR(12345.6, '9.99EEEE')", " 1.23E+04"},
        ValueCase{"ScientificSmallNegative", "TO_CHAR(-0.000123, 'FM9.9EEEE')", "-1.2E-04"},
        ValueCase{"ScientificCarry", "TO_CHAR(99999, '9.9EEEE')", " 1.0E+05"},
        ValueCase{"ScientificZero", "TO_CHAR(0, '9EEEE')", " 0E+00"},
        // L and U fill a field of ten blank to the left of their symbol; C is the ISO code.
        ValueCase{"LocalCurrency", "TO_CHAR(12.5, 'L999D99')", "           $12.50"},
        ValueCase{"LocalCurrencyFillMode", "TO_CHAR(12.5, 'FML999D99')", "$12.5"},
        ValueCase{"IsoCurrency", "TO_CHAR(12.5, 'C999D99')", "  USD12.50"},
        ValueCase{"DualCurrencyTrailing", "TO_CHAR(12.5, 'FM999D99U')", "12.5$"},
        ValueCase{"CurrencyArguments",
                  "TO_CHAR(-10000, 'L99G999D99MI', 'NLS_NUMERIC_CHARACTERS = '',.'' NLS_CURRENCY = "
                  "''AusDollars''')",
                  "AusDollars10.000,00-"},
        ValueCase{"IsoCurrencyOfATerritory",
                  "TO_CHAR(1234.5, 'FMC9G999D00', 'NLS_ISO_CURRENCY = BRAZIL "
                  "NLS_NUMERIC_CHARACTERS = '',.''')",
                  "BRL1.234,50"}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(CanonicalText, ValueTable,
                         ::testing::Values(ValueCase{"Half", "TO_CHAR(0.5)", ".5"},
                                           ValueCase{"MinusHalf", "TO_CHAR(-0.5)", "-.5"},
                                           ValueCase{"Integer", "TO_CHAR(10)", "10"},
                                           ValueCase{"WholeReal", "TO_CHAR(10.0)", "10"},
                                           ValueCase{"Big", "TO_CHAR(1e20)", "100000000000000000000"},
                                           ValueCase{"BeyondFortyCharacters", "TO_CHAR(-1.5e45)", "-1.5E+45"},
                                           ValueCase{"Small", "TO_CHAR(0.00001)", ".00001"},
                                           ValueCase{"BinaryNoiseRemoved", "TO_CHAR(0.1 + 0.2)", ".3"},
                                           ValueCase{"TextUnchanged", "TO_CHAR('abc')", "abc"}),
                         CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(
    ToNumber, ValueTable,
    ::testing::Values(ValueCase{"BlanksAround", "TO_NUMBER(' 42 ')", "42"},
                      ValueCase{"NoLeadingDigit", "TO_NUMBER('-.5')", "-0.5"},
                      ValueCase{"Exponent", "TO_NUMBER('1e3')", "1000"},
                      ValueCase{"EmptyIsNull", "TO_NUMBER('')", std::nullopt},
                      ValueCase{"NlsFormat", "TO_NUMBER('1.234,56', '9G999D99'" NLS, "1234.56"},
                      ValueCase{"DollarAndGroups", "TO_NUMBER('$1,234.50', '$9,999.99')", "1234.5"},
                      ValueCase{"TrailingMinus", "TO_NUMBER('5-', '9MI')", "-5"},
                      ValueCase{"Brackets", "TO_NUMBER('<5>', '9PR')", "-5"},
                      ValueCase{"Number", "TO_NUMBER(2.5)", "2.5"},
                      ValueCase{"Scientific", "TO_NUMBER('1.5E+03', '9.9EEEE')", "1500"},
                      ValueCase{"LocalCurrency", "TO_NUMBER('R$7.50', 'L99D99', 'NLS_CURRENCY = ''R$''')",
                                "7.5"}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(
    NumberFunctions, ValueTable,
    ::testing::Values(
        ValueCase{"TruncPlaces", "TRUNC(15.79, 1)", "15.7"},
        ValueCase{"TruncTowardZero", "TRUNC(-15.79)", "-15"},
        ValueCase{"TruncNegativePlaces", "TRUNC(1234.5, -2)", "1200"},
        ValueCase{"TruncDecimalExact", "TRUNC(0.29, 2)", "0.29"},
        ValueCase{"RoundDecimal", "ROUND(1.005, 2)", "1.01"},
        ValueCase{"RoundHalfAwayFromZero", "ROUND(-2.5)", "-3"},
        ValueCase{"RoundNegativePlaces", "ROUND(1250, -2)", "1300"},
        ValueCase{"RoundText", "ROUND('2.45', 1)", "2.5"},
        ValueCase{"RoundNull", "ROUND(NULL, 1)", std::nullopt}, ValueCase{"Abs", "ABS(-2.5)", "2.5"},
        ValueCase{"SignNegative", "SIGN(-3)", "-1"}, ValueCase{"SignZero", "SIGN(0.0)", "0"},
        ValueCase{"FloorNegative", "FLOOR(-2.5)", "-3"}, ValueCase{"Ceil", "CEIL(2.1)", "3"},
        ValueCase{"ModPositive", "MOD(11, 4)", "3"}, ValueCase{"ModSignOfDividend", "MOD(-11, 4)", "-3"},
        ValueCase{"ModNegativeDivisor", "MOD(11, -4)", "3"}, ValueCase{"ModByZero", "MOD(5, 0)", "5"},
        ValueCase{"ModFraction", "MOD(5.5, 2)", "1.5"}, ValueCase{"ModDecimalExact", "MOD(0.3, 0.1)", "0"},
        ValueCase{"Power", "POWER(2, 10)", "1024"}, ValueCase{"PowerDecimal", "POWER(1.1, 2)", "1.21"}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(
    NumberErrors, ErrorTable,
    ::testing::Values(
        ErrorCase{"ToNumberLetters", "TO_NUMBER('abc')", "ORA-01722: invalid number"},
        ErrorCase{"ToNumberCommaWithoutNls", "TO_NUMBER('1,5')", "ORA-01722: invalid number"},
        ErrorCase{"ToNumberTooManyDigits", "TO_NUMBER('12345', '999')", "ORA-01722: invalid number"},
        ErrorCase{"ToNumberTooManyDecimals", "TO_NUMBER('1.234', '9.99')", "ORA-01722: invalid number"},
        ErrorCase{"ToCharOfText", "TO_CHAR('abc', '99')", "ORA-01722: invalid number"},
        ErrorCase{"ImplicitInArithmetic", "ABS('x')", "ORA-01722: invalid number"},
        ErrorCase{"BadModel", "TO_CHAR(5, '9X9')", "ORA-01481: invalid number format model"},
        ErrorCase{"TwoDecimalPoints", "TO_CHAR(5, '9.9.9')", "ORA-01481: invalid number format model"},
        ErrorCase{"BadNlsCharacters", "TO_CHAR(5, '9', 'NLS_NUMERIC_CHARACTERS=''..''')",
                  "ORA-12702: invalid NLS parameter string used in SQL function"},
        ErrorCase{"UnknownNlsParameter", "TO_CHAR(5, '9', 'NLS_FOO=''x''')",
                  "ORA-12702: invalid NLS parameter string used in SQL function"},
        ErrorCase{"CurrencyBetweenDigits", "TO_CHAR(1, '9L9')", "ORA-01481: invalid number format model"},
        ErrorCase{"ScientificWithGroups", "TO_CHAR(1, '9,9EEEE')", "ORA-01481: invalid number format model"},
        ErrorCase{"CurrencyOfElevenCharacters", "TO_CHAR(1, 'L9', 'NLS_CURRENCY = ''ABCDEFGHIJK''')",
                  "ORA-12702: invalid NLS parameter string used in SQL function"},
        ErrorCase{"UnknownTerritory", "TO_CHAR(1, 'C9', 'NLS_ISO_CURRENCY = NARNIA')",
                  "ORA-12702: invalid NLS parameter string used in SQL function"},
        ErrorCase{"MissingCurrencySymbol", "TO_NUMBER('7.50', 'L99D99')", "ORA-01722: invalid number"},
        ErrorCase{"PowerOfNegativeRoot", "POWER(-8, 0.5)", "ORA-01428: argument '-8' is out of range"}),
    CaseName<ErrorCase>);

#undef NLS

using NumberResults = SqlFixture;

// Whole results come back as INTEGER so that they compare and bind as keys; fractions stay REAL.
TEST_F(NumberResults, WholeNumbersAreIntegers) {
    EXPECT_EQ(
        Value(
            "SELECT typeof(TRUNC(5.5)) || typeof(ROUND(2.5)) || typeof(TO_NUMBER('7')) || typeof(ABS(-2.0))"),
        "integerintegerintegerinteger");
    EXPECT_EQ(Value("SELECT typeof(ROUND(2.567, 2)) || typeof(TO_NUMBER('1.5'))"), "realreal");
}

TEST_F(NumberResults, SessionNumericCharactersGovernImplicitConversion) {
    Execute("SELECT ORA_SET_NLS('NLS_NUMERIC_CHARACTERS', ',.')");
    EXPECT_EQ(Value("SELECT TO_CHAR(1234.5, '9G999D99')"), " 1.234,50");
    EXPECT_EQ(Value("SELECT TO_NUMBER('1,5') * 2"), "3.0");
    EXPECT_EQ(Value("SELECT TO_CHAR(-0.5)"), "-,5");
    EXPECT_EQ(Value("SELECT ORA_CONCAT('peso ', 2.5)"), "peso 2,5");
}

} // namespace
} // namespace vorta::db::sqlite::testing

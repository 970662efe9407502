#include "platform/core/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vorta::core {
namespace {

const FormatSettings Br = FormatSettings::Brazilian();

struct MaskCase {
    const char* name;
    const char* mask;
    double value;
    const char* expected;
};

class FormatFloatTest : public testing::TestWithParam<MaskCase> {};

TEST_P(FormatFloatTest, WritesTheMask) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(FormatFloat(c.mask, c.value, Br), c.expected) << c.mask << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTest,
    testing::Values(
        // Box numbers.
        MaskCase{"BoxNumber", "00000000", 42, "00000042"},
        MaskCase{"BoxNumberZero", "00000000", 0, "00000000"},
        MaskCase{"BoxNumberNegative", "00000000", -42, "-00000042"},
        MaskCase{"BoxNumberHalfUp", "00000000", 41.5, "00000042"},
        MaskCase{"BoxNumberNegativeHalfAwayFromZero", "00000000", -41.5, "-00000042"},
        MaskCase{"BoxNumberWiderThanMask", "00000000", 123456789, "123456789"},
        MaskCase{"FactoryCode", "000", 7, "007"},
        MaskCase{"QuotedPrefixDouble", "\"CX\"000000", 42, "CX000042"},
        MaskCase{"QuotedPrefixSingle", "'CX'000000", 42, "CX000042"},
        MaskCase{"QuotedDigitsAreText", "'0#.,'0", 5, "0#.,5"}, MaskCase{"TwoDigits", "00", 5, "05"},
        // Weights.
        MaskCase{"Kg", "0.000 Kg", 150.25, "150,250 Kg"}, MaskCase{"KgZero", "0.000 Kg", 0, "0,000 Kg"},
        MaskCase{"KgNegative", "0.000 Kg", -1.5, "-1,500 Kg"},
        MaskCase{"KgHalfOnDecimalDigits", "0.000 Kg", 2.0005, "2,001 Kg"},
        MaskCase{"KgLessThanOne", "0.000 Kg", 0.5, "0,500 Kg"},
        MaskCase{"Hashes", "#####0.00", 12.5, "12,50"}, MaskCase{"HashesZero", "#####0.00", 0, "0,00"},
        MaskCase{"HashesNegative", "#####0.00", -3.14159, "-3,14"},
        MaskCase{"HashesWide", "#####0.00", 1234567.125, "1234567,13"},
        MaskCase{"HashesHalfCent", "#####0.00", 0.005, "0,01"},
        MaskCase{"NegativeRoundingToZeroHasNoSign", "#####0.00", -0.004, "0,00"},
        // Thousands.
        MaskCase{"Thousands", "#,##0.000", 1234.5, "1.234,500"},
        MaskCase{"ThousandsMillions", "#,##0.000", 1234567.8915, "1.234.567,892"},
        MaskCase{"ThousandsBelowOneThousand", "#,##0.000", 999.5, "999,500"},
        MaskCase{"ThousandsZero", "#,##0.000", 0, "0,000"},
        MaskCase{"ThousandsNegative", "#,##0.000", -1234.5, "-1.234,500"},
        MaskCase{"ThousandsCarry", "#,##0.000", 999.9996, "1.000,000"},
        MaskCase{"GridQuantity", ",0.0000;-,0.0000", 1234.5, "1.234,5000"},
        MaskCase{"GridQuantityNegative", ",0.0000;-,0.0000", -1234.5, "-1.234,5000"},
        MaskCase{"FooterCount", "Total:,0", 1234, "Total:1.234"},
        // Sections and optional digits.
        MaskCase{"NegativeSection", "0.00;(0.00);zero", -1.5, "(1,50)"},
        MaskCase{"ZeroSection", "0.00;(0.00);zero", 0, "zero"},
        MaskCase{"RoundsIntoZeroSection", "0.00;(0.00);zero", -0.001, "zero"},
        MaskCase{"EmptyNegativeSectionUsesFirst", "0.0;;zero", -2, "-2,0"},
        MaskCase{"QuotedSemicolon", "0';'0", 12, "1;2"}, MaskCase{"HashZeroIsEmpty", "#", 0, ""},
        MaskCase{"OptionalDecimals", "0.##", 1, "1"}, MaskCase{"OptionalDecimalsUsed", "0.##", 1.5, "1,5"},
        MaskCase{"NoIntegerZero", "#.00", 0.5, ",50"},
        MaskCase{"LiteralBetweenDigits", "00-00", 1234, "12-34"},
        MaskCase{"EmptyMaskIsGeneral", "", 2.5, "2,5"}),
    [](const auto& info) { return info.param.name; });

TEST(FormatFloat, TakesTheSeparatorsFromTheSettings) {
    FormatSettings us = Br;
    us.decimalSeparator = '.';
    us.thousandSeparator = ',';
    EXPECT_EQ(FormatFloat("#,##0.000", 1234567.5, us), "1,234,567.500");
    EXPECT_EQ(FloatToStr(-0.25, us), "-0.25");
}

TEST(FormatFloat, WritesNonFiniteValuesByName) {
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN(), Br), "NAN");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity(), Br), "-INF");
}

TEST(FloatToStr, WritesTheShortestGeneralForm) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {100, "100"},
        {1.5, "1,5"},
        {-2.25, "-2,25"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {-1.5e20, "-1,5E20"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"},
        {42000, "42000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value, Br), c.expected) << c.value;
    }
    EXPECT_EQ(FloatToStr(static_cast<double>(0.1f), Br, 7), "0,1");
}

TEST(StrToFloat, ReadsTheSettingsDecimalSeparator) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"1,5", 1.5},   {" -2,25 ", -2.25}, {"+3", 3}, {"1,5E3", 1500},
                 {"2e-2", 0.02}, {",5", 0.5},        {"7,", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(StrToFloat(c.text, Br), c.expected) << c.text;
    }
}

TEST(StrToFloat, RefusesWhatIsNotANumber) {
    for (const char* text :
         {"", " ", "abc", "1.5", "1.234,5", "1,5x", "inf", "nan", "1e", "-", ",", "1,,5"}) {
        double out = 99;
        EXPECT_FALSE(TryStrToFloat(text, out, Br)) << text;
        EXPECT_EQ(out, 99) << text;
    }
    try {
        StrToFloat("1.5", Br);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1.5' is not a valid floating point value");
    }
}

TEST(StrToInt, ReadsPlainDecimalWithinRange) {
    EXPECT_EQ(StrToInt64(" -7 "), -7);
    EXPECT_EQ(StrToInt64("+5"), 5);
    EXPECT_EQ(StrToInt64("001"), 1);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    std::int64_t out64 = 0;
    for (const char* text : {"", "4.2", "4,2", "1e3", "+-1", "99999999999999999999", "0x10", "12a"}) {
        EXPECT_FALSE(TryStrToInt64(text, out64)) << text;
    }
    std::int32_t out32 = 0;
    EXPECT_FALSE(TryStrToInt("3000000000", out32));
    EXPECT_THROW(StrToInt("-2147483649"), ConvertError);
    try {
        StrToInt64("00A");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'00A' is not a valid integer value");
    }
}

} // namespace
} // namespace vorta::core

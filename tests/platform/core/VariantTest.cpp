#include "platform/core/Variant.h"

#include "platform/core/DateTimeFormat.h"

#include <gtest/gtest.h>
#include <limits>

namespace vorta::core {
namespace {

const TDateTime Midnight = EncodeDate(2024, 3, 5);
const TDateTime WithTime = EncodeDateTime({2024, 3, 5}, {7, 8, 9, 0});

template <typename F> std::string errorOf(F&& f) {
    try {
        f();
    } catch (const VariantConversionError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Variant, TellsItsKind) {
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant::Null().type(), VarType::Null);
    EXPECT_EQ(Variant(std::int32_t{1}).type(), VarType::Int32);
    EXPECT_EQ(Variant(1LL).type(), VarType::Int64);
    EXPECT_EQ(Variant(1ULL).type(), VarType::UInt64);
    EXPECT_EQ(Variant(1.0f).type(), VarType::Single);
    EXPECT_EQ(Variant("x").type(), VarType::UnicodeString);
    EXPECT_EQ(Variant::Ansi("x").type(), VarType::AnsiString);
    EXPECT_EQ(Variant::Ole("x").type(), VarType::OleStr);
    EXPECT_TRUE(Variant::Ole("x").isText());
    EXPECT_TRUE(Variant(std::uint8_t{1}).isInteger());
    EXPECT_TRUE(Variant(Currency{1}).isNumeric());
    EXPECT_FALSE(Variant(Midnight).isNumeric());
    EXPECT_FALSE(Variant(true).isInteger());
    EXPECT_TRUE(Variant::Null().isEmptyOrNull());
}

TEST(Variant, ConvertsToTextUnderTheFormatSettings) {
    const struct {
        Variant value;
        const char* expected;
    } cases[] = {
        {Variant(), ""},
        {Variant::Null(), ""},
        {Variant(std::int32_t{42}), "42"},
        {Variant(std::int64_t{-7}), "-7"},
        {Variant(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {Variant(1.5), "1,5"},
        {Variant(0.1f), "0,1"},
        {Variant(Currency{12345}), "1,2345"},
        {Variant(Currency{-50000}), "-5"},
        {Variant(Currency{-5}), "-0,0005"},
        {Variant(Midnight), "05/03/2024"},
        {Variant(WithTime), "05/03/2024 07:08:09"},
        {Variant(true), "True"},
        {Variant::Ansi("texto"), "texto"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toString(), c.expected) << VarTypeName(c.value.type());
    }
}

TEST(Variant, ConvertsToIntegersRoundingHalfToEven) {
    EXPECT_EQ(Variant(2.5).toInt64(), 2);
    EXPECT_EQ(Variant(3.5).toInt64(), 4);
    EXPECT_EQ(Variant(-2.5).toInt64(), -2);
    EXPECT_EQ(Variant(Currency{25000}).toInt64(), 2);
    EXPECT_EQ(Variant(Currency{35000}).toInt64(), 4);
    EXPECT_EQ(Variant(Currency{-25001}).toInt64(), -3);
    EXPECT_EQ(Variant("42").toInt64(), 42);
    EXPECT_EQ(Variant(" 2,5 ").toInt(), 2);
    EXPECT_EQ(Variant(true).toInt(), 1);
    EXPECT_EQ(Variant::Null().toInt(), 0);
    EXPECT_EQ(Variant().toInt64(), 0);
    EXPECT_EQ(Variant(std::uint32_t{4000000000u}).toInt64(), 4000000000);
}

TEST(Variant, ReportsConversionsThatFailWithTheKinds) {
    EXPECT_EQ(errorOf([] { Variant("abc").toInt64(); }),
              "Could not convert variant of type (UnicodeString) into type (Int64)");
    EXPECT_EQ(errorOf([] { Variant::Ansi("1.5").toDouble(); }),
              "Could not convert variant of type (String) into type (Double)");
    EXPECT_EQ(errorOf([] { Variant("abc").toInt(); }),
              "Could not convert variant of type (UnicodeString) into type (Integer)");
    EXPECT_EQ(errorOf([] { Variant::Ole("x").toCurrency(); }),
              "Could not convert variant of type (OleStr) into type (Currency)");
    EXPECT_EQ(errorOf([] { Variant("sim").toBool(); }),
              "Could not convert variant of type (UnicodeString) into type (Boolean)");
    EXPECT_EQ(errorOf([] { Variant("31/02/2024").toDateTime(); }),
              "Could not convert variant of type (UnicodeString) into type (Date)");
    EXPECT_EQ(errorOf([] { Variant(std::int64_t{3'000'000'000}).toInt(); }),
              "Overflow while converting variant of type (Int64) into type (Integer)");
    EXPECT_EQ(errorOf([] { Variant(std::numeric_limits<std::uint64_t>::max()).toInt64(); }),
              "Overflow while converting variant of type (UInt64) into type (Int64)");
    EXPECT_EQ(errorOf([] { Variant(1e19).toInt64(); }),
              "Overflow while converting variant of type (Double) into type (Int64)");
    EXPECT_EQ(errorOf([] { Variant(std::numeric_limits<double>::quiet_NaN()).toInt64(); }),
              "Overflow while converting variant of type (Double) into type (Int64)");
}

TEST(Variant, ConvertsToFloatingPointCurrencyAndDates) {
    EXPECT_EQ(Variant("1,5").toDouble(), 1.5);
    EXPECT_EQ(Variant(Currency{12345}).toDouble(), 1.2345);
    EXPECT_EQ(Variant(Midnight).toDouble(), 45356.0);
    EXPECT_EQ(Variant(std::uint8_t{200}).toDouble(), 200.0);
    EXPECT_EQ(Variant(1.23456).toCurrency().scaled, 12346);
    EXPECT_EQ(Variant("2,5").toCurrency().scaled, 25000);
    EXPECT_EQ(Variant(std::int16_t{-3}).toCurrency().scaled, -30000);
    EXPECT_EQ(Variant("05/03/2024 07:08:09").toDateTime(), WithTime);
    EXPECT_EQ(Variant(45356.25).toDateTime().value, 45356.25);
    EXPECT_EQ(Variant::Null().toDateTime().value, 0.0);
}

TEST(Variant, ConvertsToBooleans) {
    EXPECT_TRUE(Variant("True").toBool());
    EXPECT_TRUE(Variant(" TRUE ").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_TRUE(Variant("0,5").toBool());
    EXPECT_FALSE(Variant(0.0).toBool());
    EXPECT_TRUE(Variant(std::int8_t{-1}).toBool());
    EXPECT_FALSE(Variant::Null().toBool());
}

struct OrderCase {
    const char* name;
    Variant a, b;
    std::partial_ordering expected;
};

class VariantOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(VariantOrderTest, ComparesBothWays) {
    const OrderCase& c = GetParam();
    const auto reversed = c.expected == std::partial_ordering::less      ? std::partial_ordering::greater
                          : c.expected == std::partial_ordering::greater ? std::partial_ordering::less
                                                                         : c.expected;
    EXPECT_EQ(c.a <=> c.b, c.expected);
    EXPECT_EQ(c.b <=> c.a, reversed);
    EXPECT_EQ(c.a == c.b, c.expected == std::partial_ordering::equivalent);
}

using PO = std::partial_ordering;

INSTANTIATE_TEST_SUITE_P(
    Pairs, VariantOrderTest,
    testing::Values(
        OrderCase{"IntEqualsDouble", Variant(std::int32_t{1}), Variant(1.0), PO::equivalent},
        OrderCase{"IntAboveCurrency", Variant(std::int64_t{2}), Variant(Currency{15000}), PO::greater},
        OrderCase{"CurrencyEqualsDouble", Variant(Currency{11000}), Variant(1.1), PO::equivalent},
        OrderCase{"CurrencyEqualsInt", Variant(Currency{20000}), Variant(std::int16_t{2}), PO::equivalent},
        OrderCase{"UnsignedMaxAboveMinusOne", Variant(std::numeric_limits<std::uint64_t>::max()),
                  Variant(std::int64_t{-1}), PO::greater},
        OrderCase{"LargeIntegersExact", Variant(std::numeric_limits<std::int64_t>::max()),
                  Variant(std::numeric_limits<std::int64_t>::max() - 1), PO::greater},
        OrderCase{"IntegerBelowDoubleTwoToThe63", Variant(std::numeric_limits<std::int64_t>::max()),
                  Variant(9223372036854775808.0), PO::less},
        OrderCase{"SingleIsNotTheDoubleItRounds", Variant(0.1f), Variant(0.1), PO::greater},
        OrderCase{"BooleanAsNumber", Variant(true), Variant(std::int32_t{1}), PO::equivalent},
        OrderCase{"NullEqualsNull", Variant::Null(), Variant::Null(), PO::equivalent},
        OrderCase{"NullBelowNumber", Variant::Null(), Variant(std::int32_t{-5}), PO::less},
        OrderCase{"NullBelowEmpty", Variant::Null(), Variant(), PO::less},
        OrderCase{"EmptyBelowEmptyText", Variant(), Variant(""), PO::less},
        OrderCase{"EmptyEqualsEmpty", Variant(), Variant(), PO::equivalent},
        OrderCase{"TextByBytes", Variant("B"), Variant("a"), PO::less},
        OrderCase{"TextKindsAlike", Variant::Ansi("abc"), Variant::Ole("abc"), PO::equivalent},
        OrderCase{"NumericTextAsNumber", Variant("10"), Variant(std::int32_t{9}), PO::greater},
        OrderCase{"DecimalTextAsNumber", Variant("1,5"), Variant(1.5), PO::equivalent},
        OrderCase{"WordTextUnordered", Variant("abc"), Variant(std::int32_t{1}), PO::unordered},
        OrderCase{"DateAsNumber", Variant(Midnight), Variant(45356.0), PO::equivalent},
        OrderCase{"DateTextAsDate", Variant("05/03/2024"), Variant(Midnight), PO::equivalent},
        OrderCase{"LaterDate", Variant(WithTime), Variant(Midnight), PO::greater},
        OrderCase{"NaNUnordered", Variant(std::numeric_limits<double>::quiet_NaN()), Variant(1.0),
                  PO::unordered}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vorta::core

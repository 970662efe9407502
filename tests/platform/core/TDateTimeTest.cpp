#include "platform/core/TDateTime.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>

namespace vorta::core {
namespace {

struct DateCase {
    const char* name;
    int year, month, day;
    double days;
};

class EncodeDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(EncodeDateTest, EncodesAndDecodesBack) {
    const DateCase& c = GetParam();
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day).value, c.days);
    const DateParts back = DecodeDate(TDateTime(c.days));
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, EncodeDateTest,
    testing::Values(DateCase{"DayZero", 1899, 12, 30, 0}, DateCase{"DayOne", 1899, 12, 31, 1},
                    DateCase{"DayBeforeZero", 1899, 12, 29, -1}, DateCase{"Year1900", 1900, 1, 1, 2},
                    DateCase{"Year1900HasNoFebruary29", 1900, 3, 1, 61},
                    DateCase{"Year1800", 1800, 1, 1, -36522}, DateCase{"LeapDay2000", 2000, 2, 29, 36585},
                    DateCase{"AfterLeapDay2024", 2024, 3, 1, 45352},
                    DateCase{"FirstValidDay", 1, 1, 1, -693593},
                    DateCase{"LastValidDay", 9999, 12, 31, 2958465}),
    [](const auto& info) { return info.param.name; });

TEST(EncodeDate, RefusesImpossibleDates) {
    const int cases[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2024, 4, 31}, {2024, 13, 1},
                            {2024, 0, 1},  {2024, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_THROW(EncodeDate(c[0], c[1], c[2]), std::invalid_argument)
            << c[0] << '-' << c[1] << '-' << c[2];
    }
}

TEST(EncodeTime, GivesTheFractionOfTheDay) {
    EXPECT_EQ(EncodeTime(12, 0, 0).value, 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0).value, 0.25);
    EXPECT_EQ(EncodeTime(0, 0, 0, 1).value, 1.0 / 86'400'000);
    const int invalid[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
    for (const auto& t : invalid) {
        EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), std::invalid_argument) << t[0] << ':' << t[1];
    }
}

TEST(EncodeDateTime, CountsTheTimeForwardBeforeDayZero) {
    EXPECT_EQ(EncodeDateTime({1899, 12, 29}, {6, 0, 0, 0}).value, -1.25);
    EXPECT_EQ(EncodeDateTime({1899, 12, 31}, {6, 0, 0, 0}).value, 1.25);

    // -0.5 is noon of day zero, not of the day before.
    const DateParts d = DecodeDate(TDateTime(-0.5));
    EXPECT_EQ(d.day, 30);
    EXPECT_EQ(DecodeTime(TDateTime(-0.5)).hour, 12);
    const TimeParts t = DecodeTime(TDateTime(-1.25));
    EXPECT_EQ(t.hour, 6);
    EXPECT_EQ(DecodeDate(TDateTime(-1.25)).day, 29);
}

TEST(EncodeDateTime, RoundTripsEveryMinuteOfSampledDays) {
    for (int year : {1, 1600, 1899, 1900, 1999, 2024, 9999}) {
        for (int month : {1, 2, 12}) {
            for (int minute = 0; minute < 24 * 60; minute += 7) {
                const TimeParts time{minute / 60, minute % 60, minute % 60, (minute * 37) % 1000};
                const DateParts date{year, month, month == 2 ? 28 : 31};
                const TDateTime dt = EncodeDateTime(date, time);
                const DateParts d = DecodeDate(dt);
                const TimeParts t = DecodeTime(dt);
                ASSERT_EQ(std::tie(d.year, d.month, d.day), std::tie(date.year, date.month, date.day))
                    << dt.value;
                ASSERT_EQ(std::tie(t.hour, t.minute, t.second, t.millisecond),
                          std::tie(time.hour, time.minute, time.second, time.millisecond))
                    << dt.value;
            }
        }
    }
}

TEST(DecodeTime, RoundsToTheMillisecondWithCarryIntoTheDate) {
    const double day = EncodeDate(2024, 1, 1).value;
    const TDateTime almostMidnight(day + 86'399'999.6 / 86'400'000);
    const DateParts d = DecodeDate(almostMidnight);
    const TimeParts t = DecodeTime(almostMidnight);
    EXPECT_EQ(std::tie(d.year, d.month, d.day), std::make_tuple(2024, 1, 2));
    EXPECT_EQ(std::tie(t.hour, t.minute, t.second, t.millisecond), std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(DateOf(almostMidnight).value, day + 1);

    const TimeParts before = DecodeTime(TDateTime(day + 86'399'999.4 / 86'400'000));
    EXPECT_EQ(std::tie(before.hour, before.minute, before.second, before.millisecond),
              std::make_tuple(23, 59, 59, 999));
}

TEST(DecodeDate, RefusesValuesOutsideTheCalendar) {
    EXPECT_THROW(DecodeDate(TDateTime(2958466.0)), std::invalid_argument);
    EXPECT_THROW(DecodeDate(TDateTime(-693594.0)), std::invalid_argument);
    EXPECT_THROW(DecodeTime(TDateTime(1e300)), std::invalid_argument);
}

TEST(DateOfTimeOf, SplitNegativeValuesAsTheCalendarDoes) {
    EXPECT_EQ(DateOf(TDateTime(-1.25)).value, -1.0);
    EXPECT_EQ(TimeOf(TDateTime(-1.25)).value, 0.25);
    EXPECT_EQ(TimeOf(TDateTime(45352.75)).value, 0.75);
}

TEST(DayOfWeek, CountsFromSunday) {
    EXPECT_EQ(DayOfWeek(TDateTime(0)), 7);  // Saturday
    EXPECT_EQ(DayOfWeek(TDateTime(-1)), 6); // Friday
    EXPECT_EQ(DayOfWeek(EncodeDate(1900, 1, 1)), 2);
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3);
}

TEST(Clock, DateIsTodayWithoutTime) {
    const TDateTime now = Now();
    const TDateTime today = Date();
    EXPECT_EQ(today.value, static_cast<double>(static_cast<long long>(today.value)));
    EXPECT_GE(now.value - today.value, -1.0 / 86400); // allows a midnight between the two calls
    EXPECT_LT(now.value - today.value, 1.0);
    EXPECT_GE(DecodeDate(now).year, 2024);
}

} // namespace
} // namespace vorta::core

#include "platform/core/DateTimeFormat.h"

#include <gtest/gtest.h>

namespace vorta::core {
namespace {

const FormatSettings Br = FormatSettings::Brazilian();

// Tuesday 05/03/2024 07:08:09.045
const TDateTime Sample = EncodeDateTime({2024, 3, 5}, {7, 8, 9, 45});

struct FormatCase {
    const char* name;
    const char* format;
    const char* expected;
};

class FormatDateTimeTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTimeTest, WritesTheFormat) {
    EXPECT_EQ(FormatDateTime(GetParam().format, Sample, Br), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatDateTimeTest,
                         testing::Values(FormatCase{"ShortDate", "dd/mm/yyyy", "05/03/2024"},
                                         FormatCase{"NoLeadingZeros", "d/m/yy", "5/3/24"},
                                         FormatCase{"FileNameStamp", "DDMMYY_HH_NN_SS", "050324_07_08_09"},
                                         FormatCase{"MinutesAfterHours", "hh:mm", "07:08"},
                                         FormatCase{"MinutesAfterHoursAcrossLiterals", "h' h 'm", "7 h 8"},
                                         FormatCase{"MonthWhenNoHourBefore", "mm:ss", "03:09"},
                                         FormatCase{"Milliseconds", "hh:nn:ss.zzz", "07:08:09.045"},
                                         FormatCase{"ShortParts", "h:n:s.z", "7:8:9.45"},
                                         FormatCase{"QuotedText", "'Dia' dd \"mm\"", "Dia 05 mm"},
                                         FormatCase{"UnclosedQuote", "dd'x", "05x"},
                                         FormatCase{"MonthNames", "mmm mmmm", "mar março"},
                                         FormatCase{"DayNames", "ddd dddd", "ter terça-feira"},
                                         FormatCase{"ShortDateFormat", "ddddd", "05/03/2024"},
                                         FormatCase{"LongDateFormat", "dddddd",
                                                    "terça-feira, 5 de março de 2024"},
                                         FormatCase{"DateAndTime", "c", "05/03/2024 07:08:09"},
                                         FormatCase{"TimeFormats", "t|tt", "07:08|07:08:09"},
                                         FormatCase{"OtherCharactersCopied", "yyyy-mm-dd_#", "2024-03-05_#"}),
                         [](const auto& info) { return info.param.name; });

TEST(FormatDateTime, WritesTheSettingsSeparators) {
    FormatSettings s = Br;
    s.dateSeparator = '-';
    s.timeSeparator = '.';
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", Sample, s), "05-03-2024 07.08");
    s.shortDateFormat = "ddddd|";
    EXPECT_EQ(FormatDateTime("ddddd", Sample, s), "||");
}

TEST(DateTimeToStr, LeavesOutMidnight) {
    EXPECT_EQ(DateToStr(TDateTime(0), Br), "30/12/1899");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5), Br), "05/03/2024");
    EXPECT_EQ(DateTimeToStr(TDateTime(-1.25), Br), "29/12/1899 06:00:00");
    EXPECT_EQ(DateTimeToStr(TDateTime(0.5), Br), "30/12/1899 12:00:00");
    EXPECT_EQ(TimeToStr(Sample, Br), "07:08:09");
    EXPECT_EQ(DateToStr(Sample, Br), "05/03/2024");
}

TEST(StrToDate, ReadsDayMonthYear) {
    EXPECT_EQ(StrToDate("05/03/2024", Br), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(" 5/3/2024 ", Br), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate("01/01/0001", Br), EncodeDate(1, 1, 1));
    EXPECT_EQ(StrToDate("05/03/24", Br), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate("05/03/99", Br), EncodeDate(1999, 3, 5));
    EXPECT_EQ(StrToDate("05/03", Br), EncodeDate(DecodeDate(Date()).year, 3, 5));
}

TEST(StrToDate, FollowsTheOrderOfTheShortDateFormat) {
    FormatSettings iso = Br;
    iso.shortDateFormat = "yyyy-mm-dd";
    iso.dateSeparator = '-';
    EXPECT_EQ(StrToDate("2024-03-05", iso), EncodeDate(2024, 3, 5));
    FormatSettings us = Br;
    us.shortDateFormat = "mm/dd/yyyy";
    EXPECT_EQ(StrToDate("03/05/2024", us), EncodeDate(2024, 3, 5));
}

TEST(StrToDate, RefusesWhatIsNotADate) {
    for (const char* text : {"", "31/02/2024", "29/02/2023", "05-03-2024", "05/03/2024x", "05/13/2024",
                             "005/03/2024", "05/03/20245", "5//2024", "05/03/2024 07:08", "hoje"}) {
        TDateTime out(99);
        EXPECT_FALSE(TryStrToDate(text, out, Br)) << text;
        EXPECT_EQ(out.value, 99) << text;
    }
    try {
        StrToDate("31/02/2024", Br);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'31/02/2024' is not a valid date");
    }
}

TEST(StrToDateTime, ReadsDateTimeOrTimeAlone) {
    EXPECT_EQ(StrToDateTime("05/03/2024 07:08:09", Br), EncodeDateTime({2024, 3, 5}, {7, 8, 9, 0}));
    EXPECT_EQ(StrToDateTime("05/03/2024   07:08", Br), EncodeDateTime({2024, 3, 5}, {7, 8, 0, 0}));
    EXPECT_EQ(StrToDateTime("05/03/2024", Br), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTime("29/12/1899 06:00", Br).value, -1.25);
    EXPECT_EQ(StrToDateTime("07:08", Br), EncodeTime(7, 8, 0));
    EXPECT_EQ(StrToTime("07:08:09.045", Br), EncodeTime(7, 8, 9, 45));
    for (const char* text :
         {"05/03/2024 25:00", "05/03/202407:08", "05/03/2024 07", "05/03/2024 07:08:", "7"}) {
        TDateTime out;
        EXPECT_FALSE(TryStrToDateTime(text, out, Br)) << text;
    }
    EXPECT_THROW(StrToTime("07:60", Br), ConvertError);
    try {
        StrToDateTime("amanhã", Br);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'amanhã' is not a valid date and time");
    }
}

TEST(StrToDateTime, ReadsBackWhatDateTimeToStrWrites) {
    for (double value : {0.0, -1.25, -36522.75, 45356.5, 2958465.999988426}) {
        const TDateTime dt(value);
        const TDateTime back = StrToDateTime(DateTimeToStr(dt, Br), Br);
        EXPECT_NEAR(back.value, value, 0.5 / 86400) << DateTimeToStr(dt, Br);
    }
}

TEST(FormatSettings, TheModuleShortDateFormatDrivesTheDefaultConversions) {
    const auto saved = CurrentFormatSettings();
    EXPECT_EQ(saved->shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(saved->decimalSeparator, ',');
    EXPECT_EQ(DateToStr(Sample), "05/03/2024");

    SetShortDateFormat("yyyy/mm/dd");
    EXPECT_EQ(DateToStr(Sample), "2024/03/05");
    EXPECT_EQ(StrToDate("2024/03/05"), EncodeDate(2024, 3, 5));
    // A snapshot taken earlier keeps its settings.
    EXPECT_EQ(saved->shortDateFormat, "dd/mm/yyyy");

    SetFormatSettings(*saved);
    EXPECT_EQ(DateToStr(Sample), "05/03/2024");
}

} // namespace
} // namespace vorta::core

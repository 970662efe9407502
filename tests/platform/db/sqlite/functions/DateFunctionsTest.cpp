// TO_CHAR and TO_DATE of dates, TRUNC / ROUND of dates and the month arithmetic.
#include "SqlFixture.h"

namespace vorta::db::sqlite::testing {
namespace {

// Tuesday 5 March 2024, 14:07:09.
#define D "TO_DATE('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS')"
#define DATE(text) "TO_DATE('" text "', 'DD/MM/YYYY HH24:MI')"
#define SHOW(expression) "TO_CHAR(" expression ", 'DD/MM/YYYY HH24:MI:SS')"

INSTANTIATE_TEST_SUITE_P(
    DateToChar, ValueTable,
    ::testing::Values(
        ValueCase{"DefaultFormat", "TO_CHAR(" D ")", "05/03/2024"},
        ValueCase{"Iso", "TO_CHAR(" D ", 'YYYY-MM-DD HH24:MI:SS')", "2024-03-05 14:07:09"},
        ValueCase{"TwelveHourClock", "TO_CHAR(" D ", 'HH:MI:SS AM')", "02:07:09 PM"},
        ValueCase{"LowerCaseMeridian", "TO_CHAR(" D ", 'hh12:mi a.m.')", "02:07 p.m."},
        ValueCase{"MonthAbbreviationCases", "TO_CHAR(" D ", 'MON Mon mon')", "MAR Mar mar"},
        ValueCase{"MonthNamePadded", "TO_CHAR(" D ", 'MONTH') || '|'", "MARCH    |"},
        ValueCase{"FillModeToggles", "TO_CHAR(" D ", 'FMMonth DD, YYYY FMDD')", "March 5, 2024 05"},
        ValueCase{"DayNames", "TO_CHAR(" D ", 'D DY Day')", "3 TUE Tuesday  "},
        ValueCase{"Years", "TO_CHAR(" D ", 'RRRR RR YY Y,YYY')", "2024 24 24 2,024"},
        ValueCase{"DayOfYearQuarterJulian", "TO_CHAR(" D ", 'DDD Q J SSSSS')", "065 1 2460375 50829"},
        ValueCase{"QuotedText", "TO_CHAR(" D ", '\"Dia\" DD \"de\" YYYY')", "Dia 05 de 2024"},
        ValueCase{"Portuguese",
                  "TO_CHAR(" D ", 'FMDay, DD \"de\" month', 'NLS_DATE_LANGUAGE=''BRAZILIAN PORTUGUESE''')",
                  "Terça-feira, 5 de março"},
        ValueCase{"MidnightIsTwelveAm", "TO_CHAR(" DATE("05/03/2024 00:30") ", 'HH AM')", "12 AM"},
        ValueCase{"RealColumnWithDateFormat", "TO_CHAR(45356.5, 'DD/MM/YYYY HH24:MI')", "05/03/2024 12:00"},
        // 30/12/2024 is a Monday of ISO week 1 of 2025; 03/01/2021, a Sunday, is in week 53 of 2020.
        ValueCase{"IsoWeekOfTheNextYear", "TO_CHAR(" DATE("30/12/2024 00:00") ", 'IW IYYY IYY IY I')",
                  "01 2025 025 25 5"},
        ValueCase{"IsoWeekOfThePreviousYear", "TO_CHAR(" DATE("03/01/2021 00:00") ", 'IW IYYY WW W')",
                  "53 2020 01 1"},
        ValueCase{"WeeksCenturyQuarterDayOfYear",
                  "TO_CHAR(" DATE("30/12/2024 00:00") ", 'WW W CC SCC Q DDD')", "53 5 21 21 4 365"},
        ValueCase{"CenturyOfTheLastYearOfOne", "TO_CHAR(" DATE("15/06/2000 00:00") ", 'CC')", "20"},
        ValueCase{"OrdinalSuffixFollowsItsLetters",
                  "TO_CHAR(" D ", 'DDTH Ddth fmDDth') || TO_CHAR(" DATE(
                      "12/12/2024 00:00") ", ' DDTH') || TO_CHAR(" DATE("22/12/2024 00:00") ", ' DDTH')",
                  "05TH 05th 5th 12TH 22ND"},
        ValueCase{"SpelledInTheElementsLetters", "TO_CHAR(" D ", 'DDSP Ddsp ddspth DDTHSP')",
                  "FIVE Five fifth FIFTH"},
        ValueCase{"SpelledNumbersOfSeveralWords",
                  "TO_CHAR(" DATE("21/12/2024 00:00") ", 'DdSPTH \"of\" fmMonth, YyyySP')",
                  "Twenty-First of December, Two Thousand Twenty-Four"},
        ValueCase{"SpelledOrdinalsOfTensAndTwelve", "TO_CHAR(" DATE("30/12/2024 00:00") ", 'DDSPTH MMSPTH')",
                  "THIRTIETH TWELFTH"}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(
    ToDate, ValueTable,
    ::testing::Values(
        ValueCase{"DaysSince1899", "TO_DATE('25/12/2023', 'DD/MM/YYYY') = 45285", "1"},
        ValueCase{"TimeIsFractionOfDay",
                  "ROUND((TO_DATE('25/12/2023 14:05:09', 'DD/MM/YYYY HH24:MI:SS') - 45285) * 86400, 3)",
                  "50709"},
        ValueCase{"FewerDigits", SHOW("TO_DATE('5/3/2024', 'DD/MM/YYYY')"), "05/03/2024 00:00:00"},
        ValueCase{"OtherPunctuation", SHOW("TO_DATE('05-03-2024', 'DD/MM/YYYY')"), "05/03/2024 00:00:00"},
        ValueCase{"NoPunctuation", SHOW("TO_DATE('05032024', 'DDMMYYYY')"), "05/03/2024 00:00:00"},
        ValueCase{"TimeLeftOut", SHOW("TO_DATE('05/03/2024', 'DD/MM/YYYY HH24:MI:SS')"),
                  "05/03/2024 00:00:00"},
        ValueCase{"MonthNameAnyCase", SHOW("TO_DATE('05-mar-2024', 'DD-MON-YYYY')"), "05/03/2024 00:00:00"},
        ValueCase{"FullNameForAbbreviation", SHOW("TO_DATE('05 March 2024', 'DD MON YYYY')"),
                  "05/03/2024 00:00:00"},
        ValueCase{"NameWithoutSeparator", SHOW("TO_DATE('05MAR2024', 'DD-MON-YYYY')"), "05/03/2024 00:00:00"},
        ValueCase{"Afternoon", SHOW("TO_DATE('05/03/2024 02:30 PM', 'DD/MM/YYYY HH:MI AM')"),
                  "05/03/2024 14:30:00"},
        ValueCase{"TwelveAm", SHOW("TO_DATE('05/03/2024 12:15 AM', 'DD/MM/YYYY HH:MI AM')"),
                  "05/03/2024 00:15:00"},
        ValueCase{"RoundYearLow", "TO_CHAR(TO_DATE('01/01/49', 'DD/MM/RR'), 'YYYY')", "2049"},
        ValueCase{"RoundYearHigh", "TO_CHAR(TO_DATE('01/01/50', 'DD/MM/RR'), 'YYYY')", "1950"},
        ValueCase{"TwoDigitYearInFourDigitElement", "TO_CHAR(TO_DATE('01/01/24', 'DD/MM/YYYY'), 'YYYY')",
                  "0024"},
        ValueCase{"Portuguese",
                  SHOW("TO_DATE('5 de março de 2024', 'DD \"de\" MONTH \"de\" YYYY', "
                       "'NLS_DATE_LANGUAGE=''BRAZILIAN PORTUGUESE''')"),
                  "05/03/2024 00:00:00"},
        ValueCase{"DefaultFormat", SHOW("TO_DATE('05/03/2024')"), "05/03/2024 00:00:00"},
        ValueCase{"MissingMonthAndYearAreCurrent",
                  "TO_CHAR(TO_DATE('15', 'DD'), 'DD/MM/YYYY') = '15/' || TO_CHAR(ORA_SYSDATE(), 'MM/YYYY')",
                  "1"},
        ValueCase{"EmptyIsNull", "TO_DATE('', 'DD/MM/YYYY')", std::nullopt}),
    CaseName<ValueCase>);

INSTANTIATE_TEST_SUITE_P(
    DateErrors, ErrorTable,
    ::testing::Values(
        ErrorCase{"DayOutOfRange", "TO_DATE('32/01/2024', 'DD/MM/YYYY')",
                  "ORA-01847: day of month must be between 1 and last day of month"},
        ErrorCase{"DayZero", "TO_DATE('00/01/2024', 'DD/MM/YYYY')",
                  "ORA-01847: day of month must be between 1 and last day of month"},
        ErrorCase{"DayNotInMonth", "TO_DATE('30/02/2024', 'DD/MM/YYYY')",
                  "ORA-01839: date not valid for month specified"},
        ErrorCase{"MonthNumber", "TO_DATE('01/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
        ErrorCase{"MonthName", "TO_DATE('01-XYZ-2024', 'DD-MON-YYYY')", "ORA-01843: not a valid month"},
        ErrorCase{"QuotedLiteral", "TO_DATE('01 of 2024', 'DD \"de\" YYYY')",
                  "ORA-01861: literal does not match format string"},
        ErrorCase{"LetterForPunctuation", "TO_DATE('01x01x2024', 'DD/MM/YYYY')",
                  "ORA-01861: literal does not match format string"},
        ErrorCase{"TextLeftOver", "TO_DATE('01/01/2024 10', 'DD/MM/YYYY')",
                  "ORA-01830: date format picture ends before converting entire input string"},
        ErrorCase{"LetterForNumber", "TO_DATE('ab/01/2024', 'DD/MM/YYYY')",
                  "ORA-01858: a non-numeric character was found where a numeric was expected"},
        ErrorCase{"Hour24", "TO_DATE('24:00', 'HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
        ErrorCase{"Hour12", "TO_DATE('13:00', 'HH:MI')", "ORA-01849: hour must be between 1 and 12"},
        ErrorCase{"Minutes", "TO_DATE('10:60', 'HH24:MI')", "ORA-01851: minutes must be between 0 and 59"},
        ErrorCase{"YearZero", "TO_DATE('01/01/0000', 'DD/MM/YYYY')",
                  "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        ErrorCase{"Meridian", "TO_DATE('10:00 XM', 'HH:MI AM')", "ORA-01855: AM/A.M. or PM/P.M. required"},
        ErrorCase{"UnknownElement", "TO_DATE('01/01/2024', 'DD/MM/YYYY XX')",
                  "ORA-01821: date format not recognized"},
        ErrorCase{"RepeatedElement", "TO_DATE('01/01/2024', 'DD/DD/YYYY')",
                  "ORA-01810: format code appears twice"},
        ErrorCase{"TaggedDateWithNumberModel", "TO_CHAR(" D ", '999')",
                  "ORA-01821: date format not recognized"},
        ErrorCase{"TruncUnit", "TRUNC(" D ", 'XX')", "ORA-01821: date format not recognized"},
        ErrorCase{"IsoWeekIsNoInput", "TO_DATE('2024 10', 'IYYY IW')",
                  "ORA-01820: format code cannot appear in date input format"},
        ErrorCase{"BeyondYear9999", "TO_CHAR(3e6, 'DD/MM/YYYY')",
                  "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        ErrorCase{"AddMonthsBeyondYear9999", "ADD_MONTHS(" D ", 12 * 8000)",
                  "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"}),
    CaseName<ErrorCase>);

INSTANTIATE_TEST_SUITE_P(
    DateArithmetic, ValueTable,
    ::testing::Values(
        ValueCase{"TruncDay", SHOW("TRUNC(" D ")"), "05/03/2024 00:00:00"},
        ValueCase{"TruncMonth", SHOW("TRUNC(" D ", 'MM')"), "01/03/2024 00:00:00"},
        ValueCase{"TruncYear", SHOW("TRUNC(" D ", 'YYYY')"), "01/01/2024 00:00:00"},
        ValueCase{"TruncQuarter", SHOW("TRUNC(" DATE("15/05/2024 10:00") ", 'Q')"), "01/04/2024 00:00:00"},
        ValueCase{"TruncHour", SHOW("TRUNC(" D ", 'HH24')"), "05/03/2024 14:00:00"},
        ValueCase{"TruncMinute", SHOW("TRUNC(" D ", 'MI')"), "05/03/2024 14:07:00"},
        ValueCase{"TruncWeekStartsSunday", SHOW("TRUNC(" D ", 'DAY')"), "03/03/2024 00:00:00"},
        ValueCase{"TruncIsoWeekStartsMonday", SHOW("TRUNC(" D ", 'IW')"), "04/03/2024 00:00:00"},
        ValueCase{"RoundDayAfterNoon", SHOW("ROUND(" D ")"), "06/03/2024 00:00:00"},
        ValueCase{"RoundMonthDown", SHOW("ROUND(" D ", 'MM')"), "01/03/2024 00:00:00"},
        ValueCase{"RoundMonthUpOnSixteenth", SHOW("ROUND(" DATE("16/12/2024 00:00") ", 'MM')"),
                  "01/01/2025 00:00:00"},
        ValueCase{"RoundYearUpInJuly", SHOW("ROUND(" DATE("01/07/2024 00:00") ", 'YYYY')"),
                  "01/01/2025 00:00:00"},
        ValueCase{"RoundHourUpAtHalf", SHOW("ROUND(" DATE("05/03/2024 23:30") ", 'HH')"),
                  "06/03/2024 00:00:00"},
        ValueCase{"TruncOfRealColumnByUnit", SHOW("TRUNC(45356.75, 'MM')"), "01/03/2024 00:00:00"},
        ValueCase{"AddMonthsToShorterMonth", SHOW("ADD_MONTHS(" DATE("31/01/2024 08:00") ", 1)"),
                  "29/02/2024 08:00:00"},
        ValueCase{"AddMonthsFromLastDay", SHOW("ADD_MONTHS(" DATE("28/02/2023 00:00") ", 1)"),
                  "31/03/2023 00:00:00"},
        ValueCase{"AddMonthsLeapToCommon", SHOW("ADD_MONTHS(" DATE("29/02/2024 00:00") ", 12)"),
                  "28/02/2025 00:00:00"},
        ValueCase{"AddMonthsBackwards", SHOW("ADD_MONTHS(" DATE("15/03/2024 10:30") ", -3)"),
                  "15/12/2023 10:30:00"},
        ValueCase{"LastDayKeepsTime", SHOW("LAST_DAY(" DATE("10/02/2024 09:15") ")"), "29/02/2024 09:15:00"},
        ValueCase{"MonthsBetweenLastDays",
                  "MONTHS_BETWEEN(" DATE("31/03/2024 00:00") ", " DATE("29/02/2024 00:00") ")", "1"},
        ValueCase{"MonthsBetweenSameDay",
                  "MONTHS_BETWEEN(" DATE("15/01/2024 00:00") ", " DATE("15/03/2024 00:00") ")", "-2"},
        ValueCase{"MonthsBetweenFraction",
                  "ROUND(MONTHS_BETWEEN(" DATE("16/02/2024 00:00") ", " DATE("01/02/2024 00:00") "), 6)",
                  "0.483871"},
        ValueCase{"AddMonthsOfNull", "ADD_MONTHS(NULL, 1)", std::nullopt}),
    CaseName<ValueCase>);

using SysDate = SqlFixture;

TEST_F(SysDate, IsTheLocalClockToTheSecond) {
    const auto before = Value("SELECT (julianday('now', 'localtime') - 2415018.5)");
    const auto value = Value("SELECT ORA_SYSDATE()");
    ASSERT_TRUE(before && value);
    EXPECT_NEAR(std::stod(*value), std::stod(*before), 2.0 / 86400);
    EXPECT_EQ(Value("SELECT ABS(ORA_SYSDATE() * 86400 - ROUND(ORA_SYSDATE() * 86400)) < 0.001"), "1");
}

using SessionDateFormat = SqlFixture;

TEST_F(SessionDateFormat, GovernsDatesWithoutFormatOnThisConnectionOnly) {
    Execute("SELECT ORA_SET_NLS('NLS_DATE_FORMAT', 'YYYY-MM-DD HH24:MI')");
    EXPECT_EQ(Value("SELECT TO_CHAR(" D ")"), "2024-03-05 14:07");
    EXPECT_EQ(Value("SELECT ORA_CONCAT('em ', " D ")"), "em 2024-03-05 14:07");
    EXPECT_EQ(Value("SELECT TO_CHAR(TO_DATE('2024-03-05 10:00'), 'DD/MM/YYYY HH24:MI')"), "05/03/2024 10:00");

    const DatabasePtr other = OpenMemoryDatabase();
    EXPECT_EQ(RunSql(other.get(), "SELECT TO_CHAR(" D ")").text, "05/03/2024");
}

TEST_F(SessionDateFormat, RejectsWhatTheServerRejects) {
    EXPECT_EQ(Error("SELECT ORA_SET_NLS('NLS_DATE_FORMAT', 'DD/XX')"),
              "ORA-01821: date format not recognized");
    EXPECT_EQ(Error("SELECT ORA_SET_NLS('NLS_SORT', 'BINARY')"),
              "ORA-02248: invalid option for ALTER SESSION");
    EXPECT_EQ(Value("SELECT TO_CHAR(" D ")"), "05/03/2024");
}

#undef SHOW
#undef DATE
#undef D

} // namespace
} // namespace vorta::db::sqlite::testing

/*
 * Checks the conversions between dates, durations, numbers and their text. The code under test
 * gets its settings through an installed reader and its separators from a system locale; both
 * outlast a single call, so the fixture installs default settings before each test and resets both
 * after it. A test calls Use to swap in other settings partway, and a round trip ties formatting
 * and parsing together.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Installs time-text settings (and optionally a locale) for one test.
class TimeTextTest : public ::testing::Test {
 protected:
  void SetUp() override { Use(TimeTextSettings{}); }
  void TearDown() override {
    SetTimeTextSettingsReader(nullptr);
    SetSystemLocale(SystemLocaleInfo{});
  }
  void Use(TimeTextSettings settings) {
    // The lambda holds its own copy of the settings, so the reader stays valid after Use has
    // returned.
    SetTimeTextSettingsReader([settings] { return settings; });
  }
  static TDateTime Date(int y, int m, int d) {
    TDateTime value = 0;
    EXPECT_TRUE(TryEncodeDate(y, m, d, value));
    return value;
  }
  // A TDateTime counts days, so this allows five seconds between the value and the later call of
  // Now.
  static bool IsAboutNow(TDateTime value) { return std::fabs(value - Now()) < 1.0 / 86400 * 5; }
};

TEST_F(TimeTextTest, FloatToStrDigitsWithEitherSeparator) {
  // A positive n gives exactly that many decimals; a negative one gives at most that many and
  // drops trailing zeros, so -3 turns 2.5 into "2,5". Halves round away from zero on the decimal
  // value: 2.675 gives "2,68" although its binary form lies slightly below. A result of zero loses
  // its minus sign.
  struct Case {
    int n;
    double value;
    const char* comma;
  } cases[] = {
      {2, 3.14159, "3,14"}, {-3, 2.5, "2,5"},    {-3, 2, "2"},        {0, 2.6, "3"},
      {2, 0.125, "0,13"},   {2, 2.675, "2,68"},  {2, -0.001, "0,00"}, {1, -2.25, "-2,3"},
      {3, 99.9996, "100,000"}, {0, 0.4, "0"},    {-2, 10, "10"},      {4, 1.5, "1,5000"},
      {2, 0.0, "0,00"},     {-4, 0.00004, "0"},  {0, 0.5, "1"},
      // Whole numbers, up to the largest of 15 digits and past it.
      {1, 151, "151,0"},    {-2, -7, "-7"},      {0, 99999999, "99999999"}, {2, -0.0, "0,00"},
      {0, 999999999999999.0, "999999999999999"}, {0, 1e15, "1000000000000000"},
      // Beyond 15 significant digits the text holds zeros, at any magnitude.
      {1, 123456789012345678.0, "123456789012346000,0"},
      {2, -1e40, "-10000000000000000000000000000000000000000,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStrDigits(c.n, c.value), c.comma) << c.n << " " << c.value;

  SystemLocaleInfo point;
  point.DecimalSeparator = '.';
  SetSystemLocale(point);
  EXPECT_EQ(FloatToStrDigits(2, 3.14159), "3.14");
  EXPECT_EQ(FloatToStrDigits(-3, 2.5), "2.5");
  // Both values are rounded before they are compared: 1.004 and 0.996 both become 1.00, while
  // 1.005 becomes 1.01.
  EXPECT_TRUE(SameAtDigits(2, 1.004, 0.996));
  EXPECT_FALSE(SameAtDigits(2, 1.005, 1.004));
}

TEST_F(TimeTextTest, HmsTextToHours) {
  Use(TimeTextSettings{1, false, RegattaDateFormat::System});
  for (const char* text : {"1:30:00", "1 ч 30 м", "01.30", "x1-30"}) EXPECT_EQ(HmsTextToHours(text), "1,5") << text;
  EXPECT_EQ(HmsTextToHours("abc"), "0,0");
  EXPECT_EQ(HmsTextToHours("0:0:45:99"), "0,0");  // a fourth group is dropped
  Use(TimeTextSettings{4, false, RegattaDateFormat::System});
  // The first setting is the number of decimals: 45 / 3600 is 0.0125, which needs all four.
  EXPECT_EQ(HmsTextToHours("0:0:45"), "0,0125");
  EXPECT_EQ(HmsTextToHours("0:0:1"), "0,0003");
  EXPECT_EQ(HmsTextToHours("2:59:59"), "2,9997");
  Use(TimeTextSettings{2, false, RegattaDateFormat::System});
  EXPECT_EQ(HmsTextToHours("0:0:18"), "0,01");  // 0.005 h: the half rounds up
  Use(TimeTextSettings{4, false, RegattaDateFormat::System});
  EXPECT_EQ(DayFractionToHours(1.0625), "25,5000");
  EXPECT_EQ(DayFractionToHours(-0.5), "-12,0000");
}

TEST_F(TimeTextTest, DurationText) {
  // Days are left out when there are none, and the text ends with a blank. Turning 3601.0 / 3600
  // back into seconds may come out just under 3601, where a bare cut would lose a second, yet
  // 4444.9 seconds must stay 4444, which is 1 h 14 min 4 s.
  struct Case {
    double hours;
    const char* text;
    DurationParts parts;
  } cases[] = {
      {25.5, "1д 1ч 30м 00с ", {1, 1, 30, 0}},
      {0.0125, "0ч 00м 45с ", {0, 0, 0, 45}},
      {1.5, "1ч 30м 00с ", {0, 1, 30, 0}},
      {2.2525, "2ч 15м 09с ", {0, 2, 15, 9}},
      {0, "0ч 00м 00с ", {0, 0, 0, 0}},
      // Hours made from whole seconds keep every second, whichever way
      // binary rounds the quotient.
      {3601.0 / 3600, "1ч 00м 01с ", {0, 1, 0, 1}},
      {86399.0 / 3600, "23ч 59м 59с ", {0, 23, 59, 59}},
      {(2 * 86400 + 7) / 3600.0, "2д 0ч 00м 07с ", {2, 0, 0, 7}},
      {4444.9 / 3600, "1ч 14м 04с ", {0, 1, 14, 4}},  // parts of a second are cut, not rounded
  };
  for (const auto& c : cases) {
    DurationParts parts;
    EXPECT_EQ(DurationText(c.hours, &parts), c.text) << c.hours;
    EXPECT_EQ(parts.days, c.parts.days);
    EXPECT_EQ(parts.hours, c.parts.hours);
    EXPECT_EQ(parts.minutes, c.parts.minutes);
    EXPECT_EQ(parts.seconds, c.parts.seconds);
  }
  EXPECT_TRUE(IsDurationText(DurationText(3.25)));
  EXPECT_FALSE(IsDurationText("3ч 15м"));
}

TEST_F(TimeTextTest, IsDateTextTakesOnlyDaysThatExist) {
  // The year may be missing, but what is given must be a real day and time: 2026 has no 29
  // February, and hour 25 spoils an otherwise good date. ParseDateTime without strict turns the
  // same "0.5.2024" into 1 May.
  struct Case {
    const char* text;
    bool date;
  } cases[] = {
      {"15.06.2026", true},         {"15 июн 2026", true},   {"15 июня 2026", true},
      {"15-06", true},              {"29.02.2024", true},    {"25.04.2024 10:30", true},
      {"abc", false},               {"31.02.2026", false},   {"29.02.2026", false},
      {"31.04.2024", false},        {"0.5.2024", false},     {"15.13.2026", false},
      {"15 абв 2026", false},       {"15.06.20261", false},  {"25.04.2024 25:00", false},
      {"", false},                  {"  ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDateText(c.text), c.date) << c.text;
}

TEST_F(TimeTextTest, ParseDateTimeReadsFreeText) {
  const TDateTime april25 = Date(2024, 4, 25);
  // Without strict, these rows pull a month or day that is out of range to a limit: month 13
  // becomes 12, 30 February becomes the 29th. Hour 24 becomes 0, while minute 75 and second 80
  // become 59.
  struct Case {
    const char* text;
    bool strict;
    TDateTime expected;
  } cases[] = {
      {"25.04.2024", false, april25},
      {"25 апр 2024", false, april25},
      {"25 APR 24", false, april25},
      {"25 апреля 2024 10:30", false, april25 + EncodeTime(10, 30, 0)},
      {"20240425", false, Date(3000, 1, 1)},
      {"25.13.2024", false, Date(2024, 12, 25)},
      {"1-1-1 24:75:80", false, Date(2001, 1, 1) + EncodeTime(0, 59, 59)},
      {"31.12.99", false, Date(1999, 12, 31)},
      {"30.02.2024", false, Date(2024, 2, 29)},
      {"0.5.2024", false, Date(2024, 5, 1)},
      {"5 мая 2024", false, Date(2024, 5, 5)},
      {"1 сен 2023 8:05:09", false, Date(2023, 9, 1) + EncodeTime(8, 5, 9)},
      {"25/04/2024 10.30.15", false, april25 + EncodeTime(10, 30, 15)},  // any separator
      {"25-04-24 7:5", false, april25 + EncodeTime(7, 5, 0)},
      {"1-1-1 09.05.07", false, Date(2001, 1, 1) + EncodeTime(9, 5, 7)},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDateTime(c.text, c.strict), c.expected) << c.text;

  // Text that gives no date yields the current moment instead of an error, so the result alone
  // does not show a failure. 31 April ends here even without strict, unlike 30 February above.
  for (const char* now : {"", "   ", "31.04.2024"}) EXPECT_TRUE(IsAboutNow(ParseDateTime(now, false))) << now;
  EXPECT_TRUE(IsAboutNow(ParseDateTime("25.13.2024", true)));
  EXPECT_TRUE(IsAboutNow(ParseDateTime("32.01.2024", true)));

  int year, month, day;
  DecodeDate(Now(), year, month, day);  // the year defaults to the current one
  int y2, m2, d2;
  DecodeDate(ParseDateTime("25.04", false), y2, m2, d2);
  EXPECT_EQ(y2, year);
  EXPECT_EQ(m2, 4);
  EXPECT_EQ(d2, 25);
}

TEST_F(TimeTextTest, FormatRegattaDateByFormatAndLanguage) {
  const TDateTime may1 = Date(2024, 5, 1);
  const TDateTime sep9 = Date(2024, 9, 9);
  // The international flag picks English month names; the long Russian ones are in the genitive,
  // as in "Мая". DDMMYYYY drops the time of day, while System adds it when it is not midnight.
  struct Case {
    RegattaDateFormat format;
    bool international;
    TDateTime value;
    const char* text;
  } cases[] = {
      {RegattaDateFormat::DDmmmmYYYY, false, may1, "01 Мая 2024"},
      {RegattaDateFormat::DDmmmmYYYY, true, may1, "01 May 2024"},
      {RegattaDateFormat::DDmmmmYYYY, false, sep9, "09 Сентября 2024"},
      {RegattaDateFormat::DDmmmmYYYY, true, Date(2024, 3, 2), "02 March 2024"},
      {RegattaDateFormat::DDmmmYYYY, false, sep9, "09 Сен 2024"},
      {RegattaDateFormat::DDmmmYYYY, true, sep9, "09 Sep 2024"},
      {RegattaDateFormat::DDMM, false, may1, "01-05"},
      {RegattaDateFormat::DDMMYYYY, false, may1 + 0.5, "01.05.2024"},
      {RegattaDateFormat::System, false, may1, "01.05.2024"},
      {RegattaDateFormat::System, false, may1 + EncodeTime(14, 5, 9), "01.05.2024 14:05:09"},
  };
  for (const auto& c : cases) {
    Use(TimeTextSettings{4, c.international, c.format});
    EXPECT_EQ(FormatRegattaDate(c.value), c.text);
  }
}

TEST_F(TimeTextTest, DateTimeTextAddsTheTimeOnce) {
  const TDateTime may1 = Date(2024, 5, 1);
  Use(TimeTextSettings{4, false, RegattaDateFormat::DDMMYYYY});
  EXPECT_EQ(DateTimeText(may1), "01.05.2024");
  EXPECT_EQ(DateTimeText(may1 + EncodeTime(14, 5, 9)), "01.05.2024 14:05:09");
  // The System format already carries the time, so DateTimeText must not append it again.
  Use(TimeTextSettings{4, false, RegattaDateFormat::System});
  EXPECT_EQ(DateTimeText(may1 + EncodeTime(14, 5, 9)), "01.05.2024 14:05:09");

  SystemLocaleInfo dotted;
  dotted.TimeSeparator = '.';
  SetSystemLocale(dotted);
  Use(TimeTextSettings{4, false, RegattaDateFormat::DDMM});
  EXPECT_EQ(DateTimeText(may1 + EncodeTime(7, 0, 1)), "01-05 07.00.01");
}

TEST_F(TimeTextTest, DatesRoundTripThroughText) {
  // DDMM is left out since its text has no year to read back.
  for (RegattaDateFormat format : {RegattaDateFormat::System, RegattaDateFormat::DDMMYYYY,
                                   RegattaDateFormat::DDmmmYYYY, RegattaDateFormat::DDmmmmYYYY}) {
    for (bool international : {false, true}) {
      Use(TimeTextSettings{4, international, format});
      for (int month = 1; month <= 12; ++month) {
        // Day 28 exists in every month, so one loop covers all the month names.
        const TDateTime value = Date(2023, month, 28) + EncodeTime(9, 41, 7);
        EXPECT_DOUBLE_EQ(ParseDateTime(DateTimeText(value), true), value) << DateTimeText(value);
      }
    }
  }
}

TEST(DateTimeTest, EncodeDecodeAndFormat) {
  TDateTime value = 0;
  ASSERT_TRUE(TryEncodeDate(1899, 12, 30, value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(TryEncodeDate(2024, 2, 29, value));
  EXPECT_EQ(value, 45351);
  // A refused date must leave value as it was: the checks below still build on 45351, 29 February
  // 2024.
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, value));
  EXPECT_FALSE(TryEncodeDate(2024, 4, 31, value));
  int h, n, s, ms;
  DecodeTime(value + EncodeTime(23, 59, 59, 999), h, n, s, ms);
  // The three parts are packed as hhmmss, and 999 ms must not push the time on to the next second.
  EXPECT_EQ(h * 10000 + n * 100 + s, 235959);
  EXPECT_EQ(FormatDateTime("d.m.yy h:n:s", value + EncodeTime(7, 5, 3)), "29.2.24 7:5:3");
  EXPECT_EQ(FormatDateTime("dd mmmm yyyy", value), "29 Февраль 2024");
}

}  // namespace

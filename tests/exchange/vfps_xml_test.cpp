// The federation's XML read and written: the competition answer parsed
// whole before anything changes, dates and sexes as the class grid writes
// them, crew columns that keep each member on their own line, values
// escaped for the results, and the addresses a federation code can never
// bend.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/cp1251.h"
#include "core/file_write.h"
#include "exchange/vfps_commands.h"
#include "exchange/vfps_competition.h"
#include "exchange/vfps_form.h"
#include "exchange/vfps_regatta.h"
#include "exchange/xml_text.h"

namespace {

std::string Fixture(const std::string& name) {
  const char* root = std::getenv("TILLER_TEST_DATA");
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(std::string(root ? root : "tests/data") + "/exchange/" + name, bytes, 1 << 20));
  return bytes;
}

TEST(VfpsCompetitionTest, TheAnswerIsReadWhole) {
  TVfpsCompetition c;
  std::string error;
  ASSERT_TRUE(ReadVfpsCompetition(Fixture("competition.xml"), c, error)) << error;
  EXPECT_EQ(c.Id, "2023-17");
  EXPECT_EQ(c.Location, "Яхт-клуб \"Парус\"");
  EXPECT_EQ(c.Title, "Кубок & первенство");
  EXPECT_EQ(c.StartDate, "2023-05-01T10:00:00");
  // A class element that holds an element is no class; repeats are kept
  // here and merged when the pages are made.
  EXPECT_EQ(c.Classes, (std::vector<std::string>{"Лазер", "470", "лазер"}));
  // The request without a yacht is left out.
  ASSERT_EQ(c.Entries.size(), 5u);
  EXPECT_EQ(c.Entries[2].Number, "<9>");
  EXPECT_TRUE(c.Entries[2].Members.empty());
  const TVfpsMember& second = c.Entries[1].Members.at(1);
  // A line break inside a value never makes a line of its own.
  EXPECT_EQ(second.Name.find('\r'), std::string::npos);
  EXPECT_EQ(second.Name.find('\n'), std::string::npos);
  EXPECT_EQ(second.Trainer, "Тренеров Т.");
  EXPECT_EQ(c.Entries[1].Members[0].BirthDate, "");
}

// The program's own code page declared by the answer is read through the
// program's codec; an answer that is not a whole XML document is refused
// and leaves the caller's competition as it was.
TEST(VfpsCompetitionTest, EncodingsAndBrokenAnswers) {
  const std::string cp1251 = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<c><title>Регата</title></c>";
  TVfpsCompetition c;
  std::string error;
  ASSERT_TRUE(ReadVfpsCompetition(cp1251, c, error)) << error;
  EXPECT_EQ(c.Title, "Регата");
  ASSERT_TRUE(ReadVfpsCompetition("\xEF\xBB\xBF<c><title>" + Cp1251ToUtf8("Регата") + "</title></c>", c, error));
  EXPECT_EQ(c.Title, "Регата");

  c.Title = "kept";
  const char* broken[] = {"",
                          "   \r\n",
                          "<c><title>Регата</c>",
                          "<html><body>Service unavailable",
                          "<?xml version=\"1.0\" encoding=\"koi8-r\"?><c/>",
                          "<!DOCTYPE c [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>",
                          "not xml at all"};
  for (const char* body : broken) {
    error.clear();
    EXPECT_FALSE(ReadVfpsCompetition(body, c, error)) << body;
    EXPECT_FALSE(error.empty()) << body;
    EXPECT_EQ(c.Title, "kept") << body;
  }
  // An entity the document declares is never expanded, from a file or not.
  ASSERT_TRUE(ReadVfpsCompetition(
      "<!DOCTYPE c [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><c><title>&e;</title></c>", c, error));
  EXPECT_EQ(c.Title.find("root"), std::string::npos) << c.Title;
}

TEST(VfpsCompetitionTest, DatesAndSexesAsTheClassGridWritesThem) {
  const struct {
    const char* in;
    const char* out;
  } dates[] = {{"2023-05-01", "01-05-2023"}, {"2023-05-01T10:00:00", "01-05-2023"}, {"", "--"}, {"2023", "--2023"}};
  for (const auto& d : dates) EXPECT_EQ(VfpsDayMonthYear(d.in), d.out) << d.in;
  const struct {
    const char* in;
    const char* out;
  } sexes[] = {{"male", "м"}, {"female", "ж"}, {"Male", "Male"}, {"", ""}, {"м", "м"}};
  for (const auto& s : sexes) EXPECT_EQ(VfpsSex(s.in), s.out) << s.in;
}

// A blank value before a filled one holds that member's line, so no coach
// or id slides up to the member before.
TEST(VfpsCompetitionTest, EveryMemberKeepsTheirLineInACrewColumn) {
  const struct {
    std::vector<std::string> values;
    std::string column;
  } cases[] = {
      {{"", "Тренеров"}, "-\rТренеров"},
      {{"11", "", "33"}, "11\r-\r33"},
      {{"11", "", ""}, "11"},
      {{"", "", ""}, ""},
      {{}, ""},
      {{" 11 "}, " 11 "},
  };
  for (const auto& c : cases) EXPECT_EQ(MemberColumn(c.values), c.column) << c.column;
}

TEST(VfpsResultsTest, ValuesAreEscapedAndLoseWhatXmlCannotHold) {
  const struct {
    std::string cell;
    std::string value;
  } cases[] = {
      {"Смит & Сын <мл.>", "Смит &amp; Сын &lt;мл.&gt;"},
      {"(12)", "(12)"},
      {"3/4", "3/4"},
      {"DNF" + std::string("\x19") + "hidden <tail>", "DNF"},
      {"1\r2", "1&#13;2"},
      {"1\x13" "2", "1&#13;2"},
      {"5\x15" "x\x01", "5x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlValue(c.cell), c.value) << c.cell;
}

// The federation code is one path segment whatever it holds; a base that
// is not https is refused before any request.
TEST(VfpsAddressTest, TheCodeNeverChangesThePath) {
  const std::string base = "https://fed.example/api/";
  const struct {
    std::string regId;
    std::string competition;
  } cases[] = {
      {"abc", "https://fed.example/api/competitions/abc"},
      {"a b", "https://fed.example/api/competitions/a%20b"},
      {"../admin", "https://fed.example/api/competitions/..%2Fadmin"},
      {"1/results?x=1#f", "https://fed.example/api/competitions/1%2Fresults%3Fx%3D1%23f"},
      {"7\r\nX-Injected: 1", "https://fed.example/api/competitions/7%0D%0AX-Injected%3A%201"},
      {"Регата", "https://fed.example/api/competitions/%D0%A0%D0%B5%D0%B3%D0%B0%D1%82%D0%B0"},
      {"%2e%2e", "https://fed.example/api/competitions/%252e%252e"},
  };
  for (const auto& c : cases) {
    std::string get, post, error;
    ASSERT_TRUE(VfpsAddresses(base, c.regId, get, post, error)) << c.regId;
    EXPECT_EQ(get, c.competition + ".xml");
    EXPECT_EQ(post, c.competition + "/results");
  }
  const struct {
    std::string base, regId;
  } refused[] = {
      {"", "7"},   {"http://fed.example", "7"}, {"https://", "7"},  {"ftp://fed.example", "7"},
      {base, "."}, {base, ".."},                {base, ""},         {"https://fed.example/?q=", "7"},
  };
  for (const auto& r : refused) {
    std::string get, post, error;
    EXPECT_FALSE(VfpsAddresses(r.base, r.regId, get, post, error)) << r.base << " " << r.regId;
    EXPECT_FALSE(error.empty());
  }
}

TEST(MailTest, TheHandOffAndTheLinkCarryTheirPartsWhole) {
  EXPECT_EQ(MailArguments("s@x.org", "Subj", "Body\n", "/home/u/a&b #1 100%.rgd"),
            (std::vector<std::string>{"--utf8", "--subject", "Subj", "--body", "Body\n", "--attach",
                                      "/home/u/a&b #1 100%.rgd", "s@x.org"}));
  EXPECT_EQ(MailArguments("s@x.org", "Subj", "Body", ""),
            (std::vector<std::string>{"--utf8", "--subject", "Subj", "--body", "Body", "s@x.org"}));
  EXPECT_EQ(MailtoLink("s@x.org", "TillerScores results", "файл\r\n/home/u/a&b #1 100%.rgd"),
            "mailto:s@x.org?subject=TillerScores%20results&body=%D1%84%D0%B0%D0%B9%D0%BB%0D%0A%2Fhome%2Fu%2Fa%26b%20%"
            "231%20100%25.rgd");
}

}  // namespace

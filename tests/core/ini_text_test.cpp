/*
 * Checks that INI text held as a list of lines is edited in place and found again by section and
 * key, and that colours, passwords and Base64 survive conversion both ways. The writer tests
 * compare the whole line list, so they pin where a new line lands as well as its value. Reads are
 * mixed in between writes, so a lookup that still worked from an earlier state of the text would
 * show. The INI tests each build their own text, while the password tests share one scramble key,
 * which the test that changes it has to put back.
 */
#include "core/ini_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"

namespace {

using Lines = std::vector<std::string>;

// --- writers

TEST(IniWriteTest, BuildsSectionsLineByLine) {
  IniText ini;
  IniWriteString(ini, "S", "K", "V");
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "K=V"}));

  // A new section is parted from the text before it by one blank line that the writer adds itself;
  // the first section of an empty text gets none.
  IniWriteString(ini, "T", "A", "1");
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "K=V", "", "[T]", "A=1"}));

  // A section that a blank line closes gets its new line before that blank.
  IniWriteInt(ini, "S", "N", -42);
  IniWriteBool(ini, "S", "B", true);
  IniWriteColor(ini, "S", "C", clRed);
  // A colour without a name goes out as 0x and eight hex digits, leading zeros kept.
  IniWriteColor(ini, "S", "D", 0x00123456);
  EXPECT_EQ(ini.Lines(),
            (Lines{"[S]", "K=V", "N=-42", "B=yes", "C=clRed", "D=0x00123456", "", "[T]", "A=1"}));
  // Text ends each line with CR LF, the last one too, so the blank line shows as two breaks in a
  // row.
  EXPECT_EQ(ini.Text(), "[S]\r\nK=V\r\nN=-42\r\nB=yes\r\nC=clRed\r\nD=0x00123456\r\n\r\n[T]\r\nA=1\r\n");
}

TEST(IniWriteTest, ReplacesOrKeepsExistingLines) {
  IniText ini{"[S]", "Flag=no", "K=V", "Bare", "", "[T]"};
  IniWriteBool(ini, "s", "Flag", true);          // in place, header found ignoring case
  IniWriteString(ini, "S", "K", "V");            // identical line: nothing changes
  // With an empty key the value is a whole line without "=", and it is added only if the section
  // does not hold that exact line yet.
  IniWriteString(ini, "S", "", "Bare");          // bare value already held: nothing added
  IniWriteString(ini, "S", "", "Other");         // a new bare value
  IniWriteString(ini, "S", "K", "W");            // the key's line takes the new value
  IniWriteString(ini, "S", "", "K=W");           // a bare line the keyed write put there
  IniWriteString(ini, "S", "", "K=V");           // the line the keyed write replaced: added
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "Flag=yes", "K=W", "Bare", "Other", "K=V", "", "[T]"}));
  // Two lines now have the key K; the read takes the first, "K=W", not the later bare "K=V".
  EXPECT_EQ(IniReadString(ini, "S", "K", ""), "W");
}

TEST(IniWriteTest, WritingExtentEndsAtBlankLineOrBracket) {
  // Lines after a blank line still belong to the section for reading, but
  // new lines go before the blank line.
  IniText ini{"[S]", "A=1", "", "B=2", "  [X", "C=3"};
  // The blank line at index 2 ends the writing extent, so D goes in at that index and everything
  // below moves down by one.
  IniWriteString(ini, "S", "D", "4");
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "A=1", "D=4", "", "B=2", "  [X", "C=3"}));
  EXPECT_EQ(IniReadString(ini, "S", "B", "-"), "2");
  EXPECT_EQ(IniReadString(ini, "S", "C", "-"), "-");  // after a line that opens with "["
}

TEST(IniWriteTest, IndexFollowsInsertsInEarlierSections) {
  IniText ini;
  // Each pass writes to the first section and then to a later one, so known positions keep
  // shifting: in the last pass Row_2 goes in at index 3 and pushes Class0 and Class1 down one
  // line.
  for (int c = 0; c < 3; ++c) {
    std::string section = "Class" + std::to_string(c);
    IniWriteString(ini, "Classes", "Row_" + std::to_string(c), section);
    for (int r = 0; r < 3; ++r) IniWriteInt(ini, section, "R" + std::to_string(r), c * 10 + r);
  }
  // Reading between writes must see every earlier write in the right place.
  EXPECT_EQ(IniReadInt(ini, "Class1", "R2", -1), 12);
  // Class1 has just been read, and this insert above it moves it down a line; R3 must still land
  // right after R2 and not at the old position.
  IniWriteString(ini, "Classes", "Row_9", "late");
  IniWriteInt(ini, "Class1", "R3", 13);
  EXPECT_EQ(IniReadInt(ini, "Class1", "R3", -1), 13);
  EXPECT_EQ(IniReadString(ini, "Classes", "Row_9", ""), "late");
  EXPECT_EQ(ini.Lines(), (Lines{"[Classes]", "Row_0=Class0", "Row_1=Class1", "Row_2=Class2", "Row_9=late", "",
                                "[Class0]", "R0=0", "R1=1", "R2=2", "",
                                "[Class1]", "R0=10", "R1=11", "R2=12", "R3=13", "",
                                "[Class2]", "R0=20", "R1=21", "R2=22"}));
}

TEST(IniWriteTest, BareLineThatIsAHeaderOpensASection) {
  IniText ini{"[S]", "A=1"};
  // This read means S has already been looked up when the header line arrives, so the writes below
  // fail if they go on using the older extent of S.
  EXPECT_EQ(IniReadString(ini, "S", "A", ""), "1");
  IniWriteString(ini, "S", "", "[New]");
  IniWriteString(ini, "S", "B", "2");  // the writing extent of S now ends at "[New]"
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "A=1", "B=2", "[New]"}));
  // The bare "[New]" counts as a real header: C goes under it and no second "[New]" is appended.
  IniWriteString(ini, "New", "C", "3");
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "A=1", "B=2", "[New]", "C=3"}));
  EXPECT_EQ(IniReadString(ini, "new", "c", ""), "3");
}

TEST(IniWriteTest, BlankBareLineClosesTheWritingExtent) {
  IniText ini;
  IniWriteString(ini, "S", "A", "1");
  IniWriteString(ini, "S", "", "");
  IniWriteString(ini, "S", "B", "2");  // goes before the blank line, as into any closed section
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "A=1", "B=2", ""}));
  EXPECT_EQ(IniReadString(ini, "S", "B", ""), "2");
}

TEST(IniWriteTest, RawLinesAndCopiesKeepLookupsRight) {
  IniText ini;
  IniWriteString(ini, "S", "A", "1");
  EXPECT_EQ(IniReadString(ini, "S", "A", ""), "1");
  // Add puts a raw line at the end without naming a section. It falls into S, the last section,
  // and must be found although S was looked up before.
  ini.Add("B=2");
  EXPECT_EQ(IniReadString(ini, "S", "B", ""), "2");
  // A copy has lines of its own: the write to it below leaves A=1 in the source.
  IniText copy = ini;
  IniWriteString(copy, "S", "A", "changed");
  EXPECT_EQ(IniReadString(ini, "S", "A", ""), "1");
  EXPECT_EQ(IniReadString(copy, "S", "A", ""), "changed");
  // Replacing all the lines must also drop what was known of the old ones, or A would still read
  // as 1.
  ini.SetLines({"[S]", "A=3"});
  EXPECT_EQ(IniReadString(ini, "S", "A", ""), "3");
}

// --- readers

TEST(IniReadTest, SectionAndKeyLookups) {
  const IniText ini{"top=0", "[Name]", "KEY=1", "Key=2", "", "x\x14y", "[Other]", "KEY=9"};
  EXPECT_EQ(IniReadInt(ini, "name", "Key", -1), 1);  // first line of the key, case ignored
  EXPECT_EQ(IniReadInt(ini, "Other", "key", -1), 9);
  EXPECT_EQ(IniReadInt(ini, "Missing", "KEY", -1), -1);
  EXPECT_EQ(IniReadInt(ini, "Name", "Missing", -1), -1);
  // A blank section name reads the whole text.
  EXPECT_EQ(IniReadString(ini, " ", "top", ""), "0");

  // The old entry shows that extraction replaces the vector's content instead of adding to it.
  std::vector<std::string> section{"stale"};
  IniExtractSection(ini, "NAME", section);
  EXPECT_EQ(section, (Lines{"KEY=1", "Key=2", "x" + PARDELIMITER + "y"}));
  // An empty name takes every line, headers and the blank one included, whereas a named section
  // comes without its header and blank lines.
  IniExtractSection(ini, "", section);
  EXPECT_EQ(section.size(), ini.Lines().size());
  IniExtractSection(ini, "Missing", section);
  EXPECT_TRUE(section.empty());
}

TEST(IniReadTest, ValuesAndDefaults) {
  const IniText ini{"[S]",       "b1= yes ",   "b2=Yes",   "b3=TRUE", "b4=1",  "b5=0",   "b6=no",  "b7=x",
                    "empty=",    "n1=12abc",   "n2= -7 z", "n3=abc",  "s1=  padded ", "eq=a=b",
                    "n4=1!5",    "n5=50%"};
  struct BoolCase {
    const char* key;
    bool def;
    bool expected;
  };
  // Where the value decides, the default is the opposite of the expected result, so a default
  // returned by mistake fails. The two agree just for the empty and the missing key, where the
  // default is the right answer. Unknown text such as "x" reads as false.
  for (const BoolCase& c : {BoolCase{"b1", false, true}, {"b2", false, true}, {"b3", false, true},
                            {"b4", false, true}, {"b5", true, false}, {"b6", true, false},
                            {"b7", true, false}, {"empty", true, true}, {"missing", true, true}}) {
    EXPECT_EQ(IniReadBool(ini, "S", c.key, c.def), c.expected) << c.key;
  }
  EXPECT_EQ(IniReadInt(ini, "S", "n1", 5), 12);
  EXPECT_EQ(IniReadInt(ini, "S", "n2", 5), -7);
  // Text without digits gives 0; the default 5 is kept for an empty value or a missing key.
  EXPECT_EQ(IniReadInt(ini, "S", "n3", 5), 0);
  EXPECT_EQ(IniReadInt(ini, "S", "n4", 5), 1);  // digits up to the first non-digit, nothing skipped
  EXPECT_EQ(IniReadInt(ini, "S", "n5", 5), 50);
  EXPECT_EQ(IniReadInt(ini, "S", "empty", 5), 5);
  // For strings an empty value is a value, unlike for numbers and booleans, so the default is not
  // used.
  EXPECT_EQ(IniReadString(ini, "S", "empty", "default"), "");
  EXPECT_EQ(IniReadString(ini, "S", "missing", "default"), "default");
  EXPECT_EQ(IniReadString(ini, "S", "s1", ""), "  padded ");
  // The line is split at its first "=", so later ones stay in the value.
  EXPECT_EQ(IniReadString(ini, "S", "eq", ""), "a=b");
}

TEST(IniReadTest, ColoursReadAndMalformedOnesGiveTheDefault) {
  const TColor def = clTeal;
  struct Case {
    const char* value;
    TColor expected;
  };
  // HTML colours put red first and TColor puts it in the lowest byte, so #B6CAEA becomes
  // 0x00EACAB6. Hex after 0x needs one to eight digits: none, nine or a non-hex letter gives the
  // default.
  for (const Case& c : {
           Case{"clBtnFace", clBtnFace},
           {"CLRED", clBlack},  // the prefix is case-sensitive: a short HTML colour
           {"clred", clRed},
           {"0x00EACAB6", 0x00EACAB6},
           {"0x8000000F", clBtnFace},
           {"#B6CAEA", 0x00EACAB6},
           {"#FFF", clBlack},
           {"clNoSuchColour", def},
           {"0xZZ", def},
           {"0x", def},
           {"0x123456789", def},
           {"#GGHHII", def},
           {"", def},
       }) {
    const IniText ini{"[S]", std::string("C=") + c.value};
    EXPECT_EQ(IniReadColor(ini, "S", "C", def), c.expected) << c.value;
  }
  EXPECT_EQ(IniReadColor(IniText{}, "S", "C", def), def);
}

TEST(IniReadTest, ColoursWrittenReadBack) {
  IniText ini;
  // Named colours and plain numbers are mixed, one of them with a non-zero top byte. clTeal, the
  // default when reading back, is not in the list, so a failed read cannot pass.
  const TColor colours[] = {clBlack, clWindow, clNone, clDefault, 0x00EACAB6, 0x12345678};
  for (size_t i = 0; i < std::size(colours); ++i) IniWriteColor(ini, "S", "C" + std::to_string(i), colours[i]);
  for (size_t i = 0; i < std::size(colours); ++i)
    EXPECT_EQ(IniReadColor(ini, "S", "C" + std::to_string(i), clTeal), colours[i]) << i;
}

TEST(IniTextTest, FileTextLineBreaks) {
  IniText ini;
  // CR LF, a lone LF and a lone CR each end one line, and the break at the very end adds no empty
  // line.
  ini.SetText("[S]\r\nA=1\nB=2\rC=3\r\n\r\nD=4\r\n");
  EXPECT_EQ(ini.Lines(), (Lines{"[S]", "A=1", "B=2", "C=3", "", "D=4"}));
  EXPECT_EQ(IniReadString(ini, "S", "D", ""), "4");
  ini.SetText("");
  EXPECT_TRUE(ini.Empty());
}

// --- passwords

TEST(PasswordTest, ScrambleAndRestore) {
  EXPECT_EQ(ScramblePassword(""), "");
  EXPECT_EQ(EncodePasswordValue(""), "");

  // A character whose XOR with the key's first character is 0xB0.
  const char first = ScrambleKey()[0];
  // XOR with the same character twice cancels out, so the result is 0xB0 whatever the key starts
  // with, written as two upper-case hex digits.
  EXPECT_EQ(ScramblePassword(std::string(1, static_cast<char>(0xB0 ^ first))), "B0");

  // The texts cover multi-byte characters, a length beyond the 40 characters of the key, and a
  // zero byte inside, which needs the explicit length 3 to get into the string.
  const std::string passwords[] = {"secret", "Пароль-ёЁ 123", std::string(28, 'x'),
                                   std::string(100, '\xFF'), std::string("a\0b", 3)};
  for (const std::string& password : passwords) {
    std::string hex = ScramblePassword(password);
    EXPECT_EQ(hex.size(), password.size() * 2);
    EXPECT_EQ(UnscramblePassword(hex), password);
    std::string stored = EncodePasswordValue(password);
    // A line break in the stored form would split the INI line that holds it.
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_EQ(DecodePasswordValue(stored), password);
  }
}

TEST(PasswordTest, DamagedStoredValuesReadAsEmpty) {
  // Decoding takes two steps, Base64 and then hex, and a failure in either gives an empty
  // password.
  for (const char* stored : {"not base64!", "QUg=", "Zm9v", "A", "QQ=Q"}) {
    EXPECT_EQ(DecodePasswordValue(stored), "") << stored;  // "AH" and "foo" are no hex texts
  }
  EXPECT_EQ(UnscramblePassword("4G"), "");
  // A single last hex digit is taken alone.
  EXPECT_EQ(UnscramblePassword(ScramblePassword("ab") + "4").size(), 3u);
}

TEST(PasswordTest, ScrambleKeyIsASettingOf40PrintableCharacters) {
  // The key is shared by the whole test program, so it is kept here and set again at the end;
  // other tests scramble with it too.
  const std::string original = ScrambleKey();
  const std::string hex = ScramblePassword("secret");
  EXPECT_FALSE(SetScrambleKey("short"));
  // The length is right here, so the one control character at the end is what gets the key
  // refused.
  std::string unprintable(40, 'k');
  unprintable.back() = '\x01';
  EXPECT_FALSE(SetScrambleKey(unprintable));
  ASSERT_TRUE(SetScrambleKey(std::string(40, 'k')));
  EXPECT_NE(ScramblePassword("secret"), hex);
  EXPECT_EQ(UnscramblePassword(ScramblePassword("secret")), "secret");
  ASSERT_TRUE(SetScrambleKey(original));
  EXPECT_EQ(ScramblePassword("secret"), hex);
}

TEST(Base64Test, StandardAlphabetAndPadding) {
  EXPECT_EQ(Base64Encode(""), "");
  EXPECT_EQ(Base64Encode("f"), "Zg==");
  EXPECT_EQ(Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(Base64Encode("foo"), "Zm9v");
  // These bytes reach the last two letters of the alphabet: the bits 111110 111111 1111(00) are
  // 62, 63 and 60, which gives "+", "/" and "8".
  EXPECT_EQ(Base64Encode("\xFB\xFF"), "+/8=");
  EXPECT_EQ(Base64Decode("Zm8="), "fo");
  // Padding may be left out when decoding, but nothing may follow it, and a space is not skipped.
  EXPECT_EQ(Base64Decode("Zm8"), "fo");
  EXPECT_EQ(Base64Decode("+/8="), "\xFB\xFF");
  EXPECT_FALSE(Base64Decode("Zm8=Zm8="));
  EXPECT_FALSE(Base64Decode("Zm 8"));
}

}  // namespace

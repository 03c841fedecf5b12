// The view over a file's bytes reads exactly what the INI store reads from
// the same text: the same section lines and the same values, whether the
// bytes came as a string or in memory of their own (as large files do).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/file_buffer.h"
#include "core/ini_text.h"
#include "core/ini_view.h"

namespace {

TEST(IniView, ReadsAsTheIniStoreDoes) {
  const std::vector<std::string> texts = {
      "[A]\r\nk=1\r\nK=2\r\nx=3\r\n\r\n[B]\r\ny=4\r\n",
      "top=0\n[a]\nk=5\n  \n\tk2=6\n[B]\r\n[A]\r\nk=7\r\n",        // bare LF, a blank line, a second [A]
      "[A]\rk=1\r [not a header\rk=2\r[B] \rz=9\r",               // bare CR; lines that only end sections
      "[A]\r\nrow=a\x14" "b\x14\r\nbare line\r\n=empty key\r\n",  // old separators, a bare line, an empty key
      "[A]\r\nk=1",                                               // no break at the end
      "\r\n\r\n[A]\r\n\r\n",                                      // nothing but breaks
      "[]\r\n=v\r\n[A]\r\nk==x\r\n",                              // a nameless section, "=" in a value
      "[A]\r\nkk=1\r\nk\r\nK2=2\r\na=b=c\r\nk=3\r\n",                 // longer keys first, a key's text bare
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    IniText ini;
    ini.SetText(text);
    FileBuffer own;
    ASSERT_TRUE(own.TakeOwnMemory(text.size()));
    std::memcpy(own.data(), text.data(), text.size());
    const std::unique_ptr<const IniView> views[] = {std::make_unique<const IniView>(std::string(text)),
                                                    std::make_unique<const IniView>(std::move(own))};
    for (const auto& held : views) {
      SCOPED_TRACE(&held == &views[0] ? "from a string" : "in memory of its own");
      const IniView& view = *held;
      EXPECT_EQ(view.Bytes().size(), text.size());
      for (const char* section : {"A", "a", "B", "", "missing"}) {
        if (*section) {
          std::vector<std::string> expected;
          IniExtractSection(ini, section, expected);
          const std::vector<std::string_view>* lines = view.Section(section);
          std::vector<std::string> got;
          if (lines) got.assign(lines->begin(), lines->end());
          EXPECT_EQ(got, expected) << section;
        }
        for (const char* key : {"k", "K", "k2", "kk", "x", "y", "row", "", "top", "z", "a=b", "a"}) {
          const std::optional<std::string> expected = *section ? IniFindValue(ini, section, key) : std::nullopt;
          const std::optional<std::string_view> got = *section ? view.Value(section, key) : std::nullopt;
          EXPECT_EQ(got.has_value(), expected.has_value()) << section << " " << key;
          if (got && expected) {
            EXPECT_EQ(std::string(*got), *expected) << section << " " << key;
          }
        }
      }
      // The top keys as a store of their own.
      const IniText top = view.SectionText("A");
      EXPECT_EQ(IniFindValue(top, "", "top"), IniFindValue(ini, "", "top"));
      EXPECT_EQ(IniFindValue(top, "A", "k"), IniFindValue(ini, "A", "k"));
    }
  }
}

}  // namespace

// Only http and https pages with a host count as web addresses; files,
// other schemes and addresses that hide their host are refused.
#include "core/web_address.h"

#include <gtest/gtest.h>

TEST(WebAddress, OnlyHttpAndHttpsPagesWithAHostPass) {
  struct Case {
    const char* text;
    bool web;
  };
  const Case cases[] = {
      {"https://data.example.org/public/page?a=1&b=2", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/", true},
      {"http://127.0.0.1:8080/x#top", true},
      {"", false},
      {"example.org", false},
      {"file:///etc/passwd", false},
      {"/home/user/regatta.rgt", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org/file.csv", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?q", false},
      {"https://:80/", false},
      {"http:example.org", false},
      {"https://user@evil.example/", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nfile:///x", false},
      {" https://example.org", false},
      {"https://example.org\\..\\x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.text), c.web) << '"' << c.text << '"';
}

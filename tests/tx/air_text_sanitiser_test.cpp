#include "tx/air_text_sanitiser.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using namespace std::string_literals;

TEST(AirTextSanitiser, RemovesWhatATncActsOn) {
  struct Row {
    const char* name;
    std::string field;
    std::string sanitised;
  };
  const Row rows[] = {
      {"plain text kept", "Net tonight 2000z", "Net tonight 2000z"},
      {"control-C drops a TNC to command mode", "ab\x03" "cd", "abcd"},
      {"stream switch bar", "PATH= N0CALL>APRS|B", "PATH= N0CALL>APRSB"},
      {"stream switch tilde", "~A hello~", "A hello"},
      {"carriage return would end the line early", "one\rtwo", "onetwo"},
      {"line feed", "one\ntwo", "onetwo"},
      {"NUL inside the field", "ab\0cd"s, "abcd"},
      {"DEL", "ab\x7f" "cd", "abcd"},
      {"every byte below 32", std::string("\x01\x02\x07\x08\x09\x0b\x0c\x0e\x10\x11\x13\x1a\x1b\x1f"), ""},
      {"space is text", " ", " "},
      {"UTF-8 kept byte for byte", "Z\xc3\xbcrich \xe2\x82\xac", "Z\xc3\xbcrich \xe2\x82\xac"},
      {"Latin-1 and 0xFF kept", "caf\xe9 \xff", "caf\xe9 \xff"},
      {"braces and colons are message text", "ack{12}:x", "ack{12}:x"},
      {"empty", "", ""},
  };
  for (const Row& r : rows) EXPECT_EQ(SanitiseAirText(r.field), r.sanitised) << r.name;
}

TEST(AirTextSanitiser, NothingItKeepsIsRefused) {
  // Every byte value: what comes out is exactly the bytes the test accepts.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string kept = SanitiseAirText(all);
  EXPECT_EQ(kept.size(), 256u - 32u - 1u - 2u);
  for (const char c : kept) {
    const auto b = static_cast<unsigned char>(c);
    EXPECT_TRUE(b >= 32 && b != 127 && c != '|' && c != '~') << static_cast<int>(b);
  }
}

}  // namespace
}  // namespace korvane

#include "tx/status_line.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tx/report_line.hpp"

namespace korvane {
namespace {

// 9 October 2026 05:56:30 local time, two hours ahead of UTC: 03:56 UTC.
constexpr ReportTime kSaved{3'874'370'190u, 2};

TEST(StatusLine, BuiltWhenTheSettingsAreSaved) {
  struct Row {
    const char* name;
    std::string text;
    std::string line;
  };
  const Row rows[] = {
      {"universal time with z, text right after the stamp", "Net control tonight", ">090356zNet control tonight"},
      {"one character", "x", ">090356zx"},
      {"empty text: empty line", "", ""},
      {"nothing but control bytes: empty line", "\x03\r\n|~", ""},
      {"control bytes and stream switches removed", "QRV\x03 |2m~", ">090356zQRV 2m"},
      {"a text past the line limit is cut", std::string(400, 's'),
       ">090356z" + std::string(kMaxReportLineLength - 8, 's')},
  };
  for (const Row& r : rows) EXPECT_EQ(StatusLine(r.text, kSaved), r.line) << r.name;
}

TEST(StatusLine, ReportOnlyForALineLongerThanEight) {
  EXPECT_EQ(StatusReport(""), std::nullopt);
  EXPECT_EQ(StatusReport(">090356z"), std::nullopt);
  EXPECT_EQ(StatusReport(">090356zx"), ">090356zx\r");
  // The time is that of the edit: sending later changes nothing.
  EXPECT_EQ(StatusReport(StatusLine("On the air", kSaved)), ">090356zOn the air\r");
}

}  // namespace
}  // namespace korvane

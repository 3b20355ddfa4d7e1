#include "tx/report_line.hpp"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(ReportLine, CommentIsCutNeverTheFixedFields) {
  const std::string head(40, 'h');
  const std::string tail = " -227-<730>";
  const std::size_t room = kMaxReportLineLength - head.size() - tail.size();
  struct Row {
    const char* name;
    std::string comment;
    std::string expectedComment;
  };
  const Row rows[] = {
      {"short comment whole", "Korvane 2.2.7", "Korvane 2.2.7"},
      {"comment filling the line exactly", std::string(room, 'c'), std::string(room, 'c')},
      {"one byte too many", std::string(room + 1, 'c'), std::string(room, 'c')},
      {"far too long", std::string(4096, 'c'), std::string(room, 'c')},
      // A two-byte UTF-8 letter across the limit goes out whole or not at all.
      {"UTF-8 letter at the limit", std::string(room - 1, 'c') + "\xc3\xbc", std::string(room - 1, 'c')},
      {"UTF-8 letter before the limit", std::string(room - 2, 'c') + "\xc3\xbc" + "x",
       std::string(room - 2, 'c') + "\xc3\xbc"},
      {"three-byte letter across the limit", std::string(room - 2, 'c') + "\xe2\x82\xac",
       std::string(room - 2, 'c')},
      // Latin-1 bytes are no UTF-8 sequence: cut where the length says.
      {"Latin-1 cut at the limit", std::string(room - 1, 'c') + "\xe9\xe9", std::string(room - 1, 'c') + "\xe9"},
  };
  for (const Row& r : rows) {
    const std::string line = FitReportLine(head, r.comment, tail);
    EXPECT_EQ(line, head + r.expectedComment + tail + "\r") << r.name;
    EXPECT_LE(line.size(), kMaxReportLineLength + 1) << r.name;
  }
}

TEST(ReportLine, FixedFieldsBeyondTheLimitAreCutAtTheLimit) {
  const std::string line = FitReportLine(std::string(300, 'h'), "comment", "t");
  EXPECT_EQ(line, std::string(kMaxReportLineLength, 'h') + "\r");
}

}  // namespace
}  // namespace korvane

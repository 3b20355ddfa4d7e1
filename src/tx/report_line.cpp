#include "tx/report_line.hpp"

namespace korvane {

namespace {

bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where to cut `text` to at most `length` bytes: one step back while the cut
// would split a UTF-8 sequence (at most three continuation bytes after a
// lead byte). Text that is not UTF-8 there is cut where the length says.
std::size_t CutPoint(std::string_view text, std::size_t length) {
  if (length >= text.size()) return text.size();
  std::size_t cut = length;
  for (int back = 0; back < 3 && cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[cut])); ++back) {
    --cut;
  }
  const auto lead = static_cast<unsigned char>(text[cut]);
  return lead >= 0xC0 ? cut : length;
}

}  // namespace

std::string FitReportLine(std::string_view head, std::string_view comment, std::string_view tail) {
  std::string line;
  const std::size_t fixed = head.size() + tail.size();
  if (fixed >= kMaxReportLineLength) {
    line.append(head);
    line.append(tail);
    line.resize(kMaxReportLineLength);
  } else {
    line.reserve(kMaxReportLineLength + 1);
    line.append(head);
    line.append(comment.substr(0, CutPoint(comment, kMaxReportLineLength - fixed)));
    line.append(tail);
  }
  line += '\r';
  return line;
}

}  // namespace korvane

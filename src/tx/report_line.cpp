#include "tx/report_line.hpp"

#include "core/utf8_cut.hpp"

namespace korvane {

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
    line.append(comment.substr(0, Utf8CutPoint(comment, kMaxReportLineLength - fixed)));
    line.append(tail);
  }
  line += '\r';
  return line;
}

}  // namespace korvane

/*
 * Gathers stream bytes in partial_ across calls until a line feed completes a line.
 */
#include "devices/aprs_is/aprs_is_line_assembler.hpp"

namespace korvane {

void AprsIsLineAssembler::Feed(std::string_view bytes, const LineSink& sink) {
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    const std::string_view piece =
        bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!overlong_) {
      // One more byte than the limit is allowed in the buffer for the
      // carriage return of the line end.
      if (partial_.size() + piece.size() > kMaxAprsIsLineLength + 1) {
        // Bytes are now skipped up to the next line feed, so a line without an end can't grow the
        // buffer.
        overlong_ = true;
        partial_.clear();
      } else {
        partial_.append(piece);
      }
    }
    if (end == std::string_view::npos) return;
    start = end + 1;
    if (overlong_) {
      ++dropped_;
      overlong_ = false;
      continue;
    }
    std::string_view line = partial_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Catches 513 bytes ended by a bare line feed: they fit the buffer, but there is no carriage
    // return to take off.
    if (line.size() > kMaxAprsIsLineLength) {
      ++dropped_;
    } else if (!line.empty()) {
      sink(line);
    }
    partial_.clear();
  }
}

void AprsIsLineAssembler::Reset() {
  partial_.clear();
  overlong_ = false;
}

}  // namespace korvane

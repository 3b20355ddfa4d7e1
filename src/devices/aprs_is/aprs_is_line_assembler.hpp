// The APRS-IS server's byte stream cut into lines. Lines end in a line feed
// (the servers send carriage return and line feed; a carriage return before
// the line feed is dropped). The bytes stay bytes: no text decoding, NULs
// and 8-bit bytes pass unchanged. A line longer than 512 bytes is dropped
// whole, however it arrives, and counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace korvane {

// The longest line a server sends, without its line end.
inline constexpr std::size_t kMaxAprsIsLineLength = 512;

class AprsIsLineAssembler {
 public:
  using LineSink = std::function<void(std::string_view line)>;

  // Hands every line completed by `bytes` to `sink`, in order; an empty
  // line (a lone line end) is not handed on.
  void Feed(std::string_view bytes, const LineSink& sink);
  // Forgets a partial line (a new connection starts clean).
  void Reset();

  std::string_view pending() const { return partial_; }
  std::uint64_t droppedLines() const { return dropped_; }

 private:
  std::string partial_;
  bool overlong_ = false;  // the line being read passed the limit
  std::uint64_t dropped_ = 0;
};

}  // namespace korvane

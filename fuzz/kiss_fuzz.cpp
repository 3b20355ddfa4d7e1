// The KISS deframer and the AX.25 UI decoder: the input is the TNC's byte
// stream, handed over in reads whose sizes the input's first byte chooses.
// Every frame is within its limit and port; a frame written again by the
// program's own framing reads back the same; a decoded line is one line.
#include <algorithm>

#include "devices/kiss/ax25_ui.hpp"
#include "devices/kiss/kiss_frame.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {
namespace {

std::string Framed(std::string_view line) {
  const auto frame = Ax25UiFrameOfLine(line);
  return frame ? KissFrameBytes(0, KissCommand::Data, *frame) : std::string();
}

void CheckFrame(const KissFrame& frame) {
  KORVANE_FUZZ_CHECK(frame.port < 16);
  KORVANE_FUZZ_CHECK(frame.command < 16);
  KORVANE_FUZZ_CHECK(frame.data.size() <= kKissFrameLimit);
  KissReader again;
  const auto back = again.Take(KissFrameBytes(frame.port, static_cast<KissCommand>(frame.command), frame.data));
  KORVANE_FUZZ_CHECK(back.size() == 1 && back[0] == frame);
  if (frame.command != static_cast<std::uint8_t>(KissCommand::Data)) return;
  const Ax25LineResult result = MonitoredLineOfFrame(frame.data);
  if (result.refusal != Ax25Refusal::None) {
    KORVANE_FUZZ_CHECK(result.line.empty());
    return;
  }
  KORVANE_FUZZ_CHECK(result.line.find('>') != std::string::npos);
  KORVANE_FUZZ_CHECK(result.line.size() <= frame.data.size() * 2 + 16);
}

}  // namespace

std::vector<Sample> Samples() {
  std::string two = Framed("N0CALL>APRS,WIDE1-1,WIDE2-2:!4903.50N/07201.75W-Test") +
                    Framed("K1ABC-7>T2SP0W,W1AW*:`c51!f?>/]\"4f}=");
  return {
      {"position", std::string(1, '\x07') + Framed("N0CALL>APRS:!4903.50N/07201.75W-")},
      {"two frames", std::string(1, '\x03') + two},
      {"parameters", std::string(1, '\x10') + KissFrameBytes(0, KissCommand::TxDelay, "\x32") +
                         KissFrameBytes(1, KissCommand::Persistence, "\x3F") + std::string(1, '\xFF')},
      {"escapes", std::string(1, '\x01') + KissFrameBytes(2, KissCommand::Data, "\xC0\xDB\xC0 bytes")},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  if (size == 0) return 0;
  const std::size_t step = (data[0] & 0x3F) + 1u;
  std::string_view rest = fuzz::AsBytes(data + 1, size - 1);
  KissReader reader;
  std::size_t frames = 0;
  while (!rest.empty()) {
    const std::size_t n = std::min(step, rest.size());
    for (const KissFrame& frame : reader.Take(rest.substr(0, n))) {
      fuzz::CheckFrame(frame);
      ++frames;
    }
    rest.remove_prefix(n);
  }
  KORVANE_FUZZ_CHECK(static_cast<std::size_t>(reader.counts().frames) == frames);
  return 0;
}

// The replay reader: a log replayed second by second, fast and slow, as the
// simulation does. Every line handed on is within the replay's line length
// and holds no line end; the replay ends, with its beeps, after the data.
#include "app/replay/simulation.hpp"
#include "app/sound/sound_player.hpp"
#include "fuzz_target.hpp"

namespace korvane::fuzz {
namespace {

class CheckingSink final : public MonitoredLineSink {
 public:
  void TakeMonitoredLine(std::string_view line, char) override {
    KORVANE_FUZZ_CHECK(line.size() <= kReplayLineLength);
    KORVANE_FUZZ_CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    ++lines;
  }
  std::size_t lines = 0;
};

class CountingBeeper final : public Beeper {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

}  // namespace

std::vector<Sample> Samples() {
  return {
      {"log", "N0CALL>APRS:!4903.50N/07201.75W-Test\r\n>comment line\nW2XYZ>APRS:>status\n\nshort\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {{"Demo.log", 2048, 4, SampleRoot::Shipped}}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  fuzz::CheckingSink sink;
  fuzz::CountingBeeper beeper;
  Simulation simulation(sink, beeper);
  simulation.Start(std::string(fuzz::AsBytes(data, size)));
  // Every line takes at most one second; a few more for the end.
  const std::size_t limit = size + 4;
  std::size_t seconds = 0;
  while (simulation.running() && seconds < limit) {
    ReplayModifiers modifiers;
    modifiers.capsLock = (seconds & 1) != 0;
    simulation.OnSecondEvent(modifiers);
    ++seconds;
  }
  KORVANE_FUZZ_CHECK(!simulation.running());
  KORVANE_FUZZ_CHECK(sink.lines <= size);
  return 0;
}

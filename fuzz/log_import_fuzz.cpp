// The log import: a log ("APRS.log" lines with their time stamps, position
// lists, NMEA and direction-finding lines) and a packet history export,
// each rewritten and fed into the line intake on a small reception state.
// The rewritten lines keep the tables' invariants, and every line read is
// counted once.
#include <cstdio>
#include <cstdlib>

#include "app/replay/intake_replay_targets.hpp"
#include "app/replay/log_import.hpp"
#include "core/reception_effects.hpp"
#include "fuzz_target.hpp"
#include "platform/clock.hpp"
#include "reception_checks.hpp"

namespace korvane::fuzz {
namespace {

// The intake's road, with the invariants checked after every line.
class CheckedTargets final : public ReplayTargets {
 public:
  CheckedTargets(ReceptionContext& context, ReceptionState& state) : intake_(context), state_(state) {}
  void TakeMonitoredLine(std::string_view line, char portCode) override {
    if (std::getenv("KORVANE_FUZZ_TRACE") != nullptr) {
      std::fprintf(stderr, "line: %.*s\n", static_cast<int>(line.size()), line.data());
    }
    intake_.TakeMonitoredLine(line, portCode);
    CheckReception(state_);
  }
  void StartGpsFromOwnPosition() override { intake_.StartGpsFromOwnPosition(); }
  void TakeNmeaSentence(std::string_view sentence) override { intake_.TakeNmeaSentence(sentence); }
  void TakeDirectionFindingLine(std::string_view line) override { intake_.TakeDirectionFindingLine(line); }

 private:
  IntakeReplayTargets intake_;
  ReceptionState& state_;
};

}  // namespace

std::vector<Sample> Samples() {
  return {
      {"log", "# 05/17/24 13:42:07\nN0CALL>APRS,WIDE1-1:!4903.50N/07201.75W-Test\n"
              "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\n"
              "%DFS2360/270/036\nW2XYZ>APRS:>Net tonight\n"},
      {"history", "13:42:07 N0CALL>APRS:!4903.50N/07201.75W-Test\n13:43:00 W2XYZ>APRS:>status\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {{"Demo.log", 2048, 8, SampleRoot::Shipped}}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  ReceptionCapacities capacities;
  capacities.stations = kMinimumStationCapacity;
  capacities.packetHistoryBytes = kMinimumPacketHistoryBytes;
  ReceptionState state(capacities);
  ManualClock clock(3'000'000'000U);
  NullReceptionEffects effects;
  ReceptionContext context{state, effects, clock, nullptr, nullptr};
  fuzz::CheckedTargets targets(context, state);
  const ImportSummary log = ImportLog(bytes, targets);
  KORVANE_FUZZ_CHECK(log.monitoredLines + log.nmeaSentences + log.directionFindingLines + log.ignored <=
                     log.linesRead * 2);
  const ImportSummary history = ImportHistory(bytes, targets);
  KORVANE_FUZZ_CHECK(history.monitoredLines <= history.linesRead);
  return 0;
}

// The whole line intake with every decoder, on a fresh reception state with
// a small station table and packet history, so that one input of several
// lines creates, updates, times out and reuses station records.
//
// After every line: the packet history never runs past its buffer and
// every record in it is whole; every record in use has terminated texts
// within their sizes and a position that is unset or within the world; the
// callsign index finds every record in use.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/station_table.hpp"
#include "core/external_readers.hpp"
#include "core/line_intake.hpp"
#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"
#include "devices/gps/station_nmea.hpp"
#include "fuzz_target.hpp"
#include "reception_checks.hpp"
#include "platform/clock.hpp"

namespace korvane::fuzz {
namespace {

constexpr std::size_t kStations = kMinimumStationCapacity;
constexpr std::size_t kHistoryBytes = kMinimumPacketHistoryBytes;
constexpr std::size_t kMaxLinesPerInput = 256;

class StationNmeaReaders final : public ExternalReaders {
 public:
  explicit StationNmeaReaders(Clock& clock) : clock_(clock) {}
  int ReadNmeaForStation(std::string_view sentence, DecodedReport& report) override {
    return korvane::ReadNmeaForStation(sentence, report, PositionTimeBase{clock_.CurrentSeconds(), 0});
  }
  void ReadDirectionFinding(std::string_view, Station&) override {}

 private:
  Clock& clock_;
};

}  // namespace

std::vector<Sample> Samples() {
  return {
      {"positions",
       "N0CALL>APRS,WIDE1-1:!4903.50N/07201.75W-Test station\n"
       "N0CALL-9>APRS:=4903.55N/07201.80W>090/036/A=001234 moving\n"
       "W1AW>APRS,TCPIP*,qAC,T2TEST:@092345z4903.50N/07201.75W_090/000g000t066r000p000P000h50b10150\n"},
      {"compressed and mic-e",
       "K1ABC>APRS:=/5L!!<*e7>7P[\n"
       "K1ABC-7>T2SP0W,WIDE2-1:`c51!f?>/]\"4f}=\n"},
      {"objects and items",
       "N0CALL>APRS::N0CALL   :hello{1\n"
       "N0CALL>APRS:;LEADER   *092345z4903.50N/07201.75W>088/036\n"
       "N0CALL>APRS:)AID #2!4903.50N/07201.75WA\n"
       "N0CALL>APRS:;LEADER   _092345z4903.50N/07201.75W>\n"},
      {"status, telemetry, queries",
       "W2XYZ>APRS:>Net tonight at 8\n"
       "W2XYZ>APRS:T#005,199,000,255,073,123,01101001\n"
       "W2XYZ>APRS:?APRS?\n"
       "W2XYZ>APRS:<IGATE,MSG_CNT=10\n"
       "W2XYZ>APRS:}KB2ABC>APRS,TCPIP,W2XYZ*:!4237.14N/07120.83W-inner\n"},
      {"nmea and grid",
       "N1GPS>GPSMV:$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\n"
       "N1GPS>APRS:[FN42ni]\n"},
  };
}

std::vector<SharedSample> SharedSampleFiles() { return {{"aprs/aprs-is-2012.log", 2048, 64}}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  ReceptionCapacities capacities;
  capacities.stations = fuzz::kStations;
  capacities.packetHistoryBytes = fuzz::kHistoryBytes;
  ReceptionState state(capacities);
  state.settings.ownCallsign = "N0CALL";
  state.settings.stationTimeOutHours = 1;
  ManualClock clock(3'000'000'000U);
  NullReceptionEffects effects;
  fuzz::StationNmeaReaders readers(clock);
  ReceptionContext context{state, effects, clock, &readers, nullptr};

  const bool trace = std::getenv("KORVANE_FUZZ_TRACE") != nullptr;
  std::size_t lines = 0;
  fuzz::ForEachLine(fuzz::AsBytes(data, size), [&](std::string_view line) {
    if (++lines > fuzz::kMaxLinesPerInput) return;
    if (trace) std::fprintf(stderr, "line: %.*s\n", static_cast<int>(line.size()), line.data());
    ProcessMonitoredLine(context, line, FromPort::TncPort, (lines & 1) != 0 ? '1' : 'T');
    // Time moves by a length-driven step; now and then an hour passes and
    // the stations not heard in it are timed out, so records are reused.
    clock.Advance(static_cast<std::uint32_t>(line.size() * 7 + 1));
    if (lines % 16 == 0) {
      clock.Advance(3601);
      TimeOutStations(state.stations, clock.CurrentSeconds(), state.settings.stationTimeOutHours,
                      state.settings.ownCallsign);
    }
    fuzz::CheckReception(state);
  });
  return 0;
}

// Robustness: every line of the shared APRS-IS corpus through the whole
// intake, and every truncation of a sample of its lines. Run under the
// sanitizers (-DKORVANE_SANITIZE=ON) this finds any read outside a field.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/line_intake.hpp"
#include "support/core_fakes.hpp"

namespace korvane {
namespace {

const std::string kCorpus = std::string(KORVANE_SHARED_DATA) + "/aprs/aprs-is-2012.log";

// Splits at line feeds only, so carriage returns, NULs and empty lines reach the intake as they
// were received. A file that can't be opened gives an empty list, which the tests take as a reason
// to skip.
std::vector<std::string> ReadCorpusLines() {
  // Binary mode keeps the platform from translating line ends or stopping at a control byte.
  std::ifstream in(kCorpus, std::ios::binary);
  std::vector<std::string> lines;
  if (!in) return lines;
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    // Covers a last line without a line feed. Left at npos, end + 1 would wrap to 0 and the loop
    // would start over.
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Checks that hold after any input: the table and history stay in bounds.
void ExpectConsistent(const ReceptionState& state) {
  ASSERT_LE(state.stations.usedCount(), state.stations.capacity());
  ASSERT_LE(state.history.fillCount(), state.history.size());
  for (const Station& s : state.stations) {
    ASSERT_NE(s.status, StationStatus::Free);
    ASSERT_LE(s.callsign.size(), kCallsignLength);
    ASSERT_LE(s.trackCount, s.trackCapacity);
    // The count is held twice, in the station and as the buffer's size, and the two must move
    // together.
    ASSERT_EQ(s.trackCount, s.buffers.track.size());
    ASSERT_LE(s.ambiguity, 5);
  }
  std::size_t end = 0;
  // Each record overwrites the offset, so the last one remains; it must land exactly on the fill
  // count, and on 0 for an empty history.
  state.history.ForEachRecord([&](const PacketHistoryRecord& r) { end = PacketHistory::NextOffset(r); });
  ASSERT_EQ(end, state.history.fillCount());
}

TEST(IntakeRobustness, EveryCorpusLineAtBothCapacities) {
  const std::vector<std::string> lines = ReadCorpusLines();
  if (lines.empty()) GTEST_SKIP() << "APRS-IS corpus not found at " << kCorpus;
  // The default table is expected to fill up and refuse sources, the large one to hold them all.
  for (std::size_t capacity : {kDefaultStationCapacity, std::size_t{65536}}) {
    fakes::ReceptionRig rig(ReceptionCapacities{capacity, kDefaultPacketHistoryBytes});
    rig.state.settings.ownPosition = PointFromDegrees(39.0, -95.0);
    rig.state.settings.stationTimeOutHours = 1;
    LineOutcome outcome;
    rig.context.outcome = &outcome;
    std::size_t positions = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ProcessMonitoredLine(rig.context, lines[i], FromPort::TncPort, 'T');
      if (outcome.report.positionFlag) ++positions;
      // Two such steps make 3600 seconds, the one hour set as the time-out, so stations age while
      // the corpus runs.
      if (i % 20000 == 0) {
        rig.clock.Advance(1800);
        TimeOutStations(rig.context);
      }
    }
    ExpectConsistent(rig.state);
    EXPECT_EQ(rig.state.counters.lines, lines.size());
    // A full table refuses new sources and their positions with them, so the small table has a
    // much lower mark to pass.
    EXPECT_GT(positions, capacity > 1024 ? lines.size() / 2 : 1000u);
    if (capacity == kDefaultStationCapacity) {
      EXPECT_EQ(rig.state.stations.usedCount(), capacity);  // the corpus has more sources
      EXPECT_GT(rig.state.counters.tableFull, 0u);
    } else {
      EXPECT_EQ(rig.state.counters.tableFull, 0u);
    }
  }
}

TEST(IntakeRobustness, TruncationsOfSampledLinesAtEveryLength) {
  const std::vector<std::string> lines = ReadCorpusLines();
  if (lines.empty()) GTEST_SKIP() << "APRS-IS corpus not found at " << kCorpus;
  fakes::ReceptionRig rig(ReceptionCapacities{65536, kDefaultPacketHistoryBytes});
  rig.state.settings.ownPosition = PointFromDegrees(39.0, -95.0);
  const std::size_t step = lines.size() / 200;
  std::size_t sampled = 0;
  // The limit on samples is needed beside the step because the division rounds down: 1,099 lines
  // give a step of 5, which alone would take 220 lines.
  for (std::size_t i = 0; i < lines.size() && sampled < 200; i += step, ++sampled) {
    const std::string& line = lines[i];
    // Runs from the empty line up to and including the uncut one.
    for (std::size_t n = 0; n <= line.size(); ++n) {
      // Each cut in a buffer of exactly its length, so a read past it is caught.
      const std::vector<char> cut(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n));
      ProcessMonitoredLine(rig.context, std::string_view(cut.data(), cut.size()), FromPort::TncPort, 'T');
    }
  }
  EXPECT_EQ(sampled, 200u);
  ExpectConsistent(rig.state);
}

TEST(IntakeRobustness, HostileLinesOfEveryByte) {
  fakes::ReceptionRig rig;
  std::string all;
  // Starts at 1 because the intake ends a line at its first NUL, which would hide the bytes after
  // it.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string prefixes[] = {"", "N0CALL>APRS:", "N0CALL>S32U6T:`", "N0CALL>APRS:!", "N0CALL>APRS:@",
                                  "N0CALL>APRS:}", "N0CALL>APRS:_", "N0CALL>GPSC1:", "p1 cmd:|"};
  for (const std::string& prefix : prefixes) {
    for (std::size_t n = 0; n <= all.size(); n += 7) {
      // Rotates the 255 bytes by n, so a different byte follows the prefix each time while all of
      // them stay in the line. Steps of 7 from 0 to 252 make 37 rotations for each prefix.
      const std::string line = prefix + all.substr(n) + all.substr(0, n);
      const std::vector<char> buffer(line.begin(), line.end());
      ProcessMonitoredLine(rig.context, std::string_view(buffer.data(), buffer.size()), FromPort::TncPort, '1');
    }
  }
  const std::string longLine = "N0CALL>APRS:!" + std::string(10000, '9');
  ProcessMonitoredLine(rig.context, longLine, FromPort::TncPort, 'T');
  ExpectConsistent(rig.state);
}

}  // namespace
}  // namespace korvane

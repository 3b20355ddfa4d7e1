// "PktStatistics.binary": the counts read, saved and read again give the
// same bytes, and counting packets on top of any file stays within it.
#include "app/logging/packet_statistics.hpp"
#include "fuzz_target.hpp"
#include "platform/clock_seconds.hpp"

namespace korvane::fuzz {

std::vector<Sample> Samples() {
  PacketStatistics statistics;
  DateTimeRecord now{};
  now.year = 2024;
  now.month = 5;
  now.day = 17;
  now.hour = 13;
  now.minute = 42;
  // The fixed date and time give the same sample bytes on every run.
  statistics.CountPacket('T', now);
  statistics.CountPacket('1', now);
  statistics.StartHourlySlot(now, 12);
  statistics.StartDailySlot(now, 30);
  return {{"counted", statistics.Encode()}, {"fresh", PacketStatistics{}.Encode()}};
}

std::vector<SharedSample> SharedSampleFiles() { return {}; }

}  // namespace korvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  PacketStatistics statistics;
  statistics.Decode(fuzz::AsBytes(data, size));
  const std::string saved = statistics.Encode();
  PacketStatistics again;
  again.Decode(saved);
  // The second encoding is compared with the first and not with the input, so bytes that Decode
  // changes or ignores do not fail the check; what has been saved once must stay stable.
  KORVANE_FUZZ_CHECK(again.Encode() == saved);
  DateTimeRecord now{};
  now.year = 2024;
  now.month = 12;
  now.day = 31;
  now.hour = 23;
  now.minute = 59;
  // Counting goes on top of whatever counts the input held, at the last minute of a year, where a
  // slot index is most likely to run over.
  again.CountPacket('2', now);
  again.StartFiveMinuteSlot(now);
  again.StartHourlySlot(now, 1);
  again.StartDailySlot(now, 1);
  (void)again.PreviousHourCounts(now);
  // Only the size is compared here, as the counting above may change the bytes themselves.
  KORVANE_FUZZ_CHECK(again.Encode().size() == saved.size());
  return 0;
}

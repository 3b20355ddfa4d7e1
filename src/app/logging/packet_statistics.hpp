// The packet-statistics history: packet counts by five minutes of the day,
// by hour of the week and by day of the year, for VHF, HF and TCP/IP.
//
// One array of 384 slots carries the three series at once: the five-minute
// series uses slots 0 to 287 (hour x 12 + minute / 5), the hourly series
// slots 0 to 167 ((day of week - 1) x 24 + hour, Sunday = 1), the daily
// series slots 0 to 383 ((month - 1) x 32 + day - 1). It is kept in
// ":Logs:PktStatistics.binary" as 384 slots of 56 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock_seconds.hpp"
#include "platform/file_error.hpp"
#include "platform/program_folder.hpp"

namespace korvane {

enum class PacketBand : int { Vhf = 0, Hf = 1, TcpIp = 2 };
enum class StatisticsSeries : int { FiveMinute = 0, Hourly = 1, Daily = 2 };

inline constexpr int kStatisticsSlotCount = 384;
inline constexpr int kFiveMinuteSlotCount = 288;
inline constexpr int kHourlySlotCount = 168;
inline constexpr int kDailySlotCount = 384;
inline constexpr std::size_t kStatisticsSlotBytes = 56;
inline constexpr std::size_t kStatisticsFileBytes = kStatisticsSlotCount * kStatisticsSlotBytes;
// The older layout: 384 slots of 40 bytes, without the TCP/IP counts.
inline constexpr std::size_t kOldStatisticsSlotBytes = 40;
inline constexpr std::size_t kOldStatisticsFileBytes = kStatisticsSlotCount * kOldStatisticsSlotBytes;

inline constexpr std::string_view kStatisticsFileName = ":Logs:PktStatistics.binary";

// One slot. Byte offsets: counts[band][series] at band x 12 + series x 4,
// reserved words at 36, 40, 44, daily station count at 48, hourly at 52.
struct StatisticsSlot {
  std::array<std::array<std::int32_t, 3>, 3> counts{};  // [band][series]
  std::array<std::int32_t, 3> reserved{};
  std::int32_t dailyStations = 0;
  std::int32_t hourlyStations = 0;
  bool operator==(const StatisticsSlot&) const = default;
};

// The band a port code counts in: "-", "2", "V" VHF; "1", "H" HF; "3", "T"
// TCP/IP; false for any other code.
bool BandOfPortCode(char portCode, PacketBand& band);

int FiveMinuteSlotOf(const DateTimeRecord& now);
int HourlySlotOf(const DateTimeRecord& now);
int DailySlotOf(const DateTimeRecord& now);
// The hourly slot of the hour before `now`: the slot before the current one,
// and at Sunday 00:00 the last slot of the week (Saturday 23:00).
int PreviousHourlySlotOf(const DateTimeRecord& now);

class PacketStatistics {
 public:
  PacketStatistics() = default;

  const StatisticsSlot& slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
  std::int32_t Count(PacketBand band, StatisticsSeries series, int slotIndex) const;

  // Counts one packet of `portCode` in its band's three current slots.
  void CountPacket(char portCode, const DateTimeRecord& now);

  // Day event: the new day's slot starts at zero with the stations in use.
  void StartDailySlot(const DateTimeRecord& now, std::int32_t stationsInUse);
  // Hour event: the new hour's slot starts at zero with the stations in use.
  void StartHourlySlot(const DateTimeRecord& now, std::int32_t stationsInUse);
  // Minute event: on a minute that is a multiple of 5 the new five-minute
  // slot starts at zero; any other minute leaves the running slot alone, so
  // the shell calls this at every minute event.
  void StartFiveMinuteSlot(const DateTimeRecord& now);

  // The counts of the hour that ended, for the statistics log line.
  std::array<std::int32_t, 3> PreviousHourCounts(const DateTimeRecord& now) const;

  // The file image, 21 504 bytes.
  std::string Encode() const;
  // Reads a file image: a 15 360-byte file is the older layout and is
  // converted; any other size fills the slots it covers (the rest zero).
  void Decode(std::string_view bytes);

  // ":Logs:PktStatistics.binary": a missing file leaves the history empty.
  FileError Load(const ProgramFolder& folder);
  FileError Save(const ProgramFolder& folder) const;

 private:
  std::array<StatisticsSlot, kStatisticsSlotCount> slots_{};
};

}  // namespace korvane

/*
 * Counts packets per band into three overlapping time series and turns the whole slot array into a
 * fixed-size file image and back. Each packet raises three counters, whose slots are derived from
 * the same clock record by the slot functions. The series wrap around and reuse old slots, so the
 * Start methods must clear a slot when its period begins, before packets of that period are
 * counted; otherwise new counts add to those of the previous day, week or year. Load and Save move
 * the array through Decode and Encode, which must agree on every byte offset.
 */
#include "app/logging/packet_statistics.hpp"

#include <algorithm>

#include "app/logging/little_endian.hpp"
#include "platform/text_file.hpp"

namespace korvane {

namespace {
constexpr int kHoursPerWeek = 168;
constexpr std::size_t kReservedOffset = 36;
constexpr std::size_t kDailyStationsOffset = 48;
constexpr std::size_t kHourlyStationsOffset = 52;

// Bands are 12 bytes apart and series 4, so TCP/IP daily (2, 2) lies at 24 + 8 = 32 and ends at
// 36, where the reserved words begin.
std::size_t CountOffset(int band, int series) {
  return static_cast<std::size_t>(band * 12 + series * 4);
}

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }
}  // namespace

// On an unknown code band is left unassigned, so callers must test the result before using it.
bool BandOfPortCode(char portCode, PacketBand& band) {
  switch (portCode) {
    case '-': case '2': case 'V': band = PacketBand::Vhf; return true;
    case '1': case 'H': band = PacketBand::Hf; return true;
    case '3': case 'T': band = PacketBand::TcpIp; return true;
    default: return false;
  }
}

// The now record is the host's, but each index is clamped so that a record
// out of range can never reach past the array.
int FiveMinuteSlotOf(const DateTimeRecord& now) {
  // 13:47 gives 13 x 12 + 9 = 165, and 23:55 gives 287, the last slot of the series.
  return Clamp(now.hour * 12 + now.minute / 5, 0, kFiveMinuteSlotCount - 1);
}

int HourlySlotOf(const DateTimeRecord& now) {
  // Wednesday (4) at 15:00 gives 3 x 24 + 15 = 87.
  return Clamp((now.dayOfWeek - 1) * 24 + now.hour, 0, kHourlySlotCount - 1);
}

int DailySlotOf(const DateTimeRecord& now) {
  // Every month takes 32 slots whatever its length, so no leap-year rule is needed: 1 March is
  // always 2 x 32 + 0 = 64, and 31 December is 382.
  return Clamp((now.month - 1) * 32 + now.day - 1, 0, kDailySlotCount - 1);
}

int PreviousHourlySlotOf(const DateTimeRecord& now) {
  // Adding 167 instead of subtracting 1 keeps the dividend from going negative: slot 0 becomes 167
  // % 168 = 167, and slot 5 becomes 172 % 168 = 4.
  return (HourlySlotOf(now) + kHoursPerWeek - 1) % kHoursPerWeek;
}

std::int32_t PacketStatistics::Count(PacketBand band, StatisticsSeries series, int slotIndex) const {
  // slot() does no range check, so the index is tested here and one outside the array reads as
  // zero.
  if (slotIndex < 0 || slotIndex >= kStatisticsSlotCount) return 0;
  return slot(slotIndex).counts[static_cast<std::size_t>(band)][static_cast<std::size_t>(series)];
}

void PacketStatistics::CountPacket(char portCode, const DateTimeRecord& now) {
  PacketBand band;
  if (!BandOfPortCode(portCode, band)) return;
  const auto b = static_cast<std::size_t>(band);
  // The three slots usually differ, but where two indices coincide the counts still stay apart,
  // since each series has its own column.
  ++slots_[static_cast<std::size_t>(FiveMinuteSlotOf(now))].counts[b][0];
  ++slots_[static_cast<std::size_t>(HourlySlotOf(now))].counts[b][1];
  ++slots_[static_cast<std::size_t>(DailySlotOf(now))].counts[b][2];
}

void PacketStatistics::StartDailySlot(const DateTimeRecord& now, std::int32_t stationsInUse) {
  StatisticsSlot& s = slots_[static_cast<std::size_t>(DailySlotOf(now))];
  // Only this series is cleared, because the same slot also holds five-minute and hourly counts
  // for unrelated times.
  for (auto& band : s.counts) band[2] = 0;
  s.dailyStations = stationsInUse;
}

void PacketStatistics::StartHourlySlot(const DateTimeRecord& now, std::int32_t stationsInUse) {
  StatisticsSlot& s = slots_[static_cast<std::size_t>(HourlySlotOf(now))];
  for (auto& band : s.counts) band[1] = 0;
  s.hourlyStations = stationsInUse;
}

void PacketStatistics::StartFiveMinuteSlot(const DateTimeRecord& now) {
  if (now.minute % 5 != 0) return;
  StatisticsSlot& s = slots_[static_cast<std::size_t>(FiveMinuteSlotOf(now))];
  for (auto& band : s.counts) band[0] = 0;
}

std::array<std::int32_t, 3> PacketStatistics::PreviousHourCounts(const DateTimeRecord& now) const {
  const StatisticsSlot& s = slot(PreviousHourlySlotOf(now));
  // The values are in band order: VHF, HF, TCP/IP.
  return {s.counts[0][1], s.counts[1][1], s.counts[2][1]};
}

std::string PacketStatistics::Encode() const {
  // The image starts as zeros at full length, so the PutLittle32 calls only overwrite bytes in
  // place.
  std::string bytes(kStatisticsFileBytes, '\0');
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const StatisticsSlot& s = slots_[i];
    const std::size_t base = i * kStatisticsSlotBytes;
    for (int band = 0; band < 3; ++band) {
      for (int series = 0; series < 3; ++series) {
        PutLittle32(bytes, base + CountOffset(band, series),
                    static_cast<std::uint32_t>(s.counts[static_cast<std::size_t>(band)]
                                                       [static_cast<std::size_t>(series)]));
      }
    }
    for (std::size_t r = 0; r < s.reserved.size(); ++r) {
      PutLittle32(bytes, base + kReservedOffset + 4 * r, static_cast<std::uint32_t>(s.reserved[r]));
    }
    PutLittle32(bytes, base + kDailyStationsOffset, static_cast<std::uint32_t>(s.dailyStations));
    PutLittle32(bytes, base + kHourlyStationsOffset, static_cast<std::uint32_t>(s.hourlyStations));
  }
  return bytes;
}

void PacketStatistics::Decode(std::string_view bytes) {
  slots_ = {};
  // The exact size is the only mark of the older layout, so this test must come before the general
  // path, which would read the 40-byte slots as 56-byte ones.
  if (bytes.size() == kOldStatisticsFileBytes) {
    // Older layout: VHF five-minute, hourly, daily, HF five-minute, hourly,
    // daily, daily station count, hourly station count, two spare values.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const std::size_t base = i * kOldStatisticsSlotBytes;
      StatisticsSlot& s = slots_[i];
      for (std::size_t k = 0; k < 6; ++k) {
        // k / 3 picks the band and k % 3 the series, so k = 4 at byte 16 is HF hourly; the TCP/IP
        // counts stay zero from the reset above.
        s.counts[k / 3][k % 3] = static_cast<std::int32_t>(GetLittle32(bytes, base + 4 * k));
      }
      s.dailyStations = static_cast<std::int32_t>(GetLittle32(bytes, base + 24));
      s.hourlyStations = static_cast<std::int32_t>(GetLittle32(bytes, base + 28));
    }
    return;
  }
  // Bytes past the full image are ignored and a partly covered last slot is dropped: 100 bytes
  // fill one slot, not two.
  const std::size_t whole = std::min(bytes.size(), kStatisticsFileBytes) / kStatisticsSlotBytes;
  for (std::size_t i = 0; i < whole; ++i) {
    const std::size_t base = i * kStatisticsSlotBytes;
    StatisticsSlot& s = slots_[i];
    for (int band = 0; band < 3; ++band) {
      for (int series = 0; series < 3; ++series) {
        s.counts[static_cast<std::size_t>(band)][static_cast<std::size_t>(series)] =
            static_cast<std::int32_t>(GetLittle32(bytes, base + CountOffset(band, series)));
      }
    }
    for (std::size_t r = 0; r < s.reserved.size(); ++r) {
      s.reserved[r] = static_cast<std::int32_t>(GetLittle32(bytes, base + kReservedOffset + 4 * r));
    }
    s.dailyStations = static_cast<std::int32_t>(GetLittle32(bytes, base + kDailyStationsOffset));
    s.hourlyStations = static_cast<std::int32_t>(GetLittle32(bytes, base + kHourlyStationsOffset));
  }
}

FileError PacketStatistics::Load(const ProgramFolder& folder) {
  std::string bytes;
  const FileError error = ReadWholeFile(folder.HostPath(kStatisticsFileName), bytes);
  if (error != file_error::kNone) {
    // A failed read discards the counts held in memory as well, so no history from before the call
    // survives.
    slots_ = {};
    return error;
  }
  Decode(bytes);
  return file_error::kNone;
}

FileError PacketStatistics::Save(const ProgramFolder& folder) const {
  FileSpec fileSpec;
  const FileError fileSpecError = folder.MakeFileSpec(kStatisticsFileName, fileSpec);
  if (fileSpecError != file_error::kNone) return fileSpecError;
  MakeParentFolder(fileSpec.hostPath);
  return WriteWholeFile(fileSpec.hostPath, Encode());
}

}  // namespace korvane

// The packet counters: packets counted by band (HF, VHF, TCP/IP), packet
// type and hour of the day, with a total per band and type, and the band
// the "Packet Counters" window shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

enum class CounterBand : int { Hf = 0, Vhf = 1, TcpIp = 2 };

inline constexpr int kCounterBands = 3;
inline constexpr int kPacketTypeCount = 21;   // "Number of Packets" ... "Number of Chars"
inline constexpr int kCounterListTypes = 20;  // the window shows "Number of Packets" to "Other"
inline constexpr int kCounterHours = 24;

// Row names, in order.
inline constexpr std::array<std::string_view, kPacketTypeCount> kPacketTypeNames = {
    "Number of Packets", "Untimed Posits", "Timed Posits", "Objects", "Status Reports", "Beacons", "IDs",
    "Messages", "Weather Posits", "Stand Alone Weather", "Shelter Reports", "Station Capabilities",
    "Global Positioning System", "Mic Encoder", "Radio Direction Finding", "Grid Square", "Querries",
    "Telemetry", "DX Cluster", "Other", "Number of Chars"};

// "HF", "VHF" or "TCP/IP".
std::string_view CounterBandName(CounterBand band);
// The band of a port code: "1"/"H" HF, "2"/"V"/"-" VHF, "3"/"T" TCP/IP; false otherwise.
bool CounterBandOfPortCode(char portCode, CounterBand& band);

struct PacketCounters {
  // counts[band][type][hour], totals[band][type]
  std::array<std::array<std::array<std::int32_t, kCounterHours>, kPacketTypeCount>, kCounterBands> counts{};
  std::array<std::array<std::int32_t, kPacketTypeCount>, kCounterBands> totals{};
  CounterBand selectedBand = CounterBand::Hf;

  std::int32_t Count(CounterBand band, int type, int hour) const;
  std::int32_t Total(CounterBand band, int type) const;
  // Counts one packet of `type` heard at `hour`; a type or hour outside the
  // table counts nothing.
  void Add(CounterBand band, int type, int hour, std::int32_t amount = 1);
};

// "%2d %%" with total(type) x 100 / total(0), computed in 64 bits; 0 when
// there are no packets. Type 0 shows "..".
std::string PercentOfPackets(const PacketCounters& counters, CounterBand band, int type);
// The height of an hour's bar: count(type, hour) x 100 / count(0, hour) / 2
// pixels (50 for every packet of the hour), 0 without packets that hour.
int HourBarHeight(const PacketCounters& counters, CounterBand band, int type, int hour);

}  // namespace korvane

#include "app/statistics/packet_counters.hpp"

#include <cstdio>

namespace korvane {

namespace {

bool ValidType(int type) { return type >= 0 && type < kPacketTypeCount; }
bool ValidHour(int hour) { return hour >= 0 && hour < kCounterHours; }
std::size_t Index(int value) { return static_cast<std::size_t>(value); }
std::size_t Index(CounterBand band) { return static_cast<std::size_t>(band); }

}  // namespace

std::string_view CounterBandName(CounterBand band) {
  switch (band) {
    case CounterBand::Hf: return "HF";
    case CounterBand::Vhf: return "VHF";
    case CounterBand::TcpIp: return "TCP/IP";
  }
  return "HF";
}

bool CounterBandOfPortCode(char portCode, CounterBand& band) {
  switch (portCode) {
    case '1':
    case 'H': band = CounterBand::Hf; return true;
    case '-':
    case '2':
    case 'V': band = CounterBand::Vhf; return true;
    case '3':
    case 'T': band = CounterBand::TcpIp; return true;
    default: return false;
  }
}

std::int32_t PacketCounters::Count(CounterBand band, int type, int hour) const {
  if (!ValidType(type) || !ValidHour(hour)) return 0;
  return counts[Index(band)][Index(type)][Index(hour)];
}

std::int32_t PacketCounters::Total(CounterBand band, int type) const {
  return ValidType(type) ? totals[Index(band)][Index(type)] : 0;
}

void PacketCounters::Add(CounterBand band, int type, int hour, std::int32_t amount) {
  if (!ValidType(type) || !ValidHour(hour)) return;
  counts[Index(band)][Index(type)][Index(hour)] += amount;
  totals[Index(band)][Index(type)] += amount;
}

std::string PercentOfPackets(const PacketCounters& counters, CounterBand band, int type) {
  if (type == 0) return "..";
  const std::int64_t all = counters.Total(band, 0);
  const std::int64_t percent = all == 0 ? 0 : std::int64_t{counters.Total(band, type)} * 100 / all;
  char text[32];
  std::snprintf(text, sizeof text, "%2lld %%", static_cast<long long>(percent));
  return text;
}

int HourBarHeight(const PacketCounters& counters, CounterBand band, int type, int hour) {
  const std::int64_t count = counters.Count(band, type, hour);
  const std::int64_t all = counters.Count(band, 0, hour);
  if (count <= 0 || all <= 0) return 0;
  return static_cast<int>(count * 100 / all / 2);
}

}  // namespace korvane

// The binary readers of the home weather stations: the Davis LOOP block
// with its CRC, and the WX-200 records. Both read from the bytes held in
// the weather port's 512-byte ring and never past the held count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "devices/weather/own_weather_store.hpp"

namespace korvane {

inline constexpr std::size_t kWeatherRingBytes = 512;
inline constexpr std::size_t kDavisBlockBytes = 18;

// CRC-16, polynomial 0x1021, initial value 0 (the XMODEM form): "123456789"
// gives 0x31C3.
std::uint16_t DavisCrc(std::string_view bytes);

// One Davis LOOP block of 18 bytes, the first 1:
//   01 d0 02 8a 02 05 0e 01 e0 74 28 37 7b 00 00 00 95 d8
//   -> inside 72.0 F, outside 65.0 F, 5 mph from 270, 29.920 inches
//      (10132 tenths of a millibar), humidity 40 inside / 55, rain 123.
// Little-endian: 1-2 inside temperature, 3-4 temperature (tenths F), 5
// speed, 6-7 direction, 8-9 pressure (thousandths of an inch of mercury),
// 10 inside humidity, 11 humidity, 12-13 rain counter; 16-17 the CRC of
// bytes 1 to 15, high byte first. Nothing when the CRC does not match.
struct DavisBlock {
  int insideTemperature = 0;
  int temperature = 0;
  int windSpeed = 0;
  int windDirection = 0;
  int pressureThousandthsInch = 0;
  int insideHumidity = 0;
  int humidity = 0;
  int rainCounter = 0;
  bool operator==(const DavisBlock&) const = default;
};
std::optional<DavisBlock> ReadDavisBlock(std::string_view block);

// The blocks found in `held`: every position up to held - 18 whose byte is
// 1 and whose CRC matches.
std::vector<DavisBlock> ScanDavisBlocks(std::string_view held);

// A block as the store takes it: pressure = offset + raw / 2.953 (below
// 8000 none), a temperature of 2001 tenths or more replaced by
// `lastTemperature`, a direction outside 0 to 359 as 0, gust -1.
StationReading DavisReading(const DavisBlock& block, int pressureOffset, int lastTemperature);

// WX-200 records, each starting with its type byte: 0x8F humidity (35
// bytes), 0x9F temperature (34), 0xAF barometer (31), 0xBF rain (14), 0xCF
// wind (27), each ending in the low byte of the sum of its other bytes; a
// record whose checksum or digits fail is skipped and counted. Two-digit
// BCD values; temperatures from tenths of a degree C
// with a sign bit, wind from tenths of a metre per second (used below 150
// mph), rain from millimetres to hundredths of an inch (x 3.937), the
// pressure offset added to the pressure. A record that does not fit in the
// held bytes is skipped; any other byte is skipped and counted.
struct Wx200Result {
  std::optional<StationReading> reading;  // when any record decoded
  int errors = 0;
};
Wx200Result ReadWx200Records(std::string_view held, int pressureOffset);

}  // namespace korvane

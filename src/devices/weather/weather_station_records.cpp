/*
 * Decodes the raw bytes of the Davis and WX-200 stations into weather readings, keeping no state
 * between calls. Davis bytes are searched for a start byte with a matching CRC, cut into raw
 * fields, and then brought by DavisReading to the store's units and limits. WX-200 bytes are
 * walked record by record, and a record must pass its checksum and digit test before its values
 * join one common reading. The small byte helpers do not check lengths, so their callers must
 * first make sure that the block or record is whole.
 */
#include "devices/weather/weather_station_records.hpp"

#include <array>

namespace korvane {

namespace {

// Entry n is the CRC of the single byte n, highest bit first, with polynomial 0x1021. For n = 1
// seven shifts give 0x8000 and the eighth brings in the polynomial, so the entry is 0x1021. Bits
// above the sixteenth do not affect the test and are masked off at the end.
constexpr std::array<std::uint16_t, 256> MakeCrcTable() {
  std::array<std::uint16_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t crc = n << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000u) != 0 ? (crc << 1) ^ 0x1021u : crc << 1;
    table[n] = static_cast<std::uint16_t>(crc & 0xFFFFu);
  }
  return table;
}

constexpr std::array<std::uint16_t, 256> kCrcTable = MakeCrcTable();

constexpr std::uint8_t kDavisStart = 1;
constexpr std::size_t kDavisCrcCovers = 15;
constexpr int kDavisHighestTemperature = 2001;
constexpr int kDavisHighestDirection = 360;
constexpr int kLowestPressure = 8000;
constexpr double kDavisThousandthsPerTenthMillibar = 2.953;

int Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }
// Low byte first: 0x34 then 0x12 gives 0x1234. Signed16 reads such a word as two's complement, so
// 0xFFF6 becomes -10.
int Word(std::string_view bytes, std::size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; }
int Signed16(int word) { return word >= 0x8000 ? word - 0x10000 : word; }

// WX-200 record types and sizes.
struct Wx200Record {
  std::uint8_t type;
  std::size_t size;
};
constexpr Wx200Record kHumidity{0x8F, 35};
constexpr Wx200Record kTemperature{0x9F, 34};
constexpr Wx200Record kBarometer{0xAF, 31};
constexpr Wx200Record kRain{0xBF, 14};
constexpr Wx200Record kWind{0xCF, 27};
constexpr std::array<Wx200Record, 5> kWx200Records = {kHumidity, kTemperature, kBarometer, kRain, kWind};

constexpr double kMphPerTenthMetrePerSecond = 3600.0 * 0.0006213711922373339 * 0.1;
constexpr double kHundredthsInchPerMillimetre = 3.937007874015748;
constexpr int kHighestWx200Wind = 150;

int Low(int byte) { return byte & 0x0F; }
int High(int byte) { return byte >> 4 & 0x0F; }
int Bcd(int byte) { return High(byte) * 10 + Low(byte); }

// Tenths of a degree C in two bytes: tenths and ones, then tens in the low
// three bits and the sign in bit 3; as tenths of a degree F.
int Wx200Temperature(std::string_view r, std::size_t at) {
  const int first = Byte(r, at);
  const int second = Byte(r, at + 1);
  int tenthsC = (second & 0x07) * 100 + Bcd(first);
  if ((second & 0x08) != 0) tenthsC = -tenthsC;
  // Bytes 0x15, 0x02 are 215 tenths C, so 387 + 320 = 707 tenths F; 0x15, 0x0A are -215 and give
  // -67.
  return tenthsC * 9 / 5 + 320;
}

// Tenths of a metre per second: tenths and ones, then tens in the low nibble.
int Wx200Speed(std::string_view r, std::size_t at) {
  const int tenths = Low(Byte(r, at + 1)) * 100 + Bcd(Byte(r, at));
  // Cut to whole miles per hour: 45 tenths give 10.07, so 10.
  return static_cast<int>(tenths * kMphPerTenthMetrePerSecond);
}

// Degrees: ones in the high nibble of the first byte, tens and hundreds in the next.
int Wx200Direction(std::string_view r, std::size_t at) { return Bcd(Byte(r, at + 1)) * 10 + High(Byte(r, at)); }

// The record's last byte is the low byte of the sum of the bytes before it.
bool Wx200ChecksumMatches(std::string_view r) {
  unsigned sum = 0;
  for (std::size_t i = 0; i + 1 < r.size(); ++i) sum += static_cast<unsigned char>(r[i]);
  return (sum & 0xFFu) == static_cast<unsigned char>(r.back());
}

// Every value byte of a record holds two decimal digits.
bool Wx200DigitsValid(Wx200Record kind, std::string_view r) {
  auto bcd = [&r](std::size_t at) { return Low(Byte(r, at)) <= 9 && High(Byte(r, at)) <= 9; };
  switch (kind.type) {
    case kHumidity.type: return bcd(8) && bcd(20);
    // Bytes 2 and 17 need no test, as their digit is masked to three bits and cannot pass 7.
    case kTemperature.type: return bcd(1) && bcd(16);
    case kBarometer.type: return bcd(3) && bcd(4) && Low(Byte(r, 5)) <= 9;
    case kRain.type: return bcd(5) && bcd(6);
    case kWind.type: return bcd(4) && bcd(6) && Low(Byte(r, 5)) <= 9 && High(Byte(r, 5)) <= 9;
    default: return false;
  }
}

void ReadWx200Record(Wx200Record kind, std::string_view r, int pressureOffset, StationReading& reading) {
  switch (kind.type) {
    case kHumidity.type:
      reading.insideHumidity = Bcd(Byte(r, 8));
      reading.humidity = Bcd(Byte(r, 20));
      return;
    case kTemperature.type:
      reading.insideTemperature = Wx200Temperature(r, 1);
      reading.temperature = Wx200Temperature(r, 16);
      return;
    case kBarometer.type: {
      // Sea-level pressure, five digits in tenths of a millibar.
      const int tenths = Low(Byte(r, 5)) * 10000 + Bcd(Byte(r, 4)) * 100 + Bcd(Byte(r, 3));
      // Bytes 3 to 5 holding 0x32, 0x01, 0x01 make 10000 + 100 + 32 = 10132; the offset is added
      // before the clamp.
      reading.pressure = ClampToInt16(static_cast<long long>(tenths) + pressureOffset);
      return;
    }
    case kRain.type: {
      const int millimetres = Bcd(Byte(r, 6)) * 100 + Bcd(Byte(r, 5));
      // 25 mm give 98.4, kept as 98 hundredths of an inch.
      reading.rainCounter = ClampToInt16(static_cast<long long>(millimetres * kHundredthsInchPerMillimetre));
      return;
    }
    case kWind.type: {
      const int speed = Wx200Speed(r, 4);
      // Speed and direction are taken or left together. They share byte 5: its low nibble belongs
      // to the speed, its high nibble to the direction.
      if (speed < kHighestWx200Wind) {
        reading.windSpeed = speed;
        reading.windDirection = Wx200Direction(r, 5);
      }
      return;
    }
    default: return;
  }
}

}  // namespace

std::uint16_t DavisCrc(std::string_view bytes) {
  std::uint16_t crc = 0;
  for (const char c : bytes) {
    const auto index = static_cast<std::size_t>(((crc >> 8) ^ static_cast<unsigned char>(c)) & 0xFF);
    crc = static_cast<std::uint16_t>((crc << 8) ^ kCrcTable[index]);
  }
  return crc;
}

std::optional<DavisBlock> ReadDavisBlock(std::string_view block) {
  if (block.size() < kDavisBlockBytes || Byte(block, 0) != kDavisStart) return std::nullopt;
  // The CRC comes high byte first, unlike the words before it, and covers bytes 1 to 15 without
  // the start byte.
  const int sent = Byte(block, 16) << 8 | Byte(block, 17);
  if (DavisCrc(block.substr(1, kDavisCrcCovers)) != sent) return std::nullopt;
  DavisBlock b;
  b.insideTemperature = Signed16(Word(block, 1));
  b.temperature = Signed16(Word(block, 3));
  b.windSpeed = Byte(block, 5);
  b.windDirection = Signed16(Word(block, 6));
  b.pressureThousandthsInch = Word(block, 8);
  b.insideHumidity = Byte(block, 10);
  b.humidity = Byte(block, 11);
  b.rainCounter = Word(block, 12);
  return b;
}

std::vector<DavisBlock> ScanDavisBlocks(std::string_view held) {
  std::vector<DavisBlock> blocks;
  if (held.size() < kDavisBlockBytes) return blocks;
  // The last place a whole block can start is 18 bytes before the end.
  for (std::size_t i = 0; i + kDavisBlockBytes <= held.size(); ++i) {
    if (Byte(held, i) != kDavisStart) continue;
    if (auto block = ReadDavisBlock(held.substr(i, kDavisBlockBytes))) {
      blocks.push_back(*block);
      // The loop's own step adds the eighteenth byte, so the search goes on right behind the
      // block. After a failed block it moves one byte, because the value 1 can also occur inside
      // data.
      i += kDavisBlockBytes - 1;
    }
  }
  return blocks;
}

StationReading DavisReading(const DavisBlock& block, int pressureOffset, int lastTemperature) {
  StationReading r;
  r.insideTemperature = block.insideTemperature;
  r.temperature = block.temperature >= kDavisHighestTemperature ? lastTemperature : block.temperature;
  r.windSpeed = block.windSpeed;
  r.windDirection =
      block.windDirection >= kDavisHighestDirection || block.windDirection < 0 ? 0 : block.windDirection;
  // 29920 thousandths of an inch give 10132 tenths of a millibar. A sum with the offset below 8000
  // is stored as 0.
  const int pressure = pressureOffset + static_cast<int>(block.pressureThousandthsInch / kDavisThousandthsPerTenthMillibar);
  r.pressure = pressure < kLowestPressure ? 0 : ClampToInt16(pressure);
  r.insideHumidity = block.insideHumidity;
  r.humidity = block.humidity;
  r.rainCounter = block.rainCounter > 0x7FFF ? 0x7FFF : block.rainCounter;
  r.gust = -1;
  return r;
}

Wx200Result ReadWx200Records(std::string_view held, int pressureOffset) {
  Wx200Result result;
  StationReading reading;
  bool any = false;
  std::size_t i = 0;
  while (i < held.size()) {
    const int type = Byte(held, i);
    const Wx200Record* kind = nullptr;
    for (const Wx200Record& r : kWx200Records) {
      if (r.type == type) kind = &r;
    }
    if (kind == nullptr) {
      ++result.errors;
      ++i;
      continue;
    }
    // Not counted as an error. Moving one byte still finds a shorter record in the rest: with 20
    // bytes left a 35-byte type fails, but a 14-byte one may follow.
    if (held.size() - i < kind->size) {
      ++i;  // the record does not fit in what is held
      continue;
    }
    const std::string_view record = held.substr(i, kind->size);
    // The step is one byte, not the record's size, since the type byte may have been a data value;
    // unknown bytes after it then add errors of their own.
    if (!Wx200ChecksumMatches(record) || !Wx200DigitsValid(*kind, record)) {
      ++result.errors;
      ++i;
      continue;
    }
    // Good records fill the same reading, so a later one of a type replaces the values of an
    // earlier one.
    ReadWx200Record(*kind, record, pressureOffset, reading);
    any = true;
    i += kind->size;
  }
  // Without one good record the result carries no reading, so mere defaults are not stored as
  // weather.
  if (any) {
    reading.gust = -1;
    result.reading = reading;
  }
  return result;
}

}  // namespace korvane

#include "core/ultimeter_record.hpp"

#include "core/field_numbers.hpp"

namespace korvane {

namespace {

constexpr std::size_t kFieldDigits = 4;
constexpr std::size_t kPacketSpeedField = 57;
constexpr std::size_t kPacketSpeedMinimumLength = 56;
// Today's rain total, hundredths of an inch: field 11 of a logging-mode
// ("!!") record and field 12 of a packet-mode ("$ULTW") record; older
// instruments leave the field out.
constexpr std::size_t kLoggerTodaysRainField = 42;
constexpr std::size_t kPacketTodaysRainField = 49;

// A field that may be absent at the end of a record: 0 when the record
// stops before it.
int OptionalField(std::string_view text, std::size_t pos) {
  return text.size() >= pos + kFieldDigits ? ReadHexDigits(text, pos, kFieldDigits).value_or(0) : 0;
}

std::int16_t RainHundredths(int field) { return static_cast<std::int16_t>(field > 0x7FFF ? 0 : field); }

// The four-digit field at `pos`, 0 when it is not four hexadecimal digits.
int Field(std::string_view text, std::size_t pos) {
  return ReadHexDigits(text, pos, kFieldDigits).value_or(0);
}

// A field read as a signed 16-bit value (temperatures below zero).
int SignedField(std::string_view text, std::size_t pos) {
  const int v = Field(text, pos);
  return v >= 0x8000 ? v - 0x10000 : v;
}

// Tenths of a millibar; a value the 16-bit station field cannot hold is no reading.
std::int16_t Pressure(int field) { return static_cast<std::int16_t>(field > 0x7FFF ? 0 : field); }

std::int16_t SpeedMph(int tenthsKmh) { return static_cast<std::int16_t>(tenthsKmh / 16); }

std::int16_t Direction(int field) {
  return static_cast<std::int16_t>((field & 0xFF) * 1.40625);
}

// Tenths of a degree to the whole degrees the station keeps; 0 (absent)
// outside the range the instrument can measure.
std::int16_t WholeDegrees(int tenths) {
  if (tenths < kUltimeterLowestTenths || tenths > kUltimeterHighestTenths) return 0;
  return static_cast<std::int16_t>(tenths / 10);
}

}  // namespace

std::optional<WeatherSample> ReadUltimeterIIRecord(std::string_view text) {
  if (text.size() < kUltimeterIILength || (text[0] != '#' && text[0] != '*')) return std::nullopt;
  const auto direction = ReadHexDigits(text, 1, 1);
  const auto speed = ReadHexDigits(text, 2, 2);
  const auto temperature = ReadHexDigits(text, 4, 2);
  const auto rain = ReadHexDigits(text, 10, 4);
  if (!direction || !speed || !temperature || !rain) return std::nullopt;
  const int tenths = (*temperature * 5 - 280) * 2;
  if (tenths < kUltimeterLowestTenths || tenths > kUltimeterHighestTenths) return std::nullopt;
  WeatherSample s;
  s.windDirection = static_cast<std::int16_t>(*direction * 22.5);
  s.windSpeed = static_cast<std::int16_t>(text[0] == '#' ? *speed * 10 / 16 : *speed);
  s.temperature = static_cast<std::int16_t>(tenths / 10);
  return s;
}

std::optional<WeatherSample> ReadUltimeter2000Record(std::string_view text) {
  WeatherSample s;
  if (text.starts_with("!!")) {
    if (text.size() < kUltimeterLoggerMinimumLength) return std::nullopt;
    s.windSpeed = SpeedMph(Field(text, 2));
    s.windDirection = Direction(Field(text, 6));
    s.temperature = WholeDegrees(SignedField(text, 10));
    s.pressure = Pressure(Field(text, 18));
    s.humidity = static_cast<std::int16_t>(Field(text, 26) / 10);
    s.rainSinceMidnight = RainHundredths(OptionalField(text, kLoggerTodaysRainField));
    return s;
  }
  if (text.starts_with("$U")) {
    // "$ULTW" then the fields; the first field (at 5) is the peak wind.
    if (text.size() < 5 + kFieldDigits) return std::nullopt;
    const int peak = Field(text, 5);
    s.windGust = SpeedMph(peak);
    s.windDirection = Direction(Field(text, 9));
    s.temperature = WholeDegrees(SignedField(text, 13));
    s.pressure = Pressure(Field(text, 21));
    s.humidity = static_cast<std::int16_t>(Field(text, 37) / 10);
    s.rainSinceMidnight = RainHundredths(OptionalField(text, kPacketTodaysRainField));
    s.windSpeed = SpeedMph(text.size() >= kPacketSpeedMinimumLength ? Field(text, kPacketSpeedField)
                                                                     : peak);
    return s;
  }
  return std::nullopt;
}

}  // namespace korvane

// The layout of the own weather report by weather station type: which
// fields are sent and the software-type character with the unit code.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

enum class RainFields : std::uint8_t { Sent, Dotted };             // "r...p...P..."
enum class HumidityField : std::uint8_t { Sent, Dotted, Zero };    // "h..", "h00"
enum class PressureField : std::uint8_t { Sent, Dotted };          // "b....."

struct WeatherTemplate {
  int stationType = 0;
  RainFields rain = RainFields::Sent;
  HumidityField humidity = HumidityField::Sent;
  PressureField pressure = PressureField::Sent;
  std::string_view tail;  // software-type character and unit code
};

// The template of a station type; none for RainWise (10) and for types
// outside 1..11.
std::optional<WeatherTemplate> WeatherTemplateOf(int stationType);

}  // namespace korvane

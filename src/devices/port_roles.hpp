// The roles of the serial port table: which device hangs on each entry, the
// names the messages use, and the line-building flags each role starts with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/port_code.hpp"

namespace korvane {

// The table has one entry per role, 0 to 9 (kPortRoles).
inline constexpr std::size_t kPortTableSize = static_cast<std::size_t>(kPortRoles);

// The entry index of a role; nullopt for a role outside 0 to 9.
constexpr std::optional<std::size_t> PortIndex(PortRole role) {
  const int value = static_cast<int>(role);
  if (value < 0 || value >= kPortRoles) return std::nullopt;
  return static_cast<std::size_t>(value);
}

// "HF TNC Port", "VHF TNC Port", "GPS Port", "Weather Port", "RDF Port";
// "Unknown" for every other role.
std::string_view RoleName(PortRole role);

// Whether incoming bytes are assembled into text lines or handed on as the
// blocks they arrive in, and whether the top bit of every byte is cleared
// first.
enum class LineBuilding : std::uint8_t { Off = 0, On = 1 };
enum class SevenBit : std::uint8_t { Off = 0, On = 1 };

struct RoleFlags {
  LineBuilding lineBuilding = LineBuilding::On;
  SevenBit sevenBit = SevenBit::On;
  bool operator==(const RoleFlags&) const = default;
};

// When the weather port's flags are set: at start-up, or by the weather
// settings dialog and the weather reset.
enum class WeatherFlagOccasion { StartUp, SettingsOrReset };

// The weather port's flags for a weather station type: both off for the
// stations that send fixed-size binary records (Davis 5, WX-200 9; Davis
// without pressure 11 except at start-up, which gives it text), both on
// for the stations that send text.
RoleFlags WeatherPortFlags(std::int16_t weatherStationType, WeatherFlagOccasion occasion);

// The flags of every role as start-up sets them: role 0 hands on blocks
// (seven bits), roles 1, 2, 3 and 5 build lines, role 4 by station type;
// roles 6 to 9 keep the table's initial flags (both on).
RoleFlags StartupRoleFlags(PortRole role, std::int16_t weatherStationType);

}  // namespace korvane

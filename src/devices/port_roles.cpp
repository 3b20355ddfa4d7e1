#include "devices/port_roles.hpp"

namespace korvane {

namespace {
constexpr std::int16_t kDavis = 5;
constexpr std::int16_t kRadioShackWx200 = 9;
constexpr std::int16_t kDavisWithoutPressure = 11;
}  // namespace

std::string_view RoleName(PortRole role) {
  switch (role) {
    case PortRole::HfTnc:
      return "HF TNC Port";
    case PortRole::VhfTnc:
      return "VHF TNC Port";
    case PortRole::Gps:
      return "GPS Port";
    case PortRole::WeatherStation:
      return "Weather Port";
    case PortRole::DirectionFinder:
      return "RDF Port";
    case PortRole::None:
      break;
  }
  return "Unknown";
}

RoleFlags WeatherPortFlags(std::int16_t weatherStationType, WeatherFlagOccasion occasion) {
  const bool records = weatherStationType == kDavis || weatherStationType == kRadioShackWx200 ||
                       (weatherStationType == kDavisWithoutPressure &&
                        occasion == WeatherFlagOccasion::SettingsOrReset);
  if (records) return {LineBuilding::Off, SevenBit::Off};
  return {LineBuilding::On, SevenBit::On};
}

RoleFlags StartupRoleFlags(PortRole role, std::int16_t weatherStationType) {
  switch (role) {
    case PortRole::None:
      return {LineBuilding::Off, SevenBit::On};
    case PortRole::WeatherStation:
      return WeatherPortFlags(weatherStationType, WeatherFlagOccasion::StartUp);
    case PortRole::HfTnc:
    case PortRole::VhfTnc:
    case PortRole::Gps:
    case PortRole::DirectionFinder:
      break;
  }
  return {LineBuilding::On, SevenBit::On};
}

}  // namespace korvane

#include "app/ports/port_settings_adapter.hpp"

#include "app/ports/tnc_link_ini.hpp"
#include "app/ports/tnc_link_opener.hpp"

namespace korvane {

namespace {

Parity ParityOf(std::uint8_t stored) {
  switch (stored) {
    case 1:
      return Parity::Odd;
    case 2:
      return Parity::Even;
    default:
      return Parity::None;
  }
}

StopBits StopBitsOf(std::uint8_t stored) {
  switch (stored) {
    case 1:
      return StopBits::OneAndHalf;
    case 2:
      return StopBits::Two;
    default:
      return StopBits::One;
  }
}

constexpr int kRolesWithStartupFlags = 6;  // roles 0 to 5

}  // namespace

std::array<PortSerialSettings, kPortTableSize> PortSettingsOf(const SettingsRecord& settings,
                                                              const KorvaneIni& ini) {
  std::array<PortSerialSettings, kPortTableSize> result{};
  for (std::size_t i = 0; i < result.size() && i < settings.serialPorts.size(); ++i) {
    const SerialPortSetting& stored = settings.serialPorts[i];
    const auto role = static_cast<PortRole>(static_cast<int>(i));
    result[i].comNumber = stored.port;
    result[i].line = {stored.speed, ParityOf(stored.parity), StopBitsOf(stored.stopBits)};
    result[i].devicePath = DevicePathOf(ini, role);
    // A KISS TCP TNC is named by its address in the place of a device.
    const KissLinkSettings link = TncLinkOf(ini, role);
    if (link.kind == TncLinkKind::KissTcp) result[i].devicePath = TncLinkDevicePath(link, result[i]);
  }
  return result;
}

void ApplyPortSettings(PortTable& ports, const SettingsRecord& settings, const KorvaneIni& ini) {
  const auto all = PortSettingsOf(settings, ini);
  ports.ApplySerialSettings(all);
}

void SetStartupRoleFlags(PortTable& ports, std::int16_t weatherStationType) {
  for (int role = 0; role < kRolesWithStartupFlags; ++role) {
    const auto r = static_cast<PortRole>(role);
    ports.SetRoleFlags(r, StartupRoleFlags(r, weatherStationType));
  }
}

void SetWeatherPortFlags(PortTable& ports, std::int16_t weatherStationType) {
  ports.SetRoleFlags(PortRole::WeatherStation,
                     WeatherPortFlags(weatherStationType, WeatherFlagOccasion::SettingsOrReset));
}

}  // namespace korvane

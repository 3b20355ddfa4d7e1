// The port table's settings from the program's settings: COM number, speed,
// parity and stop bits of each role from the settings record's serialPorts,
// the device path from Korvane.ini; and the role flags at start-up and after
// the weather settings changed.
#pragma once

#include <array>
#include <cstdint>

#include "app/settings/korvane_ini.hpp"
#include "app/settings/settings_record.hpp"
#include "devices/port_table.hpp"

namespace korvane {

std::array<PortSerialSettings, kPortTableSize> PortSettingsOf(const SettingsRecord& settings,
                                                              const KorvaneIni& ini);

// Copies the settings of roles 0 to 6 into the table (at start-up and after
// the Serial Port Settings dialog's OK); they take effect at the next open.
void ApplyPortSettings(PortTable& ports, const SettingsRecord& settings, const KorvaneIni& ini);

// The role flags of roles 0 to 5 as start-up sets them.
void SetStartupRoleFlags(PortTable& ports, std::int16_t weatherStationType);

// The weather port's flags after the weather settings dialog's OK or the
// weather reset.
void SetWeatherPortFlags(PortTable& ports, std::int16_t weatherStationType);

}  // namespace korvane

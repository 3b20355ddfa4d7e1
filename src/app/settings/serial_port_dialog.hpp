// The Serial Port Settings dialog with the device path of each role: the
// host's serial devices are offered (the Qt layer lists them) and any path
// can be typed (/dev/ttyUSB0, /dev/ttyACM0, /dev/ttyS0, a pseudo-terminal).
// The paths live in Korvane.ini, written on OK when one changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_dialog_model.hpp"

namespace korvane {

std::unique_ptr<SettingsDialogModel> MakeSerialPortDialog(SettingsContext context,
                                                          std::vector<std::string> hostDevices);

}  // namespace korvane

// The host's serial devices, offered in the Serial Port Settings dialog.
#pragma once

#include <string>
#include <vector>

namespace korvane {

// The device paths QSerialPortInfo finds ("/dev/ttyUSB0", "/dev/ttyACM0",
// "/dev/ttyS0" ...), sorted. Pseudo-terminals are not listed; they are typed.
std::vector<std::string> ListSerialDevicePaths();

}  // namespace korvane

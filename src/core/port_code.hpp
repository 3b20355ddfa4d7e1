// Port codes: one character naming where a line came from or goes to.
#pragma once

namespace korvane {

namespace port_code {
inline constexpr char kProgram = '0';   // produced by the program itself
inline constexpr char kHf = 'H';        // the HF TNC port (also '1')
inline constexpr char kVhf = 'V';       // the VHF TNC port (also '2')
inline constexpr char kTcpIp = 'T';     // TCP/IP (also '3')
inline constexpr char kAllPorts = '-';  // every port
}  // namespace port_code

constexpr bool IsHfPort(char code) { return code == '1' || code == 'H'; }
constexpr bool IsVhfPort(char code) { return code == '2' || code == 'V'; }
constexpr bool IsTcpIpPort(char code) { return code == '3' || code == 'T'; }
constexpr bool IsProgramPort(char code) { return code == '0'; }

// Port roles: indices of the port table.
enum class PortRole : int {
  None = 0,
  HfTnc = 1,  // or the dual-port TNC
  VhfTnc = 2,
  Gps = 3,
  WeatherStation = 4,
  DirectionFinder = 5,
};
inline constexpr int kPortRoles = 10;

}  // namespace korvane

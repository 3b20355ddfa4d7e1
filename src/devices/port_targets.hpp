// Where the lines and blocks of each port go: the line intake, the three
// port logs, the device readers, the active window's raw-line display and
// the terminal window attached to a port. The application connects them;
// tests record them.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/port_code.hpp"

namespace korvane {

// What the hand-off reads from the settings when a line arrives.
struct HandOffSettings {
  bool gpsOnHf = false;   // GPS sentences accepted on the HF TNC port
  bool gpsOnVhf = false;  // ... on the VHF TNC port
  std::int16_t weatherStationType = 0;
  bool operator==(const HandOffSettings&) const = default;
};

// The kinds the raw-line display is offered lines with.
namespace raw_line_kind {
inline constexpr int kDirectionFinder = 0;
inline constexpr int kHfTnc = 3;
inline constexpr int kVhfTnc = 6;
}  // namespace raw_line_kind

class PortTargets {
 public:
  virtual ~PortTargets() = default;
  virtual HandOffSettings Settings() const = 0;

  // A monitored line heard live on a TNC port, with the port code "1" or "2".
  virtual void TakeTncLine(std::string_view line, char portCode) = 0;
  virtual void LogAprsLine(std::string_view line) = 0;
  virtual void LogNmeaSentence(std::string_view sentence) = 0;
  virtual void LogDirectionFindingLine(std::string_view line) = 0;
  // A live GPS sentence for the NMEA reader.
  virtual void ReadNmeaSentence(std::string_view sentence) = 0;
  // A line or block from the weather port for the reader of this station type.
  virtual void ReadWeatherData(std::int16_t weatherStationType, std::string_view data) = 0;
  // A direction-finder line, read against the own position and the trusted course.
  virtual void ReadDirectionFinding(std::string_view line) = 0;
  // Offered to the active window, which shows it when it displays raw lines.
  virtual void ShowRawLine(std::string_view line, int kind) = 0;

  // The raw block as read, for the terminal window attached to the role.
  virtual void TerminalBlock(PortRole role, std::string_view bytes) = 0;
  // Whether that terminal window is the active window.
  virtual bool TerminalActive(PortRole role) const = 0;
};

}  // namespace korvane

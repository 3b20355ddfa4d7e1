// What opening and closing ports tell the operator: the alert box, the
// program's message boxes (titled with the program name) and the error log.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// "Port #%d is already open by %s" with the COM number and the role name.
std::string PortAlreadyOpenText(int comNumber, std::string_view roleName);
inline constexpr std::string_view kPortFailedToOpenText = "Port failed to open";

class PortMessages {
 public:
  virtual ~PortMessages() = default;
  // The alert box "Korvane Alert".
  virtual void Alert(std::string_view text) = 0;
  // A message box with the program name as title and a warning icon.
  virtual void WarningBox(std::string_view text) = 0;
  // A message box with the program name as title (announcements).
  virtual void NoticeBox(std::string_view text) = 0;
  // An entry in the error log: what failed and the host's reason.
  virtual void ReportError(std::string_view message, std::string_view detail) = 0;
};

}  // namespace korvane

// The built-in TNC command sets that the TNC Settings dialog's make buttons
// load: gateway path, commands 1 to 10 and the two port-switch prefixes.
#pragma once

#include <array>
#include <string>

#include "app/settings/settings_record.hpp"

namespace korvane {

enum class TncMake { Generic, Aea, Kantronics, Mfj, Pico, KenwoodDc };
enum class TncPorts { SingleOrTwo, Dual };

struct TncCommandSet {
  std::string gatewayPath;
  std::array<std::string, kTncCommandCount> commands;
  std::string hfPortSwitch;
  std::string vhfPortSwitch;
};

// The set of a make; AEA and Kantronics have a dual-port set of their own.
TncCommandSet BuiltInTncCommandSet(TncMake make, TncPorts ports);

inline constexpr const char* kTncSuggestionNote = "Note: These are suggestions, your settings may need to be different";

}  // namespace korvane

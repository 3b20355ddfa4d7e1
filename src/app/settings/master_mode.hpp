// The master modes of the Settings menu: "Normal Ham Operation", "Weather
// ONLY", "Space Mode" and "Radio Dir Finding Extras".
#pragma once

#include <optional>
#include <string_view>

#include "app/settings/settings_record.hpp"

namespace korvane {

inline constexpr int kMasterModeFirstCommand = 12001;  // "Normal Ham Operation"
inline constexpr int kMasterModeLastCommand = 12004;   // "Radio Dir Finding Extras"
inline constexpr std::string_view kSpaceModeUnprotoPath = "MIREX";

// The menu title of a mode, and the mode of a menu command (12001 to 12004).
std::string_view MasterModeTitle(MasterMode mode);
std::optional<MasterMode> MasterModeFromCommand(int command);
int MasterModeCommand(MasterMode mode);

// What the caller must do after a mode change, beyond saving the
// preferences, moving the check marks and redrawing all maps.
enum class PathRebuild { NotNeeded, Needed };

// Sets masterMode and the six map filter defaults; "Space Mode" also sets
// unprotoPath to "MIREX" and asks for the paths to be rebuilt.
PathRebuild SetMasterMode(SettingsRecord& record, MasterMode mode);

MasterMode CurrentMasterMode(const SettingsRecord& record);

}  // namespace korvane

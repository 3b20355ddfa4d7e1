#include "app/settings/master_mode.hpp"

namespace korvane {

std::string_view MasterModeTitle(MasterMode mode) {
  switch (mode) {
    case MasterMode::NormalHam: return "Normal Ham Operation";
    case MasterMode::WeatherOnly: return "Weather ONLY";
    case MasterMode::Space: return "Space Mode";
    case MasterMode::RadioDirectionFinding: return "Radio Dir Finding Extras";
  }
  return "Normal Ham Operation";
}

std::optional<MasterMode> MasterModeFromCommand(int command) {
  switch (command) {
    case 12001: return MasterMode::NormalHam;
    case 12002: return MasterMode::WeatherOnly;
    case 12003: return MasterMode::Space;
    case 12004: return MasterMode::RadioDirectionFinding;
    default: return std::nullopt;
  }
}

int MasterModeCommand(MasterMode mode) {
  switch (mode) {
    case MasterMode::NormalHam: return 12001;
    case MasterMode::WeatherOnly: return 12002;
    case MasterMode::Space: return 12003;
    case MasterMode::RadioDirectionFinding: return 12004;
  }
  return 12001;
}

PathRebuild SetMasterMode(SettingsRecord& r, MasterMode mode) {
  r.masterMode = static_cast<std::int16_t>(mode);
  if (mode == MasterMode::WeatherOnly) {
    r.filterShowAll = r.filterSecond = r.filterThird = r.filterTrackedOnly = 0;
    r.filterDirectOnly = 0;
    r.filterWeatherOnly = 1;
    return PathRebuild::NotNeeded;
  }
  r.filterShowAll = r.filterSecond = r.filterThird = 1;
  r.filterTrackedOnly = r.filterWeatherOnly = r.filterDirectOnly = 1;
  if (mode == MasterMode::Space) {
    r.unprotoPath = std::string(kSpaceModeUnprotoPath);
    return PathRebuild::Needed;
  }
  return PathRebuild::NotNeeded;
}

MasterMode CurrentMasterMode(const SettingsRecord& r) {
  switch (r.masterMode) {
    case 1: return MasterMode::WeatherOnly;
    case 2: return MasterMode::Space;
    case 3: return MasterMode::RadioDirectionFinding;
    default: return MasterMode::NormalHam;
  }
}

}  // namespace korvane

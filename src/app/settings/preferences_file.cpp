#include "app/settings/preferences_file.hpp"

#include <algorithm>
#include <string>

#include "app/settings/own_position.hpp"
#include "app/settings/settings_defaults.hpp"
#include "platform/text_file.hpp"

namespace korvane {

void ApplyPreferencesBytes(SettingsRecord& record, std::span<const std::uint8_t> bytes) {
  SettingsImage image = EncodeSettingsRecord(record);
  const std::size_t count = std::min(bytes.size(), image.size());
  std::copy_n(bytes.begin(), count, image.begin());
  record = DecodeSettingsRecord(image);
}

bool LoadPreferences(SettingsRecord& record, const ProgramFolder& folder) {
  const std::string path = folder.HostPath(kPreferencesFileName);
  if (path.empty()) return false;
  std::string bytes;
  if (ReadWholeFile(path, bytes) != file_error::kNone) return false;
  ApplyPreferencesBytes(record, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return true;
}

SettingsImage PreferencesBytesForSave(SettingsRecord& record) {
  record.writerVersion = {kVersionMajor, kVersionMinor, kVersionPatch};
  record.formatNumber = kSettingsFormatNumber;
  return EncodeSettingsRecord(record);
}

FileError SavePreferences(SettingsRecord& record, const ProgramFolder& folder) {
  const std::string path = folder.HostPath(kPreferencesFileName);
  if (path.empty()) return file_error::kNoSpecification;
  const SettingsImage image = PreferencesBytesForSave(record);
  return WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
}

void UpgradeSettings(SettingsRecord& r) {
  const int v = WriterVersionNumber(r);
  if (v < 130) {
    r.globalLabelColour = 13;
    r.dosMapLabelColour = 9;
  }
  if (v < 200 || r.labelFontSize < 6) {
    r.labelFontSize = 14;
    r.callFontSize = 14;
  }
  if (v <= 206) {
    r.filterShowAll = r.filterSecond = r.filterThird = r.filterTrackedOnly = r.filterWeatherOnly = 1;
    r.reserved4937 = 1;
    r.stationShowAge = 0;
    r.stationShowError = 0;
    r.soundEnabled = 1;
  }
  r.reserved4937 = 1;
  if (v <= 210) {
    r.trackWxStations = 1;
    r.reserved4894 = 1;
    r.mapButtons = 1;
  }
  if (v <= 222) r.mapOption8 = 0;
}

void ApplyStartupAdjustments(SettingsRecord& r) {
  if (r.formatNumber != kSettingsFormatNumber || r.ownLatitudeValue < 0 || r.ownLongitudeValue < 0) {
    RecomputeOwnPosition(r);
  }
  ResetSsidSymbols(r);
  r.announceNewStation = r.reserved4963 = r.announceNewMail = 1;
  r.announceBulletins = r.announceAnnouncements = r.announceBandOpening = 1;
  if (r.masterMode == static_cast<std::int16_t>(MasterMode::RadioDirectionFinding)) {
    r.masterMode = static_cast<std::int16_t>(MasterMode::NormalHam);
  }
  r.startupValues = {200, 500, 5000};
}

bool LoadSettingsAtStart(SettingsRecord& record, const ProgramFolder& folder) {
  SetSettingsDefaults(record);
  const bool read = LoadPreferences(record, folder);
  UpgradeSettings(record);
  ApplyStartupAdjustments(record);
  return read;
}

}  // namespace korvane

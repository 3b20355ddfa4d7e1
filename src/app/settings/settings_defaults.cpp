#include "app/settings/settings_defaults.hpp"

#include <cstdio>

#include "app/settings/own_position.hpp"

namespace korvane {

std::string DefaultPositComment() {
  char text[64];
  std::snprintf(text, sizeof text, "%s %d.%d.%d", std::string(kProgramName).c_str(), kVersionMajor,
                kVersionMinor, kVersionPatch);
  return text;
}

void ResetSsidSymbols(SettingsRecord& record) { record.ssidSymbols = kSsidSymbolTable; }

void SetStationDisplayDefaults(SettingsRecord& r) {
  r.stationLabelPos = 1;
  r.wxStationLabelPos = 1;
  r.wxShowTemp = r.wxShowWind = r.wxShowRain = r.wxShowBaro = r.wxShowHumid = 1;
  r.wxShowAge = 1;
  r.wxShowError = 1;
  r.stationShowAge = 0;
  r.stationShowError = 0;
  r.wxShowDewPoint = 0;
  r.wxAlwaysDisplayed = 0;
}

void SetMapDisplayDefaults(SettingsRecord& r) {
  r.alwaysCapGrid = 0;
  r.alwaysGridSquares = 0;
  r.mapBackgroundSet = 1;
  r.mapTextWhite = 0;
  r.mapTextOpaque = 0;
  r.mapBackground = 0;
  r.mapBackgroundRgb = {-1, -1, -1};
  r.filterShowAll = r.filterSecond = r.filterThird = 1;
  r.filterTrackedOnly = r.filterWeatherOnly = r.filterDirectOnly = 1;
  r.mapOption8 = 0;
  r.globalLabelColour = 13;
  r.dosMapLabelColour = 9;
  r.labelFontSize = 14;
  r.callFontSize = 14;
}

void SetSettingsDefaults(SettingsRecord& r) {
  r = SettingsRecord{};  // every value and every reserved byte zero
  r.symbolTable = '/';
  r.stationSymbol = 'Z';
  r.gpsSymbol = '.';
  r.messageRetries = 5;
  r.formatNumber = kSettingsFormatNumber;
  r.autoTrackMoving = 1;
  r.trackPointsToSave = 500;
  r.trackDelta = 10;
  r.alarmDelta = 30;
  r.trackWxStations = 1;
  r.reserved4894 = 1;
  r.Rates(ReportPort::Hf) = {30, 10, 10, 30};
  r.Rates(ReportPort::Vhf) = {30, 10, 10, 30};
  r.Rates(ReportPort::TcpIp) = {30, 0, 30, 0};
  r.phgCode = {'0', '0', '0', '0'};
  r.tncConfiguration = static_cast<std::int32_t>(TncConfiguration::SinglePort);
  r.announceNewStation = r.reserved4963 = r.announceNewMail = 1;
  r.announceBulletins = r.announceAnnouncements = r.announceBandOpening = 1;
  r.soundEnabled = 1;
  r.masterMode = static_cast<std::int16_t>(MasterMode::NormalHam);
  r.minFontSize = 12;
  r.positComment = DefaultPositComment();
  r.unprotoPath = std::string(kDefaultUnprotoPath);
  r.callSign = std::string(kDefaultCallSign);
  RecomputeOwnPosition(r);
  ResetSsidSymbols(r);
  SetStationDisplayDefaults(r);
  SetMapDisplayDefaults(r);
  r.mapButtons = 1;
  r.reserved5216 = 1;
  r.writerVersion = {kVersionMajor, kVersionMinor, kVersionPatch};
  for (int role = 0; role <= 6; ++role) {
    r.serialPorts[static_cast<std::size_t>(role)] = SerialPortSetting{1, 9600, 0, 0, 0};
  }
}

SettingsRecord DefaultSettings() {
  SettingsRecord r;
  SetSettingsDefaults(r);
  return r;
}

}  // namespace korvane

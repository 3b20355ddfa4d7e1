#include "app/startup/startup_routine.hpp"

#include <cctype>
#include <cstdio>

namespace korvane {

void RunStartupRoutine(StartupWork& w) {
  w.InitialisePlatform();
  w.AllocateDataTables();
  w.InitialisePortTable();
  w.FillSettingsDefaults();
  w.CreateLogsFolder();
  w.ReadPreferencesAndLocations();
  w.ResetWeatherStation();
  w.AdjustLoadedSettings();
  w.BuildTransmitPaths();
  w.FeedOwnPositionReport();
  w.NormaliseOwnSymbolTable();
  w.CheckMasterMode();
  w.UpgradeOlderSettings();
  w.ClearRunTimeSwitches();
  w.ApplySerialSettings();
  w.CopyAutomaticFlagging();
  w.LoadAlternatePaths();
  w.BuildMapsMenu();
  w.CheckDataFolders();
  w.SetStartupValues();
  w.SetPortRoleFlags();
  w.OpenAutomaticLogs();
  w.LoadHistories();
  w.LoadGlobalLabels();
  w.LoadCountyList();
  w.FinishStartup();
  w.ReplayStartupLog();
}

namespace {
struct DataFileRule {
  std::string_view path;
  std::string_view warning;
};
// Files found at these paths are misplaced. The two required libraries of
// the 16-bit host are not checked on this host.
constexpr DataFileRule kMisplaced[] = {
    {"Labels:airport.dat", "AIRPORT.DAT belongs in the DATA folder, not the LABELS folder"},
    {"airport.dat", "AIRPORT.DAT belongs in the DATA folder"},
    {"Labels:zipcode.dat", "Zipcode.DAT belongs in the DATA folder, not the LABELS folder"},
    {"zipcode.dat", "Zipcode.DAT belongs in the DATA folder"},
    {"Data:labels.txt", "Labels.txt belongs in the LABELS folder, not the DATA folder"},
    {"Data:Korvane.prf", "Korvane.prf does NOT belong in the DATA folder"},
    {"LABELS:Korvane.prf", "Korvane.prf does NOT belong in the LABELS folder"},
};
}  // namespace

std::vector<std::string> CheckDataFolderTable(bool (*exists)(const void*, std::string_view), const void* context) {
  std::vector<std::string> warnings;
  for (const DataFileRule& rule : kMisplaced) {
    if (exists(context, rule.path)) warnings.emplace_back(rule.warning);
  }
  return warnings;
}

std::vector<std::string> DataFolderWarnings(const std::vector<std::string>& existingPaths) {
  return CheckDataFolderTable(
      [](const void* c, std::string_view path) {
        const auto& paths = *static_cast<const std::vector<std::string>*>(c);
        for (const auto& p : paths)
          if (p == path) return true;
        return false;
      },
      &existingPaths);
}

char NormaliseSymbolTable(char table) {
  const unsigned char c = static_cast<unsigned char>(table);
  if (c < 128 && std::islower(c)) return static_cast<char>(std::toupper(c));
  if (table == '/' || table == '\\' || (c < 128 && std::isalnum(c))) return table;
  return '/';
}

std::string AboutVersionLine() {
  char text[32];
  std::snprintf(text, sizeof text, "Korvane V%d.%d.%d", 2, 2, 7);
  return text;
}

}  // namespace korvane

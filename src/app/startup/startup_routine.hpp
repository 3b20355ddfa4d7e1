// The start-up routine: brings every piece up in its fixed order. Each step
// is one operation of StartupWork, so the order itself is tested with a
// recording implementation; ApplicationStartup does the real work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct ApplicationState;

class StartupWork {
 public:
  virtual ~StartupWork() = default;
  virtual void InitialisePlatform() = 0;            // 1
  virtual void AllocateDataTables() = 0;            // 2
  virtual void InitialisePortTable() = 0;           // 3
  virtual void FillSettingsDefaults() = 0;          // 4
  virtual void CreateLogsFolder() = 0;              // 5
  virtual void ReadPreferencesAndLocations() = 0;   // 6
  virtual void ResetWeatherStation() = 0;           // 7
  virtual void AdjustLoadedSettings() = 0;          // 8 to 11
  virtual void BuildTransmitPaths() = 0;            // 12
  virtual void FeedOwnPositionReport() = 0;         // 13
  virtual void NormaliseOwnSymbolTable() = 0;       // 14
  virtual void CheckMasterMode() = 0;               // 15
  virtual void UpgradeOlderSettings() = 0;          // 16
  virtual void ClearRunTimeSwitches() = 0;          // 17
  virtual void ApplySerialSettings() = 0;           // 18
  virtual void CopyAutomaticFlagging() = 0;         // 18
  virtual void LoadAlternatePaths() = 0;            // 18
  virtual void BuildMapsMenu() = 0;                 // 18
  virtual void CheckDataFolders() = 0;              // 19
  virtual void SetStartupValues() = 0;              // 20
  virtual void SetPortRoleFlags() = 0;              // 21
  virtual void OpenAutomaticLogs() = 0;             // 22
  virtual void LoadHistories() = 0;                 // 23: statistics and weather
  virtual void LoadGlobalLabels() = 0;              // 23
  virtual void LoadCountyList() = 0;                // 23
  virtual void FinishStartup() = 0;                 // 24
  virtual void ReplayStartupLog() = 0;              // 25
};

void RunStartupRoutine(StartupWork& work);

// The built-in data-file check (step 19): the warnings for the files found
// where they do not belong. `exists` answers for a program path.
std::vector<std::string> DataFolderWarnings(const std::vector<std::string>& existingPaths);
std::vector<std::string> CheckDataFolderTable(bool (*exists)(const void* context, std::string_view path),
                                              const void* context);

// Step 14: a lower-case letter becomes upper-case; anything but "/", a
// back-slash, a letter or a digit becomes "/".
char NormaliseSymbolTable(char table);

// The About box text.
std::string AboutVersionLine();
inline constexpr std::string_view kReleaseInformation = "NTS msgs";
// The About box's line saying what the program is.
inline constexpr std::string_view kAboutDescription =
    "An APRS station for radio amateurs: it hears, maps and lists the stations around you, carries your "
    "messages and sends your own position and weather.";

}  // namespace korvane

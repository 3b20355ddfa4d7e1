#include "app/startup/application_startup.hpp"

#include "app/map_windows/reference_layers.hpp"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "app/application_state.hpp"
#include "app/aprs_is/aprs_is_settings.hpp"
#include "app/logging/weather_history_file.hpp"
#include "app/menu/menu_command_table.hpp"
#include "app/replay/log_import.hpp"
#include "app/settings/master_mode.hpp"
#include "app/settings/preferences_file.hpp"
#include "app/settings/settings_defaults.hpp"
#include "app/startup/own_station_line.hpp"
#include "app/weather/own_weather_station.hpp"
#include "core/port_code.hpp"
#include "maps/map_catalogue.hpp"
#include "maps/map_read_effects.hpp"

namespace korvane {

namespace {

// Map reading messages go to the alert box.
class AlertMapReadEffects final : public MapReadEffects {
 public:
  explicit AlertMapReadEffects(WindowEnvironment& env) : env_(env) {}
  void Alert(std::string_view text) override { env_.alerts.Show(text); }
  void Beep() override { env_.Beep(); }
  void SetBusyCursor(bool) override {}

 private:
  WindowEnvironment& env_;
};

// The local date and time a host file was last written, if it exists.
std::optional<DateTimeRecord> FileStamp(const std::string& hostPath) {
  struct stat info {};
  if (hostPath.empty() || ::stat(hostPath.c_str(), &info) != 0) return std::nullopt;
  std::tm local{};
  const std::time_t t = info.st_mtime;
  if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
  DateTimeRecord d;
  d.year = static_cast<std::int16_t>(local.tm_year + 1900);
  d.month = static_cast<std::int16_t>(local.tm_mon + 1);
  d.day = static_cast<std::int16_t>(local.tm_mday);
  d.hour = static_cast<std::int16_t>(local.tm_hour);
  d.minute = static_cast<std::int16_t>(local.tm_min);
  d.second = static_cast<std::int16_t>(local.tm_sec);
  return d;
}

}  // namespace

ApplicationStartup::ApplicationStartup(ApplicationState& state)
    : state_(state),
      effects_(state),
      gpsReaders_(state),
      context_{state.reception, effects_, state.clock, &gpsReaders_, nullptr},
      targets_(context_, &gpsReaders_) {}

void ApplicationStartup::InitialisePlatform() {
  state_.windows.registry.SetActive(nullptr);
  state_.tick.clockSeconds = state_.clock.CurrentSeconds();
}

// The tables are allocated with the state; the station table and the
// packet history take their sizes from Korvane.ini (a feed with a wide
// filter needs far more than the radio defaults). The station table builds
// its records only as stations arrive, so a large capacity costs nothing
// until it is used.
void ApplicationStartup::AllocateDataTables() {
  const AprsIsSettings sizes = AprsIsSettingsOf(state_.korvaneIni.contents());
  if (sizes.stationCapacity != state_.reception.stations.capacity()) {
    state_.reception.stations = StationTable(sizes.stationCapacity);
  }
  if (sizes.packetHistoryBytes != state_.reception.history.size()) {
    state_.reception.history = PacketHistory(sizes.packetHistoryBytes);
  }
}

void ApplicationStartup::FillSettingsDefaults() { SetSettingsDefaults(state_.settings); }

void ApplicationStartup::CreateLogsFolder() {
  std::error_code ignored;
  const std::string logs = state_.programFolder.HostPath(":Logs");
  if (!logs.empty() && !std::filesystem::exists(logs, ignored)) std::filesystem::create_directories(logs, ignored);
}

void ApplicationStartup::ReadPreferencesAndLocations() {
  preferencesRead_ = LoadPreferences(state_.settings, state_.programFolder);
  state_.windowLocations.LoadFile(state_.programFolder);
}

void ApplicationStartup::AdjustLoadedSettings() {
  // The upgrade rules go first: they look at the version that wrote the file
  // before the adjustments touch the record.
  UpgradeSettings(state_.settings);
  ApplyStartupAdjustments(state_.settings);
  FillReceptionSettings(state_);
}

// The own station line with port code "0": the own station becomes the
// first record of the table.
void ApplicationStartup::FeedOwnPositionReport() {
  FeedOwnStationLine(context_, state_.settings, port_code::kProgram);
}

void ApplicationStartup::NormaliseOwnSymbolTable() {
  state_.settings.symbolTable = NormaliseSymbolTable(state_.settings.symbolTable);
}

void ApplicationStartup::CheckMasterMode() {
  // "Radio Dir Finding Extras" is never kept; it falls back to "Normal Ham Operation".
  if (CurrentMasterMode(state_.settings) == MasterMode::RadioDirectionFinding) state_.settings.masterMode = 0;
  if (CurrentMasterMode(state_.settings) == MasterMode::Space) {
    state_.windows.alerts.Show("You have space mode enabled.", "Please make sure this is what you want");
  }
}

void ApplicationStartup::ClearRunTimeSwitches() {
  state_.shell.autoMapRefresh = false;
  state_.shell.courseAndSpeed = true;
}

void ApplicationStartup::CopyAutomaticFlagging() { FillReceptionSettings(state_); }

void ApplicationStartup::BuildMapsMenu() {
  AlertMapReadEffects effects(state_.windows);
  BuildMapArray(state_.programFolder.HostPath(":Maps"), state_.maps, effects);
  std::vector<DynamicMenuItem> items;
  if (!state_.maps.menus.empty()) {
    for (const MapMenuItem& item : state_.maps.menus.front().items) {
      if (item.submenu < 0) items.push_back({item.title, item.command});
    }
  }
  state_.commands.SetDynamicItems(DynamicMenu::MapNames, std::move(items));
}

void ApplicationStartup::CheckDataFolders() {
  const auto warnings = CheckDataFolderTable(
      [](const void* c, std::string_view path) {
        const auto* folder = static_cast<const ProgramFolder*>(c);
        FileSpec fileSpec;
        if (folder->MakeFileSpec(path, fileSpec) != file_error::kNone) return false;
        std::error_code ignored;
        return std::filesystem::is_regular_file(fileSpec.hostPath, ignored);
      },
      &state_.programFolder);
  for (const std::string& w : warnings) state_.windows.alerts.Show(w);
}

void ApplicationStartup::OpenAutomaticLogs() { state_.logs.OpenChosen(state_.settings); }

void ApplicationStartup::LoadGlobalLabels() {
  // Missing label files leave both layers empty; nothing to tell.
  (void)korvane::LoadGlobalLabels(state_.programFolder, state_.globalLabels);
}

void ApplicationStartup::LoadHistories() {
  // A missing or unreadable statistics history leaves it empty (Load clears
  // it), as on a first start; there is nothing to tell.
  (void)state_.statistics.Load(state_.programFolder);
  // The tick starts from the time the statistics history was last brought
  // up to date, so a restart within the same day (and hour) keeps it.
  const DateTimeRecord now = state_.clock.CurrentTime();
  state_.tick.memory = ResumeTickMemory(FileStamp(state_.programFolder.HostPath(kStatisticsFileName)), now);
  // The weather chart history: "WXHist.bin" when it exists, else empty.
  state_.ownWeather.chart = std::make_unique<WeatherChartHistory>();
  (void)LoadWeatherChartFile(state_.programFolder, *state_.ownWeather.chart);
}

void ApplicationStartup::ResetWeatherStation() { korvane::ResetWeatherStation(state_); }

void ApplicationStartup::FinishStartup() {
  state_.tick.clockSeconds = state_.clock.CurrentSeconds();
  state_.tick.now = SecondsToDate(state_.tick.clockSeconds);
}

void ApplicationStartup::LoadCountyList() {
  if (state_.loadCountyList) state_.loadCountyList();
}

void ApplicationStartup::ReplayStartupLog() { korvane::ReplayStartupLog(state_.programFolder, targets_); }

}  // namespace korvane

// The start-up steps of the running program. A step whose owning piece is
// not part of the program yet does nothing (its body says which piece).
#pragma once

#include "app/gps/gps_readers.hpp"
#include "app/replay/intake_replay_targets.hpp"
#include "app/startup/reception_wiring.hpp"
#include "app/startup/startup_routine.hpp"

namespace korvane {

struct ApplicationState;

class ApplicationStartup final : public StartupWork {
 public:
  explicit ApplicationStartup(ApplicationState& state);

  void InitialisePlatform() override;
  void AllocateDataTables() override;
  void InitialisePortTable() override {}  // no serial port table in the program yet
  void FillSettingsDefaults() override;
  void CreateLogsFolder() override;
  void ReadPreferencesAndLocations() override;
  void ResetWeatherStation() override;
  void AdjustLoadedSettings() override;
  void BuildTransmitPaths() override {}     // no transmit schedule yet
  void FeedOwnPositionReport() override;
  void NormaliseOwnSymbolTable() override;
  void CheckMasterMode() override;
  void UpgradeOlderSettings() override {}  // run with the adjustments (the settings code's order)
  void ClearRunTimeSwitches() override;
  void ApplySerialSettings() override {}  // no serial port table yet
  void CopyAutomaticFlagging() override;
  void LoadAlternatePaths() override {}  // no transmit schedule yet ("AltPath.txt")
  void BuildMapsMenu() override;
  void CheckDataFolders() override;
  void SetStartupValues() override {}  // set with the adjustments
  void SetPortRoleFlags() override {}  // no serial port table yet
  void OpenAutomaticLogs() override;
  void LoadHistories() override;
  void LoadGlobalLabels() override;
  void LoadCountyList() override;
  void FinishStartup() override;
  void ReplayStartupLog() override;

  bool preferencesRead() const { return preferencesRead_; }
  ReceptionEffects& effects() { return effects_; }
  IntakeReplayTargets& replayTargets() { return targets_; }
  ApplicationGpsReaders& gpsReaders() { return gpsReaders_; }
  // The intake's context of the running program (lines from the ports and replays).
  ReceptionContext& receptionContext() { return context_; }

 private:
  ApplicationState& state_;
  ApplicationReceptionEffects effects_;
  ApplicationGpsReaders gpsReaders_;  // NMEA in packets and in imported logs
  ReceptionContext context_;
  IntakeReplayTargets targets_;
  bool preferencesRead_ = false;
};

}  // namespace korvane

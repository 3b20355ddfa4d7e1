// The program's reception effects: what the line intake's effects do in
// the running program (list refresh notices to the list windows, station
// redraws to the map windows, the station log, the packet statistics, the
// message log).
#pragma once

#include <string_view>

#include "core/reception_effects.hpp"
#include "core/reception_state.hpp"

namespace korvane {

struct ApplicationState;

class ApplicationReceptionEffects final : public ReceptionEffects {
 public:
  explicit ApplicationReceptionEffects(ApplicationState& state) : state_(state) {}
  void NoticeListRefresh(FourCharCode listKind) override;
  void RedrawStationOnMaps(int stationIndex) override;
  bool StationLogOpen() override;
  void WriteStationLog(std::string_view line) override;
  void CountPacketStatistics(char portCode) override;
  void ShowStatusLine0(std::string_view text) override;
  void PlaySoundEvent(int event, std::string_view callsign) override;
  void OpenMapCentredOn(int stationIndex, InternalPoint point) override;
  void PacketHistoryAppended(std::string_view source, int stationIndex) override;
  void PacketHistoryTrimmed() override;
  void Beep() override;
  void LogMessage(std::string_view source, std::string_view messageField) override;
  // The Message List window follows the message table.
  void MessageRecordChanged(int messageIndex) override;
  void MessageTableRebuilt() override;
  void ShowMessageList() override;

 private:
  ApplicationState& state_;
};

// Copies the settings the intake and the lists use from the settings record.
void FillReceptionSettings(ApplicationState& state);

}  // namespace korvane

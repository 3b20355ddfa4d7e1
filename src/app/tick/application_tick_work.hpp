// The tick's work in the running program: each step calls the piece that
// owns it; a step whose piece is not part of the program yet does nothing
// (its body says which piece).
#pragma once

#include "app/tick/tick_work.hpp"

namespace korvane {

struct ApplicationState;
class Simulation;
class StationOnAir;

class ApplicationTickWork final : public TickWork {
 public:
  explicit ApplicationTickWork(ApplicationState& state) : state_(state) {}

  void StartStatisticsDaySlot() override;
  void StoreRainBase() override;
  void WriteHourStatistics() override;
  void SaveStatisticsHistory() override {}   // saved by the hour's logging work above
  void SaveWeatherHistory() override {}      // saved by the hour's logging work above
  void ShiftWeatherHourlyHistory() override;
  void ClearStationHourCounters(int hour) override;
  void StartStatisticsHourSlot() override {}  // started by the hour's logging work above
  void TimeOutStations() override;

  WeatherStationType weatherStationType() const override;
  bool weatherPortOpen() const override;
  void SendWeatherMaxRequest() override;
  void RunTransmitSchedule(const DateTimeRecord& now) override;
  void ExpireWeatherAlerts() override;
  void StartStatisticsFiveMinuteSlot() override;
  void RecordFiveMinuteWeather() override;
  void SwitchHspPortsToTncs() override;
  void ClearFiveMinuteStatistics(int) override {}  // the new five-minute slot starts empty
  void AdvanceDeadReckoning() override;
  void ShiftWeatherMinuteHistory() override;
  void SendDavisPoll() override;

  void RefuseTncConnections() override;
  void RedrawMarkedWindows() override;
  bool anyTncHspEnabled() const override;
  void SwitchHspPortsToGps() override;
  bool anyTncPicoEnabled() const override;
  void SendPicoGpsRequest() override;
  void ReadReplayLines() override;

  void RunWindowPass() override;

  // The simulation "Simulate..." reads from, when one was built.
  void SetSimulation(Simulation* simulation) { simulation_ = simulation; }
  // The ports and the transmit side, once the shell has made them.
  void SetStationOnAir(StationOnAir* onAir) { onAir_ = onAir; }

 private:
  ApplicationState& state_;
  Simulation* simulation_ = nullptr;
  StationOnAir* onAir_ = nullptr;
};

}  // namespace korvane

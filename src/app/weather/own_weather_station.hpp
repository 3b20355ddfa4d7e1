// The home weather station in the running program: the weather port's
// reader on the own weather values, what a reading does to the rest of the
// program (weather-now requests, sounds, the weather display, a detected
// station type), and the steps that the port, the tick and the weather
// settings run: the start command and polls, the five-minute sample with
// its log record, the day, minute and hour steps, reset and manual entry.
#pragma once

#include <string_view>

#include "app/settings/settings_dialog_model.hpp"
#include "app/logging/log_set.hpp"
#include "app/settings/settings_record.hpp"
#include "devices/port_readers.hpp"
#include "devices/weather/five_minute_sample.hpp"
#include "devices/weather/weather_station_reader.hpp"
#include "tx/transmit_ports.hpp"

namespace korvane {

struct ApplicationState;

// The weather settings of the record as the readers take them.
WeatherStationSettings WeatherStationSettingsOf(const SettingsRecord& settings);

// The weather log's record of a sample.
WeatherLogSample WeatherLogSampleOf(const FiveMinuteValues& values);

// Manual entry's values from the weather settings dialog.
ManualWeatherEntry ManualWeatherEntryOf(const ManualWeatherValues& values);

// Start-up and a confirmed weather settings dialog: the extremes and
// histories of the own weather cleared.
void ResetWeatherStation(ApplicationState& state);

class OwnWeatherStation final : public WeatherEffects, public WeatherDataReader {
 public:
  explicit OwnWeatherStation(ApplicationState& state) : state_(state), reader_(Values(state), *this) {}

  // A line or block from the weather port.
  void Read(std::string_view data) override;
  // The weather port opened: the station's start command.
  void PortOpened(TransmitPorts& ports);
  // The minute polls: "LOOP  " (Davis) and "DRTDA" (WeatherMAX, whose line
  // store is cleared).
  void SendDavisPoll(TransmitPorts& ports);
  void SendWeatherMaxPoll(TransmitPorts& ports);
  // The weather settings changed or were reset: the readers start afresh.
  void SettingsChanged();

  // The tick's steps.
  void DayEvent();
  void MinuteShift();
  void HourShift();
  // Minute mod 5 = 0 while the weather port is open: the chart slot of
  // the local time, the weather log record, the own chart redrawn.
  void FiveMinuteSample();

  void SetWeatherNow(WeatherNowPorts ports) override;
  void PlaySound(int event) override;
  void WeatherDisplayChanged() override;
  void StationTypeDetected(int stationType) override;

  const WeatherStationReader& reader() const { return reader_; }

 private:
  static OwnWeatherValues& Values(ApplicationState& state);
  ApplicationState& state_;
  WeatherStationReader reader_;
};

}  // namespace korvane

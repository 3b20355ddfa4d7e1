#include "app/weather/own_weather_station.hpp"

#include "app/application_state.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

// "0.10 Inch" is the first of the dialog's two gauges.
constexpr std::int16_t kTenthInchGauge = 0;

void WriteToWeatherPort(TransmitPorts& ports, std::string_view text) {
  if (ports.IsOpen(PortRole::WeatherStation)) ports.Write(PortRole::WeatherStation, text);
}

}  // namespace

WeatherStationSettings WeatherStationSettingsOf(const SettingsRecord& s) {
  WeatherStationSettings w;
  w.stationType = s.weatherStationType;
  w.rainGaugeFactor = s.rainGaugeType == kTenthInchGauge ? 10 : 1;
  w.pressureOffset = s.pressureOffset;
  w.lowTemperatureAlarm = s.lowTempAlarm;
  w.highTemperatureAlarm = s.highTempAlarm;
  w.highWindAlarm = s.highWindAlarm;
  w.deltaTemperatureAlarm = s.deltaTempAlarm;
  return w;
}

WeatherLogSample WeatherLogSampleOf(const FiveMinuteValues& v) {
  return WeatherLogSample{v.temperature, v.rainFiveMinutes, v.pressure,      v.windSpeed,
                          v.windDirection, v.gust,          v.gustDirection, v.humidity};
}

ManualWeatherEntry ManualWeatherEntryOf(const ManualWeatherValues& v) {
  return ManualWeatherEntry{v.temperature, v.windSpeed, v.windDirection, v.rainLastHour, v.rainLastDay, v.pressure};
}

void ResetWeatherStation(ApplicationState& state) { ResetOwnWeather(state.ownWeather.values); }

OwnWeatherValues& OwnWeatherStation::Values(ApplicationState& state) { return state.ownWeather.values; }

void OwnWeatherStation::Read(std::string_view data) {
  reader_.Read(WeatherStationSettingsOf(state_.settings), data, state_.clock.CurrentSeconds());
}

void OwnWeatherStation::PortOpened(TransmitPorts& ports) {
  if (const auto command = WeatherStartCommand(state_.settings.weatherStationType)) {
    if (state_.settings.weatherStationType == weather_type::kWeatherMax) reader_.WeatherMaxPollSent();
    WriteToWeatherPort(ports, *command);
  }
}

void OwnWeatherStation::SendDavisPoll(TransmitPorts& ports) { WriteToWeatherPort(ports, kDavisPoll); }

void OwnWeatherStation::SendWeatherMaxPoll(TransmitPorts& ports) {
  reader_.WeatherMaxPollSent();
  WriteToWeatherPort(ports, kWeatherMaxPoll);
}

void OwnWeatherStation::SettingsChanged() {
  reader_.ClearHeld();
  ResetOwnWeather(state_.ownWeather.values);
}

void OwnWeatherStation::DayEvent() { StoreRainBase(state_.ownWeather.values); }

void OwnWeatherStation::MinuteShift() { ShiftRainMinuteHistory(state_.ownWeather.values); }

void OwnWeatherStation::HourShift() { ShiftWeatherHourHistories(state_.ownWeather.values); }

void OwnWeatherStation::FiveMinuteSample() {
  OwnWeather& own = state_.ownWeather;
  WeatherChartSlots* chart = own.chartSlots();
  if (chart == nullptr) return;
  const DateTimeRecord now = state_.clock.CurrentTime();
  const FiveMinuteValues values =
      RecordFiveMinuteSample(own.values, *chart, ChartSlotOf(now.hour, now.minute),
                             WeatherStationSettingsOf(state_.settings), *this);
  state_.logs.LogWeatherSample(WeatherLogSampleOf(values));
  if (CWindow* window = state_.windows.registry.FindWindow(kKindGraph, kSubWeatherChart)) window->Redraw();
}

void OwnWeatherStation::SetWeatherNow(WeatherNowPorts ports) {
  RequestFlags& flags = state_.reception.weatherNow;
  flags.hf = true;
  flags.vhf = true;
  if (ports == WeatherNowPorts::HfVhfTcpIp) flags.tcpIp = true;
}

void OwnWeatherStation::PlaySound(int event) {
  if (state_.playSoundEvent) state_.playSoundEvent(event);
}

void OwnWeatherStation::WeatherDisplayChanged() {
  state_.windows.registry.MarkKindForRebuild(kKindWeatherDisplay, kNoSubKind);
}

void OwnWeatherStation::StationTypeDetected(int stationType) {
  state_.settings.weatherStationType = static_cast<std::int16_t>(stationType);
}

}  // namespace korvane

// The Weather Settings dialog: the weather station, rain gauge, barometer
// offset, weather alarms, tracking and manual entry of the current values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

struct StationType {
  std::int16_t type;
  const char* name;
  const char* hint;
};

constexpr std::array<StationType, 11> kStationTypes = {{
    {0, "None", ""},
    {1, "Manual entry", "Use boxes at left to manually set values"},
    {2, "Peet Bros Ultimeter II", "Peet U-II, Set baud rate to 2400"},
    {3, "Peet Bros U-2000", "Pet U-2000, Set baud rate to 2400"},
    {4, "Heathkit 5001 / Questech", "HeathKit 5001"},
    {5, "Davis", "Davis, Set baud rate to 2400"},
    {6, "Texas Wx Station", "Texas WX Instruments"},
    {7, "Maximum WeatherMAX", "Maximum WeatherMAX, Set baud rate to 2400"},
    {8, "Capricorn II", "Hinds Instruments Capricorn II"},
    {9, "Radio Shack WX-200", "Radio Shack WX-200, Set Baud Rate to 9600"},
    {11, "Davis without pressure", "Davis, Set baud rate to 2400"},
}};

constexpr std::int16_t kManualEntry = 1;
constexpr std::int16_t kTexasWx = 6;
constexpr double kMaxManualTemperature = 120.0;
constexpr int kMaxWindDirection = 360;
constexpr double kWholeMillibarsBelow = 800.0;

int TypeIndex(std::int16_t type) {
  for (std::size_t i = 0; i < kStationTypes.size(); ++i) {
    if (kStationTypes[i].type == type) return static_cast<int>(i);
  }
  return -1;
}

std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The weather port carries a role flag except for the Davis stations and the WX-200.
bool WeatherRoleOn(std::int16_t type) { return type != 5 && type != 11 && type != 9; }

class WeatherSettingsDialog final : public SettingsDialogModel {
 public:
  explicit WeatherSettingsDialog(SettingsContext context) : SettingsDialogModel(context) {
    std::vector<std::string> names;
    for (const StationType& t : kStationTypes) names.push_back(t.name);
    AddItem({"weatherStationType", "Weather Station", DialogItemKind::Choice, 0, names},
            [](const SettingsRecord& r) { return std::to_string(TypeIndex(r.weatherStationType)); },
            [](SettingsRecord& r, std::string_view t) {
              const int index = ParseDialogNumber(t);
              if (index < 0 || index >= static_cast<int>(kStationTypes.size())) return;
              r.weatherStationType = kStationTypes[static_cast<std::size_t>(index)].type;
              if (r.weatherStationType == kTexasWx) r.rainGaugeType = 1;
            });
    AddLabel("hint", "", [](const SettingsRecord& r) {
      const int index = TypeIndex(r.weatherStationType);
      return std::string(index < 0 ? "" : kStationTypes[static_cast<std::size_t>(index)].hint);
    });
    AddChoice("rainGaugeType", "Rain Gauge", {"0.10 inch", "0.01 inch"},
              [](auto& r) -> auto& { return r.rainGaugeType; }, DialogItemKind::Radio);
    // The offset is kept in tenths of a millibar and shown in millibars.
    AddItem({"pressureOffset", "Press Offset (mb):", DialogItemKind::Number, 8, {}},
            [](const SettingsRecord& r) { return Decimal(r.pressureOffset / 10.0); },
            [](SettingsRecord& r, std::string_view t) {
              const double mb = ParseDialogDecimal(t).value_or(0.0);
              r.pressureOffset = static_cast<std::int16_t>(std::clamp(std::lround(mb * 10.0), -32768L, 32767L));
            });
    AddNumber("lowTempAlarm", "Low Temp Alarm", [](auto& r) -> auto& { return r.lowTempAlarm; });
    AddNumber("highTempAlarm", "High Temp Alarm", [](auto& r) -> auto& { return r.highTempAlarm; });
    AddNonNegative("highWindAlarm", "High Wind Alarm", [](auto& r) -> auto& { return r.highWindAlarm; });
    AddNonNegative("deltaTempAlarm", "Delta", [](auto& r) -> auto& { return r.deltaTempAlarm; });
    AddNumber("wxAlarmRadius", "WX Alarm Radius", [](auto& r) -> auto& { return r.wxAlarmRadius; });
    AddCheck16("trackWxStations", "Track WX Stations", &SettingsRecord::trackWxStations);
    AddText("nearestNwsStation", "Nearest NWS Station", kNwsStationFieldSize - 1,
            &SettingsRecord::nearestNwsStation);
    AddTyped("manualTemperature", "Temp", temperature_);
    AddTyped("manualWindSpeed", "Wind Speed", windSpeed_);
    AddTyped("manualWindDirection", "Wind Dir", windDirection_);
    AddTyped("manualRainHour", "Rain last hour", rainHour_);
    AddTyped("manualRainDay", "Rain last day", rainDay_);
    AddTyped("pressure", "Pressure (mb)", pressure_);
    AddButton("Default", "Default");
    AddButton("ClearHiLow", "Clear WX Hi/Low");
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "Weather Settings"; }

 protected:
  void OnChanged(std::string_view id) override {
    // With a station that reads a barometer, a typed pressure sets the offset
    // that makes the current reading show it.
    if (id != "pressure" || working_.weatherStationType == kManualEntry) return;
    const std::optional<double> entered = ParseDialogDecimal(pressure_);
    const std::optional<int> current = context_.effects.CurrentPressureTenths();
    if (!entered || !current) return;
    const long offset = std::lround((*entered - *current / 10.0) * 10.0);
    working_.pressureOffset = static_cast<std::int16_t>(std::clamp(offset, -32768L, 32767L));
  }

  void OnPress(std::string_view id) override {
    if (id == "ClearHiLow") {
      context_.effects.ClearWeatherHighLow();
      return;
    }
    if (id != "Default") return;
    working_.weatherStationType = 0;
    working_.lowTempAlarm = 0;
    working_.highTempAlarm = 100;
    working_.deltaTempAlarm = 10;
    working_.highWindAlarm = 25;
    working_.wxAlarmRadius = 50;
    working_.rainGaugeType = 0;
  }

  std::optional<AlertTexts> Store() override {
    StoreBoundItems();
    return std::nullopt;
  }

  void AfterSave() override {
    if (context_.live.weatherStationType == kManualEntry) context_.effects.ManualWeatherEntered(ManualValues());
    context_.effects.WeatherPortRoleChanged(WeatherRoleOn(context_.live.weatherStationType));
  }

 private:
  void AddTyped(std::string id, std::string label, std::string& value) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Number, 8, {}},
            [&value](const SettingsRecord&) { return value; },
            [&value](SettingsRecord&, std::string_view t) { value = std::string(t); }, ItemStorage::DialogOnly);
  }

  ManualWeatherValues ManualValues() const {
    ManualWeatherValues v;
    if (auto t = ParseDialogDecimal(temperature_)) v.temperature = std::min(*t, kMaxManualTemperature);
    v.windSpeed = ParseDialogDecimal(windSpeed_);
    if (auto d = ParseDialogDecimal(windDirection_)) v.windDirection = std::min(static_cast<int>(*d), kMaxWindDirection);
    v.rainLastHour = ParseDialogDecimal(rainHour_);
    v.rainLastDay = ParseDialogDecimal(rainDay_);
    if (auto p = ParseDialogDecimal(pressure_)) v.pressure = *p < kWholeMillibarsBelow ? *p * 10.0 : *p;
    return v;
  }

  std::string temperature_, windSpeed_, windDirection_, rainHour_, rainDay_, pressure_;
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeWeatherSettingsDialog(SettingsContext context) {
  return std::make_unique<WeatherSettingsDialog>(context);
}

}  // namespace korvane

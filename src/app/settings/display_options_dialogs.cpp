// The Station Display Options and Map Display Options dialogs. They show the
// front map window's choices, apply them to one or all map windows, and keep
// the defaults of new map windows in the Settings record ("Make this the
// default", "Factory Default", "Show Current Default").
#include "app/settings/settings_defaults.hpp"
#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

enum class DisplayDialog { Station, Map };

class DisplayOptionsDialog final : public SettingsDialogModel {
 public:
  DisplayOptionsDialog(SettingsContext context, DisplayDialog which)
      : SettingsDialogModel(context), which_(which) {
    if (which == DisplayDialog::Station) AddStationItems();
    else AddMapItems();
    AddButton("ApplyCurrent", "Apply to current map");
    AddButton("ApplyAll", "Apply to all map windows");
    AddButton("MakeDefault", "Make this the default");
    AddButton("FactoryDefault", "Factory Default");
    AddButton("ShowDefault", "Show Current Default");
    context_.effects.LoadFrontMapDisplayOptions(working_);
  }

  std::string Title() const override {
    return which_ == DisplayDialog::Station ? "Station Display Options" : "Map Display Options";
  }

 protected:
  void OnPress(std::string_view id) override {
    if (id == "ApplyCurrent") {
      context_.effects.ApplyDisplayOptions(working_, DisplayTarget::CurrentMap);
    } else if (id == "ApplyAll") {
      context_.effects.ApplyDisplayOptions(working_, DisplayTarget::AllMaps);
    } else if (id == "MakeDefault") {
      StoreBoundItems();
      SaveLivePreferences();
    } else if (id == "FactoryDefault") {
      SettingsRecord defaults = DefaultSettings();
      LoadBoundItemsFrom(defaults);
    } else if (id == "ShowDefault") {
      LoadBoundItemsFrom(context_.live);
    }
  }

  // OK applies the shown choices to the front map window; the stored
  // defaults change only through "Make this the default".
  std::optional<AlertTexts> Store() override {
    context_.effects.ApplyDisplayOptions(working_, DisplayTarget::CurrentMap);
    return std::nullopt;
  }

 private:
  void AddStationItems() {
    const std::vector<std::string> positions = {"None", "Call 1", "Call 2", "Call 3", "Call 4"};
    AddChoice("stationLabelPos", "Station call", positions, [](auto& r) -> auto& { return r.stationLabelPos; });
    AddChoice("wxStationLabelPos", "Weather station call", positions,
              [](auto& r) -> auto& { return r.wxStationLabelPos; });
    AddCheck("stationShowAge", "Station age", &SettingsRecord::stationShowAge);
    AddCheck("stationShowError", "Station position error", &SettingsRecord::stationShowError);
    AddCheck("wxShowTemp", "Temperature", &SettingsRecord::wxShowTemp);
    AddCheck("wxShowWind", "Wind", &SettingsRecord::wxShowWind);
    AddCheck("wxShowRain", "Rain", &SettingsRecord::wxShowRain);
    AddCheck("wxShowBaro", "Barometer", &SettingsRecord::wxShowBaro);
    AddCheck("wxShowHumid", "Humidity", &SettingsRecord::wxShowHumid);
    AddCheck("wxShowDewPoint", "Dew point", &SettingsRecord::wxShowDewPoint);
    AddCheck("wxShowAge", "Weather age", &SettingsRecord::wxShowAge);
    AddCheck("wxShowError", "Weather position error", &SettingsRecord::wxShowError);
    AddChoice("wxAlwaysDisplayed", "Weather", {"Display WX only in weather mode", "Display WX always"},
              [](auto& r) -> auto& { return r.wxAlwaysDisplayed; }, DialogItemKind::Radio);
  }

  void AddMapItems() {
    AddCheck("filterShowAll", "Show all stations", &SettingsRecord::filterShowAll);
    AddCheck("filterTrackedOnly", "Tracked stations only", &SettingsRecord::filterTrackedOnly);
    AddCheck("filterWeatherOnly", "Weather stations only", &SettingsRecord::filterWeatherOnly);
    AddCheck("filterDirectOnly", "Direct stations only", &SettingsRecord::filterDirectOnly);
    AddCheck("alwaysCapGrid", "Always display CAP/SAR grids", &SettingsRecord::alwaysCapGrid);
    AddCheck("alwaysGridSquares", "Always display Grid Squares", &SettingsRecord::alwaysGridSquares);
    AddCheck("mapBackgroundSet", "Coloured background", &SettingsRecord::mapBackgroundSet);
    AddChoice("mapBackground", "Background",
              {"White", "Yellow", "Light Grey", "Dark Grey", "Black", "Other...."},
              [](auto& r) -> auto& { return r.mapBackground; });
    AddNumber("mapBackgroundRed", "Red", [](auto& r) -> auto& { return r.mapBackgroundRgb[0]; });
    AddNumber("mapBackgroundGreen", "Green", [](auto& r) -> auto& { return r.mapBackgroundRgb[1]; });
    AddNumber("mapBackgroundBlue", "Blue", [](auto& r) -> auto& { return r.mapBackgroundRgb[2]; });
    AddChoice("mapTextWhite", "Text", {"Black text", "White text"}, [](auto& r) -> auto& { return r.mapTextWhite; },
              DialogItemKind::Radio);
    AddChoice("mapTextOpaque", "Text background", {"Transparent", "Opaque"},
              [](auto& r) -> auto& { return r.mapTextOpaque; }, DialogItemKind::Radio);
    AddNumber("globalLabelColour", "Label color (global labels)",
              [](auto& r) -> auto& { return r.globalLabelColour; });
    AddNumber("dosMapLabelColour", "Label color (DOS maps)", [](auto& r) -> auto& { return r.dosMapLabelColour; });
    AddFontSize("labelFontSize", "Label Font Size", &SettingsRecord::labelFontSize);
    AddFontSize("callFontSize", "Callsign Font Size", &SettingsRecord::callFontSize);
  }

  // A font size below 6 becomes 9 when set from the dialog.
  void AddFontSize(std::string id, std::string label, std::int16_t SettingsRecord::*field) {
    AddItem({std::move(id), std::move(label), DialogItemKind::Number, 3, {}},
            [field](const SettingsRecord& r) { return std::to_string(r.*field); },
            [field](SettingsRecord& r, std::string_view t) {
              const std::int16_t size = ParseDialogNumber(t);
              r.*field = size < 6 ? std::int16_t{9} : size;
            });
  }

  DisplayDialog which_;
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeStationDisplayOptionsDialog(SettingsContext context) {
  return std::make_unique<DisplayOptionsDialog>(context, DisplayDialog::Station);
}

std::unique_ptr<SettingsDialogModel> MakeMapDisplayOptionsDialog(SettingsContext context) {
  return std::make_unique<DisplayOptionsDialog>(context, DisplayDialog::Map);
}

}  // namespace korvane

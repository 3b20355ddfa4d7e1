// The "APRS" settings dialog ("Korvane Settings"): comment and status texts,
// tracking, time-outs, automatic logs and ports, flags, fonts and radii.
#include <cstdio>

#include "app/settings/settings_checks.hpp"
#include "app/settings/settings_dialogs.hpp"

namespace korvane {

namespace {

class AprsSettingsDialog final : public SettingsDialogModel {
 public:
  explicit AprsSettingsDialog(SettingsContext context) : SettingsDialogModel(context) {
    AddText("positComment", "Comment", kMaxTextLength, &SettingsRecord::positComment);
    AddText("statusText", "Status", kMaxTextLength, &SettingsRecord::statusText);
    AddText("specialEvent", "Special Event:", kSpecialEventFieldSize - 1, &SettingsRecord::specialEvent);
    AddNumber("trackPointsToSave", "# of points to save", [](auto& r) -> auto& { return r.trackPointsToSave; });
    AddNumber("trackDelta", "Track Delta (Secs .)", [](auto& r) -> auto& { return r.trackDelta; });
    AddNumber("alarmDelta", "Alarm Delta (Secs .)", [](auto& r) -> auto& { return r.alarmDelta; });
    AddNumber("stationTimeOutHours", "Station Time Out (Hrs)", [](auto& r) -> auto& { return r.stationTimeOutHours; });
    AddNumber("stationDimOutHours", "Station Dim Out (Hrs)", [](auto& r) -> auto& { return r.stationDimOutHours; });
    AddCheck16("stationLogging", "Station Log", &SettingsRecord::stationLogging);
    AddCheck16("aprsLogging", "APRS Log", &SettingsRecord::aprsLogging);
    AddCheck16("nmeaLogging", "NMEA Log", &SettingsRecord::nmeaLogging);
    AddCheck16("weatherLogging", "Weather Log", &SettingsRecord::weatherLogging);
    AddCheck16("messageLogging", "Message Log", &SettingsRecord::messageLogging);
    AddCheck16("rdfLogging", "RDF Log", &SettingsRecord::rdfLogging);
    AddCheck16("statsLogging", "Statistics Log", &SettingsRecord::statsLogging);
    AddCheck16("autoTrackMoving", "Auto Track Moving Stations", &SettingsRecord::autoTrackMoving);
    AddCheck16("autoOpenHf", "Auto Open HF TNC", &SettingsRecord::autoOpenHf);
    AddCheck16("autoOpenVhf", "Auto Open VHF TNC", &SettingsRecord::autoOpenVhf);
    AddCheck16("autoOpenGps", "Auto Open GPS", &SettingsRecord::autoOpenGps);
    AddCheck16("autoOpenWeather", "Auto Open WX", &SettingsRecord::autoOpenWeather);
    AddCheck16("autoFlagMacs", "Auto Flag Macs", &SettingsRecord::autoFlagMacs);
    AddCheck16("autoFlagWindows", "Auto Flag Windows", &SettingsRecord::autoFlagWindows);
    AddNumber("minFontSize", "Min Font Size:", [](auto& r) -> auto& { return r.minFontSize; });
    AddNumber("warningRadius", "Warning Radius", [](auto& r) -> auto& { return r.warningRadius; });
    AddNumber("dangerRadius", "Danger Radius", [](auto& r) -> auto& { return r.dangerRadius; });
    AddButton("Default", "Default");
    AddButton("Revert", "Revert");
  }

  std::string Title() const override { return "Korvane Settings"; }

 protected:
  void OnPress(std::string_view id) override {
    if (id != "Default") return;
    SettingsRecord& w = working_;
    char comment[64];
    std::snprintf(comment, sizeof comment, "Pelmark  %d.%d.%d", kVersionMajor, kVersionMinor, kVersionPatch);
    w.positComment = comment;
    w.statusText.clear();
    w.timedStatusText.clear();
    w.specialEvent.clear();
    w.autoTrackMoving = 1;
    w.trackPointsToSave = 500;
    w.trackDelta = 5;
    w.alarmDelta = 10;
    w.warningRadius = w.dangerRadius = 0;
    w.stationLogging = w.aprsLogging = w.nmeaLogging = w.weatherLogging = w.messageLogging = w.rdfLogging = 0;
    w.statsLogging = 0;
    w.autoOpenHf = w.autoOpenVhf = w.autoOpenGps = w.autoOpenWeather = 0;
    w.stationTimeOutHours = 24;
    w.stationDimOutHours = 18;
    w.minFontSize = 9;
  }

  // OK writes this dialog's fields straight into the live record; the timed
  // status text is rebuilt from the status text at the current local time.
  std::optional<AlertTexts> Store() override {
    StoreBoundItems();
    SetStatusText(context_.live, context_.live.statusText, context_.clock.CurrentTime());
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<SettingsDialogModel> MakeAprsSettingsDialog(SettingsContext context) {
  return std::make_unique<AprsSettingsDialog>(context);
}

}  // namespace korvane

// Weather-service alerts and NTS radiograms in the running program: the
// county list read from the "Counties" folder, the radiogram store, the
// hand-offs of received "NWS-" messages and radiogram lines, the expiry
// pass, the alerted counties' outlines for the map windows, and the menu
// commands of the "NWS-Counties List" and the NTS windows.
#pragma once

#include "maps/map_view.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/alerts/alert_sending.hpp"
#include "core/alerts/county_list.hpp"
#include "core/alerts/weather_alert.hpp"
#include "core/messaging/message_handoffs.hpp"
#include "core/radiograms/radiogram_send.hpp"
#include "core/radiograms/radiogram_store.hpp"
#include "maps/map_drawing.hpp"
#include "maps/map_records.hpp"

namespace korvane {

struct ApplicationState;
struct ReceptionContext;
class MapSystem;
class MenuCommandTable;

inline constexpr std::string_view kSkyWarnFile = "SkyWarn.txt";

class AlertSystem final : public MessageHandOffs, public WeatherAlertEffects, public RadiogramEffects {
 public:
  AlertSystem(ApplicationState& state, ReceptionContext& reception, MapSystem* maps);

  // LoadCounties: the county list from the "Counties" folder, then the
  // weather-service messaging switch from "SkyWarn.txt".
  void LoadCounties();
  void EvaluateMessagingSwitch();
  bool messagingSwitchOn() const;

  CountyList& counties() { return counties_; }
  RadiogramStore& radiograms() { return radiograms_; }
  ReceptionContext& reception() { return reception_; }
  ApplicationState& state() { return state_; }
  MapSystem* maps() const { return maps_; }
  void SetMaps(MapSystem* maps) { maps_ = maps; }

  // MessageHandOffs.
  void ReceiveRadiogramLine(std::string_view source, std::string_view addressee, std::string_view text,
                            std::string_view number, FromPort fromPort) override;
  void HandleWeatherAlert(std::string_view source, std::string_view addressee, std::string_view text, char portCode,
                          FromPort fromPort) override;

  // WeatherAlertEffects.
  void RedrawAlertViews() override;
  void PlaySoundEvent(int event) override;
  std::optional<CountyBounds> ReadCountyBounds(const CountyRecord& county) override;

  // RadiogramEffects.
  void NoticeListRefresh(FourCharCode listKind) override;

  // Every 15 minutes from the tick.
  void ExpireAlertsNow();

  // The outlines of the counties with an active alert, read when needed
  // (and released for the others), for the map windows to fill.
  std::vector<AlertAreaLayer> AlertAreas();

  // The county map window of one county (centred on its outline); a beep
  // when the county's bounds are not known.
  void OpenCountyMap(int countyIndex);

  // The counties window's buttons: type 0 to 4 with the switch on; with it
  // off only "Clear All Alarms" (type 0 without sending).
  void ClearSelectedAlarms(const std::vector<int>& selected);
  void SendAlertForSelected(const std::vector<int>& selected, int alertType);

  // Opening the windows (menu 8253, 8290, 8203).
  void OpenCountiesWindow();
  void OpenRadiogramList();
  void OpenRadiogramWindow(int radiogramIndex);  // -1: a new radiogram
  void RegisterCommands(MenuCommandTable& table);

  // The "Enter expiration time" dialog: the offered time in, the choice
  // out (no value on Cancel). Without it types 1-4 send nothing.
  std::function<std::optional<AlertExpiryChoice>(const DateTimeRecord& offered)> askAlertExpiry;
  // The radiogram window for a record (a copy to edit); -1 for a new one.
  std::function<void(AlertSystem&, int radiogramIndex)> showRadiogramWindow;

 private:
  class QuietReads;
  ApplicationState& state_;
  ReceptionContext& reception_;
  MapSystem* maps_;
  CountyList counties_;
  RadiogramStore radiograms_;
  std::map<std::string, MapData> outlines_;  // by outline path
  std::set<std::string> unreadable_;         // outlines that could not be read
};

// Installs the alerts in the running program before it starts: the
// hand-offs of the line intake (so a "Startup.log" replay reaches them),
// the county list of the start-up routine, the expiry pass of the tick and
// the menu commands.
std::unique_ptr<AlertSystem> InstallAlerts(ApplicationState& state, ReceptionContext& reception);
// Once the map windows exist: the alert layer they fill and the county maps.
void AttachAlertMaps(AlertSystem& alerts, MapSystem* maps);
// The counties' bounds as the map gestures pick the county under a point
// (the list's order, so an index is a county's index).
std::vector<MapBounds> CountyMapBounds(const CountyList& list);

}  // namespace korvane

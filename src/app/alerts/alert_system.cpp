/*
 * Joins the alert and radiogram core to the running program. InstallAlerts hooks the object into
 * the message hand-offs, the start-up, the expiry pass and the menus while there are no maps yet;
 * AttachAlertMaps adds them later, so maps_ can be null and is tested before use. A received alert
 * passes through HandleWeatherAlert to the core function of that name, which gets this object as
 * its effects and can call back for bounds, sounds and redraws. The maps then fetch outlines
 * through AlertAreas. Counties are addressed by their index in counties_, which these paths share.
 */
#include "app/alerts/alert_system.hpp"

#include <algorithm>

#include "app/alerts/county_list_window.hpp"
#include "app/alerts/radiogram_list_window.hpp"
#include "app/application_state.hpp"
#include "app/map_windows/map_county_window.hpp"
#include "app/map_windows/map_system.hpp"
#include "core/radiograms/radiogram_receive.hpp"
#include "maps/map_file.hpp"
#include "platform/text_file.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

// Outline files are read quietly: a county that cannot be read is left
// unfilled rather than raising an alert at every redraw.
class AlertSystem::QuietReads final : public MapReadEffects {
 public:
  void Alert(std::string_view) override {}
  void Beep() override {}
  void SetBusyCursor(bool) override {}
};

namespace {

CountyBounds BoundsOf(const MapInfo& info) { return {info.north, info.west, info.south, info.east}; }

// Only names the file; bounds and points stay unset until ReadMapInfo or ReadMapFile is given the
// result.
MapInfo OutlineInfo(const CountyRecord& county) {
  MapInfo info;
  info.hostPath = county.outlinePath;
  info.fileName = county.fileName;
  return info;
}

}  // namespace

AlertSystem::AlertSystem(ApplicationState& state, ReceptionContext& reception, MapSystem* maps)
    : state_(state), reception_(reception), maps_(maps) {}

// A folder that cannot be found gives an empty list of names. Both outline stores are emptied as
// well, so changed files are read afresh and failed ones get another try.
void AlertSystem::LoadCounties() {
  const std::string folder = state_.programFolder.HostPath(kCountiesFolder);
  LoadCountiesFromNames(counties_, folder.empty() ? std::vector<std::string>{} : ListFolder(folder), folder);
  outlines_.clear();
  unreadable_.clear();
  EvaluateMessagingSwitch();
}

// Without a folder path or a readable file the switch ends up off, even if it was on before.
void AlertSystem::EvaluateMessagingSwitch() {
  std::string bytes;
  const std::string path = state_.programFolder.HostPath(kSkyWarnFile);
  bool on = false;
  if (!path.empty() && ReadWholeFile(path, bytes) == FileError::kNone) {
    // With no line end in the file, find_first_of gives npos and the whole text counts as the
    // first line.
    const std::string_view firstLine = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
    on = WeatherMessagingSwitchFromSkyWarn(firstLine, state_.reception.settings.ownCallsign);
  }
  state_.reception.settings.messaging.weatherServiceMessaging = on ? Switch::On : Switch::Off;
}

bool AlertSystem::messagingSwitchOn() const {
  return state_.reception.settings.messaging.weatherServiceMessaging == Switch::On;
}

void AlertSystem::ReceiveRadiogramLine(std::string_view source, std::string_view addressee, std::string_view text,
                                       std::string_view number, FromPort) {
  // The namespace is spelled out because the member of the same name would hide the free function.
  // A negative index means there is no record to show, so the list is left alone.
  const int index =
      korvane::ReceiveRadiogramLine(radiograms_, *this, source, addressee, text, number, state_.clock.CurrentSeconds());
  if (index >= 0) NoticeListRefresh(kRadiogramListKind);
}

void AlertSystem::HandleWeatherAlert(std::string_view source, std::string_view addressee, std::string_view text,
                                     char, FromPort fromPort) {
  // The clock is read once, so the seconds and the date handed on belong to the same moment.
  const ClockSeconds now = state_.clock.CurrentSeconds();
  const WeatherAlertStation station{state_.reception.settings.ownPosition,
                                    state_.reception.settings.wxAlarmRadiusMiles};
  korvane::HandleWeatherAlert(counties_, *this, station, source, addressee, text, fromPort, now, SecondsToDate(now));
}

void AlertSystem::RedrawAlertViews() {
  if (maps_ != nullptr) maps_->RedrawAll();
  // The list is marked before its window is redrawn, so that the redraw finds the mark. The window
  // is looked up without raising it: an incoming alert must not push other windows back.
  state_.windows.registry.MarkKindForRebuild(kKindList, kSubRegionList);
  if (CWindow* window = state_.windows.registry.FindWindow(kKindList, kSubRegionList, {}, BringToFront::No)) {
    window->Redraw();
  }
}

void AlertSystem::PlaySoundEvent(int event) {
  // Calling an empty std::function would throw, so without a player the event is dropped.
  if (state_.playSoundEvent) state_.playSoundEvent(event);
}

std::optional<CountyBounds> AlertSystem::ReadCountyBounds(const CountyRecord& county) {
  MapInfo info = OutlineInfo(county);
  // A file that reads well but carries no bounds counts as a failure too.
  if (!ReadMapInfo(info) || !info.hasBounds) return std::nullopt;
  return BoundsOf(info);
}

void AlertSystem::NoticeListRefresh(FourCharCode listKind) {
  state_.windows.registry.MarkKindForRebuild(kKindList, listKind);
}

void AlertSystem::ExpireAlertsNow() {
  if (ExpireAlerts(counties_, state_.clock.CurrentSeconds())) RedrawAlertViews();
}

// The areas point into outlines_. Adding to a std::map does not move its other entries, so
// pointers gathered earlier in the loop survive later reads. Callers must be done with them before
// the next call or LoadCounties, either of which may erase entries.
std::vector<AlertAreaLayer> AlertSystem::AlertAreas() {
  std::vector<AlertAreaLayer> areas;
  for (CountyRecord& county : counties_.counties) {
    if (!county.active) {
      outlines_.erase(county.outlinePath);
      continue;
    }
    auto found = outlines_.find(county.outlinePath);
    if (found == outlines_.end()) {
      // A failed file is not tried again at each redraw; only LoadCounties forgets the failure.
      if (unreadable_.contains(county.outlinePath)) continue;
      MapInfo info = OutlineInfo(county);
      MapData data;
      QuietReads quiet;
      if (!ReadMapFile(info, data, quiet)) {
        unreadable_.insert(county.outlinePath);
        continue;
      }
      data.labels.clear();  // an outline's labels are not drawn
      // The map's own name replaces the county's only when it is longer, so a fuller name is not
      // lost to a short one.
      if (info.mapName.size() > county.name.size()) county.name = info.mapName;
      if (info.hasBounds) county.bounds = BoundsOf(info);
      // The data is moved into the store, and found now refers to the stored copy, which outlives
      // this loop.
      found = outlines_.emplace(county.outlinePath, std::move(data)).first;
    }
    areas.push_back({&found->second.points, county.alertType});
  }
  return areas;
}

void AlertSystem::OpenCountyMap(int countyIndex) {
  if (countyIndex < 0 || static_cast<std::size_t>(countyIndex) >= counties_.counties.size() || maps_ == nullptr) {
    state_.windows.Beep();
    return;
  }
  CountyRecord& county = counties_.counties[static_cast<std::size_t>(countyIndex)];
  // Bounds are read on first need and kept in the county, so later openings skip the file. The
  // second test catches a failed read.
  if (!county.bounds.known()) {
    if (const std::optional<CountyBounds> bounds = ReadCountyBounds(county)) county.bounds = *bounds;
  }
  if (!county.bounds.known()) {
    state_.windows.Beep();
    return;
  }
  CountyAlertRecord record;
  record.name = county.name.str();
  record.outline = OutlineInfo(county);
  ReadMapInfo(record.outline);
  record.alertType = county.alertType;
  record.typeText = county.eventText.str();
  record.expires = county.expiryText.str();
  record.sender = county.sender.str();
  if (CCountyMapWindow* window = OpenCountyMapWindow(*maps_, record)) {
    // Halving before adding gives the middle without forming the full sum: edges 60,000,000 and
    // 70,000,000 give 30,000,000 + 35,000,000 = 65,000,000. The point is set before the redraw so
    // that the redraw can use it.
    maps_->selectedPoint = {county.bounds.left / 2 + county.bounds.right / 2,
                            county.bounds.top / 2 + county.bounds.bottom / 2};
    window->Redraw();
  }
}

// Works on the local list and sends nothing; indexes outside the list are skipped.
void AlertSystem::ClearSelectedAlarms(const std::vector<int>& selected) {
  bool changed = false;
  for (const int index : selected) {
    if (index < 0 || static_cast<std::size_t>(index) >= counties_.counties.size()) continue;
    CountyRecord& county = counties_.counties[static_cast<std::size_t>(index)];
    // The old type must be tested before it is overwritten. Clearing active matters as well,
    // because AlertAreas goes by that flag and not by the type.
    if (county.alertType != alert_type::kNone) changed = true;
    county.alertType = alert_type::kNone;
    county.active = false;
  }
  if (changed) RedrawAlertViews();
}

void AlertSystem::SendAlertForSelected(const std::vector<int>& selected, int alertType) {
  if (selected.empty()) return;
  std::optional<AlertExpiryChoice> choice;
  // Clearing needs no expiry time, so type none goes on with an empty choice and without the
  // dialog.
  if (alertType != alert_type::kNone) {
    if (!askAlertExpiry) {
      state_.windows.Beep();
      return;
    }
    choice = askAlertExpiry(OfferedAlertExpiry(state_.clock.CurrentSeconds()));
    if (!choice) return;  // Cancel ends everything
  }
  const AlertSendResult result = SendWeatherAlerts(reception_, counties_, selected, alertType, choice);
  if (result.typesChanged) RedrawAlertViews();
}

void AlertSystem::OpenCountiesWindow() {
  if (!counties_.loaded) LoadCounties();
  // While the switch is off, each opening reads the file again, so a change to it can take effect
  // without a restart. A switch already on is left as it is.
  if (!messagingSwitchOn()) EvaluateMessagingSwitch();
  // A window already open is brought forward instead of opening a second one.
  if (state_.windows.registry.FindWindow(kKindList, kSubRegionList, {}, BringToFront::Yes) != nullptr) return;
  OpenWindow(std::make_unique<CCountyListWindow>(*this));
}

void AlertSystem::OpenRadiogramList() {
  if (state_.windows.registry.FindWindow(kKindList, kSubNtsList, {}, BringToFront::Yes) != nullptr) return;
  OpenWindow(std::make_unique<CRadiogramListWindow>(*this));
}

void AlertSystem::OpenRadiogramWindow(int radiogramIndex) {
  if (showRadiogramWindow) {
    showRadiogramWindow(*this, radiogramIndex);
  } else {
    state_.windows.Beep();
  }
}

void AlertSystem::RegisterCommands(MenuCommandTable& table) {
  table.Register(kCmdNwsCountiesList,
                 {[this](const CommandInvocation&) { OpenCountiesWindow(); }, {},
                  [this] {
                    // The query must not raise the window, hence BringToFront::No; it only reports
                    // whether the list is open.
                    return state_.windows.registry.FindWindow(kKindList, kSubRegionList, {}, BringToFront::No) !=
                           nullptr;
                  }});
  table.Register(kCmdNtsMessageList,
                 {[this](const CommandInvocation&) { OpenRadiogramList(); }, {},
                  [this] {
                    return state_.windows.registry.FindWindow(kKindList, kSubNtsList, {}, BringToFront::No) != nullptr;
                  }});
  table.Register(kCmdNewNtsMessage, {[this](const CommandInvocation&) { OpenRadiogramWindow(-1); }, {}, {}});
}

std::unique_ptr<AlertSystem> InstallAlerts(ApplicationState& state, ReceptionContext& reception) {
  auto alerts = std::make_unique<AlertSystem>(state, reception, nullptr);
  // The hooks keep this plain pointer. Moving the unique_ptr does not move the object, but the
  // owner must keep it alive for as long as the hooks can be called.
  AlertSystem* a = alerts.get();
  reception.messageHandOffs = a;
  state.loadCountyList = [a] { a->LoadCounties(); };
  state.expireWeatherAlerts = [a] { a->ExpireAlertsNow(); };
  a->RegisterCommands(state.commands);
  return alerts;
}

std::vector<MapBounds> CountyMapBounds(const CountyList& list) {
  std::vector<MapBounds> bounds;
  bounds.reserve(list.counties.size());
  // Counties with unknown bounds are kept too; leaving one out would shift the indexes of those
  // after it.
  for (const auto& county : list.counties) {
    bounds.push_back({.west = county.bounds.left, .east = county.bounds.right, .north = county.bounds.top,
                      .south = county.bounds.bottom});
  }
  return bounds;
}

void AttachAlertMaps(AlertSystem& alerts, MapSystem* maps) {
  // The old maps' hooks refer to alerts, so they are removed before the pointer changes. Passing
  // null only detaches, which must happen before alerts is destroyed if the maps live longer.
  if (MapSystem* old = alerts.maps()) {
    old->alertAreas = nullptr;
    old->alertCountyBounds = nullptr;
    old->openCountyMap = nullptr;
  }
  alerts.SetMaps(maps);
  if (maps == nullptr) return;
  maps->alertAreas = [&alerts] { return alerts.AlertAreas(); };
  // A double click off the stations opens the county map of the county under it.
  maps->alertCountyBounds = [&alerts] { return CountyMapBounds(alerts.counties()); };
  maps->openCountyMap = [&alerts](int county) { alerts.OpenCountyMap(county); };
}

}  // namespace korvane

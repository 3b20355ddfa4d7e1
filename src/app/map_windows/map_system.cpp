#include "app/map_windows/map_system.hpp"

#include "app/map_windows/airport_layer.hpp"
#include "app/map_windows/airport_list_window.hpp"
#include "app/map_windows/label_list_windows.hpp"
#include "ui/lists/lists_menu_commands.hpp"
#include <algorithm>

#include "app/menu/command_ids.hpp"
#include "platform/text_file.hpp"
#include "ui/program_error.hpp"
#include "app/map_windows/map_list_window.hpp"
#include "app/map_windows/map_window.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {
constexpr int kMarkBlue = 6;
constexpr int kFindCycles = 2;
constexpr int kMinuteTimersPerRefresh = 3;
}  // namespace

MapSystem::MapSystem(WindowEnvironment& environment, const ProgramFolder& folder, MapCatalogue& catalogue)
    : environment_(environment), folder_(folder), catalogue_(catalogue) {
  // The Find dialog looks airports up in the table once something has loaded it.
  airports = &airportLookup_;
}

int MapSystem::BuildCatalogue() {
  return BuildMapArray(folder_.HostPath(":Maps"), catalogue_, *this);
}

void MapSystem::NotAMap(std::string_view fileName, std::string_view reason) {
  if (environment_.errorLog == nullptr) return;
  environment_.errorLog->AddErrorEntry(ErrorSeverity::Error, "Not a map file: " + std::string(fileName),
                                       "BuildMapArray", reason);
}

std::vector<DynamicMenuItem> MapSystem::MenuItems() const {
  std::vector<DynamicMenuItem> items;
  for (std::size_t k = 0; k < catalogue_.menus.size(); ++k) {
    const MapMenu& menu = catalogue_.menus[k];
    for (const MapMenuItem& item : menu.items) {
      if (item.submenu >= 0) continue;
      items.emplace_back(item.title, item.command, k == 0 ? std::string() : menu.title);
    }
  }
  return items;
}

std::vector<CMapWindow*> MapSystem::MapWindows() const {
  std::vector<CMapWindow*> windows;
  for (CWindow* w : environment_.registry.windows()) {
    if (w->kind() == kKindMap) {
      if (auto* map = dynamic_cast<CMapWindow*>(w)) windows.push_back(map);
    }
  }
  return windows;
}

CMapWindow* MapSystem::FrontMapWindow() const {
  CWindow* active = environment_.registry.active();
  if (active != nullptr && active->kind() == kKindMap) {
    if (auto* map = dynamic_cast<CMapWindow*>(active)) return map;
  }
  return nullptr;
}

CMapWindow* MapSystem::MenuMapWindow() const {
  if (CMapWindow* front = FrontMapWindow()) {
    lastActiveMap_ = front;
    return front;
  }
  const std::vector<CMapWindow*> windows = MapWindows();
  if (lastActiveMap_ != nullptr && std::find(windows.begin(), windows.end(), lastActiveMap_) != windows.end()) {
    return lastActiveMap_;
  }
  return windows.empty() ? nullptr : windows.back();
}

std::string MapSystem::DistinctMapTitle(const std::string& title, const CWindow& self) const {
  const auto taken = [&](const std::string& candidate) {
    for (const CMapWindow* w : MapWindows()) {
      if (w != &self && w->title() == candidate) return true;
    }
    return false;
  };
  if (!taken(title)) return title;
  for (int n = 2;; ++n) {
    std::string candidate = title + " (" + std::to_string(n) + ")";
    if (!taken(candidate)) return candidate;
  }
}

std::unique_ptr<CMapWindowSqr> MapSystem::MakeMapWindow(std::optional<int> entry) {
  auto window = std::make_unique<CMapWindowSqr>(*this);
  const int index = entry.value_or(catalogue_.currentMap);
  if (index >= 0 && static_cast<std::size_t>(index) < catalogue_.maps.size()) {
    window->ReadMapFileIntoWindow(&catalogue_.maps[static_cast<std::size_t>(index)], RedrawAfterLoad::Yes);
  } else {
    // No such catalogue entry (an empty maps folder): the whole world, no map.
    window->ResetView(ForcedReset::Yes);
  }
  return window;
}

CMapWindowSqr* MapSystem::OpenMapInNewWindow(std::optional<int> entry) {
  std::unique_ptr<CMapWindowSqr> window = MakeMapWindow(entry);
  CMapWindowSqr* map = window.get();
  if (OpenWindow(std::move(window)) == nullptr) return nullptr;
  return map;
}

std::vector<CWindow*> MapSystem::OpenMapsForFile(std::string_view fileName) {
  std::vector<CWindow*> opened;
  for (std::size_t i = 0; i < catalogue_.maps.size(); ++i) {
    if (catalogue_.maps[i].fileName != fileName) continue;
    if (CWindow* w = OpenMapInNewWindow(static_cast<int>(i))) opened.push_back(w);
  }
  return opened;
}

void MapSystem::OpenMapFromMenu(int entry, ShiftHeld shift) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= catalogue_.maps.size()) return;
  // With the map label list in front, the chosen map's labels are listed.
  if (CMapLabelListWindow* labels = FrontMapLabelList(*this)) {
    labels->TakeRecord(catalogue_.maps[static_cast<std::size_t>(entry)]);
    return;
  }
  if (shift == ShiftHeld::No) {
    if (CMapWindow* front = FrontMapWindow()) {
      if (front->subKind() == kMapSubKindCounty) {
        environment_.Beep();
        return;
      }
      front->ReadMapFileIntoWindow(&catalogue_.maps[static_cast<std::size_t>(entry)], RedrawAfterLoad::Yes);
      return;
    }
  }
  OpenMapInNewWindow(entry);
}

int MapSystem::FindBestMapForPoint(std::int32_t x, std::int32_t y) const {
  return korvane::FindBestMapForPoint(catalogue_, x, y);
}

CMapWindowSqr* MapSystem::OpenBestMapForPoint(std::int32_t x, std::int32_t y) {
  const int index = FindBestMapForPoint(x, y);
  if (index < 0) return nullptr;
  CMapWindowSqr* map = OpenMapInNewWindow(index);
  if (map != nullptr) {
    map->MarkPosition(x, y, 1);
    map->Redraw();
  }
  return map;
}

CMapWindow* MapSystem::FindOpenMapForPoint(std::int32_t x, std::int32_t y, bool bringToFront, bool beepWhenNone) {
  const std::vector<CMapWindow*> windows = MapWindows();
  std::vector<MapViewBox> views;
  for (CMapWindow* w : windows)
    views.push_back({w->view().left(), w->view().right(), w->view().top(), w->view().bottom()});
  const int found = FindSmallestViewForPoint(views, x, y);
  if (found < 0) {
    if (beepWhenNone) environment_.Beep();
    return nullptr;
  }
  CMapWindow* map = windows[static_cast<std::size_t>(found)];
  if (bringToFront) {
    if (map->host() != nullptr) map->host()->BringToFront();
    map->MarkPosition(x, y, kFindCycles);
    map->Redraw();
  }
  return map;
}

void MapSystem::FindOpenMapForStation(int index) {
  if (stations_ == nullptr || !stations_->ValidIndex(index)) return;
  const Station& s = (*stations_)[index];
  if (!s.hasPosition()) return;
  CMapWindow* map = FindOpenMapForPoint(s.longitude, s.latitude, false, true);
  if (map == nullptr) return;
  if (map->host() != nullptr) map->host()->BringToFront();
  map->MarkPosition(s.longitude, s.latitude, kFindCycles);
  map->SelectStation(index);
}

void MapSystem::DrawAirportsOnFrontMap() {
  CMapWindow* front = FrontMapWindow();
  if (front == nullptr) return;
  AirportTable* table = Airports();
  if (table == nullptr) return;
  const KeyState keys = environment_.ReadKeys();  // as the drawing starts
  front->DrawOverlay([&](Canvas& canvas, const MapView& view) { DrawAirportLayer(canvas, view, *table, keys); });
}

AirportTable* MapSystem::Airports() {
  if (airports_ == nullptr) return nullptr;
  return LoadAirports(folder_, *airports_, [this](std::string_view text) { Alert(text); });
}

GlobalLabelFiles MapSystem::ReloadGlobalLabels() {
  GlobalLabelFiles files;
  if (globalLabels_ == nullptr) return files;
  files = LoadGlobalLabels(folder_, *globalLabels_);
  RedrawAll();
  return files;
}

bool MapSystem::DrawOnFrontMap(const std::function<void(Canvas&, const MapView&)>& draw) {
  CMapWindow* front = FrontMapWindow();
  if (front == nullptr) {
    const std::vector<CMapWindow*> windows = MapWindows();
    if (windows.empty()) return false;
    front = windows.front();
  }
  front->DrawOverlay(draw);
  return true;
}

void MapSystem::OpenMapListRows(const std::vector<int>& rows) {
  // Each selected row's map becomes the current map and opens at once, so
  // every selected map gets its own window (not the last row's map each time).
  for (int row : rows) {
    if (row < 0 || static_cast<std::size_t>(row) >= catalogue_.maps.size()) continue;
    catalogue_.currentMap = row;
    OpenMapInNewWindow(std::nullopt);
  }
}

void MapSystem::RedrawAll() {
  for (CMapWindow* w : MapWindows()) w->RedrawNow();
}

void MapSystem::OnTenSecondTimer() {
  if (autoRefresh) RedrawAll();
}

void MapSystem::OnMinuteTimer() {
  if (++minuteTimers_ % kMinuteTimersPerRefresh == 0 && autoRefresh) RedrawAll();
}

void MapSystem::DrawStationOnAllMaps(int index, WithIcon icon) {
  if (stations_ == nullptr || !stations_->ValidIndex(index)) return;
  for (CMapWindow* w : MapWindows()) {
    if (icon == WithIcon::Yes) {
      w->StationChanged(index);
    } else if (Canvas* canvas = w->BeginDrawing("DrawStationOnAllMaps", __LINE__)) {
      DrawStation(*canvas, w->view(), (*stations_)[index], w->stationOptions(), icon, Now());
      w->EndDrawing();
    }
  }
}

void MapSystem::DrawCircleOnAllMaps(std::int32_t x, std::int32_t y, int radiusMiles, int colour) {
  for (CMapWindow* w : MapWindows()) {
    if (Canvas* canvas = w->BeginDrawing("DrawCircleOnAllMaps", __LINE__)) {
      canvas->ForeColour(colour);
      DrawCircleMiles(*canvas, w->view(), x, y, radiusMiles);
      canvas->ForeColour(0);
      w->EndDrawing();
    }
  }
}

void MapSystem::DeadReckoningMinute() {
  if (!deadReckoning || stations_ == nullptr) return;
  CMapWindow* front = FrontMapWindow();
  if (front == nullptr) return;
  Canvas* canvas = front->BeginDrawing("DeadReckoningMinute", __LINE__);
  if (canvas == nullptr) return;
  for (int i = 0; stations_->ValidIndex(i); ++i) {
    Station& s = (*stations_)[i];
    if (!s.inUse()) continue;
    if (const auto p = DeadReckonedPosition(s, Now())) {
      Point pixel;
      if (front->MapToPixelPoint(p->x, p->y, pixel)) DrawMarker(*canvas, pixel, 1, kMarkBlue, "", {});
    }
  }
  front->EndDrawing();
}

std::optional<HomeView> MapSystem::HomeFileView() {
  if (!homeFileRead_) {
    homeFileRead_ = true;
    std::string text;
    if (ReadWholeFile(folder_.HostPath("Home.txt"), text) == file_error::kNone) homeView_ = ParseHomeFile(text);
  }
  return homeView_;
}

bool MapSystem::AllWindowsAsked() const {
  const ModifierFlags& m = environment_.modifiers;
  return m.shift || m.command || m.rightButton;
}

void MapSystem::ToggleOnWindows(const std::function<bool&(CMapWindow&)>& option) {
  if (AllWindowsAsked()) {
    for (CMapWindow* w : MapWindows()) {
      option(*w) = !option(*w);
      w->Redraw();
    }
  } else if (CMapWindow* front = MenuMapWindow()) {
    option(*front) = !option(*front);
    front->Redraw();
  }
}

void MapSystem::RegisterCommands(MenuCommandTable& table) {
  table.Register(kCmdMapBoundaries, {[this](const CommandInvocation&) {
                                       if (CMapWindow* front = FrontMapWindow()) front->DisplayMapBoundaries();
                                     },
                                     {},
                                     {}});
  if (catalogue_.nextCommand > kFirstMapCommand) {
    table.RegisterRange(kFirstMapCommand, catalogue_.nextCommand - 1,
                        {[this](const CommandInvocation& c) {
                           const int entry = catalogue_.IndexForCommand(c.command);
                           OpenMapFromMenu(entry, environment_.ReadKeys().shift ? ShiftHeld::Yes : ShiftHeld::No);
                         },
                         {},
                         {}});
  }
  table.SetDynamicItems(DynamicMenu::MapNames, MenuItems());
  const auto mapListOpen = [this] {
    return environment_.registry.FindWindow(kKindList, kSubMapList) != nullptr;
  };
  table.Register(kCmdMapListWindow, {[this](const CommandInvocation&) { OpenMapListWindow(*this); }, {}, mapListOpen});
  table.Register(kCmdMapList, {[this](const CommandInvocation&) { OpenMapListWindow(*this); }, {}, mapListOpen});
  table.Register(kCmdMapLabelList, {[this](const CommandInvocation&) { OpenMapLabelListWindow(*this); },
                                    {},
                                    [this] { return environment_.registry.FindWindow(kKindList, kSubMapLabelList) != nullptr; }});
  table.Register(kCmdGlobalLabelList,
                 {[this](const CommandInvocation&) { OpenGlobalLabelListWindow(*this); },
                  {},
                  [this] { return environment_.registry.FindWindow(kKindList, kSubGlobalLabelList) != nullptr; }});
  table.Register(kCmdAirportList, {[this](const CommandInvocation&) { OpenAirportListWindow(*this); }, {}, {}});
  table.Register(kCmdAirports, {[this](const CommandInvocation&) { DrawAirportsOnFrontMap(); }, {}, {}});
  table.Register(kCmdHomeView, {[this](const CommandInvocation&) {
                                  if (CMapWindow* front = FrontMapWindow()) front->ResetView(ForcedReset::Yes);
                                },
                                {},
                                {}});
  table.Register(kCmdDeadReckoning, {[this](const CommandInvocation&) { deadReckoning = !deadReckoning; },
                                     {},
                                     [this] { return deadReckoning; }});
  struct OptionSwitch {
    int command;
    bool& (*field)(CMapWindow&);
  };
  const OptionSwitch switches[] = {
      {kCmdStationCallSigns, [](CMapWindow& w) -> bool& { return w.stationOptions().callSigns; }},
      {kCmdStationIcons, [](CMapWindow& w) -> bool& { return w.stationOptions().icons; }},
      {kCmdMapLabels, [](CMapWindow& w) -> bool& { return w.mapOptions().mapLabels; }},
      {kCmdMapSymbols, [](CMapWindow& w) -> bool& { return w.mapOptions().mapSymbols; }},
      {kCmdFilledPolygons, [](CMapWindow& w) -> bool& { return w.mapOptions().filledPolygons; }},
  };
  for (const OptionSwitch& s : switches) {
    auto field = s.field;
    table.Register(s.command, {[this, field](const CommandInvocation&) { ToggleOnWindows(field); },
                               {},
                               [this, field] {
                                 CMapWindow* front = MenuMapWindow();
                                 return front != nullptr && field(*front);
                               }});
  }
  table.Register(kCmdCourseAndSpeed, {[this](const CommandInvocation&) {
                                        stationDefaults.courseAndSpeed = !stationDefaults.courseAndSpeed;
                                        for (CMapWindow* w : MapWindows()) {
                                          w->stationOptions().courseAndSpeed = stationDefaults.courseAndSpeed;
                                          w->Redraw();
                                        }
                                      },
                                      {},
                                      [this] { return stationDefaults.courseAndSpeed; }});
  struct Filter {
    int command;
    StationFilter filter;
  };
  const Filter filters[] = {{kCmdAllStations, StationFilter::All},
                            {kCmdDirectStationsOnly, StationFilter::Direct},
                            {kCmdFlaggedStationsOnly, StationFilter::Flagged},
                            {kCmdTrackedStationsOnly, StationFilter::Tracked},
                            {kCmdWeatherStationsOnly, StationFilter::Weather}};
  for (const Filter& f : filters) {
    const StationFilter filter = f.filter;
    table.Register(f.command, {[this, filter](const CommandInvocation& c) {
                                 CMapWindow* front = MenuMapWindow();
                                 if (front == nullptr) return;
                                 ChooseStationFilter(front->stationOptions(), filter);
                                 const StationDisplayOptions chosen = front->stationOptions();
                                 const bool all = environment_.modifiers.command || environment_.modifiers.rightButton ||
                                                  c.button == MenuButton::Right;
                                 for (CMapWindow* w : MapWindows()) {
                                   if (w != front && !all) continue;
                                   StationDisplayOptions& o = w->stationOptions();
                                   o.allStations = chosen.allStations;
                                   o.movementAlarm = chosen.movementAlarm;
                                   o.flaggedOnly = chosen.flaggedOnly;
                                   o.trackedOnly = chosen.trackedOnly;
                                   o.weatherOnly = chosen.weatherOnly;
                                   o.directOnly = chosen.directOnly;
                                   w->RedrawNow();
                                 }
                               },
                               {},
                               [this, filter] {
                                 CMapWindow* front = MenuMapWindow();
                                 return front != nullptr && FilterItemChecked(front->stationOptions(), filter);
                               }});
  }
  table.Register(kCmdCoverageCircles, {[this](const CommandInvocation&) {
                                         if (CMapWindow* front = FrontMapWindow()) front->DoKeyDown('D');
                                       },
                                       {},
                                       {}});
  table.Register(kCmdReplayTrack, {[this](const CommandInvocation&) {
                                     if (CMapWindow* front = FrontMapWindow()) front->DoKeyDown('R');
                                   },
                                   {},
                                   {}});
  table.Register(kCmdReplayAllTracks, {[this](const CommandInvocation&) {
                                         CMapWindow* front = FrontMapWindow();
                                         if (front == nullptr) return;
                                         const bool shift = environment_.modifiers.shift;
                                         environment_.modifiers.shift = true;
                                         front->DoKeyDown('R');
                                         environment_.modifiers.shift = shift;
                                       },
                                       {},
                                       {}});
}

}  // namespace korvane

// The moving map of a map window: the toggle of "Auto Scroll Moving Maps",
// the title with the tracked call, the follow check of the tick and the
// space key, the re-centring (with a better catalogue map when the target
// leaves the current one) and the read-out box.
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "app/menu/command_ids.hpp"
#include "maps/map_catalogue.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

namespace {
// Serves both as the gap between read-out lines and as the drop from the box top to the first text
// baseline.
constexpr int kReadoutLineStep = 16;
constexpr int kReadoutTextInset = 3;
}  // namespace

// A missing station table counts as an invalid selection. ToggledMovingMap makes the decision from
// the present state, and SetMovingMap applies it, so the menu check and the title follow along.
void CMapWindow::ToggleMovingMap() {
  StationTable* stations = system_.stations();
  const bool valid = stations != nullptr && stations->ValidIndex(selectedStation_);
  SetMovingMap(ToggledMovingMap(movingMap_, selectedStation_, valid));
}

// Switching on takes the selected station as the new target. Without a valid selection the earlier
// target stays, and switching off also keeps it.
void CMapWindow::SetMovingMap(bool on) {
  movingMap_.on = on;
  if (environment_.system != nullptr) environment_.system->SetMenuCheck(kCmdAutoScrollMovingMaps, on);
  if (on) {
    movingMap_.track = true;
    StationTable* stations = system_.stations();
    if (stations != nullptr && stations->ValidIndex(selectedStation_)) {
      movingMap_.trackedStation = selectedStation_;
      // The call is kept beside the index because FollowTrackedStation can look a station up again
      // by its call when the index is negative.
      movingMap_.trackedCall = (*stations)[selectedStation_].callsign.str();
    }
  }
  // Has to come last, since the title is built from the on flag and the tracked index set above.
  UpdateMovingMapTitle();
}

// Sets the target from the given call and does not go through SetMovingMap, which would replace it
// with the selected station. The call is kept even when no station matches it yet, so a later
// follow check can still find the station.
void CMapWindow::RestoreMovingMap(bool on, std::string_view trackedCall) {
  movingMap_.track = true;
  movingMap_.trackedCall = std::string(trackedCall);
  StationTable* stations = system_.stations();
  movingMap_.trackedStation = stations != nullptr && !trackedCall.empty() ? FindStation(*stations, trackedCall) : -1;
  movingMap_.on = on;
  if (environment_.system != nullptr) environment_.system->SetMenuCheck(kCmdAutoScrollMovingMaps, on);
  UpdateMovingMapTitle();
}

// Removes the suffix added last time and appends a fresh one. titleSuffix must therefore stay
// exactly what was appended, or suffixes would pile up in the title.
void CMapWindow::UpdateMovingMapTitle() {
  // Needs the old suffix, so it must run before titleSuffix is overwritten.
  const std::string base = TitleWithoutSuffix(title(), movingMap_.titleSuffix);
  StationTable* stations = system_.stations();
  const bool tracked = stations != nullptr && stations->ValidIndex(movingMap_.trackedStation);
  movingMap_.titleSuffix =
      tracked ? MovingMapSuffix(movingMap_.on, (*stations)[movingMap_.trackedStation].callsign.view()) : "";
  SetTitle(base + movingMap_.titleSuffix);
}

// Moves the view only when the target has drifted, and returns true only then. The own position is
// the target unless the tracked station is in the table with a usable position.
bool CMapWindow::FollowTrackedStation() {
  StationTable* stations = system_.stations();
  if (stations != nullptr && movingMap_.trackedStation < 0 && !movingMap_.trackedCall.empty()) {
    movingMap_.trackedStation = FindStation(*stations, movingMap_.trackedCall);
  }
  InternalPoint target = system_.ownPosition ? system_.ownPosition() : InternalPoint{};
  if (stations != nullptr && stations->ValidIndex(movingMap_.trackedStation)) {
    const Station& s = (*stations)[movingMap_.trackedStation];
    // A zero in either coordinate means the station has no position yet, and the own position
    // stays the target.
    if (s.longitude != 0 && s.latitude != 0) target = {s.longitude, s.latitude};
  }
  if (!target.known()) return false;
  if (!MovingMapTargetDrifted(view_, target)) return false;
  RecentreMovingMap(target.x, target.y);
  return true;
}

void CMapWindow::RecentreMovingMap(std::int32_t x, std::int32_t y) {
  CentreViewOn(view_, x, y);
  if (view_.zoomCount() == 0) view_.SetZoomCount(1);  // a re-centred view is kept on resize
  bool loaded = false;
  // Map edges count as inside, and y grows southwards: with north 100 and south 200, a y of 250 is
  // off the map while 200 is still on it.
  if (x < bounds_.west || x > bounds_.east || y < bounds_.north || y > bounds_.south) {
    const int best = system_.FindBestMapForPoint(x, y);
    if (best >= 0) {
      // Loads without drawing, so the window is painted once, at the end. If no map fits or the
      // load fails, the current map stays and is still centred on the target.
      loaded = ReadMapFileIntoWindow(&system_.catalogue().maps[static_cast<std::size_t>(best)], RedrawAfterLoad::No);
      if (loaded) {
        CentreViewOn(view_, x, y);
        RecomputeView();
      }
    }
  }
  // A minimised window is not painted, but its view has already moved. A window without a host
  // counts as not minimised.
  const bool minimised = host() != nullptr && host()->ShowState() == WindowShowState::Minimised;
  if (!minimised) RedrawNow();
  (void)loaded;
}

// One clock reading serves both time stamps. NotYet leaves them alone so that the waiting time
// keeps running, while lastMove changes only after a real move.
void CMapWindow::Periodic() {
  const ClockSeconds now = system_.Now();
  switch (MovingMapPeriodic(movingMap_, now)) {
    case FollowCheck::NotYet: return;
    case FollowCheck::MayMove:
      if (FollowTrackedStation()) movingMap_.lastMove = now;
      break;
    case FollowCheck::CheckOnly: break;
  }
  movingMap_.lastCheck = now;
}

void CMapWindow::DrawMovingMapReadout(Canvas& canvas) {
  if (!movingMap_.on) return;
  StationTable* stations = system_.stations();
  if (stations == nullptr || !stations->ValidIndex(movingMap_.trackedStation)) return;
  const Station& s = (*stations)[movingMap_.trackedStation];
  const Rect box = MovingMapReadoutBox(portRect_.right, view_.content().bottom);
  canvas.EraseRect(box);
  canvas.ForeColour(0);
  canvas.PenSize(1, 1);
  canvas.FrameRect(box);
  const auto lines = MovingMapReadoutLines({.speed = s.speed,
                                            .course = s.course,
                                            .altitude = s.altitude,
                                            .trackCount = s.trackCount,
                                            .distanceMiles = s.distance,
                                            .metric = system_.UsesMetricUnits()});
  // With a box top of 100 the baselines fall at 116, 132, 148 and so on.
  int v = box.top + kReadoutLineStep;
  for (const std::string& line : lines) {
    canvas.MoveTo(box.left + kReadoutTextInset, v);
    canvas.DrawText(line);
    v += kReadoutLineStep;
  }
  // Drawn after the box, so the track lies over it where the two meet.
  if (movingMap_.track) DrawTrack(canvas, view_, s);
}

}  // namespace korvane

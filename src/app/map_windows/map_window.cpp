/*
 * Shows one map and the stations on it, and turns keys, strip buttons and resizing into changes of
 * the view or the display options. A successful load fills the map data, its information and its
 * bounds, and the view then does the conversion between map and pixel positions for the drawing.
 * Commands change the view or an option first and then either ask for a redraw or paint at once;
 * both paint the layers in a fixed order, from the map up to the rubber band. A remembered picture
 * value per station lets a single station change be drawn alone or turned into a full redraw. The
 * selected point comes from the map system and is common to all map windows.
 */
#include "app/map_windows/map_window.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "maps/map_catalogue.hpp"
#include "maps/map_file.hpp"
#include "maps/symbol_icons.hpp"
#include "platform/clock_seconds.hpp"
#include "app/map_windows/map_system.hpp"
#include "ui/keyboard_state.hpp"
#include "ui/program_error.hpp"
#include "ui/window_environment.hpp"
#include "ui/window_kinds.hpp"

namespace korvane {

namespace {

constexpr int kDefaultMapWidth = 500;
constexpr int kDefaultMapHeight = 400;
constexpr int kKeyBackspace = 8;
constexpr int kKeyReturn = 13;
constexpr int kMarkerColourRed = 3;
// With ticks of 16 ms, 6 ticks hold each track point for about 96 ms.
constexpr int kTrackReplayTicks = 6;

// Buttons of the strip, top to bottom.
enum MapButton : int { kHomeButton, kZoomInButton, kZoomOutButton, kLabelsButton, kMoreLabelsButton,
                       kFewerLabelsButton, kSymbolsButton, kWeatherButton, kMapButtonCount };

// The short captions the strip's buttons carry.
constexpr const char* kButtonCaption[kMapButtonCount] = {"Home", "+", "-", "Lbl", "L+", "L-", "Sym", "WX"};


}  // namespace

// Neighbouring buttons share an edge: button 2 runs from twice to three times the button height.
// `left` is 0 when the buttons are made and the content's right edge after a resize.
Rect MapButtonRect(int index, int left) {
  return {.top = index * kMapButtonHeight,
          .left = left,
          .bottom = (index + 1) * kMapButtonHeight,
          .right = left + kMapButtonStripWidth};
}

CMapWindow::CMapWindow(MapSystem& system, std::string_view title, FourCharCode subKind)
    : CWindow(system.environment(), title, kKindMap, subKind, kDefaultMapWidth, kDefaultMapHeight, {},
              WindowCascade::On),
      system_(system),
      mapOptions_(system.mapDefaults),
      stationOptions_(system.stationDefaults),
      withButtons_(system.mapButtons) {
  // The strip is drawn and hit-tested here (captions instead of icons), so
  // the framework's own button bar stays off.
  view_.SetContent(MapContentRect(kDefaultMapWidth, kDefaultMapHeight, withButtons_));
  if (withButtons_) CreateButtons();
  buttonBar_ = false;  // AddButton turns it on
  alwaysGridSquares = system.alwaysGridSquares;
  alwaysCapGrid = system.alwaysCapGrid;
}

// The system keeps a plain pointer to the map window last in front; unless it is cleared here, the
// Display menu could reach a destroyed window.
CMapWindow::~CMapWindow() { system_.ForgetMapWindow(*this); }

// Noting the window here lets the Display menu keep a map to work on after a window of another
// kind comes to the front.
void CMapWindow::DoActivate() {
  CWindow::DoActivate();
  system_.NoteActiveMapWindow(*this);
}

void CMapWindow::CreateButtons() {
  // The texts are indexed by MapButton, like the captions, so a new button needs its entry at the
  // same place in both arrays.
  static const char* const kHelp[kMapButtonCount] = {"Home Map View", "Zoom in", "Zoom out",
                                                     "Turn labels on/off", "Increase labels", "Decrease labels",
                                                     "Symbols on/off", "Weather mode on/off"};
  ReserveButtons(kMapButtonCount);
  for (int i = 0; i < kMapButtonCount; ++i) {
    AddButton(100 + i, MapButtonRect(i, 0), kHelp[i], ButtonStyle::Normal);
  }
}

// The second argument is compared with the button's position, 0 to 7, and not with the ids from
// 100 that the buttons were added under.
void CMapWindow::ButtonPressed(int, int pressed) {
  switch (pressed) {
    case kHomeButton: ResetView(ForcedReset::Yes); break;
    case kZoomInButton: ZoomIn(kDefaultZoomFactor); break;
    case kZoomOutButton: ZoomOut(kDefaultZoomFactor); break;
    case kLabelsButton: mapOptions_.mapLabels = !mapOptions_.mapLabels; Redraw(); break;
    case kMoreLabelsButton:
      mapOptions_.mapLabels = true;
      // A lower range step means more labels. Both label buttons also switch labels on, since a
      // new step would not show while they are off.
      view_.SetLabelRangeStep(view_.labelRangeStep() - 1);
      Redraw();
      break;
    case kFewerLabelsButton:
      mapOptions_.mapLabels = true;
      view_.SetLabelRangeStep(view_.labelRangeStep() + 1);
      Redraw();
      break;
    case kSymbolsButton: mapOptions_.mapSymbols = !mapOptions_.mapSymbols; Redraw(); break;
    case kWeatherButton: {
      // allStations overrides weatherOnly, so weather mode counts as on only when the first is off
      // and the second on. A press in any other filter therefore goes to Weather, and a press in
      // Weather goes to All.
      const bool weather = !stationOptions_.allStations && stationOptions_.weatherOnly;
      korvane::SetStationFilter(stationOptions_, weather ? StationFilter::All : StationFilter::Weather);
      RedrawNow();
      break;
    }
    default: break;
  }
}

void CMapWindow::RedrawIfPending() {
  if (needsRedraw_) {
    RedrawNow();
    needsRedraw_ = false;
  }
}

// Reads into local objects and moves them into the window only on success, so a first failure
// leaves the shown map as it was. The attempt after a failure drops the old map before reading,
// which releases its memory; if that attempt fails too, the window has no map.
bool CMapWindow::ReadMapFileIntoWindow(const MapInfo* info, RedrawAfterLoad redraw) {
  if (info == nullptr) {
    environment_.alerts.Show("Program Error: mapData == nil (ReadMapFileIntoWindow)");
    return false;
  }
  if (lastLoadFailed_) {
    data_ = {};
    hasMap_ = false;
  }
  // The caller's entry is const, so the reader works on a copy, which becomes the window's own
  // information once the read succeeds. The map system goes along as the receiver of the reader's
  // alerts.
  MapInfo candidate = *info;
  MapData read;
  if (!ReadMapFile(candidate, read, system_)) {
    lastLoadFailed_ = true;
    environment_.alerts.Show("Could not read map file, (out of memory?)");
    return false;
  }
  lastLoadFailed_ = false;
  data_ = std::move(read);
  info_ = std::move(candidate);
  hasMap_ = true;
  // Set before the view is reset, because the reset takes these bounds; later resets and resizes
  // use them too.
  bounds_ = {info_.west, info_.east, info_.north, info_.south};
  // The free function is called instead of the method so that no redraw or beep follows; `redraw`
  // decides about drawing at the end.
  korvane::ResetView(view_, bounds_, system_.selectedPoint, true);
  ShowMapInformation();
  SetTitle(system_.DistinctMapTitle(info_.mapName, *this));
  // The suffix belonged to the title just replaced, so it is emptied before the moving map updates
  // the title again.
  movingMap_.titleSuffix.clear();
  UpdateMovingMapTitle();
  RecomputeView();
  if (redraw == RedrawAfterLoad::Yes) Redraw();
  return true;
}

void CMapWindow::ShowMapInformation() {
  const DateTimeRecord date = SecondsToDate(info_.date);
  std::string type = FourCCText(info_.type);
  // Clears the top bit of each character, so a byte of 0xC1 comes out as 0x41, "A", and the line
  // stays plain ASCII.
  for (char& c : type) c = static_cast<char>(c & 0x7F);
  char text[256];
  // Text beyond 255 characters is cut off by the size argument, so a long creator name shortens
  // the line and cannot overrun the buffer.
  std::snprintf(text, sizeof text, "Creator: %s  Date: %d/%d/%d  Map Points: %ld  Map Labels: %ld  Map Type %s",
                info_.creator.c_str(), date.month, date.day, date.year, static_cast<long>(data_.points.size()),
                static_cast<long>(data_.labels.size()), type.c_str());
  infoLines_[0] = text;
  infoLines_[1] = LatLonText("Lat", LatitudeFromY(info_.north), 'N', 'S');
  infoLines_[2] = LatLonText("Lon", LongitudeFromX(info_.west), 'E', 'W');
  infoLines_[3] = LatLonText("Lat", LatitudeFromY(info_.south), 'N', 'S');
  infoLines_[4] = LatLonText("Lon", LongitudeFromX(info_.east), 'E', 'W');
  infoLines_[5] = info_.fileName;
}

InternalPoint CMapWindow::PixelToMapPoint(Point p) const { return PixelToMap(view_, p); }
bool CMapWindow::MapToPixelPoint(std::int32_t x, std::int32_t y, Point& p) const { return MapToPixel(view_, x, y, p); }
Point CMapWindow::MapToPixelUnchecked(std::int32_t x, std::int32_t y) const {
  // The namespace is needed: inside the class the bare name finds this method, which hides the
  // free function of the same name. The other qualified calls in this class have the same reason.
  return korvane::MapToPixelUnchecked(view_, x, y);
}
bool CMapWindow::MapToPixelWithin(std::int32_t x, std::int32_t y, int limit, Point& p) const {
  return MapToPixel(view_, x, y, p, limit);
}

// The one place where the outcome of a view change becomes a beep or a redraw. Any other outcome
// does nothing.
void CMapWindow::ApplyChange(ViewChange change) {
  if (change == ViewChange::Beep) environment_.Beep();
  if (change == ViewChange::Changed) Redraw();
}

void CMapWindow::ResetView(ForcedReset forced) {
  ApplyChange(korvane::ResetView(view_, bounds_, system_.selectedPoint, forced == ForcedReset::Yes));
}

// Unlike ResetView, this drops the outcome, so it neither redraws nor beeps; the caller has to see
// to the drawing.
void CMapWindow::FitView() { korvane::ResetView(view_, bounds_, system_.selectedPoint, true); }

void CMapWindow::ZoomIn(int factor) { ApplyChange(korvane::ZoomIn(view_, factor, system_.selectedPoint)); }
void CMapWindow::ZoomOut(int factor) { ApplyChange(korvane::ZoomOut(view_, factor, system_.selectedPoint)); }
void CMapWindow::RecomputeView() { ComputeScales(); }
void CMapWindow::ComputeScales() { view_.ComputeScales(); }

// Asks for no redraw, so the new edges show only once the caller has the map drawn.
void CMapWindow::SetView(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom) {
  view_.SetEdges(left, right, top, bottom);
}

void CMapWindow::Scroll(int h, int v) { ApplyChange(korvane::Scroll(view_, h, v)); }

void CMapWindow::DrawLabel(Canvas& canvas, const MapLabel& label, int layerColour) {
  // The line height is measured from the font now set on the canvas, so the text size must be
  // chosen before this is called.
  const FontMetrics m = canvas.GetFontMetrics();
  korvane::DrawLabel(canvas, view_, label, layerColour, m.ascent + m.descent, mapOptions_);
}

void CMapWindow::DrawVectors(Canvas& canvas, const std::vector<MapPoint>& points) {
  korvane::DrawVectors(canvas, view_, points, mapOptions_);
}

// Draws over what is already on the window and keeps no record of it, so the next full redraw
// removes the overlay. The clip keeps `draw` off the strip and the buttons. Without a canvas
// `draw` is not called at all.
void CMapWindow::DrawOverlay(const std::function<void(Canvas&, const MapView&)>& draw) {
  if (Canvas* canvas = BeginDrawing("CMapWindow::DrawOverlay", __LINE__)) {
    canvas->ClipRect(view_.content());
    draw(*canvas, view_);
    canvas->ClipNone();
    EndDrawing();
  }
}

// Paints the whole window before returning. When no canvas can be had, it falls back to asking for
// a redraw, so the change is not lost.
void CMapWindow::RedrawNow() {
  if (Canvas* canvas = BeginDrawing("CMapWindow::RedrawNow", __LINE__)) {
    DoUpdate(*canvas, portRect_);
    EndDrawing();
  } else {
    Redraw();
  }
}

// Later steps paint over earlier ones, so their order decides what stays visible: stations lie
// over the map, and the strip and buttons over whatever reached past the content rectangle.
void CMapWindow::DoUpdate(Canvas& canvas, const Rect& area) {
  // 1-2: erase, then the map inside the content rectangle.
  canvas.EraseRect(area);
  // Lines and labels that leave the view would otherwise run into the strip and the buttons.
  canvas.ClipRect(view_.content());
  DrawMap(canvas);
  canvas.ClipNone();
  // 3: the stations.
  stationOptions_.metricUnits = system_.UsesMetricUnits();
  if (StationTable* stations = system_.stations()) {
    // Also stores in pictures_ how each station was drawn, which StationChanged compares with
    // later. Without a station table the record is emptied, since nothing is on the map.
    DrawStationsRemembered(canvas, view_, *stations, stationOptions_, system_.Now(), pictures_);
  } else {
    pictures_.clear();
  }
  // 4: text mode and colour, and the grids that are always shown.
  canvas.ForeColour(WindowTextColour(mapOptions_));
  DrawAlwaysGrids(canvas);
  // 5: the frame lines.
  canvas.PenSize(1, 1);
  canvas.ForeColour(0);
  canvas.MoveTo(0, view_.content().bottom);
  canvas.LineTo(portRect_.right, view_.content().bottom);
  canvas.FrameRect({.top = portRect_.bottom - kSizeBox,
                    .left = portRect_.right - kSizeBox,
                    .bottom = portRect_.bottom,
                    .right = portRect_.right});
  if (withButtons_) {
    canvas.MoveTo(view_.content().right, 0);
    canvas.LineTo(view_.content().right, view_.content().bottom);
  }
  // 6: the information strip and the buttons.
  const int size = mapOptions_.labelFontSize >= 6 && mapOptions_.labelFontSize <= 17 ? mapOptions_.labelFontSize
                                                                                       : kDefaultMapFontSize;
  // Sizes 6 to 17 are taken as they are; 5 or 18 gives the default size, as the rows of the strip
  // have a fixed height.
  canvas.TextSize(size);
  DrawInformationStrip(canvas);
  if (withButtons_) DrawMapButtons(canvas);
  // 7: the moving-map read-out.
  DrawMovingMapReadout(canvas);
  // 8: the station marker while asked for.
  if (markerCount_ > 0) {
    Point p;
    if (MapToPixel(view_, markerAt_.x, markerAt_.y, p)) DrawMarker(canvas, p, 1, kMarkerColourRed, "", {});
    // Counts full redraws, not time, and also counts those where the marker lies outside the view.
    // With a count of 3 the marker can show in the next three redraws and is gone in the fourth.
    --markerCount_;
  }
  // 9.
  DrawExtras(canvas);
  // A rubber band being dragged survives the redraw: it is drawn again so
  // that the next inverting draw still erases it.
  DrawRubberBand(canvas);
}

// Starts one pixel below the content so that erasing the strip leaves the frame line at the
// content's bottom, and stops short of the size box. The maxima keep the rectangle from turning
// inside out in a very small window.
Rect CMapWindow::InformationStripRect() const {
  return {.top = view_.content().bottom + 1,
          .left = 0,
          .bottom = std::max(portRect_.bottom, view_.content().bottom + 1),
          .right = std::max(portRect_.right - kSizeBox, 0)};
}

Rect CMapWindow::SymbolBoxRect() const {
  const int top = view_.content().bottom + 3;
  return {.top = top, .left = 2, .bottom = top + kMapSymbolBoxSize, .right = 2 + kMapSymbolBoxSize};
}

// Area 0, and any number out of range, gets the full width of the top row. The others share the
// second row: area 3 starts two field widths to the right of the symbol column.
Rect CMapWindow::GetStatusRect(int area) {
  const int top = view_.content().bottom + 1;
  if (area <= 0 || area >= kMapInfoLines)
    return {.top = top,
            .left = kMapSymbolBoxWidth,
            .bottom = top + kMapInfoRowHeight,
            .right = std::max(portRect_.right - kSizeBox, kMapSymbolBoxWidth)};
  const int left = kMapSymbolBoxWidth + (area - 1) * kMapInfoFieldWidth;
  return {.top = top + kMapInfoRowHeight,
          .left = left,
          .bottom = top + 2 * kMapInfoRowHeight,
          .right = left + kMapInfoFieldWidth};
}

void CMapWindow::SetStatusText(std::string_view text) {
  infoLines_[0] = std::string(text);
  CWindow::SetStatusText(text);
}

void CMapWindow::DrawMapButtons(Canvas& canvas) {
  canvas.TextSize(10);
  const auto& buttons = buttons_.buttons();
  // Both limits are needed: the second keeps the index inside the caption array whatever number of
  // buttons the bar holds.
  for (std::size_t i = 0; i < buttons.size() && i < static_cast<std::size_t>(kMapButtonCount); ++i) {
    const Rect r = buttons[i].rect;
    canvas.ForeColourRgb(kBrushLightGrey);
    canvas.PaintRect(r);
    canvas.ForeColourRgb(kBrushWhite);
    // White up the left side and along the top, then grey down the right and back along the
    // bottom, gives a raised look. Each line starts where the last one ended, so the order of the
    // calls matters.
    canvas.MoveTo(r.left, r.bottom - 1);
    canvas.LineTo(r.left, r.top);
    canvas.LineTo(r.right - 1, r.top);
    canvas.ForeColourRgb(kBrushGrey);
    canvas.LineTo(r.right - 1, r.bottom - 1);
    canvas.LineTo(r.left, r.bottom - 1);
    canvas.ForeColourRgb(kBrushBlack);
    const int w = canvas.TextWidth(kButtonCaption[i]);
    // Centres the caption: 20 pixels of text in a button 30 wide start 5 pixels from its left
    // edge.
    canvas.MoveTo(r.left + (r.width() - w) / 2, r.bottom - 6);
    canvas.DrawText(kButtonCaption[i]);
  }
}

void CMapWindow::DrawInformationStrip(Canvas& canvas) {
  // The strip lies outside the content rectangle, so a clip left over from map drawing would
  // suppress it.
  canvas.ClipNone();
  canvas.EraseRect(InformationStripRect());
  // The selection is only an index, so it is checked again at each drawing. If it is out of range
  // or its slot is not in use, the symbol box stays empty while the text lines are still written.
  if (StationTable* stations = system_.stations(); stations != nullptr && stations->ValidIndex(selectedStation_)) {
    const Station& s = (*stations)[selectedStation_];
    if (s.inUse()) {
      const Rect box = SymbolBoxRect();
      DrawSymbolIcon(canvas, s.symbolTable, s.symbolCode,
                     {box.left + (kMapSymbolBoxSize - kSymbolSquare) / 2, box.top + (kMapSymbolBoxSize - kSymbolSquare) / 2});
    }
  }
  canvas.ForeColour(0);
  for (int i = 0; i < kMapInfoLines; ++i) {
    const Rect r = GetStatusRect(i);
    canvas.MoveTo(r.left + 3, r.bottom - 3);
    canvas.DrawText(infoLines_[static_cast<std::size_t>(i)]);
  }
}

void CMapWindow::Resize(int width, int height) {
  CWindow::Resize(width, height);
  const Rect content = MapContentRect(width, height, withButtons_);
  if (withButtons_) {
    for (int i = 0; i < buttons_.count(); ++i) {
      // Keeps the buttons against the right edge of the content; they were created at the left
      // edge, 0.
      buttons_.SetRect(i, MapButtonRect(i, content.right));
    }
  }
  ResizeContent(view_, content, bounds_, system_.selectedPoint);
}

// Control asks for the view of the home file. When there is none, the key falls through to the
// ordinary reset to the map's bounds.
void CMapWindow::ShowHomeView() {
  if (environment_.modifiers.control) {
    if (const auto home = system_.HomeFileView()) {
      ApplyChange(ApplyHomeView(view_, *home));
      return;
    }
  }
  ResetView(ForcedReset::Yes);
}

KeyHandling CMapWindow::DoKeyDown(int key) {
  const bool control = environment_.modifiers.control;
  const bool shift = environment_.modifiers.shift;
  const bool navigation = environment_.modifiers.navigationKey;
  int k = key;
  // Folds letters to upper case so that 'g' (103) becomes 'G' (71). Navigation keys are left alone
  // because their codes are not characters. The base class still receives the unchanged `key`.
  if (!navigation && k >= 'a' && k <= 'z') k = k - 'a' + 'A';
  // Navigation keys have their own switch, so their codes cannot be mistaken for characters with
  // the same number. Backspace joins them although it comes without the navigation flag.
  if (navigation || k == kKeyBackspace) {
    switch (k) {
      case kKeyBackspace:
      case kKeyHome: ShowHomeView(); return KeyHandling::Handled;
      case kKeyPageUp: ZoomOut(kDefaultZoomFactor); return KeyHandling::Handled;
      case kKeyPageDown: ZoomIn(kDefaultZoomFactor); return KeyHandling::Handled;
      case kKeyUp: Scroll(0, -2); return KeyHandling::Handled;
      case kKeyDown: Scroll(0, 2); return KeyHandling::Handled;
      case kKeyLeft: Scroll(-2, 0); return KeyHandling::Handled;
      case kKeyRight: Scroll(2, 0); return KeyHandling::Handled;
      default: break;
    }
    return CWindow::DoKeyDown(key);
  }
  switch (k) {
    case 'H': ShowHomeView(); return KeyHandling::Handled;
    case '-': ZoomOut(kDefaultZoomFactor); return KeyHandling::Handled;
    case '+': ZoomIn(kDefaultZoomFactor); return KeyHandling::Handled;
    case kKeyReturn:
      if (selectedStation_ >= 0 && system_.openStationInfo) system_.openStationInfo(selectedStation_);
      return KeyHandling::Handled;
    case ' ':
      // A moving map first tries to follow its tracked station; only when that reports false, or
      // the moving map is off, does Space redraw the window.
      if (movingMap_.on && FollowTrackedStation()) return KeyHandling::Handled;
      RedrawNow();
      return KeyHandling::Handled;
    case 'L': RedrawNow(); return KeyHandling::Handled;
    case 'G': DrawGridSquaresNow(0); return KeyHandling::Handled;
    case 'E': DrawWorldGridNow(); return KeyHandling::Handled;
    case 'C':
      // Control+C is not the grid command; it leaves the switch and goes to the base class.
      if (control) break;
      DrawCivilAirPatrolGridNow();
      return KeyHandling::Handled;
    // Same steps as the label buttons, '[' for fewer and ']' for more, but labels that are
    // switched off stay off.
    case '[': view_.SetLabelRangeStep(view_.labelRangeStep() + 1); Redraw(); return KeyHandling::Handled;
    case ']': view_.SetLabelRangeStep(view_.labelRangeStep() - 1); Redraw(); return KeyHandling::Handled;
    case '=': view_.SetLabelRangeStep(0); Redraw(); return KeyHandling::Handled;
    case 'B': DisplayMapBoundaries(); return KeyHandling::Handled;
    case 'F':
    case 'S':
    case 'J':
      // Direction finding: mark a point, a bearing object toward the mouse, the circle fit.
      if (system_.directionFindingKey) {
        // Converted when the key is pressed, so the position fits the view as it is now, even if
        // the map was zoomed since the mouse last moved. Empty when no mouse position is known.
        const std::optional<InternalPoint> mouse =
            lastMouse_ ? std::optional<InternalPoint>(PixelToMapPoint(*lastMouse_)) : std::nullopt;
        system_.directionFindingKey(k, system_.selectedPoint, mouse);
      }
      return KeyHandling::Handled;
    case 'D':
      if (StationTable* stations = system_.stations()) {
        if (Canvas* canvas = BeginDrawing("CMapWindow::DoKeyDown", __LINE__)) {
          DrawCoverageCircles(*canvas, view_, *stations, stationOptions_);
          EndDrawing();
        }
      }
      return KeyHandling::Handled;
    case 'R': {
      StationTable* stations = system_.stations();
      if (stations == nullptr) return KeyHandling::Handled;
      Canvas* canvas = BeginDrawing("CMapWindow::DoKeyDown", __LINE__);
      if (canvas == nullptr) return KeyHandling::Handled;
      if (shift || control) {
        for (const Station& s : *stations) {
          // A track of one point has no line to draw, so such stations are passed over.
          if (s.inUse() && s.trackCount > 1) DrawTrack(*canvas, view_, s);
        }
      } else if (stations->ValidIndex(selectedStation_) && (*stations)[selectedStation_].inUse()) {
        // The selected station's track, point by point, each point in the
        // information strip; with Caps Lock (Control where the host cannot
        // tell) the replay waits 6 ticks a point.
        const Station& s = (*stations)[selectedStation_];
        // The stored count is limited to the size of the track buffer, which keeps the index below
        // in range.
        const std::size_t count = std::min<std::size_t>(s.trackCount, s.buffers.track.size());
        // Station 0 supplies the reference position for the point details; x is the longitude and
        // y the latitude.
        const InternalPoint own = stations->ValidIndex(0) ? InternalPoint{(*stations)[0].longitude,
                                                                          (*stations)[0].latitude}
                                                          : InternalPoint{};
        const bool slow = CapsLockOrStandIn(environment_.ReadKeys());
        for (std::size_t i = 0; i < count; ++i) {
          // Segment i joins points i and i + 1, so 5 points give segments 0 to 3 and the last
          // point adds only its text.
          if (i + 1 < count) DrawTrackSegment(*canvas, view_, s, i);
          const auto lines = TrackPointDetails(s.buffers.track[i], own);
          for (std::size_t line = 1; line < std::size_t{kMapInfoLines}; ++line) infoLines_[line] = lines[line];
          canvas->TextSize(12);
          DrawInformationStrip(*canvas);
          // The wait blocks the key handler: 50 points take 300 ticks, about 4.8 seconds, before
          // the method returns.
          if (slow) system_.Delay(kTrackReplayTicks);
        }
        DrawTrack(*canvas, view_, s);  // the balloon's peak
        if (const std::string peak = BalloonPeakText(s); !peak.empty()) {
          infoLines_[3] = peak;
          DrawInformationStrip(*canvas);
        }
      } else {
        environment_.Beep();
      }
      // All three branches must arrive here, since the drawing begun above is open until this
      // call.
      EndDrawing();
      return KeyHandling::Handled;
    }
    default: break;
  }
  return CWindow::DoKeyDown(key);
}

// An invalid index leaves the selection as it was. The details are stored before a canvas is asked
// for, so without one they still appear with the next drawing of the strip. The frame around the
// symbol is drawn on top and lasts until the map is redrawn.
void CMapWindow::SelectStation(int index) {
  StationTable* stations = system_.stations();
  if (stations == nullptr || !stations->ValidIndex(index)) return;
  selectedStation_ = index;
  const auto lines = StationDetails((*stations)[index]);
  for (int i = 0; i < kMapInfoLines; ++i) infoLines_[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i)];
  if (Canvas* canvas = BeginDrawing("CMapWindow::SelectStation", __LINE__)) {
    Station& s = (*stations)[index];
    Point p;
    if (MapToPixel(view_, s.longitude, s.latitude, p)) {
      canvas->ForeColour(0);
      canvas->FrameRect({.top = p.v - kSymbolSquare / 2,
                         .left = p.h - kSymbolSquare / 2,
                         .bottom = p.v + kSymbolSquare / 2,
                         .right = p.h + kSymbolSquare / 2});
    }
    // The symbol box is part of the strip, drawn with it.
    canvas->TextSize(12);
    DrawInformationStrip(*canvas);
    EndDrawing();
  }
}

// Spares a full redraw when it can, by comparing the station's picture value with the one last
// drawn, where 0 means not on the map. From 0 to 57 the station is drawn alone and 57 stored; 57
// again does nothing; from 57 to 91 or to 0 the old drawing has to go, which takes a full redraw.
void CMapWindow::StationChanged(int index) {
  StationTable* stations = system_.stations();
  if (stations == nullptr || !stations->ValidIndex(index)) return;
  if (needsRedraw_) return;  // the whole map is drawn again at the next pass anyway
  Canvas* canvas = BeginDrawing("CMapWindow::StationChanged", __LINE__);
  if (canvas == nullptr) {
    Redraw();
    return;
  }
  Station& s = (*stations)[index];
  stationOptions_.metricUnits = system_.UsesMetricUnits();
  const std::uint64_t now = StationPicture(*canvas, view_, s, stationOptions_, system_.Now());
  const std::size_t slot = static_cast<std::size_t>(index);
  // New slots start at 0, not drawn yet, and existing values are kept. The record may be shorter
  // than the table, for instance before the first redraw.
  if (pictures_.size() < stations->capacity()) pictures_.resize(stations->capacity(), 0);
  const std::uint64_t before = pictures_[slot];
  if (now != before) {
    if (before == 0) {
      // Not on the map yet: drawn on top, nothing to take away.
      canvas->ClipRect(view_.content());
      canvas->TextSize(stationOptions_.callFontSize < 6 ? kDefaultMapFontSize : stationOptions_.callFontSize);
      DrawStation(*canvas, view_, s, stationOptions_, WithIcon::Yes, system_.Now());
      canvas->ClipNone();
      pictures_[slot] = now;
    } else {
      // The stored value is left alone here; the full redraw records the new one when it draws the
      // stations.
      needsRedraw_ = true;
    }
  }
  EndDrawing();
}

void CMapWindow::SetStationFilter(StationFilter filter) {
  korvane::SetStationFilter(stationOptions_, filter);
  RedrawNow();
}

// Draws nothing itself: the marker shows from the next full redraw on. A new call replaces the
// earlier marker, and 0 cycles removes it.
void CMapWindow::MarkPosition(std::int32_t x, std::int32_t y, int cycles) {
  markerAt_ = {x, y};
  markerCount_ = cycles;
}

void CMapWindow::DisplayMapBoundaries() {
  if (Canvas* canvas = BeginDrawing("CMapWindow::DisplayMapBoundaries", __LINE__)) {
    korvane::DisplayMapBoundaries(*canvas, view_, system_.catalogue());
    EndDrawing();
  }
}

void CMapWindow::AdjustMenus() {}

CMapWindowSqr::CMapWindowSqr(MapSystem& system, std::string_view title, FourCharCode subKind)
    : CMapWindow(system, title, subKind) {}

void CMapWindowSqr::DrawMap(Canvas& canvas) {
  GlobalMapLayers global;
  // A layer whose pointer is not set is absent for the drawing; the label layers can be there
  // without vectors.
  if (const GlobalLabelLayers* layers = system_.globalLabels()) {
    global.labels = &layers->labels;
    if (layers->vectors) global.vectors = &*layers->vectors;
  }
  // Declared outside the `if` because `global` keeps a pointer to it, so it has to live until
  // DrawMapLayers returns. The areas are fetched anew for each drawing, so changed alerts show
  // with the next redraw.
  std::vector<AlertAreaLayer> alertAreas;
  if (system_.alertAreas) {
    alertAreas = system_.alertAreas();
    global.alertAreas = &alertAreas;
  }
  DrawMapLayers(canvas, view_, data_, mapOptions_, global);
}

void CMapWindowSqr::DrawVectors(Canvas& canvas, const std::vector<MapPoint>& points) {
  korvane::DrawVectors(canvas, view_, points, mapOptions_);
}

}  // namespace korvane

// The mouse in a map window: the click dispatch, the drags (plain line,
// zoom box, distance measurement with the area query, moving an object,
// panning), the wheel, the read-outs in the information strip, Copy, Find
// and the grid overlays drawn on request. The decisions are MapGestures';
// this file carries them out on the window.
#include <algorithm>
#include <cstdio>

#include "app/map_windows/map_county_window.hpp"
#include "app/map_windows/map_system.hpp"
#include "app/map_windows/map_window.hpp"
#include "maps/coordinate_texts.hpp"
#include "maps/grid_overlays.hpp"
#include "maps/map_catalogue.hpp"
#include "tx/query_lines.hpp"
#include "ui/lists/list_services.hpp"
#include "ui/window_environment.hpp"

namespace korvane {

namespace {

constexpr int kMagenta = 2;
constexpr int kRed = 3;
constexpr int kCyan = 4;
constexpr int kObjectHalf = 8;
constexpr int kObjectTextBelow = 24;
constexpr int kZoomAnimationSteps = 20;

Units UnitsOf(const MapSystem& system) { return system.UsesMetricUnits() ? Units::Metric : Units::Imperial; }

// Draws with whatever pen, colour and mode the caller has set. An empty band draws nothing, so
// callers can pass the initial or erased band without testing it first.
void DrawBand(Canvas& canvas, const RubberBand& band) {
  switch (band.shape) {
    case RubberBand::Shape::None: return;
    case RubberBand::Shape::Line:
      canvas.MoveTo(band.from.h, band.from.v);
      canvas.LineTo(band.to.h, band.to.v);
      return;
    case RubberBand::Shape::Rectangle: canvas.FrameRect(band.rect); return;
    case RubberBand::Shape::Oval: canvas.FrameOval(band.rect); return;
  }
}

}  // namespace

// ---- the information strip ----

void CMapWindow::ShowPointInfo(Point p) {
  const InternalPoint m = PixelToMapPoint(p);
  const LatLonTexts t = FormatLatLonText(m.x, m.y, WithPrefix::Yes);
  infoLines_[1] = t.latitude;
  infoLines_[2] = t.longitude;
  infoLines_[5] = GridSquareText(m.x, m.y);
  ShowStatus(infoLines_[1], 1, 0);
  ShowStatus(infoLines_[2], 2, 0);
  ShowStatus(infoLines_[5], 5, 0);
  std::string three;
  std::string four;
  if (ExtraPointInfo(p, three, four) >= 0) {
    if (!three.empty()) {
      infoLines_[3] = three;
      ShowStatus(three, 3, 0);
    }
    if (!four.empty()) {
      infoLines_[4] = four;
      ShowStatus(four, 4, 0);
    }
  }
}

void CMapWindow::ShowDistanceInfo(Point p) {
  const InternalPoint m = PixelToMapPoint(p);
  system_.interaction.lastMouse = m;
  const LatLonTexts t = FormatLatLonText(m.x, m.y, WithPrefix::Yes);
  infoLines_[3] = t.latitude;
  infoLines_[4] = t.longitude;
  infoLines_[5] = DistanceReadout(system_.selectedPoint, m, UnitsOf(system_));
  for (int i = 3; i <= 5; ++i) ShowStatus(infoLines_[static_cast<std::size_t>(i)], i, 0);
}

// ---- rubber bands: drawn in inverting mode, so drawing again erases ----

void CMapWindow::ReplaceRubberBand(const RubberBand& band) {
  // Inverting the same pixels twice restores them, so the stored band must be drawn with its old
  // coordinates before it is overwritten. Changing the band anywhere else without this step leaves
  // its outline on the picture.
  if (Canvas* canvas = BeginDrawing("CMapWindow::ReplaceRubberBand", __LINE__)) {
    canvas->PenSize(1, 1);
    canvas->ForeColour(0);
    canvas->SetPenMode(PenMode::Invert);
    DrawBand(*canvas, system_.interaction.band);
    system_.interaction.band = band;
    DrawBand(*canvas, band);
    canvas->SetPenMode(PenMode::Copy);
    EndDrawing();
  } else {
    // With no canvas there is nothing to invert, but the state still follows the gesture.
    system_.interaction.band = band;
  }
}

// The replacement has shape None, so only the erasing half of the exchange draws anything.
void CMapWindow::EraseRubberBand() { ReplaceRubberBand({}); }

// Draws the stored band once and leaves it stored. The next ReplaceRubberBand will invert that
// same shape, so a freshly painted picture must carry it exactly once or the erase would draw it
// instead.
void CMapWindow::DrawRubberBand(Canvas& canvas) {
  if (!dragActive_ || system_.interaction.band.shape == RubberBand::Shape::None) return;
  canvas.PenSize(1, 1);
  canvas.ForeColour(0);
  canvas.SetPenMode(PenMode::Invert);
  DrawBand(canvas, system_.interaction.band);
  canvas.SetPenMode(PenMode::Copy);
}

// ---- clicks ----

void CMapWindow::DoContentClick(Point p) {
  // Buttons are tested before the map. A hit returns early, so it starts no gesture and leaves
  // lastClick_ and the selected point alone.
  if (withButtons_) {
    const int hit = buttons_.Hit(p);
    if (hit >= 0) {
      ButtonPressed(-1, hit);
      return;
    }
  }
  if (!view_.content().Contains(p)) return;
  lastClick_ = p;
  const ModifierFlags& m = environment_.modifiers;
  // The option modifier stands for the right button here; SelectClick builds its press in the same
  // way, and the two must agree.
  const PointerPress press{.button = m.option ? MouseButton::Right : MouseButton::Left,
                           .control = m.control,
                           .shift = m.shift,
                           .doubleClick = m.doubleClick,
                           .at = p};
  MapInteraction& ia = system_.interaction;
  // A new gesture leaves no rubber band of an old one behind.
  if (ia.band.shape != RubberBand::Shape::None) EraseRubberBand();
  switch (DispatchClick(press)) {
    case ClickAction::BeginZoomBox:
      // The three flags mean station hit, hit is an object, and Alt held. Only the Select action
      // works them out, in SelectClick; the other actions pass false for all three.
      ia.gestures.Press(press, false, false, false);
      // This point is the fixed end for ShowDistanceInfo during the drag, so it has to be set
      // before the first move arrives.
      system_.selectedPoint = PixelToMapPoint(p);
      // The box starts with no width or height at the pressed pixel, and each move replaces it
      // with the gesture's current box.
      ReplaceRubberBand(
          RubberBand::Framed(RubberBand::Shape::Rectangle, {.top = p.v, .left = p.h, .bottom = p.v, .right = p.h}));
      break;
    case ClickAction::BeginDistanceMeasurement: {
      ia.gestures.Press(press, false, false, false);
      system_.selectedPoint = PixelToMapPoint(p);
      const LatLonTexts t = FormatLatLonText(system_.selectedPoint.x, system_.selectedPoint.y, WithPrefix::Yes);
      infoLines_[1] = t.latitude;
      infoLines_[2] = t.longitude;
      infoLines_[3] = " ";
      infoLines_[4] = " ";
      for (int i = 1; i <= 4; ++i) ShowStatus(infoLines_[static_cast<std::size_t>(i)], i, 0);
      break;
    }
    case ClickAction::OpenStationOrAlertArea:
      ia.gestures.Press(press, false, false, false);
      OpenStationOrAlertArea();
      break;
    case ClickAction::ZoomIntoSmallerMap:
      ia.gestures.Press(press, false, false, false);
      ZoomIntoCatalogueMap(false, p);
      break;
    case ClickAction::ZoomIntoMapAtPoint:
      ia.gestures.Press(press, false, false, false);
      ZoomIntoCatalogueMap(true, p);
      break;
    case ClickAction::Select: SelectClick(p); break;
  }
  // Copied after the dispatch because zooming into a catalogue map can change view_. Panning is
  // worked out from this copy.
  panStart_ = view_;
  // Set for each action, including those that open something at once, so that DoMouseUp also
  // passes their release to the gesture state.
  dragActive_ = true;
}

void CMapWindow::SelectClick(Point p) {
  MapInteraction& ia = system_.interaction;
  ShowPointInfo(p);
  // The exact click position is kept even when a station is hit; it is not moved to the station's
  // own coordinates.
  system_.selectedPoint = PixelToMapPoint(p);
  StationTable* stations = system_.stations();
  int hit = -1;
  if (stations != nullptr) {
    hit = FindStationAt(*stations, view_, p, selectedStation_);
    if (hit >= 0) {
      SelectStation(hit);
      if (environment_.modifiers.doubleClick && system_.openStationInfo) system_.openStationInfo(hit);
    } else {
      selectedStation_ = -1;
    }
  }
  bool object = false;
  // A hit is possible only with a station table, so the dereference needs no further test. Two
  // neighbouring badge codes count as objects, and this flag is what tells the gesture that an
  // object was pressed.
  if (hit >= 0) {
    const std::int8_t code = (*stations)[hit].badgeCode;
    object = code == badge::kObject || code == badge::kObject + 1;
  }
  const ModifierFlags& m = environment_.modifiers;
  const PointerPress press{.button = m.option ? MouseButton::Right : MouseButton::Left,
                           .control = m.control,
                           .shift = m.shift,
                           .doubleClick = m.doubleClick,
                           .at = p};
  // Called last because the gesture needs the result of the hit test. Alt comes from a fresh key
  // reading, as it is not taken from the modifier flags used above.
  ia.gestures.Press(press, hit >= 0, object, environment_.ReadKeys().alt);
}

void CMapWindow::OpenStationOrAlertArea() {
  // The first click of the double click has run the hit test.
  if (StationTable* stations = system_.stations(); stations != nullptr && stations->ValidIndex(selectedStation_)) {
    if (system_.openStationInfo) system_.openStationInfo(selectedStation_);
    return;
  }
  // Both callbacks are needed: one supplies the county bounds, the other opens the result. The
  // point tested is the one stored by the earlier selecting click, since this action does not set
  // it again.
  if (!system_.alertCountyBounds || !system_.openCountyMap) return;
  const int county = PickCounty(system_.alertCountyBounds(), system_.selectedPoint);
  if (county >= 0) system_.openCountyMap(county);
}

// Goes through the catalogue, framing each map that qualifies at the pixel, keeps the best one and
// loads it. With smallestAtPoint the best is the smallest map under q; otherwise it is the largest
// one that lies wholly inside the view. Without a canvas the search and the load still happen,
// only the frames are left out.
void CMapWindow::ZoomIntoCatalogueMap(bool smallestAtPoint, Point q) {
  const MapCatalogue& catalogue = system_.catalogue();
  if (catalogue.maps.empty()) return;
  Canvas* canvas = BeginDrawing("CMapWindow::ZoomIntoCatalogueMap", __LINE__);
  // The values are widened before the subtraction, so a span between far-apart edges cannot
  // overflow a narrower type.
  const std::int64_t W = std::int64_t{bounds_.east} - bounds_.west;
  const std::int64_t H = std::int64_t{bounds_.south} - bounds_.north;
  const std::int64_t S = W + H;
  int choice = -1;
  Rect chosen;
  const auto pixelRect = [this](const MapInfo& e) {
    const Point a = MapToPixelUnchecked(e.west, e.north);
    const Point b = MapToPixelUnchecked(e.east, e.south);
    return Rect{.top = a.v, .left = a.h, .bottom = b.v, .right = b.h};
  };
  // Entry 0 is never a candidate: this mode starts at 1 and the other rejects index 0 below. That
  // is why the test after the loop can treat 0 like -1, as nothing found.
  const std::size_t first = smallestAtPoint ? 1 : 0;
  for (std::size_t i = first; i < catalogue.maps.size(); ++i) {
    const MapInfo& e = catalogue.maps[i];
    // A zero type ends the list, even when more entries follow in the vector.
    if (e.type == 0) break;
    if (!e.hasBounds) continue;
    const Rect r = pixelRect(e);
    if (!(r.left <= q.h && q.h <= r.right && r.top <= q.v && q.v <= r.bottom)) continue;
    if (!smallestAtPoint) {
      // Right and bottom are exclusive, so the last pixel inside is tested: a frame from 100 to
      // 200 needs pixel 199, not 200, to be within the content.
      if (i == 0 || !view_.content().Contains({r.left, r.top}) || !view_.content().Contains({r.right - 1, r.bottom - 1}))
        continue;
    }
    // Each qualifying map is framed and named as it is met, whether or not it becomes the choice.
    if (canvas != nullptr) {
      canvas->PenSize(2, 2);
      canvas->ForeColour(kMagenta);
      canvas->FrameRect(r);
    }
    infoLines_[0] = e.fileName;
    ShowStatus(e.fileName, 0, 0);
    system_.Delay(10);
    const std::int64_t w = std::int64_t{e.east} - e.west;
    const std::int64_t h = std::int64_t{e.south} - e.north;
    bool better = choice < 0;
    if (!better) {
      const MapInfo& b = catalogue.maps[static_cast<std::size_t>(choice)];
      const std::int64_t bw = std::int64_t{b.east} - b.west;
      const std::int64_t bh = std::int64_t{b.south} - b.north;
      // Both spans must improve together. Against a best map 400 wide and 300 high, the
      // smallest-map search takes 350 by 280 but not 350 by 320. The other search, in a window map
      // of 1000 by 800, takes 600 by 500 but not 600 by 250, and nothing that reaches either span
      // of the window's map.
      better = smallestAtPoint ? (h < bh && w < bw)
                               : (h > bh && w > bw && h < H && w < W && w + h > bw + bh && w + h < S);
    }
    if (better) {
      choice = static_cast<int>(i);
      chosen = r;
    }
  }
  // Nothing qualified: the pen is put back and the drawing closed before the beep, and the window
  // keeps its map.
  if (choice <= 0) {
    if (canvas != nullptr) {
      canvas->PenSize(1, 1);
      canvas->ForeColour(0);
      EndDrawing();
    }
    environment_.Beep();
    return;
  }
  // A reference into the catalogue, later handed on as a pointer, so the catalogue must not change
  // before the load below has used it.
  const MapInfo& picked = catalogue.maps[static_cast<std::size_t>(choice)];
  infoLines_[0] = picked.fileName;
  ShowStatus(picked.fileName, 0, 0);
  if (canvas != nullptr) {
    canvas->ForeColour(kRed);
    canvas->FrameRect(chosen);
    system_.Delay(2);
    // The frame grows towards the content rectangle, each step framed in
    // inverting mode; the map drawn next covers the frames.
    const Rect c = view_.content();
    // Integer division rounds each step down, so the frame never passes the content edge but may
    // stop short of it. An edge 210 pixels away moves 10 per step and ends 10 short; one closer
    // than 20 pixels does not move.
    const int dl = std::abs(chosen.left - c.left) / kZoomAnimationSteps;
    const int dt = std::abs(chosen.top - c.top) / kZoomAnimationSteps;
    const int dr = std::abs(c.right - chosen.right) / kZoomAnimationSteps;
    const int db = std::abs(c.bottom - chosen.bottom) / kZoomAnimationSteps;
    canvas->PenSize(1, 1);
    canvas->ForeColour(0);
    canvas->SetPenMode(PenMode::Invert);
    Rect r = chosen;
    for (int i = 0; i < kZoomAnimationSteps; ++i) {
      system_.Delay(2);
      r.left -= dl;
      r.top -= dt;
      r.right += dr;
      r.bottom += db;
      canvas->FrameRect(r);
    }
    system_.Delay(30);
    canvas->SetPenMode(PenMode::Copy);
    EndDrawing();
  }
  ReadMapFileIntoWindow(&picked, RedrawAfterLoad::Yes);
}

// ---- drags ----

void CMapWindow::DoMouseMoved(std::optional<Point> localPt) {
  if (localPt) lastMouse_ = *localPt;  // the direction-finding "S" key aims at it
  // When the pointer has left, only the base class is told. lastMouse_ keeps the last position and
  // a drag in progress stays open.
  if (!localPt) {
    CWindow::DoMouseMoved(localPt);
    return;
  }
  const Point p = *localPt;
  const ModifierFlags& m = environment_.modifiers;
  MapInteraction& ia = system_.interaction;
  const bool down = m.leftButton || m.rightButton;
  // With no gesture the pointer only feeds the position read-out, and not while it is over a
  // button or outside the map.
  if (!dragActive_) {
    CWindow::DoMouseMoved(localPt);
    if (withButtons_ && buttons_.Hit(p) >= 0) return;
    if (view_.content().Contains(p)) ShowPointInfo(p);
    return;
  }
  switch (ia.gestures.Move(p, down)) {
    // Clearing dragActive_ here makes a later DoMouseUp return before it can carry out a release
    // step for the abandoned gesture.
    case GestureStep::Abandon:
      EraseRubberBand();
      dragActive_ = false;
      return;
    case GestureStep::DrawZoomBox:
      ShowDistanceInfo(p);
      ReplaceRubberBand(RubberBand::Framed(RubberBand::Shape::Rectangle, ia.gestures.box()));
      return;
    case GestureStep::DrawMeasureCircle: {
      const InternalPoint at = PixelToMapPoint(p);
      // The radius is a distance on the map, from the pressed point to the pointer, and the oval
      // is derived from those miles rather than from the pixels dragged.
      ia.gestures.measuredMiles = DistanceMiles(system_.selectedPoint.x, system_.selectedPoint.y, at.x, at.y).miles;
      infoLines_[5] = MeasuredDistanceText(ia.gestures.measuredMiles, UnitsOf(system_));
      ShowStatus(infoLines_[5], 5, 0);
      ReplaceRubberBand(RubberBand::Framed(RubberBand::Shape::Oval,
                                           MeasureCircleRect(view_, system_.selectedPoint, ia.gestures.measuredMiles)));
      return;
    }
    case GestureStep::ShowDistanceLine:
      ShowDistanceInfo(p);
      ReplaceRubberBand(RubberBand::Line(ia.gestures.anchor(), p));
      return;
    // The station itself is changed on every move, not at the release; the release only redraws
    // the window.
    case GestureStep::MoveObject: {
      ShowDistanceInfo(p);
      // The outline reaches 8 pixels up and left of the pointer, and 8 or 24 down and right. With
      // the pointer at 100, 50 it runs from 92, 42 to 108, 58, or to 124, 74 when icons are shown
      // without map symbols.
      const int below = stationOptions_.icons && !mapOptions_.mapSymbols ? kObjectTextBelow : kObjectHalf;
      ReplaceRubberBand(RubberBand::Framed(RubberBand::Shape::Rectangle, {.top = p.v - kObjectHalf,
                                                                          .left = p.h - kObjectHalf,
                                                                          .bottom = p.v + below,
                                                                          .right = p.h + below}));
      StationTable* stations = system_.stations();
      if (stations != nullptr && stations->ValidIndex(selectedStation_)) {
        Station& s = (*stations)[selectedStation_];
        const InternalPoint at = PixelToMapPoint(p);
        s.longitude = at.x;
        s.latitude = at.y;
        // Both coordinate pairs get the new position, so neither keeps a value from where the
        // object was before.
        s.deadReckoning[0] = at.x;
        s.deadReckoning[1] = at.y;
        s.deadReckoning[2] = at.x;
        s.deadReckoning[3] = at.y;
        s.objectTime = system_.Now();
        s.lastHeard = system_.Now();
      }
      return;
    }
    case GestureStep::PanView: {
      const Point a = ia.gestures.anchor();
      // The offset is taken from the anchor and applied to the view saved at the press, so moves
      // do not add up: 10 pixels and then 15 from the anchor pan by 15 in all, not 25.
      ApplyChange(PanFrom(view_, panStart_, p.h - a.h, p.v - a.v));
      RedrawNow();
      return;
    }
    default: return;
  }
}

void CMapWindow::DoMouseUp() {
  CWindow::DoMouseUp();
  if (!dragActive_) return;
  const ModifierFlags& m = environment_.modifiers;
  const KeyState keys = environment_.ReadKeys();
  MapInteraction& ia = system_.interaction;
  // The command modifier marks a release of the right button. Control and shift count when either
  // the key reading or the modifier flags report them.
  const ReleaseKeys release{.released = m.command ? MouseButton::Right : MouseButton::Left,
                            .rightStillDown = m.rightButton,
                            .alt = keys.alt,
                            .control = keys.control || m.control,
                            .shift = keys.shift || m.shift};
  // The box and the band are copied first because EraseRubberBand empties the shared band, while
  // the zoom and the line below still need the shapes as they were at the release.
  const Rect box = ia.gestures.box();
  const RubberBand band = ia.band;
  const GestureStep step = ia.gestures.Release(release);
  if (step != GestureStep::RedrawMovedObject) EraseRubberBand();
  switch (step) {
    // The full redraw paints over the outline, so it is not inverted away. The band must be
    // emptied first: dragActive_ is still true, and DrawRubberBand would otherwise put the outline
    // back.
    case GestureStep::RedrawMovedObject: system_.interaction.band = {}; RedrawNow(); break;
    case GestureStep::ApplyZoomBox: ApplyChange(ZoomBox(view_, box)); break;
    // The query is centred on the point of the press. Without a send callback the gesture simply
    // ends.
    case GestureStep::SendAreaQuery:
      if (system_.sendToAllPorts) system_.sendToAllPorts(AreaQuery(system_.selectedPoint, ia.gestures.queryRadius()));
      break;
    case GestureStep::LineDragged:
      // The ends come from the band when a line was on screen; otherwise they are the gesture's
      // anchor and last point.
      LineDragged(band.shape == RubberBand::Shape::Line ? band.from : ia.gestures.anchor(),
                  band.shape == RubberBand::Shape::Line ? band.to : ia.gestures.last());
      break;
    default: break;
  }
  dragActive_ = false;
}

bool CMapWindow::DoMouseWheel(Point p, int angleDelta) {
  if (!view_.content().Contains(p)) return false;
  GestureStep step = system_.interaction.gestures.Wheel(angleDelta);
  // One wheel event can be worth several zoom steps. The first call adds the turn and the calls
  // with 0 fetch what remains, each zooming the view left by the step before, until no zoom step
  // is returned.
  while (step == GestureStep::ZoomInAtPointer || step == GestureStep::ZoomOutAtPointer) {
    ApplyChange(ZoomAroundPixel(view_, p, step == GestureStep::ZoomInAtPointer ? 1 : -1));
    step = system_.interaction.gestures.Wheel(0);
  }
  return true;
}

// ---- Copy and Find ----

void CMapWindow::Copy() {
  // The stored value is a pixel, converted only now, so the copied position follows the present
  // view if the map was panned or zoomed since the click.
  const InternalPoint p = PixelToMapPoint(lastClick_);
  if (ListClipboard* clipboard = system_.listServices().clipboard) clipboard->SetText(PositionClipboardText(p));
}

void CMapWindow::Find() {
  MapInteraction& ia = system_.interaction;
  // The flag lives in the shared interaction state, so the text is cleared once for all windows of
  // the system, and later searches start from the previous text.
  if (ia.firstFind) {
    ia.searchText.clear();
    ia.firstFind = false;
  }
  if (system_.runFindDialog) {
    FindInMapModel model(system_.stations(), system_.airports);
    model.Open(ia.searchText, static_cast<SearchKind>(ia.searchKind));
    // Cancelling leaves the earlier text and kind in place, so FindAgain still repeats the last
    // accepted search.
    if (!system_.runFindDialog(model)) return;
    SearchKind kind = SearchKind::None;
    model.Accept(kind, ia.searchText);
    ia.searchKind = static_cast<int>(kind);
    // A ZIP code or a call sign has no look-up: OK does nothing with it.
    if (kind != SearchKind::ZipCode && kind != SearchKind::CallSign) FindAgain();
    return;
  }
  // Without the dialog callback a plain text prompt is used, and the kind is worked out from what
  // was typed together with the previous kind.
  ListServices& lists = system_.listServices();
  if (!lists.askFindText) return;
  const auto typed = lists.askFindText(ia.searchText);
  if (!typed) return;
  const SearchClassification c =
      ClassifySearchText(*typed, static_cast<SearchKind>(ia.searchKind), system_.stations(), system_.airports);
  ia.searchKind = static_cast<int>(c.kind);
  const std::string field = SearchTextFrom(*typed);
  // The longer of the two texts is kept, and a tie goes to the classified one: 4 characters
  // against 3 keeps the classified text, 3 against 5 keeps the typed field.
  ia.searchText = c.searchText.size() >= field.size() ? c.searchText : field;
  if (c.kind != SearchKind::ZipCode && c.kind != SearchKind::CallSign) FindAgain();
}

int CMapWindow::FindAgain() {
  MapInteraction& ia = system_.interaction;
  const auto kind = static_cast<SearchKind>(ia.searchKind);
  if (kind == SearchKind::None || ia.searchText.empty()) return -1;
  // Results appear in the front map window, which need not be the one that received the command;
  // this window serves when there is none.
  CMapWindow* front = system_.FrontMapWindow();
  if (front == nullptr) front = this;
  switch (kind) {
    case SearchKind::AprsStation: {
      StationTable* stations = system_.stations();
      if (stations == nullptr) return -1;
      for (int i = 0; stations->ValidIndex(i); ++i) {
        const Station& s = (*stations)[i];
        // A prefix match that respects case: the first call beginning with the search text wins. A
        // call shorter than the text yields a shorter piece and so cannot match.
        if (s.callsign.view().substr(0, ia.searchText.size()) != ia.searchText) continue;
        // A zero in either coordinate counts as having no position. The index is still returned,
        // but nothing is selected or marked and later matches are not tried.
        if (s.longitude != 0 && s.latitude != 0) {
          front->SelectStation(i);
          front->MarkPosition(s.longitude, s.latitude, 2);
          front->RedrawNow();
        }
        return i;
      }
      return -1;
    }
    case SearchKind::Airport: {
      SearchClassification c;
      AirportLookupTexts(ia.searchText, system_.airports, c);
      if (!c.found) {
        front->SetStatusText(ia.searchText + "  Airport not found");
        environment_.Beep();
        return -1;
      }
      system_.selectedPoint = *c.found;
      ia.foundAltitude = c.foundAltitude;
      // The lines are stored directly, without ShowStatus, so they are filled in before the redraw
      // that follows.
      front->infoLines_[0] = c.result;
      const LatLonTexts t = FormatLatLonText(c.found->x, c.found->y, WithPrefix::Yes);
      front->infoLines_[1] = t.latitude;
      front->infoLines_[2] = t.longitude;
      char alt[32];
      // The text needs at most 19 bytes with a 32-bit int, terminator included, so the buffer of
      // 32 does not cut it.
      std::snprintf(alt, sizeof alt, "Alt %d ft", static_cast<int>(c.foundAltitude));
      front->infoLines_[3] = alt;
      front->infoLines_[4] = GridSquareText(c.found->x, c.found->y);
      front->infoLines_[5] = c.result;
      front->MarkPosition(c.found->x, c.found->y, 2);
      front->RedrawNow();
      (void)kCyan;
      // Here 0 only means found; it is not a station index as in the station search.
      return 0;
    }
    case SearchKind::GridSquare:
      if (const auto centre = GridSquareCentre(ia.searchText)) {
        system_.selectedPoint = *centre;
        // The square is drawn straight onto the present picture with no redraw after it, as a
        // redraw would paint over it. Without a canvas the selected point still moves to the
        // centre and the search counts as found.
        if (Canvas* canvas = front->BeginDrawing("CMapWindow::FindAgain", __LINE__)) {
          ShowGridSquare(*canvas, front->view(), ia.searchText, true);
          front->EndDrawing();
        }
        return 0;
      }
      environment_.Beep();
      return -1;
    default: environment_.Beep(); return -1;
  }
}

// ---- grids ----

void CMapWindow::DrawGridSquaresNow(int level) {
  if (Canvas* canvas = BeginDrawing("CMapWindow::DrawGridSquaresNow", __LINE__)) {
    // The grids stay inside the map: the information strip is not theirs.
    canvas->ClipRect(view_.content());
    DrawGridSquares(*canvas, view_, level, WindowTextColour(mapOptions_));
    // The clip is lifted before the drawing is closed, so that later drawing on this canvas is not
    // confined to the map.
    canvas->ClipNone();
    EndDrawing();
  }
}

void CMapWindow::DrawWorldGridNow() {
  if (Canvas* canvas = BeginDrawing("CMapWindow::DrawWorldGridNow", __LINE__)) {
    // The grids stay inside the map: the information strip is not theirs.
    canvas->ClipRect(view_.content());
    DrawWorldGrid(*canvas, view_);
    canvas->ClipNone();
    EndDrawing();
  }
}

void CMapWindow::DrawCivilAirPatrolGridNow() {
  if (Canvas* canvas = BeginDrawing("CMapWindow::DrawCivilAirPatrolGridNow", __LINE__)) {
    // The grids stay inside the map: the information strip is not theirs.
    canvas->ClipRect(view_.content());
    DrawCivilAirPatrolGrid(*canvas, view_, WithNames::Yes, WindowTextColour(mapOptions_));
    canvas->ClipNone();
    EndDrawing();
  }
}

// Draws on the canvas it is given, so unlike the functions above it neither opens nor closes a
// drawing. It sets and lifts its own clip, which means a clip the caller had set is not restored.
void CMapWindow::DrawAlwaysGrids(Canvas& canvas) {
  if (!alwaysCapGrid && !alwaysGridSquares) return;
  canvas.ClipRect(view_.content());
  if (alwaysCapGrid) DrawCivilAirPatrolGrid(canvas, view_, WithNames::Yes, WindowTextColour(mapOptions_));
  // Drawn second, so the grid squares lie over the other grid when both switches are on. The level
  // is fixed at 0 here, while DrawGridSquaresNow takes it from its caller.
  if (alwaysGridSquares) DrawGridSquares(canvas, view_, 0, WindowTextColour(mapOptions_));
  canvas.ClipNone();
}

}  // namespace korvane

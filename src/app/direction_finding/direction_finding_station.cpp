/*
 * Reads bearing lines for their different sources and carries out the map keys. The own finder and
 * other stations' reports differ only in start point, course and what becomes of the result; both
 * go through ReadDirectionFindingFor, which shares the state's directionFinding, so the last
 * bearing read is at hand for the "F" key. The keys turn positions into marks and objects through
 * the effects built by MarkEffects.
 */
#include "app/direction_finding/direction_finding_station.hpp"

#include "app/application_state.hpp"
#include "app/settings/own_position.hpp"
#include "devices/df/circle_fit_drawing.hpp"
#include "devices/df/direction_finding_marks.hpp"
#include "devices/df/direction_finding_reader.hpp"

namespace korvane {

namespace {

constexpr std::int16_t kDfMasterMode = 3;  // "Radio Dir Finding Extras"

// The effects hold a reference to the state and are used within the key call. The drawing hook is
// tested when it is called, so without one the mark is made but not drawn.
DfMarkEffects MarkEffects(ApplicationState& state) {
  DfMarkEffects effects;
  effects.drawStation = [&state](int index) {
    if (state.drawStationOnMaps) state.drawStationOnMaps(index);
  };
  effects.beep = [&state] { state.windows.Beep(); };
  return effects;
}

}  // namespace

std::optional<DirectionFindingLine> ReadDirectionFindingFor(ApplicationState& state, std::string_view text,
                                                            std::int32_t x, std::int32_t y, std::int16_t course) {
  std::optional<DirectionFindingLine> result;
  const bool keep = CapsLockOrStandIn(state.windows.ReadKeys());
  // The line is read inside the drawing callback, because the canvas and the pixel conversion
  // exist only there. If nothing could be drawn, the reading below takes place without a target,
  // so the bearing is not lost when no map is open.
  const bool drawn = state.drawOnFrontMap && state.drawOnFrontMap([&](Canvas& canvas, const PixelOfPoint& toPixel) {
    BearingLineTarget target{canvas, toPixel, keep};
    result = ReadDirectionFindingLine(state.directionFinding, text, x, y, course, &target);
  });
  if (!drawn) result = ReadDirectionFindingLine(state.directionFinding, text, x, y, course, nullptr);
  return result;
}

void ReadOwnDirectionFinding(ApplicationState& state, std::string_view line) {
  const SettingsRecord& s = state.settings;
  // Without an own position the line starts from a default point, not from whatever the record
  // holds.
  const InternalPoint own =
      OwnPositionIsSet(s) ? InternalPoint{s.ownLongitudeValue, s.ownLatitudeValue} : InternalPoint{};
  (void)ReadDirectionFindingFor(state, line, own.x, own.y, state.gps.trustedCourse);
}

void ReadStationDirectionFinding(ApplicationState& state, std::string_view field, Station& station) {
  const std::optional<DirectionFindingLine> line =
      ReadDirectionFindingFor(state, field, station.longitude, station.latitude, station.course);
  // An unreadable report leaves the station's earlier bearing and quality in place.
  if (!line) return;
  station.dfBearing = line->bearing;
  station.dfQuality = line->quality;
}

bool DirectionFindingKey(ApplicationState& state, ReceptionContext& reception, int key, const DfKeyInputs& inputs) {
  const char k = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
  if (k != 'F' && k != 'S' && k != 'J') return false;
  const DfMarkEffects effects = MarkEffects(state);
  // Handled before the mode test, so the circle fit works in every master mode. Without chords or
  // a front map nothing is drawn, yet the key still counts as used.
  if (k == 'J') {
    const CircleFitPlan plan = PlanCircleFit(CollectPointMarks(state.reception.stations));
    if (!plan.chords.empty() && state.drawOnFrontMap) {
      state.drawOnFrontMap([&](Canvas& canvas, const PixelOfPoint& toPixel) {
        DrawCircleFit(plan, canvas, toPixel, [&state](int ticks) { state.clock.Delay(ticks); });
      });
    }
    return true;
  }
  // In other modes "F" and "S" do nothing but are still reported as taken.
  if (state.settings.masterMode != kDfMasterMode) return true;
  const bool gpsOpen = inputs.gpsPortOpen;
  const bool dfOpen = inputs.directionFindingPortOpen;
  const InternalPoint gps = state.gps.fixPosition;
  if (k == 'F') {
    // With both ports open the fix and the finder's last bearing make a bearing object; with the
    // GPS alone the fix becomes a point mark. In the remaining cases, also with only the finder
    // open, the selected point is marked with the altitude of the search.
    if (gpsOpen && dfOpen) {
      MakeBearingObject(state.directionFinding, reception, gps.x, gps.y, state.directionFinding.lastBearing,
                        state.gps.altitudeFeet, effects);
    } else if (gpsOpen) {
      MakePointMark(state.directionFinding, reception, state.settings.callSign, gps.x, gps.y, state.gps.altitudeFeet,
                    effects);
    } else {
      MakePointMark(state.directionFinding, reception, state.settings.callSign, inputs.selectedPoint.x,
                    inputs.selectedPoint.y, inputs.searchAltitude, effects);
    }
    return true;
  }
  // "S": a bearing object from the GPS position or the selected point toward the mouse.
  if (gpsOpen && dfOpen) {
    // Here "F" already has a measured bearing to use, so a bearing by mouse is turned down with a
    // beep.
    state.windows.Beep();
    return true;
  }
  const InternalPoint start = gpsOpen ? gps : inputs.selectedPoint;
  // A missing mouse position becomes (-1, -1), so the one test for negative coordinates below
  // covers it together with an unset start point.
  const InternalPoint target = inputs.mouse.value_or(InternalPoint{-1, -1});
  if (start.x < 0 || start.y < 0 || target.x < 0 || target.y < 0) return true;
  const int bearing = BearingDegrees(start.x, start.y, target.x, target.y);
  MakeBearingObject(state.directionFinding, reception, start.x, start.y, static_cast<std::int16_t>(bearing),
                    std::nullopt, effects);
  return true;
}

}  // namespace korvane

#include "devices/df/direction_finding_marks.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/station_table.hpp"
#include "core/software_code.hpp"

namespace korvane {

namespace {

void Finish(const DfMarkEffects& effects, int index) {
  if (index >= 0 && effects.drawStation) effects.drawStation(index);
  if (effects.beep) effects.beep();
}

// A double that fits a 32-bit coordinate, or nothing.
std::optional<std::int32_t> Coordinate(double value) {
  if (!std::isfinite(value) || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

std::string BaseCallsign(std::string_view callsign) {
  const std::size_t dash = callsign.find('-');
  return std::string(callsign.substr(0, std::min({dash, callsign.size(), kBaseCallsignLength})));
}

std::string PointMarkName(std::string_view baseCallsign, char letter, char digit) {
  std::string last3(baseCallsign.size() >= 3 ? baseCallsign.substr(baseCallsign.size() - 3) : baseCallsign);
  last3.resize(3, '_');
  std::string name = "(" + last3 + ")";
  name += letter;
  name += digit;
  return name;
}

int MakeBearingObject(DirectionFindingState& state, ReceptionContext& context, std::int32_t x, std::int32_t y,
                      std::int16_t bearing, std::optional<std::int32_t> altitude, const DfMarkEffects& effects) {
  if (x < 0 || y < 0) return -1;
  char name[16];
  std::snprintf(name, sizeof name, "RDF_%03d", state.bearingObjectCounter);
  state.bearingObjectCounter = state.bearingObjectCounter >= kBearingObjectCounterLimit ? 0
                                                                                         : state.bearingObjectCounter + 1;
  const int index = FindOrAddStation(context, name, FromPort::Program, '-', software_code::kNone);
  if (index >= 0) {
    Station& s = context.state.stations[index];
    const ClockSeconds now = context.clock.CurrentSeconds();
    if (s.symbolTable != '/' && s.symbolTable != '\\') s.symbolTable = '/';
    s.symbolCode = '\\';
    s.badgeCode = badge::kDirectionFinding;
    s.objectState = '=';
    s.longitude = x;
    s.latitude = y;
    if (altitude) s.altitude = *altitude;
    s.dfBearing = bearing;
    s.dfQuality = kBearingObjectQuality;
    s.dfTime = now;
    s.objectTime = now;
  }
  Finish(effects, index);
  return index;
}

int MakePointMark(DirectionFindingState& state, ReceptionContext& context, std::string_view ownCallsign,
                  std::int32_t x, std::int32_t y, std::int32_t altitude, const DfMarkEffects& effects) {
  if (x < 0 || y < 0) return -1;
  if (state.markLetter < 'A' || state.markLetter > 'Z') state.markLetter = 'A';
  if (state.markDigit < '1' || state.markDigit > '9') state.markDigit = '0';
  const std::string name = PointMarkName(BaseCallsign(ownCallsign), state.markLetter, state.markDigit);
  state.markDigit = state.markDigit == '9' ? '0' : static_cast<char>(state.markDigit + 1);
  // A mark's parentheses are no call-sign characters: marks are kept under
  // the object-name rule, so the circle fit finds them again.
  const int index = FindOrAddStation(context, name, FromPort::Program, '-', software_code::kNone,
                                     StationNameRule::ObjectName);
  if (index >= 0) {
    Station& s = context.state.stations[index];
    const ClockSeconds now = context.clock.CurrentSeconds();
    if (s.symbolTable != '/' && s.symbolTable != '\\') s.symbolTable = '/';
    s.symbolCode = '.';
    s.badgeCode = badge::kDirectionFinding;
    s.objectState = '=';
    s.longitude = x;
    s.latitude = y;
    s.altitude = altitude;
    s.dfTime = now;
    s.objectTime = now;
  }
  Finish(effects, index);
  return index;
}

std::vector<InternalPoint> CollectPointMarks(const StationTable& stations) {
  std::vector<InternalPoint> marks;
  for (const Station& s : stations) {
    if (s.status == StationStatus::Free) break;
    const std::string_view name = s.callsign.view();
    if (name.size() > 5 && name[0] == '(' && name[4] == ')' && name[5] == 'A') {
      marks.push_back({s.longitude, s.latitude});
      if (marks.size() >= kMostMarksSeen) break;
    }
  }
  return marks;
}

CircleFitPlan PlanCircleFit(const std::vector<InternalPoint>& marks) {
  CircleFitPlan plan;
  if (marks.size() < kFewestFitMarks || marks.size() > kMostFitMarks) return plan;
  double previousSlope = 0, previousIntercept = 0;
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
    const InternalPoint p = marks[i];
    const InternalPoint q = marks[i + 1];
    plan.chords.emplace_back(p, q);
    const std::int64_t mx = (std::int64_t{p.x} + q.x) / 2;
    const std::int64_t my = (std::int64_t{p.y} + q.y) / 2;
    const InternalPoint m{static_cast<std::int32_t>(mx), static_cast<std::int32_t>(my)};
    plan.midpoints.push_back(m);
    // The perpendicular bisector through A and B.
    const std::int64_t hx = mx - p.x;
    const std::int64_t hy = my - p.y;
    const double ax = static_cast<double>(mx - hy), ay = static_cast<double>(my + hx);
    const double bx = static_cast<double>(mx + hy), by = static_cast<double>(my - hx);
    const double slope = bx != ax ? (by - ay) / (bx - ax) : by - ay;
    const double intercept = by - slope * bx;
    if (i > 0 && slope != previousSlope) {
      const std::optional<std::int32_t> cx = Coordinate((previousIntercept - intercept) / (slope - previousSlope));
      const std::optional<std::int32_t> cy =
          Coordinate((slope * previousIntercept - previousSlope * intercept) / (slope - previousSlope));
      // The circle through the three marks: its radius reaches the marks.
      const std::optional<std::int32_t> radius =
          cx && cy ? Coordinate(std::hypot(static_cast<double>(*cx) - p.x, static_cast<double>(*cy) - p.y))
                   : std::nullopt;
      if (cx && cy && radius && *cx > 0 && *cy > 0) plan.centres.push_back({m, {*cx, *cy}, *radius});
    }
    previousSlope = slope;
    previousIntercept = intercept;
  }
  return plan;
}

}  // namespace korvane

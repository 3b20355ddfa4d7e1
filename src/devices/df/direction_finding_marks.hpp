// What the map keys of the direction-finding mode put into the station
// table: bearing objects "RDF_000" ... "RDF_999" (the direction-finding
// symbol, quality 200) and point marks "(XYZ)A0", "(XYZ)A1", ... named
// after the last three characters of the own base call sign, and the
// circle fit through the point marks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/coordinates.hpp"
#include "core/reception_state.hpp"
#include "devices/df/direction_finding_reader.hpp"

namespace korvane {

inline constexpr std::int16_t kBearingObjectQuality = 200;
inline constexpr std::size_t kBaseCallsignLength = 6;
inline constexpr std::size_t kMostMarksSeen = 16;
inline constexpr std::size_t kFewestFitMarks = 3;
inline constexpr std::size_t kMostFitMarks = 14;

// Where made stations are drawn and the beep every key ends with.
struct DfMarkEffects {
  std::function<void(int station)> drawStation;
  std::function<void()> beep;
};

// The own call sign up to its first "-", at most six characters.
std::string BaseCallsign(std::string_view callsign);
// "(%c%c%c)%c%c": the base call's last three characters (a shorter base is
// padded with "_" on the right), the series letter and the digit.
std::string PointMarkName(std::string_view baseCallsign, char letter, char digit);

// MakeBearingObject: "RDF_%03d" with the counter (after 999 it starts again
// at 0), at (x, y), with the bearing and, when given, the altitude. Nothing
// for a negative coordinate; otherwise a beep whether or not a record was made.
int MakeBearingObject(DirectionFindingState& state, ReceptionContext& context, std::int32_t x, std::int32_t y,
                      std::int16_t bearing, std::optional<std::int32_t> altitude, const DfMarkEffects& effects);
// MakePointMark: the next mark of the series at (x, y) with the altitude.
int MakePointMark(DirectionFindingState& state, ReceptionContext& context, std::string_view ownCallsign,
                  std::int32_t x, std::int32_t y, std::int32_t altitude, const DfMarkEffects& effects);

// The point marks the circle fit uses: records whose name has "(" at 0,
// ")" at 4 and "A" at 5, in table order, deleted ones included, at most 16.
std::vector<InternalPoint> CollectPointMarks(const StationTable& stations);

// The circle fit through consecutive marks: each chord, its midpoint, and
// for every pair after the first the centre of the circle through the
// three marks with its radius (the distance from the centre to the marks). Pairs whose bisectors are parallel (or meet
// beyond the 32-bit range) give no centre.
struct CircleFitCentre {
  InternalPoint from;  // the chord's midpoint
  InternalPoint centre;
  std::int32_t radius = 0;
  bool operator==(const CircleFitCentre&) const = default;
};
struct CircleFitPlan {
  std::vector<std::pair<InternalPoint, InternalPoint>> chords;
  std::vector<InternalPoint> midpoints;
  std::vector<CircleFitCentre> centres;
};
// Empty with fewer than 3 or more than 14 marks.
CircleFitPlan PlanCircleFit(const std::vector<InternalPoint>& marks);

}  // namespace korvane

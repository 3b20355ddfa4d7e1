// Direction finding in the running program: every source of bearing lines
// (the direction finder's port, "%" lines on the VHF TNC, other stations'
// reports, imported logs) reads through one reader on the application
// state, drawing on the front map window; and the map keys "F", "S" and "J".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/coordinates.hpp"
#include "core/reception_state.hpp"
#include "core/station.hpp"
#include "devices/df/direction_finding_line.hpp"
#include "platform/canvas.hpp"

namespace korvane {

struct ApplicationState;

// One line from any source, its bearing line starting at (x, y).
std::optional<DirectionFindingLine> ReadDirectionFindingFor(ApplicationState& state, std::string_view text,
                                                            std::int32_t x, std::int32_t y, std::int16_t course);
// A line of the own direction finder (its port or the VHF TNC): from the
// own position, relative to the GPS's trusted course.
void ReadOwnDirectionFinding(ApplicationState& state, std::string_view line);
// A received direction-finding report: from the station's position and
// course, into its bearing and quality.
void ReadStationDirectionFinding(ApplicationState& state, std::string_view field, Station& station);

// What the map keys read besides the application state.
struct DfKeyInputs {
  bool gpsPortOpen = false;
  bool directionFindingPortOpen = false;
  InternalPoint selectedPoint;          // the map's last clicked or found position
  std::optional<InternalPoint> mouse;   // the map position under the last mouse position
  std::int32_t searchAltitude = 0;      // the altitude of the airport last found
};

// The map keys: "F" marks a point, "S" makes a bearing object toward the
// mouse (both only in the "Radio Dir Finding Extras" mode), "J" fits a
// circle through the point marks. True when the key was one of them.
bool DirectionFindingKey(ApplicationState& state, ReceptionContext& reception, int key, const DfKeyInputs& inputs);

}  // namespace korvane

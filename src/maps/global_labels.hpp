// The global label files: text files of labels and lines that every map
// window draws over its own map (points of interest, routes, a recorded GPS
// track). ParseGlobalLabels turns their joined text into the two
// program-wide layers.
//
// Line forms, by their first character:
//   * comment                       *  my notes
//   //  the next vertex starts a new polyline
//   /   a vertex in degrees, minutes and seconds   /34:03:00N,118:15:00W
//   \   the same, and it always starts a new polyline
//   $G  an NMEA sentence whose seventh character is "," (its position)
//   =   decimal degrees, longitude at the second and latitude at the
//       twelfth character            =-118.25000 34.05000
//   a digit or "-": latitude,longitude in decimal degrees   34.05,-118.25
//       (a 0 in either breaks the line)
//   a line with "ZIP=" is ignored
//   anything else with two commas and no ",,": a label
//       City Hall,34.0536,118.2427,5        (longitude west positive, range)
//       City Hall,34:03:13,118:14:34,5
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/coordinates.hpp"
#include "maps/map_records.hpp"

namespace korvane {

// Every vertex from these files is drawn in map colour 12 with a 2-pixel pen.
inline constexpr std::uint8_t kGlobalVertexColour = 12;
inline constexpr std::uint8_t kGlobalVertexStyle = kStyleLine2;
// NMEA positions closer than this to the last one (in x and in y) are dropped.
inline constexpr std::int32_t kNmeaVertexSpacing = 20;
// The longest line read; the rest of a longer line is read as the next line.
inline constexpr std::size_t kGlobalLabelLineLength = 254;

struct GlobalLabelLayers {
  std::vector<MapLabel> labels;
  // Absent when the files held no vertex.
  std::optional<std::vector<MapPoint>> vectors;
  // The last vertex taken from an NMEA line, kept from one load to the next.
  InternalPoint lastNmeaVertex;
};

// The position an NMEA sentence gives (both coordinates non-zero), if any.
using NmeaPositionReader = std::function<std::optional<InternalPoint>(std::string_view sentence)>;

// Replaces both layers with what `text` holds; the last NMEA vertex carries over.
void ParseGlobalLabels(std::string_view text, const NmeaPositionReader& readNmea, GlobalLabelLayers& layers);

// The texts of several label files joined as one load reads them: each is
// followed by "\r//\r", so every file starts a new polyline.
void AppendGlobalLabelFile(std::string& joined, std::string_view fileText);

}  // namespace korvane

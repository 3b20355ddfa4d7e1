// Text maps (extension ".MAP"): eight header lines, a vector section in pair
// or line format, one skipped line, then labels.
//
//   47.80            origin latitude, north positive
//   122.60           origin longitude, west positive
//   600              scale S: offset units per degree
//   47.60            centre latitude
//   122.30           centre longitude
//   0                not used
//   0                not used
//   Compressed       "LineFormat" selects the line format; anything else pairs
#pragma once

#include <cstdint>
#include <string_view>

#include "maps/map_read_effects.hpp"
#include "maps/map_records.hpp"

namespace korvane {

inline constexpr std::size_t kTextHeaderLineLength = 254;
inline constexpr std::size_t kTextVectorLineLength = 2046;
inline constexpr std::size_t kTextBoundsPrefix = 1024;  // the catalogue reads only this much

enum class TextMapStatus : std::int16_t { Ok = 0, OutOfMemory = -108, BadHeader = -1 };

// A packed vertex of three characters c0 c1 c2: v = c2 - 27,
// dx = 16 (c0 - 27) + v / 8, dy = 8 (c1 - 27) + v % 8 (C division).
// A missing character counts as 0.
struct PackedOffset {
  int dx = 0;
  int dy = 0;
  bool operator==(const PackedOffset&) const = default;
};
PackedOffset UnpackVertex(std::string_view chars);

// Fills the text-map fields of `info` from the first bytes of the file:
// type 'DOS ', file and map name, creator "<DOS>", and the bounds from the
// first five header lines. The bounds flag is set only when those lines could
// be read and the scale is positive.
void ReadTextMapHeader(std::string_view firstBytes, std::string_view fileName, MapInfo& info);

// Reads a whole text map. The bounds and counts of `info` are recomputed from
// what was read. A scale of 0 or less rejects the map.
TextMapStatus ReadTextMap(std::string_view fileBytes, MapInfo& info, MapData& data, MapReadEffects& effects);

}  // namespace korvane

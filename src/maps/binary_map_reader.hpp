// Binary map files: a 256-byte big-endian header followed by fixed-size
// point and label records, or, for type COMP, 6-byte points relative to an
// origin and labels with variable-length names.
//
// Header layout (offsets in bytes): 0 type, 4 version, 40 map name (32),
// 72 creator (8), 80 date, 84 west, 88 east, 92 north, 96 south,
// 108 point count, 112 label count, 116 UTM zone, 120 UTM easting offset,
// 124 UTM northing offset; the rest is not used.
#pragma once

#include <string_view>

#include "core/coordinates.hpp"
#include "maps/map_read_effects.hpp"
#include "maps/map_records.hpp"

namespace korvane {

inline constexpr std::size_t kMapHeaderSize = 256;
inline constexpr std::size_t kFixedPointRecordSize = 10;
inline constexpr std::size_t kFixedLabelRecordSize = 44;
inline constexpr std::size_t kCompPointRecordSize = 6;
inline constexpr std::size_t kCompLabelHeadSize = 12;
inline constexpr std::size_t kLabelNameFieldSize = 32;
// A point block shorter than its count is still used when it holds more
// than this many whole records.
inline constexpr std::int64_t kShortBlockMinimumRecords = 100;

// Versions '1.00', 'Beta' and 'BETA' store positions in tenths of an arc-second.
bool IsTenthsVersion(FourCharCode version);

// Fills `info` from a binary header (type, version, names, date, bounds,
// counts, UTM fields; bounds converted for UTM maps and scaled by 10 for old
// versions). False when the bytes do not start with a binary signature or
// are shorter than the header.
bool ParseBinaryMapHeader(std::string_view fileBytes, std::string_view fileName, MapInfo& info);

// The origin of a COMP map: the header's west and north bounds on whole
// arc-minutes, one minute further west for a western longitude and one
// minute further north for a northern latitude.
InternalPoint CompOrigin(std::int32_t west, std::int32_t north);

// Reads the body after the header by type. True when points were read (or,
// with PointlessMap::Accepted, when the header counts no points at all).
bool ReadBinaryMapBody(std::string_view fileBytes, const MapInfo& info, MapData& data,
                       MapReadEffects& effects, PointlessMap pointless = PointlessMap::Refused);

}  // namespace korvane

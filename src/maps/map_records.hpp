// The in-memory records every map reader produces: MapPoint (one vertex),
// MapLabel (one text label) and MapInfo (one map file in the catalogue and
// the record a map window reads from).
//
// A point list and a label list are vectors; the end of the vector is the end
// of the list (the kind-0 record that ends the lists in the files is not kept).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/four_char_code.hpp"

namespace korvane {

// MapPoint kind: 0xFF starts a new polyline (the pen moves there); any other
// value is the colour index of the segment that ends at this vertex.
inline constexpr std::uint8_t kPointMove = 0xFF;
inline constexpr std::uint8_t kPointEnd = 0;

// MapPoint style.
inline constexpr std::uint8_t kStyleLine1 = 0;
inline constexpr std::uint8_t kStyleLine2 = 1;
inline constexpr std::uint8_t kStyleLine3 = 2;
inline constexpr std::uint8_t kStylePolygonFirst = 128;
inline constexpr std::uint8_t kStylePolygonMore = 129;
inline constexpr std::uint8_t kStylePolygonCloseFirst = 130;
inline constexpr std::uint8_t kStylePolygonCloseLast = 143;

struct MapPoint {
  std::uint8_t kind = 0;
  std::uint8_t style = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const MapPoint&) const = default;
};

// Label names hold at most 31 characters (32 bytes with the NUL in the files).
inline constexpr std::size_t kLabelNameLength = 31;
// Label kind: bit 7 set, the text starts at the point; clear, it ends there.
inline constexpr std::uint8_t kLabelStartsAtPoint = 0x80;
inline constexpr std::uint8_t kLabelColourMask = 0x7F;

struct MapLabel {
  std::uint8_t kind = 1;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int16_t range = 0;  // miles; 0 = always drawn
  std::string name;        // at most kLabelNameLength characters
  bool operator==(const MapLabel&) const = default;
};

// Map type signatures.
inline constexpr FourCharCode kMapTypeAprs = FourCC("APRS");
inline constexpr FourCharCode kMapTypeVrtx = FourCC("VRTX");
inline constexpr FourCharCode kMapTypeZoom = FourCC("ZOOM");
inline constexpr FourCharCode kMapType100K = FourCC("100K");
inline constexpr FourCharCode kMapTypeDcw = FourCC("DCW ");
inline constexpr FourCharCode kMapTypeTgr = FourCC("TGR ");
inline constexpr FourCharCode kMapTypeMap2 = FourCC("MAP2");
inline constexpr FourCharCode kMapTypeUtm = FourCC("UTM ");
inline constexpr FourCharCode kMapTypeComp = FourCC("COMP");
inline constexpr FourCharCode kMapTypeDos = FourCC("DOS ");  // text maps; never in a file

bool IsBinaryMapType(FourCharCode type);

inline constexpr std::size_t kMapNameLength = 31;     // 32-byte field with its NUL
inline constexpr std::size_t kMapCreatorLength = 7;   // 8-byte field with its NUL
inline constexpr std::size_t kMapFileNameLength = 31;

struct MapInfo {
  std::string hostPath;  // the file reference: where the map file is
  FourCharCode type = 0;
  FourCharCode version = 0;
  std::string fileName;
  std::string mapName;
  std::string creator;
  std::uint32_t date = 0;  // seconds since 1904-01-01
  bool hasBounds = false;
  std::int32_t west = 0;   // smallest x
  std::int32_t east = 0;   // largest x
  std::int32_t north = 0;  // smallest y
  std::int32_t south = 0;  // largest y
  std::int32_t pointCount = 0;
  std::int32_t labelCount = 0;
  std::int32_t utmZone = 0;
  std::int32_t utmEastingOffset = 0;
  std::int32_t utmNorthingOffset = 0;
  std::int16_t menuCommand = 0;
  bool operator==(const MapInfo&) const = default;
};

// Whether a map without points is a map: a window draws nothing of it, but
// the map label list shows a map that holds only labels.
enum class PointlessMap { Refused, Accepted };

// The whole contents of a map as read by ReadMapFile.
struct MapData {
  std::vector<MapPoint> points;
  std::vector<MapLabel> labels;
};

// Saturating conversions used wherever file values are scaled or converted:
// out-of-range results stop at the 32-bit limits, and a value that is not a
// number becomes 0, so no untrusted input reaches undefined behaviour.
std::int32_t SaturateToInt32(std::int64_t value);
std::int32_t TruncateToInt32(double value);
// Degrees (north and east positive) to internal coordinates, the offset from
// Greenwich or the equator truncated toward zero, saturating.
std::int32_t MapXFromEast(double eastDegrees);
std::int32_t MapYFromNorth(double northDegrees);

}  // namespace korvane

// A test writer for binary map files and small helpers for hex fixtures.
// Korvane never writes map files itself; this exists so that round trips can
// check the readers against an independent encoder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maps/map_records.hpp"

namespace korvane::testing {

inline void PutU8(std::string& b, std::size_t at, std::uint8_t v) {
  if (b.size() < at + 1) b.resize(at + 1, '\0');
  b[at] = static_cast<char>(v);
}
inline void PutU16(std::string& b, std::size_t at, std::uint16_t v) {
  PutU8(b, at, static_cast<std::uint8_t>(v >> 8));
  PutU8(b, at + 1, static_cast<std::uint8_t>(v));
}
inline void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  PutU16(b, at, static_cast<std::uint16_t>(v >> 16));
  PutU16(b, at + 2, static_cast<std::uint16_t>(v));
}
inline void PutText(std::string& b, std::size_t at, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) PutU8(b, at + i, static_cast<std::uint8_t>(text[i]));
}

// "41 50 52 53" -> bytes; spaces ignored.
inline std::string Hex(std::string_view hex) {
  std::string out;
  int high = -1;
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

// A 256-byte header with the given hex pieces placed at their offsets.
inline std::string HeaderFromHex(const std::vector<std::pair<std::size_t, std::string_view>>& pieces) {
  std::string b(256, '\0');
  for (const auto& [at, hex] : pieces) {
    const std::string bytes = Hex(hex);
    for (std::size_t i = 0; i < bytes.size(); ++i) b[at + i] = bytes[i];
  }
  return b;
}

struct TestMapHeader {
  std::string type = "APRS";
  std::string version = "2.00";
  std::string name = "Test Map";
  std::string creator = "Test";
  std::uint32_t date = 0;
  std::int32_t west = 0, east = 0, north = 0, south = 0;
  std::int32_t pointCount = -1;  // -1: the number of points given
  std::int32_t labelCount = -1;
  std::int32_t utmZone = 0, utmEasting = 0, utmNorthing = 0;
};

inline std::string WriteHeader(const TestMapHeader& h, std::int32_t points, std::int32_t labels) {
  std::string b(256, '\0');
  PutText(b, 0, h.type);
  PutText(b, 4, h.version);
  PutText(b, 40, h.name.substr(0, 32));
  PutText(b, 72, h.creator.substr(0, 8));
  PutU32(b, 80, h.date);
  PutU32(b, 84, static_cast<std::uint32_t>(h.west));
  PutU32(b, 88, static_cast<std::uint32_t>(h.east));
  PutU32(b, 92, static_cast<std::uint32_t>(h.north));
  PutU32(b, 96, static_cast<std::uint32_t>(h.south));
  PutU32(b, 108, static_cast<std::uint32_t>(h.pointCount >= 0 ? h.pointCount : points));
  PutU32(b, 112, static_cast<std::uint32_t>(h.labelCount >= 0 ? h.labelCount : labels));
  PutU32(b, 116, static_cast<std::uint32_t>(h.utmZone));
  PutU32(b, 120, static_cast<std::uint32_t>(h.utmEasting));
  PutU32(b, 124, static_cast<std::uint32_t>(h.utmNorthing));
  return b;
}

// Fixed records: 10-byte points, 44-byte labels. Positions are written as
// given (already in the file's units).
inline std::string WriteFixedMap(const TestMapHeader& h, const std::vector<MapPoint>& points,
                                 const std::vector<MapLabel>& labels) {
  std::string b = WriteHeader(h, static_cast<std::int32_t>(points.size()), static_cast<std::int32_t>(labels.size()));
  for (const MapPoint& p : points) {
    const std::size_t at = b.size();
    PutU8(b, at, p.kind);
    PutU8(b, at + 1, p.style);
    PutU32(b, at + 2, static_cast<std::uint32_t>(p.x));
    PutU32(b, at + 6, static_cast<std::uint32_t>(p.y));
  }
  for (const MapLabel& l : labels) {
    const std::size_t at = b.size();
    b.resize(at + 44, '\0');
    PutU8(b, at, l.kind);
    PutU32(b, at + 2, static_cast<std::uint32_t>(l.x));
    PutU32(b, at + 6, static_cast<std::uint32_t>(l.y));
    PutU16(b, at + 10, static_cast<std::uint16_t>(l.range));
    PutText(b, at + 12, l.name.substr(0, 32));
  }
  return b;
}

struct CompPoint {
  std::uint8_t kind;
  std::uint8_t style;
  std::uint16_t dx;
  std::uint16_t dy;
};

// COMP: 6-byte points; labels are a 12-byte head and the name, NUL-padded
// to `padTo` bytes when shorter than 31 characters; a 31-character name
// fills its 32-byte field with one NUL, a 32-character name has none.
inline std::string WriteCompMap(const TestMapHeader& h, const std::vector<CompPoint>& points,
                                const std::vector<MapLabel>& labels, std::size_t padTo = 32) {
  std::string b = WriteHeader(h, static_cast<std::int32_t>(points.size()), static_cast<std::int32_t>(labels.size()));
  for (const CompPoint& p : points) {
    const std::size_t at = b.size();
    PutU8(b, at, p.kind);
    PutU8(b, at + 1, p.style);
    PutU16(b, at + 2, p.dx);
    PutU16(b, at + 4, p.dy);
  }
  for (const MapLabel& l : labels) {
    const std::size_t at = b.size();
    PutU8(b, at, l.kind);
    PutU8(b, at + 1, 0);
    PutU32(b, at + 2, static_cast<std::uint32_t>(l.x));
    PutU32(b, at + 6, static_cast<std::uint32_t>(l.y));
    PutU16(b, at + 10, static_cast<std::uint16_t>(l.range));
    PutText(b, at + 12, l.name);
    if (l.name.size() < 31) {
      b.resize(at + 12 + std::max(padTo, l.name.size() + 1), '\0');
    } else if (l.name.size() == 31) {
      b.resize(at + 12 + 32, '\0');  // the 32-byte field: 31 characters and the NUL
    }
  }
  return b;
}

}  // namespace korvane::testing

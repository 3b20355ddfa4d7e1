#include "maps/text_map_reader.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "core/coordinates.hpp"

namespace korvane {

namespace {

constexpr int kPackBias = 27;
constexpr std::size_t kMinimumLabelLine = 6;  // longer than five characters

// Lines end at CR, LF or NUL; empty lines are skipped. A line longer than the
// limit is cut to it and the rest of that line is dropped.
class TextMapLines {
 public:
  explicit TextMapLines(std::string_view data) : data_(data) {}
  bool Next(std::string& line, std::size_t limit) {
    line.clear();
    while (pos_ < data_.size()) {
      std::size_t end = pos_;
      while (end < data_.size() && !IsLineEnd(data_[end])) ++end;
      const std::string_view text = data_.substr(pos_, end - pos_);
      pos_ = end < data_.size() ? end + 1 : end;
      if (text.empty()) continue;
      line.assign(text.substr(0, std::min(text.size(), limit)));
      return true;
    }
    return false;
  }

 private:
  static bool IsLineEnd(char c) { return c == '\r' || c == '\n' || c == '\0'; }
  std::string_view data_;
  std::size_t pos_ = 0;
};

std::optional<double> ParseDouble(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long> ParseLong(const char* begin, const char** after = nullptr) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(begin, &end, 10);
  if (end == begin) return std::nullopt;
  if (after != nullptr) *after = end;
  return value;
}

struct TextHeader {
  double originLatitude = 0;
  double originWestLongitude = 0;
  long scale = 0;
  double centreLatitude = 0;
  double centreWestLongitude = 0;
  bool lineFormat = false;
};

// The first five lines give the bounds; `full` also reads the three others.
std::optional<TextHeader> ReadHeader(TextMapLines& lines, bool full) {
  TextHeader h;
  std::string line;
  if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
  const auto originLat = ParseDouble(line);
  if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
  const auto originLon = ParseDouble(line);
  if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
  const auto scale = ParseLong(line.c_str());
  if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
  const auto centreLat = ParseDouble(line);
  if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
  const auto centreLon = ParseDouble(line);
  if (!originLat || !originLon || !scale || !centreLat || !centreLon) return std::nullopt;
  // A scale of 0 or less would divide by zero or turn the map inside out.
  if (*scale <= 0) return std::nullopt;
  // An origin or a centre off the world (latitude 7777) is no map.
  const auto onWorld = [](double latitude, double westLongitude) {
    return latitude >= -90.0 && latitude <= 90.0 && westLongitude >= -180.0 && westLongitude <= 180.0;
  };
  if (!onWorld(*originLat, *originLon) || !onWorld(*centreLat, *centreLon)) return std::nullopt;
  h.originLatitude = *originLat;
  h.originWestLongitude = *originLon;
  h.scale = *scale;
  h.centreLatitude = *centreLat;
  h.centreWestLongitude = *centreLon;
  if (full) {
    for (int i = 0; i < 2; ++i) {
      if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
    }
    if (!lines.Next(line, kTextHeaderLineLength)) return std::nullopt;
    h.lineFormat = line.rfind("LineFormat", 0) == 0;
  }
  return h;
}

// Offsets to internal coordinates: x = 64 800 000 - (Xo - dx u),
// y = 32 400 000 - (Yo - dy u), u = 360 000 / S.
class OffsetProjection {
 public:
  explicit OffsetProjection(const TextHeader& h)
      : xo_(std::trunc(kUnitsPerDegree * h.originWestLongitude)),
        yo_(std::trunc(kUnitsPerDegree * h.originLatitude)),
        unit_(static_cast<double>(kUnitsPerDegree) / static_cast<double>(h.scale)) {}
  MapPoint Vertex(std::uint8_t kind, int dx, int dy) const {
    MapPoint p;
    p.kind = kind;
    p.style = kStyleLine1;
    p.x = TruncateToInt32(kXAtGreenwich - (xo_ - dx * unit_));
    p.y = TruncateToInt32(kYAtEquator - (yo_ - dy * unit_));
    return p;
  }

 private:
  double xo_;
  double yo_;
  double unit_;
};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// "dx,dy", "dx, dy" or "dx dy"; each number kept as a signed 16-bit value.
// A number that cannot be read gives (0, -1), the end of the vectors.
PackedOffset ParsePair(const std::string& line) {
  const char* p = line.c_str();
  const char* after = nullptr;
  const auto dx = ParseLong(p, &after);
  if (!dx) return {0, -1};
  p = after;
  if (*p == ',') {
    ++p;
  } else if (*p == ' ') {
    ++p;
  } else {
    return {0, -1};
  }
  const auto dy = ParseLong(p);
  if (!dy) return {0, -1};
  return {static_cast<std::int16_t>(static_cast<std::uint16_t>(*dx)),
          static_cast<std::int16_t>(static_cast<std::uint16_t>(*dy))};
}

// Three characters that read as a pair: a digit, a comma or one space, a
// digit ("0,0" is the polyline marker and "5 7" the pair (5, 7)).
bool IsShortPair(const std::string& line) {
  return line.size() == 3 && IsDigit(line[0]) && (line[1] == ',' || line[1] == ' ') && IsDigit(line[2]);
}

std::uint8_t ColourKind(long colour) {
  // Colours are one byte in the point list.
  return static_cast<std::uint8_t>(static_cast<unsigned long>(colour) & 0xFF);
}

void ReadPairVectors(TextMapLines& lines, const OffsetProjection& projection, MapData& data) {
  std::string line;
  std::uint8_t colour = 1;
  bool startNew = true;
  while (lines.Next(line, kTextVectorLineLength)) {
    if (line[0] == '*') continue;
    PackedOffset offset;
    if (line.size() <= 3 && !IsShortPair(line)) {
      offset = UnpackVertex(line);
    } else {
      offset = ParsePair(line);
    }
    if (offset.dx == 0 && offset.dy == -1) return;
    if (offset.dx == 0 && offset.dy == 0) {
      startNew = true;
      if (lines.Next(line, kTextVectorLineLength)) {
        if (const auto c = ParseLong(line.c_str())) colour = ColourKind(*c);
      }
      continue;
    }
    data.points.push_back(projection.Vertex(startNew ? kPointMove : colour, offset.dx, offset.dy));
    startNew = false;
  }
}

void ReadLineVectors(TextMapLines& lines, const OffsetProjection& projection, MapData& data,
                     MapReadEffects& effects) {
  std::string line;
  while (lines.Next(line, kTextVectorLineLength)) {
    if (line[0] == '*') continue;
    if (line[0] == '-') return;
    const std::size_t comma = line.find(',');
    if (!IsDigit(line[0]) || comma == std::string::npos) {
      effects.Alert("Invalid Compressed line format");
      return;
    }
    const std::uint8_t colour = ColourKind(ParseLong(line.c_str()).value_or(1));
    bool first = true;
    for (std::size_t at = comma + 1; at + 3 <= line.size(); at += 3) {
      const PackedOffset offset = UnpackVertex(std::string_view(line).substr(at, 3));
      data.points.push_back(projection.Vertex(first ? kPointMove : colour, offset.dx, offset.dy));
      first = false;
    }
  }
}

// "Name,lat, lon, range": latitude north positive, longitude west positive.
void ReadLabels(TextMapLines& lines, MapData& data) {
  std::string line;
  while (lines.Next(line, kTextHeaderLineLength)) {
    const std::size_t comma = line.find(',');
    if (line.size() < kMinimumLabelLine || comma == std::string::npos) continue;
    const char* p = line.c_str() + comma + 1;
    const char* after = nullptr;
    char* end = nullptr;
    const double latitude = std::strtod(p, &end);
    if (end == p || *end != ',') continue;
    p = end + 1;
    const double westLongitude = std::strtod(p, &end);
    if (end == p || *end != ',') continue;
    const auto range = ParseLong(end + 1, &after);
    if (!range || !std::isfinite(latitude) || !std::isfinite(westLongitude)) continue;
    MapLabel label;
    label.kind = 1;
    label.name = line.substr(0, std::min(comma, kLabelNameLength));
    label.x = TruncateToInt32(kXAtGreenwich - static_cast<double>(kUnitsPerDegree) * westLongitude);
    label.y = TruncateToInt32(kYAtEquator - static_cast<double>(kUnitsPerDegree) * latitude);
    label.range = static_cast<std::int16_t>(std::clamp<long>(*range, std::numeric_limits<std::int16_t>::min(),
                                                             std::numeric_limits<std::int16_t>::max()));
    data.labels.push_back(std::move(label));
  }
}

}  // namespace

PackedOffset UnpackVertex(std::string_view chars) {
  auto at = [&](std::size_t i) { return i < chars.size() ? static_cast<unsigned char>(chars[i]) : 0; };
  const int v = at(2) - kPackBias;
  return {16 * (at(0) - kPackBias) + v / 8, 8 * (at(1) - kPackBias) + v % 8};
}

void ReadTextMapHeader(std::string_view firstBytes, std::string_view fileName, MapInfo& info) {
  info.type = kMapTypeDos;
  info.version = FourCC("    ");
  info.fileName = std::string(fileName.substr(0, kMapFileNameLength));
  info.mapName = std::string(fileName.substr(0, kMapNameLength));
  info.creator = "<DOS>";
  info.hasBounds = false;
  TextMapLines lines(firstBytes.substr(0, std::min(firstBytes.size(), kTextBoundsPrefix)));
  const auto header = ReadHeader(lines, false);
  if (!header) return;
  // The map covers +/- 1024/S degrees of longitude and +/- 512/S of latitude.
  const double halfWidth = 1024.0 / static_cast<double>(header->scale);
  const double halfHeight = 512.0 / static_cast<double>(header->scale);
  const double centreEast = -header->centreWestLongitude;
  info.west = MapXFromEast(centreEast - halfWidth);
  info.east = MapXFromEast(centreEast + halfWidth);
  info.north = MapYFromNorth(header->centreLatitude + halfHeight);
  info.south = MapYFromNorth(header->centreLatitude - halfHeight);
  info.hasBounds = true;
}

TextMapStatus ReadTextMap(std::string_view fileBytes, MapInfo& info, MapData& data, MapReadEffects& effects) {
  data = {};
  TextMapLines lines(fileBytes);
  const auto header = ReadHeader(lines, true);
  if (!header) return TextMapStatus::BadHeader;
  const OffsetProjection projection(*header);
  if (header->lineFormat) {
    ReadLineVectors(lines, projection, data, effects);
  } else {
    ReadPairVectors(lines, projection, data);
  }
  std::string skipped;
  lines.Next(skipped, kTextHeaderLineLength);  // the line after the vectors is never a label
  ReadLabels(lines, data);

  // Bounds and counts from what was stored; every vertex is kept, however
  // many the file holds, so a later load reads the same map.
  if (!data.points.empty()) {
    info.west = info.east = data.points.front().x;
    info.north = info.south = data.points.front().y;
    for (const MapPoint& p : data.points) {
      info.west = std::min(info.west, p.x);
      info.east = std::max(info.east, p.x);
      info.north = std::min(info.north, p.y);
      info.south = std::max(info.south, p.y);
    }
    info.hasBounds = true;
  }
  info.pointCount = static_cast<std::int32_t>(std::min<std::size_t>(data.points.size(), INT32_MAX));
  info.labelCount = static_cast<std::int32_t>(std::min<std::size_t>(data.labels.size(), INT32_MAX));
  return TextMapStatus::Ok;
}

}  // namespace korvane

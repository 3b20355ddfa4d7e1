#include "maps/map_file_writer.hpp"

#include <algorithm>

namespace korvane {

namespace {

void Put8(std::string& b, std::uint8_t v) { b.push_back(static_cast<char>(v)); }
void Put16(std::string& b, std::uint16_t v) {
  Put8(b, static_cast<std::uint8_t>(v >> 8));
  Put8(b, static_cast<std::uint8_t>(v));
}
void Put32(std::string& b, std::uint32_t v) {
  Put16(b, static_cast<std::uint16_t>(v >> 16));
  Put16(b, static_cast<std::uint16_t>(v));
}
void PutField(std::string& b, std::string_view text, std::size_t fieldSize, std::size_t maxLength) {
  const std::string_view cut = text.substr(0, std::min(text.size(), maxLength));
  b.append(cut);
  b.append(fieldSize - cut.size(), '\0');
}

}  // namespace

std::string WriteBinaryMap(const MapFileHeader& header, const MapData& data) {
  std::int32_t west = 0, east = 0, north = 0, south = 0;
  if (!data.points.empty()) {
    west = east = data.points.front().x;
    north = south = data.points.front().y;
    for (const MapPoint& p : data.points) {
      west = std::min(west, p.x);
      east = std::max(east, p.x);
      north = std::min(north, p.y);
      south = std::max(south, p.y);
    }
  }
  std::string b;
  b.reserve(256 + data.points.size() * 10 + data.labels.size() * 44);
  Put32(b, kMapTypeAprs);
  Put32(b, FourCC("2.00"));
  b.append(32, '\0');
  PutField(b, header.mapName, 32, kMapNameLength);
  PutField(b, header.creator, 8, kMapCreatorLength);
  Put32(b, header.date);
  Put32(b, static_cast<std::uint32_t>(west));
  Put32(b, static_cast<std::uint32_t>(east));
  Put32(b, static_cast<std::uint32_t>(north));
  Put32(b, static_cast<std::uint32_t>(south));
  b.append(8, '\0');
  Put32(b, static_cast<std::uint32_t>(data.points.size()));
  Put32(b, static_cast<std::uint32_t>(data.labels.size()));
  b.append(256 - b.size(), '\0');
  for (const MapPoint& p : data.points) {
    Put8(b, p.kind == kPointEnd ? kPointMove : p.kind);
    Put8(b, p.style);
    Put32(b, static_cast<std::uint32_t>(p.x));
    Put32(b, static_cast<std::uint32_t>(p.y));
  }
  for (const MapLabel& l : data.labels) {
    Put8(b, l.kind == 0 ? 1 : l.kind);
    Put8(b, 0);
    Put32(b, static_cast<std::uint32_t>(l.x));
    Put32(b, static_cast<std::uint32_t>(l.y));
    Put16(b, static_cast<std::uint16_t>(l.range));
    PutField(b, l.name, 32, kLabelNameLength);
  }
  return b;
}

}  // namespace korvane

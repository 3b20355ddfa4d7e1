/*
 * Tells binary maps from text maps and passes each to its own reader. A known type code in the
 * first four bytes decides for binary; otherwise the name must have the map extension before the
 * text reader is tried. ReadMapInfo and ReadCatalogueEntry look only at the start of the file,
 * while ReadMapFile loads it whole for ReadMapBytes, which parses the header first because the
 * type found there selects the body reader.
 */
#include "maps/map_file.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "maps/binary_map_reader.hpp"
#include "maps/map_bytes.hpp"
#include "maps/text_map_reader.hpp"
#include "platform/text_file.hpp"

namespace korvane {

namespace {

constexpr std::size_t kHeaderReadSize = 1024;  // covers both kinds of header

bool HasMapExtension(std::string_view fileName) { return ExtensionCode(fileName) == FourCC(".MAP"); }

std::string ReadPrefix(const std::string& hostPath, std::size_t count, bool& opened) {
  std::ifstream in(hostPath, std::ios::binary);
  // Tells a file that cannot be opened from an empty one, as both return no bytes.
  opened = static_cast<bool>(in);
  std::string bytes(count, '\0');
  if (!opened) return {};
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // Cuts the buffer to what was read, so a short file does not appear padded with NULs.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string FileNameOf(const std::string& hostPath) {
  return std::filesystem::path(hostPath).filename().string();
}

}  // namespace

bool ReadMapHeader(std::string_view firstBytes, std::string_view fileName, MapInfo& info) {
  const BigEndianBytes bytes(firstBytes);
  if (bytes.Has(0, 4) && IsBinaryMapType(bytes.U32(0))) {
    return ParseBinaryMapHeader(firstBytes, fileName, info);
  }
  if (!HasMapExtension(fileName)) return false;
  // The extension alone earns true here, even when no bounds were found; ReadCatalogueEntry is
  // stricter and refuses such a file.
  ReadTextMapHeader(firstBytes, fileName, info);
  return true;
}

bool ReadMapInfo(MapInfo& info) {
  bool opened = false;
  const std::string bytes = ReadPrefix(info.hostPath, kHeaderReadSize, opened);
  if (!opened) return false;
  return ReadMapHeader(bytes, FileNameOf(info.hostPath), info);
}

std::optional<std::string> ReadCatalogueEntry(MapInfo& info) {
  bool opened = false;
  const std::string bytes = ReadPrefix(info.hostPath, kHeaderReadSize, opened);
  if (!opened) return "it could not be opened";
  const std::string fileName = FileNameOf(info.hostPath);
  const BigEndianBytes header(bytes);
  if (header.Has(0, 4) && IsBinaryMapType(header.U32(0))) {
    if (ParseBinaryMapHeader(bytes, fileName, info)) return std::nullopt;
    return "its binary map header is damaged or cut short";
  }
  if (!HasMapExtension(fileName)) return "it is neither a binary map nor a text map ending in .map";
  ReadTextMapHeader(bytes, fileName, info);
  if (!info.hasBounds) return "its first lines are not a text map header (latitude, longitude, scale, centre)";
  return std::nullopt;
}

bool ReadMapBytes(std::string_view fileBytes, MapInfo& info, MapData& data, MapReadEffects& effects,
                  PointlessMap pointless) {
  data = {};
  const std::string fileName = info.fileName.empty() ? FileNameOf(info.hostPath) : info.fileName;
  if (!ReadMapHeader(fileBytes.substr(0, std::min(fileBytes.size(), kHeaderReadSize)), fileName, info)) {
    return false;
  }
  if (info.type == kMapTypeDos) {
    const TextMapStatus status = ReadTextMap(fileBytes, info, data, effects);
    if (status == TextMapStatus::OutOfMemory) {
      effects.Alert("Error: Not Enough Memory Reading APRS Map File");
    }
    // Points read before a failure are dropped, so a false result leaves the data empty. A text
    // map without points fails only when the caller refuses pointless maps.
    if (status != TextMapStatus::Ok || (data.points.empty() && pointless == PointlessMap::Refused)) {
      data = {};
      return false;
    }
    return true;
  }
  const bool ok = ReadBinaryMapBody(fileBytes, info, data, effects, pointless);
  // The alert does not change the result: the map is still returned as read.
  if (ok && info.type == kMapTypeUtm) effects.Alert("UTM support not finished");
  return ok;
}

bool ReadMapFile(MapInfo& info, MapData& data, MapReadEffects& effects, PointlessMap pointless) {
  data = {};
  effects.SetBusyCursor(true);
  std::string bytes;
  bool ok = false;
  if (ReadWholeFile(info.hostPath, bytes) == file_error::kNone) {
    if (info.fileName.empty()) info.fileName = FileNameOf(info.hostPath).substr(0, kMapFileNameLength);
    ok = ReadMapBytes(bytes, info, data, effects, pointless);
  }
  // A failed read also reaches this line; an early return above would leave the busy cursor on.
  effects.SetBusyCursor(false);
  return ok;
}

}  // namespace korvane

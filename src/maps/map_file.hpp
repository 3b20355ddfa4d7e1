// Reading map files: only the header (for the catalogue) or a whole map
// (for a map window). Every map file is untrusted input: counts are checked
// against the file's size and every field is read within the bytes held.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "maps/map_read_effects.hpp"
#include "maps/map_records.hpp"

namespace korvane {

// Fills `info` from the first bytes of a file (at least the 256-byte header
// for binary maps, the first 1024 bytes for text maps). False for a file
// that is neither a binary map nor a ".MAP" text map.
bool ReadMapHeader(std::string_view firstBytes, std::string_view fileName, MapInfo& info);

// Opens `info.hostPath` and reads its header. False when it cannot be opened
// or is not a map.
// The catalogue's reading of a file in the Maps folder: its header into
// `info` and nothing when it is a map, else why it is not one (it could not
// be opened, its binary header is damaged, it is neither a binary map nor a
// text map ending in ".map", or its first lines are no text map header).
std::optional<std::string> ReadCatalogueEntry(MapInfo& info);
bool ReadMapInfo(MapInfo& info);

// Reads a whole map. On failure `data` is empty.
bool ReadMapFile(MapInfo& info, MapData& data, MapReadEffects& effects,
                 PointlessMap pointless = PointlessMap::Refused);

// The same over bytes already in memory (tests, tools).
bool ReadMapBytes(std::string_view fileBytes, MapInfo& info, MapData& data, MapReadEffects& effects,
                  PointlessMap pointless = PointlessMap::Refused);

}  // namespace korvane

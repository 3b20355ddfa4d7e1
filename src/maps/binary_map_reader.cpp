/*
 * Turns the bytes of a binary map file into map data in internal units. The header is parsed first
 * into a MapInfo, and the body reader then relies on that MapInfo for the type, the counts, the
 * UTM offsets and, for COMP maps, the bounds from which the point origin is worked out. Old
 * versions are scaled by ten and UTM positions are projected on the way in, so stored points share
 * one unit whatever the file type. Short point blocks are reported through the effects object, and
 * a body that fails leaves the map data empty.
 */
#include "maps/binary_map_reader.hpp"

#include <algorithm>
#include <cstdio>

#include "core/coordinates.hpp"
#include "maps/map_bytes.hpp"
#include "maps/utm.hpp"

namespace korvane {

namespace {

constexpr std::size_t kOffsetType = 0;
constexpr std::size_t kOffsetVersion = 4;
constexpr std::size_t kOffsetMapName = 40;
constexpr std::size_t kMapNameFieldSize = 32;
constexpr std::size_t kOffsetCreator = 72;
constexpr std::size_t kCreatorFieldSize = 8;
constexpr std::size_t kOffsetDate = 80;
constexpr std::size_t kOffsetWest = 84;
constexpr std::size_t kOffsetEast = 88;
constexpr std::size_t kOffsetNorth = 92;
constexpr std::size_t kOffsetSouth = 96;
constexpr std::size_t kOffsetPointCount = 108;
constexpr std::size_t kOffsetLabelCount = 112;
constexpr std::size_t kOffsetUtmZone = 116;
constexpr std::size_t kOffsetUtmEasting = 120;
constexpr std::size_t kOffsetUtmNorthing = 124;
constexpr std::int32_t kUnitsPerArcMinute = 6000;
// An internal unit is a hundredth of an arc-second, so a value stored in tenths is worth ten
// units. COMP point offsets use the same step.
constexpr std::int64_t kTenthsToUnits = 10;

// The product is formed in 64 bits, because a damaged file can hold a value such as 300,000,000,
// whose tenfold does not fit in 32 bits. It is then limited to the 32-bit range instead of
// wrapping round to a plausible position.
std::int32_t Times10(std::int32_t value) { return SaturateToInt32(std::int64_t{value} * kTenthsToUnits); }

// Positions of UTM maps are metres plus the header's offsets.
InternalPoint UtmPoint(const MapInfo& info, std::int32_t x, std::int32_t y) {
  // The subtraction is done in double, so extreme 32-bit values cannot overflow. A stored x of
  // 700000 with an offset of 200000 gives an easting of 500000 metres.
  const double easting = static_cast<double>(x) - info.utmEastingOffset;
  const double northing = static_cast<double>(y) - info.utmNorthingOffset;
  return UtmToInternal(easting, northing, info.utmZone);
}

std::string TrimTrailingSpaces(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// How many whole records of a block are usable. A block shorter than its
// count is reported; with more than 100 whole records the map is still used.
std::int64_t UsableRecords(std::int64_t count, std::size_t recordSize, std::size_t available,
                           MapReadEffects& effects) {
  // A 32-bit count times the record size may need more than 32 bits. A zero or negative count
  // needs no bytes and is returned unchanged without an alert, so the callers test for records <=
  // 0 themselves.
  const std::int64_t needed = count * static_cast<std::int64_t>(recordSize);
  if (needed <= static_cast<std::int64_t>(available)) return count;
  char text[160];
  std::snprintf(text, sizeof text, "End of File before end of data %ld bytes read, should have been %ld",
                static_cast<long>(available), static_cast<long>(needed));
  effects.Alert(text);
  // The division drops a partial last record. With a count of 200, 10-byte records and 1505 bytes
  // present, 2000 bytes are needed and 150 records are used; with 1000 bytes there are exactly
  // 100, which is not more than the minimum, so the result is 0.
  const std::int64_t whole = static_cast<std::int64_t>(available / recordSize);
  return whole > kShortBlockMinimumRecords ? whole : 0;
}

}  // namespace

// The comparison is exact, including case. The header parser and the fixed-record reader both ask
// here, so that bounds and points are scaled by the same rule.
bool IsTenthsVersion(FourCharCode version) {
  return version == FourCC("1.00") || version == FourCC("Beta") || version == FourCC("BETA");
}

// Nothing is written to `info` until the size and the type have passed. The bounds test comes
// last, however, so a false result can leave `info` filled; `hasBounds` is set here only on
// success.
bool ParseBinaryMapHeader(std::string_view fileBytes, std::string_view fileName, MapInfo& info) {
  const BigEndianBytes bytes(fileBytes);
  // This one check covers every header read below, since the last field used ends at byte 128.
  if (!bytes.Has(0, kMapHeaderSize)) return false;
  const FourCharCode type = bytes.U32(kOffsetType);
  if (!IsBinaryMapType(type)) return false;
  info.type = type;
  info.version = bytes.U32(kOffsetVersion);
  info.fileName = std::string(fileName.substr(0, kMapFileNameLength));
  info.mapName = bytes.Text(kOffsetMapName, kMapNameFieldSize, kMapNameLength);
  info.creator = bytes.Text(kOffsetCreator, kCreatorFieldSize, kMapCreatorLength);
  info.date = bytes.U32(kOffsetDate);
  info.west = bytes.S32(kOffsetWest);
  info.east = bytes.S32(kOffsetEast);
  info.north = bytes.S32(kOffsetNorth);
  info.south = bytes.S32(kOffsetSouth);
  info.pointCount = bytes.S32(kOffsetPointCount);
  info.labelCount = bytes.S32(kOffsetLabelCount);
  info.utmZone = bytes.S32(kOffsetUtmZone);
  info.utmEastingOffset = bytes.S32(kOffsetUtmEasting);
  info.utmNorthingOffset = bytes.S32(kOffsetUtmNorthing);
  if (type == kMapTypeUtm) {
    // The bounds hold the smallest and largest easting and northing; which
    // northing field holds which is not relied upon.
    const std::int32_t minNorthing = std::min(info.north, info.south);
    const std::int32_t maxNorthing = std::max(info.north, info.south);
    // Easting and northing must be projected together, so two opposite corners are converted as
    // points. Both are computed before any bound is overwritten, because the fields still hold
    // metres up to here.
    const InternalPoint southWest = UtmPoint(info, info.west, minNorthing);
    const InternalPoint northEast = UtmPoint(info, info.east, maxNorthing);
    info.west = southWest.x;
    info.south = southWest.y;
    info.east = northEast.x;
    info.north = northEast.y;
    // The bounds are now in internal units. Replacing the version keeps a later tenths test from
    // scaling this map again.
    info.version = FourCC("2.00");
  } else if (IsTenthsVersion(info.version)) {
    info.west = Times10(info.west);
    info.east = Times10(info.east);
    info.north = Times10(info.north);
    info.south = Times10(info.south);
  }
  // Bounds off the world (a west bound of the smallest 32-bit value, say)
  // are no map: every conversion after this one would saturate.
  const auto onWorldX = [](std::int32_t x) { return x >= 0 && x <= kXMax; };
  const auto onWorldY = [](std::int32_t y) { return y >= 0 && y <= kYMax; };
  // Both ends of each range are allowed. Each bound is tested alone; the order of west and east is
  // not compared.
  if (!onWorldX(info.west) || !onWorldX(info.east) || !onWorldY(info.north) || !onWorldY(info.south)) return false;
  info.hasBounds = true;
  return true;
}

// COMP points are unsigned offsets to the east and south, so the origin must not lie east or south
// of the bounds. A west bound 6,500 units west of Greenwich is cut to 6,000 and moved out to
// 12,000; one 6,500 units east is cut to 6,000, which is already west of the bound.
InternalPoint CompOrigin(std::int32_t west, std::int32_t north) {
  // Distance from 0 degrees on whole minutes; a western longitude or a
  // northern latitude moves one minute further out.
  auto onMinutes = [](std::int64_t distance) {
    const std::int64_t degrees = distance / kUnitsPerDegree;
    const std::int64_t minutes = (distance % kUnitsPerDegree) / kUnitsPerArcMinute;
    return degrees * kUnitsPerDegree + minutes * kUnitsPerArcMinute;
  };
  InternalPoint origin;
  const std::int64_t dx = std::int64_t{west} - kXAtGreenwich;
  // Greenwich itself counts as west, as the equator below counts as north, so a distance of zero
  // still moves one minute out. The negated difference keeps the division working on a
  // non-negative distance.
  if (west <= kXAtGreenwich) {
    origin.x = SaturateToInt32(kXAtGreenwich - (onMinutes(-dx) + kUnitsPerArcMinute));
  } else {
    origin.x = SaturateToInt32(kXAtGreenwich + onMinutes(dx));
  }
  const std::int64_t dy = std::int64_t{north} - kYAtEquator;
  if (north <= kYAtEquator) {
    origin.y = SaturateToInt32(kYAtEquator - (onMinutes(-dy) + kUnitsPerArcMinute));
  } else {
    origin.y = SaturateToInt32(kYAtEquator + onMinutes(dy));
  }
  return origin;
}

namespace {

bool ReadFixedBody(const BigEndianBytes& bytes, const MapInfo& info, MapData& data, MapReadEffects& effects,
                   PointlessMap pointless) {
  // An accepted map without points passes both emptiness checks below, and its labels are still
  // read.
  const bool noPoints = info.pointCount == 0 && pointless == PointlessMap::Accepted;
  const bool tenths = info.type != kMapTypeUtm && IsTenthsVersion(info.version);
  // Cannot wrap below zero, because ReadBinaryMapBody has already checked that the whole header is
  // present.
  const std::size_t available = bytes.size() - kMapHeaderSize;
  const std::int64_t records = UsableRecords(info.pointCount, kFixedPointRecordSize, available, effects);
  if (records <= 0 && !noPoints) return false;
  data.points.reserve(static_cast<std::size_t>(records));
  for (std::int64_t i = 0; i < records; ++i) {
    const std::size_t at = kMapHeaderSize + static_cast<std::size_t>(i) * kFixedPointRecordSize;
    MapPoint p;
    p.kind = bytes.U8(at);
    if (p.kind == kPointEnd) break;  // a kind of 0 ends the list early
    p.style = bytes.U8(at + 1);
    p.x = bytes.S32(at + 2);
    p.y = bytes.S32(at + 6);
    if (info.type == kMapTypeUtm) {
      const InternalPoint q = UtmPoint(info, p.x, p.y);
      p.x = q.x;
      p.y = q.y;
    } else if (tenths) {
      p.x = Times10(p.x);
      p.y = Times10(p.y);
    }
    data.points.push_back(p);
  }
  if (data.points.empty() && !noPoints) return false;

  // Labels follow the whole point block as the header counts it.
  const std::int64_t labelStart =
      static_cast<std::int64_t>(kMapHeaderSize) + std::int64_t{info.pointCount} * static_cast<std::int64_t>(kFixedPointRecordSize);
  for (std::int64_t i = 0; i < info.labelCount; ++i) {
    const std::int64_t at64 = labelStart + i * static_cast<std::int64_t>(kFixedLabelRecordSize);
    // The position is compared in 64 bits before it is narrowed to size_t. When the point block
    // was cut short, the first label already lies past the end: one beep sounds, the loop stops
    // and the points read so far are kept.
    if (at64 > static_cast<std::int64_t>(bytes.size()) ||
        !bytes.Has(static_cast<std::size_t>(at64), kFixedLabelRecordSize)) {
      effects.Beep();
      break;
    }
    const std::size_t at = static_cast<std::size_t>(at64);
    MapLabel label;
    label.kind = bytes.U8(at);
    label.x = bytes.S32(at + 2);
    label.y = bytes.S32(at + 6);
    label.range = bytes.S16(at + 10);
    label.name = bytes.Text(at + 12, kLabelNameFieldSize, kLabelNameLength);
    if (tenths) {
      label.x = Times10(label.x);
      label.y = Times10(label.y);
    }
    data.labels.push_back(std::move(label));
  }
  return true;
}

bool ReadCompBody(const BigEndianBytes& bytes, const MapInfo& info, MapData& data, MapReadEffects& effects,
                  PointlessMap pointless) {
  const bool noPoints = info.pointCount == 0 && pointless == PointlessMap::Accepted;
  const InternalPoint origin = CompOrigin(info.west, info.north);
  const std::size_t available = bytes.size() - kMapHeaderSize;
  const std::int64_t records = UsableRecords(info.pointCount, kCompPointRecordSize, available, effects);
  if (records <= 0 && !noPoints) return false;
  data.points.reserve(static_cast<std::size_t>(records));
  for (std::int64_t i = 0; i < records; ++i) {
    const std::size_t at = kMapHeaderSize + static_cast<std::size_t>(i) * kCompPointRecordSize;
    MapPoint p;
    p.kind = bytes.U8(at);
    if (p.kind == kPointEnd) break;
    p.style = bytes.U8(at + 1);
    // A 16-bit offset reaches at most 655,350 units, about 1.8 degrees, from the origin.
    p.x = SaturateToInt32(std::int64_t{origin.x} + kTenthsToUnits * bytes.U16(at + 2));
    p.y = SaturateToInt32(std::int64_t{origin.y} + kTenthsToUnits * bytes.U16(at + 4));
    data.points.push_back(p);
  }
  if (data.points.empty() && !noPoints) return false;

  // The label block: at most label count x 44 bytes, never beyond the file.
  const std::int64_t labelStart =
      static_cast<std::int64_t>(kMapHeaderSize) + std::int64_t{info.pointCount} * static_cast<std::int64_t>(kCompPointRecordSize);
  // Having no labels is still a success. The position test must also come before the substr below,
  // which throws when it starts past the end.
  if (info.labelCount <= 0 || labelStart >= static_cast<std::int64_t>(bytes.size())) return true;
  const std::int64_t blockSize = std::min<std::int64_t>(
      std::int64_t{info.labelCount} * static_cast<std::int64_t>(kFixedLabelRecordSize), static_cast<std::int64_t>(bytes.size()) - labelStart);
  // A view of just the label block makes each Has() check below stop at the block's end instead of
  // the file's.
  const BigEndianBytes block(bytes.view().substr(static_cast<std::size_t>(labelStart),
                                                 static_cast<std::size_t>(blockSize)));
  std::size_t at = 0;
  for (std::int32_t i = 0; i < info.labelCount; ++i) {
    if (!block.Has(at, kCompLabelHeadSize)) break;  // a label that does not fit ends the list
    MapLabel label;
    label.kind = block.U8(at);
    // Label positions are absolute, not relative to the origin like the points, and are in tenths
    // whatever the version says.
    label.x = Times10(block.S32(at + 2));
    label.y = Times10(block.S32(at + 6));
    label.range = block.S16(at + 10);
    at += kCompLabelHeadSize;
    std::string name;
    // A name ends at a NUL, at 32 characters or at the end of the block. The NUL is consumed but
    // not stored, so after "Dam" at bytes 12 to 14 and a NUL at 15 the position is 16, and any
    // further zeros are skipped as padding. That relies on the next label's kind byte not being
    // zero.
    while (name.size() < kLabelNameFieldSize && block.Has(at, 1)) {
      const char c = static_cast<char>(block.U8(at));
      ++at;
      if (c == '\0') break;
      name.push_back(c);
    }
    if (name.size() < kLabelNameLength) {
      while (block.Has(at, 1) && block.U8(at) == 0) ++at;  // NUL padding up to the next label
    }
    // Cutting comes before trimming, so that spaces left at the cut are removed too.
    if (name.size() > kLabelNameLength) name.resize(kLabelNameLength);
    label.name = TrimTrailingSpaces(std::move(name));
    data.labels.push_back(std::move(label));
  }
  return true;
}

}  // namespace

// Expects `info` as ParseBinaryMapHeader filled it. Any type other than COMP is read as fixed-size
// records.
bool ReadBinaryMapBody(std::string_view fileBytes, const MapInfo& info, MapData& data, MapReadEffects& effects,
                       PointlessMap pointless) {
  data = {};
  const BigEndianBytes bytes(fileBytes);
  const bool noPoints = info.pointCount == 0 && pointless == PointlessMap::Accepted;
  if (!bytes.Has(0, kMapHeaderSize) || (info.pointCount <= 0 && !noPoints)) return false;
  const bool ok = info.type == kMapTypeComp ? ReadCompBody(bytes, info, data, effects, pointless)
                                            : ReadFixedBody(bytes, info, data, effects, pointless);
  // The readers append as they go, so a failure clears whatever they had stored.
  if (!ok) data = {};
  return ok;
}

}  // namespace korvane

// "$PMGLB", the one proprietary sentence that is read: field 1 names its
// format. Format 2 carries an altitude (field 2) with its unit (field 3);
// format 3 a time (field 2) and an altitude (field 10) with its unit
// (field 11). Other formats carry nothing the reader takes.
#pragma once

#include <cstdint>
#include <optional>

#include "devices/gps/nmea_fields.hpp"

namespace korvane {

// «$PMGLB,2,545,M*33»  format 2 -> 1788 feet.
// «$PMGLB,3,123519,,,,,,,,545,M*3F»  format 3 -> 12:35:19, 1788 feet.
struct PmglbSentence {
  std::optional<std::int32_t> time{};
  std::optional<std::int32_t> altitudeFeet{};
  bool operator==(const PmglbSentence&) const = default;
};

PmglbSentence ParsePmglb(const NmeaFields& fields);

}  // namespace korvane

// What the reader takes from one sentence: the sentence's values after the
// rules of its type (a GGA without a fix gives no position; RMC and GLL give
// theirs whatever their status), the counts it adds to, the status code the
// NMEA display shows, and whether its course can be trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/coordinates.hpp"
#include "devices/gps/nmea_fields.hpp"
#include "devices/gps/nmea_gga.hpp"
#include "devices/gps/nmea_sentence_type.hpp"

namespace korvane {

// The status codes of the NMEA display.
namespace nmea_status {
inline constexpr std::uint16_t kNone = 0;
inline constexpr std::uint16_t kGgaFix = 3100;
inline constexpr std::uint16_t kGgaNoFix = 3101;
inline constexpr std::uint16_t kGgaDifferential = 3102;
inline constexpr std::uint16_t kGllValid = 3103;
inline constexpr std::uint16_t kGllInvalid = 3104;
inline constexpr std::uint16_t kOtherSystemPosition = 3105;  // dead reckoning, Loran, Omega, Transit
inline constexpr std::uint16_t kRma = 3110;
inline constexpr std::uint16_t kRmb = 3112;
inline constexpr std::uint16_t kRmcValid = 3114;
inline constexpr std::uint16_t kRmcVoid = 3115;
}  // namespace nmea_status

// A course is trusted from a compass (HDM), and from RMC, VTG and RMA when
// the speed is above 10 miles per hour: below that a GPS course wanders.
inline constexpr std::int16_t kTrustedCourseAboveMph = 10;
enum class CourseTrust : std::uint8_t { Untrusted, Trusted };

struct NmeaMotion {
  std::int16_t course = 0;    // degrees
  std::int16_t speedMph = 0;  // miles per hour
  CourseTrust trust = CourseTrust::Untrusted;
  bool operator==(const NmeaMotion&) const = default;
};

// GGA, GLL and RMC count as sentences with a position; those that carry a
// valid fix count as fixes too.
enum class SentenceCounts : std::uint8_t { None, Sentence, SentenceAndFix };

struct NmeaReading {
  NmeaSentenceType type = NmeaSentenceType::Unlisted;
  std::optional<std::int32_t> time{};  // seconds since midnight
  std::optional<InternalPoint> position{};
  std::optional<std::int32_t> altitudeFeet{};
  std::optional<NmeaMotion> motion{};
  std::optional<GgaFixQuality> fixQuality{};  // GGA only
  SentenceCounts counts = SentenceCounts::None;
  std::uint16_t statusCode = nmea_status::kNone;
  bool operator==(const NmeaReading&) const = default;
};

// What a line is to the reader.
enum class NmeaLineKind : std::uint8_t {
  Sentence,       // a sentence to read
  ChecksumWrong,  // a sentence whose checksum is present and wrong: not used
  Astral,         // the "ASTRAL" announcement
  NotNmea,
};
NmeaLineKind ClassifyNmeaLine(std::string_view line);

NmeaReading ReadNmeaFields(NmeaSentenceType type, const NmeaFields& fields);

// The reading of a line that is a sentence with a usable checksum.
std::optional<NmeaReading> ReadNmeaLine(std::string_view line);

}  // namespace korvane

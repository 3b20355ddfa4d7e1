// The fields of one NMEA 0183 sentence.
//
// A sentence is split at commas into fields; the "*" of the checksum, a
// carriage return, a line feed or the end of the text ends the last one.
// Field 0 is the address ("$GPGGA"). There are at most 32 fields of at most
// 15 characters: a longer field keeps its first 15 characters, and the
// fields after the 32nd are dropped, so no sentence can run past the table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/fixed_text.hpp"

namespace korvane {

inline constexpr std::size_t kNmeaFieldLimit = 32;
inline constexpr std::size_t kNmeaFieldLength = 15;

using NmeaField = FixedText<kNmeaFieldLength + 1>;

// Whether the split had to cut: a field longer than 15 characters, or more
// than 32 fields.
enum class NmeaSplit : std::uint8_t { Whole, Cut };

class NmeaFields {
 public:
  explicit NmeaFields(std::string_view sentence);

  std::size_t size() const { return count_; }
  // The field at `index`; empty beyond the last field.
  std::string_view operator[](std::size_t index) const;
  NmeaSplit split() const { return split_; }

 private:
  std::array<NmeaField, kNmeaFieldLimit> fields_{};
  std::size_t count_ = 0;
  NmeaSplit split_ = NmeaSplit::Whole;
};

}  // namespace korvane

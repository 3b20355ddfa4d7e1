// The airport table: the airports of "Data\airport.dat" in memory, the
// airports the operator listed in ":DATA:airports.txt", the look-up by
// identifier and the orders of the "Airport List".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// At most this many airports are ever used.
inline constexpr std::size_t kMaxAirports = 30000;
// The bytes the table took as the program kept it (36 a record and 100 more),
// for the internal state window.
inline constexpr std::size_t kAirportMemoryRecordSize = 36;
inline constexpr std::size_t kAirportMemoryReserve = 100;

struct Airport {
  std::uint32_t identifier = 0;  // four characters, the first in the high byte
  std::int32_t x = 0;            // internal units (hundredths of an arc-second)
  std::int32_t y = 0;
  std::int16_t elevation = 0;    // feet
  std::uint16_t state = 0;       // two characters, the first in the high byte
  std::string name;              // at most 17 bytes
  bool listed = false;           // named in the selection file
  bool operator==(const Airport&) const = default;
};

// The columns of the "Airport List", in order; each but the last sorts.
enum class AirportColumn { Code, State, City, Latitude, Longitude, Elevation, Blank };

class AirportTable {
 public:
  AirportTable() = default;
  // The table of a data file's bytes: the records up to the first zero
  // identifier, at most kMaxAirports, positions from tenths to hundredths of
  // an arc-second.
  static AirportTable FromFileBytes(std::string_view bytes);

  // Marks every airport that a line of the selection file names: "#" lines
  // are comments, the identifier is a line's first three characters and its
  // fourth when that is "0" or above; identifiers not in the table are ignored.
  void MarkListed(std::string_view selectionText);

  // FindAirport: the index of the first airport whose identifier is the
  // text's first four characters in upper case (a space as the fourth when
  // the text is shorter), or -1.
  int Find(std::string_view text) const;
  // The list's Find: from `start`, the first airport whose name begins with
  // the text, compared in upper case; -1 when none does.
  int FindByName(std::string_view text, int start) const;
  // Reorders the table itself (the overlay draws and Find searches in this
  // order); a stable sort, so equal airports keep their order.
  void SortBy(AirportColumn column);

  std::size_t count() const { return airports_.size(); }
  const Airport& at(std::size_t index) const { return airports_.at(index); }
  const std::vector<Airport>& airports() const { return airports_; }
  std::size_t memoryBytes() const { return count() * kAirportMemoryRecordSize + kAirportMemoryReserve; }

 private:
  std::vector<Airport> airports_;
};

// The identifier as shown: each character with bit 7 cleared, a fourth
// character that is a space dropped.
std::string AirportIdentifierText(std::uint32_t identifier);
// The two state characters, bit 7 cleared.
std::string AirportStateText(std::uint16_t state);
// The overlay's colour: elevation × 256 / 13 000 rounded, within 0..255, an
// index into the map palette's hue ramp.
int AirportAltitudeColourIndex(int elevationFeet);

}  // namespace korvane

// What the Find dialog of a map window makes of its text: a station whose
// call begins with it, a ZIP code, an airport, a grid square or a call
// sign, and the result and position texts the dialog shows. The airport
// table is reached through AirportLookup, so the dialog works (and says
// "Airport Data Base not loaded") before the table exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/coordinates.hpp"
#include "core/station_table.hpp"

namespace korvane {

enum class SearchKind : int {
  None = 0,
  AprsStation = 1,
  ZipCode = 2,
  Airport = 3,
  GridSquare = 4,
  CallSign = 5,
  Unrecognised = 7,
};

// The search text keeps at most 63 characters (a 64-byte buffer).
inline constexpr std::size_t kSearchTextMax = 63;

struct FoundAirport {
  std::string identifier;
  std::string name;
  std::string state;
  InternalPoint position;
  std::int32_t altitude = 0;  // feet
};

class AirportLookup {
 public:
  virtual ~AirportLookup() = default;
  virtual bool loaded() const = 0;
  virtual std::optional<FoundAirport> Find(std::string_view identifier) const = 0;
  // For the dialog's "<-" and "->": the entries in table order.
  virtual int count() const { return 0; }
  virtual int IndexOf(std::string_view /*identifier*/) const { return -1; }
  virtual std::string IdentifierAt(int /*index*/) const { return {}; }
};

// What classifying the Find field gives.
struct SearchClassification {
  SearchKind kind = SearchKind::None;
  std::string result;    // the dialog's result text
  std::string position;  // «Lat  34 03' 00"N   Lon 118 15' 00"W »
  std::string searchText;
  std::optional<InternalPoint> found;  // the position of a found airport or grid square
  std::int32_t foundAltitude = 0;
};

// `current` is the kind before the change (a five-digit text keeps it).
SearchClassification ClassifySearchText(std::string_view field, SearchKind current, const StationTable* stations,
                                        const AirportLookup* airports);

// The airport and grid look-ups the classifier and the kind list run.
void AirportLookupTexts(std::string_view text, const AirportLookup* airports, SearchClassification& out);
void GridLookupTexts(std::string_view text, SearchClassification& out);

// The first station (in table order, up to the first never-used record)
// whose call begins with `prefix` and that has a position; -1 when none.
int FindStationByPrefix(const StationTable& stations, std::string_view prefix);

// Upper-cased and cut to the search text's 63 characters.
std::string SearchTextFrom(std::string_view field);

}  // namespace korvane

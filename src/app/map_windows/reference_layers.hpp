// What every map window can show besides its own map: the global label
// layers read from the "Labels" folder (or "Labels.txt") and the airport
// table read from "Data\airport.dat" on first use. Both live in the
// application state; these functions read them from the program folder.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "maps/global_labels.hpp"
#include "maps/search_text.hpp"
#include "platform/program_folder.hpp"
#include "refdata/airport_table.hpp"

namespace korvane {

struct GlobalLabelFiles {
  bool labelsFolderPresent = false;
  int filesRead = 0;  // files of the "Labels" folder, or 1 for "Labels.txt"
};

// LoadGlobalLabels: every readable file of the "Labels" folder in listing
// order (names beginning with "." left out), each starting a new polyline;
// "Labels.txt" when the folder gave none. Replaces both layers.
GlobalLabelFiles LoadGlobalLabels(const ProgramFolder& folder, GlobalLabelLayers& layers);

// The NMEA position of a label line, through the GPS reader.
std::optional<InternalPoint> GlobalLabelNmeaPosition(std::string_view sentence);

inline constexpr std::string_view kAirportDataPath = "Data\\airport.dat";
inline constexpr std::string_view kAirportSelectionPath = ":DATA:airports.txt";
inline constexpr std::string_view kAirportFileMissing = "Error opening airport data file";

// LoadAirports: the table when it is loaded, else reads it (and marks the
// airports of the selection file). A data file that cannot be read shows
// "Error opening airport data file" through `alert` each time and leaves
// no table.
AirportTable* LoadAirports(const ProgramFolder& folder, std::optional<AirportTable>& airports,
                           const std::function<void(std::string_view)>& alert);

// The Find dialog's look-up in the airport table, once something has loaded
// it ("Airport Data Base not loaded" before).
class AirportTableLookup final : public AirportLookup {
 public:
  explicit AirportTableLookup(std::function<const AirportTable*()> table) : table_(std::move(table)) {}
  bool loaded() const override { return table_() != nullptr; }
  std::optional<FoundAirport> Find(std::string_view identifier) const override;
  int count() const override;
  int IndexOf(std::string_view identifier) const override;
  std::string IdentifierAt(int index) const override;

 private:
  std::function<const AirportTable*()> table_;
};

}  // namespace korvane

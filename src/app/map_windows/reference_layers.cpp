/*
 * Reads the label and airport files into storage owned by the caller and answers airport look-ups
 * from it. Label files are joined into one text first and parsed in a single pass, whereas the
 * airport table is read once and then reused. The look-up class holds a function instead of a
 * table, so it notices a table loaded after it was made.
 */
#include "app/map_windows/reference_layers.hpp"

#include <string>

#include "devices/gps/nmea_reading.hpp"
#include "platform/text_file.hpp"

namespace korvane {

// A line that cannot be read and a reading without a position both give nullopt.
std::optional<InternalPoint> GlobalLabelNmeaPosition(std::string_view sentence) {
  const std::optional<NmeaReading> reading = ReadNmeaLine(sentence);
  if (!reading || !reading->position) return std::nullopt;
  return reading->position;
}

GlobalLabelFiles LoadGlobalLabels(const ProgramFolder& folder, GlobalLabelLayers& layers) {
  GlobalLabelFiles files;
  const std::string labelsFolder = folder.HostPath(":Labels");
  std::string joined;
  if (!labelsFolder.empty()) {
    const std::vector<std::string> names = ListFolder(labelsFolder);
    // An empty folder counts as absent, since only the listing is examined.
    files.labelsFolderPresent = !names.empty();
    for (const std::string& name : names) {
      if (name.empty() || name[0] == '.') continue;
      std::string text;
      if (ReadWholeFile(labelsFolder + "/" + name, text) != file_error::kNone) continue;  // a sub-folder, unreadable
      AppendGlobalLabelFile(joined, text);
      ++files.filesRead;
    }
  }
  // Depends on files actually read, so a folder holding nothing but hidden or unreadable entries
  // also falls back to the single file.
  if (files.filesRead == 0) {
    std::string text;
    if (ReadWholeFile(folder.HostPath("Labels.txt"), text) == file_error::kNone) {
      joined = std::move(text);
      files.filesRead = 1;
    }
  }
  // Runs even when nothing was read, with an empty text.
  ParseGlobalLabels(joined, GlobalLabelNmeaPosition, layers);
  return files;
}

// The returned pointer refers into the caller's optional and is good only while that keeps its
// table. After a failed read the optional stays empty, so the next call tries again.
AirportTable* LoadAirports(const ProgramFolder& folder, std::optional<AirportTable>& airports,
                           const std::function<void(std::string_view)>& alert) {
  if (airports) return &*airports;
  std::string bytes;
  if (ReadWholeFile(folder.HostPath(kAirportDataPath), bytes) != file_error::kNone) {
    if (alert) alert(kAirportFileMissing);
    return nullptr;
  }
  airports = AirportTable::FromFileBytes(bytes);
  std::string selection;
  // The selection file is optional: without it the table is still returned, with no airports
  // marked here.
  if (ReadWholeFile(folder.HostPath(kAirportSelectionPath), selection) == file_error::kNone) {
    airports->MarkListed(selection);
  }
  return &*airports;
}

std::optional<FoundAirport> AirportTableLookup::Find(std::string_view identifier) const {
  const AirportTable* table = table_();
  if (table == nullptr) return std::nullopt;
  const int index = table->Find(identifier);
  if (index < 0) return std::nullopt;
  const Airport& a = table->at(static_cast<std::size_t>(index));
  return FoundAirport{AirportIdentifierText(a.identifier), a.name, AirportStateText(a.state), {a.x, a.y},
                      a.elevation};
}

// Gives 0 without a table, so callers needing to tell that from an empty table must ask loaded().
int AirportTableLookup::count() const {
  const AirportTable* table = table_();
  return table != nullptr ? static_cast<int>(table->count()) : 0;
}

int AirportTableLookup::IndexOf(std::string_view identifier) const {
  const AirportTable* table = table_();
  return table != nullptr ? table->Find(identifier) : -1;
}

std::string AirportTableLookup::IdentifierAt(int index) const {
  const AirportTable* table = table_();
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // number.
  if (table == nullptr || index < 0 || static_cast<std::size_t>(index) >= table->count()) return {};
  return AirportIdentifierText(table->at(static_cast<std::size_t>(index)).identifier);
}

}  // namespace korvane

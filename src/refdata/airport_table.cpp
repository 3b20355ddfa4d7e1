#include "refdata/airport_table.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "refdata/airport_file.hpp"

namespace korvane {

namespace {

constexpr std::size_t kSelectionLineLength = 64;
constexpr int kTenthsToInternal = 10;

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::int32_t TenthsToInternal(std::int32_t tenths) {
  const std::int64_t value = static_cast<std::int64_t>(tenths) * kTenthsToInternal;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

AirportTable AirportTable::FromFileBytes(std::string_view bytes) {
  AirportTable table;
  for (const AirportFileRecord& r : DecodeAirportFile(bytes)) {
    if (r.identifier == 0 || table.airports_.size() >= kMaxAirports) break;
    Airport a;
    a.identifier = r.identifier;
    a.x = TenthsToInternal(r.longitudeTenths);
    a.y = TenthsToInternal(r.latitudeTenths);
    a.elevation = r.elevation;
    a.state = r.state;
    a.name = r.name;
    table.airports_.push_back(std::move(a));
  }
  return table;
}

void AirportTable::MarkListed(std::string_view selectionText) {
  std::size_t pos = 0;
  while (pos < selectionText.size()) {
    std::size_t end = selectionText.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = selectionText.size();
    std::string_view line = selectionText.substr(pos, std::min(end - pos, kSelectionLineLength));
    pos = end + 1;
    if (line.empty() || line[0] == '#') continue;
    // A fourth character below "0" (a space, a tab) ends a three-letter identifier.
    const std::size_t length = line.size() >= 4 && line[3] >= '0' ? 4 : std::min<std::size_t>(line.size(), 3);
    const int index = Find(line.substr(0, length));
    if (index >= 0) airports_[static_cast<std::size_t>(index)].listed = true;
  }
}

int AirportTable::Find(std::string_view text) const {
  std::string key(4, ' ');
  for (std::size_t i = 0; i < 4 && i < text.size(); ++i) key[i] = Upper(text[i]);
  const std::uint32_t wanted = PackAirportIdentifier(key);
  for (std::size_t i = 0; i < airports_.size(); ++i) {
    if (airports_[i].identifier == wanted) return static_cast<int>(i);
  }
  return -1;
}

int AirportTable::FindByName(std::string_view text, int start) const {
  std::string wanted(text);
  for (char& c : wanted) c = Upper(c);
  for (std::size_t i = static_cast<std::size_t>(std::max(start, 0)); i < airports_.size(); ++i) {
    const std::string& name = airports_[i].name;
    if (name.size() < wanted.size()) continue;
    bool same = true;
    for (std::size_t k = 0; k < wanted.size() && same; ++k) same = Upper(name[k]) == wanted[k];
    if (same) return static_cast<int>(i);
  }
  return -1;
}

void AirportTable::SortBy(AirportColumn column) {
  auto by = [this](auto key) {
    std::stable_sort(airports_.begin(), airports_.end(),
                     [&key](const Airport& a, const Airport& b) { return key(a) < key(b); });
  };
  switch (column) {
    case AirportColumn::Code: by([](const Airport& a) { return a.identifier; }); break;
    case AirportColumn::State: by([](const Airport& a) { return std::tie(a.state, a.name); }); break;
    case AirportColumn::City: by([](const Airport& a) { return std::string_view(a.name); }); break;
    case AirportColumn::Latitude: by([](const Airport& a) { return a.y; }); break;
    case AirportColumn::Longitude: by([](const Airport& a) { return a.x; }); break;
    case AirportColumn::Elevation: by([](const Airport& a) { return a.elevation; }); break;
    case AirportColumn::Blank: break;
  }
}

std::string AirportIdentifierText(std::uint32_t identifier) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    text.push_back(static_cast<char>((identifier >> shift) & 0x7Fu));
  }
  if (text[3] == ' ') text.pop_back();
  return text;
}

std::string AirportStateText(std::uint16_t state) {
  return {static_cast<char>((state >> 8) & 0x7F), static_cast<char>(state & 0x7F)};
}

int AirportAltitudeColourIndex(int elevationFeet) {
  const long index = std::lround(static_cast<double>(elevationFeet) * 256.0 / 13000.0);
  return static_cast<int>(std::clamp(index, 0L, 255L));
}

}  // namespace korvane

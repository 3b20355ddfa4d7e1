/*
 * Converts a JSON array of airport entries into file records ordered by identifier.
 * ConvertAirportList takes an identifier and a position from each entry and collects the records
 * in a map; an entry it cannot use adds a reason to skipped, and the loop goes on. Where
 * identifiers repeat, the first usable entry wins.
 */
#include "airport_conversion.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "core/utf8_cut.hpp"

namespace korvane {

namespace {

using nlohmann::json;

// 3600 arc seconds per degree, times ten.
constexpr double kTenthsPerDegree = 36000.0;

// A missing key and a value that is not a string both give an empty string, so a latitude written
// as a JSON number counts as absent.
std::string Text(const json& entry, const char* key) {
  const auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool IsCode(std::string_view text, std::size_t shortest, std::size_t longest) {
  if (text.size() < shortest || text.size() > longest) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The first code of a fitting length wins. Upper casing lets "k1a" and "K1A" meet as duplicates.
std::string IdentifierOf(const json& entry) {
  const std::string gps = Text(entry, "gps_code");
  if (IsCode(gps, 4, 4)) return Upper(gps);
  const std::string local = Text(entry, "local_code");
  if (IsCode(local, 3, 4)) return Upper(local);
  const std::string ident = Text(entry, "ident");
  if (IsCode(ident, 3, 4)) return Upper(ident);
  // Some airports have only the three-letter code that tickets carry.
  const std::string iata = Text(entry, "iata_code");
  if (IsCode(iata, 3, 3)) return Upper(iata);
  return {};
}

// "US" with "US-CA" gives "CA"; "FR" gives "FR" whatever its region.
std::string StateOf(const json& entry) {
  const std::string country = Text(entry, "iso_country");
  const std::string region = Text(entry, "iso_region");
  const std::size_t dash = region.find('-');
  if ((country == "US" || country == "CA") && dash != std::string::npos) return region.substr(dash + 1, 2);
  return country.substr(0, 2);
}

// The whole text must be a finite number, so "12ft" and "nan" fail. A failed parse can still
// change value, which is why the caller sets feet back to 0.
bool Number(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(value);
}

}  // namespace

AirportConversion ConvertAirportList(std::string_view text) {
  AirportConversion result;
  // The false turns off exceptions; bad JSON comes back as a discarded value.
  const json list = json::parse(text.begin(), text.end(), nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    result.skipped.push_back("the file is not a JSON array");
    return result;
  }
  std::map<std::string, AirportFileRecord> byIdentifier;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string where = "entry " + std::to_string(i) + ": ";
    if (!entry.is_object()) {
      result.skipped.push_back(where + "not an object");
      continue;
    }
    const std::string identifier = IdentifierOf(entry);
    if (identifier.empty()) {
      result.skipped.push_back(where + "no identifier of three or four letters and digits");
      continue;
    }
    double lat = 0, lon = 0;
    if (!Number(Text(entry, "latitude_deg"), lat) || !Number(Text(entry, "longitude_deg"), lon) ||
        std::fabs(lat) > 90 || std::fabs(lon) > 180) {
      result.skipped.push_back(where + identifier + " has no position on the globe");
      continue;
    }
    // Checked after the position, so an entry without one does not block a later good entry.
    if (byIdentifier.count(identifier) != 0) {
      result.skipped.push_back(where + identifier + " is already in the table");
      continue;
    }
    double feet = 0;
    if (!Number(Text(entry, "elevation_ft"), feet)) feet = 0;
    std::string name = Text(entry, "municipality");
    if (name.empty()) name = Text(entry, "name");
    AirportFileRecord r;
    r.identifier = PackAirportIdentifier(identifier);
    // Longitude counts from 180 west and latitude down from the north pole, so neither is
    // negative; the largest, 360 * 36000 = 12960000, fits 32 bits.
    r.longitudeTenths = static_cast<std::int32_t>(std::lround((lon + 180.0) * kTenthsPerDegree));
    r.latitudeTenths = static_cast<std::int32_t>(std::lround((90.0 - lat) * kTenthsPerDegree));
    // Clamped before narrowing: 40000 becomes 32767 instead of wrapping.
    r.elevation = static_cast<std::int16_t>(std::clamp(std::lround(feet), -32768L, 32767L));
    r.state = PackAirportState(StateOf(entry));
    r.name = std::string(CutUtf8(name, kAirportNameLength));
    byIdentifier.emplace(identifier, std::move(r));
  }
  for (auto& [identifier, record] : byIdentifier) result.records.push_back(std::move(record));
  return result;
}

}  // namespace korvane

/*
 * Turns the text of a Find field into a kind of search plus the texts that go with it.
 * ClassifySearchText normalises the field, tries the station table first and, when no station
 * matches, goes by the pattern of letters and digits. That pattern gives either a plain kind or a
 * look-up, and the look-ups write their texts and position straight into the SearchClassification
 * being built.
 */
#include "maps/search_text.hpp"

#include <cctype>

#include "maps/coordinate_texts.hpp"

namespace korvane {

namespace {

std::string PositionText(InternalPoint p) {
  const LatLonTexts t = FormatLatLonText(p.x, p.y, WithPrefix::Yes);
  return t.latitude + "  " + t.longitude;
}

// The shape of a text: "L" for a letter, "D" for a digit, "?" otherwise.
std::string Shape(std::string_view text) {
  std::string shape;
  for (char c : text) {
    shape += std::isalpha(static_cast<unsigned char>(c)) ? 'L' : std::isdigit(static_cast<unsigned char>(c)) ? 'D' : '?';
  }
  return shape;
}

}  // namespace

std::string SearchTextFrom(std::string_view field) {
  std::string text;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // char above 127 can be.
  for (char c : field.substr(0, kSearchTextMax)) text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

int FindStationByPrefix(const StationTable& stations, std::string_view prefix) {
  // An empty prefix would match the first station with a position, so it is turned away before the
  // scan.
  if (prefix.empty()) return -1;
  for (int i = 0; stations.ValidIndex(i); ++i) {
    const Station& s = stations[i];
    const std::string_view call = s.callsign.view();
    if (call.substr(0, prefix.size()) == prefix && s.longitude != 0 && s.latitude != 0) return i;
  }
  return -1;
}

void AirportLookupTexts(std::string_view text, const AirportLookup* airports, SearchClassification& out) {
  out.position.clear();
  // Cleared before the early returns, so a caller can test found to learn whether this look-up
  // succeeded.
  out.found.reset();
  if (airports == nullptr || !airports->loaded()) {
    out.result = "Airport Data Base not loaded";
    return;
  }
  const auto airport = airports->Find(text);
  if (!airport) {
    out.result = "No Airport by that name found";
    return;
  }
  out.result = airport->identifier + "  " + airport->name + ", " + airport->state;
  out.position = PositionText(airport->position);
  out.found = airport->position;
  out.foundAltitude = airport->altitude;
}

void GridLookupTexts(std::string_view text, SearchClassification& out) {
  out.result.clear();
  out.position.clear();
  out.found = GridSquareCentre(text);
  if (out.found) out.position = PositionText(*out.found);
}

SearchClassification ClassifySearchText(std::string_view field, SearchKind current, const StationTable* stations,
                                        const AirportLookup* airports) {
  SearchClassification out;
  out.kind = current;
  const std::string text = SearchTextFrom(field);
  const std::size_t n = text.size();
  if (stations != nullptr) {
    if (const int index = FindStationByPrefix(*stations, text); index >= 0) {
      const Station& s = (*stations)[index];
      out.kind = SearchKind::AprsStation;
      out.result = s.callsign.str();
      out.position = PositionText({s.longitude, s.latitude});
      // The whole call goes back as the search text, so typing its beginning is enough. On the
      // other paths searchText stays empty.
      out.searchText = SearchTextFrom(s.callsign.view());
      return out;
    }
  }
  const std::string shape = Shape(text);
  const auto airport = [&] {
    out.kind = SearchKind::Airport;
    AirportLookupTexts(text, airports, out);
  };
  const auto grid = [&] {
    out.kind = SearchKind::GridSquare;
    GridLookupTexts(text, out);
  };
  const auto is = [&](std::initializer_list<const char*> shapes) {
    for (const char* s : shapes) {
      if (shape == s) return true;
    }
    return false;
  };
  // The length test comes after the station search, so a call of seven or more characters is still
  // found when a station has it.
  if (n == 0 || n >= 7) {
    out.kind = SearchKind::Unrecognised;
  } else if (n == 1) {
    out.kind = SearchKind::CallSign;
  } else if (is({"LL", "LLDDLL"})) {
    grid();
  } else if (is({"DD", "DDD", "DDDD"})) {
    out.kind = SearchKind::ZipCode;
  } else if (is({"LD", "LDLL", "LLDL", "LDLLL", "LLDLL", "LLDLLL"})) {
    out.kind = SearchKind::CallSign;
  } else if (is({"LLL", "LLD", "LDL", "LDD", "DLD", "DDL", "DLL", "LLLL", "LLLD", "DDLL", "DLLD"})) {
    airport();
  } else if (shape == "LLDD") {
    // Two letters and two digits fit both an airport identifier and a grid square. The airport
    // goes first; if it fails, grid() also clears the airport's error text from result.
    AirportLookupTexts(text, airports, out);
    if (out.found) {
      out.kind = SearchKind::Airport;
    } else {
      grid();
    }
  } else if (shape == "DDDDD") {
    // the kind stays as it was
  } else {
    out.kind = SearchKind::Unrecognised;
  }
  return out;
}

}  // namespace korvane

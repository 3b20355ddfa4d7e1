/*
 * Writes own objects as text, one line of tab-separated fields per object, and reads them back.
 * ParseOwnObjects cuts the text into lines and ParseLine takes each line whole or rejects it, so
 * one bad line costs one object and not the rest. Writer and reader share nothing but the field
 * order, the layout mark and the form letters, so a change to one side needs the same change on
 * the other.
 */
#include "app/objects/own_objects_file.hpp"

#include <charconv>
#include <cstdio>
#include <optional>

#include "core/objects.hpp"

namespace korvane {

namespace {

constexpr std::string_view kLayout = "KVOBJ1";
// The 24 fields written plus the empty piece that follows the last tab.
constexpr std::size_t kFieldCount = 25;

// FormOf reads these letters back, so the two must stay in step.
char FormLetter(OwnObjectForm form) {
  switch (form) {
    case OwnObjectForm::Object: return 'O';
    case OwnObjectForm::Item: return 'I';
    case OwnObjectForm::WeatherObject: return 'W';
  }
  return 'O';
}

std::optional<OwnObjectForm> FormOf(std::string_view letter) {
  if (letter == "O") return OwnObjectForm::Object;
  if (letter == "I") return OwnObjectForm::Item;
  if (letter == "W") return OwnObjectForm::WeatherObject;
  return std::nullopt;
}

// A text field: tabs, carriage returns and line feeds would break the line.
std::string Clean(std::string_view text) {
  std::string clean;
  for (const char c : text) {
    if (c != '\t' && c != '\r' && c != '\n') clean += c;
  }
  return clean;
}

// An absent value becomes an empty field, which ReadOptional turns back into an absent one; a
// measured 0 is written as "0" and stays distinct from it.
std::string Optional(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

template <typename Integer>
bool ReadNumber(std::string_view field, Integer& value) {
  if (field.empty()) return false;
  const char* first = field.data();
  const char* last = field.data() + field.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // The number must fill the whole field: "12x", " 12" and "+12" fail. So does a value too large
  // for the target type, such as 40000 for the 16-bit course.
  return error == std::errc() && end == last;
}

// Empty is valid here and means absent, whereas ReadNumber refuses it; malformed text still fails
// the line.
bool ReadOptional(std::string_view field, std::optional<int>& value) {
  if (field.empty()) {
    value.reset();
    return true;
  }
  int number = 0;
  if (!ReadNumber(field, number)) return false;
  value = number;
  return true;
}

// The pieces are views into the line and live only as long as its text. Empty fields are kept, as
// position alone tells which field is which.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  // Splitting stops at one piece more than the layout has, enough for ParseLine to see that the
  // count is wrong without cutting up the rest of an overlong line.
  while (fields.size() <= kFieldCount) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

std::optional<OwnObjectValues> ParseLine(std::string_view line) {
  const std::vector<std::string_view> f = Fields(line);
  // The count is tested first because everything below indexes up to f[24] without further checks.
  if (f.size() != kFieldCount || f[0] != kLayout) return std::nullopt;
  OwnObjectValues v;
  v.entry.name = std::string(f[1]);
  if (v.entry.name.empty() || v.entry.name.size() > kObjectNameLength) return std::nullopt;
  const std::optional<OwnObjectForm> form = FormOf(f[2]);
  if (!form) return std::nullopt;
  v.entry.form = *form;
  if (f[3] == "+") {
    v.liveness = ObjectLiveness::Live;
  } else if (f[3] == "_") {
    v.liveness = ObjectLiveness::Killed;
  } else {
    return std::nullopt;
  }
  // The symbol table and code must be exactly one character each, which also makes the [0] below
  // valid.
  if (!ReadNumber(f[4], v.entry.killPassesLeft) || f[5].size() != 1 || f[6].size() != 1) return std::nullopt;
  v.symbolTable = f[5][0];
  v.symbolCode = f[6][0];
  if (!ReadNumber(f[7], v.longitude) || !ReadNumber(f[8], v.latitude) || !ReadNumber(f[9], v.course) ||
      !ReadNumber(f[10], v.speed) || !ReadNumber(f[11], v.objectTime)) {
    return std::nullopt;
  }
  v.entry.phg = std::string(f[12]);
  if (!ReadNumber(f[13], v.entry.altitude)) return std::nullopt;
  v.entry.comment = std::string(f[14]);
  WeatherObjectValues& w = v.entry.weather;
  // Pairs each weather field with the member it fills, in the order OwnObjectsText writes them.
  for (const auto& [field, value] :
       {std::pair{f[15], &w.windDirection}, std::pair{f[16], &w.windSpeed}, std::pair{f[17], &w.gust},
        std::pair{f[18], &w.temperature}, std::pair{f[19], &w.rainLastHour}, std::pair{f[20], &w.rainLast24Hours},
        std::pair{f[21], &w.rainSinceMidnight}, std::pair{f[22], &w.humidity}, std::pair{f[23], &w.pressure}}) {
    if (!ReadOptional(field, *value)) return std::nullopt;
  }
  if (!f[24].empty()) return std::nullopt;  // the line ends with a tab: nothing after the last field
  // A killed object must have passes left. StoreOwnObject would take a count of 0 for a new kill
  // and send the object killed for another full round.
  if (v.liveness == ObjectLiveness::Killed && v.entry.killPassesLeft <= 0) return std::nullopt;
  return v;
}

}  // namespace

std::string OwnObjectsText(const std::vector<OwnObjectValues>& objects) {
  std::string text;
  for (const OwnObjectValues& v : objects) {
    const WeatherObjectValues& w = v.entry.weather;
    const std::string fields[] = {std::string(kLayout),
                                  Clean(v.entry.name),
                                  std::string(1, FormLetter(v.entry.form)),
                                  v.liveness == ObjectLiveness::Killed ? "_" : "+",
                                  std::to_string(v.entry.killPassesLeft),
                                  std::string(1, v.symbolTable),
                                  std::string(1, v.symbolCode),
                                  std::to_string(v.longitude),
                                  std::to_string(v.latitude),
                                  std::to_string(v.course),
                                  std::to_string(v.speed),
                                  std::to_string(v.objectTime),
                                  Clean(v.entry.phg),
                                  std::to_string(v.entry.altitude),
                                  Clean(v.entry.comment),
                                  Optional(w.windDirection),
                                  Optional(w.windSpeed),
                                  Optional(w.gust),
                                  Optional(w.temperature),
                                  Optional(w.rainLastHour),
                                  Optional(w.rainLast24Hours),
                                  Optional(w.rainSinceMidnight),
                                  Optional(w.humidity),
                                  Optional(w.pressure)};
    for (const std::string& field : fields) {
      // The tab follows every field, the last one too, so a line cut off before its final tab has
      // too few pieces and is refused on reading.
      text += field;
      text += '\t';
    }
    text += '\n';
  }
  return text;
}

// Objects come back in file order and names are not compared, so a repeated name is returned
// twice. The count of refused lines is reported only if the caller passes a pointer for it.
std::vector<OwnObjectValues> ParseOwnObjects(std::string_view text, int* skippedLines) {
  std::vector<OwnObjectValues> objects;
  int skipped = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line feed is still read.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // One carriage return before the line feed is accepted, so text with CR LF line ends reads the
    // same. A line left empty is passed over without counting as skipped.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) {
      // The writer never leaves a carriage return inside a line (it cleans
      // the texts); one there would put a line end into an object's name or
      // comment on the air, so such a line is not of the layout.
      const bool innerReturn = line.find('\r') != std::string_view::npos;
      if (std::optional<OwnObjectValues> v = innerReturn ? std::nullopt : ParseLine(line)) {
        objects.push_back(std::move(*v));
      } else {
        ++skipped;
      }
    }
    start = end + 1;
  }
  if (skippedLines != nullptr) *skippedLines = skipped;
  return objects;
}

}  // namespace korvane

/*
 * Converts between the editor's fields, a station record and the values that are stored for an own
 * object. OpenObjectEditor fills the fields, CheckObjectEditor gives the first reason to refuse
 * them, and ObjectEditorValues turns accepted fields into values; the last relies on the check
 * having passed. Positions go through degrees and hundredths of a minute for editing and back to
 * whole seconds, with roundings chosen so that an unchanged position of whole seconds comes back
 * the same.
 */
#include "app/objects/object_editor.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "app/objects/own_object_lines.hpp"
#include "core/objects.hpp"

namespace korvane {

namespace {

constexpr std::size_t kShortestItemName = 3;
// A unit is a hundredth of a second: 100 to the second, 60 * 100 = 6000 to the minute.
constexpr int kUnitsPerMinute = 6000;
constexpr int kUnitsPerSecond = 100;
constexpr int kHundredthsPerMinute = 6000;  // hundredths of a minute in a degree
constexpr char kWeatherSymbol = '_';
constexpr std::string_view kCreatedByPrefix = "Object created by ";

CoordinateEntry EntryOf(std::int32_t fromOrigin, char positive, char negative) {
  // The work is done on the magnitude, and the hemisphere letter alone carries the sign. Zero
  // counts as the positive side.
  const std::int32_t t = fromOrigin < 0 ? -fromOrigin : fromOrigin;
  CoordinateEntry e;
  e.degrees = t / kUnitsPerDegree;
  const std::int32_t rest = t % kUnitsPerDegree;
  const int seconds = (rest % kUnitsPerMinute) / kUnitsPerSecond;
  // 3 minutes 30 seconds are 21000 units, giving 3 * 100 + 30 * 100 / 60 = 350, shown as 03.50. A
  // fraction of a second is dropped.
  e.hundredthsOfMinute = rest / kUnitsPerMinute * 100 + seconds * 100 / 60;
  e.hemisphere = fromOrigin < 0 ? negative : positive;
  return e;
}

// Internal units from the origin of the entry. The air line carries whole
// seconds (its hundredths of a minute are seconds x 100 / 60, truncated),
// so the hundredths become the fewest whole seconds that show them again:
// the line then shows the minutes as typed where whole seconds can (a few
// hundredths, like .02, go out as the next one that can), and an object
// opened in the editor and stored unchanged stays where it was.
std::int32_t UnitsOf(const CoordinateEntry& e) {
  const int minutes = e.hundredthsOfMinute / 100;
  const int hundredths = e.hundredthsOfMinute % 100;
  // Adding 99 rounds up. .50 gives 30 seconds, and .98 gives 59 seconds, which show as .98 again.
  // .02 gives 2 seconds, which show as .03.
  const int seconds = (hundredths * 60 + 99) / 100;
  return e.degrees * kUnitsPerDegree + minutes * kUnitsPerMinute + seconds * kUnitsPerSecond;
}

bool ValidCoordinate(const CoordinateEntry& e, int largestDegrees, char a, char b) {
  if (e.hemisphere != a && e.hemisphere != b) return false;
  if (e.degrees < 0 || e.degrees > largestDegrees || e.hundredthsOfMinute < 0 ||
      e.hundredthsOfMinute >= kHundredthsPerMinute) {
    return false;
  }
  // The largest degree is allowed only with zero minutes: 90 00.00 passes and 90 00.01 does not.
  return e.degrees < largestDegrees || e.hundredthsOfMinute == 0;
}

bool IsTextByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x20 && b <= 0x7E && c != '|' && c != '~';
}

// Only blanks at the end go. A leading blank stays and is refused by CheckObjectEditor.
std::string_view Trimmed(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// The check and the stored values both build their entry here, so the length that is checked
// belongs to the entry that is stored. Position, symbol, course and speed are not part of the
// entry; ObjectEditorValues adds them.
OwnObject EntryOfFields(const ObjectEditorFields& f) {
  OwnObject o;
  o.name = std::string(Trimmed(f.name));
  o.form = f.form;
  // A PHG text can remain in the fields after another extension has been chosen, so it is taken
  // only while PHG is the chosen one.
  o.phg = f.extension == ObjectExtension::Phg ? f.phg : std::string();
  o.altitude = f.altitude;
  o.comment = f.comment;
  if (f.form == OwnObjectForm::WeatherObject) o.weather = f.weather;
  return o;
}

}  // namespace

void SetFieldsPosition(ObjectEditorFields& fields, InternalPoint point) {
  fields.hasPosition = IsKnownPosition(point.x, point.y);
  // y grows to the south, so north is the equator minus y, while x grows to the east. The entries
  // are filled even for an unknown position, and hasPosition tells the two cases apart.
  fields.latitude = EntryOf(kYAtEquator - point.y, 'N', 'S');
  fields.longitude = EntryOf(point.x - kXAtGreenwich, 'E', 'W');
}

// The inverse of SetFieldsPosition. A letter other than W or S counts as east or north, and
// hasPosition is not looked at, so the fields must have passed the check.
InternalPoint FieldsPosition(const ObjectEditorFields& fields) {
  const std::int32_t north = UnitsOf(fields.latitude);
  const std::int32_t east = UnitsOf(fields.longitude);
  return InternalPoint{fields.longitude.hemisphere == 'W' ? kXAtGreenwich - east : kXAtGreenwich + east,
                       fields.latitude.hemisphere == 'S' ? kYAtEquator + north : kYAtEquator - north};
}

bool IsOwnObjectRecord(const Station& station, const OwnObjectTable& table, std::string_view ownCallsign) {
  if (!station.inUse()) return false;
  // Being in the operator's table is enough, whatever the record's state says. The status text is
  // consulted only when both of these fail.
  if (station.objectState == kOwnObjectState || table.Find(station.callsign.str()) != nullptr) return true;
  const std::string_view status = station.statusText.view();
  // Equal length together with the prefix and the ending means that the whole text matches. The
  // prefix has 18 characters, so a callsign of 5 needs a text of 23, and a longer callsign with
  // the same ending is refused. The test for an empty callsign keeps the bare prefix from
  // matching.
  return IsObjectRecord(station) && !ownCallsign.empty() && status.size() == kCreatedByPrefix.size() + ownCallsign.size() &&
         status.starts_with(kCreatedByPrefix) && status.ends_with(ownCallsign);
}

ObjectEditorFields OpenObjectEditor(const StationTable& stations, const OwnObjectTable& table,
                                    std::string_view ownCallsign, int selectedStation, InternalPoint ownPosition,
                                    OwnObjectForm form) {
  ObjectEditorFields f;
  f.form = form;
  if (form == OwnObjectForm::WeatherObject) f.symbolCode = kWeatherSymbol;
  // With no usable selection, or with the own station selected, the editor starts a new object at
  // the own position.
  if (!stations.ValidIndex(selectedStation) || selectedStation == kOwnStationIndex ||
      !stations[selectedStation].inUse()) {
    SetFieldsPosition(f, ownPosition);
    return f;
  }
  const Station& s = stations[selectedStation];
  SetFieldsPosition(f, InternalPoint{s.longitude, s.latitude});
  // Someone else's station lends only its position. The name stays blank, so the operator can
  // place a new object there without taking over the record.
  if (!IsOwnObjectRecord(s, table, ownCallsign)) return f;
  f.name = s.callsign.str();
  // Other table characters would be refused by CheckObjectEditor, so the default is kept for them.
  if (s.symbolTable == '/' || s.symbolTable == '\\') f.symbolTable = s.symbolTable;
  if (s.symbolCode != 0) f.symbolCode = s.symbolCode;
  f.liveness = s.objectState == kKilledObjectState ? ObjectLiveness::Killed : ObjectLiveness::Live;
  if (const OwnObject* entry = table.Find(f.name)) {
    // The object editor takes over the stored form, so an item stays an item. The weather editor
    // keeps its own form when the entry is not a weather object.
    if (form != OwnObjectForm::WeatherObject || entry->form == OwnObjectForm::WeatherObject) f.form = entry->form;
    f.comment = entry->comment;
    f.altitude = entry->altitude;
    f.weather = entry->weather;
    if (!entry->phg.empty()) {
      f.extension = ObjectExtension::Phg;
      f.phg = entry->phg;
    }
  } else {
    // An own object that is missing from the table is rebuilt from what the station record holds,
    // which gives no weather and no PHG.
    f.comment = s.objectComment.str();
    f.altitude = s.altitude;
  }
  // Movement comes last and wins over PHG, as there is room for one extension. EntryOfFields then
  // leaves the PHG text out.
  if (s.speed > 0 && f.form != OwnObjectForm::WeatherObject) {
    f.extension = ObjectExtension::CourseSpeed;
    f.course = s.course;
    f.speed = s.speed;
  }
  return f;
}

// The tests run in a fixed order and the first failure gives the text; an empty string means that
// the fields may be stored. Later tests rely on earlier ones, as the name lookup does on a valid
// name.
std::string CheckObjectEditor(const ObjectEditorFields& f, const StationTable& stations,
                              const OwnObjectTable& table, std::string_view ownCallsign) {
  const std::string_view name = Trimmed(f.name);
  const bool item = f.form == OwnObjectForm::Item;
  if (item ? name.size() < kShortestItemName || name.size() > kObjectNameLength
           : name.empty() || name.size() > kObjectNameLength) {
    return std::string(item ? kItemNameLengthText : kObjectNameLengthText);
  }
  if (name.front() == ' ') return std::string(kObjectNameCharactersText);
  for (const char c : name) {
    if (!IsTextByte(c)) return std::string(kObjectNameCharactersText);
    // These two characters are barred from items only; an object's name may contain them.
    if (item && (c == '!' || c == '_')) return std::string(kItemNameCharactersText);
  }
  // The name must not take over a record that is not the operator's own:
  // the own station, another station, another station's object.
  const int index = FindObjectStation(stations, name);
  if (index == kOwnStationIndex || name == ownCallsign ||
      (index > kOwnStationIndex && !IsOwnObjectRecord(stations[index], table, ownCallsign))) {
    return std::string(kNameTakenText);
  }
  if (!f.hasPosition) return std::string(kPositionNeededText);
  if (!ValidCoordinate(f.latitude, 90, 'N', 'S')) return std::string(kLatitudeText);
  if (!ValidCoordinate(f.longitude, 180, 'E', 'W')) return std::string(kLongitudeText);
  if ((f.symbolTable != '/' && f.symbolTable != '\\') || f.symbolCode < '!' || f.symbolCode > '~') {
    return std::string(kSymbolText);
  }
  // Course 0 and 360 are both accepted, but speed 0 is not. Weather objects skip the test because
  // ObjectEditorValues sets both numbers to 0 for them.
  if (f.form != OwnObjectForm::WeatherObject && f.extension == ObjectExtension::CourseSpeed &&
      (f.course < 0 || f.course > 360 || f.speed < 1 || f.speed > 999)) {
    return std::string(kCourseSpeedText);
  }
  if (f.extension == ObjectExtension::Phg) {
    bool digits = f.phg.size() == 4;
    // Once a character fails, digits stays false, so a later good one cannot restore it.
    for (const char c : f.phg) digits = digits && c >= '0' && c <= '9';
    if (!digits) return std::string(kPhgText);
  }
  if (f.altitude < 0 || f.altitude > 999'999) return std::string(kAltitudeText);
  for (const char c : f.comment) {
    if (!IsTextByte(c)) return std::string(kCommentText);
  }
  const OwnObject entry = EntryOfFields(f);
  const bool moving = f.extension == ObjectExtension::CourseSpeed;
  // The limit applies to the comment as it goes out, which may be longer than the typed one, and a
  // PHG entry takes 7 more bytes of it. For a weather object only the comment itself is counted.
  const std::size_t sent = f.form == OwnObjectForm::WeatherObject ? entry.comment.size()
                                                                  : OwnObjectAirComment(entry, moving).size() +
                                                                        (entry.phg.empty() ? 0 : 7);
  if (sent > kOwnObjectCommentBytes) return std::string(kCommentText);
  return {};
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars does not accept a plus sign, so it is skipped here. A plus with nothing after it
  // then fails as no number.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // The number must use up the whole text: 12a is refused, and so is a value too large for int.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// Gives hundredths of a minute: 7.5 becomes 750, and both 12 and 12. become 1200, while .5 is
// refused for want of a whole part. Minutes of 60 and more pass here and are refused by
// ValidCoordinate.
std::optional<int> ParseMinutesText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (whole.empty() || whole.size() > 2 || fraction.size() > 2) return std::nullopt;
  int minutes = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    minutes = minutes * 10 + (c - '0');
  }
  int hundredths = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    // A missing digit counts as 0, so .5 means 50 hundredths and not 5. A second dot fails the
    // digit test below or the length test above.
    const char c = i < fraction.size() ? fraction[i] : '0';
    if (c < '0' || c > '9') return std::nullopt;
    hundredths = hundredths * 10 + (c - '0');
  }
  return minutes * 100 + hundredths;
}

// The inverse of ParseMinutesText, with two digits on each side: 750 becomes 07.50.
std::string MinutesText(int hundredthsOfMinute) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d", hundredthsOfMinute / 100, hundredthsOfMinute % 100);
  return text;
}

OwnObjectValues ObjectEditorValues(const ObjectEditorFields& f, ClockSeconds now) {
  OwnObjectValues v;
  v.entry = EntryOfFields(f);
  v.liveness = f.liveness;
  v.symbolTable = f.symbolTable;
  // The symbol is forced for weather, because opening an existing record may have put another one
  // into the fields.
  v.symbolCode = f.form == OwnObjectForm::WeatherObject ? kWeatherSymbol : f.symbolCode;
  const InternalPoint p = FieldsPosition(f);
  v.longitude = p.x;
  v.latitude = p.y;
  const bool moving = f.form != OwnObjectForm::WeatherObject && f.extension == ObjectExtension::CourseSpeed;
  // The check limits course to 360 and speed to 999, so both fit in 16 bits. An object that does
  // not move gets 0, which clears any values left in the fields.
  v.course = static_cast<std::int16_t>(moving ? f.course : 0);
  v.speed = static_cast<std::int16_t>(moving ? f.speed : 0);
  v.objectTime = now;
  return v;
}

}  // namespace korvane

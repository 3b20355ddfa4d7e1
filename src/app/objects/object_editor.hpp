// The logic of the object editor ("Edit/Add Station/Object...") and of the
// weather-object editor ("Edit/Add Weather Object..."): the fields as the
// dialog shows them, how they are filled when the editor opens, the checks
// OK makes, and the values OK stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/objects/own_object_store.hpp"
#include "core/coordinates.hpp"
#include "core/station_table.hpp"

namespace korvane {

inline constexpr std::string_view kObjectEditorTitle = "Edit/Add Station/Object";
inline constexpr std::string_view kWeatherObjectEditorTitle = "Edit/Add Weather Object";

// What the editors refuse, shown in the dialog's line under the fields.
inline constexpr std::string_view kObjectNameLengthText = "An object name has 1 to 9 characters";
inline constexpr std::string_view kItemNameLengthText = "An item name has 3 to 9 characters";
inline constexpr std::string_view kObjectNameCharactersText =
    "A name holds letters, digits and punctuation, no leading space, \"|\" or \"~\"";
inline constexpr std::string_view kItemNameCharactersText = "An item name may not hold \"!\" or \"_\"";
inline constexpr std::string_view kNameTakenText = "That name belongs to another station";
inline constexpr std::string_view kPositionNeededText = "Please enter the object's position";
inline constexpr std::string_view kLatitudeText = "Latitude: 0 to 90 degrees, minutes below 60";
inline constexpr std::string_view kLongitudeText = "Longitude: 0 to 180 degrees, minutes below 60";
inline constexpr std::string_view kSymbolText = "Please choose a symbol";
inline constexpr std::string_view kCourseSpeedText = "Course 0 to 360, speed 1 to 999 knots";
inline constexpr std::string_view kPhgText = "PHG is four digits";
inline constexpr std::string_view kAltitudeText = "Altitude 0 to 999999 feet";
inline constexpr std::string_view kCommentText = "The comment is too long or holds \"|\", \"~\" or control characters";

// The comment the record keeps (its object comment holds 32 bytes) with
// the PHG and altitude prefixes.
inline constexpr std::size_t kOwnObjectCommentBytes = 32;

// One coordinate as typed: whole degrees, minutes in hundredths (0 to
// 5999) and the hemisphere letter ("N"/"S" or "E"/"W").
struct CoordinateEntry {
  int degrees = 0;
  int hundredthsOfMinute = 0;
  char hemisphere = 'N';
  bool operator==(const CoordinateEntry&) const = default;
};

// Which of the standard extensions follows the position.
enum class ObjectExtension : std::uint8_t { None, CourseSpeed, Phg };

struct ObjectEditorFields {
  std::string name;
  OwnObjectForm form = OwnObjectForm::Object;
  char symbolTable = '/';
  char symbolCode = '.';
  bool hasPosition = false;
  CoordinateEntry latitude{0, 0, 'N'};
  CoordinateEntry longitude{0, 0, 'W'};
  ObjectExtension extension = ObjectExtension::None;
  int course = 0;
  int speed = 0;
  std::string phg;
  int altitude = 0;
  std::string comment;
  ObjectLiveness liveness = ObjectLiveness::Live;
  WeatherObjectValues weather;
  bool operator==(const ObjectEditorFields&) const = default;
};

// The coordinates of an internal point as the editor shows them (whole
// seconds, as the air line carries them), and back.
void SetFieldsPosition(ObjectEditorFields& fields, InternalPoint point);
InternalPoint FieldsPosition(const ObjectEditorFields& fields);

// Whether the record is one of the program's own objects (the editor then
// edits it): transmitted ("+"), in the own-object table, or an object that
// the own station created.
bool IsOwnObjectRecord(const Station& station, const OwnObjectTable& table, std::string_view ownCallsign);

// The editor opening on the station selected (-1 for none): an own object
// is edited as it is; another station lends its position; else the fields
// are empty with the own position. The weather editor starts with the
// weather symbol.
ObjectEditorFields OpenObjectEditor(const StationTable& stations, const OwnObjectTable& table,
                                    std::string_view ownCallsign, int selectedStation, InternalPoint ownPosition,
                                    OwnObjectForm form);

// The refusal of OK, or empty when the fields can be stored.
std::string CheckObjectEditor(const ObjectEditorFields& fields, const StationTable& stations,
                              const OwnObjectTable& table, std::string_view ownCallsign);

// The texts of the dialog's number fields. Minutes are typed as "30.5" or
// "30.50" (hundredths of a minute, at most two decimals); an empty or
// malformed text gives nothing.
std::optional<int> ParseMinutesText(std::string_view text);
std::string MinutesText(int hundredthsOfMinute);
// A whole number, optionally signed ("-3"); empty gives nothing.
std::optional<int> ParseWholeNumber(std::string_view text);

// The values OK stores, the object time being `now`.
OwnObjectValues ObjectEditorValues(const ObjectEditorFields& fields, ClockSeconds now);

}  // namespace korvane

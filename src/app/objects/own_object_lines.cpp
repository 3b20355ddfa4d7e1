/*
 * Builds the air lines of own objects in their three forms, as pure text work without shared
 * state. OwnObjectLine turns a station record into report values and passes them with the table
 * entry to OwnObjectReport, which picks the builder by the entry's form. The builders here put a
 * sanitised name, the position and the form's own fields into a head and leave it to FitReportLine
 * to join the comment. A standing object's altitude travels in the comment that
 * OwnObjectAirComment composes, a moving one's beside course and speed.
 */
#include "app/objects/own_object_lines.hpp"

#include <cstdio>

#include "core/objects.hpp"
#include "tx/air_text_sanitiser.hpp"
#include "tx/report_fields.hpp"
#include "tx/report_line.hpp"

namespace korvane {

namespace {

constexpr std::size_t kShortestItemName = 3;
constexpr int kLargestCourse = 360;
constexpr int kLargestThreeDigits = 999;
constexpr long kLargestAltitude = 999'999;
constexpr int kFullHumidity = 100;
constexpr int kLargestPressure = 99'999;

int Within(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// The symbol code is a parameter because the weather form sends "_" whatever code the values hold.
// A table character other than the backslash goes out as "/".
std::string PositionText(const ObjectReportValues& v, char code) {
  std::string text = ReportLatitudeText(v.latitude);
  text += v.symbolTable == '\\' ? '\\' : '/';
  text += ReportLongitudeText(v.longitude);
  text += code;
  return text;
}

// Course and speed, with the altitude when there is one; nothing at speed 0.
std::string Motion(const ObjectReportValues& v) {
  if (v.speed <= 0) return {};
  // A course out of range is replaced, not clamped: 400 goes out as 000, not as 360.
  const int course = v.course >= 0 && v.course <= kLargestCourse ? v.course : 0;
  const int speed = Within(v.speed, 0, kLargestThreeDigits);
  char motion[32];
  // Course 90, speed 12 and altitude 1234 give "090/012/A=001234". The cap keeps the altitude at
  // six digits, so the comment after it starts where a reader expects it.
  if (v.altitude > 0) {
    std::snprintf(motion, sizeof motion, "%03d/%03d/A=%06ld", course, speed,
                  v.altitude > kLargestAltitude ? kLargestAltitude : static_cast<long>(v.altitude));
  } else {
    std::snprintf(motion, sizeof motion, "%03d/%03d", course, speed);
  }
  return motion;
}

// One weather field: the letter and the value in `digits` digits, or dots.
std::string WeatherField(char letter, const std::optional<int>& value, int digits, int low, int high) {
  std::string field;
  // A letter of 0 marks the two wind fields, which go out as bare digits.
  if (letter != 0) field += letter;
  if (!value) return field + std::string(static_cast<std::size_t>(digits), '.');
  char text[16];
  // The width includes a minus sign, so -5 in three digits gives "-05". The bounds must fit the
  // width, since a larger number would widen the field and shift those after it.
  std::snprintf(text, sizeof text, "%0*d", digits, Within(*value, low, high));
  return field + text;
}

}  // namespace

// The PHG text is copied as it is, so the caller must pass exactly four characters. Course and
// speed are left out altogether, as PHG takes their place after the position; OwnObjectReport
// calls this only at speed 0 or below.
std::string ObjectReportWithPhg(const ObjectReportValues& object, std::string_view phg, const ReportTime& now) {
  // Sanitising comes before cutting and padding, so the name fills its fixed width even if
  // sanitising changes its length.
  std::string name = SanitiseAirText(object.name).substr(0, kObjectNameLength);
  name.resize(kObjectNameLength, ' ');
  std::string head = ";";
  head += name;
  head += object.liveness == ObjectLiveness::Killed ? '_' : '*';
  head += DayTimeStamp(ReportTime{object.objectTime, now.utcOffsetHours});
  head += PositionText(object, object.symbolCode);
  head += "PHG";
  head += phg;
  return FitReportLine(head, SanitiseAirText(object.comment));
}

std::string ItemReport(const ObjectReportValues& item, std::string_view phg) {
  std::string name = SanitiseAirText(item.name).substr(0, kObjectNameLength);
  // The "!" or "_" ends an item name, so only a name below the minimum is padded: "AB" goes out as
  // ")AB !".
  if (name.size() < kShortestItemName) name.resize(kShortestItemName, ' ');
  std::string head = ")";
  head += name;
  head += item.liveness == ObjectLiveness::Killed ? '_' : '!';
  head += PositionText(item, item.symbolCode);
  head += Motion(item);
  // Motion gives nothing at speed 0 or below, so PHG and course/speed cannot both follow the
  // position.
  if (item.speed <= 0 && phg.size() == 4) head += "PHG" + std::string(phg);
  return FitReportLine(head, SanitiseAirText(item.comment));
}

std::string WeatherObjectReport(const ObjectReportValues& object, const WeatherObjectValues& w,
                                int utcOffsetHours) {
  std::string name = SanitiseAirText(object.name).substr(0, kObjectNameLength);
  name.resize(kObjectNameLength, ' ');
  std::string head = ";";
  head += name;
  head += object.liveness == ObjectLiveness::Killed ? '_' : '*';
  head += DayTimeStamp(ReportTime{object.objectTime, utcOffsetHours});
  head += PositionText(object, '_');
  head += WeatherField(0, w.windDirection, 3, 0, kLargestCourse);
  head += '/';
  head += WeatherField(0, w.windSpeed, 3, 0, kLargestThreeDigits);
  head += WeatherField('g', w.gust, 3, 0, kLargestThreeDigits);
  // -99 is the lowest temperature that fits three characters with its sign.
  head += WeatherField('t', w.temperature, 3, -99, kLargestThreeDigits);
  head += WeatherField('r', w.rainLastHour, 3, 0, kLargestThreeDigits);
  head += WeatherField('p', w.rainLast24Hours, 3, 0, kLargestThreeDigits);
  head += WeatherField('P', w.rainSinceMidnight, 3, 0, kLargestThreeDigits);
  std::optional<int> humidity = w.humidity;
  // A humidity outside 0 to 100 goes out as h00 instead of being clamped. 100 has no two-digit
  // form and becomes h99, while an absent value skips both steps and is dotted.
  if (humidity && (*humidity < 0 || *humidity > kFullHumidity)) humidity = 0;
  if (humidity && *humidity == kFullHumidity) humidity = kFullHumidity - 1;
  head += WeatherField('h', humidity, 2, 0, kFullHumidity - 1);
  head += WeatherField('b', w.pressure, 5, 0, kLargestPressure);
  const std::string comment = SanitiseAirText(object.comment);
  // The space keeps the comment apart from the pressure digits; without a comment no trailing
  // space is sent.
  return FitReportLine(head, comment.empty() ? comment : " " + comment);
}

std::string OwnObjectLine(const Station& station, const OwnObject* entry, ObjectLiveness liveness,
                          const ReportTime& now) {
  // Dead reckoning of own objects is the maps' step; without a reckoned
  // position the object goes out at its stored position and time.
  ObjectReportValues values = ObjectReportValuesOf(station, liveness, std::nullopt);
  if (entry == nullptr) return ObjectReport(values, now);
  return OwnObjectReport(values, *entry, now);
}

std::string OwnObjectReport(const ObjectReportValues& values, const OwnObject& entry, const ReportTime& now) {
  // PHG is dropped for a moving object and when it is not four characters long, so the builders
  // get either a full PHG or an empty text.
  const std::string_view phg = values.speed <= 0 && entry.phg.size() == 4 ? std::string_view(entry.phg) : "";
  switch (entry.form) {
    case OwnObjectForm::Object: return phg.empty() ? ObjectReport(values, now) : ObjectReportWithPhg(values, phg, now);
    case OwnObjectForm::Item: return ItemReport(values, phg);
    case OwnObjectForm::WeatherObject: {
      ObjectReportValues weather = values;
      // The weather form sends the comment as typed, so an altitude prefix composed into the
      // values' comment does not go out.
      weather.comment = entry.comment;
      return WeatherObjectReport(weather, entry.weather, now.utcOffsetHours);
    }
  }
  // Reached only if the form holds a value outside the enumeration; the object then still goes out
  // in the plain object form.
  return ObjectReport(values, now);
}

std::string OwnObjectAirComment(const OwnObject& object, bool moving) {
  std::string comment;
  // A moving object's altitude is left out here because Motion already sends it after the speed.
  if (!moving && object.altitude > 0) {
    char altitude[16];
    std::snprintf(altitude, sizeof altitude, "/A=%06ld",
                  object.altitude > kLargestAltitude ? kLargestAltitude : static_cast<long>(object.altitude));
    comment += altitude;
  }
  // Altitude 500 and "Hilltop" give "/A=000500 Hilltop"; a comment that already begins with a
  // space gets no second one.
  if (!comment.empty() && !object.comment.empty() && object.comment.front() != ' ') comment += ' ';
  return comment + object.comment;
}

}  // namespace korvane

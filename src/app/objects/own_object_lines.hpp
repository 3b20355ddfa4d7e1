// The lines of the operator's own objects: the object form of the object
// report, the item form and the weather object, each live or killed.
#pragma once

#include <string>
#include <string_view>

#include "app/objects/own_object_table.hpp"
#include "core/station.hpp"
#include "tx/object_report.hpp"
#include "tx/report_time.hpp"

namespace korvane {

// «)AID #2!4903.50N/07201.75WA First aid» and the carriage return: ")",
// the name (3 to 9 characters, not padded), "!" ("_" when killed), the
// latitude text, table, longitude text and code, course and speed (and
// the altitude with them) when the speed is above 0, then the comment.
// Items carry no time stamp.
std::string ItemReport(const ObjectReportValues& item);

// «;WXSITE   *092345z4903.50N/07201.75W_220/004g005t077r000p000P000h50b09900
// Hilltop» and the carriage return: the object head with the weather
// symbol "_" as code, then wind direction "/" wind speed, "g" gust, "t"
// temperature, "r", "p", "P" rain, "h" humidity (100 % as 99), "b"
// pressure, each absent value dotted, then a space and the comment. The
// time stamp is the object time in universal time.
std::string WeatherObjectReport(const ObjectReportValues& object, const WeatherObjectValues& weather,
                                int utcOffsetHours);

// The line of an own object record as it goes out at `now`, in the form
// its table entry names (the object form without one).
std::string OwnObjectLine(const Station& station, const OwnObject* entry, ObjectLiveness liveness,
                          const ReportTime& now);
// The same from the report values and the entry.
std::string OwnObjectReport(const ObjectReportValues& values, const OwnObject& entry, const ReportTime& now);

// The comment an own object sends after its position and extension: the
// altitude ("/A=" and six digits) when course and speed do not carry it,
// then the comment as typed.
std::string OwnObjectAirComment(const OwnObject& object, bool moving);

}  // namespace korvane

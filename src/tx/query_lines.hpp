// The queries the station sends: to all stations, to weather stations, and
// to the stations within an area around a point of the map.
#pragma once

#include <cstdint>
#include <string>

#include "core/coordinates.hpp"

namespace korvane {

// «?APRS?» and the carriage return: every station answers with its position.
std::string AllStationsQuery();

// «?WX?» and the carriage return: weather stations answer with their weather.
std::string WeatherStationsQuery();

// «?APRS?034.50,-117.25,0200», «?APRS?-00.50,-000.25,0010» and the carriage
// return: latitude "%03ld" whole degrees (negative in the south), ".",
// minutes x 100 / 60 (whole minutes in hundredths of a degree, truncated,
// seconds ignored) "%02d", ",", longitude "%04ld" degrees (negative in the
// west), ".", the same for its minutes, ",", the radius in miles "%04ld"
// (a negative radius as 0). The sign is kept within a degree of the equator
// or the meridian, where the whole degrees alone are 0: half a degree south
// is "-00.50", not "000.50".
std::string AreaQuery(InternalPoint centre, std::int32_t radiusMiles);

}  // namespace korvane

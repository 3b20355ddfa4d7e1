// County outline files for the weather-service alerts: one binary map per
// county, named by its state and county ("NYKINGS.MAP" for Kings County, New
// York), made from census county polygons whose feature ids are five-digit
// FIPS codes (two for the state, three for the county).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maps/geo_import.hpp"
#include "maps/map_records.hpp"

namespace korvane {

// The postal abbreviation of a two-digit state FIPS code: the 50 states, DC
// and the territories; "" for a code not in the table.
std::string_view StateAbbreviationOfFips(std::string_view stateFips);

// The outline file name of a county: the state abbreviation, the county
// name upper-cased with spaces and hyphens as "_", other punctuation
// dropped and accented letters as plain ones, then ".MAP". "" when the
// FIPS code names no known state.
std::string CountyOutlineFileName(std::string_view fips, std::string_view countyName);

// Douglas-Peucker simplification of a closed ring to within `tolerance`
// degrees; a ring never falls below four points (three corners and the
// closing one), and one that would is kept as it is.
GeoRing SimplifyRing(const GeoRing& ring, double tolerance);

// The map of one county's polygons (simplified, untiled): filled polygons
// outlined in `edgeColour`.
MapData CountyOutlineMap(const std::vector<GeoPolygon>& polygons, double tolerance, std::uint8_t edgeColour,
                         std::uint8_t fillStyle);

}  // namespace korvane

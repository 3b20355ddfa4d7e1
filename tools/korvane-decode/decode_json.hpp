// The JSON that korvane-decode prints: one object per input line, and one
// per station record for --table. Bytes that are not valid UTF-8 are
// escaped as \u00XX (read as Latin-1), never dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/line_intake.hpp"
#include "core/station.hpp"
#include "core/station_table.hpp"

namespace korvane::decode {

// A JSON string literal of `bytes`, appended to `out`.
void AppendJsonString(std::string& out, std::string_view bytes);

// The object for line `lineNumber` (from 1) with its outcome. With the
// station table, the values the decoders stored in the station (weather,
// telemetry, status, object state, shelter, storm) are printed too.
void AppendLineJson(std::string& out, std::uint64_t lineNumber, const LineOutcome& outcome,
                    const StationTable* stations = nullptr);

// The object for station record `index`.
void AppendStationJson(std::string& out, int index, const Station& station);

}  // namespace korvane::decode

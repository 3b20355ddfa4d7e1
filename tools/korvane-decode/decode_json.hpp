// The JSON that korvane-decode prints: one object per input line, and one
// per station record for --table. Bytes that are not valid UTF-8 are
// escaped as \u00XX (read as Latin-1), never dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/line_intake.hpp"
#include "core/station.hpp"

namespace korvane::decode {

// A JSON string literal of `bytes`, appended to `out`.
void AppendJsonString(std::string& out, std::string_view bytes);

// The object for line `lineNumber` (from 1) with its outcome.
void AppendLineJson(std::string& out, std::uint64_t lineNumber, const LineOutcome& outcome);

// The object for station record `index`.
void AppendStationJson(std::string& out, int index, const Station& station);

}  // namespace korvane::decode

// Queries: "?APRS?" (with or without an area), "?WX?" and the queries sent
// as messages to the own callsign ("?APRS?", "?PING?", "?VER?"). General
// queries set the request flags that the transmit schedule acts on; message
// queries are answered through OutgoingReports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/outgoing_reports.hpp"
#include "core/reception_state.hpp"

namespace korvane {

struct QueryArea {
  double latitude = 0.0;   // degrees, north positive
  double longitude = 0.0;  // degrees, east positive
  std::int32_t radiusMiles = 0;
  bool operator==(const QueryArea&) const = default;
};

// A centre on the globe (latitude -90..90, longitude -180..180, both
// finite) and a radius of at least one mile.
bool IsAreaOnTheGlobe(const QueryArea& area);

struct GeneralQuery {
  std::string key;  // four characters: "APRS", "WX  ", ...
  std::optional<QueryArea> area;
  bool operator==(const GeneralQuery&) const = default;
};

// «?APRS?34.000,-117.00,200» -> key "APRS", area 34 N 117 W, 200 miles.
// The area form needs "," at characters 12 and 20; «?WX?» has the key "WX  ".
GeneralQuery ParseGeneralQuery(std::string_view field);

// The path reply to "?PING?": "PATH= " and the query's header as received,
// without its control bytes (nothing below 32 is echoed back on the air).
std::string PathReplyText(std::string_view headerText);

// The version reply to "?VER?".
std::string VersionReplyText();

enum class MessageQueryResult { NotAQuery, Answered };

// A message addressed to the own callsign whose text begins "?": answers
// "?APRS" (with the sixth character "?", "O", "P", "S", "T" or another),
// "?PING?" and "?VER?"; any other text is an ordinary message (NotAQuery).
//   from N0CALL heard as «N0CALL>APRS,WIDE*», text "?PING?"
//   -> message to N0CALL "PATH= N0CALL>APRS,WIDE*".
MessageQueryResult AnswerMessageQuery(ReceptionState& state, OutgoingReports& outgoing,
                                      std::string_view source, std::string_view headerText,
                                      std::string_view text, char portCode);

}  // namespace korvane

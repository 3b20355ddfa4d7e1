// The hand-off points of the dispatcher: one function per decoder that the
// Mic-E, object/item/status/capabilities/telemetry/query, weather and
// message decoders provide. The dispatcher sets report.kind and counts the
// hand-off before calling; a decoder may change report.kind.
//
// Each decoder reads `packet.information` and fills `packet.report`, and
// writes nothing else: the station update that runs after every hand-off
// applies the report to the station. (The object decoders find or add the
// object's record and mark it heard, then run its station update.)
#pragma once

#include <string_view>

#include "core/coordinates.hpp"
#include "core/packet_context.hpp"

namespace korvane {

// Destination class 146: "`", "'", 28 and 29.
void DecodeMicE(PacketContext& packet);

// ";" objects; the older form without data-type character.
void DecodeObject(PacketContext& packet);
void DecodeOldObject(PacketContext& packet);
// The object position checks of the older form (tenth character "-", "+",
// "*" or "@"): true when the field is an object.
bool IsOldObjectField(std::string_view information);
// ")" items.
void DecodeItem(PacketContext& packet);
// ">" status, "<" capabilities, "+" shelter, "T#" telemetry, "?" queries.
void DecodeStatus(PacketContext& packet);
void DecodeCapabilities(PacketContext& packet);
void DecodeShelter(PacketContext& packet);
void DecodeTelemetry(PacketContext& packet);
void AnswerQuery(PacketContext& packet);

// Weather: "!!" data, "#"/"*" short reports, "$ULTW" data, "[" reports.
void DecodeBangWeather(PacketContext& packet);
void DecodeShortWeather(PacketContext& packet);
void DecodeUltimeterWeather(PacketContext& packet);
void DecodeBracketWeather(PacketContext& packet);
// Called by the station update: a weather reading stored in the station
// (`distance` decides the alarm sounds), and a position whose symbol is a
// weather symbol ("W", "_") or a storm ("@"): the comment carries the values.
void StoreWeatherReading(PacketContext& packet, Station& station, const WeatherReading& reading,
                         std::int32_t distance);
void DecodePositionCommentWeather(PacketContext& packet, std::string_view comment,
                                  std::int32_t reportDistance);
void DecodeStormReport(PacketContext& packet, std::string_view comment);

// ":" messages and the older form (":" in the tenth character).
void ReceiveMessage(PacketContext& packet);

}  // namespace korvane

// Hand-off points not yet filled by their decoders: the dispatcher has
// already counted the hand-off, so these do nothing.
#include "core/decoder_handoffs.hpp"

namespace korvane {

void DecodeMicE(PacketContext&) {}
void DecodeObject(PacketContext&) {}
void DecodeOldObject(PacketContext&) {}
bool IsOldObjectField(std::string_view) { return false; }
void DecodeItem(PacketContext&) {}
void DecodeStatus(PacketContext&) {}
void DecodeCapabilities(PacketContext&) {}
void DecodeShelter(PacketContext&) {}
void DecodeTelemetry(PacketContext&) {}
void AnswerQuery(PacketContext&) {}
void DecodeBangWeather(PacketContext&) {}
void DecodeShortWeather(PacketContext&) {}
void DecodeUltimeterWeather(PacketContext&) {}
void DecodeBracketWeather(PacketContext&) {}
void DecodePositionCommentWeather(PacketContext&, std::string_view, std::int32_t) {}
void DecodeStormReport(PacketContext&, std::string_view) {}
void ReceiveMessage(PacketContext&) {}

}  // namespace korvane

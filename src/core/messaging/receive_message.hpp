// Reception of a message field: acknowledgements and rejections matched to
// own messages, every other message stored once in the message table (a
// repeat only counted), the immediate acknowledgement of every numbered
// message to the own callsign heard on a port, the alerts, the message log
// and the hand-offs of weather-service alerts and radiograms.
#pragma once

#include <string_view>

#include "core/reception_state.hpp"
#include "core/station_table.hpp"

namespace korvane {

inline constexpr std::string_view kMessageBufferOverflowText =
    "Message Buffer Overflow, Deleting first half of the Message Buffer";

struct ReceivedMessage {
  std::string_view source;
  std::string_view headerText;   // the monitored line up to its first ":"
  std::string_view information;  // the information field as received (the message log's copy)
  std::string_view field;        // «N0CALL   :hello{12»: after the ":" of a ":" field, else the whole field
  FromPort fromPort = FromPort::Program;
  char portCode = 0;
};

// The record index of the message (-1 for an acknowledgement or rejection).
int ReceiveMessageField(ReceptionContext& context, const ReceivedMessage& message);

}  // namespace korvane

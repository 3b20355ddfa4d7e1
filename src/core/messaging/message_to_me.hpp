// A new message to the own callsign, heard on a port: a query ("?APRS",
// "?PING?", "?VER?") is answered; any other text raises the new-message
// alert, opens the message list and, when switched on, is answered by the
// auto-answer.
#pragma once

#include <string_view>

#include "core/reception_state.hpp"

namespace korvane {

inline constexpr ClockSeconds kNewMessageBeepGap = 30;  // seconds between two new-message beeps

struct MessageToMe {
  std::string_view source;
  std::string_view headerText;  // the monitored line up to its first ":"
  std::string_view text;
  std::string_view textHead;  // the first 16 characters of the text, upper-cased
  char portCode = 0;
};

// Only for new records heard on a port: a line replayed from a log or read
// from the start-up file never answers or alerts.
void HandleMessageToMe(ReceptionContext& context, const MessageToMe& message);

}  // namespace korvane

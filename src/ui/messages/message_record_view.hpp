// What a message record shows in the message list: whose it is, its colour,
// its acknowledgement text and its time. A view over the record; the record
// itself is the messaging side's.
#pragma once

#include <string>
#include <string_view>

#include "core/messaging/message_table.hpp"
#include "platform/palette.hpp"

namespace korvane {

// What the texts of a record depend on besides the record.
struct MessageShowContext {
  std::string_view ownCallsign;
  bool showDelays = false;  // the Ack column also shows the acknowledgement delay
  bool bandShown = false;   // the "Band" column shows the port code
};

// An own record: its sender is the own callsign (what the keys act on).
bool IsOwnMessage(const MessageRecord& record, std::string_view ownCallsign);

// Addressed to the own callsign: red; a bulletin, announcement or
// weather-service addressee: blue; an own message other than one without
// number: cyan while unacknowledged, magenta when cancelled or rejected,
// green when acknowledged; anything else black.
TextColour MessageLineColour(const MessageRecord& record, const MessageShowContext& context);

// The Ack column: "-" for an own message without number; for a record sent
// by the own callsign "A" acknowledged, "D" cancelled, "R" rejected, else "Q",
// with "B" appended while held, and " %2ld" with the acknowledgement delay
// when delays are shown; empty for any other record.
std::string MessageAckText(const MessageRecord& record, const MessageShowContext& context);

// "%02d/%02d %02d:%02d": month, day, hour and minute of clock seconds.
std::string MessageTimeText(ClockSeconds time);

}  // namespace korvane

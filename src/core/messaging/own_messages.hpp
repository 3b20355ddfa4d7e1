// Own messages: the records composed here, their numbers, the queue per
// addressee and the one entry every sender of the program uses
// (composer, auto-answer, query replies, weather-service and radiogram
// parts). Sending goes through the context's OutgoingReports; without one
// a record is stored and waits for the message pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/messaging/message_table.hpp"
#include "core/port_code.hpp"
#include "core/reception_state.hpp"

namespace korvane {

// Whether a new own message waits behind the unacknowledged ones to the
// same station.
enum class MessageHold : std::uint8_t { SendAtOnce, BehindPending };

struct OutgoingMessage {
  std::string_view addressee;
  std::string_view text;
  char portCode = port_code::kAllPorts;
  int stationIndex = -1;  // the addressee's Station record; -1 looks it up
  ClockSeconds expiryTime = 0;
  // No value: the next own number. An empty text: a message without number
  // (sent once, never retried).
  std::optional<std::string_view> number;
  MessageHold hold = MessageHold::SendAtOnce;
};

// Whether taking a number advances the counter.
enum class NumberUse : std::uint8_t { Peek, Take };

// The next own message number, "%03ld": "000" to "999" and round. The first
// number of a run comes from the clock (its seconds modulo 1000), so a
// station that heard our numbers of the last run does not take new
// messages for repeats.
std::string NextMessageNumber(MessageCounters& counters, ClockSeconds now, NumberUse use);

// Own records to `addressee` that are outgoing, not of kind Unnumbered and
// not finished.
int CountPendingMessages(const MessageTable& table, std::string_view addressee);

// Stores an own message (text cut to 67 bytes at a UTF-8 boundary,
// addressee upper-cased): the record index, or -1 when refused (an "NWS-"
// addressee while weather-service messaging is off). A full table drops
// its four oldest records first.
int AddOutgoingMessage(ReceptionContext& context, const OutgoingMessage& message);

// AddOutgoingMessage, then the message send at once unless the record is
// held. An empty addressee or text beeps and stores nothing. The record
// index, or -1.
int SendMessage(ReceptionContext& context, const OutgoingMessage& message);

// The message send of one record now, through the context's outgoing
// reports (nothing without them). False for an index not in use.
bool SendMessageRecordNow(ReceptionContext& context, int messageIndex);

// The bookkeeping of a message send, before its line is composed: the
// reply-ack that rides on it (own numbered messages), last-sent time, send
// count and total count.
void PrepareMessageSend(ReceptionState& state, int messageIndex, ClockSeconds now);

// The number of the latest numbered message from `station` to `ownCallsign`
// whose sender takes reply-acks; empty when none.
std::string_view ReplyAckFor(const MessageTable& table, std::string_view station, std::string_view ownCallsign);

// After an acknowledgement from `callsign`: the first own, unfinished,
// numbered record to it leaves the queue and is sent at once.
void ReleaseNextMessage(ReceptionContext& context, std::string_view callsign);

// A station with own messages pending was heard on a port: its first own,
// unfinished, numbered record that is not held and was sent fewer than 25
// times is sent again when it was last sent more than 120 seconds ago.
void ResendOnHearing(ReceptionContext& context, int stationIndex);

// The station's messages-pending count made equal to its pending records
// (index 0, the own station, is not counted).
void RecountPendingMessages(ReceptionContext& context, const MessageRecord& record);

}  // namespace korvane

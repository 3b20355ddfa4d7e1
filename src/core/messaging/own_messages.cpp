#include "core/messaging/own_messages.hpp"

#include <cstdio>

#include "core/messaging/message_kinds.hpp"
#include "core/messaging/message_text.hpp"
#include "core/outgoing_reports.hpp"
#include "core/station.hpp"
#include "core/station_table.hpp"

namespace korvane {

namespace {

constexpr long kMessageNumbers = 1000;             // "000" to "999"
constexpr std::size_t kRecordsDroppedWhenFull = 4;  // a new own message on a full table
constexpr std::uint16_t kResendOnHearingLimit = 25;
constexpr ClockSeconds kResendOnHearingGap = 120;  // seconds since the last send

std::uint16_t CountUp(std::uint16_t count) { return count < UINT16_MAX ? static_cast<std::uint16_t>(count + 1) : count; }
std::uint8_t PendingCount(int count) { return static_cast<std::uint8_t>(count < 0 ? 0 : (count > UINT8_MAX ? UINT8_MAX : count)); }

bool Counted(const MessageRecord& r) { return r.outgoing && r.kind != MessageKind::Unnumbered && !r.finished(); }

}  // namespace

std::string NextMessageNumber(MessageCounters& counters, ClockSeconds now, NumberUse use) {
  if (counters.nextNumber < 0 || counters.nextNumber >= kMessageNumbers) {
    counters.nextNumber = static_cast<long>(now % static_cast<ClockSeconds>(kMessageNumbers));
  }
  char text[8];
  std::snprintf(text, sizeof text, "%03ld", counters.nextNumber);
  if (use == NumberUse::Take) counters.nextNumber = (counters.nextNumber + 1) % kMessageNumbers;
  return text;
}

int CountPendingMessages(const MessageTable& table, std::string_view addressee) {
  int count = 0;
  for (const MessageRecord& r : table) {
    if (Counted(r) && r.addressee == addressee) ++count;
  }
  return count;
}

int AddOutgoingMessage(ReceptionContext& context, const OutgoingMessage& message) {
  ReceptionState& state = context.state;
  MessageTable& table = state.messages;
  const std::string addressee = UpperCaseAscii(message.addressee.substr(0, kCallsignLength));
  if (IsWeatherAlertAddressee(addressee) && state.settings.messaging.weatherServiceMessaging == Switch::Off) {
    return -1;
  }
  int pending = CountPendingMessages(table, addressee);
  const bool email = addressee == kEmailAddressee;

  std::size_t free = table.FirstFree();
  if (free >= table.capacity()) {
    table.DropFirst(kRecordsDroppedWhenFull);
    context.effects.MessageTableRebuilt();
    free = table.FirstFree();
  }
  const ClockSeconds now = context.clock.CurrentSeconds();
  const std::string number =
      message.number ? std::string(*message.number) : NextMessageNumber(table.counters, now, NumberUse::Take);

  const int index = static_cast<int>(free);
  MessageRecord& r = table[index];
  r = MessageRecord{};
  r.inUse = true;
  r.outgoing = true;
  r.sender = state.settings.ownCallsign;
  r.addressee = addressee;
  r.text = CutUtf8(message.text, kMessageTextOnAir);
  r.number = number;
  r.kind = OwnMessageKind(addressee, number);
  r.portCode = message.portCode;
  r.createdTime = now;
  int stationIndex = message.stationIndex;
  if (r.kind == MessageKind::Numbered) {
    if (stationIndex < 0) stationIndex = FindStation(state.stations, addressee);
  } else {
    pending = 0;
  }
  r.stationIndex = static_cast<std::int16_t>(state.stations.ValidIndex(stationIndex) ? stationIndex : -1);

  // Only numbered messages wait for acknowledgements, so only they count as
  // pending (a message without number would otherwise stay pending for ever
  // and be resent whenever its station is heard).
  if (r.stationIndex > 0 && r.kind == MessageKind::Numbered) {
    Station& station = state.stations[r.stationIndex];
    station.messagesPending = PendingCount(pending);
    if (message.hold == MessageHold::BehindPending && !email) r.held = station.messagesPending > 0;
    station.messagesPending = PendingCount(pending + 1);
  }
  return index;
}

int SendMessage(ReceptionContext& context, const OutgoingMessage& message) {
  if (message.addressee.empty() || message.text.empty()) {
    context.effects.Beep();
    return -1;
  }
  const int index = AddOutgoingMessage(context, message);
  if (index < 0) return -1;
  MessageRecord& r = context.state.messages[index];
  r.expiryTime = message.expiryTime;
  if (!r.held) SendMessageRecordNow(context, index);
  context.effects.MessageRecordChanged(index);
  return index;
}

bool SendMessageRecordNow(ReceptionContext& context, int messageIndex) {
  if (!context.state.messages.ValidIndex(messageIndex)) return false;
  if (context.outgoing != nullptr) context.outgoing->SendMessageRecord(messageIndex);
  return true;
}

std::string_view ReplyAckFor(const MessageTable& table, std::string_view station, std::string_view ownCallsign) {
  std::string_view latest;
  for (const MessageRecord& r : table) {
    if (!r.outgoing && r.replyAckCapable && !r.number.empty() && r.sender == station && r.addressee == ownCallsign) {
      latest = r.number.view();
    }
  }
  return latest;
}

void PrepareMessageSend(ReceptionState& state, int messageIndex, ClockSeconds now) {
  MessageTable& table = state.messages;
  if (!table.ValidIndex(messageIndex)) return;
  MessageRecord& r = table[messageIndex];
  if (r.outgoing && r.kind == MessageKind::Numbered) {
    r.replyAck = ReplyAckFor(table, r.addressee, state.settings.ownCallsign);
  }
  r.lastSentTime = now;
  r.sendCount = CountUp(r.sendCount);
  r.totalCount = CountUp(r.totalCount);
}

void ReleaseNextMessage(ReceptionContext& context, std::string_view callsign) {
  MessageTable& table = context.state.messages;
  const int used = static_cast<int>(table.FirstFree());
  for (int i = 0; i < used; ++i) {
    MessageRecord& r = table[i];
    if (Counted(r) && r.addressee == callsign) {
      r.held = false;
      SendMessageRecordNow(context, i);
      context.effects.MessageRecordChanged(i);
      return;
    }
  }
}

void ResendOnHearing(ReceptionContext& context, int stationIndex) {
  ReceptionState& state = context.state;
  if (!state.stations.ValidIndex(stationIndex) || state.stations[stationIndex].messagesPending == 0) return;
  MessageTable& table = state.messages;
  const int used = static_cast<int>(table.FirstFree());
  for (int i = 0; i < used; ++i) {
    const MessageRecord& r = table[i];
    // Messages without number are sent once and never again; a held
    // message waits for its turn in the queue.
    if (r.stationIndex != stationIndex || r.sender != std::string_view(state.settings.ownCallsign) || !Counted(r) ||
        r.held || r.sendCount >= kResendOnHearingLimit) {
      continue;
    }
    const ClockSeconds now = context.clock.CurrentSeconds();
    if (now > r.lastSentTime + kResendOnHearingGap) {
      SendMessageRecordNow(context, i);
      context.effects.MessageRecordChanged(i);
    }
    return;  // only the first such record is considered
  }
}

void RecountPendingMessages(ReceptionContext& context, const MessageRecord& record) {
  StationTable& stations = context.state.stations;
  if (record.stationIndex <= 0 || !stations.ValidIndex(record.stationIndex)) return;
  stations[record.stationIndex].messagesPending =
      PendingCount(CountPendingMessages(context.state.messages, record.addressee));
}

}  // namespace korvane
